// Angle of the haunch flange.
#include "engine/steps.h"

#include <cmath>

namespace zub::moment {

// θ = arctan((d_h + l_h·sin α) / (l_h·cos α)), d_h depth and l_h length of the haunch,
// α the beam's inclination (0 without a beam).
void derivehaunch()
{
    const double dh = jaret(1), lh = jaret(2), alpha = general(91);
    jaret(9) = std::atan2(dh + lh * std::sin(alpha), lh * std::cos(alpha));
}

}  // namespace zub::moment
