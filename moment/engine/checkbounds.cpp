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

#include "common/boltholes.h"
#include "common/momentfile.h"
#include "common/momentgeometry.h"
#include "common/numtext.h"
#include "common/strengthrules.h"
#include "common/weldrules.h"

#include <array>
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

/// The records of the first read of the call, kept: the joint as its file gives it.
class KeptRecords final : public momentfile::Source {
public:
    bool given(int n) const override { return n >= 1 && n <= 300 && given_[static_cast<std::size_t>(n)]; }
    double value(int n) const override { return given(n) ? value_[static_cast<std::size_t>(n)] : 0.0; }
    double first(int n) const override { return given(n) ? first_[static_cast<std::size_t>(n)] : 0.0; }
    int switchValue(momentfile::Switch s) const override { return switches_[static_cast<std::size_t>(s)]; }
    void keep(const momentfile::Source& f)
    {
        for (int n = 1; n <= 300; ++n) {
            const auto k = static_cast<std::size_t>(n);
            given_[k] = f.given(n);
            value_[k] = f.value(n);
            first_[k] = f.first(n);
        }
        for (std::size_t s = 0; s < switches_.size(); ++s)
            switches_[s] = f.switchValue(static_cast<momentfile::Switch>(s));
    }

private:
    std::array<bool, 301> given_{};
    std::array<double, 301> value_{}, first_{};
    std::array<int, 6> switches_{};  // every momentfile::Switch
};

KeptRecords& kept()
{
    static KeptRecords records;
    return records;
}

}  // namespace

void keepRecordsAsGiven() { kept().keep(recordsRead()); }

const momentfile::Source& recordsAsGiven() { return kept(); }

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
    for (const momentfile::RecordFault& f : faults) {
        const momentfile::FaultWording said = momentfile::wordingOf(f, recordShown(f));
        protocol::lineFilled(kLevelError, said.texts, said.values);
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
    const std::optional<int> part = momentfile::weldsNotGiven(f);
    if (!part)
        return true;
    const momentfile::RecordFault welds{8, momentfile::recordOf(8)->what, momentfile::RecordFault::Why::NotPositive,
                                        formatShortest(f.first(8)), {}};
    protocol::lineFilled(kLevelError, {momentfile::kTextNoWelds, momentfile::kTextNoWelds + 1},
                         {recordShown(welds), welds.value, protocol::filled({*part})});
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
        }
    }
    if (!faults.empty())
        flag = 1;
    return faults.empty();
}

std::string inputsOf(std::span<const int> records)
{
    const momentfile::Source& f = recordsAsGiven();
    std::string list;
    for (int n : records) {
        const momentfile::Record* r = momentfile::recordOf(n);
        const double v = f.value(n);
        // A record of 0 that takes another's value (flange 2 takes flange 1's), or a
        // partial factor's own, or one of a part the file does not have, says nothing.
        if (r && v == 0.0 && (r->zeroTakes != 0 || r->standard > 0.0 || !momentfile::groupRead(r->group, f)))
            continue;
        const std::string value = r ? momentfile::valueText(*r, v) : formatShortest(v);
        list += (list.empty() ? "" : ", ") + protocol::filled({momentfile::geometrytext::kInput}, {recordNamed(n), value});
    }
    return list;
}

int rootRecordOfColumn() { return recordsAsGiven().value(38) != 0.0 ? 38 : 39; }

void lineInputs(std::span<const int> records)
{
    if (!records.empty())
        protocol::lineFilled(kLevelError, {momentfile::geometrytext::kInputs}, {inputsOf(records)});
}

namespace {

/// The bounds, then each bound that clears only with a second, typed together.
void lineBoundsWith(const std::vector<ClearingBound>& bounds,
                    const std::vector<std::pair<momentfile::Bound, momentfile::Bound>>& pairs)
{
    namespace gt = momentfile::geometrytext;
    const auto bound = [](int record, bool atLeast, double value) {
        return protocol::filled({atLeast ? gt::kAtLeast : gt::kAtMost}, {recordNamed(record), momentfile::millimetres(value)});
    };
    std::string list;
    for (const ClearingBound& b : bounds)
        list += (list.empty() ? "" : "; ") + bound(b.record, b.atLeast, b.value);
    for (const auto& [b, with] : pairs)
        list += (list.empty() ? "" : "; ") + protocol::filled({gt::kTogetherWith},
                                                             {bound(b.record, b.atLeast, b.value),
                                                              bound(with.record, with.atLeast, with.value)});
    if (!list.empty())
        protocol::lineFilled(kLevelError, {gt::kBounds}, {list});
}

}  // namespace

void lineBounds(const std::vector<ClearingBound>& bounds) { lineBoundsWith(bounds, {}); }

void lineBounds(const std::vector<ClearingBound>& bounds,
                const std::vector<std::pair<momentfile::Bound, momentfile::Bound>>& together)
{
    lineBoundsWith(bounds, together);
}

void lineFault(const momentfile::GeometryFault& fault)
{
    std::vector<std::string> values;
    for (const momentfile::Said& v : fault.values)
        values.push_back(v.record    ? recordNamed(v.record)
                         : v.wording ? protocol::filled({v.wording})
                                     : v.text);
    protocol::lineFilled(kLevelError, fault.texts, values);
}

bool checkgeometry(std::int32_t& flag)
{
    const holes::DesignCode code = param(5) == 3 ? holes::DesignCode::Din18800 : holes::DesignCode::Eurocode3;
    const std::vector<momentfile::GeometryFault> faults = momentfile::geometryFaults(recordsRead(), code, holes::bearingFormulaOf(param(5)));
    for (const momentfile::GeometryFault& f : faults) {
        lineFault(f);
        std::vector<ClearingBound> bounds;
        for (const momentfile::Bound& b : f.bounds)
            bounds.push_back({b.record, b.atLeast, b.value});
        lineBoundsWith(bounds, f.pairs);
        lineInputs(f.inputs);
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

bool checkstrengths(std::int32_t& flag)
{
    const bool din = param(5) == 3;
    const std::vector<momentfile::StrengthFault> faults = momentfile::strengthFaults(recordsRead(), din);
    for (const momentfile::StrengthFault& f : faults) {
        if (f.fu != 0)
            protocol::lineFilled(kLevelError, {momentfile::kTextYieldAboveTensile, momentfile::kTextYieldAboveTensile + 1},
                                 {recordNamed(f.fy), formatShortest(f.fyValue), recordNamed(f.fu), formatShortest(f.fuValue)});
        else
            protocol::lineFilled(kLevelError,
                                 {momentfile::kTextBeyondDinWelds, momentfile::kTextBeyondDinWelds + 1,
                                  momentfile::kTextBeyondDinWelds + 2},
                                 {recordNamed(f.fy), formatShortest(f.fyValue),
                                  formatFixed(welds::alphaW(f.fyValue), 3),
                                  formatFixed(welds::alphaWEnds(), 1)});
    }
    if (!faults.empty())
        flag = 1;
    return faults.empty();
}

}  // namespace zub::moment
