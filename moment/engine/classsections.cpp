/*
 * Both functions pass stored beam or column data to profil and return its moment resistance,
 * second moment of area and area, leaving flag for the caller to check.
 */
#include "engine/classsections.h"

#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

SectionValues beamSectionValues(std::int32_t& flag)
{
    double h = 0.0, t1 = 0.0, t2 = 0.0;  // height and flange thicknesses square to the axis [mm]
    // talphab must run first, because its h, t1 and t2 are profil's inputs.
    talphab(general(92), poutre(6), poutre(7), general(91), h, t1, t2);
    SectionValues s;
    profil(h, poutre(3), poutre(4), t1, t2, poutre(8), general(82), general(83), general(79),
           poutre(9), general(89), general(90), codes(1), gamma(1), flag, s.MRd, s.I, s.A);
    return s;
}

SectionValues columnSectionValues(std::int32_t& flag)
{
    SectionValues s;
    // Width and thickness are each passed twice, so both column flanges use colonne(2) and
    // colonne(3).
    profil(colonne(1), colonne(2), colonne(2), colonne(3), colonne(3), colonne(4), general(95),
           general(95), general(93), colonne(5), colonne(6), colonne(6), codes(2), gamma(1), flag,
           s.MRd, s.I, s.A);
    return s;
}

}  // namespace zub::moment
