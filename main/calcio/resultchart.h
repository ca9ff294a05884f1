// The result chart (Qt Charts): the moment-rotation curve of a moment view or the M-N
// interaction diagram, filled from the curve store by the chart plan. In the
// interaction view the chart is also saved as "MN.svg" in the per-user cache folder,
// where the printed reports take it from.
#pragma once

#include "chartplan.h"

#include "common/files.h"

#include <QSize>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QWidget;
QT_END_NAMESPACE

/// A chart view for the curve pane or the curves window, filling `parent`.
QChartView* CreateResultChart(QWidget* parent);

/// Fills `chart` for view 0/1/2 and the curve kind from the program's curve store
/// (replacing what it held) and returns the plan it applied. The interaction view
/// writes "MN.svg".
TChartPlan DrawMNInteraction(QChart* chart, int view, int curveKind);

/// Applies a plan to a chart. Whenever the chart's plot area changes, each axis shows
/// as many of its labels as the room holds whole (`FitAxisToRoom`).
void ApplyChartPlan(QChart* chart, const TChartPlan& plan);

/// The least size of a view of the chart (as the last plan drew it) at which each
/// axis still shows its fewest labels whole, measured on the chart as laid out; empty
/// before a plan is applied and the chart laid out (`QChart::plotAreaChanged`). A pane
/// that shows the chart is kept at least so large.
QSize ResultChartLeastSize(QChart* chart);

/// Renders the chart into an SVG file of its size (600 x 400 when it has none yet),
/// whole or not at all. A file the user named is written through a link
/// (`Links::WriteThrough`); the program's own picture is not (`Links::Refuse`); what
/// is no regular file is never replaced. False, with errno telling why, when the file
/// cannot be written.
bool SaveChartSvg(QChart* chart, const QString& path, zub::Links links);

/// The path of the interaction chart's picture for the reports.
QString InteractionChartPath();
