// A simple joint handed over in the simple interface file, taken back into the joint
// and its parts: every key that the file writer puts into the file comes back from
// it, so that writing, importing and writing again gives the same file. Dimensions and
// strengths that follow from a library row (a rolled section, an angle, a bolt size, a
// grade) are taken from the library, not from the file.
#include "interfaceread.h"

#include "boltdata.h"
#include "cleat.h"
#include "datmodul.h"
#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "mylib.h"
#include "notch.h"
#include "plate.h"
#include "profilelookup.h"
#include "table.h"

#include "common/ini.h"
#include "common/jointbounds.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

// ------------------------------------------------------------------ reading values

void InterfaceValueError(const zub::IniFile& ini, const std::string& section,
                         const std::string& key, const std::string& why)
{
    throw EInterfaceReadError("Format error in the interface file: [" + section + "] " + key + "=" +
                              ini.readString(section, key) + ": " + why + ".");
}

std::optional<std::string> IniText(const zub::IniFile& ini, const std::string& section,
                                   const std::string& key)
{
    if (!ini.hasKey(section, key))
        return std::nullopt;
    return ReadIniText(ini, section, key);
}

std::optional<double> IniNumber(const zub::IniFile& ini, const std::string& section,
                                const std::string& key, bool notNegative)
{
    // Read as the library reads it: an empty value or a lone "-" is 0.
    const auto text = zub::simplefile::RawValue(ini, section, key);
    if (!text)
        return std::nullopt;
    const auto value = zub::simplefile::NumberRule(*text);
    if (!value)
        InterfaceValueError(ini, section, key, "not a number");
    if (notNegative && *value < 0.0)
        InterfaceValueError(ini, section, key, "a negative value");
    return *value + 0.0;
}

