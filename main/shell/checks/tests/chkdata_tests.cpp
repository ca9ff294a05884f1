// The input-check run and the check window: what the window offers for the findings,
// the result codes as the window is answered, the report converted and shown at the
// level picked, and a report that cannot be written failing the check.
#include "shell/checks/chkdataplan.h"
#include "shell/checks/frmchkdata.h"
#include "shell/checks/rundatacheck.h"
#include "ui/screenlanguage.h"
#include "calcio/print/frmprintctrl.h"
#include "ui/toolicons.h"
#include "userinput.h"
#include "keywalk.h"

#include "ui/globals.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/wintext.h"
#include "model/plate.h"
#include "model/project.h"
#include "model/table.h"

#include "common/files.h"
#include "common/tests/foreignentry.h"

#include "detailingsamples.h"
#include "jointcompare.h"
#include "jointsamples.h"
#include "shelltest.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QSpinBox>
#include <QToolBar>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// ---------------------------------------------------------------------------------
// What the window offers

struct PlanCase {
    const char* name;
    int errors, warnings;
    bool interactive, development;
    bool show;
    int level;
    bool close, ignoreErrors, bottom;
};

TEST(CheckWindowPlan, FollowsTheFindingsAndTheRequest)
{
    const PlanCase cases[] = {
        {"clean, before a calculation", 0, 0, false, false, false, -1, false, false, true},
        {"clean, asked for", 0, 0, true, false, true, -1, true, false, false},
        {"warnings, before a calculation", 0, 2, false, false, true, 3, false, false, true},
        {"warnings, asked for", 0, 2, true, false, true, 3, true, false, false},
        {"errors, before a calculation", 1, 0, false, false, true, 2, true, false, false},
        {"errors and warnings", 1, 1, false, false, true, 3, true, false, false},
        {"errors, development mode", 1, 0, false, true, true, 2, true, true, false},
        {"errors, development mode, asked for", 1, 0, true, true, true, 2, true, false, false},
        {"warnings, development mode", 0, 1, false, true, true, 3, false, false, true},
    };
    for (const PlanCase& c : cases) {
        const TCheckWindowPlan p = PlanCheckWindow(c.errors, c.warnings, c.interactive, c.development);
        EXPECT_EQ(p.Show, c.show) << c.name;
        EXPECT_EQ(p.OutputLevel, c.level) << c.name;
        EXPECT_EQ(p.CloseButton, c.close) << c.name;
        EXPECT_EQ(p.IgnoreErrorsButton, c.ignoreErrors) << c.name;
        EXPECT_EQ(p.BottomPanel, c.bottom) << c.name;
    }
}

// ---------------------------------------------------------------------------------
// The check run with the window answered

/// What the window showed when it was answered.
struct Seen {
    bool shown = false;
    bool close = false, ignoreErrors = false, bottom = false;
    int level = 0;
    QString report, info, caption;
};

class CheckRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        modeltest::OpenDeliveredTables();
        WorkDir = folders.home.dir();
        project.SetDesignCode(1);
        // The factors of a project the program opened: nothing is calculated without.
        for (auto set : {&TProject::SetGammaM0, &TProject::SetGammaM1})
            (project.*set)(1.1);
        for (auto set : {&TProject::SetGammaM2, &TProject::SetGammaMb, &TProject::SetGammaMw})
            (project.*set)(1.25);
        DevelopmentMode = ResearchMode = false;
    }
    void TearDown() override
    {
        DevelopmentMode = ResearchMode = false;
        SetProgramLanguage("none-open");
    }

    /// Runs the check and answers the window, when it shows, through `answer`.
    int Run(TJointData& joint, bool interactive, std::function<void(TFrmChkData&)> answer,
            const std::string& filter = "all")
    {
        seen = {};
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFrmChkData*>(QApplication::activeModalWidget());
            if (!w)
                return;
            seen.shown = true;
            seen.close = w->BtnClose->isVisible();
            seen.ignoreErrors = w->BtnIgnoreDev->isVisible();
            seen.bottom = w->PanBottom->isVisible();
            seen.level = w->Level();
            seen.report = w->TX->toPlainText();
            seen.info = w->RichEditInfo->toPlainText();
            seen.caption = w->windowTitle();
            answer(*w);
            if (w->isVisible())  // an answer that did not close it
                w->done(mrNone);
        });
        const int result = RunDataCheck(project, joint, filter, interactive, {false, true});
        QApplication::processEvents();  // a timer that found no window
        return result;
    }

    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    shelltest::UserFolders folders;
    TProject project;
    Seen seen;
};

