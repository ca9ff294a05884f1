// Throats of the welds of the beam to the end plate (or to the column flange).
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include "common/momentgeometry.h"
#include "common/numtext.h"

namespace zub::moment {

// a1 = record 120, a2 = record 209 (else a1), a3 = record 121. Without any given throat
// they default to half the plates they join, as read: a1 = tf1/2, a2 = tf2/2 (tf1 when
// tf2 is not given), a3 = tw/2. Each is at least 3 mm (common/momentgeometry.h, where
// the reader's checks of the bolts beside the welds take them too). Where the throats
// are checked rather than designed, the protocol says that the defaults were taken and
// which: the verdict then rests on them, not on what the file gave.
void derivewelds()
{
    const momentfile::Throats t = momentfile::weldThroats(recordsRead());
    if (t.defaults && general[gen::weldDesign] == 1)
        protocol::lineFilled(kLevelWarning, {protocol::text::kDefaultThroats, protocol::text::kDefaultThroats + 1},
                             {formatShortest(t.a1), formatShortest(t.a2), formatShortest(t.a3)});
    soudure(2) = t.a1;
    soudure(3) = t.a2;
    soudure(4) = t.a3;
    soudure(1) = t.a1;
}

}  // namespace zub::moment
