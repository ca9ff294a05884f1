// The form's check and the library's verdict on one joint: every variant of the sweeps
// (each shipped example in every code it takes, each number scaled by 0, 1/4, 1/2, 2
// and 4 alone, a moment record in either of its value fields, the star lines' switches,
// and seeded pairs of numbers, a list's distances among them moved against each other)
// taken in as the program's start takes a caller's file (its project made from the file:
// a moment file's code from "*MODEL=", its factors from records 171, 269, 172, 173; a
// simple file's code and factors from [Project]), checked as Calculate checks it, then
// written and calculated. Whenever the library refuses, the check holds an error that
// names the field the refusal names, with the refusal's bound beside it; whenever the
// check is clean, the library calculates; the bounds a refusal offers, typed in together,
// clear its rule. A variant the start refuses is counted and said with its reason.
// Differences not yet mended stand in lists keyed by the variant, each with the rule it
// is of; an entry that no longer differs fails, so that the lists only ever shrink.
#include "calciotest.h"
#include "calcio/handover.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/interfaceread.h"
#include "model/jointtable.h"
#include "model/project.h"
#include "model/simplefields.h"
#include "model/momentfileproject.h"
#include "model/pitchlabels.h"
#include "model/simplefileproject.h"

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "calcio/momentrecords.h"
#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/simplefile.h"
#include "common/momentfile.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"
#include "simple/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <set>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

using calciotest::CalcEnv;
using calciotest::fileLines;

namespace {

std::vector<std::string> simpleExamples()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ZUB_SOURCE_DIR "/data/examples/simple"))
        if (e.path().extension() == ".ini")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Variants that the check passes and the library refuses, not yet mended ("file code:
/// [section] key = value" of the variant, a pair's joined by "; "), each with the rule
/// it is of.
const std::map<std::string, const char*> kKnownDifferences = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    return known;
}();

/// The verdicts on one file: taken in as the program takes a caller's file (`takeIn`
/// fills the joint and stores it into the table's new record; a file its reader refuses
/// is refused at the start, with the library's reasons, and never reaches the form),
/// checked as the form checks it, then written and calculated as Calculate does.
struct Verdicts {
    bool taken = false;
    bool checkClean = false;
    bool calculated = false;
    std::vector<std::string> protocol;  //!< of a refused calculation
    std::string check;                  //!< the check's report, as the check window shows it
    std::shared_ptr<TJointData> joint;  //!< as the form holds it
    std::string startRefusal;           //!< why the start took the file not in
    /// The bounds of the library's refusal ("Typed, any of these calculates: ...") that
    /// the form's report does not give beside the field's label.
    std::vector<std::string> boundsNotGiven;
};

/// A bound a refusal offers, of one of `joint`'s fields.
struct OfferedBound {
    int record = 0;
    TRecordField field;
    bool atLeast = true;
    double value = 0.0;  //!< of the record, in mm
};
/// The project's factor a moment record gives (171 "GammaM0"), which the form takes
/// from the project; none for another record.
std::optional<std::string> factorKey(int record)
{
    switch (record) {
        case 171: return "GammaM0";
        case 269: return "GammaM1";
        case 172: return "GammaMb";
        case 173: return "GammaMw";
        default: return std::nullopt;
    }
}

/// Each bound in each of the library's wordings: "record 55 (edge distance) at least
/// 26.4 mm" (alone, among "Typed, any of these calculates", or "record 12 at most 3, or
/// record 4 at least 5"), "record 120 = 2 lies below 3", "lies beyond".
std::vector<OfferedBound> refusalBounds(const std::vector<std::string>& protocol, const TJointData& joint)
{
    std::vector<OfferedBound> bounds;
    static const std::regex bound(R"(record (\d+)(?: \([^)]*\))? at (least|most) (-?[0-9]+(?:\.[0-9]+)?))");
    static const std::regex range(R"(record (\d+)(?: \([^)]*\))? = -?[0-9.eE+]+ lies (beyond|below) (-?[0-9]+(?:\.[0-9]+)?))");
    for (const std::string& line : protocol) {
        for (std::sregex_iterator it(line.begin(), line.end(), bound), end; it != end; ++it)
            bounds.push_back({std::stoi((*it)[1]), RecordField(std::stoi((*it)[1]), joint), (*it)[2] == "least",
                              std::stod((*it)[3])});
        for (std::sregex_iterator it(line.begin(), line.end(), range), end; it != end; ++it)
            bounds.push_back({std::stoi((*it)[1]), RecordField(std::stoi((*it)[1]), joint), (*it)[2] == "below",
                              std::stod((*it)[3])});
    }
    return bounds;
}

/// True when `check` gives `b`: as the reader's finding words it ("Column h at least 92.01
/// mm"), or as a requirement of the form's own rule, which asks the field by its short
/// label at the tenth it shows, rounded the safe way ("h >= 92.1 mm").
bool givesBound(const std::string& check, const OfferedBound& b)
{
    if (check.find(RecordBoundText(b.field, b.atLeast, b.value)) != std::string::npos)
        return true;
    const double v = b.field.sign * b.value;
    const bool least = b.field.sign > 0.0 ? b.atLeast : !b.atLeast;
    const double tenth = (least ? std::ceil(v * 10.0 - 1e-6) : std::floor(v * 10.0 + 1e-6)) / 10.0;
    const std::string label = b.field.label.substr(b.field.label.rfind(' ') + 1);
    // The symbol font's >= and <= (0xB3, 0xA3) of the report's markup.
    const std::string said = " " + label + " \\f3 " + (least ? "\xB3" : "\xA3") + "\\f0  " + zub::formatFixed(tenth + 0.0, 1) + " mm";
    return check.find(said) != std::string::npos || check.find(":" + said.substr(1)) != std::string::npos ||
           check.find("&" + said.substr(1)) != std::string::npos;
}

/// The check's inputs as Calculate hands them to the check (`FormCheckInputs`, then the
/// project's code assumed or not and its factors as `RunDataCheck` adds them).
TCheckInputs calculateCheckInputs(TTable& table, TJointData& joint)
{
    TCheckInputs inputs = FormCheckInputs(table, joint);
    inputs.DesignCodeAssumed = Project().DesignCodeAssumed();
    inputs.Factors = CalculationFactors(Project(), joint.Framing == 2);
    return inputs;
}

/// The check is run as the form runs it before a calculation, in the open project's code
/// with its factors, the library reader's findings among its inputs.
Verdicts formAndLibrary(CalcEnv& env, int framing, const std::function<bool(TJointData&)>& takeIn)
{
    Verdicts v;
    TJointData joint;
    joint.SetFraming(framing);
    env.table.Append();
    try {
        v.taken = takeIn(joint);
        if (!v.taken)
            v.startRefusal = "not read";
    } catch (const std::exception& e) {
        v.startRefusal = e.what();
    }
    if (!v.taken) {
        env.table.Cancel();
        return v;
    }
    env.table.Post();
    v.joint = std::make_shared<TJointData>();
    TJointData& formJoint = *v.joint;
    LoadJointFromTable(env.table, formJoint);
    const TCheckInputs checkInputs = calculateCheckInputs(env.table, formJoint);
    const TCheckReport checked = CheckJoint(formJoint, Project().DesignCode(), "all", checkInputs);
    v.checkClean = checked.Errors == 0;
    v.check = checked.Text;
    env.store(formJoint, /*forcesGiven=*/true);
    try {
        WriteInterfaceFile(env.table, formJoint, InterfaceFilePath());
        v.calculated = RunCalculation(formJoint);
    } catch (const EInterfaceFileError&) {
        // Not written: the program says why before any calculation.
        EXPECT_FALSE(v.checkClean) << "the check passed a joint the writer refused";
        return v;
    }
    if (!v.calculated)
        v.protocol = fileLines(zub::findFileNoCase(WorkDir, "protocol.out"));
    // A bound the report does not give is one of a fault that the form's own rule finds
    // (the wrench's room beside a flange), which the check then says in its own words.
    const auto saidByTheForm = [&](const std::string& bound) {
        return std::any_of(checkInputs.RecordFindings.begin(), checkInputs.RecordFindings.end(), [&](const TRecordFinding& f) {
            const bool holds = std::any_of(f.bounds.begin(), f.bounds.end(), [&bound](const auto& b) {
                return bound.find(b.first) != std::string::npos && bound.find(b.second) != std::string::npos;
            });
            return holds && std::any_of(f.saidBy.begin(), f.saidBy.end(),
                                        [&v](const std::string& rule) {
                                            return v.check.find(LangText("CheckData", rule)) != std::string::npos;
                                        });
        });
    };
    if (!v.calculated && framing == 2)
        for (const OfferedBound& b : refusalBounds(v.protocol, formJoint)) {
            const std::string bound = RecordBoundText(b.field, b.atLeast, b.value);
            // A factor is the project's: the check names its key with the bound.
            const auto key = factorKey(b.record);
            if (key && v.check.find(*key) != std::string::npos &&
                v.check.find(" " + zub::formatShortest(b.value) + " ") != std::string::npos)
                continue;
            if (!givesBound(v.check, b) && !saidByTheForm(bound))
                v.boundsNotGiven.push_back(bound);
        }
    return v;
}

/// The project a start makes from the caller's file `text` (a simple file's [Project]
/// values, a moment file's model and factor records, as the library reads them), opened
/// as the program's project `name` of the working directory.
void openProjectMadeFrom(const std::string& text, const std::string& name, bool moment = false)
{
    ASSERT_TRUE(CreateProjectFile(WorkDir, name));
    const std::string file = ProjectFileOf(WorkDir, name, ".zpf");
    zub::IniFile project;
    ASSERT_TRUE(project.load(file));
    if (moment)
        ProjectFromMomentFile(text, project);
    else
        ProjectFromSimpleFile(text, project);
    ASSERT_TRUE(project.save(file));
    Project().SetName("");
    Project().SetName(name, /*sayProblems=*/false);
}

