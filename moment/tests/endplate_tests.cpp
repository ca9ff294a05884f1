// End plate in bending: effective lengths of the extension row, the first row below the
// tension flange and the row next to the compression flange, their group, and the
// stiffness and resistance of the rows, checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/alf.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "jointfile.h"

namespace zub::moment::test {
namespace {

constexpr double pi = 3.1415927410125732;  // the library's single-precision π
const double weld = 0.8 * std::sqrt(2.0);  // weld-toe factor of a throat a: 0.8·√2·a

double alpha(double l1, double l2) {
  double a = 0;
  alf(l1, l2, a);
  return a;
}

// Reads the joint and sets the driver's values the component relies on.
void load(const JointFile& jf, const ScratchDir& work) {
  std::int32_t flag = 0;
  crsss(1) = kTolerance;
  iniinc();
  std::string appdir, workdir;
  donnees(jf.write(work), appdir, workdir, flag);
  ASSERT_EQ(flag, 0);
  param(3) = param(2);
  sprint(43) = 176400.0;  // Bt,Rd = 0.9·1000·245/1.25 (M20 10.9)
}

void stage(int stiffness) {
  logique(23) = stiffness;
  logique(24) = 1 - stiffness;
}

// Example joint: IPE 360 (tf = 12.7, tw = 8) on HEB 300 (bc = 300), extended plate
// 490 × 200 × 20, S235, e = 50, w = 100, ep = 100; rows at ex = 50, p1 = 100, p2 = 90;
// throats a_flange = 8, a_web = 5.
//   m   = (100 − 8)/2 − 0.8√2·5            = 40.343146
//   mx  = 100 − 50 − 0.8√2·8               = 40.949033
//   m2  = 50 + 100 − 100 − 12.7 − 0.8√2·8  = 28.249033   (row 2, below the tension flange)
//   m2c = 360 + 100 − 50 − 190 − 12.7 − 0.8√2·8 = 198.249033 (row 3 = kc)
//   α2 = α(m/(m + e), m2/(m + e)),  αc = α(m/(m + e), m2c/(m + e))
//   row 1: leff,cp = min(2π·mx, π·mx + w, π·mx + 2e) = π·mx + 100
//          leff,nc = min(4mx + 1.25·50, 50 + 2mx + 0.625·50, 0.5·200, 50 + 2mx + 31.25) = 100
//   row 2: leff,cp = 2π·m, leff,nc = α2·m;  row 3: leff,cp = 2π·m, leff,nc = αc·m
//   group 2..3: ΣA = 2π·m + 2·90, ΣB = 90 + (α2·m − (2m + 31.25)) + (αc·m − (2m + 31.25))
struct Example {
  double m = 46 - weld * 5, mx = 50 - weld * 8, e = 50;
  double a2 = alpha(m / (m + e), (37.3 - weld * 8) / (m + e));
  double ac = alpha(m / (m + e), (207.3 - weld * 8) / (m + e));
  double end = 2 * m + 0.625 * e;
};

TEST(EndPlate, EffectiveLengthsOfAnExtendedPlate) {
  ScratchDir work("endplate-leff");
  load(JointFile{}, work);
  stage(1);
  std::int32_t flag = 0;
  comp5(flag);
  ASSERT_EQ(flag, 0);
  const Example x;
  EXPECT_NEAR(sorties(14), x.m, 1e-9);
  EXPECT_NEAR(sorties(16), x.mx, 1e-9);
  EXPECT_NEAR(sorties(2483), 37.3 - weld * 8, 1e-9);
  EXPECT_NEAR(sorties(2484), 50.0, 1e-9);  // n = min(1.25·mx, ex)
  EXPECT_NEAR(sorties(2485), 37.0 / 4, 1e-12);
  EXPECT_NEAR(sorties(140), x.a2, 1e-12);
  EXPECT_NEAR(sorties(145), x.ac, 1e-12);

  struct Row { int r; double cp, nc; };
  const Row rows[] = {{1, pi * x.mx + 100, 100.0},
                      {2, 2 * pi * x.m, x.a2 * x.m},
                      {3, 2 * pi * x.m, x.ac * x.m}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r);
    EXPECT_NEAR(leffec(723 + row.r), row.cp, 1e-9);
    EXPECT_NEAR(leffec(742 + row.r), row.nc, 1e-9);
    EXPECT_NEAR(sorties(1028 + row.r), row.cp, 1e-9);
    EXPECT_NEAR(sorties(1038 + row.r), row.nc, 1e-9);
  }
  const double A = 2 * pi * x.m + 180, B = 90 + (x.a2 * x.m - x.end) + (x.ac * x.m - x.end);
  EXPECT_NEAR(leffec(2 + 19 * 2), A, 1e-9);
  EXPECT_NEAR(leffec(361 + 2 + 19 * 2), B, 1e-9);
  EXPECT_NEAR(sorties(1080 + 10), A, 1e-9);  // group (2,3) is number 10
  EXPECT_NEAR(sorties(1140 + 10), B, 1e-9);
  EXPECT_EQ(sorties(1081), 0.0);  // the extension row never groups
  EXPECT_EQ(sorties(1142), 0.0);
  protocol::close();
}

// Stiffness: k5 = 0.85·leff·tp³/m³, tp = 20
//   row 1: leff = 100 (with mx);  row 2 (kf, row below it): min(own, π·m + 90, 45 + α2·m − end)
//   row 3 (last = kc): min(own, π·m + 90, 45 + αc·m − end)
// Resistance of a row alone, T-stub modes with tp = 20, fy = 235, γM0 = 1.1:
//   Mpl = 0.25·leff·20²·235/1.1; FT1 = 4·Mpl1/m; FT2 = (2·Mpl2 + 2·n·Bt)/(m + n); FT3 = 2·Bt
//   row 1: m = mx, n = 50, leff1 = leff2 = 100
//   rows 2, 3: n = min(1.25·m, e, ec) = 50 (ec = (300 − 200)/2 + 50 = 100)
TEST(EndPlate, StiffnessAndResistanceOfTheRows) {
  ScratchDir work("endplate-rows");
  load(JointFile{}, work);
  const Example x;
  std::int32_t flag = 0;
  stage(1);
  comp5(flag);
  ASSERT_EQ(flag, 0);
  auto k5 = [](double leff, double m) { return 0.85 * leff * 8000 / (m * m * m); };
  const double own2 = std::min(2 * pi * x.m, x.a2 * x.m), own3 = std::min(2 * pi * x.m, x.ac * x.m);
  const double leff[] = {100.0,
                         std::min({own2, pi * x.m + 90, 45 + x.a2 * x.m - x.end}),
                         std::min({own3, pi * x.m + 90, 45 + x.ac * x.m - x.end})};
  const double m[] = {x.mx, x.m, x.m};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_NEAR(sorties(1048 + r), leff[r - 1], 1e-9);
    EXPECT_NEAR(biece(38 + r), k5(leff[r - 1], m[r - 1]), 1e-9);
  }
  EXPECT_DOUBLE_EQ(ec3(5), biece(39));

