// The detailing rules that the input check and the simple library share: one joint at a
// time checked in the model and then written and calculated by the library, each
// refused by both or by neither.
#include "calciotest.h"
#include "calcio/runcalculation.h"
#include "model/checkdata.h"
#include "model/checkreport.h"
#include "model/jointtable.h"
#include "model/cleat.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/notch.h"
#include "model/pitchlabels.h"

#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/simplefile.h"

#include <gmock/gmock.h>

#include <functional>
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

bool hasLine(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

/// The check's report lines of the joint.
std::vector<std::string> checkLines(TJointData& j, int designCode)
{
    TCheckData data(&j, designCode);
    j.Check(data);
    return data.Lines;
}

/// The joint written and calculated: true when the library gave it a resistance; the
/// protocol's lines in `protocol`.
bool calculated(CalcEnv& env, TJointData& j, std::vector<std::string>& protocol)
{
    env.store(j, /*forcesGiven=*/true);
    WriteInterfaceFile(env.table, j, InterfaceFilePath());
    const bool ok = RunCalculation(j);
    protocol = fileLines(zub::findFileNoCase(WorkDir, "protocol.out"));
    return ok;
}

// DIN 18800 double web cleats: IPE 300 (S 275) into the web of IPE 450 (t_f 14.6, r 21,
// b 190, t_w 9.4), the tops level, gap 10, notched at the top (type 1, l 100, r 10).
// Cleats L 90x90x10, 210 long from 45 below the beam's top; on the beam two rows of M20
// (d0 22) at 26.4, 120, 63.6, the line 40 from the heel (30 from the beam's end). The
// cleat's top edge stands 1.2 d0 = 26.4 above the first row, at 71.4. The notch must
// clear 14.6 + 21 = 35.6 mm and (190 - 9.4) / 2 - 10 + 5 = 85.3 mm.
void dinCleats(TJointData& j)
{
    jointsamples::fill(j, jointsamples::Kind::DoubleCleatsNotched);
    jointsamples::catalogueMember(*j.c, "IPE", "450", "S 275");
    // The beam on the other side carries no more shear than this one: the joint is
    // calculated from this side.
    j.Alpha_BS = 1.0;
    j.c->e = 0.0;
    j.b->gap = 10.0;
    TCleat& cl = *j.cl2;
    cl.SetE(45.0);
    jointsamples::boltLayout(*cl.BeamBolts, "M20", "8.8", 1, {40, 50}, 2, {26.4, 120, 63.6});
}

}  // namespace

// The notch cut ever deeper above the top row: 5 mm and d0 / 2 = 11 mm left between
// the row and the cut put the cleat 21.4 and 15.4 mm into the cut (refused: the library
// took bearing factors below zero there); 1.2 d0 = 26.4 mm leaves the cleat's top edge
// at the cut, and both calculate.
TEST(WebRules, NotchDepthsAreRefusedByTheCheckAndTheLibraryAlike)
{
    CalcEnv env;
    ProjectOfCode din(2);
    struct Row {
        double left;  // from the first row (71.4 below the top) to the cut [mm]
        bool refused;
    };
    for (const Row row : {Row{5.0, true}, Row{11.0, true}, Row{26.4, false}}) {
        SCOPED_TRACE(row.left);
        TJointData j;
        dinCleats(j);
        j.b->Notch->SetH(71.4 - row.left);
        const auto lines = checkLines(j, 2);
        EXPECT_EQ(hasLine(lines, LangText("Checkdata", "Notch3")), row.refused) << ::testing::PrintToString(lines);

        std::vector<std::string> protocol;
        EXPECT_EQ(calculated(env, j, protocol), !row.refused) << ::testing::PrintToString(protocol);
        if (row.refused) {
            // "the connecting element reaches 21.4 mm into the cut of the top notch"
            EXPECT_TRUE(hasLine(protocol, "the connecting element reaches " +
                                              zub::formatFixed(71.4 - row.left - 45.0, 1) +
                                              " mm into the cut of the top notch"))
                << ::testing::PrintToString(protocol);
        }
    }
}

