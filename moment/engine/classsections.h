// The beam and column sections as the classification and the curve see them: the same
// section routines with the same inputs as the driver's section step, so the plastic
// moments and second moments of area agree with the ones the note prints.
#pragma once

#include <cstdint>

namespace zub::moment {

struct SectionValues {
    double MRd = 0.0;  //!< M_Rd, moment resistance [N mm]
    double I = 0.0;    //!< I, second moment of area [mm4]
    double A = 0.0;    //!< A, area [mm2]
};

/// The beam, height and flange thicknesses projected square to its axis.
SectionValues beamSectionValues(std::int32_t& flag);
/// The column, both flanges alike.
SectionValues columnSectionValues(std::int32_t& flag);

}  // namespace zub::moment
