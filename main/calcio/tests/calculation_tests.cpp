// The calculation call with the real libraries: a joint from the model written and
// calculated to the results of the hand-written example joints, failures left in the
// protocol, the refused connections, and what the calculation window is told.
#include "calciotest.h"
#include "examplejoints.h"
#include "calcio/keptresults.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/runcalculation.h"

#include "model/checkreport.h"
#include "model/detailing.h"

#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/ini.h"
#include "common/tests/filesizelimit.h"
#include "common/tests/smalldisk.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <chrono>
#include <thread>
#include <set>

using calciotest::CalcEnv;
using calciotest::fileLines;
using jointsamples::Kind;
using calciotest::exampleEndPlateJoint;
using calciotest::exampleHeaderPlateJoint;

namespace {

/// The libraries of the program directory, loaded once for the whole test program.
class Libraries : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
    }
};
const auto* const libraries = ::testing::AddGlobalTestEnvironment(new Libraries);

/// The first number after the tag of the result line tagged `tag` ("5" MjRd [kNm],
/// "6" VjRd [kN], "7" Sj,ini [kNm/rad]) in RESULTS1.OUT of `dir`.
double resultValue(const std::string& dir, char tag)
{
    for (const std::string& line : fileLines(zub::findFileNoCase(dir, "RESULTS1.OUT")))
        if (!line.empty() && line[0] == tag)
            return std::strtod(line.c_str() + 1, nullptr);
    ADD_FAILURE() << "no result line " << tag << " in " << dir;
    return 0.0;
}

std::map<char, double> momentResults(const std::string& dir)
{
    return {{'5', resultValue(dir, '5')}, {'6', resultValue(dir, '6')}, {'7', resultValue(dir, '7')}};
}

void expectWithinPerMille(const std::map<char, double>& actual, const std::map<char, double>& expected)
{
    for (const auto& [tag, value] : expected) {
        ASSERT_GT(value, 0.0) << tag;
        EXPECT_NEAR(actual.at(tag), value, 0.001 * value) << "result line " << tag;
    }
}

/// The example data file with its directory lines pointing at this machine's folders
/// and the records in `replace` given the stated values.
std::string preparedExample(const std::string& name, const std::map<int, double>& replace)
{
    std::string text;
    for (std::string line : fileLines(std::string(ZUB_SOURCE_DIR) + "/data/examples/" + name)) {
        const std::string upper = zub::toUpperAscii(line);
        if (upper.rfind("*APPDIR=", 0) == 0)
            line = "*APPDIR=" + AppDir;
        else if (upper.rfind("*WORKDIR=", 0) == 0)
            line = "*WORKDIR=" + WorkDir;
        else if (!line.empty() && line[0] != '*') {
            const int record = std::atoi(line.substr(0, 4).c_str());
            if (const auto it = replace.find(record); it != replace.end())
                line = calciotest::rec(record, it->second, "aligned with the delivered tables");
        }
        text += line + "\n";
    }
    return text;
}

TEST(Calculation, MomentJointFromTheModelGivesTheExamplesResults)
{
    CalcEnv env;
    TJointData j;
    exampleEndPlateJoint(j);
    env.store(j, /*forcesGiven=*/false);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());
    ASSERT_TRUE(RunCalculation(j)) << ::testing::PrintToString(fileLines(env.work.file("PROTOCOL.OUT")));
    const auto written = momentResults(WorkDir);

    // The example calculated in a folder of its own. Where the example's author took
    // other values than the delivered tables give, the tables hold: EN 10025-2 gives
    // S 235 of a 19 mm flange (16 < t <= 40) fy = 225 N/mm2; ISO 4032 gives the nut of
    // M20 m = 18 mm.
    TempDir exampleDir;
    WorkDir = exampleDir.path() + "/";
    const std::string example = exampleDir.file("Input.dat");
    ASSERT_TRUE(zub::writeUserFile(
        example, preparedExample("moment/extended_endplate_ec3.dat", {{46, 225.0}, {134, 18.0}})));
    ASSERT_EQ(MomentLib().calcJoint(example), 1);
    expectWithinPerMille(written, momentResults(WorkDir));
}

