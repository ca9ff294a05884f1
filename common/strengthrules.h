// What a material's strengths must be for the calculation libraries to take them: a
// steel (or a bolt's grade) yields before it breaks, f_y ≤ f_u, which every resistance
// that takes the one for the other's part assumes; and, under DIN 18800, a steel's f_y
// below where the weld factor α_w of its formulas reaches 0 (common/weldrules.h). The
// libraries' readers refuse such a material naming it and both values, the program's
// form names it on the material's page. Strengths in N/mm².
#pragma once

namespace zub::strengths {

struct StrengthsHold {
    bool yieldAboveTensile = false;  //!< f_y > f_u
    bool beyondDinWelds = false;     //!< DIN 18800, a steel's f_y where α_w is no longer above 0
    bool holds() const { return !yieldAboveTensile && !beyondDinWelds; }
};

/// The rules above of one material: its `fy` and `fu` (either 0 or less: not given,
/// left to the rules of a value not given), a bolt's grade (`bolt`) or a steel, in a
/// project to DIN 18800 (`din`) or not.
StrengthsHold strengthsHold(double fy, double fu, bool bolt, bool din);

}  // namespace zub::strengths
