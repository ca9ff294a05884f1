/*
 * Holds the detailing rules of simple joints as free functions that share no state beyond a fixed
 * table of bolt grades and one length tolerance of a millionth of a millimetre. The least edge,
 * pitch and gauge functions feed the findings: WebLeft turns the notch cuts into the web left,
 * which PartOnWeb, HeaderWeldLength and WebFindings measure the part and its rows against.
 * OwnEdgeFindings checks a group's distances to its part's edges and GoverningEdgeFindings filters
 * its result. A list edited through a bound passes ListLeasts, FarEdgeCannotGive and ListRaisedAt
 * in that order (ListOfferedWith), and BoltEdgesOf reads edge distances back out of such lists
 * with LastDistance and AcrossIndex.
 */
#include "simpledetailing.h"

#include "boltholes.h"
#include "boltspacing.h"
#include "jointbounds.h"
#include "numtext.h"
#include "rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zub::simpledetailing {

namespace {

// FindBSBoltGrade hands out pointers into this static table, so a found grade stays valid for the
// program's whole run.
constexpr std::array<TBSBoltGrade, 3> bsBoltGrades{{
    {"4.6", 160.0, 460.0},
    {"8.8", 375.0, 1000.0},
    {"10.9", 400.0, 1300.0},
}};

// Strips only spaces and tabs, so a grade that ends in a newline still fails to match; an
// all-blank input comes back empty.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Lengths that differ by less than this are equal: a distance worked out from a file's
// figures may miss its limit by a rounding of the last digit.
constexpr double Tolerance = 1e-6;  // [mm]

// Types 3 and 4 cut both flanges, types 1 to 6 cut at least one, and any other type (0 included)
// leaves the web whole; an even type ends in a hole.
bool cutsTop(int type) { return type >= 1 && type <= 4; }
bool cutsBottom(int type) { return type >= 3 && type <= 6; }
bool endsInHole(int type) { return type == 2 || type == 4 || type == 6; }

}  // namespace

std::span<const TBSBoltGrade> BSBoltGrades() { return bsBoltGrades; }

// Matches the trimmed text exactly, so " 8.8 " finds 8.8 while "8,8" or "8.80" return nullptr.
const TBSBoltGrade* FindBSBoltGrade(std::string_view grade)
{
    const std::string_view g = trimmed(grade);
    for (const TBSBoltGrade& known : bsBoltGrades)
        if (known.grade == g)
            return &known;
    return nullptr;
}

// M24 takes 26 and M27 takes 30: only a diameter strictly above 24 gets the larger clearance.
double BSHoleDiameter(double d) { return d > 24.0 ? d + 3.0 : d + 2.0; }

// Any code value other than BS 5950, an unknown one included, takes holes::kEdgeFactor times d0;
// under BS an M20 bolt needs 1.25 × 22 = 27.5.
double LeastEdgeDistance(int designCode, double d, double d0)
{
    return designCode == CodeBS5950 ? 1.25 * BSHoleDiameter(d) : holes::kEdgeFactor * d0;
}

// Only a BS 5950 fin plate gets 2 d (40 for M20); every other case falls back to the edge
// distance.
double LeastEndDistance(int designCode, bool finPlate, double d, double d0)
{
    return designCode == CodeBS5950 && finPlate ? 2.0 * d : LeastEdgeDistance(designCode, d, d0);
}

// A distance equal to its least, or short of it by less than 1e-6, passes; it fails only when it
// is short by more than that.
bool TooNear(double distance, double least) { return distance < least - Tolerance; }

// A BS M20 pitch is 2.5 × 20 = 50; the max with holes::leastPitch keeps any code from going below
// the overlapping-hole pitch.
double LeastPitch(int designCode, double d, double d0)
{
    // Never below the pitch at which the holes overlap, the rule every road refuses by.
    return std::max(designCode == CodeBS5950 ? 2.5 * d : holes::kPitchFactor * d0, holes::leastPitch(d0));
}

// With t = 10, BS gives 140 and corrosive gives min(200, 160) = 160; at t = 15 the corrosive value
// 240 is capped at 200.
double LargestPitch(int designCode, double t, bool corrosive)
{
    if (designCode != CodeBS5950)
        return std::numeric_limits<double>::infinity();
    return corrosive ? std::min(200.0, 16.0 * t) : 14.0 * t;
}

