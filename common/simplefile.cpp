#include "simplefile.h"

#include "files.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

namespace zub::simplefile {

namespace {

using bounds::Quantity;

// Builders of the table's rows.
constexpr Key text(Part p, const char* name, const char* fallback = "")
{
    Key k{p, name, Kind::Text};
    k.textFallback = fallback;
    return k;
}
constexpr Key integer(Part p, const char* name, double fallback = 0.0)
{
    Key k{p, name, Kind::Integer};
    k.fallback = fallback;
    return k;
}
constexpr Key number(Part p, const char* name, Quantity q, double fallback = 0.0, Need need = Need::Any)
{
    Key k{p, name, Kind::Number};
    k.bound = q;
    k.fallback = fallback;
    k.need = need;
    return k;
}
constexpr Key positive(Part p, const char* name, Quantity q) { return number(p, name, q, 0.0, Need::Positive); }
constexpr Key factor(Part p, const char* name) { return number(p, name, Quantity::Factor, 0.0, Need::Factor); }
/// A ratio of two values of the joint, 1 when missing: its terms are bounded, it is not.
constexpr Key ratio(Part p, const char* name, Need need) { return number(p, name, Quantity::Ratio, 1.0, need); }
constexpr Key entries(Part p, const char* name)
{
    Key k{p, name, Kind::Entries};
    return k;
}
constexpr Key count(Part p, const char* name)
{
    Key k{p, name, Kind::Count};
    return k;
}
constexpr Key list(Part p, const char* name, const char* countKey)
{
    Key k{p, name, Kind::List};
    k.textFallback = "0";
    k.count = countKey;
    return k;
}
constexpr Key reference(Part p, const char* name, Part target, bool required = false)
{
    Key k{p, name, Kind::Reference};
    k.target = target;
    k.required = required;
    return k;
}
/// A line of a section's name and the numbers that follow it ("0" when missing).
constexpr Key line(Part p, const char* name, Part target)
{
    Key k = reference(p, name, target);
    k.textFallback = "0";
    return k;
}
constexpr Key otherKey(Part p, const char* name, Quantity q, const char* fallbackKey)
{
    Key k = number(p, name, q);
    k.fallbackKey = fallbackKey;
    return k;
}
constexpr Key used(Key k, Use use)
{
    k.use = use;
    return k;
}
constexpr Key derived(Key k)
{
    k.derived = true;
    return k;
}

/// A key the program writes and reads back that the library does not read.
constexpr Key own(Part p, const char* name, Kind kind = Kind::Text)
{
    Key k{p, name, kind};
    k.library = false;
    return k;
}

// The keys in the order the library reads them; a part's own keys after them. The
// joint section's member lines, its element entries and the [Joints] entries are lines
// of a name and numbers, read by their own rule.
const Key kKeys[] = {
    text(Part::Settings, "OutputLanguage", "uk"),
    text(Part::Settings, "ScreenLanguage"),
    own(Part::Settings, "Created"),
    own(Part::Settings, "AppDir"),
    own(Part::Settings, "WorkDir"),
    own(Part::Settings, "AlternTStub"),

    text(Part::Project, "Caption"),
    text(Part::Project, "Client"),
    text(Part::Project, "Engineer"),
    text(Part::Project, "Date"),
    integer(Part::Project, "CorrEnv"),
    integer(Part::Project, "DesignCode"),
    // Read for the design code that uses them (Eurocode 3: the five, DIN 18800: its one).
    factor(Part::Project, "GammaM0"),
    factor(Part::Project, "GammaM1"),
    factor(Part::Project, "GammaM2"),
    factor(Part::Project, "GammaMb"),
    factor(Part::Project, "GammaMw"),
    factor(Part::Project, "GammaMDIN"),
    own(Part::Project, "Name"),
    own(Part::Project, "Subtitle1"),
    own(Part::Project, "ProfileCoding"),

    entries(Part::Joints, "Count"),

    text(Part::Joint, "Caption"),
    text(Part::Joint, "Name"),
    // "section, x1, y1, z1, x2, y2, z2": the member's section and its ends.
    line(Part::Joint, "SupportedMember", Part::Member),
    line(Part::Joint, "SupportingMember", Part::Member),
    // Shears of the two beams; bolt rows or weld lengths of the two sides.
    ratio(Part::Joint, "Alpha_BS", Need::Ratio),
    ratio(Part::Joint, "Beta_BS", Need::LengthRatio),
    entries(Part::Joint, "Count"),

    // e is read from the supporting member's section only.
    number(Part::Member, "e", Quantity::Length),
    text(Part::Member, "Caption"),
    integer(Part::Member, "Profiletype"),
    positive(Part::Member, "b1", Quantity::Size),
    positive(Part::Member, "t1", Quantity::Thickness),
    number(Part::Member, "a1", Quantity::Thickness),
    number(Part::Member, "r", Quantity::Size),
    positive(Part::Member, "h", Quantity::Size),
    positive(Part::Member, "tw", Quantity::Thickness),
    positive(Part::Member, "b2", Quantity::Size),
    positive(Part::Member, "t2", Quantity::Thickness),
    number(Part::Member, "a2", Quantity::Thickness),
    used(integer(Part::Member, "ResLTB"), Use::NotchedBeam),
    used(number(Part::Member, "Lb", Quantity::Length, 100000.0), Use::NotchedBeam),
    used(number(Part::Member, "L", Quantity::Length, 100000.0), Use::Never),
    reference(Part::Member, "Mat1", Part::Material),
    reference(Part::Member, "Matw", Part::Material, true),
    reference(Part::Member, "Mat2", Part::Material),
    reference(Part::Member, "Notch", Part::Notch),
    own(Part::Member, "Name"),
    own(Part::Member, "Type"),
    own(Part::Member, "Size"),

    integer(Part::Notch, "NotchType"),
    number(Part::Notch, "l", Quantity::Size),
    number(Part::Notch, "h", Quantity::Size),
    number(Part::Notch, "r", Quantity::Size),
    otherKey(Part::Notch, "l_Op", Quantity::Size, "l"),
    otherKey(Part::Notch, "h_Op", Quantity::Size, "h"),
    otherKey(Part::Notch, "r_Op", Quantity::Size, "r"),

    text(Part::Material, "Caption"),
    number(Part::Material, "fy", Quantity::Strength),
    number(Part::Material, "fu", Quantity::Strength),
    own(Part::Material, "Name"),

    derived(text(Part::Plate, "Caption")),  // the program's is "h*b*t"
    positive(Part::Plate, "h", Quantity::Size),
    positive(Part::Plate, "b", Quantity::Size),
    positive(Part::Plate, "t", Quantity::Thickness),
    number(Part::Plate, "e", Quantity::Size),
    count(Part::Plate, "n1"),
    list(Part::Plate, "p1", "n1"),
    count(Part::Plate, "n2"),
    list(Part::Plate, "p2", "n2"),
    reference(Part::Plate, "Mat", Part::Material, true),
    reference(Part::Plate, "Bolts", Part::Bolts, true),
    reference(Part::Plate, "Welds", Part::Welds),
    derived(own(Part::Plate, "Name")),

    text(Part::Cleat, "Caption"),
    positive(Part::Cleat, "t", Quantity::Thickness),
    number(Part::Cleat, "r", Quantity::Size),
    positive(Part::Cleat, "l", Quantity::Size),
    number(Part::Cleat, "e", Quantity::Size),
    count(Part::Cleat, "nl1"),
    list(Part::Cleat, "pl1", "nl1"),
    positive(Part::Cleat, "bl2", Quantity::Size),
    count(Part::Cleat, "nl2"),
    list(Part::Cleat, "pl2", "nl2"),
    count(Part::Cleat, "nr1"),
    list(Part::Cleat, "pr1", "nr1"),
    positive(Part::Cleat, "br2", Quantity::Size),
    count(Part::Cleat, "nr2"),
    list(Part::Cleat, "pr2", "nr2"),
    reference(Part::Cleat, "Mat", Part::Material, true),
    reference(Part::Cleat, "Boltsl", Part::Bolts, true),
    reference(Part::Cleat, "Boltsr", Part::Bolts, true),
    own(Part::Cleat, "Name"),

    text(Part::Bolts, "Caption"),
    positive(Part::Bolts, "Ab", Quantity::Area),
    positive(Part::Bolts, "Asb", Quantity::Area),
    positive(Part::Bolts, "d0", Quantity::Size),
    positive(Part::Bolts, "d", Quantity::Size),
    integer(Part::Bolts, "ShearInThread"),
    reference(Part::Bolts, "Mat", Part::Material, true),
    own(Part::Bolts, "Name"),
    own(Part::Bolts, "tn", Kind::Number),
    own(Part::Bolts, "th", Kind::Number),
    own(Part::Bolts, "dh", Kind::Number),
    own(Part::Bolts, "nw", Kind::Number),
    own(Part::Bolts, "tw", Kind::Number),
    own(Part::Bolts, "dw", Kind::Number),

    text(Part::Welds, "Caption"),
    used(integer(Part::Welds, "WeldType"), Use::Never),
    number(Part::Welds, "aw", Quantity::Thickness),
    used(integer(Part::Welds, "ElClass"), Use::HeaderPlateBS),
    used(number(Part::Welds, "pw_BS", Quantity::Strength), Use::HeaderPlateBS),

    integer(Part::Forces, "IsForces"),
    number(Part::Forces, "VSd1", Quantity::Force),
    integer(Part::Forces, "IsStructuralIntegrity"),
    used(number(Part::Forces, "F_Tie_Sd", Quantity::Force), Use::Tying),
};

}  // namespace

std::vector<const Key*> KeysOf(Part part)
{
    std::vector<const Key*> keys;
    for (const Key& k : kKeys)
        if (k.part == part)
            keys.push_back(&k);
    return keys;
}

const Key* Find(Part part, std::string_view name)
{
    for (const Key& k : kKeys)
        if (k.part == part && equalsNoCase(k.name, name))
            return &k;
    return nullptr;
}

// ------------------------------------------------------------------ the file's text

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string ReadableText(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::string text(bytes);
    // A CR that no LF follows ends its line as well (the files of some older programs).
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n')
            text[at] = '\n';
    return text;
}

bool IsSimpleFile(std::string_view bytes)
{
    return ReadableText(bytes.substr(0, 64)).starts_with("; Zub Interface2");
}

void Parse(std::string_view bytes, IniFile& ini)
{
    ini.parse(ReadableText(bytes));
}

bool Load(const std::string& path, IniFile& ini)
{
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        ini = IniFile();
        return false;
    }
    Parse(bytes, ini);
    return true;
}

