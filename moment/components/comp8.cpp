// Beam web in tension, component 8 (ENV 1993-1-1 Annex J, J.3.5.8), at each bolt row
// alone and each group of rows of an end plate:
//   Ft,wb,Rd = beff,t,wb · twb · fy,wb / γM0  [N]
// with beff,t,wb the governing effective length of the end plate's T-stub of the row or
// group. The extension row of an extended plate lies outside the beam and is not carried
// by its web.
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>

namespace zub::moment {

void comp8() {
  if (logique(24) != 1) return;
  if (codes(3) < 1 || codes(5) >= 1) return;  // bolted end plates without bottom cleat only
  const double twb = poutre(8), fywb = general(79), gM0 = gamma(1);
  const int nt = std::clamp<int>(param(3), 0, 19);
  auto Ftwb = [&](double beff) { return beff * twb * fywb / gM0; };
  int r0 = 1;
  if (codes(3) == 1) {
    general.beamres(1, 0) = kNoLimit;
    zut(8, 1, 1) = kNoLimit;
    r0 = 2;
  }
  for (int r = r0; r <= nt; ++r) {
    general.beamres(r, 0) = Ftwb(general.tstubleff(r, 0));
    zut(8, r, 1) = general.beamres(r, 0);
  }
  for (int i = 1; i <= nt; ++i)
    for (int j = 1; j <= nt; ++j) general.beamres(i, j) = 0.0;
  for (int i = r0; i <= nt - 1; ++i)
    for (int j = i + 1; j <= nt; ++j) general.beamres(i, j) = Ftwb(general.tstubleff(i, j));
  // Entries that are no group, or a group without a length, never govern.
  for (int i = 1; i <= nt; ++i)
    for (int j = 1; j <= nt; ++j) {
      if (general.beamres(i, j) == 0.0) general.beamres(i, j) = kNoLimit;
      zut(8, i, j + 1) = general.beamres(i, j);
    }
  for (int r = 1; r <= std::min(nt, 10); ++r) sorties(1500 + r) = general.beamres(r, 0);
  for (int i = 1; i <= std::min(nt, 10); ++i)
    for (int j = i + 1; j <= std::min(nt, 10); ++j)
      sorties(1510 + 10 * (i - 1) - i * (i - 1) / 2 + (j - i)) = general.beamres(i, j);
  ecritureoutdes();
}

}  // namespace zub::moment
