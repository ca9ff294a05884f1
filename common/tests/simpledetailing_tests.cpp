// The edges of a bolt group's own plate or cleat leg that each code asks a distance of.
#include "common/simpledetailing.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace sd = zub::simpledetailing;

namespace {

using Edge = sd::TEdgeFinding::Edge;

// M20 in holes of d0 = 22 (BS 5950-1: D = 22) on three rows: Eurocode 3 and DIN 18800
// ask 1.2 d0 = 26.4 mm of every edge, BS 5950-1 1.25 D = 27.5 mm, of a fin plate 2 d =
// 40 mm. A fin plate's welded edge is none; a leg's heel is one under BS 5950-1 only.
TEST(SimpleDetailing, EachPartKeepsItsOwnEdges)
{
    struct Case {
        const char* name;
        int code;
        sd::BoltPart part;
        double top, bottom, outer, inner;
        Edge edge;   // the one finding expected, when `least` > 0
        int row;
        double least;  // 0: no finding
    } cases[] = {
        {"header plate at 1.2 d0 all round", 1, sd::BoltPart::HeaderPlate, 26.4, 26.4, 26.4, 26.4, Edge::Top, 0, 0.0},
        {"header plate's second side", 1, sd::BoltPart::HeaderPlate, 40, 40, 40, 26.3, Edge::Inner, 1, 26.4},
        {"fin plate's free edge", 2, sd::BoltPart::FinPlate, 40, 40, 26.3, 60, Edge::Outer, 1, 26.4},
        {"fin plate's welded edge", 1, sd::BoltPart::FinPlate, 40, 40, 40, 5, Edge::Top, 0, 0.0},
        {"leg's heel under Eurocode 3", 1, sd::BoltPart::CleatLeg, 40, 40, 40, 20, Edge::Top, 0, 0.0},
        {"leg's heel under BS 5950-1", 3, sd::BoltPart::CleatLeg, 40, 40, 40, 27.4, Edge::Inner, 1, 27.5},
        {"BS 5950-1 fin plate's bottom", 3, sd::BoltPart::FinPlate, 40, 39.9, 40, 60, Edge::Bottom, 3, 40.0},
        {"BS 5950-1 header plate at 1.25 D", 3, sd::BoltPart::HeaderPlate, 27.5, 27.5, 27.5, 27.5, Edge::Top, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sd::TBoltEdges bolts{c.code, c.part, 3, c.top, c.bottom, c.outer, c.inner, 20.0, 22.0};
        const auto findings = sd::OwnEdgeFindings(bolts);
        if (c.least == 0.0) {
            EXPECT_TRUE(findings.empty());
            continue;
        }
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].edge, c.edge);
        EXPECT_EQ(findings[0].row, c.row);
        EXPECT_NEAR(findings[0].least, c.least, 1e-9);
    }
}

// A data file may leave a list's last distance out (another program writes "50,100" for a
// cleat 200 long): the library and the form both take what the part leaves, so that the
// bolt 50 mm from the cleat's end is not refused as 0 mm from it.
TEST(SimpleDetailing, ALastDistanceLeftOutIsWhatThePartLeaves)
{
    // The lists 50,100,50 / 50,100 / 50,160: the last stored, and the sum of the others.
    EXPECT_DOUBLE_EQ(sd::LastDistance(50, 150, 180), 50.0);  // stored: taken as it stands
    EXPECT_DOUBLE_EQ(sd::LastDistance(0, 150, 200), 50.0);
    EXPECT_DOUBLE_EQ(sd::LastDistance(0, 150, 0), 0.0);      // no extent: nothing to take
    EXPECT_DOUBLE_EQ(sd::LastDistance(0, 210, 200), -10.0);  // past the end: refused after
}