// ------------------------------------------------------------------ value rules

std::optional<std::string_view> RawValue(const IniFile& ini, std::string_view section, std::string_view key)
{
    auto v = ini.find(section, key);
    if (v)
        v = v->substr(0, v->find('!'));
    return v;
}

std::optional<long long> IntegerRule(std::string_view text)
{
    const auto blank = text.find(' ');
    if (blank != std::string_view::npos)
        text = text.substr(0, blank);
    if (text.empty())
        return std::nullopt;
    return parseInteger(text);
}

std::optional<double> NumberRule(std::string_view text)
{
    const std::string_view t = trim(text);
    if (t.empty() || t == "-")
        return 0.0;
    return parseReal(t);
}

std::vector<std::string> ListItems(std::string_view text, std::size_t count)
{
    std::vector<std::string> items;
    std::string t(text);
    t += ',';
    std::size_t start = 0;
    while (items.size() < count) {
        const auto comma = t.find(',', start);
        if (comma == std::string::npos)
            break;
        items.push_back(t.substr(start, comma - start));
        start = comma + 1;
    }
    items.resize(count);
    return items;
}

double LineInclination(double x1, double z1, double x2, double z2)
{
    if (z2 == z1 || x2 == x1)
        return 0.0;
    return std::atan(-(z2 - z1) / (x2 - x1)) * 180.0 / std::numbers::pi;
}

