/*
 * Builds the 2D cross-section mesh of one drawing element. The mesh holds 1-based outline points,
 * cap faces (each a code, an optional count and point indexes, with negative indexes marking
 * seams), a side strip of point indexes with shades, and silhouette point groups written into the
 * element's OutlineCounts. BuildMesh chooses the shape from Kind, and for members from SectionKind
 * and the root radius. Each shape starts a Writer, which resets the mesh, then writes points, caps
 * and the strip in that order. All shades come from ShadeHigh and ShadeLow, and the bolt functions
 * derive bolt part sizes from a diameter table.
 */
#include "elementmesh.h"

#include "common/rounding.h"

#include <cmath>
#include <utility>
#include <initializer_list>
#include <numbers>

// Every shade level is derived from these two globals on each call, so a change takes effect with
// the next mesh built.
int ShadeHigh = 100;
int ShadeLow = 50;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double deg = pi / 180.0;
constexpr int Fillet = 6;  // segments of a quarter circle of a root, corner or notch radius

// Rounds halves to even, so 62.5 gives 62 and 63.5 gives 64.
int Round(double v) { return int(zub::RoundHalfEven(v)); }

// The shade levels from the two globals.
int H() { return ShadeHigh; }
int L() { return ShadeLow; }
// With the defaults H = 100 and L = 50, the levels are S = 60, M = 80 and T = 70.
int S() { return Round(L() + 0.2 * (H() - L())); }
int M() { return (S() + H()) / 2; }
int T() { return Round(L() + 0.4 * (H() - L())); }

/// Appends to the lists of one mesh.
class Writer {
public:
    // Caps[0] counts the faces, so cap data starts at index 1.
    explicit Writer(TMesh& m) : m_(m)
    {
        m_.Reset();
        cap_ = 1;
    }
    int Point(double x, double y)
    {
        // Points are numbered from 1, and the returned index is the one later faces and strips
        // refer to.
        ++m_.Points;
        m_.OutlineX[m_.Points] = x;
        m_.OutlineY[m_.Points] = y;
        return m_.Points;
    }
    void Face(int code, std::initializer_list<int> idx, int shade)
    {
        BeginFace(code, int(idx.size()), shade);
        for (int i : idx)
            m_.Caps[cap_++] = i;
    }
    void BeginFace(int code, int count, int shade)
    {
        // Faces are counted in Caps[0], and each face's shade is stored under its face number.
        ++m_.Caps[0];
        m_.CapShades[m_.Caps[0]] = shade;
        m_.Caps[cap_++] = code;
        // Only polygons and quad strips store a vertex count; the other cap codes have a fixed
        // number of vertices.
        if (code == CapPolygon || code == CapQuadStrip)
            m_.Caps[cap_++] = count;
    }
    void Vertex(int i) { m_.Caps[cap_++] = i; }
    void Strip(int i, int shade)
    {
        // Side[0] counts the strip entries, and each entry's shade goes under the same index.
        const int q = ++m_.Side[0];
        m_.Side[q] = i;
        m_.SideShades[q] = shade;
    }

private:
    TMesh& m_;
    int cap_ = 1;
};

void Silhouette(std::array<int, 33>& counts, int g, std::initializer_list<int> points)
{
    // Group g's count is stored at [g] and its points at g+3, g+6 and so on. The three groups
    // interleave, so each holds at most 10 points in 33 ints.
    counts[g] = int(points.size());
    int k = 1;
    for (int p : points)
        counts[g + 3 * k++] = p;
}

// ---------------------------------------------------------------- I sections

