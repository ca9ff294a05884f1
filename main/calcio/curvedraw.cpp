/*
 * Paints the moment-rotation diagram with Qt. CurveLines picks which series of the curve store are
 * drawn, in which pen and under which legend text; DrawCurves draws the grid, those lines and
 * their legend inside the inner box; DrawCurveAxes then writes titles and tick labels around that
 * box, on a painter whose origin is the outer box. Every drawing reads the shared curve store and
 * takes the axes as given, so their tick fields must already be computed. Values map linearly from
 * each axis' minimum to pixels, with y flipped so larger moments sit higher, and each painting
 * function saves and restores the painter.
 */
#include "curvedraw.h"

#include "curvestore.h"
#include "pixels.h"
#include "resultstate.h"

#include "common/numtext.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

const QColor kGrid(192, 192, 192);
// The boundary lines in the colours the main window's chart gives them: the rigid one
// magenta, the pinned one red.
const QColor kRigidBound(128, 0, 128);
const QColor kPinnedBound(255, 0, 0);
// The test curve shares the rigid boundary's colour but is told apart by being solid and 2 pixels
// wide.
const QColor kTestCurve(128, 0, 128);

/// Pixels per axis step, or 0 for an axis without a range.
double pixelsPerStep(int pixels, const TAxisRange& a)
{
    // Example: 400 pixels over 0..0.02 rad with step 0.005 gives 400 * 0.005 / 0.02 = 100 pixels
    // per step; an empty or inverted range gives 0, and callers then skip that axis' grid lines
    // and labels.
    const double span = a.AxisMax - a.AxisMin;
    return span > 0.0 ? pixels * a.AxisStep / span : 0.0;
}

