// Bolt holes that are a bolt group at all: two holes of diameter d0 whose centres lie
// closer than d0 overlap, and a hole whose centre lies closer than d0/2 to the edge of
// its plate reaches past it. Neither is geometry that a resistance can be calculated
// for (a bearing factor p1/(3 d0) - 1/4 turns negative, a row's tension area has no
// material left). One rule, read by the moment library's reader and the program's
// checks of a bolt group alike; the codes' own spacing rules (2.2 d0, 1.2 d0, ...) lie
// beyond it.
#pragma once

namespace zub::holes {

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

}  // namespace zub::holes