void RolledI(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    // Each quadrant has c + 3 points: the root arc (c + 1 points) followed by the flange tip's
    // inner and outer corners. With c = 6 the quadrants start at 1, 10, 19 and 28, for 36 points.
    const double h = e.d[1], b = e.d[2], tw = e.d[3], tf = e.d[4], r = e.d[5];
    constexpr int c = Fillet;
    Writer w(mesh);
    auto Q1 = [](int j) { return j; };
    auto Q2 = [](int j) { return c + 3 + j; };
    auto Q3 = [](int j) { return 2 * c + 6 + j; };
    auto Q4 = [](int j) { return 3 * c + 9 + j; };
    double qx[c + 4], qy[c + 4];
    for (int j = 1; j <= c + 1; ++j) {
        // The arc runs from the web face at 0 degrees to the flange's underside at 90 degrees.
        const double t = (j - 1) * 90.0 / c * deg;
        qx[j] = -tw / 2 - r + r * std::cos(t);
        qy[j] = h / 2 - tf - r + r * std::sin(t);
    }
    qx[c + 2] = -b / 2, qy[c + 2] = h / 2 - tf;
    qx[c + 3] = -b / 2, qy[c + 3] = h / 2;
    for (int j = 1; j <= c + 3; ++j) w.Point(qx[j], qy[j]);    // upper left
    for (int j = 1; j <= c + 3; ++j) w.Point(-qx[j], qy[j]);   // upper right
    for (int j = 1; j <= c + 3; ++j) w.Point(qx[j], -qy[j]);   // lower left
    for (int j = 1; j <= c + 3; ++j) w.Point(-qx[j], -qy[j]);  // lower right

    // The caps are one polygon per flange, joined through the roots and web by quads that pair
    // each lower-left point with its lower-right mirror and each upper-left point with its
    // upper-right mirror.
    w.Face(CapPolygon, {Q3(c + 3), Q4(c + 3), Q4(c + 2), -Q4(c + 1), Q3(c + 1), Q3(c + 2)}, 100);
    for (int k = c + 1; k >= 2; --k)
        w.Face(CapQuad, {-Q3(k), Q4(k), -Q4(k - 1), Q3(k - 1)}, 100);
    w.Face(CapQuad, {-Q3(1), Q4(1), -Q2(1), Q1(1)}, 100);
    for (int k = 1; k <= c; ++k)
        w.Face(CapQuad, {-Q1(k), Q2(k), -Q2(k + 1), Q1(k + 1)}, 100);
    w.Face(CapPolygon, {Q1(c + 2), -Q1(c + 1), Q2(c + 1), Q2(c + 2), Q2(c + 3), Q1(c + 3)}, 100);

    // The strip goes once round the outline. Root arcs are graded between H and M, and the flange
    // edges alternate S and M.
    w.Strip(Q3(c + 3), S());
    w.Strip(Q4(c + 3), M());
    w.Strip(Q4(c + 2), S());
    for (int j = c + 1, k = 0; j >= 1; --j, ++k) w.Strip(Q4(j), ShadeStep(k, c, H(), M()));
    for (int j = 1; j <= c + 1; ++j) w.Strip(Q2(j), ShadeStep(j - 1, c, M(), H()));
    w.Strip(Q2(c + 2), S());
    w.Strip(Q2(c + 3), M());
    w.Strip(Q1(c + 3), S());
    w.Strip(Q1(c + 2), M());
    for (int j = c + 1, k = 0; j >= 1; --j, ++k) w.Strip(Q1(j), ShadeStep(k, c, H(), M()));
    for (int j = 1; j <= c + 1; ++j) w.Strip(Q3(j), ShadeStep(j - 1, c, M(), H()));
    w.Strip(Q3(c + 2), M());
    w.Strip(Q3(c + 3), S());

    Silhouette(sil, 0, {Q1(c + 3), Q1(c + 2), Q3(c + 2), Q3(c + 3)});
    Silhouette(sil, 1, {Q1(c + 3), Q2(c + 3)});
    Silhouette(sil, 2, {Q1(c + 3), Q1(1), Q2(1), Q2(c + 3)});
}

void PlainI(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double h = e.d[1], b = e.d[2], tw = e.d[3], tf = e.d[4];
    Writer w(mesh);
    // Points 1–4 outline the top flange, 5–8 the web and 9–12 the bottom flange; each part gets
    // one quad cap.
    w.Point(-b / 2, h / 2), w.Point(-b / 2, h / 2 - tf), w.Point(b / 2, h / 2 - tf), w.Point(b / 2, h / 2);
    w.Point(-tw / 2, h / 2 - tf), w.Point(-tw / 2, -h / 2 + tf), w.Point(tw / 2, -h / 2 + tf),
        w.Point(tw / 2, h / 2 - tf);
    w.Point(-b / 2, -h / 2 + tf), w.Point(-b / 2, -h / 2), w.Point(b / 2, -h / 2),
        w.Point(b / 2, -h / 2 + tf);
    w.Face(CapQuad, {-1, 2, -3, 4}, 100);
    w.Face(CapQuad, {-5, 6, -7, 8}, 100);
    w.Face(CapQuad, {-9, 10, -11, 12}, 100);
    const int strip[16] = {6, 9, 10, 11, 12, 6, 7, 8, 5, 3, 4, 1, 2, 8, 5, 6};
    const int shade[16] = {H(), M(), S(), M(), S(), H(), M(), M(),
                           H(), M(), S(), M(), S(), H(), M(), M()};
    for (int q = 0; q < 16; ++q) w.Strip(strip[q], shade[q]);
    Silhouette(sil, 0, {1, 2, 9, 10});
    Silhouette(sil, 1, {1, 4});
    Silhouette(sil, 2, {1, 5, 8, 4});
}

