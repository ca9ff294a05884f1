// Column flange in bending on the working records: effective lengths of rows and groups,
// stiffness coefficients and resistances, against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "components/alf.h"
#include "components/contraintesnormales.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/stifflists.h"
#include "momentfiles.h"

namespace {

using namespace zub::moment;

constexpr double pi = 3.1415927410125732;  // the library's constant, single-precision π

// The joint of every case: rolled column 300 x 300, tfc = 19, twc = 11, r = 27,
// fy = 235; extended end plate 220 wide, bolts 50 from its edges (w = 120), reaching
// 80 above the beam; beam 400 deep, flange 13.5; e1 = 40, pitches 100, 90, 90.
//   m  = (w − twc − 1.6 r)/2 = (120 − 11 − 43.2)/2 = 32.9
//   e  = (bc − bp)/2 + ep,h = 40 + 50 = 90;  e' = (bc − w)/2 = 90;  emin = min(90, 50) = 50
//   n  = min(50, 1.25·32.9 = 41.125) = 41.125
//   h1 = 400 − 13.5/2 + 80 − 40 = 433.25; h2 = 333.25; h3 = 243.25; h4 = 153.25
//   2π·m = 206.71680   π·m = 103.35840   4m + 1.25e = 244.1   2m + 0.625e = 122.05
constexpr double m = 32.9, e = 90;
const double twoPiM = 2 * pi * m, piM = pi * m;
constexpr double innerNc = 4 * m + 1.25 * e, endRow = 2 * m + 0.625 * e;

class ColumnFlange : public testing::Test {
 protected:
  void SetUp() override {
    iniinc();
    crsss(1) = 1e-5;
    codes.clear();
    param.i.clear();
    logique.clear();
    raid2.clear();
    raid1.rowsAbove = 0;
    codes(2) = 1;  // rolled column
    codes(3) = 1;  // extended end plate
    colonne(1) = 300;
    colonne(2) = 300;
    colonne(3) = 19;
    colonne(4) = 11;
    colonne(5) = 27;
    colonne(9) = 27;
    colonne(8) = 4785;  // Avc
    general(93) = general(95) = 235;
    pdabout(2) = 220;
    pdabout(3) = 20;
    pdabout(6) = 50;
    pdabout(7) = 120;
    pdabout(8) = 80;
    general(102) = 40;
    general(103) = 100;
    general(104) = 90;
    general(105) = 90;
    poutre(1) = 400;
    poutre(6) = 13.5;
    poutre(7) = 13.5;
    param(1) = 1;
    param(2) = 4;
    param(3) = 4;
    param(5) = 1;
    general(123) = 1e10;  // continuous column
    boulons(2) = 22;      // hole
    boulons(7) = 37;      // washer
    zub::moment::gamma(1) = 1.1;
    sprint(43) = 141120;  // Bt,Rd of an M20 8.8
    logique(4) = 1;
  }

  void stiffness() {
    logique(23) = 1;
    logique(24) = 0;
    comp4(z, flag);
  }
  void resistance() {
    logique(23) = 0;
    logique(24) = 1;
    comp4(z, flag);
  }
  // Stiffeners of code 14: one at the compression flange, one at the tension flange
  // (d_s = 400 − 13.5 = 386.5 from the centre of compression), 12 thick, welds a = 6;
  // one bolt row above it.
  void stiffen() {
    codes(9) = 14;
    raid2(1) = raid2(2) = 1;
    raid1(3) = 6;
    raid1(5) = 386.5;
    raid1(6) = 12;
    raid1.rowsAbove = 1;
  }

