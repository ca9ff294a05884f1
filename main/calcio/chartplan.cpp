#include "chartplan.h"

#include "curveaxes.h"
#include "resultstate.h"

#include "common/numtext.h"
#include "model/mylib.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

std::vector<TCurvePoint> pointsOf(const TCurveStore& store, int s)
{
    std::vector<TCurvePoint> pts;
    for (int i = 1; i <= store.Count(s); ++i)
        pts.push_back(store.Point(s, i));
    return pts;
}

/// 5 % beyond the data on either side; a positive smallest value moves down and a
/// negative largest value up, so the axis always holds every point.
TChartAxisPlan axisAround(double smallest, double largest)
{
    TChartAxisPlan a;
    if (smallest > largest) {  // no data
        smallest = 0.0;
        largest = 1.0;
    }
    a.Min = smallest < 0 ? 1.05 * smallest : 0.95 * smallest;
    a.Max = largest > 0 ? 1.05 * largest : 0.95 * largest;
    if (a.Max - a.Min < 1e-12) {
        a.Min -= 1.0;
        a.Max += 1.0;
    }
    // Labels in even steps, about five of them, so that they never crowd. A range below
    // 5 is labelled at least every 0.1 apart; a far smaller range (a rotation of a few
    // mrad) gets steps of its own, or it would have one label only.
    const double span = a.Max - a.Min;
    a.TickInterval = NiceAxisRange(a.Min, a.Max).AxisStep;
    if (span < 5.0 && span >= 0.5)
        a.TickInterval = std::max(a.TickInterval, 0.1);
    // The axis ends at a labelled tick: an end between two labels (a curve to 123.3 kNm
    // drawn on an axis to 129.5 labelled to 100) leaves the reader to guess the top
    // value. The ends go out to the next multiples of the interval that are not inside
    // the range already (but for the rounding of its arithmetic).
    const double hair = 1e-9 * a.TickInterval;
    a.Min = std::floor((a.Min + hair) / a.TickInterval) * a.TickInterval;
    a.Max = std::ceil((a.Max - hair) / a.TickInterval) * a.TickInterval;
    // Labelled to the last digit of the interval, no further: "%.3g" gave "1e+03" for a
    // moment of 1000 kNm, and rounding to fewer would label two ticks alike.
    a.LabelDecimals = StepDecimals(a.TickInterval);
    if (a.Min < 0.0 && a.Max > 0.0)
        a.ZeroPercent = static_cast<int>(-a.Min * 100.0 / (a.Max - a.Min));
    return a;
}

}  // namespace