// ---------------------------------------------------------------- hollow sections

/// The caps between an outer and an inner contour of n points each.
void RingCaps(Writer& w, int n)
{
    for (int k = 1; k <= n; ++k) {
        // k1 wraps the last point back to 1. Outer points are 1..n and inner points n+1..2n.
        const int k1 = k % n + 1;
        w.Face(CapQuad, {-k, n + k, -(n + k1), k1}, 100);
    }
}

void HollowRectangle(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double h = e.d[1], b = e.d[2], t = e.d[4];
    double ro = e.d[5], ri = ro - t;
    // A section with no corner radius is drawn with outer radius 2t and inner radius t.
    if (ro < 0.0001)
        ro = 2 * t, ri = t;
    Writer w(mesh);
    const double cx[4] = {b / 2 - ro, b / 2 - ro, -(b / 2 - ro), -(b / 2 - ro)};
    const double cy[4] = {h / 2 - ro, -(h / 2 - ro), -(h / 2 - ro), h / 2 - ro};
    // Indexed by point number 1..56: 4 arcs of Fillet + 1 points for each of the two contours.
    int shadeOf[57] = {};
    for (int contour = 0; contour < 2; ++contour) {
        const double rad = contour == 0 ? ro : ri;
        const int vertical = contour == 0 ? H() : S();
        for (int arc = 0; arc < 4; ++arc)
            for (int j = 0; j <= Fillet; ++j) {
                // Clockwise from the top of the top-right corner.
                const double ang = (90.0 - arc * 90.0 - j * 90.0 / Fillet) * deg;
                const int p = w.Point(cx[arc] + rad * std::cos(ang), cy[arc] + rad * std::sin(ang));
                // Arcs 0 and 2 run from a horizontal side to a vertical one, 1 and 3 back.
                shadeOf[p] = arc % 2 == 0 ? ShadeStep(j, Fillet, M(), vertical)
                                          : ShadeStep(j, Fillet, vertical, M());
            }
    }
    RingCaps(w, 28);
    // The strip runs the outer contour backwards, then bridges with points 28 and 56 and runs the
    // inner contour forwards.
    for (int p = 28; p >= 1; --p) w.Strip(p, shadeOf[p]);
    w.Strip(28, M());
    w.Strip(56, M());
    for (int p = 29; p <= 56; ++p) w.Strip(p, shadeOf[p]);
    // Group 0 pairs the top and bottom faces (points 1 and 14), group 1 the left and right faces
    // (21 and 8).
    Silhouette(sil, 0, {1, 14});
    Silhouette(sil, 1, {21, 8});
}

void HollowCircle(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double D = e.d[1], t = e.d[4];
    double ro = D / 2, ri = D / 2 - t;
    // A near-zero diameter falls back to radii 2t and t.
    if (D / 2 < 0.0001)
        ro = 2 * t, ri = t;
    Writer w(mesh);
    for (double rad : {ro, ri})
        for (int j = 0; j < 48; ++j) {
            // 48 points per circle in 7.5 degree steps, clockwise from the top.
            const double ang = (90.0 - j * 7.5) * deg;
            w.Point(rad * std::cos(ang), rad * std::sin(ang));
        }
    RingCaps(w, 48);
    // Shades by strip entry: M, then 12-step gradients M-H-M-H-M round the outer
    // circle and M-S-M-S-M round the inner one.
    int shade[99] = {};
    shade[1] = M();
    const int outer[5] = {M(), H(), M(), H(), M()};
    const int inner[5] = {M(), S(), M(), S(), M()};
    for (int seg = 0; seg < 4; ++seg)
        for (int k = 0; k <= 12; ++k) {
            shade[2 + 12 * seg + k] = ShadeStep(k, 12, outer[seg], outer[seg + 1]);
            shade[50 + 12 * seg + k] = ShadeStep(k, 12, inner[seg], inner[seg + 1]);
        }
    // The strip takes 98 entries: point 1, the outer circle backwards, the inner circle forwards,
    // and point 49 again to close.
    int q = 1;
    w.Strip(1, shade[q++]);
    for (int p = 48; p >= 1; --p) w.Strip(p, shade[q++]);
    for (int p = 49; p <= 96; ++p) w.Strip(p, shade[q++]);
    w.Strip(49, shade[q++]);
    // Group 0 pairs top and bottom (points 1 and 25), group 1 left and right (37 and 13).
    Silhouette(sil, 0, {1, 25});
    Silhouette(sil, 1, {37, 13});
}