  double z = 300;
  std::int32_t flag = 0;
};

double leffecA(int i, int j) { return leffec(i + 19 * (j - 1)); }
double leffecB(int i, int j) { return leffec(361 + i + 19 * (j - 1)); }

// First row 30 mm from the column end (e1c = 30):
//   row 1 alone: leff,cp = min(π·m + 2·30, 2π·m) = 163.3584; leff,nc = min(244.1, 122.05 + 30) = 152.05
//   inner rows:  206.7168 and 244.1
//   group (1,2): ΣA = min(2π·m, π·m + 60) + 2·100 = 363.3584
//                ΣB = min(122.05 + 50, 30 + 50) + (122.05 + 50) = 252.05
//   group (2,4): ΣA = 2π·m + 2·180 = 566.7168; ΣB = 244.1 + 180 = 424.1
//   group (1,4): ΣA = 163.3584 + 2·280 = 723.3584; ΣB = 80 + (122.05 + 45) + (190 + 180)/2 = 432.05
TEST_F(ColumnFlange, UnstiffenedLengthsOfEndRowInnerRowAndGroups) {
  param(1) = 3;
  general(123) = 30;
  stiffness();
  ASSERT_EQ(flag, 0);
  struct Row { int i; double cp, nc; };
  for (const Row r : {Row{1, piM + 60, endRow + 30}, Row{2, twoPiM, innerNc},
                      Row{3, twoPiM, innerNc}, Row{4, twoPiM, innerNc}}) {
    SCOPED_TRACE(r.i);
    EXPECT_NEAR(sorties(244 + r.i), r.cp, 1e-9);
    EXPECT_NEAR(sorties(254 + r.i), r.nc, 1e-9);
  }
  struct Group { int i, j; double A, B; };
  for (const Group g : {Group{1, 2, piM + 60 + 200, 252.05}, Group{2, 4, twoPiM + 360, 424.1},
                        Group{1, 4, piM + 60 + 560, 432.05}}) {
    SCOPED_TRACE(testing::Message() << g.i << "," << g.j);
    EXPECT_NEAR(leffecA(g.i, g.j), g.A, 1e-9);
    EXPECT_NEAR(leffecB(g.i, g.j), g.B, 1e-9);
  }
  // Report of the groups: (1,2) is group 1, (2,4) group 11, (1,4) group 3.
  EXPECT_NEAR(sorties(301), piM + 260, 1e-9);
  EXPECT_NEAR(sorties(371), 424.1, 1e-9);
  EXPECT_NEAR(sorties(363), 432.05, 1e-9);
}

// Stiffness lengths with e1c = 30:
//   E(1) = min(2π·m, 244.1, 152.05, 163.3584, π·m + 100, 122.05 + 50, 30 + 50) = 80
//   E(2) = min(..., 95 (inner, (100 + 90)/2)) = 95;  E(3) = (90 + 90)/2 = 90
//   E(4) = min(206.7168, 244.1, π·m + 90 = 193.3584, 122.05 + 45 = 167.05) = 167.05
//   k4(3) = 0.85·90·19³/32.9³ = 0.85·90·6859/35611.289 = 14.734470
TEST_F(ColumnFlange, StiffnessCoefficients) {
  param(1) = 3;
  general(123) = 30;
  stiffness();
  ASSERT_EQ(flag, 0);
  const double E[] = {80, 95, 90, 167.05};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(sorties(264 + i), E[i - 1], 1e-9);
    EXPECT_NEAR(general.tstubleff(i, 0), E[i - 1], 1e-9);
    EXPECT_NEAR(biece(19 + i), 0.85 * E[i - 1] * 6859 / (m * m * m), 1e-9);
  }
  EXPECT_NEAR(biece(22), 14.734470, 1e-6);
  EXPECT_NEAR(leffec(723), twoPiM, 1e-9);  // min(2π·m, 4m + 1.25e)
}

