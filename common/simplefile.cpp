// The simple file's reader: the values of a file as the library reads them, each key by
// its row of the table, and the file as the library reads it, part by part.
#include "simplefile.h"

#include "files.h"
#include "numtext.h"
#include "simpledetailing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

namespace zub::simplefile {

using bounds::Quantity;

// ------------------------------------------------------------------ the reader's reasons

std::string_view EnglishText(int text)
{
    // As the language file "UK" words them ([SimpleProtocol]); a test holds the two alike.
    static constexpr std::string_view texts[] = {
        {},
        "Error reading file %s: Section=%s, Key=%s",
        "Data error: [%s] %s = %s lies beyond %s: no steel joint has such a value",
        "Data error: [%s] %s = %s lies below %s: no steel joint has such a value",
        "Data error: [%s] %s = %s: a ratio of two lengths is not negative",
        "Data error: %s <= 0",
        "Data error: [%s] %s = %s must be greater than 0",
        "Data error: [%s] %s = %s is outside 1 to %s",
        "Data error: [%s] %s = %s is negative",
        "Data error: [%s] %s = %s is larger than the entries listed",
        "Data error: [%s] %s names no bolts",
        "Data error: [%s] %s names no material",
        "Data error: section [%s] named by [%s] %s is missing",
        "Data error: joint section [%s] named by [%s] is missing",
        "Data error: member section [%s] named by [%s] is missing",
        "Data error: element section [%s] named by [%s] is missing",
        "Data error: [%s] %s: its ends lie %s mm apart, beyond %s: no steel joint has such a member",
        "Data error: [%0:s] Count asks for entry %1:s, which [%0:s] does not have",
        "Data error: the data file %s lists no joint ([Joints] Count)",
        "Data error: [%s] %s = %s: pitch %s between two bolts is not greater than 0",
        "Data error: [%0:s] %1:s = %2:s gives %3:s of the %4:s distances that [%0:s] %5:s = %6:s asks for",
        "Data error: [%0:s] %1:s = %2:s: of the %3:s distances that [%0:s] %4:s = %5:s asks for, the last would be "
        "what [%0:s] %6:s = %7:s mm leaves after the others, %8:s mm%9:s",
        "[%s] %s: the file gives %s, the library takes %s: the last distance, left out, is what %s = %s mm "
        "leaves after the others",
        "Data error: [%s] %s, the partial factor, is missing",
    };
    static_assert(std::size(texts) == reason::Last + 1);
    static constexpr std::string_view shape[] = {
        "Data error: [%0:s] %1:s = %2:s: the %3:s distances that [%0:s] %4:s = %5:s asks for add up to %6:s mm, "
        "not to [%0:s] %7:s = %8:s mm: the last one %9:s mm, or %7:s = %6:s mm",
        "Data error: [%0:s] %1:s = %2:s: the %3:s distances that [%0:s] %4:s = %5:s asks for add up to %6:s mm, "
        "more than [%0:s] %7:s = %8:s mm: %7:s = %6:s mm",
        "Data error: [%s] %s names no welds",
        "Data error: [%s] %s = %s: configuration %s is not 1 to 4 (with a minus sign for a beam on each side)",
        "Data error: [%s] Count = 0: the joint has no connecting element",
        "Data error: [%s] %s = %s: element kind %s, where connection type %s takes %s (1 a plate, 2 cleats)",
        "Data error: [%0:s] %1:s = %2:s: of the %3:s distances that [%0:s] %4:s = %5:s asks for, the last would be "
        "what [%0:s] %6:s = %7:s mm leaves after the others, %8:s mm; no %3:s distances fit on it: %9:s mm from "
        "either edge and %10:s mm between the bolts at the least, they take %11:s mm",
    };
    static_assert(std::size(shape) == reason::LastShape - reason::FirstShape + 1);
    if (text >= reason::FirstShape && text <= reason::LastShape)
        return shape[text - reason::FirstShape];
    return text >= 1 && text <= reason::Last ? texts[text] : std::string_view();
}


std::string English(const Refusal& refusal)
{
    const std::string_view text = EnglishText(refusal.text);
    if (!text.empty())
        return zub::withValues(text, refusal.values);
    std::string out = "reason " + std::to_string(refusal.text);
    for (std::size_t k = 0; k < refusal.values.size(); ++k)
        out += (k == 0 ? ": " : ", ") + refusal.values[k];
    return out;
}

// ------------------------------------------------------------------ the values as read

namespace {

/// A number with the unit of its kind: "1e+308 mm".
std::string withUnit(Quantity kind, double value)
{
    const char* unit = bounds::boundOf(kind).unit;
    return formatShortest(value) + (*unit ? " " : "") + unit;
}

/// The last of a list's distances where the reader takes it otherwise than the file
/// gives it: the file gives all of them but the last (`present` of them), or the last as
/// 0 or less, and the part's `extent` leaves the rest after the others, by the one rule
/// the edge checks and the form's grid take it by. None where the list stands as the
/// file gives it, or where the part has no extent (refused as such).
std::optional<double> takenLast(const std::vector<double>& list, std::size_t present, double extent)
{
    if (list.size() < 2 || present + 1 < list.size() || !(extent > 0.0))
        return std::nullopt;
    const bool given = present >= list.size();
    const double stored = given ? list.back() : 0.0;
    double others = 0.0;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        others += list[i];
    // A distance the file stores (above 0) the rule keeps; every other it takes.
    if (given && stored > 0.0)
        return std::nullopt;
    return simpledetailing::LastDistance(stored, others, extent);
}

/// The least edge distance at either end of the list [`section`] `key` and the least
/// pitch between, the code and the bolts as the file gives them, each the strictest the
/// list may answer to (a BS 5950-1 fin plate's edge, a gauge across the load). None where
/// the file gives no bolts to tell by.
struct ListLeasts {
    double edge = 0.0, pitch = 0.0;
    /// Of entry `i` of a list of `size`.
    double of(std::size_t i, std::size_t size) const { return i == 0 || i + 1 == size ? edge : pitch; }
};
std::optional<ListLeasts> listLeastsOf(const IniFile& ini, std::string_view section, std::string_view key)
{
    const std::string_view boltsKey = key.starts_with("pr") ? "Boltsr" : key.starts_with("pl") ? "Boltsl" : "Bolts";
    const std::string bolts(trim(RawValue(ini, section, boltsKey).value_or("")));
    if (bolts.empty() || !ini.hasSection(bolts))
        return std::nullopt;
    const Values quiet(ini, {});
    const int code = static_cast<int>(quiet.Integer("Project", Part::Project, "DesignCode"));
    const double d = quiet.Number(bolts, Part::Bolts, "d"), d0 = quiet.Number(bolts, Part::Bolts, "d0");
    const double hole = code == simpledetailing::CodeBS5950 ? simpledetailing::BSHoleDiameter(d) : d0;
    if (!(hole > 0.0))
        return std::nullopt;
    return ListLeasts{std::max(simpledetailing::LeastEdgeDistance(code, d, hole),
                               simpledetailing::LeastOwnEdgeDistance(code, simpledetailing::BoltPart::FinPlate, d, hole)),
                      std::max(simpledetailing::LeastPitch(code, d, hole), simpledetailing::LeastGauge(code, d, hole))};
}

/// True when [`section`] is the plate of a header plate joint (connection type 11) of the
/// file: centred on the beam's web across its width, it widens in place.
bool headerPlateSection(const IniFile& ini, std::string_view section)
{
    for (const std::string& key : ini.keys("Joints")) {
        const std::vector<std::string> joint = ListItems(RawValue(ini, "Joints", key).value_or(""), 3);
        if (IntegerRule(joint[2]).value_or(0) != 11 || joint[0].empty())
            continue;
        for (const std::string& entry : ini.keys(joint[0]))
            if (IntegerRule(entry) && equalsNoCase(ListItems(RawValue(ini, joint[0], entry).value_or(""), 1)[0], section))
                return true;
    }
    return false;
}

/// True when the distances of `list` keep `least`.
bool keepsLeasts(const std::vector<double>& list, const ListLeasts& least)
{
    if (list.size() < 2)
        return false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (simpledetailing::TooNear(list[i], least.of(i, list.size())))
            return false;
    return true;
}

std::string joinedList(const std::vector<double>& list)
{
    std::string joined;
    for (double x : list)
        joined += (joined.empty() ? "" : ",") + formatListed(x);
    return joined;
}

}  // namespace

Values::Values(const IniFile& ini, std::string fileName, Fault fault, Fault note)
    : ini_(ini), fileName_(std::move(fileName)), fault_(std::move(fault)), note_(std::move(note))
{
}

const Key& Values::spec(Part part, std::string_view key)
{
    const Key* k = Find(part, key);
    if (!k)
        throw std::logic_error("the simple file's table has no key " + std::string(key));
    return *k;
}

void Values::Unreadable(std::string_view section, std::string_view key) const
{
    DataError(reason::Unreadable, {fileName_, std::string(section), std::string(key)});
}

void Values::DataError(int text, std::vector<std::string> values) const
{
    if (fault_)
        fault_(Refusal{text, std::move(values)});
}

std::string Values::Text(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    return std::string(RawValue(ini_, section, key).value_or(k.textFallback));
}

long long Values::Integer(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const auto text = RawValue(ini_, section, key);
    if (!text)
        return static_cast<long long>(k.fallback);
    return IntegerItem(section, key, *text);
}

long long Values::IntegerItem(std::string_view section, std::string_view key, std::string_view item) const
{
    if (const auto n = IntegerRule(item))
        return *n;
    Unreadable(section, key);
    return 0;
}

double Values::WithinBound(std::string_view section, std::string_view key, Quantity kind, double value) const
{
    if (!bounds::within(kind, value))
        DataError(reason::Beyond, {std::string(section), std::string(key), withUnit(kind, value), bounds::boundText(kind)});
    return value;
}

double Values::Number(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    return number(section, k, key, k.need);
}

double Values::Number(std::string_view section, Part part, std::string_view key, Need need) const
{
    return number(section, spec(part, key), key, need);
}

double Values::number(std::string_view section, const Key& k, std::string_view key, Need need) const
{
    if (need == Need::Positive)
        return positive(section, key, k.bound);
    const auto text = RawValue(ini_, section, key);
    double value = 0.0;
    if (!text) {
        // A default that is another key's value: that key as it was read.
        value = k.fallbackKey ? silent().Number(section, k.part, k.fallbackKey) : k.fallback;
    } else if (const auto x = NumberRule(*text)) {
        value = *x;
        if (need == Need::Ratio || need == Need::LengthRatio) {
            if (need == Need::LengthRatio && value < 0.0)
                DataError(reason::NegativeRatio, {std::string(section), std::string(key), formatShortest(value)});
            return value;
        }
        WithinBound(section, key, k.bound, value);
    } else {
        Unreadable(section, key);
    }
    if (need == Need::Factor) {
        // A factor that the file lacks or that cannot be read is as wrong as one of 0; a
        // lacking one is named as the key to give.
        if (!text && value <= 0.0)
            DataError(reason::FactorMissing, {std::string(section), std::string(key)});
        else if (value <= 0.0)
            DataError(reason::FactorNotAbove0, {std::string(key)});
        else if (!bounds::notBelowLeast(k.bound, value))
            DataError(reason::Below, {std::string(section), std::string(key), withUnit(k.bound, value),
                                      bounds::leastText(k.bound)});
    }
    return value;
}

// A dimension, strength or size of a part that the checks divide by or take as the
// part's size: 0, below 0 or left empty is a data error naming the section, the key and
// the value, never a resistance of 0 reported as a result; and so is a value below the
// least that a part of a real joint has of its kind (a plate of 0.001 mm, a steel of
// 1e-308 N/mm2), which would give a resistance of about 0 instead. A value of 0 or below
// of a kind that has such a least is told as below it, so that the one refusal gives the
// bound that clears it (a weld of 0 mm, then of 0.01 mm, is refused the same).
double Values::positive(std::string_view section, std::string_view key, Quantity kind) const
{
    const auto text = RawValue(ini_, section, key);
    const auto number = text ? NumberRule(*text) : std::optional<double>(0.0);
    if (!number) {
        Unreadable(section, key);
        return 0.0;
    }
    const double value = *number;
    if (!bounds::within(kind, value))
        WithinBound(section, key, kind, value);  // reported as beyond its bound only
    else if (!(value > 0.0) && !(text && bounds::leastOf(kind) > 0.0))
        DataError(reason::NotAbove0, {std::string(section), std::string(key), visibleText(text.value_or(""))});
    else if (!(value > 0.0))
        // Quoted as written, with the unit of its kind: what the file holds, a tab included.
        DataError(reason::Below, {std::string(section), std::string(key),
                                  std::string(trim(visibleText(*text))) + (*bounds::boundOf(kind).unit ? " " : "") +
                                      bounds::boundOf(kind).unit,
                                  bounds::leastText(kind)});
    else if (!bounds::notBelowLeast(kind, value))
        DataError(reason::Below, {std::string(section), std::string(key), withUnit(kind, value), bounds::leastText(kind)});
    return value;
}

int Values::Count(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const auto text = RawValue(ini_, section, key);
    long long n = static_cast<long long>(k.fallback);
    if (text) {
        const auto read = IntegerRule(*text);
        if (!read) {
            Unreadable(section, key);
            return 0;  // no number
        }
        n = *read;
    }
    if (n < 1 || n > bounds::kMaxBoltLines) {
        DataError(reason::LinesOutside,
                  {std::string(section), std::string(key), std::to_string(n), std::to_string(bounds::kMaxBoltLines)});
        return 0;
    }
    return static_cast<int>(n);
}

std::vector<double> Values::List(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const int count = silent().Count(section, part, k.count);
    std::vector<double> list(static_cast<std::size_t>(count) + 1, 0.0);
    const auto given = RawValue(ini_, section, key);
    const std::string_view text = given.value_or(k.textFallback);
    const std::vector<std::string_view> items = splitItems(text, ',');
    const std::size_t present = std::min(list.size(), items.size());
    for (std::size_t i = 0; i < present; ++i) {
        const auto x = NumberRule(items[i]);
        if (!x) {
            Unreadable(section, key);
            std::fill(list.begin(), list.end(), 0.0);
            return list;
        }
        list[i] = WithinBound(section, key, Quantity::Size, *x);
    }
    // The words of a refusal are made only for one.
    // More than the last distance left out: no rule says where the bolts stand.
    if (present + 1 < list.size()) {
        DataError(reason::ListShort, {std::string(section), std::string(key), visibleText(text), std::to_string(present),
                                      std::to_string(list.size()), k.count, std::to_string(count)});
        return list;
    }
    // The pitches between the bolts (the entries between the two edge distances): two
    // bolts in one place give no bolt group any check could calculate.
    for (std::size_t i = 1; i + 1 < list.size(); ++i)
        if (!(list[i] > 0.0)) {
            DataError(reason::PitchNotAbove0,
                      {std::string(section), std::string(key), visibleText(given.value_or("")), std::to_string(i)});
            return list;
        }
    if (!k.extent)
        return list;
    const double extent = silent().Number(section, part, k.extent);
    if (present == list.size() && list.back() > 0.0) {
        // All given: they add up to the part, by the rule the form's check takes too.
        if (!simpledetailing::ListFits(list, extent)) {
            const double sum = simpledetailing::ListSum(list);
            const auto figure = [](double x) { return formatListed(x); };
            const std::string sumText = figure(sum);
            const double last = extent - (sum - list.back());
            std::vector<std::string> values{std::string(section), std::string(key), visibleText(text),
                                            std::to_string(list.size()), k.count, std::to_string(count), sumText,
                                            k.extent, figure(extent)};
            if (last > 0.0)
                values.push_back(figure(last));
            DataError(last > 0.0 ? reason::ListNotExtent : reason::ListPastExtent, std::move(values));
        }
        return list;
    }
    if (const auto last = takenLast(list, present, extent)) {
        if (!(*last > 0.0)) {
            // The part as it is takes the rows spread evenly over it, where they keep the
            // least edge distance and pitch of the code (of the strictest part and
            // direction they may stand in).
            std::vector<std::string> values{std::string(section), std::string(key), visibleText(text),
                                            std::to_string(list.size()), k.count, std::to_string(count), k.extent,
                                            formatListed(extent), formatRefused(*last, 0.0)};
            const std::optional<ListLeasts> least = listLeastsOf(ini_, section, key);
            const std::vector<double> spread = simpledetailing::EvenList(extent, count);
            if (!least || keepsLeasts(spread, *least)) {
                values.push_back(least ? "; " + std::string(key) + " = " + joinedList(spread) : std::string());
                DataError(reason::LastNotAbove0, std::move(values));
                return list;
            }
            // A header plate widens across about the beam's web, where nothing moves: the
            // distances given, each at least its least, the far edge as the near one (at
            // least its least), and the width they take. A part placed by its centre
            // moves as it grows (down a plate or leg into a flange, a fin plate's weld
            // towards the beam's end), and a leg's width is its angle's: there nothing is
            // offered, and the refusal says what the distances take at their least.
            const auto leastOf = [&least](std::size_t i, std::size_t size) { return roundedTo(least->of(i, size), 1, true); };
            if (part == Part::Plate && key == "p2" && k.extent == std::string_view("b") &&
                headerPlateSection(ini_, section)) {
                std::vector<double> wide(list.begin(), list.end());
                for (std::size_t i = 0; i < wide.size(); ++i)
                    wide[i] = std::max(i + 1 == wide.size() ? wide.front() : wide[i], leastOf(i, wide.size()));
                // The width the sum of figures of one decimal: to the hundredth, without
                // the binary remainder of the sum.
                const double b = std::round(simpledetailing::ListSum(wide) * 100.0) / 100.0;
                values.push_back("; " + std::string(k.extent) + " = " + formatListed(b) + "; " + std::string(key) + " = " +
                                 joinedList(wide));
                DataError(reason::LastNotAbove0, std::move(values));
                return list;
            }
            double taken = 0.0;
            for (std::size_t i = 0; i < list.size(); ++i)
                taken += leastOf(i, list.size());
            // Spread evenly, the edges (half a pitch) fall short, yet every distance at its
            // least fits: those, the last edge taking the rest.
            if (!(taken > extent)) {
                std::vector<double> tight(list.size());
                for (std::size_t i = 0; i < tight.size(); ++i)
                    tight[i] = leastOf(i, tight.size());
                tight.back() = std::round((extent - (taken - tight.back())) * 1e6) / 1e6;
                values.push_back("; " + std::string(key) + " = " + joinedList(tight));
                DataError(reason::LastNotAbove0, std::move(values));
                return list;
            }
            values.insert(values.end(), {formatAtLeast(least->edge, 1), formatAtLeast(least->pitch, 1),
                                         formatListed(std::round(taken * 100.0) / 100.0)});
            DataError(reason::LastNoRoom, std::move(values));
            return list;
        }
        list.back() = *last;
        if (note_)
            note_(Refusal{reason::LastDistanceTaken, {std::string(section), std::string(key), visibleText(text),
                                                      joinedList(list), k.extent, formatShortest(extent)}});
    }
    return list;
}

int Values::Entries(std::string_view section, Part part, std::string_view key) const
{
    const long long n = Integer(section, part, key);
    const auto listed = static_cast<long long>(ini_.keyCount(section));
    if (n < 0 || n > listed) {
        DataError(n < 0 ? reason::EntriesNegative : reason::EntriesBeyond,
                  {std::string(section), std::string(key), std::to_string(n)});
        return 0;
    }
    return static_cast<int>(n);
}

std::string Values::Reference(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const std::string_view name = RawValue(ini_, section, key).value_or(k.textFallback);
    if (name.empty()) {
        // A part without material or bolts has no strength to check.
        if (k.required)
            DataError(k.target == Part::Bolts   ? reason::NamesNoBolts
                      : k.target == Part::Welds ? reason::NamesNoWelds
                                                : reason::NamesNoMaterial,
                      {std::string(section), std::string(key)});
        return {};
    }
    if (!ini_.hasSection(name)) {
        DataError(reason::NamedMissing, {std::string(name), std::string(section), std::string(key)});
        return {};
    }
    return std::string(name);
}

std::vector<std::string> Values::Items(std::string_view section, std::string_view key, std::size_t count) const
{
    return ListItems(RawValue(ini_, section, key).value_or("0"), count);
}

std::vector<std::string> Values::Line(std::string_view section, Part part, std::string_view key, std::size_t count) const
{
    return ListItems(RawValue(ini_, section, key).value_or(spec(part, key).textFallback), count);
}

// ------------------------------------------------------------------ the file as read

const Entry* View::find(std::string_view path) const
{
    for (const Entry& e : entries)
        if (e.path == path)
            return &e;
    return nullptr;
}

std::string View::sectionOf(std::string_view node) const
{
    for (const auto& [path, section] : nodes)
        if (path == node)
            return section;
    return {};
}

namespace {

class Reader {
public:
    Reader(const IniFile& ini, View& view) : ini_(ini), view_(view), values_(ini, {}) {}

