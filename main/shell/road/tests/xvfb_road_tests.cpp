// The road once on a display with OpenGL (the program runs under xvfb-run), every
// window of it photographed as the engineer meets it: the main window on the new
// joint, the input form, the main window with the results, the results, curves,
// protocol and drawing windows. The pictures stay in the build folder
// ("road-*.png") for a look; the test holds each to having something drawn.
#include "shell/road/startup.h"

#include "roadtest.h"

#include "calcio/windows/frmcurves.h"
#include "shell/input/frminput1.h"
#include "drawing/windows/frmjointdrw.h"
#include "shell/mainwin/frmmain.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"
#include "shell/input/input_forces.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "calcio/resultstate.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/view3d.h"

#include "main/drawing/tests/viewpictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Saves a window's picture for a look and checks that more than `share` of it differs
/// from its background.
void photograph(const shelltest::UserFolders& env, QWidget* window, const char* name, double share = 0.05)
{
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    env.savePicture(shot, QStringLiteral("road-%1.png").arg(QLatin1String(name)));
    EXPECT_GT(viewtest::DrawnShare(shot), share) << name;
}

}  // namespace

TEST(RoadOnADisplay, EveryWindowOfTheRoad)
{
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    roadtest::Environment env;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !OpenGLAvailable())
        GTEST_SKIP() << "no display with OpenGL: run under xvfb-run";
    env.settings();
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    ASSERT_TRUE(roadtest::ShowOnDisplay(main));
    ASSERT_TRUE(roadtest::AddRoadProject(start.CurrentJoint()));
    main.ClearResultDisplay();
    main.RefreshMainWindow();
    photograph(env, &main, "1-main-window");

    {
        roadtest::ModalAnswers answers({[&env](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            photograph(env, form, "2-input-form");
            form->PageCtrl->setCurrentWidget(form->TabSheetForces);
            TCheckBoxQon* given = form->PageForcesMoment->ChkBoxForces;
            if (!given->isChecked())
                given->click();
            TRealEditQon* mb1 = form->PageForcesMoment->Pos.Mb1;
            mb1->setFocus();
            mb1->selectAll();
            QTest::keyClicks(mb1, QStringLiteral("120"));
            QTest::keyClick(mb1, Qt::Key_Return);
            photograph(env, form, "3-input-form-forces");
            form->BtnCalc->click();
        }});
        main.BtnInput->click();
    }
    ASSERT_TRUE(ResultsAvailable);
    photograph(env, &main, "4-main-window-results");

    TFrmResults results;
    results.resize(800, 600);
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    photograph(env, &results, "5-results", 0.02);
    results.close();

    TfrmCurves* curves = ShowCurvesWindow(&main);
    ASSERT_NE(curves, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(curves));
    photograph(env, curves, "6-curves");
    curves->close();

    roadtest::ModalAnswers more({[&env](QWidget* w) {
        photograph(env, w, "7-protocol", 0.01);
        w->close();
    }});
    ShowProtocolWindow(3, &main);
    EXPECT_TRUE(more.Saw("TFrmProtocol"));
    // The drawing window is a window of its own beside the main window.
    main.Joint1->trigger();
    ASSERT_TRUE(main.FrmJointDrw->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.FrmJointDrw));
    photograph(env, main.FrmJointDrw, "8-drawing-window");
    main.FrmJointDrw->close();
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
}
