// What the I sections of a moment joint must be for the moment library to calculate the
// joint: a web with a clear depth between its roots, a column web stocky enough to
// yield in shear before it buckles, a column web on its weak axis wider than what the
// end plate loads on it, and the column flange of a welded joint strong enough to take
// the beam flange unstiffened. Each rule says whether it holds and the value of one
// dimension that clears it, rounded the safe way at the hundredth (a least value up, a
// greatest down, one hundredth past a bound the rule excludes). The library's checks and
// the program's form both call these; each words the refusal its own way. Lengths in
// mm, strengths in N/mm².
#pragma once

namespace zub::sections {

/// An I section's plates as the moment library takes them: the flanges alike.
struct IPlates {
    double h = 0.0;    //!< h, overall depth [mm]
    double b = 0.0;    //!< b, flange width [mm]
    double tf = 0.0;   //!< t_f, flange thickness [mm]
    double tw = 0.0;   //!< t_w, web thickness [mm]
    double r = 0.0;    //!< r, root radius of a rolled section [mm]
    double a = 0.0;    //!< a, throat of a welded section's web-to-flange welds [mm]
    bool welded = false;
};

/// The least value at the hundredth above `x`, and the greatest below it: the bound
/// typed of a rule that excludes `x` itself.
double hundredthAbove(double x);
double hundredthBelow(double x);

/// Clear depth of the web between the roots or the weld legs, the flanges t1 and t2
/// thick, the welds' throats a1 and a2:
///   d = h − t1 − t2 − 2 r rolled,  d = h − t1 − t2 − √2 (a1 + a2) welded  [mm].
double clearWebDepth(double h, double t1, double t2, double r, double a1, double a2, bool welded);
/// The same of a section with its flanges alike. The section's properties need d > 0:
/// h at least `leastH`.
struct ClearWebDepth {
    double d = 0.0;       //!< d [mm]
    double leastH = 0.0;  //!< the least depth h with d > 0 [mm]
    bool holds() const { return d > 0.0; }
};
ClearWebDepth clearWebDepth(const IPlates& s);

/// Slenderness of the column web in shear (ENV 1993-1-1 J.3.5): d/t_w ≤ 69 ε with
/// ε = √(235/f_y,wc); the component method takes no web that buckles before it yields.
/// Cleared by a web at least `leastTw` thick, or a column at most `mostH` deep (the
/// same flanges and roots).
struct WebSlenderness {
    double d = 0.0;        //!< d, clear web depth [mm]
    double limit = 0.0;    //!< 69 ε
    double leastTw = 0.0;  //!< t_w ≥ d / (69 ε) [mm]
    double mostH = 0.0;    //!< h ≤ 69 ε t_w + (h − d) [mm]
    bool holds = true;
};
WebSlenderness columnWebSlenderness(const IPlates& column, double fyWeb);

/// A column on its weak axis, its web loaded out of its plane through the end plate: the
/// web's free width b = h − 2 t_f − 1.5 r must exceed the width of each loaded area, that
/// of the bolt group w + 0.9 d_w and that of the plate b_p, for its plastic mechanisms
/// (β = b_1/b < 1). Cleared by a column at least `leastH` deep or, the gauge w = b_p − 2 e
/// narrowing with the plate, a plate at most `mostPlateWidth` wide.
struct WeakAxisWeb {
    double b = 0.0;               //!< free width of the web [mm]
    double loaded = 0.0;          //!< the wider loaded area, max(w + 0.9 d_w, b_p) [mm]
    double leastH = 0.0;          //!< [mm]
    double mostPlateWidth = 0.0;  //!< [mm]; 0 when no plate with a gauge clears it
    bool holds = true;
};
/// `column.r` as the library takes it (0 for a welded column); `bp` the end plate's
/// width, `e` the bolts' distance from its edges, `dw` the across-points dimension of
/// bolt head and nut.
WeakAxisWeb weakAxisWeb(const IPlates& column, double bp, double e, double dw);
/// The free width of the column web on its weak axis and the rule on one loaded width:
/// what the library's component asks of each pass.
inline double weakAxisFreeWidth(double h, double tf, double r) { return h - 2.0 * tf - 1.5 * r; }
inline bool weakAxisLoadFits(double freeWidth, double loaded) { return freeWidth > 0.0 && loaded / freeWidth < 1.0; }

/// Column flange of a welded joint under the beam's tension flange (ENV 1993-1-1
/// J.3.5.4.1): b_eff = 2 s + t_wc + 7 k t_fc with k = min(1, t_fc f_y,fc / (t_fb f_y,fb))
/// and s = r (rolled) or √2 a (welded); unstiffened, it needs b_eff ≥ 0.7 b_fb (the
/// flange's resistance min(b_eff, b_fb) t_fb f_y,fb at least 0.7 of the beam flange's).
/// Cleared by a column flange at least `leastTfc` thick (0 when none clears it), or a
/// beam flange at most `mostBfb` wide.
struct WeldedColumnFlange {
    double k = 0.0;         //!< k
    double beff = 0.0;      //!< b_eff [mm]
    double least = 0.0;     //!< 0.7 b_fb [mm]
    double leastTfc = 0.0;  //!< [mm]
    double mostBfb = 0.0;   //!< [mm]
    bool holds = true;
};
/// `tfb` the beam flange's thickness as the joint meets it (an inclined beam's, t_fb / cos α).
WeldedColumnFlange weldedColumnFlange(const IPlates& column, double fyFlangeColumn, double bfb, double tfb, double fyFlangeBeam);

}  // namespace zub::sections
