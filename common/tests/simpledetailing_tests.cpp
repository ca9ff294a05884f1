// The edges of a bolt group's own plate or cleat leg that each code asks a distance of.
#include "common/simpledetailing.h"

#include <gtest/gtest.h>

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

}  // namespace
