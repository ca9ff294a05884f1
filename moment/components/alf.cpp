// Alpha factor of the equivalent T-stub for a bolt row next to a stiffener or a flange
// (EN 1993-1-8 figure 6.11, ENV 1993-1-1 Annex J figure J.27).
//
// The chart's curve of a given alpha (4.45 <= alpha <= 8) is fitted by
//   lambda1 = C(alpha) - s(alpha)*lambda2 / (1 + (s(alpha)*lambda2 / F(alpha))^E(alpha))^(1/E(alpha))
//   C(alpha) = 0.637635 + 0.117053*alpha - 0.00977*alpha^2
//   s(alpha) = 0.909399*alpha - 3.73013
//   E(alpha) = 2.45883 + 0.041505*alpha
//   F(alpha) = 1.39519*d / (1 + (1.39519*d/11.1201)^0.452201)^(1/0.452201) - 0.232348*d,
//              d = alpha - 4.07479
// with lambda1 = m1/(m1 + e), lambda2 = m2/(m1 + e). Below the alpha = 8 curve alpha is 8,
// above the alpha = 4.45 curve it is 4.45; between them alpha is found by a fixed-point
// iteration on s(alpha), started from the linear interpolation between the two curves.
// The iteration is bounded; where it cannot be evaluated (lambda2 <= 0, a negative base
// of a real power) or does not settle, it keeps the last value it had, within 4.45 and 8.
#include "components/alf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zub::moment {
namespace {

constexpr double alphaMax = 8.0;
constexpr double alphaMin = 4.45;
constexpr double alphaFloor = 4.07479;  // F(alpha) changes sign here
constexpr double tolerance = 0.001;

// The fit keeps C in single precision, as the chart's fit always has.
double C(double alpha) {
  return static_cast<float>(0.637635 + 0.117053 * alpha - 0.00977 * alpha * alpha);
}
double s(double alpha) { return 0.909399 * alpha - 3.73013; }
double E(double alpha) { return 2.45883 + 0.041505 * alpha; }
double F(double alpha) {
  const double d = alpha - alphaFloor;
  const double expo = 0.452201;
  return 1.39519 * d / std::pow(1.0 + std::pow(1.39519 * d / 11.1201, expo), 1.0 / expo) -
         0.232348 * d;
}

// One curve of the fit's shape: c0 - k*lambda2 / (1 + (k*lambda2/f)^ex)^(1/ex).
double shape(double c0, double k, double f, double ex, double lambda2) {
  return c0 - k * lambda2 / std::pow(1.0 + std::pow(k * lambda2 / f, ex), 1.0 / ex);
}

}  // namespace

namespace alfchart {

double curve(double alpha, double lambda2) {
  return shape(C(alpha), s(alpha), F(alpha), E(alpha), lambda2);
}
double curve8(double lambda2) { return shape(0.948771, 3.545067, 0.726079, 2.790867, lambda2); }
double curve445(double lambda2) {
  return shape(0.965049, 0.3167, 0.231795, 2.643525, lambda2);
}

}  // namespace alfchart

namespace {

void alfUncached(double lambda1, double lambda2_in, double& alpha);

// The chart is read with the same two ratios by the stiffness and the resistance stage
// and by every pass of a call: the last readings are kept (a pure function of its two
// inputs, compared bit for bit, so a kept value is the value itself).
struct Reading {
  std::uint64_t lambda1 = 0, lambda2 = 0;
  double alpha = 0.0;
};
std::array<Reading, 32> readings;
std::size_t readingsUsed = 0, nextReading = 0;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

void alf(double& lambda1, double& lambda2_in, double& alpha) {
  const std::uint64_t b1 = bits(lambda1), b2 = bits(lambda2_in);
  for (std::size_t k = 0; k < readingsUsed; ++k)
    if (readings[k].lambda1 == b1 && readings[k].lambda2 == b2) {
      alpha = readings[k].alpha;
      return;
    }
  alfUncached(lambda1, lambda2_in, alpha);
  readings[nextReading] = {b1, b2, alpha};
  nextReading = (nextReading + 1) % readings.size();
  readingsUsed = std::max(readingsUsed, nextReading == 0 ? readings.size() : nextReading);
}

namespace {

void alfUncached(double lambda1, double lambda2_in, double& alpha) {
  // A stiffener weld reaching over the bolt axis gives lambda2 below 0, where the
  // chart has no curve (a real power of a negative base): read it at its edge.
  const double lambda2 = std::max(lambda2_in, 0.0);
  const double lambda1_8 = alfchart::curve8(lambda2);
  const double lambda1_445 = alfchart::curve445(lambda2);
  if (lambda1 < lambda1_8) {
    alpha = alphaMax;
    return;
  }
  if (lambda1 > lambda1_445) {
    alpha = alphaMin;
    return;
  }
  // Start between the bounding curves; a point on both (they meet) starts at 8.
  const double span = lambda1_445 - lambda1_8;
  double a = span > 0.0 ? alphaMax - 3.55 * (lambda1 - lambda1_8) / span : alphaMax;
  const bool damped = lambda1 > 0.85 && lambda2 < 0.05;
  const auto kept = [](double value) { return std::clamp(value, alphaMin, alphaMax); };

  // lambda2 = 0 divides the iteration by zero: the interpolation is all there is.
  if (!(lambda2 > 0.0)) {
    alpha = kept(a);
    return;
  }
  double last = a;  // the last value the iteration reached
  for (int iteration = 0; iteration < alfchart::maxIterations; ++iteration) {
    const double base = lambda2 * s(a) / F(a);
    if (!(base >= 0.0) || !std::isfinite(base)) break;  // no real power of a negative base
    const double ea = E(a);
    const double aNew =
        ((C(a) - lambda1) * std::pow(1.0 + std::pow(base, ea), 1.0 / ea) / lambda2 + 3.73013) /
        0.909399;
    if (!std::isfinite(aNew)) break;
    last = aNew;
    if (std::fabs(aNew - a) <= tolerance) {
      alpha = aNew;  // the undamped value of the last step
      return;
    }
    a = damped ? 0.5 * (a + aNew) : aNew;
    if (a < alphaFloor) a = alphaMin;
  }
  alpha = kept(last);
}

}  // namespace

}  // namespace zub::moment
