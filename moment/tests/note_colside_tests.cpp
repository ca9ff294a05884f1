// Calculation note: the column-side chapter of a moment-sign pass (web panel in shear,
// web in compression, column flange in bending with its stiffened rows, resistance and
// stiffness, web in tension).
//
// Output text n reads "T<n>". The records are set by hand so that report entry k,
// once in the note's units, holds k + 0.25: each value the note prints then names the
// entry it came from, and a value converted twice (or not at all) names none. Entries
// that the chapter converts from N to kN (or N mm to N m) are stored as (k + 0.25) /
// 0.001, as the components leave them. The expected entries are read off the note's
// layout tables.
#include "note/notewriters.h"
#include "notetestkit.h"

#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "note/linegen.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace zub;
using namespace zub::moment;
using namespace zub::moment::test;

namespace {

/// Whether the chapter converts entry k from N (N mm) into kN (N m): the forces and
/// plastic moments of the column-side components, by the kind of connection.
bool convertedByTheChapter(int k, bool endPlate)
{
    const auto in = [k](int first, int last) { return k >= first && k <= last; };
    if (in(3, 5) || k == 12 || k == 18 || k == 20 || k == 22 || in(67, 69) || k == 72)
        return true;
    if (endPlate)
        return in(181, 237) || in(541, 597) || in(601, 657) || in(661, 717) || in(721, 777) || in(781, 837)
               || in(841, 897) || in(961, 1017);
    return in(188, 194) || in(196, 197);
}

/// What entry k prints as: k + 0.25 (the shear area, printed in cm2, likewise).
double printed(int k) { return k + 0.25; }

/// The numbers a line prints: after its last "=", or every number of a table row.
std::vector<double> numbersOf(const std::string& raw)
{
    std::vector<double> v;
    const size_t eq = raw.rfind('=');
    if (eq == std::string::npos && raw.find(':') != std::string::npos)
        return v;  // a heading with a colon prints no value
    std::istringstream rest(eq == std::string::npos ? raw.substr(1) : raw.substr(eq + 1));
    for (std::string token; rest >> token;)
        if (token.find('.') != std::string::npos)
            if (const auto x = parseReal(token))
                v.push_back(*x);
    return v;
}

/// The values the chapter printed, in order, from the "basic components" heading on.
std::vector<double> valuesOf(const std::vector<ParsedLine>& lines, size_t from = 0)
{
    std::vector<double> v;
    for (size_t i = from; i < lines.size(); ++i)
        for (double x : numbersOf(lines[i].raw))
            v.push_back(x);
    return v;
}

/// The values that entries print, in the given order.
std::vector<double> entries(std::initializer_list<int> ks)
{
    std::vector<double> v;
    for (int k : ks)
        v.push_back(printed(k));
    return v;
}

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

size_t find(const std::vector<ParsedLine>& lines, const std::string& start, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].raw == start || lines[i].raw.rfind(start + " ", 0) == 0)
            return i;
    return lines.size();
}

/// A note line as `lgen` writes it.
std::string noteLine(int level, std::initializer_list<NotePiece> pieces)
{
    return std::to_string(level) + lgenText(pieces);
}

bool has(const std::vector<ParsedLine>& lines, const std::string& start) { return find(lines, start) < lines.size(); }

class ColumnSideFixture : public NoteFixture {
protected:
    void SetUp() override
    {
        NoteFixture::SetUp();
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        for (int n = 1; n <= 24; ++n)
            logique(n) = n <= 4 ? 1 : 0;  // the four column-side components
        for (int n = 1; n <= 5; ++n)
            raid2(n) = 0;
        raid1.rowsAbove = 0;
        param(1) = 1;  // single-sided beam to column
        codes(4) = codes(5) = codes(7) = codes(9) = 0;
        general[gen::givenForces] = 0;
        general[gen::weldSignState] = 0;
    }

    /// Fills the entries the chapter may print, then writes the chapter.
    std::vector<ParsedLine> chapter()
    {
        const bool endPlate = codes(3) != 0;
        for (int k = 1; k <= 1100; ++k)
            sorties(k) = convertedByTheChapter(k, endPlate) ? printed(k) / 0.001 : printed(k);
        sorties(1) = 100.0 * printed(1);  // Avc [mm2]
        for (const auto& [entry, raw] : overrides)
            sorties(entry) = raw;
        flag = 0;
        out_result1(flag);
        auto lines = finishedNote();
        expectLineRules(lines);
        const size_t start = find(lines, "3#h2 T7");
        EXPECT_LT(start, lines.size());
        return {lines.begin() + static_cast<long>(std::min(start, lines.size())), lines.end()};
    }

public:
    std::vector<std::pair<int, double>> overrides;  //!< raw values set after the fill
    std::int32_t flag = 0;
};

