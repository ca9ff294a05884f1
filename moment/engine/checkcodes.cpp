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
    for (int text : texts) {
        protocol::lineA(kLevelError, text);
        protocol::lineA(kLevelInfo, momentfile::kTextHowToMend);
    }
    if (!texts.empty())
        flag = 1;
    return texts.empty();
}

}  // namespace zub::moment
