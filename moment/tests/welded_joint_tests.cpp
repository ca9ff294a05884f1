// A welded beam-to-column joint assembled from its components: the example data file
// through the library's entry point, a double-sided joint with unequal moments, and the
// example with column stiffeners, up to the fully stiffened column that makes it rigid.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include "engine/records.h"
#include "engine/steps.h"
#include "momentfiles.h"

extern "C" std::int32_t CalcMomentJoint(const char* path, std::int32_t length);
extern "C" std::int32_t CalcMomentFlangeThroat(const char* path, std::int32_t length, double* required);
extern "C" std::int32_t CalcMomentFlangeThroats(const char* path, std::int32_t length, double* required,
                                                double* toClear);

namespace zub::moment::test {
namespace {

// IPE 360 (170 × 12.7 flanges) welded to an HEB 300 (300 × 19, web 11, r = 27), S235,
// flange welds a = 8, single-sided, no given forces (β = 1), γM0 = 1.1.
//   z    = 360 − 12.7/2 − 12.7/2 = 347.3 mm              (centres of the beam flanges)
//   A    = 2·300·19 + (300 − 38)·11 + (4 − π)·27²,  Avc = A − 2·300·19 + (11 + 2·27)·19
//   beff = leff = 12.7 + 2√2·8 + 5(19 + 27) = 265.327 mm,  dwc = 300 − 2(19 + 27) = 208 mm
// Stiffness coefficients [mm]:
//   k1 = 0.38·Avc/(β·z)          web panel in shear
//   k2 = k3 = 0.7·beff·11/dwc    web in compression, in tension
//   (the column flange of a welded joint and the beam flange in compression are rigid)
//   Sj,ini = E·z²/(1/k1 + 1/k2 + 1/k3)·10⁻⁶  [kNm/rad]
// Resistances, as forces in the beam flanges [N]:
//   F1 = 0.9·235·Avc/(√3·1.1)/β
//   F2 = F3 = ω1·235·11·beff/1.1, ω1 = 1/√(1 + 1.3(beff·11/Avc)²), kwc = 1 (no column stress)
//   F4 = min(2s + twc + 7·kw·tfc, bb)·tfb·fy/1.1 = 170·12.7·235/1.1,  kw = min(1, 19/12.7)
//   MjRd = min(F1..F4)·z = F4·z  [N mm]
constexpr double z = 347.3, E = 210000;
const double A = 2 * 300 * 19 + (300 - 38) * 11 + (4 - M_PI) * 27 * 27;
const double Avc = A - 2 * 300 * 19 + (11 + 2 * 27) * 19;
const double beff = 12.7 + 2 * std::sqrt(2.0) * 8 + 5 * (19 + 27);
constexpr double dwc = 208;
const double x = beff * 11 / Avc;
const double omega1 = 1 / std::sqrt(1 + 1.3 * x * x);
const double omega2 = 1 / std::sqrt(1 + 5.2 * x * x);
const double Vwp = 0.9 * 235 * Avc / (std::sqrt(3.0) * 1.1);
const double k2 = 0.7 * beff * 11 / dwc;
const double F4 = 170 * 12.7 * 235 / 1.1;

/// The example as "Input.dat" of `work`, with the star lines `keys` ("*MODEL=") and the
/// records `records` given other values.
std::string exampleIn(const ScratchDir& work, const std::map<std::string, std::string>& keys = {},
                      const std::map<int, double>& records = {})
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat")) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
        for (const auto& [k, v] : keys)
            if (l.starts_with(k)) l = k + v;
        if (!l.empty() && l[0] != '*')
            if (const auto it = records.find(std::atoi(l.substr(0, 4).c_str())); it != records.end())
                l = record(it->first, it->second);
        lines.push_back(l);
    }
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

TEST(WeldedJoint, ExampleAssembledFromItsDataFile)
{
    ScratchDir work("welded");
    const std::string path = exampleIn(work);
    CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size()));

    EXPECT_NEAR(sorties(105), z, 1e-9);
    EXPECT_NEAR(colonne(8), Avc, 1e-6 * Avc);
    const double k1 = 0.38 * Avc / z;
    EXPECT_NEAR(ec3(1), k1, 1e-6 * k1);
    EXPECT_NEAR(ec3(2), k2, 1e-9);
    EXPECT_NEAR(ec3(3), k2, 1e-9);
    const double SjIni = E * z * z / (1 / k1 + 2 / k2) * 1e-6;
    EXPECT_NEAR(courbes(1), SjIni, 1e-6 * SjIni);
    EXPECT_NEAR(sorties(107), SjIni, 1e-6 * SjIni);
    EXPECT_NEAR(courbes(2), SjIni / 2, 1e-6 * SjIni);  // η = 2 with a column

    EXPECT_NEAR(sprint(22), Vwp, 1e-6 * Vwp);
    EXPECT_NEAR(sprint(23), omega1 * 235 * 11 * beff / 1.1, 1e-3);
    EXPECT_NEAR(sprint(24), omega1 * 235 * 11 * beff / 1.1, 1e-3);
    EXPECT_NEAR(sprint(25), F4, 1e-6);
    EXPECT_NEAR(courbes(6), F4 * z, 1e-3);
    // The note's column-side section has turned its report values into kN and kNm.
    EXPECT_NEAR(sorties(1702), F4 * 1e-3, 1e-9);
    EXPECT_NEAR(sorties(110), F4 * z * 1e-6, 1e-9);
}

