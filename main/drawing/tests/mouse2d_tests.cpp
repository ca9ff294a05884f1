// The two-dimensional mouse: zoom and pan drags on the view settings of the slot that
// was pressed, measured from the press and committed on release.
#include "drawing/drawslots.h"
#include "drawing/mouse2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Mouse2DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        ActiveDrawSlot = 0;
    }
    TMouse2D mouse;
};

TEST_F(Mouse2DTest, ZoomTenTimesPerHundredPixelsDownNeverBeyondForty)
{
    TViewSettings& v = ViewSettings[1];
    v.Zoom2D = v.Zoom2DBase = 0.4f;
    ASSERT_TRUE(mouse.Down(1, true, 50, 50));
    EXPECT_EQ(ActiveDrawSlot, 1);
    EXPECT_TRUE(mouse.Move(80, 150, 400, 300));
    EXPECT_NEAR(v.Zoom2D, 4.0, 1e-5);
    EXPECT_TRUE(mouse.Move(80, 0, 400, 300));    // up shrinks, from the press
    EXPECT_NEAR(v.Zoom2D, 0.4 / std::sqrt(10.0), 1e-6);
    EXPECT_NEAR(v.Zoom2DBase, 0.4, 1e-7);
    mouse.Up();
    EXPECT_FALSE(mouse.Dragging());
    EXPECT_NEAR(v.Zoom2DBase, v.Zoom2D, 1e-7);
    EXPECT_EQ(ViewSettings[0], DefaultViewSettings());  // only the pressed slot

    // From 5, 100 pixels down would give 50: refused, and the release keeps 5.
    v.Zoom2D = v.Zoom2DBase = 5.0f;
    mouse.Down(1, true, 0, 0);
    EXPECT_FALSE(mouse.Move(0, 100, 400, 300));
    EXPECT_FLOAT_EQ(v.Zoom2D, 5.0f);
    EXPECT_TRUE(mouse.Move(0, 90, 400, 300));   // 39.7: below the limit, zooming resumes
    EXPECT_NEAR(v.Zoom2D, 5.0 * std::pow(10.0, 0.9), 1e-4);
    mouse.Move(0, 100, 400, 300);
    EXPECT_NEAR(v.Zoom2D, 5.0 * std::pow(10.0, 0.9), 1e-4);
    // 40 itself is allowed.
    v.Zoom2D = v.Zoom2DBase = 4.0f;
    mouse.Down(1, true, 0, 0);
    EXPECT_TRUE(mouse.Move(0, 100, 400, 300));
    EXPECT_NEAR(v.Zoom2D, 40.0, 1e-4);
    mouse.Up();
}

struct PanCase {
    int viewKind;
    const char* viewName;
    float elev, sect;
};
// A drag across the full width moves by 1.0; the view kind chooses which pan.
const PanCase panCases[] = {{1, "All", 1.0f, 0.0f},
                            {2, "All", 0.0f, 1.0f},
                            {2, "Endplate", 0.0f, 1.0f},
                            {1, "Endplate", 1.0f, 1.0f}};

class Mouse2DPan : public Mouse2DTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Mouse2DPan, PanByTheShareOfTheDrawingCrossed)
{
    const PanCase& c = GetParam();
    TViewSettings& v = ViewSettings[2];
    v.ViewKind = c.viewKind;
    v.Mouse2D = 2;
    DrawPanels[2].ViewName = c.viewName;
    ASSERT_TRUE(mouse.Down(2, true, 10, 10));
    EXPECT_TRUE(mouse.Move(410, 160, 400, 300));
    EXPECT_FLOAT_EQ(v.ElevPanX, c.elev);
    EXPECT_FLOAT_EQ(v.SectPanX, c.sect);
    EXPECT_FLOAT_EQ(v.PanY, 0.5f);
    mouse.Up();
    EXPECT_FLOAT_EQ(v.ElevPanXBase, c.elev);
    EXPECT_FLOAT_EQ(v.SectPanXBase, c.sect);
    EXPECT_FLOAT_EQ(v.PanYBase, 0.5f);
    // The next drag starts from there.
    mouse.Down(2, true, 0, 0);
    mouse.Move(-200, 0, 400, 300);
    EXPECT_FLOAT_EQ(v.ElevPanX, c.elev != 0 ? c.elev - 0.5f : 0.0f);
    EXPECT_FLOAT_EQ(v.SectPanX, c.sect != 0 ? c.sect - 0.5f : 0.0f);
    mouse.Up();
}

INSTANTIATE_TEST_SUITE_P(ViewKinds, Mouse2DPan, ::testing::ValuesIn(panCases), [](const auto& info) {
    return std::string(info.param.viewName) + "Kind" + std::to_string(info.param.viewKind);
});

// A 3D view kind has no pan; a drawing of no size moves nothing.
TEST_F(Mouse2DTest, NoPanInA3DViewNorOnADrawingOfNoSize)
{
    ViewSettings[3].ViewKind = 3;
    ViewSettings[3].Mouse2D = 2;
    mouse.Down(3, true, 0, 0);
    EXPECT_FALSE(mouse.Move(100, 100, 400, 300));
    ViewSettings[3].ViewKind = 1;
    EXPECT_TRUE(mouse.Move(100, 100, 0, 0));
    EXPECT_FLOAT_EQ(ViewSettings[3].ElevPanX, 0.0f);
    mouse.Up();
}

TEST_F(Mouse2DTest, OnlyTheLeftButtonAloneDragsAndDragAndDropLeavesThePress)
{
    ViewSettings[0].Mouse2D = 1;
    EXPECT_TRUE(mouse.Down(0, false, 0, 0));   // Shift or the right button: taken, no drag
    EXPECT_FALSE(mouse.Dragging());
    EXPECT_FALSE(mouse.Move(0, 100, 400, 300));
    EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 0.4f);
    ViewSettings[0].Mouse2D = 0;
    EXPECT_FALSE(mouse.Down(0, true, 0, 0));   // the pane's press
    EXPECT_FALSE(mouse.Dragging());
}

}  // namespace
