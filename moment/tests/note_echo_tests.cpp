// Calculation note: the echo of the input data (materials, members and end plate,
// cleats, plates and stiffeners, bolts, haunch, welds, partial factors and forces).
//
// Output text n reads "T<n>". The cleated joint below is read from a data file by the
// library's reader, and every echoed value is compared with the record it comes from;
// the other cases set the working records by hand. Expected orders of texts are read
// off the note's layout tables.
#include "note/notewriters.h"
#include "momentfiles.h"
#include "notetestkit.h"

#include "engine/donnees.h"
#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "note/echolines.h"
#include "note/linegen.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace zub;
using namespace zub::moment;
using namespace zub::moment::test;

namespace {

constexpr double kPi = 3.14159265358979323846;

/// One echoed line as the test sees it: the texts it prints, its value and unit.
struct Entry {
    std::vector<int> texts;
    std::optional<double> value;
    std::string unit;
};

bool operator==(const Entry& a, const Entry& b)
{
    const bool values = a.value.has_value() == b.value.has_value()
                        && (!a.value || std::abs(*a.value - *b.value) < 0.006);
    return a.texts == b.texts && values && a.unit == b.unit;
}

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    os << "{";
    for (int t : e.texts)
        os << "T" << t << " ";
    if (e.value)
        os << *e.value << " ";
    return os << "[" << e.unit << "]}";
}

Entry label(int text) { return {{text}, std::nullopt, ""}; }
Entry value(int text, double v, std::string unit = "mm") { return {{text}, v, std::move(unit)}; }

const std::string kMm2 = "mm\xB2";
const std::string kCm2 = "cm\xB2";
const std::string kStress = "N/mm\xB2";

/// Index of the one line that begins with `start`; fails the test when there are
/// none or several.
size_t onlyLine(const std::vector<ParsedLine>& lines, const std::string& start)
{
    size_t found = lines.size(), count = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].raw.rfind(start, 0) == 0 && (lines[i].raw.size() == start.size() || lines[i].raw[start.size()] == ' ')) {
            found = i;
            ++count;
        }
    EXPECT_EQ(count, 1u) << "lines beginning with " << start;
    return found;
}

bool hasLine(const std::vector<ParsedLine>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const ParsedLine& l) {
        return l.raw.rfind(start, 0) == 0 && (l.raw.size() == start.size() || l.raw[start.size()] == ' ');
    });
}

/// The lines of the block under the heading that begins with `heading`: from after the
/// heading's spacer to the spacer that closes the block.
std::vector<Entry> block(const std::vector<ParsedLine>& lines, const std::string& heading)
{
    std::vector<Entry> entries;
    const size_t h = onlyLine(lines, heading);
    if (h + 1 >= lines.size())
        return entries;
    EXPECT_EQ(lines[h + 1].raw, "3T1") << heading;
    for (size_t i = h + 2; i < lines.size() && lines[i].raw != "3T1"; ++i) {
        EXPECT_EQ(lines[i].level, 3) << lines[i].raw;
        entries.push_back({lines[i].texts, lines[i].value, lines[i].unit});
    }
    return entries;
}

/// The numbers after the colon of a materials row.
std::vector<double> rowValues(const std::string& raw)
{
    std::vector<double> v;
    std::istringstream rest(raw.substr(raw.find(':') + 1));
    for (std::string n; rest >> n;)
        v.push_back(parseReal(n).value_or(-1.0));
    return v;
}