std::optional<int> IniInteger(const zub::IniFile& ini, const std::string& section,
                              const std::string& key, int lowest, int highest)
{
    const auto text = IniText(ini, section, key);
    if (!text || text->empty())
        return std::nullopt;
    // Read as the library reads it: "3 bolts in a row" is 3.
    const auto value = zub::simplefile::IntegerRule(*text);
    if (!value)
        InterfaceValueError(ini, section, key, "not a whole number");
    if (*value < lowest || *value > highest)
        InterfaceValueError(ini, section, key,
                            "outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int>(*value);
}

namespace {

/// The comma-separated reals of a value, each read as the library reads a number (an
/// empty item is 0); a malformed one is an error.
std::vector<double> numberList(const zub::IniFile& ini, const std::string& section,
                               const std::string& key, std::string_view text)
{
    std::vector<double> values;
    for (std::string_view item : zub::splitItems(text, ',')) {
        const auto value = zub::simplefile::NumberRule(item);
        if (!value)
            InterfaceValueError(ini, section, key, "not a list of numbers");
        values.push_back(*value + 0.0);
    }
    return values;
}

/// The first `count` items of a line value as the library splits it, each an integer by
/// its rule (0 for an item not given); a malformed one is an error.
std::vector<int> integerItems(const zub::IniFile& ini, const std::string& section, const std::string& key,
                              std::string_view text, std::size_t count)
{
    std::vector<int> values;
    for (const std::string& item : zub::simplefile::ListItems(text, count)) {
        const auto value = item.empty() ? std::optional<long long>(0) : zub::simplefile::IntegerRule(item);
        if (!value)
            InterfaceValueError(ini, section, key, "not a list of whole numbers");
        values.push_back(static_cast<int>(std::clamp<long long>(*value, -1000, 1000)));
    }
    return values;
}

namespace sf = zub::simplefile;

/// The row of the one key table that a key the import reads has.
const sf::Key& rowOf(sf::Part part, std::string_view key)
{
    const sf::Key* k = sf::Find(part, key);
    if (!k)
        throw std::logic_error("the simple file's table has no key " + std::string(key));
    return *k;
}

/// A whole number of the table that names one of a few things: within the values its row
/// gives; none when the key is missing or empty.
std::optional<int> tableInteger(const zub::IniFile& ini, const std::string& section, sf::Part part,
                                std::string_view key)
{
    const sf::Key& k = rowOf(part, key);
    if (k.highest < k.lowest)
        return IniInteger(ini, section, k.name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return IniInteger(ini, section, k.name, k.lowest, k.highest);
}

/// A number of the table; where the key is missing, the value of the key its row takes
/// it from (a notch's l_Op from its l); none when neither is given.
std::optional<double> tableNumber(const zub::IniFile& ini, const std::string& section, sf::Part part,
                                  std::string_view key)
{
    const sf::Key& k = rowOf(part, key);
    if (const auto v = IniNumber(ini, section, k.name))
        return v;
    if (k.fallbackKey)
        return tableNumber(ini, section, part, k.fallbackKey);
    return std::nullopt;
}

}  // namespace

void IniSpacing(const zub::IniFile& ini, const std::string& section, const std::string& countKey,
                const std::string& listKey, bool reversed, int& n, std::array<double, 12>& distances)
{
    const auto count = IniInteger(ini, section, countKey, 0, TBoltData::MaxBolts);
    if (!count)
        return;
    const auto list = IniText(ini, section, listKey);
    if (!list)
        InterfaceValueError(ini, section, countKey, "no list " + listKey + " of its spacing");
    // As the library takes a list: its first count + 1 items, a missing one 0.
    const std::size_t expected = static_cast<std::size_t>(std::max(*count, 1)) + 1;
    std::vector<double> values;
    for (const std::string& item : zub::simplefile::ListItems(*list, expected))
        values.push_back(numberList(ini, section, listKey, item).front());
    if (reversed)
        std::reverse(values.begin(), values.end());
    distances.fill(0.0);
    n = *count;
    // Without bolts the list is the first distance and the whole extent.
    if (n == 0) {
        distances[0] = values[0];
        return;
    }
    std::copy(values.begin(), values.end(), distances.begin());
}

namespace {

/// Names of sections that a key refers to, taken only when the file holds the section.
std::optional<std::string> sectionOf(const zub::IniFile& ini, const std::string& section,
                                     const std::string& key)
{
    auto name = IniText(ini, section, key);
    if (!name || name->empty() || !ini.hasSection(*name))
        return std::nullopt;
    return name;
}

bool boltSizeKnown(const std::string& name)
{
    TLibraryTable& table = DM().Bolts;
    return !table.Active() || (table.SetIndexName("Seek1") && table.FindKey(RemoveBlanks(name)));
}

/// The bolt size that a bolt section names: its caption, or the caption's first word
/// ("M20 8.8"), or else the size of its nominal diameter d. Empty when none is a size of
/// the bolt library.
std::string boltSizeOf(const zub::IniFile& ini, const std::string& section, const std::string& caption)
{
    if (boltSizeKnown(caption))
        return caption;
    const std::string first(caption.substr(0, caption.find(' ')));
    if (!first.empty() && boltSizeKnown(first))
        return first;
    if (const auto d = IniNumber(ini, section, "d"))
        return BoltSizeOfDiameter(*d);
    return {};
}

/// The angle size that a cleat section names: its caption without the leading "L"
/// ("L 90x90x8"), or else the size of its leg widths and thickness ("L 90 x 8" of
/// another program, legs of 90 and 8 thick). Empty when neither is an angle of the
/// section library.
std::string angleSizeOf(const zub::IniFile& ini, const std::string& section, std::string_view caption)
{
    if (!caption.empty() && (caption.front() == 'L' || caption.front() == 'l'))
        caption.remove_prefix(1);
    const auto known = [](const std::string& size) {
        TProfileRow row;
        return !DM().Profile.Active() || FindProfileRow(zub::toUpperAscii(RemoveBlanks("L" + size)), row);
    };
    std::string size(zub::trim(caption));
    if (known(size))
        return size;
    const auto h = IniNumber(ini, section, "br2"), b = IniNumber(ini, section, "bl2"),
               t = IniNumber(ini, section, "t");
    if (h && b && t) {
        size = FloatToDotStr(*h) + "x" + FloatToDotStr(*b) + "x" + FloatToDotStr(*t);
        if (known(size))
            return size;
    }
    return {};
}

/// A rolled section named by its caption alone ("HEB 200"): series and size, when the
/// section library holds it.
std::optional<std::pair<std::string, std::string>> sectionOfCaption(const std::string& caption)
{
    const auto blank = caption.find(' ');
    TProfileRow row;
    if (blank == std::string::npos || !FindProfileRow(zub::toUpperAscii(RemoveBlanks(caption)), row))
        return std::nullopt;
    return std::pair{caption.substr(0, blank), std::string(zub::trim(std::string_view(caption).substr(blank)))};
}

/// The flag of "TRUE"/"FALSE" or 1/0; none when the key is missing.
std::optional<bool> iniFlag(const zub::IniFile& ini, const std::string& section, const std::string& key)
{
    const auto text = IniText(ini, section, key);
    if (!text || text->empty())
        return std::nullopt;
    const std::string upper = zub::toUpperAscii(*text);
    if (upper == "TRUE" || upper == "1")
        return true;
    if (upper == "FALSE" || upper == "0")
        return false;
    InterfaceValueError(ini, section, key, "neither TRUE nor FALSE");
}

/// A flag that the library reads as a whole number, set where it is not 0; none when the
/// key is missing or empty.
std::optional<bool> libraryFlag(const zub::IniFile& ini, const std::string& section, const std::string& key)
{
    const auto value =
        IniInteger(ini, section, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

template <typename Set>
void takeNumber(const zub::IniFile& ini, const std::string& section, const std::string& key, Set&& set,
                bool notNegative = true)
{
    if (const auto v = IniNumber(ini, section, key, notNegative))
        set(*v);
}

}  // namespace

// ------------------------------------------------------------------ the parts

bool TMetal::ReadInterface(const zub::IniFile& ini, const std::string& section, int part)
{
    if (section.empty() || !ini.hasSection(section) || !validPart(part))
        return true;
    TakeFileGrades(ini, *this, {{part, section, -1.0}});
    return true;
}

void TakeFileGrades(const zub::IniFile& ini, TMetal& material, const std::vector<TFileGrade>& parts)
{
    namespace sf = zub::simplefile;
    struct Given {
        int part;
        std::string caption, grade;
        double fy, fu;           // as the library reads them: 0 where the file gives none
        bool held;               // the table's grade holds the file's strengths
    };
    std::vector<Given> given;
    bool allHeld = true;
    for (const TFileGrade& p : parts) {
        if (p.section.empty() || !ini.hasSection(p.section) || p.part < 0 || p.part > 2)
            continue;
        const auto caption = IniText(ini, p.section, "Caption");
        if (!caption || caption->empty() || *caption == MaterialNotDefined)
            continue;
        Given g{p.part, *caption, TableMaterialName(*caption), 0.0, 0.0, false};
        const auto fyText = sf::RawValue(ini, p.section, "fy"), fuText = sf::RawValue(ini, p.section, "fu");
        g.fy = fyText ? sf::NumberRule(*fyText).value_or(0.0) : 0.0;
        g.fu = fuText ? sf::NumberRule(*fuText).value_or(0.0) : 0.0;
        if (!DM().Material.Active()) {
            g.held = true;  // no table to tell: the name stands
        } else if (g.grade.empty() && !(g.fy > 0.0 && g.fu > 0.0)) {
            InterfaceValueError(ini, p.section, "Caption",
                                "a grade the material library does not hold, given without fy and fu");
        } else if (!g.grade.empty() && !fyText && !fuText) {
            g.held = true;  // a grade by its name alone
        } else if (!g.grade.empty() && fyText && fuText) {
            // The grade's strengths for the part's thickness (its first range for a
            // bolt grade), as the file would give them.
            TMetal probe(material.MaterialKind);
            probe.SetMaterialName(0, g.grade);
            const bool known = p.t < 0 || probe.HasStrengthForThickness(0, p.t);
            if (known) {
                const double fy = p.t < 0 ? probe.GetFy(0) : probe.GetFyForThickness(0, p.t);
                const double fu = p.t < 0 ? probe.GetFu(0) : probe.GetFuForThickness(0, p.t);
                g.held = sf::SameAtPrecision(g.fy, *fyText, fy) && sf::SameAtPrecision(g.fu, *fuText, fu);
            }
        }
        allHeld = allHeld && g.held;
        given.push_back(std::move(g));
    }
    if (given.empty())
        return;
    if (allHeld) {
        material.IsUserMaterial = false;
        for (const Given& g : given)
            material.SetMaterialName(g.part, g.grade.empty() ? g.caption : g.grade);
        return;
    }
    // Strengths of the caller's own: a user grade of the file's name that gives them.
    material.IsUserMaterial = true;
    material.IsUserStrength = true;
    material.UserName = given.front().caption;
    for (const Given& g : given) {
        material.SetMaterialName(g.part, g.grade.empty() ? g.caption : g.grade);
        material.UsedFy[static_cast<std::size_t>(g.part)] = g.fy;
        material.UsedFu[static_cast<std::size_t>(g.part)] = g.fu;
    }
}

bool TMetal::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    return ReadInterface(ini, section, 0);
}

bool TNotch::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    SetPresent(true);
    if (const auto type = tableInteger(ini, section, zub::simplefile::Part::Notch, "NotchType"))
        SetType(*type);
    takeNumber(ini, section, "l", [&](double v) { SetL(v); });
    takeNumber(ini, section, "h", [&](double v) { SetH(v); });
    takeNumber(ini, section, "r", [&](double v) { SetR(v); });
    // The notch at the beam's other end is this one where the file gives none (the
    // table's rule), and keeps the joint's where the file gives neither.
    Lopp = tableNumber(ini, section, zub::simplefile::Part::Notch, "l_Op").value_or(l);
    Hopp = tableNumber(ini, section, zub::simplefile::Part::Notch, "h_Op").value_or(h);
    return true;
}

bool TBoltData::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    auto name = IniText(ini, section, "Caption");
    if (!name || name->empty())
        name = IniText(ini, section, "Name");
    if (name && !name->empty()) {
        const std::string size = boltSizeOf(ini, section, *name);
        if (size.empty())
            InterfaceValueError(ini, section, "Caption", "a bolt size the bolt library does not hold");
        Bolt.name = size;
        LookupBolt();
    }
    if (const auto washers = tableInteger(ini, section, zub::simplefile::Part::Bolts, "nw"))
        Bolt.Washers = *washers;
    // As the library reads it: 1 is the thread, anything else (and no key) the shank.
    const auto thread = zub::simplefile::RawValue(ini, section, "ShearInThread");
    Bolt.ShearInThread = thread && zub::simplefile::IntegerRule(*thread).value_or(0) == 1;
    if (const auto grade = sectionOf(ini, section, "Mat"))
        grade_->ReadInterface(ini, *grade, 0);
    return true;
}

bool TPlate::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    SetPresent(true);
    takeNumber(ini, section, "h", [&](double v) { SetH(v); });
    takeNumber(ini, section, "b", [&](double v) { SetB(v); });
    takeNumber(ini, section, "t", [&](double v) { SetT(v); });
    takeNumber(ini, section, "e", [&](double v) { SetE(v); }, /*notNegative=*/false);
    TBoltData& g = *Bolts;
    // The fin plate's rows run across the plate: the file's direction 1 is the group's 2.
    if (Kind == kFinPlate) {
        IniSpacing(ini, section, "n1", "p1", false, g.n2, g.p2);
        IniSpacing(ini, section, "n2", "p2", true, g.n1, g.p1);
    } else {
        IniSpacing(ini, section, "n1", "p1", false, g.n1, g.p1);
        IniSpacing(ini, section, "n2", "p2", false, g.n2, g.p2);
    }
    if (const auto material = sectionOf(ini, section, "Mat"))
        TakeFileGrades(ini, *Material, {{0, *material, t}});
    if (const auto bolts = sectionOf(ini, section, "Bolts"))
        g.ReadInterface(ini, *bolts);
    if (const auto welds = sectionOf(ini, section, "Welds")) {
        takeNumber(ini, *welds, "aw", [&](double v) { awb_w = v; });
        if (Kind != kFinPlate)
            if (const auto electrode = tableInteger(ini, *welds, zub::simplefile::Part::Welds, "ElClass"))
                Elect = *electrode;
    }
    UpdateCaption();
    return true;
}

