#include "webrules.h"

#include "checkhelpers.h"
#include "olftext.h"
#include "reasons.h"
#include "variables.h"

#include "common/numtext.h"

#include <vector>

namespace simple {

std::string WebRefusal(const zub::simpledetailing::TWebConnection& web, const TBeamEnd& end,
                       int part, int bolts)
{
    using zub::simpledetailing::TWebFinding;
    const auto mm = [](double v) { return zub::formatFixed(v, 1); };
    for (const TWebFinding& f : zub::simpledetailing::WebFindings(web)) {
        if (f.kind == TWebFinding::Kind::PartInCut)
            return ScreenReason(f.bottom ? reason::PartInBottomCut : reason::PartInTopCut,
                                {ScreenReason(part, {}), mm(-f.distance)});
        return ScreenReason(f.bottom ? reason::RowNearBottomCut : reason::RowNearTopCut,
                            {std::to_string(f.row), ScreenReason(bolts, {}), mm(f.distance), mm(f.least)});
    }
    if (end.least > 0.0 && zub::simpledetailing::TooNear(end.distance, end.least))
        return ScreenReason(reason::BoltsNearBeamEnd, {ScreenReason(bolts, {}), mm(end.distance), mm(end.least)});
    return {};
}

std::string WebRefusal(const TJoint& Joint, const TConnection& c)
{
    namespace sd = zub::simpledetailing;
    const TProfile& B = Joint.Members[1].Profile;
    const bool cleat = c.Kind == 2, fin = Joint.Kind == KindFinPlate;
    const double length = cleat ? c.Cleat.l : c.Plate.h;
    const TBolts& bolts = cleat ? c.Cleat.Boltsr : c.Plate.Bolts;
    sd::TWebConnection web;
    web.designCode = DesignCode;
    web.beamDepth = B.h;
    web.notchType = B.Notch.NotchType;
    web.notchDepth = B.Notch.h;
    web.notchRadius = B.Notch.r;
    web.top = B.h / 2 + c.z - length / 2;
    web.length = length;
    web.d = bolts.d;
    web.d0 = bolts.d0;
    TBeamEnd end;
    // A header plate is welded to the web; its bolts stand in the supporting member.
    if (Joint.Kind != KindHeaderPlate) {
        web.rows = sd::RowsDown(web.top, cleat ? c.Cleat.pr1 : c.Plate.p1, cleat ? c.Cleat.nr1 : c.Plate.n1);
        end.distance = cleat ? Entry(c.Cleat.pr2, 0) + c.x : Entry(c.Plate.p2, 0) + c.x - c.Plate.b / 2;
        end.least = sd::LeastEndDistance(DesignCode, fin, bolts.d, bolts.d0);
    }
    return WebRefusal(web, end, reason::ConnectingElement, fin ? reason::FinPlateBolts : reason::BoltsInBeamWeb);
}

std::string EdgeRefusal(const zub::simpledetailing::TBoltEdges& edges, int bolts)
{
    using Edge = zub::simpledetailing::TEdgeFinding::Edge;
    const auto mm = [](double v) { return zub::formatFixed(v, 1); };
    for (const auto& f : zub::simpledetailing::OwnEdgeFindings(edges)) {
        // Named as the data file lists the distances: e1 to the top, e1n to the bottom;
        // across, e2 the list's first (a header plate's first side, a leg's heel), e2n its
        // last (a fin plate's free edge, a leg's toe).
        const bool listStartsOuter = edges.part == zub::simpledetailing::BoltPart::HeaderPlate;
        const bool outer = f.edge == Edge::Outer;
        const char* symbol = f.edge == Edge::Top      ? "e1"
                             : f.edge == Edge::Bottom ? "e1n"
                             : outer == listStartsOuter ? "e2"
                                                        : "e2n";
        // Either leg's list across begins at the heel in the data file (the reader turns
        // the supporting leg's round): its first distance, e2.
        if (f.edge == Edge::Root)
            return ScreenReason(reason::BoltsInCleatRoot,
                                {ScreenReason(bolts, {}), "e2", mm(f.distance),
                                 mm(edges.legThickness + edges.rootRadius), mm(f.least)});
        return ScreenReason(reason::RowNearOwnEdge,
                            {std::to_string(f.row), ScreenReason(bolts, {}), symbol, mm(f.distance), mm(f.least)});
    }
    return {};
}

std::string EdgeRefusal(const TJoint& Joint)
{
    namespace sd = zub::simpledetailing;
    if (Joint.Connections.empty())
        return {};
    const TConnection& c = Joint.Connections.front();
    const bool cleats = Joint.Kind == KindDoubleCleat;
    if (c.Kind != (cleats ? 2 : 1))
        return {};
    sd::TBoltEdges e;
    e.designCode = DesignCode;
    // A last distance the data file leaves out is what the part leaves after the others.
    const auto last = [](const std::vector<double>& list, int n, double extent) {
        return sd::LastDistance(Entry(list, n), SumEntries(list, 0, n - 1), extent);
    };
    const auto along = [&](const std::vector<double>& list, int rows, double extent) {
        e.rows = rows;
        e.top = Entry(list, 0);
        e.bottom = last(list, rows, extent);
    };
    const auto bolts = [&](const TBolts& b) {
        e.d = b.d;
        e.d0 = DesignCode == CodeBS5950 ? sd::BSHoleDiameter(b.d) : b.d0;
    };
    if (!cleats) {
        const TPlateRec& p = c.Plate;
        const bool fin = Joint.Kind == KindFinPlate;
        e.part = fin ? sd::BoltPart::FinPlate : sd::BoltPart::HeaderPlate;
        along(p.p1, p.n1, p.h);
        // A fin plate's list across runs from its welded edge to its free one.
        e.outer = fin ? last(p.p2, p.n2, p.b) : Entry(p.p2, 0);
        e.inner = fin ? Entry(p.p2, 0) : last(p.p2, p.n2, p.b);
        bolts(p.Bolts);
        return EdgeRefusal(e, fin ? reason::FinPlateBolts : reason::EndPlateBolts);
    }
    // The leg on the beam lists across from the heel, the leg on the supporting member
    // (read turned round) from the toe.
    const TCleatRec& l = c.Cleat;
    e.part = sd::BoltPart::CleatLeg;
    e.legThickness = l.t;
    e.rootRadius = l.r;
    along(l.pr1, l.nr1, l.l);
    e.outer = last(l.pr2, l.nr2, l.br2);
    e.inner = Entry(l.pr2, 0);
    bolts(l.Boltsr);
    if (std::string why = EdgeRefusal(e, reason::BoltsInBeamWeb); !why.empty())
        return why;
    along(l.pl1, l.nl1, l.l);
    e.outer = Entry(l.pl2, 0);
    e.inner = last(l.pl2, l.nl2, l.bl2);
    bolts(l.Boltsl);
    return EdgeRefusal(e, reason::BoltsInSupporting);
}

}  // namespace simple