/// A joint with every optional part: welded beam with flanges and web-to-flange welds
/// of different sizes, rolled column, extended end plate with a stiffened extension and
/// three bolt rows, top and bottom flange cleats of different sizes, bolts in tension
/// and in shear, backing plates, web plates, stiffeners of a haunched joint, haunch; values
/// as in the data file [mm, N/mm2], each cleat's holes where a bolt can be put in.
const std::map<int, double> kCleatedJoint = {
    {2, 1},     {3, 2},     {4, 1},     {5, 1},     {6, 1},     {7, 1},     {8, 1},
    {9, 1},     {10, 3},    {11, 20},   {12, 1},    {13, 1},    {14, 0},    {15, 2},
    {174, 1},   {220, 1},
    // beam
    {19, 5000}, {20, 400},  {21, 200},  {204, 180}, {22, 16},   {205, 12},  {23, 8.6},
    {25, 5},    {206, 4},   {30, 235},  {31, 360},  {32, 355},  {33, 510},  {207, 275},
    {208, 430},
    // column
    {34, 300},  {35, 300},  {36, 19},   {37, 11},   {38, 27},   {44, 235},  {45, 360},
    {46, 275},  {47, 430},
    // end plate
    {49, 560},  {50, 220},  {51, 20},   {52, 80},   {53, 275},  {54, 430},  {55, 55},
    {57, 50},   {58, 100},  {59, 90},
    // top cleat
    {68, 100},  {69, 140},  {70, 12},   {71, 10},   {72, 12},   {73, 200},  {74, 190},
    {75, 110},  {76, 105},  {77, 40},   {78, 10},   {79, 235},  {80, 235},  {81, 360},
    {82, 360},  {83, 70},   {92, 35},
    // bottom cleat
    {94, 90},   {95, 140},  {96, 11},   {97, 9},    {98, 11},   {99, 210},  {100, 180},
    {101, 40},  {102, 10},  {103, 235}, {104, 235}, {105, 360}, {106, 360}, {107, 75},
    {116, 30},  {118, 45},
    // backing plates, web plates, stiffeners
    {122, 10},  {123, 235}, {178, 400}, {268, 60},  {124, 8},   {125, 180}, {127, 350},
    {128, 140}, {129, 6},   {130, 15},
    // bolts in tension and in shear
    {131, 245}, {132, 22},  {133, 20},  {134, 16},  {135, 33.53}, {136, 12.5}, {141, 37},
    {142, 640}, {143, 800}, {145, 157}, {146, 16},  {147, 18},  {148, 1000}, {149, 900},
    // haunch
    {162, 200}, {163, 600}, {164, 10},  {165, 15},  {166, 180}, {167, 355}, {169, 6},
    {170, 5},
    // welds, partial factors, end-plate stiffener
    {120, 8},   {209, 7},   {121, 5},   {171, 1.0}, {269, 1.05}, {172, 1.3}, {173, 1.2},
    {175, 12},  {210, 80},  {176, 6},
};

class EchoFixture : public NoteFixture {
protected:
    /// Reads `records` through the library's reader with the counts and flags that the
    /// reader derives from them, then writes the note head and echo.
    std::vector<ParsedLine> echoOfFile(const std::map<int, double>& records, std::int32_t& flag)
    {
        const std::filesystem::path app = dir / "app";
        std::filesystem::create_directories(app);
        std::string olf = "[Output]\n", plf = "[OutputProtocol]\n";
        for (int n = 1; n <= 1000; ++n) {
            olf += std::to_string(n) + "=T" + std::to_string(n) + "\n";
            plf += std::to_string(n) + "=P" + std::to_string(n) + "\n";
        }
        writeUserFile((app / "UK.OLF").string(), olf);
        writeUserFile((app / "UK.PLF").string(), plf);

        std::vector<std::string> data = {
            "*Zub Interface1", "*BEAM=WELDED 400", "*COLUMN=HEB 300", "*ENDPLATE=P 560X220X20",
            "*MODEL=EC3",      "*DESIGNPROC=1",    "*WELDDESIGN=1",   "*MOMENTSIGN=1",
            "*APPDIR=" + app.string() + "/",       "*WORKDIR=" + dir.string() + "/"};
        for (const auto& [n, v] : records)
            data.push_back(zub::moment::test::record(n, v));
        zub::moment::test::writeLines((dir / "Input.dat").string(), data);
        std::string appdir, workdir;
        donnees((dir / "Input.dat").string(), appdir, workdir, flag);
        EXPECT_EQ(flag, 0);

        // Bolt rows of the end plate and of the cleats, stiffener flags of code 5 (both
        // flanges and the frame of the column flanges).
        param(2) = 3;
        param(6) = 2;
        param(7) = 2;
        raid2(1) = 1;
        raid2(2) = 1;
        raid2(4) = 1;
        sorties(1) = 4743.0;
        sorties(2281) = 9120.0;   // mm2
        sorties(2282) = 14910.0;  // mm2
        sorties(2283) = 2.671e8;  // mm4
        sorties(2284) = 2.517e8;  // mm4
        outdata(app.string(), workdir, flag);
        return finishedNote();
    }
};

