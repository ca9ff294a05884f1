// Flange cleat in bending, component 9: the leg of the top flange cleat bolted to the
// column flange as an equivalent T-stub with one row of two bolts (ENV 1993-1-1
// Annex J, fig. J.30, form. J.44).
//
//   leff = ba/2                          effective length [mm]
//   m'   = L1 − e − t2/2,  n' = min(e, 1.25 m'),  ew = dw/4
//   gap g ≤ 0.4 t1:  m = L1 − e − t2 − 0.8 r     (to the root of the angle)
//   gap g > 0.4 t1:  m = m'                      (to the middle of the other leg)
// Stiffness [mm]:
//   small gap  k9 = 0.85 leff t1³ / m³
//   large gap  k9 = 0.85 leff (t1³ + t2³) / (2 m³)
// Resistance [N]:
//   Mpl,Rd = 0.25 leff t1² fy1 / γM0   (large gap: 0.25 leff (t1² fy1 + t2² fy2) / (2 γM0))
//   n  = min(1.25 m, e)
//   F1 = 4 Mpl,Rd / m   (alternative: (8n − 2ew) Mpl,Rd / (2mn − ew (m + n)))
//   F2 = (2 Mpl,Rd + 2 Bt,Rd n) / (m + n)
//   F3 = 2 Bt,Rd
//   FRd = min(F1, F2, F3)
//
// A distance m of zero or below puts the bolt at or behind the other leg: the T-stub
// has no lever, so the joint is refused with a protocol line and its value.
#include "components/flangecleat.h"

#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

namespace {
constexpr int kTextNoLever = 780;    // "Flange cleat in bending: distance m <= 0 ..."
constexpr int kTextDistanceM = 781;  // "Distance m    ="
}  // namespace

CleatTStub cleatTStub(const CleatLeg& c)
{
    CleatTStub s;
    s.leff = c.ba / 2.0;
    s.mPrime = c.L1 - c.e - c.t2 / 2.0;
    s.nPrime = std::min(c.e, 1.25 * s.mPrime);
    s.ew = c.dw / 4.0;
    s.smallGap = c.g <= 0.4 * c.t1;
    s.m = s.smallGap ? c.L1 - c.e - c.t2 - 0.8 * c.r : s.mPrime;
    return s;
}

double cleatStiffness(const CleatLeg& c, const CleatTStub& s)
{
    const double m3 = s.m * s.m * s.m;
    if (s.smallGap)
        return 0.85 * s.leff * c.t1 * c.t1 * c.t1 / m3;
    return 0.85 * s.leff * (c.t1 * c.t1 * c.t1 + c.t2 * c.t2 * c.t2) / (2.0 * m3);
}

CleatResistance cleatResistance(const CleatLeg& c, const CleatTStub& s, double BtRd,
                                double gammaM0, bool alternative)
{
    CleatResistance r;
    r.MplRd = s.smallGap ? 0.25 * s.leff * c.t1 * c.t1 * c.fy1 / gammaM0
                         : 0.25 * s.leff * (c.t1 * c.t1 * c.fy1 + c.t2 * c.t2 * c.fy2) / (2.0 * gammaM0);
    const double m = s.m;
    r.n = std::min(1.25 * m, c.e);
    const double n = r.n, ew = s.ew;
    r.F1 = alternative ? (8.0 * n - 2.0 * ew) * r.MplRd / (2.0 * m * n - ew * (m + n))
                       : 4.0 * r.MplRd / m;
    r.F2 = (2.0 * r.MplRd + 2.0 * BtRd * n) / (m + n);
    r.F3 = 2.0 * BtRd;
    r.FRd = std::min({r.F1, r.F2, r.F3});
    return r;
}

void comp9(std::int32_t& flag)
{
    CleatLeg c;
    c.L1 = corn_s(1);
    c.t1 = corn_s(4);
    c.t2 = corn_s(5);
    c.r = corn_s(3);
    c.ba = corn_s(6);
    c.e = corn_s(8);
    c.g = corn_s(9);
    c.fy1 = general(124);
    c.fy2 = general(125);
    c.dw = boulons(7) != 0.0 ? boulons(7) : boulons(6);
    const CleatTStub s = cleatTStub(c);
    charge(4) = s.mPrime;
    charge(5) = s.nPrime;
    mod_ruine(12) = s.ew;
    sorties(1562) = c.e;
    sorties(1564) = s.leff;
    sorties(2564) = s.leff;
    sorties(2561) = s.mPrime;
    sorties(2562) = s.nPrime;
    sorties(2563) = s.ew;

    const int model = param(5);
    if (model != 1 && model != 3)
        return;
    if (s.m <= 0.0) {
        protocol::lineA(kLevelError, kTextNoLever);
        protocol::lineG(kLevelError, kTextDistanceM, s.m);
        flag = 1;
        return;
    }
    mod_ruine(9) = s.m;
    sorties(1561) = s.m;
    if (logique(23) == 1) {
        ec3(9) = cleatStiffness(c, s);
        sorties(1569) = ec3(9);
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        const double BtRd = sprint(43);
        const CleatResistance r = cleatResistance(c, s, BtRd, gamma(1), logique(22) == 1);
        mod_ruine(10) = r.n;
        sorties(1563) = r.n;
        mod_ruine(6) = r.F1;
        mod_ruine(7) = r.F2;
        mod_ruine(8) = r.F3;
        sorties(1565) = r.MplRd;
        sorties(1566) = r.F1;
        sorties(1567) = r.F2;
        sprint(30) = r.FRd;
        sorties(1568) = r.FRd;
        sorties(12) = 2.0 * BtRd;
        ecritureoutdes();
    }
}

}  // namespace zub::moment
