/*
 * Sets each flag of StrengthsHold for one material; an fy or fu not above 0 leaves
 * yieldAboveTensile false.
 */
#include "strengthrules.h"

#include "weldrules.h"

namespace zub::strengths {

StrengthsHold strengthsHold(double fy, double fu, bool bolt, bool din)
{
    StrengthsHold r;
    if (fy > 0.0 && fu > 0.0)
        r.yieldAboveTensile = fy > fu;
    r.beyondDinWelds = din && !bolt && fy > 0.0 && !(welds::alphaW(fy) > 0.0);
    return r;
}

}  // namespace zub::strengths
