// What the drawing popup and the drawing window decide, without a widget: which items
// of the popup show and which are checked for a slot, what a mouse-mode item sets,
// and how the drawing window takes over the slot of the window behind it and gives it
// back, so zoom, pan, rotation and modes travel with the user.
#pragma once

/// The slot that was current when the drawing window was shown.
extern int PreviousDrawSlot;

/// The drawing window's own slot.
inline constexpr int DrawWindowSlot = 3;

/// The drawing's start: mesh shades 100 and 50, slot 0 current with its default view
/// settings (zoom mode, rotate mode, zoom 0.4, angles 0.4 and -0.4 rad, ...), geometry
/// to be built.
void InitDrawingDefaults();

/// The drawing window comes to the front: the current slot becomes the previous one,
/// slot 3 takes a copy of its view settings (drag and drop of panes, which only the
/// main window offers, becomes zoom) and becomes current.
void TakeOverDrawSlot();
/// The drawing window is left through its Close command: the previous slot takes back
/// slot 3's settings and becomes current again.
void HandBackDrawSlot();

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
