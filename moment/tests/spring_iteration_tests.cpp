// The load-step analysis of the spring model on a small joint whose equilibrium a hand
// calculation gives, its ends (collapse, no equilibrium, a first step that is not
// elastic), the row-group caps, and the example joint against the direct assembly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/records.h"
#include "engine/springmodel.h"
#include "engine/steps.h"
#include "jointfile.h"
#include "momentfiles.h"

namespace zub::moment::test {
namespace {

constexpr double E = 210000.0;

// Two bolt rows and a lower compression spring, tri-linear laws, no web panel.
//   heights  L1 = 150 (upper compression, opens), L2 = -150, row 1 L3 = 200, row 2 L4 = 100
//   rows     k3 = k4 = k5 = k6 = 4 mm: k_eff = 1 mm, K = E k_eff = 210000 N/mm
//   lower    k2 = 3 mm: Kc = 3 K
// Equilibrium of the rigid beam end (u translation, phi rotation, d_s = u + phi L_s):
//   N = 0:  Kc (u - 150 phi) + K (u + 200 phi) + K (u + 100 phi) = 0  ->  u = 30 phi
//   M = sum K_s (u + phi L_s) L_s = phi K (30 (-450 + 300) + 3 150^2 + 200^2 + 100^2)
//     = 113000 K phi   ->  Sj,ini = 113000 * 210000 N mm/rad
//   F_row1 = K 230 phi = 230 M / 113000,  F_row2 = 130 M / 113000,  Fc = -360 M / 113000
// Resistances: components 3, 4, 5 of each row 150000 N, bolts 100000 N: the row law
// ends at 1.5 * 2/3 * 100000 = 100000 N, elastic up to 66667 N. Collapse with both
// rows at 100000 N and the compression spring at -200000 N (elastic up to 666667 N):
//   Mu = 100000 * 200 + 100000 * 100 + 200000 * 150 = 6e7 N mm
class SmallJoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        crsss(1) = kTolerance;
        iniinc();
        param(5) = 1;
        codes(2) = 1;
        general[gen::springVariant] = 2;
        param(2) = 2;
        ranboul(1) = 4;
        ranboul(2) = 5;
        const double heights[4] = {150.0, -150.0, 200.0, 100.0};
        for (int i = 1; i <= 4; ++i)
            levier(i) = heights[i - 1];
        ec3(18) = 3.0;
        ec3(2) = 3.0;
        ec3(6) = 4.0;
        for (int r = 1; r <= 2; ++r) {
            biece(r) = 4.0;
            biece(19 + r) = 4.0;
            biece(38 + r) = 4.0;
        }
        for (int m : {2, 7, 18, 19})
            zut(m, m, 1) = 1.0e6;
        zut(6, 6, 1) = 100000.0;
        for (int r = 1; r <= 2; ++r) {
            for (int m : {3, 4, 5})
                zut(m, r, 1) = 150000.0;
            zut(8, r, 1) = kNoLimit;
        }
        for (int m : {3, 4, 5, 8})
            zut(m, 1, 3) = kNoLimit;  // the group of rows 1 and 2 does not limit
        force(7) = 1.0e8;  // Mb1 [N mm]
        increm(1) = 0.1;
    }
    std::int32_t flag = 0;
};

TEST_F(SmallJoint, FirstStepMeetsTheHandCalculation)
{
    increm(1) = 0.3;  // M = 3e7 N mm: row 1 at 230 * 3e7 / 113000 = 61062 N, elastic
    iteration(flag);
    ASSERT_EQ(flag, 0);
    const double K = E * 1.0, M = 3.0e7;
    const double phi = M / (113000.0 * K);
    EXPECT_NEAR(iterationSummary.phitFirst, phi, 1e-6 * phi);
    EXPECT_NEAR(courbes(1), 113000.0 * K, 1e-6 * 113000.0 * K);
    struct Spring {
        int s;
        double F;
    } springs[] = {{1, 0.0}, {2, -360.0 * M / 113000.0}, {3, 230.0 * M / 113000.0}, {4, 130.0 * M / 113000.0}};
    for (const Spring& sp : springs)
        EXPECT_NEAR(iterationSummary.FressFirst(sp.s), sp.F, 1e-3) << sp.s;
}