// ---------------------------------------------------------------------------------

TEST_F(EchoFixture, EveryPartOnceWithTheValuesOfTheDataFile)
{
    std::int32_t flag = 0;
    const auto lines = echoOfFile(kCleatedJoint, flag);
    EXPECT_EQ(flag, 0);
    expectLineRules(lines);
    auto r = [](int n) { return kCleatedJoint.at(n); };

    // Materials: fy and fu of each part; the cleats of one steel share a row.
    const size_t m = onlyLine(lines, "3#h2 T5");
    ASSERT_LT(m + 4, lines.size());
    // Headings centred in the cells of columns 31 to 50 and 52 to 76.
    EXPECT_EQ(lines[m + 2].raw, "3" + std::string(30 + 9, ' ') + "T88" + std::string(8 + 1 + 11, ' ') + "T89");
    const struct { int text; std::vector<double> values; } rows[] = {
        {60, {r(30), r(31)}},  {62, {r(32), r(33)}},   {63, {r(207), r(208)}}, {64, {r(44), r(45)}},
        {65, {r(46), r(47)}},  {47, {r(53), r(54)}},   {48, {r(79), r(81)}},   {16, {r(142), r(143)}},
        {56, {r(149), r(148)}}, {52, {r(123)}},        {57, {r(167)}},
    };
    size_t i = m + 5;
    for (const auto& row : rows) {
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i].texts, std::vector<int>{row.text}) << lines[i].raw;
        EXPECT_EQ(rowValues(lines[i].raw), row.values) << lines[i].raw;
        ++i;
    }
    EXPECT_EQ(lines[i].raw, "3T1");
    // 355 and 510 centred in their cells of 20 and 24 characters.
    EXPECT_EQ(lines[m + 6].raw, "3" + textdot("T62", 23, 3) + " " + std::string(5, ' ') + "     355.00"
                                    + std::string(4, ' ') + " " + std::string(7, ' ') + "     510.00");

    EXPECT_EQ(lines[i + 2].raw, "3#h2 T6");
    EXPECT_EQ(block(lines, "3#h3 T40"),
              (std::vector<Entry>{value(90, r(20)), value(104, r(21)), value(105, r(204)),
                                  value(106, r(22)), value(105, r(205)), value(93, r(23)), label(108),
                                  value(110, r(25)), label(108), value(105, r(206)),
                                  value(101, 26710.0, "cm4"), value(96, 91.20, kCm2), value(103, r(19)),
                                  value(201, 0.0, "\xB0")}));
    EXPECT_TRUE(hasLine(lines, "3#h3 T41 HEB 300"));
    EXPECT_EQ(block(lines, "3#h3 T41"),
              (std::vector<Entry>{value(90, r(34)), value(91, r(35)), value(92, r(36)), value(93, r(37)),
                                  value(94, r(38)), value(101, 25170.0, "cm4"), value(96, 149.10, kCm2)}));
    const Entry pitch1 = {{121, 122}, r(58), "mm"}, pitch2 = {{121, 122}, r(59), "mm"};
    EXPECT_EQ(block(lines, "3#h3 T47 P 560X220X20"),
              (std::vector<Entry>{label(114), value(115, r(52)), label(116), value(117, r(57)), pitch1, pitch2,
                                  value(118, r(50) - 2 * r(55)), label(119), value(120, r(55))}));
    EXPECT_TRUE(hasLine(lines, "3" + textdot("T121 1 T122 2", 62, 3)));

    // Cleats of different sizes: one block each, named by legs, thickness and steel.
    EXPECT_TRUE(hasLine(lines, "3#h3 T49 100 X 140 X 10 , S 235"));
    EXPECT_TRUE(hasLine(lines, "3#h3 T50  90 X 140 X  9 , S 235"));
    const Entry topPitch = {{139, 122}, r(83), "mm"}, bottomPitch = {{139, 122}, r(107), "mm"};
    EXPECT_EQ(block(lines, "3#h3 T49"),
              (std::vector<Entry>{value(130, r(68)), value(141, r(69)), value(131, r(70)), value(142, r(71)),
                                  value(132, r(73)), value(203, r(74)), value(94, r(72)), value(135, r(75)),
                                  value(136, r(76)), label(137), value(138, r(77)), topPitch, label(148),
                                  value(149, r(92)), label(150), value(79, r(78))}));
    // The bottom cleat has no gauges: records 101 and 102 stand where 77 and 78 stand for
    // the top cleat (the bolts' distance from the end of the leg, the gap), and the
    // vertical shear check's end distance (118) has a line of its own.
    EXPECT_EQ(block(lines, "3#h3 T50"),
              (std::vector<Entry>{value(130, r(94)), value(141, r(95)), value(131, r(96)), value(142, r(97)),
                                  value(132, r(99)), value(203, r(100)), value(94, r(98)), label(137),
                                  value(138, r(101)), bottomPitch, label(148), value(149, r(116)), label(150),
                                  value(79, r(102)), label(137), value(140, r(118))}));
    EXPECT_FALSE(hasLine(lines, "3#h3 T48"));

    EXPECT_EQ(block(lines, "3#h3 T52"), (std::vector<Entry>{value(160, r(122)), value(162, r(268)),
                                                            value(163, r(178)), value(88, r(123), kStress)}));
    // Web-plate code 3: full-strength welds, one side.
    EXPECT_EQ(block(lines, "3#h3 T53"),
              (std::vector<Entry>{{{165, 166}, std::nullopt, ""}, value(160, r(124)), value(161, r(125))}));
    EXPECT_TRUE(hasLine(lines, "3   T165 ; T166"));
    EXPECT_EQ(block(lines, "3#h3 T51"),
              (std::vector<Entry>{label(168), label(169), label(171), value(172, r(127)), value(174, r(130)),
                                  label(175), value(176, r(129))}));
    EXPECT_EQ(block(lines, "3#h3 T54"),
              (std::vector<Entry>{value(177, r(175)), value(178, r(210)), label(179), value(180, r(176))}));

    // Bolts headed by their grades: 800 / 640 is 8.8, 1000 / 900 is 10.9.
    EXPECT_EQ(block(lines, "3#h3 T16 8.8"),
              (std::vector<Entry>{value(181, r(131), kMm2), value(182, r(133)), value(183, r(132)),
                                  value(184, r(136)), value(185, r(134)), value(186, r(135))}));
    EXPECT_EQ(block(lines, "3#h3 T56 10.9"),
              (std::vector<Entry>{value(181, r(145), kMm2), value(182, r(146)), value(183, r(147))}));
    EXPECT_EQ(block(lines, "3#h3 T57"),
              (std::vector<Entry>{value(90, r(162)), value(192, r(163)), value(92, r(165)), value(93, r(164)),
                                  label(195), label(197), value(198, r(169)), label(197), value(200, r(170))}));
    EXPECT_EQ(block(lines, "3#h3 T660"),
              (std::vector<Entry>{value(662, r(120)), value(663, r(209)), value(664, r(121))}));
    EXPECT_EQ(block(lines, "3#h2 T58"), (std::vector<Entry>{value(210, r(171), ""), value(211, r(269), ""),
                                                            value(212, r(172), ""), value(213, r(173), "")}));
    // No forces given, no axial force: the echo ends with the factors' spacer and its own.
    EXPECT_FALSE(hasLine(lines, "3#h2 T495"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 1].raw, "3T1");
    EXPECT_EQ(lines[lines.size() - 2].raw, "3T1");
}

