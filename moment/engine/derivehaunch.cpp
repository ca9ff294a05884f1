// Angle of the haunch flange.
#include "engine/steps.h"

#include "common/rowlevers.h"

namespace zub::moment {

// θ = arctan((d_h + l_h·sin α) / (l_h·cos α)), d_h depth and l_h length of the haunch,
// α the beam's inclination (0 without a beam).
void derivehaunch()
{
    jaret(9) = levers::haunchAngle(jaret(1), jaret(2), general(91));
}

}  // namespace zub::moment
