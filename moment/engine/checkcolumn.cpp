// Slenderness of the column web: the component method needs a web that does not
// buckle in shear before it yields (d/tw ≤ 69ε, ENV 1993-1-1 J.3.5).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/section.h"
#include "engine/steps.h"

#include "common/momentgeometry.h"

#include <cmath>
#include <numbers>

namespace zub::moment {

namespace {
constexpr int kTextHowToMend = 601;
}  // namespace

bool checkcolumn(std::int32_t& flag)
{
    // A welded web panel with shear buckling is designed for slender webs.
    if (general[gen::weldedPanel] == 1) return true;

    const double h = colonne(1), tf = colonne(3), tw = colonne(4), r = colonne(5), a = colonne(6);
    // Clear web depth: d = h − 2(tf + r) rolled, d = h − 2tf − 2√2·a welded.
    const double d = codes(2) == kRolledSection
                         ? h - 2.0 * (tf + r)
                         : h - 2.0 * tf - 2.0 * std::numbers::sqrt2 * a;
    const double eps = std::sqrt(235.0 / general(93));
    if (d / tw > 69.0 * eps) {
        protocol::lineA(kLevelError, 531);
        protocol::lineA(kLevelError, 532);
        protocol::lineA(kLevelError, 8);
        // A web thick enough, t_w >= d / (69 eps), or a column low enough, h <= 69 eps t_w
        // + (h - d), rounded the safe way.
        lineBounds({{37, true, momentfile::roundedBound(d / (69.0 * eps), true)},
                    {34, false, momentfile::roundedBound(69.0 * eps * tw + (h - d), false)}});
        lineInputs({4, 34, 36, 37, rootRecordOfColumn(), 44});
        protocol::lineA(kLevelInfo, kTextHowToMend);
        flag = 1;
        return false;
    }
    return true;
}

}  // namespace zub::moment
