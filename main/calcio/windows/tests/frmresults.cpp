// The results window shows the real libraries' notes of the example joints at each
// output level as the converter makes them, and leaves no converted note behind; the
// summary sheet of a calculated joint is written into the cache folder and printed by
// the printing library for each moment sign.
#include "calcio/windows/frmresults.h"
#include "calciotest.h"
#include "calcnotes.h"
#include "calcio/curvestore.h"
#include "examplejoints.h"
#include "keywalk.h"
#include "shelltest.h"

#include "pdfcheck.h"
#include "picturetest.h"

#include "calcio/interfacefile.h"
#include "drawing/metafiles.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/rtfconvert.h"
#include "calcio/runcalculation.h"
#include "calcio/summarysheet.h"

#include "ui/globals.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/userpaths.h"

#include "common/files.h"
#include "common/tests/filesizelimit.h"
#include "common/tests/foreignentry.h"
#include "common/tests/unreadablefiles.h"
#include "richtext/rtfreader.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

struct NoteCase {
    std::string library;  // "moment" or "simple"
    std::string example;
};

std::vector<NoteCase> NoteCases()
{
    std::vector<NoteCase> cases;
    for (const char* library : {"moment", "simple"})
        for (const std::string& e : calcnotes::examples(library))
            cases.push_back({library, e});
    return cases;
}

// Runtime folder of the test's own (the printing needs one).
void PrivateRuntimeDir(const shelltest::UserFolders& user)
{
    std::filesystem::create_directories(user.home.path / "runtime");
    chmod(user.home.file("runtime").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", user.home.file("runtime").c_str(), 1);
}

// The note at `level` as the converter makes it, loaded on its own.
QString ConvertedNote(const std::string& folder, int level, int framing)
{
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    EXPECT_TRUE(ConvertReportFile(folder, "calcnote1.out", level, framing));
    QTextDocument d;
    zub::LoadRtfFileIntoDocument(d, QString::fromStdString(zub::findFileNoCase(folder, "calcnote1.rtf")));
    zub::removeFileNoCase(folder, "calcnote1.rtf");
    return d.toPlainText();
}

// The flush end plate example calculated into a working folder of its own, the
// program in English: the note the window's own tests open.
struct FlushEndPlateNote {
    shelltest::UserFolders user;
    calcnotes::WorkDir work{"moment"};
    bool calculated = false;

    FlushEndPlateNote()
    {
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        calculated = calcnotes::momentNote("flush_endplate_ec3.dat", work);
        WorkDir = work.folder();
    }
};

}  // namespace

