// The simple file's key table: every key of every kind of section with its kind, its
// default, its bound and when the library uses it.
#include "simplefile.h"

#include "numtext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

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
constexpr Key list(Part p, const char* name, const char* countKey, const char* extentKey)
{
    Key k{p, name, Kind::List};
    k.textFallback = "0";
    k.count = countKey;
    k.extent = extentKey;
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
constexpr Key within(Key k, int lowest, int highest)
{
    k.lowest = lowest;
    k.highest = highest;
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
constexpr Key kKeys[] = {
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

    within(integer(Part::Notch, "NotchType"), 0, 6),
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
    list(Part::Plate, "p1", "n1", "h"),
    count(Part::Plate, "n2"),
    list(Part::Plate, "p2", "n2", "b"),
    reference(Part::Plate, "Mat", Part::Material, true),
    reference(Part::Plate, "Bolts", Part::Bolts, true),
    reference(Part::Plate, "Welds", Part::Welds, true),
    derived(own(Part::Plate, "Name")),

    text(Part::Cleat, "Caption"),
    positive(Part::Cleat, "t", Quantity::Thickness),
    number(Part::Cleat, "r", Quantity::Size),
    positive(Part::Cleat, "l", Quantity::Size),
    number(Part::Cleat, "e", Quantity::Size),
    count(Part::Cleat, "nl1"),
    list(Part::Cleat, "pl1", "nl1", "l"),
    positive(Part::Cleat, "bl2", Quantity::Size),
    count(Part::Cleat, "nl2"),
    list(Part::Cleat, "pl2", "nl2", "bl2"),
    count(Part::Cleat, "nr1"),
    list(Part::Cleat, "pr1", "nr1", "l"),
    positive(Part::Cleat, "br2", Quantity::Size),
    count(Part::Cleat, "nr2"),
    list(Part::Cleat, "pr2", "nr2", "br2"),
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
    within(own(Part::Bolts, "nw", Kind::Integer), 0, 9),
    own(Part::Bolts, "tw", Kind::Number),
    own(Part::Bolts, "dw", Kind::Number),

    text(Part::Welds, "Caption"),
    used(integer(Part::Welds, "WeldType"), Use::Never),
    positive(Part::Welds, "aw", Quantity::Thickness),
    within(used(integer(Part::Welds, "ElClass"), Use::HeaderPlateBS), 0, 999),
    used(number(Part::Welds, "pw_BS", Quantity::Strength), Use::HeaderPlateBS),

    integer(Part::Forces, "IsForces"),
    number(Part::Forces, "VSd1", Quantity::Force),
    integer(Part::Forces, "IsStructuralIntegrity"),
    used(number(Part::Forces, "F_Tie_Sd", Quantity::Force), Use::Tying),
};

/// A hash of the part, the name's length and its first and last letters in ASCII
/// capitals (names alike without regard to case hash alike): enough to tell the keys of
/// a part apart, without a pass over every letter of a name.
constexpr std::uint32_t rowHash(Part part, std::string_view name)
{
    const auto letter = [&](std::size_t at) {
        return name.empty() ? 0u : static_cast<std::uint32_t>(static_cast<unsigned char>(upperAscii(name[at])));
    };
    const std::uint32_t mixed = static_cast<std::uint32_t>(part) << 24 ^ static_cast<std::uint32_t>(name.size()) << 16 ^
                                letter(0) << 8 ^ letter(name.empty() ? 0 : name.size() - 1);
    return (mixed * 2654435761u) >> 16;
}

// A key is looked up at every value the library reads: the rows are found through a
// table of their positions (plus one, 0 a free cell) by the hash of part and name.
constexpr std::size_t kCells = 512;  // a power of two, more than twice the rows
static_assert(std::size(kKeys) * 2 < kCells);

constexpr std::array<std::uint16_t, kCells> rowIndex()
{
    std::array<std::uint16_t, kCells> cells{};
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        std::size_t at = rowHash(kKeys[i].part, kKeys[i].name) & (kCells - 1);
        while (cells[at] != 0)
            at = (at + 1) & (kCells - 1);
        cells[at] = static_cast<std::uint16_t>(i + 1);
    }
    return cells;
}

constexpr std::array<std::uint16_t, kCells> kRowIndex = rowIndex();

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
    // Rows are entered in table order: of two alike, the first is found.
    for (std::size_t at = rowHash(part, name) & (kCells - 1);; at = (at + 1) & (kCells - 1)) {
        const std::uint16_t row = kRowIndex[at];
        if (row == 0)
            return nullptr;
        const Key& k = kKeys[row - 1];
        if (k.part == part && equalsNoCase(k.name, name))
            return &k;
    }
}

}  // namespace zub::simplefile
