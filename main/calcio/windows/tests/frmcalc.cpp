// The calculation window shows the data file and the library's version while a
// calculation runs, with the hourglass, and closes afterwards.
#include "calciotest.h"
#include "calcio/windows/frmcalc.h"
#include "shelltest.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <gmock/gmock.h>

using calciotest::CalcEnv;

namespace {

// The one application object of the window tests.
QApplication& app()
{
    return shelltest::App();
}

/// Notes what the window showed at the moment the library was about to run.
struct WatchedWindow : TFrmCalc {
    bool visibleWithPath = false;
    bool hourglass = false;
    void SetCaption(const std::string& caption) override
    {
        TFrmCalc::SetCaption(caption);
        visibleWithPath = isVisible() && !LbFile->text().isEmpty();
        hourglass = cursor().shape() == Qt::WaitCursor && Panel1->cursor().shape() == Qt::WaitCursor;
    }
};

TEST(FrmCalc, ShowsFileAndVersionWhileTheLibraryRuns)
{
    app();
    CalcEnv env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
    WatchedWindow window;
    EXPECT_EQ(window.windowTitle(), "Zub - Calculation Module");
    EXPECT_EQ(window.Label1->text(), "Calculation, please wait...");
    TCalcDisplay* previous = SetCalcDisplay(&window);

    TJointData j;
    jointsamples::fill(j, jointsamples::Kind::MomentEndPlate);
    j.Cod_Conn = 4;  // refused: the window's steps without a long calculation
    RunCalculation(j);
    SetCalcDisplay(previous);

    EXPECT_TRUE(window.visibleWithPath);
    EXPECT_TRUE(window.hourglass);
    EXPECT_EQ(window.windowTitle(), "Zub Calculation module V5.1.2");
    EXPECT_EQ(window.LbFile->text().toStdString(), InterfaceFilePath());
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
}

}  // namespace
