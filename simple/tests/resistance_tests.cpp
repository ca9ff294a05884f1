// Resistances of the Eurocode 3 / DIN 18800 path against hand calculations; the
// formula of each expectation is written beside it.
#include "simple/calculation.h"
#include "simple/checkrecord.h"
#include "simple/prepar.h"
#include "simple/profil.h"
#include "simple/variables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace simple;

namespace {

const double sqrt3 = std::sqrt(3.0);

/// Eurocode 3 with gamma_M0 = 1.1, gamma_M2 = gamma_Mb = gamma_Mw = 1.25, or DIN 18800
/// with gamma_M = 1.1.
void useCode(int code)
{
    DesignCode = code;
    GammaMDIN = 1.1;
    if (code == CodeEurocode3) {
        GammaM0 = GammaM1 = 1.1;
        GammaM2 = GammaMb = GammaMw = 1.25;
    } else {
        GammaM0 = GammaM1 = GammaM2 = GammaMb = GammaMw = 1.1;
    }
    CurrentSection = "Check";
}

TBolts bolt(double fy, double fu, bool thread)
{
    TBolts b;
    b.Ab = 314;
    b.Asb = 245;
    b.d = 20;
    b.d0 = 22;
    b.Mat.fy = fy;
    b.Mat.fu = fu;
    b.ShearInThread = thread;
    return b;
}

}  // namespace

TEST(BoltResistance, ShearUnderBothCodes)
{
    struct Case {
        int code;
        double fy, fu;
        bool thread;
        double expected;  // N
    };
    const Case cases[] = {
        {CodeEurocode3, 640, 800, true, 0.6 * 245 * 800 / 1.25},    // 8.8, thread: 0.6 A_s f_ub / gamma_Mb
        {CodeEurocode3, 641, 800, true, 0.5 * 245 * 800 / 1.25},    // not a listed grade: 0.5
        {CodeEurocode3, 900, 1000, true, 0.5 * 245 * 1000 / 1.25},  // 10.9, thread: 0.5
        {CodeEurocode3, 640, 800, false, 0.6 * 314 * 800 / 1.25},   // shank: 0.6 A f_ub / gamma_Mb
        {CodeDIN18800, 900, 1000, true, 0.44 * 1000 * 245 / 1.1},   // 10.9 thread: alpha_a 0.44
        {CodeDIN18800, 900, 1000, false, 0.55 * 1000 * 314 / 1.1},  // 10.9 shank: 0.55
        {CodeDIN18800, 640, 800, true, 0.6 * 800 * 245 / 1.1},      // 8.8: 0.6
        {CodeDIN18800, 640, 800, false, 0.6 * 800 * 314 / 1.1},
    };
    for (const auto& c : cases) {
        useCode(c.code);
        zub::IniFile ini;
        EXPECT_NEAR(BoltShearResistance(bolt(c.fy, c.fu, c.thread), ini), c.expected, 1e-6)
            << c.code << " " << c.fy << " " << c.thread;
    }
    DesignCode = CodeBS5950;
    zub::IniFile ini;
    EXPECT_EQ(BoltShearResistance(bolt(640, 800, true), ini), -1.0);
}

