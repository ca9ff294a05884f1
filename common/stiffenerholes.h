// Bolt rows on a column flange beside a stiffener of the column's web. The stiffener is
// fillet-welded to the flange's inner face along its width, so a row whose hole (or the
// washer the wrench turns) lies in that weld has its nut on the weld, and one whose hole
// lies in the stiffener itself is no hole at all; the T-stub distance from the row to the
// weld's toe, m2 = c − 0.8·a_s·√2, is then of no meaning (0 or below). It is the column's
// twin of a row beside a beam flange's weld (boltholes.h), with the same least distance.
// One rule, read by the moment library's reader and the program's checks alike.
//
// Levels are lever arms: distances up from the centre of compression, where a
// compression stiffener lies (level 0); a tension stiffener lies at d_s.
#pragma once

#include "boltholes.h"

#include <cmath>
#include <vector>

namespace zub::holes {

/// The stiffener of width `bs` beside the web of thickness `twc` reaches the holes (or
/// washers) of diameter `width` of bolt columns `gauge` apart: across the flange it runs
/// from the web's face twc/2 out to twc/2 + bs from the web's centre, the part's inner
/// edge lies gauge/2 − width/2 from it. A narrow stiffener beside a wide gauge leaves
/// the row alone (one that ends where the part begins does too).
inline bool stiffenerReaches(double gauge, double width, double twc, double bs)
{
    return gauge / 2.0 - width / 2.0 < twc / 2.0 + bs - 1e-9;
}

/// The least distance from the centre of a part of diameter `width` to the mid-plane of
/// a stiffener of thickness `ts` welded with throat `as` [mm].
inline double leastFromStiffener(double width, double ts, double as)
{
    return ts / 2.0 + leastFromWeldedFace(width, as);
}

/// The part of diameter `width` of a row at lever arm `lever` reaches into the weld of
/// (or into) the stiffener at `level`: its clear distance c = |lever − level| − ts/2
/// from the stiffener's face is below a·√2 + width/2.
inline bool inStiffenerWeld(double lever, double level, double width, double ts, double as)
{
    return inWeld(std::abs(lever - level) - ts / 2.0, width, as);
}

/// The least distance between the mid-planes of two stiffeners of thickness `ts`, each
/// fillet-welded with throat `as` to the same web and flanges: either plate's half and
/// the leg a·√2 of its weld, t_s + 2·a_s·√2. Nearer, the welds run into each other and
/// the second plate cannot be welded in.
inline double leastBetweenStiffeners(double ts, double as) { return 2.0 * leastFromWeldedFace(ts, as); }

/// Two such stiffeners `apart` (between their mid-planes) have their welds in each other
/// (welds whose toes meet do not).
inline bool stiffenersMeet(double apart, double ts, double as)
{
    return std::abs(apart) < leastBetweenStiffeners(ts, as) - 1e-9;
}

/// A row at `lever` that a record's value places, a greater value raising it (`sense`
/// +1) or lowering it (−1): the value that takes it `least` clear of a stiffener at the
/// centre of compression (level 0), unrounded, and whether it is a least value (else a
/// greatest).
struct ClearingValue {
    double value = 0;
    bool atLeast = false;
};
inline ClearingValue clearOfCompression(double lever, double value, double sense, double least)
{
    const bool greater = (lever >= 0.0) == (sense > 0.0);
    const double shift = least - std::abs(lever);
    return {greater ? value + shift : value - shift, greater};
}

/// The levels nearest `level` on either side at which a stiffener is clear of every
/// row of `levers`, `least` (leastFromStiffener) being the distance it keeps from each:
/// the ends of the band of overlapping forbidden spans that holds `level`. A level
/// already clear gives itself both ways.
struct ClearLevels {
    double below = 0, above = 0;
};
inline ClearLevels clearLevels(const std::vector<double>& levers, double level, double least)
{
    ClearLevels c{level, level};
    // Widen the band while a row's span still overlaps it; a band ends at a row's span
    // that only touches it (a stiffener there keeps exactly its least distance).
    for (bool grown = true; grown;) {
        grown = false;
        for (double h : levers) {
            const double lo = h - least, hi = h + least;
            if (lo < c.above - 1e-9 && hi > c.below + 1e-9 && (lo < c.below - 1e-9 || hi > c.above + 1e-9)) {
                c.below = std::min(c.below, lo);
                c.above = std::max(c.above, hi);
                grown = true;
            }
        }
    }
    return c;
}

}  // namespace zub::holes
