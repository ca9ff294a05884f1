// What the welds of a joint must be for the calculation libraries to take the joint: a
// BS 5950-1 fin plate's fillet welds as strong as the plate. Each rule says whether it
// holds and the throat that clears it; the simple library refuses the joint naming its
// keys, the program's form names the throat on the page of the welds. Beside them, DIN
// 18800's weld factor, which bounds the steels its formulas take. Lengths in mm,
// strengths in N/mm².
#pragma once

namespace zub::welds {

/// BS 5950-1: the leg s of a fillet weld of throat a_w, s = a_w / 0.7 to the nearest
/// 0.1 mm, as the calculation note gives it [mm].
double filletLeg(double aw);

/// BS 5950-1: a fin plate's welds to the supporting member develop the plate only with
/// a leg s ≥ 0.8 t_p; a smaller weld gives way before the plate it holds. Cleared by a
/// throat of at least `leastThroat` (to the hundredth).
struct FinPlateWeldLeg {
    double s = 0.0;            //!< s, the leg of the weld given [mm]
    double least = 0.0;        //!< 0.8 t_p [mm]
    double leastThroat = 0.0;  //!< the least a_w whose leg clears it [mm]
    bool holds = true;
};
FinPlateWeldLeg finPlateWeldLeg(double tp, double aw);

/// DIN 18800: α_w, weld factor by the yield strength f_y: 0.95 up to 240, falling
/// linearly through 0.9345 at 275 to 0.80 at 355, 0.80 up to 360, then 0.1345 per
/// 80 N/mm² without bound.
double alphaW(double fy);

/// The yield strength at which that α_w reaches 0: 360 + 80 × 0.80 / 0.1345 =
/// 835.84 N/mm²; a steel of f_y at or above it has no weld strength.
double alphaWEnds();

}  // namespace zub::welds