TEST(BoltResistance, BearingOfOneBoltUnderBothCodes)
{
    struct Case {
        int code;
        double e1, e2, p1, p2;
        double expected;  // N
    };
    // d = 20, d0 = 22, t = 10, f_ub = 800, plate f_u = 360, f_y = 235
    const double d0 = 22;
    const Case cases[] = {
        // alpha = min(50/66, 70/66 - 1/4, 800/360, 1) = 0.7576; e_x = 40 >= 33 -> rho 1
        // F = 2.5 * 1 * (50/66) * 20 * 10 * 360 / 1.25
        {CodeEurocode3, 50, 40, 70, 10000, 2.5 * (50.0 / 66) * 20 * 10 * 360 / 1.25},
        // e2 = 1.2 d0 = 26.4: rho = (26.4 - 13.2) / 19.8 = 2/3; alpha_2 = 60/66 - 1/4 = 0.659
        {CodeEurocode3, 80, 1.2 * d0, 60, 10000, 2.5 * (2.0 / 3) * (60.0 / 66 - 0.25) * 20 * 10 * 360 / 1.25},
        // outer row, no pitch: alpha_1 = 1 (e1 = 10000) and alpha_2 = 1 -> alpha = 1
        {CodeEurocode3, 10000, 50, 10000, 10000, 2.5 * 1 * 1 * 20 * 10 * 360 / 1.25},
        // DIN, loaded edge e1 = 50: alpha_i = min(0.73*50/22 - 0.2, 2) = 1.459,
        // alpha_f = min(1.1*50/22 - 0.3, 3) = 2.2; e_x = min(80/2, 40) = 40 >= 33: alpha = 2.2
        // F = 2.2 * 20 * 10 * 235 / 1.1
        {CodeDIN18800, 50, 40, 10000, 80, 2.2 * 20 * 10 * 235 / 1.1},
        // DIN, inner row p1 = 70: alpha_i = 0.72*70/22 - 0.51 = 1.781, alpha_f = 1.08*70/22 - 0.77 = 2.666
        // e_x = 30 < 33: alpha = alpha_i + (30 - 26.4)/6.6 (alpha_f - alpha_i)
        {CodeDIN18800, 10000, 30, 70, 10000,
         (0.72 * 70 / 22 - 0.51 + (30 - 26.4) / 6.6 * ((1.08 * 70 / 22 - 0.77) - (0.72 * 70 / 22 - 0.51))) *
             20 * 10 * 235 / 1.1},
    };
    for (const auto& c : cases) {
        useCode(c.code);
        zub::IniFile ini;
        EXPECT_NEAR(BoltBearingResistance(c.e1, c.e2, c.p1, c.p2, 20, 10, 22, 800, 360, 235, ini),
                    c.expected, 1e-6)
            << c.code << " e1 " << c.e1 << " e2 " << c.e2;
    }
    // The record of the interpolation at e2 = 1.2 d0 shows rho = 0.67.
    useCode(CodeEurocode3);
    zub::IniFile ini;
    BoltBearingResistance(80, 1.2 * d0, 60, 10000, 20, 10, 22, 800, 360, 235, ini);
    EXPECT_EQ(ini.readString("Check", "Interpolation"), "e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr = ( e#Dx#d - 0.6 d#D0#d ) / ( 0.9 d#D0#d ) = 0.67 ");
}

TEST(BoltResistance, BearingOfAGroupPerBoltUnderDin)
{
    useCode(CodeDIN18800);
    TPlateRec P;
    P.t = 10;
    P.n1 = 2;
    P.n2 = 2;
    P.p1 = {50, 70, 50};
    P.p2 = {40, 80, 40};
    P.Mat.fy = 235;
    P.Mat.fu = 360;
    P.Bolts = bolt(640, 800, true);
    CurrentSection = "PlateBearing";
    zub::IniFile ini;
    const double F = BearingResistance(P, ini);
    // Row 1: e1 = 50 -> alpha_f = 1.1*50/22 - 0.3 = 2.2; e_x = min(80/2, 40) = 40: no reduction.
    // Row 2: inner, p1 = 70 -> alpha_f = 1.08*70/22 - 0.77 = 2.6664 (governs not).
    // F = 4 bolts * 2.2 * 20 * 10 * 235 / 1.1
    EXPECT_NEAR(F, 4 * 2.2 * 20 * 10 * 235 / 1.1, 1e-6);
    for (const char* s : {"PlateBearing 1 1", "PlateBearing 1 2", "PlateBearing 2 1", "PlateBearing 2 2"})
        EXPECT_TRUE(ini.hasKey(s, "FbRd")) << s;
    EXPECT_EQ(ini.readString("PlateBearing 2 1", "BoltRow"), "i = 2");
    EXPECT_EQ(CurrentSection, "PlateBearing");
}

