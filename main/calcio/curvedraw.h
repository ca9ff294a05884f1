// The moment-rotation diagram drawn by the program itself: a grid on the axis ticks,
// the curves of the chosen kinds with their dashed classification boundary lines, and
// around it the axis titles and tick labels. Paints on any QPainter (widget, image,
// printer); the box is the painter's area from (0, 0).
#pragma once

#include "curveaxes.h"

#include <QRect>
#include <QSize>

class QPainter;

/// Light grey lines on the ticks of both axes and a black frame around the box.
void DrawCurveGrid(QPainter& p, QSize box, const TCurveAxes& axes);

/// Series `s` of the curve store as a polyline in the painter's current pen.
void DrawCurveSeries(QPainter& p, QSize box, const TCurveAxes& axes, int s);

/// The grid and the curves for design procedure `kind` (1, 2 or 3) as the curve
/// choice and the multiple-curve view say; nothing when series 1 is empty.
void DrawCurves(QPainter& p, QSize box, int kind, const TCurveAxes& axes);

/// Axis titles and tick labels around the inner box `inner`, on a painter whose origin
/// is the outer box; nothing when series 1 is empty.
void DrawCurveAxes(QPainter& p, QRect inner, const TCurveAxes& axes);

/// The inner box's place in an outer box of `outer` size for the painter's font.
QRect CurveInnerBox(QSize outer, const class QFont& font);