// A cleat that reaches into the beam's bottom flange: the DIN cleats above made L 90x90x8,
// 200 long from e = 80 below the top of the IPE 300 (h 300, t_f 10.7, r 15): the web ends
// 300 - 10.7 - 15 = 274.3 below the top, the cleat at 280, 5.7 mm into the flange's root.
// The check and the library both refuse it; the check asks e <= 274.3 - 200 = 74.3, and
// typed, both calculate it.
TEST(WebRules, ACleatInTheBottomFlangeIsRefusedByTheCheckAndTheLibraryAlike)
{
    CalcEnv env;
    ProjectOfCode din(2);
    for (const double e : {80.0, 74.3}) {
        SCOPED_TRACE(e);
        const bool refused = e > 74.3;
        TJointData j;
        dinCleats(j);
        jointsamples::catalogueMember(*j.b, "IPE", "300", "S 275");
        j.cl2->Angle->SetSize("90x90x8");
        j.cl2->Angle->SetL(200.0);
        j.cl2->SetE(e);
        jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {40, 50}, 2, {26.4, 120, 53.6});
        jointsamples::boltLayout(*j.cl2->ColumnBolts, "M20", "8.8", 1, {40, 50}, 2, {26.4, 120, 53.6});
        const auto lines = checkLines(j, 2);
        EXPECT_EQ(hasLine(lines, LangFormat("Checkdata", "PartInBottomFlange", {5.7})), refused)
            << ::testing::PrintToString(lines);
        EXPECT_EQ(hasLine(lines, "e \\f3 \xA3\\f0  74.3 mm"), refused) << ::testing::PrintToString(lines);
        std::vector<std::string> protocol;
        EXPECT_EQ(calculated(env, j, protocol), !refused) << ::testing::PrintToString(protocol);
        if (refused) {
            EXPECT_TRUE(hasLine(protocol, "reaches 5.7 mm into the bottom flange")) << ::testing::PrintToString(protocol);
        }
    }
}

// A top row the cleat's own edge leaves too near the cut: the cleat's top at the cut, its
// first row 20 mm below (the grid's first distance in the load direction then is short as
// well). Check and library name the row and the distances.
TEST(WebRules, ARowTooNearTheCutNamesItsDistance)
{
    CalcEnv env;
    ProjectOfCode din(2);
    TJointData j;
    dinCleats(j);
    jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {40, 50}, 2, {20, 120, 70});
    j.b->Notch->SetH(45.0);
    const auto lines = checkLines(j, 2);
    EXPECT_TRUE(hasLine(lines, LangFormat("Checkdata", "Notch5", {1LL, 20.0, 26.4}))) << ::testing::PrintToString(lines);
    // The deepest notch that leaves the row 26.4 mm: 65 - 26.4 = 38.6, whole mm down.
    EXPECT_TRUE(hasLine(lines, "H \\f3 \xA3\\f0  38 mm")) << ::testing::PrintToString(lines);

    std::vector<std::string> protocol;
    EXPECT_FALSE(calculated(env, j, protocol));
    EXPECT_TRUE(hasLine(protocol, "bolt row 1 of the bolts in the supported beam's web stands 20.0 mm from the "
                                  "cut of the top notch, less than 26.4 mm"))
        << ::testing::PrintToString(protocol);
}