// Stiffened flange (code 14), continuous column, one row above the tension stiffener:
//   m2 of row 1 = 433.25 − 386.5 − 6 − 0.8·√2·6 = 33.961775;  λ1 = 32.9/122.9 = 0.267697
//   λ2 = 33.961775/122.9 = 0.276337; the α = 8 curve there: 0.310585 > λ1, so αa = 8
//   m2 of row 2 = 386.5 − 333.25 − 12.788225 = 40.461775; λ2 = 0.329225, curve 0.281513 > λ1: αb = 8
//   m2 of row 4 (compression stiffener) = 153.25 − 12.788225 = 140.461775; λ2 = 1.142895
//   rows: 1 next to the stiffener 206.7168, 8m = 263.2; 2 below it 206.7168, 263.2;
//         3 inner 206.7168, 244.1; 4 next to the compression stiffener 206.7168, αc·m
//   groups: (1,2) crosses the stiffener and is not formed;
//         (2,3): ΣA = 2π·m + 180, ΣB = (45 + 8m − 122.05) + (122.05 + 45) = 8m + 90 = 353.2
//         (2,4): ΣB = (αb + αc)·m − 244.1 + 180
//   stiffness of row 2: min(206.7168, 263.2, π·m + 90 = 193.3584, 45 + 263.2 − 122.05 = 186.15)
TEST_F(ColumnFlange, StiffenedLengthsNextToStiffeners) {
  stiffen();
  stiffness();
  ASSERT_EQ(flag, 0);
  EXPECT_NEAR(alfchart::curve8(33.961775 / 122.9), 0.310585, 1e-6);
  EXPECT_NEAR(alfchart::curve8(40.461775 / 122.9), 0.281513, 1e-6);
  EXPECT_EQ(sorties(125), 8.0);
  EXPECT_EQ(sorties(130), 8.0);
  EXPECT_NEAR(sorties(122), 33.961775, 1e-6);
  EXPECT_NEAR(sorties(127), 40.461775, 1e-6);
  double l1 = 32.9 / 122.9, l2 = 140.461775 / 122.9, alphaC = 0;
  alf(l1, l2, alphaC);
  EXPECT_NEAR(sorties(135), alphaC, 1e-9);
  EXPECT_GT(alphaC, 4.45);
  EXPECT_LT(alphaC, 8.0);

  const double nc[] = {8 * m, 8 * m, innerNc, alphaC * m};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(sorties(244 + i), twoPiM, 1e-9);
    EXPECT_NEAR(sorties(254 + i), nc[i - 1], 1e-6);
  }
  EXPECT_EQ(leffecA(1, 2), 0.0);
  EXPECT_EQ(leffecB(1, 2), 0.0);
  EXPECT_NEAR(leffecA(2, 3), twoPiM + 180, 1e-9);
  EXPECT_NEAR(leffecB(2, 3), 353.2, 1e-9);
  EXPECT_NEAR(leffecB(2, 4), (8 + alphaC) * m - innerNc + 180, 1e-6);
  EXPECT_NEAR(general.tstubleff(2, 0), 186.15, 1e-9);
  EXPECT_EQ(raid2(1), 1);
}

// The same stiffened flange at the column end (configuration 3, e1c = 60): the first row
// lies next to the stiffener and next to the column end and becomes two T-stubs.
//   T-stub 1 (m, e): α1 = αa = 8; leff,cp1 = min(π·m + 120, 2π·m) = 206.7168
//                    leff,nc1 = min(8m = 263.2, 60 + 263.2 − 122.05 = 201.15) = 201.15
//   T-stub 2 (m2 = 33.961775, e1c): λ1 = m2/(m2 + 60) = 0.361442, λ2 = m/(m2 + 60) = 0.350142
//                    leff,cp2 = min(2π·m2, π·m2 + 180) = 213.3881
//                    leff,nc2 = min(90 + α2·m2 − (2·m2 + 37.5), α2·m2)
//   E(1) = min of the four; k4(1) = min(0.85·min(cp1, nc1)·tfc³/m³, 0.85·min(cp2, nc2)·tfc³/m2³)
TEST_F(ColumnFlange, FirstRowAtColumnEndAndStiffenerIsTwoTStubs) {
  stiffen();
  param(1) = 3;
  general(123) = 60;
  stiffness();
  ASSERT_EQ(flag, 0);
  const double m2 = 33.961775;
  double l1 = m2 / (m2 + 60), l2 = m / (m2 + 60), alpha2 = 0;
  alf(l1, l2, alpha2);
  EXPECT_NEAR(sorties(156), 0.361442, 1e-6);
  EXPECT_NEAR(sorties(157), 0.350142, 1e-6);
  EXPECT_NEAR(sorties(158), alpha2, 1e-6);
  const double cp1 = twoPiM, nc1 = 201.15;
  const double cp2 = 2 * pi * m2, nc2 = std::min(90 + alpha2 * m2 - (2 * m2 + 37.5), alpha2 * m2);
  EXPECT_NEAR(cp2, 213.3881, 1e-4);
  EXPECT_NEAR(sorties(241), 8 * m, 1e-9);
  EXPECT_NEAR(sorties(242), nc1, 1e-9);
  EXPECT_NEAR(sorties(255), std::min(nc1, nc2), 1e-5);
  EXPECT_NEAR(general.tstubleff(1, 0), std::min({cp1, nc1, cp2, nc2}), 1e-5);
  const double k4 = std::min(0.85 * std::min(cp1, nc1) * 6859 / (m * m * m),
                             0.85 * std::min(cp2, nc2) * 6859 / (m2 * m2 * m2));
  EXPECT_NEAR(biece(20), k4, 1e-5);
}