// ---------------------------------------------------------------- T sections

/// Haunch ("IVout", flange at the bottom, web top at 0) and stub ("IStum", shifted so
/// that the flange's outer face lies at -d8/2).
void TSection(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil, bool stub)
{
    const double h = e.d[1], b = e.d[2], tw = e.d[3], tf = e.d[4], r = e.d[5];
    // For a stub, dy lifts the outline so that the flange's outer face, at -h before the shift,
    // lands at -d[8]/2.
    const double dy = stub ? h - e.d[8] / 2 : 0.0;
    Writer w(mesh);
    double px[10], py[10];
    for (int j = 1; j <= 7; ++j) {
        // The root arc turns from 180 to 270 degrees in 15 degree steps: from the web face down to
        // the flange's top.
        const double ang = (180.0 + (j - 1) * 15.0) * deg;
        px[j] = tw / 2 + r + r * std::cos(ang);
        py[j] = -h + tf + r + r * std::sin(ang);
    }
    px[8] = b / 2, py[8] = -h + tf;
    px[9] = b / 2, py[9] = -h;
    // Points 1–9 lie on the +x side, 10–18 mirror them, and 19 and 20 are the web's top corners.
    for (int j = 1; j <= 9; ++j) w.Point(px[j], py[j] + dy);
    for (int j = 1; j <= 9; ++j) w.Point(-px[j], py[j] + dy);
    w.Point(tw / 2, dy);
    w.Point(-tw / 2, dy);

    // Stubs are capped in H, haunches in L.
    const int cap = stub ? H() : L();
    w.Face(CapQuad, {-19, 20, -10, 1}, cap);
    for (int k = 1; k <= 6; ++k) w.Face(CapQuad, {-k, 9 + k, -(10 + k), k + 1}, cap);
    w.Face(CapPolygon, {8, -7, 16, 17, 18, 9}, cap);

    // Both branches walk the same outline order and differ only in their shades.
    if (!stub) {
        w.Strip(20, S());
        for (int p = 10, k = 0; p <= 16; ++p, ++k) w.Strip(p, ShadeStep(k, 6, H(), S()));
        w.Strip(17, S()), w.Strip(18, S()), w.Strip(9, H()), w.Strip(8, S());
        for (int p = 7, k = 0; p >= 1; --p, ++k) w.Strip(p, ShadeStep(k, 6, L(), H()));
        w.Strip(19, H()), w.Strip(20, H());
    } else {
        w.Strip(20, M());
        for (int p = 10, k = 0; p <= 16; ++p, ++k) w.Strip(p, ShadeStep(k, 6, M(), H()));
        w.Strip(17, M()), w.Strip(18, S()), w.Strip(9, M()), w.Strip(8, S());
        for (int p = 7, k = 0; p >= 1; --p, ++k) w.Strip(p, ShadeStep(k, 6, H(), M()));
        w.Strip(19, M()), w.Strip(20, M());
    }
    Silhouette(sil, 0, {9, 8, 19});
    Silhouette(sil, 1, {9, 18});
}

// ---------------------------------------------------------------- plates and welds

void Plate(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double wx = e.d[1], wy = e.d[2];
    Writer w(mesh);
    // A d[1] × d[2] rectangle centred on the axis.
    w.Point(-wx / 2, -wy / 2), w.Point(wx / 2, -wy / 2), w.Point(wx / 2, wy / 2), w.Point(-wx / 2, wy / 2);
    w.Face(CapQuad, {-1, 2, -3, 4}, H());
    // The first pair closes the strip on the last side's shade.
    w.Strip(1, H()), w.Strip(2, M()), w.Strip(3, H()), w.Strip(4, M()), w.Strip(1, H());
    Silhouette(sil, 0, {1, 3, 1});
    Silhouette(sil, 1, {1, 3, 1});
}

