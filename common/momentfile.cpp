// The records of the moment data file and the reader's checks of them. Units of the
// file: lengths mm, strengths N/mm², areas mm², angles degrees, moments kNm, forces kN;
// the bounds and their reasons stand in jointbounds.h.
#include "momentfile.h"

#include "strengthrules.h"

#include "boltholes.h"
#include "numtext.h"
#include "simpledetailing.h"
#include "stiffenerlayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace zub::momentfile {

namespace {

// The plain decimal form of most fields between blanks ("   12", "  -3.50", ".5", "2,25")
// with at most 15 digits, or blanks alone (0): the digits as one whole number over a
// power of ten. Both are exact in a double and the one division rounds once, so the value
// is the double nearest to the text, as the general reading gives it. Read in one pass
// where it stands: a data file has hundreds of these fields. False for any other form,
// which that reading decides.
bool plainField(std::string_view field, double& value)
{
    static constexpr double kTenTo[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = field.data();
    const char* const end = at + field.size();
    // Most of a field is the blanks before its number (all of a field left blank).
    while (end - at >= 8 && std::memcmp(at, "        ", 8) == 0)
        at += 8;
    while (at != end && *at == ' ')
        ++at;
    if (at == end) {
        value = 0.0;
        return true;
    }
    const bool minus = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    std::uint64_t digits = 0;
    int count = 0;
    const char* point = nullptr;
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit < 10) {
            digits = 10 * digits + digit;  // more than 15 digits are refused below
            ++count;
        } else if ((*at == '.' || *at == ',') && point == nullptr) {
            point = at;
        } else {
            break;
        }
    }
    const char* const numberEnd = at;
    while (at != end && *at == ' ')
        ++at;
    if (at != end || count == 0 || count > 15)
        return false;
    const auto decimals = point == nullptr ? 0 : numberEnd - point - 1;
    value = static_cast<double>(static_cast<std::int64_t>(digits)) / kTenTo[decimals];  // 15 digits fit
    if (minus)
        value = -value;
    return true;
}

/// Columns a..b (1-based, inclusive) of a line; blanks stand for columns it lacks, and
/// an all-blank field reads 0, so the columns it lacks are simply left out.
std::string_view columns(std::string_view line, std::size_t a, std::size_t b)
{
    if (line.size() < a)
        return {};
    return line.substr(a - 1, std::min(b, line.size()) - (a - 1));
}

}  // namespace

