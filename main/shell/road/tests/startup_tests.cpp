// The start in its order: the disclaimer (skipped by its switch in any case), the
// welcome dialog of a first start (cancelled: the program ends and leaves no settings),
// the splash's progress, the last project and joint opened, the modes in the title.
#include "shell/road/commandline.h"
#include "shell/road/startup.h"
#include "shell/config/frmconfig.h"

#include "roadtest.h"

#include "shell/mainwin/frmmain.h"
#include "ui/guardedapp.h"
#include "shell/projman/projectops.h"
#include "shell/mainwin/startwindows.h"
#include "shell/mainwin/frmselectdir.h"
#include "shell/projman/frmproject.h"
#include "shell/projman/workdirchoice.h"

#include "model/table.h"
#include "drawing/windows/colourpanel.h"
#include "drawing/colourprofiles.h"
#include "drawing/windows/drawview.h"
#include "calcio/windows/frmcalc.h"
#include "shell/input/frminput1.h"
#include "drawing/windows/frmjointdrw.h"
#include "model/userpaths.h"
#include "ui/settings.h"

#include "common/files.h"
#include "common/ini.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "userinput.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

template <class Dialog>
roadtest::ModalAnswers::Action click(QPushButton* Dialog::*button)
{
    return [button](QWidget* w) {
        auto* d = dynamic_cast<Dialog*>(w);
        ASSERT_NE(d, nullptr) << typeid(*w).name();
        (d->*button)->click();
    };
}

/// The welcome dialog answered Yes through its visible button.
roadtest::ModalAnswers::Action welcomeYes()
{
    return [](QWidget* w) {
        auto* welcome = dynamic_cast<TFrmDemoStart*>(w);
        ASSERT_NE(welcome, nullptr) << typeid(*w).name();
        EXPECT_TRUE(userinput::Click(welcome->BtnYes));
    };
}

/// The project `name` in `dir` with the joints `ids`.
void project(const std::string& dir, const std::string& name, const std::vector<std::string>& ids)
{
    ASSERT_TRUE(CreateProjectFile(dir, name));
    CreateJointTable(dir, name + ".zdf");
    TTable table;
    table.SetFileName(dir + name + ".zdf");
    table.Open();
    for (const std::string& id : ids)
        AppendNewJoint(table, id);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

// Also after the disclaimer, which stores its language in the settings, was accepted.
TEST(StartUp, FirstStartWelcomeCancelledEndsAndWritesNothing)
{
    for (const bool agreedOnCommandLine : {true, false}) {
        SCOPED_TRACE(agreedOnCommandLine);
        roadtest::Environment env;
        std::deque<roadtest::ModalAnswers::Action> actions{click(&TFrmDemoStart::BtnCancel)};
        if (!agreedOnCommandLine)
            actions.push_front(click(&TFormStartUpTalveno::BtnAgree));
        roadtest::ModalAnswers answers(actions);
        TStartUp start(agreedOnCommandLine ? std::vector<std::string>{"/AGREE_DISCLAIMER"}
                                           : std::vector<std::string>{});
        EXPECT_FALSE(start.Run());
        EXPECT_EQ(start.Main(), nullptr);
        EXPECT_EQ(answers.Seen().size(), agreedOnCommandLine ? 1u : 2u);
        EXPECT_TRUE(answers.Saw("TFrmDemoStart"));
        EXPECT_FALSE(std::filesystem::exists(env.settingsFile()));
        EXPECT_FALSE(std::filesystem::exists(DefaultWorkDir() + "Examples.zdf"));
    }
}

TEST(StartUp, DisclaimerRefusedEndsAcceptedGoesOn)
{
    roadtest::Environment env;
    env.settings();
    {
        roadtest::ModalAnswers answers({click(&TFormStartUpTalveno::BtnNotAgree)});
        TStartUp start({});
        EXPECT_FALSE(start.Run());
        EXPECT_EQ(start.Main(), nullptr);
        EXPECT_TRUE(answers.Saw("TFormStartUpTalveno"));
        EXPECT_TRUE(start.SplashTexts().empty());
    }
    roadtest::ModalAnswers answers({click(&TFormStartUpTalveno::BtnAgree)});
    TStartUp start({});
    ASSERT_TRUE(start.Run());
    EXPECT_NE(start.Main(), nullptr);
    EXPECT_EQ(answers.Seen().size(), 1u);
}

// The settings' project and joint open; the splash tells each step; nothing modal
// shows with the disclaimer's switch in lower case, and it is no bad parameter.
TEST(StartUp, LastProjectAndJointOpen)
{
    roadtest::Environment env;
    project(env.work, "P", {"A", "B"});
    env.settings("P", "B");
    roadtest::ModalAnswers answers;
    TStartUp start({"/agree_disclaimer"});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Seen().empty());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(Project().Name(), "P");
    EXPECT_EQ(Project().CurrentJoint(), "B");
    EXPECT_TRUE(DM().Joint.Active());
    EXPECT_EQ(start.CurrentJoint().Joint_ID, "B");
    EXPECT_EQ(start.SplashTexts(),
              (std::vector<std::string>{"Initializing...", "Reading ZUB.INI...", "Opening the tables...",
                                        "Opening the tables...Profile.dbf", "Opening the tables...Material.dbf",
                                        "Opening the tables...Bolts.dbf", "Opening the tables...P.zdf",
                                        "Opening the tables...done"}));
    EXPECT_EQ(start.Main()->windowTitle().toStdString().substr(0, 3), "Zub");
    EXPECT_EQ(start.Main()->DoExit->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(start.Main()->BtnBackTo->isVisibleTo(start.Main()));
}

// The settings file kept elsewhere under a second name (a hard link), or reached
// through a link: what the program writes into it shows under every name, and the file
// keeps its inode. Before, a second name was cut off at the start without a word.
TEST(StartUp, SettingsOfSeveralNamesAreWrittenUnderEveryName)
{
    namespace fs = std::filesystem;
    for (const bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "a second name" : "a link");
        roadtest::Environment env;
        project(env.work, "P", {"A", "B"});
        env.settings("P", "B");
        const std::string settings = SettingsFilePath();
        const std::string kept = env.home.file("dotfiles/zub.ini");
        fs::create_directories(fs::path(kept).parent_path());
        fs::rename(settings, kept);
        if (hard)
            fs::create_hard_link(kept, settings);
        else
            fs::create_symlink(kept, settings);
        struct stat before{};
        ASSERT_EQ(::stat(kept.c_str(), &before), 0);
        const std::string old = fileBytes(kept);
        {
            roadtest::ModalAnswers answers;
            TStartUp start({"/agree_disclaimer"});
            ASSERT_TRUE(start.Run());
            TFrmMain& main = *start.Main();
            main.show();
            QApplication::processEvents();
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.DoExit));
            QApplication::processEvents();
        }
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        const std::string now = fileBytes(kept);
        EXPECT_NE(now, old) << "nothing was written";
        EXPECT_NE(now.find("Project=P"), std::string::npos) << now;
        EXPECT_EQ(fileBytes(settings), now);
        struct stat after{};
        ASSERT_EQ(::stat(kept.c_str(), &after), 0);
        // A second name shows the new content only where the file is written in place;
        // the file a link leads to has one name and may be replaced whole beside it.
        if (hard) {
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(fs::is_symlink(settings), !hard);
    }
}

