#include "curveaxes.h"

#include "curvestore.h"

#include "pixels.h"

#include "common/numtext.h"
#include "model/mylib.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

/// Ceil / Floor into an int, clamped so that a wild range cannot overflow.
int ceilInt(double x)
{
    return static_cast<int>(std::clamp(std::ceil(x), double(INT_MIN / 2), double(INT_MAX / 2)));
}
int floorInt(double x)
{
    return static_cast<int>(std::clamp(std::floor(x), double(INT_MIN / 2), double(INT_MAX / 2)));
}

}  // namespace

std::string RotationAxisTitle()
{
    return LangText("Results", "ChartRotation");
}

TCurveAxes& CurveAxes()
{
    static TCurveAxes axes;
    return axes;
}

TAxisRange NiceAxisRange(double min, double max)
{
    TAxisRange a;
    if (!std::isfinite(min) || !std::isfinite(max))
        min = max = 0.0;
    if (std::fabs(max - min) < 1e-8) {
        a.AxisMin = std::trunc(min - 1.0);
        a.AxisMax = std::trunc(max + 1.0);
        a.AxisStep = 1.0;
        return a;
    }
    if (max < min)
        std::swap(min, max);
    // About five steps: c is the raw step, brought to 1 <= c by a power of ten.
    double c = (max - min) / 5.1;
    double scale = 1.0;
    if (c < 1.0) {
        scale = std::pow(10.0, std::ceil(std::log10(1.0 / c)));
        c *= scale;
    }
    const double d = std::log10(c);
    const double e = d - std::floor(d);
    // 2.000001, not 2: a step of exactly 2 would put a range end just past a multiple.
    double factor = 10.0;
    if (e < std::log10(2.0))
        factor = 2.000001;
    else if (e < std::log10(2.5))
        factor = 2.5;
    else if (e < std::log10(5.0))
        factor = 5.0;
    a.AxisStep = std::pow(10.0, std::floor(d)) * factor / scale;
    a.AxisMax = std::ceil(max / a.AxisStep) * a.AxisStep;
    a.AxisMin = std::floor(min / a.AxisStep) * a.AxisStep;
    return a;
}

void ComputeAxisTicks(TAxisRange& axis)
{
    if (!(axis.AxisStep > 0.0) || !std::isfinite(axis.AxisMin) || !std::isfinite(axis.AxisMax)) {
        axis.MinInSteps = 0.0;
        axis.FirstTick = 0;
        axis.TickCount = 0;
        return;
    }
    // A range worked out from the step (5 x 0.0005 = 0.0025) may come back a hair short
    // of the multiple at its end (4.9999999 steps): that tick is the axis' end, and its
    // label must not go missing for the rounding.
    constexpr double kHair = 1e-9;  // [steps]
    axis.MinInSteps = axis.AxisMin / axis.AxisStep;
    const double t = (axis.AxisMax - axis.AxisMin) / axis.AxisStep;
    axis.FirstTick = ceilInt(axis.MinInSteps - kHair);
    const int F = floorInt(t + kHair);
    axis.TickCount = (axis.FirstTick - axis.MinInSteps <= t - F + kHair) ? F + 1 : F;
    if (axis.TickCount < 0)
        axis.TickCount = 0;
}

int StepDecimals(double step, int least)
{
    constexpr int kMost = 9;
    least = std::clamp(least, 0, kMost);
    if (!(step > 0.0) || !std::isfinite(step))
        return least;
    // The steps of the ranges are 1, 2, 2.5 and 5 times a power of ten, the 2 held a
    // millionth above it (2.000001); typed steps are short decimals.
    for (int d = least; d < kMost; ++d) {
        const double units = step * std::pow(10.0, d);
        if (units >= 1.0 && std::fabs(units - std::round(units)) <= 1e-6 * units)
            return d;
    }
    return kMost;
}

std::string AxisTickText(const TAxisRange& axis, int i, int decimals)
{
    return WithScreenSeparator(zub::formatFixed((axis.FirstTick + i) * axis.AxisStep, decimals));
}

std::vector<TAxisLabel> AxisLabels(const TAxisRange& axis, double pixelsPerStep, double spacing,
                                   int leastDecimals)
{
    std::vector<TAxisLabel> labels;
    if (axis.TickCount <= 0 || !(pixelsPerStep > 0.0) || !std::isfinite(pixelsPerStep))
        return labels;
    const int decimals = StepDecimals(axis.AxisStep, leastDecimals);
    // k steps keep the labels apart: N(x + 1) >= x for x = spacing / pixels per step.
    const int k = std::max(1, NearestPixel(std::max(0.0, spacing) / pixelsPerStep + 1.0));
    const int last = axis.TickCount - 1;
    std::vector<int> ticks;
    for (int i = 0; i <= last; i += k)
        ticks.push_back(i);
    // The last tick names where the axis ends: it is labelled, and where it stands too
    // close to the label before it, that one gives way (not the first, the origin).
    if (ticks.back() != last) {
        if ((last - ticks.back()) * pixelsPerStep >= spacing)
            ticks.push_back(last);
        else if (ticks.size() > 1)
            ticks.back() = last;
    }
    for (int i : ticks)
        labels.push_back({i, (axis.FirstTick + i) * axis.AxisStep, AxisTickText(axis, i, decimals)});
    return labels;
}

