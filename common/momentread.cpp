// The reader of the moment data file: its lines, star lines, switches and records, as
// the moment library reads them; and the directory lines, which the program and the
// command-line tools point at the folders of a calculation.
#include "momentfile.h"

#include "codepage.h"
#include "files.h"
#include "numtext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace zub::momentfile {

namespace {

constexpr std::size_t kLineWidth = 800;   // a line is read up to its 800th character
constexpr std::size_t kKeyColumns = 80;   // keys and their values stand within these

constexpr TextKey kTextKeys[] = {
    {Text::Beam, "*BEAM=", 7, 31, false},
    {Text::Column, "*COLUMN=", 9, 33, false},
    {Text::EndPlate, "*ENDPLATE=", 11, 35, false},
    {Text::Haunch, "*HAUNCH=", 9, 33, false},
    {Text::BackingPlates, "*BACKINGPLATES=", 16, 40, false},
    {Text::SupWebPlate, "*SUPWEBPLATE=", 14, 38, false},
    {Text::Stiffeners, "*STIFFENERS=", 13, 37, false},
    {Text::OutputLanguage, "*OUTPUTLANGUAGE=", 17, 18, false},
    {Text::ScreenLanguage, "*SCREENLANGUAGE=", 17, 18, false},
    {Text::Title, "*TITLE=", 8, 67, false},
    {Text::Project1, "*PROJECT1=", 11, 70, true},
    {Text::Project2, "*PROJECT2=", 11, 70, true},
    {Text::Joint, "*JOINT=", 8, 67, true},
    {Text::JointId, "*JOINT_ID=", 11, 70, true},
    {Text::Engineer, "*ENGINEER=", 11, 70, true},
    {Text::Date, "*DATE=", 7, 66, true},
};

struct FolderKey {
    Folder which;
    std::string_view key;
};
constexpr FolderKey kFolderKeys[] = {{Folder::App, "*APPDIR="}, {Folder::Work, "*WORKDIR="}};

constexpr std::string_view kModelKey = "*MODEL=";

/// The letters a-z of the first 80 characters of `line` in capitals, every other byte
/// as it is; blanks stand for the columns it lacks.
std::array<char, kKeyColumns> capitals(std::string_view line)
{
    std::array<char, kKeyColumns> up;
    up.fill(' ');
    for (std::size_t k = 0; k < std::min(line.size(), kKeyColumns); ++k) {
        const char c = line[k];
        up[k] = static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26u ? 32 : 0));
    }
    return up;
}

/// True when `line` begins with `kFormatLine`, its letters in any case.
bool beginsWithFormat(std::string_view line)
{
    return line.size() >= kFormatLine.size() && equalsNoCase(line.substr(0, kFormatLine.size()), kFormatLine);
}

/// Columns a..b (1-based, inclusive, within the first 80) of a star line, blanks for the
/// columns it lacks; the letters a-z in capitals where `inCapitals`.
std::string keyColumns(std::string_view line, int a, int b, bool inCapitals)
{
    std::string text(static_cast<std::size_t>(b - a + 1), ' ');
    const auto first = static_cast<std::size_t>(a - 1);
    if (first < line.size())
        line.substr(first, text.size()).copy(text.data(), text.size());
    if (inCapitals)
        for (char& c : text)
            c = upperAscii(c);
    return text;
}

/// What the key of a star line sets: a switch, a text, a folder or the model, and which
/// (its place in its table).
struct StarKey {
    enum Kind { Switch, Text, Folder, Model } kind;
    std::size_t index;
};