// BS 5950-1 double web cleats with tying: UB 457x191x67 on the flange of UC 254x254x73,
// S 275; the beam's leg carries one line of three M20 50 from the heel. The line stands
// 50 - gap from the beam's end, at least 1.25 D = 1.25 x 22 = 27.5 mm: gap 10 and 22.5
// leave 40 and 27.5 mm, gap 30 and 45 only 20 and 5 (there the library's tying length
// came out below zero).
TEST(WebRules, BeamEndDistancesOfTyingCleatsAreRefusedAlike)
{
    CalcEnv env;
    ProjectOfCode bs(3);
    struct Row {
        double gap;
        bool refused;
    };
    for (const Row row : {Row{10.0, false}, Row{22.5, false}, Row{30.0, true}, Row{45.0, true}}) {
        SCOPED_TRACE(row.gap);
        TJointData j;
        j.Joint_ID = "T1";
        j.SetFraming(1);
        j.SetCodCfg(3);
        j.SetCodConn(12);
        j.VB1 = 100.0;
        j.IsStrucInt = true;
        j.F_Tie = 75.0;
        j.Alpha_BS = j.Beta_BS = 1.0;
        jointsamples::catalogueMember(*j.b, "UB", "457x191x67", "S 275");
        j.b->IsBeam = true;
        j.b->L = 6000.0;
        j.b->gap = row.gap;
        jointsamples::catalogueMember(*j.c, "UC", "254x254x73", "S 275");
        j.c->strong = true;
        TCleat& cl = *j.cl2;
        cl.SetPresent(true);
        cl.Angle->SetSize("90x90x10");
        cl.Angle->SetL(280.0);
        cl.SetE(60.0);
        jointsamples::material(*cl.Angle->Material, 2, "S 275");
        jointsamples::boltLayout(*cl.ColumnBolts, "M20", "8.8", 1, {45, 45}, 3, {50, 90, 90, 50});
        jointsamples::boltLayout(*cl.BeamBolts, "M20", "8.8", 1, {50, 40}, 3, {50, 90, 90, 50});

        const auto lines = checkLines(j, 3);
        EXPECT_EQ(hasLine(lines, LangText("BoltGroup", "Chk_BS_Simple20")), row.refused)
            << ::testing::PrintToString(lines);
        std::vector<std::string> protocol;
        EXPECT_EQ(calculated(env, j, protocol), !row.refused) << ::testing::PrintToString(protocol);
        if (row.refused) {
            EXPECT_TRUE(hasLine(protocol, "the bolts in the supported beam's web stand " +
                                              zub::formatFixed(50.0 - row.gap, 1) +
                                              " mm from the supported beam's end, less than 27.5 mm"))
                << ::testing::PrintToString(protocol);
        }
    }
}

