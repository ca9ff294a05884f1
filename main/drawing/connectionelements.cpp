// The elements that join the beam to the supporting member: the welds of a welded or
// end-plate connection, the flange and web cleats with the bolts of their legs, and
// the fin plate with its bolts and welds.
#include "drawslots.h"
#include "elementbuilder.h"

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

/// P(i) = p[0] + ... + p[i - 1]: the distance of the i-th bolt from the edge.
double Cumulative(const std::array<double, 12>& p, int i)
{
    // Only the first 12 spacings can count. Example p = {40, 70, 70, ...}: i = 0 gives 0, i = 1
    // gives 40, i = 3 gives 180.
    double sum = 0.0;
    for (int k = 0; k < i && k < 12; ++k)
        sum += p[k];
    return sum;
}

}  // namespace

void TElementBuilder::ConnectionWelds()
{
    const int absCfg = std::abs(cfg);
    // No welds are drawn with a fin plate, without a beam, for cfg zero or negative, when the
    // joint reports no welds, or for cfg 5 or above 7; past this test cfg is positive, so absCfg
    // equals cfg.
    if (j.fp->Exists() || !j.b->Present || cfg <= 0 || !j.HasWelds()
        || !(absCfg <= 4 || absCfg == 6 || absCfg == 7))
        return;
    const int colour = Colour(4, 11);
    const double afb = j.ep->afb_w, awb = j.ep->awb_w;

    bool top = true, web = true, bottom = true;
    // Only connection code 11 picks the welds one by one from WeldFlags; every other code welds
    // top flange, web and bottom flange.
    if (j.Cod_Conn == 11) {
        top = (j.WeldFlags & TJointData::WeldUFl) != 0;
        web = (j.WeldFlags & TJointData::WeldWeb) != 0;
        bottom = (j.WeldFlags & TJointData::WeldLFl) != 0;
    }
    const int typ = DrawnNotch(*j.b);
    const bool notchTop = TNotch::CutsTop(typ), notchBottom = TNotch::CutsBottom(typ);
    // A notch at an end drops that flange weld, and the web weld then stops at the notch depth
    // instead of the flange clearance (d_top, d_bot below).
    if (notchTop)
        top = false;
    if (notchBottom)
        bottom = false;

    // The plate welded against; straight to the supporting member without one.
    double P_b = b_ep, P_h = h_ep, P_e = e_ep;
    // Without a plate, P_h = 10000 makes C true whenever hv - P_e is at most 10000, so the bottom
    // weld then runs at -hv/2.
    if (epCode == 0) {
        P_b = c.b1;
        P_h = 10000.0;
        P_e = j.c->e;
    }
    // Flange welds run over the narrower of flange width and plate width.
    const double f = std::min(b.b1, P_b);
    const bool T = P_e > 0.0;           // the plate's top edge lies below the beam's top
    const bool C = hv - P_e <= P_h;     // the plate reaches the beam's bottom
    // Web welds stop short of the flange and root radius: t1 = 10 and r = 12 give 22.5 from h/2.
    double d_top = b.t1 + b.r + 0.5, d_bot = d_top;
    if (notchTop)
        d_top = j.b->Notch->h;
    if (notchBottom)
        d_bot = j.b->Notch->h;
    // End cuts d[6], d[7] are kept only when P_b is at least b1 + 2 tw; b1 = 150 and tw = 7 need
    // P_b >= 164.
    const bool endCuts = !(b.b1 + 2 * b.tw > P_b);
    const bool haunch = j.hb->Present;
    const double tw_hb = j.hb->tw;

    for (int side = 0; side < sides; ++side) {
        const double sign = Sign(side);
        // With a plate the welds sit t_ep further out than x_f, on its outer face; sign mirrors
        // this for the second side.
        const double x_w = sign * (x_f + (epCode != 0 ? t_ep : 0.0));
        const int sect = OnFirstSide(side, 3);
        auto weld = [&](const char* kind, const std::string& name, double y, double z,
                        std::array<double, 3> axis, double throat, double leg1, double leg2,
                        double d6, double d7, int elev) {
            // A null element skips only this weld; the method goes on with the next one.
            StBeschR* e = Add(kind, name);
            if (!e)
                return;
            e->Origin = {x_w, y, z};
            e->Axis = axis;
            e->d[1] = throat;
            e->d[2] = leg1;
            e->d[3] = leg2;
            e->d[6] = endCuts ? d6 : 0.0;
            e->d[7] = endCuts ? d7 : 0.0;
            e->ColourClass = colour;
            e->ElevationCode = elev;
            e->SectionCode = sect;
        };

        if (top) {
            // With T the weld lies at the plate's top edge hv/2 - P_e with no end cuts; otherwise
            // it lies at hv/2 with cuts of +pi/4 and -pi/4.
            if (T)
                weld("fKehl", j.AfCaption, hv / 2 - P_e, -sign * f / 2, {0, 0, sign * f}, afb,
                     pi / 2, pi, 0, 0, 1);
            else
                weld("fKehl", j.AfCaption, hv / 2, -sign * f / 2, {0, 0, sign * f}, afb, a,
                     pi / 2, -pi / 4, pi / 4, 1);
        }
        if (bottom) {
            // C places the weld at -hv/2; otherwise it sits on the plate's bottom edge hv/2 - P_e
            // - P_h, with both end cuts zero.
            const double y = C ? -hv / 2 : hv / 2 - P_e - P_h;
            const double l1 = C ? -pi / 2 : -pi, l2 = C ? a : -pi / 2;
            const double c6 = C ? pi / 4 : 0.0, c7 = C ? -pi / 4 : 0.0;
            if (!haunch) {
                weld("fKehl", j.AfCaption, y, -sign * f / 2, {0, 0, sign * f}, afb, l1, l2, c6,
                     c7, 1);
            } else {
                // Two pieces that leave the haunch's web free; no cut at the inner ends.
                const std::array<double, 3> axis{0, 0, sign * (f / 2 - tw_hb)};
                // Example f = 150, tw_hb = 8, sign +1: each piece is 67 long, one from -75 to -8
                // and one from 8 to 75, leaving 16 (twice tw_hb) free.
                weld("fKehl", j.AfCaption, y, -sign * f / 2, axis, afb, l1, l2, c6, 0, 1);
                weld("fKehl", j.AfCaption, y, sign * tw_hb, axis, afb, l1, l2, 0, c7, 1);
            }
        }
        if (web) {
            // The weld spans between the clearance limits scaled by u; with an end plate it is
            // also clamped to the plate's top edge and bottom edge.
            double y_top = u * (b.h / 2 - d_top), y_bot = -u * (b.h / 2 - d_bot);
            if (j.ep->Exists()) {
                y_top = std::min(b.h / 2 - P_e, y_top);
                y_bot = std::max(b.h / 2 - P_e - P_h, y_bot);
            }
            const double l1 = side == 0 ? pi / 2 : -pi, l2 = side == 0 ? -pi : -pi / 2;
            // One weld on each face of the web, z = ±tw/2: the first runs up from y_bot, the
            // second down from y_top. A null element here ends the whole method, so no later welds
            // of this or the next side are added.
            for (double k : {1.0, -1.0}) {
                const bool first = k > 0;
                StBeschR* e = Add("wKehl", j.AwCaption);
                if (!e)
                    return;
                e->Origin = {x_w, first ? y_bot : y_top, k * b.tw / 2};
                e->Axis = {0, first ? y_top - y_bot : -(y_top - y_bot), 0};
                e->d[1] = awb;
                e->d[2] = l1;
                e->d[3] = l2;
                e->ColourClass = colour;
                e->ElevationCode = first ? 2 : 0;
                e->SectionCode = sect;
            }
        }
        // Welds under the flanges beside the web: j = 1 the bottom flange, 2 the top.
        for (int jf = 1; jf <= 2; ++jf) {
            if ((jf == 1 && !bottom) || (jf == 2 && !top))
                continue;
            const double F = jf == 1 ? 1.0 : -1.0;
            const double y = F * u * (b.t1 - b.h / 2);
            // Each piece spans (b1 - t1)/2 - r, less half of any flange width beyond the plate: b1
            // = 150, t1 = 10, r = 12 give 58, and P_b = 140 cuts it to 53.
            double gw = (b.b1 - b.t1) / 2 - b.r;
            if (b.b1 > P_b)
                gw -= (b.b1 - P_b) / 2;
            // Both pieces get the cut at their outer end (d[6] of the first, which starts outside
            // and runs in; d[7] of the second, which starts at t1/2 + r and runs out), only when C
            // holds at jf = 1 or T fails at jf = 2.
            const bool cut = jf == 1 ? C : !T;
            const double l1 = jf == 1 ? a : -pi / 2, l2 = jf == 1 ? pi / 2 : a;
            const std::array<double, 3> axis{0, 0, sign * gw};
            weld("wKehl", j.AfCaption, y, -sign * f / 2, axis, afb, l1, l2,
                 cut ? -F * pi / 4 : 0.0, 0.0, 1);
            weld("wKehl", j.AfCaption, y, sign * (b.t1 / 2 + b.r), axis, afb, l1, l2, 0.0,
                 cut ? F * pi / 4 : 0.0, 0);
            // Tip welds where the plate extends beyond the flange.
            if (b.b1 + 2 * b.tw < P_b) {
                const double t1 = side == 0 ? pi / 2 : -pi, t2 = side == 0 ? -pi : -pi / 2;
                const std::array<double, 3> tipAxis{0, F * u * b.t1, 0};
                const bool inner = jf == 1 ? !T : C;
                const bool outer = jf == 1 ? C : !T;
                auto tip = [&](double y0) {
                    StBeschR* e = Add("wKehl", j.AfCaption);
                    if (!e)
                        return;
                    e->Origin = {x_w, y0, F * b.b1 / 2};
                    e->Axis = tipAxis;
                    e->d[1] = afb;
                    e->d[2] = t1;
                    e->d[3] = t2;
                    e->d[6] = pi / 4;
                    e->d[7] = -pi / 4;
                    e->ColourClass = colour;
                    e->ElevationCode = 0;
                    e->SectionCode = sect;
                };
                if (inner)
                    tip(F * u * (b.h / 2 - b.t1));
                if (outer)
                    tip(-F * u * b.h / 2);
            }
        }
    }
}

