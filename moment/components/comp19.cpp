// Beam flange and web in compression at the beam's second flange, component 19: the
// compression zone of the spring model at the flange that component 7 does not take,
// the beam section turned upside down (ENV 1993-1-1 Annex J, J.3.5.7):
//   Fc,fb,Rd' = Mc,Rd' / (h - (tf1 + tf2)/2)  [N]
// Mc,Rd' is the design moment resistance of the section with its flanges exchanged.
#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

void comp19(std::int32_t& flag)
{
    if (logique(24) != 1)
        return;  // the beam adds no flexibility to the joint
    double h = 0, t2 = 0, t1 = 0;  // section height and flange thicknesses square to the axis [mm]
    talphab(general(92), poutre(7), poutre(6), general(91), h, t2, t1);
    double McRd = 0, I = 0, A = 0;  // [N mm], [mm4], [mm2]
    profil(h, poutre(4), poutre(3), t2, t1, poutre(8), general(83), general(82), general(79),
           poutre(9), general(90), general(89), codes(1), gamma(1), flag, McRd, I, A);
    if (flag != 0)
        return;
    const double tf1 = poutre(6), tf2 = poutre(7);
    const double FcfbRd = McRd / (poutre(1) - (tf1 + tf2) / 2.0);  // [N]
    sprint(40) = FcfbRd;
    zut(19, 19, 1) = FcfbRd;
}

}  // namespace zub::moment
