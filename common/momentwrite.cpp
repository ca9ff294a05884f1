// The moment file's writer of a handed file: the caller's file with what the joint
// changed put in, every other line as it was.
#include "momentfile.h"

#include "numtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace zub::momentfile {

namespace mf = zub::momentfile;

// ------------------------------------------------------------------ writing back

namespace lines {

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

}  // namespace lines

namespace {

using namespace lines;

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

std::string writtenBack(std::string_view handed, std::string_view taken, std::string_view now)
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

std::string withRecordValues(std::string_view bytes, const std::vector<std::pair<int, double>>& values)
{
    const mf::Lines file = mf::linesOf(bytes);
    std::set<int> done;
    std::string text = file.mark;
    text.reserve(bytes.size() + 64);
    std::string end = "\n";
    bool endSeen = false;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        std::string line = file.lines[i].text;
        if (const auto n = i > 0 ? lines::recordNumber(line) : std::nullopt)
            for (const auto& [record, value] : values)
                if (record == *n) {
                    std::string typed = recordLine(record, value, "").substr(0, 14);
                    typed.resize(24, ' ');
                    line = line.size() > 24 ? typed + line.substr(24) : typed;
                    done.insert(record);
                }
        const std::string& lineEnd = file.lines[i].end;
        if (!lineEnd.empty() && !endSeen) {
            end = lineEnd;
            endSeen = true;
        }
        text += line + lineEnd;
    }
    bool ended = file.lines.empty() || !file.lines.back().end.empty();
    for (const auto& [record, value] : values)
        if (!done.count(record)) {
            text += (ended ? "" : end) + recordLine(record, value, "").substr(0, 14) + end;
            ended = true;
        }
    return text;
}

std::string numberColumns(long long number) { return formatIntField(number, 4); }

std::string valueColumns(double value) { return formatField(value + 0.0, 9, 2); }

std::string recordLine(long long number, double value, std::string_view comment)
{
    std::string line = numberColumns(number);
    line.append(1, ' ').append(valueColumns(value));
    line.resize(25, ' ');
    return line.append(comment);
}

bool setsSwitch(std::string_view line, Switch s)
{
    const SwitchKey* k = switchOf(toUpperAscii(line));
    return k && k->which == s;
}

std::string withSwitchDigit(std::string_view line, Switch s, int digit)
{
    std::string out(line);
    for (const SwitchKey& k : switchKeys())
        if (k.which == s) {
            const auto at = static_cast<std::size_t>(k.column - 1);
            if (out.size() <= at)
                out.resize(at + 1, ' ');
            out[at] = static_cast<char>('0' + digit);
        }
    return out;
}

}  // namespace zub::momentfile
