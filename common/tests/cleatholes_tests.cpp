// The flange cleats' holes of a moment data file that no bolt can be put in, with the
// values that clear them (common/cleatholes.h), on the delivered flange-cleat joint.
#include "common/cleatholes.h"
#include "common/files.h"
#include "common/momentfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace mf = zub::momentfile;

namespace {

using Fault = mf::CleatFault;
using From = Fault::From;
using Least = Fault::Least;

// The delivered joint, by hand: HEB 300 column (b = 300, t_w = 11, r = 27), IPE 360 beam
// (b = 170, t_w = 8, r = 18); both cleats L 120 x 150 x 15 (r = 16), 250 long, the beam
// 5 mm from the column; on the column one row of M20 in holes d0 = 22 (record 132) e = 55
// from the leg's end, 100 apart; on the beam two rows of M20 in holes d0 = 22 (record
// 147) 60 apart, the last 40 from the leg's end, 100 apart. Eurocode 3 asks 1.2 d0 =
// 26.4 of an edge, 2.2 d0 = 48.4 of a pitch and of a gauge, and a gauge of 3.0 d0 = 66
// where it can.
//   The row on the column lies L1 - e = 120 - 55 = 65 from the heel, clear of the other
//   leg's root by t + r + d0/2 = 15 + 16 + 11 = 42; its holes (300 - 100)/2 = 100 from
//   the column flange's edges and (250 - 100)/2 = 75 from the leg's, (100 - 11)/2 =
//   44.5 from the column's web, clear of its root by r + d0/2 = 38 (gauge >= 87).
//   The first row on the beam lies L2 - pitches - e_b = 150 - 60 - 40 = 50 from the heel
//   (>= 42) and 45 from the beam's end (>= 26.4); its holes (170 - 100)/2 = 35 from the
//   beam flange's edges, (100 - 8)/2 = 46 from the beam's web (>= 18 + 11 = 29).
std::string withRecords(const std::map<int, double>& records)
{
    std::string bytes;
    zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/moment/flange_cleats_ec3.dat", bytes);
    std::string changed;
    for (const std::string& line : mf::lineTexts(bytes)) {
        int n = 0;
        if (line.starts_with("*") || std::sscanf(line.c_str(), "%d", &n) != 1 || !records.contains(n))
            changed += line + "\n";
    }
    for (const auto& [n, v] : records)
        changed += mf::recordLine(n, v, "changed") + "\n";
    return changed;
}

std::vector<Fault> faultsOf(const std::map<int, double>& records, zub::spacing::Code code = zub::spacing::Code::EC3)
{
    return mf::cleatFaults(mf::DataFile(withRecords(records)), code);
}

struct Expected {
    bool top;
    From from;
    Least least;
    double distance, leastValue;
    std::vector<Fault::Bound> bounds;
    std::vector<Fault::Bound> together = {};
};

void expectBounds(const std::vector<Fault::Bound>& found, const std::vector<Fault::Bound>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].record, expected[k].record);
        EXPECT_EQ(found[k].atLeast, expected[k].atLeast);
        EXPECT_DOUBLE_EQ(found[k].value, expected[k].value);
    }
}

void expectFaults(const std::vector<Fault>& found, const std::vector<Expected>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        const Fault& f = found[i];
        const Expected& e = expected[i];
        EXPECT_EQ(f.top, e.top);
        EXPECT_EQ(f.from, e.from);
        EXPECT_EQ(f.least, e.least);
        EXPECT_NEAR(f.distance, e.distance, 1e-9);
        EXPECT_NEAR(f.leastValue, e.leastValue, 1e-9);
        expectBounds(f.bounds, e.bounds);
        expectBounds(f.together, e.together);
    }
}

TEST(CleatHoles, DeliveredJointHasNone)
{
    EXPECT_TRUE(faultsOf({}).empty());
}

