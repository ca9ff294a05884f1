// Bolt holes that are a bolt group at all: two holes of diameter d0 whose centres lie
// closer than d0 overlap, and a hole whose centre lies closer than d0/2 to the edge of
// its plate reaches past it. Neither is geometry that a resistance can be calculated
// for (a bearing factor p1/(3 d0) - 1/4 turns negative, a row's tension area has no
// material left). One rule, read by the moment library's reader, the simple library's
// least pitch (simpledetailing.h) and the program's checks of a bolt group alike; the
// codes' own spacing rules (2.2 d0, 1.2 d0, ...) lie beyond it.
#pragma once

#include <cmath>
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

/// The least distance from the centre of a round part of diameter `width` to the face of
/// a flange that is fillet-welded to the plate with throat `a` [mm]: the weld covers its
/// leg a·√2 of the plate, and the part lies clear of it. Of a hole (`width` d0) this is
/// geometry: a hole that reaches into the weld has its nut or bolt head on the weld and
/// a T-stub distance m2 = c − 0.8·a·√2 of no meaning (0 or below where the hole's centre
/// lies in the weld). Of the washer the wrench turns (`width` its diameter, never below
/// d0) it is the detailing rule beside the flanges, which therefore keeps every hole
/// clear of the weld too.
inline double leastFromWeldedFace(double width, double a) { return kRoot2 * a + width / 2.0; }
/// A part of diameter `width` whose centre lies `clear` from the face of a flange welded
/// with throat `a` reaches into the weld (one that touches its toe does not).
inline bool inWeld(double clear, double width, double a) { return clear < leastFromWeldedFace(width, a) - 1e-9; }

}  // namespace zub::holes