/// The library's key that `line` begins with, its letters in any case; none for a line
/// of no such key. Every key ends with its "=" and has none before it, so a line begins
/// with a key exactly when its text up to its first "=" is that key: one look at the
/// line, then one comparison with each key, most of them ruled out by their length.
std::optional<StarKey> starKeyOf(std::string_view line)
{
    constexpr std::size_t kLongestKey = 24;  // longer than every key of the tables
    static_assert(std::ranges::all_of(kTextKeys, [](const TextKey& k) { return k.key.size() < kLongestKey; }) &&
                  std::ranges::all_of(kFolderKeys, [](const FolderKey& k) { return k.key.size() < kLongestKey; }));
    const std::size_t eq = line.substr(0, kLongestKey).find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::array<char, kLongestKey> upArray;
    for (std::size_t k = 0; k <= eq; ++k)
        upArray[k] = upperAscii(line[k]);
    const std::string_view key(upArray.data(), eq + 1);
    for (std::size_t i = 0; i < switchKeys().size(); ++i)
        if (key == switchKeys()[i].key)
            return StarKey{StarKey::Switch, i};
    for (std::size_t i = 0; i < std::size(kTextKeys); ++i)
        if (key == kTextKeys[i].key)
            return StarKey{StarKey::Text, i};
    for (std::size_t i = 0; i < std::size(kFolderKeys); ++i)
        if (key == kFolderKeys[i].key)
            return StarKey{StarKey::Folder, i};
    if (key == kModelKey)
        return StarKey{StarKey::Model, 0};
    return std::nullopt;
}

std::string_view withoutEndBlanks(std::string_view s)
{
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

}  // namespace

Lines linesOf(std::string_view bytes) { return textLinesOf(bytes); }

std::vector<std::string> lineTexts(std::string_view bytes)
{
    std::vector<std::string> texts;
    for (Line& l : linesOf(bytes).lines)
        texts.push_back(std::move(l.text));
    return texts;
}

bool namesFormat(std::string_view bytes)
{
    const Lines ls = linesOf(bytes.substr(0, std::min(bytes.size(), kLineWidth + 4)));
    if (ls.lines.empty())
        return false;
    return beginsWithFormat(ls.lines.front().text);
}

std::span<const TextKey> textKeys() { return kTextKeys; }

DataFile::DataFile(std::string_view bytes)
    : texts_(std::size(kTextKeys)), switches_(switchKeys().size())
{
    // The records in the file's order; a later line of a number replaces an earlier one.
    std::vector<std::pair<int, Values>> records;
    records.reserve(256);
    // The lines as views into `bytes`, split as `linesOf` splits them: a call reads its
    // file once, and copies of every line would cost more than the reading itself.
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    std::vector<std::string_view> lines;
    lines.reserve(256);
    starText_.reserve(1024);  // the star lines of a file of the program's
    forEachLine(bytes, [&lines](std::string_view text, std::string_view) { lines.push_back(text); });
    lineCount_ = static_cast<long>(lines.size());
    if (!lines.empty())
        namesFormat_ = beginsWithFormat(lines.front().substr(0, kLineWidth));
    long number = 0;
    for (const std::string_view line : lines) {
        ++number;
        const std::string_view asRead = line.substr(0, kLineWidth);
        if (asRead.empty() || asRead.front() != '*') {
            // A number longer than its field is never read cut: the whole line decides.
            if (const auto tooLong = numberTooLong(line)) {
                const auto record = tooLong->first == 1 ? std::nullopt : numberField(asRead.substr(0, 4));
                stoppedAt_ = Unreadable{number, shownLine(asRead), tooLong,
                                        record && isRecord(*record) && *record == std::trunc(*record)
                                            ? static_cast<int>(*record)
                                            : 0};
                break;
            }
            const auto v = valueLine(asRead);
            if (!v) {
                stoppedAt_ = Unreadable{number, shownLine(asRead), std::nullopt, 0};
                break;
            }
            if (!inItsColumns(asRead))
                outOfColumns_.push_back({number, shownLine(asRead), *v});
            if (v->number >= 1.0 && v->number < 1.0e6) {
                records.push_back({static_cast<int>(v->number), Values{v->first, v->second}});
                holdsRecords_ = holdsRecords_ || isRecord(v->number);
            }
            continue;
        }
        starText_.append(asRead).push_back('\n');
        const std::optional<StarKey> key = starKeyOf(asRead);
        if (!key)
            continue;
        switch (key->kind) {
            case StarKey::Switch: {
                // A letter in the switch's column is no digit in capitals either.
                const auto digit = switchDigit(asRead, switchKeys()[key->index].column);
                if (!digit) {
                    stoppedAt_ = Unreadable{number, shownLine(asRead), std::nullopt, 0};
                    break;
                }
                switches_[key->index] = *digit;
                break;
            }
            case StarKey::Text: {
                // A later line of a key replaces what an earlier one set.
                const TextKey& k = kTextKeys[key->index];
                texts_[key->index] = keyColumns(asRead, k.first, k.last, !k.asRead);
                break;
            }
            case StarKey::Folder: {
                // The rest of the line as written: folders are spelt with their case.
                const FolderKey& k = kFolderKeys[key->index];
                const std::string_view rest = withoutEndBlanks(asRead.substr(k.key.size()));
                folders_[static_cast<int>(k.which)] = normalizeDir(FolderFromFileText(rest));
                break;
            }
            case StarKey::Model: {
                const std::string m = keyColumns(asRead, 8, 10, true);
                modelText_ = std::string(withoutEndBlanks(m));
                if (m == "EC3")
                    model_ = 1;
                else if (m == "SIM")
                    model_ = 2;
                else if (m == "DIN")
                    model_ = 3;
                break;
            }
        }
        if (stoppedAt_)
            break;
    }
    keepRecords(records);
}