TChartPlan BuildChartPlan(int view, int curveKind, const TCurveStore& store,
                          const std::string& researchJointId)
{
    TChartPlan plan;
    plan.View = view;
    const bool mn = view == kInteraction;
    if (mn) {
        // The two point sets of the interaction file: the joint's diagram (tag 1) and
        // the simplified polygon (tag 2), each named for what it is; both, and the
        // load cases, as ratios of the resistances.
        plan.Series.push_back({LangText("Results", "ChartInteraction"), kRed, 2, false, true, pointsOf(store, TCurveStore::kBiLinear)});
        plan.Series.push_back({LangText("Results", "ChartSimplified"), kGreen, 2, false, true,
                               pointsOf(store, TCurveStore::kTriLinear)});
        plan.Series.push_back({"EN 1993", kPurple, 2, false, true, pointsOf(store, TCurveStore::kNonLinear)});
        plan.Series.push_back({LangText("Results", "Loading"), kBlue, 0, true, true,
                               pointsOf(store, TCurveStore::kStiffnessBound1)});
        plan.FootTitle = LangText("Results", "ChartRatioM");
        plan.TopTitle = LangText("Results", "ChartRatioN");
        plan.LegendTopPercent = 30;
    } else if (MultipleCurveView && curveKind >= kCurveBiLinear) {
        // Several curves chosen at once: each curve, and no boundary lines.
        const struct {
            bool chosen;
            const char* key;
            const QColor& colour;
            int series;
        } curves[] = {{CurveChoice.BiLinear, "LegendBiLinear", BiLinearColour, TCurveStore::kBiLinear},
                      {CurveChoice.TriLinear, "LegendTriLinear", TriLinearColour, TCurveStore::kTriLinear},
                      {CurveChoice.NonLinear, "LegendNonLinear", NonLinearColour, TCurveStore::kNonLinear}};
        for (const auto& c : curves)
            if (c.chosen)
                plan.Series.push_back({LangText("Curves", c.key), c.colour, 2, false, true, pointsOf(store, c.series)});
        plan.FootTitle = RotationAxisTitle();
        plan.TopTitle = MomentAxisTitle;
        plan.LegendTopPercent = 70;
    } else {
        const int curve = curveKind == kCurveTriLinear ? TCurveStore::kTriLinear
                          : curveKind == kCurveNonLinear ? TCurveStore::kNonLinear
                                                         : TCurveStore::kBiLinear;
        // The stiffness boundaries go with the design procedure 1 and the tri- and
        // non-linear curves, the strength boundaries with the others.
        const bool stiffness = curveKind == 1 || curveKind == kCurveTriLinear ||
                               curveKind == kCurveNonLinear;
        plan.Series.push_back({LangText("Results", "ChartJoint"), kGreen, 2, false, true, pointsOf(store, curve)});
        plan.Series.push_back({LangText("Results", "ChartRigidBound"), kPurple, 1, false, true,
                               pointsOf(store, stiffness ? TCurveStore::kStiffnessBound1 : TCurveStore::kStrengthBound1)});
        plan.Series.push_back({LangText("Results", "ChartPinnedBound"), kRed, 1, false, true,
                               pointsOf(store, stiffness ? TCurveStore::kStiffnessBound2 : TCurveStore::kStrengthBound2)});
        plan.FootTitle = RotationAxisTitle();
        plan.TopTitle = MomentAxisTitle;
        plan.LegendTopPercent = 70;
    }
    if (!researchJointId.empty())
        plan.TopTitle = std::string(55, ' ') + researchJointId + "\n" + plan.TopTitle;
    // A series without points (the interaction diagram outside research mode) names
    // nothing the reader can find on the chart.
    for (auto& s : plan.Series)
        if (s.Data.empty())
            s.InLegend = false;

    double minX = 1e10, maxX = -1e10, minY = 1e10, maxY = -1e10;
    for (const auto& s : plan.Series)
        for (const TCurvePoint& p : s.Data) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
    if (mn && maxX >= minX) {
        plan.Labels.push_back({LangText("Results", "Compression"), 0.2 * maxX, 0.9 * maxY});
        plan.Labels.push_back({LangText("Results", "Tension"), 0.2 * maxX, 0.9 * minY});
    }
    plan.Bottom = axisAround(minX, maxX);
    plan.Left = axisAround(minY, maxY);
    if (mn) {
        plan.Series.push_back({"", Qt::black, 2, false, false, {{plan.Bottom.Min, 0.0}, {plan.Bottom.Max, 0.0}}});
        plan.Series.push_back({"", Qt::black, 2, false, false, {{0.0, plan.Left.Min}, {0.0, plan.Left.Max}}});
        // The axis drawn through the origin stands for the axis line at the edge.
        if (plan.Bottom.ZeroPercent >= 0)
            plan.Bottom.LineVisible = false;
        if (plan.Left.ZeroPercent >= 0)
            plan.Left.LineVisible = false;
    } else {
        plan.Bottom.ZeroPercent = plan.Left.ZeroPercent = -1;
    }
    return plan;
}

