// The flat drawing view: mouse zoom and pan through real mouse events, the press left
// to the pane in drag-and-drop mode, and the stand-in for a 3D view where no OpenGL
// context can be made.
#include "drawing/colourprofiles.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/mouse2d.h"

#include "model/project.h"

#include "common/ini.h"

#include "drawingfixtures.h"
#include "shelltest.h"
#include "viewpictures.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DrawViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project().SetCurrentJoint("J-1");
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        DrawPanels[0].ViewName = "All";
        RebuildGeometry = true;
        zub::IniFile none;
        LoadColourProfile(none, "Zub");
        drawtest::EndPlateJoint(joint, 1, true);
        joint.Loaded = true;
    }
    void TearDown() override { Project().SetCurrentJoint("<Joint not specified>"); }

    static void Drag(QWidget& w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        viewtest::LeftDrag(w, from, to, mods);
    }

    shelltest::UserFolders user;
    drawtest::DeliveredTables tables;
    TJointData joint;
};

using viewtest::DrawnShare;

TEST_F(DrawViewTest, ZoomAndPanDragsChangeTheViewAndThePicture)
{
    TDrawView view(1);
    view.resize(400, 300);
    view.SetJoint(&joint);
    view.show();
    ViewSettings[1].ViewKind = 1;
    ViewSettings[1].Mouse2D = 1;
    QSignalSpy changed(&view, &TDrawView::viewChanged);
    const double before = DrawnShare(view.grab().toImage());
    EXPECT_GT(before, 0.01);

    Drag(view, {200, 100}, {200, 150});   // 50 pixels down: sqrt(10) times larger
    EXPECT_NEAR(ViewSettings[1].Zoom2D, 0.4 * std::sqrt(10.0), 1e-5);
    EXPECT_NEAR(ViewSettings[1].Zoom2DBase, ViewSettings[1].Zoom2D, 1e-7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GT(DrawnShare(view.grab().toImage()), before * 2);

    ViewSettings[1].Mouse2D = 2;
    Drag(view, {100, 100}, {200, 160});   // a quarter of the width, a fifth of the height
    EXPECT_NEAR(ViewSettings[1].ElevPanX, 0.25, 1e-6);
    EXPECT_NEAR(ViewSettings[1].PanY, 0.2, 1e-6);
    EXPECT_FLOAT_EQ(ViewSettings[1].SectPanX, 0.0f);

    // Shift held, or the right button: nothing moves.
    Drag(view, {100, 100}, {300, 200}, Qt::ShiftModifier);
    QTest::mousePress(&view, Qt::RightButton, {}, {100, 100});
    QTest::mouseRelease(&view, Qt::RightButton, {}, {100, 100});
    EXPECT_NEAR(ViewSettings[1].ElevPanX, 0.25, 1e-6);
    EXPECT_NEAR(ViewSettings[1].PanY, 0.2, 1e-6);
    EXPECT_FALSE(Mouse2D().Dragging());
}

/// Records whether a press reached it through its child.
class Pane : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(DrawViewTest, DragAndDropModeLeavesThePressToThePane)
{
    Pane pane;
    auto* view = new TDrawView(0, &pane);
    view->resize(200, 200);
    view->SetJoint(&joint);
    pane.resize(200, 200);
    pane.show();
    ViewSettings[0].Mouse2D = 0;
    QTest::mousePress(view, Qt::LeftButton, {}, {50, 50});
    QTest::mouseRelease(view, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(pane.presses, 1);
    ViewSettings[0].Mouse2D = 1;
    QTest::mousePress(view, Qt::LeftButton, {}, {50, 50});
    QTest::mouseRelease(view, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(pane.presses, 1);
    // A double click reports itself and starts no drag.
    QSignalSpy doubled(view, &TDrawView::doubleClicked);
    QTest::mouseDClick(view, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(doubled.count(), 1);
}

TEST_F(DrawViewTest, WithoutOpenGLThe3DViewIsAFlatViewWithANotice)
{
    ASSERT_FALSE(OpenGLAvailable());   // headless
    QWidget parent;
    QWidget* w = CreateJointView3D(3, &parent);
    auto* view = qobject_cast<TDrawView*>(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent(), &parent);
    EXPECT_EQ(view->Slot(), 3);
    EXPECT_FALSE(view->Notice().isEmpty());
    EXPECT_FALSE(view->Notice().startsWith("ERROR"));
    EXPECT_EQ(view->Notice().count('\n'), 0);
    // A 3D view kind is drawn as the elevation, and the slot keeps its view kind.
    ViewSettings[3].ViewKind = 3;
    SetViewJoint(w, &joint);
    view->resize(400, 300);
    const QImage picture = view->grab().toImage();
    EXPECT_GT(DrawnShare(picture), 0.01);
    EXPECT_EQ(ViewSettings[3].ViewKind, 3);
    ViewSettings[3].ViewKind = 1;
    SetViewJoint(w, nullptr);
    RedrawView(w);
    EXPECT_LT(DrawnShare(view->grab().toImage()), 0.05);   // the notice alone
}

}  // namespace