void DataFile::keepRecords(const std::vector<std::pair<int, Values>>& records)
{
    // The numbers below kNear (every record of the library and the program's own) are
    // put in their places as they come, a later line of a number taking the place of an
    // earlier one, and gathered rising: a sort of the whole file's lines would cost more
    // than reading them. The few beyond are sorted on their own; they follow all others.
    constexpr std::size_t kWordBits = 64;
    std::array<std::uint64_t, kNear / kWordBits> present{};
    std::array<std::uint32_t, kNear> latest;  // where in `records`, for the numbers present
    std::vector<std::pair<int, Values>> far;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int n = records[i].first;
        if (n < kNear) {
            const auto at = static_cast<std::size_t>(n);
            present[at / kWordBits] |= std::uint64_t{1} << (at % kWordBits);
            latest[at] = static_cast<std::uint32_t>(i);
        } else {
            far.push_back(records[i]);
        }
    }
    records_.reserve(records.size());
    for (std::size_t w = 0; w < present.size(); ++w)
        for (std::uint64_t bits = present[w]; bits != 0; bits &= bits - 1) {
            const std::size_t n = w * kWordBits + static_cast<std::size_t>(std::countr_zero(bits));
            records_.push_back(records[latest[n]]);
            near_[n] = static_cast<std::uint16_t>(records_.size());
        }
    std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < far.size(); ++i)
        if (i + 1 == far.size() || far[i + 1].first != far[i].first)
            records_.push_back(far[i]);
}

std::vector<std::pair<int, DataFile::Values>>::const_iterator DataFile::findRecord(int n) const
{
    if (n >= 0 && n < kNear) {
        const int at = near_[static_cast<std::size_t>(n)];
        return at == 0 ? records_.end() : records_.begin() + (at - 1);
    }
    const auto it = std::lower_bound(records_.begin(), records_.end(), n,
                                     [](const auto& entry, int wanted) { return entry.first < wanted; });
    return it != records_.end() && it->first == n ? it : records_.end();
}

bool DataFile::Has(int n) const { return findRecord(n) != records_.end(); }

double DataFile::Value(int n) const
{
    const auto it = findRecord(n);
    return it == records_.end() ? 0.0 : valueOf(it->second.first, it->second.second);
}

double DataFile::Second(int n) const
{
    const auto it = findRecord(n);
    return it == records_.end() ? 0.0 : it->second.second;
}

std::optional<double> DataFile::Given(int n) const
{
    if (!Has(n))
        return std::nullopt;
    return Value(n);
}

std::vector<int> DataFile::Numbers() const
{
    std::vector<int> numbers;
    for (const auto& [n, values] : records_)
        numbers.push_back(n);
    return numbers;
}

double DataFile::first(int n) const
{
    const auto it = findRecord(n);
    return it == records_.end() ? 0.0 : it->second.first;
}

int DataFile::switchValue(Switch s) const
{
    for (std::size_t i = 0; i < switchKeys().size(); ++i)
        if (switchKeys()[i].which == s)
            return switches_[i].value_or(0);
    return 0;
}

bool DataFile::SwitchGiven(Switch s) const
{
    for (std::size_t i = 0; i < switchKeys().size(); ++i)
        if (switchKeys()[i].which == s)
            return switches_[i].has_value();
    return false;
}

