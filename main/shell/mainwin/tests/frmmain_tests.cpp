// The main window's wiring: panes dragged onto each other swap and keep their places
// across a restart, the commands show what the rules say, the 2D mouse zooms and pans.
#include "shell/mainwin/frmmain.h"
#include "calcio/tests/chartlabels.h"
#include "calcio/windows/frmresults.h"

#include "mainwintest.h"
#include "drawing/mouse2d.h"
#include "ui/settings.h"

#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"
#include "model/member.h"
#include "calcio/resultstate.h"
#include "calcio/handedfile.h"
#include "model/userpaths.h"

#include "common/files.h"
#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"
#include "userinput.h"
#include "calcio/interfacefile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QChartView>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using mainwintest::dropPane;

QWidget* shown(TFrmMain& w, TPane pane)
{
    return w.PaneBox(pane)->Scroll->widget();
}

}  // namespace

// Dragging the drawing pane onto the right pane exchanges the drawing and the result
// box; a new window after the close shows the exchanged layout.
TEST(FrmMain, PanesSwapByDraggingAndKeepTheirPlacesAcrossARestart)
{
    mainwintest::Environment env;
    {
        TFrmMain w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(shown(w, TPane::LeftTop), w.PBoxDrawing);
        EXPECT_EQ(shown(w, TPane::Right), w.PBoxResult);
        EXPECT_EQ(shown(w, TPane::LeftBottom), w.PBoxCurves);
        dropPane(w, TPane::LeftTop, TPane::Right);
        EXPECT_EQ(shown(w, TPane::LeftTop), w.PBoxResult);
        EXPECT_EQ(shown(w, TPane::Right), w.PBoxDrawing);
        // A drop on the pane itself changes nothing.
        dropPane(w, TPane::Right, TPane::Right);
        EXPECT_EQ(shown(w, TPane::Right), w.PBoxDrawing);
        w.close();
    }
    ReadSettingsFile();
    TFrmMain again;
    again.show();
    EXPECT_EQ(shown(again, TPane::LeftTop), again.PBoxResult);
    EXPECT_EQ(shown(again, TPane::Right), again.PBoxDrawing);
    EXPECT_EQ(shown(again, TPane::LeftBottom), again.PBoxCurves);
    EXPECT_TRUE(env.messages.empty());
}

// Commands whose windows are not there are disabled, whatever the joint; the result
// buttons follow the rules.
TEST(FrmMain, CommandsFollowTheRulesAndMissingWindowsStayDisabled)
{
    mainwintest::Environment env;
    TJointData current, working;
    current.Framing = 2;
    current.MomentSign = 3;
    current.DesignProc = 3;
    TFrmMain w;
    w.SetJoints(&current, &working);
    ResultsAvailable = true;
    w.RefreshMainWindow();
    EXPECT_TRUE(w.TBtnMpos->isEnabled());
    EXPECT_TRUE(w.TBtnMneg->isEnabled());
    EXPECT_FALSE(w.TBtnMN->isEnabled());
    EXPECT_TRUE(w.TBtnCurveBL->isVisible());
    EXPECT_TRUE(w.MultipleCurve1->isEnabled());
    EXPECT_TRUE(w.Configuration1->isEnabled());
    EXPECT_TRUE(w.DoExit->isEnabled());
    EXPECT_FALSE(w.Databases1->menuAction()->isVisible());  // development mode only
    // Windows that exist are reached: the project manager always, the results window
    // from its menu item.
    EXPECT_TRUE(w.DoProjectControl->isEnabled());
    w.Results1->setEnabled(true);
    w.Results1->trigger();
    bool resultsShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        resultsShown = resultsShown || (qobject_cast<TFrmResults*>(top) && top->isVisible());
    EXPECT_TRUE(resultsShown);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmResults*>(top))
            top->hide();
    ResultsAvailable = false;
    w.RefreshMainWindow();
    EXPECT_FALSE(w.TBtnMpos->isEnabled());
    EXPECT_FALSE(w.TBtnCurveBL->isEnabled());
    // The design-code request of the joints is answered with the project's code.
    Project().SetDesignCode(3);
    EXPECT_EQ(current.b->Request(NtcGetDesignCode).Value, 3);
    Project().SetDesignCode(0);
}

