// Beam flange and web in compression, component 7 (ENV 1993-1-1 Annex J, J.3.5.7):
//   Fc,fb,Rd = Mc,Rd / (h − (tf1 + tf2)/2)  [N]
// Mc,Rd is the design moment resistance of the beam section square to its axis. With a
// haunch the haunch components take the compression, so the beam does not limit it.
#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

void comp7(std::int32_t& flag) {
  if (logique(24) != 1) return;  // the beam adds no flexibility to the joint
  // In the negative pass a haunch has been merged into a deeper beam: the section that
  // resists is the beam's own.
  const bool merged = general[gen::savedHaunch] != 0;
  const double hh = jaret(1);  // h_h, haunch depth [mm]
  if (merged) {
    poutre(1) -= hh;
    general(92) = poutre(1);
  }
  auto restore = [&] {
    if (merged) {
      poutre(1) += hh;
      general(92) = poutre(1);
    }
  };
  double h = 0, t1 = 0, t2 = 0;  // section height and flange thicknesses square to the axis [mm]
  talphab(general(92), poutre(6), poutre(7), general(91), h, t1, t2);
  double McRd = 0, I = 0, A = 0;  // [N mm], [mm4], [mm2]
  profil(h, poutre(3), poutre(4), t1, t2, poutre(8), general(82), general(83), general(79),
         poutre(9), general(89), general(90), codes(1), gamma(1), flag, McRd, I, A);
  if (flag != 0) {
    restore();
    return;
  }
  const double tf1 = poutre(6), tf2 = poutre(7);
  const double FcfbRd =
      general[gen::haunchCode] == 0 ? McRd / (poutre(1) - (tf1 + tf2) / 2.0) : kNoLimit;  // [N]
  restore();
  general.beamres(0, 0) = FcfbRd;
  sprint(28) = FcfbRd;
  zut(7, 7, 1) = FcfbRd;
  sorties(1441) = McRd;
  sorties(2521) = McRd;
  sorties(1442) = FcfbRd;
  sorties(2522) = FcfbRd;
  ecritureoutdes();
}

}  // namespace zub::moment