  stage(0);
  comp5(flag);
  ASSERT_EQ(flag, 0);
  const double Bt = 176400.0;
  auto Mpl = [](double l) { return 0.25 * l * 400 * 235 / 1.1; };
  auto FRd = [&](double l1, double l2, double mm, double n, int rows) {
    const double F1 = 4 * Mpl(l1) / mm, F2 = (2 * Mpl(l2) + 2 * n * rows * Bt) / (mm + n);
    return std::min({F1, F2, 2 * rows * Bt});
  };
  const double F1row1 = 4 * Mpl(100) / x.mx;  // mode 1 governs the extension row
  EXPECT_NEAR(general.plateres(1, 0), F1row1, 1e-6);
  EXPECT_NEAR(FRd(100, 100, x.mx, 50, 1), F1row1, 1e-6);
  EXPECT_NEAR(sorties(961), F1row1, 1e-6);
  const double lcp = 2 * pi * x.m;
  EXPECT_NEAR(general.plateres(2, 0), FRd(std::min(lcp, x.a2 * x.m), x.a2 * x.m, x.m, 50, 1), 1e-6);
  EXPECT_NEAR(general.plateres(3, 0), FRd(std::min(lcp, x.ac * x.m), x.ac * x.m, x.m, 50, 1), 1e-6);
  const double A = lcp + 180, B = 90 + (x.a2 * x.m - x.end) + (x.ac * x.m - x.end);
  EXPECT_NEAR(general.plateres(2, 3), FRd(std::min(A, B), B, x.m, 50, 2), 1e-6);
  EXPECT_DOUBLE_EQ(zut(5, 2, 4), general.plateres(2, 3));
  EXPECT_DOUBLE_EQ(sorties(12), 2 * Bt);
  // Groups with the extension row, and entries that are no groups, never govern.
  for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {3, 2}, {2, 2}}) {
    SCOPED_TRACE(testing::Message() << i << "," << j);
    EXPECT_EQ(general.plateres(i, j), kNoLimit);
  }
  protocol::close();
}

