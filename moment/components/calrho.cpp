// Reduction factor omega of the column web for its interaction with the shear in the
// web panel (ENV 1993-1-1 Annex J, table J.3; EN 1993-1-8 table 6.3).
//
//   x  = beff·twc/Avc
//   ω1 = 1/√(1 + 1.3·x²)        ω2 = 1/√(1 + 5.2·x²)
//   0 ≤ β ≤ 0.5:  ω = 1
//   0.5 < β ≤ 1:  ω = ω1 + 2(1 − β)(1 − ω1)
//   1 < β < 2:    ω = ω1 + (β − 1)(ω2 − ω1)
//   β ≥ 2:        ω = ω2 (β is capped at 2, so ω keeps its value there)
//   β < 0:        ω = 1
// twc the column's own web thickness, Avc its shear area [mm, mm²].
#include <cmath>

#include "components/contraintesnormales.h"
#include "engine/records.h"

namespace zub::moment {

double omegaFactor(double beta, double beff, double twc, double Avc) {
  const double x = beff * twc / Avc;
  const double omega1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
  const double omega2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
  const double tol = kTolerance;
  if (beta <= 0.5) return 1.0;  // negative beta included
  if (beta <= 1.0) return omega1 + 2.0 * (1.0 - beta) * (1.0 - omega1);
  if (beta < 2.0 - tol) return omega1 + (beta - 1.0) * (omega2 - omega1);
  return omega2;
}

void calrho(double& beta, double& beff, double& omega) {
  omega = omegaFactor(beta, beff, colonne(4), colonne(8));
}

}  // namespace zub::moment
