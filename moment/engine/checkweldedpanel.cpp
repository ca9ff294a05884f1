// Where a welded column web panel with shear buckling may be calculated.
#include "engine/protocol.h"
#include "engine/section.h"
#include "engine/steps.h"

namespace zub::moment {

// Only a welded column whose flanges act as a frame between stiffeners, in the EC3
// model and without flange cleats; otherwise text 8 (at level 3) and the read ends.
bool checkweldedpanel(std::int32_t& flag)
{
    const bool allowed = codes(2) == kWeldedSection && raid2(4) == 1 && param(5) == 1 &&
                         codes(4) == 0 && codes(5) == 0;
    if (!allowed) {
        protocol::lineA(kLevelInfo, 8);
        flag = 1;
        return false;
    }
    return true;
}

}  // namespace zub::moment
