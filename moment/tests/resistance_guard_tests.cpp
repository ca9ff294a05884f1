// The last guard of a pass: no resistance at or below 0, or not a number, is written as
// a result. Inside, on the records that the extended end plate example leaves, each
// resistance the result rests on made none in turn; and through the entry point the
// joint whose bolts bear on a column flange narrower than their gauge.
#include "engine/driver.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

// The extended end plate example calculated in this process: its records hold the last
// pass's values, which each case then changes before the guard runs again.
TEST(ResistanceGuard, EachResistanceTheResultRestsOnIsAboveZero)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void()> change;
        std::string said;  // "" where the guard lets the pass through
    } cases[] = {
        {"the example as calculated", [] {}, ""},
        {"bolt row 2 of the end plate at 0", [] { general.plateres(2, 0) = 0.0; },
         "Calculation stopped: End plate in bending, Bolt row 2 gives 0.00 kN, which is no resistance: it must be "
         "a number above 0."},
        {"bolt row 1 of the column flange below 0", [] { general.flangerow(1) = -12340.0; },
         "Column flange in bending, Bolt row 1 gives -12.34 kN"},
        {"the bolts' tension resistance below 0", [] { sprint(43) = -500.0; },
         "Bolts in tension gives -1.00 kN"},
        {"the moment resistance of the rows not a number", [] { courbes(6) = nan; },
         "Moment resistance from the bolt rows gives nan"},
        {"the welds' moment resistance at 0", [] { courbes(11) = 0.0; },
         "Moment resistance of the beam flange welds gives 0.00 kNm"},
        {"bearing on the end plate's inner rows at 0", [] { sorties(1784) = 0.0; },
         "Bearing on the end plate gives 0.00 kN"},
        {"the shear resistance infinite", [] { courbes(9) = std::numeric_limits<double>::infinity(); },
         "Shear resistance of the joint gives inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir work("guard");
        ASSERT_EQ(calculateJoint(writeExample(work, "extended_endplate_ec3.dat")), 1)
            << readAll(work.file("PROTOCOL.OUT"));
        // The last pass's values, guarded anew into a protocol of their own.
        ScratchDir again("guard-again");
        ASSERT_TRUE(protocol::create(again.dir()));
        c.change();
        std::int32_t flag = 0;
        const bool sound = guardresistances(flag);
        protocol::close();
        const std::string lines = readAll(again.file("PROTOCOL.OUT"));
        EXPECT_EQ(sound, c.said.empty()) << lines;
        EXPECT_EQ(flag, c.said.empty() ? 0 : 1);
        if (c.said.empty()) {
            EXPECT_TRUE(lines.empty()) << lines;
            continue;
        }
        EXPECT_NE(lines.find(" 1   " + (c.said.starts_with("Calculation") ? c.said : "Calculation stopped: " + c.said)),
                  std::string::npos)
            << lines;
        EXPECT_NE(lines.find(" 1   Inputs: record "), std::string::npos) << lines;
    }
}

// A column on its weak axis whose flange, 75 mm wide, is narrower than the bolts' gauge
// of 100 (plate 200, e 50): the bolt rows' bearing on the column flange, 2 k1 alpha fu d
// t_fc / gamma_Mb, has k1 = 2.8 e2/d0 - 1.7 with e2 = (b_c - w)/2 = -12.5: -3.29, and the
// rows carry nothing in bearing; the shear resistance came out as 0.0 kN, and then the
// guard stopped the joint mid-calculation. k1 turns positive at e2 = 1.7 x 22 / 2.8 =
// 13.357, b_c = 126.714: a column of 126.71 still gives none, one of 126.72 a little.
// The reader now refuses what gives none, before any component, with the bounds that
// clear it:
//   b_c 75:     b_c at least 126.72; b_p < 75 + 100 - 26.714 = 148.286, at most 148.28;
//               e > (200 - 75)/2 + 13.357 = 75.857, at least 75.86
//   b_c 126.72: k1 = 2.8 x 13.36/22 - 1.7 = 0.000364, alpha = 1 (p 220: 220/66 - 1/4 > 1),
//               F_b,Rd of one bolt = 0.000364 x 360 x 20 x 19 / 1.25 = 39.8 N
TEST_F(MomentLibrary, AColumnFlangeThatGivesNoBearingIsRefusedAsTheFileIsRead)
{
    const struct {
        double width;
        std::string said;  // "" for a joint calculated
    } cases[] = {
        {75, "Typed, any of these calculates: record 35 (column width) at least 126.72 mm; record 50 (end plate "
             "width) at most 148.28 mm; record 55 (end plate edge distance e) at least 75.86 mm."},
        {126.71, "record 35 (column width) at least 126.72 mm"},
        {126.72, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ScratchDir work("guard-entry");
        const std::string path = preparedExample("weak_axis_ec3.dat", work, {}, {{35, c.width}});
        const std::int32_t result = calculate(path);
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        if (c.said.empty()) {
            EXPECT_EQ(result, 1) << protocol;
            const std::vector<double> bearing = noteNumbers(work, R"(FbRd +=\s+([0-9.]+) kN)");
            ASSERT_FALSE(bearing.empty());
            EXPECT_NEAR(bearing.front(), 0.0398, 0.005);
            EXPECT_GT(resultsValue(resultsRecord(readLinesOf(work.file("RESULTS1.OUT")), '6')), 0.0);
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_NE(protocol.find(" 1   Data error: records 35, 50, 55 leave the bolts "), std::string::npos) << protocol;
        EXPECT_NE(protocol.find(c.said), std::string::npos) << protocol;
        EXPECT_NE(protocol.find(" 1   Inputs: record 35 (column width) = "), std::string::npos) << protocol;
        // Refused as the file is read: no component took the joint, nor wrote a result.
        EXPECT_EQ(protocol.find("Data file read."), std::string::npos) << protocol;
        EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
    }
}

}  // namespace
}  // namespace zub::moment::test
