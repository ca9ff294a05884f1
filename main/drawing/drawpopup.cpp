/*
 * Widget-free logic of the drawing popup and the drawing window, acting on the shared ViewSettings
 * through slot numbers clamped to 0..10. Key turns and zooms refresh the axes and commit the Base
 * fields, so a later mouse drag starts from the changed view.
 */
#include "drawpopup.h"

#include "drawslots.h"
#include "elementmesh.h"

#include <Qt>

#include <algorithm>

int PreviousDrawSlot = 0;

namespace {

// Clamps into the arrays' range: -1 gives 0, 12 gives 10.
int Checked(int slot)
{
    return std::clamp(slot, 0, DrawSlotCount - 1);
}

}  // namespace

void InitDrawingDefaults()
{
    ShadeHigh = 100;
    ShadeLow = 50;
    CurrentDrawSlot = 0;
    // The view kind is saved before slot 0 is replaced by defaults and put back after.
    const int kind = ViewSettings[0].ViewKind;
    ViewSettings[0] = DefaultViewSettings();
    ViewSettings[0].ViewKind = kind;   // the main window's view actions set it
    RebuildGeometry = true;
}

void TakeOverDrawSlot()
{
    PreviousDrawSlot = CurrentDrawSlot;
    ViewSettings[DrawWindowSlot] = ViewSettings[Checked(PreviousDrawSlot)];
    // Drag mode 0 becomes zoom in the copy; modes 1 and 2 are kept.
    if (ViewSettings[DrawWindowSlot].Mouse2D == 0)
        ViewSettings[DrawWindowSlot].Mouse2D = 1;
}

bool TurnViewByKey(int slot, int qtKey)
{
    TViewSettings& v = ViewSettings[Checked(slot)];
    // 5 degrees gives about 0.0873 rad per key press.
    constexpr double step = TurnStepDegrees * 3.14159265358979323846 / 180.0;  // [rad]
    switch (qtKey) {
        case Qt::Key_Left: v.Angle2 = float(v.Angle2 - step); break;
        case Qt::Key_Right: v.Angle2 = float(v.Angle2 + step); break;
        case Qt::Key_Up: v.Angle1 = float(v.Angle1 - step); break;
        case Qt::Key_Down: v.Angle1 = float(v.Angle1 + step); break;
        case Qt::Key_Plus: case Qt::Key_Equal: case Qt::Key_PageUp:
            // as the mouse zooms: never beyond 40 times
            v.Scale3D = float(std::min(40.0, v.Scale3D * ZoomStep));
            break;
        // Zooming out divides by 1.25 with no lower bound: 1 becomes 0.8.
        case Qt::Key_Minus: case Qt::Key_PageDown: v.Scale3D = float(v.Scale3D / ZoomStep); break;
        // Home returns at once; ResetView3D already sets the Base fields and the axes.
        case Qt::Key_Home: ResetView3D(slot); return true;
        default: return false;
    }
    UpdateViewAxes(v);
    v.Angle1Base = v.Angle1;
    v.Angle2Base = v.Angle2;
    v.Scale3DBase = v.Scale3D;
    return true;
}

void ResetView3D(int slot)
{
    TViewSettings& v = ViewSettings[Checked(slot)];
    const TViewSettings start = DefaultViewSettings();
    v.Scale3D = v.Scale3DBase = start.Scale3D;
    v.TransX = v.TransXBase = start.TransX;
    v.TransY = v.TransYBase = start.TransY;
    v.TransZ = v.TransZBase = start.TransZ;
    v.Angle1 = v.Angle1Base = start.Angle1;
    v.Angle2 = v.Angle2Base = start.Angle2;
    UpdateViewAxes(v);
}

TDrawPopupItems DrawPopupItems(int slot)
{
    slot = Checked(slot);
    const TViewSettings& v = ViewSettings[slot];
    const int k = v.ViewKind;
    TDrawPopupItems items;
    items.view1 = k == 1;
    items.view2 = k == 2;
    items.view3 = k == 3;
    items.rotateVisible = k == 3;
    items.rotateChecked = k == 3 && v.Mouse3D == 3;
    // Scale and translate read Mouse3D in a 3D view and Mouse2D otherwise.
    items.scaleChecked = k == 3 ? v.Mouse3D == 1 : v.Mouse2D == 1;
    items.translateChecked = k == 3 ? v.Mouse3D == 2 : v.Mouse2D == 2;
    // Drag and drop shows only in slot 0's flat views and is checked when Mouse2D is 0.
    items.dragDropVisible = slot == 0 && k != 3;
    items.dragDropChecked = items.dragDropVisible && v.Mouse2D == 0;
    items.textVisible = k != 3;
    items.textChecked = v.Texts;
    // Every drawing can be copied: the flat ones as drawn, the 3D view as shown.
    items.copyVisible = true;
    items.highlightVisible = slot == 1;
    // The highlight check always reads slot 1's panel, whatever slot is asked.
    items.highlightChecked = DrawPanels[1].Highlight;
    return items;
}

void ChooseMouseMode(int slot, TMouseModeItem item)
{
    TViewSettings& v = ViewSettings[Checked(slot)];
    const bool solid = v.ViewKind == 3;
    switch (item) {
        // Rotate writes Mouse3D even when the slot shows a flat view.
        case TMouseModeItem::Rotate: v.Mouse3D = 3; break;
        case TMouseModeItem::Scale: (solid ? v.Mouse3D : v.Mouse2D) = 1; break;
        case TMouseModeItem::Translate: (solid ? v.Mouse3D : v.Mouse2D) = 2; break;
        case TMouseModeItem::DragDrop: v.Mouse2D = 0; break;
    }
}
