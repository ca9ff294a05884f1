#include "drawing2d.h"

#include "colourprofiles.h"
#include "drawslots.h"
#include "elementbuilder.h"
#include "elementlist.h"
#include "elementmesh.h"

#include "model/boltdata.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/plate.h"

#include "common/rounding.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <vector>
#include <cmath>
#include <numbers>

TDrawTransform DrawTransform;

namespace {

constexpr double pi = std::numbers::pi;

double RoundPixel(double v) { return zub::RoundHalfEven(v); }

QColor ToQColor(TColor c) { return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)); }

/// Placement of one element: the cross-section point (u, v) at axial position w turned
/// into a joint point by roll, tilt and turn, then moved to the element's origin.
class Placement {
public:
    explicit Placement(const StBeschR& e) : origin_(e.Origin)
    {
        const double dx = e.Axis[0], dy = e.Axis[1], dz = e.Axis[2];
        length_ = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double A = -std::atan2(dx, dz);                      // turn about y
        const double B = std::atan2(dy, std::sqrt(dx * dx + dz * dz));  // tilt about x
        const double R = e.Roll * pi / 180.0;
        cA = std::cos(A), sA = std::sin(A), cB = std::cos(B), sB = std::sin(B);
        cR = std::cos(R), sR = std::sin(R);
    }
    double Length() const { return length_; }
    std::array<double, 3> Point(double u, double v, double w) const
    {
        const double u1 = u * cR - v * sR, v1 = u * sR + v * cR;
        const double v2 = v1 * cB + w * sB, w2 = -v1 * sB + w * cB;
        const double w3 = w2 * cA + u1 * sA, u3 = -w2 * sA + u1 * cA;
        return {origin_[0] + u3, origin_[1] + v2, origin_[2] + w3};
    }

private:
    std::array<double, 3> origin_;
    double length_ = 0;
    double cA = 1, sA = 0, cB = 1, sB = 0, cR = 1, sR = 0;
};

class Drawing2D {
public:
    Drawing2D(QPainter& painter, const TJointData& joint, const QColor& background)
        : p(painter), j(joint), g(joint, ElementList), background(background)
    {
    }

    void Draw(int W, int H);

private:
    QPainter& p;
    const TJointData& j;
    TElementBuilder g;  // the joint's dimensions as drawn
    QColor background;
    bool meta = false;
    int viewKind = 1;
    std::string viewName;
    double t = 25;       // text size [drawing mm]
    double f = 10;       // unit of margins and dimension texts
    double labelOffset = 0;
    TMesh mesh;

    QPointF Screen(double u, double v) const { return DrawingToScreen(u, v); }
    QPointF Project(const std::array<double, 3>& q) const
    {
        return Screen(viewKind == 1 ? q[0] : q[2], q[1]);
    }
    void ProjectElement(StBeschR& e, int code);
    void Text(const std::string& text, int align, bool underline, double x, double y, double size);
    /// The height of a text of `size` as drawn [drawing mm]: on screen never below the
    /// least readable height.
    double TextHeight(double size) const
    {
        return meta || !(DrawTransform.scale > 0) ? size : std::max(size, kLeastScreenTextPixels / DrawTransform.scale);
    }
    void Label(const std::string& text, double x1, double y1, double x2, double y2);
    void LabelElement(const StBeschR& e);
    QColor TextBackground() const { return meta ? QColor(Qt::white) : background; }
};

void Drawing2D::ProjectElement(StBeschR& e, int code)
{
    if (code <= 0 || code > 4)
        return;
    if (e.Kind == "PSchr") {
        const double d = BoltTableSizes(e.d[1]).d;
        BuildCircleMesh(20, d / 2, true, mesh, &e.OutlineCounts);
    } else if (!BuildMesh(e, mesh)) {
        return;
    }
    const QColor fill = meta ? QColor(Qt::white) : ToQColor(ColourTable[std::clamp(e.ColourClass, 0, 10)]);
    p.setBrush(fill);
    const Placement pl(e);
    const double s6 = std::tan(e.d[6]), s7 = std::tan(e.d[7]);
    auto start = [&](int i) {
        return Project(pl.Point(mesh.OutlineX[i], mesh.OutlineY[i], s6 * mesh.OutlineY[i]));
    };
    auto end = [&](int i) {
        return Project(pl.Point(mesh.OutlineX[i], mesh.OutlineY[i], pl.Length() + s7 * mesh.OutlineY[i]));
    };
    if (code == 1) {
        QPolygonF outline;
        for (int q = 1; q <= mesh.Side[0]; ++q)
            outline << start(mesh.Side[q]);
        p.drawPolygon(outline);
        return;
    }
    const int group = code - 2;
    const int k = e.OutlineCounts[group];
    for (int i = 1; i < k; ++i) {
        const int a = e.OutlineCounts[group + 3 * i], b = e.OutlineCounts[group + 3 * (i + 1)];
        const QPointF quad[4] = {start(a), start(b), end(b), end(a)};
        p.drawPolygon(quad, 4);
    }
}