// A project that is gone or a joint the table does not hold: the start goes on with
// the project open but no joint, or with none.
TEST(StartUp, MissingJointOrProjectStartsWithout)
{
    roadtest::Environment env;
    project(env.work, "P", {"A"});
    env.settings("P", "Z");
    {
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        EXPECT_EQ(Project().Name(), "P");
        EXPECT_FALSE(DM().Joint.Active());
    }
    env.settings("Gone", "A");
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(DM().Joint.Active());
    EXPECT_TRUE(env.messages.empty());
}

// Settings that name no language or no project. Without a language the start's
// message about the working directory is in English words (not the path of a language
// file of no code); a language that is no code, or one of no language file, is said
// and English taken. Whatever of these the settings hold, a start on settings that
// name no project opens the example project, and Exit writes back neither "<...>"
// texts nor the refused language, so the next start opens the example without a word.
TEST(StartUp, SettingsWithoutLanguageOrProjectOpenTheExampleAndAreMended)
{
    struct Case {
        const char* name;
        bool welcome;  // the start asks for the language
        std::function<std::string(const std::string& work, const std::string& gone)> settings;
        const char* said;  // in the one message of the start
    };
    const Case cases[] = {
        {"only a working directory that is gone", true,
         [](const std::string&, const std::string& gone) { return "[Program]\nWorkDirectory=" + gone + "\n"; },
         "does not exist.\r\nThe working directory '"},
        {"a language of 100000 letters", false,
         [](const std::string& work, const std::string&) {
             return "[Program]\nProgramLanguage=" + std::string(100000, 'x') + "\nWorkDirectory=" + work + "\n";
         },
         "which is no language code. The program takes English (UK)"},
        {"a language of no file, the project and joint that stand for none", false,
         [](const std::string& work, const std::string&) {
             return "[Program]\nProgramLanguage=XX\nWorkDirectory=" + work +
                    "\nProject=<Project not specified>\nJoint=<Joint not specified>\n";
         },
         "The settings name XX as the program language, but the program has no language file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        const std::string gone = env.home.file("nothere") + "/";
        env.writeSettings(c.settings(env.work, gone));
        const std::string work = c.welcome ? DefaultWorkDir() : env.work;
        {
            roadtest::ModalAnswers answers(c.welcome ? std::deque<roadtest::ModalAnswers::Action>{welcomeYes()}
                                                     : std::deque<roadtest::ModalAnswers::Action>{});
            TStartUp start({"/AGREE_DISCLAIMER"});
            ASSERT_TRUE(start.Run());
            EXPECT_EQ(answers.Saw("TFrmDemoStart"), c.welcome);
            EXPECT_EQ(answers.Seen().size(), c.welcome ? 1u : 0u);
            const std::vector<std::string> texts = env.messageTexts();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0].find(c.said), std::string::npos) << texts[0];
            EXPECT_EQ(texts[0].find("ERROR in"), std::string::npos) << texts[0];
            EXPECT_EQ(ProgramLanguageCode(), "UK");
            TFrmMain& main = *start.Main();
            main.show();
            QApplication::processEvents();
            EXPECT_EQ(WorkDir, work);
            EXPECT_EQ(Project().Name(), "Examples");
            EXPECT_EQ(Project().CurrentJoint(), "E1");
            EXPECT_TRUE(std::filesystem::exists(work + "Examples.zdf"));
            EXPECT_NE(main.StatusProject->text().toStdString().find("Examples"), std::string::npos)
                << main.StatusProject->text().toStdString();
            EXPECT_TRUE(main.BtnInput->isEnabled());
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.DoExit));
            QApplication::processEvents();
        }
        zub::IniFile ini;
        ASSERT_TRUE(ini.load(env.settingsFile()));
        EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "UK");
        EXPECT_EQ(ini.readString("Program", "WorkDirectory"), work);
        EXPECT_EQ(ini.readString("Program", "Project"), "Examples");
        EXPECT_EQ(ini.readString("Program", "Joint"), "E1");

        env.messages.clear();
        roadtest::ModalAnswers none;
        TStartUp again({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(again.Run());
        EXPECT_TRUE(none.Seen().empty());
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        EXPECT_EQ(Project().Name(), "Examples");
        EXPECT_EQ(Project().CurrentJoint(), "E1");
    }
}

