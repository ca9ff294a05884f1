// The least distances a design code asks of bolt holes of diameter d0: from a hole's
// centre to the end or edge of its part, to the next hole along the load (the pitch) and
// across it (the gauge). A resistance below them is no longer the code's: its bearing
// factors e1/(3 d0) and p1/(3 d0) - 1/4 were made for holes at least that far apart, and
// a bolt nearer an edge tears out before it bears.
//
//   ENV 1993-1-1 6.5.1    e1, e2 >= 1.2 d0   p1 >= 2.2 d0   p2 >= 3.0 d0
//   DIN 18800-1 Tab. 7    e1, e2 >= 1.2 d_L  e >= 2.2 d_L   e3 >= 2.4 d_L
//
// (Kept apart from boltholes.h, whose rules are those of holes that are no bolt group at
// all; these are the codes' own.)
#pragma once

#include "boltholes.h"

namespace zub::spacing {

/// The design codes of a moment joint's calculation: the moment library's models EC3
/// (its simplified model with it) and DIN.
enum class Code { EC3, DIN };

/// The factors of d0 of the least distances: those of an edge and of a pitch the two codes
/// share, held once with the holes' rules (boltholes.h); the gauge's each code's own.
inline double edgeFactor(Code) { return holes::kEdgeFactor; }
inline double pitchFactor(Code) { return holes::kPitchFactor; }
inline double gaugeFactor(Code code) { return code == Code::DIN ? 2.4 : 3.0; }

/// The least distance from a hole's centre to the end or an edge of its part [mm].
inline double leastEdge(Code code, double d0) { return edgeFactor(code) * d0; }
/// The least pitch of two holes along the load [mm].
inline double leastPitch(Code code, double d0) { return pitchFactor(code) * d0; }
/// The least gauge of two holes across the load [mm].
inline double leastGauge(Code code, double d0) { return gaugeFactor(code) * d0; }

}  // namespace zub::spacing