// Resistance of the inner row 3 alone (forces not given, single-sided: the stress in the
// flange is negative and taken as 0, so k = 1):
//   Mpl,1 = 0.25·206.7168·19²·235/1.1 = 3985641.4   FT1 = 4·Mpl,1/32.9 = 484576.9
//   Mpl,2 = 0.25·244.1·361·235/1.1 = 4706332.0
//   FT2 = (2·4706332.0 + 2·41.125·141120)/(32.9 + 41.125) = 283955.2
//   FT3 = 2·141120 = 282240: the bolts govern, with the mode-2 length 244.1
// Groups that cross the tension stiffener are 10^15.
TEST_F(ColumnFlange, RowAndGroupResistances) {
  stiffen();
  resistance();
  ASSERT_EQ(flag, 0);
  const double Mpl1 = 0.25 * twoPiM * 361 * 235 / 1.1;
  const double Mpl2 = 0.25 * innerNc * 361 * 235 / 1.1;
  EXPECT_NEAR(sorties(543), Mpl1, 1e-6);
  EXPECT_NEAR(sorties(663), 4 * Mpl1 / m, 1e-6);
  EXPECT_NEAR(sorties(723), (2 * Mpl2 + 2 * 41.125 * 141120) / (m + 41.125), 1e-6);
  EXPECT_DOUBLE_EQ(general.flangerow(3), 282240.0);
  EXPECT_DOUBLE_EQ(sorties(183), 282240.0);
  EXPECT_NEAR(general.tstubleff(3, 0), innerNc, 1e-9);
  EXPECT_EQ(sorties(483), 1.0);  // k
  EXPECT_EQ(general.flangegroup(1, 2), kNoLimit);
  EXPECT_EQ(general.flangegroup(1, 3), kNoLimit);
  EXPECT_EQ(general.flangegroup(3, 3), kNoLimit);
  EXPECT_LT(general.flangegroup(2, 3), kNoLimit);
  EXPECT_EQ(zut(4, 3, 1), 282240.0);
  EXPECT_EQ(zut(4, 1, 3), kNoLimit);
  EXPECT_EQ(zut(4, 2, 4), general.flangegroup(2, 3));
}

// Given forces with an axial force in the column far beyond its yield load: the stress in
// the flange is held at fy,fc = 235 and the flange terms are halved (k = 0.5):
//   FT1 = 4·0.5·Mpl,1/m = 242288.5   FT2 = (0.5·2·Mpl,2 + 2·41.125·141120)/74.025 = 220378.2
//   FT3 = 282240: mode 2 governs row 3 now, with its length 244.1
TEST_F(ColumnFlange, StressAtYieldHalvesTheFlange) {
  stiffen();
  general[gen::givenForces] = 1;
  force(6) = 1e8;  // Nc2 [N]
  force(7) = 100e6;  // Mb1 [N mm]
  resistance();
  ASSERT_EQ(flag, 0);
  const double Mpl1 = 0.25 * twoPiM * 361 * 235 / 1.1;
  const double Mpl2 = 0.25 * innerNc * 361 * 235 / 1.1;
  EXPECT_EQ(sorties(423), 235.0);
  EXPECT_EQ(sorties(483), 0.5);
  EXPECT_NEAR(sorties(663), 2 * Mpl1 / m, 1e-6);
  EXPECT_NEAR(general.flangerow(3), (Mpl2 + 2 * 41.125 * 141120) / (m + 41.125), 1e-6);
  EXPECT_NEAR(general.tstubleff(3, 0), innerNc, 1e-9);
}