// After the working directory was changed to an empty folder, the main window still
// showed the project and joint of the folder left, and Calculate wrote its results into
// the one folder while storing the joint into the other's table. The project of the
// folder left is closed: the main window shows no joint, and none can be calculated.
TEST(StartUp, ChangedWorkingDirectoryClosesTheProjectOfTheFolderLeft)
{
    roadtest::Environment env;
    project(env.work, "P", {"A"});
    env.settings("P", "A");
    const std::string empty = env.home.file("empty");
    std::filesystem::create_directories(empty);
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    main.show();
    QApplication::processEvents();
    ASSERT_EQ(Project().CurrentJoint(), "A");
    ASSERT_NE(main.windowTitle().toStdString().find("[A]"), std::string::npos);
    ASSERT_TRUE(main.BtnInput->isEnabled());

    {
        roadtest::ModalAnswers answers({[&empty](QWidget* w) {
            auto* dialog = dynamic_cast<TFrmSelectDir*>(w);
            ASSERT_NE(dialog, nullptr) << typeid(*w).name();
            dialog->SetCurrentFolder(empty);
            EXPECT_TRUE(userinput::Click(dialog->BtnOk));
        }});
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.WorkDir1));
        QApplication::processEvents();
        EXPECT_TRUE(answers.Saw("TFrmSelectDir"));
    }
    EXPECT_EQ(WorkDir, empty + "/");
    EXPECT_EQ(main.windowTitle().toStdString().find("[A]"), std::string::npos) << main.windowTitle().toStdString();
    EXPECT_FALSE(main.StatusProject->text().endsWith(QStringLiteral(": P")))
        << main.StatusProject->text().toStdString();
    EXPECT_FALSE(main.BtnInput->isEnabled());
    EXPECT_FALSE(DM().Joint.Active());
    // The current joint holds no joint: no view draws the one left (the 3D view,
    // which keeps its scene, neither).
    EXPECT_FALSE(start.CurrentJoint().Loaded);
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();

    // Back in the first folder, F2 and Escape: the manager showed P and A, but left so
    // it leaves what was current, no joint. The main window shows none, with Input and
    // Print greyed (it showed "Project: P" without a joint, Input did nothing and Print
    // printed A's sheet "Not calculated").
    {
        roadtest::ModalAnswers back({[&env](QWidget* w) {
            auto* dialog = dynamic_cast<TFrmSelectDir*>(w);
            ASSERT_NE(dialog, nullptr) << typeid(*w).name();
            dialog->SetCurrentFolder(env.work);
            EXPECT_TRUE(userinput::Click(dialog->BtnOk));
        }});
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.WorkDir1));
        QApplication::processEvents();
        ASSERT_TRUE(back.Saw("TFrmSelectDir"));
    }
    ASSERT_TRUE(SameWorkDir(WorkDir, env.work)) << WorkDir << " " << env.work;
    // A project put into the folder while the program runs is listed at once.
    project(env.work, "Q", {"B"});
    bool listed = false;
    {
        roadtest::ModalAnswers escape({[&listed](QWidget* w) {
            auto* pm = dynamic_cast<TFrmProject*>(w);
            ASSERT_NE(pm, nullptr) << typeid(*w).name();
            listed = pm->ProjectItem("Q") != nullptr;
            QTest::keyClick(pm->TreeView, Qt::Key_Escape);
        }});
        ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
        EXPECT_TRUE(escape.Saw("TFrmProject"));
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(main.windowTitle().toStdString().find("["), std::string::npos) << main.windowTitle().toStdString();
    EXPECT_FALSE(main.StatusProject->text().endsWith(QStringLiteral(": P")))
        << main.StatusProject->text().toStdString();
    EXPECT_FALSE(main.BtnInput->isEnabled());
    EXPECT_FALSE(main.DoPrint->isEnabled());
    EXPECT_FALSE(start.CurrentJoint().Loaded);

    // F2 again, A chosen and taken with Enter: the main window shows A, Input and
    // Print offered.
    roadtest::ModalAnswers take({[](QWidget* w) {
        auto* pm = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(pm, nullptr) << typeid(*w).name();
        QTreeWidgetItem* p = pm->ProjectItem("P");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(userinput::ClickItem(pm->TreeView, p));
        p->setExpanded(true);
        ASSERT_NE(pm->JointsItem(p), nullptr);
        pm->JointsItem(p)->setExpanded(true);
        ASSERT_TRUE(userinput::ClickItem(pm->TreeView, pm->JointsItem(p)->child(0)));
        QTest::keyClick(pm->TreeView, Qt::Key_Return);
    }});
    ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
    EXPECT_NE(main.windowTitle().toStdString().find("[A]"), std::string::npos) << main.windowTitle().toStdString();
    EXPECT_TRUE(main.BtnInput->isEnabled());
    EXPECT_TRUE(main.DoPrint->isEnabled());
    EXPECT_TRUE(start.CurrentJoint().Loaded);
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
}

