// The two-dimensional mouse of every joint drawing: a drag with the left button alone
// zooms or pans the slot's flat view, measured from the point and the values at the
// press, and letting go keeps what the drag made. Only one drag runs at a time, so one
// instance serves every window.
#pragma once

class TMouse2D {
public:
    /// A press on the drawing of `slot`, which becomes the slot being drawn. True when
    /// the press belongs to the drawing (zoom or pan mode): only the left button alone
    /// then starts a drag, anything else does nothing. False in drag-and-drop mode,
    /// where the press is left to the pane around the drawing.
    bool Down(int slot, bool leftOnly, int x, int y);
    /// The drag to (x, y) on a drawing of width x height pixels. Zoom: ten times larger
    /// per 100 pixels down from the zoom at the press, never beyond 40. Pan: the share
    /// of the drawing's width and height crossed, added to the pan at the press. True
    /// when the view settings changed.
    bool Move(int x, int y, int width, int height);
    /// Ends the drag; zoom and pan become the base of the next one.
    void Up();

    bool Dragging() const { return drag_; }
    int Slot() const { return slot_; }

private:
    bool drag_ = false;
    int slot_ = 0;
    int x0_ = 0, y0_ = 0;
};

/// The program's one 2D drag.
TMouse2D& Mouse2D();

/// The largest 2D zoom a drag may reach.
inline constexpr double MaxZoom2D = 40.0;
