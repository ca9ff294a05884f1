// Results of a pass set up by hand: the record layouts of the results file, the
// classification by stiffness and strength at both sides of each boundary, the
// rotation capacity and the failure mode by their rules, the curve points against the
// curve formulas and the backing-plate length.
#include "common/tests/casename.h"
#include "engine/classboundaries.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/resultsrecords.h"
#include "engine/steps.h"
#include "engine/weldsgovern.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

// --- A record of the results file read back by its columns.
struct Rec {
    char tag = ' ';
    std::string text;  // the whole line
    double phi = 0.0, M = 0.0;  // point records: columns 4-15 and 17-26
    int number = 0;             // text numbers: 'B', 'A' columns 4-6; 'C' columns 5-7
};

Rec parse(const std::string& line)
{
    Rec r;
    r.tag = line.empty() ? ' ' : line[0];
    r.text = line;
    auto cols = [&](int from, int to) { return line.size() >= std::size_t(from) ? line.substr(from - 1, to - from + 1) : std::string(); };
    if (std::string("123789EN").find(r.tag) != std::string::npos) {
        r.phi = std::atof(cols(4, 15).c_str());
        r.M = std::atof(cols(17, 26).c_str());
    } else if (r.tag == 'B' || r.tag == 'A' || r.tag == 'D') {
        r.number = std::atoi(cols(4, 6).c_str());
    } else if (r.tag == 'C') {
        r.number = std::atoi(cols(5, 7).c_str());
    } else if (r.tag == 'P') {
        r.phi = std::atof(cols(5, 10).c_str());
    }
    return r;
}

std::vector<Rec> parseFile(const std::string& path)
{
    std::vector<Rec> recs;
    for (const auto& l : readLinesOf(path))
        recs.push_back(parse(l));
    return recs;
}

std::string tags(const std::vector<Rec>& recs)
{
    std::string s;
    for (const auto& r : recs)
        s += r.tag;
    return s;
}

// --- Record layouts.

