// Interface mode with moment joints that another program wrote: files written here by
// hand as a calling program writes them, in the program's star lines or in the
// library's own, handed over on the command line, the form left by Cancel and the
// program left by "Back to CAD". The library calculates the file handed back as it
// calculated the file handed over, and no record is lost; what the program cannot hold
// is said, and the caller's file is then left as it was.
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "main/calcio/tests/momentexample.h"

#include "calcio/handedfile.h"
#include "calcio/momentrecords.h"
#include "calcio/resultstate.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/datmodul.h"
#include "model/material.h"
#include "model/mylib.h"
#include "model/member.h"
#include "model/plate.h"
#include "model/project.h"
#include "shell/checks/frmchkdata.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/input/input_forces.h"
#include "shell/mainwin/frmmain.h"
#include "ui/globals.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <filesystem>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return bytes;
}

/// The results files of the moment library (RESULTS1.OUT, RESULTS2.OUT, MN.OUT) on a
/// copy of `dataFile` calculated in a folder of its own, with the directory lines of
/// the copy pointing at this machine's folders as the command-line tools set them; the
/// protocol's errors when the library refused the file.
std::string libraryResults(const std::string& dataFile)
{
    // The program directory itself, not the program's global: a test may ask the library
    // before its environment is made, after another test left the global as it found it.
    const std::string programDir = std::string(ZUB_PROGRAM_DIR) + "/";
    std::string error;
    if (!LoadCalculationLibraries(programDir, error))
        return error;
    shelltest::TempFolder work;
    work.write("Input.dat", zub::momentfile::withFolders(fileBytes(dataFile), programDir, work.dir()));
    const auto done = MomentLib().calcJoint(work.file("Input.dat"));
    std::string results;
    for (const char* name : {"RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"})
        if (zub::fileExistsNoCase(work.dir(), name))
            results += std::string("== ") + name + "\n" + fileBytes(zub::findFileNoCase(work.dir(), name));
    if (!done || *done == 0 || results.empty())
        return "refused: " + fileBytes(zub::findFileNoCase(work.dir(), "PROTOCOL.OUT"));
    return results;
}

/// A record line as a calling program writes it: the number in columns 1-4, the value
/// with two decimals in columns 6-14, the comment after eleven blanks.
std::string rec(int n, double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%4d %9.2f", n, value);
    return std::string(buf) + std::string(11, ' ') + "given by CAD";
}

/// A case's name as a test's: its letters and digits, "_" for every other character.
std::string testName(std::string name)
{
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

enum class Code { EC3, DIN };
enum class Form { Program, Library };

/// A moment joint of one kind as another program describes it: its records beside
/// those every joint has, and the star lines of its components in both forms.
struct MomentKind {
    const char* name;
    std::vector<std::pair<int, double>> records;
    std::vector<std::string> programLines;  //!< component lines of the program's form
    std::vector<std::string> libraryLines;  //!< the library's descriptions of them
    bool held;                              //!< the program holds the whole joint
};

// IPE 360 to HEB 300 in S 235 (EN 10025-2: f_y = 235 N/mm² up to 16 mm, 225 up to
// 40 mm, f_u = 360): beam web 8 and flange 12.7 mm at 235, column web 11 mm at 235,
// column flange 19 mm at 225. M20 10.9 (ISO 898-1: f_yb = 900, f_ub = 1000; stress
// area 245 mm², hole 22, head 12.5, nut 18, across corners 33.53, two washers of 3 mm
// on 37 mm).
const std::vector<std::pair<int, double>> kBoltsM20 = {
    {12, 1},     {131, 245}, {132, 22}, {133, 20},  {134, 18},   {135, 33.53},
    {136, 12.5}, {140, 6},   {141, 37}, {142, 900}, {143, 1000}, {271, 2}};

std::vector<std::pair<int, double>> withBolts(std::vector<std::pair<int, double>> records)
{
    records.insert(records.end(), kBoltsM20.begin(), kBoltsM20.end());
    return records;
}

const MomentKind kKinds[] = {
    {"welded",
     {{999, 1}, {8, 1}, {120, 8}, {121, 5}},
     {"*WELDS"},
     {},
     true},
    // An extended end plate with column web stiffeners, supplementary web plates and
    // backing plates, and forces given at the node. Configuration 1 at the strong
    // axis, beam level: M_c1 = M_b1 + M_c2 = 150 + 0 = 150 kNm; V_c1 = N_b1 - V_c2 = 0;
    // N_c1 = V_b1 + N_c2 = 100 - 200 = -100 kN.
    {"extended end plate, stiffeners, web and backing plates",
     withBolts({{999, 2}, {5, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 10}, {14, 2},
                {49, 490}, {50, 200}, {51, 20}, {52, 100}, {53, 235}, {54, 360}, {55, 50},
                {57, 50}, {58, 100}, {59, 90}, {120, 8}, {121, 5},
                {122, 10}, {123, 235}, {178, 400}, {262, 50}, {263, 25}, {268, 60},
                {124, 8}, {125, 200}, {126, 300}, {264, 30}, {265, 5}, {266, 235},
                {127, 347.3}, {128, 140}, {129, 6}, {130, 10}, {139, 262}, {267, 235},
                {150, 150}, {151, 0}, {152, -100}, {153, 0}, {154, 0}, {155, -200},
                {156, 150}, {157, 100}, {158, 0}}),
     {"*Endplate=490 x 200 x 20,  S 235", "*WELDS", "*BackingPlate=400 x 60 x 10,  S 235",
      "*WebPlate=300 x 200 x 8,  S 235", "*Stiffeners=S 235", "*BOLTS IN TENSION"},
     {"*ENDPLATE=P 490x200x20", "*BACKINGPLATES=BP 400x60x10", "*SUPWEBPLATE=WP 300x200x8",
      "*STIFFENERS=ST 262x140x10"},
     true},
    // A flush end plate: 360 + 2 x 10 mm deep, its top 10 mm above the beam.
    {"flush end plate",
     withBolts({{999, 3}, {5, 2}, {8, 1}, {49, 380}, {50, 200}, {51, 20}, {52, 10}, {53, 235},
                {54, 360}, {55, 50}, {57, 60}, {58, 70}, {59, 140}, {120, 8}, {121, 5}}),
     {"*Endplate=380 x 200 x 20,  S 235", "*WELDS", "*BOLTS IN TENSION"},
     {"*ENDPLATE=P 380x200x20"},
     true},
    // A haunch 300 mm deep under the beam, its fourth bolt row 400 mm below the third.
    {"haunch",
     withBolts({{999, 2}, {5, 1}, {8, 1}, {15, 1}, {49, 790}, {50, 200}, {51, 20}, {52, 100},
                {53, 235}, {54, 360}, {55, 50}, {57, 50}, {58, 100}, {59, 90}, {60, 400},
                {120, 8}, {121, 5}, {162, 300}, {163, 1000}, {164, 8}, {165, 12.7}, {166, 170},
                {167, 235}, {168, 360}}),
     {"*Endplate=790 x 200 x 20,  S 235", "*WELDS", "*BOLTS IN TENSION", "*Haunch=S 235"},
     {"*ENDPLATE=P 790x200x20", "*HAUNCH=IPE 360 cut"},
     true},
    // Flange cleats L 120x150x15 bolted to the column and the beam: the program neither
    // calculates nor writes them, so the caller's file is never written over.
    {"flange cleats",
     {{6, 1},     {7, 1},     {12, 1},    {13, 1},    {68, 120},  {69, 150},  {70, 15},
      {71, 15},   {72, 16},   {73, 250},  {74, 250},  {75, 100},  {76, 100},  {77, 55},
      {78, 5},    {79, 235},  {80, 235},  {81, 360},  {82, 360},  {83, 60},   {92, 40},
      {94, 120},  {95, 150},  {96, 15},   {97, 15},   {98, 16},   {99, 250},  {100, 250},
      {101, 55},  {102, 5},   {103, 235}, {104, 235}, {105, 360}, {106, 360}, {107, 60},
      {116, 40},  {118, 55},  {131, 245}, {132, 22},  {133, 20},  {134, 18},  {135, 33.53},
      {136, 12.5}, {140, 6},  {141, 37},  {142, 900}, {143, 1000}, {145, 245}, {146, 20},
      {147, 22},  {148, 800}, {149, 640}, {156, 60},  {157, 60},  {271, 2}},
     {},
     {},
     false},
};

/// The records every joint has: configuration 1, the members, the column's axial force
/// without given forces (N_c1 = V_b1 = 100 kN taken by the column below) and the partial
/// factors of the code (DIN 18800: gamma_M = 1.1 throughout, the increase of 10 % in
/// gamma_M0, written as 1.00).
std::vector<std::pair<int, double>> commonRecords(Code code, bool forcesGiven)
{
    std::vector<std::pair<int, double>> r = {
        {2, 1},      {3, 1},      {4, 1},     {177, 1},   {19, 6000}, {56, 0},   {20, 360},
        {270, 360},  {21, 170},   {22, 12.7}, {23, 8},    {24, 18},   {30, 235}, {31, 360},
        {32, 235},   {33, 360},   {220, 1},   {34, 300},  {35, 300},  {36, 19},  {37, 11},
        {38, 27},    {44, 235},   {45, 360},  {46, 225},  {47, 360},  {48, 0}};
    if (!forcesGiven) {
        r.push_back({152, 100});
        r.push_back({155, 0});
    }
    if (code == Code::EC3)
        r.insert(r.end(), {{171, 1.1}, {269, 1.1}, {172, 1.25}, {173, 1.25}});
    else
        r.insert(r.end(), {{171, 1.0}, {269, 1.1}, {172, 1.1}, {173, 1.1}});
    return r;
}

/// The file of `kind` as a calling program writes it: in the program's form the star
/// lines of the program and the records group by group, lines ended by CR LF; in the
/// library's form its descriptions, the codes 0 written out and the records in rising
/// order, lines ended by LF.
std::string handedFile(const MomentKind& kind, Code code, Form form)
{
    const char* model = code == Code::EC3 ? "EC3" : "DIN";
    bool given = false;
    for (const auto& [n, v] : kind.records)
        given = given || n == 14;
    std::vector<std::pair<int, double>> records = commonRecords(code, given);
    records.insert(records.end(), kind.records.begin(), kind.records.end());
    std::vector<std::string> lines;
    if (form == Form::Program) {
        lines = {"*Zub Interface1 Version 2.4.0   01.02.2026  09:30", "*Created=CAD 7",
                 "*AppDir=C:\\Zub\\", "*WorkDir=C:\\Projects\\Hall\\", "*ScreenLanguage=UK",
                 "*OutputLanguage=UK", std::string("*Model=") + model, "*Al_TSTUB=0",
                 "*Project=Hall", "*Project1=Hall, frame B", "*Project2=Eaves",
                 std::string("*Joint=") + kind.name, "*Joint_ID=E1", "*BeamType=IPE",
                 "*BeamSize=360", "*BeamMaterial=S 235", "*ColumnType=HEB", "*ColumnSize=300",
                 "*ColumnMaterial=S 235", "*Client=Client", "*Engineer=A. Engineer",
                 "*Date=01.02.2026", "*CorrEnv=0", "*DesignProc=1", "*MNInter=0",
                 "*MomentSign=1", "*WeldDesign=1", "*Beam=IPE 360,  S 235",
                 "*Column=HEB 300,  S 235"};
        lines.insert(lines.end(), kind.programLines.begin(), kind.programLines.end());
        for (const auto& [n, v] : records)
            lines.push_back(rec(n, v));
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        return text;
    }
    lines = {"*Zub Interface1", "*Project=Hall", "*PROJECT1=Hall, frame B", "*PROJECT2=Eaves",
             std::string("*TITLE=") + kind.name, std::string("*JOINT=") + kind.name, "*JOINT_ID=E1",
             "*ENGINEER=A. Engineer", "*DATE=01.02.2026", "*BEAM=IPE 360", "*COLUMN=HEB 300"};
    lines.insert(lines.end(), kind.libraryLines.begin(), kind.libraryLines.end());
    for (const char* l : {"*SCREENLANGUAGE=UK", "*OUTPUTLANGUAGE=UK", "*DESIGNPROC=1", "*WELDDESIGN=1",
                          "*MOMENTSIGN=1", "*MNINTER=0", "*CORRENV=0", "*APPDIR=C:\\Zub\\",
                          "*WORKDIR=C:\\Zub\\Work\\"})
        lines.push_back(l);
    lines.push_back(std::string("*MODEL=") + model);
    std::map<int, double> sorted(records.begin(), records.end());
    sorted.erase(999);  // the program's own record
    for (int zero : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        sorted.emplace(zero, 0.0);
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    for (const auto& [n, v] : sorted)
        text += rec(n, v) + "\n";
    return text;
}

/// The input form, seen modal, left with Cancel.
void cancelForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::Click(form->BtnCancel));
}