// The negated test also catches a zero, negative or NaN strength. At t = 10 and fy = 275, the
// value is 11 × 10 × 1 = 110, and in a corrosive environment min(80, 110) = 80.
double LargestEdgeDistance(int designCode, double t, double fy, bool corrosive)
{
    if (designCode != CodeBS5950 || !(fy > 0.0))
        return std::numeric_limits<double>::infinity();
    // 11 t ε, ε = √(275 / p_y): a stronger steel is held closer to its edge.
    const double largest = RoundHalfEven(11.0 * t * std::sqrt(275.0 / fy));
    return corrosive ? RoundHalfEven(std::min(4.0 * t + 40.0, largest)) : largest;
}

std::string_view LeastPitchFormula(int designCode)
{
    return designCode == CodeBS5950 ? "2.5 d" : "2.2 d0";
}

// BS takes its least pitch as gauge, DIN goes to spacing's DIN rule, and every other code value,
// unknown ones too, goes to the EC3 rule.
double LeastGauge(int designCode, double d, double d0)
{
    if (designCode == CodeBS5950)
        return LeastPitch(designCode, d, d0);
    const spacing::Code code = designCode == CodeDIN18800 ? spacing::Code::DIN : spacing::Code::EC3;
    return std::max(spacing::leastGauge(code, d0), holes::leastPitch(d0));
}

std::string_view LeastGaugeFormula(int designCode)
{
    return designCode == CodeDIN18800 ? "2.4 d0" : LeastPitchFormula(designCode);
}

// An unknown code is cited as Eurocode 3, matching how LeastGauge treats it.
std::string_view LeastSpacingClause(int designCode)
{
    switch (designCode) {
    case CodeBS5950: return "BS 5950-1, 6.2.1.1";
    case CodeDIN18800: return "DIN 18800-1, Table 7";
    default: return "ENV 1993-1-1, 6.5.1.5(1)";
    }
}

// Non-zero only under Eurocode 3, so BelowNormalGauge, which also tests the code, stays false
// elsewhere.
double NormalGauge(int designCode, double d0)
{
    return designCode == CodeEurocode3 ? spacing::normalGauge(spacing::Code::EC3, d0) : 0.0;
}

std::string_view NormalGaugeFormula() { return "3.0 d0"; }

std::string_view NormalGaugeClause() { return "ENV 1993-1-1, 6.5.1.5(2)"; }

bool BelowNormalGauge(int designCode, double gauge, double d0)
{
    return designCode == CodeEurocode3 && TooNear(gauge, NormalGauge(designCode, d0));
}

int HeaderGaugeIndex(int lines) { return lines / 2; }

// With 4 lines the list is e, p, g, p, e and the gauge is across[2]; odd or fewer than two lines,
// or a list too short to hold index lines/2, give 0.
double HeaderGauge(std::span<const double> across, int lines)
{
    const int at = HeaderGaugeIndex(lines);
    if (lines < 2 || lines % 2 != 0 || static_cast<std::size_t>(at) >= across.size())
        return 0.0;
    return across[static_cast<std::size_t>(at)];
}


// A fin plate's beam exactly 610 deep still takes 10; only a depth strictly above 610 asks 20.
double LeastBeamGap(int designCode, bool finPlate, double beamDepth)
{
    if (designCode == CodeBS5950)
        return finPlate && beamDepth > 610.0 ? 20.0 : 10.0;
    return 0.0;  // the beam's end at the supporting face
}

bool CheckedFromTheSmallerShear(bool twoSided, bool forcesGiven, double alpha)
{
    return twoSided && forcesGiven && alpha > 1.0;
}

bool SingleWebBolt(int rows, int lines) { return rows == 1 && lines == 1; }

// For a throat of 5, BS gives a leg of 7.14 and the other codes give 7.07.
double WeldLeg(int designCode, double a)
{
    return designCode == CodeBS5950 ? a / 0.7 : a * holes::kRoot2;
}