// The rows beside the beam's flanges, one joint after another: what the form accepts the
// library calculates. The example's extended end plate (100 above the IPE 360, tf 12.7,
// flange welds a_f = 8, M20 with washers s = 37, holes d0 = 22; rows at 50, 50 + p1,
// 240 + x). By hand, the form keeps the washer clear of the weld:
//   row 2: 50 + p1 >= 100 + 12.7 + 8 x 1.41421 + 37/2 = 142.5137, p1 >= 92.5137;
//   row 3: 240 + x <= 100 + 360 - 12.7 - 11.3137 - 18.5 = 417.4863.
// The library keeps the hole clear, d0/2 = 11 in place of s/2: p1 >= 85.0137 and row 3
// at 424.9863 at most, so a row between the two limits is refused by the form alone and
// a row the form accepts is calculated.
TEST(Calculation, RowsBesideTheFlangesThatTheFormAcceptsAreCalculated)
{
    CalcEnv env;
    const TCheckInputs inputs;
    const struct Case {
        double p1, p2;       // the rows at 50, 50 + p1, 50 + p1 + p2
        const char* finding;  // the form's: the washer too close to the upper (Eep15) or
                              // lower flange (Eep16); "" none
        bool libraryAccepts;  // the hole clear of the weld
    } cases[] = {
        {100, 90, "", true},         // the example
        {93, 97, "", true},          // row 2 0.49 mm beyond the form's least, 92.51
        {92, 98, "Eep15", true},     // between the limits
        {85, 105, "Eep15", false},   // within the hole's least, 85.01
        {100, 267, "", true},        // row 3 at 417, the form's greatest 417.49
        {100, 268, "Eep16", true},   // at 418, between the limits
        {100, 275, "Eep16", false},  // at 425, beyond the hole's greatest 424.99
        {100, 90, "", true},         // the example again, after two refusals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "p1 " << c.p1 << ", p2 " << c.p2);
        TJointData j;
        calciotest::exampleEndPlateJoint(j);
        j.Braced = 1;
        ASSERT_EQ(j.ep->Bolts->Bolt.WasherDiameter, 37.0);
        j.ep->Bolts->p1 = {50, c.p1, c.p2};
        const TCheckReport check = CheckJoint(j, 1, "all", inputs);
        const bool formAccepts = *c.finding == '\0';
        EXPECT_EQ(check.Errors == 0, formAccepts) << check.Text;
        if (!formAccepts) {
            EXPECT_NE(check.Text.find(LangText("CheckData", c.finding)), std::string::npos) << check.Text;
        }
        env.store(j, /*forcesGiven=*/false);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        const bool calculated = RunCalculation(j);
        const auto protocol = fileLines(zub::findFileNoCase(WorkDir, "PROTOCOL.OUT"));
        EXPECT_EQ(calculated, c.libraryAccepts) << ::testing::PrintToString(protocol);
        EXPECT_EQ(std::any_of(protocol.begin(), protocol.end(),
                              [](const std::string& l) { return l.find("with its hole in the weld of the") != std::string::npos; }),
                  !c.libraryAccepts)
            << ::testing::PrintToString(protocol);
        if (formAccepts) {
            EXPECT_TRUE(calculated);
        }
    }
}

TEST(Calculation, ForcesNotGivenAreNotInTheNote)
{
    // The loading page greys every force of a joint whose forces are not given, and the
    // calculation takes none; the file still carries the column's axial force from the
    // node's equilibrium (Nc1 = Vb1 = 100 kN). The note lists no force either, and its
    // web stress has no axial part.
    CalcEnv env;
    TJointData j;
    exampleEndPlateJoint(j);
    env.store(j, /*forcesGiven=*/false);
    const std::vector<std::string> file = env.write(j);
    EXPECT_THAT(file, ::testing::Contains(::testing::StartsWith(" 152    100.00")));
    ASSERT_TRUE(RunCalculation(j)) << ::testing::PrintToString(fileLines(env.work.file("PROTOCOL.OUT")));
    const std::vector<std::string> note = fileLines(zub::findFileNoCase(WorkDir, "CALCNOTE1.OUT"));
    ASSERT_FALSE(note.empty());
    EXPECT_THAT(note, ::testing::Not(::testing::Contains(::testing::HasSubstr("Design forces"))));
    EXPECT_THAT(note, ::testing::Not(::testing::Contains(::testing::HasSubstr("Sigma,N"))));
}