void TElementBuilder::Cleats(int kind)
{
    // kFlangeCleats picks cl1; any other kind draws the web cleats cl2.
    const TCleat& cl = kind == TCleat::kFlangeCleats ? *j.cl1 : *j.cl2;
    if (!cl.Present)
        return;
    const bool flange = kind == TCleat::kFlangeCleats;
    const TLProf& angle = *cl.Angle;
    const double L = angle.L, t_a = angle.tf;
    const int colour = Colour(3, flange ? 4 : 5);
    const int boltColour = Colour(4, flange ? 4 : 5);
    const TBoltData& beamBolts = *cl.BeamBolts;
    const TBoltData& columnBolts = *cl.ColumnBolts;

    // k = +1 and -1 are the two angles of a pair: flange cleats at y = +h/2 and -h/2; web cleats
    // on opposite faces of the web over the same height, the second drawn from the bottom up.
    for (double k : {1.0, -1.0}) {
        for (int side = 0; side < sides; ++side) {
            const double sign = Sign(side);
            StBeschR* e = Add("Cleat", cl.Caption);
            if (!e)
                return;
            if (flange) {
                e->Origin = {sign * x_f, k * b.h / 2, -k * sign * L / 2};
                e->Axis = {0, 0, k * sign * L};
            } else if (k > 0) {
                e->Origin = {sign * x_f, b.h / 2 - cl.e, sign * b.tw / 2};
                e->Axis = {0, -L, 0};
            } else {
                e->Origin = {sign * x_f, b.h / 2 - cl.e - L, -sign * b.tw / 2};
                e->Axis = {0, L, 0};
            }
            // The second angle of a pair is the first one mirrored. Along the flange (axis
            // along z) the reversed axis turns its legs back towards the supporting member,
            // so it is rolled over. Along the web (axis along y) the reversed axis alone
            // mirrors it through the web; there the roll turns the legs of the second
            // side's angles away from the supporting member, never into it.
            e->Roll = flange ? (k > 0 ? 0.0 : 180.0) : (sign > 0 ? 0.0 : 180.0);
            e->d[1] = cl.leg1;
            e->d[2] = cl.leg2;
            e->d[3] = t_a;
            e->d[4] = angle.r1;
            e->d[5] = angle.r2;
            e->ColourClass = colour;
            e->PartCode = flange ? 7 : 6;
            e->CleatPageShown = cl.PageShown;
            e->ElevationCode = flange ? 1 : 2;
            e->SectionCode = OnFirstSide(side, 3);
            // Only one angle, side 0 with k = -1, carries the bolt groups' frame flags.
            if (side == 0 && k < 0) {
                e->Leg1Shown = beamBolts.ShownInFrame ? 1 : 0;
                e->Leg2Shown = columnBolts.ShownInFrame ? 1 : 0;
            }
        }
    }

    auto bolt = [&](const TBoltData& group, std::array<double, 3> origin,
                    std::array<double, 3> axis, int part, int elev, int sect, bool shown1,
                    bool shown2) {
        // Returns false when no element could be added; every caller then ends the whole method.
        StBeschR* e = Add("PSchr", group.Bolt.name);
        if (!e)
            return false;
        e->Origin = origin;
        e->Axis = axis;
        e->d[1] = group.Bolt.d;
        e->PartCode = part;
        e->ColourClass = boltColour;
        e->ElevationCode = elev;
        e->SectionCode = sect;
        e->Leg1Shown = shown1 ? 1 : 0;
        e->Leg2Shown = shown2 ? 1 : 0;
        return true;
    };

    for (double k : {1.0, -1.0}) {
        for (int side = 0; side < sides; ++side) {
            const double sign = Sign(side);
            const bool showSide = side == 0 && k < 0;
            // The leg on the supporting member.
            if (!columnBolts.Bolt.name.empty() && (side == 0 || strong)) {
                // Grip length: flange cleats take c.t1 + t_a, or c.tw + t_a without strong; web
                // cleats in cfg 6 or 7 take c.tw plus one angle per side (c.tw = 8, t_a = 10, two
                // sides: 28); other web cleats take c.t1 + t_a.
                double len;
                if (flange)
                    len = strong ? c.t1 + t_a : c.tw + t_a;
                else if (cfg == 6 || cfg == 7)
                    len = c.tw + sides * t_a;  // one bolt through both sides' angles
                else
                    len = c.t1 + t_a;
                for (int i = 1; i <= columnBolts.n1; ++i)
                    for (int jj = 1; jj <= columnBolts.n2; ++jj) {
                        const double P1 = Cumulative(columnBolts.p1, i);
                        const double P2 = Cumulative(columnBolts.p2, jj);
                        // Flange cleats: rows go outward from the flange by P1, columns across the
                        // length from L/2 by P2. Web cleats: rows go down from the cleat's top
                        // edge by P2, columns outward from the web face by P1.
                        const double y = flange ? k * (b.h / 2 + P1) : b.h / 2 - cl.e - P2;
                        const double z = flange ? sign * (L / 2 - P2) : sign * k * (b.tw / 2 + P1);
                        // Each bolt starts at the leg's outer face, x_f + t_a, and points back
                        // through the leg toward the supporting member.
                        if (!bolt(columnBolts, {sign * (x_f + t_a), y, z}, {-sign * len, 0, 0},
                                  flange ? 3 : 5, 2, OnFirstSide(side, 1), false,
                                  showSide && columnBolts.ShownInFrame))
                            return;
                    }
            }
            // The leg on the beam; web cleats: one bolt through the web and both angles.
            if (!beamBolts.Bolt.name.empty() && (flange || k > 0)) {
                for (int i = 1; i <= beamBolts.n1; ++i)
                    for (int jj = 1; jj <= beamBolts.n2; ++jj) {
                        const double P1 = Cumulative(beamBolts.p1, i);
                        const double P2 = Cumulative(beamBolts.p2, jj);
                        std::array<double, 3> origin, axis;
                        if (flange) {
                            // Flange cleats: the bolt starts on the angle's outer face and runs
                            // through angle and flange, t1 + t_a long. Web cleats: it runs from
                            // one angle through web and both angles, tw + 2·t_a (7 + 20 = 27).
                            origin = {sign * (x_f + P1), k * (b.h / 2 + t_a), k * (-L / 2 + P2)};
                            axis = {0, -k * (b.t1 + t_a), 0};
                        } else {
                            origin = {sign * (x_f + P1), b.h / 2 - cl.e - P2,
                                      sign * (b.tw / 2 + t_a)};
                            axis = {0, 0, -sign * (b.tw + 2 * t_a)};
                        }
                        // A web cleat's beam leg has its bolts on the upper angle only
                        // (one bolt through the web and both angles): they are the ones
                        // its frame shows.
                        const bool shownLeg = side == 0 && (flange ? k < 0 : true);
                        if (!bolt(beamBolts, origin, axis, flange ? 2 : 4, flange ? 3 : 1,
                                  OnFirstSide(side, 2), shownLeg && beamBolts.ShownInFrame,
                                  false))
                            return;
                    }
            }
        }
    }
}

