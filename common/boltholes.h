// Bolt holes that are a bolt group at all: two holes of diameter d0 whose centres lie
// closer than d0 overlap, and a hole whose centre lies closer than d0/2 to the edge of
// its plate reaches past it. Neither is geometry that a resistance can be calculated
// for (a bearing factor p1/(3 d0) - 1/4 turns negative, a row's tension area has no
// material left). One rule, read by the moment library's reader, the simple library's
// least pitch (simpledetailing.h) and the program's checks of a bolt group alike; the
// codes' own spacing rules (2.2 d0, 1.2 d0, ...) lie beyond it.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zub::holes {

/// √2: the leg of a fillet weld per unit of its throat, and the one value of it that
/// every rule of the program and the libraries takes.
inline constexpr double kRoot2 = std::numbers::sqrt2;

/// The least distance between the centres of two holes of diameter `d0` [mm].
inline double leastPitch(double d0) { return d0; }
/// The least distance from a hole's centre to the edge of its plate [mm].
inline double leastEdge(double d0) { return d0 / 2.0; }

/// Holes of diameter `d0` whose centres lie `pitch` apart overlap (holes that touch
/// do not). A rounding of the file's two decimals is no overlap.
inline bool overlap(double pitch, double d0) { return pitch < leastPitch(d0) - 1e-9; }
/// A hole of diameter `d0` whose centre lies `edge` from the plate's edge reaches past
/// it (one that touches it does not).
inline bool pastEdge(double edge, double d0) { return edge < leastEdge(d0) - 1e-9; }

/// The nominal clearance of a standard hole for a bolt of diameter `d` (ENV 1993-1-1,
/// 7.5.2): 1 mm up to M14, 2 mm up to M24, 3 mm from M27 [mm].
inline double normalClearance(double d) { return d <= 14.0 + 1e-9 ? 1.0 : d <= 24.0 + 1e-9 ? 2.0 : 3.0; }

/// A hole of diameter `d0` takes a bolt of diameter `d` only when it is at least the
/// standard hole d + clearance; a washer of diameter `dw` covers a hole of diameter `d0`
/// only when it is wider than the hole. No smaller hole or washer is one a user gives for
/// that bolt (a hole drilled tighter than the standard one is not a bound to offer a
/// designer), and none is offered as a bound.
inline bool takesBolt(double d0, double d) { return d0 >= d + normalClearance(d) - 1e-9; }
inline bool coversHole(double dw, double d0) { return dw > d0 + 1e-9; }

/// An end plate's two bolt columns stand the edge distance `e` in from either edge of
/// its width `b`: their gauge w = b - 2 e [mm].
inline double columnGauge(double b, double e) { return b - 2.0 * e; }
/// What clears two columns whose holes overlap (w < d0): the plate's width at least
/// b = 2 e + d0, or its edge distance at most e = (b - d0) / 2 [mm].
inline double leastWidthOfColumns(double e, double d0) { return 2.0 * e + leastPitch(d0); }
inline double largestEdgeOfColumns(double b, double d0) { return (b - leastPitch(d0)) / 2.0; }

/// The least distance from the centre of a round part of diameter `width` to the face of
/// a flange that is fillet-welded to the plate with throat `a` [mm]: the weld covers its
/// leg a·√2 of the plate, and the part lies clear of it. Of a hole (`width` d0) this is
/// geometry: a hole that reaches into the weld has its nut or bolt head on the weld and
/// a T-stub distance m2 = c − 0.8·a·√2 of no meaning (0 or below where the hole's centre
/// lies in the weld). Of the washer the wrench turns (`width` its diameter, never below
/// d0) it is the detailing rule beside the flanges, which therefore keeps every hole
/// clear of the weld too.
inline double leastFromWeldedFace(double width, double a) { return kRoot2 * a + width / 2.0; }
/// The width that a row beside a flange's weld keeps clear of it where the wrench is to
/// turn its nut: the washer (or, without one, the nut across its points), never less than
/// the hole. A row moved so far clears the weld with its hole too: one bound meets both.
inline double wrenchWidth(double d0, double wrench) { return std::max(d0, wrench); }
/// A part of diameter `width` whose centre lies `clear` from the face of a flange welded
/// with throat `a` reaches into the weld (one that touches its toe does not).
inline bool inWeld(double clear, double width, double a) { return clear < leastFromWeldedFace(width, a) - 1e-9; }

