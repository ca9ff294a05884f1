// Axis ranges of the moment-rotation diagram, worked by hand: c = (max - min) / 5.1,
// brought to c >= 1 by a power of ten ("scale"), e = the fractional part of log10 c,
// factor 2 / 2.5 / 5 / 10 by e, step = 10^floor(log10 c) x factor / scale.
#include "resulttest.h"

#include "calcio/curveaxes.h"

#include <cmath>

using namespace resulttest;

TEST(NiceAxisRange, EvenStepsAroundTheData)
{
    const struct Case {
        const char* name;
        double min, max;
        double axisMin, axisMax, step;
    } cases[] = {
        // c = 0.0237 / 5.1 = 0.004647, scale 1000, c = 4.647, e = 0.667 < log 5: factor 5.
        {"rotation 0..0.0237 rad", 0.0, 0.0237, 0.0, 0.025, 0.005},
        // c = 61.18, e = 0.787 >= log 5: factor 10, step 10 x 10 = 100.
        {"moment 0..312 kNm", 0.0, 312.0, 0.0, 400.0, 100.0},
        // c = 29.41, e = 0.468: factor 5, step 50; 150 is a multiple.
        {"moment 0..150 kNm", 0.0, 150.0, 0.0, 150.0, 50.0},
        // All points at (0, 0): the integers around, step 1.
        {"a single point at 0", 0.0, 0.0, -1.0, 1.0, 1.0},
        // Equal ends away from 0 are cut toward zero: 2.5 - 1 -> 1, 2.5 + 1 -> 3.
        {"a single point at 2.5", 2.5, 2.5, 1.0, 3.0, 1.0},
        // c = 1.96, e = 0.292 < log 2: factor 2.000001, step 2.000001.
        {"0..10", 0.0, 10.0, 0.0, 5 * 2.000001, 2.000001},
        // c = 2.157, e = 0.334 < log 2.5: factor 2.5.
        {"0..11", 0.0, 11.0, 0.0, 12.5, 2.5},
        // Negative moments: c = 58.8, e = 0.769: step 100; floor(-300/100) = -3.
        {"-300..0 kNm", -300.0, 0.0, -300.0, 0.0, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TAxisRange a = NiceAxisRange(c.min, c.max);
        EXPECT_NEAR(a.AxisStep, c.step, 1e-12);
        EXPECT_NEAR(a.AxisMin, c.axisMin, 1e-9);
        EXPECT_NEAR(a.AxisMax, c.axisMax, 1e-9);
    }
}

// Ticks: the multiples of the step inside the range, the first at Ceil(min / step).
TEST(ComputeAxisTicks, MultiplesOfTheStepInTheRange)
{
    const struct Case {
        double min, max, step;
        int firstTick, tickCount;
    } cases[] = {
        {0.0, 0.025, 0.005, 0, 6},   // 0, 0.005, ..., 0.025
        {0.0, 400.0, 100.0, 0, 5},
        {12.0, 88.0, 10.0, 2, 7},    // 20, 30, ..., 80
        {-1.0, 1.0, 1.0, -1, 3},
        {0.5, 0.6, 1.0, 1, 0},       // no multiple inside
        {0.0, 1.0, 0.0, 0, 0},       // no step: no ticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        TAxisRange a;
        a.AxisMin = c.min;
        a.AxisMax = c.max;
        a.AxisStep = c.step;
        ComputeAxisTicks(a);
        EXPECT_EQ(a.FirstTick, c.firstTick);
        EXPECT_EQ(a.TickCount, c.tickCount);
    }
}

TEST(PrepareCurveRanges, MomentsFromEveryPointRotationsFromTheCurves)
{
    CurveStore().ClearAll();
    TCurveAxes axes;
    PrepareCurveRanges(axes);  // empty store: the single point (0, 0)
    EXPECT_EQ(axes(1).AxisMin, -1.0);
    EXPECT_EQ(axes(2).AxisMax, 1.0);
    CurveStore().Add(1, {0.0, 0.0});
    CurveStore().Add(1, {0.0237, 150.0});
    CurveStore().Add(5, {0.01, 312.0});  // a boundary line counts too
    PrepareCurveRanges(axes);
    EXPECT_NEAR(axes(1).AxisMax, 0.025, 1e-12);
    EXPECT_EQ(axes(2).AxisMax, 400.0);
    EXPECT_EQ(axes(2).TickCount, 5);
    // A boundary line that runs on to 0.040 rad, far beyond the curves, is cut at the
    // diagram's edge: the rotation axis still ends at 0.025.
    CurveStore().Add(5, {0.040, 10.0});
    PrepareCurveRanges(axes);
    EXPECT_NEAR(axes(1).AxisMax, 0.025, 1e-12);
    EXPECT_EQ(axes(2).AxisMax, 400.0);
    CurveStore().ClearAll();
}

TEST(LayoutCurveBoxes, InnerBoxFromTheTextSize)
{
    // w = 30, h = 13: left N(45) = 45, top 39, width 400 - 90, height 300 - 91.
    const TBoxRect r = LayoutCurveBoxes(400, 300, 30, 13);
    EXPECT_EQ(r.Left, 45);
    EXPECT_EQ(r.Top, 39);
    EXPECT_EQ(r.Width, 310);
    EXPECT_EQ(r.Height, 209);
    // Halves go to the even neighbour: 1.5 x 25 = 37.5 -> 38, 1.5 x 27 = 40.5 -> 40.
    EXPECT_EQ(LayoutCurveBoxes(400, 300, 25, 13).Left, 38);
    EXPECT_EQ(LayoutCurveBoxes(400, 300, 27, 13).Left, 40);
    EXPECT_EQ(LayoutCurveBoxes(10, 10, 27, 13).Height, 0);
}

// A band dragged on a 200 x 100 box showing 0..0.02 rad and 0..200 kNm (px = 10000
// pixels per rad, py = 0.5 pixels per kNm): from (20, 10) to (60, 30) the band
// is 40 x 20, already in proportion: rotation 0.002..0.006, moment 140..180.
TEST(ZoomCurveAxes, TheBandBecomesTheRange)
{
    TCurveAxes axes;
    axes(1) = {0.0, 0.02, 0.005};
    axes(2) = {0.0, 200.0, 50.0};
    ASSERT_TRUE(ZoomCurveAxes(axes, 60, 30, 20, 10, 200, 100));
    EXPECT_NEAR(axes(1).AxisMin, 0.002, 1e-12);
    EXPECT_NEAR(axes(1).AxisMax, 0.006, 1e-12);
    EXPECT_NEAR(axes(2).AxisMin, 140.0, 1e-9);
    EXPECT_NEAR(axes(2).AxisMax, 180.0, 1e-9);
    EXPECT_EQ(axes(2).FirstTick, 3);  // 150 is the only multiple of 50 inside
    EXPECT_EQ(axes(2).TickCount, 1);

    // A band of 40 x 10 is widened to 40 x 20 (dx / width = 0.2 >= dy / height = 0.1).
    axes(1) = {0.0, 0.02, 0.005};
    axes(2) = {0.0, 200.0, 50.0};
    ASSERT_TRUE(ZoomCurveAxes(axes, 20, 10, 60, 20, 200, 100));
    EXPECT_NEAR(axes(2).AxisMin, 140.0, 1e-9);

    // No width, no height, or an end outside the box: nothing changes.
    const TCurveAxes before = axes;
    EXPECT_FALSE(ZoomCurveAxes(axes, 20, 10, 20, 50, 200, 100));
    EXPECT_FALSE(ZoomCurveAxes(axes, 20, 10, 60, 10, 200, 100));
    EXPECT_FALSE(ZoomCurveAxes(axes, 20, 10, 260, 50, 200, 100));
    EXPECT_EQ(axes(1).AxisMin, before(1).AxisMin);
    EXPECT_EQ(axes(2).AxisMax, before(2).AxisMax);
}

// The scale window's six entries: a text that is no number, a value beyond what the
// labels show, an empty range, a step finer than the labels' last digit (0 and negative
// ones too) or one that would need too many lines is refused with its message, which
// names the entry as the window labels it, and nothing changes.
TEST_F(ResultFixture, ScaleWindowTakesSoundRangesAndSaysWhyItRefusesOthers)
{
    const struct Case {
        const char* name;
        TScaleInput in;
        int field;  // -1: taken
        double stepX, stepY;
        const char* error;
    } cases[] = {
        {"as typed", {{"0", "0.03", "0.005", "0", "300", "50"}}, -1, 0.005, 50.0, ""},
        {"comma decimals", {{"0", "0,03", "0,005", "0", "300", "50"}}, -1, 0.005, 50.0, ""},
        {"least steps", {{"-0.01", "0.03", "0.001", "-20", "30", "0.1"}}, -1, 0.001, 0.1, ""},
        {"not a number", {{"0", "0.03", "0.005", "0", "3OO", "50"}}, 4, 0, 0,
         "Moment [kNm], Maximum: '3OO' is not a number."},
        {"empty entry", {{"", "0.03", "0.005", "0", "300", "50"}}, 0, 0, 0,
         "Rotation [rad], Minimum: '' is not a number."},
        {"a lone minus", {{"0", "0.03", "0.005", "-", "300", "50"}}, 3, 0, 0,
         "Moment [kNm], Minimum: '-' is not a number."},
        {"maximum below minimum", {{"0.03", "0.01", "0.005", "0", "300", "50"}}, 1, 0, 0,
         "Rotation [rad], Maximum: the maximum must be greater than the minimum."},
        {"rotation step 0", {{"0", "0.03", "0", "0", "30", "5"}}, 2, 0, 0,
         "Rotation [rad], Step: the step must be at least 0.001 rad: the labels show no finer one."},
        {"rotation step negative", {{"0", "0.03", "-0.01", "0", "30", "5"}}, 2, 0, 0,
         "Rotation [rad], Step: the step must be at least 0.001 rad"},
        {"rotation step too fine", {{"0", "0.03", "0.00001", "0", "30", "5"}}, 2, 0, 0,
         "Rotation [rad], Step: the step must be at least 0.001 rad"},
        {"moment step 0", {{"0", "0.03", "0.005", "0", "30", "0"}}, 5, 0, 0,
         "Moment [kNm], Step: the step must be at least 0.1 kNm"},
        {"moment step negative", {{"0", "0.03", "0.005", "0", "30", "-5"}}, 5, 0, 0,
         "Moment [kNm], Step: the step must be at least 0.1 kNm"},
        {"too many steps", {{"0", "0.03", "0.005", "0", "3000", "1"}}, 5, 0, 0,
         "Moment [kNm], Step: at most 1000 steps are drawn: for this range the step must be at least 3 kNm."},
        {"huge moment", {{"0", "0.03", "0.005", "0", "1e300", "1e299"}}, 4, 0, 0,
         "Moment [kNm], Maximum: the value must lie between -100000 and 100000 kNm."},
        {"huge rotation", {{"-20", "0.03", "0.005", "0", "300", "50"}}, 0, 0, 0,
         "Rotation [rad], Minimum: the value must lie between -10 and 10 rad."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurveAxes axes;
        axes(1) = {0.0, 0.02, 0.005};
        axes(2) = {0.0, 200.0, 50.0};
        const TScaleResult r = ApplyCurveScale(axes, c.in);
        EXPECT_EQ(r.Ok, c.field < 0);
        EXPECT_EQ(r.Field, c.field);
        EXPECT_EQ(r.Error.find(c.error), 0u) << r.Error;
        if (r.Ok) {
            EXPECT_DOUBLE_EQ(axes(1).AxisStep, c.stepX);
            EXPECT_DOUBLE_EQ(axes(2).AxisStep, c.stepY);
            EXPECT_GT(axes(1).TickCount, 0);
        } else {
            EXPECT_EQ(axes(1).AxisMax, 0.02);
            EXPECT_EQ(axes(2).AxisMax, 200.0);
            EXPECT_EQ(axes(1).AxisStep, 0.005);
        }
    }
    TCurveAxes axes;
    axes(1) = {0.0, 0.025, 0.005};
    axes(2) = {-100.0, 400.0, 100.0};
    const TScaleInput texts = CurveScaleTexts(axes);
    EXPECT_EQ(texts.Text, (std::array<std::string, 6>{"0.000", "0.025", "0.005", "-100.0", "400.0", "100.0"}));
    // A German screen shows them with its decimal comma, and its messages too.
    DecimalSeparator = ',';
    EXPECT_EQ(CurveScaleTexts(axes).Text[1], "0,025");
    const TScaleResult r = ApplyCurveScale(axes, {{"0", "0,03", "0", "0", "300", "50"}});
    DecimalSeparator = '.';
    EXPECT_NE(r.Error.find("at least 0,001 rad"), std::string::npos) << r.Error;
}