TEST(FrmResults, NoteOfEachExampleAtEachLevel)
{
    shelltest::UserFolders user;
    SetProgramLanguage("UK");
    SetOutputLanguage("UK");
    const auto cases = NoteCases();
    ASSERT_GE(cases.size(), 8u);
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.library + "/" + c.example);
        calcnotes::WorkDir work(c.library);
        const bool moment = c.library == "moment";
        ASSERT_TRUE(moment ? calcnotes::momentNote(c.example, work)
                           : calcnotes::simpleNote(c.example, work));
        WorkDir = work.folder();
        TJointData joint;
        joint.Framing = moment ? 2 : 1;
        ResultSource().CurrentJoint = &joint;
        std::string note;
        zub::readFileBytes(zub::findFileNoCase(work.folder(), "calcnote1.out"), note);
        const std::vector<std::string> lines = zub::splitLines(note);

        TFrmResults window;
        window.show();
        EXPECT_EQ(window.OutputLevel, 1);
        QAction* levels[] = {window.OutputLevel1, window.OutputLevel2, window.OutputLevel3,
                             window.OutputLevel4};
        int previous = 0;
        for (int level = 1; level <= 4; ++level) {
            levels[level - 1]->trigger();
            EXPECT_EQ(window.OutputLevel, level);
            EXPECT_TRUE(levels[level - 1]->isChecked());
            const char* texts[] = {"Results only", "Short note", "Standard note", "Full note"};
            EXPECT_EQ(window.windowTitle().toStdString(),
                      std::string("Zub Results - ") + texts[level - 1]);
            // The converted note is a scratch file, gone once shown.
            EXPECT_FALSE(zub::fileExistsNoCase(work.folder(), "calcnote1.rtf")) << level;

            // One paragraph per line of the level, the main headings numbered 1, 2, ...
            int kept = 0, headings = 0;
            for (const std::string& line : lines) {
                const char first = line.empty() ? ' ' : line[0];
                const bool hasLevel = first >= '1' && first <= '5';
                if ((hasLevel && first - '0' <= level) || (!moment && !hasLevel))
                    ++kept;
                else
                    continue;
                if (zub::toUpperAscii(line).find("#H1") != std::string::npos)
                    ++headings;
            }
            const QTextDocument* shown = window.TXView->document();
            EXPECT_EQ(shown->blockCount(), kept) << "level " << level;
            EXPECT_GE(kept, previous);
            previous = kept;
            int numbered = 0;
            for (QTextBlock b = shown->begin(); b.isValid(); b = b.next())
                if (b.text().startsWith(QString::number(numbered + 1) + ".") &&
                    b.begin().fragment().charFormat().fontPointSize() == 14.0)
                    ++numbered;
            EXPECT_EQ(numbered, headings) << "level " << level;
            EXPECT_GT(headings, 0) << "level " << level;
            EXPECT_EQ(shown->toPlainText(), ConvertedNote(work.folder(), level, joint.Framing))
                << "level " << level;
        }
        // Page view: the lines break at the page's text width.
        window.PreView1->trigger();
        EXPECT_EQ(window.TXView->lineWrapMode(), QTextEdit::FixedPixelWidth);
        window.PreView1->trigger();
        EXPECT_EQ(window.TXView->lineWrapMode(), QTextEdit::WidgetWidth);
        window.close();
        ResultSource().CurrentJoint = nullptr;
    }
    EXPECT_TRUE(user.messages.empty());
}

// On a disk that takes no byte more the note still shows at each level, as converted
// before the disk filled, with no message. A note that is gone (reported by the
// conversion) leaves the window empty and nothing to print.
TEST(FrmResults, NoteShowsOnAFullDiskAndNoNoteGivesNothingToPrint)
{
    FlushEndPlateNote note;
    ASSERT_TRUE(note.calculated);
    TJointData joint;
    joint.Framing = 2;
    ResultSource().CurrentJoint = &joint;
    const QString levels[] = {ConvertedNote(note.work.folder(), 1, 2), ConvertedNote(note.work.folder(), 2, 2)};
    ASSERT_FALSE(levels[0].isEmpty());
    {
        const zubtest::FileSizeLimit full(0);
        TFrmResults window;
        window.show();
        EXPECT_EQ(window.TXView->document()->toPlainText(), levels[0]);
        EXPECT_TRUE(window.Print1->isEnabled());
        window.OutputLevel2->trigger();
        EXPECT_EQ(window.TXView->document()->toPlainText(), levels[1]);
        window.close();
    }
    EXPECT_TRUE(note.user.messages.empty()) << note.user.messages.front().message;

    // What stands at the note's name in place of the note the calculation wrote, or
    // nothing: named with why, nothing shown, nothing to print.
    const std::string path = zub::findFileNoCase(note.work.folder(), "calcnote1.out");
    std::string written;
    ASSERT_TRUE(zub::readFileBytes(path, written));
    for (const unreadable::Case& c : unreadable::CallFileCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(zub::writeOwnFile(path, written));
        ASSERT_TRUE(c.make(path));
        note.user.messages.clear();
        TFrmResults window;
        window.show();
        EXPECT_TRUE(window.TXView->document()->isEmpty());
        EXPECT_FALSE(window.Print1->isEnabled());
        ASSERT_EQ(note.user.messages.size(), 1u);
        const std::string& said = note.user.messages[0].message;
        EXPECT_TRUE(said.starts_with("ERROR 205: ")) << said;
        // Named as the window asks for it where nothing stands there.
        EXPECT_NE(zub::toUpperAscii(said).find(zub::toUpperAscii("'" + path + "' " + c.said)), std::string::npos)
            << said;
        window.close();
        std::filesystem::remove(path);
    }
    ResultSource().CurrentJoint = nullptr;
}