TEST(WeldedJoint, DoubleSidedWithUnequalMoments)
{
    // The same joint with a second beam: Mb2 = −0.75·Mb1 (the column ends' moments given
    // as 0), so β = |1 − Mb2/Mb1| = 1.75 and the column carries no longitudinal stress:
    //   k1 = 0.38·Avc/(1.75·z);  F1 = Vwp,Rd/1.75 governs
    //   ω = ω1 + 0.75(ω2 − ω1) in F2 = F3 = ω·235·11·beff/1.1
    //   Sj,ini = E·z²/(1/k1 + 2/k2)·10⁻⁶,  MjRd = F1·z
    ScratchDir work("welded-double");
    const std::string path = exampleIn(work);
    CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size()));
    const double beta = 1.75;
    param(1) = 2;
    general[gen::givenForces] = 2;
    force(7) = 150e6;
    force(10) = -0.75 * 150e6;
    force(1) = force(3) = force(4) = force(5) = force(6) = force(9) = force(11) = 0;

    double b = 0, zz = 0, psi = 0;
    std::int32_t m = 0, flag = 0;
    stiffnessstage(b, zz, psi, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_NEAR(b, beta, 1e-12);
    const double k1 = 0.38 * Avc / (beta * z);
    EXPECT_NEAR(ec3(1), k1, 1e-6 * k1);
    const double SjIni = E * z * z / (1 / k1 + 2 / k2) * 1e-6;
    EXPECT_NEAR(courbes(1), SjIni, 1e-6 * SjIni);

    resistancestage(b, zz, m, flag);
    ASSERT_EQ(flag, 0);
    const double omega = omega1 + 0.75 * (omega2 - omega1);
    EXPECT_NEAR(sprint(22), Vwp / beta, 1e-6 * Vwp);
    EXPECT_NEAR(sprint(23), omega * 235 * 11 * beff / 1.1, 1e-3);
    EXPECT_NEAR(sprint(24), omega * 235 * 11 * beff / 1.1, 1e-3);
    EXPECT_NEAR(sorties(1702), Vwp / beta, 1e-6 * Vwp);
    EXPECT_NEAR(courbes(6), Vwp / beta * z, 1e-6 * Vwp * z);
}