/// The least distance from a hole's centre (`width` d0) to the face of a rolled
/// section's web whose root radius is `r`: the hole clear of the root, where the flange
/// is no longer plane under the nut.
inline double leastFromRootedFace(double width, double r) { return r + width / 2.0; }

/// Whether a member's web meets its flange in a root, as a moment file tells it: a rolled
/// section has a root radius (not 0), a welded one none and the throat of its welds
/// instead. The moment library's reader decides so, and every rule beside a web with it.
inline bool rolledByRoot(double r) { return r != 0.0; }
/// The least distance from a hole's centre (`width` d0) to the face of a member's web:
/// clear of the root radius `r` of a rolled section (rolledByRoot), else of the welds of
/// throat `a` of a welded one [mm].
inline double leastFromWebFace(double width, double r, double a)
{
    return rolledByRoot(r) ? leastFromRootedFace(width, r) : leastFromWeldedFace(width, a);
}
/// The largest weld throat that a hole (`width` d0) whose centre lies `clear` from the
/// welded face still clears: the inverse of leastFromWeldedFace [mm].
inline double largestThroatClear(double clear, double width) { return (clear - width / 2.0) / kRoot2; }
/// The largest root radius that such a hole still clears: the inverse of
/// leastFromRootedFace [mm].
inline double largestRootClear(double clear, double width) { return clear - width / 2.0; }

/// How far above the compression flange's outer face an end plate may end, the flange
/// of thickness `tf` bearing on it over 2 mm at least: tf − 2 [mm]. A plate that ends
/// higher leaves the flange nothing to bear on, and the joint's centre of compression
/// is not where it is calculated.
inline double leastBearingOfFlange(double tf) { return tf - 2.0; }

// ------------------------------------------------------------------ the design code's least distances
//
// Beyond the holes' own geometry above, the design code sets how far a bolt keeps from
// the edges of its plate or flange and from the next row, so that the bearing and
// tearing rules it calculates with hold: 1.2 d0 from an edge and 2.2 d0 between rows in
// Eurocode 3 (ENV 1993-1-1 6.5.1, EN 1993-1-8 table 3.3) and in DIN 18800-1 (table 7:
// e1 and e2 not below 1.2 dL, e not below 2.2 dL). Two rows are never closer than the
// washers (or nuts) that their wrench turns: their size `wrench` bounds the pitch too.
// The moment library's reader and the program's checks of an end plate take these;
// the program's detailing rules (room for the wrench) lie beyond them.

enum class DesignCode { Eurocode3, Din18800 };

/// The factor of d0 of the code's least edge distance and least pitch, as their rules
/// are quoted ("1.2 d0").
inline constexpr double kEdgeFactor = 1.2;
inline constexpr double kPitchFactor = 2.2;
/// The least distance from a bolt's centre to an edge of its plate or flange [mm].
inline double leastEdgeDistance(DesignCode, double d0) { return kEdgeFactor * d0; }
/// The least pitch of two rows of bolts: the code's, and the size of their washers.
inline double leastRowPitch(DesignCode, double d0, double wrench) { return std::max(kPitchFactor * d0, wrench); }

/// Eurocode 3's bearing factor of a bolt across the load, its centre `e2` from the edge
/// of the plate or flange it bears on (ENV 1993-1-1 table 6.5.3): k1 = 2.8 e2/d0 − 1.7,
/// before its cap of 2.5. At 0 and below the bolt bears nothing: e2 ≤ 1.7 d0 / 2.8, which
/// the code's least edge distance 1.2 d0 leaves far behind, but a flange that no edge
/// rule holds (a column's on its weak axis) can come to it.
inline double bearingEdgeFactor(double e2, double d0) { return 2.8 * e2 / d0 - 1.7; }

