// Weld factors of fillet welds, shared by the beam-flange welds and the web weld.
#pragma once

namespace zub::moment {

/// βw, correlation factor of a fillet weld by the ultimate strength fu [N/mm²]:
/// 0.80 up to 390, rising linearly through 0.85 at 430 and 0.90 at 490, 0.90 up to 510,
/// then 0.05 per 60 N/mm² without bound.
double betaw(double& fu);

/// αw, weld factor by the yield strength fy [N/mm²]: 0.95 up to 240, falling linearly
/// through 0.9345 at 275 to 0.80 at 355, 0.80 up to 360, then 0.1345 per 80 N/mm²
/// without bound.
double alphaw(double& fy);

/// A designed fillet-weld throat as a weld that can be ordered: a [mm] raised to the
/// next whole tenth of a millimetre (a throat already on a tenth, within the rounding of
/// the arithmetic, stays). Never lower: the weld carries at least what it was sized for.
double orderableThroat(double a);

}  // namespace zub::moment