bool TCleat::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    SetPresent(true);
    // The caption is "L " and the angle's size.
    if (const auto caption = IniText(ini, section, "Caption"); caption && !caption->empty()) {
        const std::string angle = angleSizeOf(ini, section, *caption);
        if (angle.empty())
            InterfaceValueError(ini, section, "Caption", "an angle the section library does not hold");
        Angle->SetSize(angle);
    }
    takeNumber(ini, section, "l", [&](double v) { Angle->SetL(v); });
    takeNumber(ini, section, "e", [&](double v) { SetE(v); }, /*notNegative=*/false);
    // Web cleats run their bolt columns along the cleat's length.
    const bool web = Kind == kWebCleats;
    for (const auto& [leg, group] : {std::pair<const char*, TBoltData*>{"l", ColumnBolts.get()},
                                     std::pair<const char*, TBoltData*>{"r", BeamBolts.get()}}) {
        const std::string n = std::string("n") + leg, p = std::string("p") + leg;
        IniSpacing(ini, section, n + "1", p + "1", false, web ? group->n2 : group->n1,
                   web ? group->p2 : group->p1);
        IniSpacing(ini, section, n + "2", p + "2", false, web ? group->n1 : group->n2,
                   web ? group->p1 : group->p2);
        if (const auto bolts = sectionOf(ini, section, std::string("Bolts") + leg))
            group->ReadInterface(ini, *bolts);
    }
    // Both legs are of the one angle's steel.
    if (const auto material = sectionOf(ini, section, "Mat"))
        TakeFileGrades(ini, *Angle->Material, {{0, *material, Angle->tf}, {1, *material, Angle->tf}});
    UpdateCaption();
    return true;
}

