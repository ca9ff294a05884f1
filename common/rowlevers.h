// The lever arms of an end plate's bolt rows: each row's height above the centre of
// compression, the middle of the beam's compressed flange or, with a haunch, of the
// haunch's flange where it meets the column. The column flange's T-stubs take them, and
// the rows' places beside the column's stiffeners are checked with them: by the moment
// library's reader and components and by the program's check alike, so that a row the
// one finds in a stiffener's weld is the row the other finds there.
//
// Heights are measured vertically: the beam's depth and flange thickness of an inclined
// beam are those divided by cos α (the reader's, the form's alike).
#pragma once

#include <cmath>
#include <vector>

namespace zub::levers {

/// The slope of the haunch's flange where it meets the column [rad]:
/// θ = arctan((d_h + l_h sin α) / (l_h cos α)), d_h its depth, l_h its length [mm], α the
/// beam's inclination [rad].
inline double haunchAngle(double depth, double length, double alpha)
{
    return std::atan2(depth + length * std::sin(alpha), length * std::cos(alpha));
}

/// The haunch under the beam, as the lever arms take it.
struct Haunch {
    double depth = 0.0;      //!< d_h [mm]
    double flange = 0.0;     //!< t_fh, its flange's thickness [mm]
    double angle = 0.0;      //!< θ, its flange's slope [rad] (haunchAngle)
};

/// The height of the beam's top above the centre of compression [mm]: the beam's depth
/// less half its compressed flange, h_b − t_f/2, or with a haunch h_b + d_h −
/// t_fh/(2 cos θ).
inline double beamTop(double hb, double tf, const Haunch* haunch)
{
    return haunch ? hb + haunch->depth - haunch->flange / (2.0 * std::cos(haunch->angle)) : hb - 0.5 * tf;
}

/// The lever arm of the first row, e_1 below the plate's top, the plate reaching e_p
/// above the beam's top [mm].
inline double firstRow(double hb, double tf, const Haunch* haunch, double ep, double e1)
{
    return beamTop(hb, tf, haunch) + ep - e1;
}

/// The lever arms of `rows` rows, the first at `first`, each further one its pitch
/// `pitches[k]` below the one before [mm].
inline std::vector<double> rowsBelow(double first, const double* pitches, int rows)
{
    std::vector<double> levers;
    double h = first;
    for (int i = 0; i < rows; ++i) {
        levers.push_back(h);
        if (i + 1 < rows)
            h -= pitches[i];
    }
    return levers;
}

}  // namespace zub::levers
