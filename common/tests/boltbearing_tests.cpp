// Where a row of bolts on a flange that no edge rule holds stops bearing on it, by each
// model's formula: the least e2 and the rows on either side of it.
#include "common/boltholes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zub::holes {
namespace {

// Holes d0 22.
//   Eurocode 3: k1 = 2.8 e2/d0 - 1.7, 0 at 1.7 x 22/2.8 = 13.357, whatever the pitch.
//   DIN 18800, alpha_l = alpha_B + (alpha_A - alpha_B)(e2 - 1.2 d0)/(0.3 d0) below 1.5 d0,
//   alpha_A = min(1.08 e/d0 - 0.77, 3), alpha_B = min(0.72 e/d0 - 0.51, 2):
//     the last row (caps 3, 2): 0 at 26.4 - 6.6 x 2/1 = 13.2 = 0.6 d0
//     pitch 48.4 (e/d0 2.2): 1.606, 1.074: 0 at 26.4 - 6.6 x 1.074/0.532 = 13.076
//     pitch 15 (e/d0 0.682): alpha_A = -0.034, no e2 bears
//     pitch 15.84 (e/d0 0.72): alpha_A = 0.0076 below alpha_B = 0.0084: alpha_l rises
//       as e2 falls, any e2 bears (e2 0: 0.0084 + 0.0008 x 4 = 0.0116)
TEST(BoltBearing, TheRowStopsBearingWhereTheModelsFactorComesToZero)
{
    const double inf = INFINITY;
    const struct {
        BearingFormula formula;
        double pitch, none, below, above;  // e2 below: bears nothing; e2 above: bears
    } cases[] = {
        {BearingFormula::Eurocode3, 220, 13.357, 13.35, 13.36},
        {BearingFormula::Din18800, kNoNextRow, 13.2, 13.2, 13.21},
        {BearingFormula::Din18800, 220, 13.2, 13.2, 13.21},
        {BearingFormula::Din18800, 48.4, 13.076, 13.07, 13.08},
        {BearingFormula::Din18800, 15, inf, 100, inf},
        {BearingFormula::Din18800, 15.84, -inf, -inf, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        const double none = noBearingEdge(c.formula, 22, c.pitch);
        if (std::isinf(c.none)) {
            EXPECT_EQ(none, c.none);
        } else {
            EXPECT_NEAR(none, c.none, 0.001);
        }
        if (!std::isinf(c.below)) {
            EXPECT_FALSE(bearsAcross(c.formula, c.below, 22, c.pitch));
        }
        if (!std::isinf(c.above)) {
            EXPECT_TRUE(bearsAcross(c.formula, c.above, 22, c.pitch));
        }
    }
}

}  // namespace
}  // namespace zub::holes
