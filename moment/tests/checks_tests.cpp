// What the reader derives from a data file and which components it switches on,
// read from data files written for each case.
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/stifflists.h"
#include "jointfile.h"

#include "common/stiffenerlayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace zub::moment;
using namespace zub::moment::test;

namespace {

// Reads a data file as the driver's first read does; returns the error flag.
std::int32_t readJoint(const JointFile& joint)
{
    ScratchDir work("checks");
    const std::string path = joint.write(work);
    crsss(1) = kTolerance;
    iniinc();
    std::string appdir, workdir;
    std::int32_t flag = 0;
    donnees(path, appdir, workdir, flag);
    protocol::close();
    return flag;
}

std::set<int> switchesOn()
{
    std::set<int> on;
    for (int n = 1; n <= 21; ++n)
        if (logique(n) != 0) on.insert(n);
    return on;
}

const double kDeg = std::numbers::pi / 180.0;

}  // namespace

TEST(ReaderDerivations, WeldThroats)
{
    struct Case {
        const char* what;
        double r120, r209, r121;
        double a1, a2, a3;
    };
    // Flange 16, web 5 thick. Nothing given: half the plates, at least 3 mm:
    //   a1 = a2 = 16/2 = 8, a3 = max(5/2, 3) = 3. Only a1 = 6 given: a2 = a1 = 6, a3 = 3.
    const Case cases[] = {
        {"none given", 0, 0, 0, 8, 8, 3},
        {"flange 1 given", 6, 0, 0, 6, 6, 3},
        {"all given, small", 2, 2.5, 4, 3, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JointFile j;
        j.set(22, 16).set(23, 5).set(120, c.r120).set(209, c.r209).set(121, c.r121);
        ASSERT_EQ(readJoint(j), 0);
        EXPECT_EQ(soudure(2), c.a1);
        EXPECT_EQ(soudure(1), c.a1);
        EXPECT_EQ(soudure(3), c.a2);
        EXPECT_EQ(soudure(4), c.a3);
    }
}

TEST(ReaderDerivations, InclinedBeam)
{
    // 5°: vertical dimensions are the section's over cos 5° = 0.9961947; the beam's
    // Vb1 = 100 kN, Nb1 = 0 turned: force(8) = V·cos α, force(9) = V·sin α.
    JointFile j;
    j.set(56, 5);
    ASSERT_EQ(readJoint(j), 0);
    const double c = std::cos(5 * kDeg), s = std::sin(5 * kDeg);
    EXPECT_NEAR(general(91), 5 * kDeg, 1e-12);
    EXPECT_NEAR(poutre(1), 360 / c, 1e-9);
    EXPECT_NEAR(general(92), 360 / c, 1e-9);
    EXPECT_NEAR(poutre(6), 12.7 / c, 1e-12);
    EXPECT_NEAR(poutre(7), 12.7 / c, 1e-12);
    EXPECT_NEAR(force(8), 100e3 * c, 1e-6);
    EXPECT_NEAR(force(9), 100e3 * s, 1e-6);

    // 0.0005° = 8.7e-6 rad, below the tolerance 1e-5: nothing divided, nothing turned.
    j.set(56, 0.0005);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_EQ(poutre(1), 360.0);
    EXPECT_EQ(force(8), 100e3);
    EXPECT_EQ(force(9), 0.0);

    // Defaults of flange 2 and the fillet: root radius 18.
    EXPECT_EQ(poutre(4), 170.0);
    EXPECT_EQ(general(83), 235.0);
    EXPECT_EQ(general(88), 18.0);
}

TEST(ReaderDerivations, EndPlateRowsAndKind)
{
    // e1 = 50, pitches 100, 200, 60: rows at 50, 150, 350, 410 below the plate's top,
    // all above A = 360 + 100 = 460 -> 4 rows, 4 above the beam's lower edge. A pitch of 0
    // between them (100, 200, 0, 60) would put a row at no distance from the one before:
    // no geometry, refused.
    JointFile j;
    j.set(58, 100).set(59, 200).set(60, 0).set(61, 60);
    ASSERT_EQ(readJoint(j), 1);
    j.set(60, 60).set(61, 0);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_EQ(general[gen::boltRows], 4);
    EXPECT_EQ(param(2), 4);
    // Plate reach 490 − 100 − 360 = 30; distance to the column end 1e10 − 100 + 50.
    EXPECT_DOUBLE_EQ(general(122), 30.0);
    EXPECT_DOUBLE_EQ(general(123), 1e10 - 50.0);

    struct Kind {
        const char* what;
        double code, depth;
        int codes3, given;
    };
    const Kind kinds[] = {
        // Flush plate, its top at the beam's (record 52 = 0), reaching exactly the beam's
        // lower edge: 360 − 0 − 360 = 0; short, it ends 5 mm within the flange of 12.7.
        {"flush, to the lower edge", 2, 360, 3, 3},
        {"flush, short", 2, 355, 2, 2},
        {"extended variant", 4, 490, 1, 4},
        {"flush variant, deep", 5, 490, 2, 5},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        JointFile f;
        f.set(5, k.code).set(49, k.depth);
        if (k.code == 2 || k.code == 5)
            f.set(52, 0);  // a flush plate's rows lie below the beam's top flange
        ASSERT_EQ(readJoint(f), 0);
        EXPECT_EQ(codes(3), k.codes3);
        EXPECT_EQ(general[gen::endPlateGiven], k.given);
    }
}

TEST(ReaderDerivations, ColumnWebSlenderness)
{
    // 300 x 300 x 11 x 19, r = 27, fy = 355: d = 300 − 2(19 + 27) = 208,
    // d/tw = 18.9 ≤ 69·√(235/355) = 56.1 -> accepted. Web 2 mm: 104 > 56.1 -> refused.
    JointFile j;
    j.set(44, 355);
    EXPECT_EQ(readJoint(j), 0);
    j.set(37, 2);
    EXPECT_EQ(readJoint(j), 1);
    // A welded web panel is meant for slender webs: no slenderness check.
    j.set(4, 2).set(38, 0).set(39, 5).set(11, 5).set(221, 1);
    j.set(127, 347.3).set(128, 140).set(129, 5).set(130, 10);
    EXPECT_EQ(readJoint(j), 0);
}

TEST(ReaderDerivations, EquilibriumOfGivenForces)
{
    struct Case {
        const char* what;
        double Vb1, Mc2;  // kN, kNm
        std::int32_t flag;
    };
    // All forces at the node, Mb1 = Mc1 = 150 kNm, Nc1 = 100 kN:
    //   R_N = Vb1 − Nc1, R_M = Mb1 − Mc1 + Mc2 = Mc2.
    const Case cases[] = {
        {"balanced", 100, 0, 0},
        {"R_N = 999 N", 100.999, 0, 0},
        {"R_N = 1000 N", 101, 0, 1},
        {"R_M = 99 999 N mm", 100, 0.099999, 0},
        {"R_M = 100 000 N mm", 100, 0.1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JointFile j;
        j.set(14, 2).set(150, 150).set(152, 100).set(157, c.Vb1).set(153, c.Mc2);
        EXPECT_EQ(readJoint(j), c.flag);
    }
}

TEST(ReaderDerivations, MomentsMovedToTheFaces)
{
    // All forces given, Mb1 = Mc1 = 150 kNm, Vb1 = Nc1 = 100 kN, Vc1 = 20, Nb1 = 20 kN:
    //   R_V = Vc1 + Nb2' + Vc2 + Nb1' = 20000 − 20000 = 0 (Nb1' = −Nb1).
    //   Mc1 at the flange: z = 360 − 12.7 = 347.3, Mc1 − 0.5·20000·347.3 = 150e6 − 3.473e6
    //   Mb1 at the column flange: 150e6 − 0.5·100e3·(300 − 19) = 150e6 − 14.05e6
    JointFile j;
    j.set(14, 2).set(150, 150).set(151, 20).set(152, 100).set(157, 100).set(158, 20);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_EQ(charge(14), 150e6);
    EXPECT_NEAR(force(1), 146.527e6, 1e-3);
    EXPECT_NEAR(force(7), 135.95e6, 1e-3);
}

TEST(ReaderDerivations, CompletedForcesOfASingleSidedJoint)
{
    // Beam forces given, configuration 1, Mb1 = 100 kNm, Nb1 = 20 kN:
    //   Mb2 = −0.5·Mb1 = −50 kNm, Vc2 = −0.5·(−20000) = 10 000 N,
    //   Vc1 = Nb2' − Nb1' = 20 000 N, so R_V = Vc2 = 10 000 N ≥ 1000 N: refused.
    JointFile j;
    j.set(14, 1).set(156, 100).set(158, 20);
    EXPECT_EQ(readJoint(j), 1);
    EXPECT_EQ(force(10), -50e6);
    EXPECT_EQ(force(5), 10000.0);
    // Without the axial force the completion balances: Mc1 = Mb1 − Mb2 + Mc2 = 150 kNm.
    j.set(158, 0);
    EXPECT_EQ(readJoint(j), 0);
    EXPECT_EQ(force(1), 150e6);
}

TEST(ReaderDerivations, IterativeMethodTakesANegativeMoment)
{
    JointFile j;
    j.set(16, 1).set(156, -150).key("*MOMENTSIGN=", "2");
    EXPECT_EQ(readJoint(j), 0);
    EXPECT_EQ(general[gen::momentSign], 1);
    j.set(16, 0);
    EXPECT_EQ(readJoint(j), 1);
}

TEST(ReaderDerivations, StiffenerListsOfTheColumn)
{
    // D = 360 − 12.7/2 + 100 − 50 = 403.65 (first row from the centre of compression);
    // pitches 100, 90: rows at 403.65, 303.65, 213.65, all above the beam's lower edge.
    struct Case {
        const char* what;
        double ds;       // tension stiffener
        double X1;       // the column stiffener
        int rs;          // rows above the tension stiffener
        int I1;          // rows above the column stiffener
        double first;    // distance of the first separator
        double gap;      // distance between the two separators
        int rows1, rows2;  // merged row counts
    };
    const Case cases[] = {
        // r_s = 1 = I(1): the tension stiffener after the column stiffener.
        {"same rows above", 340, 350, 1, 1, 350, 10, 1, 1},
        // r_s = 1 < I(1) = 2: the tension stiffener first, 340 − 250 apart.
        {"tension stiffener higher", 340, 250, 1, 2, 340, 90, 1, 2},
        // Every row above both: r_s = I(1) = 3 (all rows of param(2) = 3).
        {"all rows above", 100, 150, 3, 3, 150, 50, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JointFile j;
        j.set(11, 2).set(127, c.ds).set(128, 100).set(129, 5).set(130, 10);
        j.set(181, 1).set(182, 10).set(183, 5).set(184, c.X1);
        ASSERT_EQ(readJoint(j), 0);
        EXPECT_EQ(raid2(2), 1);
        EXPECT_EQ(param(2), 3);
        EXPECT_EQ(raid1.rowsAbove, c.rs);
        EXPECT_EQ(ist_c[istpos::count], 1);
        EXPECT_EQ(ist_c[istpos::rowCounts], c.I1);
        EXPECT_EQ(ist_c[istpos::mergedCount], 2);
        EXPECT_EQ(general(210), c.first);
        EXPECT_DOUBLE_EQ(general(191), c.gap);
        EXPECT_EQ(ist_c[istpos::mergedRows], c.rows1);
        EXPECT_EQ(ist_c[istpos::mergedRows + 1], c.rows2);
    }
}

TEST(ReaderDerivations, StiffenerListOfTheEndPlate)
{
    // Extended plate, two beam-web stiffeners at 250 and 250 − 60 = 190 from the
    // centre of compression: rows above them 2 (403.65, 303.65) and 3.
    // P = 360 − 6.35 − 6.35 = 347.3: merged distances P − 250 = 97.3, then 60.
    JointFile j;
    j.set(181, 3).set(193, 8).set(194, 4).set(195, 250).set(196, 60);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_EQ(ist_b[istpos::count], 2);
    EXPECT_EQ(ist_b[istpos::mergedCount], 3);
    EXPECT_EQ(ist_b[istpos::firstCount], 1);
    EXPECT_EQ(general[gen::mergedRowsBeam], 1);
    EXPECT_EQ(general[gen::mergedRowsBeam + 1], 2);
    EXPECT_EQ(general[gen::mergedRowsBeam + 2], 3);
    EXPECT_NEAR(general(gen::mergedDistBeam), 97.3, 1e-9);
    EXPECT_EQ(general(gen::mergedDistBeam + 1), 60.0);
    EXPECT_NEAR(general(gen::mergedDistBeam + istpos::maxEntries), 347.3, 1e-9);
}

TEST(ComponentSwitches, JointKinds)
{
    struct Case {
        const char* what;
        void (*change)(JointFile&);
        std::set<int> on;
    };
    const Case cases[] = {
        {"extended end plate", [](JointFile&) {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"flush end plate", [](JointFile& j) { j.set(5, 2).set(49, 360).set(52, 0); }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"extended end plate, simplified model",
         [](JointFile& j) { j.key("*MODEL=", "SIM"); }, {1, 2, 3, 4, 5, 6, 7}},
        {"welded", [](JointFile& j) { j.set(5, 0).set(12, 0); }, {1, 2, 3, 4, 7}},
        {"haunched end plate",
         [](JointFile& j) {
             j.set(15, 1).set(162, 300).set(163, 1200).set(164, 8).set(165, 12.7).set(166, 170);
             j.set(49, 790);
         },
         {1, 2, 3, 4, 5, 6, 8, 16, 17}},
        {"stiffeners and web plates",
         [](JointFile& j) { j.set(11, 10).set(127, 347.3).set(128, 140).set(129, 5).set(130, 10);
             j.set(10, 1).set(124, 8).set(125, 200); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"iterative method", [](JointFile& j) { j.set(16, 1); }, {1, 2, 3, 4, 5, 6, 7, 8, 18, 19}},
        {"column on its weak axis", [](JointFile& j) { j.set(220, 2); }, {5, 6, 7, 8, 20}},
        {"no column axis", [](JointFile& j) { j.set(220, 0); }, {5, 6, 7, 8}},
        // Flange cleats, bolted to the column (record 12 = 1) and to the beam (record 13).
        {"flange cleats",
         [](JointFile& j) { j.set(5, 0).set(8, 0).set(6, 1).set(7, 1).set(13, 1); },
         {1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
        // A joint of flange cleats has both: the top one of kind 3, not in bending.
        {"top cleat of kind 3, bolts in shear at the top only",
         [](JointFile& j) { j.set(5, 0).set(6, 3).set(7, 2).set(13, 2); },
         {1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 15}},
        {"beam splice", [](JointFile& j) { j.set(2, 5).set(4, 0); }, {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JointFile j;
        // Cleats and their bolts in shear sized, for the joints that have them (the top
        // cleat's last row 40 mm from the end of its leg; on the column, holes 100 mm
        // apart and 40 mm from the legs' ends).
        for (const auto& [n, v] : std::map<int, double>{
                 {68, 100}, {69, 100}, {75, 100}, {77, 40}, {101, 40}, {70, 10}, {71, 10}, {73, 200}, {74, 200}, {79, 235}, {80, 235}, {81, 360},
                 {82, 360}, {92, 40}, {94, 100}, {95, 100}, {96, 10}, {97, 10}, {99, 200}, {100, 200}, {103, 235},
                 {104, 235}, {105, 360}, {106, 360}})
            j.set(n, v);
        j.set(145, 245).set(146, 20).set(147, 22).set(148, 800).set(149, 640);
        c.change(j);
        ASSERT_EQ(readJoint(j), 0);
        EXPECT_EQ(switchesOn(), c.on);
    }
}

TEST(ComponentSwitches, StiffenerFlags)
{
    struct Case {
        int code;
        std::set<int> flags;
    };
    const Case cases[] = {{1, {1}}, {2, {2}}, {3, {3}},       {5, {1, 2, 4}},
                          {6, {2, 3}}, {10, {1, 2, 3}}, {14, {1, 2}}, {27, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        JointFile j;
        j.set(11, c.code).set(127, 347.3).set(128, 140).set(129, 5).set(130, 10);
        // A layout of a haunched joint, on a haunch the plate reaches.
        if (zub::stiffeners::layoutOf(c.code).withHaunch)
            j.set(15, 1).set(162, 300).set(163, 1200).set(164, 8).set(165, 12.7).set(166, 170).set(49, 790);
        ASSERT_EQ(readJoint(j), 0);
        std::set<int> on;
        for (int n = 1; n <= 4; ++n)
            if (raid2(n) == 1) on.insert(n);
        EXPECT_EQ(on, c.flags);
    }
}

TEST(ReaderDerivations, HaunchAngle)
{
    // θ = arctan((d_h + l_h·sin α)/(l_h·cos α)); d_h = 300, l_h = 1200:
    //   α = 0: arctan(0.25) = 0.2449787 rad;
    //   α = 5°: arctan((300 + 104.587)/1195.434) = arctan(0.338444) = 0.3263427 rad.
    JointFile j;
    j.set(15, 1).set(162, 300).set(163, 1200).set(164, 8).set(165, 12.7).set(166, 170).set(49, 790);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_NEAR(jaret(9), 0.2449787, 1e-7);
    j.set(56, 5);
    ASSERT_EQ(readJoint(j), 0);
    EXPECT_NEAR(jaret(9), 0.3263427, 1e-7);
}
