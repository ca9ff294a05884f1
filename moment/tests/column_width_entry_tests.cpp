// A column of wide flanges through the exported entry point: its web panel's shear area
// is that of the whole section, whatever the flanges' class.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace zub::moment::test {
namespace {

// Flanges 1200 (1040) wide leave outstands of c/t_f = 600/19 = 31.6 (520/17.5 = 29.7),
// above 15 ε (ε = 1, S235): class 4, whose effective area leaves part of each flange
// out. The shear area is the rolled section's, of its gross area A, in which the flanges
// cancel out:
//   A_vc = A − 2 b t_f + (t_w + 2 r) t_f = (h − 2 t_f) t_w + (4 − π) r² + (t_w + 2 r) t_f
//   HEB 300 (h 300, t_f 19, t_w 11, r 27): 2882 + 625.78 + 1235 = 4742.78 mm²
//   HEB 260 (h 260, t_f 17.5, t_w 10, r 24): 2250 + 494.44 + 1015 = 3759.44 mm²
//   V_wp,Rd = 0.9 f_y A_vc / (√3 γ_M0), f_y 235, γ_M0 1.1 [N]
double shearArea(double h, double tf, double tw, double r)
{
    return (h - 2 * tf) * tw + (4 - M_PI) * r * r + (tw + 2 * r) * tf;
}

class WideColumn : public MomentLibrary {};

TEST_F(WideColumn, ShearAreaOfTheGrossSectionAndEveryResistanceAboveZero)
{
    struct Case {
        const char* example;
        double b;
        double Avc;  // [mm²]
    };
    const Case cases[] = {
        {"extended_endplate_ec3.dat", 1200, shearArea(300, 19, 11, 27)},
        {"both_signs_ec3.dat", 1200, shearArea(300, 19, 11, 27)},
        {"welded_ec3.dat", 1200, shearArea(300, 19, 11, 27)},
        {"flush_endplate_ec3.dat", 1040, shearArea(260, 17.5, 10, 24)},
        // Half as wide is class 4 too (c/t_f = 15.8), and calculated before with less.
        {"extended_endplate_ec3.dat", 600, shearArea(300, 19, 11, 27)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", b = " + std::to_string(c.b));
        ScratchDir work("widecolumn");
        ASSERT_EQ(calculate(preparedExample(c.example, work, {}, {{35, c.b}})), 1) << readAll(work.file("PROTOCOL.OUT"));
        const double VwpRd = 0.9 * 235 * c.Avc / (std::sqrt(3.0) * 1.1) / 1000;  // [kN]
        const std::vector<double> area = noteNumbers(work, R"(Avc +=\s+([0-9.]+) cm)");
        ASSERT_FALSE(area.empty());
        for (const double printed : area)
            EXPECT_NEAR(printed, c.Avc / 100, 0.005);
        const std::vector<double> panel = noteNumbers(work, R"(VwpRd +=\s+([0-9.]+) kN)");
        ASSERT_FALSE(panel.empty());
        for (const double printed : panel)
            EXPECT_NEAR(printed, VwpRd, 0.005);
        for (const char* results : {"RESULTS1.OUT", "RESULTS2.OUT"}) {
            if (!std::filesystem::exists(work.file(results)))
                continue;
            const auto lines = readLinesOf(work.file(results));
            EXPECT_GT(resultsValue(resultsRecord(lines, '5')), 0.0) << results;
            EXPECT_GT(resultsValue(resultsRecord(lines, '6')), 0.0) << results;
        }
    }
}

}  // namespace
}  // namespace zub::moment::test