TEST_F(EchoFixture, ValueLinesKeepTheirColumns)
{
    std::int32_t flag = 0;
    const auto lines = echoOfFile(kCleatedJoint, flag);
    for (size_t i = onlyLine(lines, "3#h2 T6"); i < lines.size(); ++i) {
        const ParsedLine& l = lines[i];
        if (!l.value || l.texts.empty())
            continue;
        const int t = l.texts.front();
        if (t >= 498 && t <= 504)
            continue;
        // Colon at column 65, the value's last digit at column 77.
        EXPECT_EQ(l.raw.find(':'), 65u) << l.raw;
        const size_t end = l.unit.empty() ? l.raw.size() : l.raw.size() - l.unit.size() - 1;
        EXPECT_EQ(end, 78u) << l.raw;
    }
}

// ---------------------------------------------------------------------------------
// Records set by hand (the fixture's joint: rolled beam, welded column, extended end
// plate with three rows, bolts in tension, EC3).

/// The headings of the optional parts that a note shows.
std::vector<std::string> optionalHeadings(const std::vector<ParsedLine>& lines)
{
    std::vector<std::string> found;
    for (const char* h : {"3#h3 T48", "3#h3 T49", "3#h3 T50", "3#h3 T358", "3#h3 T359", "3#h3 T52",
                          "3#h3 T53", "3#h3 T51", "3#h3 T54", "3#h3 T56", "3#h3 T57"})
        if (hasLine(lines, h))
            found.push_back(h + 5);
    return found;
}