void Drawing2D::Text(const std::string& text, int align, bool underline, double x, double y,
                     double size)
{
    QFont font("Arial");
    // To scale, but on screen never below a readable height: a joint drawn whole in a
    // small window would otherwise name its parts in letters a few pixels high.
    const int scaled = int(RoundPixel(size * DrawTransform.scale));
    font.setPixelSize(std::max(meta ? 1 : kLeastScreenTextPixels, scaled));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QString s = QString::fromStdString(text);
    const double w = fm.horizontalAdvance(s), h = fm.height();
    const QPointF at = Screen(x, y);
    QRectF box;
    if (align == 1)
        box = QRectF(at.x() - w / 2, at.y() - h / 2, w, h);
    else if (align == 2)
        box = QRectF(at.x(), at.y() - h, w, h);
    else
        box = QRectF(at.x() - w, at.y() - h, w, h);
    p.fillRect(box, TextBackground());
    p.drawText(box, Qt::AlignCenter, s);
    if (underline) {
        if (align == 2)
            p.drawLine(at, at + QPointF(w, 0));
        else if (align == 3)
            p.drawLine(at, at - QPointF(w, 0));
    }
}

void Drawing2D::Label(const std::string& text, double x1, double y1, double x2, double y2)
{
    if (text.empty())
        return;
    p.drawLine(Screen(x1, y1), Screen(x2, y2));
    Text(text, x2 > x1 ? 2 : 3, true, x2, y2, t);
}

void Drawing2D::LabelElement(const StBeschR& e)
{
    const double x0 = e.Origin[0], y0 = e.Origin[1], z0 = e.Origin[2];
    const double dx = e.Axis[0], dy = e.Axis[1], dz = e.Axis[2];
    const bool elevation = viewKind == 1;
    const double h_b = g.b.h, t1_b = g.b.t1, ca = std::cos(g.a), gg = labelOffset;
    const double top = 1.2 * std::max(h_b / 2 - g.e_ep, h_b / 2);
    const std::string& k = e.Kind;
    if (k == "Column") {
        Label(e.Name, 0, 0.9 * y0, -gg, 0.95 * y0);
    } else if (k == "Beam") {
        if (elevation)
            Text(e.Name, 3, false, x0 + 0.9 * dx, -y0 - dy / 5, t);
        else
            Label(e.Name, 0, (t1_b - h_b / 2) / ca, -gg, 0.35 * (t1_b - h_b) / ca);
    } else if (k == "Platt") {
        const double to = y0 - g.b_ep / 2 - g.c.h / 2;
        if (elevation)
            Label(e.Name, x0 + dx / 2, y0 + 10, gg, to);
        else
            Label(e.Name, 0.45 * g.b_ep, y0 + 10, gg, to);
    } else if (k == "PSchr") {
        if (elevation)
            Label(e.Name, x0 + 0.8 * dx, y0 - j.ep->Bolts->Bolt.d0 / 4, gg, top);
        else
            Label(e.Name, z0, y0, -gg, h_b / 2 - g.e_ep);
    } else if (k == "fKehl") {
        const double a_f = j.ep->afb_w;
        Label(e.Name, elevation ? x0 + a_f / 2 : z0 + 0.9 * dz, y0 - t1_b - a_f / 2, gg, 0.25 * h_b);
    } else if (k == "fKehl1" || k == "wKehl") {
        const double a_w = j.ep->awb_w;
        Label(e.Name, (elevation ? x0 : z0) + a_w, y0 + dy / 6, gg, 3 * t1_b - h_b / 2);
    } else if (k == "IVout") {
        if (elevation)
            Label(e.Name, x0 + 0.4 * j.hb->l, y0 - 0.3 * j.hb->h, x0 + 0.6 * j.hb->l, y0 - j.hb->h);
    } else if (k == "Steif1" || k == "Steif2") {
        if (elevation)
            Label(e.Name, g.c.h / 2 - g.c.t1 - 0.8 * j.l_s, y0 + dy / 2, -gg, y0 - dy);
    } else if (k == "Cleat") {
        // In the elevation the cleat lies on the beam's web between its flanges: its
        // name goes below the beam on a leader, as the bolts' goes above it, and never
        // over a flange.
        if (elevation)
            Label(e.Name, x0 + dx / 5, y0 - dy / 5, gg, -top - TextHeight(t));
        else
            Label(e.Name, 0, (h_b - t1_b) / (2 * ca), gg, gg / 2);
    } else if (k == "Futter") {
        if (elevation)
            Label(e.Name, x0, h_b / 2 - g.e_ep - j.ep->Bolts->p1[0] + j.e1_bp, -gg, top);
    } else if (k == "SPlatt") {
        if (elevation)
            Label(e.Name, x0, y0, -gg, 0.1 * h_b);
    }
}