// A single bolt's line needs rows for a lever arm: two, or as many as keep an even list
// within the code's largest pitch and edge distance. BS 5950-1, M20 (least pitch 2.5 d =
// 50, least edge of a fin plate 2 d = 40), a plate 10 thick on a web 7.7 thick (largest
// pitch 14 x 7.7 = 107.8, edge 11 x 10 = 110): over 250, two rows stand 250 - 2 x 62.5 =
// 125 apart, too far; three, edges 250 / 6 = 41.6, (250 - 83.2) / 2 = 83.4 apart. Over
// 300 with a web 8.5 thick (119): three, 50 and 100. Eurocode 3 holds no largest: two.
TEST(SimpleDetailing, ASingleBoltsLineTakesTheRowsItsEvenListNeeds)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(sd::EvenListWithin(250, 2, 50, 40, 107.8, 110), (std::vector<double>{41.6, 83.4, 83.4, 41.6}));
    EXPECT_EQ(sd::LeastRowsOfOneLine(250, 50, 40, 107.8, 110), 3);
    EXPECT_EQ(sd::LeastRowsOfOneLine(300, 50, 40, 119, 110), 3);
    EXPECT_EQ(sd::LeastRowsOfOneLine(300, 48.4, 26.4, inf, inf), 2);
    // 100 leaves two rows edges of 25, less than 40: no count does, the two stand.
    EXPECT_TRUE(sd::EvenListWithin(100, 2, 50, 40, inf, inf).empty());
    EXPECT_EQ(sd::LeastRowsOfOneLine(100, 50, 40, inf, inf), 2);
}

// A list raised at one entry keeps its part's extent: the far edge gives first, down to
// its least, then the others from the far end back. M20, holes 22: edges 1.2 d0 = 26.4,
// pitches 2.2 d0 = 48.4. A header plate 150 wide, 15,100,35: e2 to 26.4 owes 11.4, the far
// edge gives 35 - 26.4 = 8.6, the gauge the 2.8 left, 97.2 (at least 67.1 beside the
// webs). A fin plate 200 deep, 70,30,60,40: pitch 1 to 48.4 owes 18.4, the last edge
// gives 13.6, pitch 2 keeps 60 (the far end back: it comes first) and gives 4.8, 55.2.
TEST(SimpleDetailing, AListRaisedAtOneEntryKeepsItsExtent)
{
    const std::vector<double> header{15, 100, 35}, headerLeast{26.4, 67.1, 26.4};
    EXPECT_TRUE(sd::FarEdgeCannotGive(header, 0, 26.4, headerLeast));
    EXPECT_EQ(sd::ListRaisedAt(header, 0, 26.4, headerLeast), (std::vector<double>{26.4, 97.2, 26.4}));
    // Raised at the last entry, the first edge gives: 35,97.5,17.5 to 35 - 8.6 = 26.4,
    // the gauge 97.5 - 0.3 = 97.2.
    EXPECT_EQ(sd::ListRaisedAt(std::vector<double>{35, 97.5, 17.5}, 2, 26.4, headerLeast),
              (std::vector<double>{26.4, 97.2, 26.4}));
    const std::vector<double> fin{70, 30, 60, 40}, finLeast{26.4, 48.4, 48.4, 26.4};
    EXPECT_TRUE(sd::FarEdgeCannotGive(fin, 1, 48.4, finLeast));
    EXPECT_EQ(sd::ListRaisedAt(fin, 1, 48.4, finLeast), (std::vector<double>{70, 48.4, 55.2, 26.4}));
    // The far edge alone gives it (35 - 5 = 30 keeps 26.4): the bound typed alone clears.
    EXPECT_FALSE(sd::FarEdgeCannotGive(std::vector<double>{25, 90, 35}, 0, 26.4, headerLeast));
    // A part too small for every least: nothing offered.
    EXPECT_TRUE(sd::ListRaisedAt(std::vector<double>{15, 70, 30}, 0, 26.4, headerLeast).empty());
}

