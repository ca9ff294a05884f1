// The main window's commands on the delivered example project, chosen as the user
// chooses them: the print command on a simple joint and a print that fails, and the
// help pages in the program's own help window.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "shell/mainwin/frmmain.h"
#include "ui/helppages.h"
#include "shell/mainwin/mainrules.h"
#include "shell/input/frminput1.h"
#include "shell/projman/frmproject.h"
#include "calcio/print/frmprintctrl.h"
#include "calcio/windows/frmresults.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

/// The program started on joint `joint` of the example project.
struct ExampleStart {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;

    explicit ExampleStart(const std::string& joint)
    {
        EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
        env.settings(ExampleProjectName, joint);
        start = std::make_unique<TStartUp>(std::vector<std::string>{"/AGREE_DISCLAIMER"});
        EXPECT_TRUE(start->Run());
        Main().resize(1000, 700);
        Main().show();
        QApplication::processEvents();
    }
    TFrmMain& Main() { return *start->Main(); }
};

/// The text of a PDF file, as pdftotext reads it; empty when there is none.
QString pdfText(const std::string& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The title a PDF file carries, as pdfinfo reads it; empty when there is none.
std::string pdfTitle(const std::string& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                        QString::fromStdString(path)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed().toStdString();
    return {};
}

/// In Qt's print dialog: the file it proposes for a PDF (empty where it offers none),
/// then `answer` given: a file typed over the proposal and printed, or Cancel.
roadtest::ModalAnswers::Action printDialogAnswer(std::string& proposed, const std::string& answer)
{
    return [&proposed, answer](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        // No printer on this machine: the PDF writer is the printer chosen.
        EXPECT_EQ(printers->currentText(), QStringLiteral("Print to File (PDF)"));
        proposed = file->text().toStdString();
        if (answer.empty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        ASSERT_TRUE(userinput::Type(file, QString::fromStdString(answer)));
        QPushButton* print = nullptr;
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Print"))
                print = b;
        ASSERT_TRUE(userinput::Click(print));
    };
}

/// Prints with the tool button into the PDF file `pdf` instead of a printer.
void printInto(TFrmMain& main, const std::string& pdf)
{
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    userinput::ClickTool(main.ToolBar, main.DoPrint);
    unsetenv("ZUB_PRINT_FILE");
}

}  // namespace

// The summary sheet lays out moment joints only: on a simple joint the print command
// says so and prints nothing. It sends the user where the note can be had: to the
// results button when that is enabled, to the calculation while the joint has no
// results (the results button is disabled then).
TEST(MainCommands, PrintOnASimpleJointSaysWhyAndPrintsNothing)
{
    ExampleStart s("H1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 1);
    ASSERT_FALSE(s.Main().BtnResults->isEnabled());
    const std::string pdf = s.env.home.file("summary.pdf");
    printInto(s.Main(), pdf);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(s.env.messages.size(), 1u);
    const std::string& said = s.env.messages[0].message;
    EXPECT_EQ(said.find("Click on the 'Results' button"), std::string::npos) << said;
    EXPECT_NE(said.find("open 'Input' and 'Calculate' it"), std::string::npos) << said;
    EXPECT_EQ(said.rfind("Option 'Print summary sheet' for calculation module 'Simple joints'\n"
                         "not yet released in the actual version.\n", 0), 0u) << said;
    EXPECT_EQ(s.env.messages[0].type, TMsgDlgType::mtInformation);
    // With its results the joint's note is one click away.
    EXPECT_NE(SimpleJointPrintMessage(true).find("Click on the 'Results' button to print the calculation note."),
              std::string::npos);
}

// A summary sheet that cannot be printed (a print file that cannot be made stands for
// a printer that is missing or refuses) is reported, not dropped.
TEST(MainCommands, PrintThatFailsSaysSo)
{
    ExampleStart s("E1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 2);
    printInto(s.Main(), s.env.home.file("no such folder/summary.pdf"));
    ASSERT_EQ(s.env.messages.size(), 1u);
    EXPECT_NE(s.env.messages[0].message.find("Nothing was printed"), std::string::npos)
        << s.env.messages[0].message;
    EXPECT_EQ(s.env.messages[0].type, TMsgDlgType::mtError);
}

// Without a printer the summary sheet still reaches paper: the print command opens the
// print dialog, where the user chooses a PDF file and prints into it.
TEST(MainCommands, SummarySheetPrintedIntoAPdfFileChosenInThePrintDialog)
{
    ExampleStart s("E1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 2);
    const std::string pdf = s.env.home.file("E1 summary.pdf");
    roadtest::ModalAnswers answers({[&pdf](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(userinput::Choose(printers, QStringLiteral("Print to File (PDF)")));
        ASSERT_TRUE(userinput::Type(file, QString::fromStdString(pdf)));
        QPushButton* print = nullptr;
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Print"))
                print = b;
        ASSERT_TRUE(userinput::Click(print));
    }});
    ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(answers.Saw("PrintDialog")) << answers.Seen().front();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("General data"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(s.start->CurrentJoint().Joint_Nam))) << text.toStdString();
}

// A summary sheet of a moment joint without results (E1 before its first calculation)
// says so where the results stand; a new joint not described yet (no beam section, no
// connection) has nothing to show, and the print command says so and prints nothing.
TEST(MainCommands, SummarySheetOfAJointWithoutResultsSaysSo)
{
    ExampleStart s("E1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 2);
    ASSERT_FALSE(s.Main().BtnResults->isEnabled());
    const std::string sheet = s.env.home.file("E1 not calculated.pdf");
    printInto(s.Main(), sheet);
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
    const QString text = pdfText(sheet);
    EXPECT_TRUE(text.contains(QStringLiteral("General data"))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Results Not calculated: the joint has no results yet.")))
        << text.toStdString();

    // A new joint, made in the project manager and taken with OK: the current joint.
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* manager = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(userinput::Click(manager->BtnNewJoint));
        ASSERT_TRUE(userinput::Click(manager->BtnOK));
    }});
    QTest::keyClick(&s.Main(), Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_TRUE(answers.Saw("TFrmProject"));
    ASSERT_EQ(s.start->CurrentJoint().Joint_ID, "New joint");
    const std::string empty = s.env.home.file("new joint.pdf");
    printInto(s.Main(), empty);
    EXPECT_FALSE(std::filesystem::exists(empty));
    ASSERT_EQ(s.env.messages.size(), 1u);
    const std::string& said = s.env.messages[0].message;
    EXPECT_NE(said.find("no beam section or no connection yet"), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing has been printed."), std::string::npos) << said;
    EXPECT_EQ(s.env.messages[0].type, TMsgDlgType::mtInformation);
}

// The summary sheet is named as what it is: the print dialog proposes "Summary sheet
// E1.pdf" in the working directory, the PDF is titled so; once the user chose another
// folder for it, the next print proposes that folder.
TEST(MainCommands, SummarySheetProposedAsItsJointsPdf)
{
    ExampleStart s("E1");
    std::filesystem::create_directories(s.env.home.file("sheets"));
    const std::string chosen = s.env.home.file("sheets/Summary sheet E1.pdf");
    std::string first, second;
    {
        roadtest::ModalAnswers answers({printDialogAnswer(first, chosen)});
        ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
        ASSERT_TRUE(answers.Saw("PrintDialog"));
    }
    EXPECT_EQ(first, (std::filesystem::path(WorkDir) / "Summary sheet E1.pdf").lexically_normal().string());
    ASSERT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(pdfTitle(chosen), "Summary sheet E1");
    {
        roadtest::ModalAnswers answers({printDialogAnswer(second, "")});
        ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
        ASSERT_TRUE(answers.Saw("PrintDialog"));
    }
    EXPECT_EQ(second, chosen);
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// The note printed from the results window is named after its joint and level: the
// print dialog proposes "Calculation note E1 - Short note.pdf" in the working directory
// for level 2, and the PDF carries that title.
TEST(MainCommands, NoteProposedAsItsJointsPdfAtItsLevel)
{
    ExampleStart s("E1");
    {
        roadtest::ModalAnswers calculate({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(userinput::Click(form->BtnCalc));
        }});
        ASSERT_TRUE(userinput::Click(s.Main().BtnInput));
    }
    ASSERT_TRUE(s.Main().BtnResults->isEnabled());
    ASSERT_TRUE(userinput::Click(s.Main().BtnResults));
    auto* results = s.Main().findChild<TFrmResults*>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(userinput::ClickTool(results->ToolBar, results->OutputLevel2));
    const std::string pdf = (std::filesystem::path(WorkDir) / "Calculation note E1 - Short note.pdf").lexically_normal().string();
    std::string proposed;
    roadtest::ModalAnswers answers({[](QWidget* w) {
                                        auto* dialog = dynamic_cast<TFrmPrintCtrl*>(w);
                                        ASSERT_NE(dialog, nullptr);
                                        ASSERT_TRUE(userinput::Click(dialog->BtnPrint));
                                    },
                                    printDialogAnswer(proposed, pdf)});
    ASSERT_TRUE(userinput::ClickTool(results->ToolBar, results->Print1));
    EXPECT_TRUE(answers.Saw("PrintDialog"));
    EXPECT_EQ(proposed, pdf);
    EXPECT_EQ(pdfTitle(pdf), "Calculation note E1 - Short note");
    results->close();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// Print to File onto whatever the user chose there: the program looks at the chosen file
// before the print dialog's own test opens it, so that a FIFO nobody reads cannot hold
// the program. What is no regular file is refused, naming it, and stays as it was, the
// dialog open for another choice; a second name of a file elsewhere and a link take the
// PDF under every name. Should the program hang on a FIFO all the same, a watchdog opens
// it for reading after a while: the test then fails instead of holding everything.
TEST(MainCommands, PrintToFileLooksAtTheChosenFileBeforeTheDialogOpensIt)
{
    namespace fs = std::filesystem;
    ExampleStart s("E1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 2);
    enum class Kind { Fifo, FifoRead, Device, Folder, HardLink, Link };
    const struct {
        const char* what;
        Kind kind;
    } cases[] = {{"a FIFO nobody reads", Kind::Fifo}, {"a FIFO with a reader", Kind::FifoRead},
                 {"a device", Kind::Device},           {"a folder", Kind::Folder},
                 {"a second name of a file elsewhere", Kind::HardLink},
                 {"a link to a file elsewhere", Kind::Link}};
    const fs::path elsewhere = s.env.home.file("elsewhere");
    fs::create_directories(elsewhere);
    const auto bytesOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        const fs::path chosen = s.env.home.file("chosen " + std::to_string(n) + ".pdf");
        const fs::path outside = elsewhere / ("mine " + std::to_string(n) + ".pdf");
        const bool refused = c.kind != Kind::HardLink && c.kind != Kind::Link;
        int reader = -1;
        switch (c.kind) {
        case Kind::Fifo:
        case Kind::FifoRead:
            ASSERT_EQ(::mkfifo(chosen.c_str(), 0666), 0);
            if (c.kind == Kind::FifoRead)
                reader = ::open(chosen.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            break;
        case Kind::Device:
            // A null device made here, never one of the machine's.
            if (::mknod(chosen.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                std::cout << "[  SKIPPED ] no device node may be made here\n";
                continue;
            }
            break;
        case Kind::Folder:
            fs::create_directory(chosen);
            break;
        case Kind::HardLink:
            std::ofstream(outside, std::ios::binary) << "the user's old file\n";
            ASSERT_EQ(::link(outside.c_str(), chosen.c_str()), 0);
            break;
        case Kind::Link:
            std::ofstream(outside, std::ios::binary) << "the user's old file\n";
            fs::create_symlink(outside, chosen);
            break;
        }
        struct stat before{};
        ASSERT_EQ(::lstat(chosen.c_str(), &before), 0);

        // The time limit: a FIFO still waited on by then gets a reader, which frees the
        // program's open.
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::atomic<bool> hung{false};
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (finished.wait_for(lock, std::chrono::seconds(30), [&] { return done; }))
                return;
            hung = true;
            const int freeing = ::open(chosen.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            finished.wait(lock, [&] { return done; });
            if (freeing >= 0)
                ::close(freeing);
        });

        QString said;
        const roadtest::ModalAnswers::Action typeAndPrint = [&chosen](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(userinput::Choose(printers, QStringLiteral("Print to File (PDF)")));
            ASSERT_TRUE(userinput::Type(file, QString::fromStdString(chosen.string())));
            QPushButton* print = nullptr;
            for (auto* b : dialog->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Print"))
                    print = b;
            ASSERT_TRUE(userinput::Click(print));
        };
        // The refusal (OK), or the dialog's question whether to write over the file (Yes).
        const roadtest::ModalAnswers::Action answerBox = [&said](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            said = box->text();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            ASSERT_TRUE(userinput::Click(yes ? yes : box->button(QMessageBox::Ok)));
        };
        std::deque<roadtest::ModalAnswers::Action> actions{typeAndPrint, answerBox};
        if (refused)
            actions.push_back([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        {
            roadtest::ModalAnswers answers(actions);
            ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
            EXPECT_TRUE(answers.Saw("PrintDialog"));
            EXPECT_TRUE(answers.Saw("QMessageBox"));
        }
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
        EXPECT_FALSE(hung) << "the program waited in the FIFO's open";
        EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
        s.env.messages.clear();

        struct stat after{};
        ASSERT_EQ(::lstat(chosen.c_str(), &after), 0) << "removed";
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (refused) {
            EXPECT_TRUE(said.contains(QString::fromStdString(chosen.string()))) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("not a regular file"))) << said.toStdString();
            if (reader >= 0) {
                char byte = 0;
                EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO's reader got data";
            }
            if (c.kind == Kind::Folder) {
                EXPECT_TRUE(fs::is_empty(chosen));
            }
        } else {
            EXPECT_TRUE(said.contains(QStringLiteral("already exists"))) << said.toStdString();
            // Every name shows the PDF.
            for (const fs::path& name : {chosen, outside})
                EXPECT_EQ(bytesOf(name).rfind("%PDF", 0), 0u) << name;
            EXPECT_EQ(fs::is_symlink(chosen), c.kind == Kind::Link);
            if (c.kind == Kind::HardLink) {
                EXPECT_EQ(fs::hard_link_count(outside), 2u);
            }
        }
        if (reader >= 0)
            ::close(reader);
    }
}

// Cancelling the print dialog prints nothing and is no failure to report.
TEST(MainCommands, SummarySheetPrintDialogCancelledPrintsNothingQuietly)
{
    ExampleStart s("E1");
    roadtest::ModalAnswers answers({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
    ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(answers.Saw("PrintDialog")) << answers.Seen().front();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// Help opens in the program's own window, wherever a browser is missing: the contents,
// a link followed to another page, back and forward again.
TEST(MainCommands, HelpPagesInTheProgramsOwnWindow)
{
    ExampleStart s("E1");
    TFrmMain& main = s.Main();
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Help1, main.Content1));
    THelpWindow* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Zub help: contents");
    EXPECT_FALSE(help->BtnBack->isEnabled());

    // A click on the link "Getting started".
    QTextBrowser* browser = help->Browser;
    const QTextCursor link = browser->document()->find(QStringLiteral("Getting started"));
    ASSERT_FALSE(link.isNull());
    QTextCursor inside(browser->document());
    inside.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
    QApplication::processEvents();
    EXPECT_EQ(help->windowTitle(), "Zub help: getting started");

    ASSERT_TRUE(userinput::ClickTool(help->ToolBar, help->BtnBack));
    EXPECT_EQ(help->windowTitle(), "Zub help: contents");
    ASSERT_TRUE(userinput::ClickTool(help->ToolBar, help->BtnForward));
    EXPECT_EQ(help->windowTitle(), "Zub help: getting started");

    // The menu's other pages open in the same window.
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Help1, main.mmWelcome));
    EXPECT_EQ(HelpWindow(), help);
    EXPECT_NE(help->windowTitle(), "Zub help: getting started");
    help->close();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}
