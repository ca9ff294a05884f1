// Section properties of rolled and welded I sections, checked against the public
// section tables and against hand calculations written out below.
#include "engine/section.h"
#include "engine/steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zub::moment;

namespace {

constexpr double kGammaM0 = 1.1;

ISection rolled(double h, double b, double tw, double tf, double r, double fy)
{
    return ISection{h, b, b, tf, tf, tw, fy, fy, fy, r, 0.0, 0.0, kRolledSection};
}

ISection welded(double h, double b1, double t1, double b2, double t2, double tw, double a,
                double fy)
{
    return ISection{h, b1, b2, t1, t2, tw, fy, fy, fy, 0.0, a, a, kWeldedSection};
}

// The record-level routines, called as the driver calls them.
void callProfil(ISection s, double gammaM0, int32_t& flag, double& MRd, double& I, double& A)
{
    profil(s.h, s.b1, s.b2, s.t1, s.t2, s.tw, s.fy1, s.fy2, s.fyw, s.r, s.a1, s.a2, s.code,
           gammaM0, flag, MRd, I, A);
}

void callAxres(ISection s, double gammaM0, double& Nt, double& Nc)
{
    axres(s.h, s.b1, s.b2, s.t1, s.t2, s.tw, s.fy1, s.fy2, s.fyw, s.r, s.a1, s.a2, s.code,
          gammaM0, Nt, Nc);
}

// Public section tables (EN 10365 dimensions), values given there to 4 digits:
//   A [cm²] = 2·b·tf + (h − 2tf)·tw + (4 − π)·r²,  Iy [cm⁴],  Wpl,y [cm³].
struct TableRow {
    const char* name;
    double h, b, tw, tf, r;
    double A_cm2, Iy_cm4, Wply_cm3;
    double A_tol, Iy_tol, Wpl_tol;  // half a unit of the table's last digit
};

const TableRow kTable[] = {
    {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 628.4, 0.005, 0.5, 0.05},
    {"HEA 240", 230, 240, 7.5, 12.0, 21, 76.84, 7763, 744.6, 0.005, 0.5, 0.05},
    {"HEB 200", 200, 200, 9.0, 15.0, 18, 78.08, 5696, 642.5, 0.005, 0.5, 0.05},
};

}  // namespace

TEST(SectionProperties, RolledSectionsMatchThePublicTables)
{
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        // S235: all three are class 1 in bending, so MRd = Wpl·fy/γM0.
        const double fy = 235.0;
        double MRd = 0.0, I = 0.0, A = 0.0;
        int32_t error = 0;
        const ISection s = rolled(row.h, row.b, row.tw, row.tf, row.r, fy);
        callProfil(s, kGammaM0, error, MRd, I, A);
        EXPECT_EQ(error, 0);
        EXPECT_NEAR(A / 1e2, row.A_cm2, row.A_tol);
        EXPECT_NEAR(I / 1e4, row.Iy_cm4, row.Iy_tol);
        EXPECT_NEAR(MRd * kGammaM0 / fy / 1e3, row.Wply_cm3, row.Wpl_tol);

        // Equal strengths: Nt = Nc = A·fy.
        double Nt = 0.0, Nc = 0.0;
        callAxres(s, kGammaM0, Nt, Nc);
        EXPECT_NEAR(Nt, A * fy, 1e-6 * Nt);
        EXPECT_NEAR(Nc, Nt, 1e-9 * Nt);
    }
}

TEST(SectionProperties, ClassThreeRolledSectionIsElastic)
{
    // HEA 240 in S355: ε = √(235/355) = 0.8136, flange c/t = 120/12 = 10.0 lies between
    // 11ε = 8.95 and 15ε = 12.20 -> class 3. MRd = Wel·fy/γM0, Wel = 675.1 cm³ (tables;
    // the outer flange fibre governs: I·fy/(h/2) < I·fy/(h/2 − tf/2)).
    SectionBending out;
    ASSERT_TRUE(sectionBending(rolled(230, 240, 7.5, 12, 21, 355), kGammaM0, out, nullptr));
    EXPECT_EQ(out.sectionClass, 3);
    EXPECT_NEAR(out.MRd * kGammaM0 / 355.0 / 1e3, 675.1, 0.05);
}

