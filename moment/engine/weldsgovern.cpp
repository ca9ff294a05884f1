#include "engine/weldsgovern.h"

#include "engine/records.h"

#include <cmath>

namespace zub::moment {

bool flangeWeldsGovern()
{
    const double M10 = courbes(10), Mw = courbes(11);  // [N mm]
    return codes(6) != 0 && std::abs(M10 - Mw) < 0.001 * M10;
}

}  // namespace zub::moment