// Zoom drags scale from the value at the press (100 pixels down: ten times) and stop
// below the limit; pan drags move the view of the kind shown by the fraction crossed;
// a press with Shift starts nothing.
TEST(FrmMain, TwoDimensionalMouseZoomsAndPans)
{
    const TViewSettings saved = ViewSettings[0];
    ActiveDrawSlot = 0;
    TViewSettings& v = ViewSettings[0];
    v = DefaultViewSettings();
    v.Mouse2D = 1;
    v.Zoom2D = v.Zoom2DBase = 0.5f;
    EXPECT_TRUE(Mouse2D().Down(0, true, 10, 10));
    EXPECT_TRUE(Mouse2D().Move(10, 110, 400, 300));
    EXPECT_NEAR(v.Zoom2D, 5.0f, 1e-4);
    Mouse2D().Up();
    EXPECT_NEAR(v.Zoom2DBase, 5.0f, 1e-4);
    // From 5 a further 100 pixels would give 50: refused, the zoom stays.
    Mouse2D().Down(0, true, 0, 0);
    Mouse2D().Move(0, 100, 400, 300);
    EXPECT_NEAR(v.Zoom2D, 5.0f, 1e-4);
    Mouse2D().Move(0, 90, 400, 300);  // 5 x 10^0.9 = 39.7: allowed again
    EXPECT_NEAR(v.Zoom2D, 5.0f * std::pow(10.0f, 0.9f), 1e-3);
    Mouse2D().Up();

    v.Mouse2D = 2;
    v.ViewKind = 1;
    Mouse2D().Down(0, true, 0, 0);
    Mouse2D().Move(400, 30, 400, 300);
    EXPECT_NEAR(v.ElevPanX, 1.0f, 1e-6);
    EXPECT_NEAR(v.PanY, 0.1f, 1e-6);
    Mouse2D().Up();
    v.ViewKind = 2;
    Mouse2D().Down(0, true, 0, 0);
    Mouse2D().Move(200, 0, 400, 300);
    EXPECT_NEAR(v.SectPanX, 0.5f, 1e-6);
    EXPECT_NEAR(v.ElevPanX, 1.0f, 1e-6);
    Mouse2D().Up();

    // Shift held: the press belongs to the drawing but starts no drag.
    EXPECT_TRUE(Mouse2D().Down(0, false, 0, 0));
    EXPECT_FALSE(Mouse2D().Move(100, 100, 400, 300));
    // Drag-pane mode: the press is the pane's.
    v.Mouse2D = 0;
    EXPECT_FALSE(Mouse2D().Down(0, true, 0, 0));
    ViewSettings[0] = saved;
}

namespace {

/// Pixels of `image` inside `rect` that differ from `colour` by more than `level` in a
/// channel.
int pixelsOtherThan(const QImage& image, QRect rect, QColor colour, int level = 24)
{
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    rect &= a.rect();
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) > level || std::abs(qGreen(p) - colour.green()) > level ||
                std::abs(qBlue(p) - colour.blue()) > level)
                ++n;
        }
    return n;
}

}  // namespace

