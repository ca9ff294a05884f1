// A bolt row whose hole reaches into the weld of a beam flange: the row, the record that
// places it and the bound that moves it clear, in the pass that finds it and turned back
// from the joint upside down. Every figure worked by hand below.
#include "common/boltholes.h"
#include "common/flangeweldrows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fr = zub::flangerows;

namespace {

// Flange welds a = 8 (a*sqrt(2) = 11.3137), holes d0 = 22: least = 22.3137 mm.
// Flange welds a = 6 (8.4853): least = 19.4853 mm.
struct Case {
    const char* name;
    fr::PlateRows rows;
    int k;                  // the row of the pass
    fr::Flange flange;
    bool upsideDown;        // found on the joint turned upside down
    // The refusal as said of the joint as given; row 0: none.
    int row;
    int record;
    double value;
    bool atLeast;
    double bound;
};

const Case kCases[] = {
    // Positive moment, the extended example (plate top 100 above the IPE 360, tf 12.7):
    // row 2 at 50 + 65 = 115, the upper flange's face at 112.7: c = 2.3, p1 at least
    // 65 + 22.3137 - 2.3 = 85.0137, up 85.02.
    {"row below the upper flange", {490, {50, 115, 240}}, 2, {112.7, true, true, 8}, false, 2, 58, 65, true, 85.02},
    // Row 3 at 150 + 275.09 = 425.09, the lower flange's face at 460 - 12.7 = 447.3:
    // c = 22.21, p2 at most 275.09 - (22.3137 - 22.21) = 274.9863, down 274.98.
    {"row above the lower flange", {490, {50, 150, 425.09}}, 3, {447.3, false, false, 8}, false, 3, 59, 275.09, false,
     274.98},
    // Met to the hundredth: p2 274.98 puts row 3 at 424.98, c = 22.32.
    {"row at the least", {490, {50, 150, 424.98}}, 3, {447.3, false, false, 8}, false, 0, 0, 0, false, 0},
    // Negative moment: the both-signs example with its beam 180 deep (rows 50, 150, 410,
    // 510 of a plate 560 deep, e_p 100) turned upside down: e_p = 560 - 180 - 100 = 280,
    // rows 560 - 510 = 50, 150, 410, 510; the upper flange's face at 280 + 12.7 = 292.7.
    // Its row 2 lies 142.7 above it: c = -142.7, shortfall 22.3137 + 142.7 = 165.0137.
    // Row 4 + 1 - 2 = 3 of the joint as given lies above its lower flange: pitch 2
    // (record 59, 260) at most 260 - 165.0137 = 94.9863, down 94.98.
    {"turned: row 2 below the upper flange", {560, {50, 150, 410, 510}}, 2, {292.7, true, true, 8}, true, 3, 59, 260,
     false, 94.98},
    // The same plate, pitches as given 80, 280, 100 (rows 50, 130, 410, 510), turned: rows
    // 50, 150, 430, 510; the lower flange's face at 280 + 180 - 12.7 = 447.3, row 3 c =
    // 17.3, shortfall 5.0137. Row 2 as given below its upper flange: pitch 1 (80, the
    // mirrored pitch below row 3: 510 - 430) at least 85.0137, up 85.02.
    {"turned: row 3 above the lower flange", {560, {50, 150, 430, 510}}, 3, {447.3, false, false, 8}, true, 2, 58, 80,
     true, 85.02},
    // A plate 300 deep, rows 50, 150, 250 turned, the lower flange's face at 260, welds
    // a = 6: row 3 c = 10, shortfall 9.4853. Row 1 as given, e1 = 300 - 250 = 50: at least
    // 59.4853, up 59.49.
    {"turned: the last row becomes e1", {300, {50, 150, 250}}, 3, {260, false, false, 6}, true, 1, 57, 50, true, 59.49},
};

TEST(FlangeWeldRows, RowRecordAndBoundInEitherPass)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto found = fr::rowInWeld(c.rows, c.k, c.flange, 22.0);
        if (c.row == 0) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        const fr::RowInWeld said = c.upsideDown ? fr::turnedBack(*found, c.rows) : *found;
        EXPECT_EQ(said.row, c.row);
        EXPECT_EQ(said.record, c.record);
        EXPECT_NEAR(said.value, c.value, 1e-9);
        EXPECT_EQ(said.flangeAbove, c.atLeast);
        EXPECT_DOUBLE_EQ(said.bound, c.bound);
        EXPECT_NEAR(said.least, std::sqrt(2.0) * c.flange.a + 11.0, 1e-9);
        // Turned back, the flange beside the row is the other one.
        EXPECT_EQ(said.upperFlange, c.upsideDown ? !c.flange.upper : c.flange.upper);
    }
}

// The washer the wrench turns beside the weld: the both-signs example (plate top 100 above
// the IPE 360, t_f 12.7, rows 50, 150, 410, 510) with flange welds a = 32 (a*sqrt(2) =
// 45.2548), holes 22, washers 37. The holes lie in the welds (least 45.2548 + 11 =
// 56.2548); the bound moves each row where its washer clears: least 45.2548 + 18.5 =
// 63.7548, which clears the hole too.
TEST(FlangeWeldRows, TheWashersBoundClearsWasherAndHole)
{
    const double d0 = 22.0, washer = 37.0;
    EXPECT_EQ(zub::holes::wrenchWidth(d0, washer), 37.0);
    EXPECT_EQ(zub::holes::wrenchWidth(d0, 20.0), 22.0) << "never below the hole";
    const fr::PlateRows rows{560, {50, 150, 410, 510}};
    struct Row {
        int k;
        fr::Flange flange;
        bool atLeast;
        double bound;
    };
    const Row cases[] = {
        // Row 1, c = 100 - 50 = 50: e1 at most 50 - 13.7548 = 36.2452, down 36.24.
        {1, {100, false, true, 32}, false, 36.24},
        // Row 2, c = 150 - 112.7 = 37.3: p1 at least 100 + 26.4548 = 126.4548, up 126.46.
        {2, {112.7, true, true, 32}, true, 126.46},
        // Row 3, c = 447.3 - 410 = 37.3: p2 at most 260 - 26.4548 = 233.5452, down 233.54.
        {3, {447.3, false, false, 32}, false, 233.54},
        // Row 4, c = 510 - 460 = 50: p3 at least 100 + 13.7548 = 113.7548, up 113.76.
        {4, {460, true, false, 32}, true, 113.76},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.k);
        const auto found = fr::washerInWeld(rows, c.k, c.flange, zub::holes::wrenchWidth(d0, washer));
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->flangeAbove, c.atLeast);
        EXPECT_DOUBLE_EQ(found->bound, c.bound);
        // Typed, neither the washer nor the hole lies in the weld.
        fr::PlateRows typed = rows;
        const double moved = c.bound - found->value;
        for (std::size_t i = static_cast<std::size_t>(c.k - 1); i < typed.depths.size(); ++i)
            typed.depths[i] += moved;
        EXPECT_FALSE(fr::washerInWeld(typed, c.k, c.flange, washer).has_value());
        EXPECT_FALSE(fr::rowInWeld(typed, c.k, c.flange, d0).has_value());
    }
}

}  // namespace
