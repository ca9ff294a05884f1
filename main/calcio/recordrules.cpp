#include "recordrules.h"

#include "interfacefile.h"
#include "interfacewriter.h"
#include "momentrecords.h"

#include "model/boltdata.h"
#include "model/checktext.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/pitchlabels.h"
#include "model/plate.h"

#include "common/momentfile.h"
#include "common/momentgeometry.h"
#include "common/momentmirror.h"
#include "common/numtext.h"
#include "common/textlines.h"
#include "common/weldrules.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace mf = zub::momentfile;
using checktext::Sub;

namespace {

char decimalSign()
{
    const std::string sign = LangText("CheckData", "DecimalSign");
    return sign == "," ? ',' : '.';
}

std::string protocolText(int n) { return std::string(zub::trim(LangText("OutputProtocol", std::to_string(n)))); }

/// The protocol texts joined as the library joins them, filled with `values`; the
/// library's "Data error: " left out, as the check heads the line with its own word.
std::string worded(const std::vector<int>& texts, const std::vector<std::string>& values)
{
    std::string wording;
    for (int n : texts)
        if (const std::string part = protocolText(n); !part.empty())
            wording += (wording.empty() ? "" : " ") + part;
    std::string said = zub::withValues(wording, values);
    const std::string noBeam = protocolText(mf::geometrytext::kNoBeam);
    if (const auto colon = noBeam.find(": "); colon != std::string::npos && said.starts_with(noBeam.substr(0, colon + 2)))
        said.erase(0, colon + 2);
    return said;
}

/// The form's own detailing rules that find what the reader's rule `reason` finds, by
/// their keys (TDetailingResult::Rules): the wrench's room beside a flange, a web or a
/// row is more than the weld's, the root's or the holes' alone.
std::vector<std::string> formRulesOf(int reason)
{
    namespace gt = mf::geometrytext;
    std::vector<const char*> keys;
    switch (reason) {
        case gt::kRowInFlangeWeld: keys = {"Eep1", "Eep2", "Eep4", "Eep6", "Eep15", "Eep16", "Eep17"}; break;
        case gt::kPitch: keys = {"Eep5"}; break;
        case gt::kBeamWebWeld: keys = {"Eep8", "Eep10"}; break;
        case gt::kColumnRoot: keys = {"Eep9", "Eep10"}; break;
        case gt::kColumnEdge: keys = {"Eep12", "Eep14", "Eep21"}; break;
        case gt::kLastEdge: keys = {"Eep18"}; break;
        case gt::kPlateEnd: keys = {"Eep19", "Eep20"}; break;
        default: break;
    }
    return {keys.begin(), keys.end()};
}

std::string member(const char* which, const std::string& symbol)
{
    return LangText("MainInput", which) + " " + symbol;
}

/// The records of `file` that the library refuses before it places the bolts: not
/// given, not above 0, beyond their bounds, or making holes overlap or reach past an
/// edge.
std::set<int> recordsNotTaken(const mf::DataFile& file)
{
    std::set<int> records;
    for (const int n : mf::missingRecords(file))
        records.insert(n);
    for (const auto& faults : {mf::positiveFaults(file), mf::boundFaults(file)})
        for (const mf::RecordFault& f : faults)
            records.insert(f.number);
    for (const mf::HoleFault& f : mf::holeFaults(file)) {
        if (f.why == mf::HoleFault::Why::Gauge)
            records.insert({50, 55});
        else
            records.insert(f.number);
        records.insert(f.hole);
    }
    return records;
}

/// True when the rule that found `f` works with one of `records`: its inputs, the
/// records it names and bounds, and, of a bolt row, every row above it (a row lies its
/// pitches below the first), of the beam, its inclination.
bool takesAny(const mf::GeometryFault& f, const std::set<int>& records)
{
    if (records.empty())
        return false;
    std::set<int> taken(f.inputs.begin(), f.inputs.end());
    for (const mf::Said& v : f.values)
        if (v.record)
            taken.insert(v.record);
    for (const mf::Bound& b : f.bounds)
        taken.insert(b.record);
    for (const auto& [b, with] : f.pairs)
        taken.insert({b.record, with.record});
    constexpr int firstRow = 57, lastPitch = 66;
    const auto deepest = std::find_if(taken.rbegin(), taken.rend(), [](int n) { return n >= firstRow && n <= lastPitch; });
    if (deepest != taken.rend())
        for (int n = firstRow; n < *deepest; ++n)
            taken.insert(n);
    if (taken.count(20) || taken.count(22) || taken.count(205))
        taken.insert(56);
    return std::any_of(taken.begin(), taken.end(), [&records](int n) { return records.count(n) > 0; });
}

}  // namespace

