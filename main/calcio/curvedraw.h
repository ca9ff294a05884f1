// The moment-rotation diagram drawn by the program itself: a grid on the axis ticks,
// the curves of the chosen kinds with their dashed classification boundary lines, and
// around it the axis titles and tick labels. Paints on any QPainter (widget, image,
// printer); the box is the painter's area from (0, 0).
#pragma once

#include "curveaxes.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

class QPainter;

/// Light grey lines on the ticks of both axes and a black frame around the box.
void DrawCurveGrid(QPainter& p, QSize box, const TCurveAxes& axes);

/// Series `s` of the curve store as a polyline in the painter's current pen.
void DrawCurveSeries(QPainter& p, QSize box, const TCurveAxes& axes, int s);

/// One line of the diagram: a series of the curve store in its pen, and what the
/// legend calls it (Windows-1252, from the screen language).
struct TCurveLine {
    int Series = 0;
    QColor Colour;
    int Width = 1;                    //!< pixels
    Qt::PenStyle Style = Qt::SolidLine;
    std::string Text;
};

/// The lines of design procedure `kind` (1, 2 or 3) in the order they are drawn, as
/// the curve choice and the multiple-curve view say: each curve (solid, 2 pixels) with
/// its two classification boundary lines (dashed, 1 pixel; a pair that two curves share
/// once), and in research mode the test curve. Lines of empty series are left out;
/// nothing when series 1 is empty.
std::vector<TCurveLine> CurveLines(int kind);

/// The grid, the lines of `CurveLines`(kind) and their legend; nothing when series 1
/// is empty.
void DrawCurves(QPainter& p, QSize box, int kind, const TCurveAxes& axes);

/// The legend of `lines`: a framed white box holding a sample of each line's pen beside
/// its text, in the corner of the box where it hides the fewest lines (top right first).
/// Returns the box's rectangle (empty without lines).
QRect DrawCurveLegend(QPainter& p, QSize box, const TCurveAxes& axes,
                      const std::vector<TCurveLine>& lines);

/// Axis titles and tick labels around the inner box `inner`, on a painter whose origin
/// is the outer box; nothing when series 1 is empty.
void DrawCurveAxes(QPainter& p, QRect inner, const TCurveAxes& axes);

/// The inner box's place in an outer box of `outer` size for the painter's font.
QRect CurveInnerBox(QSize outer, const class QFont& font);
