// Data files the library refuses, one per input check, through its exported entry
// point as the main program calls it: the result 0 and the protocol lines.
#include "common/ini.h"
#include "jointfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

struct Line {
    int level;
    int text;                   // protocol text, or 0 for the library's own wording
    const char* own = nullptr;  // that wording
};

struct Refused {
    const char* what;
    void (*change)(JointFile&);
    std::vector<Line> lines;  // the protocol's first lines
};

// The protocol texts delivered with the program.
std::string protocolText(int n)
{
    static zub::IniFile plf;
    static bool loaded = plf.load(ZUB_PROGRAM_DIR "/UK.PLF");
    EXPECT_TRUE(loaded);
    return plf.readString("OutputProtocol", std::to_string(n), "");
}

std::string rtrim(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// Layout of the reader's lines: a blank, the level, three blanks, 60 characters.
std::string layoutA(const Line& l)
{
    const std::string text = l.own ? std::string(l.own) : protocolText(l.text).substr(0, 60);
    return rtrim(" " + std::to_string(l.level) + "   " + text);
}

class RefusedDataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
        ASSERT_NE(joint, nullptr);
    }
    void TearDown() override
    {
        if (handle) dlclose(handle);
    }
    void* handle = nullptr;
    JointFn joint = nullptr;
};

// Each failing code: its text at level 1, then text 601 at level 3.
std::vector<Line> code(int text) { return {{1, text}, {3, 601}}; }

