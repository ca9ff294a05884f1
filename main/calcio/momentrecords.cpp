#include "momentrecords.h"

#include "model/mylib.h"

#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace mf = zub::momentfile;

TMomentRecords::TMomentRecords(std::string_view bytes)
{
    long lineNumber = 0;
    for (const std::string& line : zub::splitLines(bytes)) {
        ++lineNumber;
        if (!line.empty() && line[0] == '*') {
            stars_.push_back(line);
            // The keys and their digits stand within the first 80 columns.
            const std::string up = zub::toUpperAscii(std::string_view(line).substr(0, 80));
            if (const mf::SwitchKey* k = mf::switchOf(up)) {
                if (const auto digit = mf::switchDigit(up, k->column))
                    switches_[k->which] = *digit;
                else if (unreadable_.empty())
                    unreadable_ = mf::unreadableLine(lineNumber, line);
            }
            continue;
        }
        const auto v = mf::valueLine(line);
        if (!v) {
            if (unreadable_.empty())
                unreadable_ = mf::unreadableLine(lineNumber, line);
            continue;
        }
        // Records 1 to 300 for the library, and the program's own beyond (999).
        if (v->number >= 1.0 && v->number < 1.0e6)
            records_[static_cast<int>(v->number)] = {v->first, v->second};
    }
}

double TMomentRecords::Value(int n) const
{
    const auto it = records_.find(n);
    return it == records_.end() ? 0.0 : mf::valueOf(it->second.first, it->second.second);
}

std::optional<double> TMomentRecords::Given(int n) const
{
    if (!Has(n))
        return std::nullopt;
    return Value(n);
}

double TMomentRecords::first(int n) const
{
    const auto it = records_.find(n);
    return it == records_.end() ? 0.0 : it->second.first;
}

int TMomentRecords::switchValue(mf::Switch s) const
{
    const auto it = switches_.find(s);
    return it == switches_.end() ? 0 : it->second;
}

std::vector<int> TMomentRecords::Numbers() const
{
    std::vector<int> numbers;
    for (const auto& [n, values] : records_)
        numbers.push_back(n);
    return numbers;
}

std::optional<std::string> TMomentRecords::Star(std::string_view key) const
{
    for (const std::string& line : stars_) {
        const auto eq = line.find('=');
        if (eq != std::string::npos && zub::equalsNoCase(std::string_view(line).substr(0, eq), key))
            return line.substr(eq + 1);
    }
    return std::nullopt;
}

std::optional<std::string> TMomentRecords::LibraryStar(std::string_view key) const
{
    std::optional<std::string> found;
    for (const std::string& line : stars_) {
        if (line.size() >= key.size() &&
            zub::toUpperAscii(line.substr(0, key.size())) == zub::toUpperAscii(std::string(key))) {
            std::string rest = line.substr(key.size());
            while (!rest.empty() && rest.back() == ' ')
                rest.pop_back();
            found = rest;
        }
    }
    return found;
}

std::vector<std::string> MomentFileRefusal(const TMomentRecords& file)
{
    // The library's order: it stops at a line it cannot read, then at a file without a
    // joint, then after the codes; the parts without size and the absurd values it
    // reports all at once.
    const auto text = [](int n) { return LangText("OutputProtocol", std::to_string(n)); };
    if (!file.Unreadable().empty())
        return {file.Unreadable()};
    const std::vector<int> numbers = file.Numbers();
    if (std::none_of(numbers.begin(), numbers.end(), [&](int n) { return file.given(n); }))
        return {text(mf::kTextNoJoint), text(mf::kTextHowToMend)};
    std::vector<std::string> lines;
    for (int code : mf::codeFaults(file))
        lines.push_back(text(code));
    if (!lines.empty()) {
        lines.push_back(text(mf::kTextHowToMend));
        return lines;
    }
    for (auto&& faults : {mf::positiveFaults(file), mf::boundFaults(file)})
        lines.insert(lines.end(), faults.begin(), faults.end());
    return lines;
}

namespace {

/// The moment sign as the library takes it: interaction asked for counts as both signs.
int momentSign(const TMomentRecords& f)
{
    if (f.switchValue(mf::Switch::MnInter) == 1)
        return 4;
    // A file without a sign is not calculated; its forces count as the positive ones.
    const int sign = f.switchValue(mf::Switch::MomentSign);
    return sign == 0 ? 1 : sign;
}

/// The model of "*MODEL=": EC3 unless the line names one of the other two.
std::string model(const TMomentRecords& f)
{
    const auto v = f.LibraryStar("*MODEL=");
    const std::string m = v ? zub::toUpperAscii(v->substr(0, 3)) : std::string();
    return m == "SIM" || m == "DIN" ? m : "EC3";
}

/// The value the library calculates with where the record is read: a second flange's
/// 0 is the first flange's value, a partial factor not above 0 is the library's own.
double valueTaken(const TMomentRecords& f, const mf::Record& r)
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

}  // namespace

