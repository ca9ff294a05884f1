// The caller's project made from either interface form without ever writing over a
// file that exists, and the start project opened on its joint, a missing joint
// appended with the defaults of a new joint in interface mode.
#include "shell/road/startproject.h"

#include "roadtest.h"

#include "shell/projman/projectops.h"

#include "common/files.h"
#include "common/ini.h"

#include <gtest/gtest.h>

namespace {

zub::IniFile readIni(const std::string& path)
{
    zub::IniFile ini;
    ini.load(path);
    return ini;
}

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return bytes;
}

/// A joint table `name`.zdf in `dir` holding the joints `ids`.
void jointTable(const std::string& dir, const std::string& name, std::vector<std::string> ids)
{
    CreateJointTable(dir, name + ".zdf");
    TTable table;
    table.SetFileName(dir + name + ".zdf");
    table.Open();
    for (const std::string& id : ids)
        AppendNewJoint(table, id);
    table.Close();
}

}  // namespace

// Number keys take the text before "!", a missing factor is written as 0, texts are
// taken as they stand; the joint table starts empty.
TEST(StartProject, MadeFromSimpleFile)
{
    roadtest::Environment env;
    shelltest::TempFolder tmp;
    tmp.write("if.ini",
              "; Zub Interface2 (for simple joints)\n[Project]\nName=Hall\nCaption=Hall A, frame 3\n"
              "Subtitle1=Eaves\nClient=Client Ltd\nEngineer=A. Engineer\nDate=13.12.2026\n"
              "DesignCode=2 ! DIN 18800\nGammaM0=1.05 ! steel\nGammaM1=1,1\nGammaM2=1.25\nGammaMb=1.3\n");
    ASSERT_EQ(CreateInterfaceProject(env.work, "Hall", tmp.file("if.ini"), TInterfaceForm::Simple), "");
    const zub::IniFile p = readIni(env.work + "Hall.zpf");
    EXPECT_EQ(fileBytes(env.work + "Hall.zpf").substr(0, ProjectFileHeader().size()), ProjectFileHeader());
    EXPECT_EQ(p.readString("Project", "Title1", "?"), "Hall A, frame 3");
    EXPECT_EQ(p.readString("Project", "Title2", "?"), "Eaves");
    EXPECT_EQ(p.readString("Project", "Client", "?"), "Client Ltd");
    EXPECT_EQ(p.readString("Project", "Engineer", "?"), "A. Engineer");
    EXPECT_EQ(p.readString("Project", "Date", "?"), "13.12.2026");
    EXPECT_EQ(p.readString("Project", "DesignCode", "?"), "2");
    EXPECT_EQ(p.readString("CalcMod", "GammaM0", "?"), "1.05");
    EXPECT_EQ(p.readString("CalcMod", "GammaM1", "?"), "1.1");
    EXPECT_EQ(p.readString("CalcMod", "GammaM2", "?"), "1.25");
    EXPECT_EQ(p.readString("CalcMod", "GammaMb", "?"), "1.3");
    EXPECT_EQ(p.readString("CalcMod", "GammaMw", "?"), "0");
    EXPECT_TRUE(TTable::IsTableFile(env.work + "Hall.zdf"));
    EXPECT_TRUE(JointIds(env.work + "Hall.zdf").empty());
}

// Star lines give the texts and the design code (exact model names only); the numbered
// records 171, 269, 172 and 173 give the factors from their columns 6 to 14.
TEST(StartProject, MadeFromMomentFile)
{
    roadtest::Environment env;
    shelltest::TempFolder tmp;
    const std::string records =
        "   2      1.00           configuration\r\n"
        " 171      1.10           gamma M0\r\n"
        " 172      1.25           gamma Mb\r\n"
        " 173      1.30           gamma Mw\r\n"
        " 269      1.00           gamma M1\r\n";
    tmp.write("din.dat", "*Zub Interface1\r\n*Project=Hall\r\n*PROJECT1=Hall A\r\n*Project2=Eaves\r\n"
                         "*CLIENT=Client Ltd\r\n*Engineer=A. Engineer\r\n*Date=13.12.2026\r\n*MODEL=DIN\r\n" +
                             records);
    tmp.write("ec3lower.dat", "*Zub Interface1\n*Model=ec3\n" + records);
    ASSERT_EQ(CreateInterfaceProject(env.work, "A", tmp.file("din.dat"), TInterfaceForm::Moment), "");
    ASSERT_EQ(CreateInterfaceProject(env.work, "B", tmp.file("ec3lower.dat"), TInterfaceForm::Moment), "");
    const zub::IniFile a = readIni(env.work + "A.zpf");
    EXPECT_EQ(a.readString("Project", "Title1", "?"), "Hall A");
    EXPECT_EQ(a.readString("Project", "Title2", "?"), "Eaves");
    EXPECT_EQ(a.readString("Project", "Client", "?"), "Client Ltd");
    EXPECT_EQ(a.readString("Project", "Date", "?"), "13.12.2026");
    EXPECT_EQ(a.readString("Project", "DesignCode", "?"), "2");
    EXPECT_EQ(a.readString("CalcMod", "GammaM0", "?"), "1.1");
    EXPECT_EQ(a.readString("CalcMod", "GammaM1", "?"), "1");
    EXPECT_EQ(a.readString("CalcMod", "GammaMb", "?"), "1.25");
    EXPECT_EQ(a.readString("CalcMod", "GammaMw", "?"), "1.3");
    EXPECT_FALSE(a.hasKey("CalcMod", "GammaM2"));
    const zub::IniFile b = readIni(env.work + "B.zpf");
    // A code the file does not name as the library does leaves the program's default.
    EXPECT_EQ(b.readString("Project", "DesignCode", "?"), "1");
    EXPECT_EQ(b.readString("CalcMod", "GammaM0", "?"), "1.1");
}