bool SameAtPrecision(double handed, std::string_view handedText, double mine)
{
    const double tolerance = 1e-9 * std::max(1.0, std::abs(handed));
    handedText = trim(handedText);
    std::optional<int> decimals;
    if (handedText.find_first_of("eE") == std::string_view::npos) {
        const auto sep = handedText.find_first_of(".,");
        decimals = sep == std::string_view::npos ? 0 : static_cast<int>(handedText.size() - sep - 1);
    }
    if (decimals && *decimals <= 12) {
        const double scale = std::pow(10.0, *decimals);
        return std::abs(std::round(mine * scale) / scale - handed) <= tolerance;
    }
    return std::abs(mine - handed) <= tolerance;
}

// ------------------------------------------------------------------ the values as read

Values::Values(const IniFile& ini, std::string fileName, Fault fault)
    : ini_(ini), fileName_(std::move(fileName)), fault_(std::move(fault))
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
    DataError("Error reading file " + fileName_ + ": Section=" + std::string(section) + ", Key=" + std::string(key));
}

void Values::DataError(const std::string& message) const
{
    if (fault_)
        fault_(message);
}

std::string Values::Text(std::string_view section, Part part, std::string_view key) const
{
    return std::string(RawValue(ini_, section, key).value_or(spec(part, key).textFallback));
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
        DataError("Data error: [" + std::string(section) + "] " + std::string(key) + bounds::beyondText(kind, value));
    return value;
}

