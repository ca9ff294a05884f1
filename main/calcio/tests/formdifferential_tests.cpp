// The form's check and the library's verdict on one joint: every variant of the sweeps
// (each shipped example, each number scaled by 0, 1/4, 1/2, 2 and 4 alone) taken in as
// the program takes a caller's file, checked as the form checks it, then written and
// calculated as Calculate does. Whenever the library refuses, the check holds an error;
// whenever the check is clean, the library calculates. A joint the check passes and the
// library refuses is one the user learns of only after Calculate. Of a simple joint, each
// bound the library's refusal gives stands in the check beside the field the form shows
// it in, with the same value, and a project key the refusal names is named by the check.
#include "calciotest.h"
#include "calcio/handover.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/checkreport.h"
#include "model/interfaceread.h"
#include "model/jointtable.h"
#include "model/project.h"
#include "model/simplefields.h"
#include "model/simplefileproject.h"

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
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
#include <iostream>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <regex>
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

/// Variants that the check passes and the library refuses, not yet mended ("file:
/// [section] key = value" of the variant), each with its reason.
const std::set<std::string> kKnownDifferences = {
};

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
    /// The bounds of the library's refusal ("Typed, any of these calculates: ...") that
    /// the form's report does not give beside the field's label (`asTheForm` only).
    std::vector<std::string> boundsNotGiven;
};