// Adds one leg on each side of the web and half a hole beyond each leg: tw 8, throat 4 and D 22
// under EC3 give 8 + 2 × 5.657 + 22 = 41.31.
double GaugeAtWeldToes(int designCode, double tw, double a, double D)
{
    return tw + 2.0 * WeldLeg(designCode, a) + D;
}

double GaugeAtRoots(double tw, double r, double D) { return tw + 2.0 * r + D; }

// A negative throat is clamped to 0, leaving tw + D. Without a column, roots stays 0, which
// LeastHeaderGaugeOffered skips.
THeaderBeside HeaderBesideWebs(int designCode, double D, double tw, double aw, const std::optional<TColumnWeb>& column)
{
    THeaderBeside at;
    at.welds = GaugeAtWeldToes(designCode, tw, std::max(aw, 0.0), D);
    if (column)
        at.roots = column->welded ? GaugeAtWeldToes(designCode, column->tw, column->a, D)
                                  : GaugeAtRoots(column->tw, column->r, D);
    return at;
}

bool GaugeClears(double gauge, double touching) { return gauge > touching + Tolerance; }

// 41.31 becomes floor(413.1) + 1 = 414, so 41.4; an exact 41.3 also becomes 41.4, because
// GaugeClears asks strictly more than the touching gauge.
double LeastClearingGauge(double touching)
{
    return (std::floor(touching * 10.0 + Tolerance) + 1.0) / 10.0;
}

// Type 4 with depth 50 and radius 10 cuts 60 at either flange; type 1 asked for the bottom gives
// 0.
double CutDepth(int type, double depth, double radius, bool bottom)
{
    if (!(bottom ? cutsBottom(type) : cutsTop(type)))
        return 0.0;
    return depth + (endsInHole(type) ? radius : 0.0);
}

// The first spacing is measured from the part's top: top 40 with spacing {30, 60, 60} and 3 rows
// gives 70, 130 and 190. A negative row count gives none, and the result never holds more rows
// than spacing has entries.
std::vector<double> RowsDown(double top, std::span<const double> spacing, int rows)
{
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(rows, 0)), spacing.size());
    std::vector<double> y;
    y.reserve(n);
    double at = top;
    for (std::size_t k = 0; k < n; ++k)
        y.push_back(at += spacing[k]);
    return y;
}

TWebLeft WebLeft(const TWebConnection& web)
{
    return {CutDepth(web.notchType, web.notchDepth, web.notchRadius, false),
            web.beamDepth - CutDepth(web.notchType, web.notchDepth, web.notchRadius, true)};
}

TFlangeRoots FlangeRoots(bool welded, double t1, double t2, double a1, double a2, double r)
{
    return welded ? TFlangeRoots{t1 + a1, t2 + a2} : TFlangeRoots{t1 + r, t2 + r};
}

// The overlap of the plate's span with the web left; it is negative when the two do not meet at
// all.
double HeaderWeldLength(const TWebConnection& web)
{
    const TPartOnWeb on = PartOnWeb(web);
    return std::min(on.webBottom, web.top + web.length) - std::max(on.webTop, web.top);
}

// A cut that reaches exactly as deep as its flange plus root counts as bounding that side. intoTop
// and intoBottom are positive when the part sticks out past the web left, and inTop and inBottom
// flag that only beyond the tolerance.
TPartOnWeb PartOnWeb(const TWebConnection& web)
{
    TPartOnWeb on;
    const TWebLeft left = WebLeft(web);
    const double cutTop = left.top, cutBottom = web.beamDepth - left.bottom;
    on.topByCut = cutTop >= web.flangeTop;
    on.bottomByCut = cutBottom >= web.flangeBottom;
    on.webTop = std::max(web.flangeTop, cutTop);
    on.webBottom = web.beamDepth - std::max(web.flangeBottom, cutBottom);
    on.intoTop = on.webTop - web.top;
    on.intoBottom = web.top + web.length - on.webBottom;
    on.inTop = TooNear(-on.intoTop, 0.0);
    on.inBottom = TooNear(-on.intoBottom, 0.0);
    on.tooLong = web.length > on.longest() + Tolerance;
    return on;
}

