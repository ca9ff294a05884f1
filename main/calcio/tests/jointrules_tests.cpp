// The rules of a joint's welds and of its materials' strengths on both roads: a shipped
// example taken in as a caller's file with a value changed, checked as the form checks
// it, then written and calculated by the library. Each variant is refused by both,
// naming the same values, or by neither; the value that clears it, typed, calculates.
#include "calciotest.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/checkdata.h"
#include "model/checkreport.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"

#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/momentfile.h"
#include "common/simplefile.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using calciotest::CalcEnv;
using calciotest::fileLines;

namespace {

/// The project of the test with its design code; the program's as it was afterwards.
struct ProjectOfCode {
    std::string name = Project().Name(), table = JointTableName;
    int code = Project().DesignCode();
    explicit ProjectOfCode(int designCode)
    {
        Project().SetName("Rules hall");
        Project().SetDesignCode(designCode);
    }
    ~ProjectOfCode() { Project().SetName(name), Project().SetDesignCode(code), JointTableName = table; }
};

/// The shipped simple `example` with some keys typed anew ("section", "key") = value,
/// taken in as the program takes a caller's file, into `joint` as the form reads it.
void takeInSimple(CalcEnv& env, const std::string& example,
                  const std::map<std::pair<std::string, std::string>, std::string>& typed, TJointData& joint)
{
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + example, text));
    for (const auto& [where, value] : typed)
        text = zub::simplefile::SetValue(text, where.first, where.second, value);
    const std::string caller = env.work.file("caller.ini");
    ASSERT_TRUE(zub::writeOwnFile(caller, text));
    TJointData taken;
    taken.SetFraming(1);
    env.table.Append();
    ASSERT_TRUE(ImportSimpleInterfaceFile(taken, caller, &env.table));
    env.table.Post();
    LoadJointFromTable(env.table, joint);
}

struct Verdicts {
    std::string check;     //!< the check's report
    bool checkErrors = false;
    bool calculated = false;
    std::string protocol;  //!< the library's
};

/// The joint checked as the form checks it under `designCode`, then written and
/// calculated.
Verdicts verdictsOf(CalcEnv& env, TJointData& joint, int designCode)
{
    Verdicts v;
    TCheckData data(&joint, designCode);
    joint.Check(data);
    for (const std::string& l : data.Lines)
        v.check += l + "\n";
    v.checkErrors = data.ErrorCount > 0;
    env.store(joint, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, joint, InterfaceFilePath());
    v.calculated = RunCalculation(joint);
    for (const std::string& l : fileLines(zub::findFileNoCase(WorkDir, "protocol.out")))
        v.protocol += l + "\n";
    return v;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Record 177, the frame's bracing, of a caller's file: 1 braced, 2 unbraced, and any
// other code given (0, 0.5 read as 0, 2.7 read as 2, 4) as the calculation takes it,
// braced but for 2. The start takes the joint with that bracing: the check finds no
// bracing not selected, the file the program writes gives it, and both the caller's file
// and the program's calculate. A file that gives no code (as the program writes a joint
// not yet complete) leaves the bracing to be chosen: the check asks for it.
TEST(BracingOnBothRoads, AFrameIsBracedOrUnbracedAsTheCalculationTakesIt)
{
    const struct Case {
        const char* name;
        const char* value;  //!< the first value of record 177; none: no line
        int braced;
    } cases[] = {
        {"braced", "1.00", 1}, {"unbraced", "2.00", 2}, {"0.5", "0.50", 1}, {"0", "0.00", 1},
        {"2.7", "2.70", 2},    {"4", "4.00", 1},       {"no line", nullptr, 0},
    };
    CalcEnv env;
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat"), text));
    const std::string notSelected = LangText("MainInput", "Bracing") + " " + LangText("CheckData", "NotSelected");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            if (read && read->number == 177) {
                if (c.value)
                    variant += std::string(" 177 ") + std::string(9 - std::string(c.value).size(), ' ') + c.value + "\n";
                continue;
            }
            variant += line + "\n";
        }
        const std::string caller = env.work.file("caller.dat");
        ASSERT_TRUE(zub::writeOwnFile(caller, variant));
        EXPECT_TRUE(RunMomentLibrary(caller, variant).refusal.empty());
        Project().SetDesignCode(1);
        TJointData taken;
        taken.SetFraming(2);
        env.table.Append();
        ASSERT_TRUE(ImportMomentInterfaceFile(caller, taken, env.table));
        env.table.Post();
        TJointData joint;
        LoadJointFromTable(env.table, joint);
        EXPECT_EQ(joint.Braced, c.braced);
        const TCheckReport checked = CheckJoint(joint, 1, "all", FormCheckInputs(env.table, joint));
        if (!c.value) {
            EXPECT_TRUE(has(checked.Text, notSelected)) << checked.Text;
            continue;
        }
        EXPECT_FALSE(has(checked.Text, notSelected)) << checked.Text;
        EXPECT_EQ(checked.Errors, 0) << checked.Text;
        env.store(joint, /*forcesGiven=*/true);
        WriteInterfaceFile(env.table, joint, InterfaceFilePath());
        std::string handed;
        ASSERT_TRUE(zub::readFileBytes(InterfaceFilePath(), handed));
        const zub::momentfile::DataFile written(handed);
        EXPECT_EQ(written.Code(177), c.braced);
        EXPECT_TRUE(RunCalculation(joint));
    }
}

}  // namespace