void Clean(TJointData& j) { detailingsamples::Clean(j); }
void WarningsOnly(TJointData& j)
{
    Clean(j);
    j.Vb1 = 0;  // a shear force not given: a warning of the detailing rules
}
void Errors(TJointData& j)
{
    Clean(j);
    j.ep->SetE(0);  // no bolt row above the beam: an error
}

TEST_F(CheckRun, CleanJointBeforeACalculationGoesOnWithoutTheWindow)
{
    TJointData j;
    Clean(j);
    EXPECT_EQ(Run(j, false, [](TFrmChkData&) {}), mrOk);
    EXPECT_FALSE(seen.shown);
    EXPECT_TRUE(zub::fileExistsNoCase(WorkDir, "chkdata.out"));
    EXPECT_TRUE(folders.messages.empty());
}

TEST_F(CheckRun, WarningsOnlyOfferCancelAndIgnore)
{
    TJointData j;
    WarningsOnly(j);
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { Click(w.BtnIgnore); }), mrIgnore);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.bottom);
    EXPECT_FALSE(seen.close);
    EXPECT_EQ(seen.level, 3);
    // The three notes, one a line.
    EXPECT_EQ(seen.info, FromWin1252(LangText("CheckData", "Info1") + "\n" + LangText("CheckData", "Info2") +
                                     "\n" + LangText("CheckData", "Info3")));
    EXPECT_TRUE(seen.report.contains(FromWin1252(LangText("Results", "PosMoment") + ": V")));

    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { Click(w.BtnCancel); }), mrCancel);
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrCancel);
}

TEST_F(CheckRun, ErrorsOfferOnlyStopUnlessInDevelopmentMode)
{
    TJointData j;
    Errors(j);
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { Click(w.BtnClose); }), mrAbort);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.close);
    EXPECT_FALSE(seen.bottom);
    EXPECT_FALSE(seen.ignoreErrors);
    EXPECT_EQ(seen.level, 2);
    EXPECT_TRUE(seen.report.contains(FromWin1252(LangText("CheckData", "Eep1"))));
    // The window's close box cancels; Esc presses Close.
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { w.reject(); }), mrCancel);
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrAbort);

    DevelopmentMode = true;
    EXPECT_EQ(Run(j, false, [](TFrmChkData& w) { Click(w.BtnIgnoreDev); }), mrIgnore);
    EXPECT_TRUE(seen.ignoreErrors);
    EXPECT_TRUE(zub::fileExistsNoCase(WorkDir, "calcnote1.rtf"));  // kept for the developer
}

TEST_F(CheckRun, CheckOnRequestShowsTheWindowEvenWhenClean)
{
    TJointData j;
    Clean(j);
    EXPECT_EQ(Run(j, true, [](TFrmChkData& w) { Click(w.BtnClose); }), mrAbort);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.level, 3);
    EXPECT_TRUE(seen.close);
    EXPECT_FALSE(seen.bottom);
    EXPECT_TRUE(seen.caption.endsWith(FromWin1252(" - " + ScreenValue("CheckData", "Level3")))) << seen.caption.toStdString();
    // The totals line of the report, converted.
    EXPECT_TRUE(seen.report.contains(FromWin1252(LangText("CheckData", "All") + ": \t0 " +
                                                 LangText("CheckData", "Errors"))))
        << seen.report.toStdString();
    // The converted file is removed again outside development mode.
    EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "calcnote1.rtf"));
}