void PrepareCurveRanges(TCurveAxes& axes)
{
    // The rotation axis fits the curves (and a test curve): the boundary lines run on
    // far beyond them and are cut at the diagram's edge, or the curves would fill a
    // part of it. The moment axis holds every point.
    double minX = 1e100, maxX = -1e100, minY = 1e100, maxY = -1e100;
    double curveMinX = 1e100, curveMaxX = -1e100;
    const TCurveStore& cs = CurveStore();
    for (int s = 1; s <= TCurveStore::kSeriesCount; ++s) {
        const bool curve = s <= TCurveStore::kNonLinear || s == TCurveStore::kTestCurve;
        for (int i = 1; i <= cs.Count(s); ++i) {
            const TCurvePoint p = cs.Point(s, i);
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            if (curve) {
                curveMinX = std::min(curveMinX, p.X);
                curveMaxX = std::max(curveMaxX, p.X);
            }
        }
    }
    if (minX > maxX) {  // nothing in the store
        minX = maxX = minY = maxY = 0.0;
    } else if (curveMinX < curveMaxX) {
        // (A rigid joint's curve stands on the moment axis: it has no rotation range of
        // its own, and the bounds give the axis.)
        minX = curveMinX;
        maxX = curveMaxX;
    }
    axes(1) = NiceAxisRange(minX, maxX);
    axes(2) = NiceAxisRange(minY, maxY);
    ComputeAxisTicks(axes(1));
    ComputeAxisTicks(axes(2));
}

TBoxRect LayoutCurveBoxes(int outerWidth, int outerHeight, int textWidth, int textHeight)
{
    TBoxRect r;
    r.Left = NearestPixel(1.5 * textWidth);
    r.Top = 3 * textHeight;
    r.Width = std::max(0, outerWidth - 2 * r.Left);
    r.Height = std::max(0, outerHeight - 7 * textHeight);
    return r;
}

bool ZoomCurveAxes(TCurveAxes& axes, int x0, int y0, int x1, int y1, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    if (x1 < 0 || x1 >= width || y1 < 0 || y1 >= height)
        return false;
    const int left = std::min(x0, x1), top = std::min(y0, y1);
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    if (dx == 0 || dy == 0)
        return false;
    // The band takes the box's proportions, so the diagram is not distorted.
    if (double(dx) / width >= double(dy) / height)
        dy = NearestPixel(double(dx) * height / width);
    else
        dx = NearestPixel(double(dy) * width / height);
    TAxisRange& r = axes(1);
    TAxisRange& m = axes(2);
    const double px = width / (r.AxisMax - r.AxisMin);   // pixels per rad
    const double py = height / (m.AxisMax - m.AxisMin);  // pixels per kNm
    if (!std::isfinite(px) || !std::isfinite(py))
        return false;
    r.AxisMax = (left + dx) / px + r.AxisMin;
    r.AxisMin = left / px + r.AxisMin;
    m.AxisMin = m.AxisMax - (top + dy) / py;
    m.AxisMax = m.AxisMax - top / py;
    ComputeAxisTicks(r);
    ComputeAxisTicks(m);
    return true;
}