/// Starts the program as the calling program does on `file`, leaves the form by Cancel
/// and the program by "Back to CAD"; the message boxes shown on the way.
std::vector<std::string> handOverAndBack(roadtest::Environment& env, const std::string& file)
{
    roadtest::ModalAnswers answers({cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + file});
    EXPECT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    start.Main()->show();
    EXPECT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    return env.messageTexts();
}

struct KindCase {
    const MomentKind* kind;
    Code code;
    Form form;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.kind->name << (c.code == Code::EC3 ? ", EC3" : ", DIN")
        << (c.form == Form::Program ? ", the program's star lines" : ", the library's star lines");
}

std::vector<KindCase> allKindCases()
{
    std::vector<KindCase> cases;
    for (const MomentKind& kind : kKinds)
        for (Code code : {Code::EC3, Code::DIN})
            for (Form form : {Form::Program, Form::Library})
                cases.push_back({&kind, code, form});
    return cases;
}

}  // namespace

class HandedMomentJoint : public ::testing::TestWithParam<KindCase> {};

// Every kind the library takes, to both codes, in both star-line forms: the file
// handed back is the one handed over; flange cleats, which the program neither holds
// nor calculates, are refused at the start, and the caller's file stays as it was.
TEST_P(HandedMomentJoint, GoesBackWhole)
{
    const KindCase& c = GetParam();
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = handedFile(*c.kind, c.code, c.form);
    caller.write("joint.dat", handed);
    const std::string before = libraryResults(caller.file("joint.dat"));
    ASSERT_EQ(before.find("refused"), std::string::npos) << before;

    if (c.kind->held) {
        // Left by Cancel, the joint changed nothing: the file is the caller's still.
        const std::vector<std::string> messages = handOverAndBack(env, caller.file("joint.dat"));
        EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
        // The flange cleats, which the program neither holds nor calculates: refused at
        // the start, which goes on as an ordinary one; nothing is made beside the file.
        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_FALSE(answers.Saw("TFrmInput1"));
        EXPECT_FALSE(start.State().InterfaceMode());
        const std::vector<std::string> messages = env.messageTexts();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("gives flange cleats (records 6, 7)"), std::string::npos) << messages[0];
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(caller.dir()), {}), 1);
        HandedFile().Clear();
    }
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
    EXPECT_EQ(libraryResults(caller.file("joint.dat")), before);
}

INSTANTIATE_TEST_SUITE_P(
    KindsCodesAndForms, HandedMomentJoint, ::testing::ValuesIn(allKindCases()),
    [](const ::testing::TestParamInfo<KindCase>& info) {
        return testName(info.param.kind->name) + (info.param.code == Code::EC3 ? "_EC3" : "_DIN") +
               (info.param.form == Form::Program ? "_ProgramLines" : "_LibraryLines");
    });

namespace {

const MomentKind& kindNamed(const std::string& name)
{
    for (const MomentKind& k : kKinds)
        if (name == k.name)
            return k;
    throw std::logic_error("no kind " + name);
}

/// `text` with every line that begins with `head` replaced by `line` (or left out when
/// `line` is empty).
std::string replacedLine(const std::string& text, const std::string& head, const std::string& line)
{
    std::string out;
    const std::string end = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    for (const std::string& l : zub::splitLines(text)) {
        if (l.empty())
            continue;
        if (!l.starts_with(head))
            out += l + end;
        else if (!line.empty())
            out += line + end;
    }
    return out;
}

}  // namespace

