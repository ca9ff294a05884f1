// Interface mode: another program starts Zub with "/C-" and "/F-" on a file of either
// form; the project and joint are made where missing, the joint taken in and opened
// in the input form, and leaving writes it back into the caller's file, which the
// library then calculates to the same results as the file the caller handed over.
#include "startup.h"

#include "roadtest.h"

#include "frminput1.h"
#include "frmmain.h"
#include "projectops.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/ini.h"
#include "main/calcio/tests/examplejoints.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return bytes;
}

/// The calculation note of a data file, written by the real library into a folder of
/// its own; its header lines (the date and time of the run) left out.
std::string calculatedNote(const std::string& dataFile, bool moment)
{
    std::string error;
    if (!LoadCalculationLibraries(AppDir, error))
        return error;
    shelltest::TempFolder work;
    std::string bytes = fileBytes(dataFile);
    if (moment) {
        // The moment library writes where the file's "*WORKDIR" line says.
        std::string data;
        for (const std::string& line : zub::splitLines(bytes))
            data += zub::toUpperAscii(line).starts_with("*WORKDIR=") ? "*WORKDIR=" + work.dir() + "\n"
                                                                      : line + "\n";
        bytes = data;
    }
    work.write("Input.dat", bytes);
    const std::string input = work.file("Input.dat");
    if (moment)
        MomentLib().calcJoint(input);
    else
        SimpleLib().calcJoint(AppDir, work.dir(), input);
    std::string note;
    for (const std::string& line : zub::splitLines(fileBytes(zub::findFileNoCase(work.dir(), "calcnote1.out"))))
        note += line + "\n";
    return note;
}

/// The input form, seen modal, left with its close button (the joint kept as shown).
void leaveForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    form->BtnClose->click();
}


/// The project "Hall" in `caller` holding the delivered example joint of one form (the
/// extended end plate or the header plate) as joint "J1", and its interface file
/// `file` written as the program writes it.
void storedProject(const shelltest::TempFolder& caller, bool moment, const std::string& file)
{
    WorkDir = caller.dir();
    ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
    ASSERT_TRUE(CreateProjectFile(caller.dir(), "Hall"));
    Project().SetName("");
    Project().SetName("Hall");
    Project().SetDesignCode(1);
    TJointData stored, loaded;
    if (moment)
        calciotest::exampleEndPlateJoint(stored);
    else
        calciotest::exampleHeaderPlateJoint(stored);
    ASSERT_TRUE(Project().Save());
    CreateJointTable(caller.dir(), "Hall.zdf");
    TTable& table = DM().Joint;
    table.SetFileName(caller.file("Hall.zdf"));
    table.Open();
    table.Append();
    stored.SaveToTable(table);
    stored.SaveInputColumns(table);
    table.Post();
    table.Last();
    LoadJointFromTable(table, loaded);
    WriteInterfaceFile(table, loaded, caller.file(file));
    table.Close();
    Project().SetName("");
}

}  // namespace

class InterfaceModeForms : public ::testing::TestWithParam<bool> {};

// A joint the project holds already: the caller's file brings its identity and
// geometry, the rest comes from the table, the form opens on it, and the file written
// back on leaving calculates as the one handed over.
TEST_P(InterfaceModeForms, JointOfTheProjectGoesBackToTheCaller)
{
    const bool moment = GetParam();
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    storedProject(caller, moment, "joint.dat");
    const std::string handed = fileBytes(caller.file("joint.dat"));
    ASSERT_EQ(handed.substr(0, 16), moment ? "*Zub Interface1 " : "; Zub Interface2");
    const std::string before = calculatedNote(caller.file("joint.dat"), moment);
    ASSERT_NE(before.find(moment ? "IPE 360" : "IPE 300"), std::string::npos) << before;

    roadtest::ModalAnswers answers({leaveForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/c-CAD", "/f-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    EXPECT_EQ(WorkDir, caller.dir());
    EXPECT_EQ(CallerFile, caller.file("joint.dat"));
    EXPECT_EQ(ProgramTitle, "CAD-Zub");
    EXPECT_EQ(start.Main()->DoExit->text(), QStringLiteral("Back to CAD"));
    EXPECT_EQ(Project().Name(), "Hall");
    EXPECT_EQ(Project().CurrentJoint(), "J1");
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_EQ(start.CurrentJoint().Framing, moment ? 2 : 1);
    EXPECT_EQ(start.CurrentJoint().b->SectionSize, moment ? "360" : "300");

    start.Main()->DoExitExecute();
    const std::string written = fileBytes(caller.file("joint.dat"));
    EXPECT_EQ(written.substr(0, 16), handed.substr(0, 16));
    EXPECT_NE(written.find("Created=Zub for CAD"), std::string::npos);
    EXPECT_EQ(calculatedNote(caller.file("joint.dat"), moment), before);
}

INSTANTIATE_TEST_SUITE_P(BothForms, InterfaceModeForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Moment" : "Simple"; });

// A file naming a project that does not exist: the project is made from the file, its
// joint appended and taken in, and the form opens on it.
TEST(InterfaceMode, SimpleFileMakesProject)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string example = fileBytes(AppDir + "examples/simple/cleats-din.ini");
    ASSERT_FALSE(example.empty());
    example.replace(example.find("[Project]\n"), 10, "[Project]\nName=Hall\n");
    caller.write("c.ini", example);
    roadtest::ModalAnswers answers({leaveForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("c.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    EXPECT_EQ(Project().Name(), "Hall");
    EXPECT_EQ(Project().Title1(), "Example hall, frame A");
    EXPECT_EQ(Project().DesignCode(), 2);
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_EQ(start.CurrentJoint().Framing, 1);
    EXPECT_EQ(start.CurrentJoint().Cod_Conn, 12);
    EXPECT_EQ(start.CurrentJoint().Joint_Nam, "Beam IPE 300 to column HEB 200 flange, double web cleats");
}

// A moment file naming a project that does not exist: the project and its joint are
// made from it, and the form opens on the new joint.
TEST(InterfaceMode, MomentFileMakesProject)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string example = fileBytes(AppDir + "examples/moment/welded_ec3.dat");
    ASSERT_FALSE(example.empty());
    caller.write("w.dat", example);
    roadtest::ModalAnswers answers({leaveForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("w.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    EXPECT_EQ(Project().Name(), "Example hall");
    EXPECT_EQ(Project().DesignCode(), 1);
    EXPECT_DOUBLE_EQ(Project().GammaM0(), 1.1);
    EXPECT_EQ(JointIds(caller.file("Example hall.zdf")), std::vector<std::string>{"J2"});
    EXPECT_EQ(start.CurrentJoint().Framing, 2);
    EXPECT_EQ(start.CurrentJoint().Joint_Nam, "Joint 2");
    EXPECT_EQ(start.CurrentJoint().Cod_Cfg, 1);
}