    /// The keys of `part` in `section`, as the part at `node`.
    void readPart(const std::string& node, const std::string& section, Part part, bool supporting = false)
    {
        view_.nodes.emplace_back(node, section);
        for (const Key* k : KeysOf(part)) {
            if (part == Part::Joint)
                continue;  // read by readJoint
            if (part == Part::Project && isFactor(k->name) && !factorRead(k->name))
                continue;
            Entry& e = add(node, section, k->name, k);
            if (part == Part::Member && equalsNoCase(k->name, "e") && !supporting)
                e.calc = false, e.writable = true, e.spec = k;  // the library reads the supporting member's only
            if (part == Part::Settings && !equalsNoCase(k->name, "AlternTStub"))
                e.writable = false;  // the program's surroundings, not the joint
            if (k->use == Use::Never || (k->use == Use::HeaderPlateBS && !(jointKind_ == 11 && designCode() == 3)))
                e.calc = false;
            if (k->kind == Kind::Reference && !e.value.empty())
                readPart(node + "/" + k->name, e.value, k->target);
        }
        if (part == Part::Forces)
            if (const Entry* tying = view_.find("Forces/IsStructuralIntegrity"); tying && tying->number == 0.0)
                for (Entry& e : view_.entries)
                    if (e.node == node && e.spec && e.spec->use == Use::Tying)
                        e.calc = false;
        // Lateral-torsional buckling values count for a notched beam only.
        if (part == Part::Member)
            if (const Entry* notch = view_.find(node + "/Notch"); notch && notch->value.empty())
                for (Entry& e : view_.entries)
                    if (e.node == node && e.spec && e.spec->use == Use::NotchedBeam)
                        e.calc = false;
    }

