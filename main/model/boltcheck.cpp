// Input checks of one bolt group, inside the sheet of its owner (end or header plate,
// fin plate, cleat leg):
// - completeness of bolt, grade, washers, edge distances, pitches and counts;
// - Eurocode 3 (ENV 1993-1-1 6.5.1) in the load direction A, for moment joints and for
//   simple joints to Eurocode 3 or DIN 18800:
//     end distance e1 >= 1.2 d0, pitch p1 >= 2.2 d0; a simple joint's bolts also keep
//     1.2 d0 from the free edges across (6.5.1.3), as the simple library asks;
// - BS 5950-1 simple joints: bolt grade; the 2d end distances and 2.5d pitch of fin
//   plates; largest edge distance 11 t sqrt(275 / py) (corrosive: 40 + 4t);
//   smallest edge distance 1.25 D with the hole D = d + 2 (d + 3 above M24);
//   pitch between 2.5 d and 14 t (corrosive: min(200, 16 t)).
#include "boltdata.h"

#include "checkdata.h"
#include "checktext.h"
#include "cleat.h"
#include "detailing.h"
#include "jointdata.h"
#include "member.h"
#include "mylib.h"
#include "pitchlabels.h"
#include "plate.h"

#include "common/boltholes.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "common/simpledetailing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace checktext;

namespace {

std::string BoltText(const char* key) { return LangText("BoltGroup", key); }

// Lengths that differ by less than this are equal: a limit worked out as a product (14 x
// 8.6 = 120.39999999999999) is met by the tenth the finding asks for.
constexpr double Tolerance = 1e-6;  // [mm]

}  // namespace

bool TBoltData::Check(TCheckData& data) { return CheckGroup(data, data.SheetPlacesIncomplete()); }

void TBoltData::CheckBoltSizes(TCheckData& data) const
{
    // The sizes come with the bolt's size (the Bolts table's), or from a data file that
    // gives a bolt of its own: the libraries divide by them and refuse such a bolt, so
    // the page's bolt names them.
    if (Bolt.name.empty())
        return;
    using zub::bounds::Quantity;
    const std::string bolt = LangText("ComponentInput", "Bolts") + " " + Bolt.name + ": ";
    const struct {
        const char* symbol;
        Quantity kind;
        double value;
    } sizes[] = {{"d", Quantity::Size, Bolt.d}, {"d#D0#d", Quantity::Size, Bolt.d0}, {"A#Ds#d", Quantity::Area, Bolt.As}};
    for (const auto& s : sizes) {
        if (!(s.value > 0))
            data.AddNotComplete(bolt + s.symbol);
        data.AddBounded(bolt + s.symbol, s.kind, s.value, true);
    }
}