TEST(SectionResistance, ShearBendingAndWeldsByHand)
{
    struct Case {
        const char* what;
        int code;
        double value, expected;  // N
    };
    auto run = [](int code, auto&& f) {
        useCode(code);
        zub::IniFile ini;
        return f(ini);
    };
    const Case cases[] = {
        // 200 x 10 plate, f_y 235: A_v f_y / (sqrt3 gamma_M0) / 1.27
        {"gross, reduced, EC3", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return GrossShearResistance(true, i, 200, 10, 235); }),
         2000 * 235 / (sqrt3 * 1.1) / 1.27},
        {"gross, reduced, DIN", CodeDIN18800,
         run(CodeDIN18800, [](auto& i) { return GrossShearResistance(true, i, 200, 10, 235); }),
         2000 * 235 / (sqrt3 * 1.1) / 1.5},
        {"gross", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return GrossShearResistance(false, i, 200, 10, 235); }),
         2000 * 235 / (sqrt3 * 1.1)},
        // (h - n1 d0) t f_u / (sqrt3 gamma_M2) = (200 - 2*22) * 10 * 360 / (sqrt3 * 1.25)
        {"net", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return NetShearResistance(2, i, 200, 10, 360, 22); }),
         156 * 10 * 360 / (sqrt3 * 1.25)},
        // block, one column (k = 0.5): L1 = min(50, 100) = 50; L2 = (35 - 11) * 360/235 = 36.766;
        // L3 = min(100 + 50 + 50, (200 - 2*22) * 360/235) = 200; Lv,eff = min(100 + 50 + 36.766, 200)
        {"block, one column", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return BlockShearResistance(2, 1, i, 50, 35, 50, 100, 10, 20, 22, 235, 360); }),
         10 * (186.0 + 24 * 360.0 / 235 - 36.0) * 235 / (sqrt3 * 1.1)},
        // two columns: k = 2.5, L2 = (115 - 55) * 360/235 = 91.9; Lv,eff = min(241.9, 200) = 200
        {"block, two columns", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return BlockShearResistance(2, 2, i, 50, 115, 50, 100, 10, 20, 22, 235, 360); }),
         10 * 200.0 * 235 / (sqrt3 * 1.1)},
        // W_el f_y / (z gamma_M0) = (10 * 200² / 6) * 235 / (50 * 1.1)
        {"plate bending", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return PlateBendingResistance(i, 200, 10, 50, "z", 235); }),
         10 * 40000.0 / 6 * 235 / (50 * 1.1)},
        // a l f_u / (sqrt3 beta_w gamma_Mw), f_u 360 -> beta_w 0.8
        {"weld EC3, 360", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return WeldResistance(i, 4, 200, 360); }),
         4 * 200 * 360 / (sqrt3 * 0.8 * 1.25)},
        // f_u 510: beta_w = 0.85 + 80/80 * 0.05 = 0.9
        {"weld EC3, 510", CodeEurocode3,
         run(CodeEurocode3, [](auto& i) { return WeldResistance(i, 4, 200, 510); }),
         4 * 200 * 510 / (sqrt3 * 0.9 * 1.25)},
        // DIN: alpha_w a l f_y / gamma_M with alpha_w(235) = 0.95
        {"weld DIN, 235", CodeDIN18800,
         run(CodeDIN18800, [](auto& i) { return WeldResistance(i, 4, 200, 235); }),
         0.95 * 4 * 200 * 235 / 1.1},
        {"weld DIN, 275", CodeDIN18800,
         run(CodeDIN18800, [](auto& i) { return WeldResistance(i, 4, 200, 275); }),
         0.9345 * 4 * 200 * 275 / 1.1},
        {"weld DIN, 355", CodeDIN18800,
         run(CodeDIN18800, [](auto& i) { return WeldResistance(i, 4, 200, 355); }),
         0.8 * 4 * 200 * 355 / 1.1},
        {"weld DIN, 360", CodeDIN18800,
         run(CodeDIN18800, [](auto& i) { return WeldResistance(i, 4, 200, 360); }),
         0.8 * 4 * 200 * 360 / 1.1},
        {"weld, other code", CodeBS5950,
         run(CodeBS5950, [](auto& i) { return WeldResistance(i, 4, 200, 360); }), -1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-6 * std::fabs(c.expected)) << c.what;
}

TEST(SectionResistance, RecordsShowFormulaNumberAndUnit)
{
    useCode(CodeEurocode3);
    zub::IniFile ini;
    CurrentSection = "S";
    WriteCheckValue("FVRd", "F", "kN", ini, 123.456);
    WriteCheckValue("alpha", "a", "", ini, 123.456);
    WriteCheckInt("n", "n", 4, ini);
    WriteCheckString("FailMode", "", "", ini, "text");
    EXPECT_EQ(ini.readString("S", "fvrd"), "F = 123.46 kN");
    EXPECT_EQ(*ini.value("S", "alpha"), "a = 123.46 ");
    EXPECT_EQ(ini.readString("S", "n"), "n = 4");
    EXPECT_EQ(ini.readString("S", "FailMode"), " = text");
    EXPECT_EQ(CheckNumber(1234567.891), "1234567.90");  // 8 significant digits first
    EXPECT_EQ(CheckNumber(123456789.0), "1.2345679E+08");
}

