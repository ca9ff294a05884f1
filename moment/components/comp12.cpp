// Bolts of the top flange cleat in bearing on the beam's tension flange, component 12
// (formulas in cleatbolts.cpp), with the end distance of the flange beyond the bolts:
//
//   e = L2 − g − (pt(1) + … + pt(9)) − e_b  [mm],   F_Rd = Fb,Rd  [N]
#include "components/cleatrecords.h"
#include "engine/steps.h"

namespace zub::moment {

void comp12(std::int32_t&)
{
    if (!cleatModel())
        return;
    BearingPlate p = cleatBolts(param(6), topMeanPitch(), poutre(7), general(86));
    double pitches = 0.0;
    for (int k = 128; k <= 136; ++k)
        pitches += general(k);
    p.end = corn_s(2) - corn_s(9) - pitches - general(137);
    p.withEnd = true;
    if (logique(23) == 1) {
        const BearingStiffness s = bearingStiffness(p);
        ec3(12) = s.k;
        sorties(1643) = s.kb1;
        sorties(1644) = s.kb2;
        sorties(1645) = s.kt;
        sorties(1646) = s.kb;
        sorties(1647) = s.ktlim;
        sorties(1648) = s.k;
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        holeDiameter();
        p.d0 = soudure(6);
        const BearingResistance r = bearingResistance(p, gamma(3));
        sprint(33) = r.FbRd;
        sorties(1649) = r.endTerm;
        sorties(1650) = r.pitchTerm;
        sorties(1651) = r.boltTerm;
        sorties(1652) = r.alpha;
        sorties(1653) = r.FbRd;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