// The results window could not be closed from the keyboard: no Close button, Escape
// did nothing. Escape closes it, from the note that has the focus; so does the tool
// bar's Close.
TEST(FrmResults, ClosedByEscapeAndByItsCloseButton)
{
    FlushEndPlateNote note;
    ASSERT_TRUE(note.calculated);
    TJointData joint;
    joint.Framing = 2;
    ResultSource().CurrentJoint = &joint;
    TFrmResults window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(window.TXView->hasFocus());
    QTest::keyClick(window.TXView, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolButton* close = nullptr;
    for (QToolButton* b : window.ToolBar->findChildren<QToolButton*>())
        if (b->isVisible() && b->isEnabled() && b->defaultAction() &&
            b->defaultAction()->text().remove('&') == QStringLiteral("Close"))
            close = b;
    ASSERT_NE(close, nullptr) << "no Close in the tool bar";
    QTest::mouseClick(close, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    ResultSource().CurrentJoint = nullptr;
}

// The tool bar's commands were out of the keyboard's reach: no Tab stop, no letter,
// Ctrl+P did nothing. Tab walks the tool bar and the note; Ctrl+P opens the print
// window (Escape closes it again), Alt+V the page view, Ctrl+2 the second level,
// and Escape closes the window.
TEST(FrmResults, EachCommandByKeyboard)
{
    FlushEndPlateNote note;
    ASSERT_TRUE(note.calculated);
    TJointData joint;
    joint.Framing = 2;
    ResultSource().CurrentJoint = &joint;
    TFrmResults window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction())
            return b->defaultAction()->objectName().toStdString();
        return w ? w->objectName().toStdString() : std::string("(none)");
    };
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        keywalk::Press(key, modifiers);
    };
    ASSERT_EQ(focused(), "TX");
    const char* const stops[] = {"Print1", "PreView1", "OutputLevel1", "OutputLevel2", "OutputLevel3",
                                 "OutputLevel4", "Close1", "TX"};
    for (const char* stop : stops) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), stop);
    }

    std::string shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        shown = modal ? modal->metaObject()->className() : "nothing";
        if (modal)
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(shown, "TFrmPrintCtrl");
    EXPECT_TRUE(window.isVisible());
    window.activateWindow();  // no window manager here to give it back
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Each command's button shows its letter, no letter twice; the page view's letter
    // (Alt+V) clicks its button as the mouse does, a moment later.
    for (QAction* a : {window.Print1, window.PreView1, window.Close1}) {
        auto* button = qobject_cast<QToolButton*>(window.ToolBar->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(keywalk::Letter(button->text()).isNull()) << button->text().toStdString();
    }
    const std::vector<std::string> twice = keywalk::LettersTwice(&window);
    EXPECT_TRUE(twice.empty()) << twice.front();
    EXPECT_FALSE(window.PreView1->isChecked());
    press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.PreView1->isChecked(); }, 1000));
    press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window.OutputLevel, 2);
    // The levels had no key the user could find: each one's digit is its letter
    // (Alt+3) and Ctrl with the digit chooses it too.
    const struct {
        QAction* level;
        Qt::Key digit;
        int shown;
    } levels[] = {{window.OutputLevel3, Qt::Key_3, 3}, {window.OutputLevel1, Qt::Key_1, 1},
                  {window.OutputLevel4, Qt::Key_4, 4}};
    for (const auto& l : levels) {
        auto* button = qobject_cast<QToolButton*>(window.ToolBar->widgetForAction(l.level));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(keywalk::Letter(button->text()), QChar('0' + l.shown)) << button->text().toStdString();
        press(l.digit, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&window, &l] { return window.OutputLevel == l.shown; }, 1000)) << l.shown;
        press(Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(window.OutputLevel, 2);
    }
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    ResultSource().CurrentJoint = nullptr;
}

TEST(FrmResults, DevelopmentModeKeepsTheConvertedNote)
{
    FlushEndPlateNote note;
    ASSERT_TRUE(note.calculated);
    DevelopmentMode = true;
    {
        TFrmResults window;
        window.show();
        EXPECT_TRUE(zub::fileExistsNoCase(note.work.folder(), "calcnote1.rtf"));
        window.close();
    }
    DevelopmentMode = false;
}