TRecordField RecordField(int n, const TJointData& joint)
{
    const std::string beam = LangText("MainInput", "Beam"), column = LangText("MainInput", "Column");
    const std::string endPlate = LangText("ComponentInput", "EndPlate");
    const auto onPlate = [&](std::string label, double sign = 1.0) {
        return TRecordField{"SheetEndPlate", endPlate, std::move(label), sign};
    };
    switch (n) {
        // A switch of the star lines (the design procedure) is the general data's.
        case 0: return {"TabSheetGeneral", LangText("MainInput", "General"), LangText("MainInput", "General")};
        case 2: return {"TabSheetGeneral", LangText("MainInput", "General"), LangText("ComponentInput", "Configuration")};
        case 3: return {"TabSheetMembers", beam, beam};
        case 20: return {"TabSheetMembers", beam, member("Beam", "h")};
        case 21: return {"TabSheetMembers", beam, member("Beam", "b")};
        case 22: return {"TabSheetMembers", beam, member("Beam", "t" + Sub("f"))};
        case 23: return {"TabSheetMembers", beam, member("Beam", "t" + Sub("w"))};
        case 4:
        case 220: return {"TabSheetMembers", column, column};
        case 34: return {"TabSheetMembers", column, member("Column", "h")};
        case 35: return {"TabSheetMembers", column, member("Column", "b")};
        case 36: return {"TabSheetMembers", column, member("Column", "t" + Sub("f"))};
        case 37: return {"TabSheetMembers", column, member("Column", "t" + Sub("w"))};
        case 38: return {"TabSheetMembers", column, member("Column", "r")};
        case 39: return {"TabSheetMembers", column, member("Column", "a")};
        case 48: return {"TabSheetMembers", column, member("Column", "e" + Sub("c"))};
        case 5:
        case 12: return {"TabSheetConnection", LangText("MainInput", "Conn"), LangText("ComponentInput", "Connection")};
        case 8: return {"SheetWelds", LangText("ComponentInput", "Welds"), LangText("ComponentInput", "Welds")};
        case 120: return {"SheetWelds", LangText("ComponentInput", "Welds"), "a" + Sub("f")};
        case 121: return {"SheetWelds", LangText("ComponentInput", "Welds"), "a" + Sub("w")};
        case 177: return {"TabSheetGeneral", LangText("MainInput", "General"), LangText("MainInput", "Bracing")};
        case 14: return {"TabSheetForces", LangText("Detailing", "Forces"), LangText("MainInput", "Loading")};
        case 15:
            return {"SheetHaunch", LangText("ComponentInput", "Haunch"), LangText("ComponentInput", "Haunch")};
        case 156: return {"TabSheetForces", LangText("Detailing", "Forces"), "M" + Sub("b1")};
        case 256:
            return {"TabSheetForces", LangText("Detailing", "Forces"),
                    LangText("Results", "NegMoment") + ": M" + Sub("b1")};
        case 49: return onPlate(LangText("Plate", "Height"));
        case 50: return onPlate(LangText("Plate", "Width"));
        case 51: return onPlate(LangText("Plate", "Thickness"));
        // The form gives the plate's projection above the beam as e = -ep.
        case 52: return onPlate("e", -1.0);
        case 55: return onPlate(GridEntryName(gridHorizontal, 0, 2));
        default: break;
    }
    if (n >= 57 && n <= 66) {
        const int rows = joint.ep && joint.ep->Bolts ? joint.ep->Bolts->n1 : 0;
        return onPlate(GridEntryName(gridVertical, n - 57, rows));
    }
    return onPlate(RecordWords(n));
}

std::string RecordWords(int n)
{
    return mf::recordOf(n) ? LangText("MomentRecords", std::to_string(n)) : std::to_string(n);
}