// A bad parameter is reported and the start goes on; development mode shows in the
// title after the caller's name and shows the interface-mode button and the table menu.
TEST(StartUp, BadParameterReportedModesInTitle)
{
    roadtest::Environment env;
    env.settings();
    TStartUp start({"/AGREE_DISCLAIMER", "/what", "/C-CAD", "/dev"});
    ASSERT_TRUE(start.Run());
    ASSERT_EQ(env.messages.size(), 1u);
    // The switches the program knows follow the one it does not, line for line as the
    // usage sets them out.
    const std::string& said = env.messages[0].message;
    EXPECT_EQ(said, "ERROR: Invalid command line parameter:\r\n'/what'") << said;
    EXPECT_EQ(env.messages[0].fixedLines + "\n", CommandLineUsage());
    for (const char* known : {"/AGREE_DISCLAIMER", "/C-<program>", "/F-<data file>", "/DEV", "/RES", "--help"})
        EXPECT_NE(env.messages[0].fixedLines.find(known), std::string::npos) << known;
    EXPECT_EQ(env.messages[0].caption, "Zub");
    EXPECT_EQ(ProgramTitle, "CAD-Zub-DEV");
    EXPECT_TRUE(start.Main()->TBtnIF->isVisible());
    EXPECT_TRUE(start.Main()->Databases1->menuAction()->isVisible());
    // No interface file: the caller's name is in the title, but nothing goes back.
    EXPECT_TRUE(CallerFile.empty());
    EXPECT_EQ(start.Main()->DoExit->text(), QStringLiteral("E&xit"));
}

// Input in interface mode, switched on in development mode, stayed on at a normal start:
// Input opened an empty data-file window and no menu offered the switch back. The
// setting is development mode's own: a normal start opens the form and leaves the
// setting as it is for the next start in development mode, which opens the data file.
TEST(StartUp, InterfaceInputOfDevelopmentModeStaysThere)
{
    roadtest::Environment env;
    project(env.work, "P", {"A"});
    env.settings("P", "A");
    const auto ifMode = [&env] {
        zub::IniFile ini;
        ini.load(env.settingsFile());
        return ini.readString("Program", "IF-Mode", "0");
    };
    const auto input = [](TFrmMain& main) {
        roadtest::ModalAnswers answers;
        EXPECT_TRUE(userinput::Click(main.BtnInput));
        return answers.Seen();
    };
    const auto seen = [](const std::vector<std::string>& windows, const char* name) {
        return std::any_of(windows.begin(), windows.end(),
                           [name](const std::string& w) { return w.find(name) != std::string::npos; });
    };
    {
        TStartUp start({"/AGREE_DISCLAIMER", "/DEV"});
        ASSERT_TRUE(start.Run());
        TFrmMain& main = *start.Main();
        main.show();
        ASSERT_FALSE(main.TBtnIF->isChecked());
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.TBtnIF));
        EXPECT_TRUE(main.TBtnIF->isChecked());
        EXPECT_EQ(ifMode(), "1");
        EXPECT_TRUE(seen(input(main), "TFrmDatFile"));
        main.close();
    }
    {
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        TFrmMain& main = *start.Main();
        main.show();
        EXPECT_FALSE(main.TBtnIF->isVisible());
        EXPECT_FALSE(main.TBtnIF->isChecked());
        const std::vector<std::string> windows = input(main);
        EXPECT_TRUE(seen(windows, "TFrmInput1"));
        EXPECT_FALSE(seen(windows, "TFrmDatFile"));
        main.close();
        EXPECT_EQ(ifMode(), "1");
    }
    TStartUp start({"/AGREE_DISCLAIMER", "/DEV"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    main.show();
    EXPECT_TRUE(main.TBtnIF->isChecked());
    EXPECT_TRUE(seen(input(main), "TFrmDatFile"));
    // Standard input chosen in the configuration takes the button back at once.
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* config = dynamic_cast<TFrmConfig*>(w);
            ASSERT_NE(config, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::Click(config->RbInputStandard));
            ASSERT_TRUE(userinput::Click(config->ButtonOk));
        }});
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.Configuration1));
        ASSERT_TRUE(answers.Saw("TFrmConfig"));
    }
    EXPECT_FALSE(main.TBtnIF->isChecked());
    EXPECT_EQ(ifMode(), "0");
    EXPECT_TRUE(seen(input(main), "TFrmInput1"));
}