void TElementBuilder::FinPlate()
{
    const TPlate& fp = *j.fp;
    // Nothing is drawn without a fin plate or when its code is negative.
    if (!fp.Exists() || fp.cod < 0)
        return;
    const TBoltData& bolts = *fp.Bolts;
    const double b_fp = fp.b, h_fp = fp.h, t_fp = fp.t, e_fp = fp.e;
    for (int side = 0; side < sides; ++side) {
        const double sign = Sign(side);
        StBeschR* p = Add("SPlatt", fp.Caption);
        if (!p)
            return;
        // Centred at x_f + b_fp/2 and at tw/2 + t_fp/2, hanging h_fp down from h/2 - e_fp; only x
        // is mirrored, so both sides' plates lie on the same web face.
        p->Origin = {sign * (x_f + b_fp / 2), b.h / 2 - e_fp, b.tw / 2 + t_fp / 2};
        p->Axis = {0, -h_fp, 0};
        p->d[1] = b_fp;
        p->d[2] = t_fp;
        p->ColourClass = Colour(3, 8);
        p->ElevationCode = 2;
        p->SectionCode = OnFirstSide(side, 3);

        // Rows jj are outer, columns i inner. x counts back from the plate's far edge: b_fp = 100
        // and p1[0] = 40 put the first column at x_f + 60, times sign.
        for (int jj = 1; jj <= bolts.n2; ++jj)
            for (int i = 1; i <= bolts.n1; ++i) {
                StBeschR* e = Add("PSchr", bolts.Bolt.name);
                if (!e)
                    return;
                e->Origin = {sign * (x_f + b_fp - Cumulative(bolts.p1, i)),
                             b.h / 2 - e_fp - Cumulative(bolts.p2, jj), b.tw / 2 + t_fp};
                // Each bolt runs from the plate's outer face through plate and web, tw + t_fp
                // long.
                e->Axis = {0, 0, -(b.tw + t_fp)};
                e->d[1] = bolts.Bolt.d;
                e->PartCode = 8;
                e->ColourClass = Colour(4, 8);
                e->ElevationCode = 1;
                e->SectionCode = OnFirstSide(side, 2);
            }

        // One weld on each face of the plate, down its edge at the supporting member.
        const double legs[2][2][2] = {{{0, pi / 2}, {-pi / 2, 0}},
                                      {{pi / 2, pi}, {pi, 3 * pi / 2}}};
        // legs is indexed [side][w], so sides must not exceed 2 here. w = 0 is the weld on the
        // plate's outer face z = tw/2 + t_fp, w = 1 the weld at the web face z = tw/2; each side
        // and face has its own angle pair for d[2] and d[3].
        const double zs[2] = {b.tw / 2 + t_fp, b.tw / 2};
        for (int w = 0; w < 2; ++w) {
            StBeschR* e = Add("fKehl", j.AwCaption);
            if (!e)
                return;
            e->Origin = {sign * x_f, b.h / 2 - e_fp, zs[w]};
            e->Axis = {0, -h_fp, 0};
            e->d[1] = fp.awb_w;
            e->d[2] = legs[side][w][0];
            e->d[3] = legs[side][w][1];
            e->ColourClass = Colour(4, 11);
            e->ElevationCode = 3;
            e->SectionCode = OnFirstSide(side, 2);
        }
    }
}
