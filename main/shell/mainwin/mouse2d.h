// The two-dimensional mouse of every joint drawing: in zoom mode a vertical drag
// scales the drawing (100 pixels down enlarge it ten times), in pan mode a drag moves
// it by the fraction of the paint box it crosses. The drag computes from the view's
// values at the press and commits them when the button is let go. One drag at a time,
// shared by every window that shows a joint.
#pragma once

/// The zoom a drag never passes.
inline constexpr float MaxZoom2D = 40.0f;

/// A press on the paint box of drawing slot `slot` (0..3). True when the press belongs
/// to the 2D mouse (the slot drawn last is in zoom or pan mode): then it starts a drag
/// only when `leftButtonOnly` (no other button, no Shift, Ctrl or Alt), and nothing
/// else may happen, such as dragging the pane. False in drag-pane mode.
bool Mouse2DPress(int slot, bool leftButtonOnly, int x, int y);
/// A move while the drag runs: the zoom or pan of the slot drawn last follows the
/// mouse. True when a drag runs (the sender repaints).
bool Mouse2DMove(int x, int y, int width, int height);
/// The end of the drag: the values reached become the base of the next one.
void Mouse2DRelease();
/// A drag is running.
bool Mouse2DDragging();
