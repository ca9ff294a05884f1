// The sections' rules of the moment library as the form's check finds them: a shipped
// example taken in as a caller's file with one dimension changed (which makes the
// member the user's section, as the form then shows it), refused by the check naming
// the field and a value that clears it; that value typed, the check is clean and the
// library calculates the joint.
#include "calciotest.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/checkdata.h"
#include "model/interfaceread.h"
#include "model/jointtable.h"
#include "model/member.h"
#include "model/plate.h"

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using calciotest::CalcEnv;
using calciotest::fileLines;

namespace {

/// `example` with record `record` (its first value) set to `value`, taken in as the
/// program takes a caller's file into a project of `designCode` (1 EC3, 2 DIN), into
/// `joint` as the form reads it from the table.
void takeIn(CalcEnv& env, const std::string& example, int record, double value, TJointData& joint,
            int designCode = 1)
{
    calciotest::TakeInMomentVariant(env, example, {{record, value}}, joint, designCode);
}

std::string checkText(TJointData& joint)
{
    TCheckData data(&joint, 1);
    joint.Check(data);
    std::string all;
    for (const std::string& l : data.Lines)
        all += l + "\n";
    return data.ErrorCount == 0 ? std::string() : all;
}

bool calculates(CalcEnv& env, TJointData& joint, std::string& protocol)
{
    env.store(joint, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, joint, InterfaceFilePath());
    const bool ok = RunCalculation(joint);
    protocol.clear();
    for (const std::string& l : fileLines(zub::findFileNoCase(WorkDir, "protocol.out")))
        protocol += l + "\n";
    return ok;
}

struct Case {
    const char* name;
    const char* example;
    int record;
    double value;
    std::vector<std::string> said;          //!< what the check says, the bound included
    std::function<void(TJointData&)> type;  //!< the bound typed into its field
};

TEST(SectionRulesInTheForm, RefusedNamingTheFieldAndTheBoundThatTypedCalculates)
{
    // The hand figures of each bound stand in common/tests/sectionrules_tests.cpp; the
    // bounds here are those at the tenth the form's fields show.
    const Case cases[] = {
        // HEB 300 75 deep: d = 75 - 2 (19 + 27) = -17; a web above h = 92.
        {"clear web depth", "welded_ec3.dat", 34, 75,
         {"Column: no web is left between the roots or welds of the flanges: d = -17.0 mm",
          "Column: h \\f3 \xB3\\f0  92.1 mm"},
         [](TJointData& j) { j.c->Usr.h = 92.1; }},
        // t_w 2.75: d/t_w = 208/2.75 = 75.6 > 69; t_w >= 3.0145, h <= 281.75.
        {"web slenderness", "extended_endplate_ec3.dat", 37, 2.75,
         {"Column: the web is too slender to yield in shear before it buckles: d/t#Dw#d = 75.6 > 69 "
          "epsilon = 69.0",
          "Column: t#Dw#d \\f3 \xB3\\f0  3.1 mm   or   h \\f3 \xA3\\f0  281.7 mm"},
         [](TJointData& j) { j.c->Usr.tw = 3.1; }},
        // The same 1200 deep: d = 1108, t_w >= 16.058 or h <= 851.
        {"web slenderness, deep", "extended_endplate_ec3.dat", 34, 1200,
         {"Column: t#Dw#d \\f3 \xB3\\f0  16.1 mm   or   h \\f3 \xA3\\f0  851.0 mm"},
         [](TJointData& j) { j.c->Usr.h = 851.0; }},
        // Weak axis, h 150: b = 150 - 38 - 40.5 = 71.5 < the plate's 200; h > 278.5.
        {"weak axis, shallow column", "weak_axis_ec3.dat", 34, 150,
         {"Column: the web on its weak axis is not wider than the end plate loads it: b = h - 2 t#Df#d - 1.5 r = "
          "71.5 mm, loaded 200.0 mm",
          "Column: h \\f3 \xB3\\f0  278.6 mm"},
         [](TJointData& j) { j.c->Usr.h = 278.6; }},
        // t_f 38: b = 183.5; the plate at most 183.49 (its gauge 83.49), or h > 316.5.
        {"weak axis, thick flange", "weak_axis_ec3.dat", 36, 38,
         {"Column: h \\f3 \xB3\\f0  316.6 mm   or   End plate: Width \\f3 \xA3\\f0  183.4 mm"},
         [](TJointData& j) { j.ep->SetB(183.4); }},
        // b_fb 340: b_eff = 198 < 0.7 x 340 = 238; b_fb <= 282.857 or t_fc >= 24.714.
        {"welded column flange", "welded_ec3.dat", 21, 340,
         {"The column flange takes the welded beam flange only with stiffeners: b#Deff#d = 198.0 mm < 0.7 "
          "b#Dfb#d = 238.0 mm",
          "Column: t#Df#d \\f3 \xB3\\f0  24.8 mm   or   Beam: b \\f3 \xA3\\f0  282.8 mm"},
         [](TJointData& j) { j.b->Usr.b1 = j.b->Usr.b2 = 282.8; }},
        // t_fc 9.5: k = 9.5/12.7 = 0.748, b_eff = 65 + 49.74 = 114.74 < 119; t_fc >= 9.898.
        {"welded column flange, strong beam", "welded_ec3.dat", 36, 9.5,
         {"Column: t#Df#d \\f3 \xB3\\f0  9.9 mm   or   Beam: b \\f3 \xA3\\f0 "},
         [](TJointData& j) { j.c->Usr.t1 = j.c->Usr.t2 = 9.9; }},
        // The weak axis on a joint whose ID begins with no number ("J2"): the table holds
        // joint 101 only; the strong axis clears it.
        {"weak-axis table", "welded_ec3.dat", 220, 2,
         {"this joint ID begins with none (the table holds 101)",
          "Column strong axis (flange), or a joint ID that begins with 101"},
         [](TJointData& j) { j.c->strong = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcEnv env;
        TJointData joint;
        takeIn(env, c.example, c.record, c.value, joint);
        const std::string said = checkText(joint);
        for (const std::string& s : c.said)
            EXPECT_NE(said.find(s), std::string::npos) << s << "\nin\n" << said;
        c.type(joint);
        EXPECT_EQ(checkText(joint), "");
        std::string protocol;
        EXPECT_TRUE(calculates(env, joint, protocol)) << protocol;
    }
}

/// The weak-axis example in a project of `designCode`, its column flange `past` wide, a
/// hundredth short of `bound`: the check Calculate runs (the library reader's rules on
/// the file the form writes) names the field with the library's bound, and both refuse
/// the joint; the bound typed, both calculate it.
void expectFlangeBoundTyped(int designCode, double past, double bound)
{
    CalcEnv env;
    TJointData joint;
    takeIn(env, "weak_axis_ec3.dat", 35, past, joint, designCode);
    const auto formCheck = [&env, &joint] {
        const TCheckReport report = CheckJoint(joint, 1, "all", FormCheckInputs(env.table, joint));
        return report.Errors == 0 ? std::string() : report.Text;
    };
    const std::string said = formCheck();
    const std::string least = zub::formatFixed(bound, 2) + " mm";
    // The records the library names, by the fields the pages label them.
    EXPECT_NE(said.find("Column b, Width, Horizontal e2 leave the bolts"), std::string::npos) << said;
    EXPECT_NE(said.find("Column b at least " + least), std::string::npos) << said;
    std::string protocol;
    EXPECT_FALSE(calculates(env, joint, protocol));
    EXPECT_NE(protocol.find("record 35 (column width) at least " + least), std::string::npos) << protocol;
    joint.c->Usr.b1 = joint.c->Usr.b2 = bound;
    EXPECT_EQ(formCheck(), "");
    EXPECT_TRUE(calculates(env, joint, protocol)) << protocol;
}

// A column on its weak axis: its flange b_c wide under the end plate's bolts (gauge
// w = 200 - 2 x 50 = 100, holes d0 22), on which their bearing factor
// k1 = 2.8 e2/d0 - 1.7 with e2 = (b_c - w)/2 is above 0 only for b_c > 100 + 2 x 1.7 x 22/2.8
// = 126.714.
TEST(SectionRulesInTheForm, WeakAxisFlangeTooNarrowForTheBoltsToBearOn)
{
    expectFlangeBoundTyped(1, 126.71, 126.72);
}

// The same joint in a DIN 18800 project, which writes the DIN model: its bolts bear on
// the flange by DIN's alpha_l, which for both rows (pitch 220 past its caps, the last
// row without one) is 2 + (e2 - 1.2 d0)/(0.3 d0), 0 at e2 = 0.6 d0 = 13.2, b_c = 100 +
// 2 x 13.2 = 126.4. Eurocode 3's limit, 126.714, no longer stands: 126.41 calculates.
TEST(SectionRulesInTheForm, WeakAxisFlangeTooNarrowForTheBoltsToBearOnByDin)
{
    expectFlangeBoundTyped(2, 126.40, 126.41);
}

}  // namespace

// A rolled member whose root radius a caller's file gives as 0 (record 24 of the beam,
// 38 of the column): the moment library calculates it, the beam's web fillet then that
// of its welds (of no throat) and the column's root none, so the check takes it too; it
// said "not complete (r <= 0)". The member becomes the user's section of radius 0.
TEST(SectionRulesInTheForm, ARootRadiusOfZeroIsCalculatedAndTaken)
{
    for (const int record : {24, 38}) {
        SCOPED_TRACE(record);
        CalcEnv env;
        TJointData joint;
        takeIn(env, "extended_endplate_ec3.dat", record, 0.0, joint);
        const TMember& m = record == 24 ? *joint.b : *joint.c;
        ASSERT_TRUE(m.Userdef);
        EXPECT_EQ(m.GetR1(), 0.0);
        EXPECT_EQ(checkText(joint).find(LangText("CheckData", "NotComplete")), std::string::npos) << checkText(joint);
        std::string protocol;
        EXPECT_TRUE(calculates(env, joint, protocol)) << protocol;
    }
}
