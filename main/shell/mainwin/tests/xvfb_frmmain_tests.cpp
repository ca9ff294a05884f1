// The main window on a display with OpenGL (the test runs under xvfb-run): shown, its
// drawing pane is the 3D view of the calculated joint, turned with the mouse; the
// drawing window opened from the menu shows the same joint large in three dimensions.
#include "shell/mainwin/frmmain.h"

#include "mainwintest.h"

#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/frmjointdrw.h"
#include "drawing/windows/view3d.h"

#include "main/drawing/tests/viewpictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr const char* references = "main/shell/mainwin/tests/data";

}  // namespace

TEST(FrmMainOnADisplay, DrawingPaneAndDrawingWindowShowTheJointIn3D)
{
    // Mesa's shader cache would go into the test's own cache folder.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    mainwintest::Environment env;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !OpenGLAvailable())
        GTEST_SKIP() << "no display with OpenGL: run under xvfb-run -a -s \"-screen 0 "
                        "1280x1024x24\" (platform "
                     << QGuiApplication::platformName().toStdString() << ")";
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    ViewSettings[0] = DefaultViewSettings();
    TFrmMain w;
    w.SetJoints(&joint.current, &joint.working);
    ResultsAvailable = true;
    w.move(0, 0);
    w.resize(1000, 660);  // the size the window first opens at
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.TBtnMposClick();
    QApplication::processEvents();

    auto* pane = qobject_cast<TView3D*>(w.PV3DJoint);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(w.DoView3->isChecked());
    const QImage before = pane->grabFramebuffer();
    EXPECT_GT(viewtest::DrawnShare(before), 0.03);
    // The whole joint in the pane: nothing of it cut at the pane's edges (the column's
    // ends and the beam's end lay outside).
    EXPECT_EQ(viewtest::JointPixelsOnTheRim(before), 0);
    const QImage shot = w.grab().toImage();
    env.savePicture(shot, QStringLiteral("mainwin-3d-main-window.png"));
    viewtest::ExpectLikeReference(shot, references, QStringLiteral("main_window_3d"), 0.03);

    // Turned in the pane: slot 0's camera, a new picture.
    viewtest::LeftDrag(*pane, {100, 100}, {160, 100});
    EXPECT_NEAR(ViewSettings[0].Angle2, -0.4 + 60 * std::numbers::pi / 180, 1e-5);
    EXPECT_GT(viewtest::DifferentShare(before, pane->grabFramebuffer()), 0.01);

    w.Joint1->trigger();
    {
        TFrmJointDrw* drawing = w.FrmJointDrw;
        ASSERT_TRUE(drawing->isVisible());
        drawing->move(0, 0);
        drawing->resize(640, 480);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(drawing));
        auto* view = qobject_cast<TView3D*>(drawing->PV3DBox);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        // The window took the pane's turned camera along.
        EXPECT_EQ(ViewSettings[DrawWindowSlot].Angle2, ViewSettings[0].Angle2);
        EXPECT_GT(viewtest::DrawnShare(view->grabFramebuffer()), 0.03);
        EXPECT_EQ(viewtest::JointPixelsOnTheRim(view->grabFramebuffer()), 0);
        const QImage window = drawing->grab().toImage();
        env.savePicture(window, QStringLiteral("mainwin-3d-drawing-window.png"));
        viewtest::ExpectLikeReference(window, references, QStringLiteral("drawing_window_3d"), 0.03);
        // Turned by keys there, its own camera only: the pane keeps its own.
        const float paneAngle = ViewSettings[0].Angle2;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_NEAR(ViewSettings[DrawWindowSlot].Angle2, paneAngle + 5 * std::numbers::pi / 180, 1e-5);
        EXPECT_EQ(ViewSettings[0].Angle2, paneAngle);
        drawing->Exit1->trigger();
        EXPECT_EQ(ViewSettings[0].Angle2, paneAngle);
    }
    EXPECT_EQ(CurrentDrawSlot, 0);
    ResultsAvailable = false;
    ViewSettings[0] = DefaultViewSettings();
    EXPECT_TRUE(env.messages.empty());
}
