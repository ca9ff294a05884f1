// The column web: panel in shear, web in transverse compression and in transverse
// tension of one column section, against their formulas worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "components/comp1.h"
#include "components/comp2.h"
#include "components/comp3.h"
#include "components/contraintesnormales.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "momentfiles.h"

namespace zub::moment::test {
namespace {

// HEB 300 in S235 (h = 300, b = 300, tf = 19, tw = 11, r = 27), beam IPE 360 welded to it
// (flanges 170 × 12.7, flange welds a = 8), γM0 = γM1 = 1.1.
//   A   = 2·300·19 + (300 − 2·19)·11 + (4 − π)·27² = 14907.78 mm²
//   Avc = A − 2·b·tf + (tw + 2r)·tf = A − 11400 + 65·19                      [mm²]
//   s = r = 27;  dwc = 300 − 2(19 + 27) = 208 mm
//   beff = leff = tfb + 2√2·a + 5(tfc + s) = 12.7 + 2√2·8 + 230 = 265.327 mm
constexpr double h = 300, b = 300, tf = 19, tw = 11, r = 27, fy = 235, gM0 = 1.1;
const double A = 2 * b * tf + (h - 2 * tf) * tw + (4 - M_PI) * r * r;
const double Avc = A - 2 * b * tf + (tw + 2 * r) * tf;
constexpr double dwc = h - 2 * (tf + r);
const double beff = 12.7 + 2 * std::sqrt(2.0) * 8 + 5 * (tf + r);

// ω1 = 1/√(1 + 1.3x²), ω2 = 1/√(1 + 5.2x²), x = beff·twc/Avc
double omega1(double width) { const double x = width * tw / Avc; return 1 / std::sqrt(1 + 1.3 * x * x); }
double omega2(double width) { const double x = width * tw / Avc; return 1 / std::sqrt(1 + 5.2 * x * x); }

void weldedJoint()
{
    crsss(1) = kTolerance;
    iniinc();
    param(5) = 1;
    param(1) = 1;  // single-sided
    codes(1) = 1;
    codes(2) = 1;
    codes(3) = 0;
    codes(4) = 0;
    codes(5) = 0;
    codes(8) = 0;
    general[gen::givenForces] = 0;
    general[gen::iterative] = 0;
    general[gen::haunchCode] = 0;
    general[gen::weldedPanel] = 0;
    raid2.clear();
    colonne(1) = h;
    colonne(2) = b;
    colonne(3) = tf;
    colonne(4) = tw;
    colonne(5) = r;
    colonne(8) = Avc;
    colonne(9) = r;
    general(93) = fy;
    general(95) = fy;
    poutre(1) = 360;
    poutre(5) = poutre(6) = poutre(7) = 12.7;
    soudure(1) = soudure(2) = soudure(3) = 8;
    gamma(1) = gM0;
    gamma(2) = 1.1;
}

void stage(int which)
{
    logique(23) = which == 23;
    logique(24) = which == 24;
}

// --- Web panel in shear ------------------------------------------------------------------

TEST(ColumnWeb, PanelStiffnessAndResistance)
{
    // k1 = 0.38·Avc/(β·z);  Vwp,Rd = 0.9·fy·Avc/(√3·γM0);  F = Vwp,Rd/β
    const double Vwp = 0.9 * fy * Avc / (std::sqrt(3.0) * gM0);
    struct Case { double beta, z; bool rigid, iterative; double k1, F; };
    const Case cases[] = {
        {1.0, 347.3, false, false, 0.38 * Avc / 347.3, Vwp},
        {2.0, 347.3, false, false, 0.38 * Avc / (2 * 347.3), Vwp / 2},
        {0.0, 347.3, false, false, -1.0, 1e10},
        {1.0, 0.0, false, false, -1.0, Vwp},
        {1.5, 347.3, false, true, 0.38 * Avc, Vwp},  // the spring model brings β and z itself
        {1.0, 347.3, true, false, -1.0, 1e10},       // a panel stiffened by itself is rigid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "beta " << c.beta << " z " << c.z << " rigid " << c.rigid);
        weldedJoint();
        raid2(3) = c.rigid;
        general[gen::iterative] = c.iterative;
        double beta = c.beta, z = c.z;
        std::int32_t flag = 0;
        logique(23) = logique(24) = 1;  // both stages at once, as the spring model asks
        comp1(beta, z, flag);
        EXPECT_EQ(flag, 0);
        EXPECT_NEAR(ec3(1), c.k1, 1e-9);
        EXPECT_NEAR(sorties(6), c.k1, 1e-9);
        EXPECT_NEAR(ec3(22), c.rigid ? 1e10 : Vwp, 1e-6);
        EXPECT_NEAR(sprint(22), c.F, 1e-6);
        EXPECT_NEAR(zut(1, 1, 1), c.F, 1e-6);
        EXPECT_EQ(sorties(3), 0.0);  // no flange contribution without a closed panel
    }
}

TEST(ColumnWeb, PlasticMomentOfAColumnFlange)
{
    // b = 300, tf = 19, tw = 11, r = 27, fy = 235, γM0 = 1.1:
    //   A0 = 27·11 + 2·27²(1 − π/4) = 609.9,  Af = 5700
    //   grid: above (46 − y)·300 ≤ below (y − 27)·300 + 609.9 first at y = 35.5
    //   c1 = [27²·11/2 + 27³/3 + (35.5² − 27²)·150] / [8.5·300 + 609.9] = 28.5636
    //   c2 = (27 + 19 + 35.5)/2 = 40.75
    //   Mpl,fc = (5700 + 609.9)/2 · 235 · (40.75 − 28.5636)/1.1 = 8.21e6 N mm
    const double A0 = 27 * 11 + 2 * 27 * 27 * (1 - M_PI / 4);
    const double c1 = (27 * 27 * 11 / 2.0 + 27 * 27 * 27 / 3.0 + (35.5 * 35.5 - 27 * 27) * 150) / (8.5 * 300 + A0);
    const double Mpl = (5700 + A0) / 2 * 235 * (40.75 - c1) / 1.1;
    EXPECT_NEAR(Mpl, 8.21e6, 0.01e6);
    EXPECT_NEAR(flangePlasticMoment(300, 19, 11, 27, 235, 1.1, M_PI), Mpl, 1.0);

    // Where the web strip with its fillets is the larger part the neutral axis moves into
    // the fillets; the moment goes on from the case A0 = Af without a jump.
    const double bEqual = A0 / 19;  // Af = A0: y = r, c1 = (r²tw/2 + r³/3)/A0, c2 = r + tf/2
    const double Mequal = A0 * 235 * (27 + 9.5 - (27 * 27 * 11 / 2.0 + 27 * 27 * 27 / 3.0) / A0) / 1.1;
    EXPECT_NEAR(flangePlasticMoment(bEqual, 19, 11, 27, 235, 1.1, M_PI), Mequal, 1e-6 * Mequal);
    EXPECT_NEAR(flangePlasticMoment(bEqual * 0.999, 19, 11, 27, 235, 1.1, M_PI), Mequal, 2e-3 * Mequal);
}

TEST(ColumnWeb, ClosedPanelAddsTheFrameOfTheFlanges)
{
    // Stiffeners at both beam flanges, ds = 347.3 mm: Vwp,Rd = 0.9·fy·Avc/(√3γM0) + 4·Mpl,fc/ds
    weldedJoint();
    raid2(4) = 1;
    raid1(5) = 347.3;
    double beta = 1, z = 347.3;
    std::int32_t flag = 0;
    stage(24);
    comp1(beta, z, flag);
    const double Mpl = flangePlasticMoment(300, 19, 11, 27, 235, 1.1, param.pi);
    EXPECT_NEAR(sorties(3), Mpl, 1e-6);
    EXPECT_NEAR(ec3(22), 0.9 * fy * Avc / (std::sqrt(3.0) * gM0) + 4 * Mpl / 347.3, 1e-6);
}

TEST(ColumnWeb, SlenderWeldedPanelByItsTensionField)
{
    // Welded column 600 × 300 × 20 flanges, web 3, stiffeners 140 × 12, second flange
    // 300 × 20, no further plate, fy = 235, γM0 = 1.1, welded joint, z = 400:
    //   t = 3, d = 600 − 20 − 20 = 560, θ = atan(400/560)
    //   k = min(70·2·300·20³/(3³·560), 70·2·140·12³/(3³·400), 600) = 600 (both above)
    //   r = 400/560, d > z: kτ1 = 8.98 + 5.6r², kτ = kτ1 (k = 600)
    //   τcr = kτ·π²·210000/(12·0.91)·(3/400)²;  λ = √(235/(√3·τcr)) = 1.04 (0.925..1.25)
    //   τb = (1 − 0.8(λ − 0.8))·235/(√3·1.1)
    //   σbt = −1.5τb·sin2θ + √((235/1.1)² − 3τb² + (1.5τb·sin2θ)²)
    //   Mf1 = Mf2 = 20²·300·235/(4·1.1), Mp = 0
    //   c1 = 0 (no plate), c2 = min(2/cosθ·√(2Mf2/(2σbt·3)), 400), c3 = min(0.5·400·√(235/(2σbt)), 400)
    //   g = c3·cosθ + min(c2·cosθ, 0) = c3·cosθ;  T = ((400 − c3)cosθ + g/2)·g·3·σbt
    //   frame: c2·cosθ > c1·sinθ = 0, so (M1 + M2)·d/c1 (0, no plate) + M3 + M5 = Mf2 + Mf1
    //   Vwc,Rd = (frame + min(d·z·t·τb + T, 0.9·z·d·t·235/(√3·1.1)))/z
    const double z = 400, d = 560, t = 3, pi = 3.14159265359;
    const double theta = std::atan(z / d), ratio = z / d;
    const double ktau = 8.98 + 5.6 * ratio * ratio;
    const double tauCr = ktau * pi * pi * 210000 / (12 * 0.91) * (t / z) * (t / z);
    const double lambda = std::sqrt(235 / (std::sqrt(3.0) * tauCr));
    ASSERT_GT(lambda, 0.925);
    ASSERT_LT(lambda, 1.25);
    const double tauB = (1 - 0.8 * (lambda - 0.8)) * 235 / (std::sqrt(3.0) * 1.1);
    const double a = 1.5 * tauB * std::sin(2 * theta);
    const double sigma = -a + std::sqrt(std::pow(235 / 1.1, 2) - 3 * tauB * tauB + a * a);
    const double Mf = 20 * 20 * 300 * 235 / (4 * 1.1);
    const double c3 = std::min(0.5 * z * std::sqrt(235 / (2 * sigma)), z);
    const double g = c3 * std::cos(theta);
    const double T = ((z - c3) * std::cos(theta) + g / 2) * g * t * sigma;
    const double MK = std::min(d * z * t * tauB + T, 0.9 * z * d * t * 235 / (std::sqrt(3.0) * 1.1));
    const double Vwc = (2 * Mf + MK) / z;

    weldedJoint();
    codes(2) = 2;
    colonne(1) = 600;
    colonne(2) = 300;
    colonne(3) = 20;
    colonne(4) = 3;
    colonne(5) = 0;
    colonne(8) = (600 - 40) * 3.0;
    wp96(1) = 300;
    wp96(2) = 20;
    wp96(3) = 235;
    raid1(4) = 140;
    raid1(6) = 12;
    raid1(5) = 380;
    raid2(4) = 1;
    general[gen::weldedPanel] = 1;
    double beta = 1, zz = z;
    std::int32_t flag = 0;
    stage(24);
    comp1(beta, zz, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_NEAR(sorties(3403), Vwc, 1e-6 * Vwc);
    EXPECT_NEAR(param.pi, pi, 1e-12);
    // The tension field limits the panel: d/t = 187 > 69ε = 69.
    EXPECT_NEAR(ec3(22), Vwc, 1e-6 * Vwc);

    // A stocky web (d/t = 56 ≤ 69) keeps the plain shear resistance.
    weldedJoint();
    codes(2) = 2;
    colonne(1) = 600;
    colonne(3) = 20;
    colonne(4) = 10;
    colonne(5) = 0;
    colonne(8) = (600 - 40) * 10.0;
    general[gen::weldedPanel] = 1;
    stage(24);
    comp1(beta, zz, flag);
    EXPECT_EQ(sorties(3403), 0.0);
    EXPECT_NEAR(ec3(22), 0.9 * 235 * 5600 / (std::sqrt(3.0) * 1.1), 1e-6);
    param.pi = 3.1415927410125732;
}

// --- Web in transverse compression -------------------------------------------------------

TEST(ColumnWeb, ReductionFactorOverBeta)
{
    // β ≤ 0.5: 1;  β in (0.5, 1]: ω1 + 2(1 − β)(1 − ω1);  β in (1, 2): ω1 + (β − 1)(ω2 − ω1);
    // β ≥ 2: ω2 (β capped at 2, never back to 1)
    weldedJoint();
    const double w1 = omega1(beff), w2 = omega2(beff);
    const struct { double beta, omega; } cases[] = {
        {0.0, 1.0}, {0.5, 1.0}, {0.75, w1 + 0.5 * (1 - w1)}, {1.0, w1},
        {1.5, (w1 + w2) / 2}, {2.0, w2}, {2.5, w2}, {-1.0, 1.0},
    };
    for (const auto& c : cases) {
        double beta = c.beta, width = beff, omega = 0;
        calrho(beta, width, omega);
        EXPECT_NEAR(omega, c.omega, 1e-12) << "beta " << c.beta;
    }
}

TEST(ColumnWeb, CompressionOfAWeldedJoint)
{
    // k2 = 0.7·beff·twc/dwc;  kwc = 1 (single-sided without given forces: no compression
    // stress in the column);  λp = 0.93·√(beff·dwc·fy/(E·twc²)) = 0.664 ≤ 0.673;
    // Fc,wc,Rd = ω1·1·fy·twc·beff/γM0
    weldedJoint();
    double beta = 1, z = 347.3;
    std::int32_t flag = 0;
    stage(23);
    comp2(beta, z, flag);
    EXPECT_NEAR(ec3(2), 0.7 * beff * tw / dwc, 1e-9);
    EXPECT_NEAR(sorties(61), beff, 1e-9);
    stage(24);
    comp2(beta, z, flag);
    ASSERT_EQ(flag, 0);
    const double lambdaP = 0.93 * std::sqrt(beff * dwc * fy / (210000 * tw * tw));
    EXPECT_NEAR(sorties(66), lambdaP, 1e-9);
    EXPECT_NEAR(lambdaP, 0.664, 1e-3);
    EXPECT_NEAR(sorties(65), 1.0, 0.0);
    EXPECT_NEAR(sorties(63), omega1(beff), 1e-12);
    const double Fc = omega1(beff) * fy * tw * beff / gM0;
    EXPECT_NEAR(ec3(23), Fc, 1e-6);
    EXPECT_NEAR(sprint(23), Fc, 1e-6);
    EXPECT_NEAR(sorties(69), Fc, 1e-6);
}

TEST(ColumnWeb, CompressionReducedByTheLongitudinalStress)
{
    // Given forces, Nc1 chosen for σ = N/A = 188 N/mm² = 0.8 fy, no column moment (forces
    // of the column ends given, Mc1 = 0): kwc settles at 1.25 − 0.5·0.8 = 0.85.
    // A column stress at fy (N/A ≥ fy, held at fy) takes kwc to its bound 0.75.
    // ω at β = 2 is ω2: Fc,wc,Rd = ω2·kwc·fy·twc·beff/γM0
    for (const double sigma : {188.0, 400.0}) {
        SCOPED_TRACE(sigma);
        weldedJoint();
        general[gen::givenForces] = 2;
        force(7) = 150e6;
        force(1) = 0;
        double MRd = 0, I = 0, Asection = 0;
        {
            double hh = h, bb = b, t = tf, w = tw, f = fy, rr = r, a = 0, g = gM0;
            std::int32_t code = 1, f2 = 0;
            profil(hh, bb, bb, t, t, w, f, f, f, rr, a, a, code, g, f2, MRd, I, Asection);
        }
        EXPECT_NEAR(Asection, A, 1e-3 * A);  // the library's section agrees with the fixture's
        force(3) = sigma * Asection;
        double beta = 2, z = 347.3;
        std::int32_t flag = 0;
        stage(24);
        comp2(beta, z, flag);
        ASSERT_EQ(flag, 0);
        const double kwc = sigma < fy ? 1.25 - 0.5 * sigma / fy : 0.75;
        EXPECT_NEAR(sorties(64), std::min(sigma, fy), 1e-9);
        EXPECT_NEAR(sorties(65), kwc, 1e-9);
        EXPECT_NEAR(ec3(23), omega2(beff) * kwc * fy * tw * beff / gM0, 1e-3);
    }
}

TEST(ColumnWeb, CompressionOfASlenderWebAndOfAStiffenedOne)
{
    // twc = 7: λp = 0.93·√(beff·208·235/(210000·49)) = 1.0441 > 0.673,
    // ρ = (λp − 0.22)/λp²;  Fc,wc,Rd = ω1·1·ρ·beff·7·235/γM1, ω1 with x = beff·7/Avc
    weldedJoint();
    colonne(4) = 7;
    double beta = 1, z = 347.3;
    std::int32_t flag = 0;
    stage(24);
    comp2(beta, z, flag);
    const double lambdaP = 0.93 * std::sqrt(beff * dwc * fy / (210000.0 * 49));
    const double rho = (lambdaP - 0.22) / (lambdaP * lambdaP);
    const double x = beff * 7 / Avc, w1 = 1 / std::sqrt(1 + 1.3 * x * x);
    EXPECT_NEAR(lambdaP, 1.0441, 1e-4);
    EXPECT_NEAR(sorties(68), w1 * fy * 7 * beff / gM0, 1e-6);
    EXPECT_NEAR(sprint(23), w1 * rho * beff * 7 * fy / 1.1, 1e-6);
    EXPECT_NEAR(ec3(23), sprint(23), 0.0);

    // A stiffener at the compressed flange makes the web rigid.
    weldedJoint();
    raid2(1) = 1;
    logique(23) = logique(24) = 1;
    comp2(beta, z, flag);
    EXPECT_EQ(ec3(2), -1.0);
    EXPECT_EQ(sprint(23), 1e10);
    EXPECT_EQ(ec3(23), 1e10);
}

TEST(ColumnWeb, CompressionWidthsOfAnEndPlate)
{
    // End plate tp = 20, beam flange 12.7, weld 8, D = 230:
    //   b1 = 12.7 + 2√2·8 + 40 + 230;  b2 = 12.7 + √2·8 + 20 + u + 230
    //   u = 10: b2 = 284.01 < b1 = 305.33;  u = 100: b1 governs.
    //   Two web plates (code 2): twc,eff = 22 in k2 = 0.7·beff·22/208
    for (const double u : {10.0, 100.0}) {
        weldedJoint();
        codes(3) = 1;
        codes(8) = 2;
        pdabout(3) = 20;
        general(122) = u;
        double beta = 1, z = 300;
        std::int32_t flag = 0;
        stage(23);
        comp2(beta, z, flag);
        const double b1 = 12.7 + 2 * std::sqrt(2.0) * 8 + 40 + 230;
        const double b2 = 12.7 + std::sqrt(2.0) * 8 + 20 + u + 230;
        EXPECT_NEAR(sorties(61), b1, 1e-9);
        EXPECT_NEAR(sorties(62), b2, 1e-9);
        EXPECT_NEAR(sorties(21), std::min(b1, b2), 1e-9);
        EXPECT_NEAR(ec3(2), 0.7 * std::min(b1, b2) * 22 / dwc, 1e-9);
    }
}

TEST(ColumnWeb, CompressionIterationIsBounded)
{
    // A tolerance that no step can meet: the iteration stops after its last pass with the
    // two warnings and keeps the last value.
    ScratchDir work("web-bounded");
    ASSERT_TRUE(protocol::create(work.dir()));
    weldedJoint();
    double beta = 1, z = 347.3;
    std::int32_t flag = 0;
    stage(24);
    crsss(1) = -1.0;
    comp2(beta, z, flag);
    crsss(1) = kTolerance;
    protocol::close();
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(ec3(23), omega1(beff) * fy * tw * beff / gM0, 1e-6);
    std::ifstream in(work.file("PROTOCOL.OUT"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(protocol::format('A', 2, 200)), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(protocol::format('H', 2, 201, 2)), std::string::npos) << text.str();
}

TEST(ColumnWeb, CompressionAtTheSecondFlangeForTheSpringModel)
{
    // Welded joint: the width of the first flange, beff = 265.327; without column stress
    // kwc = 0.5(1.25 + kwc) runs up past 1, so F = ω1·fy·twc·beff/γM0 (slenderness aside);
    // k18 = 0.7·beff·twc/dwc.  A stiffener at the second flange: k18 = -1.0, F = 1e10.
    // End plate (tp = 20, flange 2 of 12.7 with a = 8, continuous column, ec = 1e10):
    //   b1 = 12.7 + 2√2·8 + 2·20 + 5(19 + 27) governs b2 = 12.7 + √2·8 + ec + 20 + 2.5(19 + 27)
    struct Case { bool endPlate, stiffened; double width; };
    const double b1 = 12.7 + 2 * std::sqrt(2.0) * 8 + 40 + 230;
    for (const Case c : {Case{false, false, beff}, Case{false, true, beff}, Case{true, false, b1}}) {
        SCOPED_TRACE(testing::Message() << "end plate " << c.endPlate << " stiffened " << c.stiffened);
        weldedJoint();
        general(97) = kContinuousColumn;
        if (c.endPlate) {
            codes(3) = 1;
            pdabout(3) = 20;
        }
        raid2(5) = c.stiffened;
        double beta = 1, z = 347.3;
        std::int32_t flag = 0;
        logique(23) = logique(24) = 1;
        comp18(beta, z, flag);
        ASSERT_EQ(flag, 0);
        EXPECT_NEAR(ec3(18), c.stiffened ? -1.0 : 0.7 * c.width * tw / dwc, 1e-9);
        // λp = 0.93·√(beff·dwc·fy/(E·twc²)): 0.664 for the welded flange, 0.713 > 0.673 for
        // the end plate, whose force is reduced by ρ = (λp − 0.22)/λp² (without kwc)
        const double lambdaP = 0.93 * std::sqrt(c.width * dwc * fy / (210000 * tw * tw));
        const double rho = lambdaP > 0.673 ? (lambdaP - 0.22) / (lambdaP * lambdaP) : 1.0;
        const double F = c.stiffened ? 1e10 : omega1(c.width) * rho * fy * tw * c.width / gM0;
        EXPECT_NEAR(sprint(39), F, 1e-6);
        EXPECT_NEAR(zut(18, 18, 1), F, 1e-6);
    }
}

// --- Web in transverse tension -----------------------------------------------------------

TEST(ColumnWeb, TensionOfAWeldedJoint)
{
    // leff = tf2 + 2√2·a2 + 5(tfc + s) = beff;  k3 = 0.7·leff·twc,eff/dwc;
    // Ft,wc,Rd = ω·fy·twc,eff·leff/γM0 (ω of β with beff = leff);
    // web plates of code 1: twc,eff = 1.4·twc in k3, 1.3·twc in Ft on a web of fy 460
    struct Case { double beta; int plates; double fyw; double tk, tr; double omega; bool stiffened; };
    const Case cases[] = {
        {1.0, 0, 235, tw, tw, omega1(beff), false},
        {2.0, 0, 235, tw, tw, omega2(beff), false},
        {1.0, 1, 460, 1.4 * tw, 1.3 * tw, omega1(beff), false},
        {1.0, 1, 355, 1.4 * tw, 1.4 * tw, omega1(beff), false},
        {1.0, 0, 235, tw, tw, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "beta " << c.beta << " plates " << c.plates << " fy " << c.fyw);
        weldedJoint();
        codes(8) = c.plates;
        general(93) = c.fyw;
        raid2(2) = c.stiffened;
        double beta = c.beta;
        stage(23);
        comp3(beta);
        EXPECT_NEAR(sorties(83), beff, 1e-9);
        EXPECT_NEAR(ec3(3), c.stiffened ? -1.0 : 0.7 * beff * c.tk / dwc, 1e-9);
        stage(24);
        comp3(beta);
        const double Ft = c.stiffened ? 1e10 : c.omega * c.fyw * c.tr * beff / gM0;
        EXPECT_NEAR(ec3(24), Ft, 1e-6);
        EXPECT_NEAR(sprint(24), Ft, 1e-6);
        EXPECT_NEAR(colonne(4), tw, 0.0);  // the effective thickness stays local
    }
}

TEST(ColumnWeb, TensionOfTheBoltRowsAndGroupsOfAnEndPlate)
{
    // Three rows with the column flange's lengths H(i, 0) = 216.6 (resistance) and groups
    // (1,2) 316.6, (2,3) 306.6, (1,3) 0 (not formed): Ft = ω(leff)·fy·twc·leff/γM0, β = 1;
    // stiffness with the stiffness lengths 143.88, 95, 143.88: k3,i = 0.7·E(i)·twc/dwc.
    // Groups report at 840 + p, p = 10 + (i − 1)(20 − i)/2 + (j − i): (1,2) 851, (2,3) 860.
    weldedJoint();
    codes(3) = 1;
    pdabout(2) = 200;
    pdabout(6) = 50;
    pdabout(7) = 100;
    param(3) = 3;
    const double E[] = {143.884946, 95, 143.884946};
    for (int i = 1; i <= 3; ++i)
        general.tstubleff(i, 0) = E[i - 1];
    double beta = 1;
    stage(23);
    comp3(beta);
    // T-stub: e = (300 − 200)/2 + 50 = 100, m = (100 − 11 − 1.6·27)/2 = 22.9
    EXPECT_NEAR(sorties(2441), 100, 1e-9);
    EXPECT_NEAR(mod_ruine(9), 22.9, 1e-9);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(biece(i), 0.7 * E[i - 1] * tw / dwc, 1e-9);
        EXPECT_NEAR(sorties(72 + i), biece(i), 0.0);
    }

    for (int i = 1; i <= 3; ++i)
        general.tstubleff(i, 0) = 216.6;
    general.tstubleff(1, 2) = 316.6;
    general.tstubleff(2, 3) = 306.6;
    general.tstubleff(1, 3) = 0;
    stage(24);
    comp3(beta);
    auto Ft = [](double leff) { return omega1(leff) * fy * tw * leff / gM0; };
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(zut(3, i, 1), Ft(216.6), 1e-6);
        EXPECT_NEAR(sorties(900 + i), omega1(216.6), 1e-12);
    }
    EXPECT_NEAR(ec3(5 + 19 * 2 + 1), Ft(316.6), 1e-6);
    EXPECT_NEAR(sorties(851), Ft(316.6), 1e-6);
    EXPECT_NEAR(ec3(5 + 19 * 3 + 2), Ft(306.6), 1e-6);
    EXPECT_NEAR(sorties(860), Ft(306.6), 1e-6);
    EXPECT_EQ(ec3(5 + 19 * 3 + 1), 1e15);  // group (1,3) not formed
    EXPECT_EQ(ec3(5 + 19 * 1 + 2), 1e15);  // no group ends above its first row
    EXPECT_EQ(zut(3, 2, 4), ec3(5 + 19 * 3 + 2));
}

}  // namespace
}  // namespace zub::moment::test