// A bolt's distance to an edge of its own plate or cleat leg, just below, at and just
// above the least the code asks: the check and the library refuse below it, both calculate
// from it on. The check names the grid's entry (and, under Eurocode 3, the clause); the
// library names the bolts, the row and the distance as the grid names it, whichever order
// its data file lists it in (a fin plate's line from the weld, a leg's from the heel, the
// supporting leg's turned round by the reader), with the least.
// - Eurocode 3 fin plate (the sample's, IPE 300 to HEB 300's web, M20, d0 22): 1.2 d0 =
//   26.4 mm to the top edge (rows at 75 mm, the plate 230 deep), to the bottom edge
//   (the top then 230 - 150 - e), and to the free edge (the plate 110 wide, the weld the
//   rest, the beam's end 95.7 - 15 = 80.7 from the line).
// - DIN 18800 double web cleats (above), legs 90 wide: 1.2 d0 = 26.4 mm from the line on
//   the beam to the leg's toe (the heel distance the rest), from the beam's leg's bottom
//   row (two rows 120 apart, the top 90 - e), from the supporting leg's bottom row (three
//   rows 60 apart, the top 90 - e) and from its toe (the heel 90 - e).
// - BS 5950-1 fin plate, M20: 2 d = 40 mm to the top edge (rows at 70 mm).
// - BS 5950-1 header plate (the sample's, M16, D = 18): 1.25 D = 22.5 mm from the second
//   bolt line to the plate's side (150 wide, the lines 90 apart: their holes clear the
//   root of the column's web, t_wc + 2 r_c + D = 11 + 2 x 27 + 18 = 83 mm).
TEST(WebRules, BoltsNearTheirOwnPartsEdgeAreRefusedAlike)
{
    CalcEnv env;
    const auto bsSteel = [](TJointData& j) {
        jointsamples::material(*j.c->Material, 3, "S 275");
        jointsamples::material(*j.b->Material, 3, "S 275");
    };
    struct Case {
        const char* name;
        int code;
        double least;
        std::function<void(TJointData&, double)> make;
        std::vector<std::string> finding;  // in the check's lines
        std::string refusal;               // the library's, up to the distance
    };
    const Case cases[] = {
        {"Eurocode 3 fin plate, top edge", 1, 26.4,
         [](TJointData& j, double e) {
             jointsamples::fill(j, jointsamples::Kind::FinPlate);
             jointsamples::boltLayout(*j.fp->Bolts, "M20", "8.8", 1, {50, 60}, 3, {e, 75, 75, 80 - e});
         },
         {"6.5.1.2(1)"}, "bolt row 1 of the fin plate's bolts: e1 = "},
        {"Eurocode 3 fin plate, bottom edge", 1, 26.4,
         [](TJointData& j, double e) {
             jointsamples::fill(j, jointsamples::Kind::FinPlate);
             jointsamples::boltLayout(*j.fp->Bolts, "M20", "8.8", 1, {50, 60}, 3, {80 - e, 75, 75, e});
         },
         {GridEntryName(gridVertical, 3, 3) + " < 1"}, "bolt row 3 of the fin plate's bolts: e1n = "},
        {"Eurocode 3 fin plate, free edge", 1, 26.4,
         [](TJointData& j, double e) {
             jointsamples::fill(j, jointsamples::Kind::FinPlate);
             jointsamples::boltLayout(*j.fp->Bolts, "M20", "8.8", 1, {e, 110 - e}, 3, {40, 75, 75, 40});
         },
         {"6.5.1.3(1)", GridEntryName(gridHorizontal, 0, 1) + " < 1"}, "bolt row 1 of the fin plate's bolts: e2 = "},
        {"DIN 18800 web cleats, toe of the leg on the beam", 2, 26.4,
         [](TJointData& j, double e) {
             dinCleats(j);
             jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {90 - e, e}, 2, {26.4, 120, 63.6});
         },
         // A DIN 18800 project's finding cites no clause of Eurocode 3.
         {LangText("Endplate", "Horiz") + " e2n < 1"}, "bolt row 1 of the bolts in the supported beam's web: e2n = "},
        {"DIN 18800 web cleats, bottom of the leg on the beam", 2, 26.4,
         [](TJointData& j, double e) {
             dinCleats(j);
             jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {40, 50}, 2, {90 - e, 120, e});
         },
         {GridEntryName(gridVertical, 2, 2) + " < 1"}, "bolt row 2 of the bolts in the supported beam's web: e1n = "},
        {"DIN 18800 web cleats, bottom of the leg on the supporting member", 2, 26.4,
         [](TJointData& j, double e) {
             dinCleats(j);
             jointsamples::boltLayout(*j.cl2->ColumnBolts, "M20", "8.8", 1, {40, 50}, 3, {90 - e, 60, 60, e});
         },
         {GridEntryName(gridVertical, 3, 3) + " < 1"}, "bolt row 3 of the bolts in the supporting member: e1n = "},
        {"DIN 18800 web cleats, toe of the leg on the supporting member", 2, 26.4,
         [](TJointData& j, double e) {
             dinCleats(j);
             jointsamples::boltLayout(*j.cl2->ColumnBolts, "M20", "8.8", 1, {90 - e, e}, 3, {45, 60, 60, 45});
         },
         {GridEntryName(gridHorizontal, 1, 1) + " < 1"}, "bolt row 1 of the bolts in the supporting member: e2n = "},
        {"BS 5950-1 fin plate, top edge", 3, 40.0,
         [&](TJointData& j, double e) {
             jointsamples::fill(j, jointsamples::Kind::FinPlate);
             bsSteel(j);
             jointsamples::boltLayout(*j.fp->Bolts, "M20", "8.8", 1, {50, 60}, 3, {e, 70, 70, 90 - e});
         },
         {LangText("BoltGroup", "Chk_BS_Simple9")}, "bolt row 1 of the fin plate's bolts: e1 = "},
        {"BS 5950-1 header plate, second side", 3, 22.5,
         [&](TJointData& j, double e) {
             jointsamples::fill(j, jointsamples::Kind::HeaderPlate);
             bsSteel(j);
             jointsamples::boltLayout(*j.ep->Bolts, "M16", "8.8", 3, {40, 60, 60, 40}, 2, {60 - e, 90, e});
         },
         {LangText("BoltGroup", "Chk_BS_Simple22")}, "bolt row 1 of the end plate's bolts: e2n = "},
    };
    for (const Case& c : cases) {
        ProjectOfCode project(c.code);
        for (const double e : {c.least - 0.1, c.least, c.least + 0.1}) {
            SCOPED_TRACE(std::string(c.name) + ", " + zub::formatFixed(e, 1) + " mm");
            const bool refused = e < c.least;
            TJointData j;
            c.make(j, e);
            const auto lines = checkLines(j, c.code);
            for (const std::string& finding : c.finding)
                EXPECT_EQ(hasLine(lines, finding), refused) << finding << "\n" << ::testing::PrintToString(lines);
            std::vector<std::string> protocol;
            EXPECT_EQ(calculated(env, j, protocol), !refused) << ::testing::PrintToString(protocol);
            if (refused) {
                EXPECT_TRUE(hasLine(protocol, c.refusal + zub::formatFixed(e, 1) +
                                                  " mm to the edge of its plate or cleat, less than " +
                                                  zub::formatFixed(c.least, 1) + " mm"))
                    << ::testing::PrintToString(protocol);
            }
        }
    }
}