TEST_F(CheckRun, ReportShownAtTheLevelPickedWithNamesAsTyped)
{
    TJointData j;
    WarningsOnly(j);
    j.Joint_ID = "Frame {A} #3 & 4\\par";
    QString atTwo, atThree;
    Run(j, true, [&](TFrmChkData& w) {
        w.OutputLevel[1]->trigger();
        atTwo = w.TX->toPlainText();
        w.OutputLevel[2]->trigger();
        atThree = w.TX->toPlainText();
        Click(w.BtnClose);
    });
    ASSERT_TRUE(seen.shown);
    const QString warning = FromWin1252(LangText("Results", "PosMoment") + ": V");
    EXPECT_FALSE(atTwo.contains(warning));  // warnings are level-3 lines
    EXPECT_TRUE(atThree.contains(warning));
    EXPECT_TRUE(atThree.contains(QStringLiteral("Frame {A} #3 & 4\\par"))) << atThree.toStdString();
    EXPECT_EQ(FrmChkData().Level(), 3);
}

TEST_F(CheckRun, FilterWritesOneSheet)
{
    TJointData j;
    Errors(j);
    j.t_wp = 8;  // a web-plate error besides the end plate's
    Run(j, true, [](TFrmChkData& w) { Click(w.BtnClose); }, "SheetWebPlate");
    EXPECT_TRUE(seen.report.contains(FromWin1252(LangText("CheckData", "Ewp1"))));
    EXPECT_FALSE(seen.report.contains(FromWin1252(LangText("CheckData", "Eep1"))));
    // The totals count what the report lists: the web plate's error alone.
    EXPECT_TRUE(seen.report.contains(FromWin1252(LangText("CheckData", "All") + ": \t1 ")))
        << seen.report.toStdString();
}