// ---------------------------------------------------------------------------------
// Which sections and which values, by connection and stiffeners.

const std::vector<double> kPanel = entries({1, 2, 4, 5, 6});
// The web in compression: omega, sigma and what it follows from (z, F, W, the bending
// part, h, tfc, s: none of them set here), kwc, the slenderness 66.25, the resistance
// before plate buckling, then the reduction (66.25 - 0.22) / 66.25² = 0.015, printed
// 0.02, and the reduced resistance, FcwcRd and k2.
const std::vector<double> kCompressionTail = entries({63, 64}) + std::vector<double>(7, 0.0) +
                                             entries({65, 66, 68}) + std::vector<double>{0.02} +
                                             entries({67, 69, 70});

struct SectionCase {
    const char* name;
    std::function<void(ColumnSideFixture&)> setup;
    std::vector<double> values;        //!< the values of the chapter, in order, from its start
    bool complete;                     //!< whether they are all of its values
    std::vector<std::string> present;  //!< lines (by their start) the chapter has
    std::vector<std::string> absent;   //!< and lines it must not have
};

const SectionCase kSectionCases[] = {
    {"welded joint: beff ( Form. J.17 ), flange k and FtfcRd, web beff, rho, FtwcRd, k4",
     [](ColumnSideFixture& f) {
         codes(3) = 0;
         f.overrides = {{197, 1000.0}};  // least resistance 1 kN: the flange is strong enough
     },
     kPanel + entries({61}) + kCompressionTail + entries({181, 196, 83, 71, 72, 73}), true,
     {"3#h3 T11", "3#h3 T12", "3#h3 T14", "3#h3 T13", "3" + textdottext("T240", "( Form. J.17 )", 53, 3)},
     {"3#h4 T37", "3#h4 T256", "1      T8"}},
    {"welded joint stiffened on the tension side: no flange, no web in tension",
     [](ColumnSideFixture&) {
         codes(3) = 0;
         codes(9) = 2;
         raid2(2) = 1;
     },
     kPanel + entries({61}) + kCompressionTail, true, {"3#h3 T12"}, {"3#h3 T14", "3#h3 T13"}},
    {"flange cleats: beff ( Form. J.21 ), the cleat's T-stub at level 3, k3, web with rho",
     [](ColumnSideFixture&) {
         codes(3) = 0;
         codes(4) = 1;
         codes(5) = 1;
         param(1) = 2;
     },
     kPanel + entries({61}) + kCompressionTail
         + entries({8, 9, 10, 11, 7, 243, 241, 186, 187, 22, 188, 189, 191, 192, 193, 194, 195, 71, 72, 73}),
     true, {"3" + textdottext("T240", "( Form. J.21 )", 53, 3), "3   => T312", noteLine(3, {ltext("( Form. J.4 - J.5 - J.6 )", 40, 15)})},
     {"3      T295"}},
    {"flange cleats with backing plates at the column end: MbpRd and ( Form. J.9 )",
     [](ColumnSideFixture&) {
         codes(3) = 0;
         codes(4) = 1;
         codes(5) = 1;
         codes(7) = 1;
         param(1) = 3;
     },
     kPanel + entries({61}) + kCompressionTail
         + entries({8, 9, 10, 11, 7, 243, 244, 241, 242, 245, 255, 186, 187, 22, 188, 189, 190, 191, 192, 193, 194,
                    195, 71, 72, 73}),
     true, {noteLine(4, {ltext("( Form. J.10 )", 14, 6)}), noteLine(3, {ltext("( Form. J.9 - J.5 - J.6 )", 40, 15)})}, {}},
    {"stiffener code 5 with given forces: MplfcRd and how beta follows; no web in compression",
     [](ColumnSideFixture&) {
         codes(9) = 5;
         raid2(1) = raid2(2) = raid2(4) = 1;
         general[gen::givenForces] = 1;
         param(3) = 1;
         panelsources(1) = 100.0e6;  // the beam moment beta came from [N mm]
     },
     // beta, then the forces it came from: Mb1 100 kNm, the others 0 here
     entries({1, 2}) + std::vector<double>{100, 0, 0, 0, 0, 0, 0} + entries({3, 4, 5, 6}), false,
     {"4   T227", "4      T228", "4      T232", "4" + textdot("T224", 52, 3)},
     {"3#h3 T12"}},
    {"panel stiffened against shear (code 3): no panel section",
     [](ColumnSideFixture&) {
         codes(9) = 3;
         raid2(3) = 1;
     },
     {}, false, {"3#h3 T12", "3#h3 T14", "3#h3 T13"}, {"3#h3 T11"}},
    {"beta 0: no panel section, also with the component on",
     [](ColumnSideFixture& f) { f.overrides = {{2, 0.0}}; }, {}, false, {"3#h3 T12"}, {"3#h3 T11"}},
    {"components off (column on its weak axis): headings only",
     [](ColumnSideFixture&) {
         for (int n = 1; n <= 4; ++n)
             logique(n) = 0;
     },
     {}, true, {"3#h2 T7"}, {"3#h3 T11", "3#h3 T12", "3#h3 T14", "3#h3 T13"}},
};

