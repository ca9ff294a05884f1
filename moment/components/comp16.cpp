// Haunch flange in compression, component 16:
//   beff,h = min(bfh, 42·tfh·√(235/fyh))        [mm]
//   Fh,Rd  = beff,h · tfh · fyh · cos θ / γM0     [N]
// θ the angle of the haunch flange.
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

void comp16() {
  if (logique(24) != 1) return;
  const double tfh = jaret(4), bfh = jaret(5), fyh = jaret(6), theta = jaret(9);
  const double limit = 42.0 * tfh * std::sqrt(235.0 / fyh);
  const double beffh = std::min(bfh, limit);
  const double FhRd = beffh * tfh * fyh * std::cos(theta) / gamma(1);
  haunch(1) = FhRd;
  sprint(37) = FhRd;
  zut(16, 16, 1) = FhRd;
  sorties(1684) = limit;
  sorties(1685) = bfh;
  sorties(1686) = beffh;
  sorties(1687) = FhRd;
  ecritureoutdes();
}

}  // namespace zub::moment