// Whichever of the two files exists stays as it is: a joint table whose project file
// was lost keeps its joints, a project file keeps its own titles.
TEST(StartProject, ExistingFilesAreNeverWrittenOver)
{
    roadtest::Environment env;
    shelltest::TempFolder tmp;
    tmp.write("if.ini", "; Zub Interface2\n[Project]\nCaption=From the caller\nDesignCode=1\n");
    jointTable(env.work, "Kept", {"J1", "J2"});
    ASSERT_EQ(CreateInterfaceProject(env.work, "Kept", tmp.file("if.ini"), TInterfaceForm::Simple), "");
    EXPECT_EQ(JointIds(env.work + "Kept.zdf"), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(readIni(env.work + "Kept.zpf").readString("Project", "Title1", "?"), "From the caller");

    const std::string own = ProjectFileHeader() + "\n[Project]\nTitle1=My own\n";
    shelltest::TempFolder work2;
    work2.write("Mine.zpf", own);
    ASSERT_EQ(CreateInterfaceProject(work2.dir(), "Mine", tmp.file("if.ini"), TInterfaceForm::Simple), "");
    EXPECT_EQ(fileBytes(work2.file("Mine.zpf")), own);
    EXPECT_TRUE(TTable::IsTableFile(work2.file("Mine.zdf")));
}

// The joint is found by its exact ID; in interface mode a missing one is appended with
// the defaults of a new joint and the program's version; otherwise the project opens
// without a joint and the table is closed.
TEST(StartProject, OpensTheJointOrAppendsItInInterfaceMode)
{
    roadtest::Environment env;
    WorkDir = env.work;
    std::filesystem::create_directories(env.work);
    ASSERT_TRUE(CreateProjectFile(env.work, "P"));
    jointTable(env.work, "P", {"A", "j9", "B"});

    TStartState found;
    found.selectedProject = "P";
    found.selectedJoint = "B";
    std::vector<std::string> splash;
    EXPECT_TRUE(OpenStartProject(found, [&](const std::string& t) { splash.push_back(t); }));
    EXPECT_EQ(Project().Name(), "P");
    EXPECT_EQ(Project().CurrentJoint(), "B");
    EXPECT_EQ(DM().Joint.RecNo(), 3);
    EXPECT_TRUE(found.selectedProject.empty() && found.selectedJoint.empty());
    EXPECT_EQ(splash, std::vector<std::string>{"Opening the tables...P.zdf"});

    TStartState ordinary;
    ordinary.selectedProject = "P";
    ordinary.selectedJoint = "J9";
    Project().SetCurrentJoint("<Joint not specified>");
    EXPECT_FALSE(OpenStartProject(ordinary, {}));
    EXPECT_FALSE(DM().Joint.Active());
    EXPECT_EQ(Project().Name(), "P");
    EXPECT_EQ(Project().CurrentJoint(), "<Joint not specified>");

    TStartState caller;
    caller.callerName = "CAD";
    caller.callerFile = env.work + "if.dat";
    caller.selectedProject = "P";
    caller.selectedJoint = "J9";
    ASSERT_TRUE(OpenStartProject(caller, {}));
    EXPECT_EQ(Project().CurrentJoint(), "J9");
    TTable& t = DM().Joint;
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_EQ(t.FieldByName("Joint_ID").AsString(), "J9");
    EXPECT_EQ(t.FieldByName("Version").AsString(), VersionText);
    for (const char* off : {"Flag_St", "Flag_Wp", "Flag_Bp", "Flag_Hb", "Flag_force", "Corrosive", "WeldOptim"})
        EXPECT_FALSE(t.FieldByName(off).AsBoolean()) << off;
    EXPECT_EQ(t.FieldByName("MomentSign").AsInteger(), 1);
    for (const char* on : {"Strong_c", "Symm_b", "Symm_c", "threat_bo1", "threat_bo2", "threat_bo3",
                           "threat_bo4", "threat_bo5", "threat_bo6"})
        EXPECT_TRUE(t.FieldByName(on).AsBoolean()) << on;
    EXPECT_EQ(JointIds(env.work + "P.zdf"), (std::vector<std::string>{"A", "j9", "B", "J9"}));

    TStartState missing;
    missing.selectedProject = "Q";
    EXPECT_FALSE(OpenStartProject(missing, {}));
    EXPECT_FALSE(DM().Joint.Active());
}