namespace {

// A calculated example joint as the program holds it: stored in the joint table,
// written, calculated by the real library, and the current joint of the result display.
struct CalculatedJoint {
    calciotest::CalcEnv env;
    TJointData joint;
    explicit CalculatedJoint(int sign)
    {
        std::string error;
        EXPECT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
        calciotest::exampleEndPlateJoint(joint);
        joint.MomentSign = sign;
        joint.Mb1neg = -120.0;
        joint.Vb1neg = 80.0;
        joint.Joint_Nam = "Knee {K1} \\ east";
        env.store(joint);
        env.write(joint);
        ResultsAvailable = RunCalculation(joint);
        ResultSource().CurrentJoint = &joint;
        ResultSource().JointTable = &env.table;
        // The joint is the project's current one, as when the user chose it: the
        // drawings of the summary sheet are made of the current joint only.
        Project().SetCurrentJoint(joint.Joint_ID.empty() ? "J1" : joint.Joint_ID);
    }
    ~CalculatedJoint()
    {
        ResultSource() = TResultSource();
        ResultsAvailable = false;
        Project().SetCurrentJoint(previousJoint);
    }
    const std::string previousJoint = Project().CurrentJoint();
};

/// The summary sheet of the joint as the program holds it, for the project "Example
/// hall", printed into a PDF file of the user's folder; its path.
std::string PrintedSheet(CalculatedJoint& calculated, const shelltest::UserFolders& user)
{
    calculated.joint.Loaded = true;  // drawn as the program holds it
    Project().SetTitle1("Example hall");
    const std::string pdf = user.home.file("sheet.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    EXPECT_TRUE(PrintSummary(calculated.joint, calculated.env.table));
    unsetenv("ZUB_PRINT_FILE");
    Project().SetTitle1("");
    return pdf;
}

}  // namespace

TEST(FrmResults, SummarySheetOfEachMomentSignPrintedFromTheCacheFolder)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    struct Case {
        int sign;
        bool positive, negative;
    };
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        CalculatedJoint calculated(c.sign);
        ASSERT_TRUE(ResultsAvailable);
        Project().SetTitle1("Hall {North} \\ 2");
        const std::string pdf = user.home.file("sheet.pdf");
        std::filesystem::remove(pdf);
        setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
        EXPECT_TRUE(PrintSummary(calculated.joint, calculated.env.table));
        unsetenv("ZUB_PRINT_FILE");

        const QString text = pdfcheck::PlainText(pdf);
        EXPECT_TRUE(text.contains("General data")) << text.toStdString();
        EXPECT_TRUE(text.contains("IPE 360")) << text.toStdString();
        EXPECT_TRUE(text.contains("Components")) << text.toStdString();
        EXPECT_EQ(text.contains("positive moment"), c.positive) << text.toStdString();
        EXPECT_EQ(text.contains("negative moment"), c.negative) << text.toStdString();
        EXPECT_TRUE(text.contains("Hall {North} \\ 2")) << text.toStdString();
        EXPECT_TRUE(text.contains("Knee {K1} \\ east")) << text.toStdString();
        EXPECT_FALSE(text.contains("ERROR in")) << text.toStdString();
        // Written for printing and deleted after use; never in the program directory.
        for (const char* name : SummaryFileNames) {
            EXPECT_FALSE(zub::fileExistsNoCase(UserCacheDir(), name)) << name;
            EXPECT_FALSE(zub::fileExistsNoCase(AppDir, name)) << name;
        }
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(std::filesystem::exists(DrawingMetafilePath(n))) << n;
    }
    Project().SetTitle1("");
}

