// The rule of bolt rows beside a column stiffener: where the stiffener reaches the
// bolts, how far a row keeps from it, and the nearest levels clear of every row when the
// rows' forbidden spans run into each other.
#include "common/stiffenerholes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zub::holes;

// d0 = 22, t_s = 10, a_s = 5: a hole's centre keeps 5 + 5 x 1.4142136 + 11 = 23.0711 mm
// from the stiffener's mid-plane, 18.0711 from its face.
constexpr double kLeast = 23.0710678;

TEST(StiffenerHoles, RowKeepsTheStiffenersHalfThicknessWeldAndHalfHole)
{
    EXPECT_NEAR(leastFromStiffener(22, 10, 5), kLeast, 1e-6);
    const struct {
        double lever, level;
        bool inWeld;
    } cases[] = {
        {303.65, 290, true},      // c = 8.65
        {303.65, 305, true},      // the stiffener through the hole, c = -3.65
        {303.65, 280.58, true},   // c = 18.07, 0.0011 short
        {303.65, 280.57, false},  // c = 18.08
        {-30, 0, false},          // below a compression stiffener, c = 25
        {-20, 0, true},           // c = 15
    };
    for (const auto& c : cases)
        EXPECT_EQ(inStiffenerWeld(c.lever, c.level, 22, 10, 5), c.inWeld) << c.lever << " " << c.level;
}

// Two stiffeners welded to the same web, t_s = 13, a_s = 5: each half plate and its weld's
// leg, 2 x (6.5 + 5 x 1.4142136) = 27.1421 mm between their mid-planes; either way up.
TEST(StiffenerHoles, TwoStiffenersKeepTheirWeldsApart)
{
    EXPECT_NEAR(leastBetweenStiffeners(13, 5), 27.1421356, 1e-6);
    const struct {
        double apart;
        bool meet;
    } cases[] = {{50, false}, {27.15, false}, {27.14, true}, {13, true}, {-20, true}, {-30, false}};
    for (const auto& c : cases)
        EXPECT_EQ(stiffenersMeet(c.apart, 13, 5), c.meet) << c.apart;
}

// Across the flange: web 11 thick, gauge 100, hole 22: its inner edge 39 from the web's
// centre; a stiffener 33.5 wide ends there (touching), one 33.6 wide reaches it.
TEST(StiffenerHoles, StiffenerReachesTheBoltsAcrossTheFlangeOnlyBeyondTheHolesEdge)
{
    EXPECT_TRUE(stiffenerReaches(100, 22, 11, 140));
    EXPECT_TRUE(stiffenerReaches(100, 22, 11, 33.6));
    EXPECT_FALSE(stiffenerReaches(100, 22, 11, 33.5));
    EXPECT_FALSE(stiffenerReaches(100, 22, 11, 30));
}

// Rows at 403.65 and 363.65 (40 apart): their spans 380.5789 .. 426.7211 and
// 340.5789 .. 386.7211 overlap, so a stiffener at 390 clears both only below 340.5789 or
// above 426.7211. Rows 46.1421 apart leave touching spans: each is a band of its own.
TEST(StiffenerHoles, NearestClearLevelsSkipRowsWhoseSpansOverlap)
{
    const std::vector<double> close{403.65, 363.65, 213.65};
    const ClearLevels both = clearLevels(close, 390, kLeast);
    EXPECT_NEAR(both.below, 363.65 - kLeast, 1e-6);
    EXPECT_NEAR(both.above, 403.65 + kLeast, 1e-6);
    const ClearLevels clear = clearLevels(close, 300, kLeast);
    EXPECT_DOUBLE_EQ(clear.below, 300);
    EXPECT_DOUBLE_EQ(clear.above, 300);
    const std::vector<double> touching{403.65, 403.65 - 2 * kLeast};
    const ClearLevels upper = clearLevels(touching, 400, kLeast);
    EXPECT_NEAR(upper.below, 403.65 - kLeast, 1e-6);
    EXPECT_NEAR(upper.above, 403.65 + kLeast, 1e-6);
}

}  // namespace