bool TMember::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    SetPresent(true);
    auto type = IniText(ini, section, "Type");
    auto size = IniText(ini, section, "Size");
    if (!type && !size)
        if (const auto named = sectionOfCaption(IniText(ini, section, "Caption").value_or("")))
            type = named->first, size = named->second;
    const auto kind = IniInteger(ini, section, "ProfileType", kNone, kCHS);
    // A section given by its dimensions: welded, or without a series of the library.
    const bool given = (kind && *kind == kWelded) || (type && *type == UserSectionEntry && !type->empty()) ||
                       (type && type->empty() && kind && *kind != kNone);
    if (given) {
        SectionType = type.value_or("");
        SectionSize = size.value_or("");
        SetUserdef(true);
        proftyp = kind && *kind != kNone ? *kind : kWelded;
        Material->IsWeldedSection = proftyp == kWelded;
        const bool welded = proftyp == kWelded;
        takeNumber(ini, section, "b1", [&](double v) { Usr.b1 = v; });
        takeNumber(ini, section, "t1", [&](double v) { Usr.t1 = v; });
        takeNumber(ini, section, welded ? "a1" : "r", [&](double v) { Usr.a1 = v; });
        takeNumber(ini, section, "h", [&](double v) { Usr.h = v; });
        takeNumber(ini, section, "tw", [&](double v) { Usr.tw = v; });
        takeNumber(ini, section, "b2", [&](double v) { Usr.b2 = v; });
        takeNumber(ini, section, "t2", [&](double v) { Usr.t2 = v; });
        if (welded)
            takeNumber(ini, section, "a2", [&](double v) { Usr.a2 = v; });
        symm = Usr.b1 == Usr.b2 && Usr.t1 == Usr.t2 && Usr.a1 == Usr.a2;
        LookupSection();
    } else if (type && !type->empty()) {
        SetSectionType(*type);
        if (size)
            SetSectionSize(*size);
        if (SectionNotFound && DM().Profile.Active())
            InterfaceValueError(ini, section, "Size", "no section " + SectionType + " " + SectionSize +
                                                          " in the section library");
    }
    takeNumber(ini, section, "L", [&](double v) { L = v; });
    if (const auto position = IniNumber(ini, section, "e", /*notNegative=*/false);
        position && *position != zub::bounds::kNoPosition) {
        e = *position;
        flag_e = e != 0.0;
    }
    const char* materialKeys[] = {"Mat1", "Matw", "Mat2"};
    const double thickness[] = {GetT1(), GetTw(), GetTf2()};
    std::vector<TFileGrade> grades;
    for (int part = 0; part < 3; ++part)
        if (const auto material = sectionOf(ini, section, materialKeys[part]))
            grades.push_back({part, *material, thickness[part]});
    TakeFileGrades(ini, *Material, grades);
    if (const auto notch = sectionOf(ini, section, "Notch")) {
        Notch->ReadInterface(ini, *notch);
        // The library's defaults where the file gives none: not restrained, 100 m.
        const auto restrained = zub::simplefile::RawValue(ini, section, "ResLTB");
        Notch->ResLTB = restrained && zub::simplefile::IntegerRule(*restrained).value_or(0) == 1;
        Notch->Lb = zub::simplefile::Find(zub::simplefile::Part::Member, "Lb")->fallback;
        takeNumber(ini, section, "Lb", [&](double v) { Notch->Lb = v; });
    }
    UpdateCaption();
    return true;
}

