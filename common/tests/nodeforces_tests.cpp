// The forces at a moment joint's node as the moment library and the form take them
// (common/nodeforces.h), worked out by hand.
#include "common/nodeforces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nf = zub::nodeforces;

namespace {

// The beams' forces given (record 14 = 1): M_b1 = 100 kNm, V_b1 = 50 kN, N_b1 = 20 kN,
// the upper column's N_c2 = 30 kN, M_c2 = 10 kNm. By the configuration, then by the node:
//   1      M_b2 = -50, V_c2 = 10; M_c1 = 100 + 50 + 10 = 160, N_c1 = 30 + 50 = 80,
//          V_c1 = 20; R_V = 20 + 0 + 10 - 20 = 10 kN, R_N = R_M = 0
//   3      M_b2 = 0, V_c2 = 0; M_c1 = 110, N_c1 = 80, V_c1 = 20; all sums 0
//   -2     M_b2 = -100, V_c2 = 0; M_c1 = 210; all sums 0
TEST(NodeForces, BeamForcesAreCompletedByTheConfigurationAndTheNode)
{
    const struct {
        int configuration;
        double Mb2, Vc2, Mc1, Nc1, Vc1, RV;
    } cases[] = {{1, -50, 10, 160, 80, 20, 10}, {3, 0, 0, 110, 80, 20, 0}, {-2, -100, 0, 210, 80, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration);
        nf::Forces f;
        f.Mb1 = 100, f.Vb1 = 50, f.Nb1 = 20, f.Nc2 = 30, f.Mc2 = 10;
        nf::completeByConfiguration(f, c.configuration);
        EXPECT_DOUBLE_EQ(f.Mb2, c.Mb2);
        EXPECT_DOUBLE_EQ(f.Vc2, c.Vc2);
        EXPECT_DOUBLE_EQ(f.Mc1, c.Mc1);
        EXPECT_DOUBLE_EQ(f.Nc1, c.Nc1);
        EXPECT_DOUBLE_EQ(f.Vc1, c.Vc1);
        const nf::Residuals r = nf::residuals(f);
        EXPECT_DOUBLE_EQ(r.V, c.RV);
        EXPECT_DOUBLE_EQ(r.N, 0.0);
        EXPECT_DOUBLE_EQ(r.M, 0.0);
    }
}

// A beam inclined 30 degrees, V_b1 = 100 kN, N_b1 = 0: in its axes V' = 100 cos 30 =
// 86.60 kN, N' = -100 sin 30 = -50 kN. A beam within 1e-5 rad of level keeps its forces.
TEST(NodeForces, InclinedBeamsForcesAreTurnedIntoItsAxes)
{
    nf::Forces f;
    f.Vb1 = 100;
    nf::intoBeamAxes(f, 30.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(f.Vb1, 86.60, 0.005);
    EXPECT_NEAR(f.Nb1, -50.0, 1e-9);
    nf::Forces level;
    level.Vb1 = 100, level.Nb1 = 20;
    nf::intoBeamAxes(level, 0.9e-5);
    EXPECT_EQ(level.Vb1, 100.0);
    EXPECT_EQ(level.Nb1, 20.0);
}

// A sum out of balance from its residual on, either way: 1 kN of a force sum.
TEST(NodeForces, SumIsOutOfBalanceFromTheResidualOn)
{
    EXPECT_FALSE(nf::outOfBalance(0.99, 1.0));
    EXPECT_TRUE(nf::outOfBalance(1.0, 1.0));
    EXPECT_TRUE(nf::outOfBalance(-1.0, 1.0));
}

}  // namespace