// The web cleats of the DIN sample (L 90 x 90 x 10, r 11, M20 in holes of 22 mm), the
// beam's end at the supporting face: a hole's edge keeps t + r = 21 mm from the heel, its
// centre 21 + 11 = 32 mm. 0.1 mm nearer, the check and the library refuse the joint; at
// and beyond it both calculate, under either code.
TEST(WebRules, CleatHolesInTheRootAreRefusedAlike)
{
    CalcEnv env;
    for (const int code : {1, 2}) {
        ProjectOfCode project(code);
        for (const double z : {31.9, 32.0, 32.1}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", " << z << " mm from the heel");
            const bool refused = z < 32.0;
            TJointData j;
            dinCleats(j);
            j.b->gap = 0.0;
            ASSERT_DOUBLE_EQ(j.cl2->Angle->tf, 10.0);
            ASSERT_DOUBLE_EQ(j.cl2->Angle->r1, 11.0);
            jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {z, 90 - z}, 2, {26.4, 120, 63.6});
            const auto lines = checkLines(j, code);
            EXPECT_EQ(hasLine(lines, "from the heel"), refused) << ::testing::PrintToString(lines);
            std::vector<std::string> protocol;
            EXPECT_EQ(calculated(env, j, protocol), !refused) << ::testing::PrintToString(protocol);
            if (refused) {
                EXPECT_TRUE(hasLine(protocol, "the bolts in the supported beam's web: e2 = " + zub::formatFixed(z, 1) +
                                                  " mm from the cleat's heel, the holes reach into the other leg or "
                                                  "its root (t + r = 21.0 mm); at least 32.0 mm"))
                    << ::testing::PrintToString(protocol);
            }
        }
    }
}

// BS 5950-1: the largest end distance of the bolts in the beam's web, 11 t_w sqrt(275 /
// p_y) = 11 x 5.7 x 1 = 62.7, rounded 63 mm for UB 203x133x25 (S 275), is taken from the
// beam's end, which stands at the heel of the leg on the beam (the gap 0): the grid's
// first distance across. A leg 100 wide with the line 35 from the heel (65 from the toe)
// keeps it; 70 from the heel (30 from the toe) does not, and the finding asks the heel
// distance down to 63 mm. Before, the toe's distance was taken for the end's.
TEST(WebRules, TheLargestBeamEndDistanceIsTakenFromTheHeel)
{
    CalcEnv env;
    ProjectOfCode bs(3);
    for (const double heel : {35.0, 70.0}) {
        SCOPED_TRACE(heel);
        const bool tooLarge = heel > 63.0;
        TJointData j;
        j.Joint_ID = "T2";
        j.SetFraming(1);
        j.SetCodCfg(3);
        j.SetCodConn(12);
        j.VB1 = 50.0;
        j.Alpha_BS = j.Beta_BS = 1.0;
        jointsamples::catalogueMember(*j.b, "UB", "203x133x25", "S 275");
        j.b->IsBeam = true;
        j.b->L = 5000.0;
        j.b->gap = 0.0;
        jointsamples::catalogueMember(*j.c, "UC", "254x254x73", "S 275");
        j.c->strong = true;
        TCleat& cl = *j.cl2;
        cl.SetPresent(true);
        cl.Angle->SetSize("100x100x10");
        cl.Angle->SetL(120.0);
        cl.SetE(40.0);
        jointsamples::material(*cl.Angle->Material, 2, "S 275");
        jointsamples::boltLayout(*cl.ColumnBolts, "M20", "8.8", 1, {45, 55}, 2, {30, 60, 30});
        jointsamples::boltLayout(*cl.BeamBolts, "M20", "8.8", 1, {heel, 100 - heel}, 2, {30, 60, 30});
        const auto lines = checkLines(j, 3);
        EXPECT_EQ(hasLine(lines, LangText("BoltGroup", "Chk_BS_Simple13")), tooLarge) << ::testing::PrintToString(lines);
        EXPECT_EQ(hasLine(lines, GridEntryName(gridHorizontal, 0, 1) + " \\f3 \xA3\\f0  63"), tooLarge)
            << ::testing::PrintToString(lines);
    }
}