/// The keys of the caller's [Project] that the library names in its refusal ("[Project]
/// GammaM0 = 0: ..."), each once.
std::set<std::string> projectKeysNamed(const std::vector<std::string>& protocol)
{
    std::set<std::string> keys;
    constexpr std::string_view section = "[Project] ";
    for (const std::string& line : protocol)
        for (auto at = line.find(section); at != std::string::npos; at = line.find(section, at + 1)) {
            std::size_t end = at + section.size();
            while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
                ++end;
            keys.insert(line.substr(at + section.size(), end - at - section.size()));
        }
    return keys;
}

/// A bound that the library's refusal gives ("...; e1 at least 26.4 mm"): the file's key,
/// at least or at most, the value; `across` where the refusal is of bolt lines across the
/// load (a gauge), whose pitches the form lists across.
struct LibraryBound {
    std::string key;
    bool atLeast = true;
    double value = 0.0;
    bool across = false;
    std::string section;  //!< where the refusal names the key's value ("[Notch2] h = 80")
    std::string text;     //!< "e1 at least 26.4"
};
std::vector<LibraryBound> boundsOf(const std::vector<std::string>& protocol)
{
    static const std::regex bound(R"((?:; |: )([A-Za-z][A-Za-z0-9_]*) at (least|most) (-?[0-9]+(?:\.[0-9]+)?))");
    std::vector<LibraryBound> bounds;
    for (const std::string& line : protocol) {
        const bool across = line.find("across the load") != std::string::npos;
        for (auto m = std::sregex_iterator(line.begin(), line.end(), bound); m != std::sregex_iterator(); ++m) {
            const std::string key = (*m)[1];
            // The section whose key it bounds: the connecting element's where the refusal
            // names the key there too ("[Notch2] h = 160; [Plate1] h = 250: ...; h at most
            // 221.5"), else the first that it names it in.
            std::string section;
            const std::regex value(R"(\[([A-Za-z0-9_]+)\] )" + key + " = ");
            for (auto n = std::sregex_iterator(line.begin(), line.end(), value); n != std::sregex_iterator(); ++n)
                if (section.empty() || (*n)[1].str().starts_with("Plate") || (*n)[1].str().starts_with("Cleat")) {
                    const bool element = section.starts_with("Plate") || section.starts_with("Cleat");
                    if (!element)
                        section = (*n)[1];
                }
            bounds.push_back({key, (*m)[2] == "least", std::stod((*m)[3]), across, section,
                              key + " at " + (*m)[2].str() + " " + (*m)[3].str()});
        }
    }
    return bounds;
}

/// The part's length that a refusal bounds (with its place): "l at most 248.5" of a
/// cleat, "h at most 300.0" of a plate, not a notch's depth.
std::optional<double> lengthBounded(const std::vector<LibraryBound>& bounds)
{
    for (const LibraryBound& b : bounds)
        if (!b.atLeast && (b.key == "l" || b.key == "h") && !b.section.starts_with("Notch"))
            return b.value;
    return std::nullopt;
}

/// The check's report with its signs as the reader sees them ("e >= 74.3 mm"), blanks
/// single.
std::string checkAsRead(const std::string& report)
{
    std::string text = report;
    const std::pair<std::string, std::string> signs[] = {
        {"\\f3 \xB3\\f0 ", ">="}, {"\\f3 \xA3\\f0 ", "<="}, {"#S\xB3", ">="}, {"#S\xA3", "<="}};
    for (const auto& [from, to] : signs)
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), " " + to + " ");
    std::string single;
    for (const char c : text)
        if (!(c == ' ' && !single.empty() && single.back() == ' '))
            single += c;
    return single;
}

/// Whether the form's figure `stated`, as the file the form writes says it, is the
/// library's bound at the tenth the library gives it, rounded the safe way: the place of
/// a part by its centre lies half a tenth off the form's tenths of its top where half
/// the part's length has hundredths (e <= 25.8 with a length of 248.5 on a beam 300 deep
/// is z <= 0.05, the library's z at most 0.0).
bool fileRoundsTo(double stated, const TFormBound& b)
{
    const double file = (stated + b.fileLessForm) * 10.0;
    const double tenth = (b.atLeast ? std::ceil(file - 1e-6) : std::floor(file + 1e-6)) / 10.0;
    return std::abs(tenth - (b.value + b.fileLessForm)) < 1e-6;
}

/// Whether the check states the bound beside its field: "label >= value" (or "<="), the
/// value as the form prints it (to a tenth, or whole where it is whole).
bool checkStates(const std::string& read, const TFormBound& b)
{
    std::string label;
    for (const char c : b.label)
        label += std::string(std::isalnum(static_cast<unsigned char>(c)) ? "" : "\\") + c;
    const std::regex stated("(^|[^A-Za-z0-9])" + label + " (>=|<=) (-?[0-9]+(\\.[0-9]+)?)");
    for (auto m = std::sregex_iterator(read.begin(), read.end(), stated); m != std::sregex_iterator(); ++m)
        if (((*m)[2] == ">=") == b.atLeast &&
            (std::abs(std::stod((*m)[3]) - b.value) < 0.05 || fileRoundsTo(std::stod((*m)[3]), b)))
            return true;
    return false;
}
/// The bound as the form would state it, for the failure's message.
std::string formStated(const TFormBound& b)
{
    return b.label + (b.atLeast ? " >= " : " <= ") + zub::formatFixed(std::round(b.value * 10) / 10 + 0.0, 1);
}

/// Keys of the library's bounds that the form has no field for: the supporting column's
/// flange width comes with its section.
const std::set<std::string> kNoFormField = {"b2"};

/// Bounds that the library gives and the check does not state beside the same field with
/// the same value, not yet mended ("file: [section] key = value: bound"), each group with
/// its reason.
const std::map<std::string, const char*> kKnownBoundDifferences = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    return known;
}();

/// The value of `key` in `section` of the simple file `text` (up to its "!" comment); none
/// when the file does not hold it.
std::optional<std::string> fileValue(const std::string& text, const std::string& section, const std::string& key)
{
    std::string in;
    for (const std::string& line : zub::splitLines(text)) {
        const std::string_view l = zub::trim(line);
        if (l.starts_with("[")) {
            in = std::string(l.substr(1, l.find(']') - 1));
        } else if (in == section && l.starts_with(key + "=")) {
            const std::string_view value = l.substr(key.size() + 1);
            return std::string(zub::trim(value.substr(0, value.find('!'))));
        }
    }
    return std::nullopt;
}

