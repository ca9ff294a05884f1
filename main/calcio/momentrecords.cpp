#include "momentrecords.h"

#include "runcalculation.h"

#include "model/mylib.h"

#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/files.h"
#include "common/numtext.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace mf = zub::momentfile;

namespace {

/// A resistance of a results file: the first number of its line `tag` ("5" M_j,Rd in
/// kNm, "6" V_j,Rd in kN; the resistance, then the design value).
std::optional<double> resistance(const std::string& dir, const char* name, char tag, const char* unit)
{
    if (!zub::fileExistsNoCase(dir, name))
        return std::nullopt;
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(dir, name), bytes);
    for (const std::string& line : zub::splitLines(bytes))
        if (line.size() > 1 && line[0] == tag && line[1] == ' ')
            return zub::parseReal(zub::trim(line.substr(1, line.find(unit) - 1)));
    return std::nullopt;
}

}  // namespace

TMomentLibraryRun RunMomentLibrary(const std::string& path, const std::string& bytes)
{
    // The library itself reads the file, in a folder of its own: what it refuses, the
    // program refuses with its words.
    TMomentLibraryRun run;
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    const std::string dir = folder.path().toStdString() + "/";
    const std::string copy = dir + "Input.dat";
    if (!zub::writeFileBytes(copy, mf::withFolders(bytes, AppDir, dir)))
        return run;
    const std::optional<std::int32_t> calculated = MomentLib().calcJoint(copy);
    if (!calculated)
        return run;
    if (*calculated == 1) {
        const char* results[] = {"RESULTS1.OUT", "RESULTS2.OUT"};
        for (int sign = 0; sign < 2; ++sign) {
            run.mjRd[sign] = resistance(dir, results[sign], '5', "kNm");
            run.vjRd[sign] = resistance(dir, results[sign], '6', "kN");
        }
        return run;
    }
    for (const std::string& message : zub::protocolMessagesIn(dir, 1).value_or(std::vector<std::string>{})) {
        std::string reason(zub::trim(message));
        if (reason.empty())
            continue;
        for (auto at = reason.find(copy); at != std::string::npos; at = reason.find(copy, at + path.size()))
            reason.replace(at, copy.size(), path);
        run.refusal.push_back(std::move(reason));
    }
    if (run.refusal.empty())
        run.refusal.push_back("The moment library refused the data file without giving a reason.");
    return run;
}

std::vector<std::string> MomentFileRefusal(const std::string& path, const std::string& bytes)
{
    return RunMomentLibrary(path, bytes).refusal;
}