void WeldTriangle(TMesh& mesh, double x1, double y1, double x2, double y2, double x3, double y3)
{
    Writer w(mesh);
    w.Point(x1, y1), w.Point(x2, y2), w.Point(x3, y3);
    w.Face(CapTriangle, {1, 2, 3}, 100);
    // The strip closes on point 1.
    w.Strip(1, L()), w.Strip(2, H()), w.Strip(3, L()), w.Strip(1, H());
}

void WeldTwoLegs(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double a = e.d[1], d2 = e.d[2], d3 = e.d[3];
    // Leg length l from the throat a over half the angle between the legs.
    const double half = std::cos((d3 - d2) / 2);
    const double l = std::abs(half) > 1e-9 ? a / half : 0.0;
    WeldTriangle(mesh, l * std::cos(d2), l * std::sin(d2), l * std::cos(d3), l * std::sin(d3), 0, 0);
    Silhouette(sil, 0, {1, 2, 3});
    Silhouette(sil, 1, {1, 2, 3});
}

void WeldAtRoot(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double a = e.d[1], u = e.d[2], v = e.d[3], phi = e.d[4];
    const double l = a * std::sqrt(2.0);  // leg of a right-angled fillet of throat a
    // The legs run from the root (u, v) along phi and phi + 90 degrees; for a = 5 each leg is
    // about 7.07.
    WeldTriangle(mesh, u + l * std::cos(phi), v + l * std::sin(phi), u - l * std::sin(phi),
                 v + l * std::cos(phi), u, v);
    Silhouette(sil, 0, {1, 2, 3, 1});
    Silhouette(sil, 1, {1, 2, 3, 1});
}

// ---------------------------------------------------------------- stiffeners, angle

void Stiffener(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil, bool twoSnipes)
{
    const double b = e.d[2], ht = e.d[3], s = e.d[4];
    Writer w(mesh);
    if (!twoSnipes) {
        // A single snipe of size s cuts the corner at (b, 0), giving 5 points. Two snipes cut both
        // bottom corners of a plate centred on 0, giving 6.
        w.Point(0, 0), w.Point(b - s, 0), w.Point(b, s), w.Point(b, ht), w.Point(0, ht);
    } else {
        w.Point(-b / 2, s), w.Point(-b / 2 + s, 0), w.Point(b / 2 - s, 0), w.Point(b / 2, s);
        w.Point(b / 2, ht), w.Point(-b / 2, ht);
    }
    const int n = mesh.Points;
    w.BeginFace(CapPolygon, n, T());
    for (int p = 1; p <= n; ++p) w.Vertex(p);
    for (int p = 1; p <= n; ++p) w.Strip(p, L());
    w.Strip(1, T());
    // Both silhouette groups go round all n points and back to point 1, which is n + 1 entries.
    for (int g = 0; g < 2; ++g) {
        sil[g] = n + 1;
        for (int p = 1; p <= n; ++p) sil[g + 3 * p] = p;
        sil[g + 3 * (n + 1)] = 1;
    }
}

void Angle(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    const double d1 = e.d[1], d2 = e.d[2], t = e.d[3], r1 = e.d[4], r2 = e.d[5];
    Writer w(mesh);
    auto arc = [&](double cx, double cy, double r, double from) {
        for (int j = 0; j <= Fillet; ++j) {
            // The arc that starts at 180 degrees turns counter-clockwise; the arcs that start at
            // 90 degrees turn clockwise.
            const double ang = (from + j * 90.0 / Fillet * (from == 180.0 ? 1 : -1)) * deg;
            w.Point(cx + r * std::cos(ang), cy + r * std::sin(ang));
        }
    };
    arc(t + r1, t + r1, r1, 180.0);     // root fillet, 1..7, from the y leg to the x leg
    arc(d2 - r2, t - r2, r2, 90.0);     // toe of the x leg, 8..14
    w.Point(d2, 0);                     // 15
    w.Point(0, 0);                      // 16, the heel
    w.Point(0, d1);                     // 17
    arc(t - r2, d1 - r2, r2, 90.0);     // toe of the y leg, 18..24

    // The caps are two 10-vertex polygons meeting at the heel (16), plus a fan of 7 triangles from
    // the heel across the root arc.
    w.BeginFace(CapPolygon, 10, 100);
    w.Vertex(1);
    for (int p = 24; p >= 16; --p) w.Vertex(p);
    w.BeginFace(CapPolygon, 10, 100);
    for (int p = 16; p >= 7; --p) w.Vertex(p);
    for (int k = 1; k <= 7; ++k) w.Face(CapTriangle, {16, k + 1, k}, 100);

    for (int p = 24, k = 0; p >= 18; --p, ++k) w.Strip(p, ShadeStep(k, 6, L(), H()));
    w.Strip(17, H()), w.Strip(16, H()), w.Strip(15, H());
    for (int p = 14, k = 0; p >= 8; --p, ++k) w.Strip(p, ShadeStep(k, 6, L(), H()));
    // k starts at 1 so that point 7's shade continues from point 8's.
    for (int p = 7, k = 1; p >= 1; --p, ++k) w.Strip(p, ShadeStep(k, 6, H(), L()));
    w.Strip(24, S());
    Silhouette(sil, 0, {16, 1, 15});
    Silhouette(sil, 1, {15, 8, 17});
}

