// The assembly and moment-axial force chapters written from records set by hand, with
// output texts that read "T<n>": the failure records of each kind of joint, the lines
// that depend on a condition, and the interaction chapter's resistances and checks.
#include "note/assembly.h"
#include "note/notewriters.h"
#include "note/references.h"
#include "note/rowgroupflags.h"
#include "momentfiles.h"
#include "notetestkit.h"

#include "engine/outfiles.h"
#include "engine/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

class AssemblyNote : public NoteFixture {
protected:
    void SetUp() override
    {
        NoteFixture::SetUp();
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        ASSERT_TRUE(resultsFile.create(dir.string(), "RESULTS1.OUT"));
    }
    void TearDown() override
    {
        resultsFile.close();
        NoteFixture::TearDown();
    }
    std::vector<std::string> records()
    {
        resultsFile.close();
        return readLinesOf((dir / "RESULTS1.OUT").string());
    }
    std::vector<std::string> rawNote()
    {
        std::vector<std::string> v;
        for (const auto& l : finishedNote())
            v.push_back(l.raw);
        return v;
    }
    static bool contains(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// One joint as the engine leaves its failure mode: the codes of the rows (end-plate
// joints) or of the joint, the limiting row, the weld code and the two moments.
struct FailureCase {
    const char* name;
    int endPlate, topCleat, bottomCleat, weldCode;
    double MjRd, MRdw;                 //!< courbes(10), courbes(11) [N mm]
    double jointCode;                  //!< sorties(1451)
    std::vector<double> rowCodes;      //!< sorties(1451..), end-plate joints
    double limitingRow;                //!< sorties(1761)
    double phiCd;                      //!< sorties(1450), the rotation capacity
    std::vector<std::string> records;  //!< expected "D" records
    std::vector<std::string> lines;    //!< expected lines after the heading and spacer
};

TEST_F(AssemblyNote, FailureRecordsCarryAFailureModeNumber)
{
    const FailureCase cases[] = {
        // The welds govern when their moment lies within 1 % of MjRd; code 21 gives
        // curve text 421, the welds' own (400 + code, as for every component).
        {"welds", 0, 0, 0, 1, 100e6, 100.05e6, 21, {}, 0, 0, {"D  421"}, {"1T38 : T31"}},
        {"welds within 1 % of an end plate's row 1", 1, 0, 0, 1, 100e6, 100.5e6, 5, {5, 1}, 0, 0,
         {"D  405"}, {"1T38 : T15"}},
        {"welds 2 % above: the rows", 1, 0, 0, 1, 100e6, 102e6, 5, {5, 1}, 0, 0, {"D  401"},
         {"1   T260 1 : T15", "1   T260 2 : T11"}},
        {"welded joint, column web in tension", 0, 0, 0, 0, 100e6, 0, 3, {}, 0, 0, {"D  403"}, {"1T38 : T13"}},
        {"top cleat of code 3", 0, 3, 0, 0, 100e6, 0, 10, {}, 0, 0, {"D  418"}, {"1T38 : T28"}},
        {"bottom cleat of code 3", 0, 1, 3, 0, 100e6, 0, 13, {}, 0, 0, {"D  419"}, {"1T38 : T29"}},
        {"top cleat of code 1, bearing", 0, 1, 1, 0, 100e6, 0, 10, {}, 0, 0, {"D  410"}, {"1T38 : T20"}},
        {"nothing matched", 0, 0, 0, 0, 100e6, 0, 0, {}, 0, 0, {"D  400"}, {"1T38 : T395"}},
        {"end plate, bolts govern the last row", 1, 0, 0, 0, 100e6, 0, 5, {5, 6}, 0, 0, {"D  406"},
         {"1   T260 1 : T15", "1   T260 2 : T16"}},
        {"rows limited from row 1", 1, 0, 0, 0, 100e6, 0, 5, {5, 20}, 1, 0, {"D  397", "D  420"},
         {"1   T397", "1T1", "1   T260 1 : T15", "1   T260 2 : T30"}},
        {"last row without a code of its own: the limiting row", 1, 0, 0, 0, 100e6, 0, 4, {4, 5, 106}, 2, 0,
         {"D  397", "D  405"}, {"1   T397", "1T1", "1   T260 1 : T14", "1   T260 2 : T15", "1   T260 3 : T116"}},
        // No row and no limiting row to take a code from: "not determined", never the
        // rotation capacity that lies next to the row codes.
        {"no code anywhere, sufficient rotation capacity", 1, 0, 0, 0, 100e6, 0, 0, {0, 0}, 0, 1000,
         {"D  400"}, {"1   T260 1 : T395", "1   T260 2 : T395"}},
        {"no row in use", 1, 0, 0, 0, 100e6, 0, 0, {}, 0, 0.015, {"D  400"}, {"1T1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codes(3) = c.endPlate;
        codes(4) = c.topCleat;
        codes(5) = c.bottomCleat;
        codes(6) = c.weldCode;
        courbes(10) = c.MjRd;
        courbes(11) = c.MRdw;
        sorties.clear(1450, 1461);
        sorties(1450) = c.phiCd;
        sorties(1451) = c.jointCode;
        for (size_t i = 0; i < c.rowCodes.size(); ++i)
            sorties(1451 + static_cast<int>(i)) = c.rowCodes[i];
        sorties(1761) = c.limitingRow;
        param(3) = c.endPlate ? static_cast<int>(c.rowCodes.size()) : 0;
        general[gen::designProc] = 1;

        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        ASSERT_TRUE(resultsFile.create(dir.string(), "RESULTS1.OUT"));
        assemblyFailure(noteFile, resultsFile);
        EXPECT_EQ(records(), c.records);
        const auto note = rawNote();
        ASSERT_GE(note.size(), 2 + c.lines.size());
        EXPECT_EQ(note[0], "1#h3 T38");
        EXPECT_EQ(std::vector<std::string>(note.begin() + 2, note.begin() + 2 + static_cast<long>(c.lines.size())), c.lines);
    }
}

TEST_F(AssemblyNote, RotationCapacityLinesOfDesignProcedure3)
{
    struct Case {
        double phiCd, undetermined;
        std::string line;
    } cases[] = {
        {0.0, 1.0, "1   T374"},
        {0.0, 0.0, "1   T378"},
        {1000.0, 0.0, "1   T377"},
        // To the results file's four decimals: two gave "0.01" for 0.0150.
        {0.015, 0.0, "1   T379 ...............................................: PHIcd  =      0.0150 Rad"},
        {0.0214, 0.0, "1   T379 ...............................................: PHIcd  =      0.0214 Rad"},
    };
    general[gen::designProc] = 3;
    codes(3) = 0;
    sorties(1451) = 2;
    for (const auto& c : cases) {
        sorties(1450) = c.phiCd;
        sorties(1461) = c.undetermined;
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        assemblyFailure(noteFile, resultsFile);
        const auto note = rawNote();
        ASSERT_GE(note.size(), 6u);
        EXPECT_EQ(note[4], c.line) << c.phiCd;
    }
}

// Design procedure 2, MjRd,0 = 300 kNm (2/3·MjRd,0 = 200 kNm): the summary's design
// stiffness is Sj,ini where the checked flange welds give way at or below the elastic
// limit (2/3·MjRd,0 >= Mw,Rd), as the curve keeps it, else the curve's Sj,ini / eta.
TEST_F(AssemblyNote, SummaryStiffnessOfWeldsAtTheElasticLimit)
{
    const struct {
        const char* what;
        double Mw;  // Mw,Rd [kNm]
        const char* symbol;
    } cases[] = {
        {"0.1 kNm below the limit", 199.9, "Sji"},
        {"at the limit", 200.0, "Sji"},
        {"0.1 kNm above the limit", 200.1, "Sjn"},
    };
    general[gen::designProc] = 2;
    codes(6) = 1;
    courbes(6) = 300e6;
    sorties(107) = 20000.0;
    sorties(108) = 10000.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        courbes(10) = courbes(11) = c.Mw * 1e6;
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        assemblySummary(noteFile);
        std::vector<std::string> stiffness;
        for (const auto& l : rawNote())
            if (l.find("T472") != std::string::npos)
                stiffness.push_back(l);
        ASSERT_EQ(stiffness.size(), 1u);
        EXPECT_NE(stiffness[0].find(std::string(c.symbol) + "    ="), std::string::npos) << stiffness[0];
    }
}

TEST_F(AssemblyNote, WarningsQuoteOnlyLimitsThatWereWorkedOut)
{
    // The backing-plate length over the rows l = sum p + 4 d is the engine's; the
    // required flange throat is worked out by no step, so its warning never shows.
    struct Case {
        const char* name;
        int endPlate, rows;
        double l, lbp, aRequired, af;
        std::vector<std::string> warning;
    } cases[] = {
        {"plates longer than l", 1, 3, 270, 400, 0, 8,
         {"1T399", "1T430 ( J.3.2.3.(3) )", "      T431 ............................................: l      =      270.00 mm", "1T1"}},
        {"plates exactly l", 1, 3, 270, 270, 0, 8, {}},
        {"no end plate: no l", 0, 0, 80, 400, 0, 8, {}},
        {"l not worked out", 1, 3, 0, 400, 0, 8, {}},
        {"required throat not worked out", 0, 0, 0, 0, 0, 3, {}},
        {"required throat larger", 0, 0, 0, 0, 5, 3, {"1T399", "1T398        5.00 mm", "1T1"}},
    };
    general[gen::designProc] = 1;
    sorties(1451) = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codes(3) = c.endPlate;
        param(2) = c.rows;
        param(3) = c.rows;
        sorties(1448) = c.l;
        general(100) = c.lbp;
        sorties(1464) = c.aRequired;
        soudure(1) = c.af;
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        assemblyFailure(noteFile, resultsFile);
        auto note = rawNote();
        for (auto& l : note)
            if (l.size() > 1 && l[0] == '1' && l.compare(1, 6, "      ") == 0)
                l = l.substr(1);  // compare the indented line without its level
        const auto from = std::find(note.begin(), note.end(), "1T399");
        EXPECT_EQ(std::vector<std::string>(from, note.end()), c.warning);
    }
}

// The shares of one whole (the zones of a joint, the rows of its tension zone, the
// components of a row) printed as whole percentages make 100 %; each rounded on its own
// they make 99 or 101. By hand: each 100 x share cut to a whole percent, the percents
// still missing given to the largest remainders, on a tie to the larger share, then to
// the earlier one.
TEST(SharePercents, PartsOfOneWholeMakeAHundred)
{
    const double notWorkedOut = std::numeric_limits<double>::quiet_NaN();
    const struct Case {
        const char* name;
        std::vector<double> shares;
        std::vector<long long> percents;
    } cases[] = {
        // alone 13 + 25 + 63 = 101; cut 12 + 25 + 62 = 99, the tie of .5 to 0.625
        {"halves on two shares", {0.125, 0.25, 0.625}, {12, 25, 63}},
        // alone 29 + 19 + 51 = 99; cut 29 + 19 + 51, the tie of .4 to 0.294
        {"three zones short of one", {0.294, 0.194, 0.512}, {30, 19, 51}},
        // alone 30 + 43 + 26 = 99; the tie of .4 to the larger row, 0.434
        {"three rows short of one", {0.304, 0.434, 0.262}, {30, 44, 26}},
        // alone 49 + 26 + 26 = 101; cut 48 + 25 + 25 = 98, two to the remainders .7
        {"three zones one over", {0.486, 0.257, 0.257}, {48, 26, 26}},
        // alone 41 + 3 + 22 + 33 = 99; the tie of .4 to 0.224
        {"four components of a row", {0.41, 0.034, 0.224, 0.332}, {41, 3, 23, 33}},
        // alone 34 + 34 + 33 = 101; two equal shares tie: the earlier
        {"equal shares", {0.335, 0.335, 0.33}, {34, 33, 33}},
        {"a whole that rounds exactly", {0.5, 0.5}, {50, 50}},
        {"one part takes the whole", {1.0}, {100}},
        {"a share not worked out counts nothing", {0.5, notWorkedOut, 0.5}, {50, 0, 50}},
        // parts of less than a whole: their own total, 40 %
        {"a part of the whole", {0.2, 0.2}, {20, 20}},
        {"nothing to share", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharePercents(c.shares), c.percents) << c.name;
}

TEST_F(AssemblyNote, ComponentTableAndSharesOfAJointWithoutEndPlate)
{
    // A welded joint: web panel, web in compression and in tension, column flange.
    codes(3) = 0;
    param(1) = 1;
    for (int k : {1, 2, 3, 4})
        logique(k) = 1;
    ec3(1) = 5.0;
    ec3(3) = 10.0;
    ec3(4) = -1.0;  // rigid: no share
    sorties(5) = 526.49;
    sorties(6) = 5.19;
    sorties(194) = 461.24;
    sorties(1702) = 461.24;
    // Shares: 1/k over the sum, whole percents that make 100: 0.125 -> 12 %, 0.625 -> 63 %.
    biece(476) = 0.125;
    biece(477) = 0.25;
    biece(478) = 0.625;
    biece(96) = 1.0;  // component 3 takes the whole tension zone
    assemblyComponents(noteFile);
    const auto note = rawNote();
    EXPECT_TRUE(contains(note, "2   T11 ...................................:        5.19                526.49"));
    EXPECT_TRUE(contains(note, "2   T14 ...................................:                            461.24"));
    EXPECT_TRUE(contains(note, "2                                                  T360          =      461.24 kN"));
    EXPECT_TRUE(contains(note, "2   T170                                       12 %"));
    EXPECT_TRUE(contains(note, "2   T168                                       25 %"));
    EXPECT_TRUE(contains(note, "2   T169                                       63 %"));
    EXPECT_TRUE(contains(note, "2      T13                                                 100 %"));
    EXPECT_FALSE(contains(note, "2      T14                                                   0 %"));
}

// An end-plate joint: the column web in tension (3) and the column flange (4) have a
// stiffness for each bolt row and none for the joint (ec3 not worked out), the end plate
// (5) and the bolts (6) likewise by row. Row i's share of component k is keff,i / k:
//   row 1: k3 = 10, k4 = 20, k5 = 20, k6 = 10 mm, 1/keff = 0.1 + 0.05 + 0.05 + 0.1,
//          keff = 3.333 mm: 33 %, 17 %, 17 %, 33 %
//   row 2: k3 = 5, the others as row 1, 1/keff = 0.4, keff = 2.5 mm: 50 %, 12.5 %,
//          12.5 %, 25 %, printed 50 %, 13 %, 12 %, 25 % (whole percents that make 100:
//          the half to the earlier of two equal shares).
// Every component of a row is listed, the column's too.
TEST_F(AssemblyNote, SharesOfEachBoltRowNameEveryComponentOfTheRow)
{
    codes(3) = 1;
    param(1) = 1;
    param(2) = 2;
    for (int k = 1; k <= 6; ++k)
        logique(k) = 1;
    ec3(3) = ec3(4) = kNotComputed;
    ec3(5) = 20.0;
    ec3(6) = 10.0;
    const double k[2][4] = {{10, 20, 20, 10}, {5, 20, 20, 10}};  // components 3..6 [mm]
    for (int i = 1; i <= 2; ++i) {
        double flexibility = 0.0;
        for (double kc : k[i - 1])
            flexibility += 1.0 / kc;
        for (int c = 3; c <= 6; ++c)
            biece(95 + 19 * (c - 3) + i) = (1.0 / flexibility) / k[i - 1][c - 3];
    }
    biece(457) = 0.6;
    biece(458) = 0.4;
    assemblyStiffness(noteFile);
    const auto note = rawNote();
    // Component lines under each row: the text number and the percentage.
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (const auto& l : note) {
        if (l.rfind("2      * T260 ", 0) == 0) {
            rows.emplace_back();
        } else if (!rows.empty() && l.rfind("2           T", 0) == 0 && l.back() == '%') {
            const int text = std::atoi(l.c_str() + 13);
            const int percent = std::atoi(l.c_str() + l.rfind(' ', l.size() - 3));
            rows.back().emplace_back(text, percent);
        }
    }
    using P = std::pair<int, int>;
    EXPECT_EQ(rows, (std::vector<std::vector<P>>{{P{13, 33}, P{14, 17}, P{15, 17}, P{16, 33}},
                                                 {P{13, 50}, P{14, 13}, P{15, 12}, P{16, 25}}}));
}

// The table of the bolt rows in tension heads both its columns with their unit: the
// effective stiffness coefficient keff and the lever arm h of each row, both in mm.
TEST_F(AssemblyNote, BoltRowsInTensionHeadBothColumnsWithTheirUnit)
{
    codes(3) = 1;
    param(1) = 1;
    param(2) = 2;
    sorties(95) = 2.2;
    sorties(85) = 403.65;
    sorties(96) = 1.98;
    sorties(86) = 303.65;
    assemblyStiffness(noteFile);
    const auto note = rawNote();
    const auto heading = std::find(note.begin(), note.end(), "2" + std::string(25, ' ') + "T383");
    ASSERT_NE(heading, note.end());
    ASSERT_NE(heading + 1, note.end());
    EXPECT_EQ(heading[1], "2" + std::string(25, ' ') + "T384 (mm) " + std::string(10, ' ') + "T381 (mm)");
    EXPECT_TRUE(contains(note, "2   T260  1 : keff,1 =        2.20                h 1 =      403.65"));
}

TEST_F(AssemblyNote, ConfigurationWithoutWebPanelAndARigidTensionZone)
{
    codes(3) = 0;
    param(1) = 2;  // beam-to-beam: no column web panel
    logique(1) = 1;
    logique(3) = 1;
    ec3(1) = 5.0;
    ec3(3) = 10.0;
    biece(476) = 0.5;
    biece(478) = kRigidShare;
    assemblyComponents(noteFile);
    const auto note = rawNote();
    for (const auto& l : note) {
        EXPECT_EQ(l.find("T11 "), std::string::npos) << l;
        EXPECT_EQ(l.find("T170"), std::string::npos) << l;
        EXPECT_EQ(l.find("T169"), std::string::npos) << l;
    }
    EXPECT_TRUE(contains(note, "2T523"));
}

TEST_F(AssemblyNote, BoltRowsOfAnEndPlateJoint)
{
    codes(3) = 1;
    codes(6) = 1;
    param(2) = 3;
    param(3) = 3;
    logique(5) = 1;
    for (int i = 1; i <= 3; ++i) {
        results(19 * 4 + i) = 100.0 * i;  // end plate, row i alone [kN]
        sorties(1740 + i) = 10.0 * i;
        sorties(1750 + i) = 5.0 * i;
    }
    rowgroupflags = RowGroupFlags{};
    rowgroupflags.plate(1, 3) = 1;
    results(19 * (4 * 1 + 10 - 1) + 3) = 250.0;  // end plate, rows 1 to 3 [kN]
    sorties(1761) = 2;
    courbes(6) = 180.0e6;
    courbes(11) = 170.0e6;
    courbes(5) = 120.0e6;
    assemblyRows(noteFile);
    const auto note = rawNote();
    // Row 1: no footnote of the rows above, no groups; row 3: the group 1 to 3 only.
    // The two lists of a row are lines under its heading, not headings of their own,
    // and the column heading stands right above the values.
    const auto row2 = std::find(note.begin(), note.end(), "2#h4 T260 2");
    ASSERT_NE(row2, note.end());
    EXPECT_EQ(std::count(note.begin(), row2, "2   1) T257"), 0);
    EXPECT_EQ(std::count(note.begin(), note.end(), "2   1) T257"), 2);
    EXPECT_EQ(std::count(note.begin(), note.end(), "2   2) T258"), 1);
    for (auto l = note.begin(); l != note.end(); ++l)
        if (*l == "2   1) T257") {
            ASSERT_NE(l + 1, note.end());
            EXPECT_EQ(l[1], "2" + std::string(68, ' ') + "T36 (kN)");
        }
    for (const std::string& l : note)
        EXPECT_EQ(l.find("#h5"), std::string::npos) << l;
    EXPECT_TRUE(contains(note, "2   T262 1 T263 3"));
    EXPECT_FALSE(contains(note, "2   T262 2 T263 3"));
    EXPECT_TRUE(contains(note, "2      T15 ......................................................:      250.00"));
    EXPECT_TRUE(contains(note, "2   T15 .........................................................:      300.00"));
    // Each row shows its own effective resistance, the list the limited ones.
    EXPECT_TRUE(contains(note, "2   T371 3 " + std::string(45, '.') + ": FRd(3) =       30.00 kN"));
    EXPECT_TRUE(contains(note, "1   T371 3 " + std::string(45, '.') + ": FRd(3) =       15.00 kN"));
    EXPECT_TRUE(contains(note, "2#b1    T376 2 #b0"));
    // MRd = min(MRdj, MRdw) = 170 kNm, in the column of the values above.
    EXPECT_TRUE(contains(note, "1   T388 .................................... ( J.3.6 ) :               170.00 kNm"));
}

// The beam web does not carry row 1 of an extended end plate nor a group whose effective
// length was not worked out: the engine holds 1e15 N there (1e12 kN once converted). Such
// a component sets no limit and shows "-" instead of an overflowing number; a real
// resistance beside it keeps its figures.
TEST_F(AssemblyNote, ComponentThatSetsNoLimitShowsADash)
{
    codes(3) = 1;
    param(2) = 2;
    param(3) = 2;
    logique(8) = 1;
    const double noLimit = 1.0e15 / 1000.0;  // [kN]
    sorties(1501) = noLimit;
    sorties(1502) = 150.5;
    results(19 * 6 + 1) = noLimit;  // beam web in tension, row 1 [kN]
    results(19 * 6 + 2) = 150.5;    // row 2
    rowgroupflags = RowGroupFlags{};
    rowgroupflags.beamweb(1, 2) = 1;
    results(19 * (4 * 1 + 11 - 1) + 2) = noLimit;  // beam web in tension, rows 1 to 2
    assemblyRows(noteFile);
    const auto note = rawNote();
    std::vector<std::string> beamWeb;
    for (const auto& l : note) {
        EXPECT_EQ(l.find('*'), std::string::npos) << l;
        if (l.find("T18 ") != std::string::npos)
            beamWeb.push_back(l);
    }
    ASSERT_EQ(beamWeb.size(), 3u);
    const std::string dash = ":           -";  // the joining blank and "-" right-aligned in 11
    EXPECT_TRUE(beamWeb[0].starts_with("2   T18 ") && beamWeb[0].ends_with(dash)) << beamWeb[0];
    EXPECT_TRUE(beamWeb[1].starts_with("2   T18 ") && beamWeb[1].ends_with(":      150.50")) << beamWeb[1];
    EXPECT_TRUE(beamWeb[2].starts_with("2      T18 ") && beamWeb[2].ends_with(dash)) << beamWeb[2];
}

TEST_F(AssemblyNote, ShearSectionOfEachKindOfJoint)
{
    // The first text of each line after the heading and its spacer.
    struct Case {
        const char* name;
        int endPlate, column, topCleat, bottomCleat, model;
        double cleatFlag;  //!< sorties(1797): 1 when the cleats' geometry rules the bolt check out
        std::vector<int> texts;
    } cases[] = {
        {"welded", 0, 1, 0, 0, 1, 0, {450, 451, 452, 1, 464, 1}},
        {"end plate, simplified model", 1, 1, 0, 0, 2, 0, {}},
        {"cleats ruled out", 0, 1, 1, 1, 1, 1, {467, 466, 1, 464, 1}},
        {"cleats without a column", 0, 0, 1, 3, 1, 0, {468}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codes(3) = c.endPlate;
        codes(2) = c.column;
        codes(4) = c.topCleat;
        codes(5) = c.bottomCleat;
        param(5) = c.model;
        sorties(1797) = c.cleatFlag;
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        assemblyShear(noteFile);
        const auto note = finishedNote();
        ASSERT_GE(note.size(), 2u);
        EXPECT_EQ(note[0].raw, "2#h3 T32");
        EXPECT_EQ(firstTexts(note, 2), c.texts);
    }
}

// Interaction chapter: the resistances of both signs, floored at a tenth of the beam's.
class InteractionNote : public AssemblyNote {
protected:
    void SetUp() override
    {
        AssemblyNote::SetUp();
        mjresults(1) = 200.0e6;       // MjRd+ [N mm]
        mjresults(2) = 150.0e6;       // MjRd-
        vjresults(1) = 300.0e3;       // VjRd+ [N]
        vjresults(2) = 250.0e3;
        mnresults(1) = 400.0e3;       // NjRd,t [N]
        mnresults(2) = -500.0e3;      // NjRd,c
        profileresults(1) = 1000.0e3;  // Npl,Rd
        profileresults(2) = 800.0e3;   // Nc,Rd
        setReferenceNumber(1, 1);
        setReferenceNumber(3, 2);
        setReferenceNumber(5, 3);
    }
    std::string lineWith(const std::vector<std::string>& note, const std::string& part)
    {
        for (const auto& l : note)
            if (l.find(part) != std::string::npos)
                return l;
        ADD_FAILURE() << "no line with " << part;
        return {};
    }
};

TEST_F(InteractionNote, ResistancesAndCitations)
{
    general[gen::givenForces] = 0;
    writemnresistance();
    const auto note = rawNote();
    // NRd+ = max(0.1 * 800, 500) = 500 kN; NRd- = max(0.1 * 1000, 400) = 400 kN.
    EXPECT_EQ(lineWith(note, "NRd+"), "1#SetTabs,FI=-7,LI=7,TL=7 #t T524 T528 ............................................: NRd+   =      500.00 kN");
    EXPECT_NE(lineWith(note, "NRd-").find("=      400.00 kN"), std::string::npos);
    EXPECT_NE(lineWith(note, "MRd+   =").find("=      200.00 kNm"), std::string::npos);
    EXPECT_NE(lineWith(note, "MRd-   =").find("=      150.00 kNm"), std::string::npos);
    EXPECT_NE(lineWith(note, "NplRd  =").find("=     1000.00 kN"), std::string::npos);
    EXPECT_EQ(lineWith(note, "Revised Annex J"),
              "3#SetTabs,FI=-7,LI=7,TL=7 #t ENV 1993-1-1 (Eurocode 3) [1] T122 Revised Annex J [2] T476");
    EXPECT_EQ(lineWith(note, "T539"), "3#SetTabs,FI=-12,LI=12,TL=7,TL=12 #t  #t T539 [3]");
    EXPECT_EQ(lineWith(note, "NSd-:  MSd-"),
              "1#SetTabs,FI=-12,LI=12,TL=7,TL=12 #t  #t         T1 T534 MSd- T122 NSd-:  MSd-/MRd- + NSd-/NRd- = 1.0");
    EXPECT_EQ(note.back(), "1T1");
    for (const auto& l : note)
        EXPECT_EQ(l.find("T535"), std::string::npos) << "no load-case checks without forces: " << l;
}

TEST_F(InteractionNote, FloorsOfTheAxialResistances)
{
    mnresults(1) = 50.0e3;    // below 0.1 Npl,Rd = 100 kN
    mnresults(2) = -60.0e3;   // below 0.1 Nc,Rd = 80 kN
    writemnresistance();
    const auto note = rawNote();
    EXPECT_NE(lineWith(note, "NRd+   =").find("=       80.00 kN"), std::string::npos);
    EXPECT_NE(lineWith(note, "NRd-   =").find("=      100.00 kN"), std::string::npos);
}

TEST_F(InteractionNote, DinModelCitesNoNumberOutsideTheBibliography)
{
    setReferenceNumber(1, 0);  // the DIN model lists the DIN standard, not Eurocode 3
    setReferenceNumber(2, 1);
    writemnresistance();
    const auto note = rawNote();
    EXPECT_EQ(lineWith(note, "Revised Annex J"),
              "3#SetTabs,FI=-7,LI=7,TL=7 #t ENV 1993-1-1 (Eurocode 3) T122 Revised Annex J [2] T476");
    for (const auto& l : note)
        EXPECT_EQ(l.find("[0]"), std::string::npos) << l;
}

TEST_F(InteractionNote, LoadCaseChecks)
{
    // Load case 1: M = 150 kNm, N = 20 kN (compression), V = 60 kN: |N/Npl| = 0.02
    //   NSd/NjRd = 20 / min(-100, -500) -> 0.040, MSd/MjRd = 150/200 = 0.750,
    //   VSd/VRd = 60/300 = 0.200: separate checks.
    // Load case 2: M = -150 kNm, N = -200 kN (tension), V = -60 kN: |N/Npl| = 0.2
    //   |N/NRd| + |M/MjRd| = 200/400 + 150/150 = 1.500 > 1 (not fulfilled),
    //   VSd/VRd = 60/250 = 0.240.
    general[gen::givenForces] = 2;
    givenforces(1) = 150.0e6;
    givenforces(100) = 20.0e3;
    givenforces(199) = 60.0e3;
    givenforces(2) = -150.0e6;
    givenforces(101) = -200.0e3;
    givenforces(200) = -60.0e3;
    writemnresistance();
    const auto note = rawNote();
    const std::string C = "1#SetTabs,FI=-7,LI=7,TL=7,TL=15 #t";
    EXPECT_TRUE(contains(note, C + " NSd/NplRd =    0.020 < 0.1"));
    EXPECT_TRUE(contains(note, C + "  #t NSd/NjRd =    0.040      T535 T391"));
    EXPECT_TRUE(contains(note, C + "  #t MSd/MjRd =    0.750      T535 T391"));
    EXPECT_TRUE(contains(note, C + "  #t VSd/VRd  =    0.200      T535 T391"));
    EXPECT_TRUE(contains(note, C + " NSd/NplRd =    0.200 > 0.1"));
    EXPECT_TRUE(contains(note, C + "  #t NSd, NRd, MSd, MjRd:      -200.00       400.00      -150.00       150.00"));
    EXPECT_TRUE(contains(note, C + "  #t NSd/NRd+MSd/MjRd =    1.500      T535 T392"));
    EXPECT_TRUE(contains(note, C + "  #t VSd/VRd          =    0.240      T535 T391"));
    EXPECT_TRUE(contains(note, "1#h1 T535"));
    EXPECT_TRUE(contains(note, "3#h2 T536 T512"));
    EXPECT_TRUE(contains(note, "3#h2 T536 T513"));
}

TEST_F(InteractionNote, AxialForceOfExactlyATenthIsNeglectedAndARatioOfOneFulfils)
{
    general[gen::givenForces] = 2;
    givenforces(1) = 200.0e6;    // MSd/MjRd = 1.000
    givenforces(100) = 100.0e3;  // |N/Npl| = 0.1
    givenforces(199) = 0.0;      // zero shear takes VjRd-
    writemnresistance();
    const auto note = rawNote();
    const std::string C = "1#SetTabs,FI=-7,LI=7,TL=7,TL=15 #t";
    EXPECT_TRUE(contains(note, C + " NSd/NplRd =    0.100 < 0.1"));
    EXPECT_TRUE(contains(note, C + "  #t MSd/MjRd =    1.000      T535 T391"));
    EXPECT_TRUE(contains(note, C + "  #t VSd/VRd  =    0.000      T535 T391"));
}

}  // namespace
}  // namespace zub::moment::test
