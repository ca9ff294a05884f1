// What the drawing popup and the drawing window decide, without a widget: which items
// of the popup show and which are checked for a slot, what a mouse-mode item sets,
// how the drawing window starts from the view of the window that opened it, and how
// the keys turn, zoom and reset a three-dimensional view.
#pragma once

/// The slot that was current when the drawing window was shown.
extern int PreviousDrawSlot;

/// The drawing window's own slot.
inline constexpr int DrawWindowSlot = 3;

/// The drawing's start: mesh shades 100 and 50, slot 0 current with its default view
/// settings (zoom mode, rotate mode, zoom 0.4, angles 0.4 and -0.4 rad, ...), geometry
/// to be built.
void InitDrawingDefaults();

/// The drawing window opens: slot 3 starts from a copy of the view settings of the
/// current slot, the window that opened it (drag and drop of panes, which only the main
/// window offers, becomes zoom). The drawing window is a window of its own beside the
/// others: the current slot stays current, and what is turned or zoomed in slot 3 stays
/// there.
void TakeOverDrawSlot();

/// What a key does to a three-dimensional view: the arrow keys turn it by `TurnStep`
/// (left and right about the vertical, up and down the elevation), "+" and "-" (also
/// Page Up and Page Down) zoom by `ZoomStep`, Home puts the camera back where it
/// starts. False for any other key, and nothing changes.
inline constexpr double TurnStepDegrees = 5.0;
inline constexpr double ZoomStep = 1.25;
bool TurnViewByKey(int slot, int qtKey);
/// The camera of `slot` as it starts (angles 0.4 and -0.4 rad, scale 1, no shift);
/// the view kind, the modes and the flat views' zoom and pan stay.
void ResetView3D(int slot);

/// The items of the drawing popup for one slot: shown and checked.
struct TDrawPopupItems {
    bool view1 = false, view2 = false, view3 = false;      //!< checked
    bool rotateVisible = false, rotateChecked = false;
    bool scaleChecked = false, translateChecked = false;   //!< always shown
    bool dragDropVisible = false, dragDropChecked = false;
    bool textVisible = false, textChecked = false;         //!< with its separator
    bool copyVisible = false;                              //!< every view
    bool highlightVisible = false, highlightChecked = false;

    bool operator==(const TDrawPopupItems&) const = default;
};
TDrawPopupItems DrawPopupItems(int slot);

/// The mouse-mode items of the popup.
enum class TMouseModeItem { Rotate, Scale, Translate, DragDrop };
/// Sets the mode that the item stands for in the view settings of `slot`: in a 3D view
/// (view kind 3) Scale and Translate set the 3D mouse mode, otherwise the 2D one.
void ChooseMouseMode(int slot, TMouseModeItem item);