// With webTop 23.45 and webBottom 276.55 under EC3, the top becomes 23.5 and the length
// floor(2529.5)/10 = 252.9, so lowest = floor(236.5)/10 = 23.6. BS takes no 0.1 slack because its
// parts are not placed by centre.
TPartFit FitOnWeb(int designCode, const TPartOnWeb& on)
{
    TPartFit fit;
    fit.top = std::ceil(on.webTop * 10.0 - Tolerance) / 10.0;
    const double slack = designCode == CodeBS5950 ? 0.0 : 0.1;
    fit.length = std::floor((on.webBottom - fit.top - slack) * 10.0 + Tolerance) / 10.0;
    fit.lowest = std::floor((on.webBottom - fit.length) * 10.0 + Tolerance) / 10.0;
    return fit;
}

// A top at −5 with length 310 in a beam 300 deep reaches 5 past each edge, and the larger
// overshoot is returned.
double BeyondBeamDepth(double top, double length, double depth) { return std::max(-top, top + length - depth); }

// At most one bound is set. For example, top 0, length 310, depth 300 and byCentre moves the top
// to 5, which is beyond depth − height = 0, so topAtMost = 0; placed by top, the same plate gets
// no bound.
TDepthFit FitInBeamDepth(double top, double length, double depth, bool byCentre)
{
    TDepthFit fit;
    fit.height = std::floor(depth * 10.0 + Tolerance) / 10.0;
    const double moved = byCentre ? top + (length - fit.height) / 2 : top;
    if (moved < 0.0)
        fit.topAtLeast = 0.0;
    else if (moved > depth - fit.height)
        fit.topAtMost = depth - fit.height;
    return fit;
}

// Only one PartInCut finding is made, with the top cut tested first, and each row reports at most
// one cut (again top first). A negative distance means the part or the row lies inside the cut.
std::vector<TWebFinding> WebFindings(const TWebConnection& web)
{
    std::vector<TWebFinding> findings;
    const bool top = cutsTop(web.notchType), bottom = cutsBottom(web.notchType);
    if (!top && !bottom)
        return findings;
    const TWebLeft left = WebLeft(web);
    using Kind = TWebFinding::Kind;
    // The plate or leg first: it is welded or bolted to the web, which must be there.
    if (top && web.top < left.top - Tolerance)
        findings.push_back({Kind::PartInCut, false, 0, web.top - left.top, 0.0});
    else if (bottom && web.top + web.length > left.bottom + Tolerance)
        findings.push_back({Kind::PartInCut, true, 0, left.bottom - (web.top + web.length), 0.0});
    // Then each row, nearer its cut than a hole may stand to an edge.
    const double least = LeastEdgeDistance(web.designCode, web.d, web.d0);
    for (std::size_t i = 0; i < web.rows.size(); ++i) {
        const double y = web.rows[i];
        const int row = static_cast<int>(i) + 1;
        if (top && TooNear(y - left.top, least))
            findings.push_back({Kind::RowInCut, false, row, y - left.top, least});
        else if (bottom && TooNear(left.bottom - y, least))
            findings.push_back({Kind::RowInCut, true, row, left.bottom - y, least});
    }
    return findings;
}

// With the row 60 from the face, least 27.5, type 2 and radius 10: floor(22.5) = 22, and CutDepth
// then gives 32, leaving 28 ≥ 27.5.
double DeepestNotch(int type, double radius, double rowFromFace, double least)
{
    return std::floor(rowFromFace - least - (endsInHole(type) ? radius : 0.0));
}

double LeastOwnEdgeDistance(int designCode, BoltPart part, double d, double d0)
{
    if (designCode == CodeBS5950 && part == BoltPart::FinPlate)
        return 2.0 * d;
    return LeastEdgeDistance(designCode, d, d0);
}

// A leg 10 thick with r 11 and d0 22 needs 32 from the heel.
double LeastHeelDistance(double t, double r, double d0) { return t + r + d0 / 2; }