/// The pass (0, 1 or 2) in which a kind is painted, -1 when the view skips it.
int PassOf(const std::string& kind, int s, const std::string& viewName)
{
    const bool endPlate = viewName == "Endplate", member = viewName == "Beam";
    if (kind == "Column")
        return endPlate || member ? -1 : 0;
    if (kind == "Beam" || kind == "IStum" || kind == "Notche")
        return s;
    if (kind == "Platt")
        return member ? -1 : 0;
    if (kind == "PSchr" || kind == "IVout")
        return member ? -1 : s;
    if (kind == "fKehl" || kind == "fKehl1" || kind == "wKehl" || kind == "nKehl")
        return endPlate || member ? -1 : 1 - s;
    if (kind == "Steif1" || kind == "Steif2" || kind == "Cleat" || kind == "Futter" || kind == "SPlatt")
        return s;
    return -1;
}

/// In the cleat frames: whether a cleat part is shown (1), hidden (0) or not a cleat
/// part at all (-1).
int CleatPart(const StBeschR& e)
{
    if (e.Kind == "Cleat" && (e.PartCode == 6 || e.PartCode == 7))
        return e.Leg1Shown || e.Leg2Shown ? 1 : 0;
    if (e.Kind == "PSchr" && (e.PartCode == 2 || e.PartCode == 4))
        return e.Leg1Shown ? 1 : 0;
    if (e.Kind == "PSchr" && (e.PartCode == 3 || e.PartCode == 5))
        return e.Leg2Shown ? 1 : 0;
    return -1;
}