void setCleats(int top, int bottom)
{
    codes(4) = top;
    codes(5) = bottom;
    const double dims[] = {100, 120, 12, 12, 10, 200, 190, 40, 10};  // corn_s(1..9)
    for (int k = 1; k <= 9; ++k) {
        corn_s(k) = dims[k - 1];
        corn_i(k) = dims[k - 1];
    }
    corn_i(8) = 110;  // records 101, 102 compare with 75, 76
    corn_i(9) = 105;
    general(147) = 110;
    general(148) = 105;
    for (int k : {124, 125, 149, 150})
        general(k) = 235.0;
    for (int k : {126, 127, 151, 152})
        general(k) = 360.0;
    soudure(2) = 7.0;
}

struct OptionalPartsCase {
    const char* what;
    int top, bottom;
    double bottomLegChange;  // added to record 94
    int column;
    std::vector<std::string> headings;
    std::vector<int> cleatRows;  // first texts of the materials rows after the column's
};
const OptionalPartsCase optionalPartsCases[] = {
    {"no optional parts", 0, 0, 0.0, 2, {}, {47, 16}},
    {"identical cleats echoed once", 1, 1, 0.0, 2, {"T48"}, {47, 48, 16}},
    {"one bottom leg 0.1 mm longer", 1, 1, 0.1, 2, {"T49", "T50"}, {47, 48, 16}},
    {"top cleat alone", 1, 0, 0.0, 2, {"T49"}, {47, 16}},
    {"cleats of code 3", 3, 3, 0.0, 2, {"T358", "T359"}, {47, 68, 69, 16}},
    {"bottom cleat of code 3 after a top cleat of code 1", 1, 3, 0.0, 2, {"T49"}, {47, 69, 16}},
};

class EchoOptionalParts : public EchoFixture, public ::testing::WithParamInterface<OptionalPartsCase> {};