// The legs on the column: the row's end distance and its root, the gauge against the
// leg, the column flange and the column's web. A gauge the findings bound on both sides
// is asked the same in each, and only where a value is left between (87 .. 197.2 here).
TEST(CleatHoles, LegOnTheColumn)
{
    const bool top = true;
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::vector<Expected> faults;
    } cases[] = {
        // (250 - 400)/2 = -75 and (300 - 400)/2 = -50; at most 250 - 2 x 26.4 = 197.2, or
        // the leg and the flange both 400 + 52.8 = 452.8 wide: either alone leaves the
        // holes past the other's edges.
        {"gauge past the leg and the column",
         {{75, 400}},
         {{top, From::LegEdges, Least::Edge, -75, 26.4, {{75, false, 197.2}}, {{73, true, 452.8}, {35, true, 452.8}}},
          {top, From::ColumnEdges, Least::Edge, -50, 26.4, {{75, false, 197.2}}, {{73, true, 452.8}, {35, true, 452.8}}}}},
        {"leg and column at their bounds", {{75, 400}, {73, 452.8}, {35, 452.8}}, {}},
        {"leg 0.01 short of its bound", {{75, 400}, {73, 452.79}, {35, 452.8}},
         {{top, From::LegEdges, Least::Edge, 26.395, 26.4, {{75, false, 399.99}, {73, true, 452.8}}}}},
        // (250 - 240)/2 = 5 from the leg's edges, (300 - 240)/2 = 30 from the column's:
        // the leg's width alone, 240 + 52.8 = 292.8.
        {"gauge past the leg alone", {{75, 240}},
         {{top, From::LegEdges, Least::Edge, 5, 26.4, {{75, false, 197.2}, {73, true, 292.8}}}}},
        // A leg 120 wide leaves a gauge of at most 120 - 52.8 = 67.2, below the 87 the
        // column's web asks: (60 - 11)/2 = 24.5 from it, less than r + d0/2 = 38; the
        // gauge 87 with a leg of 87 + 52.8 = 139.8, together.
        {"leg too narrow for any gauge", {{73, 120}, {75, 60}},
         {{top, From::ColumnWeb, Least::Root, 24.5, 38, {}, {{75, true, 87}, {73, true, 139.8}}}}},
        {"narrow leg at the bounds together", {{73, 139.8}, {75, 87}}, {}},
        {"gauge at the leg's bound", {{75, 197.2}}, {}},
        {"gauge 0.01 past it", {{75, 197.21}},
         {{top, From::LegEdges, Least::Edge, 26.395, 26.4, {{75, false, 197.2}, {73, true, 250.01}}}}},
        // (75 - 100)/2 = -12.5; a gauge of at most 75 - 52.8 = 22.2 would be in the web:
        // only a flange of 100 + 52.8 = 152.8.
        {"column narrower than the gauge", {{35, 75}},
         {{top, From::ColumnEdges, Least::Edge, -12.5, 26.4, {{35, true, 152.8}}}}},
        {"column at its bound", {{35, 152.8}}, {}},
        {"column 0.01 short", {{35, 152.79}},
         {{top, From::ColumnEdges, Least::Edge, 26.395, 26.4, {{75, false, 99.99}, {35, true, 152.8}}}}},
        // (86.99 - 11)/2 = 37.995 from the web, less than r + d0/2 = 27 + 11 = 38.
        {"hole in the column's root", {{75, 86.99}},
         {{top, From::ColumnWeb, Least::Root, 37.995, 38, {{75, true, 87}}}}},
        {"hole at the root", {{75, 87}}, {}},
        // Below 2.2 d0 = 48.4 the holes stand too near; the web asks more: 87.
        {"holes nearer than the gauge", {{75, 48.39}}, {{top, From::Apart, Least::Gauge, 48.39, 48.4, {{75, true, 87}}}}},
        // A welded column of throat 20: a*sqrt2 + d0/2 = 39.2843 from the web's face,
        // gauge 11 + 2 x 39.2843 = 89.5685, at least 89.57.
        {"hole in the welded column's weld",
         {{4, 2}, {39, 20}, {75, 89.56}},
         {{top, From::ColumnWeb, Least::Weld, 39.28, 39.28427124746190, {{75, true, 89.57}}}}},
        {"row 0.01 short of its end distance", {{77, 26.39}},
         {{top, From::LegEnd, Least::Edge, 26.39, 26.4, {{77, true, 26.4}}}}},
        // 120 - 78.01 = 41.99 from the heel: at most 120 - 42 = 78, or a leg of 120.01.
        {"row in the root of the other leg",
         {{77, 78.01}},
         {{top, From::ColumnHeel, Least::Heel, 41.99, 42, {{77, false, 78}, {68, true, 120.01}}}}},
        {"row at the root", {{77, 78}}, {}},
        // 60 - 55 = 5; 60 - 42 = 18 leaves no end distance of 26.4: a leg of 55 + 42 = 97.
        {"leg too short for its row", {{68, 60}}, {{top, From::ColumnHeel, Least::Heel, 5, 42, {{68, true, 97}}}}},
        // e = 20 is raised to 26.4 first: a leg of 26.4 + 42 = 68.4.
        {"short leg, row near its end",
         {{68, 50}, {77, 20}},
         {{top, From::LegEnd, Least::Edge, 20, 26.4, {{77, true, 26.4}}},
          {top, From::ColumnHeel, Least::Heel, 30, 42, {{68, true, 68.4}}}}},
        // The bottom cleat: no gauge of its own.
        {"bottom cleat's row in the root",
         {{101, 78.01}},
         {{false, From::ColumnHeel, Least::Heel, 41.99, 42, {{101, false, 78}, {94, true, 120.01}}}}},
        // A top cleat of code 3 takes no bolts on the column.
        {"top cleat of code 3", {{6, 3}, {75, 400}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFaults(faultsOf(c.records), c.faults);
    }
}

// The legs on the beam: pitches, the last row's end distance, the first row clear of the
// heel's root (42) or of the beam's end (g + 26.4, whichever asks more), the gauge.
TEST(CleatHoles, LegOnTheBeam)
{
    const bool top = true;
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::vector<Expected> faults;
        zub::spacing::Code code = zub::spacing::Code::EC3;
    } cases[] = {
        // 37.5 - 60 - 40 = -62.5 from the heel: a leg of 42 + 60 + 40 = 142.
        {"leg on the beam too short", {{69, 37.5}}, {{top, From::BeamHeel, Least::Heel, -62.5, 42, {{69, true, 142}}}}},
        {"leg 0.01 short", {{69, 141.99}}, {{top, From::BeamHeel, Least::Heel, 41.99, 42, {{69, true, 142}}}}},
        {"leg at its bound", {{69, 142}}, {}},
        // 150 - 240 - 40 = -130: a leg of 42 + 240 + 40 = 322.
        {"pitch past the leg", {{83, 240}}, {{top, From::BeamHeel, Least::Heel, -130, 42, {{69, true, 322}}}}},
        // A gap of 30 asks 30 + 26.4 = 56.4 > 42 of the first row: 150 - 100 - 30 = 20
        // from the beam's end; a leg of 56.4 + 60 + 40 = 156.4.
        {"first row off the beam's end", {{78, 30}},
         {{top, From::BeamEnd, Least::Edge, 20, 26.4, {{69, true, 156.4}}}}},
        {"pitch 0.01 short", {{83, 48.39}}, {{top, From::Apart, Least::Pitch, 48.39, 48.4, {{83, true, 48.4}}}}},
        {"pitch at its bound", {{83, 48.4}}, {}},
        {"end distance 0.01 short", {{92, 26.39}}, {{top, From::LegEnd, Least::Edge, 26.39, 26.4, {{92, true, 26.4}}}}},
        // The least pitch and end distance are taken in the leg's bound: 42 + 48.4 + 26.4.
        {"short pitch and end distance on a short leg",
         {{83, 40}, {92, 20}, {69, 90}},
         {{top, From::Apart, Least::Pitch, 40, 48.4, {{83, true, 48.4}}},
          {top, From::LegEnd, Least::Edge, 20, 26.4, {{92, true, 26.4}}},
          {top, From::BeamHeel, Least::Heel, 30, 42, {{69, true, 116.8}}}}},
        // Below 2.2 d0 = 48.4; the beam's web asks (8 + 2 x 29) = 66.
        {"gauge on the beam 0.01 short", {{76, 48.39}},
         {{top, From::Apart, Least::Gauge, 48.39, 48.4, {{76, true, 66}}}}},
        {"gauge on the beam in the web's root", {{76, 65.99}},
         {{top, From::BeamWeb, Least::Root, 28.995, 29, {{76, true, 66}}}}},
        // Under DIN 18800 2.4 d0 = 52.8 apart, but the web's root asks 66.
        {"DIN gauge", {{76, 52.79}},
         {{top, From::Apart, Least::Gauge, 52.79, 52.8, {{76, true, 66}}}}, zub::spacing::Code::DIN},
        {"DIN gauge clear of the holes, in the root", {{76, 60}},
         {{top, From::BeamWeb, Least::Root, 26, 29, {{76, true, 66}}}}, zub::spacing::Code::DIN},
        // (152.79 - 100)/2 = 26.395 from the flange's edges (flange 2 takes flange 1's
        // width): at most 152.79 - 52.8 = 99.99, or a flange of 152.8.
        {"beam flange 0.01 narrow",
         {{21, 152.79}},
         {{top, From::BeamEdges, Least::Edge, 26.395, 26.4, {{76, false, 99.99}, {21, true, 152.8}}}}},
        {"gauge on the beam not given", {{76, 0}}, {}},
        {"beam flange 2 given", {{204, 152.79}},
         {{top, From::BeamEdges, Least::Edge, 26.395, 26.4, {{76, false, 99.99}, {204, true, 152.8}}}}},
        // The bottom cleat's rows are placed only where its end distance (116) is given.
        {"bottom cleat's leg too short", {{95, 100}}, {{false, From::BeamHeel, Least::Heel, 0, 42, {{95, true, 142}}}}},
        {"bottom cleat's rows not placed", {{95, 100}, {116, 0}}, {}},
        // Bolts in shear at the bottom cleat alone: the top cleat's rows are not taken.
        {"top cleat without bolts in shear", {{13, 3}, {69, 37.5}}, {}},
        // The bottom cleat's bolts in vertical shear on the column.
        {"shear end distance 0.01 short", {{118, 26.39}},
         {{false, From::LegEnd, Least::Edge, 26.39, 26.4, {{118, true, 26.4}}}}},
        {"shear pitch 0.01 short", {{119, 48.39}},
         {{false, From::Apart, Least::Pitch, 48.39, 48.4, {{119, true, 48.4}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectFaults(faultsOf(c.records, c.code), c.faults);
    }
}

// Eurocode 3 asks a gauge of 3.0 d0 = 66 where it can: a gauge the rules above take,
// below it, is calculated and said. The column's root radius made 5 (record 38), its web
// asks 11 + 2 (5 + 11) = 43, the beam's made 10 (record 24), 8 + 2 (10 + 11) = 50; so a
// gauge of 2.5 d0 = 55 is taken on either leg. DIN 18800 asks no gauge beyond its least.
TEST(CleatHoles, GaugesBelowTheNormal)
{
    using Below = mf::CleatGaugeBelowNormal;
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::vector<Below> below;
        zub::spacing::Code code = zub::spacing::Code::EC3;
    } cases[] = {
        {"delivered joint, 100 apart", {}, {}},
        {"on the column, 2.5 d0", {{38, 5}, {75, 55}}, {{75, 55, 66, 132}}},
        {"on the column, at 3.0 d0", {{38, 5}, {75, 66}}, {}},
        {"on the column, at 2.2 d0", {{38, 5}, {75, 48.4}}, {{75, 48.4, 66, 132}}},
        {"on the column, refused below 2.2 d0", {{38, 5}, {75, 48.39}}, {}},
        {"on the beam, 2.5 d0", {{24, 10}, {76, 55}}, {{76, 55, 66, 147}}},
        {"both", {{38, 5}, {75, 55}, {24, 10}, {76, 60}}, {{75, 55, 66, 132}, {76, 60, 66, 147}}},
        {"DIN 18800", {{38, 5}, {75, 55}}, {}, zub::spacing::Code::DIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const mf::DataFile file(withRecords(c.records));
        const std::vector<Below> found = mf::cleatGaugesBelowNormal(file, c.code);
        ASSERT_EQ(found.size(), c.below.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].record, c.below[i].record);
            EXPECT_DOUBLE_EQ(found[i].gauge, c.below[i].gauge);
            EXPECT_DOUBLE_EQ(found[i].normal, c.below[i].normal);
            EXPECT_EQ(found[i].holeRecord, c.below[i].holeRecord);
        }
        // What is said below the normal is never refused as well.
        if (!c.below.empty()) {
            EXPECT_TRUE(mf::cleatFaults(file, c.code).empty());
        }
    }
}

}  // namespace