class ColumnSideSections : public ColumnSideFixture, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(ColumnSideSections, SectionsAndValuesByConnection)
{
    const SectionCase& c = GetParam();
    c.setup(*this);
    const auto lines = chapter();
    EXPECT_EQ(flag, 0);
    auto values = valuesOf(lines);
    if (!c.complete && values.size() > c.values.size())
        values.resize(c.values.size());
    EXPECT_EQ(values, c.values);
    for (const auto& s : c.present)
        EXPECT_TRUE(has(lines, s)) << s;
    for (const auto& s : c.absent)
        EXPECT_FALSE(has(lines, s)) << s;
}

INSTANTIATE_TEST_SUITE_P(Connections, ColumnSideSections, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return caseTestName(info.param.name); });

TEST_F(ColumnSideFixture, EndPlateRowsGroupsAndStiffness)
{
    // Three bolt rows, two taken by the assembly; the flange and the web have a
    // resistance for the group of rows 1 and 2.
    param(2) = 3;
    param(3) = 2;
    const auto lines = chapter();
    EXPECT_EQ(flag, 0);
    const int g12 = 1;   // the component's number of group (1, 2) in its length tables
    const int p12 = 11;  // the row-group number of (1, 2)
    const auto expected =
        kPanel + entries({61, 62, 21}) + kCompressionTail
        // geometry, patterns, row 1, the group table
        + entries({8, 9, 10, 11, 7, 243, 241, 245, 255, 300 + g12, 360 + g12})
        // BtRd, rows 1 and 2 within nt, the group: sigma, kfc, Mpl1, Mpl2, F1, F2, F3, FtRd
        + entries({22, 421, 481, 541, 601, 661, 721, 12, 181, 422, 482, 542, 602, 662, 722, 12, 182})
        + entries({420 + p12, 480 + p12, 540 + p12, 600 + p12, 660 + p12, 720 + p12}) + std::vector<double>{2 * printed(12)}
        + entries({180 + p12})
        // beff and k3 of all three rows
        + entries({265, 266, 267, 275, 276, 277})
        // web in tension: rho and FtwcRd of rows 1, 2 and of the group, k4 of all rows
        + entries({901, 841, 902, 842, 900 + p12, 840 + p12, 73, 74, 75});
    EXPECT_EQ(valuesOf(lines), expected);

    // Headings and labels of the T-stub blocks, in the order of the layout.
    EXPECT_TRUE(has(lines, "3   1) T257"));
    EXPECT_TRUE(has(lines, "3   2) T258"));
    EXPECT_TRUE(has(lines, "3   *  T260 1"));
    EXPECT_TRUE(has(lines, "3   *  T262 1 T263 2"));
    EXPECT_TRUE(has(lines, "3" + textdottext("T315", "( Table 6.5.3 )", 53, 3) + " " + textequ("BtRd", 8) + " "
                               + realtotext(printed(22), 11, 2) + " kN"));
    // The symbol of a group apart from its "=", which stands in the column of the others.
    EXPECT_TRUE(has(lines, "3" + textdot("T36", 47, 6) + " " + textequ("FtRd(1,2)", 11) + " "
                               + realtotext(printed(191), 11, 2) + " kN"));
    EXPECT_TRUE(has(lines, "3" + textdot("T260 3", 48, 6) + " " + textequ("k4(3)", 10) + " "
                               + realtotext(printed(75), 11, 2) + " mm"));
    EXPECT_EQ(find(lines, "3   *  T260 3"), lines.size()) << "no resistance block beyond nt";
    // The last column of the group table keeps all digits of its length.
    const size_t table = find(lines, "3" + std::string(21, ' ') + "T262");
    ASSERT_LT(table + 4, lines.size());
    EXPECT_EQ(lines[table + 4].raw.substr(lines[table + 4].raw.size() - 6), "361.25");
}

