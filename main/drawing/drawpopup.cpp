#include "drawpopup.h"

#include "drawslots.h"
#include "elementmesh.h"

#include <algorithm>

int PreviousDrawSlot = 0;

namespace {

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
    const int kind = ViewSettings[0].ViewKind;
    ViewSettings[0] = DefaultViewSettings();
    ViewSettings[0].ViewKind = kind;   // the main window's view actions set it
    RebuildGeometry = true;
}

void TakeOverDrawSlot()
{
    PreviousDrawSlot = CurrentDrawSlot;
    CurrentDrawSlot = DrawWindowSlot;
    ViewSettings[DrawWindowSlot] = ViewSettings[Checked(PreviousDrawSlot)];
    if (ViewSettings[DrawWindowSlot].Mouse2D == 0)
        ViewSettings[DrawWindowSlot].Mouse2D = 1;
}

void HandBackDrawSlot()
{
    ViewSettings[Checked(PreviousDrawSlot)] = ViewSettings[DrawWindowSlot];
    CurrentDrawSlot = PreviousDrawSlot;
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
    items.scaleChecked = k == 3 ? v.Mouse3D == 1 : v.Mouse2D == 1;
    items.translateChecked = k == 3 ? v.Mouse3D == 2 : v.Mouse2D == 2;
    items.dragDropVisible = slot == 0 && k != 3;
    items.dragDropChecked = items.dragDropVisible && v.Mouse2D == 0;
    items.textVisible = k != 3;
    items.textChecked = v.Texts;
    // Every drawing can be copied: the flat ones as drawn, the 3D view as shown.
    items.copyVisible = true;
    items.highlightVisible = slot == 1;
    items.highlightChecked = DrawPanels[1].Highlight;
    return items;
}

void ChooseMouseMode(int slot, TMouseModeItem item)
{
    TViewSettings& v = ViewSettings[Checked(slot)];
    const bool solid = v.ViewKind == 3;
    switch (item) {
        case TMouseModeItem::Rotate: v.Mouse3D = 3; break;
        case TMouseModeItem::Scale: (solid ? v.Mouse3D : v.Mouse2D) = 1; break;
        case TMouseModeItem::Translate: (solid ? v.Mouse3D : v.Mouse2D) = 2; break;
        case TMouseModeItem::DragDrop: v.Mouse2D = 0; break;
    }
}
