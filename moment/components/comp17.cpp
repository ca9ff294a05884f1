// Beam web in transverse compression where the haunch flange meets the beam flange,
// component 17:
//   s'    = r, or √2·a of the flange-1 web weld of a welded section
//   beff  = tfh / sin(θ − α) + 5·(tf1 + s')   (+ 2·√2·aw,h when the haunch weld spreads)
//   dwb   = h − tf1 − tf2 − 2s
//   λp    = 0.93·√(beff·dwb·fywb / (E·tw²));  ρ = 1 for λp ≤ 0.673, else (1 − 0.22/λp)/λp
//   Fcwb,Rd = ρ·beff·tw·fywb·cos θ / (sin(θ − α)·γM0)   [N]
#include "engine/records.h"
#include "engine/steps.h"

#include <cmath>

namespace zub::moment {

void comp17() {
  if (logique(24) != 1) return;
  const double h = poutre(1), tf1 = poutre(6), tf2 = poutre(7), tw = poutre(8), r = poutre(9);
  const double fywb = general(79), s = general(88), alpha = general(91);
  const double tfh = jaret(4), awh = jaret(8), theta = jaret(9);
  const double sprime = r != 0.0 ? r : std::sqrt(2.0) * general(89);
  const double sinTA = std::sin(theta - alpha);
  double beff = tfh / sinTA + 5.0 * (tf1 + sprime);
  if (general[gen::haunchCode] == 2) beff += 2.0 * std::sqrt(2.0) * awh;
  const double dwb = h - tf1 - tf2 - 2.0 * s;
  const double lambdap = 0.93 * std::sqrt(beff * dwb * fywb / (E_steel * tw * tw));
  const double rho = lambdap <= 0.673 ? 1.0 : (1.0 - 0.22 / lambdap) / lambdap;
  const double FcwbRd = rho * beff * tw * fywb * std::cos(theta) / (sinTA * gamma(1));
  haunch(2) = FcwbRd;
  sprint(38) = FcwbRd;
  zut(17, 17, 1) = FcwbRd;
  sorties(1688) = lambdap;
  sorties(1689) = FcwbRd;
  ecritureoutdes();
}

}  // namespace zub::moment