// A results file replaced after the calculation (a link to a file or to a FIFO, a
// FIFO, a folder, a file of 200 MB), or removed: Print says once what is wrong, naming
// the file as the moment library writes it (to calculate again where it is gone),
// prints nothing, and the joint's results are gone from the views (the sheet offered
// its result words with no values before).
TEST(FrmResults, SummarySheetOfResultsNoLongerReadableIsNotPrinted)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    struct Case {
        std::string name;
        int sign;
        const char* file;
        std::function<bool(const std::string&)> make;
        std::string message;
    };
    std::vector<Case> cases;
    for (const unreadable::Case& c : unreadable::CallFileCases())
        cases.push_back({c.name, 1, "RESULTS1.OUT", c.make, c.said});
    cases.push_back({"negative results removed, both signs", 3, "RESULTS2.OUT",
                     [](const std::string& p) { return std::filesystem::remove(p); },
                     "' is not there: it was removed after the calculation, or the calculation wrote none. "
                     "Calculate the joint again."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatedJoint calculated(c.sign);
        ASSERT_TRUE(ResultsAvailable);
        const std::string path = zub::findFileNoCase(WorkDir, c.file);
        ASSERT_TRUE(std::filesystem::exists(path));
        ASSERT_TRUE(c.make(path));
        bool changed = false;
        QObject owner;
        FollowCurrentJoint(&owner, [&changed] { changed = true; });
        const std::string pdf = user.home.file("sheet.pdf");
        std::filesystem::remove(pdf);
        setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
        std::vector<TMessageDialog>& messages = calculated.env.messages.shown;
        messages.clear();
        EXPECT_TRUE(PrintSummary(calculated.joint, calculated.env.table));
        unsetenv("ZUB_PRINT_FILE");
        EXPECT_FALSE(std::filesystem::exists(pdf));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].message.find(WorkDir + c.file), std::string::npos) << messages[0].message;
        EXPECT_NE(messages[0].message.find(c.message), std::string::npos) << messages[0].message;
        EXPECT_FALSE(ResultsAvailable);
        EXPECT_TRUE(changed);
        for (const char* name : SummaryFileNames)
            EXPECT_FALSE(zub::fileExistsNoCase(UserCacheDir(), name)) << name;
    }
}

// What is not the program's at the names of the sheet's own files in the cache folder (a
// link, a folder, a hard link, a FIFO), or a disk too full for them: Print names the file
// and the cause, not a printer, prints nothing, and leaves the entry as it stands.
TEST(FrmResults, SummarySheetNamesTheCacheFileItCouldNotWrite)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    using zubtest::Foreign;
    const struct Case {
        const char* name;
        std::optional<Foreign> kind;  // none: a disk too full
        const char* file;
        const char* cause;
    } cases[] = {
        {"a link at jd1.svg", Foreign::Link, "jd1.svg", "' is a link and nothing is written through it."},
        {"a folder at jd2.svg", Foreign::Folder, "jd2.svg", "' is not a regular file and is not written over."},
        {"a hard link at result1.rtf", Foreign::HardLink, "result1.rtf", "' is a file with another name as well"},
        {"a FIFO at result2.rtf", Foreign::Fifo, "result2.rtf", "' is not a regular file and is not written over."},
        {"a full disk", std::nullopt, "jd1.svg", "The disk is full: the file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatedJoint calculated(1);
        const std::string path = UserCacheDir() + c.file;
        std::optional<zubtest::ForeignEntry> entry;
        if (c.kind) {
            entry.emplace(*c.kind, path, user.home.file("mine.txt"));
            if (!entry->made())
                continue;
        }
        const std::string pdf = user.home.file("sheet.pdf");
        setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
        std::vector<TMessageDialog>& messages = calculated.env.messages.shown;
        messages.clear();
        {
            std::optional<zubtest::FileSizeLimit> full;
            if (!c.kind)
                full.emplace(0);
            EXPECT_TRUE(PrintSummary(calculated.joint, calculated.env.table));
        }
        unsetenv("ZUB_PRINT_FILE");
        EXPECT_FALSE(std::filesystem::exists(pdf));
        ASSERT_EQ(messages.size(), 1u);
        const std::string& said = messages[0].message;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(c.cause), std::string::npos) << said;
        EXPECT_NE(said.find("The summary sheet could not be made, and nothing was printed."), std::string::npos)
            << said;
        EXPECT_EQ(said.find("no printer is installed"), std::string::npos) << said;
        if (entry)
            entry->expectUnchanged();
        EXPECT_TRUE(ResultsAvailable);
        entry.reset();
        std::filesystem::remove_all(path);
    }
}

