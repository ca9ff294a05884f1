// The delivered example project: one joint of each kind, each passing the input check
// and calculated by its real library; made on the first start and opened by it, never
// over a project of the same name.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "shell/projman/projectops.h"
#include "shell/mainwin/startwindows.h"

#include "model/checkreport.h"
#include "drawing/elementlist.h"
#include "model/tableconvert.h"
#include "model/userpaths.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/tests/foreignentry.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

TEST(ExampleProject, EachKindChecksCleanAndCalculates)
{
    roadtest::Environment env;
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    ASSERT_EQ(JointIds(env.work + "Examples.zdf"),
              (std::vector<std::string>{"W1", "E1", "F1", "H1", "C1", "P1"}));
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
    WorkDir = env.work;
    Project().SetName("");
    Project().SetName("Examples");
    EXPECT_EQ(Project().DesignCode(), 1);
    EXPECT_EQ(Project().Title1(), "Example project");

    // framing (1 simple, 2 moment) and connection of the six joints, in table order
    const std::pair<int, int> kinds[] = {{2, 1}, {2, 2}, {2, 3}, {1, 11}, {1, 12}, {1, 13}};
    TTable& table = DM().Joint;
    table.SetFileName(env.work + "Examples.zdf");
    table.Open();
    for (int rec = 1; rec <= 6; ++rec) {
        ASSERT_TRUE(table.MoveTo(rec));
        TJointData joint;
        LoadJointFromTable(table, joint);
        SCOPED_TRACE(joint.Joint_ID);
        EXPECT_EQ(table.FieldByName("Version").AsString(), ProgramVersionText());
        EXPECT_EQ(std::make_pair(joint.Framing, joint.Cod_Conn), kinds[rec - 1]);
        const TCheckReport check = CheckJoint(joint, 1, "all", CheckInputsFromRecord(table));
        EXPECT_EQ(check.Errors + check.Warnings, 0) << check.Text;
        InterfaceFileName = "Input.dat";
        WriteInterfaceFile(table, joint, InterfaceFilePath());
        // Drawn as calculated: a plate written into the data file is drawn with its
        // bolts, and a plate drawn is written.
        if (joint.Framing == 1) {
            TElementList elements;
            BuildElementList(joint, elements);
            const auto drawn = [&elements](const char* kind) {
                return std::count_if(elements.begin(), elements.end(),
                                     [kind](const StBeschR& e) { return e.Kind == kind; });
            };
            std::string written;
            ASSERT_TRUE(zub::readFileBytes(InterfaceFilePath(), written));
            const bool plateWritten = written.find("[Plate1]") != std::string::npos;
            const bool plateDrawn = drawn("Platt") + drawn("SPlatt") > 0;
            EXPECT_EQ(plateWritten, plateDrawn);
            EXPECT_EQ(plateWritten, joint.Cod_Conn == 11 || joint.Cod_Conn == 13);
            // A plate is bolted to one member and welded to the other.
            if (plateDrawn) {
                EXPECT_GT(drawn("PSchr"), 0);
                EXPECT_GT(drawn("wKehl") + drawn("fKehl") + drawn("fKehl1"), 0);
            }
        }
        EXPECT_TRUE(RunCalculation(joint));
        EXPECT_TRUE(zub::fileExistsNoCase(env.work, "calcnote1.out"));
    }
}

// The first start, the disclaimer accepted and the language chosen, finds the example
// project in the default working directory and opens its extended end-plate joint.
TEST(ExampleProject, FirstStartOpensIt)
{
    roadtest::Environment env;
    roadtest::ModalAnswers answers({[](QWidget* w) {
                                        auto* disclaimer = dynamic_cast<TFormStartUpTalveno*>(w);
                                        ASSERT_NE(disclaimer, nullptr);
                                        disclaimer->BtnAgree->click();
                                    },
                                    [](QWidget* w) {
                                        auto* welcome = dynamic_cast<TFrmDemoStart*>(w);
                                        ASSERT_NE(welcome, nullptr);
                                        welcome->BtnYes->click();
                                    }});
    TStartUp start({});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(WorkDir, DefaultWorkDir());
    EXPECT_EQ(Project().Name(), "Examples");
    EXPECT_EQ(Project().CurrentJoint(), "E1");
    EXPECT_EQ(start.CurrentJoint().Cod_Conn, 2);
    zub::IniFile settings;
    settings.load(env.settingsFile());
    EXPECT_EQ(settings.readString("Program", "Project", ""), "Examples");
    EXPECT_EQ(settings.readString("Program", "ProgramLanguage", ""), "UK");
}

// A project "Examples" of the user's, even one without its project file, stays as it
// is; the first start then opens nothing of it.
TEST(ExampleProject, NeverOverTheUsersProject)
{
    roadtest::Environment env;
    CreateJointTable(env.work, "Examples.zdf");
    {
        TTable table;
        table.SetFileName(env.work + "Examples.zdf");
        table.Open();
        AppendNewJoint(table, "Mine");
    }
    EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
    EXPECT_EQ(JointIds(env.work + "Examples.zdf"), std::vector<std::string>{"Mine"});
    EXPECT_FALSE(std::filesystem::exists(env.work + "Examples.zpf"));
    EXPECT_FALSE(std::filesystem::exists(env.work + "Examples.new.zdf"));
}

// The example project is built under names of its own and renamed into place, and
// nothing that is no file of its making is removed or replaced: a device node, a FIFO, a
// link or a folder at the names its build used to take stays as it is, and the project is
// made all the same; a link at the project's own name (to a table that is not there)
// stays too, and the project is not made, the message naming the link.
TEST(ExampleProject, LeavesWhatIsNoFileOfItsMaking)
{
    for (const char* name : {"Examples.new.zdf", "Examples.new.zpf"}) {
        for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
            SCOPED_TRACE(std::string(name) + " as " + zubtest::foreignName(kind));
            roadtest::Environment env;
            std::filesystem::create_directories(env.work + "elsewhere");
            const zubtest::ForeignEntry entry(kind, env.work + name, env.work + "elsewhere/mine.txt");
            if (!entry.made())
                continue;  // no device node may be made here
            EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
            entry.expectUnchanged();
            EXPECT_EQ(JointIds(env.work + "Examples.zdf").size(), 6u);
            EXPECT_TRUE(std::filesystem::is_regular_file(env.work + "Examples.zpf"));
        }
    }
    roadtest::Environment env;
    const std::string table = env.work + "Examples.zdf";
    std::filesystem::create_symlink(env.work + "elsewhere/missing.zdf", table);
    const std::string message = InstallExampleProject(AppDir, env.work);
    EXPECT_NE(message.find(table), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_symlink(table));
    EXPECT_FALSE(std::filesystem::exists(env.work + "elsewhere"));
    EXPECT_FALSE(std::filesystem::exists(env.work + "Examples.zpf"));
    for (const auto& e : std::filesystem::directory_iterator(env.work))
        EXPECT_EQ(e.path().filename().string(), "Examples.zdf");
}