// The beam's end from 30 mm inside the supporting member's face to 30 mm clear of it, for
// double web cleats and a fin plate under each code. Inside the face is no joint: the
// bolts would stand the further from the beam's end (e_3 = a - gap) the deeper it is
// pushed in, and its resistance rise. Touching the face (gap 0) can be built; BS 5950-1
// asks 10 mm. The check and the library refuse the same positions, the library naming the
// element's line and the x that clears. The layouts keep every other rule from 0 to 30 mm:
// - fin plate (the sample's, 110 wide, welded to the web of HEB 300): its line 70 from
//   the weld, 40 from the free edge (2 d, BS 5950-1); 70 - 30 = 40 mm from the beam's
//   end at the widest gap;
// - cleats (the DIN sample's, L 90 x 90 x 10): the line on the beam 60 from the heel (the
//   toe 30 >= 1.25 D = 27.5), 30 mm from the beam's end at the widest gap, its rows 30 and
//   60 from the leg's ends; the line on the supporting web 50 from the heel, cross-centres
//   9.4 + 2 x 50 = 109.4 mm.
TEST(WebRules, ABeamEndInsideItsSupportIsRefusedAlike)
{
    CalcEnv env;
    const struct Connection {
        const char* name;
        bool fin;
        std::function<void(TJointData&)> make;
    } connections[] = {
        {"fin plate", true,
         [](TJointData& j) {
             jointsamples::fill(j, jointsamples::Kind::FinPlate);
             jointsamples::material(*j.c->Material, 3, "S 275");
             jointsamples::boltLayout(*j.fp->Bolts, "M20", "8.8", 1, {40, 70}, 3, {40, 75, 75, 40});
         }},
        {"web cleats", false,
         [](TJointData& j) {
             dinCleats(j);
             jointsamples::boltLayout(*j.cl2->BeamBolts, "M20", "8.8", 1, {60, 30}, 2, {30, 120, 60});
             jointsamples::boltLayout(*j.cl2->ColumnBolts, "M20", "8.8", 1, {50, 40}, 3, {45, 60, 60, 45});
         }},
    };
    for (const Connection& c : connections)
        for (const int code : {1, 2, 3}) {
            ProjectOfCode project(code);
            const double least = code == 3 ? 10.0 : 0.0;
            for (double gap = -30.0; gap <= 30.0; gap += 5.0) {
                SCOPED_TRACE(testing::Message() << c.name << ", code " << code << ", gap " << gap << " mm");
                const bool refused = gap < least;
                TJointData j;
                c.make(j);
                j.b->gap = gap;
                j.IsStrucInt = false;  // BS 5950-1 checks no tying of a beam on a beam's web
                const auto lines = checkLines(j, code);
                const std::string finding =
                    code == 3 ? LangText("Member", "Chk_BS_Simple1")
                              : LangFormat("Member", "GapBelowLeast", {LangText("Connection", "Gap"), gap, least});
                EXPECT_EQ(hasLine(lines, finding), refused) << ::testing::PrintToString(lines);
                std::vector<std::string> protocol;
                EXPECT_EQ(calculated(env, j, protocol), !refused) << ::testing::PrintToString(protocol);
                if (refused) {
                    // x is the cleats' heel, the fin plate's centre, from the beam's end.
                    const double half = c.fin ? j.fp->b / 2 : 0.0;
                    EXPECT_TRUE(hasLine(protocol, "the supported beam's end stands " + zub::formatFixed(gap, 1) +
                                                      " mm from the supporting member, less than " +
                                                      zub::formatFixed(least, 1) + " mm; x at most " +
                                                      zub::formatFixed(half - least, 1)))
                        << ::testing::PrintToString(protocol);
                }
            }
        }
}