TEST(SectionProperties, ClassesOfStockyAndSlenderSections)
{
    struct Case {
        const char* what;
        ISection s;
        int32_t expected;
    };
    const Case cases[] = {
        // HEB 200 S235: c/t = 100/15 = 6.7 ≤ 10; d/tw = (200 − 30 − 36)/9 = 14.9 ≤ 72.
        {"HEB 200 S235", rolled(200, 200, 9, 15, 18, 235), 1},
        // HEA 240 S275: ε = 0.9244, c/t = 10.0 between 10ε = 9.24 and 11ε = 10.17.
        {"HEA 240 S275", rolled(230, 240, 7.5, 12, 21, 275), 2},
        // HEA 240 S355: c/t = 10.0 between 11ε = 8.95 and 15ε = 12.20.
        {"HEA 240 S355", rolled(230, 240, 7.5, 12, 21, 355), 3},
        // Welded 1200 x 300 x 20 x 6, a = 4: d = 1200 − 40 − 2√2·4 = 1148.7,
        // d/tw = 191.4 > 124.
        {"welded slender web", welded(1200, 300, 20, 300, 20, 6, 4, 235), 4},
        // Limit inclusive: rolled flange c/t = 100/10 = 10 = 10ε exactly at fy = 235.
        {"flange at the class 1 limit", rolled(300, 200, 10, 10, 10, 235), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionBending out;
        const bool ok = sectionBending(c.s, kGammaM0, out, nullptr);
        ASSERT_TRUE(ok || c.expected == 4);
        EXPECT_EQ(out.sectionClass, c.expected);
    }
}

TEST(SectionProperties, WeldedStockySection)
{
    // Welded 500 x 200 x 12 flanges, web 8, throats 4, S235:
    //   d = 500 − 24 − √2·8 = 464.7, d/tw = 58.1 ≤ 72; c/t = 100/12 = 8.3 ≤ 9 -> class 1.
    //   A   = 2·200·12 + 476·8 = 8608 mm²
    //   I   = 2·(200·12³/12 + 2400·244²) + 8·476³/12 = 357 730 517.3 mm⁴
    //   Wpl = 2·2400·244 + 8·476²/4 = 1 624 352 mm³;  MRd = Wpl·235/1.1 = 347 020 654.5 N mm
    //   zpl = h/2 (equal flanges); Nt = 8608·235 = 2 022 880 N
    //   in compression the web is class 4 (d/tw = 58.1 > 42):
    //   λp = 58.086/(28.4·2) = 1.02264, ρ = (λp − 0.22)/λp² = 0.767496,
    //   A3 = (ρ·d + √2·8)·8 = 2943.67 mm², Nc = 235·(4800 + 2943.67) = 1 819 762.2 N
    const ISection s = welded(500, 200, 12, 200, 12, 8, 4, 235);
    SectionBending out;
    ASSERT_TRUE(sectionBending(s, kGammaM0, out, nullptr));
    EXPECT_EQ(out.sectionClass, 1);
    EXPECT_DOUBLE_EQ(out.A, 8608.0);
    EXPECT_NEAR(out.I, 357730517.3, 0.1);
    EXPECT_DOUBLE_EQ(out.zpl, 250.0);
    EXPECT_NEAR(out.MRd, 347020654.5, 0.1);
    SectionAxial ax;
    ASSERT_TRUE(sectionAxial(s, ax, nullptr));
    EXPECT_NEAR(ax.Nt, 2022880.0, 1e-6);
    EXPECT_EQ(ax.sectionClass, 4);
    EXPECT_NEAR(ax.Nc, 1819762.2, 0.1);
}

TEST(SectionProperties, StrongerWebRaisesPlasticMomentOverTheFlangeRoots)
{
    // HEB 200 with flanges S235 and web S275 against all S235: Δfy = 40 over the web,
    // the fillets and the inner flange halves over web and fillets (parts 7, 8):
    //   web      Wpl,w = tw·(h − 2tf)²/4 = 9·170²/4 = 65 025 mm³
    //   fillets  A_f = 2(1 − π/4)·18² = 139.06 mm² per flange, centroid at
    //            tf + 0.22337·r = 19.021 from the face, lever h/2 − 19.021 = 80.979:
    //            Wpl,f = 2·139.06·80.979 = 22 522.3 mm³
    //   flanges  ΔM7,8 = 2·40·(2r + tw)·tf/2·(h/2 − 3tf/4) = 2·40·45·7.5·88.75 = 2 396 250 N mm
    //   ΔMRd = (40·(65 025 + 22 522.3) + 2 396 250)/1.1 = 5 361 947.5 N mm
    //   ΔNt  = 40·(170·9 + 2·139.06 + 2·45·7.5) = 99 325.0 N
    SectionBending base, strong;
    ASSERT_TRUE(sectionBending(rolled(200, 200, 9, 15, 18, 235), kGammaM0, base, nullptr));
    ISection s = rolled(200, 200, 9, 15, 18, 235);
    s.fyw = 275.0;
    ASSERT_TRUE(sectionBending(s, kGammaM0, strong, nullptr));
    EXPECT_NEAR(strong.MRd - base.MRd, 5361947.5, 1.0);
    EXPECT_DOUBLE_EQ(strong.zpl, 100.0);
    SectionAxial a0, a1;
    ASSERT_TRUE(sectionAxial(rolled(200, 200, 9, 15, 18, 235), a0, nullptr));
    ASSERT_TRUE(sectionAxial(s, a1, nullptr));
    EXPECT_NEAR(a1.Nt - a0.Nt, 99325.0, 0.1);
}

TEST(SectionProperties, ClassFourEffectiveSectionInBending)
{
    // Welded, flange 1 300 x 20 (compression), flange 2 250 x 20, web 1160 x 6, a = 4,
    // S235, h = 1200.
    //   flange 1: c/t = 7.5, λp = 7.5/(28.4·√0.43) = 0.403 ≤ 0.673 -> ρf = 1
    //   gross: A = 6000 + 5000 + 6960, zc = (5000·1190 + 6000·10 + 6960·600)/17960 = 567.149
    //   d = 1160 − 8√2 = 1148.686; s = zc − 20 − 4√2 = 541.492; ψ = −(d − s)/s = −1.12133
    //   kσ = 5.98·(1 − ψ)² = 26.910; λp = (d/tw)/(28.4·√kσ) = 1.29949
    //   ρw = (λp − 0.22)/λp² = 0.639254; be = ρw·s = 346.151
    //   L3 = (d − s) + 4√2 + 0.6·be = 820.541 (z = 1180 − L3/2)
    //   L4 = 4√2 + 0.4·be = 144.117 (z = 20 + L4/2)
    //   effective: A = 16 787.95 mm², zc = 588.468, I = 4.469 888e9 mm⁴
    //   class 4 -> elastic, least fibre moment I·fy/(zc − t1) = 1 717 691 843 N mm
    //   MRd = 1 561 538 039 N mm
    SectionBending out;
    ASSERT_TRUE(sectionBending(welded(1200, 300, 20, 250, 20, 6, 4, 235), kGammaM0, out, nullptr));
    EXPECT_EQ(out.sectionClass, 4);
    EXPECT_NEAR(out.A, 16787.95, 0.01);
    EXPECT_NEAR(out.zc, 588.468, 0.001);
    EXPECT_NEAR(out.I, 4.469888e9, 1e3);
    EXPECT_NEAR(out.MRd, 1561538039.0, 5.0);
}

TEST(SectionProperties, ClassFourEffectiveAreaInCompression)
{
    // Welded 1200 x 300 x 20, web 6, a = 4, S235, uniform compression:
    //   web d = 1148.686, d/tw = 191.4 > 42 -> class 4; flanges c/t = 7.5 ≤ 9
    //   ρ web = (λp − 0.22)/λp², λp = 191.448/(28.4·2) = 3.37056 -> ρ = 0.277322
    //   A3 = (ρ·d + √2·8)·tw = 1979.216 mm²
    //   Nc = 235·(2·6000 + 1979.216) = 3 285 115.7 N;  Nt = 235·(12000 + 6960) = 4 455 600 N
    SectionAxial ax;
    ASSERT_TRUE(sectionAxial(welded(1200, 300, 20, 300, 20, 6, 4, 235), ax, nullptr));
    EXPECT_EQ(ax.sectionClass, 4);
    EXPECT_NEAR(ax.Nt, 4455600.0, 1e-6);
    EXPECT_NEAR(ax.Nc, 3285115.7, 0.1);
}

TEST(SectionProperties, NeutralAxisInAFlangeFailsButKeepsAreaAndInertia)
{
    // Welded, flange 1 300 x 30, flange 2 100 x 10, web 6, a = 4, h = 400, S235:
    //   zpl = (400 + 30 − 10)/2 + (1000 − 9000)·235/(2·235·6) = 210 − 666.7 < t1
    //   A = 9000 + 1000 + 360·6 = 12 160 mm²
    double MRd = -1, I = -1, A = -1;
    int32_t error = 0;
    callProfil(welded(400, 300, 30, 100, 10, 6, 4, 235), kGammaM0, error, MRd, I, A);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(MRd, 0.0);
    EXPECT_DOUBLE_EQ(A, 12160.0);
    EXPECT_GT(I, 0.0);
}

TEST(SectionProperties, SectionsThatCannotBeComputedFailInTheOpen)
{
    struct Case {
        const char* what;
        ISection s;
        const char* why;
    };
    const Case cases[] = {
        {"no web", rolled(200, 200, 0, 15, 18, 235), "tw = 0.00"},
        {"flanges fill the depth", rolled(30, 200, 9, 15, 0, 235), "clear web depth d = 0.00"},
        {"no strength", rolled(200, 200, 9, 15, 18, 0), "fy1 = 0.00"},
        {"hollow section code", ISection{200, 100, 100, 8, 8, 8, 235, 235, 235, 0, 0, 0, 3}, "section code = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionBending out;
        std::string why;
        EXPECT_FALSE(sectionBending(c.s, kGammaM0, out, &why));
        EXPECT_EQ(why, c.why);
        int32_t error = 0;
        double MRd = -1, I = -1, A = -1, Nt = -1, Nc = -1;
        callProfil(c.s, kGammaM0, error, MRd, I, A);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(MRd, 0.0);
        callAxres(c.s, kGammaM0, Nt, Nc);
        EXPECT_EQ(Nt, 0.0);
        EXPECT_EQ(Nc, 0.0);
    }
}

TEST(SectionProperties, PlateHelpers)
{
    // sectio: the first part sets the section; two 100 mm² parts 50 mm apart:
    //   I = 10 + 10 + 50²·100·100/200 = 125 020, zc = 25.
    double zc = 0, A = 0, I = 0;
    sectio(0.0, 100.0, 10.0, zc, A, I);
    EXPECT_EQ(zc, 0.0);
    EXPECT_EQ(A, 100.0);
    EXPECT_EQ(I, 10.0);
    sectio(50.0, 100.0, 10.0, zc, A, I);
    EXPECT_DOUBLE_EQ(zc, 25.0);
    EXPECT_DOUBLE_EQ(A, 200.0);
    EXPECT_DOUBLE_EQ(I, 125020.0);

    // clas, ε = 1 at 235: limits inclusive.
    EXPECT_EQ(clas(72.0, 1.0, 235.0, 72, 83, 124), 1);
    EXPECT_EQ(clas(72.5, 1.0, 235.0, 72, 83, 124), 2);
    EXPECT_EQ(clas(124.0, 1.0, 235.0, 72, 83, 124), 3);
    EXPECT_EQ(clas(124.5, 1.0, 235.0, 72, 83, 124), 4);

    // rho: λp = (b/t)/(28.4·ε·√kσ); kσ = 4, ε = 1: λp = (b/t)/56.8.
    EXPECT_EQ(rho(0.6729 * 56.8, 1.0, 235.0, 4.0), 1.0);
    EXPECT_NEAR(rho(50.0, 1.0, 235.0, 4.0), 0.85209088, 1e-8);  // λp = 0.880282

    // kσ of a web in bending: 7.81 − 6.29ψ + 9.78ψ² on (−1, 0], 5.98(1 − ψ)² on (−2, −1].
    double ks = 0.0;
    EXPECT_TRUE(kSigmaWeb(0.0, ks));
    EXPECT_DOUBLE_EQ(ks, 7.81);
    EXPECT_TRUE(kSigmaWeb(-1.0, ks));
    EXPECT_DOUBLE_EQ(ks, 23.92);
    EXPECT_TRUE(kSigmaWeb(-0.5, ks));
    EXPECT_DOUBLE_EQ(ks, 7.81 + 3.145 + 2.445);
    EXPECT_FALSE(kSigmaWeb(0.1, ks));
    // ψ ≤ −2: the factor at −2, 5.98·3² = 53.82 (lower than the formula's, so safer).
    EXPECT_TRUE(kSigmaWeb(-2.0, ks));
    EXPECT_DOUBLE_EQ(ks, 53.82);
    EXPECT_TRUE(kSigmaWeb(-3.5, ks));
    EXPECT_DOUBLE_EQ(ks, 53.82);

    // talphab: o = l·cos α.
    double l1 = 300.0, l2 = 10.0, l3 = 12.0, alpha = 0.0, o1, o2, o3;
    talphab(l1, l2, l3, alpha, o1, o2, o3);
    EXPECT_EQ(o1, 300.0);
    EXPECT_EQ(o3, 12.0);
    alpha = std::numbers::pi / 3.0;
    talphab(l1, l2, l3, alpha, o1, o2, o3);
    EXPECT_NEAR(o1, 150.0, 1e-9);
    EXPECT_NEAR(o2, 5.0, 1e-12);
}
