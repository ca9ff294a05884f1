// Pixel positions: a real taken to the nearest integer, halves to the even neighbour,
// as every drawing of the results rounds. Values far outside any screen are held at
// +-1e9, so a curve zoomed far out of view cannot overflow an int.
#pragma once

#include "common/rounding.h"

#include <algorithm>
#include <cmath>

inline int NearestPixel(double x)
{
    if (std::isnan(x))
        return 0;
    return static_cast<int>(zub::RoundHalfEven(std::clamp(x, -1e9, 1e9)));
}
