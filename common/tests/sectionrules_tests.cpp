// The rules of a moment joint's sections, against figures worked out by hand for an
// HEB 300 column (h 300, b 300, t_f 19, t_w 11, r 27, S 235) and an IPE 360 beam
// (b 170, t_f 12.7, S 235), the sections of the shipped moment examples.
#include "common/sectionrules.h"
#include "common/weakaxistable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zub::sections {
namespace {

IPlates heb300() { return {300, 300, 19, 11, 27, 0, false}; }

TEST(SectionRules, ClearWebDepthAndTheLeastDepthThatLeavesOne)
{
    // d = 300 - 2 (19 + 27) = 208; welded with a = 5: 300 - 38 - 2 sqrt2 x 5 = 247.858.
    EXPECT_DOUBLE_EQ(clearWebDepth(heb300()).d, 208.0);
    EXPECT_NEAR(clearWebDepth(IPlates{300, 300, 19, 11, 0, 5, true}).d, 247.858, 1e-3);
    // h 75: d = 75 - 92 = -17; a web is left above h = 92, at the hundredth 92.01.
    IPlates low = heb300();
    low.h = 75;
    const ClearWebDepth c = clearWebDepth(low);
    EXPECT_DOUBLE_EQ(c.d, -17.0);
    EXPECT_FALSE(c.holds());
    EXPECT_DOUBLE_EQ(c.leastH, 92.01);
    low.h = c.leastH;
    EXPECT_TRUE(clearWebDepth(low).holds());
}

TEST(SectionRules, ColumnWebSlendernessGivesTheWebAndTheDepthThatClearIt)
{
    const struct {
        double h, tw, fy;
        bool holds;
        double leastTw, mostH;
    } cases[] = {
        // d/t_w = 208/11 = 18.9 <= 69: t_w >= 208/69 = 3.0145, h <= 69 x 11 + 92 = 851.
        {300, 11, 235, true, 3.02, 851},
        // t_w 2.75: 75.6 > 69; h <= 69 x 2.75 + 92 = 281.75.
        {300, 2.75, 235, false, 3.02, 281.75},
        // h 1200: d = 1108, 100.7 > 69; t_w >= 1108/69 = 16.058.
        {1200, 11, 235, false, 16.06, 851},
        // S 355: 69 eps = 69 sqrt(235/355) = 56.139; h 700: d = 608, 55.3 holds,
        // h <= 56.139 x 11 + 92 = 709.53; t_w >= 608/56.139 = 10.830. h 720: d = 628,
        // 57.09 > 56.139; t_w >= 628/56.139 = 11.186.
        {700, 11, 355, true, 10.84, 709.53},
        {720, 11, 355, false, 11.19, 709.53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << ", tw " << c.tw << ", fy " << c.fy);
        IPlates s = heb300();
        s.h = c.h;
        s.tw = c.tw;
        const WebSlenderness w = columnWebSlenderness(s, c.fy);
        EXPECT_EQ(w.holds, c.holds);
        EXPECT_DOUBLE_EQ(w.leastTw, c.leastTw);
        EXPECT_DOUBLE_EQ(w.mostH, c.mostH);
        // Each bound typed holds.
        IPlates thick = s;
        thick.tw = w.leastTw;
        EXPECT_TRUE(columnWebSlenderness(thick, c.fy).holds);
        IPlates lower = s;
        lower.h = w.mostH;
        EXPECT_TRUE(columnWebSlenderness(lower, c.fy).holds);
    }
}

TEST(SectionRules, WeakAxisWebWiderThanTheLoadedAreas)
{
    // Plate 200 wide, e 50 (gauge 100), M20 d_w 33.53: bolt group 100 + 30.177 = 130.18,
    // plate 200, the wider. HEB 300: b = 300 - 38 - 40.5 = 221.5, which holds.
    const double bp = 200, e = 50, dw = 33.53;
    const WeakAxisWeb fits = weakAxisWeb(heb300(), bp, e, dw);
    EXPECT_DOUBLE_EQ(fits.b, 221.5);
    EXPECT_DOUBLE_EQ(fits.loaded, 200.0);
    EXPECT_TRUE(fits.holds);
    // h 150: b = 71.5; the column deeper than 150 + 128.5 = 278.5, or the plate narrower
    // than 71.5 (its gauge then -28.5: no plate clears it).
    IPlates low = heb300();
    low.h = 150;
    const WeakAxisWeb narrow = weakAxisWeb(low, bp, e, dw);
    EXPECT_FALSE(narrow.holds);
    EXPECT_DOUBLE_EQ(narrow.leastH, 278.51);
    EXPECT_EQ(narrow.mostPlateWidth, 0.0);
    low.h = narrow.leastH;
    EXPECT_TRUE(weakAxisWeb(low, bp, e, dw).holds);
    // t_f 38: b = 300 - 76 - 40.5 = 183.5; a plate narrower than 183.5, at most 183.49,
    // gauge 83.49, bolt group 113.67.
    IPlates thick = heb300();
    thick.tf = 38;
    const WeakAxisWeb wide = weakAxisWeb(thick, bp, e, dw);
    EXPECT_FALSE(wide.holds);
    EXPECT_DOUBLE_EQ(wide.mostPlateWidth, 183.49);
    EXPECT_TRUE(weakAxisWeb(thick, wide.mostPlateWidth, e, dw).holds);
    // A plate exactly as wide as the web is refused (beta = 1).
    EXPECT_FALSE(weakAxisWeb(thick, 183.5, e, dw).holds);
}

TEST(SectionRules, WeldedColumnFlangeAgainstTheBeamFlange)
{
    const struct {
        double tfc, bfb, tfb, fyb;
        bool holds;
        double leastTfc, mostBfb;
    } cases[] = {
        // k = min(1, 19/12.7) = 1: b_eff = 2 x 27 + 11 + 7 x 19 = 198 >= 0.7 x 170 = 119;
        // b_fb <= 198/0.7 = 282.857.
        {19, 170, 12.7, 235, true, 0, 282.85},
        // b_fb 340: 0.7 x 340 = 238 > 198; X = 238 - 65 = 173, with k = 1: t_fc >= 173/7
        // = 24.714 (the root sqrt(173 x 12.7/7) = 17.7 lies beyond k = 1).
        {19, 340, 12.7, 235, false, 24.72, 282.85},
        // t_fc 4.75: k = 4.75/12.7 = 0.374, b_eff = 65 + 7 x 0.374 x 4.75 = 77.436 < 119;
        // X = 54, with k < 1: t_fc >= sqrt(54 x 12.7/7) = 9.898; b_fb <= 110.62.
        {4.75, 170, 12.7, 235, false, 9.9, 110.62},
        // f_y,fb 940: k = 19 x 235/(12.7 x 940) = 0.374, b_eff = 65 + 49.74 = 114.74 < 119;
        // t_fc >= sqrt(54 x 12.7 x 940/(7 x 235)) = 19.797; b_fb <= 163.92.
        {19, 170, 12.7, 940, false, 19.8, 163.92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tfc " << c.tfc << ", bfb " << c.bfb << ", fyb " << c.fyb);
        IPlates s = heb300();
        s.tf = c.tfc;
        const WeldedColumnFlange f = weldedColumnFlange(s, 235, c.bfb, c.tfb, c.fyb);
        EXPECT_EQ(f.holds, c.holds);
        EXPECT_DOUBLE_EQ(f.least, 0.7 * c.bfb);
        EXPECT_DOUBLE_EQ(f.mostBfb, c.mostBfb);
        if (c.holds)
            continue;
        EXPECT_DOUBLE_EQ(f.leastTfc, c.leastTfc);
        IPlates stronger = s;
        stronger.tf = f.leastTfc;
        EXPECT_TRUE(weldedColumnFlange(stronger, 235, c.bfb, c.tfb, c.fyb).holds);
        EXPECT_TRUE(weldedColumnFlange(s, 235, f.mostBfb, c.tfb, c.fyb).holds);
    }
}

// What a refusal offers: the joint numbers of the table in its order, up to a line that
// cannot be read; "-" for a table of none.
TEST(WeakAxisTable, TheJointNumbersItHolds)
{
    EXPECT_EQ(weakaxis::jointNumbersHeld("; joints\n101     0.4932     0.4978\n  7       1.0        2.0\n"), "101, 7");
    EXPECT_EQ(weakaxis::jointNumbersHeld("  3     111.1      222.2\nxx  bad line\n  9   1.0   2.0\n"), "3");
    EXPECT_EQ(weakaxis::jointNumbersHeld("; comments only\n\n"), "-");
}

}  // namespace
}  // namespace zub::sections