/// Vj,Rd of the simple joint in results1.out of `dir`: the number after "= ".
double simpleShearResistance(const std::string& dir)
{
    zub::IniFile ini;
    EXPECT_TRUE(ini.load(zub::findFileNoCase(dir, "results1.out")));
    const std::string vrd = ini.readString("Results", "Vrd");
    const auto eq = vrd.find("= ");
    EXPECT_NE(eq, std::string::npos) << vrd;
    return eq == std::string::npos ? 0.0 : std::strtod(vrd.c_str() + eq + 2, nullptr);
}

TEST(Calculation, SimpleJointFromTheModelGivesTheExamplesResult)
{
    CalcEnv env;
    TJointData j;
    exampleHeaderPlateJoint(j);
    env.store(j, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());
    ASSERT_TRUE(RunCalculation(j)) << ::testing::PrintToString(fileLines(env.work.file("protocol.out")));
    const double written = simpleShearResistance(WorkDir);

    TempDir exampleDir;
    const std::string work = exampleDir.path() + "/";
    ASSERT_EQ(SimpleLib().calcJoint(AppDir, work,
                                    std::string(ZUB_SOURCE_DIR) + "/data/examples/simple/headerplate-ec3.ini"),
              true);
    const double expected = simpleShearResistance(work);
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(written, expected, 0.001 * expected);
}

// The form's calculation of a simple joint on a German screen: the data file it writes
// names the screen's language, and the library's reasons come in German.
TEST(Calculation, SimpleJointsReasonsAreInTheScreensLanguage)
{
    CalcEnv env;
    const std::string before = ProgramLanguageCode();
    struct LanguageAfter {
        std::string code;
        ~LanguageAfter() { SetProgramLanguage(code); }
    } after{before};
    ASSERT_TRUE(SetProgramLanguage("DE"));
    TJointData j;
    exampleHeaderPlateJoint(j);
    j.ep->SetT(0.0);  // a header plate without thickness: the library stops
    env.store(j, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());

    EXPECT_FALSE(RunCalculation(j));
    const auto protocol = fileLines(zub::findFileNoCase(WorkDir, "protocol.out"));
    ASSERT_FALSE(protocol.empty());
    EXPECT_THAT(protocol.front(), ::testing::MatchesRegex("1Datenfehler: \\[Plate1\\] t = 0 mm unterschreitet 1 mm: .*"))
        << ::testing::PrintToString(protocol);
    for (const std::string& line : protocol)
        EXPECT_EQ(line.find("Data error"), std::string::npos) << line;
}

