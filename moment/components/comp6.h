// Bolts in tension (component 6): tension resistance of one bolt and the stiffness of
// a bolt row.
#pragma once

namespace zub::moment {

/// Elongation length L_b = grip + t_w,all + (t_n + t_h)/2 [mm].
double boltElongationLength(double grip, double twAll, double tn, double th);

/// k6 = 1.6·A_s/L_b [mm].
double boltStiffness(double As, double Lb);

/// B_t,Rd of one bolt [N]: model 1 (Eurocode 3) 0.9·f_ub·A_s/γMb; model 3 (DIN 18800)
/// min(0.8·A_s·f_ub, π·(d/2)²·f_yb/1.1)/γMb, with the library's value of π.
double boltTensionResistance(int model, double As, double d, double fub, double fyb,
                             double gammaMb, double pi);

/// The component as the driver calls it, on the working records.
void comp6();

}  // namespace zub::moment
