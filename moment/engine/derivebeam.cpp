// The beam's dimensions as the components use them: vertical dimensions of an
// inclined beam, copies and defaults of the second flange, and the root fillet.
#include "engine/steps.h"

#include <cmath>
#include <numbers>

namespace zub::moment {

void derivebeam()
{
    // An inclined beam meets the column with vertical cuts: its depth and flange
    // thicknesses, measured vertically, are the section's divided by cos α.
    const double alpha = general(91);
    if (std::fabs(alpha) > crsss(1)) {
        const double c = std::cos(alpha);
        poutre(1) /= c;
        general(92) /= c;
        poutre(6) /= c;
        poutre(7) /= c;
    }
    poutre(5) = poutre(6);
    poutre(10) = general(89);
    general(81) = general(82);
    general(84) = general(85);
    poutre(2) = poutre(3);
    // Flange 2 not given: the same as flange 1.
    if (poutre(7) == 0.0) poutre(7) = poutre(6);
    if (general(90) == 0.0) general(90) = general(89);
    if (general(83) == 0.0) general(83) = general(82);
    if (general(86) == 0.0) general(86) = general(85);
    if (poutre(4) == 0.0) poutre(4) = poutre(3);
    // Fillet at the web-to-flange junction: the root radius, or the weld leg √2·a of
    // the mean throat.
    general(88) = poutre(9) != 0.0 ? poutre(9)
                                   : std::numbers::sqrt2 * (general(89) + general(90)) / 2.0;
}

}  // namespace zub::moment