struct WithoutGroupsCase {
    const char* name;
    int configuration, model, backing, alternative;
    std::vector<std::string> present, absent;
};

std::vector<WithoutGroupsCase> withoutGroupsCases()
{
    return {
        {"column end: e1 patterns, rows 1 and 2 headed by texts 296 and 297", 3, 1, 0, 0,
         {"4" + std::string(11, ' ') + "T294 " + textdot(": Pi m + 2 e1", 40),
          "4" + std::string(11, ' ') + "T294 " + textdot(": 2 m + 0.625 e + e1", 40), "3      T296 :",
          "3      T297 :"},
         {"3   1) T257", "3   2) T258", "3      T295 :"}},
        {"DIN: the bolt resistance with its DIN reference", 1, 3, 0, 0,
         {"3" + textdottext("T315", "( DIN 18800-1 (809))", 53, 3)}, {}},
        {"backing plates: MbpRd of a row at level 3, ( Form. J.9 )", 1, 1, 1, 0,
         {"3" + textdot("T318", 50, 6), noteLine(3, {ltext("( Form. J.9 - J.5 - J.6 )", 40, 15)})}, {noteLine(4, {ltext("( Form. J.10 )", 14, 15)})}},
        {"alternative T-stub with backing plates: ( Form. J.12 )", 1, 1, 1, 1,
         {noteLine(3, {ltext("( Form. J.12 - J.5 - J.6 )", 40, 15)})}, {}},
        {"alternative T-stub: ( Form. J.11 )", 1, 1, 0, 1, {noteLine(3, {ltext("( Form. J.11 - J.5 - J.6 )", 40, 15)})}, {}},
    };
}

class ColumnSideWithoutGroups : public ColumnSideFixture, public ::testing::WithParamInterface<WithoutGroupsCase> {};

TEST_P(ColumnSideWithoutGroups, EndPlateWithoutGroupsAndItsVariants)
{
    const WithoutGroupsCase& c = GetParam();
    param(1) = c.configuration;
    param(5) = c.model;
    codes(7) = c.backing;
    logique(22) = c.alternative;
    for (int p = 11; p <= 57; ++p)
        overrides.push_back({180 + p, -1.0});  // no group has a flange resistance
    const auto lines = chapter();
    for (const auto& s : c.present)
        EXPECT_TRUE(has(lines, s)) << s;
    for (const auto& s : c.absent)
        EXPECT_FALSE(has(lines, s)) << s;
    overrides.clear();
}

INSTANTIATE_TEST_SUITE_P(Variants, ColumnSideWithoutGroups, ::testing::ValuesIn(withoutGroupsCases()),
                         [](const auto& info) { return caseTestName(info.param.name); });

struct WeakFlangeCase {
    const char* name;
    double FtfcRd, least;  // [N]
    bool stops;
};
const WeakFlangeCase weakFlangeCases[] = {
    {"150 kN against a least resistance of 180 kN", 150000.0, 180000.0, true},
    {"equal values pass", 180000.0, 180000.0, false},
};

class ColumnSideWeakFlange : public ColumnSideFixture, public ::testing::WithParamInterface<WeakFlangeCase> {};