// A steel that yields above the strength it breaks at, or (DIN 18800) one whose weld
// factor alpha_w = 0.8 - (f_y - 360) / 80 x 0.1345 is no longer above 0, which it is
// not from f_y = 360 + 80 x 0.8 / 0.1345 = 835.8 N/mm2 on: f_y = 900 gives 0.8 -
// 540 / 80 x 0.1345 = -0.108. Each refused by the check and the library, both naming
// the values; a steel of f_y 355, f_u 510 of the caller's own calculates.
TEST(StrengthRulesOnBothRoads, RefusedByTheCheckAndTheLibraryNamingBothValues)
{
    const struct Case {
        const char* name;
        int code;
        bool moment;
        const char* example;
        std::map<int, double> records;                                        // a moment file's
        std::map<std::pair<std::string, std::string>, std::string> keys;       // a simple file's
        const char* checkSays;    //!< empty: the check says nothing of the strengths
        const char* librarySays;  //!< empty: the library calculates
    } cases[] = {
        {"DIN cleats, S 235 of f_y 960", 2, false, "cleats-din.ini", {}, {{{"S235", "fy"}, "960"}},
         "f#Dy#d = 960 N/mm2 lies above f#Du#d = 360 N/mm2",
         "] fy = 960 N/mm2; [Mat11] fu = 360 N/mm2: the yield strength lies above the tensile strength, which no "
         "steel or bolt has"},
        {"DIN cleats, f_y 900, f_u 1000", 2, false, "cleats-din.ini", {}, {{{"S235", "fy"}, "900"}, {{"S235", "fu"}, "1000"}},
         "= -0.108, which takes a yield strength below 835.8 N/mm2", "fy = 900 N/mm2: DIN 18800's weld factor alpha_w = 0.8 - (f_y - 360) / 80 * 0.1345 = "
                       "-0.108, which takes a yield strength below 835.8 N/mm2"},
        {"DIN cleats, f_y 355, f_u 510", 2, false, "cleats-din.ini", {}, {{{"S235", "fy"}, "355"}, {{"S235", "fu"}, "510"}},
         "", ""},
        {"welded, column flange f_y 960", 1, true, "welded_ec3.dat", {{46, 960}}, {},
         "f#Dy#d = 960 N/mm2 lies above f#Du#d = 360 N/mm2",
         "record 46 (column flange fy) = 960 N/mm2 lies above record 47 (column flange fu) = 360 N/mm2"},
        {"welded to DIN, beam flange f_y 900, f_u 1000", 2, true, "welded_ec3.dat", {{32, 900}, {33, 1000}}, {},
         "= -0.108, which takes a yield strength below 835.8 N/mm2",
         "record 32 (beam flange 1 fy) = 900 N/mm2: DIN 18800's weld factor alpha_w = 0.8 - (f_y - 360) / 80 * "
         "0.1345 = -0.108, which takes a yield strength below 835.8 N/mm2"},
        {"welded, column flange f_y 355", 1, true, "welded_ec3.dat", {{46, 355}}, {}, "", ""},
    };
    // One joint after the other, in one table.
    CalcEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectOfCode project(c.code);
        TJointData joint;
        if (c.moment)
            calciotest::TakeInMomentVariant(env, c.example, c.records, joint, c.code);
        else
            takeInSimple(env, c.example, c.keys, joint);
        const Verdicts v = verdictsOf(env, joint, c.code);
        if (*c.checkSays) {
            EXPECT_TRUE(v.checkErrors);
            EXPECT_TRUE(has(v.check, c.checkSays)) << v.check;
        } else {
            EXPECT_FALSE(has(v.check, "N/mm2 lies above")) << v.check;
            EXPECT_FALSE(has(v.check, "weld factor")) << v.check;
        }
        EXPECT_EQ(v.calculated, !*c.librarySays) << v.protocol;
        if (*c.librarySays) {
            EXPECT_TRUE(has(v.protocol, c.librarySays)) << v.protocol;
        }
    }
}