namespace {

/// A text of the file as a name: without blanks at either end.
std::optional<std::string> nameOf(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const std::string_view name = zub::trim(*text);
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

}  // namespace

TMomentName MomentProjectName(const mf::DataFile& file, const std::string& stem)
{
    if (const auto name = nameOf(file.Star("*Project")))
        return {*name, "*Project="};
    return {stem, ""};
}

TMomentName MomentJointId(const mf::DataFile& file, const std::string& stem)
{
    if (const auto id = nameOf(file.TextOf(mf::Text::JointId)))
        return {*id, "*JOINT_ID="};
    if (const auto name = nameOf(file.TextOf(mf::Text::Joint)))
        return {*name, "*JOINT="};
    return {stem, ""};
}

bool GivesFlangeCleats(const mf::DataFile& file)
{
    return file.Code(6) != 0 || file.Code(7) != 0;
}

// ------------------------------------------------------------------ what is not held

namespace {

/// The model of "*MODEL=": EC3 unless the file names one of the other two.
std::string modelName(const mf::DataFile& f)
{
    switch (f.Model().value_or(1)) {
        case 2: return "SIM";
        case 3: return "DIN";
        default: return "EC3";
    }
}

/// The value the library calculates with where the record is read: a second flange's
/// 0 is the first flange's value, a partial factor not above 0 is the library's own.
double valueTaken(const mf::DataFile& f, const mf::Record& r)
{
    double v = f.Value(r.number);
    if (r.zeroTakes != 0 && v == 0.0)
        v = f.Value(r.zeroTakes);
    if (r.standard > 0.0 && !(v > 0.0))
        v = r.standard;
    return v;
}

/// Equal as the program writes them: at two decimals.
bool sameAsWritten(double a, double b)
{
    return zub::formatFixed(a + 0.0, 2) == zub::formatFixed(b + 0.0, 2);
}

/// A value with its unit.
std::string valueText(const mf::Record& r, double v)
{
    std::string text = zub::formatShortest(v + 0.0);
    if (r.kind)
        if (const char* unit = zub::bounds::boundOf(*r.kind).unit; *unit)
            text += std::string(" ") + unit;
    return text;
}

/// The switches in words.
const char* switchWords(mf::Switch s)
{
    switch (s) {
        case mf::Switch::AlTStub: return "alternative T-stub formula";
        case mf::Switch::DesignProc: return "design procedure";
        case mf::Switch::WeldDesign: return "weld design";
        case mf::Switch::CorrEnv: return "corrosive environment";
        case mf::Switch::MomentSign: return "moment sign";
        case mf::Switch::MnInter: return "moment-axial force interaction";
    }
    return "";
}

}  // namespace

std::vector<TMomentNotHeld> MomentRecordsNotKept(const mf::DataFile& handed, const mf::DataFile& written)
{
    std::set<int> numbers;
    for (const mf::DataFile* f : {&handed, &written})
        for (int n : f->Numbers())
            numbers.insert(n);

    std::vector<TMomentNotHeld> lost;
    for (int n : numbers) {
        // A record the library does not read goes back as the caller wrote it.
        const mf::Record* r = mf::recordOf(n);
        if (!r || !r->read || !mf::isRecord(n))
            continue;
        // A record of a component that neither file has is not read.
        if (!mf::groupRead(r->group, handed) && !mf::groupRead(r->group, written))
            continue;
        bool same = false;
        if (mf::isForce(n)) {
            // A force the library takes from elsewhere, or calculates nothing with.
            if (!mf::forceUsed(n, handed) && !mf::forceUsed(n, written))
                continue;
            // The lower column end's forces follow from the node's equilibrium, which
            // the library checks within its residual: the program gives them so.
            const double a = valueTaken(handed, *r), b = valueTaken(written, *r);
            if (mf::isLowerColumnForce(n))
                same = std::fabs(a - b) < (r->kind == zub::bounds::Quantity::Moment ? mf::kMomentResidual
                                                                                      : mf::kForceResidual);
            else
                same = sameAsWritten(a, b);
        } else if (r->kind) {
            same = sameAsWritten(valueTaken(handed, *r), valueTaken(written, *r));
        } else {
            // Codes and counts are their first values cut to whole numbers.
            same = handed.Code(n) == written.Code(n);
        }
        if (same)
            continue;
        const auto text = [&](const mf::DataFile& f) {
            return r->kind ? valueText(*r, valueTaken(f, *r)) : std::to_string(f.Code(n));
        };
        lost.push_back({r->what, "record " + std::to_string(n), handed.Has(n) ? text(handed) : "none", text(written)});
    }
    if (modelName(handed) != modelName(written))
        lost.push_back({"design model", "*MODEL=", modelName(handed), modelName(written)});
    for (const mf::SwitchKey& k : mf::switchKeys())
        if (handed.switchValue(k.which) != written.switchValue(k.which))
            lost.push_back({switchWords(k.which), std::string(k.key), std::to_string(handed.switchValue(k.which)),
                            std::to_string(written.switchValue(k.which))});
    return lost;
}

// ------------------------------------------------------------------ writing back

namespace {

/// The key of a star line: its text before the first "=", in capitals; empty for a line
/// of no key (a comment, a heading) or for a line that is no star line.
std::string starKey(std::string_view line)
{
    const auto eq = line.find('=');
    if (line.empty() || line[0] != '*' || eq == std::string_view::npos)
        return {};
    return zub::toUpperAscii(line.substr(0, eq));
}

/// The record number of a value line; none for any other line.
std::optional<int> recordNumber(std::string_view line)
{
    if (!line.empty() && line[0] == '*')
        return std::nullopt;
    const auto v = mf::valueLine(line);
    if (!v || v->number < 1.0 || v->number >= 1.0e6)
        return std::nullopt;
    return static_cast<int>(v->number);
}

/// What a file the program wrote gives: its records and its star lines of a key, each
/// with its line, and the order of its records. The title line (the time of writing)
/// is none of them.
struct Written {
    std::map<int, std::string> records;
    std::map<std::string, std::string> stars;
    std::vector<int> order;
};

Written writtenOf(std::string_view text)
{
    Written w;
    const std::vector<std::string> lines = mf::lineTexts(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (const auto n = recordNumber(lines[i])) {
            if (!w.records.count(*n))
                w.order.push_back(*n);
            w.records[*n] = lines[i];
        } else if (const std::string key = starKey(lines[i]); !key.empty()) {
            w.stars[key] = lines[i];
        }
    }
    return w;
}

/// The items of `taken` and `now` that differ: the item of `now`, or none where `now`
/// has it no more.
template <class Key>
std::map<Key, std::optional<std::string>> changes(const std::map<Key, std::string>& taken,
                                                  const std::map<Key, std::string>& now)
{
    std::map<Key, std::optional<std::string>> changed;
    for (const auto& [key, line] : taken) {
        const auto it = now.find(key);
        if (it == now.end())
            changed[key] = std::nullopt;
        else if (it->second != line)
            changed[key] = it->second;
    }
    for (const auto& [key, line] : now)
        if (!taken.count(key))
            changed[key] = line;
    return changed;
}

/// The program's star lines that describe a part, with the library's key of the same
/// description where it spells it otherwise.
struct Description {
    std::string_view key;     //!< the program's key, in capitals
    std::string_view twin;    //!< the library's key of the same description
    bool material;            //!< the program's line names the part's material alone
};
constexpr Description kDescriptions[] = {
    {"*BEAM", "*BEAM", false},          {"*COLUMN", "*COLUMN", false},
    {"*ENDPLATE", "*ENDPLATE", false},  {"*BACKINGPLATE", "*BACKINGPLATES", false},
    {"*WEBPLATE", "*SUPWEBPLATE", false}, {"*STIFFENERS", "*STIFFENERS", true},
    {"*HAUNCH", "*HAUNCH", true},
};

const Description* descriptionOf(std::string_view key)
{
    for (const Description& d : kDescriptions)
        if (key == d.key || key == d.twin)
            return &d;
    return nullptr;
}

/// The value of a star line: its text after the first "=".
std::string_view starValue(std::string_view line)
{
    const auto eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

/// A description without the material that the program puts after ",  ", and that
/// material (empty where there is none).
std::pair<std::string_view, std::string_view> withoutMaterial(std::string_view d)
{
    const auto comma = d.rfind(",  ");
    if (comma == std::string_view::npos)
        return {d, {}};
    return {d.substr(0, comma), d.substr(comma + 3)};
}

/// A text's letters and signs in capitals without blanks: "P 490x200x20" and
/// "p490X200X20" read alike.
std::string spelling(std::string_view s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// The numbers a description writes ("490", "12.5"), each with its place in the text.
struct Number {
    std::size_t at;
    std::size_t length;
    double value;
};

std::vector<Number> numbersOf(std::string_view s)
{
    std::vector<Number> numbers;
    for (std::size_t i = 0; i < s.size();) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) ||
                                ((s[j] == '.' || s[j] == ',') && j + 1 < s.size() &&
                                 std::isdigit(static_cast<unsigned char>(s[j + 1])))))
            ++j;
        std::string text(s.substr(i, j - i));
        std::replace(text.begin(), text.end(), ',', '.');
        numbers.push_back({i, j - i, std::strtod(text.c_str(), nullptr)});
        i = j;
    }
    return numbers;
}

