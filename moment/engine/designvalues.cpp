// The joint's design values for its design procedure, from the moment resistance of the
// assembly MjRd,0 and, where the flange welds were checked, the moment they carry
// Mw,Rd (both N mm):
//   1, elastic global analysis:  MjRd = min(2/3·MjRd,0, Mw,Rd),  elastic limit = MjRd
//   2, rigid-plastic analysis:   MjRd = min(MjRd,0, Mw,Rd),      elastic limit = min(2/3·MjRd,0, Mw,Rd)
//   3, elastic-plastic analysis: MjRd = MjRd,0,                  elastic limit = 2/3·MjRd,0
//      (the third checks the weld throats against the moment instead)
// Without welds checked (a joint whose beam is not welded, or a pass that designs the
// throats) the weld term drops out: the two thirds of the elastic analysis hold for
// every joint, not only for one whose welds were given.
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/weldsgovern.h"

#include <algorithm>
#include <limits>

namespace zub::moment {

void designvalues()
{
    const double MjRd0 = courbes(6);  // [N mm]
    const bool weldsChecked = codes(6) != 0 && general[gen::weldDesign] == 1;
    if (codes(6) == 0)
        courbes(11) = 0.0;
    const double Mw = weldsChecked ? courbes(11) : std::numeric_limits<double>::infinity();  // [N mm]
    const double elastic = elasticLimit(MjRd0, Mw);  // [N mm]
    switch (general[gen::designProc]) {
        case 1:
            courbes(10) = elastic;
            courbes(5) = elastic;
            break;
        case 2:
            courbes(10) = std::min(MjRd0, Mw);
            courbes(5) = elastic;
            break;
        default:
            courbes(10) = MjRd0;
            courbes(5) = elasticLimit(MjRd0, std::numeric_limits<double>::infinity());
            break;
    }
}

}  // namespace zub::moment