// A fin plate of a DIN 18800 project in the grade S235 DIN: every part is calculated with
// DIN 18800-1 Table 1's characteristic values, f_y,k = 240 N/mm2 up to 40 mm (EN 10025-2
// gives 235 up to 16 mm, 225 above). HEB 450 (web 14, flanges 26) on the flange of HEB 300
// (flanges 19); fin plate 310 x 100 x 8 from 60 below the beam's top, three M20 8.8 in one
// line 40 from the weld, rows 70, 85, 85, 70; web weld 4 mm; gamma_M = 1.1. The plate's
// gross section governs, its shear resistance reduced for the plate's bending by 1.5:
//   V_Rd = A_v f_y,k / (sqrt3 gamma_M 1.5) = 310 x 8 x 240 / (1.7321 x 1.1 x 1.5) = 208.3 kN
// (with f_y = 235: 203.9 kN, 2.1 % low). Next come the plate's bearing (247.2 kN), the
// bearing on the beam's web (259.1 kN) and the bolts (262.0 kN).
TEST(Calculation, DinFinPlateTakesTheCharacteristicValuesOfDin18800)
{
    CalcEnv env;
    // A new project of its own (gamma_M = 1.1), the program's as it was afterwards.
    struct ProjectKept {
        std::string name = Project().Name(), table = JointTableName;
        ~ProjectKept() { Project().SetName(name), JointTableName = table; }
    } kept;
    Project().SetName("DIN hall");
    Project().SetDesignCode(2);
    TJointData j;
    j.Joint_ID = "J1";
    j.SetFraming(1);
    j.SetCodCfg(1);
    j.SetCodConn(13);
    j.VB1 = 200.0;
    j.Alpha_BS = j.Beta_BS = 1.0;
    jointsamples::catalogueMember(*j.c, "HEB", "300", "S235 DIN");
    j.c->strong = true;
    jointsamples::catalogueMember(*j.b, "HEB", "450", "S235 DIN");
    j.b->IsBeam = true;
    j.b->L = 6000.0;
    j.b->gap = 10.0;
    TPlate& fp = *j.fp;
    fp.SetPresent(true);
    fp.SetH(310.0);
    fp.SetB(100.0);
    fp.SetT(8.0);
    fp.SetE(60.0);
    jointsamples::material(*fp.Material, 1, "S235 DIN");
    jointsamples::boltLayout(*fp.Bolts, "M20", "8.8", 1, {60, 40}, 3, {70, 85, 85, 70});
    fp.Bolts->Bolt.ShearInThread = true;
    j.ep->awb_w = fp.awb_w = 4.0;
    env.store(j, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());

    zub::IniFile written;
    ASSERT_TRUE(written.load(InterfaceFilePath()));
    EXPECT_EQ(written.readString("Matpl", "Caption"), "S235 DIN");
    EXPECT_DOUBLE_EQ(std::strtod(written.readString("Matpl", "fy").c_str(), nullptr), 240.0);
    EXPECT_DOUBLE_EQ(std::strtod(written.readString("Matpl", "fu").c_str(), nullptr), 360.0);

    ASSERT_TRUE(RunCalculation(j)) << ::testing::PrintToString(fileLines(env.work.file("protocol.out")));
    EXPECT_NEAR(simpleShearResistance(WorkDir), 310 * 8 * 240 / (std::sqrt(3.0) * 1.1 * 1.5) / 1000, 0.05);
    zub::IniFile results;
    ASSERT_TRUE(results.load(zub::findFileNoCase(WorkDir, "results1.out")));
    EXPECT_EQ(results.readString("Results", "FailureMode"), "Plate gross section in shear");
}

/// Records what the calculation window is told.
struct DisplayLog : TCalcDisplay {
    std::vector<std::string> calls;
    void BeginCalculation() override { calls.push_back("begin"); }
    void ShowDataFile(const std::string& path) override { calls.push_back("file " + path); }
    void SetCaption(const std::string& caption) override { calls.push_back(caption); }
    void EndCalculation() override { calls.push_back("end"); }
};

struct DisplayInstalled {
    DisplayLog log;
    TCalcDisplay* previous = SetCalcDisplay(&log);
    ~DisplayInstalled() { SetCalcDisplay(previous); }
};

TEST(Calculation, FailingMomentCalculationLeavesItsProtocolAndNoOldResults)
{
    CalcEnv env;
    DisplayInstalled display;
    for (const char* old : {"RESULTS1.OUT", "results2.out", "Mn.out", "calcnote1.out"})
        modeltest::writeText(env.work.file(old), "left by the calculation before\n");
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    j.ep->SetT(0.0);  // an end plate without thickness: the library stops
    env.store(j);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());

    EXPECT_FALSE(RunCalculation(j));
    const auto protocol = fileLines(zub::findFileNoCase(WorkDir, "PROTOCOL.OUT"));
    EXPECT_TRUE(std::any_of(protocol.begin(), protocol.end(), [](const std::string& l) {
        const auto first = l.find_first_not_of(' ');
        return first != std::string::npos && l[first] == '1';
    })) << ::testing::PrintToString(protocol);
    for (const char* old : {"RESULTS1.OUT", "results2.out", "MN.OUT", "CALCNOTE1.OUT"})
        EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, old)) << old;
    EXPECT_THAT(display.log.calls,
                ::testing::ElementsAre("begin", "file " + InterfaceFilePath(),
                                       "Zub Calculation module V5.1.2", "end"));
}

/// The entries of `dir` at a name a calculation writes, and the engineer's own notes,
/// by name: a regular file's bytes, "link" for a link (the joint table beside them
/// changes as joints are stored).
std::map<std::string, std::string> folderContents(const std::string& dir)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!zub::writtenByCalculation(name) && name != "notes.txt")
            continue;
        std::string bytes = "link";
        if (!entry.is_symlink())
            zub::readFileBytes(entry.path().string(), bytes);
        contents[name] = bytes;
    }
    return contents;
}