TEST(ResultsRecords, FixedColumns)
{
    struct Case {
        std::string got, want;
    } cases[] = {
        {pointRecord('1', 0.0123456789, 123.45678), "1    0.01234568   123.4568"},
        {pointRecord('E', 0.0, 0.0), "E    0.00000000     0.0000"},
        {pointRecord('3', 1000.0, 1.0), "3  ************     1.0000"},
        {pointRecord('2', 0.5, 100000.0), "2    0.50000000 **********"},
        {classRecord('B', 490), "B  490"},
        {classRecord('A', 0), "A    0"},
        {capacityRecord(498), "C   498"},
        {limitedRotationRecord(0.02), "P   0.0200"},
        {momentRecord(250.04, 0.0), "5    250.0 kNm"},
        {momentRecord(250.0, -10.0), "5    250.0 kNm >   10.0 kNm $500"},
        {momentRecord(120.5, -150.0), "5    120.5 kNm <  150.0 kNm $501"},  // negative pass
        {momentRecord(250.0, 150.0), "5    250.0 kNm >  150.0 kNm $500"},
        {momentRecord(150.0, 150.0), "5    150.0 kNm =  150.0 kNm $500"},
        {momentRecord(149.0, 150.0), "5    149.0 kNm <  150.0 kNm $501"},
        {shearRecord(300.0, 0.0), "6    300.0 kN"},
        {shearRecord(300.0, -100.0), "6    300.0 kN >  100.0 kN $500"},
        {shearRecord(80.0, -100.0), "6     80.0 kN <  100.0 kN $501"},
        {stiffnessRecord('7', 123456.99), "7    123456 kNm/rad "},
        {stiffnessRecord('F', 61728.5), "F      61728 kNm/rad "},
        {stiffnessRecord('7', 1.0e8), "7  ******** kNm/rad "},
        {throatRecord('W', 4.25), "W   4.30"},
        {throatRecord('V', 3.04), "V   3.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Columns of a comparison: MSd in 17-23, the key in 25-32.
    const std::string m = momentRecord(250.0, 150.0);
    EXPECT_EQ(m.substr(11, 5), "kNm >");
    EXPECT_EQ(m.substr(24, 8), "kNm $500");
}

// --- A pass set up by hand. Beam and column are welded plate sections (no fillets,
// no web welds), so their properties are those of three rectangles:
//   beam   h = 400, b = 200, tf = 20, tw = 10, fy = 235, gamma_M0 = 1.1
//     Ib  = 2 (200 20^3/12 + 200 20 190^2) + 10 360^3/12 = 327 946 666.7 mm4
//     Wpl = 2 200 20 190 + 10 360^2/4 = 1 844 000 mm3,  Mb = 235 Wpl / 1.1
//   column h = 300, b = 200, tf = 15, tw = 10
//     Wpl = 2 200 15 142.5 + 10 270^2/4 = 1 037 250 mm3,  Mc = 235 Wpl / 1.1
constexpr double Ib = 2.0 * (200.0 * 8000.0 / 12.0 + 200.0 * 20.0 * 190.0 * 190.0) + 10.0 * 360.0 * 360.0 * 360.0 / 12.0;
constexpr double Mb = 235.0 * 1844000.0 / 1.1;
constexpr double Mc = 235.0 * 1037250.0 / 1.1;
constexpr double Lb = 6000.0;
constexpr double EIL = 210000.0 * Ib / Lb * 1e-6;  // E Ib / Lb [kNm/rad]

class ResultsPass : public ::testing::Test {
protected:
    ScratchDir work{"results"};

    void SetUp() override
    {
        crsss(1) = kTolerance;
        iniinc();
        codes(1) = 2;  // welded beam
        codes(2) = 2;  // welded column
        param(1) = 1;
        gamma(1) = 1.1;
        poutre(1) = 400.0;
        general(92) = 400.0;
        poutre(3) = poutre(4) = 200.0;
        poutre(6) = poutre(7) = 20.0;
        poutre(8) = 10.0;
        general(79) = general(82) = general(83) = 235.0;
        general(87) = Lb;
        colonne(1) = 300.0;
        colonne(2) = 200.0;
        colonne(3) = 15.0;
        colonne(4) = 10.0;
        general(93) = general(95) = 235.0;
        general[gen::bracing] = kBracedFrame;
        general[gen::designProc] = 3;
        general[gen::momentSign] = 1;
        ASSERT_TRUE(resultsFile.create(work.str(), "RESULTS1.OUT"));
    }
    void TearDown() override { resultsFile.close(); }

    std::vector<Rec> written()
    {
        resultsFile.close();
        return parseFile(work.file("RESULTS1.OUT"));
    }
};

TEST_F(ResultsPass, BoundariesOfTheBeam)
{
    std::int32_t flag = 0, cls = 0;
    courbes(1) = 1.0;
    classification(cls, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_NEAR(sorties(2661), 8.0 * EIL, 1e-6 * EIL);  // braced: 8 E Ib / Lb
    EXPECT_NEAR(sorties(2662), 0.5 * EIL, 1e-6 * EIL);
    EXPECT_NEAR(classif(1), Mb, 1e-6 * Mb);              // min(2 Mc, Mb) = Mb
    EXPECT_NEAR(sorties(2282), 2 * 200 * 15 + 270 * 10, 1e-9);
}

// Boundaries are taken from the routine's own report values, so that the cases lie
// exactly on them or a hair beside them.
struct StiffnessBoundaryCase {
    int bracing;
    double factor;  // Sj,ini as a multiple of ...
    bool ofRigid;   // ... Sj,rig (else Sj,pin)
    int text, stiffnessClass;
};
const StiffnessBoundaryCase stiffnessBoundaryCases[] = {
    {1, 1.0, true, 490, 0},          {1, 1.0 - 1e-9, true, 491, 1},
    {1, 1.0, false, 492, 2},         {1, 1.0 + 1e-9, false, 491, 1},
    {2, 1.0, true, 490, 0},          {2, 1.0 - 1e-9, true, 491, 1},
    {2, 1.0, false, 492, 2},         {2, 0.5, false, 492, 2},
};

class ResultsStiffnessBoundary : public ResultsPass, public ::testing::WithParamInterface<StiffnessBoundaryCase> {};

TEST_P(ResultsStiffnessBoundary, StiffnessClassAtBothSidesOfEachBoundary)
{
    const StiffnessBoundaryCase& c = GetParam();
    general[gen::bracing] = c.bracing;
    const double k = c.bracing == 1 ? 8.0 : 25.0;  // Sj,rig = k E Ib / Lb
    const double boundary = c.ofRigid ? k * EIL : 0.5 * EIL;
    std::int32_t flag = 0, cls = 0;
    courbes(1) = 1.0;
    classification(cls, flag);  // the routine's boundary value, to hit it exactly
    const double exact = c.ofRigid ? sorties(2661) : sorties(2662);
    EXPECT_NEAR(exact, boundary, 1e-6 * boundary);
    SetUp();
    general[gen::bracing] = c.bracing;
    courbes(1) = exact * c.factor;
    classification(cls, flag);
    const auto recs = written();
    ASSERT_GE(recs.size(), 1u);
    EXPECT_EQ(recs[0].tag, 'B');
    EXPECT_EQ(recs[0].number, c.text) << "bracing " << c.bracing << " factor " << c.factor;
    EXPECT_EQ(sorties(2663), c.stiffnessClass);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ResultsStiffnessBoundary, ::testing::ValuesIn(stiffnessBoundaryCases),
                         [](const auto& info) {
                             const StiffnessBoundaryCase& c = info.param;
                             return "Bracing" + std::to_string(c.bracing) + (c.ofRigid ? "Rigid" : "Pinned") +
                                    (c.factor == 1.0 ? "On" : c.factor < 1.0 ? "Below" : "Above");
                         });

class ResultsBeamLength : public ResultsPass, public ::testing::WithParamInterface<double> {};

TEST_P(ResultsBeamLength, NoStiffnessClassWithoutBeamLength)
{
    const double L = GetParam();
    general(87) = L;
    std::int32_t flag = 0, cls = 0;
    classification(cls, flag);
    const auto recs = written();
    ASSERT_EQ(tags(recs), "BA");
    EXPECT_EQ(recs[0].number, 489);
    EXPECT_EQ(sorties(2661), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ResultsBeamLength, ::testing::Values(0.0, -100.0),
                         [](const auto& info) { return std::string(info.param == 0.0 ? "Zero" : "Negative"); });

struct StrengthBoundaryCase {
    int configuration;
    double Mfs;     // full-strength boundary [N mm]
    double factor;  // M10 = factor Mfs
    int text, result;
};
const StrengthBoundaryCase strengthBoundaryCases[] = {
    {1, Mb, 1.0, 493, 1},                 // min(2 Mc, Mb) = Mb, on the boundary
    {1, Mb, 1.0 - 1e-9, 494, 0},
    {3, Mc, 1.0, 493, 1},                 // min(Mc, Mb) = Mc
    {-2, Mc, 1.0 - 1e-9, 494, 0},
    {-4, 0.5 * Mc, 1.0, 493, 1},          // min(0.5 Mc, Mb)
    {-4, 0.5 * Mc, 1.0 - 1e-9, 494, 0},
    {2, Mb, 1.0 - 1e-9, 494, 0},          // Mb
    {5, Mb, 1.0, 493, 1},
};

class ResultsStrengthBoundary : public ResultsPass, public ::testing::WithParamInterface<StrengthBoundaryCase> {};

TEST_P(ResultsStrengthBoundary, StrengthClassByConfiguration)
{
    const StrengthBoundaryCase& c = GetParam();
    param(1) = c.configuration;
    std::int32_t flag = 0, cls = 0;
    classification(cls, flag);
    EXPECT_NEAR(classif(1), c.Mfs, 1e-6 * c.Mfs) << "configuration " << c.configuration;
    const double Mfs = classif(1);
    SetUp();
    param(1) = c.configuration;
    courbes(10) = c.factor * Mfs;
    classification(cls, flag);
    const auto recs = written();
    ASSERT_EQ(tags(recs), "BA");
    EXPECT_EQ(recs[1].number, c.text) << "configuration " << c.configuration;
    EXPECT_EQ(cls, c.result);
    EXPECT_EQ(sorties(2664), c.result ? 0.0 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(Configurations, ResultsStrengthBoundary, ::testing::ValuesIn(strengthBoundaryCases),
                         [](const auto& info) {
                             const StrengthBoundaryCase& c = info.param;
                             return "Configuration" + std::string(c.configuration < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(c.configuration)) + (c.factor == 1.0 ? "On" : "Below");
                         });

TEST_F(ResultsPass, StrengthClassEdges)
{
    // Design procedure 1: no strength class. No column with configuration 1: Mfs = 0.
    std::int32_t flag = 0, cls = 0;
    general[gen::designProc] = 1;
    classification(cls, flag);
    EXPECT_EQ(written()[1].number, 0);

    SetUp();
    codes(2) = 0;
    courbes(10) = 1.0;
    classification(cls, flag);
    EXPECT_EQ(classif(1), 0.0);
    EXPECT_EQ(written()[1].number, 493);

    SetUp();  // no beam: no 'B' record; a configuration without a boundary keeps Mfs
    codes(1) = 0;
    param(1) = 6;
    classif(1) = 5.0;
    courbes(10) = 4.0;
    classification(cls, flag);
    const auto recs = written();
    EXPECT_EQ(tags(recs), "A");
    EXPECT_EQ(recs[0].number, 494);
}

// --- Rotation capacity.

struct CapacityCase {
    const char* what;
    void (*setup)();
    int m;
    std::string records;  // the 'C' and 'P' lines, '|' between them
    double phiCd, report1450, report1461;
};

// M6 = M10 = 100 kN m, Mfs = 100 kN m: below 1.2 Mfs unless a case raises it.
void capacityBase()
{
    courbes(6) = courbes(10) = 100e6;
    classif(1) = 100e6;
    codes(1) = 1;
    codes(2) = 1;
    general[gen::designProc] = 1;
}

// d = 20, fub = 1000, fy = 250: 0.36 d sqrt(fub / fy) = 0.36 20 sqrt(4) = 14.4 mm.
const double Tlimit = 0.36 * 20.0 * std::sqrt(1000.0 / 250.0);

void endPlateJoint()
{
    capacityBase();
    codes(3) = 1;
    general[gen::boltsTension] = 1;
    boulons(3) = 20.0;
    general(177) = 1000.0;
    pdabout(4) = 250.0;
    general(95) = 250.0;
    colonne(3) = 20.0;  // column flange thicker than 14.4
}

const CapacityCase capacityCases[] = {
    {"welds govern at 1.2 Mfs", [] { capacityBase(); codes(6) = 1; courbes(10) = courbes(11) = 120e6; courbes(6) = 150e6; }, 7, "C   502", 0.0, 1000.0, 0.0},
    {"welds govern below 1.2 Mfs", [] { capacityBase(); codes(6) = 1; courbes(11) = 100e6; }, 7, "C   496", 0.0, 0.0, 0.0},
    {"M6 at 1.2 Mfs", [] { capacityBase(); courbes(6) = 120e6; }, 7, "C   502", 0.0, 1000.0, 0.0},
    {"web panel", [] { capacityBase(); general[gen::boltsTension] = 1; }, 1, "C   495", 1000.0, 1000.0, 0.0},
    {"column on its weak axis", [] { capacityBase(); general[gen::boltsTension] = 1; }, 57, "C   495", 1000.0, 1000.0, 0.0},
    {"bolts in shear", [] { capacityBase(); general[gen::boltsShear] = 1; }, 14, "C   496", 0.0, 0.0, 0.0},
    // 0.025 hc / hb = 0.025 320 / 400 = 0.02
    {"compression stiffener only", [] { capacityBase(); raid2(1) = 1; colonne(1) = 320.0; poutre(1) = 400.0; general[gen::designProc] = 3; }, 2, "C   498|P   0.0200", 0.02, 0.02, 0.0},
    {"unstiffened welded", [] { capacityBase(); }, 7, "C   498", 0.015, 0.015, 0.0},
    {"end plate at the ductile limit", [] { endPlateJoint(); pdabout(3) = Tlimit; }, 5, "C   495", 1000.0, 1000.0, 0.0},
    {"end plate too thick", [] { endPlateJoint(); pdabout(3) = Tlimit + 0.1; }, 5, "C   496", 0.0, 0.0, 0.0},
    {"thin column flange", [] { endPlateJoint(); pdabout(3) = 30.0; colonne(3) = Tlimit; }, 4, "C   495", 1000.0, 1000.0, 0.0},
    {"end plate without strength", [] { endPlateJoint(); pdabout(4) = 0.0; pdabout(3) = 30.0; }, 5, "C   496", 0.0, 0.0, 0.0},
    {"bolts", [] { endPlateJoint(); }, 6, "C   496", 0.0, 0.0, 0.0},
    {"beam flange in an end-plate joint", [] { endPlateJoint(); }, 7, "C   497", 0.0, 0.0, 1.0},
    {"flange cleat", [] { capacityBase(); general[gen::boltsTension] = 1; codes(4) = 1; codes(5) = 1; boulons(3) = 20.0; general(177) = 1000.0; general(124) = 250.0; corn_s(4) = Tlimit; general(95) = 250.0; colonne(3) = 30.0; }, 9, "C   495", 1000.0, 1000.0, 0.0},
};

class ResultsCapacity : public ResultsPass, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(ResultsCapacity, RotationCapacity)
{
    const CapacityCase& c = GetParam();
    c.setup();
    std::int32_t m = c.m, cls = 0, flag = 0;
    double phiCd = -1.0;
    rotationcapacity(m, cls, phiCd, flag);
    std::string lines;
    for (const auto& r : written())
        lines += (lines.empty() ? "" : "|") + r.text;
    EXPECT_EQ(lines, c.records) << c.what;
    EXPECT_DOUBLE_EQ(phiCd, c.phiCd) << c.what;
    EXPECT_DOUBLE_EQ(sorties(1450), c.report1450) << c.what;
    EXPECT_EQ(sorties(1461), c.report1461) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Joints, ResultsCapacity, ::testing::ValuesIn(capacityCases),
                         [](const auto& info) { return zubtest::caseTestName(info.param.what); });

// --- Failure mode.

struct LeastComponentCase {
    int slot;        // component whose resistance is least
    double FRd;      // [N]
    double BtRd;     // [N]
    int m;
};
const LeastComponentCase leastComponentCases[] = {
    {2, 300e3, 100e3, 2},
    {4, 300e3, 100e3, 4},
    {4, 300e3, 150e3, 6},  // F_Rd = 2 Bt,Rd: the bolts
    {9, 300e3, 150e3, 9},
    {0, 300e3, 150e3, 0},  // nothing matches
};

class ResultsLeastComponent : public ResultsPass, public ::testing::WithParamInterface<LeastComponentCase> {};

TEST_P(ResultsLeastComponent, FailureModeOfAJointWithoutEndPlate)
{
    const LeastComponentCase& c = GetParam();
    sprint.fill(22, 42, kResistanceUnset);
    if (c.slot)
        sprint(21 + c.slot) = c.FRd;
    sprint(43) = c.BtRd;
    general.FRd = c.FRd;
    std::int32_t m = -1;
    rec_mode(m);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(sorties(1451), c.m);
}

INSTANTIATE_TEST_SUITE_P(Components, ResultsLeastComponent, ::testing::ValuesIn(leastComponentCases),
                         [](const auto& info) {
                             return "Slot" + std::to_string(info.param.slot) + "BtRd" +
                                    std::to_string(static_cast<int>(info.param.BtRd / 1000)) + "kN";
                         });

struct EndPlateModeCase {
    int rows;
    std::vector<std::pair<int, double>> row2;  // candidates of the last row (r = 2)
    double F2, BtRd;
    int code2;
};
const EndPlateModeCase endPlateModeCases[] = {
    {2, {{1, 500e3}, {3, 200e3}}, 200e3, 90e3, 3},
    {2, {{5, 180e3}, {14, 180e3}}, 180e3, 50e3, 5},      // tie: the lower candidate
    {2, {{5, 180e3}}, 180e3, 90e3, 6},                    // 2 Bt,Rd: the bolts
    {2, {{13, 170e3}}, 170e3, 50e3, 4},                   // group 1..2, column flange
    {2, {{15, 160e3}}, 160e3, 50e3, 8},                   // group 1..2, beam web
    {2, {{10, 160e3}}, 160e3, 50e3, 56},
    {2, {{5, 180e3}}, 150e3, 50e3, 20},                   // reduced: no candidate
    {0, {{5, 180e3}}, 180e3, 50e3, 0},
};

class ResultsEndPlateMode : public ResultsPass, public ::testing::WithParamInterface<EndPlateModeCase> {};

TEST_P(ResultsEndPlateMode, FailureModeOfAnEndPlateJoint)
{
    const EndPlateModeCase& c = GetParam();
    // Candidate c of row r at results(19 (c - 1) + r), the row's force at results(1520 + r).
    auto candidate = [](int c, int r) -> double& { return results(19 * (c - 1) + r); };
    codes(3) = 1;
    param(3) = c.rows;
    for (int k = 1; k <= 1520; ++k)
        results(k) = kResistanceUnset;
    candidate(6, 1) = 250e3;  // row 1: beam flange in compression, code 7
    results(1521) = 250e3;
    for (const auto& [k, v] : c.row2)
        candidate(k, 2) = v;
    results(1522) = c.F2;
    sprint(43) = c.BtRd;
    std::int32_t m = -1;
    rec_mode(m);
    EXPECT_EQ(m, c.code2);
    if (c.rows) {
        EXPECT_EQ(sorties(1451), 7);
        EXPECT_EQ(sorties(1452), c.code2);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResultsEndPlateMode, ::testing::ValuesIn(endPlateModeCases),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.code2); });

TEST_F(ResultsPass, FlangeWeldsGovernEveryJoint)
{
    codes(3) = 1;
    codes(6) = 1;
    param(3) = 0;
    courbes(10) = 200e6;
    courbes(11) = 200e6 * (1.0 + 0.0009);  // within 0.1 %
    std::int32_t m = 0;
    rec_mode(m);
    EXPECT_EQ(m, 21);
    EXPECT_EQ(sorties(1451), 21);
    courbes(11) = 200e6 * 1.0011;
    rec_mode(m);
    EXPECT_EQ(m, 0);
}

// --- Curves.

// A joint of Sj,ini [kNm/rad] and MjRd [kNm] with a column (eta = 2) and psi = 2.7:
//   courbes(2) = Sj,ini / 2, courbes(3) = Sj,ini / mu, mu = 1.5^2.7, M5 = 2/3 M6.
struct Joint {
    double SjIni, M6;
    double psi = 2.7;
    double mu() const { return std::pow(1.5, psi); }
    double M5() const { return 2.0 / 3.0 * M6; }
    double phiEl() const { return M5() / SjIni; }
    double phiNl() const { return M6 / (SjIni / mu()); }
    double phiB() const { return M6 / (SjIni / 2.0); }
    void store() const
    {
        courbes(1) = SjIni;
        courbes(2) = SjIni / 2.0;
        courbes(3) = SjIni / mu();
        courbes(8) = mu();
        courbes(5) = M5() * 1e6;
        courbes(6) = courbes(10) = M6 * 1e6;
    }
};

struct Pt {
    char tag;
    double phi, M;
};

void expectPoints(const std::vector<Rec>& recs, const std::vector<Pt>& want, const char* what)
{
    std::vector<Rec> pts;
    for (const auto& r : recs)
        if (std::string("123").find(r.tag) != std::string::npos)
            pts.push_back(r);
    ASSERT_EQ(pts.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(pts[i].tag, want[i].tag) << what << " point " << i;
        EXPECT_NEAR(pts[i].phi, want[i].phi, 6e-9) << what << " point " << i;
        EXPECT_NEAR(pts[i].M, want[i].M, 6e-5) << what << " point " << i;
    }
}

// The non-linear curve between M5 and M6: M_i = M5 + i (M6 - M5)/10,
// phi_i = M_i (1.5 M_i / M6)^psi / Sj,ini.
std::vector<Pt> nonLinear(const Joint& j, double phiEnd, double MEnd, bool capacity)
{
    std::vector<Pt> p{{'3', 0, 0}, {'3', j.phiEl(), j.M5()}};
    for (int i = 1; i <= 9; ++i) {
        const double Mi = j.M5() + i * (j.M6 - j.M5()) / 10.0;
        p.push_back({'3', Mi * std::pow(1.5 * Mi / j.M6, j.psi) / j.SjIni, Mi});
    }
    p.push_back({'3', j.phiNl(), j.M6});
    if (capacity)
        p.push_back({'3', phiEnd, j.M6});
    p.push_back({'3', phiEnd, MEnd});
    return p;
}

TEST_F(ResultsPass, CurvesOfDesignProcedure3)
{
    codes(1) = 0;  // no boundary lines here
    struct Case {
        const char* what;
        Joint j;
        double phiCd, report1461;
        double phiEnd;  // rotation at the end of the curves
        double MEnd;    // moment at the end
    };
    // phi_nl = M6 mu / Sj,ini, so Sj,ini = M6 mu / phi_nl
    const double mu = std::pow(1.5, 2.7);
    const Joint j015{150.0 * mu / 0.015, 150.0};  // phi_nl = 0.015
    const Joint j030{300.0 * mu / 0.030, 300.0};  // phi_nl = 0.030
    const Case cases[] = {
        {"sufficient, phi_nl 0.015", j015, 1000.0, 0.0, 0.025, 150.0},
        {"sufficient, phi_nl 0.030", j030, 1000.0, 0.0, 0.060, 300.0},
        {"limited", j015, 0.02, 0.0, 0.02, 150.0},
        {"none", j015, 0.0, 0.0, j015.phiNl(), 0.9 * 150.0},
        {"not determined", j015, 0.0, 1.0, j015.phiNl(), 150.0},
    };
    for (const auto& c : cases) {
        SetUp();
        codes(1) = 0;
        c.j.store();
        sorties(1461) = c.report1461;
        double psi = c.j.psi, phiCd = c.phiCd;
        std::int32_t flag = 0;
        curves(psi, phiCd, flag);
        const bool capacity = c.phiCd != 0.0;
        std::vector<Pt> want{{'1', 0, 0}, {'1', c.j.phiB(), c.j.M6}};
        if (capacity) {
            want.push_back({'1', c.phiEnd, c.j.M6});
            want.push_back({'1', c.phiEnd, c.MEnd});
        } else {
            want.push_back({'1', c.j.phiB(), c.MEnd});
        }
        want.push_back({'2', 0, 0});
        want.push_back({'2', c.j.phiEl(), c.j.M5()});
        want.push_back({'2', c.j.phiNl(), c.j.M6});
        if (capacity)
            want.push_back({'2', c.phiEnd, c.j.M6});
        want.push_back({'2', c.phiEnd, c.MEnd});
        for (const auto& p : nonLinear(c.j, c.phiEnd, c.MEnd, capacity))
            want.push_back(p);
        const auto recs = written();
        expectPoints(recs, want, c.what);
        EXPECT_EQ(tags(recs).substr(tags(recs).size() - 4), "567F") << c.what;
    }
}

TEST_F(ResultsPass, NonLinearCurveJoinsItsEnds)
{
    // mu is 1 at M5 = 2/3 M6 and 1.5^psi at M6: the series runs from phi_el to phi_nl.
    const Joint j{20000.0, 200.0};
    j.store();
    double psi = j.psi, phiCd = 1000.0;
    std::int32_t flag = 0;
    curves(psi, phiCd, flag);
    std::vector<Rec> nl;
    for (const auto& r : written())
        if (r.tag == '3')
            nl.push_back(r);
    ASSERT_EQ(nl.size(), 14u);
    for (std::size_t i = 2; i < 12; ++i) {
        EXPECT_GT(nl[i].phi, nl[i - 1].phi);
        EXPECT_GT(nl[i].M, nl[i - 1].M);
    }
    EXPECT_NEAR(nl[2].M, j.M5() + 0.1 * (j.M6 - j.M5()), 1e-4);
    EXPECT_NEAR(nl[10].M, j.M5() + 0.9 * (j.M6 - j.M5()), 1e-4);
}

TEST_F(ResultsPass, CurvesOfDesignProcedures1And2)
{
    const Joint j{20000.0, 200.0};
    // phi_el = M5 / Sj,ini, phi_d = M10 / (Sj,ini / eta)
    struct Case {
        const char* what;
        int procedure;
        double Mw;       // weld moment [kNm], 0: no weld check
        double phiCd;
        std::vector<Pt> want;
        double Sj;       // the 'F' record
    };
    const double M10w = 180.0;  // welds governing: M10 = Mw
    const Case cases[] = {
        {"procedure 1", 1, 0.0, 1000.0, {{'1', 0, 0}, {'1', j.phiEl(), 200.0}}, 10000.0},
        {"procedure 1, welds govern", 1, M10w, 1000.0,
         {{'1', 0, 0}, {'1', j.phiEl(), M10w}, {'1', j.phiEl(), 0.9 * M10w}}, 10000.0},
        {"procedure 2", 2, 0.0, 1000.0, {{'1', 0, 0}, {'1', 200.0 / 10000.0, 200.0}}, 10000.0},
        {"procedure 2, no capacity", 2, 0.0, 0.0,
         {{'1', 0, 0}, {'1', 200.0 / 10000.0, 200.0}, {'1', 200.0 / 10000.0, 180.0}}, 10000.0},
        // 2/3 M6 = 133.3 >= Mw = 120: the welds lie below the elastic limit
        {"procedure 2, welds below the elastic limit", 2, 120.0, 1000.0,
         {{'1', 0, 0}, {'1', j.phiEl(), 120.0}, {'1', j.phiEl(), 108.0}}, 20000.0},
    };
    for (const auto& c : cases) {
        SetUp();
        codes(1) = 0;
        j.store();
        general[gen::designProc] = c.procedure;
        if (c.Mw > 0.0) {
            codes(6) = 1;
            courbes(11) = c.Mw * 1e6;
            if (c.Mw == M10w)
                courbes(10) = M10w * 1e6;
        }
        double psi = j.psi, phiCd = c.phiCd;
        std::int32_t flag = 0;
        curves(psi, phiCd, flag);
        const auto recs = written();
        expectPoints(recs, c.want, c.what);
        ASSERT_FALSE(recs.empty());
        EXPECT_EQ(recs.back().tag, 'F') << c.what;
        EXPECT_EQ(std::atoi(recs.back().text.substr(4, 8).c_str()), int(c.Sj)) << c.what;
    }
}

// Flange welds at the joint's elastic limit: MjRd,0 = 300 kNm, 2/3·MjRd,0 = 200 kNm
// (exact in binary), Sj,ini = 20 000 kNm/rad, eta = 2; welds checked (Mw,Rd given).
// The welds give way at or below the limit when 2/3·MjRd,0 >= Mw,Rd; then
//   procedure 1: MjRd = elastic limit = Mw,Rd
//   procedure 2: MjRd = Mw,Rd, elastic limit = Mw,Rd, and the curve stops at
//                phi_el = Mw,Rd / Sj,ini keeping Sj,ini
// above it the elastic limit is 200 kNm and the procedure-2 curve runs to
// phi_d = Mw,Rd / (Sj,ini / 2) with Sj,ini / 2.
TEST_F(ResultsPass, WeldsAtTheElasticLimitDecideDesignValuesAndCurveAlike)
{
    const Joint j{20000.0, 300.0};
    const struct {
        const char* what;
        double Mw;       // Mw,Rd [kNm]
        bool below;      // the welds give way at or below the elastic limit
        double elastic;  // min(2/3 MjRd,0, Mw,Rd) [kNm]
        std::vector<Pt> curve2;
        double Sj2;      // the 'F' record of procedure 2
    } cases[] = {
        {"0.1 kNm below the limit", 199.9, true, 199.9,
         {{'1', 0, 0}, {'1', 199.9 / 20000.0, 199.9}, {'1', 199.9 / 20000.0, 0.9 * 199.9}}, 20000.0},
        {"at the limit", 200.0, true, 200.0,
         {{'1', 0, 0}, {'1', 200.0 / 20000.0, 200.0}, {'1', 200.0 / 20000.0, 0.9 * 200.0}}, 20000.0},
        {"0.1 kNm above the limit", 200.1, false, 200.0,
         {{'1', 0, 0}, {'1', 200.1 / 10000.0, 200.1}, {'1', 200.1 / 10000.0, 0.9 * 200.1}}, 10000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(weldsBelowElasticLimit(j.M6 * 1e6, c.Mw * 1e6), c.below);
        EXPECT_DOUBLE_EQ(elasticLimit(j.M6 * 1e6, c.Mw * 1e6), c.elastic * 1e6);
        for (int procedure : {1, 2}) {
            SCOPED_TRACE(procedure);
            SetUp();
            codes(1) = 0;  // no boundary lines here
            j.store();
            general[gen::designProc] = procedure;
            general[gen::weldDesign] = 1;
            codes(6) = 1;
            courbes(11) = c.Mw * 1e6;
            designvalues();
            EXPECT_DOUBLE_EQ(courbes(10), (procedure == 1 ? c.elastic : c.Mw) * 1e6);
            EXPECT_DOUBLE_EQ(courbes(5), c.elastic * 1e6);
            if (procedure == 1) {
                resultsFile.close();
                continue;
            }
            double psi = j.psi, phiCd = 1000.0;
            std::int32_t flag = 0;
            curves(psi, phiCd, flag);
            const auto recs = written();
            expectPoints(recs, c.curve2, c.what);
            ASSERT_FALSE(recs.empty());
            EXPECT_EQ(recs.back().tag, 'F');
            EXPECT_EQ(std::atoi(recs.back().text.substr(4, 8).c_str()), int(c.Sj2));
        }
    }
}

TEST_F(ResultsPass, BoundaryLinesAndSummaryRecords)
{
    const Joint j{20000.0, 200.0};
    j.store();
    courbes(9) = 250e3;      // VjRd = 250 kN
    general(179) = 150.0;    // MSd [kNm]
    general(180) = -100.0;   // VSd [kN]
    general[gen::designProc] = 1;
    double psi = j.psi, phiCd = 1000.0;
    std::int32_t flag = 0;
    curves(psi, phiCd, flag);
    const auto recs = written();
    EXPECT_EQ(tags(recs), "1188EE99NN567F");
    // Mr = 0.75 M10 at Sj,rig = 8 E Ib / Lb; Mp = 0.35 M10 at Sj,pin = 0.5 E Ib / Lb;
    // '9' and 'N' with the boundaries divided by eta = 2.
    const double Mr = 0.75 * 200.0, Mp = 0.35 * 200.0;
    const Pt ends[] = {{'8', Mr / (8.0 * EIL), Mr}, {'E', Mp / (0.5 * EIL), Mp},
                       {'9', Mr / (8.0 * EIL / 2.0), Mr}, {'N', Mp / (0.5 * EIL / 2.0), Mp}};
    for (int k = 0; k < 4; ++k) {
        const Rec& start = recs[2 + 2 * k];
        const Rec& end = recs[3 + 2 * k];
        EXPECT_EQ(start.phi, 0.0);
        EXPECT_EQ(start.M, 0.0);
        EXPECT_EQ(end.tag, ends[k].tag);
        EXPECT_NEAR(end.phi, ends[k].phi, 6e-9) << ends[k].tag;
        EXPECT_NEAR(end.M, ends[k].M, 6e-5) << ends[k].tag;
    }
    EXPECT_EQ(recs[10].text, "5    200.0 kNm >  150.0 kNm $500");
    EXPECT_EQ(recs[11].text, "6    250.0 kN >  100.0 kN $500");
    EXPECT_EQ(recs[12].text, "7     20000 kNm/rad ");
    EXPECT_EQ(recs[13].text, "F      10000 kNm/rad ");
}

TEST_F(ResultsPass, BoundaryLinesOfABeamWithoutLength)
{
    const Joint j{20000.0, 200.0};
    j.store();
    general(87) = 0.0;
    general[gen::designProc] = 1;
    double psi = j.psi, phiCd = 1000.0;
    std::int32_t flag = 0;
    curves(psi, phiCd, flag);
    for (const auto& r : written()) {
        if (std::string("89EN").find(r.tag) != std::string::npos) {
            EXPECT_EQ(r.phi, 0.0) << r.text;
        }
    }
}

struct ThroatPassCase {
    int state, sign;
    bool written;
};
const ThroatPassCase throatPassCases[] = {{0, 1, false}, {1, 1, true}, {2, 2, true},
                                          {1, 2, true},  {1, 3, true}, {3, 2, false}};

class ResultsThroatPass : public ResultsPass, public ::testing::WithParamInterface<ThroatPassCase> {};

TEST_P(ResultsThroatPass, DesignedThroatsInThePassesThatEndAWeldDesign)
{
    const ThroatPassCase& c = GetParam();
    codes(1) = 0;
    Joint{20000.0, 200.0}.store();
    general[gen::weldSignState] = c.state;
    general[gen::momentSign] = c.sign;
    soudure(2) = 4.25;
    soudure(4) = 3.04;
    double psi = 2.7, phiCd = 1000.0;
    std::int32_t flag = 0;
    curves(psi, phiCd, flag);
    const auto recs = written();
    const std::string t = tags(recs);
    EXPECT_EQ(t.ends_with("WV"), c.written) << c.state << " " << c.sign;
    if (c.written) {
        EXPECT_EQ(recs[recs.size() - 2].text, "W   4.30");
        EXPECT_EQ(recs.back().text, "V   3.00");
    }
}

INSTANTIATE_TEST_SUITE_P(StatesAndSigns, ResultsThroatPass, ::testing::ValuesIn(throatPassCases),
                         [](const auto& info) {
                             return "State" + std::to_string(info.param.state) + "Sign" + std::to_string(info.param.sign);
                         });

TEST(BackingPlates, LengthOverThePitches)
{
    // l = p1 + p2 + p3 + 4 d = 100 + 90 + 0 + 4 20 = 270 mm for three rows
    iniinc();
    general(103) = 100.0;
    general(104) = 90.0;
    general(112) = 999.0;  // beyond the pitch list
    struct Case {
        std::int32_t n;
        double l;
    } cases[] = {{3, 270.0}, {0, 80.0}, {-1, 80.0}, {10, 270.0}};
    for (auto c : cases) {
        double d = 20.0;
        backingplates(general(103), d, c.n, sorties);
        EXPECT_DOUBLE_EQ(sorties(1448), c.l) << c.n;
    }
}

}  // namespace
}  // namespace zub::moment::test