bool TBoltData::CheckGroup(TCheckData& data, int ownerErrors)
{
    // A grade's strengths not given leave where the bolts stand whole: the rules of
    // their places judge them all the same.
    const int incompleteBefore = data.SheetPlacesIncomplete();
    // A count beyond the spacing lists cannot index them.
    const int c1 = std::clamp(n1, -1, MaxBolts);
    const int c2 = std::clamp(n2, -1, MaxBolts);
    const auto& spacing1 = p1;
    const auto& spacing2 = p2;
    // Direction A is the load direction of the Eurocode rules; the editor shows it in
    // its vertical grid, direction B in the horizontal one. A finding names a distance
    // or count as the grid does.
    const int nA = AxesSwapped ? c1 : c2;
    const int nB = AxesSwapped ? c2 : c1;
    const auto& pA = AxesSwapped ? spacing1 : spacing2;
    const auto& pB = AxesSwapped ? spacing2 : spacing1;
    auto at = [](const std::array<double, 12>& p, int i) { return p[static_cast<size_t>(std::clamp(i, 0, 11))]; };
    const auto nameA = [&](int k) { return GridEntryName(gridVertical, k, nA); };
    const auto nameB = [&](int k) { return GridEntryName(gridHorizontal, k, nB); };

    // Completeness.
    if (Bolt.name.empty())
        data.AddError(LangText("ComponentInput", "Bolts") + ": " + LangText("Endplate", "Size") + " " +
                      data.NotSelected);
    Grade().Check(data);
    CheckBoltSizes(data);
    if (Bolt.Washers < 0)
        data.AddNotComplete(LangText("Endplate", "Washers"));
    if (!(pA[0] > 0))
        data.AddNotComplete(nameA(0));
    if (!(pB[0] > 0))
        data.AddNotComplete(nameB(0));
    // Every pitch of a direction given; no bolts, no rows (columns).
    const auto pitchesGiven = [&](const std::array<double, 12>& p, int n, int grid) {
        if (n <= 0) {
            data.AddNotComplete(GridCountLabel(grid));
            return;
        }
        for (int i = 1; i <= n - 1; ++i)
            if (!(at(p, i) > 0))
                data.AddNotComplete(GridEntryName(grid, i, n));
    };
    pitchesGiven(pA, nA, gridVertical);
    pitchesGiven(pB, nB, gridHorizontal);
    // What the libraries would refuse of the distances, named by the field; the rules
    // that add distances up are not worked out with such a value.
    const int errorsBeforeBounds = data.ErrorCount;
    data.AddBounded(nameA(0), zub::bounds::Quantity::Size, pA[0]);
    data.AddBounded(nameB(0), zub::bounds::Quantity::Size, pB[0]);
    for (int i = 1; i <= nA - 1; ++i)
        data.AddBounded(nameA(i), zub::bounds::Quantity::Size, at(pA, i));
    for (int i = 1; i <= nB - 1; ++i)
        data.AddBounded(nameB(i), zub::bounds::Quantity::Size, at(pB, i));
    // The end plate's rows of a moment joint answer to more rules down the plate than the
    // group's own (the wrench beside the beam's flanges and at the plate's edges, the
    // plate's position on the beam): their findings share one requirement that meets
    // them all.
    const TJointData* owner = data.Joint;
    const bool endPlateRows =
        owner && owner->Framing == 2 && owner->ep && owner->ep->Bolts.get() == this && AxesSwapped;
    // Every hole wholly on its plate or leg, in both directions: a count raised or a
    // pitch typed can push the last bolts past the far edge, where no rule of the code
    // direction looks. The line names the grid that lays the direction out.
    const auto holesInside = [&](const std::array<double, 12>& p, int n, double extent, int direction) {
        if (n <= 0 || !(extent > 0))
            return;
        double last = 0.0;  // the last bolt's distance from the near edge
        for (int k = 0; k < n; ++k) {
            if (!(at(p, k) > 0))
                return;  // a distance not given, reported above
            last += at(p, k);
        }
        const double r = zub::holes::leastEdge(Bolt.d0);  // the hole's radius
        if (!zub::holes::pastEdge(at(p, 0), Bolt.d0) && !zub::holes::pastEdge(extent - last, Bolt.d0))
            return;
        const int grid = DirectionShown(gridHorizontal) == direction ? gridHorizontal : gridVertical;
        // An angle's group stands on a leg (the cleat names which), any other on a plate.
        data.AddFinding(LangFormat("BoltGroup", Kind == 1 ? "BoltsOutsideLeg" : "BoltsOutside",
                                 {GridHeading(grid), at(p, 0) - r, last + r, extent}));
        // The end plate's pair of columns across its width answers to more rules than
        // this one (the webs, the wrench, the edge distances): one requirement meets them.
        const TJointData* joint = data.Joint;
        if (joint && joint->ep && joint->ep->Bolts.get() == this && grid == gridHorizontal) {
            if (const std::string need = EndPlateAcrossRequirement(*joint, data.Corrosive, data.DesignCode);
                !need.empty())
                data.AddRequired(need);
            return;
        }
        if (endPlateRows && grid == gridVertical) {
            if (const std::string need = EndPlateDownRequirement(*joint, data.Corrosive); !need.empty()) {
                data.AddRequired(need);
                return;
            }
        }
        // The values that would fit, as the grid's entries: the first distance at least
        // the hole's radius (whole millimetres up); the last pitch (a single bolt's
        // distance) short enough that the far hole fits beside that first distance.
        const auto entry = [&](int k) { return GridEntryName(grid, k, n); };
        const double first = std::max(at(p, 0), std::ceil(r));
        const double farEdge = extent - r - (last - at(p, 0) + first);  // to spare (< 0: short)
        if (n == 1) {
            data.AddRequired(Ceil(r) + " " + Symbol(LessEqual) + " " + entry(0) + " " + Symbol(LessEqual) + " " +
                             Floor(extent - r) + " mm");
            return;
        }
        if (at(p, 0) - r < 0)
            data.AddRequired(entry(0) + " " + Symbol(GreaterEqual) + " " + Ceil(r) + " mm");
        if (farEdge < 0) {
            const double fits = std::floor(at(p, n - 1) + farEdge);
            if (fits >= 1.0)
                data.AddRequired(entry(n - 1) + " " + Symbol(LessEqual) + " " + Floor(fits) + " mm");
        }
    };
    // Holes that overlap are no bolt group, whatever the code's spacing rules (the
    // libraries refuse them alike): each pitch at least the hole's diameter.
    // A simple joint's header plate asks more of its gauge than the holes apart: the
    // requirement is the one that meets every rule across the plate, the first typed.
    const TJointData* owner0 = data.Joint;
    const bool headerAcross = owner0 && owner0->Framing == 1 && owner0->ep && owner0->ep->Bolts.get() == this;
    const auto holesApart = [&](const std::array<double, 12>& p, int n, int grid) {
        for (int i = 1; i <= n - 1; ++i) {
            const double pitch = at(p, i);
            if (!(pitch > 0) || !zub::holes::overlap(pitch, Bolt.d0))
                continue;
            const std::string name = GridEntryName(grid, i, n);
            data.AddFinding(LangFormat("BoltGroup", "HolesOverlap", {name, pitch, "d" + Sub("0"), Bolt.d0}));
            if (headerAcross && grid == gridHorizontal) {
                if (const std::string need = EndPlateAcrossRequirement(*owner0, data.Corrosive, data.DesignCode);
                    !need.empty()) {
                    data.AddRequired(need);
                    continue;
                }
            }
            data.AddRequired(name + " " + Symbol(GreaterEqual) + " " + Ceil(zub::holes::leastPitch(Bolt.d0)) + " mm");
        }
    };
    // A simple joint's list given whole runs over its part as the part is, by the rule the
    // simple library reads its data file by: a list that adds up otherwise has its bolts
    // elsewhere than its last distance says (and the data file written of it would say
    // the last distance the part leaves). The finding asks the last distance that fits.
    const auto listFits = [&](const std::array<double, 12>& p, int n, double extent, int direction) {
        if (n <= 0)
            return;
        const std::span<const double> list(p.data(), static_cast<std::size_t>(n) + 1);
        if (zub::simpledetailing::ListFits(list, extent))
            return;
        const int grid = DirectionShown(gridHorizontal) == direction ? gridHorizontal : gridVertical;
        data.AddFinding(LangFormat("BoltGroup", "ListNotExtent", {GridHeading(grid), zub::simpledetailing::ListSum(list), extent}));
        const double sum = zub::simpledetailing::ListSum(list);
        const double last = extent - (sum - list.back());
        if (last > 0)
            data.AddRequired(GridEntryName(grid, n, n) + " = " + Dec1(last) + " mm");
        // The others alone reach past the part: no last distance fits, and what the part
        // leaves would go into the data file as a distance below nothing. The part as long
        // as the list runs takes it as typed.
        else if (const auto& extentName = OwnerExtentName[static_cast<size_t>(direction - 1)])
            data.AddRequired(extentName() + " = " + zub::formatListed(sum) + " mm");
    };
    if (data.ErrorCount == errorsBeforeBounds) {
        holesApart(pA, nA, gridVertical);
        holesApart(pB, nB, gridHorizontal);
        holesInside(spacing1, c1, Extent1, 1);
        holesInside(spacing2, c2, Extent2, 2);
        if (data.Joint && data.Joint->Framing == 1) {
            listFits(spacing1, c1, Extent1, 1);
            listFits(spacing2, c2, Extent2, 2);
        }
    }

    // The distances to the group's own edges, from the lists as the grid shows them:
    // down the part (direction A) from its top edge, across it from the edge where the
    // grid begins it (the detailing rules the simple library shares say which); a last
    // distance not stored (the data file has no record of it) is what the part leaves
    // after the others, as the editor shows it. A simple joint's data file carries no
    // other last distance (its writer puts down what the part leaves), so a list that does
    // not add up to its part is judged where the simple library will judge it.
    namespace sd = zub::simpledetailing;
    const bool simpleJoint = data.Joint && data.Joint->Framing == 1;
    sd::TBoltEdges edges;
    edges.designCode = data.DesignCode;
    edges.part = Kind == 2 ? sd::BoltPart::FinPlate : Kind == 1 ? sd::BoltPart::CleatLeg : sd::BoltPart::HeaderPlate;
    edges.d = Bolt.d;
    edges.d0 = Bolt.d0;
    {
        std::array<double, 12> downs = pA, acrosses = pB;
        if (simpleJoint) {
            downs[static_cast<size_t>(std::clamp(nA, 0, 11))] = 0.0;
            acrosses[static_cast<size_t>(std::clamp(nB, 0, 11))] = 0.0;
        }
        edges = sd::BoltEdgesOf(edges, {sd::ListedIn::Grid, downs, nA, AxesSwapped ? Extent1 : Extent2, acrosses, nB,
                                        AxesSwapped ? Extent2 : Extent1});
    }
    // A web cleat's holes stay clear of the other leg and its root, as the simple library
    // asks of every code: on either leg the list across begins at the heel.
    const TCleat* webCleats =
        simpleJoint && data.Joint->cl2 && data.Joint->cl2->Present ? data.Joint->cl2.get() : nullptr;
    if (Kind == 1 && webCleats && webCleats->Angle &&
        (webCleats->BeamBolts.get() == this || webCleats->ColumnBolts.get() == this)) {
        edges.legThickness = webCleats->Angle->tf;
        edges.rootRadius = webCleats->Angle->r1;
    }
    using Edge = sd::TEdgeFinding::Edge;
    const auto acrossAt = [&](Edge edge) { return sd::AcrossIndex(edges.part, sd::ListedIn::Grid, edge, nB); };
    // A simple joint's list whose far edge cannot give alone what a bound raises one of its
    // entries by (typed alone, the bound leaves the list refused at its other end): the
    // whole list that clears, by the rule the simple library offers it by, in the data
    // file's order, each entry named as the grid names it. `least` is the bound of entry
    // `k` of the grid `grid`.
    const auto offerWholeList = [&](int grid, int k, double least) {
        if (!simpleJoint)
            return;
        const bool across = grid == gridHorizontal;
        const int n = across ? nB : nA;
        if (n < 1 || k < 0 || k > n)
            return;
        const auto& p = across ? pB : pA;
        const double extent = across ? (AxesSwapped ? Extent2 : Extent1) : (AxesSwapped ? Extent1 : Extent2);
        std::vector<double> list(static_cast<std::size_t>(n) + 1);
        double others = 0.0;
        for (int i = 0; i < n; ++i)
            others += list[static_cast<std::size_t>(i)] = at(p, i);
        list.back() = sd::LastDistance(0.0, others, extent);
        const bool turned = across && sd::FileTurnsAcross(edges.part);
        if (turned)
            std::reverse(list.begin(), list.end());
        sd::TListLeasts of;
        of.designCode = data.DesignCode;
        of.part = edges.part;
        of.across = across;
        of.count = n;
        of.d = Bolt.d;
        of.hole = data.DesignCode == sd::CodeBS5950 ? sd::BSHoleDiameter(Bolt.d) : Bolt.d0;
        of.legThickness = edges.legThickness;
        of.rootRadius = edges.rootRadius;
        const TJointData* owner = data.Joint;
        if (across && edges.part == sd::BoltPart::HeaderPlate && owner->ep && n % 2 == 0) {
            of.gauge = sd::HeaderGaugeIndex(n);
            of.gaugeLeast = SimpleHeaderAcross(*owner, data.DesignCode, owner->ep->b, list.front(),
                                               sd::HeaderGauge(list, n)).gaugeLeast;
        }
        std::vector<double> offered = sd::ListOfferedWith(list, static_cast<std::size_t>(turned ? n - k : k), least,
                                                          sd::ListLeasts(of, sd::ListedIn::DataFile));
        if (offered.empty())
            return;
        if (turned)
            std::reverse(offered.begin(), offered.end());
        std::string whole = GridHeading(grid) + ":";
        for (int i = 0; i <= n; ++i)
            whole += std::string(i == 0 ? " " : "; ") + GridEntryLabel(grid, i, n) + " = " +
                     WithScreenSeparator(zub::formatListed(offered[static_cast<std::size_t>(i)]));
        data.AddRequired(whole + " mm");
    };
    // The edge a bound is offered for: a leg's heel told once, by the rule that asks more.
    const std::vector<sd::TEdgeFinding> governing = sd::GoverningEdgeFindings(edges);
    const auto offerForEdge = [&](const sd::TEdgeFinding& f) {
        if (std::none_of(governing.begin(), governing.end(), [&f](const auto& g) { return g.edge == f.edge; }))
            return;
        const bool along = f.edge == Edge::Top || f.edge == Edge::Bottom;
        offerWholeList(along ? gridVertical : gridHorizontal,
                       f.edge == Edge::Top ? 0 : f.edge == Edge::Bottom ? nA : acrossAt(f.edge), f.least);
    };

    // The rules below need the group whole and its owner's data given; a rule broken
    // above leaves them to judge the rest. A simple joint's edge distance not given is
    // written 0 into its data file, which the simple library refuses by the least of the
    // edge: the least is asked beside the distance, the value to type.
    if (ownerErrors != 0 || data.SheetPlacesIncomplete() != incompleteBefore) {
        if (!simpleJoint)
            return data.Clean();
        for (const sd::TEdgeFinding& f : sd::GoverningEdgeFindings(edges)) {
            const bool across = f.edge != Edge::Top && f.edge != Edge::Bottom;
            const bool notGiven = f.edge == Edge::Top ? !(pA[0] > 0) : across && acrossAt(f.edge) == 0 && !(pB[0] > 0);
            if (notGiven)
                data.AddRequired((across ? nameB(0) : nameA(0)) + " " + Symbol(GreaterEqual) + " " +
                                 (f.edge == Edge::Root ? Ceil(f.least) : AtLeastTenth(f.least)) + " mm");
        }
        return data.Clean();
    }

    const TJointData* joint = data.Joint;
    const bool simpleBS = joint && joint->Framing == 1 && data.DesignCode == 3;

    // A fin plate's bolts and those of the web cleats' leg on the beam pass through the
    // beam's web, their line nearest the supporting member the gap from the beam's end:
    // the distance of spacing list 1 to the inner edge (a fin plate's weld, a leg's heel)
    // less the gap. The least distance to that end is the rule the simple library keeps
    // too; the finding names the distance it checks and the entry that sets it as the grid
    // does.
    const bool beamEndGroup = Kind == 2 || (Kind == 1 && Side);
    const int innerAt = sd::AcrossIndex(edges.part, sd::ListedIn::Grid, sd::TEdgeFinding::Edge::Inner, c1);
    const int outerAt = sd::AcrossIndex(edges.part, sd::ListedIn::Grid, sd::TEdgeFinding::Edge::Outer, c1);
    const auto name1 = [&](int k) { return GridEntryName(AxesSwapped ? gridVertical : gridHorizontal, k, c1); };
    const auto name2 = [&](int k) { return GridEntryName(AxesSwapped ? gridHorizontal : gridVertical, k, c2); };
    const std::string atLeast = " " + Symbol(GreaterEqual) + " ", atMost = " " + Symbol(LessEqual) + " ";
    // The gauges across a simple joint's group keep the code's least across the load, by
    // which the simple library refuses a data file (a header plate's gauge answers to its
    // plate's rules across); one that keeps it but not the gauge the code asks where it
    // can is calculated, and said.
    const auto leastGaugeOf = [&](const std::array<double, 12>& p, int n, const auto& name) {
        if (!(joint && joint->Framing == 1) || Kind == 3)
            return;
        namespace sd = zub::simpledetailing;
        const double hole = data.DesignCode == sd::CodeBS5950 ? sd::BSHoleDiameter(Bolt.d) : Bolt.d0;
        const double least = sd::LeastGauge(data.DesignCode, Bolt.d, hole);
        for (int i = 1; i <= n - 1; ++i) {
            if (!sd::TooNear(at(p, i), least)) {
                WarnBelowNormalGauge(data, name(i), at(p, i), hole);
                continue;
            }
            data.AddFinding(LangFormat("BoltGroup", "PitchBelowLeast",
                                     {name(i), at(p, i), std::string(sd::LeastGaugeFormula(data.DesignCode)), least}));
            data.AddRequired(name(i) + atLeast + AtLeastTenth(least) + " mm");
        }
    };
    // A single bolt through the beam's web has no lever arm for the moment of the shear's
    // eccentricity: the rows that give its line one.
    const auto requireRows = [&](int rows) { data.AddRequired(GridCountLabel(gridVertical) + atLeast + std::to_string(rows)); };
    const auto checkBeamEnd = [&](const std::string& finding) {
        const double gapOfBeam = joint && joint->b ? joint->b->gap : 0.0;
        const double least =
            zub::simpledetailing::LeastEndDistance(data.DesignCode, Kind == 2, Bolt.d, Bolt.d0);
        const int k = innerAt;
        const double distance = at(p1, k) - gapOfBeam;
        if (zub::simpledetailing::TooNear(distance, least)) {
            data.AddFinding(finding + " (" + Refused(distance, least) + " mm < " + AtLeastTenth(least) + " mm)");
            std::string need = name1(k) + " " + Symbol(GreaterEqual) + " " + Ceil(least + gapOfBeam) + " mm";
            // Or the beam's end moves nearer the support, as far as the code's least gap
            // lets it: the bound the simple library gives on the element's place.
            const double widestGap = at(p1, k) - least;
            const double leastGap =
                zub::simpledetailing::LeastBeamGap(data.DesignCode, Kind == 2, joint && joint->b ? joint->b->GetH() : 0.0);
            if (joint && joint->b && !zub::simpledetailing::TooNear(widestGap, leastGap))
                need += "   " + LangText("CheckData", "Or") + "   " + LangText("Connection", "Gap") + " " +
                        Symbol(LessEqual) + " " + AtMostTenth(widestGap) + " mm";
            data.AddRequired(need);
        }
    };

    // The holes in the root: the distance from the heel and the least, the entry that sets
    // it as the grid names it and the value that clears it, whole millimetres up.
    const auto inRoot = [&](const sd::TEdgeFinding& f) {
        const std::string name = nameB(acrossAt(Edge::Inner));
        data.AddFinding(LangFormat("BoltGroup", "BoltsInCleatRoot",
                                 {name, f.distance, edges.legThickness + edges.rootRadius, f.least}));
        data.AddRequired(name + " " + Symbol(GreaterEqual) + " " + Ceil(f.least) + " mm");
        offerForEdge(f);
    };

    if (!simpleBS) {
        // Eurocode 3: the end distances and pitches in direction A; a simple joint's bolts
        // keep the edge distance across too, as the simple library does.
        const double d0 = Bolt.d0;
        // The factors of d0 with the decimal sign of the screen language.
        const std::string dec = LangText("CheckData", "DecimalSign");
        const std::string times12 = "1" + dec + "2d", times22 = "2" + dec + "2d";
        // The clause that sets the rule, where the project's code is Eurocode 3; a DIN 18800
        // project reads the rule alone.
        const auto clause = [&](const char* number) {
            return data.DesignCode == 1 ? ", " + data.See + Ital(number) : std::string();
        };
        // A simple joint's least to the tenth, as the simple library gives it (typed in, it
        // clears both); the moment joint's rows keep their whole millimetres up.
        const auto least = [&](double x) { return joint && joint->Framing == 1 ? AtLeastTenth(x) : Ceil(x); };
        // Each finding's own requirement, or on the end plate's rows the one after them.
        std::vector<std::string> own;
        const auto require = [&](const std::string& need) {
            if (endPlateRows)
                own.push_back(need);
            else
                data.AddRequired(need);
        };
        for (const sd::TEdgeFinding& f : sd::OwnEdgeFindings(edges)) {
            if (f.edge == Edge::Root) {
                inRoot(f);
                continue;
            }
            const bool along = f.edge == Edge::Top || f.edge == Edge::Bottom;
            if (!along && !(joint && joint->Framing == 1))
                continue;
            const std::string name = f.edge == Edge::Top      ? nameA(0)
                                     : f.edge == Edge::Bottom ? nameA(nA)
                                                              : nameB(acrossAt(f.edge));
            data.AddFinding(name + " < " + times12 + Sub("0") + clause(along ? " 6.5.1.2(1)" : " 6.5.1.3(1)"));
            require(name + " " + Symbol(GreaterEqual) + " " + least(f.least) + " mm");
            offerForEdge(f);
        }
        for (int i = 1; i <= nA - 1; ++i) {
            if (PitchTooShort(at(pA, i), d0)) {
                const std::string p = nameA(i);
                data.AddFinding(p + " < " + times22 + Sub("0") + clause(" 6.5.1.5(1)"));
                require(p + " " + Symbol(GreaterEqual) + " " + least(2.2 * d0) + " mm");
                offerWholeList(gridVertical, i, sd::LeastPitch(data.DesignCode, Bolt.d, d0));
            }
        }
        if (!own.empty()) {
            // Where no single entry meets every rule down the plate, each finding keeps
            // the value that clears it.
            if (const std::string need = EndPlateDownRequirement(*joint, data.Corrosive); !need.empty())
                own.assign(1, need);
            for (const std::string& need : own)
                data.AddRequired(need);
        }
        // The bolts through a simple joint's beam web keep their distance from its end,
        // and are more than one, as the simple library asks.
        if (joint && joint->Framing == 1 && beamEndGroup) {
            checkBeamEnd(BoltText("BeamEnd"));
            if (sd::SingleWebBolt(nA, nB)) {
                data.AddFinding(BoltText("986"));
                requireRows(sd::kLeastRowsOfOneLine);
            }
        }
        leastGaugeOf(pB, nB, nameB);
        return data.Clean();
    }

    // BS 5950-1, simple joints.
    const TMember* b = joint->b.get();
    const TMember* c = joint->c.get();
    const double d = Bolt.d;
    const double gap = b ? b->gap : 0.0;
    const double fyOfBeam = b && b->Material ? b->Material->GetFy(0) : 0.0;

    // The distances to the group's own edges, each finding named as the code's tables
    // name it for the part and the side: the top, the bottom, the first and the last
    // distance across.
    struct EdgeKeys {
        const char *top, *bottom, *first, *last;
    };
    const EdgeKeys keys = Kind == 2 ? EdgeKeys{"Chk_BS_Simple9", "Chk_BS_Simple37", "Chk_BS_Simple8", ""}
                          : Kind == 3 ? EdgeKeys{"Chk_BS_Simple23", "Chk_BS_Simple36", "Chk_BS_Simple22", "Chk_BS_Simple22"}
                          : Side ? EdgeKeys{"Chk_BS_Simple26", "Chk_BS_Simple35", "Chk_BS_Simple24", "Chk_BS_Simple25"}
                                 : EdgeKeys{"Chk_BS_Simple23", "Chk_BS_Simple36", "Chk_BS_Simple21", "Chk_BS_Simple22"};
    const auto ownEdgesBS = [&] {
        for (const sd::TEdgeFinding& f : sd::OwnEdgeFindings(edges)) {
            if (f.edge == Edge::Root) {
                inRoot(f);
                continue;
            }
            const bool first = acrossAt(f.edge) == 0;
            const char* key = f.edge == Edge::Top      ? keys.top
                              : f.edge == Edge::Bottom ? keys.bottom
                              : first                  ? keys.first
                                                       : keys.last;
            const std::string name = f.edge == Edge::Top      ? nameA(0)
                                     : f.edge == Edge::Bottom ? nameA(nA)
                                                              : nameB(acrossAt(f.edge));
            data.AddFinding(BoltText(key));
            data.AddRequired(name + " " + Symbol(GreaterEqual) + " " + AtLeastTenth(f.least) + " mm");
            offerForEdge(f);
        }
    };

    const bool oneRow = (Kind == 2 || (Kind == 1 && Side)) && c2 == 1;
    if (oneRow)
        data.AddFinding(BoltText("Chk_BS_Simple34"));

    // 1. Bolt grade.
    const std::string g = RemoveBlanks(Grade().PartNames[0]);
    if (Kind == 1 || Kind == 3) {
        if (joint->IsStrucInt) {
            if (g != "4.6" && g != "8.8")
                data.AddFinding(BoltText("Chk_BS_Simple33"));
        } else if (!zub::simpledetailing::FindBSBoltGrade(g)) {
            data.AddFinding(BoltText("Chk_BS_Simple5"));
        }
    } else if (Kind == 2 && g != "8.8") {
        data.AddFinding(BoltText("Chk_BS_Simple6"));
    }

    // 2. The connected parts: thickness tc and strength fyc of the plate or angle,
    //    tb and fyb of the beam web on the beam side.
    double tc = 0.0, fyc = 0.0, tb = 0.0, fyb = 0.0;
    bool beamSide = false;
    if (Kind == 1) {
        // The web cleats' angle serves every cleat group.
        if (joint->cl2 && joint->cl2->Angle) {
            tc = joint->cl2->Angle->tf;
            fyc = joint->cl2->Angle->Material ? joint->cl2->Angle->Material->GetFy(0) : 0.0;
        }
        if (Side) {
            tb = b ? b->GetTw() : 0.0;
            fyb = fyOfBeam;
            beamSide = true;
        }
    } else if (Kind == 2) {
        checkBeamEnd(BoltText("Chk_BS_Simple7"));
        ownEdgesBS();
        if (c1 == 2 && 2.5 * d > p1[1]) {
            data.AddFinding(BoltText("Chk_BS_Simple10"));
            data.AddRequired(name1(1) + atLeast + AtLeastTenth(2.5 * d) + " mm");
        }
        if (joint->fp) {
            tc = joint->fp->t;
            fyc = joint->fp->Material ? joint->fp->Material->GetFy(0) : 0.0;
        }
        tb = b ? b->GetTw() : 0.0;
        fyb = fyOfBeam;
        beamSide = true;
    } else if (Kind == 3) {
        // The cross-centres g are the pitch of the two bolt lines, in the grid that
        // lays out the second spacing list: named as that grid names it.
        const double pp = p2[1];
        const std::string g = AxesSwapped ? nameB(1) : nameA(1);
        if (pp > 140) {
            data.AddWarning(BoltText("Chk_BS_Simple11"));
            data.AddRequired(g + " " + Symbol(LessEqual) + " 140 mm");
        }
        if (pp < 90) {
            data.AddWarning(BoltText("Chk_BS_Simple12"));
            data.AddRequired(g + " " + Symbol(GreaterEqual) + " 90 mm");
        }
        if (joint->ep) {
            tc = joint->ep->t;
            fyc = joint->ep->Material ? joint->ep->Material->GetFy(0) : 0.0;
        }
    }

    // 3. Largest edge distance 11 t sqrt(275 / py), rounded; 40 + 4t in a corrosive
    //    environment. Without a strength the root is undefined: the material check has
    //    reported it, and these rules wait for it.
    auto largestEdge = [&](double t, double fy) {
        return zub::simpledetailing::LargestEdgeDistance(zub::simpledetailing::CodeBS5950, t, fy, data.Corrosive);
    };
    const bool haveG = fyc > 0;
    const double G = haveG ? largestEdge(tc, fyc) : 0.0;

    // The rows a single line needs: two, or as many more as keep its pitch and edges within
    // the code's largest over the part's length, the bound the simple library gives.
    if (oneRow) {
        namespace sd = zub::simpledetailing;
        const double D = sd::BSHoleDiameter(d);
        const sd::BoltPart part = Kind == 2 ? sd::BoltPart::FinPlate : sd::BoltPart::CleatLeg;
        requireRows(sd::LeastRowsOfOneLine(AxesSwapped ? Extent1 : Extent2, sd::LeastPitch(sd::CodeBS5950, d, D),
                                           sd::LeastOwnEdgeDistance(sd::CodeBS5950, part, d, D),
                                           sd::LargestPitch(sd::CodeBS5950, std::min(tb, tc), data.Corrosive),
                                           haveG ? G : std::numeric_limits<double>::infinity()));
    }

    // 4. The beam web's end distance.
    if (beamSide && fyb > 0) {
        const double Gb = largestEdge(tb, fyb);
        if (at(p1, innerAt) - gap > Gb) {
            data.AddWarning(BoltText("Chk_BS_Simple13"));
            data.AddRequired(name1(innerAt) + atMost + AtMostTenth(Gb + gap) + " mm");
        }
    }

    // 5. Edge distances against G.
    auto tooLarge = [&](double e, const char* key, const std::string& name) {
        if (haveG && e > G) {
            data.AddWarning(BoltText(key));
            data.AddRequired(name + atMost + AtMostTenth(G) + " mm");
        }
    };
    if (Kind == 1)
        tooLarge(at(p1, outerAt), Side ? "Chk_BS_Simple17" : "Chk_BS_Simple14", name1(outerAt));
    if (Kind == 2)
        tooLarge(at(p1, outerAt), Side ? "Chk_BS_Simple18" : "Chk_BS_Simple15", name1(outerAt));
    if (Kind == 1 || Kind == 2) {
        tooLarge(p2[0], Side ? "Chk_BS_Simple19" : "Chk_BS_Simple16", name2(0));
        tooLarge(at(p2, c2), Side ? "Chk_BS_Simple38" : "Chk_BS_Simple39", name2(c2));
    }
    if (Kind == 3) {
        tooLarge(p2[0], "Chk_BS_Simple15", name2(0));
        tooLarge(p1[0], "Chk_BS_Simple16", name1(0));
        tooLarge(at(p1, c1), "Chk_BS_Simple39", name1(c1));
    }

    // 6. Smallest edge distance 1.25 D, D the hole (a fin plate's 2 d above).
    if (Kind == 1) {
        if (beamSide)
            checkBeamEnd(BoltText("Chk_BS_Simple20"));
        ownEdgesBS();
    } else if (Kind == 3) {
        ownEdgesBS();
    }

    // Across a cleat leg, and a fin plate's lines where they are more than two.
    if (Kind == 1 || (Kind == 2 && c1 != 2))
        leastGaugeOf(p1, c1, name1);

    // 7. Pitches between 2.5 d and 14 t (corrosive: min(200, 16 t)).
    const int m = Kind == 3 ? c1 : c2;
    const auto& pm = Kind == 3 ? p1 : p2;
    const auto nameM = [&](int i) { return Kind == 3 ? name1(i) : name2(i); };
    // The grid that lays out those pitches: a pitch down the part comes with its whole
    // list where one is offered; across the load the gauge's bound stands alone.
    const int gridOf1 = AxesSwapped ? gridVertical : gridHorizontal;
    const int gridM = Kind == 3 ? gridOf1 : (gridOf1 == gridVertical ? gridHorizontal : gridVertical);
    if (m > 1) {
        const double M = 2.5 * d;
        const char* smallKey = (Side && Kind != 3) ? "Chk_BS_Simple27" : "Chk_BS_Simple28";
        for (int i = 1; i <= m - 1; ++i) {
            if (at(pm, i) < M - Tolerance) {
                data.AddFinding(LangFormat("BoltGroup", smallKey, {i * 1LL, i * 1LL, i + 1LL}));
                data.AddRequired(nameM(i) + atLeast + AtLeastTenth(M) + " mm");
                if (gridM == gridVertical)
                    offerWholeList(gridM, i, sd::LeastPitch(sd::CodeBS5950, d, sd::BSHoleDiameter(d)));
            }
        }
        double tref;
        if (beamSide)
            tref = tb;
        else if (c && (joint->Cod_Cfg == 1 || joint->Cod_Cfg == 4) && c->strong)
            tref = c->GetTf();
        else
            tref = c ? c->GetTw() : 0.0;
        const double t = std::min(tref, tc);
        // The largest pitch (14 t, 16 t up to 200 mm where corrosive) is the program's
        // detailing rule beyond the library's: the library calculates such a group, and
        // the finding says the rule is the program's.
        const double Mx = zub::simpledetailing::LargestPitch(zub::simpledetailing::CodeBS5950, t, data.Corrosive);
        const char* largeKey = (Side && Kind != 3) ? "Chk_BS_Simple29" : "Chk_BS_Simple31";
        for (int i = 1; i <= m - 1; ++i) {
            if (at(pm, i) > Mx + Tolerance) {
                data.AddFinding(LangFormat("BoltGroup", largeKey, {i * 1LL, i * 1LL, i + 1LL}));
                data.AddRequired(nameM(i) + atMost + AtMostTenth(Mx) + " mm");
            }
        }
        if (data.Corrosive) {
            const char* otherKey = nullptr;
            std::string other;
            if ((Kind == 1 || Kind == 2) && c1 > 1 && p1[1] > Mx + Tolerance)
                otherKey = Side ? "Chk_BS_Simple30" : "Chk_BS_Simple32", other = name1(1);
            else if (Kind == 3 && c2 > 1 && p2[1] > Mx + Tolerance)
                otherKey = "Chk_BS_Simple32", other = name2(1);
            if (otherKey) {
                data.AddWarning(BoltText(otherKey));
                data.AddRequired(other + atMost + AtMostTenth(Mx) + " mm");
            }
        }
    }
    return data.Clean();
}