    void readJoint(int i)
    {
        const std::string key = std::to_string(i + 1);
        const std::string node = "J" + key;
        const auto raw = RawValue(ini_, "Joints", key);
        const std::vector<std::string> items = ListItems(raw.value_or("0"), 4);
        const std::string line = "Joints/" + key;
        addItem(line, "Joints", "Joints", key, 0, items[0], raw.has_value(), /*calc=*/true).value =
            sectionOrEmpty(items[0]);
        for (int j = 1; j <= 3; ++j) {
            Entry& e = addItem(line, "Joints", "Joints", key, j, items[static_cast<std::size_t>(j)],
                               raw.has_value() && countItems(*raw) > static_cast<std::size_t>(j), j < 3);
            e.number = static_cast<double>(IntegerRule(e.text).value_or(0));
        }
        jointKind_ = static_cast<int>(IntegerRule(items[2]).value_or(0));
        const std::string section = sectionOrEmpty(items[0]);
        view_.jointNames.push_back(section.empty() ? std::string() : std::string(RawValue(ini_, section, "Name").value_or("")));
        if (section.empty())
            return;
        view_.nodes.emplace_back(node, section);
        add(node, section, "Caption", Find(Part::Joint, "Caption"));
        add(node, section, "Name", Find(Part::Joint, "Name"));
        const std::string members[2] = {"SupportingMember", "SupportedMember"};
        for (int m = 1; m >= 0; --m)
            memberLine(node, section, members[m], "M" + std::to_string(m));
        add(node, section, "Alpha_BS", Find(Part::Joint, "Alpha_BS"));
        add(node, section, "Beta_BS", Find(Part::Joint, "Beta_BS"));
        for (int m = 0; m <= 1; ++m) {
            const Entry* name = view_.find(node + "/" + members[m] + "#0");
            if (name && !name->value.empty())
                readPart(node + "/M" + std::to_string(m), name->value, Part::Member, m == 0);
        }
        const Entry& count = add(node, section, "Count", Find(Part::Joint, "Count"));
        for (int j = 0; j < static_cast<int>(count.number) && j < 1000; ++j)
            element(node, section, j);
    }

