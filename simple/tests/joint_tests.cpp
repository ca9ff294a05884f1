// Whole joints through the exported entry: each connection kind under Eurocode 3 and
// DIN 18800, the checks they record, their governing result and their notes.
#include "simple_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cmath>
#include <string_view>
#include <vector>
#include <set>

using namespace simpletest;

namespace {

const double sqrt3 = std::sqrt(3.0);

/// The fixture joint as a fin plate: 200 x 100 x 10, 3 rows at 60 mm, one column 50 mm
/// from the weld, centred 40 mm from the beam's end (the weld 10 mm before it).
std::string finPlateJoint(const char* code)
{
    std::string t = withValue(OneJointFile, "Joints", "1", "Joint1,3,13");
    t = withValue(t, "Joint1", "1", "Plate,1,40,0,0");
    t = withValue(t, "Plate", "b", "100");
    t = withValue(t, "Plate", "n1", "3");
    t = withValue(t, "Plate", "p1", "40,60,60,40");
    t = withValue(t, "Plate", "n2", "1");
    t = withValue(t, "Plate", "p2", "50,50");
    t = withValue(t, "Project", "DesignCode", code);
    return withValue(t, "Project", "GammaMDIN", "1.1");
}

/// The fixture joint with double web cleats 8 mm thick, 200 long: 2 rows at 100 mm and
/// one column on each leg, legs 90 wide; the beam's end at the column's face (the heel
/// at x = 0), so that the line on the beam stands as far from its end as from the heel.
std::string cleatJoint(const char* code)
{
    std::string t = withValue(OneJointFile, "Joints", "1", "Joint1,3,12");
    t = withValue(t, "Joint1", "1", "Cleats,2,0,0,0");
    for (auto [k, v] : {std::pair{"Caption", "L 90 x 8"}, {"t", "8"}, {"r", "11"}, {"l", "200"},
                        {"nl1", "2"}, {"pl1", "50,100,50"}, {"bl2", "90"}, {"nl2", "1"},
                        {"pl2", "40,50"}, {"nr1", "2"}, {"pr1", "50,100,50"}, {"br2", "90"},
                        {"nr2", "1"}, {"pr2", "50,40"}, {"Mat", "S235"}, {"Boltsl", "M20"},
                        {"Boltsr", "M20"}})
        t = withValue(t, "Cleats", k, v);
    t = withValue(t, "Project", "DesignCode", code);
    return withValue(t, "Project", "GammaMDIN", "1.1");
}

std::string headerPlateJoint(const char* code)
{
    std::string t = withValue(OneJointFile, "Project", "DesignCode", code);
    return withValue(t, "Project", "GammaMDIN", "1.1");
}

/// True for the per-bolt sections of a bearing check: the check's name, a blank, the
/// row, a blank and the column.
bool isPerBoltSection(const std::string& name)
{
    const auto last = name.rfind(' ');
    if (last == std::string::npos || last == 0)
        return false;
    const auto before = name.rfind(' ', last - 1);
    auto digits = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return before != std::string::npos &&
           digits(std::string_view(name).substr(last + 1)) &&
           digits(std::string_view(name).substr(before + 1, last - before - 1));
}

/// The tags of a note line that must be closed with "&" ("#h2&", "#b1&", "#c&",
/// "#blue&", "#SetTabs,...&", "#DefaultTabs5&") are closed.
bool tagsClosed(const std::string& line)
{
    for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        const std::string_view rest = std::string_view(line).substr(at + 1);
        size_t length = 0;
        if (rest.size() >= 2 && rest[0] == 'h' && std::isdigit(static_cast<unsigned char>(rest[1])))
            length = 2;
        else if (rest.starts_with("blue"))
            length = 4;
        else if (rest.size() >= 2 && rest[0] == 'b' && (rest[1] == '0' || rest[1] == '1'))
            length = 2;
        else if (rest.starts_with("c") && !rest.starts_with("cl"))
            length = 1;
        else if (rest.starts_with("SetTabs") || rest.starts_with("DefaultTabs"))
            length = rest.find_first_of("&#") == std::string_view::npos ? rest.size()
                                                                          : rest.find_first_of("&#");
        else
            continue;
        if (length >= rest.size() || rest[length] != '&')
            return false;
    }
    return true;
}

/// Sections of the first-results file, without the per-bolt ones ("Name 1 2").
std::set<std::string> checkSections(const zub::IniFile& ini, int& perBolt)
{
    std::set<std::string> names;
    perBolt = 0;
    for (const auto& s : ini.sections()) {
        if (isPerBoltSection(s))
            ++perBolt;
        else
            names.insert(s);
    }
    return names;
}

/// True when `text` holds "inf" or "nan" as a word of its own, in any case: a figure that
/// is no number.
bool printsNoNumber(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto letter = [&](size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
    for (const char* word : {"inf", "nan"})
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            if (!(at > 0 && letter(at - 1)) && !letter(at + 3))
                return true;
    return false;
}

}  // namespace

TEST(SimpleJoints, EachKindUnderEachCodeRecordsItsChecks)
{
    ASSERT_TRUE(tagsClosed("1#h2&Head#b1&x#b0&#SetTabs,TL=10&#t#Dv#d"));
    ASSERT_FALSE(tagsClosed("1#h2Head"));
    ASSERT_FALSE(tagsClosed("3#SetTabs,TL=10#t"));
    ASSERT_TRUE(isPerBoltSection("PlateBearing 2 1"));
    ASSERT_FALSE(isPerBoltSection("PlateBearing"));
    const std::set<std::string> header = {
        "BoltsShear", "PlateBearing", "PlateGrossSectionShear", "PlateNetSectionShear",
        "PlateShearBlock", "PlateBending", "Weld", "BeamWebShear", "SupportingMemberBearing",
        "MainResults"};
    const std::set<std::string> fin = {
        "RightMaxStressCoef", "BoltsShear", "RightPlateVerticalBearing",
        "RightPlateHorizontalBearing", "PlateBearing", "SupportedBeamVerticalBearing",
        "SupportedBeamHorizontalBearing", "SupportedBeamBearing", "PlateGrossSectionShear",
        "PlateNetSectionShear", "PlateShearBlock", "PlateBending", "PlateBuckling",
        "BeamShearBlock", "BeamWebGrossSectionShear", "BeamWebNetSectionShear", "Weld",
        "MainResults"};
    const std::set<std::string> cleat = {
        "RightMaxStressCoef", "RightBoltsShear", "RightCleatVerticalBearing",
        "RightCleatHorizontalBearing", "RightCleatBearing", "SupportedBeamVerticalBearing",
        "SupportedBeamHorizontalBearing", "SupportedBeamBearing", "RightCleatGrossSectionShear",
        "RightCleatNetSectionShear", "RightCleatBlock", "RightCleatBending", "RightCleatBuckling",
        "BeamShearBlock", "BeamWebGrossSectionShear", "BeamWebNetSectionShear", "LeftBoltsShear",
        "LeftCleatBearing", "SupportingMemberBearing", "LeftCleatGrossSectionShear",
        "LeftCleatNetSectionShear", "LeftCleatBlock", "LeftCleatBending", "LeftCleatBuckling",
        "MainResults"};
    auto without = [](std::set<std::string> s, std::initializer_list<const char*> gone) {
        for (const char* g : gone)
            s.erase(g);
        return s;
    };
    struct Case {
        const char* what;
        std::string file;
        std::set<std::string> sections;
        bool perBoltSections;
    };
    const Case cases[] = {
        {"header plate, EC3", headerPlateJoint("1"), header, false},
        {"header plate, DIN", headerPlateJoint("2"), without(header, {"PlateShearBlock"}), true},
        {"fin plate, EC3", finPlateJoint("1"), fin, false},
        {"fin plate, DIN", finPlateJoint("2"), without(fin, {"PlateShearBlock", "BeamShearBlock"}), true},
        {"web cleats, EC3", cleatJoint("1"), cleat, false},
        {"web cleats, DIN", cleatJoint("2"),
         without(cleat, {"RightCleatBlock", "BeamShearBlock", "LeftCleatBlock"}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        zub::IniFile first;
        ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
        int perBolt = 0;
        EXPECT_EQ(checkSections(first, perBolt), c.sections);
        EXPECT_EQ(perBolt > 0, c.perBoltSections);

        // The results file reports the governing check that [MainResults] names.
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file("results1.out")));
        const std::string governing = first.readString("MainResults", "FailureMode");
        EXPECT_EQ(c.sections.count(governing), 1u) << governing;
        auto number = [](const std::string& text) {  // "V#DRd#d = 175.14 kN"
            return std::stod(text.substr(text.find("= ") + 2));
        };
        const double kN = number(first.readString("MainResults", "VRd"));
        const std::string vrd = results.readString("Results", "Vrd");
        EXPECT_EQ(vrd.rfind("V#Tj,Rd#t = ", 0), 0u);
        EXPECT_NEAR(number(vrd), kN, 0.05 + 1e-9);
        EXPECT_GT(kN, 0.0);

        // Every note line: a level digit, then text whose tags are closed with "&"; no
        // text is missing from the language file.
        const auto note = zub::splitLines(dir.read("calcnote1.out"));
        ASSERT_GT(note.size(), 40u);
        for (const auto& line : note) {
            ASSERT_FALSE(line.empty());
            EXPECT_TRUE(line[0] >= '0' && line[0] <= '5') << line;
            EXPECT_EQ(line.find("text missing"), std::string::npos) << line;
            EXPECT_EQ(line.find("error in"), std::string::npos) << line;
            EXPECT_TRUE(tagsClosed(line)) << line;
        }
    }
}