// A BS 5950-1 fin plate of 10 mm on welds of a_w = 5 mm: their leg 5 / 0.7 = 7.1 mm is
// less than 0.8 t_p = 8.0 mm. The check refuses it on the welds' page asking a_w >= 5.6
// (5.6 / 0.7 = 8.0), the library names the plate, the weld and the same throat; typed,
// both take it and the library calculates.
TEST(WeldRulesOnBothRoads, BSFinPlateWeldsWeakerThanThePlateAreRefusedByBoth)
{
    CalcEnv env;
    ProjectOfCode project(3);
    const std::string plateWelds = LangText("Plate", "Chk_BS_Simple3");
    TJointData weak;
    takeInSimple(env, "finplate-bs5950.ini", {{{"Weld", "aw"}, "5"}}, weak);
    const Verdicts refused = verdictsOf(env, weak, 3);
    EXPECT_TRUE(has(refused.check, plateWelds)) << refused.check;
    EXPECT_TRUE(has(refused.check, "aw \\f3 \xB3\\f0  5.6 mm") || has(refused.check, "aw #S\xB3 5.6 mm")) << refused.check;
    EXPECT_FALSE(refused.calculated);
    EXPECT_TRUE(has(refused.protocol, "] aw = 5: the fin plate's welds are weaker than the plate: their leg s = "
                                      "a_w / 0.7 = 7.1 mm is less than 0.8 t_p = 8.0 mm (BS 5950-1); aw at least 5.6 mm"))
        << refused.protocol;

    TJointData typed;
    takeInSimple(env, "finplate-bs5950.ini", {{{"Weld", "aw"}, "5.6"}}, typed);
    const Verdicts taken = verdictsOf(env, typed, 3);
    EXPECT_FALSE(has(taken.check, plateWelds)) << taken.check;
    EXPECT_TRUE(taken.calculated) << taken.protocol;
}