/// Text with its top-left corner at (x, y), as the diagram places its labels.
void textAt(QPainter& p, int x, int y, const QString& text)
{
    // drawText places text on its baseline, so adding the ascent turns y into the top edge.
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

/// The polyline of series `s` in box pixels, every point at its own place, so that a
/// boundary line or a test curve that does not start at the origin is drawn where it
/// lies; empty when the axes have no range.
QPolygon seriesPolyline(QSize box, const TCurveAxes& axes, int s)
{
    const TCurveStore& cs = CurveStore();
    const TAxisRange& r = axes(1);
    const TAxisRange& m = axes(2);
    QPolygon line;
    // Without this check an axis of no range would divide by zero below.
    if (!(r.AxisMax > r.AxisMin) || !(m.AxisMax > m.AxisMin))
        return line;
    const double px = box.width() / (r.AxisMax - r.AxisMin);   // pixels per rad
    // Example: a 300-pixel box over 0..100 kNm gives 3 pixels per kNm, so Y = 50 lands at 300 -
    // 150 = 150, the middle; points outside the range land outside the box.
    const double py = box.height() / (m.AxisMax - m.AxisMin);  // pixels per kNm
    // Store points are numbered from 1 to Count.
    for (int i = 1; i <= cs.Count(s); ++i) {
        const TCurvePoint pt = cs.Point(s, i);
        line << QPoint(NearestPixel(px * (pt.X - r.AxisMin)),
                       box.height() - NearestPixel(py * (pt.Y - m.AxisMin)));
    }
    return line;
}

QPen linePen(const TCurveLine& l)
{
    return QPen(l.Colour, l.Width, l.Style);
}

std::string legendText(const char* section, const char* key)
{
    return LangText(section, key);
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
    const QPolygon line = seriesPolyline(box, axes, s);
    if (line.isEmpty())
        return;
    p.save();
    // Points beyond the axes map outside the box, so the clip keeps them off the labels around it,
    // and it narrows rather than replaces any clip already set.
    p.setClipRect(QRect(QPoint(0, 0), box), Qt::IntersectClip);
    // A polyline of one point draws nothing, so a lone point is drawn as such.
    if (line.size() == 1)
        p.drawPoint(line[0]);
    else
        p.drawPolyline(line);
    p.restore();
}

std::vector<TCurveLine> CurveLines(int kind)
{
    std::vector<TCurveLine> lines;
    const TCurveStore& cs = CurveStore();
    // Without series 1 there is no diagram at all, so no boundary or test line is listed either.
    if (cs.Empty(TCurveStore::kBiLinear))
        return lines;
    const std::string rigid = legendText("Results", "ChartRigidBound");
    const std::string pinned = legendText("Results", "ChartPinnedBound");
    struct Curve {
        int series;
        QColor colour;
        std::string text;
        int bound1, bound2;
    };
    std::vector<Curve> curves;
    const std::string joint = legendText("Results", "ChartJoint");
    // Procedure 1 pairs the joint's curve with the stiffness boundaries, procedure 2 with the
    // strength ones; any other kind follows the user's curve choice.
    if (kind == 1) {
        curves.push_back({TCurveStore::kBiLinear, BiLinearColour, joint, TCurveStore::kStiffnessBound1,
                          TCurveStore::kStiffnessBound2});
    } else if (kind == 2) {
        curves.push_back({TCurveStore::kBiLinear, BiLinearColour, joint, TCurveStore::kStrengthBound1,
                          TCurveStore::kStrengthBound2});
    } else {
        if (CurveChoice.BiLinear)
            curves.push_back({TCurveStore::kBiLinear, BiLinearColour, legendText("Curves", "LegendBiLinear"),
                              TCurveStore::kStrengthBound1, TCurveStore::kStrengthBound2});
        if (CurveChoice.TriLinear)
            curves.push_back({TCurveStore::kTriLinear, TriLinearColour, legendText("Curves", "LegendTriLinear"),
                              TCurveStore::kStiffnessBound1, TCurveStore::kStiffnessBound2});
        if (CurveChoice.NonLinear)
            curves.push_back({TCurveStore::kNonLinear, NonLinearColour, legendText("Curves", "LegendNonLinear"),
                              TCurveStore::kStiffnessBound1, TCurveStore::kStiffnessBound2});
    }
    // Two pairs of boundary lines on one diagram are told apart by the curve each
    // belongs to, and by their dashes: the second pair dash-dotted.
    bool twoPairs = false;
    // Two pairs appear when any chosen curve uses other boundaries than the first, e.g. the
    // bilinear curve (strength) with the trilinear one (stiffness).
    for (const Curve& c : curves)
        twoPairs = twoPairs || (c.bound1 != curves.front().bound1);
    // A boundary pair shared by the trilinear and nonlinear curves is listed once, under the first
    // curve that adds it.
    const auto drawn = [&lines](int s) {
        for (const TCurveLine& l : lines)
            if (l.Series == s)
                return true;
        return false;
    };
    const auto add = [&](int s, const QColor& colour, int width, Qt::PenStyle style, const std::string& text) {
        if (!cs.Empty(s) && !drawn(s))
            lines.push_back({s, colour, width, style, text});
    };
    for (const Curve& c : curves) {
        add(c.series, c.colour, 2, Qt::SolidLine, c.text);
        // The multiple-curve view shows the curves alone, without boundary lines.
        if (MultipleCurveView)
            continue;
        // The curve's name is appended to the boundary texts only when two pairs need telling
        // apart.
        const std::string of = twoPairs ? " (" + c.text + ")" : std::string();
        const Qt::PenStyle dash = c.bound1 == curves.front().bound1 ? Qt::DashLine : Qt::DashDotLine;
        add(c.bound1, kRigidBound, 1, dash, rigid + of);
        add(c.bound2, kPinnedBound, 1, dash, pinned + of);
    }
    const TResultSource& src = ResultSource();
    // The test curve is listed only in research mode for a working joint marked for comparison.
    if (src.ResearchMode && src.WorkingJoint && src.WorkingJoint->CompareTst)
        add(TCurveStore::kTestCurve, kTestCurve, 2, Qt::SolidLine, legendText("Curves", "LegendTest"));
    return lines;
}

void DrawCurves(QPainter& p, QSize box, int kind, const TCurveAxes& axes)
{
    if (CurveStore().Empty(TCurveStore::kBiLinear))
        return;
    const std::vector<TCurveLine> lines = CurveLines(kind);
    // Grid first, lines over it, legend last, so the legend's white box covers any line under it.
    DrawCurveGrid(p, box, axes);
    p.save();
    for (const TCurveLine& l : lines) {
        p.setPen(linePen(l));
        DrawCurveSeries(p, box, axes, l.Series);
    }
    p.restore();
    DrawCurveLegend(p, box, axes, lines);
}

QRect DrawCurveLegend(QPainter& p, QSize box, const TCurveAxes& axes,
                      const std::vector<TCurveLine>& lines)
{
    if (lines.empty())
        return {};
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    // At least 2 pixels, so a tiny font still leaves a margin.
    const int pad = std::max(2, h / 3);
    // The pen sample is three "X" widths long.
    const int sample = 3 * fm.horizontalAdvance(QLatin1Char('X'));
    int textWidth = 0;
    for (const TCurveLine& l : lines)
        textWidth = std::max(textWidth, fm.horizontalAdvance(FromWin1252(l.Text)));
    const QSize size(pad + sample + pad + textWidth + pad, pad + int(lines.size()) * h + pad);
    const int gap = pad;

    // The corner whose legend crosses the fewest lines, in this order of preference.
    const QRect corners[] = {
        QRect(QPoint(box.width() - gap - size.width(), gap), size),
        QRect(QPoint(box.width() - gap - size.width(), box.height() - gap - size.height()), size),
        QRect(QPoint(gap, gap), size),
        QRect(QPoint(gap, box.height() - gap - size.height()), size),
    };
    std::vector<QPainterPath> strokes;
    for (const TCurveLine& l : lines) {
        const QPolygon line = seriesPolyline(box, axes, l.Series);
        QPainterPath path;
        path.addPolygon(QPolygonF(line));
        QPainterPathStroker stroker;
        // Each line is widened by 2 pixels beyond its pen, so a line just grazing a corner still
        // counts as crossed.
        stroker.setWidth(l.Width + 2);
        strokes.push_back(stroker.createStroke(path));
    }
    QRect place = corners[0];
    int fewest = -1;
    for (const QRect& c : corners) {
        int crossed = 0;
        for (const QPainterPath& stroke : strokes)
            crossed += stroke.intersects(QRectF(c)) ? 1 : 0;
        // The strict comparison keeps the earlier corner on a tie, so top right wins whenever all
        // corners cross equally many lines.
        if (fewest < 0 || crossed < fewest) {
            fewest = crossed;
            place = c;
        }
    }

    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Shrunk by one pixel so the 1-pixel frame falls inside the returned rectangle.
    p.drawRect(place.adjusted(0, 0, -1, -1));
    int y = place.top() + pad;
    for (const TCurveLine& l : lines) {
        // The pen sample is drawn at the vertical middle of its text line.
        const int mid = y + h / 2;
        p.setPen(linePen(l));
        p.drawLine(place.left() + pad, mid, place.left() + pad + sample, mid);
        p.setPen(Qt::black);
        textAt(p, place.left() + pad + sample + pad, y, FromWin1252(l.Text));
        y += h;
    }
    p.restore();
    return place;
}

QRect CurveInnerBox(QSize outer, const QFont& font)
{
    const QFontMetrics fm(font);
    // Pass the font the painter will use, since DrawCurveAxes measures the same "XXXX" with the
    // painter's metrics and the margins must hold its labels.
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

    const QString phi = FromWin1252(RotationAxisTitle());
    // The rotation title is right-aligned with the box, two text heights below its bottom edge.
    textAt(p, inner.left() + inner.width() - fm.horizontalAdvance(phi),
           inner.top() + inner.height() + 2 * h, phi);
    if (sx > 0.0 && r.TickCount > 0) {
        // About 1.5 label widths apart, and never closer than the widest label (the
        // one of the largest value, at an end) with a gap.
        const int decimals = StepDecimals(r.AxisStep, kRotationLabelDecimals);
        // The largest magnitude lies at an end, so only the first and last labels are measured.
        const int widest = std::max(fm.horizontalAdvance(QString::fromStdString(AxisTickText(r, 0, decimals))),
                                    fm.horizontalAdvance(
                                        QString::fromStdString(AxisTickText(r, r.TickCount - 1, decimals))));
        // Example: w = 40 and widest = 50 give max(60, 50 + 10) = 60 pixels between labels.
        const double spacing = std::max(1.5 * w, widest + w / 4.0);
        for (const TAxisLabel& l : AxisLabels(r, sx, spacing, kRotationLabelDecimals)) {
            const QString text = QString::fromStdString(l.Text);
            // Centred under its grid line.
            const int x = inner.left() + NearestPixel((r.FirstTick - r.MinInSteps + l.Tick) * sx -
                                                      fm.horizontalAdvance(text) / 2.0);
            textAt(p, x, inner.top() + inner.height() + NearestPixel(h / 2.0), text);
        }
    }
    // The moment title sits two text heights above the box, left-aligned with it.
    textAt(p, inner.left(), inner.top() - 2 * h, QString::fromLatin1(MomentAxisTitle));
    if (sy > 0.0 && m.TickCount > 0) {
        // Moment labels stack vertically, so their spacing depends on text height rather than
        // width.
        for (const TAxisLabel& l : AxisLabels(m, sy, 1.5 * h, kMomentLabelDecimals)) {
            const int y = inner.top() + inner.height() - NearestPixel((m.FirstTick - m.MinInSteps + l.Tick) * sy);
            // Set a quarter "XXXX" width from the outer left edge, moved up half a text height so
            // the label centres on its grid line.
            textAt(p, NearestPixel(w / 4.0), y - NearestPixel(h / 2.0), QString::fromStdString(l.Text));
        }
    }
    p.restore();
}
