// Assembly of a joint from component values set by hand: initial stiffness, shares of
// flexibility, bolt-row forces with the compression side and the row groups, the 1.9
// Bt,Rd rule and the moment resistance.
#include "engine/assembly.h"
#include "engine/records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zub::moment::test {
namespace {

// An extended end plate on an IPE 360 (h_b = 360, t1 = 12.7 mm), e_p = 100, e_1 = 50,
// pitch 100 mm, two bolt rows, column on its strong axis:
//   h_1 = 360 - 12.7/2 + 100 - 50 = 403.65 mm,  h_2 = 403.65 - 100 = 303.65 mm
constexpr double h1 = 403.65, h2 = 303.65;

void endPlateJoint()
{
    crsss(1) = kTolerance;
    iniinc();
    codes(2) = 1;
    codes(3) = 1;
    general[gen::columnAxis] = 1;
    poutre(1) = 360.0;
    poutre(6) = 12.7;
    pdabout(8) = 100.0;
    general(102) = 50.0;
    general(103) = 100.0;
    param(2) = 2;
    ec3.fill(1, 21, kNotComputed);
}

TEST(Assembly, LeverArmsOfTheRows)
{
    endPlateJoint();
    EXPECT_NEAR(leverArmOfRow(1), h1, 1e-9);
    EXPECT_NEAR(leverArmOfRow(2), h2, 1e-9);
}

TEST(Assembly, StiffnessOfAnEndPlateJointRowByRow)
{
    endPlateJoint();
    // Row 1: k3 = 4, k4 = 8, k5 = 8; row 2: k3 = 4, k4 = 16, k5 = 16; bolts k6 = 16 mm.
    biece(1) = 4.0;  biece(20) = 8.0;  biece(39) = 8.0;
    biece(2) = 4.0;  biece(21) = 16.0; biece(40) = 16.0;
    ec3(6) = 16.0;
    double z = 0.0;
    std::int32_t flag = 0;
    ASSERT_TRUE(rowStiffnesses(z, flag));
    // 1/k_eff,1 = 1/4 + 1/8 + 1/8 + 1/16 = 9/16;  1/k_eff,2 = 1/4 + 3/16 = 7/16
    const double k1 = 16.0 / 9.0, k2 = 16.0 / 7.0;
    EXPECT_NEAR(boltrows.keff(1), k1, 1e-12);
    EXPECT_NEAR(boltrows.keff(2), k2, 1e-12);
    EXPECT_NEAR(biece(96), k1 / 4.0, 1e-12);   // share of the column web in row 1: 4/9
    EXPECT_NEAR(biece(153), k1 / 16.0, 1e-12); // share of the bolts in row 1: 1/9
    // z_eq = (k1 h1^2 + k2 h2^2) / (k1 h1 + k2 h2) = 354.484 mm
    // k_eq = (k1 h1 + k2 h2) / z_eq = 3.98229 mm
    EXPECT_NEAR(z, 354.484, 1e-3);
    EXPECT_NEAR(sorties(105), 354.484, 1e-3);
    EXPECT_NEAR(sorties(106), 3.98229, 1e-5);
    EXPECT_NEAR(sorties(85), h1, 1e-9);
    EXPECT_NEAR(sorties(96), k2, 1e-12);
    // Share of row 1 in the tension zone: 1/(K k1), K = 9/16 + 7/16 = 1 -> 9/16
    EXPECT_NEAR(biece(457), 0.5625, 1e-12);

    // Web panel k1 = 5, column web in compression k2 = 7 mm:
    // S1 = 1/k_eq + 1/5 + 1/7 = 0.593969;  Sj,ini = z_eq^2 E / S1 = 44427.2 kNm/rad
    ec3(1) = 5.0;
    ec3(2) = 7.0;
    Stiffness s;
    jointStiffness(s);
    EXPECT_NEAR(s.SjIni, 44427.15, 0.01);
    EXPECT_EQ(s.eta, 2.0);
    EXPECT_EQ(s.psi, 2.7);
    EXPECT_NEAR(biece(476), 0.336718, 1e-6);  // 1/(S1 k1)
    EXPECT_NEAR(biece(477), 0.240513, 1e-6);  // 1/(S1 k2)
    EXPECT_NEAR(biece(478), 1.0 - 0.336718 - 0.240513, 1e-6);
    storeStiffness(s);
    // mu = 1.5^2.7 = 2.98845
    EXPECT_NEAR(courbes(8), 2.98845, 1e-5);
    EXPECT_NEAR(courbes(2), 44427.15 / 2.0, 0.01);
    EXPECT_NEAR(sorties(109), 44427.151 / 2.9884528, 0.01);
}

TEST(Assembly, ARowWithoutStiffnessEndsTheCall)
{
    endPlateJoint();
    biece(1) = 4.0;  // row 2 has nothing
    std::int32_t flag = 0;
    double z = 0.0;
    EXPECT_FALSE(rowStiffnesses(z, flag));
    EXPECT_EQ(flag, 1);
}

TEST(Assembly, StiffnessOfAWeldedJoint)
{
    crsss(1) = kTolerance;
    iniinc();
    codes(2) = 1;
    ec3.fill(1, 21, kNotComputed);
    for (int n : {1, 2, 3, 7})
        logique(n) = 1;
    ec3(1) = 5.0;
    ec3(2) = 7.0;
    ec3(3) = 4.0;  // beam flange (7) rigid: not computed
    // z = 360 - 12.7 = 347.3 mm; S1 = 1/5 + 1/7 + 1/4 = 0.592857 1/mm
    // Sj,ini = 347.3^2 x 210000 x 1e-6 / 0.592857 = 42724.7 kNm/rad
    Stiffness s;
    stiffnessWithoutEndPlate(347.3, s);
    EXPECT_NEAR(s.SjIni, 42724.68, 0.01);
    EXPECT_EQ(s.eta, 2.0);
    EXPECT_EQ(s.psi, 2.7);
    EXPECT_NEAR(biece(476), 0.337349, 1e-6);  // 1/(S1 k1)
    EXPECT_NEAR(biece(477), 0.240964, 1e-6);  // 1/(S1 k2)
    EXPECT_NEAR(biece(96), 1.0, 1e-12);       // the web in tension is the whole tension zone
    EXPECT_EQ(biece(457), 1.0);
}

// Stiffeners at both beam flanges and a stiffened web panel: no component deforms, so
// S1 = 0 and the joint is rigid; there is nothing to share out, and the tension zone
// is marked rigid. Its Sj,ini/eta and Sj,ini/mu are rigid too.
TEST(Assembly, AWeldedJointWhoseComponentsAllAreStiffenedIsRigid)
{
    crsss(1) = kTolerance;
    iniinc();
    codes(2) = 1;
    ec3.fill(1, 21, kNotComputed);
    for (int n : {1, 2, 3, 4, 7})
        logique(n) = 1;
    Stiffness s;
    stiffnessWithoutEndPlate(347.3, s);
    EXPECT_TRUE(isRigid(s.SjIni));
    EXPECT_EQ(s.eta, 2.0);
    EXPECT_EQ(biece(476), 0.0);
    EXPECT_EQ(biece(477), 0.0);
    EXPECT_EQ(biece(478), kRigidShare);
    storeStiffness(s);
    for (int n : {1, 2, 3})
        EXPECT_TRUE(isRigid(courbes(n))) << n;
    for (int n : {107, 108, 109})
        EXPECT_TRUE(isRigid(sorties(n))) << n;
}

TEST(Assembly, StiffnessOfASpliceWithFlangeCleats)
{
    crsss(1) = kTolerance;
    iniinc();
    codes(4) = 1;  // bolted top cleat
    codes(5) = 1;
    ec3.fill(1, 21, kNotComputed);
    for (int n : {6, 9, 13})
        logique(n) = 1;
    ec3(6) = 10.0;  // bolts: counted twice as stiff in the sums, 20
    ec3(9) = 12.0;
    ec3(13) = 8.0;
    // S1 = 1/12 + 1/20 + 1/8 = 0.258333; tension zone S2 = 1/12 + 1/20 = 0.133333
    // Sj,ini = 347.3^2 x 0.21 / (2 S1) = 49025.1 kNm/rad; eta = 3.5; psi = 3.1
    Stiffness s;
    stiffnessWithoutEndPlate(347.3, s);
    EXPECT_NEAR(s.SjIni, 49025.09, 0.01);
    EXPECT_EQ(s.eta, 3.5);
    EXPECT_EQ(s.psi, 3.1);
    EXPECT_EQ(ec3(6), 10.0);                  // its own value back
    EXPECT_NEAR(biece(210), 0.625, 1e-12);    // cleat: 1/(S2 x 12)
    EXPECT_NEAR(biece(153), 0.375, 1e-12);    // bolts: 1/(S2 x 20)
    EXPECT_NEAR(biece(477), 0.483871, 1e-6);  // 1/(S1 x 8)
}

// Resistances of the two-row joint (N): web panel 600 kN, column web in compression
// 500 kN, beam flange in compression 700 kN; row 1: web in tension 300, flange 250,
// end plate 200, beam web none (1e15, the row is outside the beam); row 2: 300, 260,
// 280, 400; group 1-2: web 450, flange 420, end plate and beam web none.
void resistances(double BtRd)
{
    endPlateJoint();
    sprint(22) = 600e3;
    ec3(23) = 500e3;
    general.beamres(0, 0) = 700e3;
    zut(3, 1, 1) = 300e3; general.flangerow(1) = 250e3; general.plateres(1, 0) = 200e3; general.beamres(1, 0) = kNoLimit;
    zut(3, 2, 1) = 300e3; general.flangerow(2) = 260e3; general.plateres(2, 0) = 280e3; general.beamres(2, 0) = 400e3;
    ec3(5 + 19 * 2 + 1) = 450e3; general.flangegroup(1, 2) = 420e3;
    general.plateres(1, 2) = kNoLimit; general.beamres(1, 2) = kNoLimit;
    sprint(43) = BtRd;
    boltrows.h(1) = h1;
    boltrows.h(2) = h2;
}

double rowLoop()
{
    presetRowResistances();
    RowLimit limit;
    for (int r = 1; r <= tensionRows(); ++r) {
        param(3) = r;
        if (!rowResistance(r, limit))
            break;
    }
    return momentOfRows();
}

TEST(Assembly, BoltRowsTakeTheLeastCandidate)
{
    resistances(141.1e3);  // 1.9 Bt,Rd = 268 kN: above both rows
    const double MjRd = rowLoop();
    // Row 1: least of 600, 500, 300, 250, 200, 700 -> 200 kN (end plate)
    // Row 2: S_1 = 200: 400, 300, 300, 260, 280, 500, 400; group 1-2: 450 - 200 = 250,
    //        420 - 200 = 220 -> 220 kN (column flange, rows 1 and 2 together)
    EXPECT_EQ(results(1521), 200e3);
    EXPECT_EQ(results(1522), 220e3);
    EXPECT_EQ(results(19 * (12 - 1) + 2), 250e3);  // candidate c_(4j+8) of row 2, j = 1
    EXPECT_EQ(results(1523), 0.0);
    EXPECT_EQ(sorties(1742), 220e3);
    EXPECT_EQ(sorties(1752), 220e3);
    EXPECT_EQ(sorties(1761), 0.0);
    EXPECT_EQ(param(3), 2);
    // MjRd = 200 kN x 403.65 + 220 kN x 303.65 = 147.533 kNm
    EXPECT_NEAR(MjRd, 147.533e6, 1.0);
}

TEST(Assembly, APlateGovernedRowAbove19BtRdLimitsTheRowsBelow)
{
    resistances(100e3);  // 1.9 Bt,Rd = 190 kN <= 200 kN of row 1, governed by the end plate
    const double MjRd = rowLoop();
    // Row 2: F_lim = h_2 F_1 / h_1 = 303.65 x 200 / 403.65 = 150.452 kN < 220 kN
    EXPECT_NEAR(results(1522), 150452.124, 1e-3);
    EXPECT_EQ(sorties(1761), 1.0);
    EXPECT_NEAR(MjRd, 200e3 * h1 + 150452.124 * h2, 1.0);  // 126.415 kNm
}

TEST(Assembly, RowsEndWhenTheCompressionSideIsUsedUp)
{
    resistances(141.1e3);
    ec3(23) = 150e3;  // column web in compression: 150 kN
    const double MjRd = rowLoop();
    // Row 1: 150 kN (web in compression); row 2: 150 - 150 = 0 -> the rows end at 1
    EXPECT_EQ(param(3), 1);
    EXPECT_EQ(results(1521), 150e3);
    EXPECT_EQ(results(1522), 0.0);
    EXPECT_NEAR(MjRd, 150e3 * h1, 1e-6);  // 60.548 kNm
}

TEST(Assembly, LeastResistanceOfAJointWithoutEndPlate)
{
    crsss(1) = kTolerance;
    iniinc();
    sprint.fill(22, 42, kResistanceUnset);
    sprint(23) = 480e3;
    sprint(28) = 350e3;
    EXPECT_EQ(leastResistance(), 350e3);
    sprint(30) = -5.0;  // a negative value a component stored governs as well
    EXPECT_EQ(leastResistance(), -5.0);
    EXPECT_EQ(sorties(1702), -5.0);
}

}  // namespace
}  // namespace zub::moment::test
