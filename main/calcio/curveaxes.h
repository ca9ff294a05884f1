// Axis ranges of the moment-rotation diagram: even steps that cover the curves, the
// ticks that fall on them, the boxes the diagram is laid out in, a zoom to a dragged
// rectangle and the ranges that the user types into the scale window. Axis 1 is the
// rotation [rad], axis 2 the moment [kNm].
#pragma once

#include <array>
#include <string>
#include <vector>

/// One axis: its range and step, and the ticks on the step's multiples in the range.
struct TAxisRange {
    double AxisMin = 0.0;
    double AxisMax = 1.0;
    double AxisStep = 1.0;
    double MinInSteps = 0.0;  //!< AxisMin / AxisStep
    int FirstTick = 0;        //!< Ceil(AxisMin / AxisStep): the first multiple in range
    int TickCount = 0;        //!< multiples of the step in [AxisMin, AxisMax]
};

/// Both axes of the diagram, numbered 1 (rotation) and 2 (moment).
struct TCurveAxes {
    std::array<TAxisRange, 2> Axis;
    TAxisRange& operator()(int i) { return Axis[static_cast<size_t>(i == 2 ? 1 : 0)]; }
    const TAxisRange& operator()(int i) const { return Axis[static_cast<size_t>(i == 2 ? 1 : 0)]; }
};

/// The title of the rotation axis, in the program language: one text for every
/// moment-rotation diagram, the curves window's and the main window's chart.
std::string RotationAxisTitle();
/// The title of the moment axis of those diagrams.
inline constexpr const char* MomentAxisTitle = "M [kNm]";

/// The program's axis state, shared by the curves window and the main window's pane.
TCurveAxes& CurveAxes();

/// A range of even steps (1, 2, 2.5 or 5 times a power of ten) that holds [min, max]
/// in about five steps. Equal ends give the integers around them with step 1.
TAxisRange NiceAxisRange(double min, double max);

/// `MinInSteps`, `FirstTick` and `TickCount` from the axis' range and step. A multiple
/// that lies at an end but for the rounding of the range's arithmetic counts as inside.
void ComputeAxisTicks(TAxisRange& axis);

/// The least decimals of the axis labels: the rotation to "0.000" rad, the moment to
/// "0.0" kNm, more where the step asks for them.
inline constexpr int kRotationLabelDecimals = 3;
inline constexpr int kMomentLabelDecimals = 1;

/// The fewest decimals, `least` or more, at which `step` is a whole number of units of
/// the last digit (0.0005 needs 4, 2.5 needs 1, 25 none): every multiple of the step
/// then prints as itself, and no two of them alike.
int StepDecimals(double step, int least = 0);

/// The text of tick `i` (0 the first in range) of `axis`: its value to `decimals`
/// decimals, with the screen's decimal sign.
std::string AxisTickText(const TAxisRange& axis, int i, int decimals);

/// One labelled tick: its number from the first tick in range, its value and its text.
struct TAxisLabel {
    int Tick = 0;
    double Value = 0.0;
    std::string Text;
};

/// The ticks of `axis` that carry a label, the ticks `pixelsPerStep` apart and the
/// labels kept `spacing` pixels apart: every k-th tick from the first, k the least that
/// keeps them so, and the last tick (the axis' end where it is a multiple) in place of
/// the label before it where the two would crowd. Each names its tick to
/// `StepDecimals`(step, `leastDecimals`) decimals.
std::vector<TAxisLabel> AxisLabels(const TAxisRange& axis, double pixelsPerStep, double spacing,
                                   int leastDecimals);

/// Both axes from every point of the curve store (an empty store reads as the single
/// point 0, 0), with their ticks.
void PrepareCurveRanges(TCurveAxes& axes);

/// Where the inner diagram box sits in the outer box: left N(1.5 w), top 3 h, width
/// outer width - 2 left, height outer height - 7 h, from the width `w` and height `h`
/// of the text "XXXX".
struct TBoxRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
TBoxRect LayoutCurveBoxes(int outerWidth, int outerHeight, int textWidth, int textHeight);

/// The zoom to a dragged band (start and end corner in box pixels, any order) on a box
/// of `width` x `height`: the band is widened to the box's proportions and its corners
/// become the new ranges. False, and nothing changed, when the band has no width or
/// height or the end lies outside the box.
bool ZoomCurveAxes(TCurveAxes& axes, int x0, int y0, int x1, int y1, int width, int height);

/// The six texts of the scale window: minimum, maximum and step of the rotation, then of
/// the moment, with "," or "." as decimal sign. Nothing changes on a text that is not a
/// number, a value beyond what the labels show (rotation -10..10 rad, moment
/// -100000..100000 kNm), a maximum not above its minimum, a step below 0.000001 rad /
/// 0.001 kNm (the last digit a label shows) or one that would need more than
/// `kMaxScaleTicks` steps: `Error` then names the entry as the window labels it and says
/// why, in the program language, and `Field` is that entry (0..5).
struct TScaleInput {
    std::array<std::string, 6> Text;
};
struct TScaleResult {
    bool Ok = false;
    int Field = -1;
    std::string Error;
};
constexpr int kMaxScaleTicks = 1000;
TScaleResult ApplyCurveScale(TCurveAxes& axes, const TScaleInput& input);

/// The scale window's texts for the current axes, each axis' three to the decimals its
/// labels have, more where an end needs them (up to the last digit the window takes), so
/// that the texts taken as they stand give the axes drawn; with the screen's decimal
/// sign.
TScaleInput CurveScaleTexts(const TCurveAxes& axes);
