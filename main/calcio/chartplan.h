// What the result chart shows, as plain data: the series of the view with their
// titles, colours and points, the text labels, the axis ranges and ticks and where the
// axes cross. The chart widget (resultchart.h) only applies it.
//
// Moment views (0, 1): the moment-rotation curve of the curve kind with its two
// classification boundary lines. Interaction view (2): the interaction diagram, the
// two code curves, the load cases and the axes through the origin.
#pragma once

#include "curvestore.h"

#include <QColor>

#include <functional>
#include <string>
#include <vector>

struct TChartSeriesPlan {
    std::string Title;
    QColor Colour;
    int Width = 1;           //!< line width in pixels
    bool Points = false;     //!< drawn as point marks (the load cases), not as a line
    bool InLegend = true;
    std::vector<TCurvePoint> Data;
};

struct TChartLabelPlan {
    std::string Text;  //!< Windows-1252, as the language file gives it
    double X = 0.0, Y = 0.0;
};

struct TChartAxisPlan {
    double Min = 0.0, Max = 1.0;
    double TickInterval = 0.1;  //!< distance of the labelled ticks
    int LabelDecimals = 1;      //!< those the interval needs: each label names its tick
    bool LineVisible = true;
    /// Where the other axis crosses this one, in percent of this axis from its minimum,
    /// when this axis spans 0; -1 when it does not.
    int ZeroPercent = -1;
};

struct TChartPlan {
    int View = 0;
    std::vector<TChartSeriesPlan> Series;
    std::vector<TChartLabelPlan> Labels;
    TChartAxisPlan Bottom, Left;
    std::string FootTitle;  //!< right-aligned under the chart
    std::string TopTitle;   //!< left-aligned above it
    int LegendTopPercent = 70;
};

/// The plan for view 0/1/2 and curve kind (1..5, 0 as 3) from the curve store;
/// `researchJointId`, when not empty, heads the top title in research mode.
TChartPlan BuildChartPlan(int view, int curveKind, const TCurveStore& store,
                          const std::string& researchJointId);

/// The texts of an axis' labels as the chart shows them, from `Min` to `Max` by the
/// interval, to `LabelDecimals` decimals with the screen's decimal sign.
std::vector<std::string> AxisPlanLabels(const TChartAxisPlan& axis);

/// The axis as a chart `room` pixels long shows it with every label whole and apart:
/// the plan's interval where each label's extent along the axis (`extent`: a label's
/// width on a horizontal axis, its height on a vertical one) and `gap` fit the share of
/// the room each label has; else the least even multiple of it (2, 2.5, 5 or 10 times
/// a power of ten) at which they fit, its ends out to that interval's multiples, its
/// decimals those the interval needs. Never fewer than two labels: the two ends.
TChartAxisPlan FitAxisToRoom(const TChartAxisPlan& axis, double room, double gap,
                             const std::function<double(const std::string&)>& extent);

/// The least room along the axis at which `FitAxisToRoom` shows every label whole: its
/// fewest labels, each with its extent and the gap.
double LeastAxisRoom(const TChartAxisPlan& axis, double gap,
                     const std::function<double(const std::string&)>& extent);