// A report that cannot be written fails the check, and the message says why, as every
// other name the program writes says it: a second name of a file elsewhere (a hard link)
// at the report's name was refused without its reason. What stands there is left.
TEST_F(CheckRun, UnwritableReportFailsTheCheckSayingWhy)
{
    TJointData j;
    Clean(j);
    folders.home.write("plain-file", "x");
    folders.home.write("outside.txt", "the user's own");
    const struct {
        const char* what;
        std::optional<zubtest::Foreign> kind;  // at the report's name; none: no folder
        const char* why;
    } cases[] = {
        {"a file in place of the folder", std::nullopt, "could not be written: Not a directory."},
        {"a hard link", zubtest::Foreign::HardLink, "is a file with another name as well (a hard link)"},
        {"a link", zubtest::Foreign::Link, "is a link and nothing is written through it."},
        {"a folder", zubtest::Foreign::Folder, "is not a regular file and is not written over."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<zubtest::ForeignEntry> entry;
        if (c.kind) {
            WorkDir = folders.home.file("work" + std::to_string(++n)) + "/";
            std::filesystem::create_directories(WorkDir);
            entry.emplace(*c.kind, WorkDir + "chkdata.out", folders.home.file("outside.txt"));
        } else {
            WorkDir = folders.home.file("plain-file") + "/";  // a folder nothing can be written into
        }
        folders.messages.clear();
        EXPECT_EQ(Run(j, false, [](TFrmChkData&) {}), mrAbort);
        EXPECT_FALSE(seen.shown);
        ASSERT_EQ(folders.messages.size(), 1u);
        const std::string& said = folders.messages[0].message;
        EXPECT_NE(said.find("chkdata.out"), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_EQ(folders.messages[0].type, TMsgDlgType::mtError);
        if (entry)
            entry->expectUnchanged(/*openedToAsk=*/c.kind == zubtest::Foreign::HardLink);
    }
}

TEST_F(CheckRun, JointIsLeftAlone)
{
    TJointData j, twin;
    Errors(j);
    Errors(twin);
    j.Modified = false;
    Run(j, false, [](TFrmChkData& w) { Click(w.BtnClose); });
    EXPECT_FALSE(j.Modified);
    jointsamples::expectSame(twin, j);
}

}  // namespace

TEST_F(CheckRun, PrintedHeadingNumbersDoNotNumberTheScreenAndPrintHasItsPicture)
{
    TJointData j;
    Errors(j);
    const QString title = FromWin1252(LangText("CheckData", "Title"));
    QString shownAfterPrint;
    bool printed = false;
    Run(j, true, [&](TFrmChkData& w) {
        auto* printButton = qobject_cast<QAbstractButton*>(w.ToolBar1->widgetForAction(w.Print1));
        ASSERT_TRUE(printButton);
        EXPECT_EQ(printButton->icon().pixmap(24, 24).toImage(),
                  DrawnToolIcon(TToolIcon::Print).pixmap(24, 24).toImage());
        // The print dialog: headings numbered from 3, previewed, closed. Each dialog is
        // waited for until it is the modal one.
        int tries = 0;
        std::function<void()> closePreview = [&] {
            QWidget* preview = QApplication::activeModalWidget();
            if (!preview || qobject_cast<TFrmPrintCtrl*>(preview)) {
                if (++tries < 500)
                    QTimer::singleShot(10, closePreview);
                return;
            }
            printed = true;
            preview->close();
        };
        std::function<void()> answerPrint = [&] {
            auto* print = qobject_cast<TFrmPrintCtrl*>(QApplication::activeModalWidget());
            if (!print) {
                if (++tries < 500)
                    QTimer::singleShot(10, answerPrint);
                return;
            }
            tries = 0;
            if (!print->ChkBoxParagraph->isChecked()) {
                EXPECT_TRUE(userinput::Click(print->ChkBoxParagraph));
            }
            EXPECT_TRUE(userinput::Reachable(print->EditParagraph));
            print->EditParagraph->setFocus();
            QTest::keyClick(print->EditParagraph, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(print->EditParagraph, "3");
            QTimer::singleShot(10, closePreview);
            EXPECT_TRUE(userinput::Click(print->BtnPreview));
            EXPECT_TRUE(userinput::Click(print->BtnClose));
            if (print->isVisible())
                print->reject();
        };
        QTimer::singleShot(10, answerPrint);
        EXPECT_TRUE(userinput::Click(printButton));
        w.OutputLevel[1]->trigger();  // the report shown anew
        shownAfterPrint = w.TX->toPlainText();
        Click(w.BtnClose);
    });
    EXPECT_TRUE(printed);
    EXPECT_TRUE(shownAfterPrint.contains("1.\t" + title)) << shownAfterPrint.toStdString();
    EXPECT_FALSE(shownAfterPrint.contains("3.\t" + title)) << shownAfterPrint.toStdString();
}

// The toolbar's page-view button is named for what it does (it lays the report out as
// the page does and opens nothing), and the print dialog names the check report and its
// levels, not a calculation note's.
TEST_F(CheckRun, PageViewAndPrintDialogSayWhatTheyAre)
{
    TJointData j;
    Errors(j);
    QString pageView, content;
    QStringList levels;
    Run(j, true, [&](TFrmChkData& w) {
        pageView = w.PreView1->text();
        auto* printButton = qobject_cast<QAbstractButton*>(w.ToolBar1->widgetForAction(w.Print1));
        ASSERT_TRUE(printButton);
        int tries = 0;
        std::function<void()> answerPrint = [&] {
            auto* print = qobject_cast<TFrmPrintCtrl*>(QApplication::activeModalWidget());
            if (!print) {
                if (++tries < 500)
                    QTimer::singleShot(10, answerPrint);
                return;
            }
            content = print->ChkBoxCalcnote->text();
            for (int i = 0; i < print->CBoxOutputLevel->count(); ++i)
                levels << print->CBoxOutputLevel->itemText(i);
            EXPECT_TRUE(userinput::Click(print->BtnClose));
            if (print->isVisible())
                print->reject();
        };
        QTimer::singleShot(10, answerPrint);
        EXPECT_TRUE(userinput::Click(printButton));
        Click(w.BtnClose);
    });
    // The caption may carry its letter ("Page &view").
    EXPECT_EQ(QString(pageView).remove('&'), FromWin1252(LangTextToPlain(LangText("Results", "PreviewHint"))).remove('&'));
    EXPECT_EQ(QString(pageView).remove('&').toStdString(), "Page view");
    EXPECT_EQ(content, FromWin1252(LangTextToPlain(LangText("CheckData", "CheckData"))));
    EXPECT_NE(content, FromWin1252(LangTextToPlain(LangText("Print", "Calcnote"))));
    // Its level list offers the check report's levels, not the note's.
    EXPECT_EQ(levels.join(QLatin1Char('/')).toStdString(),
              "1 - Errors/2 - Errors and warnings/3 - All messages/4 - Every line");
}

namespace {

// The control that has the focus: a tool button by its command's name.
std::string FocusedCommand()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction())
        return b->defaultAction()->objectName().toStdString();
    return keywalk::Focused();
}

}  // namespace