// A German user's unknown switch is said in German, and the switch list follows in
// German with the lines and columns of the language file.
TEST(StartUp, BadParameterInTheUsersLanguage)
{
    roadtest::Environment env;
    env.writeSettings("[Program]\nProgramLanguage=DE\nOutputLanguage=UK\nWorkDirectory=" + env.work + "\n");
    TStartUp start({"/AGREE_DISCLAIMER", "/FOO"});
    ASSERT_TRUE(start.Run());
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message, "FEHLER: Unbekannter Parameter der Befehlszeile:\r\n'/FOO'");
    zub::IniFile de;
    de.load(zub::findFileNoCase(AppDir, "DE.PLF"));
    std::string usage = de.readString("Welcome", "Usage", "");
    ASSERT_FALSE(usage.empty());
    std::replace(usage.begin(), usage.end(), '#', '\n');
    EXPECT_EQ(env.messages[0].fixedLines, usage);
    EXPECT_NE(usage.find("\n  /DEV                Entwicklungsmodus\n"), std::string::npos) << usage;
}

// A joint the settings open whose record cannot be read (a column gone, text in a number
// or a yes/no column, as another program or a damaged copy may leave it): the start
// stays up with a message naming the field and the value, opens the project without a
// current joint, and writes nothing to the table.
TEST(StartUp, UnreadableJointIsReportedAndTheStartGoesOn)
{
    struct Case {
        const char* name;
        const char* damage;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"text in a number", "update joints set t_ep='abc' where joint_id='E1'", {"t_ep", "abc"}},
        {"text in a yes/no column", "update joints set WeldOptim='maybe' where joint_id='E1'",
         {"WeldOptim", "maybe"}},
        {"column gone", "alter table joints drop column t_ep", {"t_ep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        project(env.work, "P", {"A", "E1"});
        const std::string table = env.work + "P.zdf";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(table.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, c.damage, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        const std::string before = fileBytes(table);
        env.settings("P", "E1");

        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        ASSERT_NE(start.Main(), nullptr);
        ASSERT_EQ(env.messages.size(), 1u);
        for (const std::string& word : c.said)
            EXPECT_NE(env.messages[0].message.find(word), std::string::npos) << env.messages[0].message;
        EXPECT_NE(env.messages[0].message.find("E1"), std::string::npos) << env.messages[0].message;
        EXPECT_EQ(Project().Name(), "P");
        EXPECT_EQ(Project().CurrentJoint(), "");
        EXPECT_FALSE(DM().Joint.Active());
        EXPECT_EQ(fileBytes(table), before);
    }
}

// What a start finds wrong with the last project's table it says with what the user can
// do, as the message of joints sharing an ID does, and that message comes at the start
// too. Each table is made here as another program or a damaged copy may leave it, and
// is left byte for byte.
TEST(StartUp, StartMessagesSayWhatTheUserCanDo)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const std::string& table)> damage;
        std::vector<std::string> said;
    };
    const auto sql = [](const char* statement) {
        return [statement](const std::string& table) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(table.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        };
    };
    const auto seed = [](const char* name) {
        return [name](const std::string& table) {
            fs::copy_file(std::string(ZUB_SOURCE_DIR "/fuzz/seeds/oldtable_fuzz/") + name, table,
                          fs::copy_options::overwrite_existing);
        };
    };
    const Case cases[] = {
        {"text in a number", sql("update joints set h_b='three hundred sixty' where joint_id='E1'"),
         {"E1", "'three hundred sixty' is not a valid number (field 'h_b')",
          "In the project manager (F2) this joint can be given another ID or deleted"}},
        {"a column gone", sql("alter table joints drop column l_b"),
         {"has no column L_b", "Choose another project in the project manager (F2)"}},
        {"not a joint table", [](const std::string& t) { std::ofstream(t, std::ios::trunc) << "Joint_ID;h_b\nE1;360\n"; },
         {"is not a joint table of this program", "Put the project's joint table back from a copy",
          "project manager (F2)"}},
        {"a folder", [](const std::string& t) { fs::remove(t); fs::create_directory(t); },
         {"stands a folder", "Rename or move the folder"}},
        {"two joints of one ID", sql("insert into joints select * from joints where joint_id = 'E1'"),
         {"several joints share an ID: E1", "Give each joint its own ID"}},
        // Old tables whose headers lie, as the old-table fuzz seeds keep them: said with
        // the reason, not as a file of another program, and not converted to fewer joints.
        {"an old Paradox table whose record count lies", seed("paradox-record-count-ffffffff"),
         {"has a damaged header: it claims 4294967295 records, but its data blocks hold 1",
          "Its files are left as they are"}},
        {"an old dBase table that holds more records than its header says", seed("dbase-three-joints-header-says-one"),
         {"has a damaged header: it claims 1 record of 168 bytes, but the file holds 3",
          "Its files are left as they are"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        project(env.work, "P", {"A", "E1"});
        const std::string table = env.work + "P.zdf";
        c.damage(table);
        const std::string before = fs::is_directory(table) ? std::string() : fileBytes(table);
        env.settings("P", "E1");

        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        ASSERT_NE(start.Main(), nullptr);
        ASSERT_EQ(env.messages.size(), 1u) << (env.messages.empty() ? "" : env.messageTexts().back());
        for (const std::string& part : c.said)
            EXPECT_NE(env.messages[0].message.find(part), std::string::npos) << part << "\n" << env.messages[0].message;
        if (fs::is_directory(table))
            EXPECT_TRUE(fs::is_empty(table));
        else
            EXPECT_EQ(fileBytes(table), before);
    }
}

// The joint the settings open cannot be read (its table lost the column l_b): it is
// reported at the start; the engineer then chooses it in the project manager (said
// again there, and it cannot be opened, copied, moved or exported) and leaves the
// manager: no command reaches an internal error, the window shows no current joint and
// offers no input on it; and the next start reports it again.
TEST(StartUp, UnreadableJointIsReportedAtEveryStartAndNoCommandFails)
{
    roadtest::Environment env;
    project(env.work, "P", {"A", "E1"});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((env.work + "P.zdf").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "alter table joints drop column l_b", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    env.writeSettings("[Program]\nProgramLanguage=UK\nOutputLanguage=UK\nWorkDirectory=" + env.work +
                      "\nProject=P\nJoint=E1\n[Desktop]\nFrmMain=0 1 -1 -1 -1 -1 10 10 900 650\n");
    const auto reportsE1 = [](const TMessageDialog& m) {
        return m.message.find("E1") != std::string::npos && m.message.find("L_b") != std::string::npos;
    };
    {
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        TFrmMain& main = *start.Main();
        main.show();
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_TRUE(reportsE1(env.messages[0])) << env.messages[0].message;
        EXPECT_FALSE(start.CurrentJoint().Loaded);

        env.messages.clear();
        bool editOpen = true, copyOpen = true, deleteOpen = false;
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* pm = dynamic_cast<TFrmProject*>(w);
            ASSERT_NE(pm, nullptr) << typeid(*w).name();
            QTreeWidgetItem* p = pm->ProjectItem("P");
            ASSERT_NE(p, nullptr);
            // The branches opened as the user opens them: a click, then the right arrow.
            const auto open = [pm](QTreeWidgetItem* branch) {
                if (branch && !branch->isExpanded() && userinput::ClickItem(pm->TreeView, branch))
                    QTest::keyClick(pm->TreeView, Qt::Key_Right);
            };
            open(p);
            open(pm->JointsItem(p));
            ASSERT_NE(pm->JointsItem(p), nullptr);
            ASSERT_EQ(pm->JointsItem(p)->childCount(), 2);
            ASSERT_TRUE(userinput::ClickItem(pm->TreeView, pm->JointsItem(p)->child(1)));
            editOpen = pm->BtnEditJoint->isEnabled();
            copyOpen = pm->BtnCopyJoint->isEnabled() || pm->BtnMoveJoint->isEnabled() ||
                       pm->BtnExportJoint->isEnabled();
            deleteOpen = pm->BtnDeleteJoint->isEnabled();
            QTest::keyClick(pm->TreeView, Qt::Key_Escape);
        }});
        ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
        ASSERT_TRUE(answers.Saw("TFrmProject"));
        ASSERT_FALSE(env.messages.empty());
        for (const TMessageDialog& m : env.messages)
            EXPECT_TRUE(reportsE1(m)) << m.message;
        EXPECT_FALSE(editOpen);
        EXPECT_FALSE(copyOpen);
        EXPECT_TRUE(deleteOpen);
        EXPECT_EQ(main.windowTitle(), "Zub");
        EXPECT_FALSE(main.BtnInput->isEnabled());
        EXPECT_FALSE(start.CurrentJoint().Loaded);
        main.close();
    }
    env.messages.clear();
    TStartUp again({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(again.Run());
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_TRUE(reportsE1(env.messages[0])) << env.messages[0].message;
}

// "The project P cannot be opened ... Its files are left as they are", and then its
// project file was rewritten (line ends, keys it never had) as the project manager went
// through the project. Neither of a refused project's files is written, not at Exit
// either.
TEST(StartUp, RefusedProjectsFilesAreNotWritten)
{
    namespace fs = std::filesystem;
    roadtest::Environment env;
    project(env.work, "P", {"A", "E1"});
    const std::string zpf = env.work + "P.zpf", zdf = env.work + "P.zdf";
    std::ofstream(zpf, std::ios::binary | std::ios::trunc) << "[Project]\r\nTitle1=Old hall\r\nDesignCode=1\r\n";
    fs::copy_file(ZUB_SOURCE_DIR "/fuzz/seeds/oldtable_fuzz/dbase-three-joints-header-says-one", zdf,
                  fs::copy_options::overwrite_existing);
    const std::string zpfBefore = fileBytes(zpf), zdfBefore = fileBytes(zdf);
    env.settings("P", "E1");
    {
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        TFrmMain& main = *start.Main();
        main.show();
        ASSERT_FALSE(env.messages.empty());
        EXPECT_NE(env.messages[0].message.find("Its files are left as they are"), std::string::npos)
            << env.messages[0].message;
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* pm = dynamic_cast<TFrmProject*>(w);
            ASSERT_NE(pm, nullptr) << typeid(*w).name();
            QTreeWidgetItem* p = pm->ProjectItem("P");
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(userinput::ClickItem(pm->TreeView, p));
            QTest::keyClick(pm->TreeView, Qt::Key_Right);
            for (int i = 0; i < p->childCount(); ++i)
                userinput::ClickItem(pm->TreeView, p->child(i));
            ASSERT_TRUE(userinput::ClickItem(pm->TreeView, p));
            QTest::keyClick(pm->TreeView, Qt::Key_Escape);
        }});
        ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
        ASSERT_TRUE(answers.Saw("TFrmProject"));
        main.close();
    }
    EXPECT_EQ(fileBytes(zpf), zpfBefore);
    EXPECT_TRUE(fileBytes(zdf) == zdfBefore);
}

