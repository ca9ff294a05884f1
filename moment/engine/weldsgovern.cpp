/*
 * Tells from the curve values whether the beam-flange welds govern the joint's moment, and lowers
 * the elastic limit to the weld moment when the welds give way first.
 */
#include "engine/weldsgovern.h"

#include "engine/records.h"

#include <cmath>

namespace zub::moment {

namespace {

constexpr double kElasticShare = 2.0 / 3.0;  // elastic limit over moment resistance

}  // namespace

bool flangeWeldsGovern()
{
    const double M10 = courbes(10), Mw = courbes(11);  // [N mm]
    // With M10 = 200e6 N mm, any Mw within 0.2e6 of it counts as equal; with no weld code set the
    // welds never govern.
    return codes(6) != 0 && std::abs(M10 - Mw) < 0.001 * M10;
}

bool weldsBelowElasticLimit(double MjRd0, double MwRd)
{
    return kElasticShare * MjRd0 >= MwRd;
}

double elasticLimit(double MjRd0, double MwRd)
{
    // For example, MjRd0 = 300e6 gives 200e6, so MwRd = 150e6 is returned as the limit.
    return weldsBelowElasticLimit(MjRd0, MwRd) ? MwRd : kElasticShare * MjRd0;
}

}  // namespace zub::moment
