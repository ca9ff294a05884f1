// Length of the backing plates, a report value of the note:
//   l = p_1 + p_2 + ... + p_n + 4 d   [mm]
// over the pitches of the n bolt rows above the beam's lower edge.
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

namespace {
constexpr int kPitches = 9;  // the data file gives at most nine pitches
}

// p is the first entry of the pitch list, which holds kPitches values in a row; rows
// beyond it have no pitch.
void backingplates(double& p, double& d, std::int32_t& n, TrackedReals<3403>& s)
{
    const double* pitch = &p;
    double l = 4.0 * d;
    for (int k = 1; k <= std::min(n, kPitches); ++k)
        l += pitch[k - 1];
    s(1448) = l;
}

}  // namespace zub::moment
