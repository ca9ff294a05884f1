// The flange cleats as the working records hold them, for components 10 to 15.
#pragma once

#include "components/flangecleat.h"
#include "engine/records.h"

namespace zub::moment {

/// Mean pitch of the top cleat's rows, pitches `general(128)`..`general(136)`.
inline double topMeanPitch()
{
    double p[9];
    for (int k = 1; k <= 9; ++k)
        p[k - 1] = general(127 + k);
    return meanPitch(param(6), p);
}

/// Mean pitch of the bottom cleat's rows, pitches `general(153)`..`general(161)`.
inline double bottomMeanPitch()
{
    double p[9];
    for (int k = 1; k <= 9; ++k)
        p[k - 1] = general(152 + k);
    return meanPitch(param(7), p);
}

/// The cleat bolts on a plate of thickness t and strength fu, n rows.
inline BearingPlate cleatBolts(int n, double pbar, double t, double fu)
{
    BearingPlate p;
    p.n = n;
    p.pbar = pbar;
    p.t = t;
    p.fu = fu;
    p.d = soudure(5);
    p.d0 = soudure(6);
    p.fub = soudure(7);
    return p;
}

/// A hole diameter of 0 means d + 2; the value is kept for every later reader.
inline void holeDiameter()
{
    if (soudure(6) == 0.0)
        soudure(6) = soudure(5) + 2.0;
}

/// Components act in the models EC3 and DIN only.
inline bool cleatModel() { return param(5) == 1 || param(5) == 3; }

}  // namespace zub::moment