    void readAll(int joints)
    {
        readPart("Settings", "Settings", Part::Settings);
        readPart("Project", "Project", Part::Project);
        const Entry& count = add("Joints", "Joints", "Count", Find(Part::Joints, "Count"));
        view_.nodes.emplace_back("Joints", "Joints");
        view_.jointCount = static_cast<int>(count.number);
        int n = std::clamp(view_.jointCount, 0, 9999);
        if (joints >= 0)
            n = std::min(n, joints);
        for (int i = 0; i < n; ++i)
            readJoint(i);
        readPart("Forces", "Forces", Part::Forces);
    }

private:
    static bool isFactor(std::string_view name) { return name.starts_with("GammaM"); }
    long long designCode() const { return IntegerRule(RawValue(ini_, "Project", "DesignCode").value_or("0")).value_or(0); }
    bool factorRead(std::string_view name) const
    {
        const long long code = designCode();
        if (code == 1)
            return name != "GammaMDIN";
        return code == 2 && name == "GammaMDIN";
    }

    std::string sectionOrEmpty(const std::string& name) const
    {
        return !name.empty() && ini_.hasSection(name) ? name : std::string();
    }

    static std::size_t countItems(std::string_view text)
    {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    }

    /// The entry of key `name` (spec `k`) of the part at `node`, read by its kind's rule.
    Entry& add(const std::string& node, const std::string& section, std::string_view name, const Key* k)
    {
        Entry e;
        e.node = node;
        e.path = node + "/" + k->name;
        e.section = section;
        e.key = k->name;
        e.spec = k;
        const auto raw = RawValue(ini_, section, name);
        e.given = raw.has_value();
        if (raw)
            e.text = std::string(trim(*raw));
        e.calc = k->library && k->kind != Kind::Text;
        switch (k->kind) {
            case Kind::Text: e.value = raw ? std::string(*raw) : k->textFallback; break;
            case Kind::Integer:
            case Kind::Count:
            case Kind::Entries:
                e.number = raw ? static_cast<double>(IntegerRule(*raw).value_or(0)) : k->fallback;
                break;
            case Kind::Number:
                e.number = values_.Number(section, k->part, k->name);  // as the library takes it
                break;
            case Kind::List: {
                const Entry* n = view_.find(node + "/" + k->count);
                const std::size_t items = static_cast<std::size_t>(std::clamp(n ? n->number : 0.0, 0.0, 1000.0)) + 1;
                const std::string_view text = raw.value_or(k->textFallback);
                std::vector<double> list;
                for (const std::string& item : ListItems(text, items))
                    list.push_back(NumberRule(item).value_or(0.0));
                // A last distance left out, as the library takes it.
                const Entry* extent = k->extent ? view_.find(node + "/" + k->extent) : nullptr;
                if (extent)
                    if (const auto last = takenLast(list, std::min(items, countItems(text)), extent->number);
                        last && *last > 0.0) {
                        list.back() = *last;
                        e.lastTaken = true;
                    }
                e.value = joinedList(list);
                break;
            }
            case Kind::Reference: e.value = sectionOrEmpty(std::string(raw.value_or(""))); break;
        }
        view_.entries.push_back(std::move(e));
        return view_.entries.back();
    }