void Drawing2D::Draw(int W, int H)
{
    const int slot = std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1);
    const TDrawPanel& panel = DrawPanels[slot];
    const TViewSettings& view = ViewSettings[slot];
    viewName = panel.ViewName;
    meta = panel.IsMeta();
    if (viewName == "Column")
        return;
    if (viewName == "Endplate" && j.ep->Caption.empty())
        return;
    if (meta) {
        W = panel.MetaWidth;
        H = panel.MetaHeight;
    } else {
        p.fillRect(QRect(0, 0, W, H), background);
    }
    const bool texts = view.Texts;
    viewKind = view.ViewKind == 1 ? 1 : 2;
    double scale;
    if (meta) {
        scale = view.Zoom2D;
        t = DrawTransform.metaTextSize;
        f = DrawTransform.metaTextSize;
    } else {
        scale = std::min(W, H) / 500.0 * view.Zoom2D;
        t = 25;
        f = 10;
    }
    const double panX = viewKind == 1 ? view.ElevPanX : view.SectPanX;
    double ox = W * panX + W / 2, oy = H * view.PanY + H / 2;
    if (viewName == "Endplate") {
        const double bw = std::max(g.b.b1, g.b_ep);
        const double hh = j.hb->Present ? j.hb->h : 0.0;
        const double topEdge = std::max(g.hv / 2 - g.e_ep, g.hv / 2);
        const double bottom = std::min(g.hv / 2 - g.e_ep - g.h_ep, -g.hv / 2 - hh);
        const double height = topEdge - bottom;
        // A plate edge within the beam's depth puts the beam's depth on a second chain
        // left of the first (see DrawEndPlateDimensions): room for it on that side.
        const double plateTop = g.hv / 2 - g.e_ep, plateBottom = plateTop - g.h_ep;
        const auto withinBeam = [&](double y) { return y > -g.hv / 2 + 1e-9 && y < g.hv / 2 - 1e-9; };
        const bool depthApart = withinBeam(plateTop) || withinBeam(plateBottom);
        scale = std::min((H - 8 * f) / height, (W - (depthApart ? 12 : 8) * f) / bw);
        // Values moved out beside their neighbours take room of their own: the scale
        // leaves it (a smaller scale may move more, so twice).
        for (int round = 0; round < 2 && scale > 0; ++round) {
            const double room = EndPlateChainsRoom(j, scale, int(f));
            if (room <= 0 && round == 0)
                break;
            scale = std::min((H - 8 * f - room) / height, (W - (depthApart ? 12 : 8) * f) / bw);
        }
        viewKind = 2;
        if (!depthApart)
            ox -= 0.7 * f;
        // The middle of the plate and the beam together in the middle of the pane (a
        // header plate's beam reaches beyond the plate at both edges).
        oy = (topEdge + bottom) / 2 * scale + oy - f / 2;
        f /= scale;
    } else if (viewName == "Beam") {
        // The member of the tab in front, beam or supporting member, alone and to scale.
        const bool column = HighlightedComponent == 2;
        const TMember& member = column ? *j.c : *j.b;
        if (const auto figures = SectionFiguresOf(member)) {
            const QPainterPath outline = SectionSketch(*figures, QRectF(0, 0, W, H), 2 * f);
            if (outline.isEmpty())
                return;
            QColor fill = meta ? QColor(Qt::white) : QColor(Qt::gray);
            for (int i = 1; i <= ElementList.Count(); ++i)
                if (!meta && ElementList(i).Kind == (column ? "Column" : "Beam")) {
                    fill = ToQColor(ColourTable[std::clamp(ElementList(i).ColourClass, 0, 10)]);
                    break;
                }
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(Qt::black, 1.0));
            p.setBrush(fill);
            p.drawPath(outline);
            p.restore();
            return;
        }
        scale = std::min((H - 4 * f) / g.b.h, (W - 4 * f) / g.b.b1);
        viewKind = 2;
        f /= scale;
    } else if (viewName == "Cleat" && !meta) {
        // The cleat shown in the frame fills its pane: the box of its length along its
        // axis and, each way across it, its longer leg, seen in the section, centred.
        for (int i = 1; i <= ElementList.Count(); ++i) {
            const StBeschR& e = ElementList(i);
            if (e.Kind != "Cleat" || (!e.Leg1Shown && !e.Leg2Shown))
                continue;
            const double leg = std::max(e.d[1], e.d[2]);
            const bool upright = std::abs(e.Axis[1]) > std::abs(e.Axis[2]);  // a web cleat
            const double du = upright ? leg : 0.0, dv = upright ? 0.0 : leg;
            const double u0 = e.Origin[2], v0 = e.Origin[1];
            const double u1 = u0 + e.Axis[2], v1 = v0 + e.Axis[1];
            const double left = std::min(u0, u1) - du, right = std::max(u0, u1) + du;
            const double bottom = std::min(v0, v1) - dv, top = std::max(v0, v1) + dv;
            if (right - left <= 0.0 || top - bottom <= 0.0)
                break;
            scale = std::min((W - 4 * f) / (right - left), (H - 4 * f) / (top - bottom));
            if (scale <= 0.0)
                break;
            viewKind = 2;
            ox = W / 2.0 - (left + right) / 2 * scale;
            oy = H / 2.0 + (bottom + top) / 2 * scale;
            break;
        }
    }
    DrawTransform.scale = scale;
    DrawTransform.originX = ox;
    DrawTransform.originY = oy;
    labelOffset = viewKind == 1 && viewName != "Endplate" ? 0.75 * (g.c.h + g.t_ep)
                                                          : 0.75 * std::max(g.c.b1, g.b_ep);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    p.setPen(pen);
    const int s = viewKind == 1 ? 0 : 1;
    bool labelled[32] = {};
    auto labelSlot = [](const std::string& kind) {
        static const char* kinds[] = {"Column", "Beam", "Platt", "PSchr", "fKehl", "wKehl",
                                      "IVout", "Steif1", "Cleat", "Futter", "SPlatt", "IStum",
                                      "Notche", "nKehl"};
        const std::string k = kind == "fKehl1" ? "wKehl" : kind == "Steif2" ? "Steif1" : kind;
        for (int i = 0; i < int(std::size(kinds)); ++i)
            if (k == kinds[i])
                return i;
        return 31;
    };
    for (int pass = 0; pass <= 2; ++pass) {
        if (pass == 2) {
            pen.setWidthF(1.0);
            p.setPen(pen);
        }
        for (int i = 1; i <= ElementList.Count(); ++i) {
            StBeschR& e = ElementList(i);
            if (e.Name.empty())
                continue;
            const int code = viewKind == 1 ? e.ElevationCode : e.SectionCode;
            int elementPass;
            if (viewName == "Cleat") {
                const int shown = CleatPart(e);
                if (shown == 0)
                    continue;
                if (shown == 1)
                    elementPass = s;
                else if (e.Kind == "Cleat" || e.Kind == "PSchr")
                    elementPass = PassOf(e.Kind, s, viewName);
                else
                    continue;
            } else {
                elementPass = PassOf(e.Kind, s, viewName);
            }
            if (elementPass < 0)
                continue;
            if (elementPass == pass) {
                ProjectElement(e, code);
                if (e.Kind == "Platt" && viewName == "Endplate" && code > 0) {
                    DrawEndPlateDimensions(p, j, -g.b_ep / 2, e.Origin[1], f, TextBackground());
                    pen.setWidthF(2.0);
                    p.setPen(pen);
                }
            }
            if (pass == 2 && texts && viewName != "Endplate" && code > 0) {
                const int k = labelSlot(e.Kind);
                if (e.Kind == "Column" || !labelled[k]) {
                    labelled[k] = true;
                    LabelElement(e);
                }
            }
        }
    }
    p.restore();
}