// The shipped welded joint W1 (IPE 360 to HEB 300, S 235, a_f = 8 mm, braced) under
// plastic global analysis: its flange welds carry min(1.4 M_j,Rd,0, M_c,Rd), here the
// beam's own M_c,Rd = W_pl f_y / gamma_M0 = 1 019 147 x 235 / 1.1 = 217.7 kNm, which
// needs a_f = 8.87 mm with gamma_Mw 1.25 (the hand figures in common/tests/
// weldrules_tests.cpp). A DIN 18800 project writes gamma_M0 = 1.0 and gamma_M = 1.1 and
// takes alpha_w = 0.95 of f_y = 235: 239.5 kNm, and a_f = 1.1 / (170 x 0.95 x 235) /
// (2 x 347.3) x 239.5e6 = 9.99 mm. With a column web of f_y 160 and a_f = 6 the joint's
// own resistance governs (moment/tests/welded_joint_tests.cpp): the column web in
// compression, F2 = w1 x 160 x 11 x 259.67 / 1.1 = 342.5 kN, 1.4 M_j,Rd,0 = 1.4 x 342.5
// x 347.3 = 166.5 kNm and a_f = C x 166.5e6 = 6.79 mm, less than the beam's 8.87 mm,
// which M_c,Rd alone would ask. With a_f = 3 the column web is narrower: beff = 251.19
// mm, F2 = 334.8 kN, a_f = 6.63 mm; its tenth above, 6.7, typed widens the web again and
// asks 6.82 mm, which 6.7 falls short of: both roads offer 6.9, which asks 6.83 mm. The
// check refuses the throat on the welds' page with the throat the library requires and
// its bound at the tenth (8.9, 10, 6.8, 6.9), the library refuses the joint with the same
// throat and bound; typed, the check says nothing of it and the library calculates. One
// joint after the other.
TEST(WeldRulesOnBothRoads, FlangeThroatOfPlasticGlobalAnalysisRefusedByTheCheckAndTheLibrary)
{
    const struct Case {
        const char* name;
        int code;
        double throat;
        double columnWebFy;       //!< 0: as the file gives it
        const char* required;     //!< empty: nothing of the throat
        const char* bound;
    } cases[] = {
        {"Eurocode 3, a_f 8", 1, 8.0, 0, "8.87 mm", "at least 8.9 mm"},
        {"Eurocode 3, a_f 8.9", 1, 8.9, 0, "", ""},
        {"DIN 18800, a_f 8.9", 2, 8.9, 0, "9.99 mm", "at least 10 mm"},
        {"DIN 18800, a_f 10", 2, 10.0, 0, "", ""},
        {"Eurocode 3, column web f_y 160, a_f 6", 1, 6.0, 160, "6.79 mm", "at least 6.8 mm"},
        {"Eurocode 3, column web f_y 160, a_f 6.8", 1, 6.8, 160, "", ""},
        {"Eurocode 3, column web f_y 160, a_f 3", 1, 3.0, 160, "6.63 mm", "at least 6.9 mm"},
        {"Eurocode 3, column web f_y 160, a_f 6.7", 1, 6.7, 160, "6.82 mm", "at least 6.9 mm"},
        {"Eurocode 3, column web f_y 160, a_f 6.9", 1, 6.9, 160, "", ""},
    };
    CalcEnv env;
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat"), text));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            const int n = read ? static_cast<int>(read->number) : 0;
            variant += (line.starts_with("*DESIGNPROC=")          ? std::string("*DESIGNPROC=3")
                        : n == 120                                ? zub::moment::test::withValue(line, 0, c.throat)
                        : n == 44 && c.columnWebFy > 0            ? zub::moment::test::withValue(line, 0, c.columnWebFy)
                                                                  : line) +
                       "\n";
        }
        const std::string caller = env.work.file("caller.dat");
        ASSERT_TRUE(zub::writeOwnFile(caller, variant));
        Project().SetDesignCode(c.code);
        Project().SetGammaM0(1.1);
        Project().SetGammaMw(1.25);
        TJointData taken;
        taken.SetFraming(2);
        env.table.Append();
        ASSERT_TRUE(ImportMomentInterfaceFile(caller, taken, env.table));
        env.table.Post();
        TJointData joint;
        LoadJointFromTable(env.table, joint);
        ASSERT_EQ(joint.DesignProc, 3);
        const TCheckReport checked = CheckJoint(joint, c.code, "all", FormCheckInputs(env.table, joint));
        const std::string plastic = "the throat the calculation requires, a = ";
        if (*c.required) {
            EXPECT_TRUE(has(checked.Text, plastic + c.required)) << checked.Text;
            EXPECT_TRUE(has(checked.Text, std::string("a#Df#d ") + c.bound)) << checked.Text;
            EXPECT_GT(checked.Errors, 0);
        } else {
            EXPECT_FALSE(has(checked.Text, plastic)) << checked.Text;
            EXPECT_FALSE(has(checked.Text, "the beam's own moment resistance")) << checked.Text;
        }
        env.store(joint, /*forcesGiven=*/true);
        WriteInterfaceFile(env.table, joint, InterfaceFilePath());
        const bool calculated = RunCalculation(joint);
        std::string protocol;
        for (const std::string& l : fileLines(zub::findFileNoCase(WorkDir, "protocol.out")))
            protocol += l + "\n";
        EXPECT_EQ(calculated, !*c.required) << protocol;
        if (*c.required) {
            EXPECT_TRUE(has(protocol, std::string("Required a")) && has(protocol, std::string(" ") + c.required))
                << protocol;
            EXPECT_TRUE(has(protocol, std::string("Typed, any of these calculates: record 120")) &&
                        has(protocol, c.bound))
                << protocol;
        }
    }
    Project().SetDesignCode(1);
}
