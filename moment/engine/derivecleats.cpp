// Bolt rows of the flange cleats.
#include "engine/steps.h"

namespace zub::moment {

// A cleat has its first row when the bolts in shear reach it (record 13: 1 both cleats,
// 2 top only, 3 bottom only), then one more row per positive pitch.
void derivecleats()
{
    const std::int32_t shear = general[gen::boltsShear];
    if (codes(4) != 0) {
        param(6) = (shear == 1 || shear == 2) ? 1 : 0;
        for (int k = 128; k <= 136; ++k)  // pitches, records 83..91
            if (general(k) > 0.0) param(6) += 1;
    }
    if (codes(5) != 0) {
        param(7) = (shear == 1 || shear == 3) ? 1 : 0;
        for (int k = 153; k <= 161; ++k)  // pitches, records 107..115
            if (general(k) > 0.0) param(7) += 1;
    }
}

}  // namespace zub::moment