// An end plate joint of another program that leaves out the program's own record of
// the connection (999): the connection follows from the end plate's code, and the joint
// opens with its plate, bolts, welds, stiffeners, web and backing plates.
TEST(InterfaceMode, AnotherProgramsEndPlateJointOpensComplete)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const MomentKind& kind = kindNamed("extended end plate, stiffeners, web and backing plates");
    caller.write("joint.dat", replacedLine(handedFile(kind, Code::EC3, Form::Program), " 999 ", ""));

    std::string connection;
    roadtest::ModalAnswers answers({[&connection](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        connection = form->LBType2->text().toStdString();
        ASSERT_TRUE(userinput::Click(form->BtnCancel));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(connection, "Extended end plate");
    const TJointData& j = start.CurrentJoint();
    EXPECT_EQ(j.Cod_Conn, 2);
    EXPECT_TRUE(j.ep->Present);
    EXPECT_DOUBLE_EQ(j.ep->h, 490.0);
    EXPECT_EQ(j.ep->Material->GetMaterialName(0), "S 235");
    EXPECT_EQ(j.ep->Bolts->n1, 3);
    EXPECT_EQ(j.ep->Bolts->Bolt.name, "M20");
    EXPECT_EQ(j.ep->Bolts->Grade().GetMaterialName(0), "10.9");
    EXPECT_EQ(j.Cod_w, 1);
    EXPECT_DOUBLE_EQ(j.ep->afb_w, 8.0);
    EXPECT_TRUE(j.flag_st && j.flag_wp && j.flag_bp);
    EXPECT_FALSE(j.hb->Present);
    EXPECT_EQ(j.MatBp->GetMaterialName(0), "S 235");
}

// A value that the program cannot hold (the throat of the second flange's weld, which
// the joint keeps equal to the first's): the program says so at the start, the joint
// opens with the rest, and "Back to CAD" leaves the caller's file as it was and says so.
TEST(InterfaceMode, ValueTheProgramCannotHoldKeepsTheCallersFile)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed =
        handedFile(kindNamed("flush end plate"), Code::EC3, Form::Program) + rec(209, 10) + "\r\n";
    caller.write("joint.dat", handed);

    const std::vector<std::string> messages = handOverAndBack(env, caller.file("joint.dat"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("flange 2 weld throat (record 209): the file gives 10 mm, the form calculates with 8 mm."),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[0].find("\"Back to CAD\" leaves the data file as it was"), std::string::npos);
    EXPECT_NE(messages[1].find(caller.file("joint.dat") + " was left as it was"), std::string::npos)
        << messages[1];
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
}

// The shipped data files in the library's own form (star lines "*BEAM=IPE 360", no
// grade named, codes 0 written out): the members come from the descriptions, the
// grades from the strengths, and a component whose code is 0 is not there. The welded
// joint passes the check. (The flange cleats' example is not taken in.)
TEST(InterfaceMode, LibraryExamplesOpenWithTheirMembersAndGrades)
{
    for (const char* example : {"welded_ec3.dat", "extended_endplate_ec3.dat", "flush_endplate_ec3.dat",
                                "both_signs_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat"}) {
        SCOPED_TRACE(example);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string bytes = fileBytes(AppDir + "examples/moment/" + example);
        ASSERT_FALSE(bytes.empty());
        caller.write("joint.dat", bytes);
        const zub::momentfile::DataFile file(bytes);
        roadtest::ModalAnswers answers({cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        TJointData& j = start.CurrentJoint();
        EXPECT_EQ(j.b->Caption, file.LibraryStar("*BEAM=").value_or("?"));
        EXPECT_EQ(j.c->Caption, file.LibraryStar("*COLUMN=").value_or("?"));
        for (const TMember* m : {j.b.get(), j.c.get()})
            EXPECT_NE(m->Material->GetMaterialName(0).rfind("S 235", 0), std::string::npos)
                << m->Material->GetMaterialName(0);
        EXPECT_EQ(j.flag_bp, file.Code(9) == 1);
        EXPECT_EQ(j.flag_wp, file.Code(10) != 0);
        EXPECT_EQ(j.flag_st, file.Code(11) != 0);
        EXPECT_EQ(j.hb->Present, file.Code(15) != 0);
        if (std::string(example) == "welded_ec3.dat") {
            TCheckInputs inputs;
            const TCheckReport report = CheckJoint(j, Project().DesignCode(), "all", inputs);
            EXPECT_EQ(report.Errors, 0) << report.Text;
        }
    }
}

// A moment file without a "*Model" line: the new project takes Eurocode 3 and the check
// says so; the form names the code, the grades named in the file stay, and the file
// goes back as it was.
TEST(InterfaceMode, FileWithoutModelTakesEurocode3AndKeepsItsGrades)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    // The beam in S 355 (EN 10025-2, up to 16 mm: f_y = 355, f_u = 470 N/mm²).
    std::string handed = handedFile(kindNamed("flush end plate"), Code::EC3, Form::Program);
    handed = replacedLine(handed, "*Model=", "");
    handed = replacedLine(handed, "*BeamMaterial=", "*BeamMaterial=S 355");
    handed = replacedLine(handed, "*Beam=", "*Beam=IPE 360,  S 355");
    for (int n : {30, 32})
        handed = replacedLine(handed, rec(n, 235).substr(0, 5), rec(n, 355));
    for (int n : {31, 33})
        handed = replacedLine(handed, rec(n, 360).substr(0, 5), rec(n, 470));
    caller.write("joint.dat", handed);

    std::string heading, beam, report;
    roadtest::ModalAnswers answers(
        {[&](QWidget* w) {
             auto* form = dynamic_cast<TFrmInput1*>(w);
             ASSERT_NE(form, nullptr) << typeid(*w).name();
             heading = form->GBoxJoint->title().toStdString();
             beam = form->LbB2->text().toStdString();
             ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
         },
         [&](QWidget* w) {
             auto* check = dynamic_cast<TFrmChkData*>(w);
             ASSERT_NE(check, nullptr) << typeid(*w).name();
             report = check->TX->toPlainText().toStdString();
             w->close();
         },
         cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_EQ(Project().DesignCode(), 1);
    EXPECT_TRUE(Project().DesignCodeAssumed());
    EXPECT_EQ(heading, " Moment joint  (Eurocode 3) ");
    EXPECT_EQ(beam, "IPE 360,  S 355");
    EXPECT_NE(report.find("named no design code: Eurocode 3 is taken"), std::string::npos) << report;
    EXPECT_EQ(start.CurrentJoint().b->Material->GetMaterialName(1), "S 355");
    EXPECT_EQ(start.CurrentJoint().c->Material->GetMaterialName(0), "S 235");

    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    // Nothing changed: the file stays the caller's, which the library reads as
    // Eurocode 3 with the grades it names.
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
}

namespace {

using calciotest::replacedOnce;

/// The error lines of a protocol (level 1), their text alone; the protocol as
/// `libraryResults` gives it for a file the library refused.
std::vector<std::string> protocolErrors(const std::string& protocol)
{
    std::vector<std::string> errors;
    const std::string_view refused = "refused: ";
    for (std::string line : zub::splitLines(protocol.starts_with(refused) ? protocol.substr(refused.size()) : protocol))
        if (line.starts_with(" 1   "))
            errors.emplace_back(zub::trim(line.substr(5)));
    return errors;
}

}  // namespace

// A folder whose name has a letter beyond ASCII: the data file of the calculation names
// it in the file's single-byte code page, with every line ended by CR LF, and the
// library finds that folder from it; "Back to CAD" changes the one value the user
// changed in the caller's file and keeps its line ends.
TEST(InterfaceMode, FileGoesBackInTheFormatsFormAndCodePage)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder top;
    const std::string folder = top.dir() + "Pr\xc3\xbc" "fhalle/";  // "Prüfhalle" in UTF-8
    const std::string file = folder + "joint.dat";
    const std::string handed = fileBytes(AppDir + "examples/moment/extended_endplate_ec3.dat");
    top.write("Pr\xc3\xbc" "fhalle/joint.dat", handed);

    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
        ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "25"));
        ASSERT_TRUE(userinput::Click(form->BtnCalc));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + file});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    ASSERT_TRUE(ResultsAvailable) << fileBytes(zub::findFileNoCase(folder, "chkdata.out"))
                                  << fileBytes(zub::findFileNoCase(folder, "PROTOCOL.OUT"));
    const std::string input = fileBytes(zub::findFileNoCase(folder, "Input.dat"));
    for (std::size_t at = input.find('\n'); at != std::string::npos; at = input.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && input[at - 1] == '\r') << "a line ended by LF alone at byte " << at;
    const std::string workLine = "*WorkDir=" + top.dir() + "Pr\xfc" "fhalle/\r\n";  // Windows-1252
    EXPECT_NE(input.find(workLine), std::string::npos) << input.substr(0, 300);
    EXPECT_TRUE(zub::fileExistsNoCase(folder, "RESULTS1.OUT"));

    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_EQ(fileBytes(file), replacedOnce(replacedOnce(handed, "  51     20.00 ", "  51     25.00 "),
                                            "*ENDPLATE=P 490x200x20", "*ENDPLATE=P 490x200x25"));
}