// The welded example with column stiffeners of `code` (stiffeners 15 mm thick, 140 mm
// wide, welds a = 5, d_s = z between the flange stiffeners), to design procedure
// `procedure`, with flange welds of throat `a`.
std::string stiffenedExample(const ScratchDir& work, int code, int procedure = 1, double a = 8)
{
    std::vector<std::string> lines;
    for (const std::string& l : exampleLines("welded_ec3.dat", work.dir())) {
        if (l.starts_with("*DESIGNPROC="))
            lines.push_back("*DESIGNPROC=" + std::to_string(procedure));
        else if (l.starts_with("  11 "))
            lines.push_back(record(11, code));
        else if (l.starts_with(" 120 "))
            lines.push_back(record(120, a));
        else
            lines.push_back(l);
    }
    for (auto [n, v] : {std::pair{127, z}, {128, 140.0}, {129, 5.0}, {130, 15.0}})
        lines.push_back(record(n, v));
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

// Stiffeners that leave a component deforming leave the joint its finite stiffness,
// from the components still flexible:
//   Sj,ini = E·z²/Σ(1/k)·10⁻⁶ over those of k1 = 0.38·Avc/z, k2 = k3 = 0.7·beff·11/dwc
//   that no stiffener makes rigid (code: flags 1 compression, 2 tension, 3 web panel).
TEST(WeldedJoint, StiffenersLeaveTheFlexibleComponents)
{
    const double k1 = 0.38 * Avc / z;
    struct Case {
        int code;
        double flexibility;  // Σ 1/k [1/mm]
    };
    const Case cases[] = {
        {1, 1 / k1 + 1 / k2},   // compression:                86 005 kNm/rad
        {3, 2 / k2},            // web panel:                 124 396
        {5, 1 / k1},            // both flanges (frame action) 131 443
        {2, 1 / k1 + 1 / k2},   // tension
        {13, 1 / k1 + 1 / k2},  // tension
        {14, 1 / k1},           // both flanges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stiffener code " + std::to_string(c.code));
        ScratchDir work("welded-stiffened");
        const std::string path = stiffenedExample(work, c.code);
        ASSERT_EQ(CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
            << readAll(work.file("PROTOCOL.OUT"));
        const double SjIni = E * z * z / c.flexibility * 1e-6;
        EXPECT_NEAR(courbes(1), SjIni, 1e-6 * SjIni);
        char line[32];
        std::snprintf(line, sizeof line, "\n7  %8d kNm/rad \n", static_cast<int>(SjIni));
        EXPECT_NE(readAll(work.file("RESULTS1.OUT")).find(line), std::string::npos) << line;
    }
}

// The example with a fully stiffened column (stiffener code 10: stiffeners at both beam
// flanges, d_s = 347.3 mm, and the web panel stiffened): no component deforms, so the
// joint is rigid; its resistance is still finite.
//   k1, k2, k3: rigid (stiffened panel and web); the column flange of a welded joint
//   and the beam flange in compression add no flexibility  ->  Sj,ini without bound
//   F1 = F2 = F3 = 1e10 N (stiffened: they do not limit); F4 = 1e10 N (a tension
//   stiffener backs the column flange)
//   F7 = Mc,Rd/(h - tf) with Mc,Rd = Wpl·fy/γM0 of the IPE 360 (roots r = 18):
//     Wpl = 2·[b·tf·(h - tf)/2 + tw·(h/2 - tf)²/2 + 2·(1 - π/4)·r²·(h/2 - tf - 0.2234·r)]
//         = 1 019 146 mm³,  Mc,Rd = 217.73 kNm,  F7 = 626.91 kN,  M7 = F7·z = 217.73 kNm
//   Flange welds (beam on the column flange: b = min(300, 170), fu = 360, βw = 0.80):
//     Mw,Rd = 2·a·z·b·fu/βw/(√3·γMw) = 196.34 kNm at a = 8, 220.89 kNm at a = 9
//   Procedure 1: MjRd = min(2/3·M7, Mw) = 145.15 kNm, beam flange governs (D 407)
//   Procedure 2: MjRd = min(M7, Mw) = Mw = 196.34 kNm, the welds govern (D 421)
//   Procedure 3: MjRd = M7 = 217.73 kNm (the welds of a = 9 are only checked: a,req =
//     √3·γMw·βw/(b·fu·2z)·Mc,Rd = 8.87 mm)
// Classes: Sj,ini ≥ Sj,rig: rigid (B 490). Strength against Mfs = min(2·Mc, Mb) = Mb =
// Mc,Rd of the beam: none for procedure 1 (A 0), partial at 196.34 (A 494), full at
// MjRd = Mb (A 493). Rotation capacity: the welds governing below 1.2·Mfs give none
// (C 496); the beam flange of a joint stiffened at both flanges is not determined (C 497).
// A rigid joint does not rotate before its resistance: every curve point lies at φ = 0;
// where a stiffness is printed, the files say "rigid".
TEST(WeldedJoint, FullyStiffenedColumnIsRigid)
{
    constexpr double b = 170, tf = 12.7, tw = 8, h = 360, r = 18;
    const double Wpl = 2 * (b * tf * (h - tf) / 2 + tw * (h / 2 - tf) * (h / 2 - tf) / 2 +
                            2 * (1 - M_PI / 4) * r * r * (h / 2 - tf - (10 - 3 * M_PI) / (12 - 3 * M_PI) * r));
    const double McRd = Wpl * 235 / 1.1;  // [N mm]
    const double F7 = McRd / z;           // [N]
    auto Mw = [](double a) { return 2 * a * z * 170 * 360 / 0.8 / (std::sqrt(3.0) * 1.25); };
    ASSERT_NEAR(Wpl, 1019146, 1);
    ASSERT_NEAR(F7 * 1e-3, 626.91, 0.005);
    ASSERT_NEAR(Mw(8) * 1e-6, 196.34, 0.005);

    struct Case {
        int procedure;
        double a;       // flange weld throat [mm]
        double MjRd;    // [N mm]
        const char* classes;  // 'B', 'A' and 'C' records
        int failure;          // 'D' record
        const char* curves;
    };
    const Case cases[] = {
        {1, 8, 2.0 / 3.0 * McRd, "B  490\nA    0\nC   497\n", 407, "1"},
        {2, 8, Mw(8), "B  490\nA  494\nC   496\n", 421, "1"},
        {3, 9, McRd, "B  490\nA  493\nC   497\n", 407, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("design procedure " + std::to_string(c.procedure));
        ScratchDir work("welded-rigid");
        const std::string path = stiffenedExample(work, 10, c.procedure, c.a);
        ASSERT_EQ(CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
            << readAll(work.file("PROTOCOL.OUT"));

        for (int n : {22, 23, 24, 25})
            EXPECT_EQ(sprint(n), 1e10) << "component " << n - 21;
        EXPECT_NEAR(sprint(28), F7, 1e-6 * F7);
        EXPECT_NEAR(courbes(6), McRd, 1e-6 * McRd);
        EXPECT_NEAR(courbes(10), c.MjRd, 1e-6 * c.MjRd);
        EXPECT_TRUE(isRigid(courbes(1)) && isRigid(courbes(2)) && isRigid(courbes(3)));

        const std::string results = readAll(work.file("RESULTS1.OUT"));
        char moment[16];
        std::snprintf(moment, sizeof moment, "5  %7.1f kNm", c.MjRd * 1e-6);
        EXPECT_NE(results.find(moment), std::string::npos) << results;
        EXPECT_TRUE(results.starts_with(c.classes)) << results;
        EXPECT_NE(results.find("\n7     rigid\n"), std::string::npos) << results;
        EXPECT_NE(results.find("\nF      rigid\n"), std::string::npos) << results;
        EXPECT_NE(results.find("D  " + std::to_string(c.failure)), std::string::npos) << results;
        std::string tags;
        for (const std::string& l : readLinesOf(work.file("RESULTS1.OUT")))
            if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0])) && l[0] <= '3') {
                if (tags.find(l[0]) == std::string::npos)
                    tags += l[0];
                EXPECT_EQ(l.substr(3, 12), "  0.00000000") << l;  // no rotation
            }
        EXPECT_EQ(tags, c.curves);

        const std::string note = readAll(work.file("CALCNOTE1.OUT"));
        int stiffnessLines = 0;
        for (const std::string& l : readLinesOf(work.file("CALCNOTE1.OUT")))
            for (const char* symbol : {": Sji    =", ": Sjn    =", ": Sjs    ="})
                if (l.find(symbol) != std::string::npos) {
                    ++stiffnessLines;
                    EXPECT_TRUE(l.ends_with(std::string(symbol) + "       rigid")) << l;
                }
        EXPECT_GE(stiffnessLines, 3);
        // No share of a deformation that does not happen.
        EXPECT_NE(note.find("\n2The joint is rigid: none of its components deforms.\n"), std::string::npos);
        EXPECT_EQ(note.find("tension zone is rigid"), std::string::npos);
        EXPECT_EQ(note.find('%'), std::string::npos);
        for (const char* bad : {"*", "inf", "nan"})
            EXPECT_EQ(results.find(bad), std::string::npos) << bad;
        EXPECT_EQ(note.find("*****"), std::string::npos);
    }
}

