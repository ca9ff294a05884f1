// BS 5950-1 general and tying checks against hand calculations on the fixture joints.
#include "bs5950_fixture.h"

#include "bs5950/bstcontainer.h"
#include "bs5950/generalchecks.h"
#include "bs5950/tyingchecks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bstest;

namespace {

/// Runs check `code` of `rec` (with the integrity request) on its own.
struct RunTie {
    zub::IniFile results;
    std::unique_ptr<TBStContainer> container;
    TFailureMode* check = nullptr;
    double r = 0.0;
    RunTie(TJoint rec, const char* code)
    {
        rec.IsStructuralIntegrity = 1;
        rec.FirstResults = &results;
        container = std::make_unique<TBStContainer>(rec);
        check = container->Check(code);
        if (check)
            r = check->Calculate();
    }
    std::string entry(const char* key) const { return results.readString(check->Section, key, "<none>"); }
};

struct TieCase {
    const char* name;
    TJoint (*joint)();
    const char* code;
    double expected;  // [N]
};

// Fixture values: M20 (D_h 22), rows 45 / 70 / 70 / 45, S 275 (p_y 275, p_bs 460,
// U_s / 1.25 = 328), beam web 7.7, column web 8.6 (r 12.7, T 14.2, D 254.1).
const double c1C = 0.5 * (90 - 7.7 - 2 * 5 / 0.7);  // header plate: c = 0.5 (g - t_w - 2 a_w / 0.7)
const TieCase tieCases[] = {
    // A: cleats, leg on the column e2 = 35, leg on the beam e3 = 40.
    //   L_e = 35 + 35 - 3 x 22 + 2 min(70 ; 70), F = 0.6 L_e t p_y
    {"SI01_A", JointA, "SI01", 0.6 * (35 + 35 - 3 * 22 + 2 * 70.0) * 10 * 275},
    //   L_e = 40 + 40 - 66 + 2 min(80 ; 70); min(L_e t_w p_y ; 1.5 n d t_w p_bs ; 0.5 n e3 t_w p_bs)
    {"SI02_A", JointA, "SI02",
     std::min({(40 + 40 - 66 + 140.0) * 7.7 * 275, 1.5 * 3 * 20 * 7.7 * 460, 0.5 * 3 * 40 * 7.7 * 460})},
    {"SI03_A", JointA, "SI03", 2 * 3 * 245 * 300.0},
    // B: fin plate 230 x 10, one line e2 = 50; beam e_t 65, e_b 157.6, e3 40.
    {"SI08_B", JointB, "SI08",
     std::min({std::min(275 * 2300.0, 1.2 * 275 * (2300 - 660.0)), 1.5 * 3 * 20 * 10 * 460.0,
               0.5 * 3 * 50 * 10 * 460.0})},
    {"SI09_B", JointB, "SI09",
     std::min({(40 + 40 - 66 + 140.0) * 7.7 * 275, 1.5 * 3 * 20 * 7.7 * 460, 0.5 * 3 * 40 * 7.7 * 460})},
    //   d_c = D - 2 (T + r), beta_1 = (t_p + 2 a_w / 0.7) / d_c, eta_1 = l / d_c,
    //   F = 8 M_u / (1 - beta_1) (eta_1 + 1.5 (1 - beta_1)^0.5), M_u = t_w² p_u / 4
    {"SI10_B", JointB, "SI10",
     [] {
         const double dc = 254.1 - 2 * (14.2 + 12.7), b1 = (10 + 2 * 8 / 0.7) / dc, eta = 230 / dc;
         const double Mu = 8.6 * 8.6 * 328 / 4;
         return 8 * Mu / (1 - b1) * (eta + 1.5 * std::sqrt(1 - b1));
     }()},
    // C: header plate 230 x 10, g 90, e2 30, a_w 5, p_w 220.
    {"SI03_C", JointC, "SI03", 2 * 3 * 245 * 300.0},
    {"SI05_C", JointC, "SI05",
     [] {
         const double LeA = 30 + 30 + 2 * std::min(70.0, 60.0);
         const double LeB = std::min(45.0, c1C + 11) * 2 + 2 * std::min(70.0, 2 * c1C + 22);
         const double MuA = 10 * 10 * 328 * LeA / 4, MuB = 10 * 10 * 328 * LeB / 4;
         return 2 * (MuA + MuB) / (c1C - 11);
     }()},
    {"SI06_C", JointC, "SI06", (2 * std::min(c1C + 11, 45.0) + 2 * std::min(70.0, 2 * c1C + 22)) * 7.7 * 275},
    {"SI07_C", JointC, "SI07",
     2 * 1.25 * 220 * 5 * (2 * std::min(c1C + 11, 45.0) + 2 * std::min(70.0, 2 * c1C + 22) - 2 * 5 / 0.7)},
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

class BStTying : public ::testing::TestWithParam<TieCase> {};

}  // namespace

TEST_P(BStTying, MatchesTheHandCalculation)
{
    const TieCase& c = GetParam();
    RunTie run(c.joint(), c.code);
    ASSERT_NE(run.check, nullptr);
    EXPECT_EQ(run.check->Failed, 0) << run.check->FailReason;
    EXPECT_NEAR(run.r, c.expected, 1e-9 * c.expected);
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, BStTying, ::testing::ValuesIn(tieCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The beam web's end distances at a fin plate with one line of bolts: e = e_3 = 40 against
// e_t = 65 and e_b = 157.6, each named by its symbol.
TEST(BStTying, EndDistancesOfTheBeamWebNameTheirSymbols)
{
    RunTie run(JointB(), "SI09");
    EXPECT_EQ(run.entry("eet"), "e#Det#d= min( e#D3#d ; e#Dt#d ) = min( 40.0 ; 65.0 ) = 40.0 mm");
    EXPECT_EQ(run.entry("eeb"), "e#Deb#d= min( e#D3#d ; e#Db#d ) = min( 40.0 ; 157.6 ) = 40.0 mm");
}

TEST(BStTying, WorkedValuesAndLimits)
{
    {   // four rows of M20 8.8: 2 x 4 x 245 x 300 N = 588.0 kN
        TJoint j = JointC();
        j.Connections[0].Plate.n1 = 4;
        j.Connections[0].Plate.h = 300.0;
        j.Connections[0].Plate.p1 = {45.0, 70.0, 70.0, 70.0, 45.0};
        RunTie run(j, "SI03");
        EXPECT_EQ(run.entry("FTie"), "F#DTie#d= 2 n* A#Ds#d* p#Dtr#d = 588.0 kN");
    }
    {   // a bolt grade without a tying strength cannot be calculated
        TJoint j = JointC();
        j.Connections[0].Plate.Bolts.Mat.Caption = "10.9";
        RunTie run(j, "SI03");
        EXPECT_EQ(run.r, -1.0);
        EXPECT_NE(run.check->FailReason.find("10.9"), std::string::npos);
    }
    {   // a beam-to-beam web is not checked: 0 with its text
        TJoint j = JointA();
        j.Config = 2;
        RunTie run(j, "SI04");
        EXPECT_EQ(run.r, 0.0);
        EXPECT_NE(run.entry("CBeamtoBeam"), "<none>");
        RResFail tie;
        zub::IniFile results;
        j.IsStructuralIntegrity = 1;
        j.FirstResults = &results;
        TBStContainer c(j);
        RResFail governing;
        c.Run(governing);
        EXPECT_EQ(c.TieFail.Key, "SI04");
        EXPECT_EQ(c.TieFail.Value, 0.0);
    }
    {   // g = 140 and t = 8 are within the cleats' limits; one row: L_e = e_et + e_eb - D_h
        TJoint j = JointA();
        auto& cl = j.Connections[0].Cleat;
        cl.t = 8.0;
        cl.pl2 = {35.0, (140.0 - 7.7) / 2};
        cl.nl1 = 1;
        cl.pl1 = {115.0, 115.0};
        RunTie run(j, "SI01");
        EXPECT_DOUBLE_EQ(run.r, 0.6 * (35 + 35 - 22.0) * 8 * 275);
        cl.t = 7.9;
        RunTie thin(j, "SI01");
        EXPECT_EQ(thin.r, 0.0);
        EXPECT_NE(thin.entry("Err"), "<none>");
    }
}

TEST(BStGeneral, NotchOfARestrainedBeam)
{
    struct Row {
        int type;
        double h, l;
        const char* web;
        bool passed;
    };
    const Row rows[] = {
        {1, 402.6 / 2, 100, "S 275", true},     // single notch exactly D/2
        {1, 210.0, 100, "S 275", false},        // deeper than D/2
        {3, 402.6 / 5, 100, "S 275", true},     // double notch exactly D/5
        {3, 40.0, 410, "S 275", false},         // D/t_w = 52.3 <= 54.3: c <= D
        {3, 40.0, 100, "S 460", false},         // no limits for the grade
    };
    for (const Row& r : rows) {
        TJoint j = JointC();
        auto& beam = j.Members[1].Profile;
        beam.ResLTB = 1;
        beam.Notch.NotchType = r.type;
        beam.Notch.h = r.h;
        beam.Notch.l = r.l;
        beam.Matw.Caption = r.web;
        RunTie run(j, "G001");
        ASSERT_NE(run.check, nullptr);
        EXPECT_EQ(run.check->Passed, r.passed) << r.type << " " << r.h << " " << r.web;
    }
}

TEST(BStGeneral, NotchOfAnUnrestrainedBeam)
{
    // B: single top notch c 100, d_c 40; L_b 100000: c/L_b = 0.001, row 1 (g0 5.56, K_max 260).
    RunTie run(JointB(), "G002");
    ASSERT_NE(run.check, nullptr);
    EXPECT_TRUE(run.check->Passed);
    TBStMember beam;
    BuildMember(beam, Beam());
    const double lamb = 0.9 * 100000 / MinorRadius(beam);
    const double K0 = lamb < 30 ? std::min(1.1 * 5.56 * 402.6 / 10.9, 1.1 * 260)
                                : std::min(5.56 * 402.6 / 10.9, 260.0);
    const double K = K0 / lamb;
    EXPECT_NEAR(static_cast<TCheck_G2*>(run.check)->LE,
                100000 * std::sqrt(1 + 2 * 0.001 * (K * K + 2 * K)), 1e-6);

    struct Row {
        double Lb;
        const char* com3Start;  // the table row taken, or none when Check1 fails
    };
    const Row rows[] = {{4000.0, "c/L#Db#d= 0.025 #LE 0.025"},
                        {2500.0, "0.025 < c/L#Db#d= 0.040 #LE 0.050"},
                        {100.0 / 0.149, "0.125 < c/L#Db#d= 0.149 #LE 0.150"},
                        {100.0 / 0.15, nullptr}};
    for (const Row& r : rows) {
        TJoint j = JointB();
        j.Members[1].Profile.Lb = r.Lb;
        RunTie g2(j, "G002");
        if (r.com3Start) {
            EXPECT_EQ(g2.entry("Com3").rfind(r.com3Start, 0), 0u) << g2.entry("Com3");
        } else {
            EXPECT_FALSE(g2.check->Passed);
            EXPECT_EQ(g2.entry("LE"), "<none>");
        }
    }
    // A double notch: only the three comment entries.
    TJoint dbl = JointB();
    dbl.Members[1].Profile.Notch.NotchType = 3;
    RunTie g2(dbl, "G002");
    EXPECT_EQ(g2.results.keys("G002").size(), 3u);
}

TEST(BStGeneral, FinPlateWelds)
{
    TJoint j = JointB();
    j.Connections[0].Plate.Welds.aw = 5.6;  // s = 8.0 = 0.8 t_p
    RunTie ok(j, "G003");
    EXPECT_TRUE(ok.check->Passed);
    j.Connections[0].Plate.Welds.aw = 5.0;  // s = 7.1
    RunTie small(j, "G003");
    EXPECT_FALSE(small.check->Passed);
}