TEST_F(SmallJoint, LoadStepsReachTheCollapseMoment)
{
    iteration(flag);
    ASSERT_EQ(flag, 0);
    const double Mu = 6.0e7;  // [N mm], see the fixture
    EXPECT_LE(iterationSummary.M, Mu * (1.0 + 1e-9));
    EXPECT_GE(iterationSummary.M, Mu * (1.0 - 1e-4));
    EXPECT_NEAR(iterationSummary.lambda, 0.6, 1e-4);
    EXPECT_NEAR(iterationSummary.FressLast(3), 100000.0, 10.0);
    EXPECT_NEAR(iterationSummary.FressLast(4), 100000.0, 10.0);
    EXPECT_NEAR(iterationSummary.FressLast(2), -200000.0, 10.0);
    EXPECT_NEAR(courbes(2), iterationSummary.M / iterationSummary.phit, 1e-6 * courbes(2));
}

// The same joint with its column web panel (component 1 of a rolled column, S235,
// Avc = 3000 mm2, gamma_M0 = 1.1): k1 = 0.38 Avc = 1140 mm2,
// Vwp = 0.9 * 235 * 3000 / (sqrt(3) * 1.1). The panel's shear force V = M / Hp with
// the lever arm of the row forces about the compression spring:
//   Hp = (230 * 350 + 130 * 250) / 360 = 313.888...   (forces in units of M/113000)
//   gamma = V / (E k1),  Sj,ini = M / (phi + gamma)
class SmallJointWithPanel : public SmallJoint {
protected:
    void SetUp() override
    {
        SmallJoint::SetUp();
        general[gen::iterative] = 1;
        logique(1) = 1;
        colonne(1) = 300.0;
        colonne(3) = 19.0;
        colonne(4) = 11.0;
        colonne(5) = 27.0;
        colonne(8) = 3000.0;
        general(93) = 235.0;
        gamma(1) = 1.1;
        zut(1, 1, 1) = Vwp;
        dimpan(4) = 350.0;
    }
    const double Vwp = 0.9 * 235.0 * 3000.0 / (std::sqrt(3.0) * 1.1);
};

TEST_F(SmallJointWithPanel, PanelShearAddsItsRotation)
{
    increm(1) = 0.3;
    iteration(flag);
    ASSERT_EQ(flag, 0);
    const double M = 3.0e7, K = E * 1.0;
    const double Hp = (230.0 * 350.0 + 130.0 * 250.0) / 360.0;
    const double phi = M / (113000.0 * K), gammaPanel = M / Hp / (E * 1140.0);
    EXPECT_NEAR(courbes(1), M / (phi + gammaPanel), 1e-6 * courbes(1));
    // At collapse both rows carry 100000 N: Hp = (350 + 250)/2, and the panel its share
    // V = Mu / Hp of the collapse moment.
    EXPECT_NEAR(dimpan(4), 300.0, 1e-6);
    EXPECT_NEAR(iterationSummary.FressLast(5), 6.0e7 / 300.0, 1.0);
}