namespace {

/// A record's value as its field holds it, in mm with the screen's decimal sign.
std::string fieldValue(const TRecordField& field, double value) { return FieldBoundValue(field.sign * value); }

}  // namespace

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Whether `text` at `at` starts with `word`, whatever the case of its letters.
bool startsWithWord(const std::string& text, std::size_t at, const std::string& word)
{
    if (word.empty() || text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

/// The end of the digits from `at`, or `at` where none stand there.
std::size_t digitsEnd(const std::string& text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

/// The end of the record numbers from `at`: a number (after a bracket of its own, which
/// stays), then more joined by ", " or by a word ("to", "and"); `at` where none starts.
std::size_t numbersEnd(const std::string& text, std::size_t at)
{
    std::size_t first = at < text.size() && text[at] == '(' ? at + 1 : at;
    std::size_t end = digitsEnd(text, first);
    if (end == first)
        return at;
    for (;;) {
        std::size_t next = end;
        if (text.compare(next, 2, ", ") == 0) {
            next += 2;
        } else if (next < text.size() && text[next] == ' ') {
            std::size_t word = next + 1;
            while (word < text.size() && text[word] >= 'a' && text[word] <= 'z')
                ++word;
            if (word == next + 1 || word >= text.size() || text[word] != ' ')
                return end;
            next = word + 1;
        } else {
            return end;
        }
        const std::size_t more = digitsEnd(text, next);
        if (more == next)
            return end;
        end = more;
    }
}

}  // namespace

std::string InPageWords(const std::string& said, const TJointData& joint)
{
    // The word for one record or for several, then the numbers, then the library's own
    // description of them in brackets, which goes; each number becomes its field's label.
    const std::string one = LangText("CheckData", "RecordWord"), several = LangText("CheckData", "RecordsWord");
    if (one.empty() || several.empty())
        return said;
    std::string words;
    std::size_t at = 0;
    while (at < said.size()) {
        std::size_t numbers = std::string::npos;
        for (const std::string* word : {&several, &one})
            if (startsWithWord(said, at, *word) && said.compare(at + word->size(), 1, " ") == 0) {
                numbers = at + word->size() + 1;
                break;
            }
        const std::size_t numbersStop = numbers == std::string::npos ? numbers : numbersEnd(said, numbers);
        if (numbers == std::string::npos || numbersStop == numbers) {
            words += said[at++];
            continue;
        }
        for (std::size_t i = numbers; i < numbersStop;) {
            if (!isDigit(said[i])) {
                words += said[i++];
                continue;
            }
            const std::size_t stop = digitsEnd(said, i);
            // No record has more than three digits; a longer number is not one.
            if (stop - i <= 3)
                words += RecordField(std::stoi(said.substr(i, stop - i)), joint).label;
            else
                words += said.substr(i, stop - i);
            i = stop;
        }
        at = numbersStop;
        // The library's description in brackets: " (" up to its ")", with no bracket inside.
        if (said.compare(at, 2, " (") == 0) {
            const std::size_t close = said.find_first_of("()", at + 2);
            if (close != std::string::npos && said[close] == ')')
                at = close + 1;
        }
    }
    return words;
}

std::string RecordBoundText(const TRecordField& field, bool atLeast, double value)
{
    const bool least = field.sign > 0.0 ? atLeast : !atLeast;
    return FieldBoundText(field.label, least, field.sign * value);
}

namespace {

/// The bounds of a refusal as the check says them ("...; h at least 250 mm; e at most 20
/// mm together with p1 at least 80 mm"), each alone then each pair that clears only with
/// its second, and the fields with the values they name.
struct TTypedBounds {
    std::string typed;
    std::vector<std::pair<std::string, std::string>> bounds;
};
TTypedBounds typedBounds(const std::vector<mf::Bound>& alone,
                         const std::vector<std::pair<mf::Bound, mf::Bound>>& together, const TJointData& joint)
{
    TTypedBounds r;
    for (const mf::Bound& b : alone) {
        const TRecordField field = RecordField(b.record, joint);
        r.typed += (r.typed.empty() ? "" : "; ") + RecordBoundText(field, b.atLeast, b.value);
        r.bounds.emplace_back(field.label, fieldValue(field, b.value));
    }
    for (const auto& [b, with] : together) {
        const TRecordField first = RecordField(b.record, joint), second = RecordField(with.record, joint);
        r.typed += (r.typed.empty() ? "" : "; ") +
                   worded({mf::geometrytext::kTogetherWith},
                          {RecordBoundText(first, b.atLeast, b.value), RecordBoundText(second, with.atLeast, with.value)});
        r.bounds.emplace_back(first.label, fieldValue(first, b.value));
        r.bounds.emplace_back(second.label, fieldValue(second, with.value));
    }
    return r;
}

/// The reader's findings in the library's words, its records named by number.
std::vector<TRecordFinding> inLibraryWords(TTable& table, TJointData& joint, const std::optional<TTable::TBuffer>& image)
{
    std::vector<TRecordFinding> findings;
    if (joint.Framing != 2)
        return findings;
    std::string text;
    {
        // The record as the form would store it, for the writing alone.
        std::optional<TTable::TBuffer> stood;
        if (image) {
            stood = table.CopyBuffer();
            table.RestoreBuffer(*image);
        }
        try {
            // A member whose material lacks its strengths still has its places.
            text = MomentInterfaceText(table, joint, /*forPlaces=*/true);
        } catch (const EInterfaceFileFinding& e) {
            // What the writer refuses to give the library is the check's to say.
            findings.push_back(e.Finding());
        } catch (const EInterfaceFileError&) {
        } catch (...) {
            if (stood)
                table.RestoreBuffer(*stood);
            throw;
        }
        if (stood)
            table.RestoreBuffer(*stood);
    }
    if (text.empty())
        return findings;
    const mf::DataFile file(text);
    const auto named = [&joint](int n) {
        return std::to_string(n) + " (" + RecordField(n, joint).label + ")";
    };
    const auto add = [&](int record, std::string said, std::vector<std::pair<std::string, std::string>> bounds = {},
                         std::vector<std::string> saidBy = {}) {
        const TRecordField field = RecordField(record, joint);
        findings.push_back({field.sheet, field.title, std::move(said), std::move(bounds), std::move(saidBy)});
    };
    // The codes first: the library reads nothing further of a file it refuses there.
    for (const int code : mf::codeFaults(file)) {
        int record = 0;
        for (const mf::Record& r : mf::records())
            if (r.text == code)
                record = r.number;
        std::string said = protocolText(code);
        if ((record == 3 || record == 4) && mf::hollowSection(file.code(record)))
            said += " " + protocolText(mf::kTextHollowSection);
        add(record, said);
    }
    if (!findings.empty())
        return findings;
    // A design moment the library needs that the file hands it as none: the writer
    // hands a beam's forces only with a configuration that has the beam, so a joint
    // without one is handed no moment whatever the forces page holds. A moment typed
    // as 0 is the forces page's own finding.
    for (const int r : mf::designMomentsOfNone(file))
        if (!file.given(r))
            add(r, worded({mf::kTextMomentNeeded, mf::kTextMomentNeeded + 1}, {named(r)}));
    if (const std::optional<int> part = mf::weldsNotGiven(file)) {
        add(8, worded({mf::kTextNoWelds, mf::kTextNoWelds + 1},
                      {named(8), zub::formatShortest(file.first(8)), protocolText(*part)}));
        return findings;
    }
    // The sizes and holes the library refuses before it places the bolts are the
    // check's own findings (a value not given, beyond its bound, holes that overlap),
    // save those of the bolts in tension of a joint whose end plate is not there: the
    // plate's page checks its bolts, and without the plate no page does. The library's
    // words say them on the plate's page, where the form asks the bolts. The rules that
    // take none of them are said all the same, so that the user sees every bound at once
    // whatever another part lacks.
    std::vector<mf::RecordFault> faults = mf::positiveFaults(file);
    for (mf::RecordFault& f : mf::boundFaults(file))
        faults.push_back(std::move(f));
    if (!(joint.ep && joint.ep->Present))
        for (const mf::RecordFault& f : faults)
            if (const mf::Record* r = mf::recordOf(f.number); r && r->group == mf::Group::BoltsTension) {
                const mf::FaultWording said = mf::wordingOf(f, named(f.number));
                add(f.number, worded(said.texts, said.values));
            }
    const std::set<int> notTaken = recordsNotTaken(file);
    const auto code = file.Model() == 3 ? zub::holes::DesignCode::Din18800 : zub::holes::DesignCode::Eurocode3;
    // `negative`: the faults are the negative moment's, whose joint the library turns
    // upside down; its findings say so before the library's words.
    const auto addGeometry = [&](const std::vector<mf::GeometryFault>& faults, bool negative) {
        for (const mf::GeometryFault& f : faults) {
            if (takesAny(f, notTaken))
                continue;
            std::vector<std::string> values;
            for (const mf::Said& v : f.values)
                values.push_back(v.record    ? named(v.record)
                                 : v.wording ? protocolText(v.wording)
                                 : v.figure  ? zub::figureWithDecimalSign(v.text, decimalSign())
                                             : v.text);
            std::string said = worded(f.texts, values);
            auto [typed, bounds] = typedBounds(f.bounds, f.pairs, joint);
            if (!typed.empty())
                said += " " + worded({mf::geometrytext::kBounds}, {typed});
            // The sheet of the field the first bound names, else of the first record said.
            int record = f.bounds.empty() ? 0 : f.bounds.front().record;
            for (const mf::Said& v : f.values)
                if (record == 0 && v.record)
                    record = v.record;
            if (negative)
                said = LangFormat("CheckData", "NegativeMomentRows", {said});
            // The form's own rules of the wrench's room beside a flange move a row within
            // that room; a row in the flange itself has none, so the distances that take
            // it out are said beside them.
            add(record != 0 ? record : 57, said, bounds,
                f.inFlange ? std::vector<std::string>{} : formRulesOf(f.texts.front()));
        }
    };
    const auto bearing = zub::holes::bearingFormulaOf(file.Model().value_or(1));
    addGeometry(mf::geometryFaults(file, code, bearing), false);
    // The library places the rows of the joint turned for the negative moment only after
    // the joint as given passed.
    if (findings.empty() && notTaken.empty())
        addGeometry(mf::mirroredRowFaults(file), true);
    // The flange welds of plastic global analysis carry the smaller of K M_j,Rd,0 and the
    // beam's own M_c,Rd. The joint's resistance only the calculation finds: once nothing
    // else refuses the joint, the library is asked the throat it requires, and a throat
    // short of it is an error, with the bound the library offers. Where the library cannot
    // be asked (not loaded, or refusing before it reaches the welds), the form says what
    // M_c,Rd alone asks, as a warning: the joint's resistance may ask less.
    if (const auto need = zub::welds::flangeThroatNeed(file, file.Model().value_or(1))) {
        constexpr double kNmmPerkNm = 1.0e6;
        const auto figure = [](double x, int decimals) {
            return zub::withDecimalSign(zub::formatFixed(x, decimals), decimalSign());
        };
        const auto throats = findings.empty() && notTaken.empty() ? MomentFlangeThroat(text) : std::nullopt;
        const std::optional<double> asked = throats ? std::optional<double>(throats->required) : std::nullopt;
        if (asked && zub::welds::throatShort(need->given, *asked)) {
            // The throats to type are those the library takes typed, as its refusal offers.
            const zub::welds::ThroatClearing clearing = zub::welds::flangeThroatClearing(file, throats->toClear);
            auto [typed, bounds] = typedBounds(clearing.alone, clearing.together, joint);
            const int record = !clearing.alone.empty()      ? clearing.alone.front().record
                               : !clearing.together.empty() ? clearing.together.front().first.record
                                                            : 120;
            const TRecordField field = RecordField(record, joint);
            const std::string said = LangMarkupFormat(
                "CheckData", "FlangeThroatAsked",
                {figure(need->K, 1), figure(need->given, 2), figure(*asked, 2),
                 worded({mf::geometrytext::kBounds}, {typed})});
            findings.push_back({field.sheet, field.title, said, bounds, {}});
        } else if (!asked && need->shortOf) {
            const TRecordField field = RecordField(120, joint);
            const double typedThroat = zub::welds::throatAtTheTenth(need->required);
            const std::string said =
                LangMarkupFormat("CheckData", "FlangeThroatPlastic",
                                 {figure(need->McRd / kNmmPerkNm, 1), figure(need->required, 2), figure(need->K, 1),
                                  RecordBoundText(field, true, typedThroat)});
            findings.push_back({field.sheet, field.title, said, {{field.label, fieldValue(field, typedThroat)}}, {},
                                /*warning=*/true});
        }
    }
    return findings;
}

}  // namespace

std::vector<TRecordFinding> MomentRecordFindings(TTable& table, TJointData& joint,
                                                 const std::optional<TTable::TBuffer>& image)
{
    std::vector<TRecordFinding> findings = inLibraryWords(table, joint, image);
    for (TRecordFinding& f : findings)
        f.text = InPageWords(f.text, joint);
    return findings;
}

TCheckInputs FormCheckInputs(TTable& table, TJointData& joint, const std::optional<TTable::TBuffer>& image)
{
    TCheckInputs inputs = CheckInputsFromRecord(table);
    inputs.RecordFindings = MomentRecordFindings(table, joint, image);
    return inputs;
}
