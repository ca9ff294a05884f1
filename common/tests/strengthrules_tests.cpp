// The rules of a material's strengths, against figures worked out by hand.
#include "common/strengthrules.h"
#include "common/weldrules.h"

#include <gtest/gtest.h>

namespace zub::strengths {
namespace {

TEST(StrengthRules, YieldAboveTensileAndDinsWeldFactor)
{
    // DIN 18800's alpha_w past 360 N/mm2 falls 0.1345 per 80 from 0.80: 0 at
    // 360 + 80 x 0.80 / 0.1345 = 835.836 N/mm2.
    EXPECT_NEAR(welds::alphaWEnds(), 835.836, 1e-3);
    EXPECT_NEAR(welds::alphaW(960), 0.8 - 600.0 / 80 * 0.1345, 1e-12);  // -0.209
    const struct {
        double fy, fu;
        bool bolt, din;
        bool aboveTensile, beyondDin;
    } cases[] = {
        {235, 360, false, false, false, false},
        {360, 360, false, true, false, false},    // equal: a steel may yield where it breaks
        {960, 360, false, false, true, false},
        {960, 360, false, true, true, true},
        {640, 800, true, true, false, false},     // bolt grade 8.8: no weld takes it
        {900, 1000, true, true, false, false},    // 10.9
        {835, 1000, false, true, false, false},   // alpha_w = 0.8 - 475 / 80 x 0.1345 = 0.0014
        {836, 1000, false, true, false, true},    // 0.8 - 476 / 80 x 0.1345 = -0.0003
        {900, 1000, false, false, false, false},  // Eurocode 3 has no such factor
        {960, 0, false, false, false, false},     // f_u not given: left to its own rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "f_y " << c.fy << ", f_u " << c.fu << (c.bolt ? ", bolt" : "")
                                        << (c.din ? ", DIN" : ""));
        const StrengthsHold r = strengthsHold(c.fy, c.fu, c.bolt, c.din);
        EXPECT_EQ(r.yieldAboveTensile, c.aboveTensile);
        EXPECT_EQ(r.beyondDinWelds, c.beyondDin);
        EXPECT_EQ(r.holds(), !c.aboveTensile && !c.beyondDin);
    }
}

}  // namespace
}  // namespace zub::strengths
