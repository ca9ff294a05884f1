// Calculation note: head and joint description, column-side chapter frame, reference
// numbering and bibliography, written from working records set by hand.
//
// Every output text n reads "T<n>", so a parsed note line tells which texts it prints;
// the expected order of texts below is read off the note's layout tables, and every
// value is checked against the record that it prints.
#include "note/notewriters.h"
#include "notetestkit.h"

#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/references.h"
#include "note/rowgroupflags.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zub;
using namespace zub::moment;

namespace {

using namespace zub::moment::test;

// ---------------------------------------------------------------------------------

TEST_F(NoteFixture, HeadAndJointDescriptionInOrder)
{
    codes(7) = 1;  // backing plates
    general.setText(gen::backingText, gen::backingText + 24, "BP 10");
    sorties(2281) = 8446.0;     // mm2
    sorties(2282) = 14910.0;    // mm2
    sorties(2283) = 231.3e6;    // mm4
    sorties(2284) = 251.7e6;    // mm4
    std::int32_t flag = 0;
    outdata("/app/", dir.string() + "/", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(noteFile.isOpen());

    // Section values are held in cm2 and cm4 from here on.
    EXPECT_NEAR(sorties(2281), 84.46, 1e-9);
    EXPECT_NEAR(sorties(2282), 149.10, 1e-9);
    EXPECT_NEAR(sorties(2283), 23130.0, 1e-6);
    EXPECT_NEAR(sorties(2284), 25170.0, 1e-6);

    const auto lines = finishedNote();
    expectLineRules(lines);
    // Title block, project block (design procedure 2 prints text 492, corrosive
    // environment 1 text 489, unbraced frame text 527), joint description.
    const std::vector<int> expected = {
        3, 4, 0, 1, 478, 1, 1, 479, 1,
        480, 481, 482, 483, 484, 485, 1, 490, 1, 486, 525, 1, 487, 1,
        40, 41, 42, 1, 52, 1};
    // The echo of the input follows the head at level 3.
    ASSERT_GT(lines.size(), expected.size());
    ASSERT_EQ(firstTexts(lines, 0, expected.size()), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i].level, i + 1 == expected.size() ? 2 : 1) << lines[i].raw;
    EXPECT_EQ(lines[expected.size()].raw, "3#h2 T5");

    EXPECT_EQ(lines[0].raw, "1#h0 #c #blue #b1 T3");
    EXPECT_EQ(lines[2].raw, "1#0 #black #b0");
    EXPECT_EQ(lines[4].raw, "1#h1 T478");
    // Project block: the colon of every label at column 30 + 3 of its piece, the value
    // after the tab; every line sets the same tabs, so that the corrosion and bracing
    // lines stand in the columns of the others.
    const std::string tabs = "1#SetTabs,FI=-72,LI=72,TL=72 ";
    const struct { size_t line; const char* label; const char* value; } project[] = {
        {9, "T480", "Hall 4, frame B"},   {10, "T481", "Second line"},
        {11, "T482", "J1"},               {12, "T483", "ID-7"},
        {13, "T484", "A. Engineer"},      {14, "T485", "12.12.2026"},
        {16, "T490", "T492"},             {18, "T486", "T489"},
        {19, "T525", "T527"},
    };
    for (const auto& p : project) {
        const std::string& head = tabs;
        const std::string label = textdot(p.label, 30, 3);
        ASSERT_EQ(label.size(), 33u);
        EXPECT_EQ(lines[p.line].raw, head + label + " #t " + p.value);
        EXPECT_EQ(lines[p.line].raw.find(':'), head.size() + 32) << lines[p.line].raw;
    }
    // Joint description: 25-character label fields indented by 3.
    EXPECT_EQ(lines[23].raw, "1   T40                       IPE 400");
    EXPECT_EQ(lines[24].raw, "1   T41                       T39");
    EXPECT_EQ(lines[25].raw, "1   T42                       EP 20");
    EXPECT_EQ(lines[27].raw, "1   T52                       BP 10");
    EXPECT_EQ(lines[28].raw, "2T1");
}

struct DescriptionCase {
    const char* what;
    int beam, column, plate, rowVariant, topCleat, bottomCleat, boltsTension, backing, webPlates;
    std::vector<int> description;  // first texts after the heading's spacer
};
const DescriptionCase descriptionCases[] = {
    {"welded beam, rolled column, flush plate", 2, 1, 3, 0, 0, 0, 1, 0, 0, {40, 41, 43, 1}},
    {"plate code 2 is flush", 1, 1, 2, 0, 0, 0, 1, 0, 0, {40, 41, 43, 1}},
    {"stiffened extension", 1, 1, 1, 1, 0, 0, 1, 0, 0, {40, 41, 42, 1}},
    {"welded joint", 1, 1, 0, 0, 0, 0, 0, 0, 0, {40, 41, 46, 1}},
    {"flange cleats with bolts in tension", 1, 1, 0, 0, 1, 1, 1, 0, 0, {40, 41, 45, 1}},
    {"flange cleats, no bolts in tension", 1, 1, 0, 0, 1, 2, 0, 0, 0, {40, 41, 45, 46, 1}},
    {"both cleats of code 3", 1, 1, 0, 0, 3, 3, 0, 0, 0, {40, 41, 45, 1}},
    {"web plates only", 1, 1, 1, 0, 0, 0, 1, 0, 1, {40, 41, 42, 1, 53, 1}},
    {"no plates, no level-2 spacer", 1, 1, 1, 0, 0, 0, 1, 0, 0, {40, 41, 42, 1}},
};

class NoteDescription : public NoteFixture, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(NoteDescription, JointDescriptionVariants)
{
    const DescriptionCase& c = GetParam();
    codes(1) = c.beam;
    codes(2) = c.column;
    codes(3) = c.plate;
    general[gen::rowVariant] = c.rowVariant;
    codes(4) = c.topCleat;
    codes(5) = c.bottomCleat;
    general[gen::boltsTension] = c.boltsTension;
    codes(7) = c.backing;
    codes(8) = c.webPlates;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    expectLineRules(lines);
    const size_t end = 23 + c.description.size();  // the echo follows
    ASSERT_GT(lines.size(), end) << c.what;
    EXPECT_EQ(firstTexts(lines, 23, end), c.description) << c.what;
    const bool plates = c.backing != 0 || c.webPlates != 0;
    EXPECT_EQ(lines[end - 1].level, plates ? 2 : 1) << c.what;
    EXPECT_EQ(lines[end].raw, "3#h2 T5") << c.what;
    if (c.rowVariant != 0) {
        EXPECT_EQ(lines[25].raw, "1   T42                       EP 20 + T51") << c.what;
    }
    if (c.beam == 2) {
        EXPECT_EQ(lines[23].texts, (std::vector<int>{40, 39})) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Joints, NoteDescription, ::testing::ValuesIn(descriptionCases),
                         [](const auto& info) { return caseTestName(info.param.what); });

TEST_F(NoteFixture, TitleFollowsTheModel)
{
    param(5) = 3;  // DIN
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    EXPECT_EQ(lines[1].raw, "1#h0 #c #blue #b1 T494");
}

TEST_F(NoteFixture, SimplifiedModelWritesOneLineAndStops)
{
    param(5) = 2;
    sorties(2281) = 100.0;
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(noteFile.isOpen());
    EXPECT_EQ(sorties(2281), 100.0);  // nothing converted
    std::string bytes;
    ASSERT_TRUE(readFileBytes(notePath(), bytes));
    EXPECT_EQ(bytes, "1T10\n");
}

TEST_F(NoteFixture, NoteThatCannotBeCreatedFailsWithAProtocolLine)
{
    // A folder in the note's place: the file cannot be created.
    fs::create_directories(dir / "CALCNOTE1.OUT");
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(noteFile.isOpen());
    // The later writers find no open note and write nothing anywhere.
    refvector();
    out_result1(flag);
    references();
    EXPECT_TRUE(fs::is_directory(dir / "CALCNOTE1.OUT"));
    EXPECT_TRUE(fs::is_empty(dir / "CALCNOTE1.OUT"));
    protocol::close();
    std::string bytes;
    ASSERT_TRUE(readFileBytes(findFileNoCase(dir.string(), "PROTOCOL.OUT"), bytes));
    std::string expected = "1P981";
    expected.resize(81, ' ');
    EXPECT_EQ(bytes, expected + "\n");
}

TEST_F(NoteFixture, WorkingDirectoryWithTrailingBlanksAndBackslash)
{
    std::int32_t flag = 0;
    outdata("", dir.string() + "\\   ", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(fs::exists(notePath()));
}

// ---------------------------------------------------------------------------------
// Column-side chapter frame.

TEST_F(NoteFixture, ReportValuesConvertedOncePerPass)
{
    struct Entry { int k; double factor; };
    // An end-plate joint: forces to kN, moments to kN m or N m; lengths, stresses and
    // stiffness coefficients stay.
    const Entry endPlate[] = {
        {4, 0.001}, {5, 0.001}, {3, 0.001}, {12, 0.001}, {22, 0.001}, {69, 0.001},
        {110, 1e-6}, {111, 1e-6}, {1441, 1e-6},
        {181, 0.001}, {237, 0.001}, {545, 0.001}, {841, 0.001}, {960 + 11, 0.001},
        {1501, 0.001}, {1557, 0.001}, {1741, 0.001}, {1760, 0.001}, {1796, 0.001}, {1798, 0.001},
        {1702, 0.001}, {1689, 0.001},
        {8, 1.0}, {70, 1.0}, {238, 1.0}, {1558, 1.0}, {1797, 1.0}, {1806, 1.0}, {2281, 1.0},
    };
    for (const auto& e : endPlate)
        sorties(e.k) = 123456.7;
    results(1) = 5000.0;
    results(1501) = 7000.0;
    results(1502) = 9000.0;
    noteFile.create(dir.string(), "CALCNOTE1.OUT");
    std::int32_t flag = 0;
    out_result1(flag);
    for (const auto& e : endPlate)
        EXPECT_NEAR(sorties(e.k), 123456.7 * e.factor, 1e-9) << "sorties(" << e.k << ")";
    EXPECT_DOUBLE_EQ(results(1), 5.0);
    EXPECT_DOUBLE_EQ(results(1501), 7.0);
    EXPECT_DOUBLE_EQ(results(1502), 9000.0);

    // Without an end plate the row entries stay, the cleat-joint flange values convert;
    // under DIN the bearing resistances of the rows convert too.
    iniinc();
    param(5) = 3;
    codes(3) = 0;
    for (int k : {181, 196, 188, 194, 195, 1741, 1806, 1825})
        sorties(k) = 2000.0;
    out_result1(flag);
    EXPECT_DOUBLE_EQ(sorties(181), 2000.0);
    EXPECT_DOUBLE_EQ(sorties(1741), 2000.0);
    EXPECT_DOUBLE_EQ(sorties(195), 2000.0);
    for (int k : {196, 188, 194, 1806, 1825})
        EXPECT_DOUBLE_EQ(sorties(k), 2.0) << k;
}

TEST_F(NoteFixture, RowGroupFlagsOnlyForGroupsInUse)
{
    for (int p = 1; p <= 57; ++p) {
        sorties(180 + p) = 1.0;
        sorties(840 + p) = 1.0;
        sorties(960 + p) = 1.0;
        sorties(1500 + p) = 1.0;
    }
    sorties(960 + 19) = 1.0;     // (1,10): outside nt
    sorties(1500 + 12) = -1.0;   // (1,3) beam web: not computed
    sorties(180 + 20) = 0.0;     // (2,3) column flange: no resistance
    param(3) = 3;
    noteFile.create(dir.string(), "CALCNOTE1.OUT");
    std::int32_t flag = 0;
    out_result1(flag);
    const GroupFlagTable* tables[] = {&rowgroupflags.flange, &rowgroupflags.web,
                                      &rowgroupflags.plate, &rowgroupflags.beamweb};
    for (int t = 0; t < 4; ++t)
        for (int i = 1; i <= 10; ++i)
            for (int j = 1; j <= 10; ++j) {
                int expected = (i < j && j <= 3) ? 1 : 0;
                if ((t == 3 && i == 1 && j == 3) || (t == 0 && i == 2 && j == 3))
                    expected = 0;
                EXPECT_EQ((*tables[t])(i, j), expected) << "table " << t << " (" << i << "," << j << ")";
            }
    EXPECT_EQ(rowGroupNumber(1, 2), 11);
    EXPECT_EQ(rowGroupNumber(1, 10), 19);
    EXPECT_EQ(rowGroupNumber(2, 3), 20);
    EXPECT_EQ(rowGroupNumber(9, 10), 55);
}

TEST_F(NoteFixture, ChapterFramePerMomentSignWithWeldBlockOnce)
{
    // Both signs with the weld throats designed for both: the final positive pass runs
    // with state 1 and sign 3, then the negative pass with sign 2.
    general[gen::momentSign] = 3;
    general[gen::weldSignState] = 1;
    general[gen::givenForces] = 1;
    soudure(2) = 5.36;  // prints 5.4
    soudure(4) = 5.25;  // halves away from zero: 5.3
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    out_result1(flag);
    general[gen::momentSign] = 2;
    out_result1(flag);
    EXPECT_EQ(flag, 0);
    const auto lines = finishedNote();
    expectLineRules(lines);
    // The head ends with the echo of the input; the weld block follows.
    size_t headEnd = 0;
    while (headEnd + 1 < lines.size() && lines[headEnd + 1].texts != std::vector<int>{668})
        ++headEnd;

    const std::vector<int> weldBlock = {1, 668, 1, 665, 667, 1, 661, 664, 1};
    const std::vector<int> positive = {1, 1, 33, 1, 7, 1, 1};
    const std::vector<int> negative = {1, 1, 34, 1, 7, 1, 1};
    std::vector<int> expected = weldBlock;
    expected.insert(expected.end(), positive.begin(), positive.end());
    expected.insert(expected.end(), negative.begin(), negative.end());
    EXPECT_EQ(firstTexts(lines, headEnd), expected);

    const std::vector<int> levels = {1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 3, 3, 3, 3};
    ASSERT_EQ(lines.size(), headEnd + levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(lines[headEnd + i].level, levels[i]) << lines[headEnd + i].raw;

    // Throats rounded to 0.1 mm, colon at column 62 + 3, one decimal in 11 characters.
    const ParsedLine& af = lines[headEnd + 6];
    const ParsedLine& aw = lines[headEnd + 7];
    EXPECT_EQ(af.value, 5.4);
    EXPECT_EQ(aw.value, 5.3);
    EXPECT_EQ(af.unit, "mm");
    EXPECT_EQ(af.raw.find(':'), 1u + 64u) << af.raw;
    EXPECT_EQ(af.raw.substr(af.raw.size() - 14), "        5.4 mm");
    EXPECT_EQ(lines[headEnd + 11].raw, "1#h1 T33");
    EXPECT_EQ(lines[headEnd + 13].raw, "3#h2 T7");
    EXPECT_EQ(lines[headEnd + 3].raw, "3   T665");
}

struct WeldBlockCase { int state, sign; bool block; };
const WeldBlockCase weldBlockCases[] = {
    {0, 1, false}, {0, 3, false}, {1, 1, true}, {2, 2, true}, {2, 1, false}, {1, 2, false},
    {1, 3, true},
};

class NoteWeldBlock : public NoteFixture, public ::testing::WithParamInterface<WeldBlockCase> {};

TEST_P(NoteWeldBlock, WeldBlockOnlyInThePassThatDesignedTheWelds)
{
    const WeldBlockCase& c = GetParam();
    general[gen::weldSignState] = c.state;
    general[gen::momentSign] = c.sign;
    general[gen::givenForces] = 0;
    noteFile.create(dir.string(), "CALCNOTE1.OUT");
    std::int32_t flag = 0;
    out_result1(flag);
    const auto lines = finishedNote();
    const auto texts = firstTexts(lines);
    const bool block = std::find(texts.begin(), texts.end(), 668) != texts.end();
    EXPECT_EQ(block, c.block) << "state " << c.state << " sign " << c.sign;
    if (block) {  // no given forces: the resistance wording
        EXPECT_EQ(lines[4].texts.front(), 666);
    }
}

INSTANTIATE_TEST_SUITE_P(StatesAndSigns, NoteWeldBlock, ::testing::ValuesIn(weldBlockCases),
                         [](const auto& info) {
                             return "State" + std::to_string(info.param.state) + "Sign" + std::to_string(info.param.sign);
                         });

// ---------------------------------------------------------------------------------
// References.

struct ReferenceCase {
    const char* what;
    int model, haunch, mninter;
    int numbers[5];
    std::vector<int> listed;  // entry numbers as printed, in order
};
const ReferenceCase referenceCases[] = {
    {"EC3 only", 1, 0, 0, {1, 0, 2, 0, 0}, {1, 2}},
    {"DIN", 3, 0, 0, {0, 1, 2, 0, 0}, {1, 2}},
    {"EC3 haunch", 1, 2, 0, {1, 0, 2, 3, 0}, {1, 2, 3}},
    {"EC3 interaction", 1, 0, 1, {1, 0, 2, 0, 3}, {1, 2, 3}},
    {"DIN haunch and interaction", 3, 1, 1, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
};

class NoteReferences : public NoteFixture, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(NoteReferences, ReferenceNumbersAndBibliography)
{
    const ReferenceCase& c = GetParam();
    param(5) = c.model;
    general[gen::haunchCode] = c.haunch;
    general[gen::mnInter] = c.mninter;
    refvector();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(referenceNumber(k), c.numbers[k - 1]) << c.what << " entry " << k;
    noteFile.create(dir.string(), "CALCNOTE1.OUT");
    references();
    const auto lines = finishedNote();
    expectLineRules(lines);
    EXPECT_EQ(lines[1].raw, "2#h1 T530") << c.what;
    std::vector<int> listed;
    for (const auto& l : lines) {
        EXPECT_TRUE(l.level == 2 || l.level == 3) << l.raw;
        if (l.raw.size() > 5 && l.raw.compare(1, 3, "   ") == 0 && std::isdigit(static_cast<unsigned char>(l.raw[4])))
            listed.push_back(l.raw[4] - '0');
    }
    EXPECT_EQ(listed, c.listed) << c.what;
    const bool din = c.model == 3;
    EXPECT_EQ(lines[3].raw, din ? "2   1  DIN 18800 (10.90)"
                                : "2   1 ENV 1993-1-1 : 1992, Eurocode 3: Design of steel structures.")
        << c.what;
    // The introductions of the theses stand at level 3, indented by four blanks.
    auto has = [&](const char* raw) {
        for (const auto& l : lines)
            if (l.raw == raw)
                return true;
        return false;
    };
    EXPECT_EQ(has("3    T531"), c.haunch != 0) << c.what;
    EXPECT_EQ(has("3    T532"), c.mninter != 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Models, NoteReferences, ::testing::ValuesIn(referenceCases),
                         [](const auto& info) { return caseTestName(info.param.what); });

TEST_F(NoteFixture, SimplifiedModelKeepsTheStandardsNumbers)
{
    param(5) = 2;
    setReferenceNumber(1, 0);
    setReferenceNumber(2, 0);
    refvector();
    EXPECT_EQ(referenceNumber(1), 0);
    EXPECT_EQ(referenceNumber(2), 0);
    EXPECT_EQ(referenceNumber(3), 2);
}

TEST_F(NoteFixture, BracingCodeOutsideTheTextsPrintsNoValue)
{
    general[gen::bracing] = 900;  // record 177 is read without a range check
    std::int32_t flag = 0;
    outdata("", dir.string(), flag);
    const auto lines = finishedNote();
    EXPECT_EQ(lines[19].raw, "1#SetTabs,FI=-72,LI=72,TL=72 " + textdot("T525", 30, 3) + " #t");
}

}  // namespace
