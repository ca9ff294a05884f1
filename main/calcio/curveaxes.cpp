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
    axis.MinInSteps = axis.AxisMin / axis.AxisStep;
    const double t = (axis.AxisMax - axis.AxisMin) / axis.AxisStep;
    axis.FirstTick = ceilInt(axis.MinInSteps);
    const int F = floorInt(t);
    axis.TickCount = (axis.FirstTick - axis.MinInSteps <= t - F) ? F + 1 : F;
    if (axis.TickCount < 0)
        axis.TickCount = 0;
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

/// What the scale window takes for one axis: the range the labels can show ("0.000"
/// rad, "0.0" kNm) and the smallest step whose labels still differ.
struct TScaleBounds {
    double Least, Most;  //!< range of the minimum and maximum [rad] / [kNm]
    double LeastStep;    //!< [rad] / [kNm]
    const char* Unit;
};
// A joint turns through hundredths of a radian and carries up to some thousand kNm: the
// bounds leave room for far more, and keep every label a few digits long.
constexpr TScaleBounds kScaleBounds[2] = {{-10.0, 10.0, 0.001, "rad"}, {-100000.0, 100000.0, 0.1, "kNm"}};

/// A number of the scale window as the screen shows it.
std::string ScaleNumber(double value)
{
    return WithScreenSeparator(FloatToDotStr(value));
}

/// The entry `field` (0..5) as the window labels it: "Rotation [rad], Step".
std::string ScaleFieldName(int field)
{
    static const char* const columns[3] = {"Min", "Max", "Step"};
    return LangText("Curves", field < 3 ? "Rotation" : "Moment") + ", " +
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
                                                  {ScaleNumber(b.Least), ScaleNumber(b.Most), std::string(b.Unit)}));
        const double min = v[first], max = v[first + 1], step = v[first + 2];
        if (!(max > min))
            return ScaleRefusal(first + 1, LangText("Curves", "ScaleMaxAboveMin"));
        // A finer step than the labels show would label several lines alike.
        if (step < b.LeastStep)
            return ScaleRefusal(first + 2, LangFormat("Curves", "ScaleLeastStep",
                                                      {ScaleNumber(b.LeastStep), std::string(b.Unit)}));
        if ((max - min) / step > kMaxScaleTicks)
            return ScaleRefusal(first + 2,
                                LangFormat("Curves", "ScaleTooManySteps",
                                           {static_cast<long long>(kMaxScaleTicks),
                                            ScaleNumber((max - min) / kMaxScaleTicks), std::string(b.Unit)}));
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
    for (int i = 0; i < 6; ++i) {
        const TAxisRange& axis = axes(i < 3 ? 1 : 2);
        const double value[3] = {axis.AxisMin, axis.AxisMax, axis.AxisStep};
        in.Text[static_cast<size_t>(i)] = WithScreenSeparator(zub::formatFixed(value[i % 3], i < 3 ? 3 : 1));
    }
    return in;
}