/// The width of a dimension's value as drawn, in drawing units.
double DimensionTextWidth(double len, double size)
{
    const std::optional<std::string> label = DimensionLabel(len);
    if (!label)
        return 0.0;
    QFont font("Arial");
    const int pixels = std::max(1, int(RoundPixel(size * DrawTransform.scale)));
    font.setPixelSize(pixels);
    const QFontMetricsF fm(font);
    return fm.horizontalAdvance(QString::fromStdString(*label)) * size / pixels;
}

/// One text drawn for the dimension lines, centred on its point.
void CentredText(QPainter& p, const std::string& text, double x, double y, double size,
                 const QColor& textBackground)
{
    QFont font("Arial");
    font.setPixelSize(std::max(1, int(RoundPixel(size * DrawTransform.scale))));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QString s = QString::fromStdString(text);
    const double w = fm.horizontalAdvance(s), h = fm.height();
    const QPointF at = DrawingToScreen(x, y);
    const QRectF box(at.x() - w / 2, at.y() - h / 2, w, h);
    p.fillRect(box, textBackground);
    p.drawText(box, Qt::AlignCenter, s);
}

}  // namespace

std::optional<std::string> DimensionLabel(double length)
{
    // Whole numbers up to 10^15 are held exactly by a double and a long long alike.
    const double mm = RoundPixel(length);
    if (!(length >= 10.0) || !(mm < 1e15))
        return std::nullopt;
    return std::to_string(static_cast<long long>(mm));
}

QPointF DrawingToScreen(double u, double v)
{
    return QPointF(RoundPixel(DrawTransform.originX + u * DrawTransform.scale),
                   RoundPixel(DrawTransform.originY - v * DrawTransform.scale));
}

void DrawJoint2D(QPainter& painter, int width, int height, const QColor& background)
{
    if (!DrawnJoint)
        return;
    Drawing2D(painter, *DrawnJoint, background).Draw(width, height);
}