TEST_P(EchoOptionalParts, OptionalPartsOnlyWhenTheJointHasThem)
{
    const OptionalPartsCase& c = GetParam();
    setCleats(c.top, c.bottom);
    corn_i(1) += c.bottomLegChange;
    codes(2) = c.column;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    expectLineRules(lines);
    EXPECT_EQ(optionalHeadings(lines), c.headings) << c.what;
    const size_t columnFlange = onlyLine(lines, "3" + textdot("T65", 23, 3));
    EXPECT_EQ(firstTexts(lines, columnFlange + 1, columnFlange + 1 + c.cleatRows.size()), c.cleatRows)
        << c.what;
    if (c.top == 3) {
        // With a column the beam-flange weld follows each cleat of code 3.
        EXPECT_EQ(block(lines, "3#h3 T358"),
                  (std::vector<Entry>{value(155, 120), value(156, 10), value(91, 190), label(158),
                                      value(159, 7.0)}))
            << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Joints, EchoOptionalParts, ::testing::ValuesIn(optionalPartsCases),
                         [](const auto& info) { return caseTestName(info.param.what); });

TEST_F(EchoFixture, CleatLegsOfDifferentSteelsListedLegByLeg)
{
    setCleats(1, 2);
    general(125) = 355.0;  // record 80, the top cleat's leg on the beam
    general(127) = 510.0;  // record 82
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    const size_t columnFlange = onlyLine(lines, "3" + textdot("T65", 23, 3));
    // Top cleat's two legs, then the bottom cleat's; no end-plate row, then the bolts;
    // this variant has no closing spacer.
    EXPECT_EQ(firstTexts(lines, columnFlange + 1, columnFlange + 10),
              (std::vector<int>{81, 82, 81, 83, 81, 82, 81, 83, 16}));
    EXPECT_EQ(rowValues(lines[columnFlange + 4].raw), (std::vector<double>{355.0, 510.0}));
    EXPECT_EQ(lines[columnFlange + 10].raw, "3T1");
    EXPECT_EQ(lines[columnFlange + 11].raw, "3#h2 T6");
}

TEST_F(EchoFixture, MemberAndBoltVariants)
{
    general(91) = 10.0 * kPi / 180.0;  // inclination 10 degrees, stored in radians
    param(2) = 4;                       // four bolt rows: three pitches
    general(102) = 50.0;
    general(103) = 100.0;
    general(104) = 90.0;
    general(105) = 80.0;
    general(177) = 1000.0;  // fub
    general(178) = 900.0;   // fyb
    general(175) = 0.0;     // no washers
    general[gen::weldDesign] = 2;  // throats optimised: no weld block
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    expectLineRules(lines);

    EXPECT_TRUE(hasLine(lines, "3#h3 T40 IPE 400"));
    EXPECT_EQ(lines[onlyLine(lines, "3" + textdot("T201", 62, 3))].value, 10.0);
    for (int i = 1; i <= 3; ++i) {
        const std::string label = "T121 " + std::to_string(i) + " T122 " + std::to_string(i + 1);
        EXPECT_EQ(lines[onlyLine(lines, "3" + textdot(label, 62, 3))].value, general(102 + i)) << label;
    }
    EXPECT_FALSE(hasLine(lines, "3" + textdot("T121 4 T122 5", 62, 3)));
    // Welded column: the weld throat in place of the root radius, no section name.
    EXPECT_TRUE(hasLine(lines, "3#h3 T41"));
    EXPECT_FALSE(hasLine(lines, "3#h3 T41 HEB 300"));
    EXPECT_EQ(block(lines, "3#h3 T16 10.9").size(), 6u);
    EXPECT_TRUE(hasLine(lines, "3" + textdot("T186", 62, 3)));
    EXPECT_FALSE(hasLine(lines, "3" + textdot("T187", 62, 3)));
    EXPECT_FALSE(hasLine(lines, "3#h3 T660"));
}

TEST_F(EchoFixture, DinPrintsItsMaterialNotesAndEachFactorByName)
{
    param(5) = 3;
    zub::moment::gamma(1) = 1.0;
    zub::moment::gamma(2) = 1.1;
    zub::moment::gamma(3) = 1.15;
    zub::moment::gamma(4) = 1.2;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    expectLineRules(lines);
    const size_t plate = onlyLine(lines, "3" + textdot("T47", 23, 3));
    EXPECT_EQ(lines[plate + 1].texts.front(), 16);
    EXPECT_EQ(lines[plate + 2].raw, "3T1");
    EXPECT_EQ(lines[plate + 3].raw, "1   T680");
    EXPECT_EQ(lines[plate + 4].raw, "1   T681");
    EXPECT_EQ(lines[plate + 5].raw, "1   T682");
    // The four factors the calculation takes, each by its name as the formulas name
    // them (gamma_M0 apart from gamma_M1), then the spacers of the block and the echo.
    // gamma_M0 below gamma_M1, as the program writes a DIN project: two lines say why.
    const size_t din = onlyLine(lines, "3#h2 T55");
    ASSERT_EQ(lines.size(), din + 10);
    const double factors[] = {1.0, 1.1, 1.15, 1.2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[din + 2 + k].texts.front(), 210 + k);
        EXPECT_EQ(lines[din + 2 + k].value, factors[k]);
    }
    EXPECT_EQ(lines[din + 6].raw, "3   T657");
    EXPECT_EQ(lines[din + 7].raw, "3   T658");
    EXPECT_EQ(lines[din + 8].raw, "3T1");
    EXPECT_EQ(lines[din + 9].raw, "3T1");
    EXPECT_FALSE(hasLine(lines, "3#h2 T58"));
}

