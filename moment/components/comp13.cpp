// Bolts of the bottom flange cleat in bearing on the cleat's leg, component 13: the
// leg in compression, so no end distance and no net section (formulas in
// cleatbolts.cpp).
//
//   N_pl = b t fy / γM0,   F_Rd = min(Fb,Rd, N_pl)  [N]
#include "components/cleatrecords.h"
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

void comp13(std::int32_t&)
{
    const double pbar = bottomMeanPitch();
    sorties(1633) = pbar;
    if (!cleatModel())
        return;
    const double t = corn_i(5), fu = general(152), fy = general(150), b = corn_i(7);
    BearingPlate p = cleatBolts(param(7), pbar, t, fu);
    if (logique(23) == 1) {
        const BearingStiffness s = bearingStiffness(p);
        ec3(13) = s.k;
        sorties(1634) = s.kb2;
        sorties(1635) = s.kt;
        sorties(1636) = s.kb;
        sorties(1637) = s.ktlim;
        sorties(1638) = s.k;
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        holeDiameter();
        p.d0 = soudure(6);
        const BearingResistance r = bearingResistance(p, gamma(3));
        const double Npl = b * t * fy / gamma(1);
        const double FRd = std::min(r.FbRd, Npl);
        sprint(34) = FRd;
        sorties(1639) = r.pitchTerm;
        sorties(1640) = r.boltTerm;
        sorties(1641) = r.alpha;
        sorties(1642) = FRd;
        sorties(1665) = r.FbRd;
        sorties(1666) = Npl;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
