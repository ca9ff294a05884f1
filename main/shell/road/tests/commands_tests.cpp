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
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_TRUE(answers.Saw("QPrintDialog")) << answers.Seen().front();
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

    // A new joint, made in the project manager and left there: the current joint.
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* manager = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(userinput::Click(manager->BtnNewJoint));
        QTest::keyClick(manager, Qt::Key_Escape);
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
        ASSERT_TRUE(answers.Saw("QPrintDialog"));
    }
    EXPECT_EQ(first, (std::filesystem::path(WorkDir) / "Summary sheet E1.pdf").lexically_normal().string());
    ASSERT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(pdfTitle(chosen), "Summary sheet E1");
    {
        roadtest::ModalAnswers answers({printDialogAnswer(second, "")});
        ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
        ASSERT_TRUE(answers.Saw("QPrintDialog"));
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
    EXPECT_TRUE(answers.Saw("QPrintDialog"));
    EXPECT_EQ(proposed, pdf);
    EXPECT_EQ(pdfTitle(pdf), "Calculation note E1 - Short note");
    results->close();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// Cancelling the print dialog prints nothing and is no failure to report.
TEST(MainCommands, SummarySheetPrintDialogCancelledPrintsNothingQuietly)
{
    ExampleStart s("E1");
    roadtest::ModalAnswers answers({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
    ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(answers.Saw("QPrintDialog")) << answers.Seen().front();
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