TEST(SimpleJoints, HeaderPlateGovernedByTheBeamWebByHand)
{
    TempDir dir;
    ASSERT_TRUE(library().run(dir, headerPlateJoint("1")));
    zub::IniFile first, results;
    ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    // Weld length on the IPE 300 web: the 200 mm plate lies within the web's clear depth
    // (+-124.3 about mid-depth), so l_w = 200. The beam web over it:
    // V = l_w t_w f_y / (sqrt3 gamma_M0) = 200 * 7.1 * 235 / (sqrt3 * 1.1) = 175.15 kN,
    // below the bolts: 4 * 0.6 * 245 * 800 / 1.25 = 376.32 kN.
    const double V = 200 * 7.1 * 235 / (sqrt3 * 1.1) / 1000;
    EXPECT_NEAR(V, 175.148, 0.001);
    EXPECT_EQ(first.readString("MainResults", "FailureMode"), "BeamWebShear");
    // The fixture's design shear force is 100 kN: the joint holds it.
    EXPECT_EQ(results.readString("Results", "Vrd"), "V#Tj,Rd#t = 175.1 kN  >=   V#TSd#t = 100.0 kN  OK");
    EXPECT_EQ(results.readString("Results", "FailureMode"), "Supported beam web in shear");
    EXPECT_EQ(first.readString("BoltsShear", "FvRdtotal"),
              "F#DV,Rd total#d = n * F#DV,Rd#d = 376.32 kN");
    // The column flange, one column each side of the web: the plate centred on the flange,
    // e2 = (200 - 150)/2 + 35 = 60 = e_x >= 1.5 d0 = 33; rows read bottom up with no end
    // distance: alpha = min(1, 100/66 - 1/4, 800/360, 1) = 1;
    // F = 2 sides * n1 * 2.5 d t_f f_u / gamma_Mb = 2 * 2 * 2.5 * 20 * 15 * 360 / 1.25 = 864 kN.
    EXPECT_EQ(first.readString("SupportingMemberBearing", "FbRdtotal"),
              "F#Db,Rd total#d = n * F#Db,Rd#d = 864.00 kN");
    const auto note = dir.read("calcnote1.out");
    // The bearing headings stand at the level of their figures (3).
    EXPECT_NE(note.find("3#h2&Header plate in bearing\n"), std::string::npos);
    EXPECT_NE(note.find("3#h2&Column flange in bearing\n"), std::string::npos);
    EXPECT_NE(note.find("1#tShear resistance of the joint#tV#DRd#d = 175.15 kN\n"), std::string::npos);
}

TEST(SimpleJoints, FinPlateBoltsThroughTheStressCoefficientByHand)
{
    TempDir dir;
    ASSERT_TRUE(library().run(dir, finPlateJoint("1")));
    zub::IniFile first;
    ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
    // One column 50 mm from the weld, rows at 40, 100, 160: x_g = 50 = z, y_g = 100,
    // I_r = 2 * 60² = 7200; v = 1/3, h = 50 * 60 / 7200 at the end bolts:
    // f* = sqrt((1/3)² + (50*60/7200)²) = 0.5417; F = 0.6 * 245 * 800 / 1.25 / f*
    const double fstar = std::sqrt(1.0 / 9 + std::pow(50.0 * 60 / 7200, 2));
    char text[96];
    std::snprintf(text, sizeof text, "F#DV,Rd total#d = F#DV,Rd#d / f#D#St#d = %.2f kN",
                  0.6 * 245 * 800 / 1.25 / fstar / 1000);
    EXPECT_EQ(first.readString("BoltsShear", "FvRdtotal"), text);
    // A fin plate in a beam splice is not checked and says so.
    TempDir splice;
    EXPECT_FALSE(library().run(splice, withValue(finPlateJoint("1"), "Joints", "1", "Joint1,1,13")));
    EXPECT_NE(splice.read("protocol.out").find("a fin plate in a beam splice is not checked"),
              std::string::npos);
}

TEST(SimpleJoints, WebCleatsByHand)
{
    TempDir dir;
    ASSERT_TRUE(library().run(dir, cleatJoint("1")));
    zub::IniFile first;
    ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
    // Beam-side bolts in double shear, 50 mm from the heel: x_g = z = 50, rows 100 apart:
    // I_r = 2 * 50² = 5000, f* = sqrt((1/2)² + (50*50/5000)²) = 0.7071;
    // F = 2 * 0.6 * 245 * 800 / 1.25 / f*
    const double fstar = std::sqrt(0.25 + 0.25);
    char text[96];
    std::snprintf(text, sizeof text, "F#DV,Rd total#d = 2 * F#DV,Rd#d / f#D#St#d = %.2f kN",
                  2 * 0.6 * 245 * 800 / 1.25 / fstar / 1000);
    EXPECT_EQ(first.readString("RightBoltsShear", "FvRdtotal"), text);
    // Supporting-side bolts: 2 legs * 2 bolts * 94.08 kN.
    EXPECT_EQ(first.readString("LeftBoltsShear", "FvRdtotal"),
              "F#DV,Rd total#d = 2 n * F#DV,Rd#d = 376.32 kN");
    // Leg bending on the supporting side: the leg's list 40, 50 is held from the tip to the
    // heel as 50, 40, so x_g = 50 and z = b - x_g = 90 - 50 = 40;
    // F = 2 * (8 * 200² / 6) * 235 / (40 * 1.1)
    char bend[96];
    std::snprintf(bend, sizeof bend, "F#DV,Rd total#d = 2 F#DV,Rd#d = %.2f kN",
                  2 * (8 * 40000.0 / 6) * 235 / (40 * 1.1) / 1000);
    EXPECT_EQ(first.readString("LeftCleatBending", "FBendRd"), bend);
}

TEST(SimpleJoints, DinNoteHasOneSafetyFactorAndNoBlockShearHeading)
{
    TempDir dir;
    ASSERT_TRUE(library().run(dir, headerPlateJoint("2")));
    const std::string note = dir.read("calcnote1.out");
    EXPECT_NE(note.find("3#t#t#Sg#DMDIN#d#t=#t    1.10#t\n"), std::string::npos);
    EXPECT_EQ(note.find("3#t#t#Sg#DM0#d"), std::string::npos);
    // DIN 18800 has no block shear check: its heading, which would stand over nothing,
    // is left out.
    EXPECT_EQ(note.find("#h2&Header plate block shear"), std::string::npos);
    EXPECT_NE(note.find("3#T#T#T#TBolt row: 1  -  Bolt column: 1\n"), std::string::npos);
}

TEST(SimpleJoints, ASingleBoltThroughTheWebIsRefused)
{
    // A fin plate with one bolt carries the eccentric shear's moment with no lever arm:
    // refused before any check, naming the counts, under every code, with the list of
    // two rows: a quarter of the plate to either edge, 200 / 4 = 50, the pitch the rest,
    // 100. BS 5950-1 holds a pitch to 14 t of the thinner part, 14 x min(7.7, 10) =
    // 107.8 on the 250 plate, which two rows' 125 exceeds: three rows, each edge half a
    // pitch, 250 / 6 = 41.67 down to 41.6, the pitches (250 - 83.2) / 2 = 83.4 (at least
    // 2.5 d = 50; the edges within 11 t = 110). Typed together they calculate.
    std::string bs;
    zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", bs);
    ASSERT_FALSE(bs.empty());
    const struct {
        const char* what;
        std::string text;
        const char* protocol;
    } cases[] = {
        {"Eurocode 3", withValue(withValue(finPlateJoint("1"), "Plate", "n1", "1"), "Plate", "p1", "100,100"),
         "1Joint 1 (J1) was not calculated: [Plate] n1 = 1; [Plate] n2 = 1: the fin plate's bolts are a single bolt, "
         "which has no lever arm for the moment of the shear's eccentricity; n1 at least 2; p1 = 50,100,50\n"},
        {"BS 5950-1", withValue(withValue(bs, "Fin", "n1", "1"), "Fin", "p1", "125,125"),
         "1Joint 1 (B1) was not calculated: [Fin] n1 = 1; [Fin] n2 = 1: the fin plate's bolts are a single bolt, "
         "which has no lever arm for the moment of the shear's eccentricity; n1 at least 3; p1 = 41.6,83.4,83.4,41.6\n"},
        {"BS 5950-1 on a German screen",
         withValue(withValue(withValue(bs, "Settings", "ScreenLanguage", "DE"), "Fin", "n1", "1"), "Fin", "p1",
                   "125,125"),
         "1Anschluss 1 (B1) wurde nicht berechnet: [Fin] n1 = 1; [Fin] n2 = 1: die Gruppe der Schrauben des "
         "Fahnenblechs ist eine einzige Schraube, die keinen Hebelarm f\xFCr das Moment aus der Ausmitte der Querkraft "
         "hat; n1 mind. 3; p1 = 41.6,83.4,83.4,41.6\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, c.text));
        EXPECT_EQ(dir.read("protocol.out"), c.protocol);
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file("results1.out")));
        EXPECT_NE(results.readString("Results", "Vrd").find(" = -"), std::string::npos);
    }
    for (const auto& [what, text] :
         {std::pair{"Eurocode 3", withValue(withValue(finPlateJoint("1"), "Plate", "p1", "50,100,50"), "Plate", "n1", "2")},
          {"BS 5950-1", withValue(withValue(bs, "Fin", "p1", "41.6,83.4,83.4,41.6"), "Fin", "n1", "3")}}) {
        SCOPED_TRACE(what);
        TempDir dir;
        EXPECT_TRUE(library().run(dir, text)) << dir.read("protocol.out");
    }
}

