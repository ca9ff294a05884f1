// The drawing popup's rules and the drawing window's hand-over of its slot, without a
// widget.
#include "drawing/drawpopup.h"
#include "drawing/drawslots.h"
#include "drawing/elementmesh.h"

#include <gtest/gtest.h>

namespace {

class DrawPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        CurrentDrawSlot = 0;
        PreviousDrawSlot = 0;
    }
};

TEST_F(DrawPopupTest, ItemsFollowTheSlotAndItsViewKind)
{
    struct Case {
        const char* name;
        int slot, kind, mouse2D, mouse3D;
        TDrawPopupItems items;
    };
    auto items = [](auto&& set) { TDrawPopupItems i; set(i); return i; };
    const Case cases[] = {
        // The main window's elevation offers drag and drop.
        {"main, elevation, drag and drop", 0, 1, 0, 3, items([](TDrawPopupItems& i) {
             i.view1 = true; i.dragDropVisible = i.dragDropChecked = true;
             i.textVisible = i.copyVisible = true; })},
        // The input form: no drag and drop, but the highlight item.
        {"input form, section, pan", 1, 2, 2, 3, items([](TDrawPopupItems& i) {
             i.view2 = true; i.translateChecked = true; i.textVisible = i.copyVisible = true;
             i.highlightVisible = true; })},
        // 3D: rotate shown, texts hidden, scale and translate tell the 3D mode; copied as
        // every drawing is.
        {"drawing window, 3D, scale", 3, 3, 2, 1, items([](TDrawPopupItems& i) {
             i.view3 = true; i.rotateVisible = true; i.scaleChecked = true; i.copyVisible = true; })},
        {"main, 3D, rotate", 0, 3, 0, 3, items([](TDrawPopupItems& i) {
             i.view3 = true; i.rotateVisible = i.rotateChecked = true; i.copyVisible = true; })},
        // A view kind never chosen is drawn in 3D but offers the flat items.
        {"main, kind 0, zoom", 0, 0, 1, 3, items([](TDrawPopupItems& i) {
             i.scaleChecked = true; i.dragDropVisible = true; i.textVisible = i.copyVisible = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TViewSettings& v = ViewSettings[c.slot];
        v.ViewKind = c.kind;
        v.Mouse2D = c.mouse2D;
        v.Mouse3D = c.mouse3D;
        EXPECT_EQ(DrawPopupItems(c.slot), c.items);
    }
    ViewSettings[1].Texts = true;
    DrawPanels[1].Highlight = true;
    EXPECT_TRUE(DrawPopupItems(1).textChecked);
    EXPECT_TRUE(DrawPopupItems(1).highlightChecked);
}

TEST_F(DrawPopupTest, MouseModeItemsSetTheModeOfTheViewKind)
{
    ViewSettings[2].ViewKind = 1;
    ChooseMouseMode(2, TMouseModeItem::Translate);
    EXPECT_EQ(ViewSettings[2].Mouse2D, 2);
    EXPECT_EQ(ViewSettings[2].Mouse3D, 3);
    ChooseMouseMode(2, TMouseModeItem::DragDrop);
    EXPECT_EQ(ViewSettings[2].Mouse2D, 0);
    ViewSettings[2].ViewKind = 3;
    ChooseMouseMode(2, TMouseModeItem::Scale);
    EXPECT_EQ(ViewSettings[2].Mouse3D, 1);
    EXPECT_EQ(ViewSettings[2].Mouse2D, 0);
    ChooseMouseMode(2, TMouseModeItem::Translate);
    EXPECT_EQ(ViewSettings[2].Mouse3D, 2);
    ChooseMouseMode(2, TMouseModeItem::Rotate);
    EXPECT_EQ(ViewSettings[2].Mouse3D, 3);
}

TEST_F(DrawPopupTest, TheDrawingWindowTakesOverAndHandsBackItsSlot)
{
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Mouse2D = 0;   // drag and drop of the main window's panes
    ViewSettings[0].Zoom2D = ViewSettings[0].Zoom2DBase = 2.0f;
    TakeOverDrawSlot();
    EXPECT_EQ(CurrentDrawSlot, 3);
    EXPECT_EQ(PreviousDrawSlot, 0);
    EXPECT_EQ(ViewSettings[3].Mouse2D, 1);   // zoom instead
    EXPECT_FLOAT_EQ(ViewSettings[3].Zoom2D, 2.0f);
    ViewSettings[3].Angle2 = ViewSettings[3].Angle2Base = 1.0f;   // turned here
    HandBackDrawSlot();
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(ViewSettings[0], ViewSettings[3]);
    EXPECT_EQ(ViewSettings[0].Mouse2D, 1);

    // The start: slot 0's defaults, its view kind left to the main window.
    ShadeHigh = 7;
    ViewSettings[0] = TViewSettings{};
    ViewSettings[0].ViewKind = 0;
    ViewSettings[0].Zoom2D = 9;
    CurrentDrawSlot = 2;
    InitDrawingDefaults();
    EXPECT_EQ(ShadeHigh, 100);
    EXPECT_EQ(ShadeLow, 50);
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(ViewSettings[0].ViewKind, 0);
    EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 0.4f);
    EXPECT_FLOAT_EQ(ViewSettings[0].Angle1, 0.4f);
    EXPECT_EQ(ViewSettings[0].Mouse2D, 1);
    EXPECT_EQ(ViewSettings[0].Mouse3D, 3);
    EXPECT_TRUE(RebuildGeometry);
}

}  // namespace