// The window with a joint loaded from its table, calculated by the real library: the
// drawing, the result box and the moment-rotation chart all show something, and the
// commands follow the joint (positive moment only).
TEST(FrmMain, ShowsTheCalculatedJointDrawnWithItsResults)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    TFrmMain w;
    w.SetJoints(&joint.current, &joint.working);
    ResultsAvailable = true;
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.TBtnMposClick();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    env.savePicture(shot, QStringLiteral("mainwin-main-window.png"));

    auto area = [&w](QWidget* content) {
        QWidget* viewport = content->parentWidget();
        return QRect(viewport->mapTo(&w, QPoint(0, 0)), viewport->size());
    };
    // The drawing: lines on the drawing's background.
    EXPECT_GT(pixelsOtherThan(shot, area(w.PBoxDrawing), TDrawSurface().background), 2000);
    // The result box: texts and frames in a box of its own size.
    EXPECT_GT(w.PBoxResult->width(), 100);
    EXPECT_GT(w.PBoxResult->height(), 100);
    EXPECT_GT(pixelsOtherThan(shot, area(w.PBoxResult), QApplication::palette().color(QPalette::Button)), 1000);
    // The chart of the curve pane.
    EXPECT_NE(w.PBoxCurves->findChild<QChartView*>(), nullptr);
    EXPECT_GT(pixelsOtherThan(shot, area(w.PBoxCurves), Qt::white), 1000);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zub [J1]"));
    EXPECT_TRUE(w.TBtnMpos->isEnabled());
    EXPECT_FALSE(w.TBtnMneg->isEnabled());
    EXPECT_TRUE(env.messages.empty()) << env.messages.front().message;
}

namespace {

/// Drags the splitter's handle by `by` pixels with the mouse.
void dragHandle(QSplitter* splitter, QPoint by)
{
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + by;
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(handle->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    QApplication::processEvents();
}

}  // namespace

// F1's curve in the curve pane read "0.00... 0.00... 0.01..." on the rotation axis, at
// 800 x 600 in German "0,0... 0,0...". In a window of 800 x 600, then with the curve
// pane dragged as small as the splitters let it be, in both languages, every tick
// label reads whole, inside the pane, apart and unlike the others, by the chart's own
// label geometry.
TEST(FrmMain, CurvePaneLabelsReadWholeAtEverySize)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    for (const std::string language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        SetProgramLanguage(language);
        ApplyScreenLanguage(AppDir + language + ".PLF");
        TFrmMain w;
        w.SetJoints(&joint.current, &joint.working);
        ResultsAvailable = true;
        w.resize(800, 600);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(userinput::Click(qobject_cast<QToolButton*>(w.ToolBar->widgetForAction(w.TBtnMpos))));
        QApplication::processEvents();
        auto* chart = w.PBoxCurves->findChild<QChartView*>();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chartlabels::Joined(chartlabels::TickLabelFaults(chart)), "")
            << "800 x 600: " << chart->width() << " x " << chart->height();
        // The curve pane (left, below the drawing) as small as it goes.
        const QSize before = chart->size();
        dragHandle(w.VSplitter, QPoint(-2000, 0));
        dragHandle(w.HSplitter, QPoint(0, 2000));
        // (At 800 x 600 the pane stands at its least width already.)
        EXPECT_LE(chart->width(), before.width());
        ASSERT_LT(chart->height(), before.height());
        EXPECT_EQ(chartlabels::Joined(chartlabels::TickLabelFaults(chart)), "")
            << "smallest: " << chart->width() << " x " << chart->height();
        w.close();
    }
    SetProgramLanguage("UK");
    ApplyScreenLanguage(AppDir + "UK.PLF");
    EXPECT_TRUE(env.messages.empty()) << env.messages.front().message;
}