TEST(SimpleJoints, AShortenedPlatesListKeepsWithinTheLargestPitch)
{
    // The shipped BS 5950-1 fin plate made 360 deep, its rows 100, 115, 115, 30: it
    // reaches into the beam's bottom flange, and the web leaves it 341.5. Its pitches kept,
    // 115 lie beyond 14 x min(7.7, 10) = 107.8; three rows spread evenly, 341.5 / 6 = 56.9
    // at the edges, (341.5 - 113.8) / 2 = 113.85 between, still do. Four: 341.5 / 8 =
    // 42.69 down to 42.6, (341.5 - 85.2) / 3 = 85.43 down to 85.4, the last edge 341.5 -
    // 42.6 - 3 x 85.4 = 42.7. Typed together they calculate.
    std::string bs;
    zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", bs);
    ASSERT_FALSE(bs.empty());
    const std::string deep = withValue(withValue(bs, "Fin", "h", "360"), "Fin", "p1", "100,115,115,30");
    TempDir dir;
    EXPECT_FALSE(library().run(dir, deep));
    EXPECT_NE(dir.read("protocol.out").find("; e at most 40.0 mm; h at most 341.5 mm; n1 at least 4; p1 = "
                                            "42.6,85.4,85.4,85.4,42.7\n"),
              std::string::npos)
        << dir.read("protocol.out");
    TempDir typed;
    EXPECT_TRUE(library().run(typed, withValue(withValue(withValue(withValue(deep, "Fin", "e", "40"), "Fin", "h", "341.5"),
                                                         "Fin", "n1", "4"),
                                               "Fin", "p1", "42.6,85.4,85.4,85.4,42.7")))
        << typed.read("protocol.out");
}

TEST(SimpleJoints, AConfigurationOutsideTheKnownOnesIsRefused)
{
    // Configuration 7 has no supporting member the checks know: a data error naming the
    // entry, and no joint file.
    TempDir dir;
    EXPECT_FALSE(library().run(dir, withValue(headerPlateJoint("1"), "Joints", "1", "Joint1,7,11")));
    EXPECT_EQ(dir.read("protocol.out"), "1Data error: [Joints] 1 = Joint1,7,11: configuration 7 is not 1 to 4 (with a "
                                        "minus sign for a beam on each side)\n");
    EXPECT_FALSE(dir.exists("calcnote1.out"));
}

TEST(SimpleJoints, NoteDescribesMembersAndTheConnectingElement)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> present, absent;
    };
    // A beam rising 100 mm over 1000 mm: arctan(-100 / 1000) = -5.71 degrees.
    std::string rising = withValue(headerPlateJoint("1"), "Joint1", "SupportedMember", "Beam,0,0,0,1000,0,100");
    std::string welded = withValue(headerPlateJoint("1"), "Beam", "Profiletype", "2");
    welded = withValue(welded, "Beam", "a1", "5");
    welded = withValue(welded, "Beam", "a2", "5");
    const Case cases[] = {
        {"inclined beam", rising, {"3#tInclination#t#Sa#t=#t   -5.71#t\xB0"}, {}},
        {"level beam", headerPlateJoint("1"), {"3#tFlange width#tb#Df#d#t=#t  150.00#tmm"}, {"Inclination"}},
        {"welded beam", welded,
         {"3#tThroat of the upper web weld#ta#Duf#d#t=#t    5.00#tmm", "3#T#TLower flange",
          "3#tYield strength#tf#Dylf#d#t=#t  235.00#tN/mm\xB2", "3#tYield strength#tf#Dyuf#d#t=#t  235.00#tN/mm\xB2"},
         {}},
        {"header plate: vertical gap only", headerPlateJoint("1"),
         {"3#tVertical gap#tg#Dv#d#t=#t   50.00#tmm", "1#TConfiguration: #tBeam to column flange, single-sided"},
         {"Horizontal gap"}},
        // Fin plate centred 40 mm from the beam's end, 100 wide: g_h = 100/2 - 40 = 10.
        {"fin plate: both gaps", finPlateJoint("1"), {"3#tHorizontal gap#tg#Dh#d#t=#t   10.00#tmm"}, {}},
        {"double-sided on a column web", withValue(headerPlateJoint("1"), "Joints", "1", "Joint1,-4,11"),
         {"1#TConfiguration: #tBeam to column web, double-sided", "1#tColumn#tHEB 200 S 235"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        const std::string note = dir.read("calcnote1.out");
        for (const auto& p : c.present)
            EXPECT_NE(note.find(p + "\n"), std::string::npos) << p;
        for (const auto& a : c.absent)
            EXPECT_EQ(note.find(a), std::string::npos) << a;
    }
}

// Each label names the value printed under it, checked against the hand values below
// (Eurocode 3: gamma_M0 = 1.1, gamma_M2 = 1.25; cleats and plates S 235, fy 235, fu 360;
// M20 bolts, d0 = 22; IPE 300: h 300, b 150, tf 10.7, tw 7.1, r 15).
TEST(SimpleJoints, NoteLabelsNameTheValuesTheyPrint)
{
    auto kN = [](const char* formula, double newtons) {
        char text[160];
        std::snprintf(text, sizeof text, "%s = %.2f kN", formula, newtons / 1000);
        return std::string(text);
    };
    // Cleats 200 x 8, two rows each leg, their heel 10 mm before the beam's end (x = -10).
    //   gross shear, one cleat: Av fy / (1.27 sqrt3 gamma_M0), Av = 200 * 8
    //   net shear, one cleat:   (200 - 2 * 22) * 8 * fu / (sqrt3 gamma_M2)
    //   the beam's web: Av = A - 2 b tf + (tw + 2 r) tf with A = 2 b tf + (h - 2 tf) tw +
    //   (4 - pi) r², Av fy / (sqrt3 gamma_M0); net: (Av - 2 * 22 * tw) fu / (sqrt3 gamma_M2)
    const double cleatGross = 200.0 * 8 * 235 / (1.27 * sqrt3 * 1.1);
    const double cleatNet = (200.0 - 2 * 22) * 8 * 360 / (sqrt3 * 1.25);
    const double A = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - M_PI) * 15 * 15;
    const double Av = A - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7;
    const double webGross = Av * 235 / (sqrt3 * 1.1), webNet = (Av - 2 * 22 * 7.1) * 360 / (sqrt3 * 1.25);
    const std::string cleats = withValue(cleatJoint("1"), "Joint1", "1", "Cleats,2,-10,0,0");
    const std::string details = "2#t#t#t";
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"cleats: shear of the cleats and of the beam's web, both legs", cleats,
         {details + kN("F#DV,Rd total#d = 2 F#DV,Rd#d", 2 * cleatGross),
          details + kN("F#DV,Rd#d = A#Dv#d * f#Dy#d / ( 1.27 #S\xD6" "3 #Sg#DM0#d )", cleatGross),
          details + kN("F#DV,Rd total#d = 2 F#DV,Rd#d", 2 * cleatNet),
          details + kN("F#DV,Rd total#d = F#DV,Rd#d", webGross),
          details + kN("F#DV,Rd total#d = F#DV,Rd#d", webNet)},
         // The cleats' shear is no bearing: its total is not labelled as one.
         {kN("F#Db,Rd total#d = 2 F#Db,Rd#d", 2 * cleatGross)}},
        // The leg on the supporting member, list 40, 50 held from the tip: x_g = 50 from
        // the tip, z = b_l2 - x_g = 90 - 50 = 40 from the heel.
        {"cleats: lever arm of the supporting leg", cleats,
         {"3#t#t#t#tz = b#Dl2#d - x#Dg#d = 40.00 mm", "4#t#t#t#t#tx#Dg#d = ( #S\xE5 x#Di#d ) / n = 50.00 mm"},
         {}},
        {"cleats: the gap between the supporting member and the beam's end", cleats,
         {"3#tHorizontal gap#tg#Dh#d#t=#t   10.00#tmm"}, {}},
        // The fin plate's bearing block is headed by the bearing resistance it gives; the
        // plate bends about the weld, 50 mm from its bolt column.
        {"fin plate: bearing and bending", finPlateJoint("1"),
         {"3#h3&F#Db,Rd total#d", "3#t#t#t#tz = e#D21#d = 50.00 mm"}, {"#h3&F#DV,Rd total"}},
        // Header plate, the half group on one side of the web (one column 35 from the
        // plate's edge): bending z = bp/2 - tw/2 - x_g = 75 - 3.55 - 35 = 36.45; bearing on
        // the plate e_x = e2 = 35 and on the column flange, the plate centred on it,
        // e_x = e2 = (200 - 150) / 2 + 35 = 60: no pitch across within the half group.
        {"header plate: lever arm and edge distances of the half group", headerPlateJoint("1"),
         {"3#t#t#t#tz = b#Dp#d / 2 - t#Dw#d / 2 - x#Dg#d = 36.45 mm",
          "4#t#t#t#t#t#te#Dx#d = e#D2#d = 35.00 mm", "4#t#t#t#t#t#t#te#D2#d = 35.00 mm",
          "4#t#t#t#t#t#te#Dx#d = e#D2#d = 60.00 mm", "4#t#t#t#t#t#t#te#D2#d = 60.00 mm"},
         {"min( e#D2#d , p#D2#d / 2 )"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        const std::string note = dir.read("calcnote1.out");
        for (const auto& p : c.present)
            EXPECT_NE(note.find(p + "\n"), std::string::npos) << p;
        for (const auto& a : c.absent)
            EXPECT_EQ(note.find(a), std::string::npos) << a;
    }
}

