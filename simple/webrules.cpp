#include "webrules.h"

#include "checkhelpers.h"
#include "olftext.h"
#include "readdat.h"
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
    namespace sd = zub::simpledetailing;
    using Edge = sd::TEdgeFinding::Edge;
    const auto mm = [](double v) { return zub::formatFixed(v, 1); };
    for (const auto& f : sd::OwnEdgeFindings(edges)) {
        // Each distance named as the data file lists it.
        const std::string symbol(sd::FileEdgeSymbol(edges.part, f.edge));
        if (f.edge == Edge::Root)
            return ScreenReason(reason::BoltsInCleatRoot,
                                {ScreenReason(bolts, {}), symbol, mm(f.distance),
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
    const auto bolts = [&](const TBolts& b) {
        e.d = b.d;
        e.d0 = DesignCode == CodeBS5950 ? sd::BSHoleDiameter(b.d) : b.d0;
    };
    // The lists in the data file's order, as the reader took them (a last distance the
    // file leaves out already what the part leaves after the others).
    const auto lists = [](const std::vector<double>& down, int rows, double length, const std::vector<double>& across,
                          int lines, double width) {
        return sd::TBoltLists{sd::ListedIn::DataFile, down, rows, length, across, lines, width};
    };
    if (!cleats) {
        const TPlateRec& p = c.Plate;
        const bool fin = Joint.Kind == KindFinPlate;
        e.part = fin ? sd::BoltPart::FinPlate : sd::BoltPart::HeaderPlate;
        bolts(p.Bolts);
        e = sd::BoltEdgesOf(e, lists(p.p1, p.n1, p.h, p.p2, p.n2, p.b));
        return EdgeRefusal(e, fin ? reason::FinPlateBolts : reason::EndPlateBolts);
    }
    const TCleatRec& l = c.Cleat;
    e.part = sd::BoltPart::CleatLeg;
    e.legThickness = l.t;
    e.rootRadius = l.r;
    bolts(l.Boltsr);
    e = sd::BoltEdgesOf(e, lists(l.pr1, l.nr1, l.l, l.pr2, l.nr2, l.br2));
    if (std::string why = EdgeRefusal(e, reason::BoltsInBeamWeb); !why.empty())
        return why;
    // The reader turned the supporting leg's list across round for the bolt-group
    // geometry (its first entry the toe's): back in the file's order, from the heel.
    std::vector<double> fromHeel = l.pl2;
    ReverseList(fromHeel, l.nl2);
    bolts(l.Boltsl);
    e = sd::BoltEdgesOf(e, lists(l.pl1, l.nl1, l.l, fromHeel, l.nl2, l.bl2));
    return EdgeRefusal(e, reason::BoltsInSupporting);
}

}  // namespace simple