// ------------------------------------------------------------------ the joint

namespace {

/// "name, x1, y1, z1, x2, y2, z2, alpha": the name before the first comma (empty when
/// there is none) and the numbers after it, as many as there are (each must be one).
std::string splitMember(const zub::IniFile& ini, const std::string& section, const std::string& key,
                        std::vector<double>& numbers)
{
    numbers.clear();
    const std::string value = IniText(ini, section, key).value_or("");
    const auto comma = value.find(',');
    if (comma == std::string::npos)
        return {};
    numbers = numberList(ini, section, key, value.substr(comma + 1));
    return std::string(zub::trim(std::string_view(value).substr(0, comma)));
}

using zub::bounds::kOpenEnd;

}  // namespace

namespace {

/// The connecting element's line: "name, type, x, y, z", the position of the element
/// relative to the supported beam's end and mid-depth (x along the beam, z downwards);
/// each coordinate only when the line gives it.
struct TElementLine {
    std::string name;
    int type = 0;  // 1 plate, 2 cleat, 0 not given
    std::optional<double> x, y, z;
};

TElementLine splitElement(const zub::IniFile& ini, const std::string& section, const std::string& key,
                          const std::string& value)
{
    TElementLine line;
    const auto comma = value.find(',');
    line.name = std::string(zub::trim(std::string_view(value).substr(0, comma)));
    if (comma == std::string::npos)
        return line;
    const auto second = value.find(',', comma + 1);
    line.type = integerItems(ini, section, key, std::string_view(value).substr(comma + 1, second - comma - 1), 1)[0];
    if (second == std::string::npos)
        return line;
    const std::vector<double> at = numberList(ini, section, key, value.substr(second + 1));
    std::optional<double>* coordinates[] = {&line.x, &line.y, &line.z};
    for (std::size_t i = 0; i < at.size() && i < 3; ++i)
        *coordinates[i] = at[i];
    return line;
}

/// The distance e from the beam's top down to the top of an element of depth `depth`
/// whose centre lies `z` below the beam's mid-depth: z = -h_b / 2 + e + depth / 2.
double topDistance(double z, double hb, double depth) { return z + hb / 2 - depth / 2; }

}  // namespace

