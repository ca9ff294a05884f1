// A welded beam-to-column joint assembled from its components: the example data file
// through the library's entry point, and a double-sided joint with unequal moments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include "engine/records.h"
#include "engine/steps.h"
#include "momentfiles.h"

extern "C" std::int32_t CalcMomentJoint(const char* path, std::int32_t length);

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

std::string exampleIn(const ScratchDir& work)
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat")) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.starts_with("*APPDIR=")) l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        if (l.starts_with("*WORKDIR=")) l = "*WORKDIR=" + work.dir();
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

// The library as the main program loads it: the welded example calculates, and its note
// reports the column web's values.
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
