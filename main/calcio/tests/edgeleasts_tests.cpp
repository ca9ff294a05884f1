// What the input check asks of a simple joint's bolt group where the simple library
// refuses it by a least: an edge distance of 0 (not given), a bolt line past its leg's
// toe, a single bolt through the beam's web. Each shipped example with one list or count
// changed is taken in as a caller's file; the check must name the field with the value
// to type, and with that value typed (the list still adding up to its part) the check
// is clean and the library calculates.
#include "calciotest.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/jointtable.h"
#include "model/project.h"

#include "common/fileread.h"
#include "common/ini.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using calciotest::CalcEnv;
using calciotest::fileLines;

namespace {

/// Keys of one section of a shipped example set to new values.
struct Values {
    std::string section;
    std::vector<std::pair<std::string, std::string>> keys;
};

/// The example `example` with `values` put in, as a caller's file in the working folder.
std::string callerFile(CalcEnv& env, const std::string& example, const std::vector<Values>& values)
{
    zub::IniFile file;
    EXPECT_TRUE(file.load(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + example));
    for (const Values& v : values)
        for (const auto& [key, value] : v.keys)
            file.setValue(v.section, key, value);
    const std::string path = env.work.file("caller.ini");
    EXPECT_TRUE(file.save(path));
    return path;
}

/// The caller's file taken in as the form holds it, checked as Calculate checks it, then
/// written and calculated.
struct Verdict {
    std::string check;  //!< the report's text
    int errors = 0;
    bool calculated = false;
    std::vector<std::string> protocol;
};
Verdict checkAndCalculate(CalcEnv& env, const std::string& caller, int code)
{
    Verdict v;
    TJointData imported;
    imported.SetFraming(1);
    env.table.Append();
    EXPECT_TRUE(ImportSimpleInterfaceFile(imported, caller, &env.table));
    env.table.Post();
    TJointData joint;
    LoadJointFromTable(env.table, joint);
    TCheckInputs inputs;
    inputs.ForcesGiven = true;
    inputs.Factors = CalculationFactors(Project(), /*momentJoint=*/false);
    const TCheckReport report = CheckJoint(joint, code, "all", inputs);
    v.check = report.Text;
    v.errors = report.Errors;
    env.store(joint, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, joint, InterfaceFilePath());
    v.calculated = RunCalculation(joint);
    v.protocol = fileLines(zub::findFileNoCase(WorkDir, "protocol.out"));
    return v;
}

}  // namespace