bool TJointData::ReadInterface(const zub::IniFile& ini, const std::string& section)
{
    if (section.empty() || !ini.hasSection(section))
        return true;
    if (const auto id = IniText(ini, section, "Name"))
        Joint_ID = *id;
    if (const auto name = IniText(ini, section, "Caption"))
        Joint_Nam = *name;

    std::vector<double> position;
    const std::string supporting = splitMember(ini, section, "SupportingMember", position);
    // The supporting member's axis, where its line gives one: the lines may be in the
    // coordinates of a site, of which only the differences count.
    const double axis = !position.empty() && std::abs(position[0]) != kOpenEnd ? position[0] : 0.0;
    if (!supporting.empty() && ini.hasSection(supporting)) {
        c->IsBeam = false;
        c->ReadInterface(ini, supporting);
    }
    const std::string supported = splitMember(ini, section, "SupportedMember", position);
    if (!supported.empty() && ini.hasSection(supported)) {
        b->IsBeam = true;
        b->ReadInterface(ini, supported);
        // x1 is measured from the supporting member's axis to the beam's end. A beam's
        // end inside the supporting member is no end: the line then runs from the
        // member's axis (a frame model's line), and the end lies where the connecting
        // element says.
        if (!position.empty() && position[0] != kOpenEnd) {
            const double halfDepth = (c->strong ? c->GetH() : c->GetTw()) / 2.0;
            if (position[0] - axis - halfDepth >= 0.0)
                b->gap = position[0] - axis - halfDepth;
        }
        if (position.size() >= 7)
            b->al_deg = position[6];
        // The span where the beam's section does not give it: the length of its line.
        if (!IniNumber(ini, supported, "L") && position.size() >= 6 &&
            std::none_of(position.begin(), position.begin() + 6,
                         [](double v) { return std::abs(v) == kOpenEnd; }))
            b->L = std::hypot(position[3] - position[0], position[4] - position[1], position[5] - position[2]);
    }
    takeNumber(ini, section, "Alpha_BS", [&](double v) { Alpha_BS = v; });
    takeNumber(ini, section, "Beta_BS", [&](double v) { Beta_BS = v; });

    // The connecting element: a plate (type 1) or the web cleats (type 2), with its place.
    if (const auto value = IniText(ini, section, "1")) {
        const TElementLine element = splitElement(ini, section, "1", *value);
        const double hb = b->GetH();
        // The element's top from the beam's top: given as e in its section, or by the
        // element's centre z. Where both are given and disagree, the element's own
        // dimension holds; the start names the centre the joint cannot hold.
        const auto placeTop = [&](double depth, auto&& setE) {
            if (element.z && !IniNumber(ini, element.name, "e", /*notNegative=*/false))
                setE(topDistance(*element.z, hb, depth));
        };
        if (element.type == 2 || (element.type == 0 && Cod_Conn == 12)) {
            cl2->ReadInterface(ini, element.name);
            // x is the cleats' heel, -gap from the beam's end.
            if (element.x)
                b->gap = -*element.x;
            placeTop(cl2->Angle->L, [&](double e) { cl2->SetE(e); });
        } else if (Cod_Conn == 13) {
            fp->ReadInterface(ini, element.name);
            // The joint keeps the fin plate's weld with the end plate's throats.
            ep->awb_w = fp->awb_w;
            // x is the plate's centre: the plate starts at the supporting member, the
            // gap before the beam's end.
            if (element.x)
                b->gap = fp->b / 2 - *element.x;
            placeTop(fp->h, [&](double e) { fp->SetE(e); });
        } else {
            // The header plate stands before the beam's end: its centre at -t / 2.
            ep->ReadInterface(ini, element.name);
            placeTop(ep->h, [&](double e) { ep->SetE(e); });
        }
    }
    cl1->ReadInterface(ini, "Cleat2");
    return true;
}