/// `text` with `key` of `section` set to `value`, its comment kept.
std::string withFileValue(const std::string& text, const std::string& section, const std::string& key,
                          const std::string& value)
{
    std::string in, out;
    for (const std::string& line : zub::splitLines(text)) {
        const std::string_view l = zub::trim(line);
        if (l.starts_with("["))
            in = std::string(l.substr(1, l.find(']') - 1));
        if (in == section && l.starts_with(key + "=")) {
            const std::size_t bang = l.find('!');
            out += key + "=" + value + (bang == std::string_view::npos ? "" : "   " + std::string(l.substr(bang))) + "\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

/// The items of a list value, as numbers.
std::vector<double> itemsOf(const std::string& value)
{
    std::vector<double> items;
    for (const std::string_view item : zub::splitItems(value, ','))
        items.push_back(zub::parseReal(item).value_or(0.0));
    return items;
}
std::string listText(const std::vector<double>& items)
{
    std::string text;
    for (const double x : items)
        text += (text.empty() ? "" : ",") + zub::formatShortest(x + 0.0);
    return text;
}

/// The file the form wrote (`written`) with every bound of the library's refusal of it
/// typed in, as the user types what the refusal asks: a key of a section to its bound;
/// the element's place x or z in its line; a bolt list's edge distance or pitch in the
/// list the refusal names, its last distance (its first, for the last) giving or taking
/// the difference so the list keeps the part's extent; a whole list where the refusal
/// gives one. None where a bound names nothing the refusal says where to type it.
/// Whether what a file with the offered bounds typed in is still refused for is only what
/// the first refusal named beside them and offered nothing for (a pair's second, unrelated
/// fault, such as a yield strength above the tensile strength): the bounds cleared what
/// they were offered for.
bool onlyFaultsOfferedNothing(const std::string& still, const std::vector<std::string>& first)
{
    std::istringstream lines(still);
    for (std::string line; std::getline(lines, line);) {
        if (zub::trim(line).empty())
            continue;
        const bool before = std::any_of(first.begin(), first.end(), [&line](const std::string& f) {
            const std::string_view t = zub::trim(f);
            return t.size() > 1 && t.substr(1) == zub::trim(line) && boundsOf({f}).empty();
        });
        if (!before)
            return false;
    }
    return true;
}

std::optional<std::string> boundsTypedIn(std::string written, const std::vector<std::string>& protocol)
{
    static const std::regex bound(R"((?:; |: )([A-Za-z][A-Za-z0-9_]*) at (?:least|most) (-?[0-9]+(?:\.[0-9]+)?))");
    // A value or a whole list the refusal gives, each ending a bound ("; p2 = 115,40; b = 155").
    static const std::regex list(R"(; ([A-Za-z][A-Za-z0-9_]*) = (-?[0-9.]+(?:,-?[0-9.]+)*)(?=;|$))");
    static const std::regex edge(R"((e[12]n?|p[0-9]+))");
    bool any = false;
    for (const std::string& line : protocol) {
        // "[Section] key = " where the refusal names `key`: the connecting element's
        // section where it names it there too.
        const auto sectionOf = [&line](const std::string& key) {
            std::string section;
            const std::regex named(R"(\[([A-Za-z0-9_]+)\] )" + key + " = ");
            for (auto n = std::sregex_iterator(line.begin(), line.end(), named); n != std::sregex_iterator(); ++n)
                if (section.empty() || (!section.starts_with("Plate") && !section.starts_with("Cleat") &&
                                        ((*n)[1].str().starts_with("Plate") || (*n)[1].str().starts_with("Cleat"))))
                    section = (*n)[1];
            // A list the refusal offers beside another (the cleats' second leg): the
            // connecting element's.
            static const std::regex element(R"(\[((?:Plate|Cleat)[A-Za-z0-9_]*)\] )");
            std::smatch e;
            if (section.empty() && std::regex_search(line, e, element) && line.find("; " + key + " = ") != std::string::npos)
                section = e[1];
            return section;
        };
        for (auto m = std::sregex_iterator(line.begin(), line.end(), bound); m != std::sregex_iterator(); ++m) {
            const std::string key = (*m)[1];
            const double value = std::stod((*m)[2]);
            any = true;
            if (key == "x" || key == "z") {
                // The element's line "name, type, x, y, z" of the joint's section.
                const std::regex element(R"(\[([A-Za-z0-9_]+)\] ([0-9]+) = )");
                std::smatch e;
                if (!std::regex_search(line, e, element))
                    return std::nullopt;
                const auto now = fileValue(written, e[1], e[2]);
                if (!now)
                    return std::nullopt;
                std::vector<std::string> items;
                for (const std::string_view item : zub::splitItems(*now, ','))
                    items.emplace_back(zub::trim(item));
                const std::size_t at = key == "x" ? 2 : 4;
                if (items.size() <= at)
                    return std::nullopt;
                items[at] = zub::formatShortest(value);
                std::string text;
                for (const std::string& item : items)
                    text += (text.empty() ? "" : ",") + item;
                written = withFileValue(written, e[1], e[2], text);
                continue;
            }
            if (std::regex_match(key, edge)) {
                // The list the refusal names: down for e1 and the pitches along the load,
                // across for e2 and a gauge.
                const bool across = key[0] == 'e' ? key[1] == '2' : line.find("across the load") != std::string::npos;
                const std::regex lists(across ? R"(\[([A-Za-z0-9_]+)\] (p2|pl2|pr2) = )" : R"(\[([A-Za-z0-9_]+)\] (p1|pl1|pr1) = )");
                std::smatch l;
                if (!std::regex_search(line, l, lists))
                    return std::nullopt;
                std::vector<double> items = itemsOf(fileValue(written, l[1], l[2]).value_or(""));
                if (items.size() < 2)
                    return std::nullopt;
                std::size_t at = key[0] == 'p' ? std::stoul(key.substr(1)) : key.back() == 'n' ? items.size() - 1 : 0;
                // An edge distance is the item of the value the refusal says it is ("e2 =
                // 12.5 mm": a fin plate's list runs from its free edge).
                std::smatch said;
                if (key[0] == 'e' && std::regex_search(line, said, std::regex("[:;] " + key + R"( = (-?[0-9.]+) mm)")))
                    for (const std::size_t i : {at, items.size() - 1 - at})
                        if (std::abs(items[i] - std::stod(said[1])) < 0.05) {
                            at = i;
                            break;
                        }
                const std::size_t giving = at == items.size() - 1 ? 0 : items.size() - 1;
                if (at >= items.size())
                    return std::nullopt;
                items[giving] -= value - items[at];
                items[at] = value;
                written = withFileValue(written, l[1], l[2], listText(items));
                continue;
            }
            const std::string section = sectionOf(key);
            if (section.empty())
                return std::nullopt;
            // A part's length or width typed, its bolt lists along it end with the rest, as
            // the form's grids do.
            const double was = zub::parseReal(fileValue(written, section, key).value_or("")).value_or(value);
            written = withFileValue(written, section, key, zub::formatShortest(value));
            const bool cleat = section.starts_with("Cleat"), plate = section.starts_with("Plate");
            std::vector<std::string> along;
            if (cleat && key == "l")
                along = {"pl1", "pr1"};
            else if (plate && key == "h")
                along = {"p1"};
            else if (plate && key == "b")
                along = {"p2"};
            for (const std::string& listKey : along) {
                std::vector<double> items = itemsOf(fileValue(written, section, listKey).value_or(""));
                if (items.size() < 2)
                    continue;
                items.back() += value - was;
                written = withFileValue(written, section, listKey, listText(items));
            }
        }
        // A whole list the refusal gives is typed last: it is what the list ends as.
        for (auto whole = std::sregex_iterator(line.begin(), line.end(), list); whole != std::sregex_iterator(); ++whole) {
            const std::string section = sectionOf((*whole)[1]);
            if (section.empty())
                return std::nullopt;
            written = withFileValue(written, section, (*whole)[1], (*whole)[2]);
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return written;
}

/// Refusals whose bounds, typed in together, the library still refuses ("file: [section]
/// key = value" of the variant), each group with its reason.
const std::map<std::string, const char*> kKnownNotClearing = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    return known;
}();

/// With ZUB_LIST_KNOWN set, each difference is listed as its known-difference entry
/// would name it, with the library's first reason, for the lists below to be made of.
void listKnown(const char* list, const std::string& what, const std::vector<std::string>& protocol)
{
    if (!getenv("ZUB_LIST_KNOWN"))
        return;
    // The first line of a fault (the protocol's level 1), else the first.
    std::string reason = protocol.empty() ? "" : std::string(zub::trim(protocol.front()));
    for (const std::string& line : protocol)
        if (zub::trim(line).starts_with("1")) {
            reason = std::string(zub::trim(line));
            break;
        }
    std::cout << "KNOWN\t" << list << "\t" << what << "\t" << reason << "\n";
}

/// The seed the known-difference lists were made with: the seeded pairs of a sweep are
/// drawn from it plus the code (the model's place), and so are those the lists name.
constexpr unsigned kListsSeed = 117;

/// The seed of the seeded pairs a sweep draws: `kListsSeed` unless ZUB_SWEEP_SEED names
/// another (a whole number), for a sweep of other pairs run by hand. The lists are those
/// of `kListsSeed`: under another seed a difference not in them fails, as it would be
/// a fault to mend or to name.
unsigned pairsSeed()
{
    const char* given = getenv("ZUB_SWEEP_SEED");
    if (!given || !*given)
        return kListsSeed;
    char* end = nullptr;
    const unsigned long seed = std::strtoul(given, &end, 10);
    if (*end != '\0' || seed > 0xFFFFFFFFul)
        throw std::invalid_argument(std::string("ZUB_SWEEP_SEED is no whole number: ") + given);
    return static_cast<unsigned>(seed);
}

/// The design codes by their number, as the known differences name them.
std::string codeName(int code)
{
    return code == 1 ? "EC3" : code == 2 ? "DIN" : code == 3 ? "BS" : "code " + std::to_string(code);
}

/// The factors of the seeded pairs: the sweeps' own and a sign turned.
constexpr double kPairFactors[] = {0.0, 0.25, 0.5, 2.0, 4.0, -1.0};

/// A number of a simple file: its key's line and its item.
struct SimpleNumber {
    std::string section, key;
    std::vector<std::string> items;
    std::size_t item = 0;
};
std::vector<SimpleNumber> simpleNumbers(const std::string& text)
{
    std::vector<SimpleNumber> numbers;
    std::string section;
    for (const std::string& raw : zub::splitLines(text)) {
        const std::string_view line = zub::trim(raw);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::vector<std::string> items;
        for (const std::string_view item : zub::splitItems(line.substr(equals + 1), ','))
            items.emplace_back(zub::trim(item));
        for (std::size_t i = 0; i < items.size(); ++i)
            if (zub::parseReal(items[i]))
                numbers.push_back({section, std::string(zub::trim(line.substr(0, equals))), items, i});
    }
    return numbers;
}

/// Seeded pairs of `text`'s numbers, each scaled by one of the pairs' factors; every
/// third a list's two distances moved against each other by a part of the first, so
/// that the list still adds up (p2 = 35,80,35 to 35,60,55): a rule meeting two values,
/// or an uneven list, is met where one number at a time never reaches it.
std::vector<simpletest::Variant> simplePairs(const std::string& text, unsigned seed, int count)
{
    const std::vector<SimpleNumber> numbers = simpleNumbers(text);
    std::vector<std::size_t> inLists;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i].items.size() > 1)
            inLists.push_back(i);
    std::mt19937 random(seed);
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<simpletest::Variant> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        std::map<std::pair<std::string, std::string>, std::vector<std::string>> changed;
        const auto set = [&changed](const SimpleNumber& n, double x) {
            auto& items = changed.try_emplace({n.section, n.key}, n.items).first->second;
            items[n.item] = zub::formatShortest(x + 0.0);
        };
        const auto valueOf = [&changed](const SimpleNumber& n) {
            const auto it = changed.find({n.section, n.key});
            return *zub::parseReal(it == changed.end() ? n.items[n.item] : it->second[n.item]);
        };
        if (pairs.size() % 3 == 2 && !inLists.empty()) {
            const SimpleNumber& from = numbers[inLists[pick(inLists.size())]];
            const std::size_t to = pick(from.items.size());
            if (to == from.item || !zub::parseReal(from.items[to]))
                continue;
            const double moved = valueOf(from) * (pick(2) ? 0.25 : 0.5) * (pick(2) ? 1.0 : -1.0);
            SimpleNumber other = from;
            other.item = to;
            const double there = valueOf(other);
            set(from, valueOf(from) - moved);
            set(other, there + moved);
        } else {
            const SimpleNumber& first = numbers[pick(numbers.size())];
            const SimpleNumber& second = numbers[pick(numbers.size())];
            if (&first == &second)
                continue;
            set(first, valueOf(first) * kPairFactors[pick(std::size(kPairFactors))]);
            set(second, valueOf(second) * kPairFactors[pick(std::size(kPairFactors))]);
        }
        simpletest::Variant v;
        v.text = text;
        std::string which;
        for (const auto& [where, items] : changed) {
            std::string value;
            for (const std::string& item : items)
                value += (value.empty() ? "" : ",") + item;
            v.text = zub::simplefile::SetValue(v.text, where.first, where.second, value);
            which += (which.empty() ? "" : "; ") + ("[" + where.first + "] ") + where.second + " = " + value;
        }
        if (v.text == text)
            continue;
        v.section = changed.begin()->first.first;
        v.key = changed.begin()->first.second;
        v.now = which;
        pairs.push_back(std::move(v));
    }
    return pairs;
}

/// The shipped simple `example` as a file of `code`: its [Project] DesignCode set.
std::string simpleExampleIn(const std::string& example, int code)
{
    std::string text;
    EXPECT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + example, text));
    return zub::simplefile::SetValue(text, "Project", "DesignCode", std::to_string(code));
}