TEST_P(ColumnSideWeakFlange, WeakWeldedColumnFlangeStopsTheNote)
{
    const WeakFlangeCase& c = GetParam();
    codes(3) = 0;
    codes(9) = 15;  // the flange is written as not stiffened on the compression side
    raid2(1) = 1;
    overrides = {{196, c.FtfcRd}, {197, c.least}};
    const auto lines = chapter();
    EXPECT_EQ(raid2(1), 1) << "the compression stiffener flag is given back";
    EXPECT_EQ(flag, c.stops ? 1 : 0);
    EXPECT_EQ(has(lines, "3#h3 T13"), !c.stops);
    protocol::close();
    std::string protocolText;
    readFileBytes(findFileNoCase(dir.string(), "PROTOCOL.OUT"), protocolText);
    if (!c.stops) {
        EXPECT_EQ(protocolText.find("P30"), std::string::npos);
        return;
    }
    // FtfcRd 150.00 and the least resistance 180.00 kN, the consequence, the stop.
    ASSERT_GE(lines.size(), 5u);
    const size_t n = lines.size();
    EXPECT_EQ(lines[n - 4].raw, " 9******* OUTPUT2 30 (NON TESTE) ******");
    EXPECT_EQ(lines[n - 5].raw, "3" + textdottext("T36", "( Form. J.28 )", 53, 3) + " " + textequ("FtfcRd", 8)
                                    + " " + realtotext(150.0, 11, 2) + " kN");
    EXPECT_EQ(lines[n - 3].raw, "3" + textdot("T310", 53, 3) + " " + textequ("FtfcRd", 8) + " "
                                    + realtotext(180.0, 11, 2) + " kN");
    EXPECT_EQ(lines[n - 2].raw, "3      => T311");
    EXPECT_EQ(lines[n - 1].raw, "1      T8");
    std::vector<std::string> protocolLines;
    for (const auto& l : splitLines(protocolText))
        protocolLines.emplace_back(trim(l));
    // The reasons, then the line of the inputs they come from.
    EXPECT_EQ(protocolLines, (std::vector<std::string>{"1P302", "1P303", "1P304", "1   P842"}));
}

INSTANTIATE_TEST_SUITE_P(Resistances, ColumnSideWeakFlange, ::testing::ValuesIn(weakFlangeCases),
                         [](const auto& info) { return caseTestName(info.param.name); });

// ---------------------------------------------------------------------------------
// Column flange stiffened on the tension side: the rows from the top of the column down.

struct StiffenedCase {
    const char* name;
    int n, rs, configuration;
    bool compressionStiffener;
    std::vector<int> rowLabels;     //!< R(k) lines of the effective lengths, in order
    std::vector<double> lengths;    //!< values from the effective-length heading to "2)"
};

const StiffenedCase kStiffenedCases[] = {
    {"stiffener above the first row (rs = 0): row 1 below it, then the stretch 2 to 3", 3, 0, 1, false, {1},
     entries({126, 127, 128, 129, 130, 245, 255, 246, 256})},
    {"n = 4, rs = 2: row 1, row 2 above and row 3 below the stiffener, row 4", 4, 2, 1, false, {1, 2, 3, 4},
     entries({243, 241, 245, 255, 121, 122, 123, 124, 125, 246, 256, 126, 127, 128, 129, 130, 247, 257, 248, 258})},
    {"n = 5, rs = 2 with a compression stiffener: row 4 alone, row 5 next to that stiffener", 5, 2, 1, true,
     {1, 2, 3, 4, 5},
     entries({243, 241, 245, 255, 121, 122, 123, 124, 125, 246, 256, 126, 127, 128, 129, 130, 247, 257, 248, 258,
              131, 132, 133, 134, 135, 249, 259})},
    {"n = 3, rs = 2 with a compression stiffener: row 3 between the stiffeners", 3, 2, 1, true, {1, 2, 3},
     entries({243, 241, 245, 255, 121, 122, 123, 124, 125, 246, 256, 126, 127, 128, 129, 130, 131, 132, 133, 134,
              135, 247, 257})},
    {"rs = 1 at the column end: the first row is two T-stubs", 3, 1, 3, false, {1, 2, 3},
     entries({121, 122, 123, 124, 125, 285, 287, 241, 242, 156, 157, 158, 286, 288, 243, 244, 126, 127, 128, 129,
              130, 246, 256, 247, 257})},
};

class ColumnSideStiffened : public ColumnSideFixture, public ::testing::WithParamInterface<StiffenedCase> {};