// A file the library refuses (a value no joint has, text where a number stands, a file
// cut in a record): the start refuses it in the library's own words, in numbers a user
// can read, and takes nothing of it in (HandOverRefused.* shows that nothing is made and
// the file stays as it was).
TEST(InterfaceMode, FileTheLibraryRefusesIsRefusedWithItsReason)
{
    const std::string plate = "  51     20.00           end plate thickness";
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> made;  // of the example
    } cases[] = {
        {"a thickness of 1e308 mm",
         [&](const std::string& e) { return replacedOnce(e, plate, "  51 1e308               end plate thickness"); }},
        {"text where a number stands", [&](const std::string& e) { return replacedOnce(e, plate, "  51    twenty"); }},
        {"a file cut in record 49", [](const std::string& e) { return e.substr(0, e.find("  49    490.00") + 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string file = c.made(fileBytes(AppDir + "examples/moment/extended_endplate_ec3.dat"));
        caller.write("joint.dat", file);
        const std::string library = libraryResults(caller.file("joint.dat"));
        const std::vector<std::string> reasons = protocolErrors(library);
        ASSERT_FALSE(reasons.empty()) << library;

        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_FALSE(answers.Saw("TFrmInput1"));
        const std::vector<std::string> messages = env.messageTexts();
        ASSERT_EQ(messages.size(), 1u);
        for (const std::string& reason : reasons)
            EXPECT_NE(messages[0].find(reason), std::string::npos) << reason << "\n" << messages[0];
        EXPECT_EQ(messages[0].find("0000000000"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("cannot hold"), std::string::npos) << messages[0];
        EXPECT_EQ(fileBytes(caller.file("joint.dat")), file);
    }
}

// The caller's file keeps every line of its own: its title, comments, star lines and a
// record the library does not read, in its order and with its line ends. Left by Cancel
// it stays byte for byte; a thickness changed in the form changes that record's value
// and the plate's description, under the caller's key and with the caller's comment.
TEST(InterfaceMode, BackToCadWritesOnlyWhatTheJointChanged)
{
    shelltest::TempFolder caller;
    std::string handed = handedFile(kindNamed("flush end plate"), Code::EC3, Form::Library);
    handed = replacedOnce(handed, "*TITLE=flush end plate\n",
                          "*TITLE=Eaves, frame B\n* drawn by CAD 7\n*CADLAYER=Level2\n");
    handed += rec(300, 4) + "\n";
    caller.write("joint.dat", handed);
    const std::string results = libraryResults(caller.file("joint.dat"));
    ASSERT_EQ(results.find("refused"), std::string::npos) << results;
    {
        roadtest::Environment env;
        env.settings();
        EXPECT_EQ(handOverAndBack(env, caller.file("joint.dat")), std::vector<std::string>{});
        EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
    }
    roadtest::Environment env;
    env.settings();
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
        ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "25"));
        ASSERT_TRUE(userinput::Click(form->BtnClose));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    const std::string back = replacedOnce(replacedOnce(handed, rec(51, 20), rec(51, 25)), "*ENDPLATE=P 380x200x20",
                                          "*ENDPLATE=P 380x200x25");
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), back);
    EXPECT_EQ(libraryResults(caller.file("joint.dat")),
              libraryResults((caller.write("changed.dat", replacedOnce(handed, rec(51, 20), rec(51, 25))),
                              caller.file("changed.dat"))));
}

