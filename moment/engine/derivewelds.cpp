// Throats of the welds of the beam to the end plate (or to the column flange).
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include "common/numtext.h"

#include <algorithm>

namespace zub::moment {

namespace {
// Smallest fillet-weld throat the joint is designed with [mm].
constexpr double kMinimumThroat = 3.0;
}  // namespace

// a1 = record 120, a2 = record 209 (else a1), a3 = record 121. Without any given throat
// they default to half the plates they join, as read: a1 = tf1/2, a2 = tf2/2 (tf1 when
// tf2 is not given), a3 = tw/2. Each is at least 3 mm. Where the throats are checked
// rather than designed, the protocol says that the defaults were taken and which: the
// verdict then rests on them, not on what the file gave.
void derivewelds()
{
    double a1 = rdat(120);
    double a2 = rdat(209) != 0.0 ? rdat(209) : a1;
    double a3 = rdat(121);
    bool defaults = false;
    if (a1 == 0.0 && a2 == 0.0 && a3 == 0.0) {
        const double tf1 = rdat(22);
        const double tf2 = rdat(205) != 0.0 ? rdat(205) : tf1;
        const double tw = rdat(23);
        a1 = 0.5 * tf1;
        a2 = 0.5 * tf2;
        a3 = 0.5 * tw;
        defaults = true;
    }
    a1 = std::max(a1, kMinimumThroat);
    a2 = std::max(a2, kMinimumThroat);
    a3 = std::max(a3, kMinimumThroat);
    if (defaults && general[gen::weldDesign] == 1)
        protocol::lineFilled(kLevelWarning, {protocol::text::kDefaultThroats, protocol::text::kDefaultThroats + 1},
                             {formatShortest(a1), formatShortest(a2), formatShortest(a3)});
    soudure(2) = a1;
    soudure(3) = a2;
    soudure(4) = a3;
    soudure(1) = a1;
}

}  // namespace zub::moment