// Whatever escapes a step the program runs under its outermost guard is reported with
// what escaped, and the program goes on.
TEST(StartUp, WhatEscapesTheGuardIsReported)
{
    roadtest::Environment env;
    EXPECT_TRUE(RunGuarded("a test", [] {}));
    EXPECT_FALSE(RunGuarded("a test", [] { throw EDatabaseError("'abc' is not a valid number (field 't_ep')"); }));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_NE(env.messages[0].message.find("'abc' is not a valid number (field 't_ep')"), std::string::npos);
    EXPECT_NE(env.messages[0].message.find("a test"), std::string::npos);
}

// The colour profile saved in the drawing window is the one the drawings use after the
// next start; a profile named in the settings that is gone since gives the default
// colours and a message that says so.
TEST(StartUp, SavedColourProfileColoursTheDrawings)
{
    roadtest::Environment env;
    env.settings();
    // The session before: a green background saved as "Mine", then the program ended.
    ColourR[0] = 0.0f;
    ColourG[0] = 1.0f;
    ColourB[0] = 0.0f;
    ColourI[0] = 1.0f;
    ASSERT_TRUE(SaveColourProfile("Mine"));
    LoadColourProfile(zub::IniFile(), DefaultColourProfile);

    const auto background = [](TStartUp& start) {
        TFrmMain& main = *start.Main();
        main.resize(800, 600);
        main.show();
        QApplication::processEvents();
        return main.PBoxJoint->grab().toImage().pixelColor(2, 2);
    };
    {
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        EXPECT_EQ(background(start), QColor(0, 255, 0));
        EXPECT_EQ(start.Main()->FrmJointDrw->PFarbausw->CBoxProfCol->currentText(), "Mine");
    }

    zub::IniFile ini;
    ASSERT_TRUE(ini.load(env.settingsFile()));
    ini.eraseSection("ColProf_Mine");
    ASSERT_TRUE(ini.save(env.settingsFile()));
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_NE(env.messages[0].message.find("'Mine'"), std::string::npos) << env.messages[0].message;
    // The default background: red 0.9, green 0.9, blue 0.8 at full intensity.
    EXPECT_EQ(background(start), QColor(255, 255, 227));
    EXPECT_EQ(start.Main()->FrmJointDrw->PFarbausw->CBoxProfCol->currentText(), "Zub");
}

