#include "curvedraw.h"

#include "curvestore.h"
#include "pixels.h"
#include "resultstate.h"

#include "common/numtext.h"
#include "model/jointdata.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

const QColor kGrid(192, 192, 192);
const QColor kGreyBound(128, 128, 128);
const QColor kTestCurve(128, 0, 128);

/// Pixels per axis step, or 0 for an axis without a range.
double pixelsPerStep(int pixels, const TAxisRange& a)
{
    const double span = a.AxisMax - a.AxisMin;
    return span > 0.0 ? pixels * a.AxisStep / span : 0.0;
}

/// Text with its top-left corner at (x, y), as the diagram places its labels.
void textAt(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

void curve(QPainter& p, QSize box, const TCurveAxes& axes, int s, const QColor& colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine));
    DrawCurveSeries(p, box, axes, s);
}

void bounds(QPainter& p, QSize box, const TCurveAxes& axes, int s1, int s2, const QColor& colour)
{
    if (MultipleCurveView)
        return;
    p.setPen(QPen(colour, 1, Qt::DashLine));
    DrawCurveSeries(p, box, axes, s1);
    DrawCurveSeries(p, box, axes, s2);
}

}  // namespace

void DrawCurveGrid(QPainter& p, QSize box, const TCurveAxes& axes)
{
    const int W = box.width(), H = box.height();
    const TAxisRange& r = axes(1);
    const TAxisRange& m = axes(2);
    const double sx = pixelsPerStep(W, r);
    const double sy = pixelsPerStep(H, m);
    p.save();
    p.setPen(QPen(kGrid, 1));
    if (sx > 0.0)
        for (int k = 0; k < r.TickCount; ++k) {
            const int x = NearestPixel(sx * (r.FirstTick - r.MinInSteps + k));
            p.drawLine(x, 0, x, H);
        }
    if (sy > 0.0)
        for (int k = 0; k < m.TickCount; ++k) {
            const int y = H - NearestPixel(sy * (m.FirstTick - m.MinInSteps + k));
            p.drawLine(0, y, W, y);
        }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
    p.restore();
}

void DrawCurveSeries(QPainter& p, QSize box, const TCurveAxes& axes, int s)
{
    const TCurveStore& cs = CurveStore();
    const int n = cs.Count(s);
    if (n == 0)
        return;
    const TAxisRange& r = axes(1);
    const TAxisRange& m = axes(2);
    if (!(r.AxisMax > r.AxisMin) || !(m.AxisMax > m.AxisMin))
        return;
    const double px = box.width() / (r.AxisMax - r.AxisMin);   // pixels per rad
    const double py = box.height() / (m.AxisMax - m.AxisMin);  // pixels per kNm
    // Every point at its own place, so that a boundary line or a test curve that does
    // not start at the origin is drawn where it lies.
    QPolygon line;
    for (int i = 1; i <= n; ++i) {
        const TCurvePoint pt = cs.Point(s, i);
        line << QPoint(NearestPixel(px * (pt.X - r.AxisMin)),
                       box.height() - NearestPixel(py * (pt.Y - m.AxisMin)));
    }
    p.save();
    p.setClipRect(QRect(QPoint(0, 0), box), Qt::IntersectClip);
    if (n == 1)
        p.drawPoint(line[0]);
    else
        p.drawPolyline(line);
    p.restore();
}

void DrawCurves(QPainter& p, QSize box, int kind, const TCurveAxes& axes)
{
    if (CurveStore().Empty(TCurveStore::kBiLinear))
        return;
    DrawCurveGrid(p, box, axes);
    p.save();
    if (kind == 1) {
        curve(p, box, axes, TCurveStore::kBiLinear, BiLinearColour);
        bounds(p, box, axes, TCurveStore::kStiffnessBound1, TCurveStore::kStiffnessBound2, kGreyBound);
    } else if (kind == 2) {
        curve(p, box, axes, TCurveStore::kBiLinear, BiLinearColour);
        bounds(p, box, axes, TCurveStore::kStrengthBound1, TCurveStore::kStrengthBound2, kGreyBound);
    } else {
        if (CurveChoice.BiLinear) {
            curve(p, box, axes, TCurveStore::kBiLinear, BiLinearColour);
            bounds(p, box, axes, TCurveStore::kStrengthBound1, TCurveStore::kStrengthBound2, kGreyBound);
        }
        if (CurveChoice.TriLinear) {
            curve(p, box, axes, TCurveStore::kTriLinear, TriLinearColour);
            bounds(p, box, axes, TCurveStore::kStiffnessBound1, TCurveStore::kStiffnessBound2, Qt::black);
        }
        if (CurveChoice.NonLinear) {
            curve(p, box, axes, TCurveStore::kNonLinear, NonLinearColour);
            bounds(p, box, axes, TCurveStore::kStiffnessBound1, TCurveStore::kStiffnessBound2, Qt::black);
        }
    }
    const TResultSource& src = ResultSource();
    if (src.ResearchMode && src.WorkingJoint && src.WorkingJoint->CompareTst)
        curve(p, box, axes, TCurveStore::kTestCurve, kTestCurve);
    p.restore();
}

QRect CurveInnerBox(QSize outer, const QFont& font)
{
    const QFontMetrics fm(font);
    const TBoxRect r = LayoutCurveBoxes(outer.width(), outer.height(),
                                        fm.horizontalAdvance("XXXX"), fm.height());
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

void DrawCurveAxes(QPainter& p, QRect inner, const TCurveAxes& axes)
{
    if (CurveStore().Empty(TCurveStore::kBiLinear))
        return;
    const QFontMetrics fm = p.fontMetrics();
    const int w = fm.horizontalAdvance("XXXX");
    const int h = fm.height();
    const TAxisRange& r = axes(1);
    const TAxisRange& m = axes(2);
    const double sx = pixelsPerStep(inner.width(), r);
    const double sy = pixelsPerStep(inner.height(), m);
    p.save();
    p.setPen(Qt::black);

    const QString phi = QStringLiteral("Phi [rad]");
    textAt(p, inner.left() + inner.width() - fm.horizontalAdvance(phi),
           inner.top() + inner.height() + 2 * h, phi);
    if (sx > 0.0 && r.TickCount > 0) {
        // Every k-th tick, so that the labels keep about 1.5 label widths apart.
        const int k = std::max(1, NearestPixel(3.0 * w / (2.0 * sx) + 1.0));
        for (int j = 0; j <= (r.TickCount - 1) / k; ++j) {
            const double value = (r.FirstTick + k * j) * r.AxisStep;
            const int x = inner.left() +
                          NearestPixel((r.FirstTick - r.MinInSteps + k * j) * sx - w / 2.0);
            textAt(p, x, inner.top() + inner.height() + NearestPixel(h / 2.0),
                   QString::fromStdString(zub::formatFixed(value, 3)));
        }
    }
    textAt(p, inner.left(), inner.top() - 2 * h, QStringLiteral("M [kNm]"));
    if (sy > 0.0 && m.TickCount > 0) {
        const int k = std::max(1, NearestPixel(3.0 * h / (2.0 * sy) + 1.0));
        for (int j = 0; j <= (m.TickCount - 1) / k; ++j) {
            const double value = (m.FirstTick + k * j) * m.AxisStep;
            const int y = inner.top() + inner.height() -
                          NearestPixel((m.FirstTick - m.MinInSteps + k * j) * sy);
            textAt(p, NearestPixel(w / 4.0), y - NearestPixel(h / 2.0),
                   QString::fromStdString(zub::formatFixed(value, 1)));
        }
    }
    p.restore();
}
