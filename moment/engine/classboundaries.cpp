/*
 * Builds the EC3 Annex J stiffness boundaries from the beam's E Ib / Lb and picks the eta factor
 * from the column and cleat codes.
 */
#include "engine/classboundaries.h"

#include "engine/records.h"

namespace zub::moment {

namespace {
constexpr double kNmmTokNm = 1.0e-6;
}

StiffnessBoundaries stiffnessBoundaries(double Ib, double Lb, std::int32_t bracing)
{
    const double EIL = E_steel * Ib / Lb * kNmmTokNm;  // E Ib / Lb [kNm/rad]
    const double kRigid = bracing == kBracedFrame ? 8.0 : 25.0;
    return {kRigid * EIL, 0.5 * EIL};
}

double boundaryEta()
{
    // A column takes precedence, so the cleat codes count only without one.
    if (codes(2) > 0)
        return 2.0;
    if (codes(4) == 1 && (codes(5) == 1 || codes(5) == 2))
        return 3.5;
    return 3.0;
}

}  // namespace zub::moment
