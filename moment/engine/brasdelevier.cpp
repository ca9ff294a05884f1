// Lever arm of a joint whose tension side is a welded flange or a flange cleat, and
// the bolt rows that work in tension.
#include "engine/steps.h"

#include <cmath>

namespace zub::moment {

// z = (h_b − t1/2) + s + c: from the centre of the compression flange to the top of
// the beam, then s to the centre of tension above the top of the beam and c from the
// compression flange's centre down to the centre of compression.
void brasdelevier(double& z)
{
    const double hb = poutre(1), t1 = poutre(6), t2 = poutre(7);

    // Rows in tension: the first, and each further row whose lever arm is at least
    // 0.4·h_1, h_1 = h_b − t1/2 + e_p − e_1 the lever arm of the first row.
    if (general[gen::boltsTension] != 0) {
        const double h1 = hb - t1 / 2.0 + pdabout(8) - general(102);
        std::int32_t rows = 1;
        double below = 0.0;
        for (int k = 1; k <= 9; ++k) {
            const double p = general(102 + k);
            below += p;
            if (p > 0.0 && h1 - below >= 0.4 * h1) ++rows;
        }
        param(3) = rows;
    }

    // c: a bottom cleat takes the compression in the middle of its leg on the flange;
    // a haunch in its flange.
    double c = 0.0;
    if (logique(13) != 0) {
        c = (t1 + corn_i(5)) / 2.0;
    } else if (general[gen::haunchCode] != 0) {
        c = t1 / 2.0 + jaret(1) - jaret(4) / (2.0 * std::cos(jaret(9)));
    }

    // s: the middle of the tension flange unless a cleat carries the tension: at the
    // bolt row on the column (kind 1) or in the middle of the leg on the flange (kind 3).
    double s = -t2 / 2.0;
    if (codes(4) == 1) {
        s = corn_s(1) - corn_s(8);
    } else if (codes(4) == 3) {
        s = corn_s(5) / 2.0;
    }

    z = (hb - t1 / 2.0) + s + c;
    sorties(105) = z;
}

}  // namespace zub::moment