// The leasts a list offered whole keeps, each rounded up to the tenth. M20, holes 22:
// under Eurocode 3 edges 1.2 d0 = 26.4, pitches 2.2 d0 = 48.4; a header plate's gauge
// clear of the column's root t_wc + 2 r_c + d0 = 9 + 36 + 22 = 67, the next tenth 67.1,
// and of the beam's welds 7.1 + 2 x 4 sqrt 2 + 22 = 40.41, 40.5. Under BS 5950-1 a fin
// plate's edge 2 d = 40, its pitch 2.5 d = 50. A DIN cleat leg's heel t + r + d0 / 2 =
// 8 + 11 + 11 = 30, the data file beginning its list across at the heel.
TEST(SimpleDetailing, AListOfferedWholeKeepsEveryLeastOfItsEntries)
{
    const sd::THeaderBeside beside{40.41, 67.0};
    EXPECT_DOUBLE_EQ(sd::LeastHeaderGaugeOffered(sd::CodeEurocode3, 20, 22, beside), 67.1);
    EXPECT_DOUBLE_EQ(sd::LeastHeaderGaugeOffered(sd::CodeEurocode3, 20, 22, {40.41, 0.0}), 48.4);
    sd::TListLeasts header;
    header.designCode = sd::CodeEurocode3;
    header.across = true;
    header.count = 2;
    header.d = 20, header.hole = 22;
    header.gauge = 1, header.gaugeLeast = 67.1;
    EXPECT_EQ(sd::ListLeasts(header, sd::ListedIn::DataFile), (std::vector<double>{26.4, 67.1, 26.4}));
    sd::TListLeasts rows = header;
    rows.across = false, rows.count = 3, rows.gauge = -1;
    EXPECT_EQ(sd::ListLeasts(rows, sd::ListedIn::DataFile), (std::vector<double>{26.4, 48.4, 48.4, 26.4}));
    sd::TListLeasts fin;
    fin.designCode = sd::CodeBS5950;
    fin.part = sd::BoltPart::FinPlate;
    fin.count = 2;
    fin.d = 20, fin.hole = sd::BSHoleDiameter(20);
    EXPECT_EQ(sd::ListLeasts(fin, sd::ListedIn::DataFile), (std::vector<double>{40, 50, 40}));
    sd::TListLeasts leg;
    leg.designCode = sd::CodeDIN18800;
    leg.part = sd::BoltPart::CleatLeg;
    leg.across = true;
    leg.count = 1;
    leg.d = 20, leg.hole = 22;
    leg.legThickness = 8, leg.rootRadius = 11;
    EXPECT_EQ(sd::ListLeasts(leg, sd::ListedIn::DataFile), (std::vector<double>{30, 26.4}));

    // 15,100,35 on the header plate 150 wide: e2 raised to 26.38 up to the tenth, 26.4,
    // the far edge gives 8.6, the gauge 2.8 (see above). Where the far edge gives it
    // alone, or the list's last distance is left out, nothing is offered.
    const std::vector<double> least{26.4, 67.1, 26.4};
    EXPECT_EQ(sd::ListOfferedWith(std::vector<double>{15, 100, 35}, 0, 26.38, least), (std::vector<double>{26.4, 97.2, 26.4}));
    EXPECT_TRUE(sd::ListOfferedWith(std::vector<double>{25, 90, 35}, 0, 26.4, least).empty());
    EXPECT_TRUE(sd::ListOfferedWith(std::vector<double>{15, 100, 0}, 0, 26.4, least).empty());
}

}  // namespace

// A cleat leg L 90 x 8 (t 8, r 11) with M20 in holes of 22 mm: the hole's edge must stay
// at t + r = 19 mm from the heel, its centre at 19 + 11 = 30 mm (BS 5950-1: D = 22 as
// well; M30 has D = 33 there, 8 + 11 + 16.5 = 35.5). Refused 0.1 mm nearer, under every
// code; a plate knows no root.
TEST(SimpleDetailing, ACleatLegsHolesStayClearOfTheRoot)
{
    struct Case {
        int code;
        double d, d0;
        double heel;   // distance of the bolts from the heel
        bool refused;
        double least;
    } cases[] = {
        {1, 20, 22, 29.9, true, 30.0},  {1, 20, 22, 30.0, false, 30.0}, {1, 20, 22, 30.1, false, 30.0},
        {2, 20, 22, 29.9, true, 30.0},  {2, 20, 22, 30.0, false, 30.0}, {2, 20, 22, 30.1, false, 30.0},
        {3, 20, 22, 29.9, true, 30.0},  {3, 20, 22, 30.0, false, 30.0}, {3, 20, 22, 30.1, false, 30.0},
        {3, 30, 33, 35.4, true, 35.5},  {3, 30, 33, 35.5, false, 35.5},
        {1, 20, 22, 19.0, true, 30.0},  // z = t + r: the hole's centre in the root's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", M" << c.d << " at " << c.heel << " mm");
        sd::TBoltEdges leg{c.code, sd::BoltPart::CleatLeg, 2, 50, 50, 50, c.heel, c.d, c.d0};
        leg.legThickness = 8;
        leg.rootRadius = 11;
        const auto findings = sd::OwnEdgeFindings(leg);
        std::vector<sd::TEdgeFinding> root;
        for (const auto& f : findings)
            if (f.edge == Edge::Root)
                root.push_back(f);
        ASSERT_EQ(root.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NEAR(root[0].least, c.least, 1e-9);
            EXPECT_DOUBLE_EQ(root[0].distance, c.heel);
        }
        EXPECT_NEAR(sd::LeastHeelDistance(8, 11, c.code == 3 ? sd::BSHoleDiameter(c.d) : c.d0), c.least, 1e-9);
    }
    // A plate has no root, whatever its thickness.
    sd::TBoltEdges plate{1, sd::BoltPart::HeaderPlate, 2, 50, 50, 50, 27, 20, 22};
    plate.legThickness = 8;
    plate.rootRadius = 11;
    EXPECT_TRUE(sd::OwnEdgeFindings(plate).empty());
}