// With a design shear force every code's result says whether the joint holds it, in the
// results file (the result box shows its text) and in the note; a joint that does not
// hold never reads as one that does. Without forces there is no verdict.
TEST(SimpleJoints, ResultSaysWhetherTheJointHoldsItsDesignShear)
{
    std::string bs;
    ASSERT_TRUE(zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", bs));
    const struct Code {
        const char* what;
        std::string file;
        const char* force;      // the design force's symbol in the results file
        const char* noteForce;  // and in the note
    } codes[] = {
        {"web cleats, EC3", cleatJoint("1"), "V#TSd#t", "V#DSd#d"},
        {"web cleats, DIN", cleatJoint("2"), "V#TSd#t", "V#DSd#d"},
        {"fin plate, BS 5950-1", bs, "F#Tv,Sd#t", "F#Dv,Sd#d"},
    };
    const struct Force {
        const char* isForces;
        const char* vSd;
        const char* comparison;  // after the resistance in the results file, empty without
    } forces[] = {
        {"1", "1", "  >=   %s = 1.0 kN  OK"},
        {"1", "5000", "  <   %s = 5000.0 kN  NOT OK"},
        {"0", "5000", ""},
    };
    for (const Code& c : codes) {
        for (const Force& f : forces) {
            SCOPED_TRACE(std::string(c.what) + ", V_Sd " + f.vSd + (*f.isForces == '1' ? "" : " not given"));
            TempDir dir;
            const std::string file = withValue(withValue(c.file, "Forces", "IsForces", f.isForces),
                                               "Forces", "VSd1", f.vSd);
            ASSERT_TRUE(library().run(dir, file)) << dir.read("protocol.out");
            zub::IniFile results;
            ASSERT_TRUE(results.load(dir.file("results1.out")));
            const std::string vrd = results.readString("Results", "Vrd");
            char expected[80];
            std::snprintf(expected, sizeof expected, f.comparison, c.force);
            if (*expected) {
                EXPECT_TRUE(vrd.ends_with(" kN" + std::string(expected))) << vrd;
            } else {
                EXPECT_TRUE(vrd.ends_with(" kN")) << vrd;
            }
            const std::string note = dir.read("calcnote1.out");
            const bool holds = *expected && std::string(expected).ends_with("  OK");
            const bool fails = std::string(expected).ends_with("NOT OK");
            const std::string noteForce = std::string(c.noteForce) + " = " + (fails ? "5000.0" : "1.0") + " kN";
            EXPECT_EQ(note.find(noteForce + "  NOT OK\n") != std::string::npos, fails) << note;
            EXPECT_EQ(note.find(noteForce + "  OK\n") != std::string::npos, holds) << note;
            if (!*expected) {
                EXPECT_EQ(note.find(std::string(c.noteForce) + " = 5000.0 kN"), std::string::npos) << note;
            }
        }
    }
}

// The buckling checks of a cleat leg and of a fin plate print the grade's yield
// strength as f_y and the buckling stress under its own name: the delivered DIN
// double cleat (L 90 x 8, r = 11, l = 200, S 235: f_y = 235; beam leg's bolts z = 50,
// supporting leg's z = 40 from the heel; gamma_M = 1.1):
//   beam leg        f_b = 19035 (8 / (50 - 8 - 11))^2 = 1267.68 N/mm2
//                   F_V,Rd = W_el f_b / (z gamma_M) = 53333 * 1267.68 / (50 * 1.1) = 1229.27 kN
//   supporting leg  f_b = 19035 (8 / (40 - 8 - 11))^2 = 2762.45 N/mm2
// and the fin plate of the fixture (t = 10, first column 50 from the weld):
//   f_b = 19035 (10 / 50)^2 = 761.40 N/mm2 beside f_y = 235.
TEST(SimpleJoints, BucklingChecksPrintTheYieldStrengthAndTheBucklingStressApart)
{
    TempDir dir;
    std::string example;
    ASSERT_TRUE(zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/simple/cleats-din.ini", example));
    ASSERT_TRUE(library().run(dir, example));
    const std::string note = dir.read("calcnote1.out");
    const auto section = [&note](const std::string& heading) {
        const size_t at = note.find("#h2&" + heading + "\n");
        EXPECT_NE(at, std::string::npos) << heading;
        const size_t end = note.find("#h", at + 5);
        return at == std::string::npos ? std::string() : note.substr(at, end - at);
    };
    const struct Leg {
        const char* heading;
        const char* fb;
        const char* FvRd;
    } legs[] = {
        {"Cleat buckling (supported beam side)", "f#Db#d = 19035 * ( t / ( z - t - r ) )\xB2 = 1267.68 N/mm\xB2",
         "F#DV,Rd#d = W#Del#d * f#Db#d / ( z * #Sg#DMDIN#d ) = 1229.27 kN"},
        {"Cleat buckling (supporting member side)", "f#Db#d = 19035 * ( t / ( z - t - r ) )\xB2 = 2762.45 N/mm\xB2",
         nullptr},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.heading);
        const std::string s = section(leg.heading);
        EXPECT_NE(s.find("#tf#Dy#d = 235.00 N/mm\xB2\n"), std::string::npos) << s;
        EXPECT_NE(s.find(std::string("#t") + leg.fb + "\n"), std::string::npos) << s;
        if (leg.FvRd) {
            EXPECT_NE(s.find(leg.FvRd), std::string::npos) << s;
        }
    }

    TempDir fin;
    ASSERT_TRUE(library().run(fin, finPlateJoint("1")));
    zub::IniFile first;
    ASSERT_TRUE(first.load(fin.file("firstresults1.out")));
    EXPECT_EQ(first.readString("PlateBuckling", "fy"), "f#Dy#d = 235.00 N/mm\xB2");
    EXPECT_EQ(first.readString("PlateBuckling", "fb"), "f#Db#d = 19035 * ( t / z )\xB2 = 761.40 N/mm\xB2");
}

// The cleats L 90 x 8 (t 8, r 11) with M20 in holes of 22 mm: a hole's edge stays t + r
// = 19 mm from the heel, its centre 19 + 11 = 30 mm. Either leg's list across begins at
// its heel in the file (pr2, pl2). 0.1 mm nearer the joint is refused naming the leg and
// the least; at and beyond it the joint is calculated, its buckling stress finite. The
// input check refuses the same (the program's tests). The beam's end stands at the heel:
// a line on the beam's leg 19 mm from the heel is 19 mm from the beam's end as well, less
// than 1.2 d0 = 26.4 mm, which is refused first.
TEST(SimpleJoints, ACleatLegsHolesStayClearOfTheRoot)
{
    const struct {
        const char* leg;
        const char* key;
        const char* bolts;
    } legs[] = {{"beam", "pr2", "the bolts in the supported beam's web"},
                {"supporting", "pl2", "the bolts in the supporting member"}};
    for (const char* code : {"1", "2"})
        for (const auto& leg : legs)
            for (const double z : {29.9, 30.0, 30.1, 19.0}) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", " << leg.leg << " leg at " << z);
                char list[32];
                std::snprintf(list, sizeof list, "%.1f,%.1f", z, 90 - z);
                TempDir dir;
                const bool refused = z < 30.0;
                EXPECT_EQ(library().run(dir, withValue(cleatJoint(code), "Cleats", leg.key, list)), !refused);
                const std::string protocol = dir.read("protocol.out");
                char why[256];
                if (std::string(leg.key) == "pr2" && z < 26.4)
                    std::snprintf(why, sizeof why, "%s stand %.1f mm from the supported beam's end, less than 26.4 mm",
                                  leg.bolts, z);
                else
                    std::snprintf(why, sizeof why,
                                  "%s: e2 = %.1f mm from the cleat's heel, the holes reach into the other leg or its "
                                  "root (t + r = 19.0 mm); at least 30.0 mm",
                                  leg.bolts, z);
                EXPECT_EQ(protocol.find(why) != std::string::npos, refused) << protocol;
                for (const char* file : {"firstresults1.out", "results1.out", "calcnote1.out"})
                    EXPECT_FALSE(printsNoNumber(dir.read(file))) << file;
            }
}