namespace {

/// What the scale window takes for one axis: the range the labels can show, and the
/// last digit a label shows, which the step may not go below.
struct TScaleBounds {
    double Least, Most;  //!< range of the minimum and maximum [rad] / [kNm]
    int LeastDecimals;   //!< of the labels
    int MostDecimals;    //!< the last digit shown: the least step is one of its units
    const char* Unit;
};
// A joint turns through hundredths of a radian (a stiff one through a few ten
// thousandths) and carries up to some thousand kNm: the bounds leave room for far more,
// and keep every label a few digits long.
constexpr TScaleBounds kScaleBounds[2] = {{-10.0, 10.0, kRotationLabelDecimals, 6, "rad"},
                                          {-100000.0, 100000.0, kMomentLabelDecimals, 3, "kNm"}};

double LeastStep(const TScaleBounds& b)
{
    return std::pow(10.0, -b.MostDecimals);
}

/// A bound of the scale window as the screen shows it: to the axis' last digit, a lower
/// bound rounded up there so that the bound typed is taken, without trailing zeros.
std::string ScaleBound(double value, const TScaleBounds& b, bool lower)
{
    const double unit = LeastStep(b);
    const double units = value / unit;
    // (A bound that is a whole number of units but for the division's last bit stays.)
    const double whole = std::round(units);
    const double rounded = std::fabs(units - whole) <= 1e-9 * std::max(1.0, std::fabs(units))
                               ? whole
                               : (lower ? std::ceil(units) : std::floor(units));
    std::string text = zub::formatFixed(rounded * unit, b.MostDecimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return WithScreenSeparator(text);
}

/// The entry `field` (0..5) as the window labels it: "phi [rad], Step".
std::string ScaleFieldName(int field)
{
    static const char* const columns[3] = {"Min", "Max", "Step"};
    return (field < 3 ? RotationAxisTitle() : LangText("Curves", "Moment")) + ", " +
           LangText("Curves", columns[field % 3]);
}

TScaleResult ScaleRefusal(int field, const std::string& message)
{
    TScaleResult result;
    result.Field = field;
    result.Error = ScaleFieldName(field) + ": " + message;
    return result;
}

}  // namespace

TScaleResult ApplyCurveScale(TCurveAxes& axes, const TScaleInput& input)
{
    double v[6];
    for (int i = 0; i < 6; ++i) {
        const std::string& text = input.Text[static_cast<size_t>(i)];
        // An empty entry or a lone sign is no number, not the 0 a form field takes it for.
        const std::string_view t = zub::trim(text);
        const auto value = t.empty() || t == "-" || t == "+" ? std::nullopt : TypedNumberOf(t);
        if (!value || !std::isfinite(*value))
            return ScaleRefusal(i, LangFormat("Curves", "ScaleNoNumber", {text}));
        v[i] = *value;
    }
    for (int a = 0; a < 2; ++a) {
        const TScaleBounds& b = kScaleBounds[a];
        const int first = 3 * a;
        for (int i = first; i < first + 2; ++i)
            if (v[i] < b.Least || v[i] > b.Most)
                return ScaleRefusal(i, LangFormat("Curves", "ScaleOutside",
                                                  {ScaleBound(b.Least, b, true), ScaleBound(b.Most, b, false),
                                                   std::string(b.Unit)}));
        const double min = v[first], max = v[first + 1], step = v[first + 2];
        if (!(max > min))
            return ScaleRefusal(first + 1, LangText("Curves", "ScaleMaxAboveMin"));
        // A finer step than the labels show would label several lines alike.
        if (step < LeastStep(b) * (1.0 - 1e-9))
            return ScaleRefusal(first + 2, LangFormat("Curves", "ScaleLeastStep",
                                                      {ScaleBound(LeastStep(b), b, true), std::string(b.Unit)}));
        if ((max - min) / step > kMaxScaleTicks)
            return ScaleRefusal(first + 2,
                                LangFormat("Curves", "ScaleTooManySteps",
                                           {static_cast<long long>(kMaxScaleTicks),
                                            ScaleBound((max - min) / kMaxScaleTicks, b, true), std::string(b.Unit)}));
    }
    for (int a = 0; a < 2; ++a) {
        TAxisRange& axis = axes(a + 1);
        axis.AxisMin = v[3 * a];
        axis.AxisMax = v[3 * a + 1];
        axis.AxisStep = v[3 * a + 2];
        ComputeAxisTicks(axis);
    }
    TScaleResult result;
    result.Ok = true;
    return result;
}

TScaleInput CurveScaleTexts(const TCurveAxes& axes)
{
    TScaleInput in;
    for (int a = 0; a < 2; ++a) {
        const TScaleBounds& b = kScaleBounds[a];
        const TAxisRange& axis = axes(a + 1);
        const double value[3] = {axis.AxisMin, axis.AxisMax, axis.AxisStep};
        // One number of decimals for the row: the labels' and what the ends need (a
        // zoomed range ends anywhere), up to the last digit the window takes.
        int decimals = StepDecimals(axis.AxisStep, b.LeastDecimals);
        for (double v : {axis.AxisMin, axis.AxisMax})
            if (v != 0.0)
                decimals = std::max(decimals, StepDecimals(std::fabs(v), b.LeastDecimals));
        decimals = std::min(decimals, std::max(b.MostDecimals, StepDecimals(axis.AxisStep, b.LeastDecimals)));
        for (int i = 0; i < 3; ++i)
            in.Text[static_cast<size_t>(3 * a + i)] = WithScreenSeparator(zub::formatFixed(value[i], decimals));
    }
    return in;
}