namespace {

/// The font of the dimension values, `pixels` high.
QFontMetricsF ValueMetrics(int pixels)
{
    QFont font("Arial");
    font.setPixelSize(std::max(1, pixels));
    return QFontMetricsF(font);
}

/// The bolt columns' chain across the end plate's face as the picture lays it out:
/// each link's value on the chain where it keeps clear of the values before it, else a
/// level further out, as many as it takes (a value wider than its link, as a 35 mm edge
/// distance on a small picture, ran into its neighbours: "358035"). The picture's pane
/// is tall where it is narrow: the levels go down the page. (The upright chains' values
/// stand one above the other: they take a link's height, not its width.)
struct PlateChains {
    std::vector<double> across;  //!< the links [mm], from the left
    std::vector<int> acrossLevel;
    int acrossLevels = 0;  //!< levels beyond the first
};

/// The level of each link's value of a chain across, at `scale` pixels a mm.
std::vector<int> ChainLevels(const std::vector<double>& links, double scale, int pixels)
{
    const QFontMetricsF fm = ValueMetrics(pixels);
    const double gap = pixels / 4.0;
    std::vector<std::vector<std::pair<double, double>>> placed;
    std::vector<int> levels(links.size(), 0);
    double at = 0.0;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const double centre = (at + links[i] / 2) * scale;
        at += links[i];
        const std::optional<std::string> label = DimensionLabel(links[i]);
        if (!label || !std::isfinite(centre))
            continue;
        const double size = fm.horizontalAdvance(QString::fromStdString(*label));
        const double lo = centre - size / 2 - gap / 2, hi = centre + size / 2 + gap / 2;
        std::size_t level = 0;
        for (;; ++level) {
            if (level == placed.size()) {
                placed.emplace_back();
                break;
            }
            const bool clear = std::none_of(placed[level].begin(), placed[level].end(),
                                            [&](const auto& r) { return lo < r.second && r.first < hi; });
            if (clear)
                break;
        }
        placed[level].push_back({lo, hi});
        levels[i] = static_cast<int>(level);
    }
    return levels;
}

PlateChains PlateChainsOf(const TJointData& j, double scale, int pixels)
{
    PlateChains c;
    const TPlate& ep = *j.ep;
    const TBoltData& bolts = *ep.Bolts;
    const int columns = std::clamp(bolts.n2, 0, TBoltData::MaxBolts);
    for (int k = 0; k <= columns && columns > 0; ++k)
        c.across.push_back(bolts.p2[k]);
    if (columns == 0)
        c.across.push_back(ep.b);
    c.acrossLevel = ChainLevels(c.across, scale, pixels);
    c.acrossLevels = c.acrossLevel.empty() ? 0 : *std::max_element(c.acrossLevel.begin(), c.acrossLevel.end());
    return c;
}

}  // namespace

double EndPlateChainsRoom(const TJointData& j, double scale, int pixels)
{
    if (!(j.ep && j.ep->Bolts && scale > 0))
        return 0.0;
    return PlateChainsOf(j, scale, pixels).acrossLevels * (ValueMetrics(pixels).height() + 1);
}