double Values::Number(std::string_view section, Part part, std::string_view key) const
{
    return Number(section, part, key, spec(part, key).need);
}

double Values::Number(std::string_view section, Part part, std::string_view key, Need need) const
{
    const Key& k = spec(part, key);
    const std::string s(section), name(key);
    if (need == Need::Positive)
        return positive(section, key, k.bound);
    const auto text = RawValue(ini_, section, key);
    double value = 0.0;
    if (!text) {
        // A default that is another key's value: that key as it was read.
        value = k.fallbackKey ? silent().Number(section, part, k.fallbackKey) : k.fallback;
    } else if (const auto x = NumberRule(*text)) {
        value = *x;
        if (need == Need::Ratio || need == Need::LengthRatio) {
            if (need == Need::LengthRatio && value < 0.0)
                DataError("Data error: [" + s + "] " + name + " = " + formatShortest(value) +
                          ": a ratio of two lengths is not negative");
            return value;
        }
        WithinBound(section, key, k.bound, value);
    } else {
        Unreadable(section, key);
    }
    if (need == Need::Factor) {
        // A factor that the file lacks or that cannot be read is as wrong as one of 0.
        if (value <= 0.0)
            DataError("Data error: " + name + " <= 0");
        else if (!bounds::notBelowLeast(k.bound, value))
            DataError("Data error: [" + s + "] " + name + bounds::belowText(k.bound, value));
    }
    return value;
}

// A dimension, strength or size of a part that the checks divide by or take as the
// part's size: 0, below 0 or left empty is a data error naming the section, the key and
// the value, never a resistance of 0 reported as a result; and so is a value below the
// least that a part of a real joint has of its kind (a plate of 0.001 mm, a steel of
// 1e-308 N/mm2), which would give a resistance of about 0 instead.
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
    else if (!(value > 0.0))
        DataError("Data error: [" + std::string(section) + "] " + std::string(key) + " = " +
                  visibleText(text.value_or("")) + " must be greater than 0");
    else if (!bounds::notBelowLeast(kind, value))
        DataError("Data error: [" + std::string(section) + "] " + std::string(key) + bounds::belowText(kind, value));
    return value;
}

int Values::Count(std::string_view section, Part part, std::string_view key) const
{
    const long long n = Integer(section, part, key);
    if (const auto text = RawValue(ini_, section, key); text && !IntegerRule(*text))
        return 0;  // no number: reported by the reading
    if (n < 1 || n > bounds::kMaxBoltLines) {
        DataError("Data error: [" + std::string(section) + "] " + std::string(key) + " = " + std::to_string(n) +
                  " is outside 1 to " + std::to_string(bounds::kMaxBoltLines));
        return 0;
    }
    return static_cast<int>(n);
}