TEST(SectionResistance, RecordNumbersRoundTheValueToEightDigitsThenToHundredths)
{
    // The rule as stated: 8 significant digits, read back, then two decimals, "-0.00"
    // shown as "0.00". Every number must come out as this gives it, ties included.
    const auto byRule = [](double v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 7);
        double eight = v;
        std::from_chars(buf, r.ptr, eight);
        const auto f = std::to_chars(buf, buf + sizeof buf, eight, std::chars_format::fixed, 2);
        std::string s(buf, f.ptr);
        return s.find_first_not_of("-0.") == std::string::npos ? s.substr(s.front() == '-') : s;
    };
    std::vector<double> values = {0.0, -0.0, 0.005, -0.005, 1.005, 2.675, 0.125, -0.375, 1.0 / 3,
                                  12345678.5, 1234567.85, 1234567.845, 99999999.5, 99999999.996,
                                  -99999999.994, 9.995, 0.0049999999999, 5e-324, 1e-300, 0.01,
                                  107.04318627, 235.0, -12.0, 1e7, 99999999.0, 99999.995, 0.0099999999};
    std::mt19937_64 random(41);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 200000; ++i) {
        const double scale = std::pow(10.0, i % 16 - 7);  // 1e-7 ... 1e8
        values.push_back(unit(random) * scale);
        values.push_back(std::round(unit(random) * scale));
        // Values with few digits, as data give them, and ties at the 3rd decimal and
        // at the 9th digit.
        values.push_back(std::round(unit(random) * 1e6) / 1000.0);
        values.push_back((std::floor(unit(random) * 1e5) + 0.5) / 100.0);
        values.push_back((std::floor(unit(random) * 1e8) + 0.5) * std::pow(10.0, i % 8 - 7));
        // Just beside a tie at the hundredths, where rounding to eight digits first may
        // part from rounding straight to hundredths.
        const double tie = (std::floor(unit(random) * 1e7) + 0.5) / std::pow(10.0, 2 + i % 4);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1e300));
    }
    for (const double v : values)
        ASSERT_EQ(CheckNumber(v), byRule(v)) << std::hexfloat << v;
}

TEST(SectionResistance, EqualResistanceKeepsTheEarlierCheck)
{
    GoverningResistance = 100.0;
    GoverningCheck = "BoltsShear";
    CurrentSection = "PlateBearing";
    KeepGoverningCheck(100.0);
    EXPECT_EQ(GoverningCheck, "BoltsShear");
    KeepGoverningCheck(99.0);
    EXPECT_EQ(GoverningCheck, "PlateBearing");
    EXPECT_EQ(GoverningResistance, 99.0);
}

TEST(SectionProperties, ClassesWidthsAndSums)
{
    // c/t = 60 <= 72 eps(235) = 72 -> class 1; eps(355) = 0.8136: 58.6 < 60 <= 67.5 -> class 2
    EXPECT_EQ(PlateClass(72, 83, 124, 300, 5, 235), 1);
    EXPECT_EQ(PlateClass(72, 83, 124, 300, 5, 355), 2);
    EXPECT_EQ(PlateClass(72, 83, 124, 300, 0, 355), 1);
    // lambda_p = (b/t) / (28.4 eps sqrt k): b/t = 0.673 * 28.4 -> rho 1; lambda_p 1 -> 0.78
    EXPECT_DOUBLE_EQ(EffectiveWidthFactor(0.673 * 28.4, 1, 235, 1), 1.0);
    EXPECT_NEAR(EffectiveWidthFactor(28.4, 1, 235, 1), 0.78, 1e-12);
    TSectionSum s;
    AddPlateProperties(s, 0, 100, 10);
    AddPlateProperties(s, 100, 100, 10);
    EXPECT_DOUBLE_EQ(s.A, 200);
    EXPECT_DOUBLE_EQ(s.zc, 50);
    EXPECT_DOUBLE_EQ(s.I, 2 * 10 + 500000);  // 2 Ip + 2 * 100 * 50²
    // Buckling factor defined for every stress ratio: 4.0 for uniform compression,
    // 23.9 for pure bending, 5.98 (1 - psi)² below -1.
    EXPECT_NEAR(BucklingFactor(1.0), 4.0, 1e-12);
    EXPECT_NEAR(BucklingFactor(-1.0), 23.92, 1e-12);
    EXPECT_NEAR(BucklingFactor(-2.5), 5.98 * 3.5 * 3.5, 1e-12);
    EXPECT_NEAR(BucklingFactor(-5.0), 5.98 * 16, 1e-12);
}