// The library as the main program loads it: the welded example calculates, and its note
// reports the column web's values.
// The example under plastic global analysis (braced, K = 1.4): the flange welds carry
// min(1.4 M_j,Rd,0, M_c,Rd) and need a_req = C M. The beam's own resistance, IPE 360
// with its root fillets (as in common/tests/weldrules_tests.cpp):
//   W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 + A_fillets (h - 2 t_f - 2 e_fillet)
//        = 1 019 147 mm3,  M_c,Rd = W_pl 235 / 1.1 = 217.73 kNm
// and 1.4 M_j,Rd,0 = 1.4 F4 z = 1.4 x 461.24 kN x 347.3 mm = 224.3 kNm: M_c,Rd governs.
//   Eurocode 3: C = sqrt3 x 1.25 x 0.8 / (170 x 360 x 2 x 347.3), a_req = 8.87 mm
//   DIN 18800:  C = 1.25 / (170 x 0.95 x 235 x 2 x 347.3),        a_req = 10.32 mm
// A column web of f_y 160 with flange welds of a = 6 lowers the joint's resistance below
// the beam's; the throat widens the column web's effective width:
//   beff = 12.7 + 2 sqrt2 x 6 + 5 (19 + 27) = 259.67 mm, w1 of x = beff 11 / Avc
//   F1 = 0.9 x 160 Avc / (sqrt3 x 1.1) = 358.5 kN, F2 = w1 x 160 x 11 beff / 1.1 = 342.5 kN
//   1.4 M_j,Rd,0 = 1.4 x 342.5 x 347.3 = 166.5 kNm < M_c,Rd: a_req = C x 166.5 = 6.79 mm
// (6.8 typed widens beff by 2 sqrt2 x 0.8 = 2.3 mm and asks 6.83 mm, within the tenth).
// With a = 3 the same gives beff = 251.19 mm, F2 = 334.8 kN and a_req = 6.63 mm; 6.7, the
// tenth above, typed gives beff = 261.65 mm, F2 = 344.3 kN and asks 6.82 mm, short by more
// than the tenth: refused again. 6.9 typed asks 6.83 mm and is taken, so 6.9 is offered.
// Asked, the library gives a_req and refuses nothing; a throat short of it is refused
// with the throat to type, at the tenth above the throat that throat typed asks, and
// typed that throat calculates.
TEST(WeldedJoint, RequiredFlangeThroatOfPlasticGlobalAnalysisAskedRefusedAndTyped)
{
    const double k = 1.0 - std::numbers::pi / 4.0, fillets = 2.0 * k * 18.0 * 18.0;
    const double Wpl = 170 * 12.7 * (360 - 12.7) + 8 * std::pow(360 - 2 * 12.7, 2) / 4 +
                       fillets * (360 - 2 * 12.7 - 2 * (18 - 18 / (6 * k)));
    const double McRd = Wpl * 235 / 1.1;
    ASSERT_GT(1.4 * F4 * z, McRd);
    const double Cec3 = std::sqrt(3.0) * 1.25 * 0.8 / (170 * 360) / (2 * z);
    const double Cdin = 1.25 / (170 * 0.95 * 235) / (2 * z);
    const double beff6 = 12.7 + 2 * std::sqrt(2.0) * 6 + 5 * (19 + 27), x6 = beff6 * 11 / Avc;
    const double F1weak = 0.9 * 160 * Avc / (std::sqrt(3.0) * 1.1),
                 F2weak = 1 / std::sqrt(1 + 1.3 * x6 * x6) * 160 * 11 * beff6 / 1.1;
    ASSERT_LT(F2weak, F1weak);
    const auto requiredWeak = [&](double a) {
        const double beff = 12.7 + 2 * std::sqrt(2.0) * a + 5 * (19 + 27), x = beff * 11 / Avc;
        return Cec3 * 1.4 * (1 / std::sqrt(1 + 1.3 * x * x) * 160 * 11 * beff / 1.1) * z;
    };
    const struct {
        const char* name;
        const char* model;
        std::map<int, double> records;
        double required;  //!< [mm]
        const char* typed;
        double refusedAgain;  //!< a throat at the tenth above `required` that is refused typed (0: none)
    } cases[] = {
        {"Eurocode 3", "EC3", {}, Cec3 * McRd, "8.9", 0},
        {"DIN 18800", "DIN", {}, Cdin * McRd, "10.4", 0},
        {"Eurocode 3, column web f_y 160", "EC3", {{44, 160}, {120, 6}}, Cec3 * 1.4 * F2weak * z, "6.8", 0},
        {"Eurocode 3, column web f_y 160, a_f 3", "EC3", {{44, 160}, {120, 3}}, requiredWeak(3), "6.9", 6.7},
    };
    EXPECT_NEAR(cases[0].required, 8.87, 0.005);
    EXPECT_NEAR(cases[1].required, 10.32, 0.005);
    EXPECT_NEAR(cases[2].required, 6.79, 0.005);
    EXPECT_NEAR(cases[3].required, 6.63, 0.005);
    EXPECT_NEAR(requiredWeak(6.7), 6.82, 0.005);
    EXPECT_NEAR(requiredWeak(6.9), 6.83, 0.005);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir work("welded-plastic");
        const std::map<std::string, std::string> keys{{"*DESIGNPROC=", "3"}, {"*MODEL=", c.model}};
        const std::string path = exampleIn(work, keys, c.records);
        double required = 0.0, toClear = 0.0;
        ASSERT_EQ(CalcMomentFlangeThroat(path.c_str(), static_cast<std::int32_t>(path.size()), &required), 1);
        EXPECT_NEAR(required, c.required, 1e-3);
        ASSERT_EQ(CalcMomentFlangeThroats(path.c_str(), static_cast<std::int32_t>(path.size()), &required, &toClear),
                  1);
        EXPECT_NEAR(required, c.required, 1e-3);
        EXPECT_DOUBLE_EQ(std::ceil(toClear * 10 - 1e-9) / 10, std::atof(c.typed));

        ASSERT_EQ(CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size())), 0);
        std::string protocol;
        for (const auto& l : readLinesOf(work.file("PROTOCOL.OUT")))
            protocol += l + "\n";
        EXPECT_NE(protocol.find("the given throat is smaller than the required throat"), std::string::npos) << protocol;
        const std::string bound = std::string("Typed, any of these calculates: record 120");
        const auto at = protocol.find(bound);
        ASSERT_NE(at, std::string::npos) << protocol;
        const std::string line = protocol.substr(at, protocol.find('\n', at) - at);
        EXPECT_NE(line.find(std::string(" at least ") + c.typed + " mm."), std::string::npos) << line;

        std::map<int, double> typed = c.records;
        typed[120] = std::atof(c.typed);
        ScratchDir again("welded-plastic-typed");
        const std::string clears = exampleIn(again, keys, typed);
        EXPECT_EQ(CalcMomentJoint(clears.c_str(), static_cast<std::int32_t>(clears.size())), 1);
        if (c.refusedAgain > 0) {
            typed[120] = c.refusedAgain;
            ScratchDir once("welded-plastic-once");
            const std::string refused = exampleIn(once, keys, typed);
            EXPECT_EQ(CalcMomentJoint(refused.c_str(), static_cast<std::int32_t>(refused.size())), 0);
        }
    }
    // Another procedure asks no throat.
    ScratchDir elastic("welded-elastic");
    const std::string path = exampleIn(elastic);
    double required = 0.0;
    EXPECT_EQ(CalcMomentFlangeThroat(path.c_str(), static_cast<std::int32_t>(path.size()), &required), 0);
}

TEST(WeldedJoint, ExampleThroughTheLoadedLibrary)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    auto joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(joint, nullptr);
    ScratchDir work("welded-loaded");
    const std::string path = exampleIn(work);
    const std::int32_t result = joint(path.c_str(), static_cast<std::int32_t>(path.size()));
    std::ifstream in(work.file("PROTOCOL.OUT"));
    std::stringstream protocolText;
    protocolText << in.rdbuf();
    EXPECT_EQ(result, 1) << protocolText.str();
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test