namespace {

/// Beyond this many entries a file is not one that a program wrote.
constexpr int kMostEntries = 9999;

}  // namespace

bool ImportSimpleInterfaceFile(TJointData& joint, const std::string& fileName, TTable* table,
                               std::vector<std::string>* notes)
{
    zub::IniFile ini;
    if (!zub::simplefile::Load(fileName, ini))
        return false;
    (void)notes;  // the start compares the joint with the file instead
    if (const auto tStub = iniFlag(ini, "Settings", "AlternTStub"))
        joint.SetAlterTStub(*tStub);
    // The program holds one joint: the file's first. A file of more is named at the
    // start and left as it was (see the start-up's comparison of the two files).
    const int count = std::min(IniInteger(ini, "Joints", "Count", 0, kMostEntries).value_or(0), 1);
    for (int i = 1; i <= count; ++i) {
        const std::string key = std::to_string(i);
        const std::string entry = ReadIniText(ini, "Joints", key);
        const auto comma = entry.find(',');
        const std::string section =
            comma == std::string::npos ? std::string() : std::string(zub::trim(entry.substr(0, comma)));
        // Configuration, connection, column-end flag (0 when not given).
        const std::vector<int> codes =
            comma == std::string::npos ? std::vector<int>(3, 0)
                                       : integerItems(ini, "Joints", key, std::string_view(entry).substr(comma + 1), 3);
        const int config = codes[0], conn = codes[1];
        const int colEnd = codes[2];
        if (conn != 0 && !(conn >= 1 && conn <= 5) && !(conn >= 11 && conn <= 13))
            InterfaceValueError(ini, "Joints", key, "no connection " + std::to_string(conn));

        joint.SetCodConn(conn);
        joint.IfColumnEnd = colEnd;
        joint.IfDoubleSided = config < 0;
        joint.IfConfig = std::abs(config);
        switch (joint.IfConfig) {
            case 1: joint.SetCodCfg(5); break;
            case 2: joint.SetCodCfg(joint.IfDoubleSided ? 7 : 6); break;
            case 3:
            case 4:
                if (colEnd != 0)
                    joint.SetCodCfg(joint.IfDoubleSided ? 4 : 3);
                else
                    joint.SetCodCfg(joint.IfDoubleSided ? 2 : 1);
                break;
            default: break;
        }
        joint.c->strong = joint.IfConfig != 2 && joint.IfConfig != 4;
        joint.ReadInterface(ini, section);
    }
    takeNumber(ini, "Forces", "VSd1", [&](double v) { joint.VB1 = v; }, /*notNegative=*/false);
    if (const auto tying = libraryFlag(ini, "Forces", "IsStructuralIntegrity"))
        joint.IsStrucInt = *tying;
    takeNumber(ini, "Forces", "F_Tie_Sd", [&](double v) { joint.F_Tie = v; });
    const auto forcesGiven = libraryFlag(ini, "Forces", "IsForces");
    // The welds of a connection that has them are always in its data file.
    if (count > 0)
        joint.Cod_w = joint.HasWelds() ? 1 : 0;
    joint.BuildCaptions();
    if (table) {
        table->Edit();
        joint.SaveToTable(*table);
        joint.SaveInputColumns(*table);
        if (forcesGiven)
            table->FieldByName("flag_force").SetAsBoolean(*forcesGiven);
    }
    return true;
}

bool TJointData::ImportSimpleInterfaceFile(const std::string& fileName)
{
    TTable& joints = DM().Joint;
    return ::ImportSimpleInterfaceFile(*this, fileName, joints.Active() ? &joints : nullptr);
}
