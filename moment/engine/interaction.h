// The moment–axial force interaction of the joint and the load-case checks written to
// "MN.OUT". Signs: an axial force is positive in tension inside the interaction records
// (`mnresults`), a level z is measured upward from the beam's centre line and a moment
// is the sum of force times level. Units N, mm, N mm.
#pragma once

#include <cstdint>

namespace zub::moment {

/// Most levels of the interaction diagram: the two compression centres and at most
/// `kMaxInteractionRows` bolt rows (the level tables of the records hold ten).
inline constexpr int kMaxInteractionLevels = 10;
inline constexpr int kMaxInteractionRows = kMaxInteractionLevels - 2;

/// The levels and the component values of the diagram (`rowcharacterisic`, `supinf`,
/// `groupresistances`, `manyvariables(28)`, `manyvariables(29)`), from `zut`.
void mntreatdata(std::int32_t& flag);
/// The effective resistances of the levels, the diagram and the joint's axial
/// resistances (`rowresistances`, `mnresults`).
void mnductile(std::int32_t& flag);

/// 1 when a and b lie on different sides of 0 or a lies at 0 (|a| < 1e-5), else 0.
std::int32_t yes0(double& a, double& b);
/// y1 + (x - x1)(y2 - y1)/(x2 - x1): the straight line through (x1, y1) and (x2, y2)
/// at x; y1 when the two x lie closer than 1e-5.
double y0(double& x, double& x1, double& x2, double& y1, double& y2);

/// The load-case line of "MN.OUT" (open inside `check`): M in N mm, N in N with
/// compression positive, V in N; the resistances of the load case and Npl.
void writechecklc(std::int32_t& lc, double& M, double& N, double& V, double& MjRd, double& NjRd,
                  double& VjRd, double& Npl);
/// One normalised point line of "MN.OUT"; M in N mm, N in N with tension positive.
void writecheckmnadim(std::int32_t& tag, double& M, double& N);

/// G(a, b, c) in `groupresistances`: component slot c for the levels a to b; slot 10
/// holds the governing value GM(a, b).
inline int groupIndex(int a, int b, int c) { return a + 10 * (b - 1) + 100 * (c - 1); }

}  // namespace zub::moment