/// A bound a refusal offers, of one of `joint`'s fields.
struct OfferedBound {
    TRecordField field;
    bool atLeast = true;
    double value = 0.0;  //!< of the record, in mm
};
std::vector<OfferedBound> refusalBounds(const std::vector<std::string>& protocol, const TJointData& joint)
{
    std::vector<OfferedBound> bounds;
    static const std::regex bound(R"(record (\d+) \([^)]*\) at (least|most) (-?[0-9.]+) mm)");
    for (const std::string& line : protocol) {
        const auto typed = line.find("Typed, any of these calculates: ");
        if (typed == std::string::npos)
            continue;
        const std::string list = line.substr(typed);
        for (std::sregex_iterator it(list.begin(), list.end(), bound), end; it != end; ++it)
            bounds.push_back({RecordField(std::stoi((*it)[1]), joint), (*it)[2] == "least", std::stod((*it)[3])});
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

/// The check is run as the form runs it before a calculation (`CheckJoint`): with
/// `inputs` where given (a simple joint's project factors), or, `asTheForm`, with the
/// inputs the form makes, the library reader's findings among them; with neither, with
/// what the joint's record holds.
Verdicts formAndLibrary(CalcEnv& env, int framing, int code, const std::function<bool(TJointData&)>& takeIn,
                        const TCheckInputs* inputs = nullptr, bool asTheForm = false)
{
    Verdicts v;
    TJointData joint;
    joint.SetFraming(framing);
    env.table.Append();
    try {
        v.taken = takeIn(joint);
    } catch (const std::exception&) {
    }
    if (!v.taken) {
        env.table.Cancel();
        return v;
    }
    env.table.Post();
    v.joint = std::make_shared<TJointData>();
    TJointData& formJoint = *v.joint;
    LoadJointFromTable(env.table, formJoint);
    // The check that Calculate runs: the components' checks and a moment joint's
    // detailing rules, with what the joint's record holds beside the joint.
    const TCheckInputs checkInputs = asTheForm ? FormCheckInputs(env.table, formJoint)
                                     : inputs  ? *inputs
                                               : CheckInputsFromRecord(env.table);
    const TCheckReport checked = CheckJoint(formJoint, code, "all", checkInputs);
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
    if (asTheForm && !v.calculated)
        for (const OfferedBound& b : refusalBounds(v.protocol, formJoint)) {
            const std::string bound = RecordBoundText(b.field, b.atLeast, b.value);
            if (!givesBound(v.check, b) && !saidByTheForm(bound))
                v.boundsNotGiven.push_back(bound);
        }
    return v;
}

/// The project a start makes from the caller's file `text` (its [Project] values as the
/// library reads them), opened as the program's project `name` of the working directory.
void openProjectMadeFrom(const std::string& text, const std::string& name)
{
    ASSERT_TRUE(CreateProjectFile(WorkDir, name));
    const std::string file = ProjectFileOf(WorkDir, name, ".zpf");
    zub::IniFile project;
    ASSERT_TRUE(project.load(file));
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

class FormAndLibrary : public ::testing::TestWithParam<std::string> {};

TEST_P(FormAndLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const std::string example = GetParam();
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + example, text));
    CalcEnv env;
    const std::string projectName = Project().Name(), tableName = JointTableName;
    const std::string caller = env.work.file("caller.ini");
    int variants = 0, refusedByBoth = 0, projectVariants = 0, projectRefused = 0;
    std::set<std::string> stillDiffering;
    int clearedByBounds = 0;
    for (const simpletest::Variant& v : simpletest::variantsOf(text)) {
        const std::string which = "[" + v.section + "] " + v.key + " = " + v.now;
        SCOPED_TRACE(example + ": " + which + " (was " + v.was + ")");
        ASSERT_TRUE(zub::writeFileBytes(caller, v.text));
        // The project is the one the start makes from the file, its code and factors
        // checked as the form checks them before Calculate.
        openProjectMadeFrom(v.text, "Differential hall");
        const int code = Project().DesignCode();
        TCheckInputs inputs;
        inputs.ForcesGiven = true;
        inputs.DesignCodeAssumed = Project().DesignCodeAssumed();
        inputs.Factors = CalculationFactors(Project(), /*momentJoint=*/false);
        const Verdicts verdicts = formAndLibrary(
            env, 1, code, [&caller, &env](TJointData& joint) { return ImportSimpleInterfaceFile(joint, caller, &env.table); },
            &inputs);
        variants += verdicts.taken;
        projectVariants += verdicts.taken && v.section == "Project";
        if (!verdicts.taken || verdicts.calculated)
            continue;
        projectRefused += v.section == "Project";
        // A factor or code of the project the library refuses: the check names its key.
        for (const std::string& key : projectKeysNamed(verdicts.protocol))
            EXPECT_NE(verdicts.check.find(key), std::string::npos)
                << "the library names [Project] " << key << ", the check does not:\n" << verdicts.check;
        // The bounds the refusal gives, typed in together, calculate.
        std::string written;
        if (zub::readFileBytes(InterfaceFilePath(), written))
            if (const auto typed = boundsTypedIn(written, verdicts.protocol)) {
                const std::string still = SimpleFileRefusal(env.work.file("typed.ini"), *typed);
                clearedByBounds += still.empty();
                const std::string what = example + ": " + which;
                if (!still.empty() && getenv("ZUB_LIST_BOUNDS"))
                    std::cout << "        \"" << what << "\",  // " << still << "\n";
                if (!still.empty() && kKnownNotClearing.count(what))
                    stillDiffering.insert(what);
                else if (!still.empty())
                    ADD_FAILURE() << "the refusal's bounds typed in are refused:" << still << "\nrefused first:\n"
                                  << ::testing::PrintToString(verdicts.protocol);
            }
        // Each bound the library gives stands in the check beside the field the form
        // shows it in, with the same value.
        const std::string read = checkAsRead(verdicts.check);
        const std::vector<LibraryBound> bounds = boundsOf(verdicts.protocol);
        for (const LibraryBound& b : bounds) {
            if (kNoFormField.count(b.key))
                continue;
            const std::optional<TFormBound> field = FormBoundOfSimpleKey(
                *verdicts.joint, b.key, b.atLeast, b.value, b.section, b.across, b.key == "z" ? lengthBounded(bounds) : std::nullopt);
            if (!field) {
                ADD_FAILURE() << "the form has no field for " << b.text;
                continue;
            }
            if (checkStates(read, *field))
                continue;
            const std::string stated = formStated(*field);
            const std::string what = example + ": " + which + ": " + b.text;
            if (getenv("ZUB_LIST_BOUNDS"))
                std::cout << "        \"" << what << "\",  // " << stated << "\n";
            if (kKnownBoundDifferences.count(what))
                stillDiffering.insert(what);
            else
                ADD_FAILURE() << "the library asks " << b.text << ", the check does not say " << stated << ":\n" << read;
        }
        if (!verdicts.checkClean) {
            ++refusedByBoth;
            continue;
        }
        if (kKnownDifferences.count(example + ": " + which))
            continue;
        ADD_FAILURE() << "the check passed it, the library refused it:\n" << ::testing::PrintToString(verdicts.protocol);
    }
    Project().SetName(projectName), JointTableName = tableName;
    for (const auto* known : {&kKnownBoundDifferences, &kKnownNotClearing})
        for (const auto& [what, why] : *known)
            if (what.starts_with(example + ": ") && !stillDiffering.count(what))
                ADD_FAILURE() << "no longer a difference, take it off its list: " << what;
    EXPECT_GT(variants, 40);
    EXPECT_GE(projectVariants, 5);
    EXPECT_GT(clearedByBounds, 0);
    EXPECT_GT(projectRefused, 0);
    EXPECT_GT(refusedByBoth, 0);
}

// One suite to an example, each a part of its own under CTest.
INSTANTIATE_TEST_SUITE_P(CleatsDin, FormAndLibrary, ::testing::Values("cleats-din.ini"));
INSTANTIATE_TEST_SUITE_P(FinPlateBS, FormAndLibrary, ::testing::Values("finplate-bs5950.ini"));
INSTANTIATE_TEST_SUITE_P(FinPlateEC3, FormAndLibrary, ::testing::Values("finplate-ec3.ini"));
INSTANTIATE_TEST_SUITE_P(HeaderPlateEC3, FormAndLibrary, ::testing::Values("headerplate-ec3.ini"));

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
        EXPECT_TRUE(zub::writeFileBytes(caller, variant));
        openProjectMadeFrom(variant, "Single bolt");
        TCheckInputs inputs;
        inputs.ForcesGiven = true;
        inputs.Factors = CalculationFactors(Project(), /*momentJoint=*/false);
        return formAndLibrary(
            env, 1, Project().DesignCode(),
            [&caller, &env](TJointData& joint) { return ImportSimpleInterfaceFile(joint, caller, &env.table); }, &inputs);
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

/// Moment variants that the check passes and the library refuses, not yet mended: the
/// records whose scaling finds them (in some of the examples, 303 variants in all when
/// this list was made, 100 once the check took the reader's rules of the joint's parts and
/// its bolts' places), each group with its reason. A difference of another record fails.
const std::map<int, const char*> kKnownMomentDifferences = [] {
    std::map<int, const char*> known;
    const auto add = [&known](std::initializer_list<int> records, const char* why) {
        for (const int n : records)
            known[n] = why;
    };
    // None at present; a record whose variants the check passes and the library refuses,
    // for a reason not yet the form's, is added here with it:
    //   add({35}, "why");
    (void)add;
    return known;
}();

using MomentSweep = std::tuple<std::string, double>;
class FormAndMomentLibrary : public ::testing::TestWithParam<MomentSweep> {};
/// The sweep as a DIN 18800 project takes the example in: the form writes the DIN model.
class FormAndMomentLibraryDin : public ::testing::TestWithParam<MomentSweep> {};

/// Each record of `example` scaled by `scale` in turn, taken in by a project of
/// `designCode` (1 EC3, 2 DIN 18800).
void sweepMomentExample(const std::string& example, double scale, int designCode)
{
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, text));
    const std::vector<std::string> lines = zub::splitLines(text);
    CalcEnv env;
    const std::string caller = env.work.file("caller.dat");
    int variants = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '*')
            continue;
        const auto read = zub::momentfile::valueLine(lines[i]);
        if (!read || !zub::momentfile::isRecord(read->number))
            continue;
        const int n = static_cast<int>(read->number);
        std::string variant;
        for (std::size_t k = 0; k < lines.size(); ++k)
            variant += (k == i ? zub::moment::test::withValue(lines[i], 0, read->first * scale) : lines[k]) + "\n";
        const std::string which = example + ": record " + std::to_string(n) + " = " +
                                  zub::formatShortest(read->first * scale + 0.0);
        SCOPED_TRACE(which);
        ASSERT_TRUE(zub::writeFileBytes(caller, variant));
        Project().SetDesignCode(designCode);
        const Verdicts verdicts = formAndLibrary(
            env, 2, 1, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); },
            /*inputs=*/nullptr, /*asTheForm=*/true);
        variants += verdicts.taken;
        // A refusal the check finds names the same fields with the same bounds.
        if (!verdicts.checkClean) {
            EXPECT_EQ(verdicts.boundsNotGiven, std::vector<std::string>{})
                << ::testing::PrintToString(verdicts.protocol) << "\nthe check:\n" << verdicts.check;
        }
        if (!verdicts.taken || verdicts.calculated || !verdicts.checkClean)
            continue;
        if (kKnownMomentDifferences.count(n))
            continue;
        ADD_FAILURE() << "the check passed it, the library refused it:\n" << ::testing::PrintToString(verdicts.protocol);
    }
    // A file refused whole at the start (a flange-cleat joint) has no variant to compare.
    if (example != "flange_cleats_ec3.dat") {
        EXPECT_GT(variants, 40);
    }
}

