// Bolts of a flange cleat's leg on the beam: bearing and shear (ENV 1993-1-1 Annex J,
// form. J.46 and J.47; table 6.5.3).
//
// Bearing stiffness [mm]:
//   kb1 = 0.25 e/d + 0.5           (towards the free end; only where the cleat is in tension)
//   kb2 = 0.25 p̄/d + 0.375         (1.25 when p̄ = 0)
//   kt  = 1.5 t/16                 (16 mm the diameter of an M16 bolt)
//   kb  = min(kb1, kb2, 1.25),  kt,lim = min(kt, 2.5)
//   k   = 24 n kb kt,lim d fu / E  (two bolts a row)
// Bearing resistance [N]:
//   α    = min(e/(3 d0), p̄/(3 d0) − 1/4, fub/fu, 1)   (pitch term 1 when p̄ = 0)
//   Fb,Rd = 5 n α fu d t / γMb     (2.5 α fu d t / γMb per bolt, two bolts a row)
#include "components/flangecleat.h"

#include "components/cleatrecords.h"
#include "engine/records.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

double meanPitch(int n, const double p[9])
{
    if (n <= 0)
        return 0.0;  // no rows: the bearing components give 0
    if (n == 1)
        return p[0];
    double sum = 0.0;
    for (int k = 1; k <= std::min(n - 1, 9); ++k)
        sum += p[k - 1];
    return sum / (n - 1);
}

BearingStiffness bearingStiffness(const BearingPlate& p)
{
    BearingStiffness s;
    if (p.d <= 0.0)
        return s;  // no bolt: no factors, no stiffness
    s.kb1 = 0.25 * p.end / p.d + 0.5;
    s.kb2 = p.pbar == 0.0 ? 1.25 : 0.25 * p.pbar / p.d + 0.375;
    s.kt = 1.5 * p.t / 16.0;
    s.kb = p.withEnd ? std::min({s.kb1, s.kb2, 1.25}) : std::min(s.kb2, 1.25);
    s.ktlim = std::min(s.kt, 2.5);
    s.k = 24.0 * p.n * s.kb * s.ktlim * p.d * p.fu / E_steel;
    return s;
}

BearingResistance bearingResistance(const BearingPlate& p, double gammaMb)
{
    BearingResistance r;
    r.endTerm = p.end / (3.0 * p.d0);
    r.pitchTerm = p.pbar == 0.0 ? 1.0 : p.pbar / (3.0 * p.d0) - 0.25;
    r.boltTerm = p.fub / p.fu;
    r.alpha = p.withEnd ? std::min({r.endTerm, r.pitchTerm, r.boltTerm, 1.0})
                        : std::min({r.pitchTerm, r.boltTerm, 1.0});
    r.FbRd = 5.0 * p.n * r.alpha * p.fu * p.d * p.t / gammaMb;
    return r;
}

double shearFactor(double fyb, double tolerance, bool& known)
{
    known = true;
    for (double grade : {240.0, 300.0, 360.0, 640.0})
        if (std::abs(fyb - grade) < tolerance)
            return 0.6;
    for (double grade : {320.0, 400.0, 480.0, 900.0})
        if (std::abs(fyb - grade) < tolerance)
            return 0.5;
    known = false;
    return 0.5;
}

void boltsInShear(int n, int stiffnessSlot, int resistanceSlot, int stiffnessReport,
                  int resistanceReport, bool reportUnknownGrade)
{
    bool known = true;
    const double f = shearFactor(soudure(8), crsss(1), known);
    if (!known && reportUnknownGrade)
        sorties(2601) = 1.0;
    if (!cleatModel())
        return;
    const double d = soudure(5), fub = soudure(7), As = soudure(9);
    if (logique(23) == 1) {
        ec3(stiffnessSlot) = n * d * d * fub / E_steel;
        sorties(stiffnessReport) = ec3(stiffnessSlot);
        ecritureoutdes();
    }
    if (logique(24) == 1) {
        sprint(resistanceSlot) = f * 2.0 * n * fub * As / gamma(3);
        sorties(resistanceReport) = sprint(resistanceSlot);
        ecritureoutdes();
    }
}

}  // namespace zub::moment