const Refused kRefused[] = {
    {"configuration 6", [](JointFile& j) { j.set(2, 6); }, code(603)},
    {"configuration -6", [](JointFile& j) { j.set(2, -6); }, code(603)},
    // A tube (3 RHS, 4 CHS) is out of range, and the reader says why.
    {"beam code 3", [](JointFile& j) { j.set(3, 3); }, {{1, 604}, {1, 748}, {3, 601}}},
    {"column code 4", [](JointFile& j) { j.set(4, 4); }, {{1, 605}, {1, 748}, {3, 601}}},
    {"beam code 5", [](JointFile& j) { j.set(3, 5); }, code(604)},
    {"column code -1", [](JointFile& j) { j.set(4, -1); }, code(605)},
    {"end-plate code 6", [](JointFile& j) { j.set(5, 6); }, code(606)},
    {"top cleat kind 2", [](JointFile& j) { j.set(6, 2); }, code(607)},
    {"bottom cleat 4", [](JointFile& j) { j.set(7, 4); }, code(608)},
    {"weld code 2", [](JointFile& j) { j.set(8, 2); }, code(609)},
    {"backing plates 2", [](JointFile& j) { j.set(9, 2); }, code(610)},
    {"web plates 5", [](JointFile& j) { j.set(10, 5); }, code(611)},
    {"stiffener code 28", [](JointFile& j) { j.set(11, 28); }, code(612)},
    {"bolts in tension 2", [](JointFile& j) { j.set(12, 2); }, code(613)},
    {"bolts in shear 4", [](JointFile& j) { j.set(13, 4); }, code(614)},
    {"given forces 3", [](JointFile& j) { j.set(14, 3); }, code(615)},
    {"haunch 3", [](JointFile& j) { j.set(15, 3); }, code(616)},
    {"iterative 2", [](JointFile& j) { j.set(16, 2); }, code(617)},
    {"spring variant 3", [](JointFile& j) { j.set(17, 3); }, code(618)},
    {"record 18 = 2", [](JointFile& j) { j.set(18, 2); }, code(619)},
    {"row variant 3", [](JointFile& j) { j.set(174, 3); }, code(620)},
    {"additional stiffeners 4", [](JointFile& j) { j.set(181, 4); }, code(621)},
    {"design procedure 4", [](JointFile& j) { j.key("*DESIGNPROC=", "4"); }, code(622)},
    {"weld design 3", [](JointFile& j) { j.key("*WELDDESIGN=", "3"); }, code(623)},
    {"moment sign 5", [](JointFile& j) { j.key("*MOMENTSIGN=", "5"); }, code(624)},
    // Several codes out of range: each one, in the order of the checks.
    {"three codes",
     [](JointFile& j) { j.set(3, 7).set(13, 9).key("*WELDDESIGN=", "0"); },
     {{1, 604}, {3, 601}, {1, 614}, {3, 601}, {1, 623}, {3, 601}}},
    // Column web 300 − 2(19 + 27) = 208 mm over 2 mm: 104 > 69 (ε = 1 at 235 N/mm²). The
    // values that clear it: t_w ≥ 208 / 69 = 3.0145, up 3.02; h ≤ 69 · 2 + 92 = 230.
    {"column web too slender", [](JointFile& j) { j.set(37, 2); },
     {{1, 531}, {1, 532}, {1, 8},
      {1, 0, "Typed, any of these calculates: record 37 (column web thickness) at least 3.02 mm; "
             "record 34 (column height) at most 230 mm."},
      {1, 0, "Inputs: record 4 (column) = 1, record 34 (column height) = 300 mm, record 36 (column flange "
             "thickness) = 19 mm, record 37 (column web thickness) = 2 mm, record 38 (column root radius) = "
             "27 mm, record 44 (column web fy) = 235 N/mm2."},
      {3, 601}}},
    {"negative beam moment", [](JointFile& j) { j.set(156, -150); }, {{1, 670}, {1, 671}}},
    // All forces given at the node: the design moment of each pass is needed, named by
    // its record; the negative moment's pass and the interaction's (of the positive
    // moment) ask for theirs in the caller's file at once.
    {"no moment with all forces given", [](JointFile& j) { j.set(14, 2).set(156, 0).set(157, 0); },
     {{1, 0, "Data error: record 156 (Mb1) = 0 with all forces given at the node (record 14 = 2): the joint is "
             "calculated for this moment; enter one other than 0."}}},
    {"no moment of either sign",
     [](JointFile& j) { j.set(14, 2).set(156, 0).set(157, 0).key("*MOMENTSIGN=", "3"); },
     {{1, 0, "Data error: record 156 (Mb1) = 0 with all forces given at the node (record 14 = 2): the joint is "
             "calculated for this moment; enter one other than 0."},
      {1, 0, "Data error: record 256 (Mb1 of the negative moment) = 0 with all forces given at the node (record 14 "
             "= 2): the joint is calculated for this moment; enter one other than 0."}}},
    {"no positive moment for the interaction of a negative one",
     [](JointFile& j) {
         j.set(14, 2).set(156, 0).set(157, 0).key("*MOMENTSIGN=", "2").key("*MNINTER=", "1");
         j.set(250, -50).set(253, 50).set(255, 50).set(256, -100).set(257, -50);
     },
     {{1, 0, "Data error: record 156 (Mb1) = 0 with all forces given at the node (record 14 = 2): the joint is "
             "calculated for this moment; enter one other than 0."}}},
    // A welded web panel needs a welded column.
    {"welded web panel on a rolled column",
     [](JointFile& j) { j.set(11, 5).set(127, 347.3).set(128, 140).set(129, 5).set(130, 10).set(221, 1); },
     {{3, 8}}},
    // Sections that the section routines cannot compute: read, then refused by name.
    // A part given without size: refused by the reader, naming its record.
    {"beam without web", [](JointFile& j) { j.set(23, 0); },
     {{1, 0, "Data error: record 23 (beam web thickness) = 0 must be greater than 0."}}},
    // Welded beam, flange 1 300 x 30, flange 2 100 x 10, web 6, h = 400, a = 4, S235,
    // class 1: zpl = (400 + 30 − 10)/2 + (1000 − 9000)/(2·6) = 210 − 666.67 = −456.67.
    {"plastic neutral axis in a flange",
     [](JointFile& j) {
         j.set(3, 2).set(20, 400).set(270, 400).set(21, 300).set(22, 30).set(204, 100);
         j.set(205, 10).set(23, 6).set(25, 4).set(24, 0);
     },
     {{3, 543}, {1, 0, "profil: section cannot be computed, plastic neutral axis in a flange, zpl = -456.67"}}},
    // A rolled column 80 deep, flanges 19, root radius 27: d = 80 - 2 (19 + 27) = -12; a
    // web is left above 92 mm, at the hundredth 92.01.
    {"column without a clear web", [](JointFile& j) { j.set(34, 80); },
     {{3, 543},
      {1, 0, "profil: section cannot be computed, clear web depth d = -12.00"},
      {1, 0, "Typed, any of these calculates: record 34 (column height) at least 92.01 mm."}}},
};