struct ForcesCase {
    const char* what;
    int given, configuration, sign;
    double Nc1, nNc1;
    std::vector<int> texts;  // first texts from the forces heading to the end
    double Nc2 = 3.0;        // [kN] of the positive case
};

std::vector<ForcesCase> forcesCases()
{
    const std::vector<int> group = {502, 503, 504};
    auto groups = [&](std::initializer_list<int> labels) {
        std::vector<int> v;
        for (int l : labels) {
            v.push_back(l);
            v.insert(v.end(), group.begin(), group.end());
        }
        return v;
    };
    auto join = [](std::vector<std::vector<int>> parts) {
        std::vector<int> v;
        for (const auto& p : parts)
            v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    return {
        {"double-sided, both signs", 2, 2, 3, 0, 0,
         join({{495, 1, 496, 1}, groups({498, 499, 500, 501}), {1, 497, 1}, groups({498, 499, 500, 501}), {1}})},
        // A single-sided joint has no second column end of its own; forces given there
        // are taken all the same, and so listed, unless none is given.
        {"single-sided, positive", 2, 1, 1, 0, 0, join({{495, 1, 496, 1}, groups({498, 500, 501}), {1}})},
        {"single-sided, nothing at the second column end", 2, 1, 1, 0, 0,
         join({{495, 1, 496, 1}, groups({498, 500}), {1}}), 0.0},
        {"beam splice, negative", 2, 5, 2, 0, 0, join({{495, 1, 497, 1}, groups({498, 499}), {1}})},
        {"no forces, no axial force", 0, 1, 3, 0, 0, {}},
        // The calculation takes no force that is not given: the axial force in the file
        // is not echoed.
        {"no forces, an axial force in the file", 0, 1, 3, 12.5, -8, {}},
        {"axial force of the positive case", 1, 1, 3, 12.5, 0, {495, 1, 1, 496, 1, 500, 504, 1}},
        {"axial forces at both column ends", 1, 2, 2, 0, -8, {495, 1, 1, 497, 1, 500, 504, 501, 504, 1}},
    };
}

class EchoForces : public EchoFixture, public ::testing::WithParamInterface<ForcesCase> {};

TEST_P(EchoForces, DesignForcesByConfigurationAndMomentSign)
{
    const ForcesCase& c = GetParam();
    general[gen::givenForces] = c.given;
    param(1) = c.configuration;
    general[gen::momentSign] = c.sign;
    force(15) = c.Nc1;
    force(18) = c.Nc2;
    nforce(3) = c.nNc1;
    nforce(6) = -4.0;
    general(179) = 150.0;  // Mb1 [kNm]
    general(184) = 20.0;   // Vb2, held after Nb2
    general(189) = -6.0;   // Nb2 of the negative case, held before its Vb2
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    expectLineRules(lines);
    const size_t factorsEnd = onlyLine(lines, "3#h2 T58") + 7;
    EXPECT_EQ(firstTexts(lines, factorsEnd), c.texts.empty() ? std::vector<int>{1} : c.texts) << c.what;
    for (size_t i = factorsEnd; i < lines.size(); ++i) {
        const auto& l = lines[i];
        if (l.texts.empty() || l.texts.front() < 502 || l.texts.front() > 504)
            continue;
        EXPECT_EQ(l.raw.find(':'), 67u) << l.raw;  // colon at column 62 + 5
        EXPECT_EQ(l.unit, l.texts.front() == 502 ? "kNm" : "kN") << l.raw;
    }
    if (c.given == 2 && c.sign != 2) {
        EXPECT_EQ(lines[factorsEnd + 5].value, 150.0) << c.what;  // Mb1
    }
    if (c.configuration == 5) {
        // Second beam of the negative case: V then N.
        const size_t beam2 = factorsEnd + 8;
        EXPECT_EQ(lines[beam2].texts.front(), 499);
        EXPECT_EQ(lines[beam2 + 3].value, -6.0) << c.what;
    }
    if (c.given != 0 && c.Nc1 != 0.0) {
        EXPECT_EQ(lines[factorsEnd + 6].value, 12.5) << c.what;
    }
    if (c.given != 0 && c.nNc1 != 0.0) {
        EXPECT_EQ(lines[factorsEnd + 6].value, -8.0) << c.what;
        EXPECT_EQ(lines[factorsEnd + 8].value, -4.0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, EchoForces, ::testing::ValuesIn(forcesCases()),
                         [](const auto& info) { return caseTestName(info.param.what); });

class EchoShearArea : public EchoFixture, public ::testing::WithParamInterface<double> {};

TEST_P(EchoShearArea, ColumnWithoutShearAreaStopsTheNote)
{
    const double Avc = GetParam();
    param(1) = 3;         // at the column end
    general(97) = 250.0;  // record 48, distance to the column end
    pdabout(8) = 80.0;    // record 52, the end plate's projection: not printed here
    sorties(1) = Avc;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    EXPECT_EQ(flag, 1) << Avc;
    EXPECT_TRUE(noteFile.isOpen());
    const auto lines = finishedNote();
    ASSERT_GE(lines.size(), 3u);
    // The note ends with the column's area and the column-end lines.
    EXPECT_EQ(lines[lines.size() - 3].texts.front(), 96);
    EXPECT_EQ(lines[lines.size() - 2].raw, "3   T99");
    EXPECT_EQ(lines.back().texts.front(), 100);
    EXPECT_EQ(lines.back().value, 250.0);
    EXPECT_FALSE(hasLine(lines, "3#h3 T47"));
    protocol::close();
    std::string bytes;
    ASSERT_TRUE(readFileBytes(findFileNoCase(dir.string(), "PROTOCOL.OUT"), bytes));
    // The reason, then the line of the inputs it comes from.
    std::string expected = "1P440";
    expected.resize(81, ' ');
    EXPECT_EQ(bytes, expected + "\n 1   P842\n") << Avc;
}

INSTANTIATE_TEST_SUITE_P(Areas, EchoShearArea, ::testing::Values(0.0, -12.0),
                         [](const auto& info) { return std::string(info.param == 0.0 ? "Zero" : "Negative"); });

TEST_F(EchoFixture, JointWithoutColumnSkipsTheShearAreaCheck)
{
    codes(2) = 0;
    sorties(1) = 0.0;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    EXPECT_EQ(flag, 0);
    const auto lines = finishedNote();
    EXPECT_FALSE(hasLine(lines, "3#h3 T41"));
    EXPECT_TRUE(hasLine(lines, "3#h3 T47 EP 20"));
}

}  // namespace

// A stored text field is filled to its end with blanks or with bytes the reader never
// wrote (zero): neither reaches the note, a zero inside the text reads as a blank, and
// the markup's own characters are escaped.
TEST(EchoStoredText, FillGoesZerosReadAsBlanksMarkupEscaped)
{
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string stored;
        std::string expected;
    } cases[] = {
        {"blank fill", "IPE 360"s + std::string(73, ' '), "IPE 360"},
        {"zero fill", "HEB 300"s + std::string(18, '\0'), "HEB 300"},
        {"blanks and zeros mixed at the end", "Hall B \0 \0\0  \0"s, "Hall B"},
        {"zero inside the text", "A\0B"s + std::string(5, '\0'), "A B"},
        {"markup escaped", "Frame {B}\\1 "s, "Frame \\'7bB\\'7d\\'5c1"},
        {"nothing but fill", std::string(25, '\0') + "   ", ""},
        {"empty field", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedText(c.stored), c.expected) << c.what;
}