// Each row: the example with its list or count made short, what the check must ask (the
// report's Symbol-font sign for >=), and the list typed as the check asks it, the last
// distance giving what the first takes. The leasts by hand, M20 in holes d0 = 22:
// 1.2 d0 = 26.4 mm from a plate's or leg's edge (Eurocode 3, DIN 18800); 2 d = 40 mm
// from a BS 5950-1 fin plate's edge; from a cleat's heel t + r + d0 / 2 = 8 + 11 + 11 =
// 30 mm (L 90 x 8, root 11); two rows where one line holds a single bolt, whose list adds
// up to its part (the check passed it before).
TEST(EdgeLeasts, TheCheckAsksTheLeastTheLibraryRefusesByAndTypedItCalculates)
{
    struct Case {
        const char* example;
        int code;
        Values shortOf;
        const char* asked;  //!< the field and the least as the check prints it
        const char* refusal;  //!< the library's bound
        Values typed;
    };
    const Case cases[] = {
        {"cleats-din.ini", 2, {"Cleats", {{"pl1", "0,100,100"}}}, "Vertical e1|26.4 mm", "e1 at least 26.4",
         {"Cleats", {{"pl1", "26.4,100,73.6"}}}},
        {"cleats-din.ini", 2, {"Cleats", {{"pr1", "0,100,100"}}}, "Vertical e1|26.4 mm", "e1 at least 26.4",
         {"Cleats", {{"pr1", "26.4,100,73.6"}}}},
        {"cleats-din.ini", 2, {"Cleats", {{"pl2", "0,90"}}}, "Horizontal e2|30 mm", "e2 at least 30.0", {"Cleats", {{"pl2", "30,60"}}}},
        // The line past the toe of the leg 90 wide: what the leg leaves is 10.
        {"cleats-din.ini", 2, {"Cleats", {{"pl2", "80,50"}}}, "Horizontal e2n|26.4 mm", "e2n at least 26.4",
         {"Cleats", {{"pl2", "63.6,26.4"}}}},
        {"finplate-ec3.ini", 1, {"FinPlate", {{"p1", "0,60,60,80"}}}, "Vertical e1|26.4 mm", "e1 at least 26.4",
         {"FinPlate", {{"p1", "26.4,60,60,53.6"}}}},
        {"cleats-din.ini", 2, {"Cleats", {{"nr1", "1"}, {"pr1", "50,150"}}}, "Rows|2", "nr1 at least 2",
         {"Cleats", {{"nr1", "2"}, {"pr1", "50,100,50"}}}},
        {"finplate-ec3.ini", 1, {"FinPlate", {{"n1", "1"}, {"p1", "40,160"}}}, "Rows|2", "n1 at least 2",
         {"FinPlate", {{"n1", "2"}, {"p1", "40,120,40"}}}},
        {"finplate-bs5950.ini", 3, {"Fin", {{"p1", "0,70,70,110"}}}, "Vertical e1|40.0 mm", "e1 at least 40.0",
         {"Fin", {{"p1", "40,70,70,70"}}}},
        {"headerplate-ec3.ini", 1, {"HeaderPlate", {{"p1", "0,100,100"}}}, "Vertical e1|26.4 mm", "e1 at least 26.4",
         {"HeaderPlate", {{"p1", "26.4,100,73.6"}}}},
        {"headerplate-ec3.ini", 1, {"HeaderPlate", {{"p2", "0,80,70"}}}, "Horizontal e2|26.4 mm", "e2 at least 26.4",
         {"HeaderPlate", {{"p2", "26.4,80,43.6"}}}},
    };
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    Project().SetName("Edge hall");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.shortOf.keys.back().first + " = " + c.shortOf.keys.back().second);
        Project().SetDesignCode(c.code);
        // "Vertical e1 >= 26.4 mm", the sign in the report's Symbol font.
        std::string asked = c.asked;
        asked.replace(asked.find('|'), 1, " \\f3 \xB3\\f0  ");
        const Verdict refused = checkAndCalculate(env, callerFile(env, c.example, {c.shortOf}), c.code);
        EXPECT_NE(refused.check.find(asked), std::string::npos) << "not asked: " << c.asked << "\n" << refused.check;
        EXPECT_GT(refused.errors, 0);
        EXPECT_FALSE(refused.calculated);
        EXPECT_NE(::testing::PrintToString(refused.protocol).find(c.refusal), std::string::npos)
            << ::testing::PrintToString(refused.protocol);

        const Verdict typed = checkAndCalculate(env, callerFile(env, c.example, {c.typed}), c.code);
        EXPECT_EQ(typed.errors, 0) << typed.check;
        EXPECT_TRUE(typed.calculated) << ::testing::PrintToString(typed.protocol);
    }
    Project().SetName(projectName), JointTableName = tableName;
}

