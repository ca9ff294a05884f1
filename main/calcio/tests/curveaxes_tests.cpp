// Axis ranges of the moment-rotation diagram, worked by hand: c = (max - min) / 5.1,
// brought to c >= 1 by a power of ten ("scale"), e = the fractional part of log10 c,
// factor 2 / 2.5 / 5 / 10 by e, step = 10^floor(log10 c) x factor / scale.
#include "resulttest.h"

#include "calcio/curveaxes.h"

#include "common/numtext.h"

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

// The decimals a step's labels need: the step is a whole number of the last digit's
// units, never fewer than the axis' own (3 for rad, 1 for kNm).
TEST(StepDecimals, TheFewestThatPrintEveryMultipleAsItself)
{
    const struct Case {
        double step;
        int least, decimals;
    } cases[] = {
        {0.0005, 3, 4},      // 5 x 0.0001
        {0.001, 3, 3},       // 1 x 0.001
        {0.005, 3, 3},
        {0.02000001, 3, 3},  // the 2 a millionth above it: 2 x 0.01, shown to rad's 3
        {0.0002000001, 3, 4},
        {0.00025, 3, 5},     // 25 x 0.00001
        {25.0, 1, 1},
        {2.5, 0, 1},
        {100.0, 0, 0},
        {0.1, 1, 1},
        {0.05, 1, 2},
        {0.0, 3, 3},         // no step: the axis' own
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepDecimals(c.step, c.least), c.decimals) << c.step;
}