/// `s` with its numbers left out: what a description says besides its dimensions.
std::string wordsOf(std::string_view s)
{
    std::string out(s);
    const auto numbers = numbersOf(s);
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
        out.erase(it->at, it->length);
    return spelling(out);
}

/// The caller's description `caller` of a part that the program described as `before`
/// and describes as `after` now, in the caller's wording: where the caller spelt the
/// program's description, the new one; where it gave the same dimensions in its own
/// words ("P 490x200x20"), those the joint changed; a name of no dimension stays. A
/// material the caller put after ",  " follows the program's where it was the same.
std::string reworded(std::string_view caller, std::string_view before, std::string_view after, bool material)
{
    const auto [callerPart, callerMaterial] = withoutMaterial(caller);
    const auto [beforePart, beforeMaterial] = withoutMaterial(before);
    const auto [afterPart, afterMaterial] = withoutMaterial(after);
    if (material) {
        // The program names the material alone: a caller's line of other words (the
        // library's description of the part) is no material to change.
        return spelling(caller) == spelling(before) ? std::string(after) : std::string(caller);
    }
    std::string part;
    const auto callerNumbers = numbersOf(callerPart), beforeNumbers = numbersOf(beforePart),
               afterNumbers = numbersOf(afterPart);
    const auto values = [](const std::vector<Number>& ns) {
        std::vector<double> v;
        for (const Number& n : ns)
            v.push_back(n.value);
        return v;
    };
    if (spelling(callerPart) == spelling(beforePart)) {
        part = afterPart;
    } else if (!callerNumbers.empty() && values(callerNumbers) == values(beforeNumbers) &&
               wordsOf(beforePart) == wordsOf(afterPart) && afterNumbers.size() == callerNumbers.size()) {
        part = callerPart;
        for (std::size_t k = callerNumbers.size(); k-- > 0;)
            if (callerNumbers[k].value != afterNumbers[k].value)
                part.replace(callerNumbers[k].at, callerNumbers[k].length, zub::formatShortest(afterNumbers[k].value));
    } else if (callerNumbers.empty()) {
        part = callerPart;
    } else {
        part = afterPart;
    }
    if (callerMaterial.empty())
        return part;
    return part + ",  " +
           std::string(spelling(callerMaterial) == spelling(beforeMaterial) ? afterMaterial : callerMaterial);
}