std::optional<std::string> DataFile::TextOf(Text t) const
{
    for (std::size_t i = 0; i < std::size(kTextKeys); ++i)
        if (kTextKeys[i].which == t)
            return texts_[i];
    return std::nullopt;
}

std::optional<std::string> DataFile::FolderOf(Folder f) const { return folders_[static_cast<int>(f)]; }

std::optional<std::string> DataFile::LibraryStar(std::string_view key) const
{
    const std::string wanted = toUpperAscii(key);
    std::optional<std::string> found;
    forEachStar([&](std::string_view line) {
        if (line.size() >= wanted.size() && toUpperAscii(line.substr(0, wanted.size())) == wanted)
            found = std::string(withoutEndBlanks(line.substr(wanted.size())));
        return true;
    });
    return found;
}

std::optional<std::string> DataFile::Star(std::string_view key) const
{
    std::optional<std::string> found;
    forEachStar([&](std::string_view line) {
        const auto eq = line.find('=');
        if (eq != std::string_view::npos && equalsNoCase(line.substr(0, eq), key))
            found = std::string(line.substr(eq + 1));
        return !found;
    });
    return found;
}

std::string modelName(const DataFile& file)
{
    switch (file.Model().value_or(1)) {
        case 2: return "SIM";
        case 3: return "DIN";
        default: return "EC3";
    }
}

std::string valueText(const Record& r, double v)
{
    std::string text = formatShortest(v + 0.0);
    if (r.kind)
        if (const char* unit = bounds::boundOf(*r.kind).unit; *unit)
            text += std::string(" ") + unit;
    return text;
}

std::vector<GivenOnSeveralLines> givenOnSeveralLines(std::string_view bytes)
{
    const DataFile file(bytes);
    const std::vector<std::string> texts = lineTexts(bytes);
    std::vector<GivenOnSeveralLines> given;
    // Each value with the number of its line (counted from 1), so that the user finds
    // the lines in the file: "line 17: 1, line 18: 3".
    using Given = std::vector<std::pair<std::size_t, std::string>>;
    const auto add = [&given](std::string where, const Given& values, std::string used, int record = 0) {
        if (values.size() < 2)
            return;
        std::string all;
        for (const auto& [line, v] : values)
            all += (all.empty() ? "line " : ", line ") + std::to_string(line + 1) + ": " + v;
        given.push_back({std::move(where), static_cast<int>(values.size()), all, std::move(used), record});
    };
    // The keys the library calculates with, each in the order of its first line.
    std::map<std::string, Given> keys;
    std::vector<std::string> order;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const std::string key = lines::starKey(texts[at]);
        if (key.empty() || !lines::libraryReads(key))
            continue;
        if (!keys.count(key))
            order.push_back(key);
        keys[key].emplace_back(at, trim(lines::starValue(texts[at])));
    }
    for (const std::string& key : order) {
        std::string used = key == "*MODEL" ? modelName(file) : std::string();
        for (const SwitchKey& k : switchKeys())
            if (key == k.key.substr(0, k.key.size() - 1))
                used = std::to_string(file.switchValue(k.which));
        add(key + "=", keys[key], used);
    }
    // The records, rising.
    std::map<int, Given> records;
    for (std::size_t at = 0; at < texts.size(); ++at)
        if (const auto n = lines::recordNumber(texts[at]); n && isRecord(*n))
            if (const Record* r = recordOf(*n))
                records[*n].emplace_back(at, valueText(*r, valueLine(texts[at])->first));
    for (const auto& [n, values] : records) {
        const Record* r = recordOf(n);
        add(std::string(r->what) + " (record " + std::to_string(n) + ")", values, valueText(*r, file.Value(n)), n);
    }
    return given;
}

// ------------------------------------------------------------------ the directory lines

