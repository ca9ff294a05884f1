#include "webrules.h"

#include "checkhelpers.h"
#include "olftext.h"
#include "reasons.h"
#include "variables.h"

#include "common/numtext.h"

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
        const std::vector<double>& p1 = cleat ? c.Cleat.pr1 : c.Plate.p1;
        const int rows = cleat ? c.Cleat.nr1 : c.Plate.n1;
        double y = web.top;
        for (int i = 0; i < rows; ++i)
            web.rows.push_back(y += Entry(p1, i));
        end.distance = cleat ? Entry(c.Cleat.pr2, 0) + c.x : Entry(c.Plate.p2, 0) + c.x - c.Plate.b / 2;
        end.least = sd::LeastEndDistance(DesignCode, fin, bolts.d, bolts.d0);
    }
    return WebRefusal(web, end, reason::ConnectingElement, fin ? reason::FinPlateBolts : reason::BoltsInBeamWeb);
}

}  // namespace simple