/// True when the library calculates with the star line of `key` (its text before "=",
/// in capitals): a switch or the model. A text of its note, a description of a part and a
/// key only the program reads are the caller's own words: a file that lacks them is not
/// given them.
bool libraryReads(std::string_view key)
{
    for (const mf::SwitchKey& k : mf::switchKeys())
        if (key == k.key.substr(0, k.key.size() - 1))
            return true;
    return key == "*MODEL";
}

/// True when the record `n`, which the caller's file lacks, is to be added: the library
/// reads it in the file as it goes back (`now` gives its codes) and calculates with it.
bool addedRecord(int n, const mf::DataFile& now)
{
    const mf::Record* r = mf::recordOf(n);
    if (!r || !r->read || !mf::isRecord(n) || !mf::groupRead(r->group, now))
        return false;
    return !mf::isForce(n) || mf::forceUsed(n, now);
}

}  // namespace

TMomentUnused MomentValuesUnused(std::string_view handed)
{
    const mf::DataFile file(handed);
    TMomentUnused unused;
    // A key of a value on several lines: the reader keeps one, which the form holds.
    std::map<std::string, std::vector<std::string>> given;
    std::vector<std::string> order;
    for (const std::string& line : mf::lineTexts(handed)) {
        const std::string key = starKey(line);
        if (key.empty() || !libraryReads(key))
            continue;
        if (!given.count(key))
            order.push_back(key);
        given[key].push_back(std::string(zub::trim(starValue(line))));
    }
    for (const std::string& key : order) {
        const std::vector<std::string>& values = given[key];
        if (values.size() < 2)
            continue;
        std::string all;
        for (const std::string& v : values)
            all += (all.empty() ? "" : ", ") + v;
        std::string used = key == "*MODEL" ? modelName(file) : std::string();
        for (const mf::SwitchKey& k : mf::switchKeys())
            if (key == k.key.substr(0, k.key.size() - 1))
                used = std::to_string(file.switchValue(k.which));
        unused.repeated.push_back({std::to_string(values.size()), key + "=", all, used});
    }
    // A record on several lines: the reader keeps the last.
    std::map<int, std::vector<double>> records;
    for (const std::string& line : mf::lineTexts(handed))
        if (const auto n = recordNumber(line); n && mf::isRecord(*n))
            records[*n].push_back(mf::valueLine(line)->first);
    for (const auto& [n, values] : records) {
        const mf::Record* r = mf::recordOf(n);
        if (values.size() < 2 || !r)
            continue;
        const auto text = [r](double v) { return r->kind ? valueText(*r, v) : zub::formatShortest(v + 0.0); };
        std::string all;
        for (double v : values)
            all += (all.empty() ? "" : ", ") + text(v);
        unused.repeated.push_back({std::to_string(values.size()),
                                   std::string(r->what) + " (record " + std::to_string(n) + ")", all,
                                   text(file.Value(n))});
    }
    // Forces of the moment sign the file does not calculate: read, and left unused.
    const int sign = mf::momentSign(file);
    for (int n : file.Numbers()) {
        const mf::Record* r = mf::recordOf(n);
        if (!r || !mf::isForce(n) || !file.given(n) || file.Value(n) == 0.0)
            continue;
        const bool negative = n >= 250;
        const bool signUsed = negative ? (sign == 2 || sign == 3 || sign == 4) : (sign == 1 || sign == 3 || sign == 4);
        if (!signUsed)
            unused.forces.push_back({r->what, "record " + std::to_string(n), valueText(*r, file.Value(n)),
                                     std::to_string(sign)});
    }
    return unused;
}

