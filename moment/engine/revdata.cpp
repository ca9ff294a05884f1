// The joint turned upside down for the negative moment: the tension side of the
// negative moment becomes the tension side of a positive one, so the mirrored joint
// is calculated like any joint under positive moment.
//
//   c    = cos α;  h_b := c·h_b (+ c·h_h with a haunch, which becomes part of the beam)
//   X    = h_b/c                         mirrored beam depth in the plane of the joint [mm]
//   α    := −α
//   n    = first k with p_k = 0 (10 when all nine pitches are given)
//   A    = e_1 + p_1 + … + p_(n−1)       last bolt row below the top of the plate [mm]
//   e_p  := h_p − X − e_p                the old bottom overhang is the new top one [mm]
//   e_1  := h_p − A                      the last row becomes the first [mm]
//   p_k  := p_(n−k), k = 1..n−1          pitches reversed
//   d_s  := X − (t1 + t2)/2              when the tension stiffener moves to the other flange
#include "engine/mirror.h"
#include "engine/steps.h"

#include <cmath>
#include <cstdlib>

namespace zub::moment {

namespace {

// The stiffener arrangement of the mirrored joint, and whether the stiffener distance
// d_s is measured anew (the tension stiffener now lies at the other flange) or the
// arrangement becomes additional column stiffeners.
struct StiffenerMirror {
    int code;
    bool newDistance;
    bool asAdditional;
};

StiffenerMirror mirroredStiffeners(int old)
{
    switch (old) {
    case 1: case 15: return {2, true, false};
    case 2: case 17: return {1, false, false};
    case 3: case 18: return {4, false, false};
    case 4: case 19: return {3, false, false};
    case 5: case 20: return {5, false, false};
    case 6: case 21: return {9, false, false};
    case 7: case 22: return {8, false, false};
    case 8: case 23: return {7, false, false};
    case 9: case 24: return {6, false, false};
    case 10: case 25: return {11, false, false};
    case 11: case 26: return {10, false, false};
    case 12: return {13, true, false};
    case 13: return {12, false, false};
    case 14: return {14, false, false};
    case 16: return {2, false, true};
    case 27: return {5, false, true};
    default: return {old, false, false};
    }
}

}  // namespace

void revdata()
{
    // 1 the beam, with the haunch as part of a deeper beam
    const double alpha = general(91);
    const double c = std::cos(alpha);
    poutre(1) = c * poutre(1);
    if (general[gen::haunchCode] != 0) {
        general[gen::savedHaunch] = general[gen::haunchCode];
        poutre(1) += c * jaret(1);
        general[gen::haunchCode] = 0;
    }
    general(92) = poutre(1);
    const double X = poutre(1) / c;
    // 2
    general(91) = -alpha;
    // 3 a joint at the column end becomes one on a continuous column
    const int config = param(1);
    if (codes(2) != 0 && std::abs(config) > 2)
        param(1) = (config < 0 ? -1 : 1) * (std::abs(config) - 2);
    // 4, 5 bolt rows and the kind of plate. A joint without end plate keeps none: it
    // has no rows to mirror and must not become a flush plate of no size.
    if (codes(3) != 0) {
        double p[9];
        for (int k = 1; k <= 9; ++k)
            p[k - 1] = general(102 + k);
        mirrorBoltRows(pdabout(1), X, pdabout(8), general(102), p);
        for (int k = 1; k <= 9; ++k)
            general(102 + k) = p[k - 1];
        codes(3) = general(102) < pdabout(8) ? 1 : 2;
    }
    // 6 stiffeners
    const StiffenerMirror s = mirroredStiffeners(codes(9));
    codes(9) = s.code;
    if (s.newDistance)
        raid1(5) = X - (poutre(6) + poutre(7)) / 2.0;
    if (s.asAdditional) {
        general[gen::extraStiffeners] = 1;
        ist_c(1) = raid1(6);     // t_s
        ist_c(2) = raid1(3);     // a_s
        ist_c(3) = general(92);
    }
    // 7 the forces of the negative load case, as read (kN, kNm)
    if (general[gen::givenForces] == 2) {
        force(1) = nforce(4);
        force(2) = nforce(5);
        force(3) = nforce(6);
        force(4) = nforce(1);
        force(5) = nforce(2);
        force(6) = nforce(3);
        force(7) = -general(185);
        force(8) = -general(186);
        force(9) = general(187);
        force(10) = -general(188);
        force(12) = -general(190);
        force(11) = general(189);
    }
}

}  // namespace zub::moment
