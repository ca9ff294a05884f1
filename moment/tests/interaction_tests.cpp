// The moment–axial force interaction and "MN.OUT", with the records set by hand:
// the levels of the diagram, its points against a hand calculation of the ductile
// rows, the axial resistances and their limit by the column web panel, the load-case
// lines and the normalised points of the file.
#include "common/ini.h"
#include "engine/interaction.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "mnfile.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

constexpr double kN = 1.0e3;    // N
constexpr double kNm = 1.0e6;   // N mm

// A beam of h = 400 mm with 20 mm flanges: flange centres at z = +190 and -190 mm.
struct Beam {
    double h = 400.0, tf1 = 20.0, tf2 = 20.0;
    double ep = 0.0;     // end plate above the upper flange [mm]
    double e1 = 100.0;   // top of the plate to row 1 [mm]
    std::vector<double> pitches;
    double hh = 0.0, tfh = 0.0, theta = 0.0;  // haunch depth, flange, angle (0: none)
};

void setBeam(const Beam& b)
{
    iniinc();
    poutre(1) = b.h;
    poutre(6) = b.tf1;
    poutre(7) = b.tf2;
    pdabout(8) = b.ep;
    general(102) = b.e1;
    for (std::size_t k = 0; k < b.pitches.size(); ++k)
        general(103 + static_cast<int>(k)) = b.pitches[k];
    general[gen::haunchCode] = b.hh > 0.0 ? 1 : 0;
    jaret(1) = b.hh;
    jaret(4) = b.tfh;
    jaret(9) = b.theta;
}

std::vector<double> levels()
{
    std::vector<double> z;
    for (int l = 1; l <= utilities(5); ++l)
        z.push_back(rowcharacterisic(l));
    return z;
}

TEST(Interaction, LevelsAreTheRowsAboveTheLowerFlangeAndTheTwoCompressionCentres)
{
    struct Case {
        const char* what;
        Beam beam;
        std::vector<double> z;  // expected levels [mm]
        int s1, s2;
    };
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        // flush: row 1 at 400/2 + 0 - 100 = 100 lies below the upper centre 190
        {"flush", {.pitches = {200.0}}, {190.0, 100.0, -100.0, -190.0}, 1, 4},
        // extended: row 1 at 200 + 100 - 50 = 250 above 190, then 150, -50
        {"extended", {.ep = 100.0, .e1 = 50.0, .pitches = {100.0, 200.0}},
         {250.0, 190.0, 150.0, -50.0, -190.0}, 2, 5},
        // rows at 100, -100, -200: -200 lies below the lower centre -190 and stops the
        // list, the row after it at -250 takes no part either
        {"row below the lower flange", {.pitches = {200.0, 100.0, 50.0}}, {190.0, 100.0, -100.0, -190.0}, 1, 4},
        // a zero pitch ends the rows
        {"zero pitch", {.pitches = {200.0, 0.0, 50.0}}, {190.0, 100.0, -100.0, -190.0}, 1, 4},
        // haunch: -(400/2 + 200 + 10/(2 cos 60deg)) = -410
        {"haunch", {.pitches = {200.0}, .hh = 200.0, .tfh = 10.0, .theta = pi / 3.0},
         {190.0, 100.0, -100.0, -410.0}, 1, 4},
        // two rows in the extension: the upper centre keeps the levels in descending order
        {"two rows above the flange", {.ep = 150.0, .e1 = 50.0, .pitches = {60.0, 250.0}},
         {300.0, 240.0, 190.0, -10.0, -190.0}, 3, 5},
        // ten rows: only the upper eight fit the level tables
        {"ten rows", {.e1 = 20.0, .pitches = {40, 40, 40, 40, 40, 40, 40, 40, 40}},
         {190.0, 180.0, 140.0, 100.0, 60.0, 20.0, -20.0, -60.0, -100.0, -190.0}, 1, 10},
    };
    for (const auto& c : cases) {
        setBeam(c.beam);
        std::int32_t flag = 0;
        mntreatdata(flag);
        ASSERT_EQ(levels().size(), c.z.size()) << c.what;
        for (std::size_t l = 0; l < c.z.size(); ++l)
            EXPECT_NEAR(levels()[l], c.z[l], 1e-9) << c.what << " level " << l + 1;
        EXPECT_EQ(supinf(1), c.s1) << c.what;
        EXPECT_EQ(supinf(2), c.s2) << c.what;
        EXPECT_EQ(flag, 0);
    }
}

