// Boundaries of the classification by stiffness, drawn from the beam (EC3 Annex J):
//   Sj,rig = 8 E Ib / Lb (braced frame) or 25 E Ib / Lb (unbraced frame)
//   Sj,pin = 0.5 E Ib / Lb
// in kNm/rad (E Ib / Lb in N mm, times 1e-6).
#pragma once

#include <cstdint>

namespace zub::moment {

/// Bracing code of the frame (record 177).
enum : std::int32_t { kBracedFrame = 1, kUnbracedFrame = 2 };

struct StiffnessBoundaries {
    double rigid = 0.0;   //!< Sj,rig [kNm/rad]
    double pinned = 0.0;  //!< Sj,pin [kNm/rad]
};

/// Boundaries for the beam's Ib [mm4] and Lb [mm]. A bracing code other than 1 takes
/// the unbraced frame's rigid boundary, the stricter of the two.
StiffnessBoundaries stiffnessBoundaries(double Ib, double Lb, std::int32_t bracing);

/// The stiffness modification factor eta of the boundary lines and the design curve:
/// 2 with a column, else 3.5 for a top cleat of code 1 with a bottom cleat of code 1
/// or 2, else 3.
double boundaryEta();

}  // namespace zub::moment
