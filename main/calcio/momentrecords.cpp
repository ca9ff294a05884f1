#include "momentrecords.h"

#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>

namespace {

/// Columns a..b (1-based) of a line, blanks where the line is shorter.
std::string_view columns(std::string_view line, std::size_t a, std::size_t b)
{
    if (line.size() < a)
        return {};
    return line.substr(a - 1, std::min(b, line.size()) - (a - 1));
}

}  // namespace

std::optional<double> MomentNumberField(std::string_view field)
{
    std::string kept;
    for (char c : field) {
        if (c == ' ')
            continue;
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
        kept += c == ',' ? '.' : c;
    }
    if (kept.empty())
        return 0.0;
    const char* begin = kept.data() + (kept[0] == '+' ? 1 : 0);
    const char* end = kept.data() + kept.size();
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TMomentRecords::TMomentRecords(std::string_view bytes)
{
    for (const std::string& line : zub::splitLines(bytes)) {
        if (!line.empty() && line[0] == '*') {
            stars_.push_back(line);
            continue;
        }
        // Number in columns 1-4, the first value in 6-14, the second in 16-24.
        const auto n = MomentNumberField(columns(line, 1, 4));
        const auto first = MomentNumberField(columns(line, 6, 14));
        const auto second = MomentNumberField(columns(line, 16, 24));
        if (!n || !first || !second || *n != std::trunc(*n) || std::fabs(*n) > 1.0e6) {
            unreadable_.push_back(line);
            continue;
        }
        if (*n >= 1.0)
            records_[static_cast<int>(*n)] = {*first, *second};
    }
}

double TMomentRecords::Value(int n) const
{
    const auto it = records_.find(n);
    if (it == records_.end())
        return 0.0;
    return it->second.second > 0.0 ? it->second.second : it->second.first;
}

std::optional<double> TMomentRecords::Given(int n) const
{
    if (!Has(n))
        return std::nullopt;
    return Value(n);
}

int TMomentRecords::Code(int n) const
{
    const auto it = records_.find(n);
    if (it == records_.end())
        return 0;
    const double v = std::trunc(it->second.first);
    return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9));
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

namespace {

/// The records of one component, read by the library when the component's code says so.
struct Group {
    int code;                                     //!< the record of the code
    bool exactlyOne;                              //!< read when the code is 1 (else when not 0)
    std::vector<std::pair<int, int>> ranges;      //!< record numbers, first..last
};

const std::vector<Group>& groups()
{
    static const std::vector<Group> all = {
        {8, true, {{120, 121}, {209, 209}}},                              // welds
        {3, false, {{19, 33}, {56, 56}, {204, 208}, {270, 270}}},         // beam
        {4, false, {{34, 48}, {220, 220}}},                               // column
        {15, false, {{162, 170}, {179, 179}}},                            // haunch
        {5, false, {{49, 66}}},                                           // end plate
        {6, false, {{68, 92}}},                                           // top flange cleat
        {7, false, {{94, 116}, {118, 119}}},                              // bottom flange cleat
        {9, true, {{122, 123}, {178, 178}, {262, 263}, {268, 268}}},      // backing plates
        {10, false, {{124, 126}, {264, 266}}},                            // web plates
        {11, false, {{127, 130}, {139, 139}, {267, 267}}},                // stiffeners
        {12, true, {{131, 138}, {140, 143}, {271, 271}}},                 // bolts in tension
        {13, false, {{145, 149}}},                                        // bolts in shear
        {221, true, {{222, 228}}},                                        // welded web panel
    };
    return all;
}

/// Codes: the first value, truncated.
bool isCode(int n)
{
    return (n >= 2 && n <= 18) || n == 174 || n == 177 || n == 181 || n == 220 || n == 221;
}

/// Records that the library does not read but a caller reads back: a value the program
/// adds there changes no result, one it loses is lost all the same.
bool readBackOnly(int n)
{
    return n == 126 || n == 139 || n == 168 || (n >= 262 && n <= 267) || n == 999;
}

/// The partial factors: a factor the file leaves out (or gives as 0) is the library's
/// default.
std::optional<double> factorDefault(int n)
{
    switch (n) {
        case 171: return 1.1;
        case 269: return 1.1;
        case 172: return 1.25;
        case 173: return 1.25;
        default: return std::nullopt;
    }
}

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1.0e-7 * std::max(1.0, std::fabs(a));
}

