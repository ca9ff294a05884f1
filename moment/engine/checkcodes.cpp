// Range checks of the joint's codes and switches, made right after the reader converts
// them; the ranges stand in the table of records (common/momentfile.h).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include "common/momentfile.h"
#include "common/stiffenerlayout.h"

#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kTextHaunchLayout = 880;    // record, value; 881 follows
constexpr int kTextNoHaunch = 881;        // record, value, record, first, last code
constexpr int kTextPlainLayout = 882;     // record, value; 883 follows
constexpr int kTextHaunchGiven = 883;     // record, value, record, first, last code, record

// A stiffener layout belongs to a joint with a haunch or to one without (the one layout
// table): the levels of the one count from the haunch's flange, and its compression
// stiffener is no column flange's for the effective lengths. Of the other joint it
// describes stiffeners that are not there.
bool checklayout(std::int32_t& flag)
{
    const momentfile::Source& file = recordsRead();
    const int layout = file.code(11), haunch = file.code(15);
    if (layout == 0 || stiffeners::fitsHaunch(layout, haunch != 0))
        return true;
    const stiffeners::Codes fit = stiffeners::codesOf(haunch != 0);
    const std::string layoutRecord = recordNamed(11), haunchRecord = recordNamed(15);
    if (haunch == 0)
        protocol::lineFilled(kLevelError, {kTextHaunchLayout, kTextNoHaunch},
                             {layoutRecord, std::to_string(layout), haunchRecord, std::to_string(haunch), "11",
                              std::to_string(fit.first), std::to_string(fit.last)});
    else
        protocol::lineFilled(kLevelError, {kTextPlainLayout, kTextHaunchGiven},
                             {layoutRecord, std::to_string(layout), haunchRecord, std::to_string(haunch), "11",
                              std::to_string(fit.first), std::to_string(fit.last), "15"});
    protocol::lineA(kLevelInfo, momentfile::kTextHowToMend);
    flag = 1;
    return false;
}

}  // namespace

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
    if (!texts.empty()) {
        flag = 1;
        return false;
    }
    return checklayout(flag);
}

}  // namespace zub::moment