// A calculation started in the input form shows the calculation window with the data
// file and the library's version while the library runs, and closes it afterwards.
TEST(StartUp, CalculationShowsTheCalculationWindow)
{
    roadtest::Environment env;
    env.settings();
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    main.show();
    ASSERT_TRUE(roadtest::AddRoadProject(start.CurrentJoint()));
    main.RefreshMainWindow();

    TFrmCalc* calc = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<TFrmCalc*>(w))
            calc = c;
    ASSERT_NE(calc, nullptr) << "no calculation window was made at the start";
    struct ShowCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            shown += e->type() == QEvent::Show;
            return false;
        }
    } counter;
    calc->installEventFilter(&counter);

    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        userinput::Click(form->BtnCalc);
    }});
    ASSERT_TRUE(userinput::Click(main.BtnInput));
    ASSERT_TRUE(ResultsAvailable) << env.messageTexts().size();
    EXPECT_EQ(counter.shown, 1);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(calc->windowTitle(), "Zub Calculation module V5.1.2");
    EXPECT_EQ(calc->LbFile->text().toStdString(), WorkDir + "Input.dat");
}

// A settings file that the program does not read: a link to a device or a FIFO, a FIFO
// itself, a folder, a file larger than 4 MiB (or a link to one), a file of binary bytes.
// The start says once what it found (of the binary file it asks whether it may replace
// it, and is answered No); it is a first start all the same: the language chosen in the
// welcome dialog holds for this run, and the example project is put into the documents
// folder and opened. Neither the welcome's Yes nor Exit writes the settings (through a
// link, over the large file or the binary one), so each stays what it was, byte for
// byte, and nothing is left beside it. The device is one made in the test's folder; the
// system's own devices are never a target, so its row is left out where none can be made.
TEST(StartUp, SettingsFileThatIsNotReadIsNeverWrittenOverToldOnceAndTheExampleOpens)
{
    enum class Kind { LinkToDevice, LinkToFifo, Fifo, Folder, TooLarge, LinkToTooLarge, Binary };
    struct Case {
        Kind kind;
        const char* name;
        const char* said;
    };
    const Case cases[] = {
        {Kind::LinkToDevice, "link to a device", "is not a regular file"},
        {Kind::LinkToFifo, "link to a FIFO", "is not a regular file"},
        {Kind::Fifo, "FIFO", "is not a regular file"},
        {Kind::Folder, "folder", "is not a regular file"},
        {Kind::TooLarge, "over 4 MB", "is larger than 4 MiB and is not read"},
        {Kind::LinkToTooLarge, "link to a file over 4 MB", "is larger than 4 MiB and is not read"},
        {Kind::Binary, "binary bytes", "holds no settings: its byte 3 is a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        const std::filesystem::path settings = env.settingsFile();
        std::filesystem::create_directories(settings.parent_path());
        std::filesystem::create_directories(env.home.file("things"));
        std::string target = settings.string();
        switch (c.kind) {
            case Kind::LinkToDevice:
                target = env.home.file("things/null");
                if (::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                    continue;  // no device of the machine stands in for it
                break;
            case Kind::LinkToFifo:
                target = env.home.file("things/fifo");
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
                break;
            case Kind::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); break;
            case Kind::Folder: std::filesystem::create_directory(target); break;
            case Kind::LinkToTooLarge: target = env.home.file("things/large.ini"); [[fallthrough]];
            case Kind::TooLarge: {
                std::string text = "[Program]\nProgramLanguage=DE\n[Notes]\n";
                while (text.size() <= (5u << 20))
                    text += "Line" + std::to_string(text.size()) + "=settings kept for the record\n";
                std::ofstream(target, std::ios::binary) << text;
                break;
            }
            case Kind::Binary: {
                std::string bytes(8192, '\0');
                for (std::size_t i = 0; i < bytes.size(); ++i)
                    bytes[i] = static_cast<char>((i * 37 + 11) % 256);
                bytes.replace(0, 3, std::string("[P\0", 3));
                std::ofstream(target, std::ios::binary) << bytes;
                break;
            }
        }
        if (target != settings.string())
            std::filesystem::create_symlink(target, settings);
        struct stat before{};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        const std::string bytesBefore = std::filesystem::is_regular_file(target) ? fileBytes(target) : std::string();

        roadtest::ModalAnswers answers({welcomeYes()});
        {
            TStartUp start({"/AGREE_DISCLAIMER"});
            ASSERT_TRUE(start.Run());
            EXPECT_TRUE(answers.Saw("TFrmDemoStart"));
            EXPECT_EQ(Settings().programLanguage, "UK");
            TFrmMain& main = *start.Main();
            main.show();
            QApplication::processEvents();
            // The first start's example project, put into the documents folder and open.
            EXPECT_EQ(Project().Name(), "Examples");
            EXPECT_EQ(Project().CurrentJoint(), "E1");
            EXPECT_TRUE(std::filesystem::exists(DefaultWorkDir() + "Examples.zpf"));
            EXPECT_NE(main.StatusProject->text().toStdString().find("Examples"), std::string::npos)
                << main.StatusProject->text().toStdString();
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.DoExit));
            QApplication::processEvents();
        }

        const std::vector<std::string> texts = env.messageTexts();
        ASSERT_EQ(texts.size(), 1u) << texts.back();
        EXPECT_NE(texts[0].find(c.said), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find(c.kind == Kind::Binary ? "are not saved" : "does not save them"), std::string::npos)
            << texts[0];
        EXPECT_EQ(std::filesystem::is_symlink(settings), target != settings.string());
        struct stat after{};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        if (!bytesBefore.empty()) {
            EXPECT_TRUE(fileBytes(target) == bytesBefore);
        }
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(settings.parent_path()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"zub.ini"});
    }
}