    Entry& addItem(const std::string& line, const std::string& node, const std::string& section,
                   const std::string& key, int item, const std::string& text, bool given, bool calc)
    {
        Entry e;
        e.path = line + "#" + std::to_string(item);
        e.node = node;
        e.section = section;
        e.key = key;
        e.item = item;
        e.given = given;
        e.text = std::string(trim(text));
        e.calc = calc;
        view_.entries.push_back(std::move(e));
        return view_.entries.back();
    }

    /// "name, x1, y1, z1, x2, y2, z2": the member's section and the inclination that the
    /// library takes from the differences of the ends' coordinates.
    void memberLine(const std::string& node, const std::string& section, const std::string& key, const std::string&)
    {
        const auto raw = RawValue(ini_, section, key);
        const std::vector<std::string> items = values_.Line(section, Part::Joint, key, 7);
        const std::string line = node + "/" + key;
        addItem(line, node, section, key, 0, items[0], raw.has_value(), true).value = sectionOrEmpty(items[0]);
        double c[6];
        for (int i = 0; i < 6; ++i)
            c[i] = NumberRule(items[static_cast<std::size_t>(i) + 1]).value_or(0.0);
        Entry& alpha = addItem(line, node, section, key, -2, "", raw.has_value(), true);
        alpha.path = line + "#alpha";
        alpha.number = LineInclination(c[0], c[2], c[3], c[5]);
        alpha.writable = false;  // the program's lines are in its own coordinates
    }