std::string folderText(std::string_view folder)
{
    std::string text = Utf8AsWin1252(folder).value_or(std::string(folder));
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

namespace {

/// One key line a copy of the file is to say: the key in capitals and its value.
struct KeyValue {
    std::string_view key;
    std::string value;
};

/// `bytes` with every line of each key (spelt in any case) saying its value; a key the
/// file lacks follows its first line, with that line's end.
std::string withKeyLines(std::string_view bytes, const std::vector<KeyValue>& values)
{
    Lines ls = linesOf(bytes);
    std::vector<bool> found(values.size(), false);
    for (Line& l : ls.lines) {
        const auto up = capitals(l.text);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (std::string_view(up.data(), up.size()).starts_with(values[i].key)) {
                l.text = l.text.substr(0, values[i].key.size()) + values[i].value;
                found[i] = true;
            }
    }
    std::string end = "\n";
    for (const Line& l : ls.lines)
        if (!l.end.empty()) {
            end = l.end;
            break;
        }
    std::vector<Line> added;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!found[i])
            added.push_back({std::string(values[i].key) + values[i].value, end});
    if (!added.empty()) {
        if (!ls.lines.empty() && ls.lines.front().end.empty())
            ls.lines.front().end = end;
        ls.lines.insert(ls.lines.begin() + (ls.lines.empty() ? 0 : 1), added.begin(), added.end());
    }
    std::string out = ls.mark;
    for (const Line& l : ls.lines)
        out += l.text + l.end;
    return out;
}

}  // namespace

std::string withFolders(std::string_view bytes, const std::optional<std::string>& app,
                        const std::optional<std::string>& work)
{
    const std::optional<std::string>* wanted[] = {&app, &work};
    std::vector<KeyValue> values;
    for (const FolderKey& k : kFolderKeys)
        if (const std::optional<std::string>& folder = *wanted[static_cast<int>(k.which)])
            values.push_back({k.key, folderText(*folder)});
    return withKeyLines(bytes, values);
}

std::string withScreenLanguage(std::string_view bytes, std::string_view code)
{
    return withKeyLines(bytes, {{"*SCREENLANGUAGE=", std::string(code)}});
}

namespace {

/// The texts of the library's reasons that name a line of the data file, each with the
/// index of the value that is the line's number.
struct LineText {
    int text;
    int lineValue;
};
constexpr LineText kLineTexts[] = {
    {kTextUnreadable, 0}, {kTextTooLong, 1}, {kTextTooLongLine, 0}, {kTextOutOfColumns, 0}};

}  // namespace

std::string withCallersLines(std::string said, long added, const std::function<std::string(int)>& protocolText)
{
    if (added <= 0)
        return said;
    for (const LineText& t : kLineTexts) {
        // The words around the line's number: the text with a mark for each value.
        std::vector<std::string> marks;
        for (int k = 0; k < 8; ++k)
            marks.push_back(std::string("\x01") + static_cast<char>('0' + k) + "\x02");
        const std::string marked = withValues(trim(protocolText(t.text)), marks);
        const std::size_t at = marked.find(marks[static_cast<std::size_t>(t.lineValue)]);
        if (at == std::string::npos)
            continue;
        std::size_t start = 0;
        if (const std::size_t mark = marked.rfind('\x02', at); at > 0 && mark != std::string::npos)
            start = mark + 1;
        const std::string before = marked.substr(start, at - start);
        // The words after it up to the next value, as far as they are plain letters: the
        // language file's other letters may be written in another code than the protocol's.
        const std::size_t end = at + marks[0].size();
        std::string after = marked.substr(end, marked.find('\x01', end) - end);
        after = after.substr(0, static_cast<std::size_t>(std::find_if(after.begin(), after.end(), [](char c) {
                                                             return static_cast<unsigned char>(c) >= 0x80;
                                                         }) - after.begin()));
        if (before.empty())
            continue;
        for (std::size_t pos = said.find(before); pos != std::string::npos; pos = said.find(before, pos + 1)) {
            const std::size_t digits = pos + before.size();
            std::size_t last = digits;
            while (last < said.size() && std::isdigit(static_cast<unsigned char>(said[last])))
                ++last;
            if (last == digits || said.compare(last, after.size(), after) != 0)
                continue;
            long line = 0;
            if (std::from_chars(said.data() + digits, said.data() + last, line).ec != std::errc())
                continue;
            // Line 1 is the caller's; the added lines follow it and are never the reason.
            const std::string callers = std::to_string(line > 1 + added ? line - added : line);
            said.replace(digits, last - digits, callers);
            pos = digits;
        }
    }
    return said;
}

}  // namespace zub::momentfile