// The results file made a link after the calculation, then Print (Ctrl+P): one message
// names the link, no sheet is printed, and the window shows the joint without results
// (no result box, Results... greyed, +M no longer pressed), as a joint not calculated.
TEST(FrmMain, PrintAfterTheResultsFileWasReplacedDropsTheResults)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    TFrmMain w;
    w.SetJoints(&joint.current, &joint.working);
    ResultsAvailable = true;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.TBtnMposClick();
    ASSERT_TRUE(w.TBtnMpos->isChecked());
    ASSERT_TRUE(w.BtnResults->isEnabled());
    const std::string results = zub::findFileNoCase(WorkDir, "RESULTS1.OUT");
    std::filesystem::rename(results, joint.work.file("elsewhere.out"));
    std::filesystem::create_symlink(joint.work.file("elsewhere.out"), results);
    const std::string pdf = env.home.file("sheet.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    unsetenv("ZUB_PRINT_FILE");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_NE(env.messages[0].message.find("RESULTS1.OUT' is a link"), std::string::npos) << env.messages[0].message;
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(w.BtnResults->isEnabled());
    EXPECT_FALSE(w.TBtnMpos->isChecked());
    EXPECT_EQ(w.PBoxCurves->findChild<QChartView*>(), nullptr);
    std::filesystem::remove(results);
}

// In interface mode the exit command writes the current joint back into the caller's
// file; closing the window by other means writes nothing. Closing outside development
// mode removes the printed result files of the cache folder and nothing of the working
// directory.
TEST(FrmMain, ExitWritesBackInInterfaceModeAndCloseCleansTheCache)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    ASSERT_EQ(joint.error, "");
    // The caller's file, as another program handed it over.
    const std::string callerFile = joint.work.file("caller.dat");
    const std::string handed = "*Zub Interface1\n";
    ASSERT_TRUE(zub::writeOwnFile(callerFile, handed));
    CallerFile = callerFile;
    HandedFile().HandOver(callerFile);
    HandedFile().Take();
    {
        TFrmMain w;
        w.SetJoints(&joint.current, &joint.working);
        w.show();
        EXPECT_TRUE(w.BtnBackTo->isVisible());
        w.close();
        std::string kept;
        EXPECT_TRUE(zub::readFileBytes(callerFile, kept));
        EXPECT_EQ(kept, handed);
    }
    const std::string cache = UserCacheDir();
    std::ofstream(cache + "result1.rtf") << "{\\rtf1}";
    std::ofstream(cache + "result4.rtf") << "{\\rtf1}";
    std::ofstream(joint.work.file("result1.rtf")) << "{\\rtf1}";
    // What is not the program's own at such a name stays as it is: a folder, a FIFO, a
    // link to a file elsewhere, a file of another name as well.
    namespace fs = std::filesystem;
    const std::string outside = joint.work.file("outside.rtf");
    std::ofstream(outside) << "the user's";
    fs::create_directory(cache + "result2.rtf");
    ASSERT_EQ(::mkfifo((cache + "result3.rtf").c_str(), 0600), 0);
    fs::create_symlink(outside, cache + "result5.rtf");
    fs::create_hard_link(outside, cache + "result6.rtf");
    {
        TFrmMain w;
        w.SetJoints(&joint.current, &joint.working);
        w.show();
        w.BtnBackTo->click();
        EXPECT_FALSE(w.isVisible());
    }
    CallerFile.clear();
    HandedFile().Clear();
    std::string written;
    ASSERT_TRUE(zub::readFileBytes(callerFile, written));
    std::string calculated;
    ASSERT_TRUE(zub::readFileBytes(InterfaceFilePath(), calculated));
    EXPECT_EQ(written.substr(written.find('\n')), calculated.substr(calculated.find('\n')));
    EXPECT_FALSE(std::filesystem::exists(cache + "result1.rtf"));
    EXPECT_FALSE(std::filesystem::exists(cache + "result4.rtf"));
    EXPECT_TRUE(std::filesystem::exists(joint.work.file("result1.rtf")));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(cache + "result2.rtf")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(cache + "result3.rtf")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(cache + "result5.rtf")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache + "result6.rtf")));
    EXPECT_EQ(fs::hard_link_count(outside), 2u);
    std::string userBytes;
    ASSERT_TRUE(zub::readFileBytes(outside, userBytes));
    EXPECT_EQ(userBytes, "the user's");
    for (const char* name : {"result2.rtf", "result3.rtf", "result5.rtf", "result6.rtf"})
        fs::remove(cache + name);
}
