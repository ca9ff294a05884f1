// Range checks of the joint's codes, made right after the reader converts them.
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/steps.h"

namespace zub::moment {

namespace {

// Protocol text 601 follows every failing code: what to do about it.
constexpr int kTextHowToMend = 601;

struct CodeCheck {
    int text;        // protocol text of the failing code
    int record;      // record of the data file (0: a star key, below)
    int lowest;
    int highest;
};

// One row per code, in the order the protocol lists them.
constexpr CodeCheck kRecordChecks[] = {
    {604, 3, 0, 2},   {605, 4, 0, 2},   {606, 5, 0, 5},   {607, 6, 0, 3},
    {608, 7, 0, 3},   {609, 8, 0, 1},   {610, 9, 0, 1},   {611, 10, 0, 4},
    {612, 11, 0, 27}, {613, 12, 0, 1},  {614, 13, 0, 3},  {615, 14, 0, 2},
    {616, 15, 0, 2},  {617, 16, 0, 1},  {618, 17, 0, 2},  {619, 18, 0, 1},
    {620, 174, 0, 2}, {621, 181, 0, 3},
};

}  // namespace

// Every code is checked; each failing one writes its text (level 1) and text 601
// (level 3) and sets the flag. The read goes on only when all passed.
bool checkcodes(std::int32_t& flag)
{
    bool ok = true;
    auto fail = [&](int text) {
        protocol::lineA(kLevelError, text);
        protocol::lineA(kLevelInfo, kTextHowToMend);
        flag = 1;
        ok = false;
    };

    // Joint configuration: |record 2| ≤ 5 (the mirrored passes carry negative values).
    const std::int64_t configuration = codeOf(2);
    if (configuration < -5 || configuration > 5) fail(603);

    for (const CodeCheck& c : kRecordChecks) {
        const std::int32_t code = codeOf(c.record);
        bool bad = code < c.lowest || code > c.highest;
        if (c.record == 6 && code == 2) bad = true;  // a top flange cleat has no kind 2
        if (bad) fail(c.text);
    }

    auto outside = [](std::int32_t v, int lowest, int highest) { return v < lowest || v > highest; };
    if (outside(general[gen::designProc], 1, 3)) fail(622);
    if (outside(general[gen::weldDesign], 1, 2)) fail(623);
    if (outside(general[gen::momentSign], 1, 4)) fail(624);
    return ok;
}

}  // namespace zub::moment