/// The simple examples and the codes each is swept in: every code whose library
/// calculates the example unchanged (`EverySimpleExampleInEveryCodeItTakes` holds the
/// list to that).
const std::vector<std::pair<std::string, int>> kSimpleSweeps = {
    {"cleats-din.ini", 1}, {"cleats-din.ini", 2}, {"finplate-bs5950.ini", 3}, {"finplate-ec3.ini", 1},
    {"finplate-ec3.ini", 2}, {"headerplate-ec3.ini", 1}, {"headerplate-ec3.ini", 2},
};

/// The seeded pairs of one sweep: a few hundred over the simple sweeps.
constexpr int kSimplePairs = 60;

/// What one sweep met, for its report and its counts.
struct SweepTally {
    int taken = 0, refusedAtStart = 0, refusedByBoth = 0, checkOnly = 0, projectVariants = 0, projectRefused = 0,
        clearedByBounds = 0;
    std::map<std::string, int> startReasons;
    std::set<std::string> met;  //!< known differences that still differ
    std::set<std::string> swept;  //!< the variants' names
};

/// Said after a sweep: the variants the start refused (the library refuses them too, at
/// the start, so that neither the check nor Calculate sees them), by reason.
void report(const std::string& what, const SweepTally& t)
{
    std::ostringstream said;
    said << what << ": " << t.taken << " taken in, " << t.refusedAtStart << " refused at the start, "
         << t.refusedByBoth << " refused by check and library, " << t.checkOnly
         << " refused by the check alone (its own rules) and calculated by the library\n";
    for (const auto& [reason, n] : t.startReasons)
        said << "    " << n << " x refused at the start: " << reason.substr(0, 160) << "\n";
    std::cout << said.str();
    ::testing::Test::RecordProperty("refusedAtStart", t.refusedAtStart);
}

/// Each known difference of `lists` whose variant this sweep took (named by `prefix`
/// and one of `swept`) and that no longer differs fails: it is to be taken off.
template <typename... Lists>
void expectNoneStale(const std::string& prefix, const SweepTally& t, const Lists&... lists)
{
    const auto stale = [&](const auto& list) {
        for (const auto& [what, why] : list) {
            if (!what.starts_with(prefix) || t.met.count(what))
                continue;
            const std::string rest = what.substr(prefix.size());
            const bool sweptHere = std::any_of(t.swept.begin(), t.swept.end(), [&rest](const std::string& w) {
                return rest == w || rest.starts_with(w + ": ");
            });
            if (sweptHere)
                ADD_FAILURE() << "no longer a difference, take it off its list: " << what << " (" << why << ")";
        }
    };
    (stale(lists), ...);
}

/// `found` names `label` as a word of its own, also where the report writes the label
/// as a symbol with its subscript in markup ("a#Dw#d" of aw) or after a tab's markup
/// ("#tBracing not selected").
bool namesLabel(const std::string& found, const std::string& label)
{
    const auto names = [](const std::string& text, const std::string& label) {
        for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
            const auto edge = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; };
            if ((at == 0 || edge(text[at - 1])) && (at + label.size() == text.size() || edge(text[at + label.size()])))
                return true;
        }
        return false;
    };
    if (names(found, label))
        return true;
    // The report's markup taken out of both, the label's subscripts as the text's.
    const auto plain = [](std::string text) {
        for (std::size_t at; (at = text.find("#t")) != std::string::npos;)
            text.replace(at, 2, " ");
        for (const char* tag : {"#D", "#d"})
            for (std::size_t at; (at = text.find(tag)) != std::string::npos;)
                text.erase(at, 2);
        return text;
    };
    return names(plain(found), plain(label));
}

/// `found` names the bolt grid of the entry `label` ("Vertical" of "Vertical p1"): the
/// list of distances the entry stands in.
bool namesGrid(const std::string& found, const std::string& label)
{
    for (const int grid : {gridHorizontal, gridVertical}) {
        const std::string heading = GridHeading(grid);
        if (label.starts_with(heading + " ") && namesLabel(found, heading))
            return true;
    }
    return false;
}

/// The grid of the form that a data file's bolt list or its count stands in: p1, pl1, pr1
/// and n1, nl1, nr1 down the part (the vertical grid), p2, pl2, pr2 and n2, nl2, nr2
/// across it (the horizontal); none for another key. A refusal names a list by its key
/// ("[Plate1] p2 = 35,20,95"), never one pitch of it, which it names "p2 at least".
std::optional<int> gridOfListKey(const std::string& key)
{
    static const std::regex listKey(R"([pn][lr]?([12]))");
    std::smatch m;
    if (!std::regex_match(key, m, listKey))
        return std::nullopt;
    return m[1] == "1" ? gridVertical : gridHorizontal;
}

/// The keys each line of the refusal names with their values ("[Fin] aw = 5"), each with
/// its section.
std::vector<std::vector<std::pair<std::string, std::string>>> keysNamed(const std::vector<std::string>& protocol)
{
    static const std::regex named(R"(\[([A-Za-z0-9_]+)\] ([A-Za-z][A-Za-z0-9_]*) = )");
    std::vector<std::vector<std::pair<std::string, std::string>>> lines;
    for (const std::string& line : protocol) {
        std::vector<std::pair<std::string, std::string>> keys;
        for (auto n = std::sregex_iterator(line.begin(), line.end(), named); n != std::sregex_iterator(); ++n)
            keys.emplace_back((*n)[1], (*n)[2]);
        if (!keys.empty())
            lines.push_back(keys);
    }
    return lines;
}

/// The variants of a simple `example` in `code`, each taken in as the start takes the
/// caller's file (its project made from the file's [Project]), checked as Calculate
/// checks it, then calculated.
void sweepSimple(const std::string& example, int code, const std::vector<simpletest::Variant>& variants,
                 SweepTally& t);

class FormAndLibrary : public ::testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(FormAndLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, code] = GetParam();
    SweepTally t;
    sweepSimple(example, code, simpletest::variantsOf(simpleExampleIn(example, code)), t);
    report(example + " " + codeName(code) + ", single numbers", t);
    EXPECT_GT(t.taken, 40);
    EXPECT_GE(t.projectVariants, 5);
    EXPECT_GT(t.clearedByBounds, 0);
    EXPECT_GT(t.projectRefused, 0);
    EXPECT_GT(t.refusedByBoth, 0);
}

TEST_P(FormAndLibrary, PairsRefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, code] = GetParam();
    SweepTally t;
    sweepSimple(example, code, simplePairs(simpleExampleIn(example, code), pairsSeed() + code, kSimplePairs), t);
    report(example + " " + codeName(code) + ", seeded pairs", t);
    EXPECT_GT(t.taken, kSimplePairs / 4);
    EXPECT_GT(t.refusedByBoth, 0);
}

