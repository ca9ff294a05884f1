// The frame's bracing (record 177): 1 braced, 2 unbraced. The frame decides the
// over-strength factor of the flange welds and the rigid boundary of the classification,
// so every step must see one of the two. A file without the record (a joint whose
// bracing was never set writes none) or with another code is calculated as a braced
// frame, and the protocol and the note say so: stored joints keep calculating, and no
// step takes a factor left by an earlier joint.
#include "common/momentfile.h"
#include "engine/classboundaries.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include <string>

namespace zub::moment {

bool bracingTakenAsBraced()
{
    return general[gen::bracing] == kBracedFrame && !momentfile::bracingGiven(codeOf(177));
}

void derivebracing(bool report)
{
    if (momentfile::bracingGiven(general[gen::bracing]))
        return;
    general[gen::bracing] = momentfile::bracingTaken(general[gen::bracing]);
    if (report)
        protocol::lineFilled(kLevelWarning, {protocol::text::kBracingTaken, protocol::text::kBracingTaken + 1},
                             {std::to_string(codeOf(177))});
}

}  // namespace zub::moment