// The flush joint of the first case with two rows of 200 kN each whose group carries
// only 350 kN (column flange), both compression centres 500 kN (beam flange; column
// web 600 kN), the web panel 800 kN.
//
//   levels  z = 190 (upper centre), 100 (row 1), -100 (row 2), -190 (lower centre)
//   from the top:    FT = 500, 200, min(200, 350 - 200) = 150, 500 kN
//   from the bottom: FB = 500, min(200, 350 - 200) = 150, 200, 500 kN
//   start  N0 = -500 - 500 = -1000 kN,  M0 = -500(0.19) - 500(-0.19) = 0
//   top    (95, -500), (95 + 200(0.1) = 115, -300), (115 - 150(0.1) = 100, -150),
//          (100 - 500(0.19) = 5, 350)
//   bottom (-95, -500), (-115, -300), (-100, -150), (-5, 350)
void setFlushJoint()
{
    setBeam({.pitches = {200.0}});
    for (int r = 1; r <= 2; ++r) {
        zut(3, r, 1) = 300 * kN;  // column web in tension
        zut(4, r, 1) = 250 * kN;  // column flange
        zut(5, r, 1) = 200 * kN;  // end plate
        zut(8, r, 1) = 400 * kN;  // beam web
    }
    zut(3, 1, 3) = kNoLimit;  // group of rows 1..2: a component that does not limit
    zut(4, 1, 3) = 350 * kN;
    zut(5, 1, 3) = kNoLimit;
    zut(8, 1, 3) = kNoLimit;
    zut(2, 2, 1) = 600 * kN;
    zut(7, 7, 1) = 500 * kN;
    zut(18, 18, 1) = 600 * kN;
    zut(19, 19, 1) = 500 * kN;
    zut(1, 1, 1) = 800 * kN;
}

// M at N = 0 on the diagram's side of the moment's sign (kNm), read between its points.
double pureBending(bool positive)
{
    const int points = 2 * static_cast<int>(mnresults(47)) + 2;
    for (int k = 1; k < points; ++k) {
        const double M1 = mnresults(2 * k + 1), N1 = mnresults(2 * k + 2);
        const double M2 = mnresults(2 * k + 3), N2 = mnresults(2 * k + 4);
        if ((N1 < 0.0) != (N2 < 0.0) && ((M1 + M2 > 0.0) == positive))
            return (M1 + (0.0 - N1) * (M2 - M1) / (N2 - N1)) / kNm;
    }
    return NAN;
}

TEST(Interaction, DiagramOfDuctileRowsAgainstTheHandCalculation)
{
    setFlushJoint();
    std::int32_t flag = 0;
    mncalculation(flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(mnresults(47), 4.0);

    const double expected[10][2] = {{0, -1000}, {95, -500},   {115, -300},  {100, -150}, {5, 350},
                                    {-5, 350},  {-100, -150}, {-115, -300}, {-95, -500}, {0, -1000}};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(mnresults(2 * k + 1) / kNm, expected[k - 1][0], 1e-9) << "point " << k;
        EXPECT_NEAR(mnresults(2 * k + 2) / kN, expected[k - 1][1], 1e-9) << "point " << k;
    }
    // the group reduces the last row from the top and the first row from the bottom
    EXPECT_NEAR(rowresistances(23) / kN, 150.0, 1e-9);
    EXPECT_NEAR(rowresistances(32) / kN, 150.0, 1e-9);

    // pure tension: the two rows as a group, 350 kN; pure compression: both centres
    EXPECT_NEAR(mnresults(1) / kN, 350.0, 1e-9);
    EXPECT_NEAR(mnresults(2) / kN, -1000.0, 1e-9);
    // pure bending equals the bending resistance about the lower compression centre:
    //   MjRd = 200 kN (0.100 + 0.190 m) + 150 kN (-0.100 + 0.190 m) = 58 + 13.5 = 71.5 kNm
    // (rows 350 kN < compression 500 kN), and by symmetry -71.5 kNm
    EXPECT_NEAR(pureBending(true), 71.5, 1e-9);
    EXPECT_NEAR(pureBending(false), -71.5, 1e-9);
}