// The bottom finding names row max(rows, 1). The inner edge counts only for header plates and BS
// cleat legs, while the root check applies to any cleat leg with a thickness, using D under BS and
// d0 otherwise.
std::vector<TEdgeFinding> OwnEdgeFindings(const TBoltEdges& b)
{
    using Edge = TEdgeFinding::Edge;
    const double least = LeastOwnEdgeDistance(b.designCode, b.part, b.d, b.d0);
    const bool innerIsEdge =
        b.part == BoltPart::HeaderPlate || (b.part == BoltPart::CleatLeg && b.designCode == CodeBS5950);
    std::vector<TEdgeFinding> findings;
    const auto check = [&](Edge edge, int row, double distance) {
        if (TooNear(distance, least))
            findings.push_back({edge, row, distance, least});
    };
    check(Edge::Top, 1, b.top);
    check(Edge::Bottom, std::max(b.rows, 1), b.bottom);
    check(Edge::Outer, 1, b.outer);
    if (innerIsEdge)
        check(Edge::Inner, 1, b.inner);
    if (b.part == BoltPart::CleatLeg && b.legThickness > 0) {
        const double hole = b.designCode == CodeBS5950 ? BSHoleDiameter(b.d) : b.d0;
        const double heel = LeastHeelDistance(b.legThickness, b.rootRadius, hole);
        if (TooNear(b.inner, heel))
            findings.push_back({Edge::Root, 1, b.inner, heel});
    }
    return findings;
}

// Drops the inner finding when the root's least is at least as large, so a tie keeps the root.
// Without a root finding, the inner finding stays.
std::vector<TEdgeFinding> GoverningEdgeFindings(const TBoltEdges& bolts)
{
    using Edge = TEdgeFinding::Edge;
    std::vector<TEdgeFinding> findings = OwnEdgeFindings(bolts);
    const auto root = std::find_if(findings.begin(), findings.end(), [](const auto& f) { return f.edge == Edge::Root; });
    if (root != findings.end()) {
        const double heel = root->least;
        std::erase_if(findings, [heel](const auto& f) { return f.edge == Edge::Inner && heel >= f.least; });
    }
    return findings;
}

// A stored 0 with extent 100 and others 90 gives 10; a NaN stored value also takes the computed
// one. Without an extent the stored value is returned even if it is 0 or less.
double LastDistance(double stored, double others, double extent)
{
    return !(stored > 0) && extent > 0 ? extent - others : stored;
}

// The list has rows + 1 entries. For extent 200 and 3 rows: the edge is 33.3, the pitches are (200
// − 66.6)/2 = 66.7, and the last edge is 200 − 33.3 − 133.4 = 33.3. One or two rows keep the
// single unrounded pitch.
std::vector<double> EvenList(double extent, int rows)
{
    if (rows < 1 || !(extent > 0.0))
        return {};
    const auto tenthDown = [](double x) { return std::floor(x * 10.0 + 1e-6) / 10.0; };
    const double edge = tenthDown(extent / (2 * rows));
    double pitch = extent - 2 * edge;
    if (rows > 2)
        pitch = tenthDown(pitch / (rows - 1));
    std::vector<double> list(static_cast<std::size_t>(rows) + 1, pitch);
    list.front() = edge;
    // Written to a millionth: what the others leave carries a binary fraction.
    list.back() = std::round((extent - edge - (rows - 1) * pitch) * 1e6) / 1e6;
    return list;
}

// Starts at two rows or more and adds one at a time up to kMaxBoltLines. The search stops,
// returning empty, at the first count whose pitch or edge falls below its least, and it never
// tries a larger count after that.
std::vector<double> EvenListWithin(double extent, int rows, double leastPitch, double leastEdge, double largestPitch,
                                   double largestEdge)
{
    for (int n = std::max(rows, 2); n <= zub::bounds::kMaxBoltLines; ++n) {
        std::vector<double> list = EvenList(extent, n);
        if (list.size() < 3 || TooNear(list[1], leastPitch) || TooNear(list.front(), leastEdge))
            return {};
        bool within = true;
        for (std::size_t i = 0; i < list.size(); ++i)
            within = within && !(list[i] > (i == 0 || i + 1 == list.size() ? largestEdge : largestPitch));
        if (within)
            return list;
    }
    return {};
}

