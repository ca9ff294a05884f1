// Interface mode: another program starts Zub with "/C-" and "/F-" on a file of either
// form; the project and joint are made where missing, the joint taken in and opened
// in the input form, and leaving writes it back into the caller's file, which the
// library then calculates to the same results as the file the caller handed over.
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "ui/globals.h"
#include "shell/mainwin/inputroad.h"
#include "shell/checks/frmchkdata.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include <QTextEdit>
#include "ui/qonchoices.h"
#include "calcio/handedfile.h"
#include "calcio/interfacefile.h"
#include "calcio/resultstate.h"
#include "shell/projman/projectops.h"
#include "model/userpaths.h"
#include "model/datmodul.h"
#include "model/tableconvert.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/ini.h"
#include "common/tests/foreignentry.h"
#include "main/calcio/tests/examplejoints.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace {

using roadtest::fileBytes;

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

/// What the simple library's results file in `dir` says of the joint: its resistance
/// and the check that governs it.
std::string simpleVerdict(const std::string& dir)
{
    zub::IniFile results;
    if (!results.load(zub::findFileNoCase(dir, "results1.out")))
        return "no results in " + dir;
    return results.value("Results", "Vrd").value_or("no Vrd") + " / " +
           results.value("Results", "FailureMode").value_or("no failure mode");
}

/// The verdict of the simple library on the data file `dataFile`, calculated on its own
/// in a folder of its own.
std::string libraryVerdict(const std::string& dataFile)
{
    return roadtest::simpleLibraryOn(dataFile, simpleVerdict);
}

/// The input form, seen modal, calculated with its Calculate button.
void calculateInForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::Click(form->BtnCalc));
}

/// The input form, seen modal, left with its close button (the joint kept as shown).
void leaveForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    form->BtnClose->click();
}


/// The input form completed as its user does: the frame's bracing chosen on the
/// general page (the data file does not say it), then the calculation asked for.
void completeAndCalculate(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetGeneral));
    // The first entry chosen with the keyboard: focus on it, Space.
    QRadioButton* braced = form->RGrpBrace->Button(0);
    ASSERT_TRUE(userinput::Reachable(braced));
    braced->setFocus(Qt::TabFocusReason);
    QTest::keyClick(braced, Qt::Key_Space);
    ASSERT_TRUE(braced->isChecked());
    // The end plate made wide enough for a wrench beside the column web (the check asks
    // b >= 202 mm at e2 = 50 mm).
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
    ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditB, "210"));
    ASSERT_TRUE(userinput::Click(form->BtnCalc));
}

/// The numbers of the records of a moment data file.
std::vector<int> recordNumbers(const std::string& bytes)
{
    std::vector<int> numbers;
    for (const std::string& line : zub::splitLines(bytes))
        if (!line.empty() && line[0] != '*')
            numbers.push_back(std::atoi(line.substr(0, 4).c_str()));
    return numbers;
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
    // As the program's own new joint: a record of this version, which no start converts.
    table.FieldByName("Version").SetAsString(ProgramVersionText());
    table.Post();
    table.Last();
    LoadJointFromTable(table, loaded);
    WriteInterfaceFile(table, loaded, caller.file(file));
    table.Close();
    Project().SetName("");
}

/// The answer to a window that comes after the calculation was asked for: the check's
/// report kept for the failure message, the window closed.
roadtest::ModalAnswers::Action closeKeepingReport(std::string& report)
{
    return [&report](QWidget* w) {
        if (auto* c = dynamic_cast<TFrmChkData*>(w))
            report = c->TX->toPlainText().toStdString();
        w->close();
    };
}