TEST_F(RefusedDataFiles, EachCheckWithItsTextsAndLevels)
{
    for (const Refused& r : kRefused) {
        SCOPED_TRACE(r.what);
        ScratchDir work("refused");
        JointFile j;
        r.change(j);
        const std::string path = j.write(work);
        EXPECT_EQ(joint(path.data(), static_cast<std::int32_t>(path.size())), 0);
        const auto lines = readLinesOf(work.file("PROTOCOL.OUT"));
        // The checks that let the read go on may be followed by the reader's closing line.
        ASSERT_GE(lines.size(), r.lines.size());
        for (std::size_t k = 0; k < r.lines.size(); ++k) {
            if (!r.lines[k].own) {
                EXPECT_FALSE(protocolText(r.lines[k].text).empty()) << r.lines[k].text;
            }
            EXPECT_EQ(rtrim(lines[k]), layoutA(r.lines[k]));
        }
    }
}

// The same refusals on a German screen: the reasons are the language file's German texts,
// a record named by its number, a section's value named in words in German, its figure
// with the German decimal sign.
TEST_F(RefusedDataFiles, ReasonsOnAGermanScreen)
{
    const struct {
        const char* what;
        void (*change)(JointFile&);
        const char* line;  // the level-1 line
    } cases[] = {
        {"beam without web", [](JointFile& j) { j.set(23, 0); },
         " 1   Datenfehler: Satz 23 = 0 muss gr\xF6\xDF" "er als 0 sein."},
        // Row 2 at 50 + 65 = 115 below the plate's top, in the weld of the upper flange
        // (its face 100 + 12.7 below the top): at least 112.7 + 8 sqrt2 + 11 - 50 =
        // 85.0137, up 85.02, written "85,02 mm" on a German screen.
        {"a row in a flange's weld", [](JointFile& j) { j.set(58, 65); },
         " 1   Datenfehler: Satz 58 = 65 mm legt Schraubenreihe 2 mit ihrem Loch in die Naht des oberen "
         "Flanschs: mind. 85,02 mm; Lochmitte a*sqrt(2) + d0/2 = 22,31 mm darunter (a = 8 mm)."},
        // As above: zpl = -456.67.
        {"plastic neutral axis in a flange",
         [](JointFile& j) {
             j.set(3, 2).set(20, 400).set(270, 400).set(21, 300).set(22, 30).set(204, 100);
             j.set(205, 10).set(23, 6).set(25, 4).set(24, 0);
         },
         " 1   Querschnitt kann nicht berechnet werden: plastische Nulllinie im Flansch, zpl = -456,67"},
        // A rolled column 80 mm deep with 19 mm flanges and a 27 mm root radius has no
        // clear web: d = 80 - 2 * 19 - 2 * 27 = -12.00 (the end plate's rows on its flange
        // do not depend on its depth).
        {"no clear web", [](JointFile& j) { j.set(34, 80); },
         " 1   Querschnitt kann nicht berechnet werden: lichte Stegh\xF6he d = -12,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir work("refused");
        JointFile j;
        j.key("*SCREENLANGUAGE=", "DE");
        c.change(j);
        const std::string path = j.write(work);
        EXPECT_EQ(joint(path.data(), static_cast<std::int32_t>(path.size())), 0);
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(std::string(c.line) + "\n"), std::string::npos) << protocol;
    }
}