// A list of n rows has n + 1 entries, hence the −1; when no list keeps within the bounds, two rows
// are still reported.
int LeastRowsOfOneLine(double extent, double leastPitch, double leastEdge, double largestPitch, double largestEdge)
{
    const std::vector<double> list =
        EvenListWithin(extent, kLeastRowsOfOneLine, leastPitch, leastEdge, largestPitch, largestEdge);
    return list.empty() ? kLeastRowsOfOneLine : static_cast<int>(list.size()) - 1;
}

namespace {
// The far edge is the last entry, or the first one when `at` is the last: for size 4, at 0 gives 3
// and at 3 gives 0.
std::size_t farEdge(std::size_t size, std::size_t at) { return at + 1 == size ? 0 : size - 1; }
}  // namespace

// Example: list {30, 60, 30} with leasts {27.5, 50, 27.5} and entry 0 raised to 35 leaves the far
// edge 25 < 27.5, so true. Malformed input gives false.
bool FarEdgeCannotGive(std::span<const double> list, std::size_t at, double value, std::span<const double> least)
{
    if (list.size() < 2 || at >= list.size() || least.size() != list.size())
        return false;
    const std::size_t far = farEdge(list.size(), at);
    return TooNear(list[far] - (value - list[at]), least[far]);
}

// Continuing that example: 5 is owed, the far edge gives 2.5, and the pitch then gives the other
// 2.5, giving {35, 57.5, 27.5} and keeping the sum at 120. A value at or below the entry owes
// nothing, so the others are left untouched.
std::vector<double> ListRaisedAt(std::span<const double> list, std::size_t at, double value,
                                 std::span<const double> least)
{
    if (list.size() < 2 || at >= list.size() || least.size() != list.size())
        return {};
    std::vector<double> raised(list.begin(), list.end());
    double owed = value - raised[at];
    raised[at] = value;
    // The far edge, then the others from the far end back.
    std::vector<std::size_t> order{farEdge(list.size(), at)};
    for (std::size_t k = list.size(); k-- > 0;)
        if (k != at && k != order.front())
            order.push_back(k);
    for (const std::size_t k : order) {
        if (!(owed > 0.0))
            break;
        const double gives = std::clamp(raised[k] - least[k], 0.0, owed);
        raised[k] -= gives;
        owed -= gives;
    }
    if (owed > kListRounding)
        return {};
    for (double& x : raised)
        x = std::round(x * 1e6) / 1e6;
    return raised;
}

// Returns count + 1 entries: the ends get the own edge distance and the middle entries get the
// pitch or gauge, each rounded up to the tenth. AcrossIndex puts a cleat leg's heel at entry 0 in
// either order. A gauge of −1, or one outside the list, is ignored.
std::vector<double> ListLeasts(const TListLeasts& of, ListedIn where)
{
    const auto tenthUp = [](double x) { return zub::roundedTo(x, 1, true); };
    const int n = std::max(of.count, 0);
    std::vector<double> least(static_cast<std::size_t>(n) + 1,
                              tenthUp(of.across ? LeastGauge(of.designCode, of.d, of.hole)
                                                : LeastPitch(of.designCode, of.d, of.hole)));
    const double edge = tenthUp(LeastOwnEdgeDistance(of.designCode, of.part, of.d, of.hole));
    least.front() = least.back() = edge;
    if (of.across && of.part == BoltPart::CleatLeg && of.legThickness > 0.0) {
        const auto heel = static_cast<std::size_t>(AcrossIndex(of.part, where, TEdgeFinding::Edge::Inner, n));
        least[heel] = std::max(edge, tenthUp(LeastHeelDistance(of.legThickness, of.rootRadius, of.hole)));
    }
    if (of.across && of.gauge > 0 && static_cast<std::size_t>(of.gauge) < least.size())
        least[static_cast<std::size_t>(of.gauge)] = std::max(least[static_cast<std::size_t>(of.gauge)], of.gaugeLeast);
    return least;
}