TEST_F(SmallJointWithPanel, RigidPanelStaysStiff)
{
    // A panel with a diagonal stiffener: component 1 leaves k1 = -1 and Vwp = 1e10. The
    // panel law takes the stiff coefficient of 1000 mm2 of the set-up, so that its
    // deformation has the sign of its force.
    raid2(3) = 1;
    zut(1, 1, 1) = kResistanceUnset;
    Fpla(1) = kResistanceUnset;
    general[gen::springVariant] = 2;
    pann(flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(ec3(1), 1000.0);
    const double A = 2.0 / 3.0 * kResistanceUnset;
    EXPECT_DOUBLE_EQ(couress.F(5, 13), A);
    EXPECT_DOUBLE_EQ(couress.d(5, 13), A / (E * 1000.0));
}

TEST_F(SmallJoint, FirstStepBeyondTheElasticRangeFails)
{
    increm(1) = 0.35;  // row 1: 230 * 3.5e7 / 113000 = 71239 N > 66667 N
    iteration(flag);
    EXPECT_EQ(flag, 1);
}

TEST_F(SmallJoint, NoTensionSpringFindsNoEquilibrium)
{
    // Without bolt rows only the compression springs remain: the moment has nothing to
    // act against, the equilibrium iteration runs to its limit and the analysis fails.
    param(2) = 0;
    ranboul(1) = 2;
    iteration(flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(iterationSummary.iterations, kMaxEquilibriumIterations);
}

TEST_F(SmallJoint, RefusesWhatItCannotModel)
{
    struct Case {
        int shape;
        double increment;
    } cases[] = {{0, 0.1}, {3, 0.1}, {2, 0.0}, {2, -0.1}};
    for (const Case& c : cases) {
        general[gen::springVariant] = c.shape;
        increm(1) = c.increment;
        flag = 0;
        iteration(flag);
        EXPECT_EQ(flag, 1) << c.shape << " " << c.increment;
    }
}

// Row-group caps: rows 1 and 2 (springs 3 and 4) start a step at 30000 and 20000 N and
// would end it at 50000 and 30000 N. Their group resistance for component 5 is 60000 N:
//   X = (60000 - (30000 + 20000)) / (20000 + 10000) = 1/3
// so each row is capped at the force it has at a third of the step:
//   Fplagg(1) = 30000 + 20000/3,  Fplagg(2) = 20000 + 10000/3
TEST_F(SmallJoint, GroupReachingItsResistanceCapsItsRows)
{
    SpringState s;
    s.n = 4;
    s.FressStart(3) = 30000.0;
    s.FressStart(4) = 20000.0;
    s.Fress(3) = 50000.0;
    s.Fress(4) = 30000.0;
    zut(5, 1, 3) = 60000.0;
    for (int r = 1; r <= 2; ++r)
        for (int m : {3, 4, 5, 8})
            zut(m, r, r + 1) = zut(m, r, 1);
    zut(6, 6, 1) = 100000.0;
    Fpla(6) = 100000.0;
    rowgroupcheck(s);
    EXPECT_DOUBLE_EQ(Fplagg(1), 30000.0 + 20000.0 / 3.0);
    EXPECT_DOUBLE_EQ(Fplagg(2), 20000.0 + 10000.0 / 3.0);
    EXPECT_EQ(s.H(1), 5);
    // The law of row 1 now ends at its cap.
    double F = 0.0;
    courbdelta(1.0, F, 3);
    EXPECT_DOUBLE_EQ(F, 30000.0 + 20000.0 / 3.0);

    // A step in which no group reaches its resistance leaves the single-row limits.
    zut(5, 1, 3) = 1.0e6;
    rowgroupcheck(s);
    EXPECT_DOUBLE_EQ(Fplagg(1), 150000.0);
    EXPECT_DOUBLE_EQ(Fplagg(2), 150000.0);
}

// --- The example joint (extended end plate IPE 360 to HEB 300) in both methods.

struct JointRun {
    std::int32_t result = 0;
    double SjIni = 0.0;  //!< [N mm/rad]
    double M = 0.0;      //!< MjRd of the direct assembly, the moment reached iteratively [N mm]
};

JointRun runExample(bool iterative, int shape)
{
    ScratchDir work("spring");
    JointFile joint;
    if (iterative)
        joint.set(16, 1).set(17, shape).set(180, 0.1);
    JointRun run;
    run.result = calculateJoint(joint.write(work));
    if (iterative) {
        run.SjIni = courbes(1);
        run.M = iterationSummary.M;
    } else {
        run.SjIni = courbes(1) * 1.0e6;  // kNm/rad -> N mm/rad
        run.M = courbes(6);
    }
    return run;
}

// The elastic stiffness of the spring model from the records the set-up left: rows
// k_i at h_i above the lower compression spring kc, the web panel k1 = 0.38 Avc:
//   S1 = sum k_i h_i, S2 = sum k_i h_i^2, K = sum k_i
//   springs  M/phi   = E (S2 - S1^2/(kc + K))              (the beam end translates too)
//   panel    M/gamma = E k1 Hp,  Hp = (S2 - S1^2/(kc + K)) (kc + K) / (S1 kc)
//   Sj,ini = 1 / (phi/M + gamma/M)
// The direct assembly turns the rows about the compression centre at z_eq = S2/S1:
//   Sj,ini = E z_eq^2 / (1/k2 + 1/k_eq + z_eq/k1),  k_eq = S1^2/S2
// By Cauchy-Schwarz (S1^2 <= K S2) the spring model is the stiffer of the two and
// Hp >= z_eq; they agree for a single row.
double elasticSpringStiffness()
{
    double S1 = 0.0, S2 = 0.0, K = 0.0;
    for (int i = 1; i <= param(2); ++i) {
        const double k = sorties(94 + i), h = sorties(84 + i);
        S1 += k * h;
        S2 += k * h * h;
        K += k;
    }
    const double kc = ec3(2), k1 = ec3(1);
    const double Sx = S2 - S1 * S1 / (kc + K);
    const double Hp = Sx * (kc + K) / (S1 * kc);
    return 1.0 / (1.0 / (E * Sx) + 1.0 / (E * k1 * Hp));
}

// Heights of the springs of the extended end-plate joint of the test file: IPE 360
// (h_b = 360, t1 = t2 = 12.7), plate 100 above the beam, first row 50 below its top,
// pitches 100 and 90:
//   levier(1) = (360 - 12.7)/2 = 173.65, levier(2) = -173.65
//   levier(3) = 180 + 100 - 50 = 230, levier(4) = 130, levier(5) = 40
//   h_1 = 360 - 12.7/2 + 100 - 50 = 403.65 = levier(3) - levier(2), h_2 = 303.65, h_3 = 213.65
// With record 174 = 1 and record 210 = 30 the upper spring moves to the plate:
//   levier(1) = 180 + 0.8 min(30, 100) = 204
// (the extension's stiffener 10 mm thick with 5 mm welds: a part of some size).
TEST(ExampleSpringModel, SpringHeightsAndRowLeverArms)
{
    struct Case {
        double variant, upper;
    } cases[] = {{0, 173.65}, {1, 204.0}};
    for (const Case& c : cases) {
        ScratchDir work("spring-heights");
        JointFile joint;
        joint.set(16, 1).set(17, 2).set(180, 0.1).set(174, c.variant).set(210, 30).set(175, 10).set(176, 5);
        ASSERT_EQ(calculateJoint(joint.write(work)), 1);
        EXPECT_EQ(ranboul(1), 5);
        EXPECT_NEAR(levier(1), c.upper, 1e-9);
        const double expected[] = {-173.65, 230.0, 130.0, 40.0};
        for (int i = 2; i <= 5; ++i)
            EXPECT_NEAR(levier(i), expected[i - 2], 1e-9) << i;
        const double h[] = {403.65, 303.65, 213.65};
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(sorties(84 + i), h[i - 1], 1e-9) << i;
        EXPECT_EQ(sorties(88), 0.0);  // ten rows reported, the rows that are not there 0
        EXPECT_EQ(sorties(98), 0.0);
        EXPECT_NEAR(ec3(1), 0.38 * colonne(8), 1e-9);  // the panel of the spring model
    }
}

TEST(ExampleSpringModel, AtOrBelowTheDirectResistanceWithItsInitialStiffness)
{
    const JointRun direct = runExample(false, 0);
    ASSERT_EQ(direct.result, 1);
    for (int shape : {1, 2}) {
        const JointRun spring = runExample(true, shape);
        ASSERT_EQ(spring.result, 1) << shape;
        EXPECT_LE(spring.M, direct.M) << shape;
        EXPECT_NEAR(spring.SjIni, elasticSpringStiffness(), 1e-6 * spring.SjIni) << shape;
        EXPECT_GE(spring.SjIni, direct.SjIni) << shape;
        EXPECT_LE(spring.SjIni, 1.03 * direct.SjIni) << shape;
    }
}

}  // namespace
}  // namespace zub::moment::test
