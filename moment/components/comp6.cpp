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

#include <algorithm>
#include <numbers>

double boltElongationLength(double grip, double twAll, double tn, double th) {
  return grip + twAll + (tn + th) / 2.0;
}

double boltStiffness(double As, double Lb) { return 1.6 * As / Lb; }

double boltTensionResistance(int model, double As, double d, double fub, double fyb,
                             double gammaMb) {
  if (model == 3) {
    const double shank = std::numbers::pi * (d / 2.0) * (d / 2.0) * fyb / 1.1;
    return std::min(0.8 * As * fub, shank) / gammaMb;
  }
  return 0.9 * fub * As / gammaMb;
}