TEST(Interaction, TheColumnWebPanelLimitsTheAxialResistances)
{
    struct Case {
        double Vwp, Vc2, Nb2;   // kN
        double NjRdt, NjRdc;    // kN
    };
    const Case cases[] = {
        {800, 0, 0, 350, -1000},     // 2(800) = 1600 kN: no limit
        {150, 50, 0, 250, -350},     // 2(150) - 50 = 250 kN; -2(150) - 50 = -350 kN
        {300, 0, -100, 350, -500},   // 2(300) + 100 = 700 kN; -600 + 100 = -500 kN
        {0, 50, 0, 350, -1000},      // no panel value: no limit
    };
    for (const auto& c : cases) {
        setFlushJoint();
        zut(1, 1, 1) = c.Vwp * kN;
        force(5) = c.Vc2 * kN;
        force(11) = c.Nb2 * kN;
        std::int32_t flag = 0;
        mncalculation(flag);
        EXPECT_NEAR(mnresults(1) / kN, c.NjRdt, 1e-9) << c.Vwp;
        EXPECT_NEAR(mnresults(2) / kN, c.NjRdc, 1e-9) << c.Vwp;
    }
}

TEST(Interaction, ADiagramWithoutTensionKeepsNoAxialResistanceOfAnEarlierJoint)
{
    // No bolt row: the diagram runs from (0, -1000) over (95, -500) to (0, 0) and back
    // over (-95, -500); the tension side has no resistance, the compression side 1000 kN.
    setFlushJoint();
    general(102) = 400.0;  // row 1 at 200 - 400 = -200 mm, below the lower flange: no row
    mnresults(1) = 999 * kN;         // what an earlier joint left
    std::int32_t flag = 0;
    mncalculation(flag);
    EXPECT_EQ(utilities(5), 2);
    EXPECT_EQ(mnresults(1), 0.0);
    EXPECT_NEAR(mnresults(2) / kN, -1000.0, 1e-9);
}

TEST(Interaction, LineHelpers)
{
    struct Case {
        double a, b;
        int yes;
    };
    const Case cases[] = {{5, -5, 1}, {-5, 5, 1}, {5, 0, 1}, {0, 5, 1}, {5, 3, 0}, {-2, -3, 0}, {4e-6, 3, 1}};
    for (auto c : cases)
        EXPECT_EQ(yes0(c.a, c.b), c.yes) << c.a << " " << c.b;
    double x = 0, x1 = 5, x2 = -5, y1 = 100, y2 = 300;
    EXPECT_DOUBLE_EQ(y0(x, x1, x2, y1, y2), 200.0);  // 100 + (0 - 5)(300 - 100)/(-5 - 5)
    x2 = 5.000001;
    EXPECT_DOUBLE_EQ(y0(x, x1, x2, y1, y2), 100.0);  // |x2 - x1| < 1e-5
}

// --- "MN.OUT"

// The resistances of the load-case examples: MjRd+ 200, MjRd- 150 kNm, Npl 1000,
// Nc 800 kN, NjRd,t 400, NjRd,c -500 kN, VjRd+ 300, VjRd- 250 kN; a diagram of one
// level pair (n = 1: three points and the first again).
void setResistances()
{
    mjresults(1) = 200 * kNm;
    mjresults(2) = 150 * kNm;
    vjresults(1) = 300 * kN;
    vjresults(2) = 250 * kN;
    profileresults(1) = 1000 * kN;
    profileresults(2) = 800 * kN;
    mnresults.clear();
    mnresults(1) = 400 * kN;
    mnresults(2) = -500 * kN;
    mnresults(47) = 1;
    const double diagram[4][2] = {{0, -500}, {100, 200}, {-75, 400}, {0, -500}};
    for (int k = 1; k <= 4; ++k) {
        mnresults(2 * k + 1) = diagram[k - 1][0] * kNm;
        mnresults(2 * k + 2) = diagram[k - 1][1] * kN;
    }
}

void setLoadCase(int lc, double M, double N, double V)
{
    givenforces(lc) = M * kNm;
    givenforces(99 + lc) = N * kN;
    givenforces(198 + lc) = V * kN;
}

MnFile runCheck(const ScratchDir& work)
{
    std::int32_t flag = 0;
    check(work.dir(), flag);
    EXPECT_EQ(flag, 0);
    return readMnFile(work.file("MN.OUT"));
}