// A gauge of 0 beside the webs is skipped; the result is the largest of the rounded least gauge
// and each clearing gauge (41.31 asks 41.4).
double LeastHeaderGaugeOffered(int designCode, double d, double hole, const THeaderBeside& beside)
{
    double least = zub::roundedTo(LeastGauge(designCode, d, hole), 1, true);
    for (const double touching : {beside.welds, beside.roots})
        if (touching > 0.0)
            least = std::max(least, LeastClearingGauge(touching));
    return least;
}

// Empty when the far edge alone can absorb the raise, since then the bound typed alone already
// clears.
std::vector<double> ListOfferedWith(std::span<const double> list, std::size_t at, double least,
                                    std::span<const double> leasts)
{
    if (list.size() < 2 || !(list.back() > 0.0) || at >= list.size())
        return {};
    const double raised = zub::roundedTo(least, 1, true);
    if (!FarEdgeCannotGive(list, at, raised, leasts))
        return {};
    return ListRaisedAt(list, at, raised, leasts);
}

double ListSum(std::span<const double> list)
{
    double sum = 0.0;
    for (double x : list)
        sum += x;
    return sum;
}

// A plate 100 wide listed 50 and 40 sums to 90 and fails; lists of fewer than two entries, a last
// entry of 0 or less, or no extent all pass.
bool ListFits(std::span<const double> list, double extent)
{
    if (list.size() < 2 || !(list.back() > 0.0) || !(extent > 0.0))
        return true;
    return std::abs(ListSum(list) - extent) <= kListRounding;
}

// The final return only serves a value outside the three parts.
bool AcrossFromOuter(BoltPart part, ListedIn where)
{
    switch (part) {
    case BoltPart::HeaderPlate:
        return true;
    case BoltPart::FinPlate:
        return where == ListedIn::Grid;
    case BoltPart::CleatLeg:
        return false;
    }
    return true;
}

// Header plates (true in both) and cleat legs (false in both) agree, so only a fin plate turns.
bool FileTurnsAcross(BoltPart part)
{
    return AcrossFromOuter(part, ListedIn::DataFile) != AcrossFromOuter(part, ListedIn::Grid);
}

// A root finding is not Outer, so it gets the inner index. For a fin plate with 2 lines, the grid
// puts outer at 0 and inner at 2, and the data file puts them the other way round.
int AcrossIndex(BoltPart part, ListedIn where, TEdgeFinding::Edge edge, int lines)
{
    const bool outer = edge == TEdgeFinding::Edge::Outer;
    return outer == AcrossFromOuter(part, where) ? 0 : std::max(lines, 0);
}

// In the grid, a fin plate's outer edge and a cleat leg's inner edge or root come out e2, and the
// opposite edges e2n.
std::string_view EdgeSymbol(BoltPart part, TEdgeFinding::Edge edge)
{
    using Edge = TEdgeFinding::Edge;
    if (edge == Edge::Top)
        return "e1";
    if (edge == Edge::Bottom)
        return "e1n";
    // Of a list of one line and more, 1 stands for its last entry.
    return AcrossIndex(part, ListedIn::Grid, edge, 1) == 0 ? "e2" : "e2n";
}

// An index outside a list reads 0. The last entry of each list goes through LastDistance with the
// sum of the entries before it, and negative counts are clamped for reading while base.rows keeps
// the raw value.
TBoltEdges BoltEdgesOf(TBoltEdges base, const TBoltLists& lists)
{
    const auto at = [](std::span<const double> list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : 0.0;
    };
    const auto distance = [&](std::span<const double> list, int index, int n, double extent) {
        if (index < n)
            return at(list, index);
        double others = 0.0;
        for (int k = 0; k < n; ++k)
            others += at(list, k);
        return LastDistance(at(list, n), others, extent);
    };
    using Edge = TEdgeFinding::Edge;
    const int rows = std::max(lists.rows, 0), lines = std::max(lists.lines, 0);
    base.rows = lists.rows;
    base.top = at(lists.down, 0);
    base.bottom = distance(lists.down, rows, rows, lists.length);
    base.outer = distance(lists.across, AcrossIndex(base.part, lists.where, Edge::Outer, lines), lines, lists.width);
    base.inner = distance(lists.across, AcrossIndex(base.part, lists.where, Edge::Inner, lines), lines, lists.width);
    return base;
}

}  // namespace zub::simpledetailing