TEST(SectionProperties, RolledSectionWithoutRootRadiusIsThreePlates)
{
    TProfile P;
    P.ProfileType = 1;
    P.h = 300;
    P.b1 = P.b2 = 150;
    P.t1 = P.t2 = 10;
    P.tw = 8;
    // A = 2 * 150 * 10 + 280 * 8 = 5240;
    // I = 2 (150 * 10³/12 + 1500 * 145²) + 8 * 280³/12
    const TGrossSection g = GrossSectionProperties(P);
    EXPECT_NEAR(g.A, 5240, 1e-9);
    EXPECT_NEAR(g.I, 2 * (150 * 1000.0 / 12 + 1500 * 145.0 * 145) + 8 * 280.0 * 280 * 280 / 12, 1e-3);
    // A_v = A - b1 t1 - b2 t2 + tw (t1 + t2) / 2 = 5240 - 3000 + 80
    EXPECT_NEAR(g.Av, 2320, 1e-9);
}

TEST(SectionProperties, NotchedWeldedBeamByHand)
{
    useCode(CodeEurocode3);
    // Welded I 300 x 150 x 10 / web 8, S235, notched at the top: 50 deep, 120 long.
    TProfile B;
    B.ProfileType = 2;
    B.h = 300;
    B.b1 = B.b2 = 150;
    B.t1 = B.t2 = 10;
    B.tw = 8;
    B.Mat1.fy = B.Mat2.fy = B.Matw.fy = 235;
    B.Notch.NotchType = 1;
    B.Notch.h = 50;
    B.Notch.l = 120;
    // A T-section of depth h' = 250: flange 1500 mm² at z = 5, web 240 x 8 above it.
    // Web class: c/t = 240 / 8 = 30 <= 72 -> plastic. Plastic axis where the areas halve:
    // z_pl = (250 + 10)/2 - 1500 / (2 * 8) = 36.25 (in the web).
    // M_pl = f_y (1500 (36.25 - 5) + 8 (250 - 36.25)²/2 + 8 (36.25 - 10)²/2)
    const double Mpl = 235 * (1500 * 31.25 + 8 * 213.75 * 213.75 / 2 + 8 * 26.25 * 26.25 / 2);
    const double Vpl = 240 * 8 * 235 / sqrt3;  // h_w t_w f_y / sqrt3
    const TEffectiveSection s = EffectiveSectionProperties(B);
    EXPECT_EQ(s.Class, 1);
    EXPECT_NEAR(s.MRd, Mpl / 1.1, 1e-3);
    EXPECT_NEAR(s.VRd, Vpl / 1.1, 1e-6);
    // At the notch: F = M V / (z V + M), z = g + l with g = 20 (notch type 1, r = 0)
    zub::IniFile ini;
    CurrentSection = "NotchedSection";
    const double z = 20 + 120;
    EXPECT_NEAR(NotchedSectionResistance(B, ini, 20), (Mpl / 1.1) * (Vpl / 1.1) / (z * Vpl / 1.1 + Mpl / 1.1), 1e-6);
    // Notched at both flanges: the reduced gross shear of h - 2 h_n, no moment record.
    B.Notch.NotchType = 3;
    zub::IniFile both;
    EXPECT_NEAR(NotchedSectionResistance(B, both, 20), 200 * 8 * 235 / (sqrt3 * 1.1) / 1.27, 1e-6);
    EXPECT_FALSE(both.hasKey("NotchedSection", "MRd"));
    DesignCode = CodeBS5950;
    B.Notch.NotchType = 1;
    EXPECT_EQ(EffectiveSectionProperties(B).MRd, -1.0);
}

TEST(SectionProperties, NotchEdgesInTheBeamWeb)
{
    TProfile B;
    B.h = 300;
    B.Notch.h = 40;
    B.Notch.r = 10;
    // plate 200 deep centred (zc = 0), first row 50 below its top:
    // D = (150 - 40) + (0 - 100 + 50) = 60
    const struct { int type; bool bottom; double expected; } cases[] = {
        {0, false, 10000}, {0, true, 10000}, {1, false, 60}, {2, false, 50}, {4, false, 40},
        {1, true, 10000}, {5, true, 60}, {4, true, 50}, {6, true, 40}, {5, false, 10000},
    };
    for (const auto& c : cases) {
        B.Notch.NotchType = c.type;
        EXPECT_DOUBLE_EQ(NotchEdgeDistance(B, c.bottom, 0, 200, 50), c.expected) << c.type << c.bottom;
    }
}

