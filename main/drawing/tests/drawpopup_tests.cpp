// The drawing popup's rules and the drawing window's hand-over of its slot, without a
// widget.
#include "drawing/drawpopup.h"
#include "drawing/drawslots.h"
#include "drawing/elementmesh.h"

#include <Qt>

#include <gtest/gtest.h>

#include <cmath>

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

// The drawing window is a window of its own: it starts from the view of the window
// that opened it, and what is zoomed or turned there stays in its own slot; the main
// window's pane keeps its own zoom and stays the current slot.
TEST_F(DrawPopupTest, TheDrawingWindowStartsFromTheCurrentViewAndKeepsItsOwn)
{
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Mouse2D = 0;   // drag and drop of the main window's panes
    ViewSettings[0].Zoom2D = ViewSettings[0].Zoom2DBase = 2.0f;
    TakeOverDrawSlot();
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(PreviousDrawSlot, 0);
    EXPECT_EQ(ViewSettings[3].Mouse2D, 1);   // zoom instead
    EXPECT_FLOAT_EQ(ViewSettings[3].Zoom2D, 2.0f);
    ViewSettings[3].Zoom2D = ViewSettings[3].Zoom2DBase = 8.0f;   // zoomed here
    ViewSettings[3].Angle2 = ViewSettings[3].Angle2Base = 1.0f;   // turned here
    EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 2.0f);
    EXPECT_FLOAT_EQ(ViewSettings[0].Angle2, -0.4f);
    EXPECT_EQ(ViewSettings[0].Mouse2D, 0);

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

// The 3D view by keys: a sequence of presses turns, zooms and resets the camera of its
// own slot only; the flat views' zoom and the modes stay through the reset. Five degrees
// a press: 0.4 - 2 x 5 pi / 180 = 0.22547 rad elevation after two Up presses.
TEST_F(DrawPopupTest, KeysTurnZoomAndResetTheCameraOfTheirSlot)
{
    constexpr double step = 5.0 * 3.14159265358979323846 / 180.0;
    ViewSettings[3].ViewKind = 3;
    ViewSettings[3].Zoom2D = 3.0f;
    ViewSettings[3].Mouse3D = 1;
    struct Press {
        int key;
        double angle1, angle2, scale;
    };
    const Press presses[] = {
        {Qt::Key_Up, 0.4 - step, -0.4, 1.0},
        {Qt::Key_Up, 0.4 - 2 * step, -0.4, 1.0},
        {Qt::Key_Right, 0.4 - 2 * step, -0.4 + step, 1.0},
        {Qt::Key_Left, 0.4 - 2 * step, -0.4, 1.0},
        {Qt::Key_Left, 0.4 - 2 * step, -0.4 - step, 1.0},
        {Qt::Key_Down, 0.4 - step, -0.4 - step, 1.0},
        {Qt::Key_Plus, 0.4 - step, -0.4 - step, 1.25},
        {Qt::Key_PageUp, 0.4 - step, -0.4 - step, 1.5625},
        {Qt::Key_Minus, 0.4 - step, -0.4 - step, 1.25},
        {Qt::Key_Home, 0.4, -0.4, 1.0},
    };
    for (const Press& p : presses) {
        ASSERT_TRUE(TurnViewByKey(3, p.key)) << p.key;
        const TViewSettings& v = ViewSettings[3];
        EXPECT_NEAR(v.Angle1, p.angle1, 1e-6) << p.key;
        EXPECT_NEAR(v.Angle2, p.angle2, 1e-6) << p.key;
        EXPECT_NEAR(v.Scale3D, p.scale, 1e-6) << p.key;
        // A mouse drag after the keys starts from where they left the camera.
        EXPECT_EQ(v.Angle1Base, v.Angle1);
        EXPECT_EQ(v.Angle2Base, v.Angle2);
        EXPECT_EQ(v.Scale3DBase, v.Scale3D);
        // The axes follow the angles: axis 1 = (cos a2, 0, sin a2).
        EXPECT_NEAR(v.Axis1[0], std::cos(p.angle2), 1e-6);
        EXPECT_NEAR(v.Axis1[2], std::sin(p.angle2), 1e-6);
    }
    EXPECT_EQ(ViewSettings[3].Zoom2D, 3.0f);
    EXPECT_EQ(ViewSettings[3].Mouse3D, 1);
    EXPECT_EQ(ViewSettings[3].ViewKind, 3);
    EXPECT_EQ(ViewSettings[0], DefaultViewSettings());   // another slot untouched

    // Never zoomed beyond 40 times; any other key changes nothing.
    for (int i = 0; i < 30; ++i)
        TurnViewByKey(3, Qt::Key_Plus);
    EXPECT_FLOAT_EQ(ViewSettings[3].Scale3D, 40.0f);
    const TViewSettings before = ViewSettings[3];
    EXPECT_FALSE(TurnViewByKey(3, Qt::Key_A));
    EXPECT_EQ(ViewSettings[3], before);
}

}  // namespace
