// Weld factors of fillet welds, shared by the beam-flange welds and the web weld.
#pragma once

namespace zub::moment {

/// βw of a fillet weld by the ultimate strength fu [N/mm²] (common/weldrules.h).
double betaw(double& fu);

/// αw of a fillet weld by the yield strength fy [N/mm²] (common/weldrules.h).
double alphaw(double& fy);

/// A designed fillet-weld throat as a weld that can be ordered: a [mm] raised to the
/// next whole tenth of a millimetre (a throat already on a tenth, within the rounding of
/// the arithmetic, stays). Never lower: the weld carries at least what it was sized for.
double orderableThroat(double a);

/// The required throat of the flange welds asked of a calculation (plastic global
/// analysis with throats given): while `asking`, a given throat short of it is not
/// refused, and `required` keeps the largest that a pass of the call asks [mm]; 0 where
/// no pass reached the welds.
/// `ceiling` keeps the largest throat that the beam's own M_c,Rd asks, which no
/// M_j,Rd,0 raises [mm]. A call that is not asking and refuses a short throat keeps
/// the throat it required in `refused` (0 where it refused none): the throat to type is
/// worked out once the call's passes are over (engine/driver.h).
struct FlangeThroatAsked {
    bool asking = false;
    double required = 0.0;
    double ceiling = 0.0;
    double refused = 0.0;
};
FlangeThroatAsked& flangeThroatAsked();

}  // namespace zub::moment
