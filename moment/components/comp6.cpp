// Bolts in tension, component 6 (ENV 1993-1-1 table 6.5.3 and Annex J form. J.45;
// DIN 18800-1 element 809).
//
//   L_b   = grip + t_w,all + (t_n + t_h)/2         elongation length [mm]
//           grip: 2·t_p (splice with end plate), 2·t_a (splice with flange cleats),
//           t_fc + t_a + t_bp (column with flange cleats), t_fc + t_p + t_bp (column)
//   k6    = 1.6·A_s/L_b                             stiffness coefficient [mm]
//   B_t,Rd = 0.9·f_ub·A_s/γMb                       Eurocode 3 [N]
//   B_t,Rd = min(0.8·A_s·f_ub, π·(d/2)²·f_yb/1.1)/γMb   DIN 18800 [N]
//   component resistance: 4·B_t,Rd for an extended end plate, else 2·B_t,Rd [N]
#include "components/comp6.h"

#include "engine/records.h"

#include <algorithm>

namespace zub::moment {

double boltElongationLength(double grip, double twAll, double tn, double th) {
  return grip + twAll + (tn + th) / 2.0;
}

double boltStiffness(double As, double Lb) { return 1.6 * As / Lb; }

double boltTensionResistance(int model, double As, double d, double fub, double fyb,
                             double gammaMb, double pi) {
  if (model == 3) {
    const double shank = pi * (d / 2.0) * (d / 2.0) * fyb / 1.1;
    return std::min(0.8 * As * fub, shank) / gammaMb;
  }
  return 0.9 * fub * As / gammaMb;
}


void comp6() {
  const double tp = pdabout(3), tfc = colonne(3), ta = corn_s(4), tbp = general(98);
  const int columnCode = codes(2), endPlateCode = codes(3), cleatCode = codes(4);
  // The grip: what the bolt clamps between head and nut.
  double grip = 0.0;  // a splice without end plate or cleat of code 1 clamps nothing known
  if (columnCode == 0) {
    if (endPlateCode >= 1)
      grip = 2.0 * tp;
    else if (cleatCode == 1)
      grip = 2.0 * ta;
  } else {
    grip = cleatCode == 1 ? tfc + ta + tbp : tfc + tp + tbp;
  }
  const double Lb = boltElongationLength(grip, general(175), boulons(5), general(174));
  sorties(83) = Lb;
  sorties(2501) = Lb;

  const int model = param(5);
  if (model != 1 && model != 3) return;
  if (logique(23) == 1) {
    // Without any length the bolt would be infinitely stiff: it then adds no flexibility.
    if (Lb > 0.0) {
      ec3(6) = boltStiffness(boulons(1), Lb);
      sorties(84) = ec3(6);
    }
    ecritureoutdes();
  }
  if (logique(24) == 1) {
    const double Bt =
        boltTensionResistance(model, boulons(1), boulons(3), general(177), general(178), gamma(3),
                              param.pi);
    sprint(43) = Bt;
    sorties(22) = Bt;
    sprint(27) = endPlateCode == 1 ? 4.0 * Bt : 2.0 * Bt;
    zut(6, 6, 1) = 2.0 * Bt;
    ecritureoutdes();
  }
}

}  // namespace zub::moment