/// DIN 18800's bearing factors of a bolt along the load, αA (e2 ≥ 1.5 d0) and αB
/// (e2 = 1.2 d0), from its end distance e1 or, without one, its pitch e to the next bolt.
struct DinBearingFactors {
    double a = 0.0, b = 0.0;
};
inline DinBearingFactors dinFactorsByEnd(double e1, double d0)
{
    return {std::min(1.1 * e1 / d0 - 0.3, 3.0), std::min(0.73 * e1 / d0 - 0.2, 2.0)};
}
inline DinBearingFactors dinFactorsByPitch(double e, double d0)
{
    return {std::min(1.08 * e / d0 - 0.77, 3.0), std::min(0.72 * e / d0 - 0.51, 2.0)};
}
/// DIN 18800's bearing factor αl of a bolt `e2` from the edge across the load: αA from
/// e2 = 1.5 d0 on, below it straight down through αB at 1.2 d0, and on below that, where
/// no edge rule holds the bolt, to 0 and under. At 0 and below it bears nothing.
inline double dinBearingFactor(DinBearingFactors alpha, double e2, double d0)
{
    return 1.5 * d0 <= e2 ? alpha.a : alpha.b + (alpha.a - alpha.b) * (e2 - 1.2 * d0) / (0.3 * d0);
}

/// The formula a design model takes a bolt's bearing with: the Eurocode 3 model
/// Eurocode 3's; the DIN 18800 model and the simplified one DIN 18800's.
enum class BearingFormula { Eurocode3, Din18800 };
/// The formula of the model a moment file names (1 EC3, 2 simplified, 3 DIN).
inline BearingFormula bearingFormulaOf(int model)
{
    return model == 2 || model == 3 ? BearingFormula::Din18800 : BearingFormula::Eurocode3;
}
/// The pitch of the last row of bolts, which has no next one: long enough that it bounds
/// no factor [mm].
inline constexpr double kNoNextRow = 10000.0;

/// True when a row of bolts `e2` from the edge of the flange it bears on, `pitch` from
/// the next row (kNoNextRow for the last), bears something on it: Eurocode 3's k1 above
/// 0, or DIN 18800's αl by the pitch. A factor within the rounding of the sums of 0 bears
/// nothing: DIN's αl comes to 0 on a hundredth of a millimetre (e2 = 0.6 d0), where the
/// sums leave a remainder of either sign.
inline bool bearsAcross(BearingFormula formula, double e2, double d0, double pitch)
{
    constexpr double kNothing = 1e-9;
    return (formula == BearingFormula::Eurocode3 ? bearingEdgeFactor(e2, d0)
                                                 : dinBearingFactor(dinFactorsByPitch(pitch, d0), e2, d0)) > kNothing;
}
/// The distance e2 at and below which that row bears nothing [mm]: Eurocode 3's
/// 1.7 d0 / 2.8; DIN 18800's 1.2 d0 − 0.3 d0 αB/(αA − αB), 0.6 d0 for the last row (αA 3,
/// αB 2) and a little less for a short pitch. A pitch that leaves αA not above αB bears
/// at any e2 where αA is above 0 (−∞), at none where it is not (+∞).
inline double noBearingEdge(BearingFormula formula, double d0, double pitch)
{
    if (formula == BearingFormula::Eurocode3)
        return 1.7 * d0 / 2.8;
    const DinBearingFactors alpha = dinFactorsByPitch(pitch, d0);
    if (!(alpha.a > 0.0))
        return std::numeric_limits<double>::infinity();
    if (!(alpha.a > alpha.b))
        return -std::numeric_limits<double>::infinity();
    return 1.2 * d0 - 0.3 * d0 * alpha.b / (alpha.a - alpha.b);
}

/// A distance `edge` from an edge, or a pitch, that falls short of its `least` by more
/// than a rounding of the file's two decimals.
inline bool shortOf(double distance, double least) { return distance < least - 1e-9; }

/// The washers (or nuts) the wrench turns set the least pitch of two rows
/// (`leastRowPitch`) where they are wider than the code's least pitch.
inline bool washersSetPitch(double d0, double wrench) { return wrench > kPitchFactor * d0; }
/// Two rows `pitch` apart whose washers (or nuts), setting their least pitch, come too
/// close: every two neighbouring rows, on either side of a flange too.
inline bool washersCrowd(DesignCode code, double pitch, double d0, double wrench)
{
    return washersSetPitch(d0, wrench) && shortOf(pitch, leastRowPitch(code, d0, wrench));
}

}  // namespace zub::holes
