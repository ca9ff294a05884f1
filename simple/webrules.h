// The supported beam's web where the connection stands on it: the plate or cleat must
// stand on the web its notches leave and each bolt keep its distance from a cut and from
// the beam's end, by the rules the input checks use (common/simpledetailing.h). A bolt
// in or at such an edge has no bearing the formulas could give. Nor has a bolt too near
// an edge of its own plate or cleat leg.
#pragma once

#include "common/simpledetailing.h"

#include <string>

namespace simple {

struct TConnection;
struct TJoint;

/// The web connection's distance from the beam's end to its nearest bolt line.
struct TBeamEnd {
    double distance = 0.0;  //!< [mm]
    double least = 0.0;     //!< [mm], 0: no bolt in the beam's web
};

/// Why the connection cannot be calculated, in the screen's language: the connecting
/// element (`part`, a reason naming it) reaching into a cut, or the bolt row of the bolts
/// `bolts` (a reason naming them) that stands too near a cut or the beam's end; empty
/// when every distance holds.
std::string WebRefusal(const zub::simpledetailing::TWebConnection& web, const TBeamEnd& end,
                       int part, int bolts);

/// WebRefusal of a joint to Eurocode 3 or DIN 18800: its connection `c` stands where
/// its position z puts it (the centre below the beam's middle), as the bearing checks
/// take it.
std::string WebRefusal(const TJoint& Joint, const TConnection& c);

/// Why the bolts of a plate or cleat leg cannot be calculated, in the screen's language:
/// the bolt row (a reason naming the bolts `bolts`) that stands too near an edge of its
/// own part, with the distance and the least; empty when every distance holds.
std::string EdgeRefusal(const zub::simpledetailing::TBoltEdges& edges, int bolts);

/// EdgeRefusal of the joint's first connection, a plate or a pair of cleats as its kind
/// asks (another is left to the checks that need it), under the library's design code.
std::string EdgeRefusal(const TJoint& Joint);

}  // namespace simple