std::vector<std::string> MomentRecordsNotKept(const TMomentRecords& handed,
                                              const TMomentRecords& written)
{
    std::set<int> numbers;
    for (const TMomentRecords* f : {&handed, &written})
        for (int n : f->Numbers())
            numbers.insert(n);

    std::vector<std::string> lost;
    for (int n : numbers) {
        // A record the library does not read goes back as the caller wrote it.
        const mf::Record* r = mf::recordOf(n);
        if (!r || !r->read || !mf::isRecord(n))
            continue;
        // A record of a component that neither file has is not read.
        if (!mf::groupRead(r->group, handed) && !mf::groupRead(r->group, written))
            continue;
        // Forces of a moment sign that neither file calculates.
        const bool positive = n >= 150 && n <= 161, negative = n >= 250 && n <= 261;
        if (positive || negative) {
            const auto used = [&](const TMomentRecords& f) {
                const int s = momentSign(f);
                return positive ? (s == 1 || s == 3 || s == 4) : (s == 2 || s == 3 || s == 4);
            };
            if (!used(handed) && !used(written))
                continue;
            // Without given forces (code 0, no iterative method, no interaction) the
            // library takes the column ends' forces from nowhere: the program writes
            // them from the node's equilibrium, and that changes no result.
            const auto columnForcesUnused = [](const TMomentRecords& f) {
                return f.Code(14) == 0 && f.Code(16) == 0 && momentSign(f) != 4;
            };
            const int k = (n - 150) % 100;
            if (k <= 5 && columnForcesUnused(handed) && columnForcesUnused(written))
                continue;
        }
        // Codes and counts are their first values cut to whole numbers.
        const bool same = r->kind ? sameAsWritten(valueTaken(handed, *r), valueTaken(written, *r))
                                  : handed.Code(n) == written.Code(n);
        if (!same)
            lost.push_back(std::to_string(n));
    }
    if (model(handed) != model(written))
        lost.emplace_back("*MODEL");
    for (const mf::SwitchKey& k : mf::switchKeys())
        if (handed.switchValue(k.which) != written.switchValue(k.which))
            lost.emplace_back(k.key.substr(0, k.key.size() - 1));
    return lost;
}

// ------------------------------------------------------------------ writing back

namespace {

/// A line of a file with the end it had ("\r\n", "\n" or none for the last).
struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find('\n', start);
        Line l;
        if (stop == std::string_view::npos) {
            l.text = std::string(bytes.substr(start));
            stop = bytes.size();
        } else {
            l.text = std::string(bytes.substr(start, stop - start));
            l.end = "\n";
        }
        if (!l.text.empty() && l.text.back() == '\r') {
            l.text.pop_back();
            l.end = "\r" + l.end;
        }
        lines.push_back(std::move(l));
        start = stop + 1;
    }
    return lines;
}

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
    const std::vector<std::string> lines = zub::splitLines(text);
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

}  // namespace

std::string MomentFileWrittenBack(std::string_view handed, std::string_view taken, std::string_view now)
{
    const Written before = writtenOf(taken), after = writtenOf(now);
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

    const std::vector<Line> lines = linesOf(handed);
    const std::string eol = handed.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::vector<Line> out;
    std::map<int, std::size_t> placeOf;  // record -> its last line in `out`
    std::set<int> recordsDone;
    std::set<std::string> starsDone;
    std::size_t headerEnd = lines.empty() ? 0 : 1;  // after the last star line before the records
    std::optional<std::size_t> firstRecord;
    bool inRecords = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line line = lines[i];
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
                if (const auto c = stars.find(key); c != stars.end()) {
                    starsDone.insert(key);
                    if (!c->second)
                        continue;
                    line.text = line.text.substr(0, line.text.find('=') + 1) +
                                c->second->substr(c->second->find('=') + 1);
                }
            }
            if (!inRecords && !line.text.empty() && line.text[0] == '*')
                headerEnd = out.size() + 1;
        }
        out.push_back(std::move(line));
    }
    // Lines the caller's file does not have: a star line after the header's star lines,
    // a record after the record that stands before it in the program's order.
    std::map<std::size_t, std::vector<std::string>> added;  // lines put before out[k]
    for (const auto& [key, line] : stars)
        if (line && !starsDone.count(key))
            added[headerEnd].push_back(*line);
    std::size_t at = firstRecord.value_or(out.size());
    for (int n : after.order) {
        if (const auto p = placeOf.find(n); p != placeOf.end()) {
            at = p->second + 1;
            continue;
        }
        if (const auto c = records.find(n); c != records.end() && c->second && !recordsDone.count(n))
            added[at].push_back(*c->second);
    }
    // The caller's last line may have had no end: one follows it where a line is added.
    if (!out.empty() && out.back().end.empty() && added.count(out.size()))
        out.back().end = eol;

    std::string text;
    text.reserve(handed.size() + 256);
    for (std::size_t k = 0; k <= out.size(); ++k) {
        if (const auto b = added.find(k); b != added.end())
            for (const std::string& l : b->second)
                text += l + eol;
        if (k < out.size())
            text += out[k].text + out[k].end;
    }
    return text;
}