// ---------------------------------------------------------------- notch

/// Decomposes a simple polygon into triangles by cutting off ears; seams inside the
/// outline carry negative indexes.
void TriangulateCap(Writer& w, const TMesh& mesh, int first, int n, int shade, bool clockwise)
{
    int idx[TMesh::Size];
    int m = 0;
    for (int p = first; p < first + n; ++p) idx[m++] = p;
    // The signed shoelace sum gives the outline's turning direction, and ears are tested against
    // it.
    double area = 0.0;
    for (int i = 0; i < m; ++i) {
        const int a = idx[i], b = idx[(i + 1) % m];
        area += mesh.OutlineX[a] * mesh.OutlineY[b] - mesh.OutlineX[b] * mesh.OutlineY[a];
    }
    const double orient = area >= 0 ? 1.0 : -1.0;
    auto cross = [&](int a, int b, int c) {
        return (mesh.OutlineX[b] - mesh.OutlineX[a]) * (mesh.OutlineY[c] - mesh.OutlineY[a])
             - (mesh.OutlineY[b] - mesh.OutlineY[a]) * (mesh.OutlineX[c] - mesh.OutlineX[a]);
    };
    auto inside = [&](int p, int a, int b, int c) {
        return orient * cross(a, b, p) > 1e-12 && orient * cross(b, c, p) > 1e-12
            && orient * cross(c, a, p) > 1e-12;
    };
    auto isEdge = [&](int from, int to) {  // consecutive round the outline
        // Point indexes wrap within first..first+n-1, so the last point and the first also count
        // as neighbours.
        return to == (from - first + 1) % n + first || from == (to - first + 1) % n + first;
    };
    // Every triangle turns the way the caps of the other kinds turn.
    auto face = [&](int a, int b, int c) {
        if ((cross(a, b, c) < 0) != clockwise)
            std::swap(b, c);
        w.Face(CapTriangle, {isEdge(a, b) ? a : -a, isEdge(b, c) ? b : -b,
                             isEdge(c, a) ? c : -c}, shade);
    };
    int guard = 0;
    // The guard limits the work to 4n passes when a degenerate outline gives no ear.
    while (m > 3 && guard++ < 4 * n) {
        bool cut = false;
        for (int i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            if (orient * cross(a, b, c) <= 1e-12)
                continue;  // reflex or flat corner
            bool ear = true;
            for (int k = 0; k < m && ear; ++k) {
                const int p = idx[k];
                if (p != a && p != b && p != c && inside(p, a, b, c))
                    ear = false;
            }
            if (!ear)
                continue;
            // For example, a square cuts one ear and leaves one triangle, and both triangles mark
            // the diagonal as a seam.
            face(a, b, c);
            for (int k = i; k < m - 1; ++k) idx[k] = idx[k + 1];
            --m;
            cut = true;
            break;
        }
        if (!cut) {
            // Only flat corners are left: drop the middle point of one.
            for (int k = 1; k < m - 1; ++k) idx[k] = idx[k + 1];
            --m;
        }
    }
    if (m == 3)
        face(idx[0], idx[1], idx[2]);
}