void sweepSimple(const std::string& example, int code, const std::vector<simpletest::Variant>& variants, SweepTally& t)
{
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const std::string caller = env.work.file("caller.ini");
    const std::string prefix = example + " " + codeName(code) + ": ";
    for (const simpletest::Variant& v : variants) {
        const std::string which = v.now.starts_with("[") ? v.now : "[" + v.section + "] " + v.key + " = " + v.now;
        t.swept.insert(which);
        SCOPED_TRACE(prefix + which + (v.was.empty() ? "" : " (was " + v.was + ")"));
        ASSERT_TRUE(zub::writeOwnFile(caller, v.text));
        // The project is the one the start makes from the file, its code and factors
        // checked as the form checks them before Calculate.
        openProjectMadeFrom(v.text, "Differential hall");
        const Verdicts verdicts = formAndLibrary(
            env, 1, [&caller, &env](TJointData& joint) { return ImportSimpleInterfaceFile(joint, caller, &env.table); });
        t.taken += verdicts.taken;
        t.projectVariants += verdicts.taken && v.section == "Project";
        if (!verdicts.taken) {
            // Refused at the start, with the reasons the start gives: never silently.
            ++t.refusedAtStart;
            ++t.startReasons[verdicts.startRefusal];
            EXPECT_FALSE(verdicts.startRefusal.empty());
            continue;
        }
        if (verdicts.calculated) {
            t.checkOnly += !verdicts.checkClean;
            continue;
        }
        t.projectRefused += v.section == "Project";
        // A factor or code of the project the library refuses: the check names its key.
        for (const std::string& key : projectKeysNamed(verdicts.protocol))
            EXPECT_NE(verdicts.check.find(key), std::string::npos)
                << "the library names [Project] " << key << ", the check does not:\n" << verdicts.check;
        // The bounds the refusal gives, typed in together, calculate.
        std::string written;
        if (zub::readFileBytes(InterfaceFilePath(), written))
            if (const auto typed = boundsTypedIn(written, verdicts.protocol)) {
                std::string still = SimpleFileRefusal(env.work.file("typed.ini"), *typed);
                if (onlyFaultsOfferedNothing(still, verdicts.protocol))
                    still.clear();
                t.clearedByBounds += still.empty();
                const std::string what = prefix + which;
                if (!still.empty())
                    listKnown("kKnownNotClearing", what, {still});
                if (!still.empty() && kKnownNotClearing.count(what))
                    t.met.insert(what);
                else if (!still.empty())
                    ADD_FAILURE() << "the refusal's bounds typed in are refused:" << still << "\nrefused first:\n"
                                  << ::testing::PrintToString(verdicts.protocol);
            }
        // Each bound the library gives stands in the check beside the field the form
        // shows it in, with the same value; a key the refusal names without a bound is
        // named by the check by its field's label.
        const std::string read = checkAsRead(verdicts.check);
        const std::vector<LibraryBound> bounds = boundsOf(verdicts.protocol);
        std::vector<std::string> missing;
        for (const LibraryBound& b : bounds) {
            if (kNoFormField.count(b.key))
                continue;
            const std::optional<TFormBound> field = FormBoundOfSimpleKey(
                *verdicts.joint, b.key, b.atLeast, b.value, b.section, b.across, b.key == "z" ? lengthBounded(bounds) : std::nullopt);
            if (!field) {
                missing.push_back(b.text + " (the form has no field for it)");
                continue;
            }
            if (!checkStates(read, *field))
                missing.push_back(b.text + " (the check does not say " + formStated(*field) + ")");
        }
        // A whole list the refusal offers beside an entry's bound (where the far edge
        // alone cannot give what the bound raises) stands in the check too, each entry
        // named as the grid names it, in the grid's order (a fin plate's list across
        // begins at its free edge, the data file's at its weld).
        static const std::regex wholeList(R"((?:e[12]n?|p[0-9]+) at least -?[0-9.]+ mm; ((?:p|pl|pr)([12])) = (-?[0-9.]+(?:,-?[0-9.]+)*))");
        for (const std::string& line : verdicts.protocol)
            for (auto m = std::sregex_iterator(line.begin(), line.end(), wholeList); m != std::sregex_iterator(); ++m) {
                std::vector<double> items = itemsOf((*m)[3]);
                const bool across = (*m)[2] == "2";
                const int grid = across ? gridHorizontal : gridVertical;
                if (across && verdicts.joint->fp && verdicts.joint->fp->Present)
                    std::reverse(items.begin(), items.end());
                const int n = static_cast<int>(items.size()) - 1;
                std::string stated = GridHeading(grid) + ":";
                for (int i = 0; i <= n; ++i)
                    stated += std::string(i == 0 ? " " : "; ") + GridEntryLabel(grid, i, n) + " = " +
                              zub::formatListed(items[static_cast<std::size_t>(i)]);
                stated += " mm";
                if (read.find(stated) == std::string::npos)
                    missing.push_back((*m)[1].str() + " = " + (*m)[3].str() + " (the check does not say " + stated + ")");
            }
        // A line without a bound: the check names one of the fields of the keys it names
        // (by the field's label, its grid's or its symbol: "Vertical" of "Vertical p1").
        if (bounds.empty() && !verdicts.checkClean)
            for (const auto& keys : keysNamed(verdicts.protocol)) {
                std::string first;
                bool named = false, any = false;
                for (const auto& [section, key] : keys) {
                    if (section == "Project" || kNoFormField.count(key))
                        continue;
                    // A list or a count: the check names its grid, or the count's label.
                    if (const std::optional<int> grid = gridOfListKey(key)) {
                        const std::string heading = GridHeading(*grid);
                        any = true;
                        if (first.empty())
                            first = "[" + section + "] " + key + " (the check does not name " + heading + ")";
                        named = named || namesLabel(read, heading) || (key[0] == 'n' && namesLabel(read, GridCountLabel(*grid)));
                        continue;
                    }
                    const std::optional<TFormBound> field = FormBoundOfSimpleKey(*verdicts.joint, key, true, 0.0, section);
                    if (!field)
                        continue;
                    const std::string& label = field->label;
                    any = true;
                    if (first.empty())
                        first = "[" + section + "] " + key + " (the check does not name " + label + ")";
                    named = named || namesLabel(read, label) || namesGrid(read, label) ||
                            namesLabel(read, label.substr(label.rfind(' ') + 1));
                }
                if (any && !named)
                    missing.push_back(first);
            }
        for (const std::string& m : missing) {
            const std::string what = prefix + which + ": " + m.substr(0, m.find(" ("));
            listKnown("kKnownBoundDifferences", what, verdicts.protocol);
            if (kKnownBoundDifferences.count(what))
                t.met.insert(what);
            else
                ADD_FAILURE() << "the library refuses it naming " << m << ":\n"
                              << ::testing::PrintToString(verdicts.protocol) << "\nthe check:\n" << read;
        }
        if (!verdicts.checkClean) {
            ++t.refusedByBoth;
            continue;
        }
        listKnown("kKnownDifferences", prefix + which, verdicts.protocol);
        if (kKnownDifferences.count(prefix + which)) {
            t.met.insert(prefix + which);
            continue;
        }
        ADD_FAILURE() << "the check passed it, the library refused it:\n" << ::testing::PrintToString(verdicts.protocol);
    }
    Project().SetName(projectName), JointTableName = tableName;
    expectNoneStale(prefix, t, kKnownDifferences, kKnownBoundDifferences, kKnownNotClearing);
}

// One suite to an example and code, each a part of its own under CTest.
INSTANTIATE_TEST_SUITE_P(CleatsDinAsEc3, FormAndLibrary, ::testing::Values(kSimpleSweeps[0]));
INSTANTIATE_TEST_SUITE_P(CleatsDin, FormAndLibrary, ::testing::Values(kSimpleSweeps[1]));
INSTANTIATE_TEST_SUITE_P(FinPlateBS, FormAndLibrary, ::testing::Values(kSimpleSweeps[2]));
INSTANTIATE_TEST_SUITE_P(FinPlateEC3, FormAndLibrary, ::testing::Values(kSimpleSweeps[3]));
INSTANTIATE_TEST_SUITE_P(FinPlateEC3AsDin, FormAndLibrary, ::testing::Values(kSimpleSweeps[4]));
INSTANTIATE_TEST_SUITE_P(HeaderPlateEC3, FormAndLibrary, ::testing::Values(kSimpleSweeps[5]));
INSTANTIATE_TEST_SUITE_P(HeaderPlateEC3AsDin, FormAndLibrary, ::testing::Values(kSimpleSweeps[6]));

// Every code is swept in which the library calculates the example as shipped, and none
// else: a code it refuses would be a sweep of one refusal.
TEST(FormAndLibraryExamples, EverySimpleExampleInEveryCodeItTakes)
{
    EXPECT_EQ(kSimpleSweeps.size(), 7u) << "each sweep a suite of its own below";
    CalcEnv env;
    for (const std::string& example : simpleExamples())
        for (const int code : {1, 2, 3}) {
            SCOPED_TRACE(example + " " + codeName(code));
            const bool takes = SimpleFileRefusal(env.work.file("example.ini"), simpleExampleIn(example, code)).empty();
            const bool swept = std::count(kSimpleSweeps.begin(), kSimpleSweeps.end(), std::pair{example, code}) == 1;
            EXPECT_EQ(swept, takes);
        }
}

TEST(FormAndLibraryExamples, EveryShippedSimpleExampleIsSwept)
{
    EXPECT_EQ(simpleExamples(), (std::vector<std::string>{"cleats-din.ini", "finplate-bs5950.ini",
                                                          "finplate-ec3.ini", "headerplate-ec3.ini"}));
}

// A BS 5950-1 fin plate of a single bolt on the shipped 250 mm plate (beam web 7.7, plate
// 10): two rows a quarter of the plate from its edges would stand 125 apart, beyond the
// largest pitch 14 x min(7.7, 10) = 107.8 that the form holds them to. The library offers
// three: 250 / 6 = 41.67 down to 41.6 at either edge, (250 - 83.2) / 2 = 83.4 between;
// typed as offered, the check is clean and the library calculates.
TEST(FormAndLibrarySingleBolt, TheListOfferedKeepsWithinTheLargestPitch)
{
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/finplate-bs5950.ini"), text));
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const std::string caller = env.work.file("caller.ini");
    const auto verdicts = [&](const char* n1, const char* p1) {
        const std::string variant =
            zub::simplefile::SetValue(zub::simplefile::SetValue(text, "Fin", "n1", n1), "Fin", "p1", p1);
        EXPECT_TRUE(zub::writeOwnFile(caller, variant));
        openProjectMadeFrom(variant, "Single bolt");
        return formAndLibrary(
            env, 1, [&caller, &env](TJointData& joint) { return ImportSimpleInterfaceFile(joint, caller, &env.table); });
    };
    const Verdicts single = verdicts("1", "125,125");
    ASSERT_TRUE(single.taken);
    EXPECT_FALSE(single.calculated);
    EXPECT_NE(::testing::PrintToString(single.protocol).find("n1 at least 3; p1 = 41.6,83.4,83.4,41.6"), std::string::npos)
        << ::testing::PrintToString(single.protocol);
    const Verdicts two = verdicts("2", "62.5,125,62.5");
    EXPECT_TRUE(two.calculated);
    EXPECT_FALSE(two.checkClean);
    EXPECT_NE(two.check.find("greater than the largest pitch"), std::string::npos) << two.check;
    const Verdicts three = verdicts("3", "41.6,83.4,83.4,41.6");
    EXPECT_TRUE(three.calculated) << ::testing::PrintToString(three.protocol);
    EXPECT_TRUE(three.checkClean) << three.check;
    Project().SetName(projectName), JointTableName = tableName;
}

/// Moment variants that the check passes and the library refuses, not yet mended ("file
/// code: record n = value" of the variant, a pair's records joined by ", "), each with
/// the rule it is of.
const std::map<std::string, const char*> kKnownMomentDifferences = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    return known;
}();

/// Moment refusals whose records or bounds the check does not name beside the field
/// ("file code: record n = value: record m at least x"), each with the rule it is of.
const std::map<std::string, const char*> kKnownMomentBoundDifferences = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    return known;
}();

/// Moment refusals whose bounds, typed in together, the library still refuses ("file
/// code: record n = value"), each with the rule it is of.
const std::map<std::string, const char*> kKnownMomentNotClearing = [] {
    std::map<std::string, const char*> known;
    [[maybe_unused]] const auto add = [&known](std::initializer_list<const char*> cases, const char* why) {
        for (const char* c : cases)
            known[c] = why;
    };
    add({
            "both_signs_ec3.dat DIN: record 60 = 50, record 120 = 58",
        },
        "the bound or list the refusal offers, typed as offered, is refused again");
    return known;
}();

/// A moment file's variant: its name ("record 55 = 25", "record 55 = 50 / 100" where the
/// second value field holds the value, a pair joined by ", ") and its text.
struct MomentVariant {
    std::string which;
    std::string text;
};

/// The records' value lines of a moment file, by line.
std::vector<std::pair<std::size_t, zub::momentfile::ValueLine>> recordLines(const std::vector<std::string>& lines)
{
    std::vector<std::pair<std::size_t, zub::momentfile::ValueLine>> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '*')
            continue;
        if (const auto read = zub::momentfile::valueLine(lines[i]); read && zub::momentfile::isRecord(read->number))
            records.emplace_back(i, *read);
    }
    return records;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// A variant's name: "record 55 = 25", or "record 55 = 50 / 100" where the second value
