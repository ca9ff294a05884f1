// Slenderness of the column web: the component method needs a web that does not
// buckle in shear before it yields (d/tw ≤ 69ε, ENV 1993-1-1 J.3.5).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/section.h"
#include "engine/steps.h"

#include "common/sectionrules.h"

namespace zub::moment {

namespace {
constexpr int kTextHowToMend = 601;
}  // namespace

bool checkcolumn(std::int32_t& flag)
{
    // A welded web panel with shear buckling is designed for slender webs.
    if (general[gen::weldedPanel] == 1) return true;

    const sections::IPlates column{colonne(1), colonne(2), colonne(3), colonne(4), colonne(5), colonne(6),
                                   codes(2) != kRolledSection};
    const sections::WebSlenderness web = sections::columnWebSlenderness(column, general(93));
    if (!web.holds) {
        protocol::lineA(kLevelError, 531);
        protocol::lineA(kLevelError, 532);
        protocol::lineA(kLevelError, 8);
        // A web thick enough, or a column low enough, rounded the safe way.
        lineBounds({{37, true, web.leastTw}, {34, false, web.mostH}});
        lineInputs({4, 34, 36, 37, rootRecordOfColumn(), 44});
        protocol::lineA(kLevelInfo, kTextHowToMend);
        flag = 1;
        return false;
    }
    return true;
}

}  // namespace zub::moment