    /// Element `j` of the joint: "name, kind, x, y, z" and its section.
    void element(const std::string& node, const std::string& section, int j)
    {
        const std::string key = std::to_string(j + 1);
        const auto raw = RawValue(ini_, section, key);
        const std::vector<std::string> items = ListItems(raw.value_or("0"), 5);
        const std::string line = node + "/" + key;
        const std::string target = sectionOrEmpty(items[0]);
        addItem(line, node, section, key, 0, items[0], raw.has_value(), true).value = target;
        const std::size_t given = raw ? countItems(*raw) : 0;
        Entry& kind = addItem(line, node, section, key, 1, items[1], given > 1, true);
        kind.number = static_cast<double>(IntegerRule(kind.text).value_or(0));
        for (int i = 2; i <= 4; ++i) {
            // y is not used by the library, and the program's is of its own convention.
            Entry& c = addItem(line, node, section, key, i, items[static_cast<std::size_t>(i)],
                               given > static_cast<std::size_t>(i), i != 3);
            c.number = NumberRule(c.text).value_or(0.0);
            c.writable = i != 3;
        }
        const int k = static_cast<int>(kind.number);
        if (!target.empty() && (k == 1 || k == 2))
            readPart(node + "/E" + key, target, k == 1 ? Part::Plate : Part::Cleat);
    }