TEST_P(ColumnSideStiffened, StiffenedColumnFlangeRows)
{
    const StiffenedCase& c = GetParam();
    param(1) = c.configuration;
    param(2) = c.n;
    param(3) = c.n;
    raid1.rowsAbove = c.rs;
    raid2(2) = 1;
    raid2(1) = c.compressionStiffener ? 1 : 0;
    codes(9) = c.compressionStiffener ? 5 : 2;
    const auto lines = chapter();
    const size_t from = find(lines, "3#h4 T256");
    const size_t to = find(lines, "3   2) T258", from);
    ASSERT_LT(to, lines.size());
    std::vector<int> labels;
    std::vector<ParsedLine> part(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
    for (const auto& l : part)
        if (l.raw.rfind("3   *  T260 ", 0) == 0)
            labels.push_back(std::stoi(l.raw.substr(12)));
    EXPECT_EQ(labels, c.rowLabels);
    EXPECT_EQ(valuesOf(part), c.lengths);
    // The alpha factors of the rows next to the stiffeners head the row groups.
    std::vector<double> alphas;
    for (size_t i = to; i < lines.size() && lines[i].raw.find("T262") == std::string::npos; ++i)
        for (double x : numbersOf(lines[i].raw))
            alphas.push_back(x);
    auto expected = c.rs > 0 ? entries({125, 130}) : entries({130});
    if (c.compressionStiffener)
        expected.push_back(printed(135));
    EXPECT_EQ(alphas, expected);
}

INSTANTIATE_TEST_SUITE_P(Stiffeners, ColumnSideStiffened, ::testing::ValuesIn(kStiffenedCases),
                         [](const auto& info) { return caseTestName(info.param.name); });

TEST_F(ColumnSideFixture, FirstRowAtTheColumnEndHeldByTheStiffenerResistsAsTwoTStubs)
{
    param(1) = 3;
    param(2) = 2;
    param(3) = 2;
    raid1.rowsAbove = 1;
    raid2(2) = 1;
    codes(9) = 2;
    for (int p = 11; p <= 57; ++p)
        if (p != 56 && p != 57)
            overrides.push_back({180 + p, -1.0});
    const auto lines = chapter();
    const size_t row1 = find(lines, "3   *  T260 1", find(lines, "3#h4 T36"));
    const size_t row2 = find(lines, "3   *  T260 2", row1);
    ASSERT_LT(row2, lines.size());
    const std::vector<ParsedLine> block(lines.begin() + static_cast<long>(row1), lines.begin() + static_cast<long>(row2));
    EXPECT_EQ(valuesOf(block), entries({596, 656, 716, 776, 12, 597, 657, 717, 777, 12, 181}));
    EXPECT_TRUE(has(block, "3      * T332"));
    EXPECT_TRUE(has(block, "3      * T331"));
    EXPECT_EQ(std::count_if(block.begin(), block.end(),
                            [](const ParsedLine& l) { return l.raw == noteLine(3, {ltext("( Form. J.4 - J.5 - J.6 )", 40, 15)}); }),
              2);
}

TEST_F(ColumnSideFixture, CompressionStiffenerThatDoesNotHoldTheFlange)
{
    // Stiffener code 20: no web in compression; the flange is written without the
    // compression stiffener, which the later chapters see again.
    codes(9) = 20;
    raid2(1) = raid2(2) = 1;
    codes(3) = 1;
    param(2) = 2;
    param(3) = 2;
    raid1.rowsAbove = 0;
    const auto lines = chapter();
    EXPECT_FALSE(has(lines, "3#h3 T12"));
    EXPECT_TRUE(has(lines, "3#h3 T14"));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const ParsedLine& l) { return l.raw.find("9*******") != std::string::npos; }));
    const auto values = valuesOf(lines);
    EXPECT_EQ(std::count(values.begin(), values.end(), printed(135)), 0) << "no row next to a compression stiffener";
    EXPECT_EQ(raid2(1), 1);
}

TEST_F(ColumnSideFixture, ConvertedOncePerPass)
{
    // A resistance of 123456.7 N prints as 123.46 kN; the record keeps the converted
    // value, which the end-plate and assembly chapters of the pass print as it stands.
    codes(3) = 0;
    overrides = {{4, 123456.7}, {197, 0.0}};
    const auto lines = chapter();
    EXPECT_TRUE(has(lines, "3" + textdot("T225", 53, 3) + " " + textequ("VwpRd", 8) + "      123.46 kN"));
    EXPECT_NEAR(sorties(4), 123.4567, 1e-9);
    // A shear area of 3456 mm2 prints as 34.56 cm2.
    TearDown();
    SetUp();
    overrides = {{1, 3456.0}};
    codes(3) = 0;
    overrides.push_back({197, 0.0});
    const auto again = chapter();
    EXPECT_TRUE(has(again, "3" + textdot("T221", 53, 3) + " " + textequ("Avc", 8) + "       34.56 cm\xB2"));
}

}  // namespace
