// The main window's curves command: disabled without results, with results it shows
// the one curves window (not modal) on the joint's curves; the window's curve marks
// and the main window's curve buttons follow each other.
#include "shell/mainwin/frmmain.h"
#include "calcio/windows/frmcurves.h"

#include "mainwintest.h"

#include "calcio/curvestore.h"
#include "calcio/resultstate.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(FrmMainCurves, CurvesCommandOpensTheCurvesWindowOnlyWithResults)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    joint.current.DesignProc = 3;
    TFrmMain w;
    w.SetJoints(&joint.current, &joint.working);
    ResultsAvailable = false;
    w.RefreshMainWindow();
    EXPECT_FALSE(w.MphiCurve1->isEnabled());

    ResultsAvailable = true;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.TBtnMposClick();
    EXPECT_TRUE(w.MphiCurve1->isEnabled());
    w.MphiCurve1->trigger();
    TfrmCurves* curves = FrmCurves();
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->isVisible());
    EXPECT_FALSE(curves->isModal());
    EXPECT_EQ(curves->parentWidget(), &w);
    EXPECT_GT(CurveStore().Count(TCurveStore::kBiLinear), 1);
    // A second use brings the same window forward.
    w.MphiCurve1->trigger();
    EXPECT_EQ(FrmCurves(), curves);

    // A mark in the curves window presses the main window's button of that curve...
    curves->trilinearcurve1->trigger();
    EXPECT_TRUE(CurveChoice.TriLinear);
    EXPECT_TRUE(w.TBtnCurveTL->isChecked());
    // One curve at a time outside the multiple-curve view: the last pressed stays down.
    EXPECT_FALSE(w.TBtnCurveBL->isChecked());
    // ... and the main window's buttons set the window's marks.
    w.TBtnCurveNL->trigger();
    EXPECT_TRUE(curves->nonlinearcurve1->isChecked());
    EXPECT_FALSE(curves->bilinearcurve1->isChecked());
    // Results gone (a joint committed anew): the window goes with them.
    w.ClearResultDisplay();
    EXPECT_FALSE(curves->isVisible());
    EXPECT_FALSE(w.MphiCurve1->isEnabled());
    EXPECT_TRUE(env.messages.empty()) << env.messages.front().message;
}