bool Notch(const StBeschR& e, TMesh& mesh, std::array<int, 33>& sil)
{
    // The type is stored as a double in d[9] and rounded here. Out of range, the function returns
    // false before writing the mesh.
    const int typ = int(zub::RoundHalfEven(e.d[9]));
    if (typ < 1 || typ > 6)
        return false;
    const double d1 = e.d[1], d2 = e.d[2], d3 = e.d[3], r = e.d[4], d5 = e.d[5], tilt = e.d[8];
    const double ev = d2 / 2 - d3;
    const bool round = typ == 2 || typ == 4 || typ == 6;
    // Types 2, 4 and 6 have a rounded notch corner. Types 3 and 4 cut both flanges, and 5 and 6
    // mirror the single outline to the bottom.
    const bool both = typ == 3 || typ == 4;
    // When both flanges are cut, the upper piece stops at y = 0 and its mirror supplies the lower
    // one.
    const double bottom = both ? 0.0 : -d2 / 2;
    Writer w(mesh);
    auto c15 = [](int k) { return std::cos(k * 15.0 * deg); };
    auto s15 = [](int k) { return std::sin(k * 15.0 * deg); };
    if (!round) {
        w.Point(0, ev - r), w.Point(0, bottom), w.Point(d1, bottom), w.Point(d1, ev - r);
        for (int k = 1; k <= 6; ++k) w.Point(d1, ev - r * c15(k));
        w.Point(d1, d2 / 2), w.Point(d5, d2 / 2), w.Point(d5, ev);
        for (int k = 1; k <= 6; ++k) w.Point(d5 - r + r * c15(k), ev - r * s15(k));
    } else {
        for (int k = 0; k <= 6; ++k) w.Point(0, ev - r - r * s15(k));
        w.Point(0, bottom), w.Point(d1, bottom), w.Point(d1, ev - 2 * r);
        for (int k = 1; k <= 12; ++k) w.Point(d1, ev - r - r * c15(k));
        w.Point(d1, d2 / 2), w.Point(d5, d2 / 2), w.Point(d5, ev);
        for (int k = 1; k <= 18; ++k) w.Point(d5 + r * s15(k), ev - r + r * c15(k));
    }
    // half counts the points of one piece: 19 for square corners, 43 for round ones.
    const int half = mesh.Points;
    if (both)
        for (int p = 1; p <= half; ++p) w.Point(mesh.OutlineX[p], -mesh.OutlineY[p]);
    if (typ == 5 || typ == 6)
        for (int p = 1; p <= half; ++p) mesh.OutlineY[p] = -mesh.OutlineY[p];
    const int n = mesh.Points;
    // Inclined beam: the outline turns with it, the end line stays vertical.
    const double ct = std::cos(tilt), st = std::sin(tilt);
    for (int p = 1; p <= n; ++p) {
        const double x = mesh.OutlineX[p], y = mesh.OutlineY[p];
        // Points on the end line x = 0 are only stretched by 1/cos, so that line stays vertical;
        // all other points are rotated. For example, tilt 0.2 turns y = 100 on the end line into
        // about 102.0.
        if (x == 0.0) {
            mesh.OutlineY[p] = y / ct;
        } else {
            mesh.OutlineX[p] = x * ct - y * st;
            mesh.OutlineY[p] = x * st + y * ct;
        }
    }
    if (both) {
        // Two closed pieces, one per flange side, meeting at y = 0.
        TriangulateCap(w, mesh, 1, half, M(), true);
        TriangulateCap(w, mesh, half + 1, half, M(), true);
    } else {
        TriangulateCap(w, mesh, 1, n, M(), true);
    }
    if (both) {
        // Each piece closed on its own: one loop round both would cut across the web.
        for (int p = 1; p <= half; ++p) w.Strip(p, H());
        w.Strip(1, H());
        for (int p = half + 1; p <= n; ++p) w.Strip(p, H());
        w.Strip(half + 1, H());
    } else if (typ == 5 || typ == 6) {
        // The mirrored outline is walked backwards, so the strip keeps the same turning direction
        // as the other types.
        for (int p = n; p >= 1; --p) w.Strip(p, H());
        w.Strip(n, H());
    } else {
        for (int p = 1; p <= n; ++p) w.Strip(p, H());
        w.Strip(1, H());
    }
    // Each pair spans the end line from point 1 to the piece's other end-line point: (0, bottom)
    // for the one-sided types, and point 1's mirror for types 3 and 4.
    const int second = typ == 1 || typ == 5 ? 2 : typ == 2 || typ == 6 ? 8 : typ == 3 ? 20 : 44;
    Silhouette(sil, 0, {1, second});
    Silhouette(sil, 1, {1, second});
    return true;
}

}  // namespace

int ShadeStep(int k, int n, int a, int b)
{
    // Linear from a at k = 0 to b at k = n, then rounded; for example k = 3, n = 6, a = 100, b =
    // 80 gives 90.
    return Round(a - double(k) * (a - b) / n);
}