/// field holds the value, which the library reads over the first.
std::string valueName(const zub::momentfile::ValueLine& read, int field, double value)
{
    const std::string n = "record " + std::to_string(static_cast<int>(read.number)) + " = ";
    return field == 0 ? n + zub::formatShortest(value + 0.0)
                      : n + zub::formatShortest(read.first + 0.0) + " / " + zub::formatShortest(value + 0.0);
}

/// Each record's value scaled by each factor alone, in its first value field and, read
/// over it, in its second.
std::vector<MomentVariant> momentSingles(const std::string& text)
{
    const std::vector<std::string> lines = zub::splitLines(text);
    std::vector<MomentVariant> variants;
    // The switches of the star lines, each to every value up to the largest any takes.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const char* key : {"*DESIGNPROC=", "*WELDDESIGN=", "*MOMENTSIGN=", "*MNINTER=", "*CORRENV="})
            if (lines[i].starts_with(key))
                for (int value = 0; value <= 4; ++value) {
                    std::vector<std::string> changed = lines;
                    changed[i] = key + std::to_string(value);
                    if (changed[i] != lines[i])
                        variants.push_back({changed[i], joined(changed)});
                }
    for (const auto& [i, read] : recordLines(lines))
        for (const int field : {0, 1})
            for (const double factor : zub::moment::test::kFactors) {
                const double value = zub::momentfile::valueOf(read.first, read.second) * factor;
                // A second value of 0 is none: the first is read.
                if (field == 1 && value <= 0.0)
                    continue;
                std::vector<std::string> changed = lines;
                changed[i] = zub::moment::test::withValue(lines[i], field, value);
                variants.push_back({valueName(read, field, value), joined(changed)});
            }
    return variants;
}

/// Seeded pairs of records, each scaled by one of the pairs' factors; every third two
/// neighbouring records (a row's place and the pitch below it, two pitches) moved
/// against each other by a part of the first, so that the rows' extent stays.
std::vector<MomentVariant> momentPairs(const std::string& text, unsigned seed, int count)
{
    const std::vector<std::string> lines = zub::splitLines(text);
    const auto records = recordLines(lines);
    std::mt19937 random(seed);
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<MomentVariant> pairs;
    while (static_cast<int>(pairs.size()) < count && records.size() > 2) {
        std::size_t a = pick(records.size()), b = pick(records.size());
        double x = records[a].second.first, y = records[b].second.first;
        if (pairs.size() % 3 == 2) {
            a = pick(records.size() - 1), b = a + 1;
            const double moved = records[a].second.first * (pick(2) ? 0.25 : 0.5) * (pick(2) ? 1.0 : -1.0);
            x = records[a].second.first - moved, y = records[b].second.first + moved;
        } else {
            x *= kPairFactors[pick(std::size(kPairFactors))];
            y *= kPairFactors[pick(std::size(kPairFactors))];
        }
        if (a == b || (x == records[a].second.first && y == records[b].second.first))
            continue;
        std::vector<std::string> changed = lines;
        changed[records[a].first] = zub::moment::test::withValue(lines[records[a].first], 0, x);
        changed[records[b].first] = zub::moment::test::withValue(lines[records[b].first], 0, y);
        pairs.push_back({valueName(records[a].second, 0, x) + ", " + valueName(records[b].second, 0, y), joined(changed)});
    }
    return pairs;
}

/// The moment codes a file takes, by the "*MODEL=" it names: Eurocode 3, DIN 18800, and
/// BS 5950-1, whose moment joints the library calculates to Eurocode 3.
const std::vector<std::string> kMomentModels = {"EC3", "DIN", "BS"};

/// The shipped moment `example` naming the model `model`.
std::string momentExampleIn(const std::string& example, const std::string& model)
{
    std::string text;
    EXPECT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, text));
    std::vector<std::string> lines = zub::splitLines(text);
    for (std::string& line : lines)
        if (line.starts_with("*MODEL="))
            line = "*MODEL=" + model;
    return joined(lines);
}

/// The records each line of a moment refusal is about, the first it names ("Data error:
/// record 4 (column) = 0, yet record 2 = 1 ...": 4; "records 20, 49, 52 end the end
/// plate": each), with the line's words after "Data error: "; a line that lists the
/// inputs of a failed check, or the bounds that clear it, names none.
struct RefusedLine {
    std::set<int> records;
    std::string words;
};
std::vector<RefusedLine> recordsRefused(const std::vector<std::string>& protocol)
{
    static const std::regex named(R"([Rr]ecords? (\d+(?:(?:, | to | and )\d+)*))");
    static const std::regex number(R"(\d+)");
    std::vector<RefusedLine> refused;
    for (const std::string& line : protocol) {
        if (line.find("Inputs: ") != std::string::npos)
            continue;
        // The records whose bounds clear the refusal above are of it too.
        if (line.find("Typed, any of these") != std::string::npos) {
            if (!refused.empty())
                for (auto k = std::sregex_iterator(line.begin(), line.end(), named); k != std::sregex_iterator(); ++k)
                    refused.back().records.insert(std::stoi((*k)[1].str().substr(0, (*k)[1].str().find_first_not_of("0123456789"))));
            continue;
        }
        std::smatch m;
        if (!std::regex_search(line, m, named))
            continue;
        RefusedLine r;
        const std::string list = m[1];
        for (auto k = std::sregex_iterator(list.begin(), list.end(), number); k != std::sregex_iterator(); ++k)
            r.records.insert(std::stoi(k->str()));
        const auto said = line.find("Data error: ");
        r.words = std::string(zub::trim(said == std::string::npos ? line : line.substr(said + 12)));
        if (r.words.ends_with('.'))
            r.words.pop_back();
        refused.push_back(r);
    }
    return refused;
}

/// A text without the markup of subscripts ("t#Dw#d" as "tw").
std::string unmarked(std::string text)
{
    for (const char* markup : {"#D", "#d"})
        for (auto at = text.find(markup); at != std::string::npos; at = text.find(markup, at))
            text.erase(at, 2);
    return text;
}

/// The variant with every bound of the refusal typed into its record, as the user types
/// what the refusal asks: of "any of these" the first, of each line all together.
std::optional<std::string> momentBoundsTypedIn(const std::string& text, const std::vector<std::string>& protocol,
                                               std::set<int>& typedRecords)
{
    static const std::regex bound(R"(record (\d+)(?: \([^)]*\))? at (least|most) (-?[0-9]+(?:\.[0-9]+)?))");
    std::map<int, double> typed;
    for (const std::string& line : protocol) {
        // "Typed, any of these calculates: a; b together with c", "record a at most x, or
        // record b at least y": one alternative is enough, with all it is together with.
        std::string offered = line;
        if (const auto any = line.find("any of these calculates: "); any != std::string::npos)
            offered = line.substr(any, line.find("; ", any) - any);
        else if (const auto either = line.find(", or record"); either != std::string::npos)
            offered = line.substr(0, either);
        // Two lines bounding one record are both met, as the user types them: the
        // larger of two least values, the smaller of two largest.
        for (auto it = std::sregex_iterator(offered.begin(), offered.end(), bound); it != std::sregex_iterator(); ++it) {
            const int n = std::stoi((*it)[1]);
            const bool atLeast = (*it)[2] == "least";
            const double value = std::stod((*it)[3]);
            const auto [at, first] = typed.try_emplace(n, value);
            if (!first)
                at->second = atLeast ? std::max(at->second, value) : std::min(at->second, value);
        }
    }
    if (typed.empty())
        return std::nullopt;
    std::vector<std::string> lines = zub::splitLines(text);
    for (const auto& [i, read] : recordLines(lines))
        if (const auto it = typed.find(static_cast<int>(read.number)); it != typed.end())
            lines[i] = zub::moment::test::withValue(zub::moment::test::withValue(lines[i], 1, 0.0), 0, it->second);
    for (const auto& [n, value] : typed)
        typedRecords.insert(n);
    return joined(lines);
}