// The labels of the axes from the ranges of the curves: NiceAxisRange by hand (see the
// top of the file), the ticks `pixels` apart and the labels kept `spacing` apart
// (k = N(spacing / pixels + 1)). Every label names its own tick to the decimals the
// step needs, no two alike, and the last names the axis' end. Before, the rotation was
// labelled to three decimals whatever the step: 0.0005 rad steps read "0.000 0.001
// 0.001 0.002 0.002 0.003", the end 0.0025 labelled 0.003.
TEST(AxisLabels, EachNamesItsTickAndTheLastTheEnd)
{
    const struct Case {
        const char* name;
        double max;            // of the data, from 0
        int least;             // the axis' own decimals
        double pixels, spacing;
        double axisMax, step;  // worked by hand
        std::vector<std::string> labels;
    } cases[] = {
        // c = 0.00246 / 5.1 = 0.000482, scale 10^4, c = 4.82, e = 0.683 < log 5: factor 5,
        // step 0.0005, end Ceil(4.92) x 0.0005 = 0.0025. k = N(0.54 + 1) = 2: 0, 2, 4 and
        // the end's tick 5, 100 px beyond 4.
        {"rotation to 0.00246 rad", 0.00246, 3, 100.0, 54.0, 0.0025, 0.0005,
         {"0.0000", "0.0010", "0.0020", "0.0025"}},
        // The same range on a wide window: every tick, k = N(0.27 + 1) = 1.
        {"rotation to 0.00246 rad, wide", 0.00246, 3, 200.0, 54.0, 0.0025, 0.0005,
         {"0.0000", "0.0005", "0.0010", "0.0015", "0.0020", "0.0025"}},
        // c = 0.000569, scale 10^4, c = 5.69, e = 0.755 >= log 5: factor 10, step 0.001.
        {"rotation to 0.0029 rad", 0.0029, 3, 160.0, 54.0, 0.003, 0.001,
         {"0.000", "0.001", "0.002", "0.003"}},
        // c = 0.003627, scale 1000, c = 3.627, e = 0.560: factor 5, step 0.005.
        {"rotation to 0.0185 rad", 0.0185, 3, 100.0, 54.0, 0.02, 0.005,
         {"0.000", "0.010", "0.020"}},
        // c = 0.011373, scale 100, c = 1.137, e = 0.056 < log 2: factor 2.000001, step
        // 0.02000001, end 3 steps = 0.06000003, labelled to rad's 3 decimals.
        {"rotation to 0.058 rad", 0.058, 3, 130.0, 54.0, 0.06000003, 0.02000001,
         {"0.000", "0.020", "0.040", "0.060"}},
        // c = 24.18, e = 0.383 < log 2.5: factor 2.5, step 25, end 125. k = N(22.5 / 41.7
        // + 1) = 2: 0, 50, 100 and the end, 41.7 px beyond 100.
        {"moment to 123.3 kNm", 123.3, 1, 41.7, 22.5, 125.0, 25.0, {"0.0", "50.0", "100.0", "125.0"}},
        // c = 94.12, e = 0.974: factor 10, step 100, end 500; k = 1.
        {"moment to 480 kNm", 480.0, 1, 50.0, 22.5, 500.0, 100.0,
         {"0.0", "100.0", "200.0", "300.0", "400.0", "500.0"}},
        // k = N(22.5 / 12 + 1) = 3: 0, 300 and the end's tick 5, 24 px beyond 300, in
        // place of nothing closer.
        {"moment to 480 kNm, low window", 480.0, 1, 12.0, 22.5, 500.0, 100.0, {"0.0", "300.0", "500.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAxisRange a = NiceAxisRange(0.0, c.max);
        ComputeAxisTicks(a);
        EXPECT_NEAR(a.AxisStep, c.step, 1e-12);
        EXPECT_NEAR(a.AxisMax, c.axisMax, 1e-9);
        const std::vector<TAxisLabel> labels = AxisLabels(a, c.pixels, c.spacing, c.least);
        std::vector<std::string> texts;
        for (const TAxisLabel& l : labels)
            texts.push_back(l.Text);
        EXPECT_EQ(texts, c.labels);
        const int decimals = StepDecimals(a.AxisStep, c.least);
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].Text, zub::formatFixed((a.FirstTick + labels[i].Tick) * a.AxisStep, decimals));
            if (i > 0) {
                EXPECT_NE(labels[i].Text, labels[i - 1].Text);
                EXPECT_GE((labels[i].Tick - labels[i - 1].Tick) * c.pixels, c.spacing) << labels[i].Text;
            }
        }
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back().Tick, a.TickCount - 1);
        EXPECT_NEAR(labels.back().Value, a.AxisMax, 1e-12);
        EXPECT_EQ(labels.back().Text, zub::formatFixed(a.AxisMax, decimals));
    }

    // A zoomed range ends between ticks: the last tick inside is labelled, for what it
    // is. 0.0003..0.0021 by 0.0005: the ticks 0.0005 to 0.0020.
    TAxisRange z;
    z.AxisMin = 0.0003;
    z.AxisMax = 0.0021;
    z.AxisStep = 0.0005;
    ComputeAxisTicks(z);
    ASSERT_EQ(z.TickCount, 4);
    std::vector<std::string> texts;
    for (const TAxisLabel& l : AxisLabels(z, 100.0, 54.0, 3))
        texts.push_back(l.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.0005", "0.0015", "0.0020"}));
    // Negative moments, step 100 (c = 58.8): from -300 up to the end at 0.
    TAxisRange n = NiceAxisRange(-300.0, 0.0);
    ComputeAxisTicks(n);
    texts.clear();
    for (const TAxisLabel& l : AxisLabels(n, 50.0, 22.5, 1))
        texts.push_back(l.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-300.0", "-200.0", "-100.0", "0.0"}));
    // A German screen labels with its decimal comma.
    DecimalSeparator = ',';
    EXPECT_EQ(AxisLabels(n, 50.0, 22.5, 1).front().Text, "-300,0");
    DecimalSeparator = '.';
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
        {"coarse steps", {{"-0.01", "0.03", "0.001", "-20", "30", "0.1"}}, -1, 0.001, 0.1, ""},
        // The grid of a stiff joint's curve, as drawn: half a thousandth of a radian.
        {"half a thousandth", {{"0", "0.0025", "0.0005", "0", "125", "25"}}, -1, 0.0005, 25.0, ""},
        {"least steps", {{"0", "0.0005", "0.000001", "0", "0.5", "0.001"}}, -1, 0.000001, 0.001, ""},
        {"not a number", {{"0", "0.03", "0.005", "0", "3OO", "50"}}, 4, 0, 0,
         "Moment [kNm], Maximum: '3OO' is not a number."},
        {"empty entry", {{"", "0.03", "0.005", "0", "300", "50"}}, 0, 0, 0,
         "phi [rad], Minimum: '' is not a number."},
        {"a lone minus", {{"0", "0.03", "0.005", "-", "300", "50"}}, 3, 0, 0,
         "Moment [kNm], Minimum: '-' is not a number."},
        {"maximum below minimum", {{"0.03", "0.01", "0.005", "0", "300", "50"}}, 1, 0, 0,
         "phi [rad], Maximum: the maximum must be greater than the minimum."},
        {"rotation step 0", {{"0", "0.03", "0", "0", "30", "5"}}, 2, 0, 0,
         "phi [rad], Step: the step must be at least 0.000001 rad: the labels show no finer one."},
        {"rotation step negative", {{"0", "0.03", "-0.01", "0", "30", "5"}}, 2, 0, 0,
         "phi [rad], Step: the step must be at least 0.000001 rad"},
        {"rotation step too fine", {{"0", "0.0003", "0.0000005", "0", "30", "5"}}, 2, 0, 0,
         "phi [rad], Step: the step must be at least 0.000001 rad"},
        {"moment step 0", {{"0", "0.03", "0.005", "0", "30", "0"}}, 5, 0, 0,
         "Moment [kNm], Step: the step must be at least 0.001 kNm"},
        {"moment step too fine", {{"0", "0.03", "0.005", "0", "0.3", "0.0005"}}, 5, 0, 0,
         "Moment [kNm], Step: the step must be at least 0.001 kNm"},
        {"moment step negative", {{"0", "0.03", "0.005", "0", "30", "-5"}}, 5, 0, 0,
         "Moment [kNm], Step: the step must be at least 0.001 kNm"},
        {"too many steps", {{"0", "0.03", "0.005", "0", "3000", "1"}}, 5, 0, 0,
         "Moment [kNm], Step: at most 1000 steps are drawn: for this range the step must be at least 3 kNm."},
        // 0.0301 / 1000 = 0.0000301, rounded up at the last digit shown: 0.000031 (which,
        // typed, is taken: 0.0301 / 0.000031 = 971 steps).
        {"too many fine steps", {{"0", "0.0301", "0.00003", "0", "300", "50"}}, 2, 0, 0,
         "phi [rad], Step: at most 1000 steps are drawn: for this range the step must be at least 0.000031 rad."},
        {"huge moment", {{"0", "0.03", "0.005", "0", "1e300", "1e299"}}, 4, 0, 0,
         "Moment [kNm], Maximum: the value must lie between -100000 and 100000 kNm."},
        {"huge rotation", {{"-20", "0.03", "0.005", "0", "300", "50"}}, 0, 0, 0,
         "phi [rad], Minimum: the value must lie between -10 and 10 rad."},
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
    EXPECT_NE(r.Error.find("at least 0,000001 rad"), std::string::npos) << r.Error;
}

// The scale window shows the grid drawn, and its texts taken as they stand give that
// grid back: the range of a stiff joint (0..0.0025 by 0.0005 rad, 0..125 by 25 kNm)
// was shown "0.003" by "0.001" and its step refused; a zoomed range ends between the
// ticks and is shown to the last digit the window takes.
TEST(CurveScaleTexts, TheGridDrawnTakenBackAsItStands)
{
    const struct Case {
        const char* name;
        TAxisRange rotation, moment;
        std::array<std::string, 6> texts;
    } cases[] = {
        {"a stiff joint's grid", {0.0, 0.0025, 0.0005}, {0.0, 125.0, 25.0},
         {"0.0000", "0.0025", "0.0005", "0.0", "125.0", "25.0"}},
        {"zoomed", {0.000123456, 0.00187342, 0.0005}, {12.3456, 98.7654, 25.0},
         {"0.000123", "0.001873", "0.000500", "12.346", "98.765", "25.000"}},
        {"the 2 a millionth above it", {0.0, 0.06000003, 0.02000001}, {0.0, 10.000005, 2.000001},
         {"0.000", "0.060", "0.020", "0.0", "10.0", "2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurveAxes axes;
        axes(1) = c.rotation;
        axes(2) = c.moment;
        ComputeAxisTicks(axes(1));
        ComputeAxisTicks(axes(2));
        const TScaleInput texts = CurveScaleTexts(axes);
        EXPECT_EQ(texts.Text, c.texts);
        TCurveAxes back = axes;
        const TScaleResult r = ApplyCurveScale(back, texts);
        ASSERT_TRUE(r.Ok) << r.Error;
        for (int a : {1, 2}) {
            const double unit = a == 1 ? 1e-6 : 1e-3;  // the last digit shown
            EXPECT_NEAR(back(a).AxisMin, axes(a).AxisMin, unit / 2) << a;
            EXPECT_NEAR(back(a).AxisMax, axes(a).AxisMax, unit / 2) << a;
            EXPECT_NEAR(back(a).AxisStep, axes(a).AxisStep, unit / 2) << a;
            EXPECT_EQ(back(a).TickCount, axes(a).TickCount) << a;
        }
    }
}
