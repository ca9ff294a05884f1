// The least distances a design code asks of bolt holes of diameter d0: from a hole's
// centre to the end or edge of its part, to the next hole along the load (the pitch) and
// across it (the gauge). A resistance below them is no longer the code's: its bearing
// factors e1/(3 d0) and p1/(3 d0) - 1/4 were made for holes at least that far apart, and
// a bolt nearer an edge tears out before it bears.
//
//   ENV 1993-1-1 6.5.1    e1, e2 >= 1.2 d0   p1 >= 2.2 d0   p2 >= 2.2 d0 (3.0 d0 normally)
//   DIN 18800-1 Tab. 7    e1, e2 >= 1.2 d_L  e >= 2.2 d_L   e3 >= 2.4 d_L
//
// ENV 1993-1-1 asks a gauge across the load that "should not normally be less than"
// 3.0 d0: a joint between the two is calculated, with a warning that cites the clause;
// the gauge it is refused below is the program's own, its least pitch along the load.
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
/// share, held once with the holes' rules (boltholes.h); the gauge's each code's own,
/// under Eurocode 3 its least pitch.
inline double edgeFactor(Code) { return holes::kEdgeFactor; }
inline double pitchFactor(Code) { return holes::kPitchFactor; }
inline double gaugeFactor(Code code) { return code == Code::DIN ? 2.4 : holes::kPitchFactor; }
/// The factor of d0 of the gauge a code asks where it can, above its least: Eurocode 3's
/// 3.0; DIN 18800 asks none beyond its least.
inline double normalGaugeFactor(Code code) { return code == Code::DIN ? gaugeFactor(code) : 3.0; }

/// The least distance from a hole's centre to the end or an edge of its part [mm].
inline double leastEdge(Code code, double d0) { return edgeFactor(code) * d0; }
/// The least pitch of two holes along the load [mm].
inline double leastPitch(Code code, double d0) { return pitchFactor(code) * d0; }
/// The least gauge of two holes across the load, below which a joint is refused [mm].
inline double leastGauge(Code code, double d0) { return gaugeFactor(code) * d0; }
/// The gauge the code asks where it can [mm]: nearer, down to the least, a joint is
/// calculated and said to stand below it.
inline double normalGauge(Code code, double d0) { return normalGaugeFactor(code) * d0; }

}  // namespace zub::spacing