// A part made longer than the beam's web (or a header plate deeper than the beam) with
// its bolt list left as it was: the library refuses it naming its place and length, the
// check says that the list does not add up and asks the same place and length by the
// form's fields; the form's figures typed, the list's last distance what the part
// leaves, the library calculates.
//   Fin plate on IPE 300 (its flanges with their roots 10.7 + 15 = 25.7 from either face,
//   the web 25.7 .. 274.3): 400 from 40, rows 40, 75, 75, 40 = 230, 165.7 into the bottom
//   root. Placed by its centre in the file, a tenth left for that: h <= 274.3 - 25.7 - 0.1
//   = 248.5, e <= 274.3 - 248.5 = 25.8, the library's z <= 25.8 + 124.25 - 150 = 0.05,
//   at its tenth 0.0.
//   Header plate on the welded beam 450 deep: 500 from 50, rows 40, 60, 60, 40 = 200,
//   100 past the beam; at its depth, h <= 450.0, its top kept at 50 still past it: e <=
//   0.0, the library's z <= 0 + 225 - 225 = 0.0.
TEST(WebRules, APartLongerThanItsListIsAskedItsPlaceAndLengthAlike)
{
    CalcEnv env;
    ProjectOfCode ec3(1);
    const struct Case {
        const char* name;
        jointsamples::Kind kind;
        double e, length, listSum;
        std::string asked, refusal;
        double eTyped, lengthTyped;
    } cases[] = {
        {"fin plate", jointsamples::Kind::FinPlate, 40, 400, 230,
         std::string("e \\f3 \xA3\\f0  25.8 mm, ") + LangText("Plate", "Height") + " \\f3 \xA3\\f0  248.5 mm",
         "z at most 0.0 mm; h at most 248.5 mm", 25.8, 248.5},
        {"header plate", jointsamples::Kind::HeaderPlate, 50, 500, 200,
         std::string("e \\f3 \xA3\\f0  0.0 mm, ") + LangText("Plate", "Height") + " \\f3 \xA3\\f0  450.0 mm",
         "z at most 0.0 mm; h at most 450.0 mm", 0.0, 450.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJointData j;
        jointsamples::fill(j, c.kind);
        TPlate& plate = c.kind == jointsamples::Kind::FinPlate ? *j.fp : *j.ep;
        // The header plate's gauge clear of the column web's root (t_wc + 2 r_c + D = 11 +
        // 54 + 18 = 83), so that only its depth is refused.
        if (c.kind == jointsamples::Kind::HeaderPlate)
            plate.Bolts->p2 = {30, 90, 30};
        // The list down the plate: a fin plate's second, a header plate's first.
        std::array<double, 12>& down = c.kind == jointsamples::Kind::FinPlate ? plate.Bolts->p2 : plate.Bolts->p1;
        plate.SetE(c.e);
        plate.SetH(c.length);
        const auto lines = checkLines(j, 1);
        EXPECT_TRUE(hasLine(lines, LangFormat("BoltGroup", "ListNotExtent", {std::string(), c.listSum, c.length})))
            << ::testing::PrintToString(lines);
        EXPECT_TRUE(hasLine(lines, c.asked)) << ::testing::PrintToString(lines);
        std::vector<std::string> protocol;
        EXPECT_FALSE(calculated(env, j, protocol));
        EXPECT_TRUE(hasLine(protocol, c.refusal)) << ::testing::PrintToString(protocol);
        plate.SetE(c.eTyped);
        plate.SetH(c.lengthTyped);
        down[3] += c.lengthTyped - c.listSum;
        EXPECT_TRUE(calculated(env, j, protocol)) << ::testing::PrintToString(protocol);
    }
}

// A header plate is welded across the beam's end: the samples' welded beam (450 deep,
// flanges 12 and 10 with welds of throat 4 and 6), its plate 200 deep from 50 below the
// top, on a HEB 300. A top notch 80 deep cuts the web the plate stands on; its weld then runs from the
// cut to the plate's foot, l_w = 250 - 80 = 170 mm, and the check takes it as the library
// does (the check held the plate to the web left, as a cleat is). A notch 260 deep (to
// 270 with its corner hole of 10) leaves the plate no web at all, l_w = 250 - 270 < 0:
// refused by both. A section whose flanges meet the web at a sharp corner, a welded one
// with welds of no throat or a rolled one of root radius 0, is one the libraries
// calculate (its web the whole depth between the flanges), and the check takes it too.
TEST(WebRules, AHeaderPlateOnANotchedOrSharpCorneredBeamIsTakenAlike)
{
    CalcEnv env;
    ProjectOfCode ec3(1);
    const std::string offWeb = LangFormat("Checkdata", "HeaderOffWeb", {-20.0});
    const std::string notComplete = LangText("CheckData", "NotComplete");
    const struct Case {
        const char* what;
        std::function<void(TJointData&)> change;
        bool refused;
        const char* said;  // the library's words where it refuses
    } cases[] = {
        {"notched into the plate", [](TJointData& j) { j.b->Notch->SetH(80); }, false, ""},
        {"notched past the plate",
         [](TJointData& j) {
             j.b->Notch->SetType(2);
             j.b->Notch->SetH(260);
         },
         true, "the header plate has no weld on the beam's web between its flanges (l_w = -20"},
        {"welds of no throat", [](TJointData& j) { j.b->Usr.a1 = j.b->Usr.a2 = 0.0; }, false, ""},
        {"rolled, root radius 0",
         [](TJointData& j) {
             j.b->proftyp = TMember::kRolled;
             j.b->Usr.a1 = j.b->Usr.a2 = 0.0;
             j.b->Material->IsWeldedSection = false;
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJointData j;
        jointsamples::fill(j, jointsamples::Kind::HeaderPlate);
        // Its bolt columns clear of the HEB 300's root: 11 + 2 x 27 + 18 = 83 < 90.
        j.ep->Bolts->p2 = {30, 90, 30};
        TNotch& notch = *j.b->Notch;
        notch.SetPresent(true);
        notch.SetType(1);
        notch.SetL(100);
        notch.SetH(20);
        notch.SetR(10);
        c.change(j);
        const auto lines = checkLines(j, 1);
        EXPECT_FALSE(hasLine(lines, LangText("Checkdata", "Notch3"))) << ::testing::PrintToString(lines);
        EXPECT_FALSE(hasLine(lines, notComplete)) << ::testing::PrintToString(lines);
        EXPECT_EQ(hasLine(lines, offWeb), c.refused) << ::testing::PrintToString(lines);
        std::vector<std::string> protocol;
        EXPECT_EQ(calculated(env, j, protocol), !c.refused) << ::testing::PrintToString(protocol);
        if (c.refused) {
            EXPECT_TRUE(hasLine(protocol, c.said)) << ::testing::PrintToString(protocol);
        }
    }
}

// The shipped header plate (HEB 200's flange: its root asks a gauge beyond t_wc + 2 r_c +
// D = 9 + 36 + 22 = 67 mm; p2 = 35,80,35 on the plate 150 wide) taken in from its file
// as a caller hands it, with two neighbouring distances of its list across moved against
// each other, so that the list still adds up to the plate: the gauge is the middle entry
// on both roads, and the check refuses where the library does. 35,60,55 and 55,60,35 put
// the lines 60 apart, in the root; 45,70,35 and 35,70,45 clear it (they read 150 - 2 x 45
// = 60 and 150 - 2 x 35 = 80 in the form before); 15,100,35 leaves an edge of 15 < 26.4.
TEST(WebRules, AHeaderPlatesListMovedAgainstItselfIsReadAlike)
{
    std::string shipped;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/headerplate-ec3.ini"), shipped));
    CalcEnv env;
    ProjectOfCode ec3(1);
    const std::string caller = env.work.file("caller.ini");
    const struct {
        const char* p2;
        bool refused;
    } cases[] = {{"35,60,55", true},  {"55,60,35", true}, {"45,70,35", false},
                 {"35,70,45", false}, {"15,100,35", true}, {"35,80,35", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p2);
        ASSERT_TRUE(zub::writeOwnFile(caller, zub::simplefile::SetValue(shipped, "HeaderPlate", "p2", c.p2)));
        TJointData taken;
        taken.SetFraming(1);
        env.table.Append();
        ASSERT_TRUE(ImportSimpleInterfaceFile(taken, caller, &env.table));
        env.table.Post();
        TJointData joint;
        LoadJointFromTable(env.table, joint);
        TCheckInputs inputs;
        inputs.ForcesGiven = true;
        const TCheckReport checked = CheckJoint(joint, 1, "all", inputs);
        EXPECT_EQ(checked.Errors > 0, c.refused) << checked.Text;
        std::vector<std::string> protocol;
        EXPECT_EQ(calculated(env, joint, protocol), !c.refused) << ::testing::PrintToString(protocol);
    }
}