// The files of a calculation, kept when the next one begins, stand again after that one
// is refused (the library stops at a plate of no thickness and removed them): byte for
// byte, the data file among them, and the user's own file left alone. A second take
// keeps the first calculation's. A link put at one of the names meanwhile is no file of
// the program's: nothing is put back, and the link and its file stay. A disk too full
// for the kept files leaves the refused calculation's files as they stand, says so with
// the file and the cause, and keeps the files for a try once there is room.
TEST(Calculation, FilesKeptBeforeARefusedCalculationStandAgain)
{
    for (const char* trial : {"put back", "a link at results1.out", "a full disk"}) {
        SCOPED_TRACE(trial);
        const bool linked = trial[0] == 'a' && trial[2] == 'l';
        CalcEnv env;
        DisplayInstalled display;
        TJointData j;
        exampleEndPlateJoint(j);
        env.store(j);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        ASSERT_TRUE(RunCalculation(j)) << ::testing::PrintToString(fileLines(env.work.file("PROTOCOL.OUT")));
        modeltest::writeText(env.work.file("notes.txt"), "the engineer's own\n");
        const auto calculated = folderContents(WorkDir);
        ASSERT_GT(calculated.at("RESULTS1.OUT").size(), 0u);

        TKeptResults kept;
        kept.Take(WorkDir);
        j.ep->SetT(0.0);
        env.store(j);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        ASSERT_FALSE(RunCalculation(j));
        kept.Take(WorkDir);
        ASSERT_NE(folderContents(WorkDir), calculated);
        if (std::string(trial) == "a full disk") {
            const auto refused = folderContents(WorkDir);
            const auto entries = [] {
                std::set<std::string> names;
                for (const auto& e : std::filesystem::directory_iterator(WorkDir))
                    names.insert(e.path().filename().string());
                return names;
            };
            const auto before = entries();
            std::string problem;
            {
                // Room for the smaller files, not for the note.
                const zubtest::FileSizeLimit full(calculated.at("CALCNOTE1.OUT").size() / 2);
                EXPECT_FALSE(kept.Restore(&problem));
            }
            EXPECT_EQ(folderContents(WorkDir), refused);
            EXPECT_EQ(entries(), before);
            EXPECT_THAT(problem, ::testing::StartsWith("The disk is full: the file "));
            EXPECT_THAT(problem, ::testing::HasSubstr(WorkDir));
        }
        if (!linked) {
            EXPECT_TRUE(kept.Restore());
            EXPECT_EQ(folderContents(WorkDir), calculated);
            continue;
        }
        const std::string elsewhere = env.work.file("elsewhere") + ".txt";
        modeltest::writeText(elsewhere, "another program's file\n");
        std::filesystem::create_symlink(elsewhere, WorkDir + "results1.out");
        const auto refused = folderContents(WorkDir);
        EXPECT_FALSE(kept.Restore());
        EXPECT_EQ(folderContents(WorkDir), refused);
        std::string untouched;
        ASSERT_TRUE(zub::readFileBytes(elsewhere, untouched));
        EXPECT_EQ(untouched, "another program's file\n");
    }
}

// Another program renames a new file of its own over RESULTS1.OUT at a moment that moves
// through the calculation, from its start to after its end: what the program then reads
// as the joint's results is what the call wrote (M_j,Rd of the joint), or the calculation
// is refused with a protocol line naming the file, or the read names it; never the
// other's 999.9 kNm.
TEST(Calculation, AResultsNameSwappedDuringTheCallIsNeverShownAsTheJointsResults)
{
    for (int delayMs : {0, 5, 10, 20, 40, 80, 160, 320}) {
        SCOPED_TRACE("swapped after " + std::to_string(delayMs) + " ms");
        CalcEnv env;
        DisplayInstalled display;
        TJointData j;
        exampleEndPlateJoint(j);
        env.store(j);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            const std::string mine = env.work.file("other.tmp");
            modeltest::writeText(mine, "5  999.9 kNm\n6  777.7 kN\n");
            std::filesystem::rename(mine, WorkDir + "RESULTS1.OUT");
        });
        const bool calculated = RunCalculation(j);
        other.join();
        env.messages.shown.clear();
        const std::string results = WorkDir + "RESULTS1.OUT";
        if (!calculated) {
            EXPECT_THAT(fileLines(zub::findFileNoCase(WorkDir, "protocol.out")),
                        ::testing::Contains(::testing::HasSubstr(results + "' is not the file the calculation wrote")));
            continue;
        }
        const bool read = ReadResultCurves(0, false);
        EXPECT_EQ(ResultTexts().MjRdText.find("999.9"), std::string::npos) << ResultTexts().MjRdText;
        if (read) {
            EXPECT_FALSE(ResultTexts().MjRdText.empty());
        } else {
            ASSERT_EQ(env.messages.shown.size(), 1u);
            EXPECT_THAT(env.messages.shown[0].message, ::testing::HasSubstr(results + "' is not the file"));
        }
    }
}

