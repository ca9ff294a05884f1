#include "rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace zub {

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; the default mode is
    // round-to-nearest-even, and nobody in this program changes it, but say so.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return r;
}

}  // namespace zub

double RoundToMultiple(double Value, double Step)
{
    return Step * zub::RoundHalfEven(Value / Step);
}

int zub::RoundToCode(double value)
{
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(rounded);
}