// Forces given at the node that are not in equilibrium: each sum out of balance is
// named with its terms as the caller gave them, its records and the residual it must
// lie below, then the moment whose forces they are. Before, the protocol said only
// "The given forces are not in equilibrium at the node."
TEST_F(RefusedDataFiles, ForcesOutOfEquilibriumAreNamedWithTheirSums)
{
    const std::string balanced = " the node is in equilibrium when this lies below ";
    const struct {
        const char* what;
        void (*change)(JointFile&);
        std::vector<std::string> lines;  // in this order, each whole
        const char* notSaid = nullptr;
    } cases[] = {
        // All forces given, M_c1 = M_b1 = 150 kNm: N_c2 + V_b1 + V_b2 - N_c1 = 0 + 100 + 0
        // - 90 = 10 kN.
        {"vertical forces",
         [](JointFile& j) { j.set(14, 2).set(150, 150).set(152, 90); },
         {" 1   The given forces are not in equilibrium at the node.",
          " 1   Vertical forces: N_c2 + V_b1 + V_b2 - N_c1 = 0 + 100 + 0 - 90 = 10 kN (records 155, 157, 160, 152);" +
              balanced + "1 kN either way.",
          " 1   Check the forces of the positive moment."}},
        // Beam forces given, configuration 1, N_b1 = 20 kN: M_b2 = -0.5 M_b1 and
        // V_c2 = -0.5 (-N_b1) = 10 kN by the configuration, V_c1 = N_b2 + N_b1 = 20 kN
        // by the node: V_c1 + N_b2 + V_c2 - N_b1 = 20 + 0 + 10 - 20 = 10 kN.
        {"horizontal forces, the beam's given",
         [](JointFile& j) { j.set(14, 1).set(156, 100).set(158, 20); },
         {" 1   The given forces are not in equilibrium at the node.",
          " 1   Horizontal forces: V_c1 + N_b2 + V_c2 - N_b1 = 20 + 0 + 10 - 20 = 10 kN (records 151, 161, 154, 158);" +
              balanced + "1 kN either way.",
          " 1   Record 14 = 1: M_b2 and V_c2 are set by the configuration (record 2), and M_c1, V_c1 and N_c1 by the "
          "node's equilibrium.",
          " 1   Check the forces of the positive moment."}},
        // The same forces in a file of moment sign 2: they are the positive moment's
        // records that are out of balance, and so it says (it said the negative's).
        {"horizontal forces of the positive moment, moment sign 2",
         [](JointFile& j) { j.set(14, 1).set(156, 100).set(158, 20).key("*MOMENTSIGN=", "2"); },
         {" 1   Horizontal forces: V_c1 + N_b2 + V_c2 - N_b1 = 20 + 0 + 10 - 20 = 10 kN (records 151, 161, 154, 158);" +
              balanced + "1 kN either way.",
          " 1   Record 14 = 1: M_b2 and V_c2 are set by the configuration (record 2), and M_c1, V_c1 and N_c1 by the "
          "node's equilibrium.",
          " 1   Check the forces of the positive moment."},
         "negative moment"},
        // The negative moment's forces, read by the mirrored pass: M_b1 = -100, M_c1 = -50,
        // M_c2 = 40 kNm: M_b1 - M_c1 - M_b2 + M_c2 = -100 + 50 - 0 + 40 = -10 kNm; its
        // other sums balance (N_c2 = 50 = -V_b1 = 50, N_c1 = 0).
        {"moments of the negative moment",
         [](JointFile& j) {
             j.set(14, 2).set(156, 0).set(157, 0).key("*MOMENTSIGN=", "2");
             j.set(250, -50).set(253, 40).set(255, 50).set(256, -100).set(257, -50);
         },
         {" 1   Moments: M_b1 - M_c1 - M_b2 + M_c2 = (-100) - (-50) - 0 + 40 = -10 kNm (records 256, 250, 259, 253);" +
              balanced + "0.1 kNm either way.",
          " 1   Check the forces of the negative moment."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir work("equilibrium");
        JointFile j;
        c.change(j);
        const std::string path = j.write(work);
        EXPECT_EQ(joint(path.data(), static_cast<std::int32_t>(path.size())), 0);
        std::string got;
        for (const std::string& l : readLinesOf(work.file("PROTOCOL.OUT")))
            got += rtrim(l) + "\n";
        std::string expected;
        for (const std::string& l : c.lines)
            expected += l + "\n";
        EXPECT_NE(got.find(expected), std::string::npos) << got;
        if (c.notSaid) {
            EXPECT_EQ(got.find(c.notSaid), std::string::npos) << got;
        }
    }
}

TEST_F(RefusedDataFiles, TheSameJointWithoutTheFaultIsRead)
{
    // The plain joint, a welded web panel on a stiffened welded column, and a single-sided
    // joint with beam forces and no axial force pass every check.
    const std::vector<void (*)(JointFile&)> accepted = {
        [](JointFile&) {},
        [](JointFile& j) {
            j.set(4, 2).set(38, 0).set(39, 5).set(11, 5).set(221, 1);
            j.set(127, 347.3).set(128, 140).set(129, 5).set(130, 10);
        },
        [](JointFile& j) { j.set(14, 1).set(156, 100); },
        // All forces given, negative moment alone: the positive moment's M_b1 of 0 is
        // calculated with by no pass. M_b1 - M_c1 - M_b2 + M_c2 = -100 + 50 - 0 + 50 = 0.
        [](JointFile& j) {
            j.set(14, 2).set(156, 0).set(157, 0).key("*MOMENTSIGN=", "2");
            j.set(250, -50).set(253, 50).set(255, 50).set(256, -100).set(257, -50);
        },
    };
    for (const auto& change : accepted) {
        ScratchDir work("accepted");
        JointFile j;
        change(j);
        const std::string path = j.write(work);
        joint(path.data(), static_cast<std::int32_t>(path.size()));
        const auto lines = readLinesOf(work.file("PROTOCOL.OUT"));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(rtrim(lines.front()), layoutA({3, 543}));
    }
}

}  // namespace
}  // namespace zub::moment::test
