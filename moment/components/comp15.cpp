// Bolts of the bottom flange cleat in bearing on the beam's compression flange,
// component 15: no end distance (formulas in cleatbolts.cpp); F_Rd = Fb,Rd [N].
#include "components/cleatrecords.h"
#include "engine/steps.h"

namespace zub::moment {

void comp15(std::int32_t&)
{
    if (!cleatModel())
        return;
    BearingPlate p = cleatBolts(param(7), bottomMeanPitch(), poutre(6), general(85));
    if (logique(23) == 1) {
        const BearingStiffness s = bearingStiffness(p);
        ec3(15) = s.k;
        sorties(1654) = s.kb2;
        sorties(1655) = s.kt;
        sorties(1656) = s.kb;
        sorties(1657) = s.ktlim;
        sorties(1658) = s.k;
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        holeDiameter();
        p.d0 = soudure(6);
        const BearingResistance r = bearingResistance(p, gamma(3));
        sprint(36) = r.FbRd;
        sorties(1659) = r.pitchTerm;
        sorties(1660) = r.boltTerm;
        sorties(1661) = r.alpha;
        sorties(1662) = r.FbRd;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