// A welded joint whose column flange is too weak for the beam flange:
//   tfc = 10, twc = 7, s = 15, fy,fc = 235; beam flange 200 x 15, fy,b = 355, γM0 = 1.1
//   kw = min(1, 10·235/(15·355)) = 2350/5325 = 0.441315
//   beff = 2·15 + 7 + 7·0.441315·10 = 67.892019
//   F = min(67.892019, 200)·15·355/1.1 = 328662.3;  0.7·200·15·355/1.1 = 677727.3 > F
TEST_F(ColumnFlange, WeakWeldedColumnFlange) {
  codes(3) = 0;
  colonne(3) = 10;
  colonne(4) = 7;
  colonne(9) = 15;
  poutre(4) = 200;
  poutre(7) = 15;
  general(83) = 355;
  resistance();
  ASSERT_EQ(flag, 0);
  const double kw = 2350.0 / 5325.0;
  const double beff = 30 + 7 + 7 * kw * 10;
  EXPECT_NEAR(sorties(181), kw, 1e-12);
  EXPECT_NEAR(sorties(196), beff * 15 * 355 / 1.1, 1e-6);
  EXPECT_NEAR(sorties(197), 0.7 * 200 * 15 * 355 / 1.1, 1e-6);
  EXPECT_LT(sorties(196), sorties(197));
  EXPECT_NEAR(sprint(25), sorties(196), 1e-9);
  // With a tension-zone stiffener the flange does not limit, but F is still reported.
  raid2(2) = 1;
  resistance();
  EXPECT_EQ(sprint(25), kResistanceUnset);
  EXPECT_NEAR(sorties(196), beff * 15 * 355 / 1.1, 1e-6);
}