void DrawDimension(QPainter& p, double x1, double y1, double x2, double y2, double offset,
                   double tick, double size, const QColor& textBackground, std::optional<double> labelOffset)
{
    QPen pen = p.pen();
    pen.setWidthF(1.0);
    p.setPen(pen);
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double ux = std::cos(theta), uy = std::sin(theta);
    const double nx = -uy, ny = ux;  // to the left of A -> B
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double ax = x1 + offset * nx, ay = y1 + offset * ny;
    const double bx = x2 + offset * nx, by = y2 + offset * ny;
    auto line = [&](double xa, double ya, double xb, double yb) {
        p.drawLine(DrawingToScreen(xa, ya), DrawingToScreen(xb, yb));
    };
    line(ax - tick * ux, ay - tick * uy, bx + tick * ux, by + tick * uy);
    const double wx = std::cos(theta + pi / 4), wy = std::sin(theta + pi / 4);
    for (auto [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        line(px - tick * wx, py - tick * wy, px + tick * wx, py + tick * wy);
        line(px + 2 * tick * nx, py + 2 * tick * ny, px - 2 * tick * nx, py - 2 * tick * ny);
    }
    if (const std::optional<std::string> label = DimensionLabel(len)) {
        const double shift = labelOffset.value_or(offset) - offset;
        CentredText(p, *label, (ax + bx) / 2 + shift * nx, (ay + by) / 2 + shift * ny, size, textBackground);
    }
    pen.setWidthF(2.0);
    p.setPen(pen);
}

void DrawEndPlateDimensions(QPainter& p, const TJointData& j, double x0, double y0, double f,
                            const QColor& bg)
{
    const TPlate& ep = *j.ep;
    const TBoltData& bolts = *ep.Bolts;
    const double b_ep = ep.b, h_ep = ep.h, e_ep = ep.e;
    const double b1_b = TDrawnSection::Of(*j.b).b1;
    const double hv = TDrawnSection::Of(*j.b).h / std::cos(TDrawnSection::Of(*j.b).alpha);
    const double tick = 0.4066666666666667 * f, c = 4.0 / 3.0 * f;
    // The bolt columns' values' levels as they fall at this scale, a value's height
    // apart.
    const int pixels = std::max(1, int(RoundPixel(f * DrawTransform.scale)));
    const PlateChains chains = PlateChainsOf(j, DrawTransform.scale, pixels);
    const double toMm = f / pixels;  // a pixel in drawing mm
    const double acrossStep = (ValueMetrics(pixels).height() + 1) * toMm;
    // A chain across, `offset` above the line y (below when negative), and a chain
    // upright, `offset` to the left of the line x (to the right when negative), whatever
    // the order of the two ends; the value at `label` where given.
    auto across = [&](double xa, double xb, double y, double offset, std::optional<double> label = {}) {
        DrawDimension(p, std::min(xa, xb), y, std::max(xa, xb), y, offset, tick, f, bg, label);
    };
    auto upright = [&](double x, double ya, double yb, double offset, std::optional<double> label = {}) {
        DrawDimension(p, x, std::min(ya, yb), x, std::max(ya, yb), offset, tick, f, bg, label);
    };
    // The chains stand outside the plate and the beam's section together: a header or
    // flush plate lies within the beam's depth, and a chain along the plate's own edge
    // would cross the beam's flanges.
    const double plateTop = y0 + h_ep, beamTop = plateTop + e_ep, beamBottom = beamTop - hv;
    const double haunch = j.hb && j.hb->Present ? j.hb->h : 0.0;  // below the beam
    const double top = std::max(plateTop, beamTop), bottom = std::min(y0, beamBottom - haunch);
    const double flangeLeft = x0 + (b_ep - b1_b) / 2, flangeRight = x0 + (b_ep + b1_b) / 2;
    const double left = std::min(x0, flangeLeft), right = std::max(x0 + b_ep, flangeRight);
    across(x0, x0 + b_ep, bottom, -3 * f - chains.acrossLevels * acrossStep);
    // The beam flange on the plate: its whole width, so that no half of it reads as the
    // bolts' gauge (the bolt columns have their own chain below the plate).
    across(flangeLeft, flangeRight, top, c);
    // The overall height stands beyond the values of the rows' chain, never on them.
    double rowText = DimensionTextWidth(h_ep, f);
    for (int k = 0; k <= std::clamp(bolts.n1, 0, TBoltData::MaxBolts); ++k)
        rowText = std::max(rowText, DimensionTextWidth(bolts.p1[k], f));
    upright(right, y0, plateTop, -std::max(3 * f, c + rowText + f / 2));
    // Left: the edges of the plate and of the beam, top down, as one chain; the beam's
    // depth beyond it when the plate's edges divide it (a plate within the beam's depth).
    std::vector<double> levels = {plateTop, beamTop, beamBottom, y0};
    std::sort(levels.begin(), levels.end());
    double leftText = 0.0;
    for (size_t k = 1; k < levels.size(); ++k) {
        upright(left, levels[k - 1], levels[k], c);
        leftText = std::max(leftText, DimensionTextWidth(levels[k] - levels[k - 1], f));
    }
    const auto withinBeam = [&](double y) { return y > beamBottom + 1e-9 && y < beamTop - 1e-9; };
    if (withinBeam(plateTop) || withinBeam(y0))
        upright(left, beamBottom, beamTop, std::max(3 * f, c + leftText + f / 2));
    // The bolts' chains show the grids' entries, the last edge distances too: what the
    // grids hold, also where a list does not add up to the plate.
    // Without bolts in a direction, its chain is the plate's.
    double z = x0;
    for (std::size_t k = 0; k < chains.across.size(); ++k) {
        across(z, z + chains.across[k], bottom, -c, -c - chains.acrossLevel[k] * acrossStep);
        z += chains.across[k];
    }
    const int rows = std::clamp(bolts.n1, 0, TBoltData::MaxBolts);
    double v = h_ep;
    for (int k = 0; k <= rows && rows > 0; ++k) {
        upright(right, y0 + v - bolts.p1[k], y0 + v, -c);
        v -= bolts.p1[k];
    }
    if (rows == 0)
        upright(right, y0, y0 + h_ep, -c);
}

std::optional<TSectionFigures> SectionFiguresOf(const TMember& m)
{
    if (m.proftyp != TMember::kRolled && m.proftyp != TMember::kWelded)
        return std::nullopt;
    TSectionFigures s;
    s.h = m.GetH();
    s.b1 = m.GetB1();
    s.tf1 = m.GetTf();
    // A rolled section and a symmetric welded one have one flange size for both.
    const bool twoFlanges = m.proftyp == TMember::kWelded && m.Userdef && !m.symm && m.GetB2() > 0;
    s.b2 = twoFlanges ? m.GetB2() : s.b1;
    s.tf2 = twoFlanges ? m.GetTf2() : s.tf1;
    s.tw = m.GetTw();
    s.r = m.proftyp == TMember::kRolled ? m.GetR1() : 0.0;
    return s;
}

QPainterPath SectionSketch(const TSectionFigures& s, const QRectF& area, double margin)
{
    QPainterPath path;
    const double wide = std::max(s.b1, s.b2);
    if (!(s.h > 0 && s.b1 > 0 && s.b2 > 0 && s.tf1 > 0 && s.tf2 > 0 && s.tw > 0) ||
        s.tf1 + s.tf2 >= s.h || s.tw > std::min(s.b1, s.b2))
        return path;
    const double scale = std::min((area.width() - 2 * margin) / wide, (area.height() - 2 * margin) / s.h);
    if (!(scale > 0))
        return path;
    // Section millimetres (x across from the web's axis, y up from the mid-depth) to
    // the area's pixels.
    const QPointF centre = area.center();
    auto at = [&](double x, double y) { return QPointF(centre.x() + x * scale, centre.y() - y * scale); };
    // The root radius no larger than the flange's outstand or the web's clear depth allow.
    const double r = std::clamp(s.r, 0.0, std::min({(std::min(s.b1, s.b2) - s.tw) / 2,
                                                     (s.h - s.tf1 - s.tf2) / 2}));
    const double top = s.h / 2, bottom = -s.h / 2, w = s.tw / 2;
    const double underTop = top - s.tf1, overBottom = bottom + s.tf2;
    // A quarter circle from angle a0 to a1 about (cx, cy), in a few straight pieces.
    auto fillet = [&](double cx, double cy, double a0, double a1) {
        constexpr int pieces = 8;
        for (int i = 1; i <= pieces; ++i) {
            const double a = a0 + (a1 - a0) * i / pieces;
            path.lineTo(at(cx + r * std::cos(a), cy + r * std::sin(a)));
        }
    };
    const double half = pi / 2;
    path.moveTo(at(-s.b1 / 2, top));
    path.lineTo(at(s.b1 / 2, top));
    path.lineTo(at(s.b1 / 2, underTop));
    path.lineTo(at(w + r, underTop));
    fillet(w + r, underTop - r, half, 2 * half);
    path.lineTo(at(w, overBottom + r));
    fillet(w + r, overBottom + r, 2 * half, 3 * half);
    path.lineTo(at(s.b2 / 2, overBottom));
    path.lineTo(at(s.b2 / 2, bottom));
    path.lineTo(at(-s.b2 / 2, bottom));
    path.lineTo(at(-s.b2 / 2, overBottom));
    path.lineTo(at(-w - r, overBottom));
    fillet(-w - r, overBottom + r, 3 * half, 4 * half);
    path.lineTo(at(-w, underTop - r));
    fillet(-w - r, underTop - r, 0, half);
    path.lineTo(at(-s.b1 / 2, underTop));
    path.closeSubpath();
    return path;
}