TEST(BoltGroup, StressCoefficientOfAnEccentricColumn)
{
    // One column of three bolts at 70 mm, 50 mm from the first edge, force at that edge:
    // x_g = 50, z = 50, I_r = 2 * 70² = 9800, v = 1/3, h = 50 * 70 / 9800 at the end bolts;
    // f* = sqrt((1/3)² + (50*70/9800)²)
    zub::IniFile ini;
    CurrentSection = "RightMaxStressCoef";
    const double fstar = BoltGroupStressCoefficient({40, 70, 70, 40}, {50, 40}, ini, 0, 0, true);
    EXPECT_NEAR(fstar, std::sqrt(1.0 / 9 + std::pow(50.0 * 70 / 9800, 2)), 1e-12);
    EXPECT_NEAR(fstar, 0.4885, 5e-5);
    EXPECT_TRUE(ini.hasKey("RightMaxStressCoef", "fto"));
    EXPECT_EQ(ini.keys("RightMaxStressCoef").size(), 17u);  // f* and the sixteen group records
    // With bearing resistances the group's resistance: 1 / max sqrt((v/BV)² + (h/BH)²)
    const double BV = 60000, BH = 40000;
    const double F = BoltGroupStressCoefficient({40, 70, 70, 40}, {50, 40}, ini, BV, BH, true);
    EXPECT_NEAR(F, 1 / std::sqrt(std::pow(1.0 / 3 / BV, 2) + std::pow(50.0 * 70 / 9800 / BH, 2)), 1e-6);
    // A single bolt cannot carry the moment of the eccentric shear: failure, no division by zero.
    EXPECT_EQ(BoltGroupStressCoefficient({40, 40}, {50, 40}, ini, 0, 0, true), -1.0);
    EXPECT_EQ(BoltGroupStressCoefficient({40}, {50}, ini, 0, 0, true), -1.0);
}

TEST(BoltGroup, GroupsSeenFromOtherParts)
{
    TPlateRec cleatLeg;
    cleatLeg.n1 = 1;
    cleatLeg.n2 = 2;
    cleatLeg.p1 = {40, 40};
    cleatLeg.p2 = {30, 50, 40};
    TMemberRec beam;
    beam.Profile.tw = 8;
    TMetalRec steel;
    steel.fy = 275;
    // doubled across the web: (E2First, 50, 2*40 + 8, 50, E2Last)
    const TPlateRec doubled = BuildBoltGroup(cleatLeg, steel, beam, true, 1, 2, 3, 12, 4);
    EXPECT_EQ(doubled.p2, (std::vector<double>{3, 50, 88, 50, 2}));
    EXPECT_EQ(doubled.n2, 4);
    EXPECT_DOUBLE_EQ(doubled.t, 12);
    EXPECT_DOUBLE_EQ(doubled.Mat.fy, 275);
    EXPECT_DOUBLE_EQ(doubled.p1[0], 1);

    TPlateRec header;
    header.n1 = 2;
    header.n2 = 2;
    header.p1 = {50, 100, 50};
    header.p2 = {40, 100, 40};
    const TPlateRec half = BuildBoltGroup(header, steel, beam, false, 50, 9, 7, 10, 1);
    EXPECT_EQ(half.p2, (std::vector<double>{7, 9}));

    TPlateRec fin;
    fin.n1 = 3;
    fin.n2 = 1;
    fin.h = 280;
    fin.b = 100;
    fin.p1 = {40, 70, 70, 40};
    fin.p2 = {30, 50};
    const TPlateRec turned = TransposePlate(fin);
    EXPECT_EQ(turned.n1, 1);
    EXPECT_EQ(turned.n2, 3);
    EXPECT_EQ(turned.p1, (std::vector<double>{50, 30}));
    EXPECT_EQ(turned.p2, (std::vector<double>{40, 70, 70, 40}));
    EXPECT_DOUBLE_EQ(turned.h, 100);
    EXPECT_DOUBLE_EQ(turned.b, 280);
    EXPECT_EQ(turned.Transposed, 1);
}