void BuildCircleMesh(int n, double R, bool smooth, TMesh& mesh, std::array<int, 33>* counts)
{
    Writer w(mesh);
    mesh.Smooth = smooth;
    for (int j = 1; j <= n; ++j) {
        const double ang = (j - 1) * 2 * pi / n;
        w.Point(R * std::cos(ang), R * std::sin(ang));
    }
    w.BeginFace(CapPolygon, n, H());
    for (int j = 1; j <= n; ++j) w.Vertex(j);
    for (int j = 1; j <= n + 1; ++j) {
        // A faceted circle alternates S and L, while a smooth one is shaded in L throughout.
        const int shade = smooth ? L() : (j % 2 == 1 ? S() : L());
        w.Strip(j <= n ? j : 1, shade);
    }
    if (counts) {
        // For n = 12, group 0 pairs points 4 and 10 (top and bottom) and group 1 pairs points 1
        // and 7.
        Silhouette(*counts, 0, {Round(n / 4.0 + 1), Round(3 * n / 4.0 + 1)});
        Silhouette(*counts, 1, {1, Round(n / 2.0 + 1)});
    }
}

bool BuildMesh(StBeschR& e, TMesh& mesh)
{
    // Each shape's Writer resets the mesh again; the reset here leaves the mesh empty for a kind
    // that has no shape.
    mesh.Reset();
    auto& sil = e.OutlineCounts;
    const std::string& kind = e.Kind;
    if (kind == "Beam" || kind == "Column") {
        if (e.SectionKind == 3)
            HollowRectangle(e, mesh, sil);
        else if (e.SectionKind == 4)
            HollowCircle(e, mesh, sil);
        else if (e.d[5] > 0.0001)
            RolledI(e, mesh, sil);
        else
            PlainI(e, mesh, sil);
    } else if (kind == "IVout" || kind == "IStum") {
        TSection(e, mesh, sil, kind == "IStum");
    } else if (kind == "Platt" || kind == "Futter" || kind == "SPlatt") {
        Plate(e, mesh, sil);
    } else if (kind == "Notche") {
        if (!Notch(e, mesh, sil)) {
            mesh.Reset();
            return false;
        }
    } else if (kind == "nKehl" || kind == "wKehl" || kind == "fKehl") {
        WeldTwoLegs(e, mesh, sil);
    } else if (kind == "fKehl1") {
        WeldAtRoot(e, mesh, sil);
    } else if (kind == "Kreis") {
        // A smooth 12-point circle with d[1] as its diameter.
        BuildCircleMesh(12, e.d[1] / 2, true, mesh, &sil);
    } else if (kind == "Steif1" || kind == "Steif2") {
        Stiffener(e, mesh, sil, kind == "Steif2");
    } else if (kind == "Cleat") {
        Angle(e, mesh, sil);
    } else {
        return false;
    }
    return true;
}

TBoltSizes BoltTableSizes(double diameter)
{
    static constexpr TBoltSizes table[] = {
        {12, 24, 10, 20.88, 8},  {16, 30, 13, 26.17, 10}, {20, 36, 16, 32.95, 13},
        {22, 40, 18, 35.03, 14}, {24, 44, 19, 39.55, 15}, {27, 50, 22, 45.2, 17},
        {30, 56, 24, 50.85, 19}, {36, 66, 29, 60.79, 23}, {8, 19, 7, 18, 5},
        {10, 16, 6, 15, 6},
    };
    TBoltSizes found;
    // A diameter within 0.1 of a row matches it. With no match, the default-constructed TBoltSizes
    // is returned.
    for (const TBoltSizes& row : table)  // the last matching row wins
        if (std::abs(row.d - diameter) < 0.1)
            found = row;
    return found;
}

std::array<TBoltPart, 4> BoltParts(double diameter, double L, double washerThickness)
{
    // All four parts are sized from the same table row, so an unknown diameter gives every part
    // the default sizes.
    const TBoltSizes s = BoltTableSizes(diameter);
    return {{
        {6, s.corners / 2, s.head, -s.head, false},        // head, behind the origin
        {20, s.washer / 2, washerThickness, L, true},      // one washer at the far end
        {6, s.corners / 2, s.nut, L + washerThickness, false},  // nut on the washer
        {20, s.d / 2, L + s.nut + 13, 0.0, true},          // shank with its thread end
    }};
}