// Where the far edge of a list cannot give what the bound raises one entry by, the check
// offers the whole list the library offers, each entry named as the grid names it, and
// that list typed back passes the check and calculates. The leasts by hand, M20 in holes
// d0 = 22: edges 1.2 d0 = 26.4, pitches 2.2 d0 = 48.4 mm.
TEST(EdgeLeasts, TheCheckOffersTheWholeListTheLibraryOffersAndTypedItCalculates)
{
    struct Case {
        const char* what;
        const char* example;
        int code;
        std::vector<Values> refused;
        const char* offered;  //!< the check's list, as the grid names its entries
        const char* library;  //!< the library's list, in the data file's order
        std::vector<Values> typed;  //!< the check's list typed back, in the data file's order
    };
    const Case cases[] = {
        // The header plate 150 wide, 15,100,35: e2 to 26.4 owes 11.4, the far edge gives
        // 35 - 26.4 = 8.6, the gauge the 2.8 left, 97.2 (at least 67.1 beside the column's
        // web, 9 + 2 x 18 + 22 = 67).
        {"header plate's first edge", "headerplate-ec3.ini", 1, {{"HeaderPlate", {{"p2", "15,100,35"}}}},
         "Horizontal: e2 = 26.4; p1 = 97.2; e2n = 26.4 mm", "p2 = 26.4,97.2,26.4",
         {{"HeaderPlate", {{"p2", "26.4,97.2,26.4"}}}}},
        // The fin plate 200 deep, 70,30,60,40: p1 to 48.4 owes 18.4, the last edge gives
        // 40 - 26.4 = 13.6, the pitch beside it the 4.8 left, 55.2.
        {"fin plate's first pitch", "finplate-ec3.ini", 1, {{"FinPlate", {{"p1", "70,30,60,40"}}}},
         "Vertical: e1 = 70; p1 = 48.4; p2 = 55.2; e1n = 26.4 mm", "p1 = 70,48.4,55.2,26.4",
         {{"FinPlate", {{"p1", "70,48.4,55.2,26.4"}}}}},
        // Three lines on a fin plate 200 wide at x = 100, the file's list from the weld
        // 30,80,75,15: the free edge 15 to 26.4 owes 11.4, the weld's edge gives 30 - 26.4 =
        // 3.6, the pitch beside it 7.8, 75 - 7.8 = 67.2; the grid lists it from the free
        // edge, 26.4,67.2,80,26.4.
        {"fin plate's free edge", "finplate-ec3.ini", 1,
         {{"FinPlate", {{"n2", "3"}, {"b", "200"}, {"p2", "30,80,75,15"}}}, {"Joint1", {{"1", "FinPlate,1,100,0,0"}}}},
         "Horizontal: e2 = 26.4; p1 = 67.2; p2 = 80; e2n = 26.4 mm", "p2 = 26.4,80,67.2,26.4",
         {{"FinPlate", {{"n2", "3"}, {"b", "200"}, {"p2", "26.4,80,67.2,26.4"}}}, {"Joint1", {{"1", "FinPlate,1,100,0,0"}}}}},
        // The DIN cleats' leg on the beam 200 long, 130,30,40: p1 to 48.4 owes 18.4, the
        // last edge gives 13.6, the first the 4.8 left, 125.2.
        {"cleat leg's pitch", "cleats-din.ini", 2, {{"Cleats", {{"pr1", "130,30,40"}}}},
         "Vertical: e1 = 125.2; p1 = 48.4; e1n = 26.4 mm", "pr1 = 125.2,48.4,26.4",
         {{"Cleats", {{"pr1", "125.2,48.4,26.4"}}}}},
    };
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    Project().SetName("Edge hall");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project().SetDesignCode(c.code);
        const Verdict first = checkAndCalculate(env, callerFile(env, c.example, c.refused), c.code);
        EXPECT_NE(first.check.find(c.offered), std::string::npos) << "not offered: " << c.offered << "\n" << first.check;
        EXPECT_FALSE(first.calculated);
        EXPECT_NE(::testing::PrintToString(first.protocol).find(c.library), std::string::npos)
            << ::testing::PrintToString(first.protocol);

        const Verdict again = checkAndCalculate(env, callerFile(env, c.example, c.typed), c.code);
        EXPECT_EQ(again.errors, 0) << again.check;
        EXPECT_TRUE(again.calculated) << ::testing::PrintToString(again.protocol);
    }
    Project().SetName(projectName), JointTableName = tableName;
}

// The shipped fin plate made 25 wide under its line 50 from the free edge (the caller's
// list 50, 50 kept): no last distance fills the -25 that is left. The check asks the
// width the list runs over, 50 + 50 = 100; the data file written of the joint says no
// distance below nothing, and the library refuses it; the width typed, it calculates.
TEST(EdgeLeasts, APartNarrowerThanItsListIsAskedItsWidthAndNothingNegativeIsWritten)
{
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    Project().SetName("Edge hall");
    Project().SetDesignCode(1);
    const Verdict refused = checkAndCalculate(env, callerFile(env, "finplate-ec3.ini", {{"FinPlate", {{"b", "25"}}}}), 1);
    EXPECT_GT(refused.errors, 0);
    EXPECT_NE(refused.check.find("Width = 100 mm"), std::string::npos) << refused.check;
    EXPECT_FALSE(refused.calculated);
    for (const std::string& line : fileLines(InterfaceFilePath()))
        EXPECT_EQ(line.find("=-"), std::string::npos) << line;

    const Verdict typed = checkAndCalculate(env, callerFile(env, "finplate-ec3.ini", {{"FinPlate", {{"b", "100"}}}}), 1);
    EXPECT_EQ(typed.errors, 0) << typed.check;
    EXPECT_TRUE(typed.calculated) << ::testing::PrintToString(typed.protocol);
    Project().SetName(projectName), JointTableName = tableName;
}