TEST(Calculation, FlangeCleatConnectionsAreRefusedWithOneProtocolLine)
{
    for (int conn : {4, 5}) {
        CalcEnv env;
        modeltest::writeText(env.work.file("RESULTS1.OUT"), "old\n");
        modeltest::writeText(env.work.file("PROTOCOL.OUT"), "3old protocol\n");
        TJointData j;
        jointsamples::fill(j, Kind::MomentEndPlate);
        j.Cod_Conn = conn;
        env.store(j);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        EXPECT_FALSE(RunCalculation(j)) << conn;
        EXPECT_EQ(fileLines(zub::findFileNoCase(WorkDir, "protocol.out")),
                  std::vector<std::string>{NotReleasedProtocolLine})
            << conn;
        EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "results1.out"));
        EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, "results2.out"));
    }
}

TEST(Calculation, ConnectionCodeZeroGoesToTheMomentLibrary)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    j.Cod_Conn = 0;
    env.store(j);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());
    RunCalculation(j);
    // The library read the file: its protocol says so, whatever it made of code 0.
    const auto protocol = fileLines(zub::findFileNoCase(WorkDir, "PROTOCOL.OUT"));
    ASSERT_FALSE(protocol.empty());
    EXPECT_NE(protocol, std::vector<std::string>{NotReleasedProtocolLine});
}

TEST(Calculation, SimpleJointShowsTheSimpleLibrarysVersion)
{
    CalcEnv env;
    DisplayInstalled display;
    TJointData j;
    exampleHeaderPlateJoint(j);
    env.store(j);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());
    EXPECT_TRUE(RunCalculation(j));
    EXPECT_THAT(display.log.calls, ::testing::Contains("Zub Calculation module V3.3.0"));
    EXPECT_EQ(display.log.calls.back(), "end");
}

// A working folder named beyond ASCII ("Träger", UTF-8 on disk): the refusal of the
// data file's write and of a calculation names the folder as it is named, in the
// program's code page ("ä" the byte 0xE4), where it showed "TrÃ¤ger".
TEST(Calculation, RefusalsNameAFolderBeyondAsciiAsItIsNamed)
{
    CalcEnv env;
    DisplayInstalled display;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    env.store(j);
    WorkDir = env.work.file("Tr\xC3\xA4ger") + "/";
    std::filesystem::create_directories(WorkDir + "Input.dat");  // a folder at the data file's name
    modeltest::writeText(env.work.file("elsewhere.out"), "another program's file\n");
    std::filesystem::create_symlink(env.work.file("elsewhere.out"), WorkDir + "results1.out");
    const std::function<void()> refused[] = {[&] { WriteInterfaceFile(env.table, j, WorkDir + "Input.dat"); },
                                             [&] { RunCalculation(j); }};
    for (const auto& call : refused) {
        try {
            call();
            ADD_FAILURE() << "not refused";
        } catch (const EInterfaceFileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("/Tr\xE4ger/"), std::string::npos) << text;
            EXPECT_EQ(text.find("\xC3"), std::string::npos) << text;
        }
    }
}

TEST(Calculation, UnwritableProtocolRaisesAfterTheWindowIsClosed)
{
    CalcEnv env;
    DisplayInstalled display;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    j.Cod_Conn = 4;
    WorkDir = env.work.file("gone") + "/";
    EXPECT_THROW(RunCalculation(j), EInterfaceFileError);
    EXPECT_EQ(display.log.calls.back(), "end");
}