/// The variants of a moment example in one model, each taken in as the start takes the
/// caller's file (its project made from the file: code from "*MODEL=", factors from
/// records 171, 269, 172, 173), checked as Calculate checks it, then calculated.
void sweepMoment(const std::string& example, const std::string& model, const std::vector<MomentVariant>& variants,
                 SweepTally& t)
{
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const std::string caller = env.work.file("caller.dat");
    const std::string prefix = example + " " + model + ": ";
    for (const MomentVariant& v : variants) {
        t.swept.insert(v.which);
        SCOPED_TRACE(prefix + v.which);
        ASSERT_TRUE(zub::writeOwnFile(caller, v.text));
        // A joint of flange cleats is refused at the start before anything is made.
        if (GivesFlangeCleats(zub::momentfile::DataFile(v.text))) {
            ++t.refusedAtStart;
            ++t.startReasons["a joint of flange cleats"];
            continue;
        }
        openProjectMadeFrom(v.text, "Differential frame", /*moment=*/true);
        const Verdicts verdicts = formAndLibrary(
            env, 2, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); });
        t.taken += verdicts.taken;
        if (!verdicts.taken) {
            // Refused at the start: neither the check nor Calculate sees it, counted
            // with its reason.
            ++t.refusedAtStart;
            ++t.startReasons[verdicts.startRefusal];
            continue;
        }
        if (verdicts.calculated) {
            t.checkOnly += !verdicts.checkClean;
            continue;
        }
        if (verdicts.checkClean) {
            listKnown("kKnownMomentDifferences", prefix + v.which, verdicts.protocol);
            if (kKnownMomentDifferences.count(prefix + v.which))
                t.met.insert(prefix + v.which);
            else
                ADD_FAILURE() << "the check passed it, the library refused it:\n"
                              << ::testing::PrintToString(verdicts.protocol);
        } else {
            ++t.refusedByBoth;
            // The check names each record the refusal names, by its field, and gives each
            // bound beside it with the same value.
            std::vector<std::string> missing = verdicts.boundsNotGiven;
            const std::string check = unmarked(verdicts.check);
            for (const RefusedLine& line : recordsRefused(verdicts.protocol)) {
                // Named by one of its records' fields (the label, or its symbol as a
                // page's rule says it), the project's factor, or in the library's own
                // words as the reader's finding gives them, its records named by their
                // fields.
                const auto valueSaid = line.words.find(" = ");
                const std::string why = valueSaid == std::string::npos ? line.words : line.words.substr(valueSaid + 3);
                const bool named = check.find(unmarked(InPageWords(why, *verdicts.joint))) != std::string::npos ||
                                   std::any_of(line.records.begin(), line.records.end(), [&](int n) {
                                       const std::string label =
                                           unmarked(factorKey(n).value_or(RecordField(n, *verdicts.joint).label));
                                       return namesLabel(check, label) ||
                                              namesLabel(check, label.substr(label.rfind(' ') + 1)) ||
                                              namesGrid(check, label);
                                   });
                if (!named)
                    missing.push_back("record " + std::to_string(*line.records.begin()) + " (" +
                                      unmarked(RecordField(*line.records.begin(), *verdicts.joint).label) + ")");
            }
            for (const std::string& m : missing) {
                const std::string what = prefix + v.which + ": " + m;
                listKnown("kKnownMomentBoundDifferences", what, verdicts.protocol);
                if (kKnownMomentBoundDifferences.count(what))
                    t.met.insert(what);
                else
                    ADD_FAILURE() << "the library refuses it naming " << m << ", the check does not:\n"
                                  << ::testing::PrintToString(verdicts.protocol) << "\nthe check:\n" << verdicts.check;
            }
        }
        // The bounds the refusal offers, typed in together, clear its rule: the library
        // calculates, or refuses for another rule of another record (a second fault of
        // the variant, which a moment refusal names only once the first is cleared).
        std::set<int> typedRecords;
        if (const auto typed = momentBoundsTypedIn(v.text, verdicts.protocol, typedRecords)) {
            const std::vector<std::string> still = RunMomentLibrary(caller, *typed).refusal;
            std::set<int> first = typedRecords;
            for (const RefusedLine& line : recordsRefused(verdicts.protocol))
                first.insert(line.records.begin(), line.records.end());
            bool again = false;
            for (const RefusedLine& line : recordsRefused(still))
                again = again || std::any_of(line.records.begin(), line.records.end(), [&](int n) { return first.count(n); });
            t.clearedByBounds += still.empty();
            if (again)
                listKnown("kKnownMomentNotClearing", prefix + v.which, still);
            if (again && kKnownMomentNotClearing.count(prefix + v.which))
                t.met.insert(prefix + v.which);
            else if (again)
                ADD_FAILURE() << "the refusal's bounds typed in are refused again:\n"
                              << ::testing::PrintToString(still) << "\nrefused first:\n"
                              << ::testing::PrintToString(verdicts.protocol);
        }
    }
    Project().SetName(projectName), JointTableName = tableName;
    expectNoneStale(prefix, t, kKnownMomentDifferences, kKnownMomentBoundDifferences, kKnownMomentNotClearing);
}

/// The parts a sweep of one example in one model is run in, side by side under CTest.
constexpr int kMomentParts = 6;
/// The seeded pairs of one example in one model: a few hundred over the moment sweeps.
constexpr int kMomentPairs = 8;

/// One part of the variants: every `kMomentParts`-th from `part`.
std::vector<MomentVariant> partOf(const std::vector<MomentVariant>& all, int part)
{
    std::vector<MomentVariant> some;
    for (std::size_t i = part; i < all.size(); i += kMomentParts)
        some.push_back(all[i]);
    return some;
}

using MomentSweep = std::tuple<std::string, std::string, int>;
class FormAndMomentLibrary : public ::testing::TestWithParam<MomentSweep> {};

TEST_P(FormAndMomentLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, model, part] = GetParam();
    SweepTally t;
    sweepMoment(example, model, partOf(momentSingles(momentExampleIn(example, model)), part), t);
    report(example + " " + model + ", single values, part " + std::to_string(part + 1), t);
    // A flange-cleat joint is refused whole at the start: it has no variant to compare.
    if (example != "flange_cleats_ec3.dat") {
        EXPECT_GT(t.taken, 40);
    }
}

TEST_P(FormAndMomentLibrary, PairsRefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, model, part] = GetParam();
    SweepTally t;
    const auto modelAt = std::find(kMomentModels.begin(), kMomentModels.end(), model);
    const unsigned seed = pairsSeed() + static_cast<unsigned>(modelAt - kMomentModels.begin());
    sweepMoment(example, model, partOf(momentPairs(momentExampleIn(example, model), seed, kMomentPairs * kMomentParts), part), t);
    report(example + " " + model + ", seeded pairs, part " + std::to_string(part + 1), t);
}

// One suite to an example, each in parts of its own under CTest.
#define ZUB_MOMENT_SWEEP(name, example)                                                                              \
    INSTANTIATE_TEST_SUITE_P(name, FormAndMomentLibrary,                                                             \
                             ::testing::Combine(::testing::Values(std::string(example)), ::testing::ValuesIn(kMomentModels),       \
                                                ::testing::Range(0, kMomentParts)))
ZUB_MOMENT_SWEEP(BothSigns, "both_signs_ec3.dat");
ZUB_MOMENT_SWEEP(ExtendedEndplate, "extended_endplate_ec3.dat");
ZUB_MOMENT_SWEEP(FlangeCleats, "flange_cleats_ec3.dat");
ZUB_MOMENT_SWEEP(FlushEndplate, "flush_endplate_ec3.dat");
ZUB_MOMENT_SWEEP(Interaction, "interaction_ec3.dat");
ZUB_MOMENT_SWEEP(WeakAxis, "weak_axis_ec3.dat");
ZUB_MOMENT_SWEEP(Welded, "welded_ec3.dat");
#undef ZUB_MOMENT_SWEEP

TEST(FormAndMomentLibraryExamples, EveryShippedMomentExampleIsSwept)
{
    EXPECT_EQ(zub::moment::test::momentExamples(),
              (std::vector<std::string>{"both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
                                        "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat",
                                        "welded_ec3.dat"}));
}

// Every known difference names a variant that a sweep takes: one of no variant would
// never be found stale.
TEST(FormAndLibraryExamples, EveryKnownDifferenceNamesASweptVariant)
{
    std::set<std::string> swept;
    for (const auto& [example, code] : kSimpleSweeps) {
        const std::string text = simpleExampleIn(example, code);
        const std::string prefix = example + " " + codeName(code) + ": ";
        for (const simpletest::Variant& v : simpletest::variantsOf(text))
            swept.insert(prefix + "[" + v.section + "] " + v.key + " = " + v.now);
        for (const simpletest::Variant& v : simplePairs(text, kListsSeed + code, kSimplePairs))
            swept.insert(prefix + v.now);
    }
    for (const std::string& example : zub::moment::test::momentExamples())
        for (std::size_t m = 0; m < kMomentModels.size(); ++m) {
            const std::string text = momentExampleIn(example, kMomentModels[m]);
            const std::string prefix = example + " " + kMomentModels[m] + ": ";
            for (const MomentVariant& v : momentSingles(text))
                swept.insert(prefix + v.which);
            for (const MomentVariant& v : momentPairs(text, kListsSeed + static_cast<unsigned>(m), kMomentPairs * kMomentParts))
                swept.insert(prefix + v.which);
        }
    const auto check = [&swept](const auto& list) {
        for (const auto& [what, why] : list) {
            const bool named = std::any_of(swept.begin(), swept.end(), [&what](const std::string& w) {
                return what == w || what.starts_with(w + ": ");
            });
            EXPECT_TRUE(named) << "names no variant of the sweeps: " << what;
        }
    };
    check(kKnownDifferences), check(kKnownBoundDifferences), check(kKnownNotClearing);
    check(kKnownMomentDifferences), check(kKnownMomentBoundDifferences), check(kKnownMomentNotClearing);
}

}  // namespace

// The beam of the both-signs joint halved (h 180, e_p 100, rows 50, 150, 410, 510 mm
// below the plate's top): turned upside down for the negative moment (e_p = 560 - 180 -
// 100 = 280) its row 2 stands 142.7 mm above the face of the flange it belongs below,
// row 3 of the joint as given above the lower flange. Pitch 2 moves it clear at
// 260 - (22.31 + 142.7) = 94.98 mm at most (a*sqrt(2) + d0/2 = 8*1.414 + 11 = 22.31).
// The reader asks it of the joint as given already (a row that another follows lies
// between the flanges of a joint turned upside down too), so both roads refuse it as
// the joint is read, before it is turned.
TEST(FormAndMomentLibraryMirroredRows, RefusedNamingThePitchAndItsBoundThatThenCalculates)
{
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/both_signs_ec3.dat"), text));
    CalcEnv env;
    const std::string caller = env.work.file("caller.dat");
    const auto verdicts = [&](double pitch2) {
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            variant += (read && read->number == 20   ? zub::moment::test::withValue(line, 0, 180.0)
                        : read && read->number == 59 ? zub::moment::test::withValue(line, 0, pitch2)
                                                     : line) +
                       "\n";
        }
        EXPECT_TRUE(zub::writeOwnFile(caller, variant));
        Project().SetDesignCode(1);
        return formAndLibrary(
            env, 2, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); });
    };
    const Verdicts refused = verdicts(260.0);
    ASSERT_TRUE(refused.taken);
    EXPECT_FALSE(refused.checkClean);
    EXPECT_FALSE(refused.calculated);
    EXPECT_NE(refused.check.find(RecordBoundText(RecordField(59, *refused.joint), false, 94.98)), std::string::npos)
        << refused.check;
    // Typed, the library calculates and the reader's rule is clear; the form's own rule
    // of the wrench's room beside the flange still asks more of row 3.
    const Verdicts typed = verdicts(94.98);
    EXPECT_TRUE(typed.calculated) << ::testing::PrintToString(typed.protocol);
    EXPECT_EQ(typed.check.find(LangFormat("CheckData", "NegativeMomentRows", {""})), std::string::npos) << typed.check;
    // A hundredth past the bound is refused again, by both.
    const Verdicts past = verdicts(94.99);
    EXPECT_FALSE(past.calculated);
    EXPECT_FALSE(past.checkClean);
}

