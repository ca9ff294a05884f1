// The rules of a joint's welds, against figures worked out by hand.
#include "common/weldrules.h"

#include <gtest/gtest.h>

namespace zub::welds {
namespace {

TEST(WeldRules, FinPlateWeldLegAgainstThePlate)
{
    const struct {
        double tp, aw;
        double s, least;
        bool holds;
        double leastThroat;
    } cases[] = {
        // The shipped fin plate, 10 mm: 0.8 t_p = 8.0; a_w 8 gives s = 11.43, 11.4.
        {10, 8, 11.4, 8.0, true, 5.57},
        // 5 / 0.7 = 7.14, s = 7.1 < 8.0. The least throat: its leg rounds to 8.0 from
        // 7.95 up, a_w >= 0.7 x 7.95 = 5.565, at the hundredth 5.57 (5.56 / 0.7 = 7.943
        // rounds to 7.9).
        {10, 5, 7.1, 8.0, false, 5.57},
        {10, 5.56, 7.9, 8.0, false, 5.57},
        {10, 5.57, 8.0, 8.0, true, 5.57},
        // 5.6 / 0.7 = 8.0 = 0.8 t_p: met.
        {10, 5.6, 8.0, 8.0, true, 5.57},
        // 0.8 x 7 = 5.6 (a hair above in binary) met by the leg 5.6 of a_w = 3.92; the
        // leg rounds to 5.6 from 5.55 up, a_w >= 3.885, at the hundredth 3.89.
        {7, 3.92, 5.6, 5.6, true, 3.89},
        {7, 3.88, 5.5, 5.6, false, 3.89},
        // 0.8 x 12.5 = 10.0; a_w >= 0.7 x 9.95 = 6.965, 6.97 (6.96 / 0.7 = 9.943, 9.9).
        {12.5, 6.96, 9.9, 10.0, false, 6.97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t_p " << c.tp << ", a_w " << c.aw);
        const FinPlateWeldLeg leg = finPlateWeldLeg(c.tp, c.aw);
        EXPECT_NEAR(leg.s, c.s, 1e-9);
        EXPECT_NEAR(leg.least, c.least, 1e-9);
        EXPECT_EQ(leg.holds, c.holds);
        EXPECT_NEAR(leg.leastThroat, c.leastThroat, 1e-9);
        // The least throat clears the rule, a hundredth less does not.
        EXPECT_TRUE(finPlateWeldLeg(c.tp, leg.leastThroat).holds);
        EXPECT_FALSE(finPlateWeldLeg(c.tp, leg.leastThroat - 0.01).holds);
    }
}

}  // namespace
}  // namespace zub::welds