std::vector<double> Values::List(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const int m = silent().Count(section, part, k.count) + 1;
    std::vector<double> list(static_cast<std::size_t>(m), 0.0);
    const std::vector<std::string> items = Items(section, key, list.size());
    const auto given = RawValue(ini_, section, key);
    const std::size_t present = std::min(list.size(), splitItems(given.value_or("0"), ',').size());
    for (std::size_t i = 0; i < present; ++i) {
        const auto x = NumberRule(items[i]);
        if (!x) {
            Unreadable(section, key);
            std::fill(list.begin(), list.end(), 0.0);
            return list;
        }
        list[i] = WithinBound(section, key, Quantity::Size, *x);
    }
    return list;
}

int Values::Entries(std::string_view section, Part part, std::string_view key) const
{
    const long long n = Integer(section, part, key);
    const auto listed = static_cast<long long>(ini_.keys(section).size());
    if (n < 0 || n > listed) {
        DataError("Data error: [" + std::string(section) + "] " + std::string(key) + " = " + std::to_string(n) +
                  (n < 0 ? " is negative" : " is larger than the entries listed"));
        return 0;
    }
    return static_cast<int>(n);
}

std::string Values::Reference(std::string_view section, Part part, std::string_view key) const
{
    const Key& k = spec(part, key);
    const std::string name = Text(section, part, key);
    if (name.empty()) {
        // A part without material or bolts has no strength to check.
        if (k.required)
            DataError("Data error: [" + std::string(section) + "] " + std::string(key) + " names no " +
                      (k.target == Part::Bolts ? "bolts" : "material"));
        return {};
    }
    if (!ini_.hasSection(name)) {
        DataError("Data error: section [" + name + "] named by [" + std::string(section) + "] " + std::string(key) +
                  " is missing");
        return {};
    }
    return name;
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
                std::string joined;
                for (const std::string& item : ListItems(raw.value_or("0"), items))
                    joined += (joined.empty() ? "" : ",") + formatShortest(NumberRule(item).value_or(0.0) + 0.0);
                e.value = joined;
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

// ------------------------------------------------------------------ write-back

namespace {

/// The caller's text as lines, edited in place: each line keeps its own end (CR LF, LF
/// or a CR alone), and a byte order mark before the first line stays where it is.
class Lines {
public:
    explicit Lines(std::string_view text)
    {
        if (text.starts_with(kByteOrderMark)) {
            mark_ = kByteOrderMark;
            text.remove_prefix(kByteOrderMark.size());
        }
        std::map<std::string, int> ends;
        std::size_t start = 0;
        while (start < text.size()) {
            const auto end = text.find_first_of("\r\n", start);
            if (end == std::string_view::npos) {
                lines_.push_back({std::string(text.substr(start)), ""});
                break;
            }
            const std::size_t length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
            lines_.push_back({std::string(text.substr(start, end - start)), std::string(text.substr(end, length))});
            ++ends[lines_.back().end];
            start = end + length;
        }
        // A line that the file did not have ends as most of its lines do.
        usual_ = "\n";
        int most = 0;
        for (const auto& [end, count] : ends)
            if (count > most)
                usual_ = end, most = count;
    }

    std::string text() const
    {
        std::string out = mark_;
        for (const Line& l : lines_)
            out += l.text + l.end;
        return out;
    }

    bool hasSection(std::string_view name) const { return sectionLine(name) != npos; }

    /// The value of `key` in `section` up to "!" (none when missing).
    std::optional<std::string> raw(std::string_view section, std::string_view key) const
    {
        const std::size_t at = keyLine(section, key);
        if (at == npos)
            return std::nullopt;
        const std::string& l = lines_[at].text;
        std::string v = l.substr(l.find('=') + 1);
        return std::string(trim(std::string_view(v).substr(0, v.find('!'))));
    }

    /// Sets the value of `key`, keeping the key's spelling, the blanks and the "!" comment
    /// of its line; a missing key is added at the end of its section.
    void set(std::string_view section, std::string_view key, std::string_view value)
    {
        const std::size_t at = keyLine(section, key);
        if (at != npos) {
            std::string& l = lines_[at].text;
            const std::size_t eq = l.find('=');
            std::size_t start = eq + 1;
            while (start < l.size() && (l[start] == ' ' || l[start] == '\t'))
                ++start;
            std::size_t bang = l.find('!', start);
            std::size_t end = bang == std::string::npos ? l.size() : bang;
            while (end > start && (l[end - 1] == ' ' || l[end - 1] == '\t'))
                --end;
            // Keep the comment's column where the line had one.
            std::string tail = bang == std::string::npos ? std::string() : l.substr(end);
            l = l.substr(0, start) + std::string(value) + tail;
            return;
        }
        std::size_t s = sectionLine(section);
        if (s == npos) {
            append("[" + std::string(section) + "]");
            s = lines_.size() - 1;
        }
        insertAfter(lastLineOf(s), std::string(key) + "=" + std::string(value));
    }

    /// A new, empty section at the end.
    void addSection(std::string_view name)
    {
        if (!hasSection(name))
            append("[" + std::string(name) + "]");
    }

    /// A new section holding the keys and comments of `from`.
    void copySection(std::string_view from, std::string_view name)
    {
        const std::size_t s = sectionLine(from);
        append("[" + std::string(name) + "]");
        if (s == npos)
            return;
        const std::size_t last = lastLineOf(s);
        for (std::size_t i = s + 1; i <= last; ++i)
            append(lines_[i].text);
    }

private:
    static constexpr std::size_t npos = std::string::npos;

    struct Line {
        std::string text;
        std::string end;  //!< "" for a last line without an end
    };

    /// A line after line `at`, ending as that line does (the file's last line, which had
    /// no end, is given the usual one, and the new line takes its place as the last).
    void insertAfter(std::size_t at, std::string text)
    {
        std::string end = lines_[at].end;
        if (end.empty())
            lines_[at].end = usual_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{std::move(text), std::move(end)});
    }

    /// A line at the end of the text.
    void append(std::string text)
    {
        if (lines_.empty())
            lines_.push_back({std::move(text), usual_});
        else
            insertAfter(lines_.size() - 1, std::move(text));
    }

    static std::optional<std::string_view> headerName(std::string_view line)
    {
        line = trim(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            return trim(line.substr(1, line.size() - 2));
        return std::nullopt;
    }

    std::size_t sectionLine(std::string_view name) const
    {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (const auto h = headerName(lines_[i].text); h && equalsNoCase(*h, trim(name)))
                return i;
        return npos;
    }

    /// The last line of the section that starts at `s` that is not blank.
    std::size_t lastLineOf(std::size_t s) const
    {
        std::size_t last = s;
        for (std::size_t i = s + 1; i < lines_.size() && !headerName(lines_[i].text); ++i)
            if (!trim(lines_[i].text).empty())
                last = i;
        return last;
    }

    std::size_t keyLine(std::string_view section, std::string_view key) const
    {
        const std::size_t s = sectionLine(section);
        if (s == npos)
            return npos;
        for (std::size_t i = s + 1; i < lines_.size() && !headerName(lines_[i].text); ++i) {
            const std::string_view l = lines_[i].text;
            if (trim(l).starts_with(";"))
                continue;
            const auto eq = l.find('=');
            if (eq != std::string_view::npos && equalsNoCase(trim(l.substr(0, eq)), key))
                return i;
        }
        return npos;
    }

    std::string mark_;  //!< a byte order mark before the first line
    std::vector<Line> lines_;
    std::string usual_;  //!< the line end of most lines
};

/// The text of an entry as the program wrote it, or its value where the file it comes
/// from left the key to its default.
std::string writtenText(const Entry& e)
{
    if (e.given)
        return e.text;
    if (e.spec && (e.spec->kind == Kind::Text || e.spec->kind == Kind::List || e.spec->kind == Kind::Reference))
        return e.value;
    return formatShortest(e.number + 0.0);
}

bool isReference(const Entry& e)
{
    return (e.spec && e.spec->kind == Kind::Reference) || (!e.spec && e.item == 0);
}

/// A value the joint changed between two files the program wrote, as the library reads
/// them (a key left to its default reads as the default).
bool changed(const Entry& before, const Entry& after)
{
    if (!after.writable)
        return false;
    if (isReference(after))
        return before.value.empty() != after.value.empty();
    if (after.spec && (after.spec->kind == Kind::Text || after.spec->kind == Kind::List))
        return before.value != after.value;
    return std::abs(before.number - after.number) > 1e-12 * std::max(1.0, std::abs(after.number));
}

class Applier {
public:
    Applier(std::string_view text, const View& handed, const View& after) : lines_(text), handed_(handed), after_(after)
    {
        for (const auto& [node, section] : handed.nodes)
            nodes_[node] = section;
        for (const auto& [node, section] : handed.nodes)
            ++sharers_[upper(section)];
    }

    void apply(const std::vector<const Entry*>& changes)
    {
        // A section several parts share is copied for the parts whose changes are their
        // own (one copy for the parts that change alike).
        using Values = std::map<std::string, std::string>;
        std::map<std::string, Values> byNode;  // node -> key -> value
        for (const Entry* e : changes)
            byNode[e->node][e->key + "#" + std::to_string(e->item)] = writtenText(*e);
        std::map<std::string, std::map<Values, std::vector<std::string>>> groups;  // section -> values -> nodes
        for (const auto& [node, values] : byNode) {
            const auto at = nodes_.find(node);
            if (at != nodes_.end() && sharers_[upper(at->second)] >= 2)
                groups[upper(at->second)][values].push_back(node);
        }
        for (const auto& [section, byValues] : groups) {
            if (byValues.size() == 1 && static_cast<int>(byValues.begin()->second.size()) == sharers_[section])
                continue;  // every part of it changes alike
            for (const auto& [values, group] : byValues)
                copyFor(group);
        }
        for (const Entry* e : changes) {
            // A reference names the section that holds its part in the handed file.
            if (isReference(*e) && !e->value.empty())
                sectionFor(targetNode(*e));
            else
                set(*e, writtenText(*e));
        }
    }

    std::string text() const { return lines_.text(); }

private:
    static std::string upper(std::string_view s) { return toUpperAscii(trim(s)); }

    /// The part that a reference entry names.
    static std::string targetNode(const Entry& e)
    {
        if (e.spec)
            return e.path;  // a reference key: the part's path is its own
        if (e.node == "Joints")
            return "J" + e.key;
        if (e.key == "SupportingMember")
            return e.node + "/M0";
        if (e.key == "SupportedMember")
            return e.node + "/M1";
        return e.node + "/E" + e.key;
    }

    /// The path of the entry that names the part at `node`.
    static std::string referencePath(const std::string& node)
    {
        const auto slash = node.rfind('/');
        const std::string parent = slash == std::string::npos ? std::string() : node.substr(0, slash);
        const std::string last = node.substr(slash == std::string::npos ? 0 : slash + 1);
        if (parent.empty())  // a joint "J1"
            return "Joints/" + last.substr(1) + "#0";
        if (last == "M0")
            return parent + "/SupportingMember#0";
        if (last == "M1")
            return parent + "/SupportedMember#0";
        if (last.size() > 1 && last[0] == 'E' && std::isdigit(static_cast<unsigned char>(last[1])))
            return parent + "/" + last.substr(1) + "#0";
        return node;  // a reference key: its path is the part's
    }

    std::string freshName(std::string name)
    {
        if (name.empty())
            name = "Zub";
        std::string candidate = name;
        for (int i = 2; lines_.hasSection(candidate); ++i)
            candidate = name + "_" + std::to_string(i);
        return candidate;
    }

    /// One copy of the section the parts at `group` share, named by them all.
    void copyFor(const std::vector<std::string>& group)
    {
        const std::string& first = group.front();
        const std::string shared = nodes_[first];
        const std::string name = freshName(after_.sectionOf(first).empty() ? shared : after_.sectionOf(first));
        lines_.copySection(shared, name);
        for (const std::string& node : group) {
            nodes_[node] = name;
            pointAt(node, name);
        }
    }

    /// The section of the part at `node`, made (and named by its parent) when the
    /// handed file has none.
    std::string sectionFor(const std::string& node)
    {
        if (const auto at = nodes_.find(node); at != nodes_.end())
            return at->second;
        const std::string name = freshName(after_.sectionOf(node));
        lines_.addSection(name);
        nodes_[node] = name;
        pointAt(node, name);
        return name;
    }

    void pointAt(const std::string& node, const std::string& name)
    {
        const std::string ref = referencePath(node);
        const Entry* e = after_.find(ref);
        if (!e)
            e = handed_.find(ref);
        if (!e)
            return;
        set(*e, name);
    }

    void set(const Entry& e, const std::string& value)
    {
        const std::string section = e.node == "Settings" || e.node == "Project" || e.node == "Joints" || e.node == "Forces"
                                        ? e.node
                                        : sectionFor(e.node);
        // The key as the handed file spells it.
        const Entry* mine = handed_.find(e.path);
        const std::string key = mine && mine->given ? mine->key : e.key;
        if (e.item < 0) {
            lines_.set(section, key, value);
            return;
        }
        std::string current = lines_.raw(section, key).value_or("");
        std::vector<std::string> items;
        for (std::string_view item : splitItems(current, ','))
            items.emplace_back(item);
        if (current.empty())
            items.clear();
        while (items.size() <= static_cast<std::size_t>(e.item))
            items.emplace_back(items.empty() ? "" : "0");
        items[static_cast<std::size_t>(e.item)] = value;
        std::string joined;
        for (std::size_t i = 0; i < items.size(); ++i)
            joined += (i ? "," : "") + items[i];
        lines_.set(section, key, joined);
    }

    Lines lines_;
    const View& handed_;
    const View& after_;
    std::map<std::string, std::string> nodes_;
    std::map<std::string, int> sharers_;
};

}  // namespace

std::vector<const Entry*> Changes(const View& handed, const View& before, const View& after)
{
    std::vector<const Entry*> changes;
    for (const Entry& a : after.entries) {
        if (!a.writable)
            continue;
        const Entry* h = handed.find(a.path);
        const bool handedGives = h && h->given;
        // The program's own keys go back only where the caller's file holds them.
        if (a.spec && !a.spec->library && !handedGives)
            continue;
        const Entry* b = before.find(a.path);
        if (!(b ? changed(*b, a) : a.given))
            continue;
        // A text the program makes of a part's values follows them only where the caller
        // wrote it as the program makes it: a caption of the caller's own is no value
        // the user changed.
        if (a.spec && a.spec->derived && !(handedGives && b && h->value == b->value))
            continue;
        changes.push_back(&a);
    }
    return changes;
}

std::string ApplyChanges(std::string_view handedText, const View& handed, const View& before, const View& after)
{
    const std::vector<const Entry*> changes = Changes(handed, before, after);
    if (changes.empty())
        return std::string(handedText);
    Applier applier(handedText, handed, after);
    applier.apply(changes);
    // A key the caller left to a default that another key gives (the opposite notch's
    // l_Op of its l) would follow that key's change: what the program showed is written.
    // Only such a default that the changes put in moved: a value the caller gave, or
    // changed itself meanwhile, is the caller's.
    const int joints = static_cast<int>(handed.jointNames.size());  // the joints the handed view read
    std::vector<const Entry*> shown;
    const View applied = ViewOf(applier.text(), joints);
    for (const Difference& d : Differences(applied, after)) {
        if (!d.handed || !d.mine || !d.mine->writable)
            continue;
        const Entry* was = handed.find(d.mine->path);
        if (was && (was->given || (was->number == d.handed->number && was->value == d.handed->value)))
            continue;
        shown.push_back(d.mine);
    }
    if (!shown.empty())
        applier.apply(shown);
    return applier.text();
}

std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    Lines lines(text);
    lines.set(section, key, value);
    return lines.text();
}

}  // namespace zub::simplefile