// A BS 5950-1 leg's heel is an edge (1.25 D = 27.5 mm with D = 22) and its root asks t + r
// + D / 2: L 90 x 8 (r 11) 30 mm, which governs and is told alone; L 50 x 5 (r 5) 5 + 5 +
// 11 = 21 mm asks less than the edge, and both are told.
TEST(SimpleDetailing, ALegsHeelIsToldByTheBoundThatAsksMore)
{
    struct Case {
        double t, r;
        std::vector<std::pair<Edge, double>> told;
    };
    const Case cases[] = {{8, 11, {{Edge::Root, 30.0}}}, {5, 5, {{Edge::Inner, 27.5}, {Edge::Root, 21.0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        sd::TBoltEdges leg{3, sd::BoltPart::CleatLeg, 2, 50, 50, 50, 0, 20, 22};
        leg.legThickness = c.t;
        leg.rootRadius = c.r;
        std::vector<std::pair<Edge, double>> told;
        for (const sd::TEdgeFinding& f : sd::GoverningEdgeFindings(leg))
            told.emplace_back(f.edge, f.least);
        EXPECT_EQ(told, c.told);
    }
}

// The rows through the beam's web from the part's top and its list down: the input
// check, the Eurocode 3 / DIN 18800 checks and the BS 5950-1 elements take them alike.
TEST(SimpleDetailing, RowsDownFromThePartsTop)
{
    const std::vector<double> list{40, 60, 60, 40};
    EXPECT_EQ(sd::RowsDown(50, list, 3), (std::vector<double>{90, 150, 210}));
    EXPECT_EQ(sd::RowsDown(50, list, 0), std::vector<double>{});
    EXPECT_EQ(sd::RowsDown(50, list, 9).size(), 4u);  // no more than the list holds
    const std::vector<double> bs{0, 70, 70};          // the first pitch 0: row 1 at the top given
    EXPECT_EQ(sd::RowsDown(95, bs, 3), (std::vector<double>{95, 165, 235}));
}

// One bolt group seen in the grid's lists and in the data file's: a fin plate 230 deep and
// 110 wide, rows at 30, 75, 75 from its top (the bottom 50 left), its line 35 from the free
// edge and 75 from the weld. The grid lists across from the free edge, the data file from
// the weld; both give top 30, bottom 230 - 180 = 50, outer 35, inner 75. A cleat leg 90
// wide lists from the heel in both: heel 40, toe 50 (left out: 90 - 40).
TEST(SimpleDetailing, TheGridAndTheDataFileGiveTheSameEdges)
{
    struct Case {
        const char* name;
        sd::BoltPart part;
        sd::ListedIn where;
        std::vector<double> down, across;
        double width;
        double outer, inner;  // by hand
    } cases[] = {
        {"fin plate in the grid", sd::BoltPart::FinPlate, sd::ListedIn::Grid, {30, 75, 75, 50}, {35, 75}, 110, 35, 75},
        {"fin plate in the file", sd::BoltPart::FinPlate, sd::ListedIn::DataFile, {30, 75, 75, 50}, {75, 35}, 110, 35, 75},
        {"fin plate, the file's free edge left out", sd::BoltPart::FinPlate, sd::ListedIn::DataFile, {30, 75, 75, 0},
         {75, 0}, 110, 35, 75},
        {"cleat leg in the grid", sd::BoltPart::CleatLeg, sd::ListedIn::Grid, {30, 75, 75, 50}, {40, 50}, 90, 50, 40},
        {"cleat leg in the file, the toe left out", sd::BoltPart::CleatLeg, sd::ListedIn::DataFile, {30, 75, 75, 50},
         {40, 0}, 90, 50, 40},
        {"header plate", sd::BoltPart::HeaderPlate, sd::ListedIn::DataFile, {30, 75, 75, 50}, {35, 80, 45}, 160, 35, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sd::TBoltEdges base;
        base.designCode = 1;
        base.part = c.part;
        const int lines = static_cast<int>(c.across.size()) - 1;
        const sd::TBoltEdges e = sd::BoltEdgesOf(base, {c.where, c.down, 3, 230, c.across, lines, c.width});
        EXPECT_EQ(e.part, c.part);
        EXPECT_EQ(e.rows, 3);
        EXPECT_DOUBLE_EQ(e.top, 30);
        EXPECT_DOUBLE_EQ(e.bottom, 50);
        EXPECT_DOUBLE_EQ(e.outer, c.outer);
        EXPECT_DOUBLE_EQ(e.inner, c.inner);
    }
    // Only the fin plate's list is turned round by the writer; a distance has one name
    // on both roads, the grid's: a fin plate's free edge is e2 (its data file list's
    // last), a leg's heel e2 (its first).
    EXPECT_TRUE(sd::FileTurnsAcross(sd::BoltPart::FinPlate));
    EXPECT_FALSE(sd::FileTurnsAcross(sd::BoltPart::CleatLeg));
    EXPECT_FALSE(sd::FileTurnsAcross(sd::BoltPart::HeaderPlate));
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::FinPlate, Edge::Outer), "e2");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::FinPlate, Edge::Inner), "e2n");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::CleatLeg, Edge::Inner), "e2");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::CleatLeg, Edge::Outer), "e2n");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::CleatLeg, Edge::Root), "e2");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::HeaderPlate, Edge::Outer), "e2");
    EXPECT_EQ(sd::EdgeSymbol(sd::BoltPart::HeaderPlate, Edge::Bottom), "e1n");
    EXPECT_EQ(sd::AcrossIndex(sd::BoltPart::FinPlate, sd::ListedIn::Grid, Edge::Inner, 2), 2);
    EXPECT_EQ(sd::AcrossIndex(sd::BoltPart::CleatLeg, sd::ListedIn::Grid, Edge::Inner, 2), 0);
}

