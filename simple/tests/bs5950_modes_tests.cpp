// The BS 5950-1 failure modes against hand calculations on the three fixture joints,
// the worked values of the checks, and the faults they must not have.
#include "bs5950_fixture.h"

#include "bs5950/bstcontainer.h"
#include "bs5950/failuremodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace bstest;

namespace {

constexpr double Ps = 375.0 * 245.0;  // P_s = p_s A_s of one M20 8.8 [N]
constexpr double Dh = 22.0;           // hole of an M20

/// K of three rows at 70 pitch in one line, eccentricity a: Z_bg = 2 x 70² / 70 = 140.
double K3(double a) { return std::sqrt(1.0 / 9.0 + (a / 140.0) * (a / 140.0)); }
double Alpha3(double a) { return std::atan2(1.0 / 3.0, a / 140.0); }

/// Plain and net shear of a 230 x 10 S 275 plate with three holes:
/// A_v = 0.9 x 230 x 10 = 2070, A_v,net = 2070 - 3 x 22 x 10 = 1410.
const double PvPlate = std::min(0.6 * 275 * 2070.0, 0.7 * 275 * 1.2 * 1410.0);

/// Section modulus of the UB 406x178x54 tee below a top cut of depth x.
double TeeModulus(double x)
{
    const double g = 402.6 - 10.9 - x, Af = 177.7 * 10.9, Aw = g * 7.7;
    const double yf = 10.9 / 2, yw = 10.9 + g / 2;
    const double z = (Af * yf + Aw * yw) / (Af + Aw);
    const double I = 177.7 * std::pow(10.9, 3) / 12 + 7.7 * std::pow(g, 3) / 12 +
                     Af * (z - yf) * (z - yf) + Aw * (z - yw) * (z - yw);
    return I / (g + 10.9 - z);
}

/// Resistance reduced for high shear when 0.75 P_v < F:  f = 1.5 F, F' = f / (1 + f²/P_v²)^0.5
double HighShear(double F, double Pv)
{
    if (0.75 * Pv >= F)
        return F;
    const double f = 1.5 * F;
    return f / std::sqrt(1.0 + f * f / (Pv * Pv));
}

struct ModeCase {
    const char* name;
    TJoint (*joint)();
    const char* code;
    std::function<double()> expected;  // [N]
};

const ModeCase modeCases[] = {
    // A: double web cleats on a column flange.
    {"FM01_A", JointA, "FM01", [] { return 2 * Ps / K3(50); }},
    {"FM02_A", JointA, "FM02",
     [] {
         const double al = Alpha3(50);
         const double e = std::min(40 / std::cos(al), 45 / std::sin(al));
         const double Pbs = std::min(20 * 10 * 460.0, 0.5 * e * 10 * 460);
         const double Pr = 0.6 * 275 * 10 * (185 + 1.2 * (40 - 0.5 * Dh));  // L_v = 230 - 45
         return std::min(2 * Pbs / K3(50), 2 * std::min(PvPlate, Pr));
     }},
    {"FM03_A", JointA, "FM03",
     [] {
         // A_v = (105 + 140 + 157.6) t_w = full depth x t_w
         const double Av = 402.6 * 7.7, AvNet = Av - 3 * Dh * 7.7;
         const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
         const double e = 40 / std::cos(Alpha3(50));  // e_3 along the bolt force
         const double Pbs = std::min(0.5 * e * 7.7 * 460, 20 * 7.7 * 460);
         return std::min(Pv, Pbs / K3(50));
     }},
    {"FM05_A", JointA, "FM05", [] { return 2 * (2 * Ps + std::min(Ps, 0.5 * 45 * 10 * 460.0)); }},
    {"FM06_A", JointA, "FM06",
     [] {
         const double Pr = 0.6 * 275 * 10 * (185 + 1.2 * (35 - 0.5 * Dh));  // L_t = e2 = 35
         const double Pbs = 20 * 10 * 460.0;
         const double FvPbs = 2 * (2 * Pbs + std::min(Pbs, 0.5 * 45 * 10 * 460.0));
         return std::min(FvPbs, 2 * std::min(PvPlate, Pr));
     }},
    {"FM07_A", JointA, "FM07",
     [] {
         // Column flange 14.2: e_t = min(5d ; 0 + 60 + 45), e_b = min(g/2 ; 5d), g = 117.7
         const double et = std::min(100.0, 105.0), eb = std::min(117.7 / 2, 100.0);
         const double Av = (140 + eb + et) * 14.2, AvNet = Av - 3 * Dh * 14.2;
         const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
         return std::min(2 * Pv, 2 * 3 * 20 * 14.2 * 460.0);
     }},
    // B: fin plate on a column web, beam notched at the top.
    {"FM04_B", JointB, "FM04",
     [] {
         // one line: the web's own shear area, lever t1 + c = 10 + 100
         const double PvN = 0.6 * 275 * (65 + 140 + 157.6) * 7.7;
         return HighShear(275 * TeeModulus(40) / 110, PvN);
     }},
    {"FM11_B", JointB, "FM11",
     [] { return std::min({Ps, 20 * 10 * 460.0, 20 * 7.7 * 460.0}) / K3(50); }},
    {"FM12_B", JointB, "FM12",
     [] {
         const double Pr = 0.6 * 275 * 10 * (185 + 1.2 * (50 - 0.5 * Dh));
         const double PvMin = std::min(PvPlate, Pr);
         const double MC = 275 * 10 * 230.0 * 230.0 / 6;
         return std::min(HighShear(MC / 50, PvMin), PvMin);
     }},
    {"FM13_B_short", JointB, "FM13", [] { return 1e30; }},  // a = 50 <= 10 / 0.15
    {"FM14_B", JointB, "FM14",
     [] {
         const double Av = (65 + 140 + 157.6) * 7.7, AvNet = Av - 3 * Dh * 7.7;
         const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
         // top notch: L_v = h_p + e_t, one line: L_t = e_3, k = 0.5
         const double Pr = 0.6 * 275 * 7.7 * (140 + 65 + 1.2 * (40 - 0.5 * Dh));
         return std::min(Pr, Pv);
     }},
    {"FM15_B_short", JointB, "FM15", [] { return 1e30; }},
    {"FM16_B", JointB, "FM16",
     [] {
         // t_lim = 8.6 x 410 / 275 = 12.8 >= 10: no punching check
         return 2 * 0.6 * 275 * 0.9 * 230 * 8.6;
     }},
    // C: end plate on a column flange, beam notched top and bottom.
    {"FM05_C", JointC, "FM05", [] { return 2 * (2 * Ps + std::min(Ps, 0.5 * 45 * 10 * 460.0)); }},
    {"FM06_C", JointC, "FM06",
     [] {
         const double Pr = 0.6 * 275 * 10 * (185 + 1.2 * (30 - 0.5 * Dh));
         return std::min(552000.0, 2 * std::min(PvPlate, Pr));
     }},
    {"FM07_C", JointC, "FM07",
     [] {
         const double et = 100.0, eb = std::min(90.0 / 2, 100.0);  // g = g_b = 90
         const double Av = (140 + eb + et) * 14.2, AvNet = Av - 3 * Dh * 14.2;
         const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
         return std::min(2 * Pv, 2 * 3 * 20 * 14.2 * 460.0);
     }},
    {"FM08_C", JointC, "FM08", [] { return 220 * 2 * (200 - 2 * 5 / 0.7) * 5; }},  // class 35, S 275
    {"FM09_C", JointC, "FM09", [] { return 0.6 * 275 * 0.9 * 230 * 7.7; }},
    {"FM10_C", JointC, "FM10",
     [] {
         const double H = 402.6 - 40 - 40;
         const double PvN = 0.6 * 275 * 0.9 * H * 7.7;
         return HighShear(275 * 7.7 / 6 * H * H / (10 + 100), PvN);  // lever t_p + c
     }},
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class BStModes : public ::testing::TestWithParam<ModeCase> {};

}  // namespace

TEST_P(BStModes, MatchesTheHandCalculation)
{
    const ModeCase& c = GetParam();
    zub::IniFile results;
    TJoint rec = c.joint();
    rec.FirstResults = &results;
    TBStContainer container(rec);
    ASSERT_TRUE(container.BuildError.empty()) << container.BuildError;
    TFailureMode* check = container.Check(c.code);
    ASSERT_NE(check, nullptr);
    const double expected = c.expected();
    const double r = check->Calculate();
    EXPECT_EQ(check->Failed, 0) << check->FailReason;
    EXPECT_NEAR(r, expected, 1e-9 * std::fabs(expected));
    EXPECT_TRUE(results.hasSection(c.code));
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, BStModes, ::testing::ValuesIn(modeCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

/// The check `code` of `rec` run on its own, with its first-results section.
struct RunCheck {
    zub::IniFile results;
    std::unique_ptr<TBStContainer> container;
    TFailureMode* check = nullptr;
    double r = 0.0;
    RunCheck(TJoint rec, const char* code)
    {
        rec.FirstResults = &results;
        container = std::make_unique<TBStContainer>(rec);
        check = container->Check(code);
        if (check)
            r = check->Calculate();
    }
    std::string entry(const char* key) const
    {
        return results.readString(check->Section, key, "<none>");
    }
};

}  // namespace

TEST(BStModes, WorkedValuesOfTheChecks)
{
    {   // three M20 8.8 in one line at 70, a = 50: K = 0.48853, F_v = 376.1 kN
        RunCheck fm(JointA(), "FM01");
        EXPECT_EQ(fm.entry("Fv"), "F#Dv#d= 2 P#Ds#d / ( [ 1 / n ]#U 2#u + [ a / Z#Dbg#d ]#U 2#u )#U 0.5#u = 376.1 kN");
    }
    {   // end plate 200 deep on a 6.1 mm web: A_v = 1098 mm², F_v = 181.2 kN
        TJoint j = JointC();
        j.Connections[0].Plate.h = 200.0;
        j.Connections[0].Plate.p1 = {30.0, 70.0, 70.0, 30.0};
        j.Members[1].Profile.tw = 6.1;
        RunCheck fm(j, "FM09");
        EXPECT_EQ(fm.entry("Av"), "A#Dv#d= 0.9* l* t#Dw#d = 1098 mm#U2#u");
        EXPECT_EQ(fm.entry("Fv"), "F#Dv#d= P#Dv#d = 181.2 kN");
    }
    {   // e1t 30, e1b 40, t_p 10, p_bs 460, P_s 92 kN: P_s,Top = min(92 ; 69) = 69 kN
        TJoint j = JointC();
        j.Connections[0].Plate.h = 210.0;
        j.Connections[0].Plate.p1 = {30.0, 70.0, 70.0, 40.0};
        j.Connections[0].Plate.Bolts.Asb = 92000.0 / 375.0;
        RunCheck fm(j, "FM05");
        EXPECT_NEAR(static_cast<TFailureMode5*>(fm.check)->PsTop, 69000.0, 1e-6);
        EXPECT_NE(fm.entry("PsTop").find("= 69.0 kN"), std::string::npos);
    }
    {   // one bolt row: F_v = 2 P_s,Top
        TJoint j = JointC();
        j.Connections[0].Plate.n1 = 1;
        j.Connections[0].Plate.p1 = {45.0, 45.0};
        RunCheck fm(j, "FM05");
        EXPECT_DOUBLE_EQ(fm.r, 2 * std::min(Ps, 0.5 * 45 * 10 * 460.0));
    }
    {   // web of a beam-to-beam joint shared with 5 rows, beta 0.5: n' = round(2.5) = 2
        TJoint j = JointC();
        j.Config = 2;
        j.DoubleSided = true;
        j.Beta_BS = 0.5;
        j.Alpha_BS = 1.0;
        j.Connections[0].Plate.h = 370.0;
        j.Connections[0].Plate.n1 = 5;
        j.Connections[0].Plate.p1 = {45.0, 70.0, 70.0, 70.0, 70.0, 45.0};
        RunCheck fm(j, "FM07");
        auto* fm7 = static_cast<TFailureMode7*>(fm.check);
        EXPECT_EQ(fm7->n2, 2);
        EXPECT_DOUBLE_EQ(fm7->hp2, 70.0);  // the first pitch only
        // e_b1 = H - (e_S + e + e1b + h_p) + pitches from row 2 on
        EXPECT_DOUBLE_EQ(fm7->eb1, 254.1 - (0 + 60 + 45 + 280) + 3 * 70);
    }
    {   // fin plate with a beam on each side, beta 0.75, l 230: l2 = 172 (172.5 to even)
        TJoint j = JointB();
        j.DoubleSided = true;
        j.Beta_BS = 0.75;
        j.Alpha_BS = 1.0;
        RunCheck fm(j, "FM16");
        EXPECT_DOUBLE_EQ(static_cast<TFailureMode16*>(fm.check)->l2, 172.0);
        EXPECT_DOUBLE_EQ(fm.r, 2 * 0.6 * 275 * 0.9 * 172 * 8.6 / (0.75 + 1.0));
    }
    {   // fin plate on a column flange: FM16 does not apply
        TJoint j = JointB();
        j.Config = 3;
        RunCheck fm(j, "FM16");
        EXPECT_EQ(fm.r, 1e20);
        EXPECT_NE(fm.entry("Com0"), "<none>");
    }
    {   // thick fin plate on one beam: punching governs, Pun = l² t_w U_s / (6 a)
        TJoint j = JointB();
        j.Connections[0].Plate.t = 15.0;
        j.Connections[0].Plate.p2 = {100.0, 50.0};
        j.Connections[0].Plate.b = 150.0;
        RunCheck fm(j, "FM16");
        EXPECT_NEAR(fm.r, 230.0 * 230 * 8.6 * 410 / (6 * 100), 1e-6);
    }
    {   // a exactly t_p / 0.15: short plate, nothing but the comment
        TJoint j = JointB();
        j.Connections[0].Plate.t = 7.5;
        RunCheck fm(j, "FM13");
        EXPECT_EQ(fm.r, 1e30);
        EXPECT_EQ(fm.results.keys("FM13").size(), 1u);
    }
}

TEST(BStModes, LongFinPlateLateralTorsionalBuckling)
{
    // a = 100 > 10 / 0.15: lambda_LT = 2.8 (a l / 1.5 t²)^0.5, Robertson curve with
    // alpha_LT 7, E 205000; F_v = min(p_y Z_x / a ; p_b Z_x / (m_LT a))
    TJoint j = JointB();
    j.Connections[0].Plate.p2 = {100.0, 50.0};
    j.Connections[0].Plate.b = 150.0;
    RunCheck fm(j, "FM13");
    const double pi = std::numbers::pi, E = 205000, py = 275;
    const double lamLT = 2.8 * std::sqrt(100.0 * 230 / (1.5 * 100));
    const double lam0 = 0.4 * std::sqrt(pi * pi * E / py);
    const double eta = std::max(0.0, 7.0 * (lamLT - lam0) / 1000);
    const double pE = pi * pi * E / (lamLT * lamLT);
    const double phi = ((eta + 1) * pE + py) / 2;
    const double pb = pE * py / (phi + std::sqrt(phi * phi - pE * py));
    const double Zx = 10.0 * 230 * 230 / 6;
    EXPECT_NEAR(fm.r, std::min(py * Zx / 100, pb * Zx / (0.6 * 100)), 1e-6);
}

TEST(BStModes, LongFinPlateWebBlockSearch)
{
    // a = 100, one line: e_3 = 90, h_p = 140, L = a. B-C never reaches high shear, as
    // F_v - (P_v - P_vBC) stays below 0, so the block carries (P_vAB h_p + M_cBC,0) / a,
    // found in steps of 100 N.
    TJoint j = JointB();
    j.Connections[0].Plate.p2 = {100.0, 50.0};
    j.Connections[0].Plate.b = 150.0;
    j.Connections[0].x = 65.0;  // Gap = 75 - 65 = 10
    RunCheck fm(j, "FM15");
    const double PvAB = std::min(0.6 * 275 * 90 * 7.7, 0.7 * 275 * 1.2 * (90 - 11) * 7.7);
    const double McBC0 = 275 * 7.7 * 140.0 * 140 / 6;
    const double carried = (PvAB * 140 + McBC0) / 100;
    EXPECT_EQ(fm.check->Failed, 0);
    EXPECT_DOUBLE_EQ(fm.r, std::floor(carried / 100) * 100);
}

TEST(BStModes, LongFinPlateSearchStopsWhenTheBlockIsExhausted)
{
    // Eight rows at 70 in two lines (g_b 100, a 35, t_p 5), a double-notched 630 beam:
    // the block still carries its load when F_vBC passes P_vBC, which is where the web's
    // whole shear resistance P_v is reached. The search stops there instead of taking
    // the root of a negative number.
    TJoint j = JointB();
    TProfile& beam = j.Members[1].Profile;
    beam.h = 630.0;
    beam.Notch.NotchType = 3;
    beam.Notch.l = 200.0;
    TPlateRec& p = j.Connections[0].Plate;
    p.t = 5.0;
    p.h = 570.0;
    p.e = 30.0;
    p.n1 = 8;
    p.p1 = {40.0, 70.0, 70.0, 70.0, 70.0, 70.0, 70.0, 70.0, 40.0};
    p.n2 = 2;
    p.p2 = {35.0, 100.0, 40.0};
    p.b = 175.0;
    j.Connections[0].x = 77.5;  // Gap 10, e_3 = 25
    RunCheck fm(j, "FM15");
    // e_t = e_b = 30: A_v = 0.9 (30 + 490 + 30) t_w, A_v,net = A_v - 8 D_h t_w
    const double Av = 0.9 * 550 * 7.7, AvNet = Av - 8 * Dh * 7.7;
    const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
    EXPECT_EQ(fm.check->Failed, 0) << fm.check->FailReason;
    EXPECT_DOUBLE_EQ(fm.r, std::floor(Pv / 100) * 100);
}

TEST(BStModes, FinPlateBoltsTakeTheLeastOfShearAndBearing)
{
    // Thick web and plate: bearing 20 x 20 x 460 = 184 kN per bolt exceeds the bolt's
    // shear capacity P_s = 91.9 kN, which then governs.
    TJoint j = JointB();
    j.Connections[0].Plate.t = 20.0;
    j.Members[1].Profile.tw = 20.0;
    RunCheck fm(j, "FM11");
    EXPECT_DOUBLE_EQ(fm.r, Ps / K3(50));
    EXPECT_NE(fm.entry("Ps"), "<none>");
}

TEST(BStModes, FinPlateBoltsTakeTheBoltsOwnBearingWhereItIsSmaller)
{
    // M36 grade 4.6 (p_s 160, p_bb 460 N/mm², A_s 817 mm²) through a 10 mm plate and the
    // 7.7 mm web, both S 355 (p_bs 550 N/mm²):
    //   P_s  = 160 x 817             = 130.72 kN
    //   P_bb = 36 x min(10 ; 7.7) x 460 = 127.51 kN   (the least: it governs)
    //   P_bs = min(36 x 10 ; 36 x 7.7) x 550 = 152.46 kN
    //   F_v  = P_bb / K
    TJoint j = JointB();
    const TMetalRec S355{"S 355", 355.0, 490.0, ""};
    j.Connections[0].Plate.Mat = S355;
    j.Members[1].Profile.Mat1 = j.Members[1].Profile.Matw = j.Members[1].Profile.Mat2 = S355;
    TBolts& b = j.Connections[0].Plate.Bolts;
    b.Caption = "M36";
    b.d = 36.0;
    b.d0 = 39.0;
    b.Asb = 817.0;
    b.Ab = 1018.0;
    b.Mat = TMetalRec{"4.6", 240.0, 400.0, ""};
    RunCheck fm(j, "FM11");
    EXPECT_EQ(fm.check->Failed, 0) << fm.check->FailReason;
    EXPECT_NEAR(fm.r, 36 * 7.7 * 460 / K3(50), 1e-6);
    EXPECT_NE(fm.entry("Pbb").find("127.5 kN"), std::string::npos) << fm.entry("Pbb");
}

TEST(BStModes, ATwoSidedSupportingWebSaysTheOtherBeamIsCheckedOnItsOwn)
{
    // This side's force alone is compared with F_v: the note says where the beam on
    // the other side of the supporting web is judged, and says nothing of it with one
    // beam.
    struct Row {
        TJoint (*joint)();
        const char* code;
    };
    for (const Row row : {Row{JointB, "FM16"}, Row{JointA, "FM07"}}) {
        SCOPED_TRACE(row.code);
        for (const bool twoSided : {true, false}) {
            TJoint j = row.joint();
            j.Config = 4;
            j.DoubleSided = twoSided;
            RunCheck fm(j, row.code);
            EXPECT_EQ(fm.check->Failed, 0) << fm.check->FailReason;
            if (twoSided)
                EXPECT_NE(fm.entry("ComOther"), "<none>");
            else
                EXPECT_EQ(fm.entry("ComOther"), "<none>");
        }
    }
}

TEST(BStModes, OneRowWithEccentricityFailsAsACalculationError)
{
    // One bolt row in one line has no lever arm for the moment of the eccentricity.
    TJoint j = JointA();
    j.Connections[0].Cleat.nr1 = 1;
    j.Connections[0].Cleat.pr1 = {115.0, 115.0};
    RunCheck fm(j, "FM01");
    EXPECT_EQ(fm.r, -1.0);
    EXPECT_EQ(fm.check->Failed, 1);
    EXPECT_NE(fm.check->FailReason.find("one row"), std::string::npos);
}

TEST(BStModes, UnknownGradeGivesNegativeNetShear)
{
    // A grade without strengths has K_e = -999 and p_y = -999: the net shear is not a
    // resistance, and the check shows it as one that cannot carry the joint.
    TJoint j = JointA();
    j.Connections[0].Cleat.Mat.Caption = "S 460";
    RunCheck fm(j, "FM02");
    EXPECT_LT(fm.r, 0.0);
    EXPECT_EQ(fm.entry("Ke"), "K#De#d = -999.0");
}

TEST(BStModes, SupportingWebTakesTheLastRowWhereItStands)
{
    // End plate on a supporting web (Config 2), one beam, unequal end distances:
    // p1 = 30, 70, 70, 60 (l 230, e_1t 30, e_1b 60), e 60, e_S 0, H 254.1, t_w 8.6,
    // M30 bolts (D_h = 33), g = g_b = 90.
    //   h_p = 230 - 30 - 60 = 140;  last row at e_S + e + e_1t + h_p = 230
    //   e_t = min(5 d ; e_S + e + e_1t) = min(150 ; 90) = 90
    //   e_b1 = H - 230 = 24.1,  e_b = min(24.1 ; 90 / 2 ; 150) = 24.1
    TJoint j = JointC();
    j.Config = 2;
    TPlateRec& p = j.Connections[0].Plate;
    p.p1 = {30.0, 70.0, 70.0, 60.0};
    p.Bolts.d = 30.0;
    p.Bolts.d0 = 33.0;
    p.Bolts.Asb = 561.0;
    RunCheck fm(j, "FM07");
    auto* fm7 = static_cast<TFailureMode7*>(fm.check);
    EXPECT_NEAR(fm7->eb1, 254.1 - (0 + 60 + 30 + 140), 1e-9);
    //   A_v = (140 + 24.1 + 90) 8.6,  A_v,net = A_v - 3 x 33 x 8.6
    //   P_v = min(0.6 p_y A_v ; 0.7 p_y K_e A_v,net), K_e = 1.2
    //   F_v = min(2 P_v ; 2 n d t_w p_bs) = min(2 P_v ; 2 x 3 x 30 x 8.6 x 460)
    const double Av = (140 + 24.1 + 90) * 8.6, AvNet = Av - 3 * 33 * 8.6;
    const double Pv = std::min(0.6 * 275 * Av, 0.7 * 275 * 1.2 * AvNet);
    EXPECT_LT(2 * Pv, 2 * 3 * 30 * 8.6 * 460.0);  // the web's shear governs
    EXPECT_NEAR(fm.r, std::min(2 * Pv, 2 * 3 * 30 * 8.6 * 460.0), 1e-6);
}

TEST(BStModes, BearingTakesTheBoltsOwnBearingWhereItIsSmaller)
{
    // Grade 4.6 bolts (p_bb = 460 N/mm²) in S 355 plies (p_bs = 550 N/mm²): the bolt's own
    // bearing is the smaller on every ply and governs.
    TJoint j = JointC();
    const TMetalRec S355{"S 355", 355.0, 490.0, ""};
    j.Connections[0].Plate.Mat = S355;
    j.Connections[0].Plate.Bolts.Mat = TMetalRec{"4.6", 240.0, 400.0, ""};
    TProfile& col = j.Members[0].Profile;
    col.Mat1 = col.Matw = col.Mat2 = S355;

    {   // End plate t_p 10: P_bb = 20 x 10 x 460 = 92.0 kN < P_bs = 20 x 10 x 550 = 110.0 kN;
        // the outer bolt: min(92.0 ; 0.5 x 45 x 10 x 550 = 123.75) = 92.0 kN;
        // F_v,Pbs = 2 (2 x 92.0 + 92.0) = 552.0 kN.
        // Shear: P_r = 0.6 x 355 x 10 (185 + 1.1 (30 - 11)) = 438.6 kN,
        // P_v = min(0.6 x 355 x 2070 ; 0.7 x 355 x 1.1 x 1410) = 385.4 kN: F_v,Pv = 770.8 kN.
        RunCheck fm(j, "FM06");
        EXPECT_EQ(fm.check->Failed, 0) << fm.check->FailReason;
        EXPECT_NEAR(fm.r, 552000.0, 1e-6);
        EXPECT_NE(fm.entry("Pbb").find("92.00"), std::string::npos) << fm.entry("Pbb");
        EXPECT_NE(fm.entry("Pb").find("= 92.00"), std::string::npos) << fm.entry("Pb");
    }
    {   // Column flange t_f 14.2: P_bb = 20 x 14.2 x 460 = 130.64 kN < 156.2 kN;
        // F_v,Pbs = 2 x 3 x 130.64 = 783.84 kN, below F_v,Pv = 2 x 850.1 kN.
        RunCheck fm(j, "FM07");
        EXPECT_EQ(fm.check->Failed, 0) << fm.check->FailReason;
        EXPECT_NEAR(fm.r, 783840.0, 1e-6);
        EXPECT_NE(fm.entry("Pbb").find("130.64"), std::string::npos) << fm.entry("Pbb");
    }
}
