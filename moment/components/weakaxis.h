// Column connected on its weak axis (component 20): the web's plastic mechanisms and
// the table of stiffness coefficients.
#pragma once

#include "common/weakaxistable.h"

namespace zub::moment {

// The table of stiffness coefficients, which the program's form asks too.
using weakaxis::jointNumber;
using weakaxis::kWeakAxisTable;
using weakaxis::lookUpWeakAxisStiffness;
using weakaxis::WeakAxisLookup;

/// The column web and the end plate (mm, N/mm²).
struct WeakAxisWeb {
    double h = 0.0, tf = 0.0, tw = 0.0, r = 0.0;  //!< column depth, flange, web, root radius [mm]
    double fy = 0.0;                              //!< f_y of the web [N/mm²]
    double hp = 0.0, e1 = 0.0;                    //!< end-plate depth, first bolt row [mm]
    double dw = 0.0;                              //!< across points of head and nut [mm]
};

struct WeakAxisMechanisms {
    bool valid = true;  //!< false when the loaded area is as wide as the web or wider
    double N1 = 0.0, N2 = 0.0, N3 = 0.0, F = 0.0;  //!< [N]
};

/// The mechanisms of the web under a loaded area b1 × c1 [mm].
WeakAxisMechanisms weakAxisMechanisms(const WeakAxisWeb& w, double b1, double c1, double pi);

}  // namespace zub::moment