// A working folder that fills up while the library writes its files: the call fails,
// its protocol says that the disk is full, and nothing of the call is left that a later
// Results... could show. Before, the moment joint reported success with a cut note and an
// empty protocol. With no room even for the protocol, the error raised says so.
TEST(Calculation, AFullDiskFailsTheCallAndSaysSo)
{
    for (auto fill : {calciotest::exampleEndPlateJoint, calciotest::exampleHeaderPlateJoint}) {
        CalcEnv env;
        TJointData j;
        fill(j);
        SCOPED_TRACE(j.Framing == 2 ? "moment" : "simple");
        env.store(j);
        WriteInterfaceFile(env.table, j, InterfaceFilePath());
        bool result = true;
        {
            const zubtest::FileSizeLimit full(4096);
            result = RunCalculation(j);
        }
        EXPECT_FALSE(result);
        std::string protocol;
        zub::readFileBytes(zub::findFileNoCase(WorkDir, "protocol.out"), protocol);
        EXPECT_THAT(protocol, ::testing::HasSubstr("The disk is full: the file " + WorkDir));
        for (const char* name : {"results1.out", "results2.out", "MN.OUT", "CALCNOTE1.OUT", "firstresults1.out"})
            EXPECT_FALSE(zub::fileExistsNoCase(WorkDir, name)) << name;

        const zubtest::FileSizeLimit noRoom(0);
        try {
            RunCalculation(j);
            ADD_FAILURE() << "no error raised";
        } catch (const EInterfaceFileError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("The disk is full: " + WorkDir + "protocol.out could not be written."));
        }
    }
}

// A working folder on a disk that runs full at any point of Calculate's writing (the
// data file, the library's results, note and protocol, the program's own protocol
// line): what is said names the full disk, and a call that failed leaves nothing that
// could pass for its results, not even an empty protocol. Before, a few kilobytes too
// few gave "The data file ... could not be written." without the cause, and a protocol
// that no longer fitted left the note and the results of the failed call behind.
TEST(Calculation, AFullDiskAtAnyPointLeavesNothingOfTheFailedCall)
{
    for (auto fill : {calciotest::exampleEndPlateJoint, calciotest::exampleHeaderPlateJoint}) {
        CalcEnv env;
        TJointData j;
        fill(j);
        SCOPED_TRACE(j.Framing == 2 ? "moment" : "simple");
        env.store(j);
        const std::string small = env.work.file("small");
        std::filesystem::create_directories(small);
        for (std::size_t kb = 4; kb <= 64; kb += 4) {
            const auto answer = zubtest::OnSmallDisk(small, kb * 1024, [&] {
                WorkDir = small + "/";
                std::string said;
                try {
                    WriteInterfaceFile(env.table, j, InterfaceFilePath());
                    said = RunCalculation(j) ? "calculated" : "failed";
                } catch (const EInterfaceFileError& e) {
                    said = e.what();
                }
                for (const auto& e : std::filesystem::directory_iterator(small))
                    said += "\n" + e.path().filename().string() + " " + std::to_string(e.file_size());
                return said;
            });
            if (!answer)
                GTEST_SKIP() << "no small disk may be mounted here";
            SCOPED_TRACE(std::to_string(kb) + " kB: " + *answer);
            const std::vector<std::string> lines = zub::splitLines(*answer);
            ASSERT_FALSE(lines.empty());
            if (lines[0] == "calculated")
                continue;
            if (lines[0] != "failed") {
                EXPECT_THAT(lines[0], ::testing::HasSubstr("The disk is full: "));
            }
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const std::string name = zub::toLowerAscii(lines[i].substr(0, lines[i].find(' ')));
                EXPECT_FALSE(name.starts_with("results") || name.starts_with("calcnote") ||
                             name.starts_with("firstresults") || name == "mn.out" || lines[i] == name + " 0")
                    << lines[i];
            }
        }
    }
}

TEST(Calculation, MissingLibraryIsNamed)
{
    TempDir empty;
    zub::MomentLibrary moment;
    EXPECT_FALSE(moment.load(empty.path()));
    EXPECT_THAT(moment.error(), ::testing::HasSubstr("libmoment.so"));
    EXPECT_FALSE(moment.calcJoint("x").has_value());
    zub::SimpleLibrary simple;
    EXPECT_FALSE(simple.load(empty.path()));
    EXPECT_THAT(simple.error(), ::testing::HasSubstr("libsimple.so"));
}

}  // namespace