// A settings file of binary bytes whose replacement the user agrees to: the start's
// question answered Yes, the program's settings take its place, and the next start
// reads them (the language chosen, the example project open) without a word.
TEST(StartUp, SettingsFileOfBinaryBytesIsReplacedWhenTheUserAgrees)
{
    roadtest::Environment env;
    const std::string settings = env.settingsFile();
    env.writeSettings(std::string("\x01\x02") + "binary" + std::string(1, '\0') + "bytes");
    const TMessageSink recording = SetMessageSink([&env](const TMessageDialog& d) {
        env.messages.push_back(d);
        return d.type == TMsgDlgType::mtConfirmation ? int(mrYes) : d.defaultResult;
    });
    {
        roadtest::ModalAnswers answers({welcomeYes()});
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].type, TMsgDlgType::mtConfirmation);
        EXPECT_EQ(env.messages[0].defaultResult, int(mrNo));  // the answer that keeps the file
        EXPECT_EQ(Project().Name(), "Examples");
        TFrmMain& main = *start.Main();
        main.show();
        QApplication::processEvents();
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.DoExit));
        QApplication::processEvents();
    }
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(settings));
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "UK");
    EXPECT_EQ(ini.readString("Program", "Project"), "Examples");
    EXPECT_EQ(fileBytes(settings).find('\0'), std::string::npos);

    env.messages.clear();
    roadtest::ModalAnswers none;
    TStartUp again({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(again.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_FALSE(none.Saw("TFrmDemoStart"));
    EXPECT_EQ(Project().Name(), "Examples");
    SetMessageSink(recording);
}

// The splash showed as a grey strip at the welcome dialog's edge: it stood behind it,
// a little wider. The welcome dialog is the only window of the program on the screen.
TEST(StartUp, WelcomeDialogStandsAlone)
{
    roadtest::Environment env;
    std::vector<std::string> alsoShown;
    roadtest::ModalAnswers answers({[&alsoShown](QWidget* w) {
        auto* welcome = dynamic_cast<TFrmDemoStart*>(w);
        ASSERT_NE(welcome, nullptr) << typeid(*w).name();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != welcome && top->isVisible() && !top->inherits("QMenu"))
                alsoShown.push_back(top->metaObject()->className());
        EXPECT_TRUE(userinput::Click(welcome->BtnYes));
    }});
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmDemoStart"));
    EXPECT_TRUE(alsoShown.empty()) << alsoShown.front();
}
