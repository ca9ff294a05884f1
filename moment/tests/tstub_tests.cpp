// Equivalent T-stub: the alpha chart and the three failure modes, checked against
// values worked out by hand from the formulas written beside them.
#include <gtest/gtest.h>

#include <cmath>

#include "components/alf.h"
#include "components/moderuine.h"

namespace {

using namespace zub::moment;

double alphaOf(double lambda1, double lambda2) {
  double alpha = -1.0;
  alf(lambda1, lambda2, alpha);
  return alpha;
}

// lambda1 of the bounding curves, written out:
//   alpha = 8:    0.948771 - 3.545067 l2 / (1 + (3.545067 l2 / 0.726079)^2.790867)^(1/2.790867)
//   alpha = 4.45: 0.965049 - 0.3167 l2 / (1 + (0.3167 l2 / 0.231795)^2.643525)^(1/2.643525)
// At lambda2 = 0.5: 3.545067*0.5/0.726079 = 2.441241, ^2.790867 = 12.07173,
// (13.07173)^(1/2.790867) = 2.511858, 1.7725335/2.511858 = 0.705666 -> 0.243105;
// 0.3167*0.5/0.231795 = 0.683147, ^2.643525 = 0.365202, (1.365202)^(1/2.643525) = 1.124975,
// 0.15835/1.124975 = 0.140759 -> 0.824290.
TEST(AlphaChart, BoundingCurvesAtHalf) {
  EXPECT_NEAR(alfchart::curve8(0.5), 0.243105, 2e-6);
  EXPECT_NEAR(alfchart::curve445(0.5), 0.824290, 2e-6);
  // The general fit meets its bounding curves at alpha = 8 and 4.45 (to the fit's accuracy).
  EXPECT_NEAR(alfchart::curve(8.0, 0.5), alfchart::curve8(0.5), 2e-3);
  EXPECT_NEAR(alfchart::curve(4.45, 0.5), alfchart::curve445(0.5), 2e-3);
}

TEST(AlphaChart, LimitsAreExact) {
  struct Case { double lambda2; };
  for (const Case c : {Case{0.1}, Case{0.5}, Case{0.9}}) {
    SCOPED_TRACE(c.lambda2);
    EXPECT_EQ(alphaOf(alfchart::curve8(c.lambda2) - 1e-6, c.lambda2), 8.0);
    EXPECT_EQ(alphaOf(alfchart::curve445(c.lambda2) + 1e-6, c.lambda2), 4.45);
  }
  // Far outside the chart on either side.
  EXPECT_EQ(alphaOf(0.05, 0.5), 8.0);
  EXPECT_EQ(alphaOf(0.99, 0.5), 4.45);
}

// Between the curves alpha settles where the fitted curve passes through the point:
// lambda1 = C(alpha) - s(alpha) l2 / (1 + (s(alpha) l2 / F(alpha))^E(alpha))^(1/E(alpha)).
TEST(AlphaChart, PointsBetweenTheCurvesLieOnTheirCurve) {
  struct Case { double lambda1, lambda2, alphaLow, alphaHigh; };
  const Case cases[] = {
      {0.50, 0.50, 5.70, 5.72},  // the chart's middle: alpha about 5.71
      {0.50, 0.20, 4.45, 8.0},
      {0.60, 0.30, 4.45, 8.0},
      {0.70, 0.10, 4.45, 8.0},
      {0.40, 0.80, 4.45, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lambda1 << ", " << c.lambda2);
    const double alpha = alphaOf(c.lambda1, c.lambda2);
    EXPECT_GE(alpha, c.alphaLow);
    EXPECT_LE(alpha, c.alphaHigh);
    EXPECT_NEAR(alfchart::curve(alpha, c.lambda2), c.lambda1, 2e-3);
  }
}

// Small lambda2 next to the flange's corner: the damped and the undamped iteration may
// not settle, and lambda2 = 0 cannot be iterated at all; alpha stays finite within its
// limits. At lambda2 = 0 it is the start value between the curves:
// 8 - 3.55 (0.955 - 0.948771)/(0.965049 - 0.948771) = 8 - 3.55*0.382663 = 6.641547.
TEST(AlphaChart, SmallLambda2IsBounded) {
  EXPECT_NEAR(alphaOf(0.955, 0.0), 6.641547, 1e-5);
  for (double lambda2 : {0.0, 0.005, 0.02, 0.04, 0.045}) {
    for (double lambda1 : {0.80, 0.85, 0.90, 0.94, 0.96}) {
      SCOPED_TRACE(testing::Message() << lambda1 << ", " << lambda2);
      const double alpha = alphaOf(lambda1, lambda2);
      EXPECT_TRUE(std::isfinite(alpha));
      EXPECT_GE(alpha, 4.45 - 1e-3);
      EXPECT_LE(alpha, 8.0 + 1e-3);
    }
  }
}

// Failure modes of one T-stub, gamma_M0 = 1.1, fy = 235, Bt,Rd = 141120 N (M20 8.8),
// ew = 9.25 (washer 37 mm), m = 40, n = 30 unless the row says otherwise.
//   Mpl = 0.25 leff t² fy / 1.1
//   t = 10: Mpl = 0.25*200*100*235/1.1 = 1068181.8 N mm
//     FT1 = 4 Mpl/40 = 106818.2, FT2 = (2 Mpl + 2*30*141120)/70 = 151479.5, FT3 = 282240
//   t = 20: Mpl = 4272727.3; FT1 = 427272.7, FT2 = (8545454.5 + 8467200)/70 = 243037.9
//   t = 25: Mpl = 6676136.4; FT1 = 667613.6, FT2 = (13352272.7 + 8467200)/70 = 311706.7
TEST(TStubModes, EachModeGovernsOnce) {
  struct Case {
    const char* what;
    double t, m, n, k;
    bool backing, alternative;
    double FT1, FT2, FT3;
    int governing;
  };
  constexpr double Bt = 141120, ew = 9.25, g = 1.1;
  const double Mpl10 = 0.25 * 200 * 10 * 10 * 235 / g;
  const double Mpl20 = 0.25 * 200 * 20 * 20 * 235 / g;
  const double Mpl25 = 0.25 * 200 * 25 * 25 * 235 / g;
  const double Mbp8 = 0.25 * 200 * 8 * 8 * 235 / g;  // backing plates 8 mm, fy 235
  const Case cases[] = {
      {"flange yields", 10, 40, 30, 1, false, false, 4 * Mpl10 / 40,
       (2 * Mpl10 + 2 * 30 * Bt) / 70, 2 * Bt, 1},
      {"bolts and flange", 20, 40, 30, 1, false, false, 4 * Mpl20 / 40,
       (2 * Mpl20 + 2 * 30 * Bt) / 70, 2 * Bt, 2},
      {"bolts", 25, 40, 30, 1, false, false, 4 * Mpl25 / 40, (2 * Mpl25 + 2 * 30 * Bt) / 70,
       2 * Bt, 3},
      // (8n - 2ew) k Mpl / (2mn - ew(m + n)) = 221.5 Mpl / 1752.5
      {"alternative", 10, 40, 30, 1, false, true, 221.5 * Mpl10 / 1752.5,
       (2 * Mpl10 + 2 * 30 * Bt) / 70, 2 * Bt, 1},
      // k = 0.5 on the flange terms only: (4*0.5 Mpl + 2 Mbp)/m, (2*0.5 Mpl + 2 n Bt)/(m + n)
      {"halved, backing plates", 10, 40, 30, 0.5, true, false, (2 * Mpl10 + 2 * Mbp8) / 40,
       (Mpl10 + 2 * 30 * Bt) / 70, 2 * Bt, 1},
      // (8n - 2ew) Mpl + 4n Mbp over the same denominator
      {"alternative, backing plates", 10, 40, 30, 1, true, true,
       (221.5 * Mpl10 + 120 * Mbp8) / 1752.5, (2 * Mpl10 + 2 * 30 * Bt) / 70, 2 * Bt, 2},
      // 2mn - ew(m + n) = 60 - 101.75 < 0: the standard formula 4 Mpl/m
      {"washer past the hinge", 10, 5, 6, 1, false, true, 4 * Mpl10 / 5,
       (2 * Mpl10 + 2 * 6 * Bt) / 11, 2 * Bt, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStubData T;
    T.sumLeff1 = T.sumLeff2 = 200;
    T.t = c.t;
    T.fy = 235;
    T.rows = 1;
    T.m = c.m;
    T.n = c.n;
    T.k = c.k;
    T.ew = ew;
    T.gammaM0 = g;
    T.BtRd = Bt;
    T.backing = c.backing;
    T.tbp = 8;
    T.fybp = 235;
    T.alternative = c.alternative;
    const TStubModes r = tstubModes(T);
    EXPECT_NEAR(r.FT1, c.FT1, 1e-6 * c.FT1);
    EXPECT_NEAR(r.FT2, c.FT2, 1e-6 * c.FT2);
    EXPECT_NEAR(r.FT3, c.FT3, 1e-6 * c.FT3);
    const double governing[] = {r.FT1, r.FT2, r.FT3};
    EXPECT_EQ(r.least(), governing[c.governing - 1]);
  }
}

// A group of three rows doubles nothing but the bolts: FT3 = 2*3*Bt, and mode 2 carries
// 2 n rows Bt.
TEST(TStubModes, GroupCountsItsRows) {
  TStubData T;
  T.sumLeff1 = T.sumLeff2 = 500;
  T.t = 15;
  T.fy = 275;
  T.rows = 3;
  T.m = 35;
  T.n = 40;
  T.gammaM0 = 1.0;
  T.BtRd = 100000;
  const TStubModes r = tstubModes(T);
  const double Mpl = 0.25 * 500 * 15 * 15 * 275;  // 7734375 N mm
  EXPECT_DOUBLE_EQ(r.Mpl1, Mpl);
  EXPECT_DOUBLE_EQ(r.FT2, (2 * Mpl + 2 * 40 * 3 * 100000.0) / 75);
  EXPECT_DOUBLE_EQ(r.FT3, 600000);
}

}  // namespace