TEST_P(FormAndMomentLibrary, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, scale] = GetParam();
    sweepMomentExample(example, scale, 1);
}

TEST_P(FormAndMomentLibraryDin, RefusedByTheLibraryOnlyWhereTheCheckFindsAnError)
{
    const auto& [example, scale] = GetParam();
    sweepMomentExample(example, scale, 2);
}

// One suite to an example, each a part of its own under CTest.
INSTANTIATE_TEST_SUITE_P(BothSignsEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("both_signs_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(ExtendedEndplateEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("extended_endplate_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(FlangeCleatsEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("flange_cleats_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(FlushEndplateEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("flush_endplate_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(InteractionEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("interaction_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(WeakAxisEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("weak_axis_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
INSTANTIATE_TEST_SUITE_P(WeldedEc3, FormAndMomentLibrary,
                         ::testing::Combine(::testing::Values("welded_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));
// Under DIN 18800 the weak-axis joint alone: its bolts' bearing on the column flange
// goes by DIN's factor.
INSTANTIATE_TEST_SUITE_P(WeakAxisDin, FormAndMomentLibraryDin,
                         ::testing::Combine(::testing::Values("weak_axis_ec3.dat"), ::testing::Values(0.0, 0.25, 0.5, 2.0, 4.0)));

TEST(FormAndMomentLibraryExamples, EveryShippedMomentExampleIsSwept)
{
    EXPECT_EQ(zub::moment::test::momentExamples(),
              (std::vector<std::string>{"both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
                                        "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat",
                                        "welded_ec3.dat"}));
}

}  // namespace

// The beam of the both-signs joint halved (h 180, e_p 100, rows 50, 150, 410, 510 mm
// below the plate's top): turned upside down for the negative moment (e_p = 560 - 180 -
// 100 = 280) its row 2 stands 142.7 mm above the face of the flange it belongs below,
// row 3 of the joint as given above the lower flange. Pitch 2 moves it clear at
// 260 - (22.31 + 142.7) = 94.98 mm at most (a*sqrt(2) + d0/2 = 8*1.414 + 11 = 22.31).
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
        EXPECT_TRUE(zub::writeFileBytes(caller, variant));
        Project().SetDesignCode(1);
        return formAndLibrary(
            env, 2, 1, [&caller, &env](TJointData& joint) { return ImportMomentInterfaceFile(caller, joint, env.table); },
            /*inputs=*/nullptr, /*asTheForm=*/true);
    };
    const Verdicts refused = verdicts(260.0);
    ASSERT_TRUE(refused.taken);
    EXPECT_FALSE(refused.checkClean);
    EXPECT_FALSE(refused.calculated);
    EXPECT_NE(refused.check.find(LangFormat("CheckData", "NegativeMomentRows", {""})), std::string::npos) << refused.check;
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
        EXPECT_TRUE(zub::writeFileBytes(caller, variant));
        Project().SetDesignCode(1);
        const auto takeIn = [&caller, &env, haunch](TJointData& joint) {
            const bool taken = ImportMomentInterfaceFile(caller, joint, env.table);
            if (haunch == SwitchedOn) {
                joint.hb->SetPresent(true);
                joint.SaveToTable(env.table);
            }
            return taken;
        };
        return formAndLibrary(env, 2, 1, takeIn, /*inputs=*/nullptr, /*asTheForm=*/true);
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