// Flush plate (ep = 0, depth 360): rows at ex = 50 and p1 = 90, both within the beam,
// so row 1 = kf and row 2 = kc.
//   m2  = 50 − 0 − 12.7 − 0.8√2·8;  m2c = 360 + 0 − 50 − 90 − 12.7 − 0.8√2·8
//   row 1: leff,nc = α2·m;  row 2: leff,nc = αc·m
//   group 1..2: ΣB = (α2 + αc)·m + 90 − (4m + 1.25e)
TEST(EndPlate, FlushPlateGroupOfTheTwoFlangeRows) {
  ScratchDir work("endplate-flush");
  load(JointFile{}.set(5, 2).set(49, 360).set(52, 0).set(58, 90).set(59, 0), work);
  ASSERT_EQ(codes(3), 3);
  ASSERT_EQ(param(2), 2);
  stage(1);
  std::int32_t flag = 0;
  comp5(flag);
  ASSERT_EQ(flag, 0);
  const double m = 46 - weld * 5, e = 50;
  const double a2 = alpha(m / (m + e), (50 - 12.7 - weld * 8) / (m + e));
  const double ac = alpha(m / (m + e), (360 - 50 - 90 - 12.7 - weld * 8) / (m + e));
  EXPECT_NEAR(leffec(743), a2 * m, 1e-9);
  EXPECT_NEAR(leffec(744), ac * m, 1e-9);
  EXPECT_NEAR(leffec(361 + 1 + 19), (a2 + ac) * m + 90 - (4 * m + 1.25 * e), 1e-9);
  EXPECT_NEAR(sorties(2484), std::min(1.25 * m, e), 1e-9);
  EXPECT_DOUBLE_EQ(ec3(5), biece(39));  // the flush plate's first row
  protocol::close();
}

TEST(EndPlate, NoPlateBetweenBoltAndWeldIsRefused) {
  ScratchDir work("endplate-badm");
  // The holes just clear each other (w = 200 − 2·89 = 22 = d0), and the web welds
  // leave no plate between bolt and weld: m = (22 − 8)/2 − 0.8√2·10 = −4.3 mm. The
  // reader refuses such a file (its holes lie in the web's welds); the component still
  // refuses what reaches it.
  load(JointFile{}, work);
  pdabout(6) = 89;
  pdabout(7) = 22;
  soudure(4) = 10;
  stage(1);
  std::int32_t flag = 0;
  comp5(flag);
  EXPECT_EQ(flag, 1);
  protocol::close();
}

}  // namespace
}  // namespace zub::moment::test
