// Detailing rules of simple joints that the input checks and the simple calculation
// share, so that a joint the one refuses the other refuses too:
// - the bolt grades that BS 5950-1 gives strengths for;
// - how near a bolt in the supported beam's web may stand to a cut of the beam's notch
//   or to the beam's end, and that the plate or cleat stands on the web the notches
//   leave;
// - how near a bolt may stand to the edges of its own plate or cleat leg, and that a
//   cleat leg's holes stay clear of the other leg and its root.
// Lengths in mm, strengths in N/mm².
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zub::simpledetailing {

inline constexpr int CodeEurocode3 = 1;
inline constexpr int CodeDIN18800 = 2;
inline constexpr int CodeBS5950 = 3;

/// A bolt grade that BS 5950-1 calculates, with its shear strength p_s (Table 30) and
/// bearing strength p_bb (Table 31).
struct TBSBoltGrade {
    std::string_view grade;
    double ps;
    double pbb;
};

/// The bolt grades BS 5950-1 calculates: 4.6, 8.8 and 10.9.
std::span<const TBSBoltGrade> BSBoltGrades();

/// The grade named `grade` (blanks around it ignored); nullptr for one the code does
/// not calculate.
const TBSBoltGrade* FindBSBoltGrade(std::string_view grade);

/// The hole of a BS 5950-1 bolt: D = d + 2, d + 3 above M24.
double BSHoleDiameter(double d);

/// The least distance from a bolt's centre to a cut or a free edge of the web it
/// passes through: 1.2 d0 (Eurocode 3, DIN 18800), 1.25 D (BS 5950-1).
double LeastEdgeDistance(int designCode, double d, double d0);

/// The least distance from a bolt's centre to the supported beam's end: 2 d for a
/// BS 5950-1 fin plate, the least edge distance otherwise.
double LeastEndDistance(int designCode, bool finPlate, double d, double d0);

/// True when a bolt `distance` from a cut or edge, or a pitch, stands nearer than
/// `least`: by more than a rounding of the last digit of the figures it was worked out
/// from.
bool TooNear(double distance, double least);

/// The least pitch between two bolts of a group, in either direction: 2.2 d0 (Eurocode 3,
/// DIN 18800), 2.5 d (BS 5950-1), and never less than the hole d0, where two holes would
/// overlap. Nearer, no two nuts sit side by side and the bearing factors of the codes
/// (p1 / 3 d0 - 1/4) fall towards zero.
double LeastPitch(int designCode, double d, double d0);
/// That pitch as a finding writes it: "2.2 d0", "2.5 d".
std::string_view LeastPitchFormula(int designCode);
/// The least gauge between two bolt lines across the load, below which a group is
/// refused: 2.4 d0 (DIN 18800), 2.5 d (BS 5950-1), and under Eurocode 3 the least pitch
/// 2.2 d0, the program's own least across as along the load (the code's 3.0 d0 across
/// is the gauge it asks "normally", NormalGauge); never less than the hole d0. A header
/// plate's gauge stands across the shear it carries too.
double LeastGauge(int designCode, double d, double d0);
/// That gauge as a finding writes it: "2.2 d0", "2.4 d0", "2.5 d".
std::string_view LeastGaugeFormula(int designCode);
/// Where the code asks the least pitch along the load, which is the least gauge across it
/// too: "ENV 1993-1-1, 6.5.1.5(1)", "DIN 18800-1, Table 7", "BS 5950-1, 6.2.1.1".
std::string_view LeastSpacingClause(int designCode);

/// The gauge across the load that Eurocode 3 asks of two bolt lines where it can ("should
/// not normally be less than" 3.0 d0, ENV 1993-1-1, 6.5.1.5(2)): nearer, down to the
/// least gauge, the joint is calculated and the check and the note say that it stands
/// below it. 0 under the other codes, whose least gauge is their only one.
double NormalGauge(int designCode, double d0);
/// That gauge as a warning writes it, and its clause: "3.0 d0", "ENV 1993-1-1, 6.5.1.5(2)".
std::string_view NormalGaugeFormula();
std::string_view NormalGaugeClause();
/// True when a gauge that keeps the least gauge stands nearer than the normal gauge.
bool BelowNormalGauge(int designCode, double gauge, double d0);

/// A header plate's gauge: the distance between its two bolt lines either side of the
/// beam's web, the middle entry p2[n2 / 2] of its list across (edge distance, pitches,
/// edge distance) of `lines` lines. Every road reads it so, whatever the list's edge
/// distances are. 0 for an odd number of lines (one stands on the web) or a list that
/// does not reach its middle.
double HeaderGauge(std::span<const double> across, int lines);
/// The position of that gauge in the list: n2 / 2.
int HeaderGaugeIndex(int lines);

/// The largest pitch between two bolts of a group: under BS 5950-1 14 t, t the thinner
/// part joined, in a corrosive environment 16 t and no more than 200 mm [mm]. Eurocode 3
/// and DIN 18800 groups are held to none here (infinity).
double LargestPitch(int designCode, double t, bool corrosive);
/// The largest distance from a bolt to its part's edge: under BS 5950-1 11 t √(275 / p_y)
/// to the millimetre, in a corrosive environment no more than 40 + 4 t [mm]. None
/// (infinity) under the other codes, or for a part without a strength.
double LargestEdgeDistance(int designCode, double t, double fy, bool corrosive);

/// The least gap from the supporting member's face to the supported beam's end at a fin
/// plate (`finPlate`) or web cleats: BS 5950-1 asks 10 mm, 20 mm at a fin plate of a beam
/// deeper than 610 mm. The other codes ask no gap, but the beam's end cannot stand inside
/// the member it is fixed to: 0 mm, the end touching the face, is the least that can be
/// built. A beam pushed into the face would move the bolts away from its end (e_3 = a -
/// gap) and gain the resistance of a web that is not there.
double LeastBeamGap(int designCode, bool finPlate, double beamDepth);

/// A joint with a beam on each side of its supporting web describes one side's connection;
/// the other side carries `alpha` times its shear. Checked from the side with the smaller
/// shear, a connection would pass what the other side's fails: with design forces given,
/// such a joint is refused (alpha > 1) until described from the side with the larger.
bool CheckedFromTheSmallerShear(bool twoSided, bool forcesGiven, double alpha);

/// The bolts through the supported beam's web (a fin plate's, the web cleats' leg on the
/// beam) carry the shear at a lever arm from the support, and the moment of its
/// eccentricity about their centre: a single bolt has no lever arm for that moment (its
/// polar moment I_r = 0). True for a group of `rows` rows and `lines` bolt lines that is
/// one bolt.
bool SingleWebBolt(int rows, int lines);
/// The rows that give a single bolt's line a lever arm: two.
inline constexpr int kLeastRowsOfOneLine = 2;

/// The leg of a fillet weld of throat `a` as the design code takes it: a / 0.7 (BS 5950-1),
/// a sqrt 2 otherwise.
double WeldLeg(int designCode, double a);

/// The gauge between two bolt lines either side of a web of thickness `tw` at which the
/// holes `D` just touch what stands beside the web: the toes of the fillet welds of
/// throat `a` that join the web to the plate (GaugeAtWeldToes), or the root fillets of
/// radius `r` of a rolled section (GaugeAtRoots). A gauge no larger has a hole in the weld
/// or the root: no nut sits on it, and the plate's lever arm from the hole to the weld
/// (c - D / 2) is no length. A gauge clears them only beyond it.
double GaugeAtWeldToes(int designCode, double tw, double a, double D);
double GaugeAtRoots(double tw, double r, double D);
/// The web of a column whose flange a header plate is bolted to: its thickness and its
/// root radius, or where the column is welded the throat of its welds.
struct TColumnWeb {
    double tw = 0.0;
    bool welded = false;
    double r = 0.0, a = 0.0;
};
/// The gauges at which a header plate's holes D touch what stands beside the webs: the
/// toes of the welds of throat `aw` on the beam's web `tw` (a weld of no throat leaves the
/// web itself, t_w + D), and on a column's flange the root (or weld) of its web; 0 for
/// the column without one.
struct THeaderBeside {
    double welds = 0.0, roots = 0.0;
};
THeaderBeside HeaderBesideWebs(int designCode, double D, double tw, double aw, const std::optional<TColumnWeb>& column);
/// True when `gauge` lies beyond `touching` by more than a rounding of its last digit.
bool GaugeClears(double gauge, double touching);
/// The least gauge of one decimal that clears `touching`: the next tenth beyond it.
double LeastClearingGauge(double touching);

/// The depth of the supported beam's web that notch type `type` cuts away at the top
/// (`bottom` false) or at the bottom, from that flange's outer face: types 1 to 4 cut the
/// top, 3 to 6 the bottom; types 2, 4 and 6 end in a hole of radius `radius` at the
/// corner, which reaches that much further. 0 where the web is whole.
double CutDepth(int type, double depth, double radius, bool bottom);

/// The plate or cleat leg on the supported beam's web and its bolt rows, measured down
/// from the beam's top.
struct TWebConnection {
    int designCode = 0;
    double beamDepth = 0.0;
    int notchType = 0;
    double notchDepth = 0.0, notchRadius = 0.0;
    double top = 0.0, length = 0.0;  //!< the plate or leg
    std::vector<double> rows;         //!< the bolt rows through the web; none for a header plate
    double d = 0.0, d0 = 0.0;         //!< bolt and hole diameters
    /// Each flange with its root (a welded beam's weld), from its outer face: t_1 + r,
    /// t_2 + r (t_1 + a_1, t_2 + a_2 welded); 0 where the caller leaves them out.
    double flangeTop = 0.0, flangeBottom = 0.0;
};

/// The supported beam's flanges with what joins each to the web, from the flange's outer
/// face: t_1 + r and t_2 + r of a rolled section (`welded` false; its two roots alike),
/// t_1 + a_1 and t_2 + a_2, the throats of its welds, of a welded one. The web between
/// them is what a plate or cleat stands on, and a header plate is welded to.
struct TFlangeRoots {
    double top = 0.0, bottom = 0.0;
};
TFlangeRoots FlangeRoots(bool welded, double t1, double t2, double a1, double a2, double r);

/// The plate or cleat leg against the web it stands on: between the top flange with its
/// root, or the top notch's cut where that reaches deeper, and the same at the bottom.
/// A part that reaches past either has nothing under it there (a bolt of a cleat in the
/// root, a leg across the flange), and a part longer than the web between them fits
/// nowhere on it.
struct TPartOnWeb {
    double webTop = 0.0, webBottom = 0.0;        //!< the web left, below the beam's top
    bool topByCut = false, bottomByCut = false;  //!< the cut bounds that side, else the flange
    double intoTop = 0.0, intoBottom = 0.0;      //!< how far the part reaches past each
    bool inTop = false, inBottom = false;        //!< it does, by more than a rounding
    bool tooLong = false;                        //!< longer than webBottom - webTop
    double longest() const { return webBottom - webTop; }
};
TPartOnWeb PartOnWeb(const TWebConnection& web);

/// The length of a header plate's weld along the supported beam's web (l_w): the part of
/// the plate's depth that lies on the web the flanges with their roots and the notches'
/// cuts leave. Welded across the beam's end, the plate may stand past a cut or a flange;
/// at or below 0 it is welded to none of the web.
double HeaderWeldLength(const TWebConnection& web);

/// Where a part is longer than the web left (`on.tooLong`), it fits nowhere as long as it
/// is: its top at the web's top, rounded up to the tenth into the web, and its length
/// what is left below that top, rounded down to the tenth, which typed together fit. A
/// part placed by its centre (z, every code but BS 5950-1) may move down by the tenth of
/// its place's own rounding: the length leaves room for it. Where the part reaches into
/// the bottom, its place is bounded from below the web instead: its top at most `lowest`,
/// the web's bottom less that length rounded down, so that a place rounded up (moving
/// it up) still keeps its top in the web.
struct TPartFit {
    double top = 0.0, length = 0.0;
    double lowest = 0.0;  //!< the lowest top at which the part `length` long fits
};
TPartFit FitOnWeb(int designCode, const TPartOnWeb& on);

/// How far a header plate `length` deep, its top `top` below the beam's top, reaches past
/// the beam's depth `depth` at either edge (above its top or below its bottom); at or
/// below 0 it stands within it. Welded across the beam's end, a plate past the beam is a
/// plate with nothing behind it.
double BeyondBeamDepth(double top, double length, double depth);

/// A header plate deeper than the beam (`length` > `depth`) fits at the beam's depth,
/// rounded down to the tenth (`height`). Its top `top` below the beam's top then stays
/// where it is, or, placed by its centre (`byCentre`), moves down by half what the plate
/// loses; where that leaves the plate past the beam's top or bottom, its top must also
/// lie at least 0 (`topAtLeast`) or at most depth - height (`topAtMost`) below the beam's
/// top.
struct TDepthFit {
    double height = 0.0;
    std::optional<double> topAtLeast, topAtMost;
};
TDepthFit FitInBeamDepth(double top, double length, double depth, bool byCentre);

/// The bolt rows of a plate or cleat leg measured down from the beam's top: the part's
/// top `top`, each row `spacing[k]` below the one before it (the first below the part's
/// top); `rows` of them, at most as many as the list holds.
std::vector<double> RowsDown(double top, std::span<const double> spacing, int rows);

/// What stands in or too near a cut of the notches.
struct TWebFinding {
    enum class Kind {
        PartInCut,  //!< the plate or leg reaches into a cut
        RowInCut,   //!< a bolt row lies in a cut or too near it
    };
    Kind kind = Kind::PartInCut;
    bool bottom = false;    //!< the bottom cut, else the top one
    int row = 0;            //!< the bolt row from the top (1, 2 ...); 0 for the part
    double distance = 0.0;  //!< from the row (the part's edge) to the cut; <= 0 inside it
    double least = 0.0;     //!< the least distance the row must keep (0 for the part)
};

/// The findings of the web connection against the cuts, the part's first, then the
/// rows' from the top; none without a notch.
std::vector<TWebFinding> WebFindings(const TWebConnection& web);

/// The web the notches leave, from its top to its bottom below the beam's top.
struct TWebLeft {
    double top = 0.0, bottom = 0.0;
};
TWebLeft WebLeft(const TWebConnection& web);

/// The deepest notch, in whole millimetres, that leaves a bolt row `rowFromFace` from
/// the cut flange's outer face the least distance `least` from the cut (type and radius
/// as for CutDepth).
double DeepestNotch(int type, double radius, double rowFromFace, double least);

/// The plate or cleat leg that carries a bolt group.
enum class BoltPart {
    HeaderPlate,  //!< welded to the beam's web, bolted to the supporting member
    FinPlate,     //!< welded to the supporting member at its inner edge
    CleatLeg,     //!< either leg of a web cleat; its inner edge is the heel
};

/// The least distance from a bolt's centre to an edge of its own plate or cleat leg:
/// 1.2 d0 (Eurocode 3, DIN 18800); 2 d for a BS 5950-1 fin plate, 1.25 D otherwise.
double LeastOwnEdgeDistance(int designCode, BoltPart part, double d, double d0);

/// The least distance from a cleat leg's heel (the outer face of the other leg) to a bolt's
/// centre: the hole d0 clears the other leg's thickness t and the root radius r,
/// t + r + d0 / 2. Nearer, the hole cuts the root and the leg's free length t + r .. z,
/// over which it buckles, is none.
double LeastHeelDistance(double t, double r, double d0);

/// A bolt group on its plate or cleat leg: the distances from its outer bolts to the
/// part's edges. Across the rows the outer edge is a plate's first side, a fin plate's
/// free edge, a leg's toe; the inner edge a header plate's second side, a fin plate's
/// welded edge, a leg's heel.
struct TBoltEdges {
    int designCode = 0;
    BoltPart part = BoltPart::HeaderPlate;
    int rows = 0;                    //!< bolt rows, from the top
    double top = 0.0, bottom = 0.0;  //!< row 1 to the top edge; the last row to the bottom edge
    double outer = 0.0, inner = 0.0;
    double d = 0.0, d0 = 0.0;        //!< bolt and hole diameters
    /// A cleat leg's thickness and root radius; the heel's least distance is asked only
    /// where the thickness is given (> 0).
    double legThickness = 0.0, rootRadius = 0.0;
};

/// A bolt nearer an edge of its own part than the least distance; `Root`: a cleat leg's
/// bolts nearer the heel than LeastHeelDistance, their holes in the other leg or its root.
struct TEdgeFinding {
    enum class Edge { Top, Bottom, Outer, Inner, Root };
    Edge edge = Edge::Top;
    int row = 0;            //!< the bolt row from the top (1 ... rows); 1 across the rows
    double distance = 0.0;
    double least = 0.0;
};

/// The edges the code asks a distance of, each bolt too near them: top, bottom, outer,
/// inner, root in that order. Every part keeps the top, bottom and outer edge; a header
/// plate's second side too, and under BS 5950-1 a leg's heel; a fin plate's welded edge
/// is no free edge. Under every code a cleat leg's holes keep clear of the root.
std::vector<TEdgeFinding> OwnEdgeFindings(const TBoltEdges& bolts);
/// The same with a leg's heel told once: where its edge distance and its root both bound
/// it, the one that asks more (the root where both ask alike), whose bound clears both.
std::vector<TEdgeFinding> GoverningEdgeFindings(const TBoltEdges& bolts);

/// The last distance of a list down or across a part (edge, pitches, edge), to its far
/// edge: the one stored, or where the data file stores none (0 or less), what the part's
/// extent leaves after the others (their sum `others`), as the form's grid shows it.
double LastDistance(double stored, double others, double extent);

/// A list of `rows` bolts spread evenly over a part `extent` long (edge distance, pitches,
/// edge distance): each edge half a pitch, rounded down to the tenth, the pitches what is
/// left between them (more rows than two: down to the tenth), the last edge the rest,
/// written to a millionth. An offered list, each figure as typed, adds up to the extent.
std::vector<double> EvenList(double extent, int rows);

/// The even list (EvenList) of the fewest rows, `rows` at least, down a part `extent` long
/// that keeps within the code's largest pitch and edge distance (each end of the list an
/// edge distance, the others pitches); empty where a count that keeps within them would
/// bring its pitch or edge below the code's least.
std::vector<double> EvenListWithin(double extent, int rows, double leastPitch, double leastEdge, double largestPitch,
                                   double largestEdge);
/// The rows that a single bolt's line down a part `extent` long needs for a lever arm:
/// two, or as many more as its even list needs to keep within the code's largest pitch
/// and edge distance (EvenListWithin), one bound for the form and the library alike.
int LeastRowsOfOneLine(double extent, double leastPitch, double leastEdge, double largestPitch, double largestEdge);

/// A list of a bolt group's distances (edge distance, pitches, edge distance) given whole,
/// with entry `at` raised to `value` and the part's extent kept: the difference taken
/// from the other entries, the far edge first (the last; the first where `at` is the
/// last), then the others from the far end back, each down to its least `least[i]`, so
/// that no entry falls below what it must keep. Empty where the others cannot give it
/// all, or `least` does not give one least to each entry. Each figure written to a
/// millionth.
std::vector<double> ListRaisedAt(std::span<const double> list, std::size_t at, double value,
                                 std::span<const double> least);
/// True where raising entry `at` to `value` takes the far edge (as ListRaisedAt names it)
/// below its least: typed alone, the bound leaves the list refused at its other end.
bool FarEdgeCannotGive(std::span<const double> list, std::size_t at, double value, std::span<const double> least);

/// How far the distances of a list given whole may add up away from their part's extent:
/// the rounding of figures written with the two decimals of the program's own files.
inline constexpr double kListRounding = 0.005;  // [mm]

/// The sum of a list's distances (edge distance, pitches, edge distance).
double ListSum(std::span<const double> list);
/// True when a list given whole (its last distance above 0) runs over its part as the
/// part is: its distances add up to `extent` within kListRounding. Nearer or farther, its
/// bolts stand elsewhere than its last edge distance says (a plate 100 wide with 50 and
/// 40 across). A list whose last is left out (0 or less), or a part without an extent, is
/// taken as it stands (LastDistance).
bool ListFits(std::span<const double> list, double extent);

/// Where a list of a bolt group's distances is held: in the simple data file or in the
/// form's grid (the lists the user types).
enum class ListedIn { DataFile, Grid };

/// True where the list across a part's bolt lines begins at its outer edge (a header
/// plate's first side, a fin plate's free edge, a leg's toe), false where it begins at
/// the inner one (a fin plate's welded edge, a leg's heel). The data file begins a fin
/// plate's and either leg's list where the shear comes in, at the weld or the heel; the
/// grid shows a fin plate's from its free edge. Down a part every list begins at the top.
bool AcrossFromOuter(BoltPart part, ListedIn where);

/// True where the data file holds a part's list across in the other order than the grid
/// shows it, so that the writer turns the grid's list round (a fin plate's).
bool FileTurnsAcross(BoltPart part);

/// The position in a list across `lines` bolt lines (0 .. lines) of the distance to the
/// outer or inner edge (a root finding's distance is the heel's, the inner one's).
int AcrossIndex(BoltPart part, ListedIn where, TEdgeFinding::Edge edge, int lines);

/// The symbol of the distance to an edge, one name on both roads: e1 to the top, e1n to
/// the bottom, e2 and e2n the first and the last of the list across as the form's grid
/// shows it (a fin plate's e2 to its free edge, a leg's to its heel, which a root
/// finding's distance is), whatever order the data file lists them in.
std::string_view EdgeSymbol(BoltPart part, TEdgeFinding::Edge edge);

/// What bounds each entry of a bolt group's list (edge distance, pitches, edge distance)
/// where a bound offers the list whole: `count` bolts along it, their diameter `d` and
/// hole `hole` as the code takes it (D = d + 2 or d + 3 under BS 5950-1, d0 otherwise);
/// a cleat leg's thickness and root radius where its heel is asked (> 0); a header
/// plate's gauge, its entry and the least that clears the webs beside it (-1: none).
struct TListLeasts {
    int designCode = 0;
    BoltPart part = BoltPart::HeaderPlate;
    bool across = false;  //!< across the load (the lines), else down the part (the rows)
    int count = 0;
    double d = 0.0, hole = 0.0;
    double legThickness = 0.0, rootRadius = 0.0;
    int gauge = -1;
    double gaugeLeast = 0.0;
};
/// The least each entry keeps, in the order of `where`, each rounded up to the tenth a
/// bound gives: either end the part's least own edge distance (a leg's heel clear of the
/// other leg and its root too), between them the code's least pitch, across the load its
/// least gauge, a header plate's gauge at least its own least.
std::vector<double> ListLeasts(const TListLeasts& of, ListedIn where);

/// The least gauge of a header plate that a bound offers: the code's least across the
/// load, rounded up to the tenth, and clear of what stands beside the webs (`beside`,
/// a gauge of 0 not there), so that typed it calculates.
double LeastHeaderGaugeOffered(int designCode, double d, double hole, const THeaderBeside& beside);

/// The whole list that a bound raising entry `at` of `list` to `least` (rounded up to the
/// tenth) comes with, where the far edge cannot give the difference alone
/// (FarEdgeCannotGive): the list raised at that entry (ListRaisedAt, `leasts` from
/// ListLeasts, in the list's order). Empty where the bound typed alone clears, the list
/// is not given whole (its last distance not above 0), or no list keeps every least.
/// Both roads offer the list by it, in the data file's order.
std::vector<double> ListOfferedWith(std::span<const double> list, std::size_t at, double least,
                                    std::span<const double> leasts);

/// A bolt group's two lists (edge distance, pitches, edge distance): `down` from the
/// part's top over its `length` with `rows` rows, `across` over its `width` with `lines`
/// lines of bolts, in the order of `where`.
struct TBoltLists {
    ListedIn where = ListedIn::DataFile;
    std::span<const double> down;
    int rows = 0;
    double length = 0.0;
    std::span<const double> across;
    int lines = 0;
    double width = 0.0;
};

/// The distances from a group's outer bolts to its part's edges, read from its lists
/// (each list's last distance by LastDistance); the code, part, bolt and leg fields of
/// `base` are kept.
TBoltEdges BoltEdgesOf(TBoltEdges base, const TBoltLists& lists);


}  // namespace zub::simpledetailing
