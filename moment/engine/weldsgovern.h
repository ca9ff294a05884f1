// Whether the beam-flange welds decide the joint's moment, as the failure mode, the
// rotation capacity, the design values, the curve and the note all ask it.
#pragma once

namespace zub::moment {

/// The welds govern: a weld code is set and the weld moment Mw (courbes(11)) equals
/// the design moment resistance M10 (courbes(10)) within 0.1 %.
bool flangeWeldsGovern();

/// The flange welds give way at or below the joint's elastic limit, two thirds of the
/// assembly's moment resistance:
///   2/3 · MjRd,0 >= Mw,Rd      (both in N mm)
bool weldsBelowElasticLimit(double MjRd0, double MwRd);

/// The joint's elastic limit as its flange welds leave it:
///   min(2/3 · MjRd,0, Mw,Rd)   [N mm]
/// (Mw,Rd infinite where no welds are checked: two thirds of MjRd,0.)
double elasticLimit(double MjRd0, double MwRd);

}  // namespace zub::moment