// One stiffener of the column's list (no tension-zone stiffener of its own) 260 from the
// centre of compression, between rows 2 (h2 = 333.25) and 3 (h3 = 243.25), 10 thick, a = 5:
//   row 2 just above: m2 = 333.25 − 260 − 5 − 0.8·√2·5 = 62.593146, λ2 = 0.509301
//   row 3 just below: m2 = 260 − 243.25 − 10.656854 = 6.093146,   λ2 = 0.049578, and the
//     α = 8 curve there lies above λ1 = 0.267697, so α = 8: leff,nc = 8m = 263.2
//   zones {1, 2} and {3, 4}: (1,2) ΣB = (122.05 + 50) + (50 + α2·m − 122.05) = α2·m + 100
//   (3,4) ΣB = (45 + 263.2 − 122.05) + (122.05 + 45) = 353.2; (2,3) is not formed
TEST_F(ColumnFlange, ListedStiffenerCutsTheRowsIntoZones) {
  general[gen::extraStiffeners] = 1;
  ist_c[istpos::count] = 1;
  ist_c[istpos::rowCounts] = 2;
  ist_c(1) = 10;
  ist_c(2) = 5;
  ist_c(3) = 260;
  stiffness();
  ASSERT_EQ(flag, 0);
  EXPECT_GT(alfchart::curve8(6.093146 / 122.9), 32.9 / 122.9);
  double l1 = 32.9 / 122.9, l2 = 62.593146 / 122.9, alpha2 = 0;
  alf(l1, l2, alpha2);
  EXPECT_NEAR(leffecB(1, 2), alpha2 * m + 100, 1e-5);
  EXPECT_NEAR(leffecA(1, 2), twoPiM + 200, 1e-9);
  EXPECT_NEAR(leffecB(3, 4), 353.2, 1e-9);
  EXPECT_EQ(leffecB(2, 3), 0.0);
  // Row 3 next to the stiffener: min(2π·m, 8m, π·m + 90, 45 + 8m − 122.05 = 186.15)
  EXPECT_NEAR(general.tstubleff(3, 0), 186.15, 1e-9);
  // Row 2: min(2π·m, α2·m, π·m + 100, 50 + α2·m − 122.05, towards row 1 only)
  EXPECT_NEAR(general.tstubleff(2, 0),
              std::min({twoPiM, alpha2 * m, piM + 100, 50 + alpha2 * m - endRow}), 1e-5);
}

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A first bolt row not within the column (at the column end: e1c = ec − ep + e1 with ec = 0
// gives 0 − 80 + 40 = −40; or 5 mm, less than half the 22 mm hole) fails with a protocol
// line naming the distance, before any stiffness or resistance.
TEST_F(ColumnFlange, RowBeyondTheColumnEndFails) {
  const zub::moment::test::ScratchDir scratch("column-flange-end");
  const std::filesystem::path dir = scratch.str();
  texte.setProt(734, "First row outside");
  texte.setProt(735, "e1c            ");
  for (double e1c : {-40.0, 5.0}) {
    SCOPED_TRACE(e1c);
    ASSERT_TRUE(protocol::create(dir.string() + "/"));
    param(1) = 3;
    general(123) = e1c;
    biece(20) = -7;
    flag = 0;
    stiffness();
    protocol::close();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(biece(20), -7);  // no stiffness written
    const std::string text = readAll(dir / "PROTOCOL.OUT");
    EXPECT_NE(text.find(" 1   First row outside"), std::string::npos) << text;
    EXPECT_NE(text.find(protocol::format('G', 1, 735, e1c)), std::string::npos) << text;
  }
}

// A gauge so narrow that nothing of the flange is left for the T-stub (m <= 0) is refused.
TEST_F(ColumnFlange, NoFlangeForTheTStubFails) {
  pdabout(7) = 50;  // m = (50 − 11 − 43.2)/2 = −2.1
  stiffness();
  EXPECT_EQ(flag, 1);
}

// Reduction factor omega: x = beff·twc/Avc = 200·11/4785 = 0.459770
//   ω1 = 1/√(1 + 1.3x²) = 0.885683   ω2 = 1/√(1 + 5.2x²) = 0.690194
// β above 2 keeps ω2 (β is capped at 2), a negative β gives 1.
TEST(Omega, ChartOfBeta) {
  const double x = 200.0 * 11 / 4785;
  const double w1 = 1 / std::sqrt(1 + 1.3 * x * x), w2 = 1 / std::sqrt(1 + 5.2 * x * x);
  struct Case { double beta, omega; };
  EXPECT_NEAR(w1, 0.885683, 1e-6);
  EXPECT_NEAR(w2, 0.690194, 1e-6);
  for (const Case c : {Case{-0.5, 1}, Case{0, 1}, Case{0.5, 1}, Case{0.75, w1 + 0.5 * (1 - w1)},
                       Case{1, w1}, Case{1.5, w1 + 0.5 * (w2 - w1)}, Case{2, w2},
                       Case{2.5, w2}}) {
    SCOPED_TRACE(c.beta);
    EXPECT_NEAR(omegaFactor(c.beta, 200, 11, 4785), c.omega, 1e-12);
  }
}

// Stresses at the flange centre and the web root, h = 300, tfc = 19, s = 27, fy = 235:
//   (300 − 19)/300·σ1 + σ2 and (300 − 92)/300·σ1 + σ2, within 0 and fy.
TEST(NormalStress, FlangeAndWebRoot) {
  const FlangeWebStress a = flangeWebStress(120, 10, 300, 19, 27, 235);
  EXPECT_NEAR(a.flange, 281.0 / 300 * 120 + 10, 1e-12);
  EXPECT_NEAR(a.webRoot, 208.0 / 300 * 120 + 10, 1e-12);
  const FlangeWebStress b = flangeWebStress(-50, 0, 300, 19, 27, 235);
  EXPECT_EQ(b.flange, 0.0);
  const FlangeWebStress c = flangeWebStress(400, 0, 300, 19, 27, 235);
  EXPECT_EQ(c.flange, 235.0);
}

}  // namespace