// Print, page view and the levels of the check window were no Tab stops and had no
// keys: a keyboard user could neither print the report nor choose its level. In both
// languages each command is a Tab stop in screen order, shows a letter of its own,
// printing takes Ctrl+P and the levels Ctrl+1..4.
TEST_F(CheckRun, EachCommandByKeyboardInEachLanguage)
{
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        SetProgramLanguage(language);
        for (const bool beforeCalculation : {true, false}) {
            SCOPED_TRACE(beforeCalculation ? "before a calculation" : "on request");
            TJointData j;
            if (beforeCalculation)
                WarningsOnly(j);
            else
                Errors(j);
            std::vector<std::string> stops, twice;
            int levelByKey = 0;
            std::string printShown;
            Run(j, !beforeCalculation, [&](TFrmChkData& w) {
                w.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                for (QAction* a : {w.Print1, w.PreView1}) {
                    auto* button = qobject_cast<QToolButton*>(w.ToolBar1->widgetForAction(a));
                    ASSERT_NE(button, nullptr);
                    EXPECT_FALSE(keywalk::Letter(button->text()).isNull()) << button->text().toStdString();
                }
                twice = keywalk::LettersTwice(&w);
                w.TX->setFocus();
                for (int i = 0; i < 10; ++i) {
                    keywalk::Press(Qt::Key_Tab);
                    stops.push_back(FocusedCommand());
                }
                keywalk::Press(Qt::Key_2, Qt::ControlModifier);
                levelByKey = w.Level();
                QTimer::singleShot(0, [&printShown] {
                    QWidget* modal = QApplication::activeModalWidget();
                    printShown = modal ? modal->metaObject()->className() : "nothing";
                    if (modal)
                        QTest::keyClick(modal, Qt::Key_Escape);
                });
                keywalk::Press(Qt::Key_P, Qt::ControlModifier);
                keywalk::Press(Qt::Key_Escape);
            });
            ASSERT_TRUE(seen.shown);
            EXPECT_TRUE(twice.empty()) << twice.front();
            const std::vector<std::string> expected =
                beforeCalculation
                    ? std::vector<std::string>{"BtnIgnore", "BtnCancel", "Print1", "PreView1",
                                               "OutputLevel1", "OutputLevel2", "OutputLevel3",
                                               "OutputLevel4", "TX", "BtnIgnore"}
                    : std::vector<std::string>{"Print1", "PreView1", "OutputLevel1", "OutputLevel2",
                                               "OutputLevel3", "OutputLevel4", "BtnClose", "TX",
                                               "Print1", "PreView1"};
            EXPECT_EQ(stops, expected);
            EXPECT_EQ(levelByKey, 2);
            EXPECT_EQ(printShown, "TFrmPrintCtrl");
        }
    }
}