/// The file written back, line by line the file handed over, but for the lines that
/// begin with one of `skipped`.
void expectSameLines(const std::string& written, const std::string& handed,
                     std::initializer_list<std::string_view> skipped)
{
    const auto kept = [&](const std::string& bytes) {
        std::vector<std::string> lines;
        for (const std::string& line : zub::splitLines(bytes))
            if (std::none_of(skipped.begin(), skipped.end(), [&](std::string_view s) { return line.starts_with(s); }))
                lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> back = kept(written), over = kept(handed);
    EXPECT_EQ(back.size(), over.size());
    for (size_t i = 0; i < std::min(back.size(), over.size()); ++i)
        EXPECT_EQ(back[i], over[i]) << "line " << i + 1;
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
    EXPECT_EQ(start.Main()->DoExit->text(), QStringLiteral("&Back to CAD"));
    EXPECT_EQ(Project().Name(), "Hall");
    EXPECT_EQ(Project().CurrentJoint(), "J1");
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_EQ(start.CurrentJoint().Framing, moment ? 2 : 1);
    EXPECT_EQ(start.CurrentJoint().b->SectionSize, moment ? "360" : "300");

    start.Main()->DoExitExecute();
    const std::string written = fileBytes(caller.file("joint.dat"));
    EXPECT_EQ(written.substr(0, 16), handed.substr(0, 16));
    // A joint that the form left as it came goes back as it was handed over, the
    // moment file as well as the simple one.
    EXPECT_EQ(written, handed);
    EXPECT_EQ(calculatedNote(caller.file("joint.dat"), moment), before);
}

INSTANTIATE_TEST_SUITE_P(BothForms, InterfaceModeForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Moment" : "Simple"; });

// A file edited on machines of different habits: CR LF, LF and a CR alone each end a
// line, mixed in any order. Every form of either example is taken at the start as its
// file of LF ends is, without a word, into the same joint, and "Back" leaves it byte for
// byte. Before, a moment file of mixed ends was refused for a control character in its
// "*JOINT=".
TEST(InterfaceMode, EveryLineEndIsReadAlike)
{
    const auto joined = [](const std::vector<std::string>& lines, const std::function<const char*(std::size_t)>& end) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += lines[i] + end(i);
        return text;
    };
    const struct {
        const char* what;
        std::function<const char*(std::size_t i, std::size_t n)> end;
    } forms[] = {
        {"LF", [](std::size_t, std::size_t) { return "\n"; }},
        {"CR LF", [](std::size_t, std::size_t) { return "\r\n"; }},
        {"CR", [](std::size_t, std::size_t) { return "\r"; }},
        {"LF, CR LF and CR in turn",
         [](std::size_t i, std::size_t) {
             const char* ends[] = {"\n", "\r\n", "\r"};
             return ends[i % 3];
         }},
        {"CR but one line CR LF", [](std::size_t i, std::size_t n) { return i == n / 2 ? "\r\n" : "\r"; }},
    };
    for (const char* example : {"moment/extended_endplate_ec3.dat", "simple/finplate-ec3.ini"}) {
        const bool moment = std::string_view(example).starts_with("moment");
        const std::vector<std::string> lines =
            zub::splitLines(fileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/") + example));
        ASSERT_GT(lines.size(), 10u);
        std::string expected;
        for (const auto& f : forms) {
            SCOPED_TRACE(std::string(example) + ", " + f.what);
            roadtest::Environment env;
            env.settings();
            shelltest::TempFolder caller;
            const std::string handed = joined(lines, [&](std::size_t i) { return f.end(i, lines.size()); });
            caller.write("joint.dat", handed);
            roadtest::ModalAnswers answers({leaveForm});
            TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
            ASSERT_TRUE(start.Run());
            EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
            ASSERT_TRUE(answers.Saw("TFrmInput1"));
            // The joint as the program holds it: its data file, but for the line of the
            // time it was written and those naming this run's folders.
            const std::string text = moment ? MomentInterfaceText(DM().Joint, start.CurrentJoint())
                                            : SimpleInterfaceText(DM().Joint, start.CurrentJoint());
            std::string held = Project().Name() + "\n";
            for (const std::string& line : zub::splitLines(text))
                if (line.find(caller.dir()) == std::string::npos && line.find(AppDir) == std::string::npos &&
                    !line.starts_with("*Zub Interface1") && !line.starts_with("; Zub Interface2") &&
                    line.find("created by Zub") == std::string::npos)
                    held += line + "\n";
            if (expected.empty())
                expected = held;
            else
                EXPECT_EQ(held, expected);
            start.Main()->DoExitExecute();
            EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
        }
    }
}

// After a hand-over the next ordinary start opened the caller's folder as the user's
// working directory: the user's own folder, project and joint stay in the settings, and
// the next start opens that folder again.
TEST(InterfaceMode, TheUsersOwnFolderStaysForTheNextStart)
{
    roadtest::Environment env;
    env.settings("Mine", "M1");
    shelltest::TempFolder caller;
    storedProject(caller, /*moment=*/true, "joint.dat");
    {
        roadtest::ModalAnswers answers({leaveForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        ASSERT_EQ(WorkDir, caller.dir());
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    }
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(SettingsFilePath()));
    EXPECT_EQ(ini.readString("Program", "WorkDirectory"), env.work);
    EXPECT_EQ(ini.readString("Program", "Project"), "Mine");
    EXPECT_EQ(ini.readString("Program", "Joint"), "M1");

    roadtest::ModalAnswers answers;
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    EXPECT_EQ(WorkDir, env.work);
}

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
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_EQ(start.CurrentJoint().Framing, 1);
    EXPECT_EQ(start.CurrentJoint().Cod_Conn, 12);
    EXPECT_EQ(start.CurrentJoint().Joint_Nam, "Beam IPE 300 to column HEB 200 flange, double web cleats");
    // Sections by their captions, the angle by its legs and thickness, the bolts by the
    // first word of theirs.
    const TJointData& joint = start.CurrentJoint();
    EXPECT_EQ(joint.c->SectionSize, "200");
    EXPECT_EQ(joint.cl2->Angle->size, "90x90x8");
    EXPECT_DOUBLE_EQ(joint.cl2->Angle->L, 200.0);
    EXPECT_EQ(joint.cl2->ColumnBolts->Bolt.name, "M20");
    EXPECT_EQ(joint.cl2->ColumnBolts->n2, 2);
    EXPECT_EQ(joint.cl2->BeamBolts->Grade().GetMaterialName(0), "8.8");
}

// A simple file with a value the joint cannot hold (a pitch list one item short, which
// the library reads with a last distance of 0): one message names it, and the joint
// opens with what the program holds, the file kept as it was.
TEST(InterfaceMode, SimpleFileWithABadValueSaysWhichOne)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string example = fileBytes(AppDir + "examples/simple/cleats-din.ini");
    example.replace(example.find("[Project]\n"), 10, "[Project]\nName=Hall\n");
    example.replace(example.find("pl1=50,100,50"), 13, "pl1=50,100");
    caller.write("c.ini", example);
    roadtest::ModalAnswers answers({leaveForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("c.ini")});
    ASSERT_TRUE(start.Run());
    ASSERT_EQ(env.messageTexts().size(), 1u);
    EXPECT_NE(env.messageTexts().front().find("[Cleats] pl1: the file gives 50,100, Zub holds 50,100,50."),
              std::string::npos)
        << env.messageTexts().front();
    EXPECT_TRUE(HandedFile().WhyKept().find("[Cleats] pl1") != std::string::npos) << HandedFile().WhyKept();
    HandedFile().Clear();
}

// A hand-written cleat file that leaves out the last distance of a list: the supporting
// leg's toe (its list runs from the heel: 40 to the bolts; the leg 90 wide leaves
// 90 - 40 = 50 to the toe), or the beam leg's edge below its last row (the cleat 200
// long: 200 - 50 - 100 = 50). The start says what is taken, the user calculates in the
// form, and the form's result is what the library calculates of that same file, and of
// the file written in full.
TEST(InterfaceMode, SimpleFileWithoutALastDistanceCalculatesAsTheLibrary)
{
    const struct {
        const char* full;
        const char* given;
        const char* said;
    } cases[] = {
        {"pl2=40,50", "pl2=40", "[Cleats] pl2: the file gives 40, Zub holds 40,50."},
        {"pr1=50,100,50", "pr1=50,100", "[Cleats] pr1: the file gives 50,100, Zub holds 50,100,50."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller, whole;
        std::string example = fileBytes(AppDir + "examples/simple/cleats-din.ini");
        ASSERT_NE(example.find(c.full), std::string::npos);
        example.replace(example.find("[Project]\n"), 10, "[Project]\nName=Hall\n");
        whole.write("c.ini", example);
        example.replace(example.find(c.full), std::string_view(c.full).size(), c.given);
        caller.write("c.ini", example);
        const std::string fromFile = libraryVerdict(caller.file("c.ini"));
        ASSERT_NE(fromFile.find(" kN"), std::string::npos) << fromFile;
        EXPECT_EQ(fromFile, libraryVerdict(whole.file("c.ini")));

        // The check repeats what the start said, as a warning, and is gone on from.
        std::string report;
        roadtest::ModalAnswers answers({calculateInForm, [&report](QWidget* w) {
                                            auto* check = dynamic_cast<TFrmChkData*>(w);
                                            ASSERT_NE(check, nullptr) << typeid(*w).name();
                                            report = check->TX->toPlainText().toStdString();
                                            ASSERT_TRUE(userinput::Click(check->BtnIgnore));
                                        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("c.ini")});
        ASSERT_TRUE(start.Run());
        ASSERT_EQ(env.messageTexts().size(), 1u);
        EXPECT_NE(env.messageTexts().front().find(c.said), std::string::npos) << env.messageTexts().front();
        EXPECT_EQ(std::count_if(answers.Seen().begin(), answers.Seen().end(),
                                [](const std::string& seen) { return seen.find("TFrmChkData") != std::string::npos; }),
                  1)
            << ::testing::PrintToString(answers.Seen()) << " " << report;
        EXPECT_NE(report.find("The data file handed over: " + std::string(c.said)), std::string::npos) << report;
        ASSERT_TRUE(ResultsAvailable);
        EXPECT_EQ(simpleVerdict(WorkDir), fromFile);
        HandedFile().Clear();
    }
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

// A complete moment data file handed over for a joint that the caller's project does
// not hold yet: the joint comes in whole (plate, bolts, welds, member grades), the user
// completes it in the form and calculates, and the file written back on leaving holds
// every strength and the welds, and calculates as the file handed over.
TEST(InterfaceMode, CompleteMomentFileIsCalculatedAndWrittenBackWhole)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder made, caller;
    storedProject(made, /*moment=*/true, "joint.dat");
    const std::string handed = fileBytes(made.file("joint.dat"));
    caller.write("joint.dat", handed);

    std::string report;
    roadtest::ModalAnswers answers({completeAndCalculate, closeKeepingReport(report)});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    std::string seen;
    for (const std::string& s : answers.Seen())
        seen += s + " ";
    EXPECT_EQ(answers.Seen().size(), 1u) << seen << " check " << LastCheckResult << " " << report << " "
                                         << fileBytes(caller.file("PROTOCOL.OUT"));
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_TRUE(ResultsAvailable);
    const TJointData& joint = start.CurrentJoint();
    EXPECT_DOUBLE_EQ(joint.ep->h, 490.0);
    EXPECT_EQ(joint.ep->Bolts->n1, 3);
    EXPECT_EQ(joint.Cod_w, 1);

    // Back to the caller through the main window's button, the window shown as the
    // program shows it after its start.
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    const std::string written = fileBytes(caller.file("joint.dat"));
    EXPECT_EQ(written.find("-1.00"), std::string::npos) << written;
    const std::vector<int> records = recordNumbers(written);
    for (int r : {8, 30, 31, 44, 45, 49, 57, 120, 121, 131})
        EXPECT_NE(std::find(records.begin(), records.end(), r), records.end()) << "record " << r;
    // Line by line the file handed over, but for the time stamp, the caller's name, the
    // working folder, and the bracing and plate width that the user gave, with the edge
    // distance across that takes up the width (the gauge of 100 mm stays: (210 - 100) / 2
    // = 55 mm). The forces are not given: the column's axial force that the first file
    // derived from a beam shear the file does not carry (record 152) cannot come back.
    expectSameLines(written, handed,
                    {"*Zub Interface1", "*Created=", "*WorkDir=", " 177 ", "  50 ", "  55 ", "*Endplate=", " 152 "});
    EXPECT_NE(written.find("\n  55     55.00"), std::string::npos) << written;
}

// A complete simple file handed over for a joint that the caller's project does not hold
// yet: the joint comes in whole (members, plate, bolts and their pitches, grades, weld,
// shear), is calculated from the form as it came, and the file written back on leaving
// is the file handed over and calculates as it did.
TEST(InterfaceMode, CompleteSimpleFileIsCalculatedAndWrittenBackWhole)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder made, caller;
    storedProject(made, /*moment=*/false, "joint.ini");
    const std::string handed = fileBytes(made.file("joint.ini"));
    caller.write("joint.ini", handed);
    const std::string before = calculatedNote(caller.file("joint.ini"), /*moment=*/false);
    ASSERT_NE(before.find("IPE 300"), std::string::npos) << before;

    std::string report;
    roadtest::ModalAnswers answers({calculateInForm, closeKeepingReport(report)});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(answers.Seen().size(), 1u) << answers.Seen().back() << " " << report;
    EXPECT_EQ(JointIds(caller.file("Hall.zdf")), std::vector<std::string>{"J1"});
    EXPECT_TRUE(ResultsAvailable);
    const TJointData& joint = start.CurrentJoint();
    EXPECT_DOUBLE_EQ(joint.ep->h, 200.0);
    EXPECT_EQ(joint.ep->Bolts->n1, 2);
    EXPECT_EQ(joint.ep->Bolts->Bolt.name, "M20");
    EXPECT_EQ(joint.Cod_w, 1);

    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    const std::string written = fileBytes(caller.file("joint.ini"));
    // Line by line the file handed over, but for the time stamp, the caller's name and
    // the working folder.
    expectSameLines(written, handed, {"; This file has been created", "Created=", "WorkDir="});
    EXPECT_EQ(calculatedNote(caller.file("joint.ini"), /*moment=*/false), before);
}

// In the caller's folder, where the calculation writes its data file, "Input.dat" is a
// link to a file of the user's elsewhere: Calculate writes nothing through it, the
// message names it, the link and the file stay as they were, and no results show. Once
// the link is gone, Calculate gives the results.
TEST(InterfaceMode, CalculateWritesNoDataFileThroughALink)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder made, caller, elsewhere;
    storedProject(made, /*moment=*/false, "joint.ini");
    caller.write("joint.ini", fileBytes(made.file("joint.ini")));
    const zubtest::ForeignEntry link(zubtest::Foreign::Link, caller.file("Input.dat"), elsewhere.file("mine.txt"));
    ASSERT_TRUE(link.made());

    const auto calculateThenClose = [](QWidget* w) {
        calculateInForm(w);
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        ASSERT_TRUE(userinput::Click(form->BtnClose));
    };
    {
        roadtest::ModalAnswers answers({calculateThenClose});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        const std::vector<std::string> said = env.messageTexts();
        ASSERT_FALSE(said.empty());
        EXPECT_NE(said.front().find(caller.file("Input.dat") + " is a link"), std::string::npos) << said.front();
        EXPECT_FALSE(ResultsAvailable);
        EXPECT_FALSE(answers.Saw("stuck"));
        link.expectUnchanged();
    }

    std::filesystem::remove(caller.file("Input.dat"));
    env.messages.clear();
    roadtest::ModalAnswers answers({calculateInForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_FALSE(answers.Saw("stuck"));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(caller.file("Input.dat"))));
}