// A row of the both-signs example whose hole reaches into a flange's weld (IPE 360, t_f
// 12.7, the plate 100 above it, rows 50, 150, 410, 510, a = 8, holes 22, washers 37).
// The library refuses the hole (a*sqrt(2) + d0/2 = 22.31 from the flange's face), the
// form the washer the wrench turns (a*sqrt(2) + 37/2 = 29.81): both name the record that
// places the row, and the form's bound, which clears the washer and with it the hole,
// typed calculates and leaves the check clean.
TEST(FormAndMomentLibraryWeldRows, TheCheckNamesTheRowsEntryWithABoundThatCalculates)
{
    struct RowCase {
        const char* name;
        int record;  // the row's e1 or pitch
        double value;
        const char* rule;
        bool atLeast;
        double bound;
    };
    const RowCase cases[] = {
        // Row 2 at 130, 17.3 below the upper flange's face 112.7: p1 at least 80 + 29.8137
        // - 17.3 = 92.5137, up 92.52.
        {"row 2 below the upper flange", 58, 80.0, "Eep15", true, 92.52},
        // Row 3 at 430, 17.3 above the lower flange's face 447.3: p2 at most 280 - 12.5137
        // = 267.4863, down 267.48.
        {"row 3 above the lower flange", 59, 280.0, "Eep16", false, 267.48},
        // Row 4 at 475, 15 below the lower flange's face 460: p3 at least 65 + 14.8137 =
        // 79.8137, up 79.82.
        {"row 4 below the lower flange", 60, 65.0, "Eep17", true, 79.82},
    };
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/both_signs_ec3.dat"), text));
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const std::string caller = env.work.file("caller.dat");
    const auto verdicts = [&](int record, double value) {
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            variant += (read && read->number == record ? zub::moment::test::withValue(line, 0, value) : line) + "\n";
        }
        EXPECT_TRUE(zub::writeOwnFile(caller, variant));
        openProjectMadeFrom(variant, "Weld rows", /*moment=*/true);
        return formAndLibrary(
            env, 2, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); });
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdicts refused = verdicts(c.record, c.value);
        ASSERT_TRUE(refused.taken);
        EXPECT_FALSE(refused.calculated);
        EXPECT_NE(::testing::PrintToString(refused.protocol).find("record " + std::to_string(c.record)), std::string::npos)
            << ::testing::PrintToString(refused.protocol);
        const std::string said =
            LangText("CheckData", c.rule) + ": " + RecordBoundText(RecordField(c.record, *refused.joint), c.atLeast, c.bound);
        EXPECT_NE(refused.check.find(said), std::string::npos) << said << "\n" << refused.check;
        const Verdicts typed = verdicts(c.record, c.bound);
        EXPECT_TRUE(typed.calculated) << ::testing::PrintToString(typed.protocol);
        EXPECT_TRUE(typed.checkClean) << typed.check;
    }
    Project().SetName(projectName), JointTableName = tableName;
}

// A stiffener layout belongs to a joint with a haunch (15 to 27 of the one layout table)
// or to one without (1 to 14). The welded example with stiffeners (d_s 347.3, b 140, a 5,
// t 13) takes layout 1 and not 15; the extended end plate on a haunch (200 deep, 600
// long, the plate 690 deep) takes 20 and not 5. The form and the library refuse the same
// layouts, the form on the stiffeners' page naming its configuration and what fits. A
// haunch taken in switched off (record 15 = 0 beside its sizes) and switched on in the
// form is a haunch to the library too.
TEST(FormAndMomentLibraryStiffenerLayouts, RefusedByBothWhereTheHaunchDoesNotTakeThem)
{
    enum Haunch { None, Given, SwitchedOn };
    const auto verdicts = [](const char* example, int layout, Haunch haunch) {
        std::map<int, double> records{{11, layout}, {127, 347.3}, {128, 140}, {129, 5}, {130, 13}};
        if (haunch != None)
            records.insert({{15, haunch == Given ? 1 : 0}, {162, 200}, {163, 600}, {164, 8}, {165, 12.7}, {166, 170},
                            {167, 235}, {168, 360}, {49, 690}});
        std::string text;
        EXPECT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, text));
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            const int n = read ? static_cast<int>(read->number) : 0;
            if (read && records.contains(n)) {
                variant += zub::moment::test::withValue(line, 0, records.at(n)) + "\n";
                records.erase(n);
            } else {
                variant += line + "\n";
            }
        }
        for (const auto& [n, v] : records)
            variant += zub::momentfile::recordLine(n, v, "") + "\n";
        CalcEnv env;
        const std::string caller = env.work.file("caller.dat");
        EXPECT_TRUE(zub::writeOwnFile(caller, variant));
        Project().SetDesignCode(1);
        const auto takeIn = [&caller, &env, haunch](TJointData& joint) {
            const bool taken = ImportMomentInterfaceFile(caller, joint, env.table);
            if (haunch == SwitchedOn) {
                joint.hb->SetPresent(true);
                joint.SaveToTable(env.table);
            }
            return taken;
        };
        return formAndLibrary(env, 2, takeIn);
    };
    const struct Case {
        const char* name;
        const char* example;
        int layout;
        Haunch haunch;
        bool fits;
    } cases[] = {
        {"layout 1 without a haunch", "welded_ec3.dat", 1, None, true},
        {"layout 15 without a haunch", "welded_ec3.dat", 15, None, false},
        {"layout 20 on a haunch", "extended_endplate_ec3.dat", 20, Given, true},
        {"layout 5 on a haunch", "extended_endplate_ec3.dat", 5, Given, false},
        {"layout 20 on a haunch switched on", "extended_endplate_ec3.dat", 20, SwitchedOn, true},
        {"layout 5 on a haunch switched on", "extended_endplate_ec3.dat", 5, SwitchedOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdicts v = verdicts(c.example, c.layout, c.haunch);
        ASSERT_TRUE(v.taken);
        EXPECT_EQ(v.checkClean, c.fits) << v.check;
        EXPECT_EQ(v.calculated, c.fits) << ::testing::PrintToString(v.protocol);
        if (c.fits)
            continue;
        // The library names both records and what fits; the form its page's configuration,
        // the haunch and the same codes.
        const std::string layoutRecord = c.haunch != None ? "record 11 from 15 to 27" : "record 11 from 1 to 14";
        EXPECT_TRUE(std::any_of(v.protocol.begin(), v.protocol.end(),
                                [&](const std::string& l) { return l.find(layoutRecord) != std::string::npos; }))
            << ::testing::PrintToString(v.protocol);
        const std::string configurations = LangText("ComponentInput", "CompCodes"),
                          haunch = LangText("ComponentInput", "Haunch");
        const std::string fits = c.haunch != None ? configurations + " from 15 to 27, or no " + haunch
                                          : configurations + " from 1 to 14, or the " + haunch + " chosen";
        EXPECT_NE(v.check.find(fits), std::string::npos) << v.check;
    }
}

// What the moment library refuses of the forces a joint is handed, the form's check says
// on the same field. The interaction example, all forces given at the node (record 14 =
// 2): M_b1 = 150 kNm, V_b1 = 100 kN, N_b1 = 60 kN, N_b2 = 0, V_c1 = V_c2 = 30 kN.
//   A configuration of 0.5, read as none (0): the form hands no beam's forces without a
//   configuration, the library finds M_b1 of both signs 0 (records 156 and 256).
//   Record 14 = 1, the beams' forces alone: the library sets V_c2 = 0.5 N_b1 = 30 kN and
//   V_c1 = N_b1 - N_b2 = 60 kN (configuration 1), and the horizontal sum
//   V_c1 + N_b2 + V_c2 - N_b1 = 60 + 0 + 30 - 60 = 30 kN is out of balance.
// Each typed back as the example gives it calculates, its check clean.
TEST(FormAndMomentLibraryNodeForces, TheCheckNamesTheFieldTheLibraryRefuses)
{
    const auto verdicts = [](int record, double value) {
        std::string text;
        EXPECT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/interaction_ec3.dat"), text));
        std::string variant;
        for (const std::string& line : zub::splitLines(text)) {
            const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
            variant += (read && read->number == record ? zub::moment::test::withValue(line, 0, value) : line) + "\n";
        }
        CalcEnv env;
        const std::string caller = env.work.file("caller.dat");
        EXPECT_TRUE(zub::writeOwnFile(caller, variant));
        openProjectMadeFrom(variant, "Node forces", /*moment=*/true);
        return formAndLibrary(
            env, 2, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); });
    };
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const struct Case {
        const char* name;
        int record;
        double value, asGiven;
        std::vector<int> refused;  //!< the records the library names
        std::string said;          //!< what the check says of them besides their fields
    } cases[] = {
        {"configuration 0.5", 2, 0.5, 1, {156, 256}, "= 0 with all forces given at the node"},
        {"beams' forces alone", 14, 1, 2, {14}, "V#Dc1#d + N#Db2#d + V#Dc2#d - N#Db1#d = 30 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdicts refused = verdicts(c.record, c.value);
        ASSERT_TRUE(refused.taken) << refused.startRefusal;
        EXPECT_FALSE(refused.calculated);
        EXPECT_FALSE(refused.checkClean);
        for (const int n : c.refused) {
            EXPECT_TRUE(std::any_of(refused.protocol.begin(), refused.protocol.end(),
                                    [n](const std::string& l) {
                                        return l.find("ecord " + std::to_string(n)) != std::string::npos;
                                    }))
                << n << ::testing::PrintToString(refused.protocol);
            EXPECT_TRUE(namesLabel(refused.check, RecordField(n, *refused.joint).label)) << n << refused.check;
        }
        EXPECT_NE(refused.check.find(c.said), std::string::npos) << refused.check;
        const Verdicts typed = verdicts(c.record, c.asGiven);
        EXPECT_TRUE(typed.calculated) << ::testing::PrintToString(typed.protocol);
        EXPECT_TRUE(typed.checkClean) << typed.check;
    }
    Project().SetName(projectName), JointTableName = tableName;
}