// The library's own refusals of a joint whose bolts or part stand where no formula holds,
// each told in the protocol with the keys that give it, the distance and the least, and
// the bound that clears it: rounded the safe way, typed in it calculates (the rows at the
// bound). The fin plate 200 high stands centred on the IPE 300 (t_f 10.7, r 15), its top
// 150 - 100 = 50 mm below the beam's top; its bolt line x + 50 - 100 / 2 = x from the
// beam's end, the beam's end 100 / 2 - x from the support; the least edge distance 1.2 x
// 22 = 26.4 mm, the least pitch 2.2 x 22 = 48.4 mm. The header plate 150 wide, M20 in
// holes of 22, on the HEB 200's flange (t_w 9, r 18) with the IPE 300 (t_w 7.1). BS 5950-1:
// the shipped fin plate 250 high, its top 60 mm below the beam's (notched 40 deep at the
// top; t_f 10.9, r 10.2, h 402.6), the bolt line 40 mm from the beam's end, the least of a
// fin plate 2 d = 40 mm, the least gap 10 mm.
TEST(SimpleJoints, BoltsAndPartsWhereNoFormulaHoldsAreRefused)
{
    std::string bs;
    zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", bs);
    ASSERT_FALSE(bs.empty());
    const std::string notchedEc3 =
        withValue(withValue(withValue(finPlateJoint("1"), "Beam", "Notch", "N"), "N", "NotchType", "1"), "N", "l", "100");
    const std::string ec3Header = headerPlateJoint("1");
    // BS 5950-1 web cleats on the column's flange, S 275, placed by their top 50 below the
    // beam's; the leg's heel stands -x from the beam's end.
    std::string bsCleats = withValue(withValue(cleatJoint("1"), "Project", "DesignCode", "3"), "Cleats", "e", "50");
    bsCleats = withValue(withValue(bsCleats, "S235", "Caption", "S 275"), "S235", "fy", "275");
    bsCleats = withValue(bsCleats, "S235", "fu", "410");
    const std::string bsCleatsAtGap = withValue(bsCleats, "Joint1", "1", "Cleats,2,-10,0,0");
    const std::string bsCleatsNotched =
        withValue(withValue(withValue(bsCleatsAtGap, "Beam", "Notch", "N"), "N", "NotchType", "1"), "N", "l", "100");
    const auto twoLines = [](const char* code, const char* across) {
        return withValue(withValue(withValue(withValue(finPlateJoint(code), "Joint1", "1", "Plate,1,65,0,0"), "Plate",
                                             "b", "150"),
                                   "Plate", "n2", "2"),
                         "Plate", "p2", across);
    };
    const struct {
        const char* what;
        std::string text;
        std::string protocol;  // empty: calculated
    } cases[] = {
        {"EC3 as it stands", finPlateJoint("1"), ""},
        {"EC3 plate in the top cut", withValue(notchedEc3, "N", "h", "60"),
         "[Joint1] 1 = Plate,1,40,0,0; [N] h = 60: the connecting element reaches 10.0 mm into the cut of the top "
         "notch; z at least 10.0 mm"},
        // z = 10 puts the plate's top at 150 + 10 - 100 = 60, the cut's depth.
        {"EC3 plate at the cut", withValue(withValue(notchedEc3, "N", "h", "60"), "Joint1", "1", "Plate,1,40,0,10"),
         ""},
        // z = -25: the top at 150 - 25 - 100 = 25, 10.7 + 15 = 25.7 the flange and its root.
        {"EC3 plate in the top flange's root", withValue(finPlateJoint("1"), "Joint1", "1", "Plate,1,40,0,-25"),
         "[Joint1] 1 = Plate,1,40,0,-25; [Beam] t1 = 10.7; [Beam] r = 15: the connecting element reaches 0.7 mm into "
         "the top flange or its root; z at least -24.3 mm"},
        {"EC3 plate at the root", withValue(finPlateJoint("1"), "Joint1", "1", "Plate,1,40,0,-24.3"), ""},
        {"EC3 bolts near the beam's end", withValue(finPlateJoint("1"), "Joint1", "1", "Plate,1,20,0,0"),
         "[Joint1] 1 = Plate,1,20,0,0; [Plate] p2 = 50,50; [Plate] b = 100; [M20] d0 = 22: the fin plate's bolts stand 20.0 mm from "
         "the supported beam's end, less than 26.4 mm; x at least 26.4 mm"},
        {"DIN bolts near the beam's end", withValue(finPlateJoint("2"), "Joint1", "1", "Plate,1,26.39,0,0"),
         "[Joint1] 1 = Plate,1,26.39,0,0; [Plate] p2 = 50,50; [Plate] b = 100; [M20] d0 = 22: the fin plate's bolts "
         "stand 26.39 mm "
         "from the supported beam's end, less than 26.4 mm; x at least 26.4 mm"},
        {"DIN bolts at the least", withValue(finPlateJoint("2"), "Joint1", "1", "Plate,1,26.4,0,0"), ""},
        // x = 51: the beam's end 50 - 51 = -1 mm in the supporting member.
        {"EC3 beam's end in the support", withValue(finPlateJoint("1"), "Joint1", "1", "Plate,1,51,0,0"),
         "[Joint1] 1 = Plate,1,51,0,0; [Plate] b = 100: the supported beam's end stands -1.0 mm from the supporting "
         "member, less than 0.0 mm; x at most 50.0 mm"},
        {"EC3 bolt near its plate's top", withValue(finPlateJoint("1"), "Plate", "p1", "26.39,60,60,53.61"),
         "[Plate] p1 = 26.39,60,60,53.61; [M20] d0 = 22: bolt row 1 of the fin plate's bolts: e1 = 26.39 mm to the edge of its plate "
         "or cleat, less than 26.4 mm; e1 at least 26.4 mm"},
        {"EC3 bolts nearer than the least pitch", withValue(finPlateJoint("1"), "Plate", "p1", "40,48.39,71.61,40"),
         "[Plate] p1 = 40,48.39,71.61,40; [M20] d0 = 22: pitch 1 of the fin plate's bolts is 48.39 mm, less than 2.2 d0 = 48.4 mm, "
         "the least between two bolts along the load (ENV 1993-1-1, 6.5.1.5(1)); p1 at least 48.4 mm"},
        {"EC3 bolts at the least pitch", withValue(finPlateJoint("1"), "Plate", "p1", "40,48.4,71.6,40"), ""},
        // Two lines across on a plate 150 wide placed at x = 65 (the beam's end 75 - 65 =
        // 10 from the support, the first line 65 - 75 + 50 = 40 from it): across the load
        // the code's least gauge, under Eurocode 3 the least pitch 2.2 d0 = 48.4 (its
        // 3.0 d0 = 66 only asked where it can: 60 calculates), DIN 18800 2.4 d0 = 52.8,
        // the free edge what the width then leaves, 150 - 50 - 48.4 = 51.6.
        {"EC3 bolt lines nearer than the least gauge", twoLines("1", "50,48.39,51.61"),
         "[Plate] p2 = 50,48.39,51.61; [M20] d0 = 22: the gauge of the fin plate's bolts is 48.39 mm, less than 2.2 d0 = "
         "48.4 mm, the least between two bolt lines across the load (ENV 1993-1-1, 6.5.1.5(1)); p2 = 50,48.4,51.6"},
        {"EC3 bolt lines at the least gauge", twoLines("1", "50,48.4,51.6"), ""},
        {"EC3 bolt lines below the gauge asked where it can", twoLines("1", "50,60,40"), ""},
        {"DIN bolt lines nearer than the least gauge", twoLines("2", "50,52.79,47.21"),
         "[Plate] p2 = 50,52.79,47.21; [M20] d0 = 22: the gauge of the fin plate's bolts is 52.79 mm, less than 2.4 d0 "
         "= 52.8 mm, the least between two bolt lines across the load (DIN 18800-1, Table 7); p2 = 50,52.8,47.2"},
        {"DIN bolt lines at the least gauge", twoLines("2", "50,52.8,47.2"), ""},
        // A plate 130 wide with its first line 60 from the weld leaves the free edge 130 -
        // 60 - 48.4 = 21.6 at that gauge, less than 26.4: the plate widens to 60 + 48.4 +
        // 26.4 = 134.8 with it, typed together.
        {"EC3 gauge with no room on the plate", withValue(twoLines("1", "60,43.6,26.4"), "Plate", "b", "130"),
         "[Plate] p2 = 60,43.6,26.4; [M20] d0 = 22: the gauge of the fin plate's bolts is 43.6 mm, less than 2.2 d0 "
         "= 48.4 mm, the least between two bolt lines across the load (ENV 1993-1-1, 6.5.1.5(1)); p2 = 60,48.4,26.4; "
         "b = 134.8"},
        {"EC3 gauge and plate typed together",
         withValue(twoLines("1", "60,48.4,26.4"), "Plate", "b", "134.8"), ""},
        // The header plate 200 high with its two rows 21.9 apart: holes of 22 that overlap,
        // refused by the code's least pitch 2.2 x 22 = 48.4 (never less than the hole).
        {"EC3 header plate's holes overlapping", withValue(ec3Header, "Plate", "p1", "50,21.9,128.1"),
         "[Plate] p1 = 50,21.9,128.1; [M20] d0 = 22: pitch 1 of the end plate's bolts is 21.9 mm, less than 2.2 d0 = "
         "48.4 mm, the least between two bolts along the load (ENV 1993-1-1, 6.5.1.5(1)); p1 at least 48.4 mm"},
        {"EC3 header plate's rows at the least pitch", withValue(ec3Header, "Plate", "p1", "50,48.4,101.6"), ""},
        // Welds of throat 14 either side of the web, legs 14 sqrt 2 = 19.80: the holes touch
        // their toes at 7.1 + 2 x 19.80 + 22 = 68.70, more than the column's root asks (67)
        // and the code's gauge (66); the gauge clears them from 68.7 on, the edges then
        // (150 - 68.7) / 2 = 40.65.
        {"EC3 header plate's holes in the web's welds",
         withValue(withValue(ec3Header, "Weld", "aw", "14"), "Plate", "p2", "50,50,50"),
         "[Plate] p2 = 50,50,50; [Beam] tw = 7.1; [Weld] aw = 14; [M20] d0 = 22: the holes of the end plate's bolts reach into "
         "the welds on the beam's web: the gauge 50.0 mm is no more than t_w + 2 s + D = 68.7 mm; p2 = 40.65,68.7,40.65"},
        {"EC3 header plate's gauge clear of the welds",
         withValue(withValue(ec3Header, "Weld", "aw", "14"), "Plate", "p2", "40.65,68.7,40.65"), ""},
        // The column's web 9 thick, its roots 18: the holes touch them at 9 + 36 + 22 = 67,
        // more than the code's gauge 3.0 x 22 = 66; the edges (150 - 67.1) / 2 = 41.45.
        {"EC3 header plate's holes in the column's root", withValue(ec3Header, "Plate", "p2", "45,60,45"),
         "[Plate] p2 = 45,60,45; [Column] tw = 9; [Column] r = 18; [M20] d0 = 22: the holes of the end plate's bolts reach into the "
         "root of the supporting column's web: the gauge 60.0 mm is no more than t_wc + 2 r_c + D = 67.0 mm; p2 = "
         "41.45,67.1,41.45"},
        {"EC3 header plate's gauge at the bound", withValue(ec3Header, "Plate", "p2", "41.45,67.1,41.45"), ""},
        {"EC3 header plate with a column on the web's axis",
         withValue(withValue(ec3Header, "Plate", "n2", "3"), "Plate", "p2", "26.5,48.5,48.5,26.5"),
         "[Plate] n2 = 3: a bolt column of the end plate's bolts stands on the axis of the beam's web"},
        {"BS as shipped", bs, ""},
        {"BS plate in the top cut", withValue(bs, "NotchB", "h", "60.1"),
         "[Fin] e = 60; [NotchB] h = 60.1: the connecting element reaches 0.1 mm into the cut of the top notch; e at "
         "least 60.1 mm"},
        // e = 132: the plate's bottom at 382, the web's at 402.6 - 10.9 - 10.2 = 381.5.
        {"BS plate in the bottom flange's root", withValue(bs, "Fin", "e", "132"),
         "[Fin] e = 132; [Fin] h = 250; [Beam] h = 402.6; [Beam] t2 = 10.9; [Beam] r = 10.2: the connecting element "
         "reaches 0.5 mm into the bottom flange or its root; e at most 131.5 mm"},
        {"BS plate at the bottom root", withValue(bs, "Fin", "e", "131.5"), ""},
        {"BS bolts near the beam's end", withValue(bs, "JointB", "1", "Fin,1,39.9,0,-16.3"),
         "[JointB] 1 = Fin,1,39.9,0,-16.3; [Fin] p2 = 50,50; [Fin] b = 100; [M20] d = 20: the fin plate's bolts stand "
         "39.9 mm from "
         "the supported beam's end, less than 40.0 mm; x at least 40.0 mm"},
        // x = 40.01: the beam's end 50 - 40.01 = 9.99 mm from the column.
        {"BS beam's end near the support", withValue(bs, "JointB", "1", "Fin,1,40.01,0,-16.3"),
         "[JointB] 1 = Fin,1,40.01,0,-16.3; [Fin] b = 100: the supported beam's end stands 9.99 mm from the "
         "supporting member, less than 10.0 mm; x at most 40.0 mm"},
        {"BS bolt near its plate's top", withValue(bs, "Fin", "p1", "39.99,70,70,70.01"),
         "[Fin] p1 = 39.99,70,70,70.01; [M20] d = 20: bolt row 1 of the fin plate's bolts: e1 = 39.99 mm to the edge of its plate or "
         "cleat, less than 40.0 mm; e1 at least 40.0 mm"},
        // The BS web cleats' heel -x from the beam's end: x = 0 leaves no gap (the note
        // printed t_1 = -0.0 mm), x = -10 the least.
        {"BS web cleats without a gap", withValue(bsCleats, "Joint1", "1", "Cleats,2,0,0,0"),
         "[Joint1] 1 = Cleats,2,0,0,0: the supported beam's end stands 0.0 mm from the supporting member, less than "
         "10.0 mm; x at most -10.0 mm"},
        {"BS web cleats at the least gap", bsCleatsAtGap, ""},
        // The beam's leg lists its bolt line 19 from the heel: at x = -10 it stands 19 - 10
        // = 9 from the beam's end, less than 1.25 D = 27.5, and no x keeps both that and the
        // gap (x at least 8.5, at most -10): the list makes the room, 27.5 + 10 = 37.5 from
        // the heel (its root asks 8 + 11 + 22 / 2 = 30), 90 - 37.5 = 52.5 to the toe.
        {"BS web cleats' bolts near the beam's end at the least gap",
         withValue(bsCleatsAtGap, "Cleats", "pr2", "19,71"),
         "[Joint1] 1 = Cleats,2,-10,0,0; [Cleats] pr2 = 19,71; [M20] d = 20: the bolts in the supported beam's web stand "
         "9.0 mm from the supported beam's end, less than 27.5 mm; pr2 = 37.5,52.5"},
        {"BS web cleats without a gap, their bolts near the beam's end",
         withValue(withValue(bsCleats, "Joint1", "1", "Cleats,2,0,0,0"), "Cleats", "pr2", "19,71"),
         "[Joint1] 1 = Cleats,2,0,0,0: the supported beam's end stands 0.0 mm from the supporting member, less than "
         "10.0 mm; x at most -10.0 mm; pr2 = 37.5,52.5"},
        {"BS web cleats with both bounds typed",
         withValue(bsCleatsAtGap, "Cleats", "pr2", "37.5,52.5"), ""},
        // The supporting leg's line 25 from the heel: nearer than 1.25 D = 27.5 and than its
        // root asks, 30: the root is told, its bound clearing both.
        {"BS supporting leg's bolts near the heel and in the root",
         withValue(bsCleatsAtGap, "Cleats", "pl2", "25,65"),
         "[Cleats] pl2 = 25,65; [M20] d = 20; [Cleats] t = 8; [Cleats] r = 11: the bolts in the supporting member: e2 = "
         "25.0 mm from the cleat's heel, the holes reach into the other leg or its root (t + r = 19.0 mm); at least 30.0 "
         "mm; e2 at least 30.0 mm"},
        {"BS supporting leg's bolts at the bound",
         withValue(bsCleatsAtGap, "Cleats", "pl2", "30,60"), ""},
        // Notched 75 deep at the top, the web left runs from the cut at 75 to the bottom
        // flange with its root, 300 - 10.7 - 15 = 274.3: 199.3 of it, too short for the
        // legs 200 long wherever they stand. Both the place and the length are given: e =
        // 75, l = 274.3 - 75 = 199.3, and typed together (the rows 100 apart about the
        // leg's top, the last distances what the length leaves) they calculate.
        {"BS web cleats longer than the web a notch leaves", withValue(bsCleatsNotched, "N", "h", "75"),
         "[Cleats] e = 50; [N] h = 75; [Cleats] l = 200; [Beam] h = 300: the connecting element reaches 25.0 mm into "
         "the cut of the top notch; e at least 75.0 mm; l at most 199.3 mm; pr1 = 50,100,49.3; pl1 = 50,100,49.3"},
        {"BS web cleats at both bounds",
         withValue(withValue(withValue(withValue(withValue(bsCleatsNotched, "N", "h", "75"), "Cleats", "e", "75"),
                                       "Cleats", "l", "199.3"),
                             "Cleats", "pr1", "50,100,49.3"),
                   "Cleats", "pl1", "50,100,49.3"),
         ""},
        // Legs 400 long on the IPE 300's web, 300 - 2 x (10.7 + 15) = 248.6 between the
        // roots, placed z = 80 (top 150 + 80 - 200 = 30) reach 430 - 274.3 = 155.7 into the
        // bottom root: the length leaves a tenth for the place's rounding, 248.6 - 0.1 =
        // 248.5, and the place is bounded from below: its
        // top at most 274.3 - 248.5 = 25.8, z = 25.8 + 248.5 / 2 - 150 = 0.05, at most 0.0.
        // Typed together the legs run from 150 - 124.25 = 25.75 to 274.25, in the web.
        {"DIN web cleats longer than the web",
         withValue(withValue(withValue(withValue(cleatJoint("2"), "Joint1", "1", "Cleats,2,0,0,80"), "Cleats", "l", "400"),
                             "Cleats", "pl1", "50,300,50"),
                   "Cleats", "pr1", "50,300,50"),
         "[Joint1] 1 = Cleats,2,0,0,80; [Cleats] l = 400; [Beam] h = 300; [Beam] t2 = 10.7; [Beam] r = 15: the "
         "connecting element reaches 155.7 mm into the bottom flange or its root; z at most 0.0 mm; l at most 248.5 mm"},
        {"DIN web cleats at both bounds",
         withValue(withValue(withValue(cleatJoint("2"), "Cleats", "l", "248.5"), "Cleats", "pl1", "50,148.5,50"),
                   "Cleats", "pr1", "50,148.5,50"),
         ""},
        // A header plate 400 deep on the IPE 300, its centre z = 20 below the beam's middle,
        // runs from 150 + 20 - 200 = -30 to 370, 70 past the beam's bottom. At the beam's
        // depth, h = 300, its centre kept, its top stood at -30 + (400 - 300) / 2 = 20:
        // only a top at 0 fits, z = 0 + 300 / 2 - 150 = 0, so the place is given too.
        {"EC3 header plate deeper than the beam",
         withValue(withValue(withValue(headerPlateJoint("1"), "Joint1", "1", "Plate,1,0,0,20"), "Plate", "h", "400"),
                   "Plate", "p1", "50,300,50"),
         "[Joint1] 1 = Plate,1,0,0,20; [Plate] h = 400; [Beam] h = 300: the connecting element reaches 70.0 mm beyond "
         "the beam's depth; z at most 0.0 mm; h at most 300.0 mm"},
        {"EC3 header plate at both bounds",
         withValue(withValue(headerPlateJoint("1"), "Plate", "h", "300"), "Plate", "p1", "50,200,50"), ""},
        // The BS fin plate notched 160 deep at the top reaches into the cut: its place e at
        // least 160 and its height the web left, 402.6 - 10.9 - 10.2 - 160 = 221.5. Its rows
        // kept from its top, the last would stand 221.5 - 55 - 70 - 70 = 26.5 from its
        // bottom edge, less than the least 40: the pitches kept, the edges share what is
        // left, (221.5 - 140) / 2 = 40.75, the first 40.7, the last 40.8.
        {"BS fin plate in a deep notch's cut", withValue(bs, "NotchB", "h", "160"),
         "[Fin] e = 60; [NotchB] h = 160; [Fin] h = 250; [Beam] h = 402.6: the connecting element reaches 100.0 mm into "
         "the cut of the top notch; e at least 160.0 mm; h at most 221.5 mm; p1 = 40.7,70,70,40.8"},
        {"BS fin plate at the notch's bounds",
         withValue(withValue(withValue(withValue(bs, "NotchB", "h", "160"), "Fin", "e", "160"), "Fin", "h", "221.5"),
                   "Fin", "p1", "40.7,70,70,40.8"),
         ""},
        // The BS fin plate's first row at its top edge (p1 starting 0), 60 below the beam's
        // top and 20 below the notch's cut: nearer the cut than 1.25 D = 27.5 and nearer
        // its own top edge than the plate's least, 40. Both bounds at once: the notch's
        // depth and e1, which typed (the list's last giving the 40) moves the row down and
        // off the cut.
        {"BS fin plate's first row at its top edge under the notch", withValue(bs, "Fin", "p1", "0,70,70,110"),
         "[NotchB] h = 40; [Fin] e = 60; [Fin] p1 = 0,70,70,110; [M20] d = 20: bolt row 1 of the fin plate's bolts stands "
         "20.0 mm from the cut of the top notch, less than 27.5 mm; h at most 32.0 mm; e1 at least 40.0 mm"},
        {"BS fin plate's first row at both bounds",
         withValue(withValue(bs, "Fin", "p1", "40,70,70,70"), "NotchB", "h", "32"), ""},
        // Under the other codes the cleats ask no gap, but x = 10 puts the heel 10 mm
        // beyond the beam's end: the beam 10 mm inside the column. x = 0, the end at the
        // column's face, can be built.
        {"DIN web cleats inside the support", withValue(cleatJoint("2"), "Joint1", "1", "Cleats,2,10,0,0"),
         "[Joint1] 1 = Cleats,2,10,0,0: the supported beam's end stands -10.0 mm from the supporting member, less "
         "than 0.0 mm; x at most 0.0 mm"},
        {"EC3 web cleats 0.1 mm inside the support", withValue(cleatJoint("1"), "Joint1", "1", "Cleats,2,0.1,0,0"),
         "[Joint1] 1 = Cleats,2,0.1,0,0: the supported beam's end stands -0.1 mm from the supporting member, less "
         "than 0.0 mm; x at most 0.0 mm"},
        {"EC3 web cleats at the support's face", withValue(cleatJoint("1"), "Joint1", "1", "Cleats,2,0,0,0"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const bool calculated = library().run(dir, c.text);
        const std::string protocol = dir.read("protocol.out");
        if (c.protocol.empty()) {
            EXPECT_TRUE(calculated) << protocol;
            continue;
        }
        EXPECT_FALSE(calculated);
        EXPECT_NE(protocol.find("was not calculated: " + c.protocol + "\n"), std::string::npos) << protocol;
    }
}

// A header plate's gauge is refused by the rule across its webs that asks most, naming
// the list across (p2) and the whole list to type in it: the gauge at that least, the
// edges sharing what the plate's width b leaves. The code's own least across the load:
// 2.2 d0 = 48.4 (Eurocode 3, its least pitch), 2.4 d0 = 52.8 (DIN 18800), 2.5 d = 50
// (BS 5950-1), M20 in holes of 22 (D = 22 under BS 5950-1). On the HEB 200's flange
// (t_w 9, r 18) the root asks more: 9 + 2 x 18 + 22 = 67, cleared from 67.1, edges (150 -
// 67.1) / 2 = 41.45. With roots of 10 the root asks 9 + 20 + 22 = 51 (cleared from 51.1)
// and DIN's gauge governs: edges (150 - 52.8) / 2 = 48.6; with roots of 5 (41, cleared
// from 41.1) Eurocode 3's, edges (150 - 48.4) / 2 = 50.8, and BS 5950-1's, edges (150 -
// 50) / 2 = 50 (the welds, legs 4 sqrt 2 = 5.66 (4 / 0.7 = 5.71 under BS 5950-1), at
// 7.1 + 11.43 + 22 = 40.5 at most). A plate 100 wide leaves (100 - 48.4) / 2 = 25.8, less
// than 1.2 d0 = 26.4: it widens to 48.4 + 2 x 26.4 = 101.2. Each list typed in calculates.
TEST(SimpleJoints, AHeaderPlatesGaugeIsRefusedByTheRuleThatGoverns)
{
    std::string shipped;
    zub::readFileBytes(programDir() + "examples/simple/headerplate-ec3.ini", shipped);
    ASSERT_FALSE(shipped.empty());
    const auto shallowRoots = [](const char* code, const char* r) {
        return withValue(headerPlateJoint(code), "Column", "r", r);
    };
    std::string bs = withValue(shallowRoots("3", "5"), "S235", "Caption", "S 275");
    bs = withValue(withValue(bs, "S235", "fy", "275"), "S235", "fu", "410");
    bs = withValue(bs, "Weld", "ElClass", "42");
    const std::string narrow = withValue(shallowRoots("1", "5"), "Plate", "b", "100");
    const struct {
        const char* what;
        std::string text;
        const char* section;
        const char* p2;
        std::string protocol;
        std::string typed;  // the text with the bound typed in
    } cases[] = {
        {"EC3 example, the column's root governs", shipped, "HeaderPlate", "65,20,65",
         "[HeaderPlate] p2 = 65,20,65; [Column] tw = 9; [Column] r = 18; [M20] d0 = 22: the holes of the end plate's "
         "bolts reach into the root of the supporting column's web: the gauge 20.0 mm is no more than t_wc + 2 r_c + D "
         "= 67.0 mm; p2 = 41.45,67.1,41.45",
         withValue(shipped, "HeaderPlate", "p2", "41.45,67.1,41.45")},
        {"EC3, the code's gauge governs", shallowRoots("1", "5"), "Plate", "65,20,65",
         "[Plate] p2 = 65,20,65; [M20] d0 = 22: the gauge of the end plate's bolts is 20.0 mm, less than 2.2 d0 = "
         "48.4 mm, the least between two bolt lines across the load (ENV 1993-1-1, 6.5.1.5(1)); p2 = 50.8,48.4,50.8",
         withValue(shallowRoots("1", "5"), "Plate", "p2", "50.8,48.4,50.8")},
        {"DIN, the code's gauge governs", shallowRoots("2", "10"), "Plate", "65,20,65",
         "[Plate] p2 = 65,20,65; [M20] d0 = 22: the gauge of the end plate's bolts is 20.0 mm, less than 2.4 d0 = "
         "52.8 mm, the least between two bolt lines across the load (DIN 18800-1, Table 7); p2 = 48.6,52.8,48.6",
         withValue(shallowRoots("2", "10"), "Plate", "p2", "48.6,52.8,48.6")},
        {"BS 5950-1, the code's gauge governs", bs, "Plate", "65,20,65",
         "[Plate] p2 = 65,20,65; [M20] d = 20: the gauge of the end plate's bolts is 20.0 mm, less than 2.5 d = 50.0 mm, "
         "the least between two bolt lines across the load (BS 5950-1, 6.2.1.1); p2 = 50,50,50",
         withValue(bs, "Plate", "p2", "50,50,50")},
        {"EC3, a plate too narrow for the gauge", narrow, "Plate", "30,40,30",
         "[Plate] p2 = 30,40,30; [M20] d0 = 22: the gauge of the end plate's bolts is 40.0 mm, less than 2.2 d0 = "
         "48.4 mm, the least between two bolt lines across the load (ENV 1993-1-1, 6.5.1.5(1)); p2 = 26.4,48.4,26.4; "
         "b = 101.2",
         withValue(withValue(narrow, "Plate", "p2", "26.4,48.4,26.4"), "Plate", "b", "101.2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            TempDir dir;
            EXPECT_FALSE(library().run(dir, withValue(c.text, c.section, "p2", c.p2)));
            const std::string protocol = dir.read("protocol.out");
            EXPECT_NE(protocol.find("was not calculated: " + c.protocol + "\n"), std::string::npos) << protocol;
        }
        TempDir dir;
        EXPECT_TRUE(library().run(dir, c.typed)) << dir.read("protocol.out");
    }
}

// Eurocode 3 asks two bolt lines across the load 3.0 d0 = 66 apart "normally" (M20 in
// holes of 22): nearer, down to its least 2.2 d0 = 48.4, the joint calculates and its
// note says beside the verdict that the gauge stands below it, with the clause. The fin
// plate's two lines 60 apart, a header plate's 48.4 (roots of 5 on the column: the root
// asks 41.1); at 66, or under DIN 18800 (whose least, 52.8, is its only gauge), nothing.
TEST(SimpleJoints, AGaugeBelowWhatEurocode3AsksWhereItCanIsCalculatedAndSaid)
{
    const auto finPlate = [](const char* code, const char* across) {
        std::string t = withValue(finPlateJoint(code), "Joint1", "1", "Plate,1,65,0,0");
        t = withValue(withValue(t, "Plate", "b", "150"), "Plate", "n2", "2");
        return withValue(t, "Plate", "p2", across);
    };
    const auto header = [](const char* code, const char* across) {
        return withValue(withValue(headerPlateJoint(code), "Column", "r", "5"), "Plate", "p2", across);
    };
    const struct {
        const char* what;
        std::string file;
        const char* said;  // "" where the note says nothing of the gauge
    } cases[] = {
        {"EC3 fin plate at 60", finPlate("1", "50,60,40"), "p#D2[1]#d = 60"},
        {"EC3 fin plate at 66", finPlate("1", "50,66,34"), ""},
        {"DIN fin plate at 52.8", finPlate("2", "50,52.8,47.2"), ""},
        {"EC3 header plate at 48.4", header("1", "50.8,48.4,50.8"), "p#D2[1]#d = 48.4"},
        {"EC3 header plate at 66", header("1", "42,66,42"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_TRUE(library().run(dir, c.file)) << dir.read("protocol.out");
        const std::string note = dir.read("calcnote1.out");
        const bool said = note.find("6.5.1.5(2)") != std::string::npos;
        EXPECT_EQ(said, *c.said != '\0') << note;
        if (*c.said != '\0') {
            EXPECT_NE(note.find(c.said), std::string::npos) << note;
            EXPECT_NE(note.find("< 3.0 d#D0#d = 66"), std::string::npos) << note;
        }
    }
}

// BS 5950-1 tying of a header plate on a column's web (configuration 4): the web's yield
// lines span its clear depth d_c = D - 2 (t_f + r) beside the gauge g = 80. The HEB
// 200's flanges (15) and roots (18) on a column 120 deep leave d_c = 120 - 66 = 54, no
// more than g: refused naming the column's keys and its least depth, 80 + 66 = 146, the
// next tenth beyond 146.1 (it gave "square root of a negative number"). Typed, the joint
// calculates.
TEST(SimpleJoints, ATyingWebNarrowerThanTheGaugeIsRefusedByItsDepth)
{
    std::string t = withValue(withValue(headerPlateJoint("3"), "Joints", "1", "Joint1,4,11"), "Weld", "ElClass", "42");
    t = withValue(withValue(t, "S235", "Caption", "S 275"), "S235", "fy", "275");
    t = withValue(withValue(t, "S235", "fu", "410"), "Forces", "IsStructuralIntegrity", "1");
    t = withValue(t, "Forces", "F_Tie_Sd", "75");
    // Welded, the root beside the flange is the weld's leg s_f = a / 0.7 = 7 / 0.7 = 10:
    // d_c = 120 - 2 (15 + 10) = 70, and the least depth 80 + 50 = 130, the next tenth.
    const struct {
        std::string file;
        const char* said;
        const char* typed;
    } cases[] = {
        {t,
         "[Column] h = 120; [Column] t1 = 15; [Column] r = 18: the supporting web's clear depth d_c = D - 2 (t_f + r) = "
         "54.0 mm is no more than g = 80.0 mm, which its yield lines must span; h at least 146.1 mm\n",
         "146.1"},
        {withValue(withValue(t, "Column", "Profiletype", "2"), "Column", "a1", "7"),
         "[Column] h = 120; [Column] t1 = 15; [Column] a1 = 7: the supporting web's clear depth d_c = D - 2 (t_f + "
         "s_f) = 70.0 mm is no more than g = 80.0 mm, which its yield lines must span; h at least 130.1 mm\n",
         "130.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        {
            TempDir dir;
            EXPECT_FALSE(library().run(dir, withValue(c.file, "Column", "h", "120")));
            const std::string protocol = dir.read("protocol.out");
            EXPECT_NE(protocol.find(std::string("could not be calculated: ") + c.said), std::string::npos) << protocol;
        }
        TempDir dir;
        EXPECT_TRUE(library().run(dir, withValue(c.file, "Column", "h", c.typed))) << dir.read("protocol.out");
    }
}

// A tying check whose limits are not met gives no tying resistance (0): with tying asked
// for, the joint stops there, the check named as the note heads it and its own account
// of why. BS 5950-1 web cleats 7 thick on the column's flange: thinner than the 8 mm the
// cleats' tying check takes. At 8 mm the check holds its limits and the joint calculates.
TEST(SimpleJoints, ATyingCheckOutsideItsLimitsStopsTheJoint)
{
    std::string t = withValue(withValue(cleatJoint("1"), "Project", "DesignCode", "3"), "Cleats", "e", "50");
    t = withValue(withValue(t, "S235", "Caption", "S 275"), "S235", "fy", "275");
    t = withValue(withValue(t, "S235", "fu", "410"), "Joint1", "1", "Cleats,2,-10,0,0");
    t = withValue(withValue(t, "Forces", "IsStructuralIntegrity", "1"), "Forces", "F_Tie_Sd", "75");
    {
        TempDir dir;
        EXPECT_FALSE(library().run(dir, withValue(t, "Cleats", "t", "7")));
        EXPECT_EQ(dir.read("protocol.out"),
                  "1Joint 1 (J1) was not calculated: Tying: web cleats in tension gives F_Tie = 0.00 kN, from The "
                  "limits of this check are not met (gauge at most 140 mm, cleat at least 8 mm thick)\n");
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file("results1.out")));
        EXPECT_EQ(results.readString("Results", "Vrd"), "F#Tv#t = -");
    }
    TempDir dir;
    EXPECT_TRUE(library().run(dir, t)) << dir.read("protocol.out");
}

// The shipped DIN 18800 web cleats (IPE 300, t_w 7.1, S 235, on the flange of HEB 200;
// two M20 (d0 22) 100 apart, their line a = 50 mm from the heel) with the beam's end 10 mm
// clear of the column (x = -10). Its bearing on the beam's web along the beam runs to the
// beam's end: e_1 = e_3 = a - gap = 50 - 10 = 40 mm,
//   alpha = min(1.1 e_1 / d0 - 0.3; 3) = 1.1 x 40 / 22 - 0.3 = 1.70,
//   B_Rd,H = alpha d t f_y / gamma_M = 1.70 x 20 x 7.1 x 235 / 1.1 = 51.57 kN;
// across it the line stands 40 mm from the end too (>= 1.5 d0: alpha 3), B_Rd,V = 3 x 20
// x 7.1 x 235 / 1.1 = 91.01 kN. The eccentric group (z = 50, r_y = +-50, I_r = 2 x 50² =
// 5000) at its end bolts:
//   F_b,Rd = 1 / sqrt(((1/2) / B_Rd,V)² + ((50 x 50 / 5000) / B_Rd,H)²) = 89.74 kN,
// less than V_Sd = 100 kN. With the beam 10 mm inside the column (e_1 = 60, alpha 2.70)
// the same formula gave 121.76 kN: the deeper the beam, the more it carried.
TEST(SimpleJoints, ShippedDinCleatsBearOnTheBeamsWebFromItsRealEnd)
{
    std::string example;
    ASSERT_TRUE(zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/simple/cleats-din.ini", example));
    TempDir dir;
    ASSERT_TRUE(library().run(dir, example)) << dir.read("protocol.out");
    zub::IniFile first;
    ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
    const double gammaM = 1.1, d = 20, d0 = 22, tw = 7.1, fy = 235, e1 = 50.0 - 10.0;  // [mm, N/mm²]
    const double alphaH = 1.1 * e1 / d0 - 0.3;
    const double BRdH = alphaH * d * tw * fy / gammaM / 1000, BRdV = 3 * d * tw * fy / gammaM / 1000;  // [kN]
    const double FbRd = 1 / std::sqrt(std::pow(0.5 / BRdV, 2) + std::pow(50.0 * 50 / 5000 / BRdH, 2));  // [kN]
    const auto figure = [&](const char* section, const char* key) {
        const std::string text = first.readString(section, key);
        return std::strtod(text.c_str() + text.rfind("= ") + 2, nullptr);
    };
    EXPECT_EQ(first.readString("SupportedBeamHorizontalBearing 1 1", "e1"), "e#D1#d = 40.00 mm");
    EXPECT_NEAR(figure("SupportedBeamHorizontalBearing", "FbRdtotal"), BRdH, 0.005);
    EXPECT_NEAR(figure("SupportedBeamVerticalBearing", "FbRdtotal"), BRdV, 0.005);
    EXPECT_NEAR(figure("SupportedBeamBearing", "FbRd"), FbRd, 0.005);
    zub::IniFile results;
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"), "V#Tj,Rd#t = 89.7 kN  <   V#TSd#t = 100.0 kN  NOT OK");
}