std::optional<double> numberField(std::string_view field)
{
    // Most fields are one plain number between blanks, or blanks alone.
    if (double value = 0.0; plainField(field, value))
        return value;
    // The characters other than blanks, gathered in place: a data file has hundreds of
    // these fields, each a few characters wide.
    char inPlace[64];
    std::string longer;
    char* kept = inPlace;
    if (field.size() > sizeof inPlace) {
        longer.resize(field.size());
        kept = longer.data();
    }
    std::size_t n = 0;
    for (char c : field) {
        if (c == ' ')
            continue;
        // Only what a number can hold: no "inf", "nan" or hexadecimal forms.
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' || c == 'E'))
            return std::nullopt;
        kept[n++] = c;
    }
    if (n == 0)
        return 0.0;
    if (double value = 0.0; plainField(std::string_view(kept, n), value))
        return value;
    // As zub::parseReal reads it (here with no blanks to trim): a decimal comma is a
    // point, a leading "+" is allowed, the whole field is the number and it is finite.
    std::replace(kept, kept + n, ',', '.');
    const char* begin = kept[0] == '+' ? kept + 1 : kept;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(begin, kept + n, value);
    if (ec != std::errc() || end != kept + n || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ValueLine> valueLine(std::string_view line)
{
    // Most lines are three plain fields: read at once, without the general reading's
    // steps for each.
    if (ValueLine v; plainField(columns(line, 1, 4), v.number) && plainField(columns(line, 6, 14), v.first) &&
                     plainField(columns(line, 16, 24), v.second)) {
        if (v.number != std::trunc(v.number))
            return std::nullopt;
        return v;
    }
    const auto n = numberField(columns(line, 1, 4));
    const auto first = numberField(columns(line, 6, 14));
    const auto second = numberField(columns(line, 16, 24));
    if (!n || !first || !second || *n != std::trunc(*n))
        return std::nullopt;
    return ValueLine{*n, *first, *second};
}

std::optional<TooLongNumber> numberTooLong(std::string_view line)
{
    const auto inNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-' || c == 'e' || c == 'E';
    };
    static constexpr std::pair<int, int> kFields[] = {{1, 4}, {6, 14}, {16, 24}};
    // Each run of number characters that begins within the fields' columns, whole, to
    // where it ends in the line.
    const std::size_t reach = std::min<std::size_t>(line.size(), 24);
    for (std::size_t start = 0; start < reach;) {
        if (!inNumber(line[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < line.size() && inNumber(line[end]))
            ++end;
        const std::size_t length = end - start;
        for (const auto& [first, last] : kFields)
            if (start < static_cast<std::size_t>(last) && end >= static_cast<std::size_t>(first) &&
                length > static_cast<std::size_t>(last - first + 1))
                return TooLongNumber{length, first, last};
        start = end;
    }
    return std::nullopt;
}

bool inItsColumns(std::string_view line)
{
    const auto at = [&line](std::size_t column) { return column <= line.size() ? line[column - 1] : ' '; };
    const auto inNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    if (at(5) != ' ' || at(15) != ' ' || (inNumber(at(24)) && inNumber(at(25))))
        return false;
    const auto blank = [](std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; };
    return !blank(columns(line, 1, 4)) || (blank(columns(line, 6, 14)) && blank(columns(line, 16, 24)));
}

std::int32_t codeOf(double first)
{
    const double v = std::trunc(first);
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::string shownLine(std::string_view line)
{
    std::string out = visibleText(line.substr(0, 40));
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// ------------------------------------------------------------------ the star lines

namespace {

constexpr SwitchKey kSwitchKeys[] = {
    {Switch::AlTStub, "*AL_TSTUB=", 11},       {Switch::DesignProc, "*DESIGNPROC=", 13},
    {Switch::WeldDesign, "*WELDDESIGN=", 13},  {Switch::CorrEnv, "*CORRENV=", 10},
    {Switch::MomentSign, "*MOMENTSIGN=", 13},  {Switch::MnInter, "*MNINTER=", 10},
};

/// The protocol texts of the switches out of range: design procedure 1..3, weld design
/// 1..2, moment sign 1..4.
struct SwitchRange {
    Switch which;
    int text;
    int lowest;
    int highest;
};

constexpr SwitchRange kSwitchRanges[] = {
    {Switch::DesignProc, 622, 1, 3},
    {Switch::WeldDesign, 623, 1, 2},
    {Switch::MomentSign, 624, 1, 4},
};

}  // namespace

std::span<const SwitchKey> switchKeys() { return kSwitchKeys; }

const SwitchKey* switchOf(std::string_view up)
{
    for (const SwitchKey& k : kSwitchKeys)
        if (up.starts_with(k.key))
            return &k;
    return nullptr;
}

std::optional<int> switchDigit(std::string_view line, int column)
{
    const auto at = static_cast<std::size_t>(column - 1);
    const char c = at < line.size() ? line[at] : ' ';
    if (c == ' ')
        return 0;
    if (c >= '0' && c <= '9')
        return c - '0';
    return std::nullopt;
}

// ------------------------------------------------------------------ the records

namespace {

using bounds::Quantity;
constexpr Quantity T = Quantity::Thickness;
constexpr Quantity S = Quantity::Size;
constexpr Quantity L = Quantity::Length;
constexpr Quantity F = Quantity::Strength;
constexpr Quantity A = Quantity::Area;
constexpr Quantity M = Quantity::Moment;
constexpr Quantity V = Quantity::Force;
constexpr Quantity G = Quantity::Factor;

using enum Group;

/// A code: its text and range (text 0: read without a range check).
constexpr Record code(int n, const char* what, int text, int lowest, int highest)
{
    return Record{.number = n, .group = Code, .what = what, .text = text, .lowest = lowest, .highest = highest};
}

/// A value of group g with the bound of kind q.
constexpr Record value(int n, Group g, Quantity q, const char* what, bool positive = false, int zeroTakes = 0)
{
    return Record{.number = n, .group = g, .what = what, .kind = q, .positive = positive, .zeroTakes = zeroTakes};
}

/// A value of group g that a component needs above 0 where `need` says.
constexpr Record needs(int n, Group g, Quantity q, const char* what, Need need)
{
    return Record{.number = n, .group = g, .what = what, .kind = q, .positive = true, .need = need};
}

/// A record the program writes for itself and the library does not read.
constexpr Record own(int n, Group g, const char* what)
{
    return Record{.number = n, .group = g, .what = what, .read = false};
}

/// A partial factor: the library's value where the file gives none above 0.
constexpr Record factor(int n, const char* what, double standard)
{
    return Record{.number = n, .group = Always, .what = what, .kind = G, .standard = standard};
}

constexpr bool P = true;  // positive

// The groups in the order the reader checks and reads them; within a group, the order
// in which its protocol lines stand.
constexpr Record kRecords[] = {
    // Codes, in the order of their protocol texts; 177 and 220 have no range check, 221
    // a condition of its own.
    code(2, "joint configuration", 603, -5, 5),
    code(3, "beam", 604, 0, 2),
    code(4, "column", 605, 0, 2),
    code(5, "end plate", 606, 0, 5),
    Record{.number = 6, .group = Code, .what = "top flange cleat", .text = 607, .lowest = 0, .highest = 3,
           .refused = 2},  // a top flange cleat has no kind 2
    code(7, "bottom flange cleat", 608, 0, 3),
    code(8, "welds", 609, 0, 1),
    code(9, "backing plates", 610, 0, 1),
    code(10, "web plates", 611, 0, 4),
    code(11, "stiffeners", 612, 0, 27),
    code(12, "bolts in tension", 613, 0, 1),
    code(13, "bolts in shear", 614, 0, 3),
    code(14, "given forces", 615, 0, 2),
    code(15, "haunch", 616, 0, 2),
    code(16, "iterative method", 617, 0, 1),
    code(17, "spring-law variant", 618, 0, 2),
    code(18, "record 18", 619, 0, 1),
    code(174, "end plate bolt-row variant", 620, 0, 2),
    code(181, "additional stiffeners", 621, 0, 3),
    code(177, "frame bracing", 0, 0, 0),
    code(220, "column axis", 0, 0, 0),
    code(221, "welded web panel", 0, 0, 0),
    own(999, Code, "connection"),

    // Always read: forces, partial factors, the further values.
    value(150, Always, M, "Mc1"), value(151, Always, V, "Vc1"), value(152, Always, V, "Nc1"),
    value(153, Always, M, "Mc2"), value(154, Always, V, "Vc2"), value(155, Always, V, "Nc2"),
    value(156, Always, M, "Mb1"), value(157, Always, V, "Vb1"), value(158, Always, V, "Nb1"),
    value(159, Always, M, "Mb2"), value(160, Always, V, "Vb2"), value(161, Always, V, "Nb2"),
    value(250, Always, M, "Mc1 of the negative moment"), value(251, Always, V, "Vc1 of the negative moment"),
    value(252, Always, V, "Nc1 of the negative moment"), value(253, Always, M, "Mc2 of the negative moment"),
    value(254, Always, V, "Vc2 of the negative moment"), value(255, Always, V, "Nc2 of the negative moment"),
    value(256, Always, M, "Mb1 of the negative moment"), value(257, Always, V, "Vb1 of the negative moment"),
    value(258, Always, V, "Nb1 of the negative moment"), value(259, Always, M, "Mb2 of the negative moment"),
    value(260, Always, V, "Vb2 of the negative moment"), value(261, Always, V, "Nb2 of the negative moment"),
    factor(171, "gamma M0", 1.1), factor(269, "gamma M1", 1.1),
    factor(172, "gamma Mb", 1.25), factor(173, "gamma Mw", 1.25),
    // The end plate's extension stiffener and the additional stiffeners, each of some
    // size where its code names it; the distances after a list's first are its pitches.
    needs(175, Always, T, "end plate stiffener thickness", Need::ExtensionStiffener),
    value(210, Always, S, "end plate variant length"),
    needs(176, Always, T, "end plate stiffener weld throat", Need::ExtensionStiffener),
    value(180, Always, Quantity::Ratio, "load increment"),
    needs(182, Always, T, "column stiffener thickness", Need::ColumnStiffeners),
    needs(183, Always, T, "column stiffener weld throat", Need::ColumnStiffeners),
    needs(184, Always, S, "column stiffener distance", Need::ColumnStiffeners),
    value(185, Always, S, "column stiffener distance"), value(186, Always, S, "column stiffener distance"),
    value(187, Always, S, "column stiffener distance"), value(188, Always, S, "column stiffener distance"),
    value(189, Always, S, "column stiffener distance"), value(190, Always, S, "column stiffener distance"),
    value(191, Always, S, "column stiffener distance"), value(192, Always, S, "column stiffener distance"),
    needs(193, Always, T, "end plate side stiffener thickness", Need::EndPlateStiffeners),
    needs(194, Always, T, "end plate side stiffener weld throat", Need::EndPlateStiffeners),
    needs(195, Always, S, "end plate side stiffener distance", Need::EndPlateStiffeners),
    value(196, Always, S, "end plate side stiffener distance"), value(197, Always, S, "end plate side stiffener distance"),
    value(198, Always, S, "end plate side stiffener distance"), value(199, Always, S, "end plate side stiffener distance"),
    value(200, Always, S, "end plate side stiffener distance"), value(201, Always, S, "end plate side stiffener distance"),
    value(202, Always, S, "end plate side stiffener distance"), value(203, Always, S, "end plate side stiffener distance"),

    // Welds of the beam to the end plate.
    value(120, Welds, T, "flange 1 weld throat"), value(209, Welds, T, "flange 2 weld throat", false, 120),
    value(121, Welds, T, "web weld throat"),

    // Beam: flange 1 is the flange in compression under the positive moment.
    value(19, Beam, L, "beam length"), value(20, Beam, S, "beam height", P),
    value(270, Beam, S, "beam height"), value(21, Beam, S, "beam flange 1 width", P),
    value(204, Beam, S, "beam flange 2 width", false, 21), value(22, Beam, T, "beam flange 1 thickness", P),
    value(205, Beam, T, "beam flange 2 thickness", false, 22), value(23, Beam, T, "beam web thickness", P),
    value(24, Beam, S, "beam root radius"), value(25, Beam, T, "beam flange 1 weld throat"),
    value(206, Beam, T, "beam flange 2 weld throat", false, 25), value(30, Beam, F, "beam web fy", P),
    value(31, Beam, F, "beam web fu", P), value(32, Beam, F, "beam flange 1 fy", P),
    value(207, Beam, F, "beam flange 2 fy", false, 32), value(33, Beam, F, "beam flange 1 fu", P),
    value(208, Beam, F, "beam flange 2 fu", false, 33), value(56, Beam, Quantity::Angle, "beam inclination"),

    // Column.
    value(34, Column, S, "column height", P), value(35, Column, S, "column width", P),
    value(36, Column, T, "column flange thickness", P), value(37, Column, T, "column web thickness", P),
    value(38, Column, S, "column root radius"), value(39, Column, T, "column weld throat"),
    value(44, Column, F, "column web fy", P), value(45, Column, F, "column web fu", P),
    value(46, Column, F, "column flange fy", P), value(47, Column, F, "column flange fu", P),
    value(48, Column, L, "distance to the column end"),

    // Haunch; record 179, the bolt rows of its zone, is a count (checked on its own).
    value(162, Haunch, S, "haunch depth"), value(163, Haunch, S, "haunch length"),
    value(164, Haunch, T, "haunch web thickness"), value(165, Haunch, T, "haunch flange thickness"),
    value(166, Haunch, S, "haunch flange width"), value(167, Haunch, F, "haunch fy"),
    own(168, Haunch, "haunch fu"),
    value(169, Haunch, T, "haunch flange weld throat"), value(170, Haunch, T, "haunch weld throat"),
    Record{.number = 179, .group = Haunch, .what = "bolt rows of the haunch zone"},

    // End plate.
    value(49, EndPlate, S, "end plate depth", P), value(50, EndPlate, S, "end plate width", P),
    value(51, EndPlate, T, "end plate thickness", P), value(52, EndPlate, S, "end plate projection ep"),
    value(53, EndPlate, F, "end plate fy", P), value(54, EndPlate, F, "end plate fu", P),
    needs(55, EndPlate, S, "end plate edge distance e", Need::BoltRows),
    needs(57, EndPlate, S, "end plate e1", Need::BoltRows),
    value(58, EndPlate, S, "end plate pitch 1"), value(59, EndPlate, S, "end plate pitch 2"),
    value(60, EndPlate, S, "end plate pitch 3"), value(61, EndPlate, S, "end plate pitch 4"),
    value(62, EndPlate, S, "end plate pitch 5"), value(63, EndPlate, S, "end plate pitch 6"),
    value(64, EndPlate, S, "end plate pitch 7"), value(65, EndPlate, S, "end plate pitch 8"),
    value(66, EndPlate, S, "end plate pitch 9"),

    // Flange cleats.
    value(68, TopCleat, S, "top cleat leg on the column", P), value(69, TopCleat, S, "top cleat leg on the beam", P),
    value(70, TopCleat, T, "top cleat thickness on the column", P), value(71, TopCleat, T, "top cleat thickness on the beam", P),
    value(72, TopCleat, S, "top cleat root radius"), value(73, TopCleat, S, "top cleat width on the column", P),
    value(74, TopCleat, S, "top cleat width on the beam", P), value(75, TopCleat, S, "top cleat gauge on the column"),
    value(76, TopCleat, S, "top cleat gauge on the beam"), value(77, TopCleat, S, "top cleat end distance on the column"),
    value(78, TopCleat, S, "top cleat gap"), value(79, TopCleat, F, "top cleat fy 1", P),
    value(80, TopCleat, F, "top cleat fy 2", P), value(81, TopCleat, F, "top cleat fu 1", P),
    value(82, TopCleat, F, "top cleat fu 2", P), value(83, TopCleat, S, "top cleat pitch"),
    value(84, TopCleat, S, "top cleat pitch"), value(85, TopCleat, S, "top cleat pitch"),
    value(86, TopCleat, S, "top cleat pitch"), value(87, TopCleat, S, "top cleat pitch"),
    value(88, TopCleat, S, "top cleat pitch"), value(89, TopCleat, S, "top cleat pitch"),
    value(90, TopCleat, S, "top cleat pitch"), value(91, TopCleat, S, "top cleat pitch"),
    value(92, TopCleat, S, "top cleat end distance"),
    value(94, BottomCleat, S, "bottom cleat leg on the column", P),
    value(95, BottomCleat, S, "bottom cleat leg on the beam", P),
    value(96, BottomCleat, T, "bottom cleat thickness on the column", P),
    value(97, BottomCleat, T, "bottom cleat thickness on the beam", P),
    value(98, BottomCleat, S, "bottom cleat root radius"), value(99, BottomCleat, S, "bottom cleat width on the column", P),
    value(100, BottomCleat, S, "bottom cleat width on the beam", P), value(101, BottomCleat, S, "bottom cleat end distance on the column"),
    value(102, BottomCleat, S, "bottom cleat gap"), value(103, BottomCleat, F, "bottom cleat fy 1", P),
    value(104, BottomCleat, F, "bottom cleat fy 2", P), value(105, BottomCleat, F, "bottom cleat fu 1", P),
    value(106, BottomCleat, F, "bottom cleat fu 2", P), value(107, BottomCleat, S, "bottom cleat pitch"),
    value(108, BottomCleat, S, "bottom cleat pitch"), value(109, BottomCleat, S, "bottom cleat pitch"),
    value(110, BottomCleat, S, "bottom cleat pitch"), value(111, BottomCleat, S, "bottom cleat pitch"),
    value(112, BottomCleat, S, "bottom cleat pitch"), value(113, BottomCleat, S, "bottom cleat pitch"),
    value(114, BottomCleat, S, "bottom cleat pitch"), value(115, BottomCleat, S, "bottom cleat pitch"),
    value(116, BottomCleat, S, "bottom cleat end distance"), value(118, BottomCleat, S, "bolt group end distance"),
    value(119, BottomCleat, S, "bolt group pitch"),

    // Backing plates, web plates, stiffeners: parts their codes name, none of them of no
    // size (the distance d_s only where the arrangement has a level there).
    value(122, BackingPlates, T, "backing plate thickness", P), value(123, BackingPlates, F, "backing plate fy", P),
    value(178, BackingPlates, S, "backing plate height", P), value(268, BackingPlates, S, "backing plate width", P),
    own(262, BackingPlates, "backing plate end distance e1"), own(263, BackingPlates, "backing plate edge distance e2"),
    value(124, WebPlates, T, "web plate thickness", P), value(125, WebPlates, S, "web plate width", P),
    own(126, WebPlates, "web plate height"), own(264, WebPlates, "web plate distance"),
    own(265, WebPlates, "web plate weld throat"), own(266, WebPlates, "web plate fy"),
    needs(127, Stiffeners, S, "stiffener distance ds", Need::StiffenerDistance),
    value(128, Stiffeners, S, "stiffener width", P), value(129, Stiffeners, T, "stiffener weld throat", P),
    value(130, Stiffeners, T, "stiffener thickness", P),
    own(139, Stiffeners, "stiffener length"), own(267, Stiffeners, "stiffener fy"),

    // Bolts in tension; record 271, the shear plane, is a code of the group.
    value(131, BoltsTension, A, "bolt stress area", P), value(132, BoltsTension, S, "bolt hole diameter", P),
    value(133, BoltsTension, S, "bolt diameter", P), value(134, BoltsTension, S, "nut thickness"),
    value(135, BoltsTension, S, "bolt head across points"), value(136, BoltsTension, S, "bolt head thickness"),
    value(140, BoltsTension, S, "washer thickness"), value(141, BoltsTension, S, "washer diameter"),
    value(142, BoltsTension, F, "bolt fy"), value(143, BoltsTension, F, "bolt fu", P),
    Record{.number = 271, .group = BoltsTension, .what = "shear plane"},
    // Bolts in shear at the flange cleats.
    value(145, BoltsShear, A, "cleat bolt stress area", P), value(146, BoltsShear, S, "cleat bolt diameter", P),
    value(147, BoltsShear, S, "cleat bolt hole diameter", P), value(148, BoltsShear, F, "cleat bolt fu", P),
    value(149, BoltsShear, F, "cleat bolt fy", P),

    // Welded column web panel: the second flange (width, thickness, strength), record
    // 225 (read, not used) and a further plate (strength, width, thickness).
    value(222, WeldedPanel, S, "welded panel flange width"), value(223, WeldedPanel, T, "welded panel flange thickness"),
    value(224, WeldedPanel, F, "welded panel flange fy"), value(225, WeldedPanel, S, "welded panel value"),
    value(226, WeldedPanel, F, "welded panel plate fy"), value(227, WeldedPanel, S, "welded panel plate width"),
    value(228, WeldedPanel, T, "welded panel plate thickness"),
};

constexpr int kHaunchRows = 179;

/// The place of each record number (1..999) in the table, -1 where there is none.
const std::array<short, 1000>& places()
{
    static const std::array<short, 1000> at = [] {
        std::array<short, 1000> a{};
        a.fill(-1);
        for (std::size_t i = 0; i < std::size(kRecords); ++i)
            a[static_cast<std::size_t>(kRecords[i].number)] = static_cast<short>(i);
        return a;
    }();
    return at;
}

RecordFault notPositive(const Record& r, double v)
{
    return RecordFault{r.number, r.what, RecordFault::Why::NotPositive, formatShortest(v), {}};
}

std::string withUnit(bounds::Quantity q, double v)
{
    const char* unit = bounds::boundOf(q).unit;
    return formatShortest(v) + (*unit ? " " : "") + unit;
}

RecordFault beyond(const Record& r, double v)
{
    return RecordFault{r.number, r.what, RecordFault::Why::Beyond, withUnit(*r.kind, v), bounds::boundText(*r.kind)};
}

RecordFault below(const Record& r, double v)
{
    return RecordFault{r.number, r.what, RecordFault::Why::Below, withUnit(*r.kind, v), bounds::leastText(*r.kind)};
}

}  // namespace

std::span<const Record> records() { return kRecords; }

const Record* recordOf(int number)
{
    if (number < 0 || number >= 1000)
        return nullptr;
    const short at = places()[static_cast<std::size_t>(number)];
    return at < 0 ? nullptr : &kRecords[at];
}

bool groupRead(Group g, const Source& f)
{
    switch (g) {
        case Code:
        case Always: return true;
        case Welds: return f.code(8) == 1;
        case Beam: return f.code(3) != 0;
        case Column: return f.code(4) != 0;
        case Haunch: return f.code(15) != 0;
        case EndPlate: return f.code(5) != 0;
        case TopCleat: return f.code(6) != 0;
        case BottomCleat: return f.code(7) != 0;
        case BackingPlates: return f.code(9) == 1;
        case WebPlates: return f.code(10) != 0;
        case Stiffeners: return f.code(11) != 0;
        case BoltsTension: return f.code(12) == 1;
        case BoltsShear: return f.code(13) != 0;
        case WeldedPanel: return f.code(221) == 1;
    }
    return false;
}

namespace {

/// True when a file of these codes has the part that `need` names.
bool partThere(Need need, const Source& f)
{
    switch (need) {
        case Need::Group: return true;
        case Need::StiffenerDistance: return stiffeners::distanceNeeded(f.code(11));
        case Need::BoltRows: return f.code(12) == 1;
        // Only an end plate has an extension or stiffeners on its side.
        case Need::ExtensionStiffener: return f.code(174) == 1 && f.code(5) != 0;
        case Need::ColumnStiffeners: return f.code(181) == 1 || f.code(181) == 2;
        case Need::EndPlateStiffeners: return (f.code(181) == 2 || f.code(181) == 3) && f.code(5) != 0;
    }
    return false;
}

}  // namespace

namespace {

/// Which groups the reader reads from a file of these codes: decided once for a check
/// that goes through every record, so that each group's code is asked once, not once a
/// record.
class GroupsRead {
public:
    explicit GroupsRead(const Source& f)
    {
        for (std::size_t g = 0; g < read_.size(); ++g)
            read_[g] = groupRead(static_cast<Group>(g), f);
    }
    bool operator()(Group g) const { return read_[static_cast<std::size_t>(g)]; }

private:
    std::array<bool, static_cast<std::size_t>(Group::WeldedPanel) + 1> read_{};  // WeldedPanel: the last
};

bool needed(const Record& r, const Source& f, const GroupsRead& reads)
{
    return r.positive && reads(r.group) && partThere(r.need, f);
}

}  // namespace

bool needed(const Record& r, const Source& f)
{
    return r.positive && groupRead(r.group, f) && partThere(r.need, f);
}

bool beamWelded(const Source& f)
{
    return f.code(3) != 0 && (f.code(5) != 0 || (f.code(4) != 0 && f.code(6) == 0 && f.code(7) == 0));
}

std::optional<int> weldsNotGiven(const Source& f)
{
    if (!beamWelded(f) || f.code(8) == 1)
        return std::nullopt;
    return f.code(5) != 0 ? kTextToEndPlate : kTextToColumn;
}

int momentSign(const Source& f)
{
    if (f.switchValue(Switch::MnInter) == 1)
        return 4;
    const int sign = f.switchValue(Switch::MomentSign);
    return sign == 0 ? 1 : sign;
}

namespace {

/// True when the library calculates the file for the negative (or positive) moment.
bool signCalculated(const Source& f, bool negative)
{
    const int sign = momentSign(f);
    return negative ? sign == 2 || sign == 3 || sign == 4 : sign == 1 || sign == 3 || sign == 4;
}

}  // namespace

bool forceUsed(int n, const Source& f)
{
    if (!isForce(n))
        return false;
    const bool negative = n >= 250;
    const int sign = momentSign(f);
    if (!signCalculated(f, negative))
        return false;
    // 0 M_c1, 1 V_c1, 2 N_c1, 3 M_c2, 4 V_c2, 5 N_c2, 6 M_b1 .. 11 N_b2.
    const int k = n % 100 - 50;
    switch (f.code(14)) {
        case 0: return k >= 6 || (k == 4 && !negative && sign == 4);
        case 1: return !(k == 0 || k == 1 || k == 2 || k == 4 || k == 9);
        default: return true;
    }
}

bool beamForcesGiven(const Source& f)
{
    for (int base : {150, 250}) {
        if (!signCalculated(f, base == 250))
            continue;
        for (int k = 6; k <= 11; ++k)
            if (f.value(base + k) != 0.0)
                return true;
    }
    return false;
}

std::vector<int> designMomentsNeeded(int givenForces, int momentSign, bool interaction, bool iterative)
{
    std::vector<int> needed;
    if (givenForces != 2 || momentSign < 1 || momentSign > 4)
        return needed;
    if (iterative || interaction || momentSign != 2)
        needed.push_back(156);
    if (!iterative && (momentSign == 2 || momentSign == 3))
        needed.push_back(256);
    return needed;
}

std::vector<int> designMomentsNeeded(const Source& f)
{
    return designMomentsNeeded(f.code(14), f.switchValue(Switch::MomentSign), f.switchValue(Switch::MnInter) == 1,
                               f.code(16) == 1);
}

std::vector<int> designMomentsOfNone(const Source& f)
{
    std::vector<int> none;
    for (const int r : designMomentsNeeded(f))
        if (f.value(r) == 0.0)
            none.push_back(r);
    return none;
}

std::vector<int> codeFaults(const Source& f)
{
    std::vector<int> texts;
    for (const Record& r : kRecords) {
        if (r.group != Code || r.text == 0)
            continue;
        const std::int32_t c = f.code(r.number);
        if (c < r.lowest || c > r.highest || (r.refused && c == *r.refused))
            texts.push_back(r.text);
    }
    for (const SwitchRange& s : kSwitchRanges) {
        const int v = f.switchValue(s.which);
        if (v < s.lowest || v > s.highest)
            texts.push_back(s.text);
    }
    return texts;
}

std::vector<int> missingRecords(const Source& f)
{
    std::vector<int> missing;
    const GroupsRead reads(f);
    for (const Record& r : kRecords)
        if (needed(r, f, reads) && !f.given(r.number))
            missing.push_back(r.number);
    return missing;
}

namespace {

/// The pitches of one list of bolt rows or stiffeners: records first..last, read with
/// `group` where the part `need` names is there.
struct PitchList {
    int first;
    int last;
    Group group;
    Need need = Need::Group;
};

// The end plate's (only where it has bolt rows), each flange cleat's, the one pitch of
// the cleats' shear bolts (0 for a single row), and the distances between consecutive
// additional stiffeners on the column and on the end-plate side.
constexpr PitchList kPitchLists[] = {
    {58, 66, Group::EndPlate, Need::BoltRows},
    {83, 91, Group::TopCleat},
    {107, 115, Group::BottomCleat},
    {119, 119, Group::BottomCleat},
    {185, 192, Group::Always, Need::ColumnStiffeners},
    {196, 203, Group::Always, Need::EndPlateStiffeners},
};

void pitchFaults(const Source& f, std::vector<RecordFault>& faults)
{
    for (const PitchList& list : kPitchLists) {
        if (!groupRead(list.group, f) || !partThere(list.need, f))
            continue;
        // The last pitch above 0: a row follows each pitch before it.
        int lastRow = list.first - 1;
        for (int n = list.last; n >= list.first && lastRow < list.first; --n)
            if (f.value(n) > 0.0)
                lastRow = n;
        for (int n = list.first; n <= list.last; ++n) {
            const double v = f.value(n);
            const bool rowFollows = n < lastRow;
            if (v < 0.0 || !std::isfinite(v) || (v == 0.0 && rowFollows))
                faults.push_back(notPositive(*recordOf(n), v));
        }
    }
}

}  // namespace

std::vector<RecordFault> positiveFaults(const Source& f)
{
    // A record the file leaves out is left to the checks of its component.
    std::vector<RecordFault> faults;
    const GroupsRead reads(f);
    for (const Record& r : kRecords) {
        if (!needed(r, f, reads) || !f.given(r.number))
            continue;
        const double v = f.value(r.number);
        if (!(v > 0.0 && std::isfinite(v)))
            faults.push_back(notPositive(r, v));
        else if (r.kind && !bounds::notBelowLeast(*r.kind, v))
            faults.push_back(below(r, v));
    }
    pitchFaults(f, faults);
    return faults;
}

namespace {

constexpr int kEndPlateHole = 132;
constexpr int kFirstRow = 57;  // e1: the end plate's first row below its top
constexpr int kLastPitch = 66;

}  // namespace

std::string millimetres(double v) { return formatShortest(std::round(v * 100.0) / 100.0) + " mm"; }

std::string millimetresShortOf(double v, double least)
{
    for (double scale = 100.0; scale <= 1e9; scale *= 10.0)
        if (std::round(v * scale) < std::round(least * scale))
            return formatShortest(std::round(v * scale) / scale) + " mm";
    return formatShortest(v) + " mm";
}

std::vector<HoleFault> holeFaults(const Source& f)
{
    using Why = HoleFault::Why;
    std::vector<HoleFault> faults;
    // The end plate's two bolt columns apart, where its bolts are given. Its holes' own
    // distances, from its edges and from the next row, are the design code's
    // (common/momentgeometry.h).
    const double d0 = f.value(kEndPlateHole);
    if (groupRead(Group::EndPlate, f) && groupRead(Group::BoltsTension, f) && d0 > 0.0) {
        const double w = holes::columnGauge(f.value(50), f.value(55));
        if (holes::overlap(w, d0))
            faults.push_back(HoleFault{Why::Gauge, 0, "", "50, 55", millimetres(w), millimetres(holes::leastPitch(d0)),
                                       kEndPlateHole});
    }
    return faults;
}

std::optional<RowsEnd> endPlateRowsEnd(const Source& f)
{
    if (!groupRead(Group::EndPlate, f) || !groupRead(Group::BoltsTension, f))
        return std::nullopt;
    int rows = 1;
    for (int n = kFirstRow + 1; n <= kLastPitch; ++n) {
        if (f.value(n) > 0.0) {
            ++rows;
            continue;
        }
        if (!f.given(n))
            return std::nullopt;
        for (int later = n + 1; later <= kLastPitch; ++later)
            if (f.value(later) > 0.0)
                return std::nullopt;  // no geometry: refused with the pitches
        return RowsEnd{n, rows};
    }
    return std::nullopt;
}

std::vector<RecordFault> boundFaults(const Source& f)
{
    std::vector<RecordFault> faults;
    const GroupsRead reads(f);
    for (const Record& r : kRecords) {
        if (!r.read || !reads(r.group) || !f.given(r.number))
            continue;
        if (r.kind) {
            const double v = f.value(r.number);
            if (!bounds::within(*r.kind, v))
                faults.push_back(beyond(r, v));
            // A partial factor given is one that a code has: not below 1 (0 stands for
            // none, and the library takes its own).
            else if (*r.kind == bounds::Quantity::Factor && v != 0.0 && !bounds::notBelowLeast(*r.kind, v))
                faults.push_back(below(r, v));
        } else if (r.number == kHaunchRows && !(std::abs(f.first(r.number)) <= bounds::kMaxBoltLines)) {
            // Taken as a count (a plate's rows replace it).
            faults.push_back(RecordFault{r.number, r.what, RecordFault::Why::Beyond, formatShortest(f.first(r.number)),
                                         std::to_string(bounds::kMaxBoltLines)});
        }
    }
    return faults;
}

namespace {

/// The records of one part's yield and tensile strengths; a tensile strength of 0: the
/// part has none in the file (its yield strength alone takes DIN's rule).
struct StrengthRecords {
    int fy;
    int fu;
    Group group;
    bool bolt = false;
};
constexpr StrengthRecords kStrengthRecords[] = {
    {30, 31, Group::Beam},        {32, 33, Group::Beam},        {207, 208, Group::Beam},
    {44, 45, Group::Column},      {46, 47, Group::Column},      {167, 0, Group::Haunch},
    {53, 54, Group::EndPlate},    {79, 81, Group::TopCleat},    {80, 82, Group::TopCleat},
    {103, 105, Group::BottomCleat}, {104, 106, Group::BottomCleat}, {123, 0, Group::BackingPlates},
    {142, 143, Group::BoltsTension, true}, {149, 148, Group::BoltsShear, true},
    {224, 0, Group::WeldedPanel}, {226, 0, Group::WeldedPanel},
};

/// A record's value as the library takes it: one of 0 that takes another's, that one's.
double takenValue(const Source& f, int n)
{
    const double v = f.value(n);
    if (v == 0.0)
        if (const Record* r = recordOf(n); r && r->zeroTakes)
            return f.value(r->zeroTakes);
    return v;
}

}  // namespace

std::vector<StrengthFault> strengthFaults(const Source& f, bool din)
{
    std::vector<StrengthFault> faults;
    const GroupsRead reads(f);
    for (const StrengthRecords& s : kStrengthRecords) {
        if (!reads(s.group) || !(f.given(s.fy) || (s.fu && f.given(s.fu))))
            continue;
        const double fy = takenValue(f, s.fy), fu = s.fu ? takenValue(f, s.fu) : 0.0;
        // Flange 2 of the beam taking both of flange 1's is flange 1, said there.
        if (s.fy == 207 && f.value(207) == 0.0 && f.value(208) == 0.0)
            continue;
        const strengths::StrengthsHold rules = strengths::strengthsHold(fy, fu, s.bolt, din);
        if (rules.yieldAboveTensile)
            faults.push_back({s.fy, s.fu, fy, fu});
        else if (rules.beyondDinWelds)
            faults.push_back({s.fy, 0, fy, 0.0});
    }
    return faults;
}

}  // namespace zub::momentfile