// A header plate deeper than the beam fits at the beam's depth rounded down to the tenth;
// its top kept (placed by its top) or moved down by half what it loses (by its centre),
// it must then lie within the beam, 0 .. depth - height below its top.
//   400 deep from 50 on a beam 300 deep: 300.0; kept, 50 > 0: top at most 0; by its
//   centre 50 + 50 = 100 > 0: the same.
//   400 from -50 on 300: kept, -50 < 0: at least 0; by its centre -50 + 50 = 0: fits.
//   400 from -80 on 300: by its centre -80 + 50 = -30 < 0: at least 0.
//   460 from -20 on 453.45: 453.4, 0.05 left: kept, -20 < 0: at least 0; by its centre
//   -20 + 3.3 = -16.7: at least 0.
//   460 from 0 on 453.45: kept 0 fits; by its centre 3.3 > 0.05: at most 0.05.
TEST(SimpleDetailing, AHeaderPlateDeeperThanTheBeamFitsAtItsDepth)
{
    const struct Case {
        double top, length, depth;
        bool byCentre;
        double height;
        std::optional<double> atLeast, atMost;
    } cases[] = {
        {50, 400, 300, false, 300.0, std::nullopt, 0.0},
        {50, 400, 300, true, 300.0, std::nullopt, 0.0},
        {-50, 400, 300, false, 300.0, 0.0, std::nullopt},
        {-50, 400, 300, true, 300.0, std::nullopt, std::nullopt},
        {-80, 400, 300, true, 300.0, 0.0, std::nullopt},
        {-20, 460, 453.45, false, 453.4, 0.0, std::nullopt},
        {-20, 460, 453.45, true, 453.4, 0.0, std::nullopt},
        {0, 460, 453.45, false, 453.4, std::nullopt, std::nullopt},
        {0, 460, 453.45, true, 453.4, std::nullopt, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " from " << c.top << " on " << c.depth
                                        << (c.byCentre ? " by its centre" : " by its top"));
        const sd::TDepthFit fit = sd::FitInBeamDepth(c.top, c.length, c.depth, c.byCentre);
        EXPECT_NEAR(fit.height, c.height, 1e-9);
        EXPECT_EQ(fit.topAtLeast.has_value(), c.atLeast.has_value());
        EXPECT_EQ(fit.topAtMost.has_value(), c.atMost.has_value());
        if (fit.topAtLeast && c.atLeast) {
            EXPECT_NEAR(*fit.topAtLeast, *c.atLeast, 1e-9);
        }
        if (fit.topAtMost && c.atMost) {
            EXPECT_NEAR(*fit.topAtMost, *c.atMost, 1e-9);
        }
    }
}