    const IniFile& ini_;
    View& view_;
    const Values values_;  //!< read silently: the library has said what it refuses
    int jointKind_ = 0;  //!< type code of the joint being read (11 header plate, 12 cleats, 13 fin plate)
};

bool sameNumber(double handed, std::string_view handedText, bool given, double mine)
{
    if (given)
        return SameAtPrecision(handed, handedText, mine);
    return std::abs(mine - handed) <= 1e-9 * std::max(1.0, std::abs(handed));
}

bool sameList(const Entry& h, const Entry& m)
{
    const std::vector<std::string_view> hv = splitItems(h.value, ','), mv = splitItems(m.value, ',');
    if (hv.size() != mv.size())
        return false;
    const std::vector<std::string> ht = ListItems(h.text, hv.size());
    for (std::size_t i = 0; i < hv.size(); ++i)
        if (!sameNumber(parseReal(hv[i]).value_or(0.0), ht[i], h.given && !trim(ht[i]).empty(),
                        parseReal(mv[i]).value_or(0.0)))
            return false;
    return true;
}

bool sameValue(const Entry& h, const Entry& m)
{
    const bool isReference = (h.spec && h.spec->kind == Kind::Reference) || (!h.spec && h.item == 0);
    if (isReference)
        return h.value.empty() == m.value.empty();
    if (h.spec && h.spec->kind == Kind::List)
        return sameList(h, m);
    if (h.spec && h.spec->kind == Kind::Text)
        return h.value == m.value;
    return sameNumber(h.number, h.text, h.given, m.number);
}

}  // namespace

View Read(const IniFile& ini, int joints)
{
    View view;
    Reader(ini, view).readAll(joints);
    return view;
}

View ViewOf(std::string_view bytes, int joints)
{
    IniFile ini;
    Parse(bytes, ini);
    return Read(ini, joints);
}

std::vector<Difference> Differences(const View& handed, const View& mine)
{
    std::vector<Difference> out;
    const auto compared = [](const Entry& e) { return e.calc && (!e.spec || e.spec->library); };
    for (const Entry& h : handed.entries) {
        if (!compared(h))
            continue;
        const Entry* m = mine.find(h.path);
        if (!m) {
            // A part the program does not write: what the library reads there are its
            // defaults only when the handed file gives nothing either.
            if (h.given)
                out.push_back({&h, nullptr});
            continue;
        }
        // The program's "no position" for a configuration without one.
        if (h.spec && equalsNoCase(h.key, "e") && h.node.ends_with("/M0") && m->given && m->number == bounds::kNoPosition)
            continue;
        if (!sameValue(h, *m))
            out.push_back({&h, m});
    }
    for (const Entry& m : mine.entries)
        if (compared(m) && m.given && !handed.find(m.path))
            out.push_back({nullptr, &m});
    return out;
}

}  // namespace zub::simplefile