namespace {

/// The first and last multiple of the interval on the axis, as indices of the interval.
std::pair<double, double> labelledMultiples(const TChartAxisPlan& a)
{
    const double hair = 1e-9 * a.TickInterval;
    return {std::ceil((a.Min - hair) / a.TickInterval), std::floor((a.Max + hair) / a.TickInterval)};
}

/// The axis at `interval`: its ends out to the interval's multiples that hold it.
TChartAxisPlan atInterval(const TChartAxisPlan& axis, double interval)
{
    TChartAxisPlan a = axis;
    const double hair = 1e-9 * interval;
    a.TickInterval = interval;
    a.Min = std::floor((axis.Min + hair) / interval) * interval;
    a.Max = std::ceil((axis.Max - hair) / interval) * interval;
    a.LabelDecimals = StepDecimals(interval);
    if (axis.ZeroPercent >= 0)
        a.ZeroPercent = static_cast<int>(-a.Min * 100.0 / (a.Max - a.Min));
    return a;
}

}  // namespace

std::vector<std::string> AxisPlanLabels(const TChartAxisPlan& axis)
{
    std::vector<std::string> texts;
    if (!(axis.TickInterval > 0.0) || !std::isfinite(axis.Min) || !std::isfinite(axis.Max))
        return texts;
    const auto [first, last] = labelledMultiples(axis);
    constexpr double kMostLabels = 1000;  // far beyond any chart's room
    if (!(last >= first) || last - first > kMostLabels)
        return texts;
    for (double i = first; i <= last; ++i)
        texts.push_back(WithScreenSeparator(zub::formatFixed(i == 0.0 ? 0.0 : i * axis.TickInterval,
                                                             axis.LabelDecimals)));
    return texts;
}

TChartAxisPlan FitAxisToRoom(const TChartAxisPlan& axis, double room, double gap,
                             const std::function<double(const std::string&)>& extent)
{
    if (!(axis.TickInterval > 0.0) || !std::isfinite(axis.TickInterval) || !(room > 0.0) ||
        !(axis.Max > axis.Min))
        return axis;
    // Each label has the room over the number of labels: the chart cuts a label
    // longer than its share, and two cut labels read alike ("0.00..." twice).
    const auto fits = [&](const TChartAxisPlan& a) {
        const std::vector<std::string> texts = AxisPlanLabels(a);
        if (texts.empty())
            return false;
        const double share = room / static_cast<double>(texts.size());
        return std::all_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return extent(t) + gap <= share; });
    };
    if (fits(axis))
        return axis;
    // The even intervals above the plan's that are whole multiples of it, so that every
    // label left stands on a tick the plan had: 2.5 goes to 5, 10, 25; 2 to 10, 20.
    // An axis across 0 keeps 0 and its two ends, another its two ends.
    const double fewest = axis.Min < 0.0 && axis.Max > 0.0 ? 3.0 : 2.0;
    const double base = axis.TickInterval;
    double power = std::pow(10.0, std::floor(std::log10(base)));
    TChartAxisPlan last = axis;
    for (int decade = 0; decade < 30; ++decade, power *= 10.0)
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double interval = m * power;
            const double times = interval / base;
            if (times < 1.5 || std::fabs(times - std::round(times)) > 1e-5 * times)
                continue;
            last = atInterval(axis, interval);
            const auto [first, end] = labelledMultiples(last);
            if (fits(last) || end - first + 1.0 <= fewest)
                return last;
        }
    return last;
}

double LeastAxisRoom(const TChartAxisPlan& axis, double gap,
                     const std::function<double(const std::string&)>& extent)
{
    // The fewest labels the axis comes to, each with its share.
    const TChartAxisPlan fewest = FitAxisToRoom(axis, 1e-9, gap, extent);
    const std::vector<std::string> texts = AxisPlanLabels(fewest);
    double widest = 0.0;
    for (const std::string& t : texts)
        widest = std::max(widest, extent(t));
    return static_cast<double>(texts.size()) * (widest + gap);
}
