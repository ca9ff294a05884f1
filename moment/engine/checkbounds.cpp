// The reader's checks of the records it takes, from the one table of records that the
// program's import reads too (common/momentfile.h): each record under the condition it
// is read, against the bound of its kind, and those the components need positive
// against 0 and the least value of their kind (a part of a real joint is not thinner,
// smaller or weaker than that). The bounds and their reasons stand in
// common/jointbounds.h.
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"

#include "common/momentfile.h"
#include "common/numtext.h"

#include <string>
#include <vector>

namespace zub::moment {

namespace {

/// The records of the data file last read, as the table's checks ask for them.
class ReadRecords final : public momentfile::Source {
public:
    bool given(int n) const override { return recordGiven(n); }
    double value(int n) const override { return recordGiven(n) ? rdat(n) : 0.0; }
    double first(int n) const override { return recordGiven(n) ? input(n) : 0.0; }
    int switchValue(momentfile::Switch s) const override { return switchField(s); }
};

}  // namespace

const momentfile::Source& recordsRead()
{
    static const ReadRecords records;
    return records;
}

namespace {

// A record as a reason names it: its number, and on an English screen the record
// table's name after it ("51 (end plate thickness)"). The table's names are English
// only; any other screen shows the number, which the file's own line carries.
std::string recordShown(int number, const char* what)
{
    std::string shown = std::to_string(number);
    if (upper(charact.text(51, 52)) == "UK")  // the file is found without regard to case
        shown += std::string(" (") + what + ")";
    return shown;
}

std::string recordShown(const momentfile::RecordFault& f) { return recordShown(f.number, f.what); }

bool refuse(const std::vector<momentfile::RecordFault>& faults, std::int32_t& flag)
{
    using Why = momentfile::RecordFault::Why;
    for (const momentfile::RecordFault& f : faults) {
        const std::string number = recordShown(f);
        switch (f.why) {
            case Why::NotPositive:
                protocol::lineFilled(kLevelError, {momentfile::kTextNotPositive}, {number, f.value});
                break;
            case Why::Beyond:
                protocol::lineFilled(kLevelError, {momentfile::kTextBeyond, momentfile::kTextNoSuchValue},
                                     {number, f.value, f.bound});
                break;
            case Why::Below:
                protocol::lineFilled(kLevelError, {momentfile::kTextBelow, momentfile::kTextNoSuchValue},
                                     {number, f.value, f.bound});
                break;
        }
    }
    if (!faults.empty())
        flag = 1;
    return faults.empty();
}

}  // namespace

bool checkcomplete(std::int32_t& flag)
{
    const std::vector<int> missing = momentfile::missingRecords(recordsRead());
    if (missing.empty())
        return true;
    // Each by its number and, on an English screen, by what it is: a list of numbers
    // alone tells no one which parts the file lacks.
    std::string numbers;
    for (int n : missing)
        numbers += (numbers.empty() ? " " : ", ") + recordNamed(n);
    protocol::lineText(kLevelError, momentfile::kTextIncomplete, numbers);
    protocol::lineA(kLevelInfo, momentfile::kTextHowToMend);
    flag = 1;
    return false;
}

bool checkwelds(std::int32_t& flag)
{
    const momentfile::Source& f = recordsRead();
    if (!momentfile::beamWelded(f) || f.code(8) == 1)
        return true;
    const momentfile::RecordFault welds{8, momentfile::recordOf(8)->what, momentfile::RecordFault::Why::NotPositive,
                                        formatShortest(f.first(8)), {}};
    const int part = f.code(5) != 0 ? momentfile::kTextToEndPlate : momentfile::kTextToColumn;
    protocol::lineFilled(kLevelError, {momentfile::kTextNoWelds, momentfile::kTextNoWelds + 1},
                         {recordShown(welds), welds.value, protocol::filled({part})});
    flag = 1;
    return false;
}

std::string recordNamed(int number)
{
    const momentfile::Record* r = momentfile::recordOf(number);
    return r ? recordShown(number, r->what) : std::to_string(number);
}

bool checkpositive(std::int32_t& flag)
{
    return refuse(momentfile::positiveFaults(recordsRead()), flag);
}

bool checkholes(std::int32_t& flag)
{
    using Why = momentfile::HoleFault::Why;
    const std::vector<momentfile::HoleFault> faults = momentfile::holeFaults(recordsRead());
    for (const momentfile::HoleFault& f : faults) {
        const std::string hole = std::to_string(f.hole);
        switch (f.why) {
            case Why::Pitch:
            case Why::Edge: {
                const momentfile::RecordFault named{f.number, f.what, momentfile::RecordFault::Why::Below, f.value, f.least};
                const bool pitch = f.why == Why::Pitch;
                protocol::lineFilled(kLevelError,
                                     {pitch ? momentfile::kTextHolesOverlap : momentfile::kTextHolePastEdge,
                                      pitch ? momentfile::kTextHolesOverlapEnd : momentfile::kTextHolePastEdgeEnd},
                                     {recordShown(named), f.value, f.least, hole});
                break;
            }
            case Why::Gauge:
                protocol::lineFilled(kLevelError, {momentfile::kTextGauge, momentfile::kTextHolesOverlapEnd},
                                     {f.records, f.value, f.least, hole});
                break;
            case Why::LastEdge:
                protocol::lineFilled(kLevelError, {momentfile::kTextLastRowEdge, momentfile::kTextHolePastEdgeEnd},
                                     {f.records, f.value, f.least, hole});
                break;
        }
    }
    if (!faults.empty())
        flag = 1;
    return faults.empty();
}

void noteRowsEnd()
{
    if (const auto end = momentfile::endPlateRowsEnd(recordsRead()))
        protocol::lineFilled(kLevelWarning, {momentfile::kTextRowsEnd},
                             {std::to_string(end->record), std::to_string(end->rows)});
}

bool checkbounds(std::int32_t& flag)
{
    return refuse(momentfile::boundFaults(recordsRead()), flag);
}

}  // namespace zub::moment
