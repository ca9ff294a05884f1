// Range checks of the joint's codes and switches, made right after the reader converts
// them; the ranges stand in the table of records (common/momentfile.h).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include "common/momentfile.h"

#include <vector>

namespace zub::moment {

// Every code is checked; each failing one writes its text (level 1) and text 601
// (level 3) and sets the flag. The read goes on only when all passed.
bool checkcodes(std::int32_t& flag)
{
    const std::vector<int> texts = momentfile::codeFaults(recordsRead());
    const momentfile::Source& file = recordsRead();
    for (int text : texts) {
        protocol::lineA(kLevelError, text);
        // The beam's or the column's code out of range because it names a tube.
        const int member = text == momentfile::recordOf(3)->text ? 3 : text == momentfile::recordOf(4)->text ? 4 : 0;
        if (member != 0 && momentfile::hollowSection(file.code(member)))
            protocol::lineA(kLevelError, momentfile::kTextHollowSection);
        protocol::lineA(kLevelInfo, momentfile::kTextHowToMend);
    }
    if (!texts.empty())
        flag = 1;
    return texts.empty();
}

}  // namespace zub::moment