TEST(FrmResults, SummarySheetInDevelopmentModeIsPreviewedAndItsFilesKept)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    CalculatedJoint calculated(3);
    DevelopmentMode = true;
    bool previewed = false;
    QTimer::singleShot(0, [&previewed] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            previewed = true;
            w->close();
        }
    });
    PrintSummary(calculated.joint, calculated.env.table);
    DevelopmentMode = false;
    EXPECT_TRUE(previewed);
    for (const char* name : SummaryFileNames)
        EXPECT_TRUE(zub::fileExistsNoCase(UserCacheDir(), name)) << name;
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(std::filesystem::exists(DrawingMetafilePath(n))) << n;
}

// The printed summary sheet of a calculated joint: alpha as the Greek letter, the
// rotation capacity said once, the results within their frame, and a joint name
// longer than the header's room ending before the date.
TEST(FrmResults, SummarySheetReadsCleanly)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    CalculatedJoint calculated(1);
    ASSERT_TRUE(ResultsAvailable);
    // Procedure 3 (with the rotation capacity) and a name of the column's full width.
    calculated.joint.DesignProc = 3;
    calculated.joint.ep->afb_w = 12;  // the welds a plastic analysis asks for
    calculated.joint.ep->awb_w = 8;
    calculated.joint.Joint_Nam =
        "Eaves joint of the main frame in axis B: IPE 360 to HEB 300, extended end plate";
    calculated.env.store(calculated.joint);
    calculated.env.write(calculated.joint);
    ASSERT_TRUE(RunCalculation(calculated.joint))
        << zub::fileExistsNoCase(WorkDir, "protocol.out");
    const std::string pdf = PrintedSheet(calculated, user);

    const pdfcheck::Document doc = pdfcheck::Read(pdf);
    ASSERT_EQ(doc.pages, 1);
    EXPECT_FALSE(doc.first(QString::fromUtf8("\u03b1")).text.isEmpty()) << pdfcheck::PlainText(pdf).toStdString();
    // The rotation capacity is said once, not after a label that says the same.
    EXPECT_FALSE(pdfcheck::PlainText(pdf).contains("Rotation capacity Rotation"));
    // The results fit their frame: the failure mode, their last part, is printed.
    EXPECT_FALSE(doc.first("Failure").text.isEmpty()) << pdfcheck::PlainText(pdf).toStdString();
    // The header's lines: the joint's name ends before the date, no word on another.
    std::vector<pdfcheck::Word> header;
    for (const pdfcheck::Word& w : doc.onPage(1))
        if (w.top < 22)
            header.push_back(w);
    ASSERT_GE(header.size(), 6u);
    for (std::size_t a = 0; a < header.size(); ++a)
        for (std::size_t b = a + 1; b < header.size(); ++b) {
            const pdfcheck::Word &u = header[a], &v = header[b];
            const bool apart = u.right <= v.left + 0.2 || v.right <= u.left + 0.2 ||
                               u.bottom <= v.top + 0.2 || v.bottom <= u.top + 0.2;
            EXPECT_TRUE(apart) << u.text.toStdString() << " on " << v.text.toStdString();
        }
}

