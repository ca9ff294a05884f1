// What the welds of a joint must be for the calculation libraries to take the joint: a
// BS 5950-1 fin plate's fillet welds as strong as the plate. Each rule says whether it
// holds and the throat that clears it; the simple library refuses the joint naming its
// keys, the program's form names the throat on the page of the welds. Lengths in mm.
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

}  // namespace zub::welds