/// The moment sign as the library takes it: interaction asked for counts as both signs.
int momentSign(const TMomentRecords& f)
{
    const auto digit = [&](const char* key) {
        const auto v = f.LibraryStar(key);
        return v && !v->empty() && (*v)[0] >= '0' && (*v)[0] <= '9' ? (*v)[0] - '0' : 0;
    };
    if (digit("*MNINTER=") == 1)
        return 4;
    // A file without a sign is not calculated; its forces count as the positive ones.
    const int sign = digit("*MOMENTSIGN=");
    return sign == 0 ? 1 : sign;
}

/// A one-column switch of a star line (blank or missing: 0), or the model's code.
std::string starSwitch(const TMomentRecords& f, const char* key)
{
    const auto v = f.LibraryStar(key);
    if (std::string_view(key) == "*MODEL=") {
        const std::string model = v ? zub::toUpperAscii(v->substr(0, 3)) : std::string();
        return model == "SIM" || model == "DIN" ? model : "EC3";
    }
    return v && !v->empty() && (*v)[0] != ' ' ? v->substr(0, 1) : "0";
}

}  // namespace

std::vector<std::string> MomentRecordsNotKept(const TMomentRecords& handed,
                                              const TMomentRecords& written)
{
    const auto inRanges = [](int n, const Group& g) {
        return std::any_of(g.ranges.begin(), g.ranges.end(),
                           [n](const auto& r) { return n >= r.first && n <= r.second; });
    };
    const auto groupOn = [](const Group& g, const TMomentRecords& f) {
        return g.exactlyOne ? f.Code(g.code) == 1 : f.Code(g.code) != 0;
    };
    std::set<int> numbers;
    for (const TMomentRecords* f : {&handed, &written})
        for (int n : f->Numbers())
            numbers.insert(n);

    std::vector<std::string> lost;
    for (int n : numbers) {
        // A record of a component that neither file has is not read.
        const auto group = std::find_if(groups().begin(), groups().end(),
                                        [&](const Group& g) { return inRanges(n, g); });
        if (group != groups().end() && !groupOn(*group, handed) && !groupOn(*group, written))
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
        bool same;
        if (isCode(n)) {
            same = handed.Code(n) == written.Code(n);
        } else if (const auto standard = factorDefault(n)) {
            const auto factor = [&](const TMomentRecords& f) {
                return f.Value(n) > 0.0 ? f.Value(n) : *standard;
            };
            same = sameValue(factor(handed), factor(written));
        } else {
            same = sameValue(handed.Value(n), written.Value(n));
        }
        // What the program adds to a record that the library does not read changes no
        // result; what it loses there is lost.
        const bool known = isCode(n) || factorDefault(n) || group != groups().end() || positive ||
                           negative || n == 175 || n == 176 || n == 180 || (n >= 182 && n <= 203) ||
                           n == 210;
        if (!same && (readBackOnly(n) || !known) && handed.Value(n) == 0.0 && handed.Code(n) == 0)
            continue;
        if (!same)
            lost.push_back(std::to_string(n));
    }
    for (const char* key : {"*MODEL=", "*AL_TSTUB=", "*DESIGNPROC=", "*WELDDESIGN=", "*CORRENV=",
                            "*MOMENTSIGN=", "*MNINTER="}) {
        // The library calculates no file without a design procedure and a weld design:
        // what the program writes there takes nothing from a file that had none.
        const std::string_view k = key;
        if ((k == "*DESIGNPROC=" || k == "*WELDDESIGN=") && !handed.LibraryStar(key))
            continue;
        if (starSwitch(handed, key) != starSwitch(written, key))
            lost.push_back(std::string(k.substr(0, k.size() - 1)));
    }
    return lost;
}