// Procedure 3 with both moment signs: the most results the sheet holds. Each result
// is printed whole, down to its failure mode, and within its frame: nothing below the
// frame's foot, nothing cut off at it.
TEST(FrmResults, SummarySheetResultsOfProcedure3StandWholeInTheirFrames)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    CalculatedJoint calculated(3);
    calculated.joint.DesignProc = 3;
    calculated.joint.ep->afb_w = 12;  // the welds a plastic analysis asks for
    calculated.joint.ep->awb_w = 8;
    calculated.env.store(calculated.joint);
    calculated.env.write(calculated.joint);
    ASSERT_TRUE(RunCalculation(calculated.joint));
    const std::string pdf = PrintedSheet(calculated, user);
    const pdfcheck::Document doc = pdfcheck::Read(pdf);
    ASSERT_EQ(doc.pages, 1);

    // The frames [mm from the sheet's top-left corner]: below the header (25.4 mm),
    // 179.1 mm down the detail band, 57.1 mm high; the left one 91.3 mm wide from the
    // margin at 20 mm, the right one from 110 mm.
    const double top = 25.4 + 179.1, bottom = top + 57.1, footer = 297 - 10 - 15.6;
    QString left, right;
    for (const pdfcheck::Word& w : pdfcheck::InLines(doc.onPage(1))) {
        if (w.top < top - 0.5 || w.top >= footer)
            continue;
        EXPECT_LE(w.bottom, bottom + 0.3) << w.text.toStdString() << " runs below the frame";
        (w.left < 110 ? left : right) += w.text;
    }
    // Each ends with its failure mode.
    for (const int view : {kPositiveMoment, kNegativeMoment}) {
        ASSERT_TRUE(ReadResultCurves(view, false));
        ASSERT_TRUE(OpenOutputLanguageFile());
        QString failure = QString::fromStdString(OutLangText("OutputCurves", ResultTexts().FailureModeKey));
        CloseOutputLanguageFile();
        failure.remove(QLatin1Char(' '));
        ASSERT_FALSE(failure.isEmpty());
        EXPECT_TRUE((view == kPositiveMoment ? left : right).endsWith(failure))
            << (view == kPositiveMoment ? left : right).toStdString() << "\nends not with " << failure.toStdString();
    }
}

// The summary sheet of a calculated joint as printed, against its reference picture
// (looked at when it was made): header, general data, components, the three drawings
// of the joint and the results.
TEST(FrmResults, SummarySheetLooksAsItsReference)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    CalculatedJoint calculated(1);
    ASSERT_TRUE(ResultsAvailable);
    calculated.joint.Braced = 1;  // a frame braced against sway, as the record says
    calculated.env.store(calculated.joint);
    const std::string pdf = PrintedSheet(calculated, user);
    const QImage page = pdfcheck::Render(pdf, 1, 60, user.home.file("sheet"));
    ASSERT_FALSE(page.isNull());
    // The date of the printing, the version and the user's name change from run to
    // run and machine to machine: covered.
    QImage steady = page.convertToFormat(QImage::Format_RGB32);
    {
        QPainter cover(&steady);
        const int w = steady.width(), h = steady.height();
        cover.fillRect(QRect(w * 7 / 10, 0, w - w * 7 / 10, h * 8 / 100), Qt::white);
        cover.fillRect(QRect(w * 177 / 1000, h * 91 / 100, w - w * 177 / 1000, h - h * 91 / 100), Qt::white);
    }
    // Without its drawings the sheet differs in about 1.4 % of its pixels.
    EXPECT_TRUE(picturetest::matchesReference(steady, "summary_sheet.png", 0.005));
}

// Both signs calculated and the positive view chosen: the summary sheet reads the
// curves of each sign, then gives the views the positive curves back and tells them.
TEST(FrmResults, SummarySheetGivesTheCurvesOfTheChosenViewBack)
{
    shelltest::UserFolders user;
    PrivateRuntimeDir(user);
    CalculatedJoint calculated(3);
    ASSERT_TRUE(ResultsAvailable);
    MomentView = kPositiveMoment;
    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, true));
    const auto curve = [] {
        std::vector<std::pair<double, double>> points;
        for (int i = 1; i <= CurveStore().Count(TCurveStore::kBiLinear); ++i)
            points.emplace_back(CurveStore().Point(TCurveStore::kBiLinear, i).X,
                                CurveStore().Point(TCurveStore::kBiLinear, i).Y);
        return points;
    };
    const auto positive = curve();
    ASSERT_FALSE(positive.empty());
    int told = 0;
    QObject view;
    FollowCurrentJoint(&view, [&told] { ++told; });

    setenv("ZUB_PRINT_FILE", user.home.file("sheet.pdf").c_str(), 1);
    EXPECT_TRUE(PrintSummary(calculated.joint, calculated.env.table));
    unsetenv("ZUB_PRINT_FILE");
    EXPECT_EQ(curve(), positive);
    EXPECT_EQ(told, 1);
}
