// The main window's commands on the delivered example project, chosen as the user
// chooses them: the print command on a simple joint and a print that fails, and the
// help pages in the program's own help window.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "shell/mainwin/frmmain.h"
#include "shell/mainwin/helppages.h"
#include "shell/mainwin/mainrules.h"

#include <QAction>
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