TEST(MnFile, ResistancesInTheirColumnsAndReadableAsIni)
{
    ScratchDir work("mn");
    setResistances();
    setLoadCase(1, 150, 20, 60);
    setLoadCase(2, -100, 0, -50);
    const auto f = runCheck(work);
    EXPECT_TRUE(f.errors.empty()) << f.errors.front();
    const auto lines = readLinesOf(work.file("MN.OUT"));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[1], "  NjRdComp=     500.00");
    EXPECT_EQ(lines[2], "  NjRdTens=    -400.00");
    EXPECT_EQ(lines[3], "  NbRdComp=     800.00");
    EXPECT_EQ(lines[4], "  NbRdTens=   -1000.00");
    EXPECT_EQ(lines[5], "   MjRdpos=     200.00");
    EXPECT_EQ(lines[6], "   MjRdneg=    -150.00");
    EXPECT_EQ(lines[7], "   VjRdpos=     300.00");
    EXPECT_EQ(lines[8], "   VjRdneg=    -250.00");
    EXPECT_EQ(lines[9], "NumberLCCs=2");
    EXPECT_EQ(f.numberLCCs, 2);
    EXPECT_EQ(f.loadCases.size(), 2u);

    // the main program reads [Results] as an INI section, keys in any case
    IniFile ini;
    ASSERT_TRUE(ini.load(work.file("MN.OUT")));
    EXPECT_EQ(ini.readReal("Results", "MjRdPos"), 200.0);
    EXPECT_EQ(ini.readReal("Results", "NjRdTens"), -400.0);
    EXPECT_EQ(ini.readInteger("Results", "NumberLCCs"), 2);
    EXPECT_TRUE(ini.readString("Results", "LCC01").starts_with("150.00\t"));
}

TEST(MnFile, LoadCasesInsideOnAndOutsideGetTheirRatios)
{
    struct Case {
        const char* what;
        double M, N, V;               // kNm, kN (compression positive), kN
        std::vector<double> values;   // as written
    };
    const Case cases[] = {
        // 20/1000 = 0.020 <= 0.1: 150/200, 20/500, 60/300
        {"inside, N neglected", 150, 20, 60, {150.00, 20.00, 60.00, 0.020, 0.100, 0.750, 0.040, 0.200}},
        // 200/1000 = 0.2 > 0.1: 150/200 + 200/500 = 1.150 > 1
        {"outside, interaction", 150, 200, 60, {150.00, 200.00, 60.00, 0.200, 0.100, 1.150, 0.200}},
        // 120/200 + 200/500 = 0.6 + 0.4 = 1.000: on the line
        {"on, interaction", 120, 200, 60, {120.00, 200.00, 60.00, 0.200, 0.100, 1.000, 0.200}},
        // |N|/Npl exactly 0.1 neglects N: 100/1000
        {"limit 0.1 neglects N", 50, 100, 0, {50.00, 100.00, 0.00, 0.100, 0.100, 0.250, 0.200, 0.000}},
        // tension against NjRd,t = 400, ratio to the beam Npl: 150/1000
        {"tension", 100, -150, 30, {100.00, -150.00, 30.00, 0.150, 0.100, 0.875, 0.100}},
        // M = 0 and N = 0: the resistances of the positive moment, |N|/NjRd,t = 0
        {"nothing", 0, 0, 0, {0.00, 0.00, 0.00, 0.000, 0.100, 0.000, 0.000, 0.000}},
        // outside with N neglected: 210/200 = 1.050
        {"outside, N neglected", 210, 50, 310, {210.00, 50.00, 310.00, 0.050, 0.100, 1.050, 0.100, 1.033}},
    };
    for (const auto& c : cases) {
        ScratchDir work("mn");
        setResistances();
        setLoadCase(1, c.M, c.N, c.V);
        // the negative moment: M -90 against MjRd- 150, V -50 against VjRd- 250
        setLoadCase(2, -90, 0, -50);
        const auto f = runCheck(work);
        ASSERT_TRUE(f.errors.empty()) << c.what << ": " << f.errors.front();
        ASSERT_EQ(f.loadCases.size(), 2u);
        ASSERT_EQ(f.loadCases[0].size(), c.values.size()) << c.what;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(f.loadCases[0][i], c.values[i]) << c.what << " value " << i + 1;
        const std::vector<double> lc2 = {-90.00, 0.00, -50.00, 0.000, 0.100, 0.600, 0.000, 0.200};
        EXPECT_EQ(f.loadCases[1], lc2) << c.what;
    }
}

