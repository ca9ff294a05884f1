// The flange cleats' bolt holes as the file places them (common/cleatholes.h): a hole a
// bolt cannot be put in, or nearer an edge or the next hole than the code allows, gives
// the cleat's T-stub and the bolts' bearing an m, an e or an alpha of 0 or below and the
// joint a moment resistance below 0. Refused before the components take it, naming the
// records and the values that clear it.
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include "common/cleatholes.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kTextRecordPlaces = 850;   // record, value
constexpr int kTextRecordsPlace = 851;   // records
constexpr int kTextTopCleat = 852;
constexpr int kTextBottomCleat = 853;
constexpr int kTextHoles = 854;          // 854 .. 860, the cleat: CleatFault::Hole in order
constexpr int kTextFrom = 861;           // 861 .. 870, the distance: CleatFault::From in order
constexpr int kTextLeastOfD0 = 871;      // factor, least, hole record
constexpr int kTextLeastHeel = 872;      // 872 .. 874, least, records: Heel, Root, Weld
constexpr int kTextAtLeast = 875;        // value
constexpr int kTextAtMost = 876;         // value
constexpr int kTextRecordAtLeast = 877;  // record, value
constexpr int kTextRecordAtMost = 878;   // record, value
constexpr int kTextEither = 879;         // record, greatest value, record, least value
constexpr int kTextOrTogether = 961;     // the one bound, the bounds typed together
constexpr int kTextTogether = 962;       // the bounds typed together
constexpr int kTextRecordLeast = 963;    // record, value: a bound among others
constexpr int kTextRecordMost = 964;     // record, value
constexpr int kTextAnd = 965;            // what joins the bounds typed together

using Fault = momentfile::CleatFault;

/// "35, 75", "69, 78, 83 to 85, 92": the records, a run of three and more as its ends.
std::string recordList(std::vector<int> records)
{
    std::sort(records.begin(), records.end());
    std::string text;
    for (std::size_t i = 0; i < records.size();) {
        std::size_t j = i;
        while (j + 1 < records.size() && records[j + 1] == records[j] + 1)
            ++j;
        const auto add = [&text](int n) { text += (text.empty() ? "" : ", ") + std::to_string(n); };
        add(records[i]);
        if (j >= i + 2) {
            text += " to " + std::to_string(records[j]);
        } else if (j == i + 1) {
            add(records[j]);
        }
        i = j + 1;
    }
    return text;
}

std::string mm(double v) { return momentfile::millimetres(v); }

/// A record's value beside the distance it places `distance` short of `least`: where the
/// record is that distance, with the decimals that show it short.
std::string shortOf(double value, double distance, double least)
{
    return value == distance ? momentfile::millimetresShortOf(value, least) : mm(value);
}

/// "record 73 (...) at least 452.8 mm and record 35 (...) at least 452.8 mm".
std::string togetherText(const std::vector<Fault::Bound>& bounds)
{
    std::string text;
    for (const Fault::Bound& b : bounds)
        text += (text.empty() ? "" : " " + protocol::filled({kTextAnd}) + " ") +
                protocol::filled({b.atLeast ? kTextRecordLeast : kTextRecordMost}, {recordNamed(b.record), mm(b.value)});
    return text;
}

std::string boundsText(const Fault& f)
{
    if (!f.together.empty()) {
        if (f.bounds.empty())
            return protocol::filled({kTextTogether}, {togetherText(f.together)});
        return protocol::filled({kTextOrTogether}, {togetherText({f.bounds.front()}), togetherText(f.together)});
    }
    const Fault::Bound& b = f.bounds.front();
    if (f.bounds.size() == 2) {
        const Fault::Bound& other = f.bounds.back();
        return protocol::filled({kTextEither}, {recordNamed(b.record), mm(b.value), recordNamed(other.record),
                                                mm(other.value)});
    }
    if (f.records.size() == 1 && f.records.front() == b.record)
        return protocol::filled({b.atLeast ? kTextAtLeast : kTextAtMost}, {mm(b.value)});
    return protocol::filled({b.atLeast ? kTextRecordAtLeast : kTextRecordAtMost}, {recordNamed(b.record), mm(b.value)});
}

std::string leastText(const Fault& f)
{
    using Least = Fault::Least;
    switch (f.least) {
        case Least::Edge:
        case Least::Pitch:
        case Least::Gauge:
            return protocol::filled({kTextLeastOfD0}, {formatShortest(f.factor), mm(f.leastValue),
                                                       std::to_string(f.leastRecords.back())});
        case Least::Heel:
        case Least::Root:
        case Least::Weld:
            return protocol::filled({kTextLeastHeel + static_cast<int>(f.least) - static_cast<int>(Least::Heel)},
                                    {mm(f.leastValue), recordList(f.leastRecords)});
    }
    return {};
}

}  // namespace

bool checkcleats(std::int32_t& flag)
{
    const spacing::Code code = param(5) == 3 ? spacing::Code::DIN : spacing::Code::EC3;
    const std::vector<Fault> faults = momentfile::cleatFaults(recordsRead(), code);
    for (const Fault& f : faults) {
        const std::string opening =
            f.records.size() == 1
                ? protocol::filled({kTextRecordPlaces},
                                   {recordNamed(f.records.front()),
                                    shortOf(recordsRead().value(f.records.front()), f.distance, f.leastValue)})
                : protocol::filled({kTextRecordsPlace}, {recordList(f.records)});
        const std::string cleat = protocol::filled({f.top ? kTextTopCleat : kTextBottomCleat});
        const std::string hole = protocol::filled({kTextHoles + static_cast<int>(f.hole)}, {cleat});
        const std::string from =
            protocol::filled({kTextFrom + static_cast<int>(f.from)}, {momentfile::millimetresShortOf(f.distance, f.leastValue)});
        protocol::lineOwn(kLevelError, opening + " " + hole + " " + from + " " + leastText(f) + " " + boundsText(f));
    }
    if (!faults.empty())
        flag = 1;
    return faults.empty();
}

}  // namespace zub::moment
