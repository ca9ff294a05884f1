// Bolts of the top flange cleat in bearing on the cleat's leg, component 10: the leg
// in tension, with the end distance e_b towards its free end, and its net and gross
// sections (formulas in cleatbolts.cpp).
//
//   N_net = 0.9 (b − 2 d0) t fu / γMb,   N_pl = b t fy / γM0
//   F_Rd  = min(Fb,Rd, N_net, N_pl)  [N]
#include "components/cleatrecords.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

namespace {
constexpr int kTextNoDiameter = 614;
constexpr int kTextNoHole = 643;
constexpr int kTextNoHoleMend = 644;
}  // namespace

void comp10(std::int32_t& flag)
{
    const double pbar = topMeanPitch();
    sorties(1621) = pbar;
    if (!cleatModel())
        return;
    const double t = corn_s(5), fu = general(127), fy = general(125), b = corn_s(7);
    BearingPlate p = cleatBolts(param(6), pbar, t, fu);
    p.end = general(137);  // e_b
    p.withEnd = true;
    if (logique(23) == 1) {
        if (p.d <= 0.0) {
            protocol::lineA(kLevelError, kTextNoDiameter);
            flag = 1;
            return;
        }
        const BearingStiffness s = bearingStiffness(p);
        ec3(10) = s.k;
        sorties(1622) = s.kb1;
        sorties(1623) = s.kb2;
        sorties(1624) = s.kt;
        sorties(1625) = s.kb;
        sorties(1626) = s.ktlim;
        sorties(1627) = s.k;
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        if (soudure(6) == 0.0 && p.d == 0.0) {
            protocol::lineA(kLevelError, kTextNoHole);
            protocol::lineA(kLevelError, kTextNoHoleMend);
            flag = 1;
            return;
        }
        holeDiameter();
        p.d0 = soudure(6);
        const BearingResistance r = bearingResistance(p, gamma(3));
        const double d0 = p.d0;
        const double Nnet = 0.9 * (b - 2.0 * d0) * t * fu / gamma(3);
        const double Npl = b * t * fy / gamma(1);
        const double FRd = std::min({r.FbRd, Nnet, Npl});
        sprint(31) = FRd;
        sorties(1632) = FRd;
        sorties(1628) = r.endTerm;
        sorties(1629) = r.pitchTerm;
        sorties(1630) = r.boltTerm;
        sorties(1631) = r.alpha;
        sorties(1663) = r.FbRd;
        sorties(1664) = std::min(Nnet, Npl);
        ecritureoutdes();
    }
}

}  // namespace zub::moment