// Every shipped moment example that the program calculates goes round: taken in whole
// (the bolts with the nut, head and washers the file gives), its check clean, calculated
// in the form as the library calculates the file, and handed back as it was. (The
// flange cleats' example is one the program does not hold: it is named at the start.)
TEST(InterfaceMode, ShippedMomentExamplesGoRound)
{
    for (const char* example : {"welded_ec3.dat", "extended_endplate_ec3.dat", "flush_endplate_ec3.dat",
                                "both_signs_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat"}) {
        SCOPED_TRACE(example);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string handed = fileBytes(AppDir + "examples/moment/" + example);
        caller.write("joint.dat", handed);
        const std::string results = libraryResults(caller.file("joint.dat"));
        ASSERT_EQ(results.find("refused"), std::string::npos) << results;

        std::string report;
        roadtest::ModalAnswers answers({[](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
                                        },
                                        [&report](QWidget* w) {
                                            auto* check = dynamic_cast<TFrmChkData*>(w);
                                            ASSERT_NE(check, nullptr) << typeid(*w).name();
                                            report = check->TX->toPlainText().toStdString();
                                            w->close();
                                        },
                                        [](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        EXPECT_NE(report.find("All: \t0 error(s), 0 warning(s)."), std::string::npos) << report;
        EXPECT_TRUE(ResultsAvailable) << fileBytes(zub::findFileNoCase(caller.dir(), "PROTOCOL.OUT"));
        if (!ResultsAvailable)
            continue;
        EXPECT_EQ(libraryResults(zub::findFileNoCase(caller.dir(), "Input.dat")), results);

        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        EXPECT_EQ(fileBytes(caller.file("joint.dat")), handed);
    }
}

// A stiffened joint of another program, whose file gives strengths and no grade (the
// column flange's f_y = 235 N/mm² at 19 mm, which S 235 gives only up to 16 mm) and
// no strength of the stiffeners or web plates, which the library does not read: they
// take the grade that the column's strengths are named after, and the check finds a
// material for each.
TEST(InterfaceMode, StiffenersOfAnotherProgramsJointTakeTheColumnsSteel)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string handed =
        handedFile(kindNamed("extended end plate, stiffeners, web and backing plates"), Code::EC3, Form::Library);
    handed = replacedOnce(handed, rec(46, 225), rec(46, 235));
    handed = replacedLine(replacedLine(handed, " 266 ", ""), " 267 ", "");
    caller.write("joint.dat", handed);

    std::string report;
    roadtest::ModalAnswers answers({[](QWidget* w) {
                                        auto* form = dynamic_cast<TFrmInput1*>(w);
                                        ASSERT_NE(form, nullptr) << typeid(*w).name();
                                        ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
                                    },
                                    [&report](QWidget* w) {
                                        auto* check = dynamic_cast<TFrmChkData*>(w);
                                        ASSERT_NE(check, nullptr) << typeid(*w).name();
                                        report = check->TX->toPlainText().toStdString();
                                        w->close();
                                    },
                                    cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.find("not selected"), std::string::npos) << report;
    const TJointData& j = start.CurrentJoint();
    EXPECT_TRUE(j.c->Material->IsUserMaterial);
    EXPECT_EQ(j.MatSt->GetMaterialName(0), "S 235");
    EXPECT_EQ(j.MatWp->GetMaterialName(0), "S 235");
}

namespace {

/// The shipped example `name` as another program writes it in the library's own form:
/// its star lines and records without the program's "*Project=" and "*JOINT_ID=".
std::string libraryForm(const char* example)
{
    std::string out;
    for (const std::string& line : zub::splitLines(fileBytes(AppDir + "examples/moment/" + example))) {
        const std::string up = zub::toUpperAscii(line);
        if (!up.starts_with("*PROJECT=") && !up.starts_with("*JOINT_ID="))
            out += line + "\n";
    }
    return out;
}

/// `text` with each LF line end made `end`.
std::string withEnds(const std::string& text, const std::string& end)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

/// M_j,Rd [kNm] of the results file `name` in `libraryResults`' text: the first number
/// of its line "5"; none when the library wrote no such file.
std::optional<double> mjRd(const std::string& results, const std::string& name)
{
    const auto at = results.find("== " + name + "\n");
    if (at == std::string::npos)
        return std::nullopt;
    for (const std::string& line : zub::splitLines(results.substr(at)))
        if (line.starts_with("5 "))
            return zub::parseReal(zub::trim(line.substr(1, line.find("kNm") - 1)));
    return std::nullopt;
}

/// A welded haunch (record 15 = 2) 300 mm deep under the beam of the shipped extended
/// end plate, its flange and web welds of the throats `af` and `aw` [mm] (records 169,
/// 170), which the joint has no place for.
std::string weldedHaunchFile(double af, double aw)
{
    std::string f = libraryForm("extended_endplate_ec3.dat");
    f = replacedOnce(f, rec(15, 0).substr(0, 14), rec(15, 2).substr(0, 14));
    f = replacedOnce(f, rec(49, 490).substr(0, 14), rec(49, 790).substr(0, 14));
    for (const auto& [n, v] : std::vector<std::pair<int, double>>{{60, 400}, {162, 300}, {163, 1000}, {164, 8},
                                                                 {165, 12.7}, {166, 170}, {167, 235}, {168, 360},
                                                                 {169, af}, {170, aw}})
        f += rec(n, v) + "\n";
    return f;
}

enum class Outcome {
    Calculated,  //!< taken whole: the form calculates the file as the library does
    NotHeld,     //!< taken, with values the program cannot hold named at the start
    Refused,     //!< not taken: the start names the library's reasons, or what it lacks
};

/// A file another program hands over: how the start takes it, and what the start says
/// beside the library's own words.
struct HandedFileCase {
    const char* name;
    std::function<std::string()> file;
    Outcome outcome;
    std::vector<std::string> said;
};

void PrintTo(const HandedFileCase& c, std::ostream* os) { *os << c.name; }

const std::string kPlate = "  51     20.00           end plate thickness";

const HandedFileCase kHandedFiles[] = {
    {"the library's own form", [] { return libraryForm("extended_endplate_ec3.dat"); }, Outcome::Calculated, {}},
    {"a flush end plate in the library's own form", [] { return libraryForm("flush_endplate_ec3.dat"); },
     Outcome::Calculated, {}},
    {"both moment signs in the library's own form", [] { return libraryForm("both_signs_ec3.dat"); },
     Outcome::Calculated, {}},
    {"a byte order mark", [] { return "\xEF\xBB\xBF" + libraryForm("extended_endplate_ec3.dat"); },
     Outcome::Calculated, {}},
    {"CR line ends", [] { return withEnds(libraryForm("extended_endplate_ec3.dat"), "\r"); }, Outcome::Calculated,
     {}},
    {"CR LF line ends", [] { return withEnds(libraryForm("welded_ec3.dat"), "\r\n"); }, Outcome::Calculated, {}},
    // The library takes the later line of a key: Eurocode 3, whose partial factors the
    // file gives. The start says so.
    {"a key given twice",
     [] { return replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MODEL=EC3\n", "*MODEL=DIN\n*MODEL=EC3\n"); },
     Outcome::Calculated,
     {"*MODEL= is given on 2 lines (line 14: DIN, line 15: EC3): the library and the form calculate with EC3."}},
    // The later line asks for DIN 18800 with the partial factors of Eurocode 3: named as
    // given twice, each factor, and both resistances that differ.
    {"a key given twice, the later of another code",
     [] { return replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MODEL=EC3\n", "*MODEL=EC3\n*MODEL=DIN\n"); },
     Outcome::NotHeld,
     {"*MODEL= is given on 2 lines (line 14: EC3, line 15: DIN): the library and the form calculate with DIN.",
      "gamma Mb (record 172): the file gives 1.25, the form calculates with 1.1."}},
    // A record given twice: the library takes the later line, and the start says so.
    {"a record given twice",
     [] {
         return replacedOnce(libraryForm("extended_endplate_ec3.dat"), kPlate,
                             "  51     18.00           end plate thickness\n" + kPlate);
     },
     Outcome::Calculated,
     {"end plate thickness (record 51) is given on 2 lines (line 60: 18 mm, line 61: 20 mm): the library and the form calculate "
      "with 20 mm."}},
    // A name of 90 characters: the library reads the first 60, the form holds what it
    // read, and the start says so.
    {"a joint name of 90 characters",
     [] {
         std::string name;
         for (int i = 0; i < 9; ++i)
             name += "Knee 4-B ";   // 9 characters
         name += "Knee 4-BC";
         return replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*JOINT=Joint 1\n", "*JOINT=" + name + "\n");
     },
     Outcome::Calculated,
     {"*JOINT= gives a text of 90 characters: the library and the form take its first 60, \"Knee 4-B Knee 4-B "
      "Knee 4-B Knee 4-B Knee 4-B Knee 4-B Knee 4\"."}},
    {"comments and a blank line among the records",
     [] {
         return replacedOnce(libraryForm("extended_endplate_ec3.dat"), kPlate,
                             "* the plate as drawn\n\n" + kPlate + "\n*CADLAYER=plates");
     },
     Outcome::Calculated, {}},
    {"cut 9 characters into record 57",
     [] {
         const std::string f = libraryForm("extended_endplate_ec3.dat");
         return f.substr(0, f.find("  57 ") + 9);
     },
     Outcome::Refused, {}},
    {"text where a number stands",
     [] { return replacedOnce(libraryForm("extended_endplate_ec3.dat"), kPlate, "  51    twenty"); },
     Outcome::Refused, {}},
    {"flange cleats", [] { return libraryForm("flange_cleats_ec3.dat"); }, Outcome::Refused,
     {"gives flange cleats (records 6, 7)", "leaves it as it was"}},
    // DIN 18800 asked for with the partial factors of Eurocode 3: the program calculates
    // a DIN 18800 joint with DIN 18800's (1.0 with the increase of 10 % in it, 1.1, 1.1).
    {"partial factors of another code",
     [] { return replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MODEL=EC3", "*MODEL=DIN"); },
     Outcome::NotHeld,
     {"gamma M0 (record 171): the file gives 1.1, the form calculates with 1.",
      "gamma Mb (record 172): the file gives 1.25, the form calculates with 1.1.",
      "gamma Mw (record 173): the file gives 1.25, the form calculates with 1.1."}},
    // A haunch whose weld throats the joint has no place for.
    {"the haunch's weld throats",
     [] {
         std::string f = libraryForm("extended_endplate_ec3.dat");
         f = replacedOnce(f, rec(15, 0).substr(0, 14), rec(15, 1).substr(0, 14));
         f = replacedOnce(f, rec(49, 490).substr(0, 14), rec(49, 790).substr(0, 14));
         for (const auto& [n, v] : std::vector<std::pair<int, double>>{
                  {60, 400}, {162, 300}, {163, 1000}, {164, 8}, {165, 12.7}, {166, 170}, {167, 235},
                  {168, 360}, {169, 6}, {170, 5}})
             f += rec(n, v) + "\n";
         return f;
     },
     Outcome::NotHeld,
     {"haunch flange weld throat (record 169): the file gives 6 mm, the form calculates with 0 mm.",
      "haunch weld throat (record 170): the file gives 5 mm, the form calculates with 0 mm."}},
    // A welded haunch (record 15 = 2): its weld throats widen the compression zone, so
    // the initial stiffness the form calculates differs from the library's, and the start
    // names both figures, as it names M_j,Rd for a key given twice.
    {"a welded haunch's weld throats", [] { return weldedHaunchFile(6, 5); }, Outcome::NotHeld,
     {"haunch flange weld throat (record 169): the file gives 6 mm, the form calculates with 0 mm.",
      "S_j,ini: the library gives ", " kNm/rad from the data file, the form calculates "}},
};

}  // namespace

class HandedMomentFile : public ::testing::TestWithParam<HandedFileCase> {};

// A file as other programs write it, run through the library's entry point and handed
// over: taken whole, the form calculates it as the library calculates the caller's
// file and "Back to CAD" leaves it byte for byte; taken with values the program cannot
// hold, the start names each in words with what the form calculates instead, the
// form's M_j,Rd beside the library's; not taken, the start gives the library's own
// reasons (or names the flange cleats the program does not hold) and leaves the file
// byte for byte.
TEST_P(HandedMomentFile, IsCalculatedAsTheLibraryCalculatesItOrRefusedWithItsReason)
{
    const HandedFileCase& c = GetParam();
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = c.file();
    caller.write("H1.dat", handed);
    const std::string library = libraryResults(caller.file("H1.dat"));
    const bool libraryRefuses = library.starts_with("refused");

    std::string report;
    roadtest::ModalAnswers answers(
        c.outcome == Outcome::Refused ? std::deque<roadtest::ModalAnswers::Action>{}
                                      : std::deque<roadtest::ModalAnswers::Action>{[](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                        },
                                                                                   // A check that warns (a welded
                                                                                   // haunch's welds of 0 mm) is gone on from.
                                                                                   [](QWidget* w) {
                                            if (auto* check = dynamic_cast<TFrmChkData*>(w))
                                                ASSERT_TRUE(userinput::Click(check->BtnIgnore));
                                            else
                                                w->close();
                                        }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1.dat")});
    ASSERT_TRUE(start.Run());
    const std::vector<std::string> atStart = env.messageTexts();
    if (c.outcome == Outcome::Refused) {
        ASSERT_EQ(atStart.size(), 1u) << ::testing::PrintToString(atStart);
        for (const std::string& reason : protocolErrors(library))
            EXPECT_NE(atStart[0].find(reason), std::string::npos) << reason << "\n" << atStart[0];
        EXPECT_EQ(libraryRefuses, c.said.empty()) << library.substr(0, 300);
    } else {
        ASSERT_FALSE(libraryRefuses) << library;
        // A file without a project's or joint's name makes a project named as the file,
        // the joint named by its "*JOINT=".
        EXPECT_EQ(Project().Name(), "H1");
        const auto named = zub::momentfile::DataFile(handed).TextOf(zub::momentfile::Text::Joint);
        ASSERT_TRUE(named);
        EXPECT_EQ(start.CurrentJoint().Joint_Nam, zub::trim(*named));
        EXPECT_EQ(start.CurrentJoint().Joint_ID, zub::trim(*named));
        ASSERT_TRUE(ResultsAvailable) << fileBytes(zub::findFileNoCase(caller.dir(), "PROTOCOL.OUT"));
        const std::string form = libraryResults(zub::findFileNoCase(caller.dir(), "Input.dat"));
        if (c.outcome == Outcome::Calculated) {
            if (c.said.empty())
                EXPECT_TRUE(atStart.empty()) << atStart.front();
            else
                EXPECT_EQ(atStart.size(), 1u) << ::testing::PrintToString(atStart);
            EXPECT_EQ(form, library);
        } else {
            ASSERT_EQ(atStart.size(), 1u) << ::testing::PrintToString(atStart);
            // The moment the form calculates, beside the library's on the caller's file,
            // where the two differ.
            const auto theirs = mjRd(library, "RESULTS1.OUT"), ours = mjRd(form, "RESULTS1.OUT");
            ASSERT_TRUE(theirs && ours);
            const std::string a = zub::formatFixed(*theirs, 1), b = zub::formatFixed(*ours, 1);
            if (a != b)
                EXPECT_NE(atStart[0].find("M_j,Rd: the library gives " + a + " kNm from the data file, the form "
                                          "calculates " + b + " kNm."),
                          std::string::npos)
                    << atStart[0];
            else
                EXPECT_EQ(atStart[0].find("M_j,Rd"), std::string::npos) << atStart[0];
            // And the shear resistance, where it differs too.
            const auto shear = [](const std::string& results) {
                const auto at = results.find("== RESULTS1.OUT\n");
                for (const std::string& line : zub::splitLines(results.substr(at == std::string::npos ? 0 : at)))
                    if (line.starts_with("6 "))
                        return zub::parseReal(zub::trim(line.substr(1, line.find("kN") - 1)));
                return std::optional<double>();
            };
            const auto vTheirs = shear(library), vOurs = shear(form);
            ASSERT_TRUE(vTheirs && vOurs);
            const std::string v1 = zub::formatFixed(*vTheirs, 1), v2 = zub::formatFixed(*vOurs, 1);
            if (v1 != v2)
                EXPECT_NE(atStart[0].find("V_j,Rd: the library gives " + v1 + " kN from the data file, the form "
                                          "calculates " + v2 + " kN."),
                          std::string::npos)
                    << atStart[0];
            else
                EXPECT_EQ(atStart[0].find("V_j,Rd"), std::string::npos) << atStart[0];
            // And the initial stiffness (line "7", whole kNm/rad): the form's S_j,ini of a
            // welded haunch without its welds went unnamed beside the library's.
            const auto stiffness = [](const std::string& results) {
                const auto at = results.find("== RESULTS1.OUT\n");
                for (const std::string& line : zub::splitLines(results.substr(at == std::string::npos ? 0 : at)))
                    if (line.starts_with("7 "))
                        return zub::parseReal(zub::trim(line.substr(1, line.find("kNm/rad") - 1)));
                return std::optional<double>();
            };
            const auto sTheirs = stiffness(library), sOurs = stiffness(form);
            ASSERT_TRUE(sTheirs && sOurs);
            const std::string s1 = zub::formatFixed(*sTheirs, 0), s2 = zub::formatFixed(*sOurs, 0);
            if (s1 != s2)
                EXPECT_NE(atStart[0].find("S_j,ini: the library gives " + s1 + " kNm/rad from the data file, the "
                                          "form calculates " + s2 + " kNm/rad."),
                          std::string::npos)
                    << atStart[0];
            else
                EXPECT_EQ(atStart[0].find("S_j,ini"), std::string::npos) << atStart[0];
        }
    }
    for (const std::string& s : c.said)
        EXPECT_NE(atStart.empty() ? std::string::npos : atStart[0].find(s), std::string::npos) << s;

    // Nothing changed in the form: the caller's file is the caller's still. A file the
    // start refuses is not handed back at all: the start went on as an ordinary one.
    start.Main()->show();
    if (c.outcome == Outcome::Refused) {
        EXPECT_FALSE(start.State().InterfaceMode());
        EXPECT_FALSE(start.Main()->BtnBackTo->isVisible());
    } else {
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    }
    EXPECT_EQ(fileBytes(caller.file("H1.dat")), handed);
}

INSTANTIATE_TEST_SUITE_P(HandWritten, HandedMomentFile, ::testing::ValuesIn(kHandedFiles),
                         [](const ::testing::TestParamInfo<HandedFileCase>& info) {
                             return testName(info.param.name);
                         });

// What goes back is what the user changed, in the caller's own lines: an end plate made
// thicker and the beam's moment typed anew change records 51 and 156, and the plate's
// description in the caller's wording; no force the library takes from the node's
// equilibrium is added (the file gives no forces at the node), and each line keeps its
// own end (the star lines LF, the records CR LF, the last line none).
TEST(InterfaceMode, BackToCadWritesTheEditedValuesAloneInTheCallersLines)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string handed;
    for (const std::string& line : zub::splitLines(libraryForm("extended_endplate_ec3.dat")))
        if (!line.empty())
            handed += line + (line[0] == '*' ? "\n" : "\r\n");
    handed.resize(handed.size() - 2);
    caller.write("H1.dat", handed);

    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
        ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "25"));
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetForces));
        ASSERT_TRUE(form->PageForcesMoment->ChkBoxForces->isChecked());
        ASSERT_TRUE(userinput::Type(form->PageForcesMoment->Pos.Mb1, "120"));
        ASSERT_TRUE(userinput::Click(form->BtnClose));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_DOUBLE_EQ(start.CurrentJoint().Mb1, 120.0);
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(fileBytes(caller.file("H1.dat")),
              replacedOnce(replacedOnce(replacedOnce(handed, kPlate, "  51     25.00           end plate thickness"),
                                        " 156    150.00", " 156    120.00"),
                           "*ENDPLATE=P 490x200x20", "*ENDPLATE=P 490x200x25"));
}

// Another program's flush end plate gives its HEB 260 column and its IPE 300 beam the
// same strengths, f_y = 235 and f_u = 360 N/mm²: those of S 235 (EN 1993-1-1, t up to
// 40 mm), though the material table gives S 235 only 225 N/mm² in the column's 17.5 mm
// flange (EN 10025-2, 16 < t <= 40 mm). Both members are named S 235, and the column is
// calculated with the strengths the file gives.
TEST(InterfaceMode, StrengthsOfAGradeAreNamedAsTheGrade)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("joint.dat", fileBytes(AppDir + "examples/moment/flush_endplate_ec3.dat"));
    std::string beam, column;
    roadtest::ModalAnswers answers({[&](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        beam = form->LbB2->text().toStdString();
        column = form->LbC2->text().toStdString();
        ASSERT_TRUE(userinput::Click(form->BtnCancel));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(beam, "IPE 300,  S 235");
    EXPECT_EQ(column, "HEB 260,  S 235");
    const TMetal& steel = *start.CurrentJoint().c->Material;
    EXPECT_TRUE(steel.IsUserMaterial);
    EXPECT_DOUBLE_EQ(steel.GetFy(0), 235.0);  // the flange
    EXPECT_DOUBLE_EQ(steel.GetFu(0), 360.0);
}

// A file without a description of its end plate (no "*ENDPLATE="), in the library's own
// form, with a byte order mark, CR line ends or mixed ones: the plate made thicker goes
// back as record 51 alone. Before, "*Endplate=660 x 250 x 30,  fy 265 (User defined
// material)" was put in after "*JOINT=": a line the caller never wrote and the library
// calculates nothing with.
TEST(InterfaceMode, BackToCadAddsNoDescriptionTheCallerDidNotWrite)
{
    // The shipped extended end plate in the library's own form, without "*ENDPLATE=".
    const auto plain = [] {
        std::string text;
        for (const std::string& line : zub::splitLines(libraryForm("extended_endplate_ec3.dat")))
            if (!zub::toUpperAscii(line).starts_with("*ENDPLATE="))
                text += line + "\n";
        return text;
    };
    const auto mixed = [&plain] {
        std::string text;
        for (const std::string& line : zub::splitLines(plain()))
            text += line + (line.starts_with("*") ? "\r\n" : "\n");
        return text;
    };
    const struct {
        const char* name;
        std::function<std::string()> handed;
    } cases[] = {
        {"LF", plain},
        {"a byte order mark", [&plain] { return "\xEF\xBB\xBF" + plain(); }},
        {"CR", [&plain] { return withEnds(plain(), "\r"); }},
        {"mixed", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        const std::string handed = c.handed();
        shelltest::TempFolder caller;
        caller.write("H1.dat", handed);
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
            ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
            ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "30"));
            ASSERT_TRUE(userinput::Click(form->BtnClose));
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1.dat")});
        ASSERT_TRUE(start.Run());
        ASSERT_TRUE(answers.Saw("TFrmInput1")) << ::testing::PrintToString(env.messageTexts());
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        EXPECT_EQ(fileBytes(caller.file("H1.dat")),
                  replacedOnce(handed, kPlate, "  51     30.00           end plate thickness"));
        HandedFile().Clear();
    }
}

// Forces of the positive moment (records 156, 157) under moment sign 2, which calculates
// the negative one only: neither the library nor the form calculates with them, and the
// start names each in words with its record. Before, the start said nothing and the form
// showed the negative moment's forces as 0.
TEST(InterfaceMode, ForcesOfTheMomentSignLeftOutAreNamedAtTheStart)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("H1N.dat", replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MOMENTSIGN=1\n", "*MOMENTSIGN=2\n"));
    roadtest::ModalAnswers answers({cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1N.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    ASSERT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
    const std::string& said = env.messages.front().message;
    for (const char* line : {"Mb1 (record 156): the file gives 150 kNm, which the library does not calculate with "
                             "under moment sign 2, nor does the form.",
                             "Vb1 (record 157): the file gives 100 kN, which the library does not calculate with "
                             "under moment sign 2, nor does the form."})
        EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find("record 158"), std::string::npos) << said;  // given as 0
}

// H5: a welded haunch whose weld throats the file gives (6 and 5 mm) and the joint has
// no place for: the form calculates it with throats of 0 mm, which is no weld. The
// check says so on the haunch's sheet, with what the form takes and where the throats
// can be given, where it said "OK"; Calculate shows it as a warning, and gone on from,
// calculates the joint as the library calculates the file whose throats are 0 mm: the
// same M_j,Rd and S_j,ini.
TEST(InterfaceMode, AWeldedHaunchsWeldsOfNoSizeAreSaidByTheCheck)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = weldedHaunchFile(6, 5);
    caller.write("H5.dat", handed);
    caller.write("H5-0.dat", weldedHaunchFile(0, 0));
    const std::string library = libraryResults(caller.file("H5-0.dat"));
    std::string report;
    roadtest::ModalAnswers answers({[](QWidget* w) {
                                        auto* form = dynamic_cast<TFrmInput1*>(w);
                                        ASSERT_NE(form, nullptr) << typeid(*w).name();
                                        ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                    },
                                    [&report](QWidget* w) {
                                        auto* check = dynamic_cast<TFrmChkData*>(w);
                                        ASSERT_NE(check, nullptr) << typeid(*w).name();
                                        report = check->TX->toPlainText().toStdString();
                                        ASSERT_TRUE(userinput::Click(check->BtnIgnore));
                                    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H5.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_EQ(report.find("Haunch... OK"), std::string::npos) << report;
    const auto sheet = report.find("Haunch...");
    ASSERT_NE(sheet, std::string::npos) << report;
    EXPECT_NE(report.find("The haunch is welded (record 15 = 2), but the form has no place for its weld throats: "
                          "the throats of its flange and web welds (records 169, 170) are taken as 0 mm, which is "
                          "no weld.",
                          sheet),
              std::string::npos)
        << report;
    ASSERT_TRUE(ResultsAvailable) << fileBytes(zub::findFileNoCase(caller.dir(), "PROTOCOL.OUT"));
    const std::string form = libraryResults(zub::findFileNoCase(caller.dir(), "Input.dat"));
    const auto theirs = mjRd(library, "RESULTS1.OUT"), ours = mjRd(form, "RESULTS1.OUT");
    ASSERT_TRUE(theirs && ours);
    EXPECT_EQ(zub::formatFixed(*ours, 1), zub::formatFixed(*theirs, 1));
    const auto stiffness = [](const std::string& results) {
        for (const std::string& line : zub::splitLines(results.substr(results.find("== RESULTS1.OUT\n"))))
            if (line.starts_with("7 "))
                return line;
        return std::string();
    };
    EXPECT_EQ(stiffness(form), stiffness(library));
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_EQ(fileBytes(caller.file("H5.dat")), handed);
    HandedFile().Clear();
}

// The same file (moment sign 2, the forces of the positive moment alone). With record
// 14 = 0 the library calculates it without design forces, and so does the form: "Design
// forces known" is off on the Loading page, Calculate gives the library's M_j,Rd, and
// the start says what the form takes and how to go on. Before, the box was ticked over
// forces of 0 and the check stopped for M_b1. Ticked as the start says, all forces are
// given at the node (record 14 = 2): the check refuses the negative moment of 0, as the
// library refuses it, and says where it is typed (it said the joint would be calculated,
// and the library then refused it); Cancel then leaves the caller's file as it was.
// With record 14 = 1 the file says forces are given, all of them 0 for
// the negative moment: the library calculates the joint's resistance with them, and so
// does the form (the box stays ticked, the start and the check say so): gone on from the
// check's warning, Calculate gives the library's M_j,Rd of that file. Before, the form
// refused what the library calculates.
TEST(InterfaceMode, ForcesOfTheMomentSignLeftOutAreNotTakenAsDesignForces)
{
    const std::string takesNone =
        "The form calculates the joint without design forces, as the library calculates this file: \"Design "
        "forces known\" is off on the \"Loading\" page. To check the joint against forces, tick it there and type "
        "them under \"Negative moment\".";
    const std::string takesNought =
        "The file says that design forces are given (record 14): \"Design forces known\" is ticked on the "
        "\"Loading\" page with the forces of 0 under \"Negative moment\", and the form calculates the joint with "
        "them, as the library calculates this file; its check says so. Type the forces there to check the joint "
        "against them.";
    // After "negative moment: M" and the index b1 as the check window sets it.
    const std::string checkSays = "1 = 0: the joint's resistance is calculated with the design forces as given, as "
                                  "the moment library calculates it, and no moment of this sign is checked against "
                                  "it. To check one, type it on the \"Loading\" page.";
    const std::string checkRefuses = "1 = 0: with all forces given at the node the moment library calculates the "
                                     "joint for this moment and refuses a moment of 0. Type it on the \"Loading\" "
                                     "page.";
    const struct {
        const char* name;
        int record14;
        bool tick;    //!< the user ticks "Design forces known" before Calculate
        bool known;   //!< ticked as the joint is taken in
        bool goesOn;  //!< the check's warning is gone on from (Ignore), else Cancel
        const std::string& said;
        const std::string& check;  //!< what the check says of the negative moment's M_b1
    } rows[] = {
        {"record 14 = 0, Calculate", 0, false, false, true, takesNone, checkSays},
        {"record 14 = 0, ticked, Calculate, Cancel", 0, true, false, false, takesNone, checkRefuses},
        {"record 14 = 1, Calculate, Ignore", 1, false, true, true, takesNought, checkSays},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        roadtest::Environment env;
        env.settings();
        std::string handed =
            replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MOMENTSIGN=1\n", "*MOMENTSIGN=2\n");
        handed = replacedOnce(handed, rec(14, 0).substr(0, 14), rec(14, row.record14).substr(0, 14));
        shelltest::TempFolder caller;
        caller.write("H1N.dat", handed);
        const auto theirs = mjRd(libraryResults(caller.file("H1N.dat")), "RESULTS2.OUT");
        ASSERT_TRUE(theirs);
        // The check's window shows: it repeats as a warning what the start said of the
        // forces left out.
        const bool checked = true;
        bool known = !row.known;
        std::string mb1, report;
        std::deque<roadtest::ModalAnswers::Action> actions{[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetForces));
            TForcesMomentPage& page = *form->PageForcesMoment;
            known = page.ChkBoxForces->isChecked();
            mb1 = page.Neg.Mb1->text().toStdString();
            if (row.tick) {
                ASSERT_TRUE(userinput::Click(page.ChkBoxForces));
            }
            ASSERT_TRUE(userinput::Click(form->BtnCalc));
        }};
        if (checked) {
            actions.push_back([&report, &row](QWidget* w) {
                auto* check = dynamic_cast<TFrmChkData*>(w);
                ASSERT_NE(check, nullptr) << typeid(*w).name();
                report = check->TX->toPlainText().toStdString();
                if (row.goesOn) {
                    ASSERT_TRUE(userinput::Click(check->BtnIgnore));
                } else {
                    w->close();
                }
            });
        }
        if (!row.goesOn)
            actions.push_back([](QWidget* w) {
                // Cancel asks before an edit goes: answered "Discard".
                const TMessageSink before = SetMessageSink([](const TMessageDialog&) { return mrYes; });
                cancelForm(w);
                SetMessageSink(before);
            });
        roadtest::ModalAnswers answers(std::move(actions));
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1N.dat")});
        ASSERT_TRUE(start.Run());
        ASSERT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
        const std::string said = env.messages.front().message;
        EXPECT_NE(said.find(row.said), std::string::npos) << said;
        EXPECT_EQ(known, row.known);
        EXPECT_EQ(mb1, "0.0");
        EXPECT_NE(report.find("The data file handed over: Mb1 (record 156): the file gives 150 kNm, which the library "
                              "does not calculate with under moment sign 2, nor does the form."),
                  std::string::npos)
            << report;
        if (row.tick || row.known) {
            EXPECT_NE(report.find("negative moment: M"), std::string::npos) << report;
            EXPECT_NE(report.find(row.check), std::string::npos) << report;
            EXPECT_EQ(report.find("Input not complete"), std::string::npos) << report;
        }
        if (!row.goesOn) {
            EXPECT_FALSE(ResultsAvailable);
        } else {
            ASSERT_TRUE(ResultsAvailable) << fileBytes(zub::findFileNoCase(caller.dir(), "PROTOCOL.OUT"));
            const auto ours = mjRd(libraryResults(zub::findFileNoCase(caller.dir(), "Input.dat")), "RESULTS2.OUT");
            ASSERT_TRUE(ours);
            EXPECT_EQ(zub::formatFixed(*ours, 1), zub::formatFixed(*theirs, 1));
        }
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
        EXPECT_EQ(fileBytes(caller.file("H1N.dat")), handed);
        HandedFile().Clear();
    }
}

// A moment file of the negative moment that gives the positive moment's forces too,
// handed over, calculated and stopped at the check, whose window is closed; then Cancel.
// The form holds no change of the user's: the positive moment's forces that the commit
// for the calculation dropped (the form hides them under moment sign 2) are none, and
// Cancel asks nothing. A thickness typed is a change, and Cancel asks. Before, Cancel
// asked "The joint holds changes that are not stored yet. Discard them?" of an untouched
// joint; moment sign 1 did not.
TEST(InterfaceMode, CancelAfterAStoppedCalculationAsksOnlyOfAnEdit)
{
    const struct {
        const char* name;
        const char* thickness;  //!< typed before Calculate; none for no edit
        bool asked;
    } rows[] = {{"no edit", nullptr, false}, {"the plate made 25 thick", "25", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        roadtest::Environment env;
        env.settings();
        const std::string handed =
            replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MOMENTSIGN=1\n", "*MOMENTSIGN=2\n");
        shelltest::TempFolder caller;
        caller.write("H1N.dat", handed);
        bool asked = false;
        roadtest::ModalAnswers answers({[&row](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            if (row.thickness) {
                                                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
                                                ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
                                                ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, row.thickness));
                                            }
                                            ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                        },
                                        // The check's window, warning of the forces left out: closed.
                                        [](QWidget* w) {
                                            ASSERT_NE(dynamic_cast<TFrmChkData*>(w), nullptr) << typeid(*w).name();
                                            w->close();
                                        },
                                        [&asked](QWidget* w) {
                                            const TMessageSink before = SetMessageSink([&asked](const TMessageDialog& m) {
                                                asked = asked || m.message.find("not stored yet") != std::string::npos;
                                                return mrYes;
                                            });
                                            cancelForm(w);
                                            SetMessageSink(before);
                                        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1N.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_EQ(answers.Seen().size(), 3u) << ::testing::PrintToString(answers.Seen());
        EXPECT_FALSE(ResultsAvailable);
        EXPECT_EQ(asked, row.asked);
        // Cancel gives back the joint as it came: the positive moment's forces too.
        EXPECT_DOUBLE_EQ(start.CurrentJoint().Mb1, 150.0);
        EXPECT_DOUBLE_EQ(start.CurrentJoint().ep->t, 20.0);
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_EQ(fileBytes(caller.file("H1N.dat")), handed);
        HandedFile().Clear();
    }
}

// A value the form cannot hold (gamma Mb of DIN 18800 where the file gives Eurocode 3's),
// and the plate then made thicker in the form and calculated: "Back to CAD" names the
// results as the form calculates them now. Before, it repeated the start's M_j,Rd.
TEST(InterfaceMode, BackToCadNamesTheResultsAsTheyAreNow)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = replacedOnce(libraryForm("extended_endplate_ec3.dat"), "*MODEL=EC3", "*MODEL=DIN");
    caller.write("H1.dat", handed);
    const auto theirs = mjRd(libraryResults(caller.file("H1.dat")), "RESULTS1.OUT");
    ASSERT_TRUE(theirs);
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
        ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "15"));
        ASSERT_TRUE(userinput::Click(form->BtnCalc));
    },
                                    // The check repeats what the start said: gone on from.
                                    [](QWidget* w) {
                                        auto* check = dynamic_cast<TFrmChkData*>(w);
                                        ASSERT_NE(check, nullptr) << typeid(*w).name();
                                        ASSERT_TRUE(userinput::Click(check->BtnIgnore));
                                    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1.dat")});
    ASSERT_TRUE(start.Run());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
    const auto ours = mjRd(libraryResults(zub::findFileNoCase(caller.dir(), "Input.dat")), "RESULTS1.OUT");
    ASSERT_TRUE(ours);
    const std::string now = "M_j,Rd: the library gives " + zub::formatFixed(*theirs, 1) +
                            " kNm from the data file, the form calculates " + zub::formatFixed(*ours, 1) + " kNm.";
    EXPECT_EQ(env.messages.front().message.find(now), std::string::npos);  // the plate was 20 then
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    ASSERT_EQ(env.messages.size(), 2u) << ::testing::PrintToString(env.messageTexts());
    const std::string& left = env.messages.back().message;
    EXPECT_NE(left.find("gamma Mb (record 172): the file gives 1.25, the form calculates with 1.1."), std::string::npos)
        << left;
    EXPECT_NE(left.find(now), std::string::npos) << left;
    EXPECT_EQ(fileBytes(caller.file("H1.dat")), handed);
}
