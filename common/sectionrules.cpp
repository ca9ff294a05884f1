// What the I sections of a moment joint must be for the moment library to calculate it.
#include "sectionrules.h"

#include "boltholes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zub::sections {

namespace {

/// ε = √(235/f_y)
double epsilon(double fy)
{
    return std::sqrt(235.0 / fy);
}

/// A least value rounded up at the hundredth, a greatest down; a figure worked out from
/// values with binary fractions (26.400000000000002) asks no hundredth more.
double upAtHundredth(double x)
{
    return std::ceil(x * 100.0 - 1e-6) / 100.0;
}
double downAtHundredth(double x)
{
    return std::floor(x * 100.0 + 1e-6) / 100.0;
}

}  // namespace

double hundredthAbove(double x)
{
    return std::ceil(x * 100.0 + 1e-6) / 100.0;
}

double hundredthBelow(double x)
{
    return std::floor(x * 100.0 - 1e-6) / 100.0;
}

double clearWebDepth(double h, double t1, double t2, double r, double a1, double a2, bool welded)
{
    return welded ? h - t1 - t2 - holes::kRoot2 * (a1 + a2) : h - t1 - t2 - 2.0 * r;
}

ClearWebDepth clearWebDepth(const IPlates& s)
{
    ClearWebDepth c;
    c.d = clearWebDepth(s.h, s.tf, s.tf, s.r, s.a, s.a, s.welded);
    // d grows with h one to one: the least h leaves a hundredth of web.
    c.leastH = hundredthAbove(s.h - c.d);
    return c;
}

WebSlenderness columnWebSlenderness(const IPlates& column, double fyWeb)
{
    WebSlenderness w;
    w.d = clearWebDepth(column).d;
    w.limit = 69.0 * epsilon(fyWeb);
    w.holds = !(w.d / column.tw > w.limit);
    // t_w ≥ d / (69 ε);  h ≤ 69 ε t_w + (h − d), the flanges and roots kept.
    w.leastTw = upAtHundredth(w.d / w.limit);
    w.mostH = downAtHundredth(w.limit * column.tw + (column.h - w.d));
    return w;
}

WeakAxisWeb weakAxisWeb(const IPlates& column, double bp, double e, double dw)
{
    WeakAxisWeb w;
    w.b = weakAxisFreeWidth(column.h, column.tf, column.r);
    const double gauge = bp - 2.0 * e;
    const double bolts = gauge + 0.9 * dw;
    w.loaded = std::max(bolts, bp);
    w.holds = weakAxisLoadFits(w.b, bolts) && weakAxisLoadFits(w.b, bp);
    // b grows with h one to one; a plate narrower by x narrows both loaded areas by x.
    w.leastH = hundredthAbove(column.h + (w.loaded - w.b));
    w.mostPlateWidth = hundredthBelow(bp - (w.loaded - w.b));
    // A plate that leaves its two bolt columns no gauge clears nothing.
    if (!(w.mostPlateWidth - 2.0 * e > 0.0))
        w.mostPlateWidth = 0.0;
    return w;
}

WeldedColumnFlange weldedColumnFlange(const IPlates& column, double fyFlangeColumn, double bfb, double tfb,
                                      double fyFlangeBeam)
{
    WeldedColumnFlange f;
    const double s = holes::rolledByRoot(column.r) ? column.r : holes::kRoot2 * column.a;
    f.k = std::min(1.0, column.tf * fyFlangeColumn / (tfb * fyFlangeBeam));
    f.beff = 2.0 * s + column.tw + 7.0 * f.k * column.tf;
    f.least = 0.7 * bfb;
    f.holds = !(f.beff < f.least);
    // b_eff ≥ 0.7 b_fb asks 7 k t_fc ≥ X = 0.7 b_fb − 2 s − t_wc: with k < 1,
    // 7 t_fc² f_y,fc / (t_fb f_y,fb) = X; with k = 1, t_fc = X / 7.
    const double X = f.least - 2.0 * s - column.tw;
    if (X > 0.0 && fyFlangeColumn > 0.0) {
        double tfc = std::sqrt(X * tfb * fyFlangeBeam / (7.0 * fyFlangeColumn));
        if (tfc * fyFlangeColumn > tfb * fyFlangeBeam)
            tfc = X / 7.0;
        f.leastTfc = upAtHundredth(tfc);
    }
    f.mostBfb = downAtHundredth(f.beff / 0.7);
    return f;
}

}  // namespace zub::sections
