// A column on its weak axis under the models that take the bolts' bearing by DIN 18800
// (DIN, and the simplified model): a flange too narrow for any bolt row to bear on is
// refused as the file is read, with DIN's own limit, not Eurocode 3's; one a hundredth
// wider calculates, the rows bearing what the hand figures give.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

// The weak-axis example: plate 200 wide, e 50, gauge w = 100; holes d0 22, bolts d 20;
// two rows 220 apart; column flange t 19, fy 235; gamma_Mb 1.25. The column bearing of
// a row is 2 alpha_l fy t d / gamma_Mb with e2 = (b_c - w)/2 and, for e2 below 1.5 d0,
//   alpha_l = alpha_B + (alpha_A - alpha_B)(e2 - 1.2 d0)/(0.3 d0),
// alpha_A, alpha_B from the row's pitch e to the next (capped at 3 and 2; the last row has
// none, the caps):
//   pitch 220 (e/d0 = 10) and the last row: alpha_l = 2 + (e2 - 26.4)/6.6, 0 at e2 = 13.2
//     = 0.6 d0, b_c = 126.4: at least 126.41 (e2 13.205, alpha_l = 0.000758, a row
//     2 x 0.000758 x 235 x 19 x 20 / 1.25 = 108.2 N); Eurocode 3's k1 still refused
//     up to e2 = 1.7 x 22/2.8 = 13.357 (b_c 126.71)
//   b_c 75: b_p at most 75 - 26.4 + 100 = 148.6, less a hundredth; e at least
//     (200 - 75)/2 + 13.2 = 75.7, and a hundredth
//   pitch 48.4 (e/d0 = 2.2): alpha_A = 2.376 - 0.77 = 1.606, alpha_B = 1.584 - 0.51 = 1.074,
//     0 at e2 = 26.4 - 6.6 x 1.074/0.532 = 13.076, b_c = 126.152: row 1 bears from
//     126.16 on, where the last row (0.6 d0) bears nothing
TEST_F(MomentLibrary, AWeakAxisColumnFlangeBearsByTheModelsFormula)
{
    const struct {
        const char* model;
        double width, pitch;
        std::string said;              // "" where the reader takes the joint
        std::vector<double> bearing;   // the bearing on the column flange of each row that bears [kN], by hand
    } cases[] = {
        {"DIN", 75, 220,
         "Typed, any of these calculates: record 35 (column width) at least 126.41 mm; record 50 (end plate "
         "width) at most 148.59 mm; record 55 (end plate edge distance e) at least 75.71 mm.", {}},
        {"DIN", 126.40, 220, "record 35 (column width) at least 126.41 mm", {}},
        {"DIN", 126.41, 220, "", {0.108, 0.108}},
        {"DIN", 126.15, 48.4, "record 35 (column width) at least 126.16 mm", {}},
        {"DIN", 126.16, 48.4, "", {0.047}},
        // The simplified model is not calculated past its stiffness; its reader takes the
        // bearing by DIN too, where Eurocode 3's k1 (126.71 at least) would refuse.
        {"SIM", 126.40, 220, "record 35 (column width) at least 126.41 mm", {}},
        {"SIM", 126.50, 220, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " b_c " + std::to_string(c.width) + " pitch " + std::to_string(c.pitch));
        ScratchDir work("din-bearing");
        const std::string path =
            preparedExample("weak_axis_ec3.dat", work, {{"*MODEL=", c.model}}, {{35, c.width}, {58, c.pitch}});
        const std::int32_t result = calculate(path);
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        if (c.said.empty()) {
            EXPECT_EQ(protocol.find("leave the bolts"), std::string::npos) << protocol;
            if (c.bearing.empty())
                continue;
            EXPECT_EQ(result, 1) << protocol;
            const std::vector<double> rows = noteNumbers(work, R"(FbRd\([0-9]+\) =\s+([0-9.]+) kN)");
            // The column flange's rows first, those that bear; the joint's shear their sum.
            ASSERT_GE(rows.size(), c.bearing.size());
            double sum = 0.0;
            for (std::size_t r = 0; r < c.bearing.size(); ++r) {
                EXPECT_NEAR(rows[r], c.bearing[r], 0.005);
                sum += c.bearing[r];
            }
            const std::vector<double> joint = noteNumbers(work, R"(VRd +=\s+([0-9.]+) kN)");
            ASSERT_EQ(joint.size(), 1u);
            EXPECT_NEAR(joint[0], sum, 0.006);
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_NE(protocol.find(" 1   Data error: records 35, 50, 55 leave the bolts "), std::string::npos) << protocol;
        EXPECT_NE(protocol.find("up to which no row bears"), std::string::npos) << protocol;
        EXPECT_NE(protocol.find(c.said), std::string::npos) << protocol;
        EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
    }
}

}  // namespace
}  // namespace zub::moment::test
