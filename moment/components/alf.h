// Alpha factor of a bolt row next to a stiffener or a flange (the chart of the
// equivalent T-stub, alpha between 4.45 and 8).
#pragma once

namespace zub::moment {

/// alpha from lambda1 = m1/(m1 + e) and lambda2 = m2/(m1 + e) as the caller forms them.
void alf(double& lambda1, double& lambda2, double& alpha);

namespace alfchart {

/// lambda1 on the chart's curve of the given alpha at lambda2 (the closed fit).
double curve(double alpha, double lambda2);
/// lambda1 on the bounding curves alpha = 8 and alpha = 4.45, with their own constants.
double curve8(double lambda2);
double curve445(double lambda2);

/// Iterations after which the fixed-point search gives up and keeps its last value.
constexpr int maxIterations = 100;

}  // namespace alfchart

}  // namespace zub::moment