std::vector<TMomentNotHeld> MomentChangedByBoth(std::string_view handed, std::string_view meanwhile,
                                                std::string_view taken, std::string_view now)
{
    const Written then = writtenOf(handed), file = writtenOf(meanwhile), before = writtenOf(taken),
                  after = writtenOf(now);
    const mf::DataFile fileNow(meanwhile), joint(now);
    const auto theirs = changes(then.records, file.records);
    std::vector<TMomentNotHeld> both;
    for (const auto& [n, line] : changes(before.records, after.records)) {
        if (!theirs.count(n))
            continue;
        const mf::Record* r = mf::recordOf(n);
        const auto text = [&](const mf::DataFile& f) -> std::string {
            if (!f.Has(n))
                return "none";
            if (!r || !r->kind)
                return std::to_string(f.Code(n));
            return valueText(*r, f.Value(n));
        };
        const std::string a = text(fileNow), b = text(joint);
        if (a != b)
            both.push_back({r ? r->what : "record " + std::to_string(n), "record " + std::to_string(n), a, b});
    }
    const auto theirStars = changes(then.stars, file.stars);
    for (const auto& [key, line] : changes(before.stars, after.stars)) {
        // The file may give the library's key of the program's description.
        const Description* d = descriptionOf(key);
        std::optional<std::string> callers;
        for (const auto& [k, l] : theirStars)
            if (k == key || (d && descriptionOf(k) == d))
                callers = l;
        if (!callers && !theirStars.count(key))
            continue;
        const std::string a = callers ? std::string(starValue(*callers)) : "none";
        const std::string b = line ? std::string(starValue(*line)) : "none";
        if (a == b)
            continue;
        std::string what = key.substr(1);
        for (const mf::SwitchKey& k : mf::switchKeys())
            if (key == k.key.substr(0, k.key.size() - 1))
                what = switchWords(k.which);
        if (key == "*MODEL")
            what = "design model";
        both.push_back({what, key + "=", a, b});
    }
    return both;
}