// BS 5950-1 holds a group's pitch to 14 t of the thinner part (corrosive: 16 t, at most
// 200) and a bolt's edge distance to 11 t e, e = sqrt(275 / p_y), to the millimetre (corrosive:
// at most 40 + 4 t); the other codes to neither.
TEST(SimpleDetailing, TheLargestPitchAndEdgeDistance)
{
    const double none = std::numeric_limits<double>::infinity();
    const struct {
        int code;
        double t, fy;
        bool corrosive;
        double pitch, edge;
    } cases[] = {
        {sd::CodeBS5950, 7.7, 275, false, 107.8, 85},  // 11 x 7.7 = 84.7
        {sd::CodeBS5950, 10, 355, false, 140, 97},     // 110 x sqrt(275 / 355) = 96.82
        {sd::CodeBS5950, 10, 275, true, 160, 80},      // 16 x 10; 40 + 40
        {sd::CodeBS5950, 14, 275, true, 200, 96},      // 16 x 14 = 224 > 200; 40 + 56
        {sd::CodeBS5950, 10, 0, false, 140, none},     // no strength, no edge bound
        {sd::CodeEurocode3, 10, 235, false, none, none},
        {sd::CodeDIN18800, 10, 235, true, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << ", t " << c.t << ", fy " << c.fy);
        EXPECT_DOUBLE_EQ(sd::LargestPitch(c.code, c.t, c.corrosive), c.pitch);
        EXPECT_EQ(sd::LargestEdgeDistance(c.code, c.t, c.fy, c.corrosive), c.edge);
    }
}

// Two bolt lines across the load, M20 in holes of d0 = 22: each code refuses them below
// its least gauge, Eurocode 3 at the least pitch 2.2 d0 = 48.4 (the bound its callers'
// files were held to), DIN 18800 at 2.4 d0 = 52.8, BS 5950-1 at 2.5 d = 50; Eurocode 3
// asks 3.0 d0 = 66 where it can, and a gauge between the two is calculated and said.
TEST(SimpleDetailing, AGaugeAcrossTheLoadIsRefusedBelowTheLeastAndSaidBelowTheNormal)
{
    const struct Case {
        int code;
        double gauge;
        bool refused, belowNormal;
    } cases[] = {
        {1, 48.3, true, true},   {1, 48.4, false, true}, {1, 60.0, false, true},  {1, 65.9, false, true},
        {1, 66.0, false, false}, {2, 52.7, true, false}, {2, 52.8, false, false}, {3, 49.9, true, false},
        {3, 50.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", gauge " << c.gauge);
        EXPECT_EQ(sd::TooNear(c.gauge, sd::LeastGauge(c.code, 20, 22)), c.refused);
        EXPECT_EQ(sd::BelowNormalGauge(c.code, c.gauge, 22), c.belowNormal);
    }
    EXPECT_DOUBLE_EQ(sd::NormalGauge(1, 22), 66.0);
    EXPECT_EQ(sd::NormalGauge(2, 22), 0.0);
    EXPECT_EQ(sd::LeastGaugeFormula(1), "2.2 d0");
    EXPECT_EQ(sd::NormalGaugeClause(), "ENV 1993-1-1, 6.5.1.5(2)");
}

// A header plate's gauge is the middle entry of its list across, whatever its edges:
// 30, 60, 60 on a plate 150 wide has its lines 60 apart (not 150 - 2 x 30 = 90); four
// lines 30, 40, 70, 40, 30 have the web between the middle two, 70 apart; an odd count
// has a line on the web, and a list cut short no gauge.
TEST(SimpleDetailing, AHeaderPlatesGaugeIsTheMiddleOfItsListAcross)
{
    const std::vector<double> uneven{30, 60, 60}, four{30, 40, 70, 40, 30}, odd{30, 45, 45, 30}, cut{30};
    EXPECT_EQ(sd::HeaderGauge(uneven, 2), 60.0);
    EXPECT_EQ(sd::HeaderGauge(four, 4), 70.0);
    EXPECT_EQ(sd::HeaderGaugeIndex(4), 2);
    EXPECT_EQ(sd::HeaderGauge(odd, 3), 0.0);
    EXPECT_EQ(sd::HeaderGauge(cut, 2), 0.0);
}
