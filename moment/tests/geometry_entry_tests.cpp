// Joints no shop can build, through the exported entry point: a part the configuration
// needs and the file leaves out, and each bolt of the end plate where it cannot sit, is
// refused by the reader with the records it comes from and the value of a record that
// clears it; that value, typed, calculates. The extended end plate example: IPE 360 (h
// 360, t_f 12.7, t_w 8) to HEB 300 (b 300, t_f 19, t_w 11, r 27), plate 490 x 200 x 20
// whose top lies ep = 100 above the beam, bolt columns e = 50 from its sides (gauge w =
// 100), rows 50, 150, 240 below its top, M20 in holes d0 = 22 with washers of 37,
// flange welds a = 8, web welds a = 5.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace zub::moment::test {
namespace {

struct Case {
    const char* name;
    const char* example;
    std::map<int, double> records;  // each in place of the example's line, or added
    std::string said;               // the refusal's lines in order; "" for a joint calculated
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReaderGeometry : public MomentLibrary, public ::testing::WithParamInterface<Case> {};

TEST_P(ReaderGeometry, RefusedNamingRecordsAndBoundsOrCalculated)
{
    const Case& c = GetParam();
    ScratchDir work("geometry");
    const std::string path = preparedExample(c.example, work, {}, c.records);
    const std::int32_t result = calculate(path);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    if (c.said.empty()) {
        // Calculated, with a moment and a shear resistance above 0.
        ASSERT_EQ(result, 1) << protocol;
        const auto results = readLinesOf(work.file("RESULTS1.OUT"));
        EXPECT_GT(resultsValue(resultsRecord(results, '5')), 0.0);
        EXPECT_GT(resultsValue(resultsRecord(results, '6')), 0.0);
        return;
    }
    EXPECT_EQ(result, 0);
    EXPECT_NE(protocol.find(c.said), std::string::npos) << protocol;
    // Refused as the file is read: no component took the joint.
    EXPECT_EQ(protocol.find("Data file read."), std::string::npos) << protocol;
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
}

// Parts the configuration needs. Before, record 3 = 0 gave "profil: section cannot be
// computed, section code = 0"; a beam-to-column joint without its column (record 4 = 0)
// 0.0 kNm welded and 135.0 kNm instead of 120.5 with an end plate; an end plate given up
// (record 5 = 0) with its bolts kept a shear resistance of 0.0 kN.
INSTANTIATE_TEST_SUITE_P(
    Parts, ReaderGeometry,
    ::testing::Values(
        Case{"no beam", "extended_endplate_ec3.dat", {{3, 0}},
             " 1   Data error: record 3 (beam) = 0: the joint has no beam; give 1 or 2.\n"},
        Case{"welded beam without its column", "welded_ec3.dat", {{4, 0}},
             " 1   Data error: record 4 (column) = 0, yet record 2 = 1 joins the beam to a column: give 1 (rolled) or "
             "2 (welded) with the column's records.\n"},
        Case{"end plate without its column", "extended_endplate_ec3.dat", {{4, 0}},
             "record 4 (column) = 0, yet record 2 = 1 joins the beam to a column"},
        Case{"beam splice without a column", "extended_endplate_ec3.dat", {{2, 5}, {4, 0}}, ""},
        Case{"bolts without end plate", "extended_endplate_ec3.dat", {{5, 0}},
             " 1   Data error: record 12 (bolts in tension) = 1, yet no end plate or flange cleat (records 5, 6, 7 = 0) "
             "takes the bolts: give it, or 0 when welded.\n"},
        Case{"end plate without bolts", "extended_endplate_ec3.dat", {{12, 0}},
             " 1   Data error: record 12 (bolts in tension) = 0: the end plate or flange cleats are bolted; give 1 with "
             "the bolts' records (131 to 143, 271).\n"},
        Case{"flange cleats without the top one", "flange_cleats_ec3.dat", {{6, 0}},
             " 1   Data error: records 6, 7 (flange cleats) = 0, 1: a joint of flange cleats has a top and a bottom "
             "cleat; give both, or an end plate (record 5).\n"},
        Case{"shear plane 3", "extended_endplate_ec3.dat", {{271, 3}},
             " 1   Data error: record 271 (shear plane) = 3: give 1 (shank) or 2 (thread).\n"},
        Case{"shear plane 1", "extended_endplate_ec3.dat", {{271, 1}}, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// The column flange the plate is bolted to. By hand:
//   its edges: (b_c - w)/2 >= 1.2 d0 = 26.4, so b_c >= 100 + 52.8 = 152.8 (record 35), or
//   the plate narrower, w <= b_c - 52.8: b_p = w + 2e <= b_c - 52.8 + 100 (record 50);
//   record 35 = 75 (the report: M_j,Rd 0.0): -12.5 from the edges; a plate of 122.2 would
//   put its holes into the beam web's welds (w = 22.2), so only the column is offered;
//   record 50 = 800 (w = 700 on the 300 column): -200, b_c >= 752.8 or b_p <= 347.2;
//   its root: (w - t_wc)/2 = (100 - 11)/2 = 44.5 >= r + d0/2, so r <= 33.5 (record 38);
//   the hole d0 <= 2 (44.5 - 33.51) = 21.98 that would clear it is tighter than the M20's
//   standard hole of 22, and is not offered;
//   its end, at the column's end (record 2 = 3, single-sided): the first row 48 - ep + e1
//   = 48 - 100 + 50 from it, at least 26.4: record 48 >= 76.4; record 2 = 4 with record
//   48 = 0 (the report: "first bolt row not within the column end") -50.
INSTANTIATE_TEST_SUITE_P(
    ColumnFlange, ReaderGeometry,
    ::testing::Values(
        Case{"column of the report, 75 wide", "extended_endplate_ec3.dat", {{35, 75}},
             " 1   Data error: records 35, 50, 55 leave the bolts -12.5 mm from the column flange's edges (b_c = 75 mm, "
             "gauge w = 100 mm), below the least edge distance 1.2 d0 = 26.4 mm.\n"
             " 1   Typed, any of these calculates: record 35 (column width) at least 152.8 mm.\n"
             " 1   Inputs: record 35 (column width) = 75 mm, record 50 (end plate width) = 200 mm, record 55 (end "
             "plate edge distance e) = 50 mm, record 132 (bolt hole diameter) = 22 mm.\n"},
        Case{"column 0.01 short", "extended_endplate_ec3.dat", {{35, 152.79}}, "leave the bolts 26.39 mm from"},
        Case{"column at the least", "extended_endplate_ec3.dat", {{35, 152.8}}, ""},
        Case{"plate of the report, 800 wide", "extended_endplate_ec3.dat", {{50, 800}},
             " 1   Typed, any of these calculates: record 35 (column width) at least 752.8 mm; record 50 (end plate "
             "width) at most 347.2 mm.\n"},
        Case{"plate 0.01 too wide", "extended_endplate_ec3.dat", {{50, 800}, {55, 276.39}},
             "leave the bolts 26.39 mm from the column flange's edges (b_c = 300 mm, gauge w = 247.22 mm)"},
        Case{"plate at the most", "extended_endplate_ec3.dat", {{50, 347.2}}, ""},
        Case{"root 0.01 too large", "extended_endplate_ec3.dat", {{38, 33.51}},
             " 1   Data error: records 37, 38, 50, 55 leave the holes 44.5 mm from the column web's face, below r + "
             "d0/2 = 44.51 mm: they reach into the root or weld of the column's web.\n"
             " 1   Typed, any of these calculates: record 55 (end plate edge distance e) at most 49.99 mm; record 50 "
             "(end plate width) at least 200.02 mm; record 38 (column root radius) at most 33.5 mm.\n"},
        Case{"root at the most", "extended_endplate_ec3.dat", {{38, 33.5}}, ""},
        // The edge distance of the report, 60: the gauge 200 - 120 = 80 leaves the holes
        // (80 - 11)/2 = 34.5 from the column's web, below r + d0/2 = 27 + 11 = 38. The
        // HEB 300's root is the section's own: the bolts move out, e <= (200 - 11 - 76)/2
        // = 56.5, or the plate widens, b_p >= 120 + 11 + 76 = 207; each typed calculates.
        Case{"edge of the report, 60, into the column's root", "extended_endplate_ec3.dat", {{55, 60}},
             " 1   Typed, any of these calculates: record 55 (end plate edge distance e) at most 56.5 mm; record 50 "
             "(end plate width) at least 207 mm; record 38 (column root radius) at most 23.5 mm.\n"},
        Case{"its edge bound typed", "extended_endplate_ec3.dat", {{55, 56.5}}, ""},
        Case{"its width bound typed", "extended_endplate_ec3.dat", {{55, 60}, {50, 207}}, ""},
        Case{"column end of the report", "extended_endplate_ec3.dat", {{2, 4}},
             " 1   Data error: records 48, 52, 57 place the first bolt row -50 mm from the column's end (record 2 = "
             "4), below the least edge distance 1.2 d0 = 26.4 mm.\n"
             " 1   Typed, any of these calculates: record 48 (distance to the column end) at least 76.4 mm.\n"},
        Case{"column end 0.01 short", "extended_endplate_ec3.dat", {{2, 3}, {48, 76.39}},
             "place the first bolt row 26.39 mm from the column's end (record 2 = 3)"},
        Case{"column end at the least", "extended_endplate_ec3.dat", {{2, 3}, {48, 76.4}}, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// The plate and its rows. By hand:
//   the code's least distances, 1.2 d0 = 26.4 from an edge and 2.2 d0 = 48.4 between rows
//   (the report: record 59 = 24, where two nuts of 30 mm cannot sit, gave 120.5 kNm and
//   V_j,Rd 174.2 kN from alpha = 0.11); record 55 = 12.5 (the report: V_j,Rd 0.0):
//   record 55 >= 26.4;
//   row 1 of the extended plate above the tension flange's weld, its centre a sqrt2 +
//   d0/2 = 8 x 1.41421 + 11 = 22.3137 above the flange's face ep = 100 below the plate's
//   top: e1 <= 77.6863, down 77.68 (record 57; the report's 80, 85 and 90 were
//   calculated, 95 refused naming no record), or the plate's top higher, ep >= e1 +
//   22.3137 (record 52, 102.3137, up 102.32 for e1 = 80), or, first, the weld's throat
//   no larger than row 1 at 80 leaves it 20 from the face: a_f <= (20 - 11) / 1.41421 =
//   6.3640, down 6.36 (record 120);
//   the holes clear of the beam web's welds: (w - t_w)/2 = 46 >= a_w sqrt2 + 11, a_w <=
//   24.7487, down 24.74 (record 121 = 25: 25 x 1.41421 + 11 = 46.36); the hole d0 <= 2 (46
//   - 35.3553) = 21.29 that would clear it is tighter than the M20's standard 22, not offered;
//   the plate's lower edge at least 2 mm into the compression flange: 490 is 30 below
//   the beam's face; it may end 12.7 - 2 = 10.7 above it: record 49 >= 100 + 360 - 10.7 =
//   449.3;
//   row 1 at e1 = 95 on a plate 465 deep: the plate's top moved up, ep >= 95 + 22.3137 =
//   117.32, leaves its lower edge 465 - 117.32 - 360 = -12.32 above the compression
//   flange's face, short of -10.7: that bound only together with record 49 >= 117.32 +
//   360 - 10.7 = 466.62.
INSTANTIATE_TEST_SUITE_P(
    EndPlate, ReaderGeometry,
    ::testing::Values(
        Case{"pitch of the report, 24", "extended_endplate_ec3.dat", {{59, 24}},
             " 1   Data error: record 59 (end plate pitch 2) = 24 mm lies below the least pitch of two bolt rows, 2.2 "
             "d0 = 48.4 mm: their holes, or the washers the wrench turns, come too close.\n"
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at least 48.4 mm.\n"
             " 1   Inputs: record 59 (end plate pitch 2) = 24 mm, record 132 (bolt hole diameter) = 22 mm, record "
             "141 (washer diameter) = 37 mm.\n"},
        Case{"edge of the report, 12.5", "extended_endplate_ec3.dat", {{55, 12.5}},
             " 1   Data error: record 55 (end plate edge distance e) = 12.5 mm lies below 1.2 d0 = 26.4 mm (d0: record "
             "132): the hole lies too near the edge of the end plate.\n"},
        Case{"row 1 of the report, 80", "extended_endplate_ec3.dat", {{57, 80}, {58, 70}},
             " 1   Data error: record 57 (end plate e1) = 80 mm places bolt row 1 with its hole in the weld of the upper "
             "flange: at most 77.68 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 120 (flange 1 weld throat) at most 6.36 mm; record 57 (end "
             "plate e1) at most 77.68 mm; record 52 (end plate projection ep) at least 102.32 mm.\n"
             " 1   Inputs: record 5 (end plate) = 1, record 22 (beam flange 1 thickness) = 12.7 mm, record 52 (end "
             "plate projection ep) = 100 mm, record 57 (end plate e1) = 80 mm, record 120 (flange 1 weld throat) = 8 "
             "mm, record 132 (bolt hole diameter) = 22 mm.\n"},
        Case{"row 1 of the report, 95", "extended_endplate_ec3.dat", {{57, 95}, {58, 55}},
             "record 57 (end plate e1) = 95 mm places bolt row 1 with its hole in the weld of the upper flange: at "
             "most 77.68 mm;"},
        Case{"row 1 0.01 too low", "extended_endplate_ec3.dat", {{57, 77.69}, {58, 72.31}},
             "record 57 (end plate e1) = 77.69 mm places bolt row 1"},
        Case{"row 1 at the most", "extended_endplate_ec3.dat", {{57, 77.68}, {58, 72.32}}, ""},
        Case{"row 2 of the report, 60 below row 1", "extended_endplate_ec3.dat", {{58, 60}},
             "record 58 (end plate pitch 1) = 60 mm places bolt row 2 with its hole in the weld of the upper flange: "
             "at least 85.02 mm;"},
        // The both-signs plate's flange welds four times as thick, a = 32: each of its
        // rows (50, 150, 410, 510 below the top; the flanges' faces at 100, 112.7, 447.3
        // and 460) lies in a weld, 50, 37.3, 37.3 and 50 from the face, short of 32 x
        // 1.41421 + 11 = 56.25. No row moves clear of one weld without the next; the
        // throat that every row clears, a_f <= (37.3 - 11) / 1.41421 = 18.5969, down
        // 18.59, is offered first on each, and typed it calculates.
        Case{"flange welds too thick for every row", "both_signs_ec3.dat", {{120, 32}},
             " 1   Typed, any of these calculates: record 120 (flange 1 weld throat) at most 18.59 mm; record 60 (end "
             "plate pitch 3) at least 106.26 mm.\n"},
        Case{"flange welds at the most", "both_signs_ec3.dat", {{120, 18.59}}, ""},
        // The extended plate's top level with the beam's (ep = 0): row 1, 50 below it,
        // belongs 22.3137 above the flange's face, at e1 <= -22.31, no distance at all;
        // the refusal gives no bound of e1 then, only the plate's top raised, ep >= 50 +
        // 22.3137 = 72.3137, up 72.32, which typed calculates.
        Case{"no room above the flange for row 1", "extended_endplate_ec3.dat", {{52, 0}},
             " 1   Data error: record 57 (end plate e1) = 50 mm places bolt row 1 with its hole in the weld of the upper "
             "flange, and no distance of its own moves it clear. Its centre a*sqrt(2) + d0/2 = 22.31 mm above the "
             "flange (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 52 (end plate projection ep) at least 72.32 mm.\n"},
        Case{"the plate's top at its bound", "extended_endplate_ec3.dat", {{52, 72.32}}, ""},
        Case{"web weld too thick", "extended_endplate_ec3.dat", {{121, 25}},
             " 1   Data error: records 23, 50, 55, 121 leave the holes 46 mm from the beam web's face, below "
             "a*sqrt(2) + d0/2 = 46.36 mm: they reach into the weld of the beam's web.\n"
             " 1   Typed, any of these calculates: record 121 (web weld throat) at most 24.74 mm;"},
        Case{"web weld at the most", "extended_endplate_ec3.dat", {{121, 24.74}}, ""},
        Case{"plate 0.01 short of the compression flange", "extended_endplate_ec3.dat", {{49, 449.29}},
             " 1   Data error: records 20, 49, 52 end the end plate -10.71 mm below the beam's face, above the "
             "compression flange: the plate reaches at least 2 mm into that flange, to t_f - 2 = 10.7 mm above its "
             "face, for the flange to bear on it.\n"
             " 1   Typed, any of these calculates: record 49 (end plate depth) at least 449.3 mm.\n"},
        Case{"plate reaching 2 mm into the compression flange", "extended_endplate_ec3.dat", {{49, 449.3}}, ""},
        Case{"row 1 at 95 on a plate 465 deep", "extended_endplate_ec3.dat", {{57, 95}, {49, 465}},
             " 1   Typed, any of these calculates: record 57 (end plate e1) at most 77.68 mm; record 52 (end plate "
             "projection ep) at least 117.32 mm together with record 49 (end plate depth) at least 466.62 mm.\n"},
        // The edge distance's bound on a plate 221.4 wide (gauge 221.4 - 52.8 = 168.6, its
        // holes (168.6 - 8)/2 = 80.3 from the beam's web, (168.6 - 11)/2 = 78.8 from the
        // column's): typed alone it calculates, on the flush plate too.
        Case{"edge 12.5 on a plate 221.4 wide", "both_signs_ec3.dat", {{55, 12.5}, {50, 221.4}},
             " 1   Typed, any of these calculates: record 55 (end plate edge distance e) at least 26.4 mm.\n"},
        Case{"its bound typed", "both_signs_ec3.dat", {{55, 26.4}, {50, 221.4}}, ""},
        Case{"its bound typed on the flush plate", "flush_endplate_ec3.dat", {{55, 26.4}, {50, 221.4}}, ""},
        Case{"row 1 at 95 with both bounds typed", "extended_endplate_ec3.dat", {{57, 95}, {49, 466.62}, {52, 117.32}},
             ""},
        Case{"row 1 at 95, the plate 0.01 short", "extended_endplate_ec3.dat", {{57, 95}, {49, 466.61}, {52, 117.32}},
             "records 20, 49, 52 end the end plate -10.71 mm below the beam's face"},
        // The hole or the washer the user gave, too large: each rule it breaks offers the
        // one value of it that clears them all, where the other records' bounds, each
        // worked out against the hole as given, ask e two ways (at least 1.2 x 44 = 52.8
        // from the edges, at most (200 - 11 - 2 (27 + 22))/2 = 45.5 to clear the root).
        // Holes of 44 for the M20: e = 50 >= 1.2 d0 (d0 <= 41.66), e1 = 50 likewise, the
        // pitch 90 >= 2.2 d0 (d0 <= 40.9), clear of the column's root (100 - 11)/2 = 44.5
        // >= 27 + d0/2 (d0 <= 35), of the beam web's weld 46 >= 5 x 1.41421 + d0/2 (d0 <=
        // 77.86), row 1 clear of the flange's weld 100 - 50 >= 11.31 + d0/2 (d0 <= 77.37):
        // d0 <= 35, wider than the bolt's 20. Washers of 148: the pitches 100 and 90 at
        // least max(2.2 d0, d_w), so d_w <= 90, wider than the hole's 22.
        Case{"holes of 44", "extended_endplate_ec3.dat", {{132, 44}},
             " 1   Typed, any of these calculates: record 132 (bolt hole diameter) at most 35 mm; record 55 (end plate "
             "edge distance e) at least 52.8 mm.\n"},
        Case{"holes of 44 into the column's root", "extended_endplate_ec3.dat", {{132, 44}},
             " 1   Typed, any of these calculates: record 132 (bolt hole diameter) at most 35 mm; record 55 (end plate "
             "edge distance e) at most 45.5 mm; record 50 (end plate width) at least 209 mm; record 38 (column root "
             "radius) at most 22.5 mm.\n"},
        Case{"holes of 44, the hole's bound typed", "extended_endplate_ec3.dat", {{132, 35}}, ""},
        Case{"holes of 44, 0.01 above the hole's bound", "extended_endplate_ec3.dat", {{132, 35.01}},
             "leave the holes 44.5 mm from the column web's face, below r + d0/2 = 44.51 mm"},
        Case{"washers of 148", "extended_endplate_ec3.dat", {{141, 148}},
             " 1   Typed, any of these calculates: record 141 (washer diameter) at most 90 mm; record 59 (end plate "
             "pitch 2) at least 148 mm.\n"},
        Case{"washers of 148, the washer's bound typed", "extended_endplate_ec3.dat", {{141, 90}}, ""},
        Case{"washers of 148, 0.01 above the washer's bound", "extended_endplate_ec3.dat", {{141, 90.01}},
             "record 59 (end plate pitch 2) = 90 mm lies below the least pitch of two bolt rows, the washers' diameter "
             "= 90.01 mm"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// A bound that moves a row down keeps the rows below it where they stand, so that it
// holds typed together with the other faults' bounds. By hand:
//   the flush plate with e1 = 240 (rows 240, 310, 450 on a plate 320 deep; beam 300 deep
//   from ep = 10, its lower flange's face at 310, a = 6: a*sqrt(2) + d0/2 = 19.49): row 2
//   stands 0 below that face, so p1 >= 70 + 19.49 = 89.49, row 3 kept at 450 by
//   p2 <= 140 - 19.49 = 120.51; below row 3 the plate needs 450 + 26.4 = 476.4;
//   the weak-axis plate with e1 = 180 (rows 180, 400 on a plate 400 deep; the lower
//   flange's face at 20 + 360 = 380, a = 8: 22.31): row 2 stands 20 below it, so
//   p1 >= 220 + 2.31 = 222.32, which puts the last row at 402.32 and asks a depth of
//   402.32 + 26.4 = 428.72, more than the 426.4 the rows as given ask.
INSTANTIATE_TEST_SUITE_P(
    RowsKeptBelow, ReaderGeometry,
    ::testing::Values(
        Case{"flush plate, e1 240", "flush_endplate_ec3.dat", {{57, 240}},
             " 1   Typed, any of these calculates: record 58 (end plate pitch 1) at least 89.49 mm together with "
             "record 59 (end plate pitch 2) at most 120.51 mm.\n"},
        Case{"flush plate, e1 240, the bounds typed", "flush_endplate_ec3.dat",
             {{57, 240}, {58, 89.49}, {59, 120.51}, {49, 476.4}}, ""},
        // Or the throat that row 2, 20 below the flange's face, clears: a <= (20 - 22 / 2) /
        // 1.41421 = 6.364, down 6.36.
        Case{"weak axis, e1 180", "weak_axis_ec3.dat", {{57, 180}},
             " 1   Typed, any of these calculates: record 120 (flange 1 weld throat) at most 6.36 mm; record 58 "
             "(end plate pitch 1) at least 222.32 mm together with "
             "record 49 (end plate depth) at least 428.72 mm.\n"},
        Case{"weak axis, e1 180, the bounds typed", "weak_axis_ec3.dat", {{57, 180}, {58, 222.32}, {49, 428.72}}, ""},
        Case{"weak axis, e1 180, the depth the rows as given ask", "weak_axis_ec3.dat",
             {{57, 180}, {58, 222.32}, {49, 426.4}}, "records 49, 57, 58 leave 24.08 mm below the last bolt row"},
        // Pitch 3 of the both-signs plate 25 (rows 50, 150, 410, 435): row 4 stands 447.3 -
        // 435 = 12.3 above the lower flange's face, short of 22.31; up clear it would be
        // 25 - 10.01 = 14.98 below row 3, nearer than 2.2 d0 = 48.4, so it goes down past
        // the flange: 460 + 22.31 = 482.31 from the top, p3 >= 25 + 47.31 = 72.32.
        Case{"both signs, pitch 3 25", "both_signs_ec3.dat", {{60, 25}},
             "places bolt row 4 with its hole in the weld of the lower flange: at most 14.98 mm; its centre a*sqrt(2) "
             "+ d0/2 = 22.31 mm above it (a = 8 mm).\n 1   Typed, any of these calculates: record 60 (end plate "
             "pitch 3) at least 72.32 mm.\n"},
        Case{"both signs, pitch 3 at its bound", "both_signs_ec3.dat", {{60, 72.32}}, ""},
        Case{"both signs, pitch 3 0.01 short of it", "both_signs_ec3.dat", {{60, 72.31}},
             "record 60 (end plate pitch 3) = 72.31 mm places bolt row 4"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// A joint of both moment signs is calculated turned upside down too, where the lower
// flange is the tension flange and only the last row may lie beyond it: a row beside the
// lower flange that another row follows is moved up between the flanges, never down past
// them, where the turned joint refuses it. The bounds each refusal offers first, typed
// together, calculate. By hand, the both-signs plate (h_p 560, e_p 100, rows 50, 150,
// 410, 510; beam 360 deep, t_f 12.7, a 8, d0 22: a*sqrt(2) + d0/2 = 22.3137):
//   e_p = 50: the flanges at 50 to 62.7 and 397.3 to 410. Row 1 lies in the upper
//   flange: e1 <= 50 - 22.3137 = 27.6863, down 27.68 (or e_p >= 50 + 22.3137, up 72.32);
//   row 3, which row 4 follows, at the lower flange's underside: up by 410 - 397.3 +
//   22.3137 = 35.0137, p2 <= 260 - 35.0137 = 224.9863, down 224.98 (before, moved down
//   past the flange to p2 >= 282.32, which the turned joint refused). Both rows lie in
//   their flanges, so they move as one layout with rows 2 and 4 kept where they stand:
//   p1 >= 150 - 27.68 = 122.32 and p3 >= 100 + 35.0137 = 135.0137, up 135.02;
//   e1 = 100: rows 100, 200, 460, 560, the last on the plate's edge: h_p >= 560 + 26.4 =
//   586.4; row 1 at the upper flange's top: e1 <= 77.68, p1 >= 200 - 77.68 = 122.32; row
//   3 at the lower flange's underside 460: p2 <= 260 - (460 - 447.3 + 22.3137) = 224.98,
//   p3 >= 135.02;
//   p2 = 325, p3 = 35: rows 50, 150, 475, 510; p3 below 2.2 d0 = 48.4; row 3 15 below the
//   lower flange: up by 475 - 447.3 + 22.3137 = 50.0137, p2 <= 274.9863, down 274.98,
//   which takes row 4 up to 459.99, into the flange: kept below it, 460 + 22.3137 =
//   482.3137 from the top, p3 >= 482.3137 - 150 - 274.98 = 57.3337, up 57.34.
INSTANTIATE_TEST_SUITE_P(
    TurnedUpsideDown, ReaderGeometry,
    ::testing::Values(
        Case{"both signs, e_p 50", "both_signs_ec3.dat", {{52, 50}},
             " 1   Typed, any of these calculates: record 57 (end plate e1) at most 27.68 mm together with record 58 "
             "(end plate pitch 1) at least 122.32 mm.\n"
             " 1   Inputs: record 5 (end plate) = 1, record 22 (beam flange 1 thickness) = 12.7 mm, record 52 (end "
             "plate projection ep) = 50 mm, record 57 (end plate e1) = 50 mm, record 120 (flange 1 weld throat) = 8 "
             "mm, record 132 (bolt hole diameter) = 22 mm.\n"
             " 1   Data error: record 59 (end plate pitch 2) = 260 mm places bolt row 3 with its hole in the weld of "
             "the lower flange: at most 224.98 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at most 224.98 mm together with record "
             "60 (end plate pitch 3) at least 135.02 mm.\n"},
        Case{"both signs, e_p 50, the first bounds typed", "both_signs_ec3.dat",
             {{52, 50}, {57, 27.68}, {58, 122.32}, {59, 224.98}, {60, 135.02}}, ""},
        Case{"both signs, e_p 50, its own bound and row 3's typed", "both_signs_ec3.dat", {{52, 72.32}, {59, 224.98}},
             ""},
        Case{"both signs, e_p 50, row 3 0.01 low", "both_signs_ec3.dat", {{52, 50}, {59, 224.99}},
             "record 59 (end plate pitch 2) = 224.99 mm places bolt row 3 with its hole in the weld of the lower "
             "flange: at most 224.98 mm;"},
        Case{"interaction, e_p 50, the first bounds typed", "interaction_ec3.dat",
             {{52, 50}, {57, 27.68}, {58, 122.32}, {59, 224.98}, {60, 135.02}}, ""},
        Case{"both signs, e1 100", "both_signs_ec3.dat", {{57, 100}},
             " 1   Data error: record 57 (end plate e1) = 100 mm places bolt row 1 with its hole in the weld of the "
             "upper flange: at most 77.68 mm;"},
        Case{"both signs, e1 100, row 3", "both_signs_ec3.dat", {{57, 100}},
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at most 224.98 mm together with record "
             "60 (end plate pitch 3) at least 135.02 mm.\n"},
        Case{"both signs, e1 100, the first bounds typed", "both_signs_ec3.dat",
             {{57, 77.68}, {58, 122.32}, {49, 586.4}, {59, 224.98}, {60, 135.02}}, ""},
        Case{"both signs, p2 325, p3 35", "both_signs_ec3.dat", {{59, 325}, {60, 35}},
             " 1   Typed, any of these calculates: record 60 (end plate pitch 3) at least 48.4 mm.\n"
             " 1   Inputs: record 60 (end plate pitch 3) = 35 mm, record 132 (bolt hole diameter) = 22 mm, record 141 "
             "(washer diameter) = 37 mm.\n"
             " 1   Data error: record 59 (end plate pitch 2) = 325 mm places bolt row 3 with its hole in the weld of "
             "the lower flange: at most 274.98 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at most 274.98 mm together with "
             "record 60 (end plate pitch 3) at least 57.34 mm.\n"},
        Case{"both signs, p2 325, p3 35, the first bounds typed", "both_signs_ec3.dat", {{59, 274.98}, {60, 57.34}},
             ""},
        Case{"both signs, p2 325, p3 35, row 4 0.01 high", "both_signs_ec3.dat", {{59, 274.98}, {60, 57.33}},
             "record 60 (end plate pitch 3) = 57.33 mm places bolt row 4"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// A row whose hole reaches into a beam flange itself, which no throat clears: every such
// row moves at once out of its flange and past the weld, a*sqrt(2) + d0/2 from the face,
// the other rows stay, and each refusal offers its row's distance of that one layout with
// the next pitch that keeps the rows below it, so that typed together they calculate. By
// hand (d0 = 22):
//   the both-signs plate (rows 50, 150, 410, 510 below the top of a plate 560 deep, ep =
//   100, beam 360) with flanges 50.8 thick, a = 8 (22.3137): the upper flange from 100 to
//   150.8 holds row 2, which goes to 150.8 + 22.3137 = 173.1137, up 173.12; the lower
//   from 409.2 to 460 holds row 3, to 409.2 - 22.3137 = 386.8863, down 386.88: p1 >=
//   123.12, p2 <= 386.88 - 173.12 = 213.76, p3 >= 510 - 386.88 = 123.12;
//   the same with a = 16 (16 x 1.41421 + 11 = 33.6274): rows 2 and 3 to 184.4274, up
//   184.43, and 375.5726, down 375.57: p1 >= 134.43, p2 <= 191.14, p3 >= 134.43;
//   the flush plate (rows 60, 130, 270 of a plate 320 deep, ep = 10, beam 300, a = 6:
//   19.4853) with flanges 42.8 thick: row 1 lies 7.2 below the upper flange's face at
//   52.8, less than d0/2, to 72.2853, up 72.29; row 3 in the lower flange from 267.2, to
//   247.7147, down 247.71: e1 >= 72.29, p1 <= 130 - 72.29 = 57.71, p2 <= 117.71, the last
//   row moved up;
//   the weak-axis plate (rows 90, 310 of a plate 400 deep, ep = 20, beam 360, a = 8) with
//   flanges 85 wide and 97.7 thick: row 1 in the upper flange to 117.7 + 22.3137 =
//   140.0137, up 140.02; row 2 in the lower flange from 282.3, to 259.9863, down 259.98:
//   e1 >= 140.02, p1 <= 119.96.
INSTANTIATE_TEST_SUITE_P(
    RowsInFlange, ReaderGeometry,
    ::testing::Values(
        Case{"both signs, flanges 50.8", "both_signs_ec3.dat", {{22, 50.8}},
             "record 58 (end plate pitch 1) = 100 mm places bolt row 2 with its hole in the weld of the upper flange: "
             "at least 123.12 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm below it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 58 (end plate pitch 1) at least 123.12 mm together with "
             "record 59 (end plate pitch 2) at most 213.76 mm.\n"},
        Case{"both signs, flanges 50.8, row 3", "both_signs_ec3.dat", {{22, 50.8}},
             "record 59 (end plate pitch 2) = 260 mm places bolt row 3 with its hole in the weld of the lower flange: "
             "at most 213.76 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at most 213.76 mm together with "
             "record 60 (end plate pitch 3) at least 123.12 mm.\n"},
        Case{"both signs, flanges 50.8, the bounds typed", "both_signs_ec3.dat",
             {{22, 50.8}, {58, 123.12}, {59, 213.76}, {60, 123.12}}, ""},
        Case{"both signs, flanges 50.8, row 2's pair alone", "both_signs_ec3.dat",
             {{22, 50.8}, {58, 123.12}, {59, 213.76}}, ""},
        Case{"both signs, flanges 50.8, p2 0.01 long", "both_signs_ec3.dat",
             {{22, 50.8}, {58, 123.12}, {59, 213.77}, {60, 123.11}}, "places bolt row 3"},
        Case{"both signs, flanges 50.8, welds 16", "both_signs_ec3.dat", {{22, 50.8}, {120, 16}},
             " 1   Typed, any of these calculates: record 58 (end plate pitch 1) at least 134.43 mm together with "
             "record 59 (end plate pitch 2) at most 191.14 mm.\n"},
        Case{"both signs, flanges 50.8, welds 16, the bounds typed", "both_signs_ec3.dat",
             {{22, 50.8}, {120, 16}, {58, 134.43}, {59, 191.14}, {60, 134.43}}, ""},
        Case{"flush plate, flanges 42.8", "flush_endplate_ec3.dat", {{22, 42.8}},
             " 1   Typed, any of these calculates: record 57 (end plate e1) at least 72.29 mm together with record 58 "
             "(end plate pitch 1) at most 57.71 mm.\n"},
        Case{"flush plate, flanges 42.8, row 3", "flush_endplate_ec3.dat", {{22, 42.8}},
             " 1   Typed, any of these calculates: record 59 (end plate pitch 2) at most 117.71 mm.\n"},
        Case{"flush plate, flanges 42.8, the bounds typed", "flush_endplate_ec3.dat",
             {{22, 42.8}, {57, 72.29}, {58, 57.71}, {59, 117.71}}, ""},
        Case{"weak axis, flanges 85 x 97.7", "weak_axis_ec3.dat", {{21, 85}, {22, 97.7}},
             " 1   Typed, any of these calculates: record 57 (end plate e1) at least 140.02 mm together with record 58 "
             "(end plate pitch 1) at most 119.96 mm.\n"},
        Case{"weak axis, flanges 85 x 97.7, row 2", "weak_axis_ec3.dat", {{21, 85}, {22, 97.7}},
             "at most 119.96 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).\n"
             " 1   Typed, any of these calculates: record 58 (end plate pitch 1) at most 119.96 mm.\n"},
        Case{"weak axis, flanges 85 x 97.7, the bounds typed", "weak_axis_ec3.dat",
             {{21, 85}, {22, 97.7}, {57, 140.02}, {58, 119.96}}, ""},
        Case{"weak axis, e1 0.01 short", "weak_axis_ec3.dat", {{21, 85}, {22, 97.7}, {57, 140.01}, {58, 119.97}},
             "places bolt row 1"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace zub::moment::test
