// Bolt rows whose holes reach into a beam flange itself: the depth that takes each out
// of its flange and past the weld, the one layout of every such row moved, and what each
// refusal offers of it. Every figure worked by hand below (d0 = 22).
#include "common/rowsinflange.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace fr = zub::flangerows;
namespace mf = zub::momentfile;

namespace {

struct Moved {
    int k;                      // the row
    fr::Flange flange;          // the flange it lies in, on its side
    double depth;               // y'_k
    mf::Bound own;
    std::optional<mf::Bound> beside;
};

struct Case {
    const char* name;
    fr::PlateRows rows;
    std::vector<Moved> moved;
    std::map<int, double> layout;
};

void expectBound(const mf::Bound& got, const mf::Bound& want)
{
    EXPECT_EQ(got.record, want.record);
    EXPECT_EQ(got.atLeast, want.atLeast);
    EXPECT_DOUBLE_EQ(got.value, want.value);
}

const Case kCases[] = {
    // The both-signs plate (rows 50, 150, 410, 510 of a plate 560 deep, e_p 100, beam
    // 360) with flanges 50.8 thick, a = 8: least 8 x 1.41421 + 11 = 22.3137. Row 2 lies
    // 0.8 inside the upper flange (face 150.8): to 173.1137, up 173.12. Row 3 lies 0.8
    // inside the lower one (face 409.2): to 386.8863, down 386.88. p1 123.12 up from 100,
    // p2 386.88 - 173.12 = 213.76 down from 260, p3 510 - 386.88 = 123.12 up from 100.
    {"both rows between the flanges",
     {560, {50, 150, 410, 510}},
     {{2, {150.8, true, true, 8}, 173.12, {58, true, 123.12}, mf::Bound{59, false, 213.76}},
      {3, {409.2, false, false, 8}, 386.88, {59, false, 213.76}, mf::Bound{60, true, 123.12}}},
     {{58, 123.12}, {59, 213.76}, {60, 123.12}}},
    // A flush plate 320 deep, rows 60, 130, 290, a = 6 (least 19.4853): row 1 lies 7.2
    // below the upper flange's face at 52.8, less than d0/2: to 72.2853, up 72.29, with
    // p1 130 - 72.29 = 57.71. Row 3 lies 10 above the face of the lower flange at 300 it
    // belongs below: to 319.4853, up 319.49, p2 319.49 - 130 = 189.49; 320 - 319.49 =
    // 0.51 below it, short of 1.2 d0 = 26.4: the depth 319.49 + 26.4 = 345.89.
    {"first and last row, the plate's depth beside",
     {320, {60, 130, 290}},
     {{1, {52.8, true, true, 6}, 72.29, {57, true, 72.29}, mf::Bound{58, false, 57.71}},
      {3, {300, true, false, 6}, 319.49, {59, true, 189.49}, mf::Bound{49, true, 345.89}}},
     {{57, 72.29}, {58, 57.71}, {59, 189.49}, {49, 345.89}}},
};

TEST(RowsInFlange, EveryRowMovedClearInOneLayout)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::map<int, double> depths;
        for (const Moved& m : c.moved) {
            const auto row = fr::rowInWeld(c.rows, m.k, m.flange, 22.0);
            ASSERT_TRUE(row.has_value());
            EXPECT_TRUE(fr::inFlange(*row, 22.0));
            EXPECT_DOUBLE_EQ(fr::clearDepth(*row, c.rows), m.depth);
            depths[m.k] = fr::clearDepth(*row, c.rows);
        }
        const std::vector<double> moved = fr::movedDepths(c.rows, depths);
        for (const Moved& m : c.moved) {
            const fr::RowMove offered = fr::moveOf(c.rows, moved, m.k, 26.4);
            expectBound(offered.own, m.own);
            ASSERT_EQ(offered.beside.has_value(), m.beside.has_value());
            if (m.beside)
                expectBound(*offered.beside, *m.beside);
        }
        const std::map<int, double> layout = fr::layoutRecords(c.rows, moved, 26.4);
        ASSERT_EQ(layout.size(), c.layout.size());
        for (const auto& [record, value] : c.layout)
            EXPECT_DOUBLE_EQ(layout.at(record), value) << "record " << record;
    }
}

// A hole that touches the flange's face (its centre d0/2 = 11 from it) lies in the weld,
// not in the flange: a thinner weld clears it. 0.01 nearer, it cuts into the flange.
TEST(RowsInFlange, AHoleInTheFlangeNotOnlyInItsWeld)
{
    const fr::PlateRows rows{400, {50, 161, 250}};
    const auto touching = fr::rowInWeld(rows, 2, {150, true, true, 8}, 22.0);
    ASSERT_TRUE(touching.has_value());
    EXPECT_FALSE(fr::inFlange(*touching, 22.0));
    const auto cutting = fr::rowInWeld(rows, 2, {150.01, true, true, 8}, 22.0);
    ASSERT_TRUE(cutting.has_value());
    EXPECT_TRUE(fr::inFlange(*cutting, 22.0));
}

}  // namespace

// The both-signs plate's top 400 above the beam (e_p = 400), its upper flange from 400
// to 412.7: row 2 at 150 belongs below it, row 3 at 410 lies in it; both go to 412.7 +
// 22.3137 = 435.0137, up 435.02, one on the other: no layout.
TEST(RowsInFlange, RowsStackedByTheirMovesAreNoLayout)
{
    const fr::PlateRows rows{560, {50, 150, 410, 510}};
    std::map<int, double> depths;
    for (const int k : {2, 3}) {
        const auto row = fr::rowInWeld(rows, k, {412.7, true, true, 8}, 22.0);
        ASSERT_TRUE(row.has_value());
        depths[k] = fr::clearDepth(*row, rows);
        EXPECT_DOUBLE_EQ(depths[k], 435.02);
    }
    EXPECT_FALSE(fr::inOrder(fr::movedDepths(rows, depths)));
    EXPECT_TRUE(fr::inOrder(fr::movedDepths(rows, {{3, 435.02}})));
}