TEST(MnFile, PointsNormalisedByTheResistancesOfTheirSide)
{
    ScratchDir work("mn");
    setResistances();
    const auto f = runCheck(work);
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();

    // tag 1, n = 1: 2n + 2 = 4 lines, the last equal to the first
    //   (0, -500 kN)  -> (0, 500/500 = 1.00)      compression up, Dc = max(80, 500)
    //   (100, 200)    -> (100/200, -200/400)       Dt = max(100, 400)
    //   (-75, 400)    -> (-75/150, -1.00)
    const auto diagram = f.tagged(1);
    ASSERT_EQ(diagram.size(), 4u);
    const double d[4][2] = {{0.0, 1.0}, {0.5, -0.5}, {-0.5, -1.0}, {0.0, 1.0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(diagram[k].x, d[k][0]) << "point " << k + 1;
        EXPECT_DOUBLE_EQ(diagram[k].y, d[k][1]) << "point " << k + 1;
    }
    EXPECT_EQ(diagram.front().text, diagram.back().text);
    EXPECT_EQ(diagram[1].text, "1\t      0.50\t     -0.50");

    // tag 2, A = 0.1(1000) = 100 kN < NjRd,t 400, B = 0.1(800) = 80 kN < 500:
    //   3: (200(1 - 100/400) = 150, 100 tension) -> (0.75, -100/400 = -0.25)
    //   4: (0, 400) -> (0, -1);   5: (-150(1 - 0.25) = -112.5) -> (-0.75, -0.25)
    //   9: (-150(1 - 80/500) = -126, -80) -> (-0.84, 80/500 = 0.16);  10: (0, 1)
    //  11: (200(0.84) = 168, -80) -> (0.84, 0.16)
    const auto polygon = f.tagged(2);
    ASSERT_EQ(polygon.size(), 13u);
    const double p[13][2] = {{1, 0},         {1, -0.25},    {0.75, -0.25}, {0, -1},   {-0.75, -0.25},
                             {-1, -0.25},    {-1, 0},       {-1, 0.16},    {-0.84, 0.16}, {0, 1},
                             {0.84, 0.16},   {1, 0.16},     {1, 0}};
    for (int k = 0; k < 13; ++k) {
        EXPECT_DOUBLE_EQ(polygon[k].x, p[k][0]) << "polygon point " << k + 1;
        EXPECT_DOUBLE_EQ(polygon[k].y, p[k][1]) << "polygon point " << k + 1;
    }
    // the diagram's lines come before the polygon's
    EXPECT_EQ(f.points[3].tag, 1);
    EXPECT_EQ(f.points[4].tag, 2);
}

TEST(MnFile, AWeakTensionResistanceFoldsThePolygonOntoTheAxis)
{
    // NjRd,t = 80 kN <= 0.1 Npl = 100 kN: points 3, 4, 5 at (0, 100 kN); points 2 to 6
    // all at y = -100/max(100, 80) = -1
    ScratchDir work("mn");
    setResistances();
    mnresults(1) = 80 * kN;
    const auto polygon = runCheck(work).tagged(2);
    ASSERT_EQ(polygon.size(), 13u);
    for (int k = 2; k <= 6; ++k)
        EXPECT_DOUBLE_EQ(polygon[k - 1].y, -1.0) << "polygon point " << k;
    for (int k = 3; k <= 5; ++k)
        EXPECT_DOUBLE_EQ(polygon[k - 1].x, 0.0) << "polygon point " << k;
}

TEST(MnFile, OneMomentSignDividesByNoResistanceOfAnEarlierJoint)
{
    // Only the positive moment was calculated: the reset left MjRd-, VjRd- and load
    // case 2 at zero. Nothing reads "nan" or "inf"; the empty load case checks to 0;
    // the diagram's negative moments are drawn in units of MjRd+.
    ScratchDir work("mn");
    setResistances();
    mjresults(2) = 0.0;
    vjresults(2) = 0.0;
    setLoadCase(1, 150, 20, 60);
    setLoadCase(2, 0, 0, 0);
    const auto f = runCheck(work);
    ASSERT_TRUE(f.errors.empty()) << f.errors.front();
    EXPECT_EQ(f.resistances.at("MjRdneg"), 0.0);
    const std::vector<double> lc2 = {0.00, 0.00, 0.00, 0.000, 0.100, 0.000, 0.000, 0.000};
    EXPECT_EQ(f.loadCases[1], lc2);
    EXPECT_DOUBLE_EQ(f.tagged(1)[2].x, -0.38);  // -75/200 = -0.375
    for (int k = 6; k <= 8; ++k)
        EXPECT_DOUBLE_EQ(f.tagged(2)[k - 1].x, 0.0) << "polygon point " << k;

    // A load that meets no resistance at all cannot be carried: its ratio fills the
    // field with asterisks rather than reading as a small number.
    mnresults(1) = 0.0;
    setLoadCase(1, 150, -20, 60);
    std::int32_t flag = 0;
    check(work.dir(), flag);
    const auto lines = readLinesOf(work.file("MN.OUT"));
    EXPECT_EQ(lines[10], "LCC01=   150.00\t   -20.00\t    60.00\t    0.020\t    0.100\t    0.750\t*********\t    0.200");
}

}  // namespace
}  // namespace zub::moment::test
