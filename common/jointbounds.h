// What no steel joint has: the bounds beyond which a size, strength, count, force or
// factor read from a data file is a data error rather than a number to calculate with.
// Both calculation libraries check what they read against these bounds, so that a value
// such as 1e308 mm is refused with the record or key that holds it, never calculated
// into a result.
//
// Each bound lies well beyond the largest value of its kind that a joint of our tables
// can have, and within the fixed-column fields that the data and result files print
// such values in (nine columns with two decimals in a moment data file, seven columns
// with one decimal for a design moment or shear force in a results file):
//
//   thickness   500 mm      the material table gives strengths up to 250 mm, the
//                           heaviest rolled flange is 77 mm (UC 356x406x634)
//   size        10 000 mm   the deepest rolled section is 1008 mm (HEM 1000); a plate
//                           girder of a few metres and its plates, pitches and
//                           distances stay far below
//   length      999 999 mm  member lengths and positions: a kilometre, the widest value
//                           the data file's field holds
//   area        10 000 mm²  bolt areas: the largest bolt of the table, M36, has 1018 mm²
//   strength    2 000 N/mm² the strongest grade of the table is bolt grade 12.9,
//                           fu = 1200 N/mm²
//   angle       80°         beam inclination: the program accepts 45°; at 90° the
//                           heights divided by cos(alpha) have no meaning
//   force       99 999 kN   about three times the squash load of the heaviest section
//                           (UC 356x406x634 in S 460: about 33 000 kN); the largest the
//                           results file prints
//   moment      99 999 kNm  about fourteen times the plastic moment of the strongest
//                           section (HEM 1000 in S 460: about 7 100 kNm); the largest
//                           the results file prints
//   factor      10          partial safety factors of every code lie between 1.0 and 1.5
//   ratio       100         a load increment as a fraction of the design forces (a ratio
//                           of two forces, bolt rows or weld lengths at a joint has no
//                           bound: its terms have theirs)
//   bolt lines  100         bolt rows or columns of one plate or cleat leg
//
// A part that a joint has at all has a least value of some kinds too: a value below it
// is no part of a real joint, only a number that makes a resistance of about 0 look like
// a result (an end plate of f_y = 1e-308 N/mm² "resists" 0.0 kNm):
//
//   thickness   1 mm        the thinnest rolled web is 3.8 mm (IPE 80), the thinnest
//                           plate or weld throat a designer gives 2 or 3 mm
//   size        1 mm        heights, widths and diameters: the smallest bolt, M5, has
//                           5 mm
//   area        1 mm²       the stress area of M5 is 14.2 mm²
//   strength    100 N/mm²   the weakest steel of the tables, S 185, has f_y = 175 N/mm²
//   factor      1           no code takes a partial factor below 1: it would raise a
//                           resistance above its characteristic value
// Lengths, positions, angles, forces and moments have no least value: 0 or a negative
// value is as real as any.
#pragma once

#include "numtext.h"

#include <cmath>
#include <string>

namespace zub::bounds {

enum class Quantity { Thickness, Size, Length, Area, Strength, Angle, Force, Moment, Factor, Ratio };

struct Bound {
    double limit;      //!< the largest magnitude accepted, in the unit below
    const char* unit;  //!< the unit of the data file ("mm", "N/mm2", "kN", ...)
};

constexpr Bound boundOf(Quantity q)
{
    switch (q) {
    case Quantity::Thickness: return {500.0, "mm"};
    case Quantity::Size: return {10000.0, "mm"};
    case Quantity::Length: return {999999.0, "mm"};
    case Quantity::Area: return {10000.0, "mm2"};
    case Quantity::Strength: return {2000.0, "N/mm2"};
    case Quantity::Angle: return {80.0, "degrees"};
    case Quantity::Force: return {99999.0, "kN"};
    case Quantity::Moment: return {99999.0, "kNm"};
    case Quantity::Factor: return {10.0, ""};
    case Quantity::Ratio: return {100.0, ""};
    }
    return {0.0, ""};
}

/// The least magnitude of `q` that a part of a real joint has (0 where there is none).
constexpr double leastOf(Quantity q)
{
    switch (q) {
    case Quantity::Thickness: return 1.0;
    case Quantity::Size: return 1.0;
    case Quantity::Area: return 1.0;
    case Quantity::Strength: return 100.0;
    case Quantity::Factor: return 1.0;
    default: return 0.0;
    }
}

/// Bolt rows or columns of one plate or cleat leg.
inline constexpr int kMaxBoltLines = 100;

/// What a data file writes where it has no value of the kind: a member's vertical
/// position that the joint's configuration does not use ("e=9999"), and an end of a
/// member's line that is open, not given (99999, or -99999 below).
inline constexpr double kNoPosition = 9999.0;
inline constexpr double kOpenEnd = 99999.0;

/// True when `value` is a finite number whose magnitude does not exceed the bound of `q`.
inline bool within(Quantity q, double value)
{
    return std::isfinite(value) && std::abs(value) <= boundOf(q).limit;
}

/// True when `value` of a part that the joint has (one a component divides by or takes
/// as the part's size) is not below the least value of `q`; the bound is `within`'s.
inline bool notBelowLeast(Quantity q, double value)
{
    return value >= leastOf(q);
}

/// The bound as a data error states it: "500 mm", "10" for a factor.
inline std::string boundText(Quantity q)
{
    const Bound b = boundOf(q);
    // The limits are whole numbers.
    std::string text = std::to_string(static_cast<long long>(b.limit));
    if (*b.unit)
        text += std::string(" ") + b.unit;
    return text;
}

/// What a data error says of `value` beyond the bound of `q`, after the name of the
/// record or key: " = 1e+308 mm lies beyond 500 mm: no steel joint has such a value".
inline std::string beyondText(Quantity q, double value)
{
    const char* unit = boundOf(q).unit;
    return " = " + formatShortest(value) + (*unit ? " " : "") + unit + " lies beyond " + boundText(q) +
           ": no steel joint has such a value";
}

/// The least value as a data error states it: "100 N/mm2", "1 mm".
inline std::string leastText(Quantity q)
{
    const char* unit = boundOf(q).unit;
    // The least values are whole numbers.
    return std::to_string(static_cast<long long>(leastOf(q))) + (*unit ? " " : "") + unit;
}

/// What a data error says of `value` below the least value of `q`, after the name of the
/// record or key: " = 1e-308 N/mm2 lies below 100 N/mm2: no steel joint has such a value".
inline std::string belowText(Quantity q, double value)
{
    const char* unit = boundOf(q).unit;
    return " = " + formatShortest(value) + (*unit ? " " : "") + unit + " lies below " + leastText(q) +
           ": no steel joint has such a value";
}

}  // namespace zub::bounds