std::string MomentFileWrittenBack(std::string_view handed, std::string_view taken, std::string_view now)
{
    const Written before = writtenOf(taken), after = writtenOf(now);
    const mf::DataFile nowFile(now);
    std::map<int, std::optional<std::string>> records;
    for (const auto& [n, line] : changes(before.records, after.records)) {
        // Two files of the program that differ only in the comment give the same value.
        const auto a = before.records.find(n);
        if (line && a != before.records.end() && mf::valueLine(*line) && mf::valueLine(a->second) &&
            mf::valueLine(*line)->first == mf::valueLine(a->second)->first)
            continue;
        records[n] = line;
    }
    // A second flange that the caller gave as the first's follows the first where the
    // joint has no value of its own for it.
    for (const mf::Record& r : mf::records())
        if (r.zeroTakes != 0 && records.count(r.zeroTakes) && !after.records.count(r.number))
            records[r.number] = std::nullopt;
    const auto stars = changes(before.stars, after.stars);

    const mf::Lines file = mf::linesOf(handed);
    const std::vector<mf::Line>& lines = file.lines;
    std::vector<mf::Line> out;
    std::map<int, std::size_t> placeOf;  // record -> its last line in `out`
    std::set<int> recordsDone;
    std::set<std::string> starsDone;
    std::size_t headerEnd = lines.empty() ? 0 : 1;  // after the last star line before the records
    std::optional<std::size_t> firstRecord;
    bool inRecords = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        mf::Line line = lines[i];
        if (i > 0) {
            if (const auto n = recordNumber(line.text)) {
                inRecords = true;
                if (const auto c = records.find(*n); c != records.end()) {
                    recordsDone.insert(*n);
                    if (!c->second)
                        continue;
                    // The new value in columns 1-14, the second value's columns blank
                    // (a second value above 0 would count instead), the caller's
                    // comment after them.
                    std::string text = c->second->substr(0, 14);
                    text.resize(24, ' ');
                    if (line.text.size() > 24)
                        text += line.text.substr(24);
                    line.text = text;
                }
                placeOf[*n] = out.size();
                if (!firstRecord)
                    firstRecord = out.size();
            } else if (const std::string key = starKey(line.text); !key.empty()) {
                // The program's key, or the library's of the same description.
                const Description* d = descriptionOf(key);
                std::string programKey = d ? std::string(d->key) : key;
                if (const auto c = stars.find(programKey); c != stars.end()) {
                    starsDone.insert(programKey);
                    if (!c->second)
                        continue;
                    const std::string_view value = starValue(*c->second);
                    const std::string head = line.text.substr(0, line.text.find('=') + 1);
                    if (d) {
                        const auto old = before.stars.find(programKey);
                        line.text = head + reworded(starValue(line.text),
                                                    old == before.stars.end() ? std::string_view()
                                                                              : starValue(old->second),
                                                    value, d->material);
                    } else {
                        line.text = head + std::string(value);
                    }
                }
            }
            if (!inRecords && !line.text.empty() && line.text[0] == '*')
                headerEnd = out.size() + 1;
        }
        out.push_back(std::move(line));
    }
    // Lines the caller's file does not have, where the library reads them: a star line
    // after the header's star lines, a record (one the library calculates with) after
    // the record that stands before it in the program's order.
    std::map<std::size_t, std::vector<std::string>> added;  // lines put before out[k]
    for (const auto& [key, line] : stars)
        if (line && !starsDone.count(key) && libraryReads(key))
            added[headerEnd].push_back(*line);
    std::size_t at = firstRecord.value_or(out.size());
    for (int n : after.order) {
        if (const auto p = placeOf.find(n); p != placeOf.end()) {
            at = p->second + 1;
            continue;
        }
        if (const auto c = records.find(n);
            c != records.end() && c->second && !recordsDone.count(n) && addedRecord(n, nowFile))
            added[at].push_back(*c->second);
    }

    // An added line takes the end of the line it follows; the caller's last line, where
    // it had none, the end of the file's first line that has one.
    std::string firstEnd = "\n";
    for (const mf::Line& l : lines)
        if (!l.end.empty()) {
            firstEnd = l.end;
            break;
        }
    std::string text = file.mark;
    text.reserve(handed.size() + 256);
    std::string end = firstEnd;
    for (std::size_t k = 0; k <= out.size(); ++k) {
        if (const auto b = added.find(k); b != added.end()) {
            if (k > 0 && out[k - 1].end.empty())
                text += firstEnd;
            for (const std::string& l : b->second)
                text += l + end;
        }
        if (k < out.size()) {
            text += out[k].text + out[k].end;
            if (!out[k].end.empty())
                end = out[k].end;
        }
    }
    return text;
}
