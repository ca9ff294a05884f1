/*
 * Turns one joint into the element list. BuildElementList clears the list and makes one
 * TElementBuilder, which takes the active draw slot's flags and its own copies of the beam's and
 * supporting member's dimensions. It then calls each component function in a fixed order, each
 * only when that component's caption is non-empty. Every component appends through the builder's
 * Add, which returns null once MaxElements is reached, so each function stops at its first null.
 * BeamLength and ColumnLength size the two members for the slot, and the overload without a list
 * fills the global ElementList and warns once per run of overfull builds.
 */
#include "elementlist.h"

#include "drawslots.h"
#include "elementbuilder.h"

#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/notch.h"
#include "model/plate.h"
#include "model/stiffeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Filled by the single-argument BuildElementList and read afterwards as the last joint drawn.
TElementList ElementList;

namespace {

constexpr double pi = std::numbers::pi;

// Linear search of the brace list; an empty list never matches.
bool InSet(int code, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), code) != set.end();
}

}  // namespace

// Returns the notch type 1..6 to draw, or 0 to draw the beam whole: there is no notch object, the
// notch is not present, it has no length or depth, or its type is out of range.
int DrawnNotch(const TMember& beam)
{
    if (!beam.Notch || !beam.Notch->Present)
        return 0;
    // A notch without length or depth cuts nothing: the whole beam is drawn, its web
    // included, rather than an empty notch outline in its place.
    if (!(beam.Notch->l > 0.0) || !(beam.Notch->h > 0.0))
        return 0;
    // A type outside 1..6 gives 0, so Beam draws a plain member instead of calling NotchedBeam,
    // whose notch mesh accepts only these six types.
    return beam.Notch->typ >= 1 && beam.Notch->typ <= 6 ? beam.Notch->typ : 0;
}

// Euclidean length of the extrusion vector, which is the element's extent along its axis in mm.
double StBeschR::Length() const
{
    return std::sqrt(Axis[0] * Axis[0] + Axis[1] * Axis[1] + Axis[2] * Axis[2]);
}

void TElementList::ClearElements()
{
    // Index 0 is never used: elements run from 1 to count_. Resetting dropped_ here makes
    // Dropped() count only the current build.
    count_ = 0;
    dropped_ = 0;
    // With no elements the terminator sits at index 1, so a reader that walks until ElementListEnd
    // stops at once.
    items_[1] = StBeschR{};
    items_[1].Name = ElementListEnd;
}

StBeschR* TElementList::Add(const std::string& kind, const std::string& name)
{
    // items_ holds MaxElements + 2 entries, so refusing at count_ == MaxElements keeps count_ + 1
    // within the array and the terminator always fits.
    if (count_ >= MaxElements) {
        ++dropped_;
        return nullptr;
    }
    // Pre-increment: the first Add after ClearElements writes index 1, over the terminator left
    // there.
    StBeschR& e = items_[++count_];
    // Resets every field, d and OutlineCounts included, so no values from an earlier build survive
    // in the reused slot.
    e = StBeschR{};
    e.Kind = kind;
    e.Name = name;
    // The terminator moves one slot on with each Add, so entry Count() + 1 always carries
    // ElementListEnd.
    items_[count_ + 1] = StBeschR{};
    items_[count_ + 1].Name = ElementListEnd;
    return &e;
}

// Copies the member's section values into a value the builder may change (a splice zeroes c.h)
// without writing to the joint.
TDrawnSection TDrawnSection::Of(const TMember& m)
{
    TDrawnSection s;
    s.h = m.GetH();
    s.b1 = m.GetB1();
    s.t1 = m.GetT1();
    s.tw = m.GetTw();
    s.kind = m.proftyp;
    s.a1 = m.GetA1();
    // A welded section gets no root radius. BuildMesh tests d[5] for this value, so a welded beam
    // or column gets the sharp-cornered PlainI mesh rather than RolledI.
    s.r = m.proftyp == TMember::kWelded ? 0.0 : m.GetR1();
    s.alpha = m.GetInclination();
    return s;
}

TElementBuilder::TElementBuilder(const TJointData& joint, TElementList& target)
    : j(joint), list(target)
{
    // The slot index is clamped into 0..DrawSlotCount-1, so an out-of-range ActiveDrawSlot reads
    // the first or last panel instead of indexing outside DrawPanels.
    const TDrawPanel& panel = DrawPanels[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
    highlight = panel.Highlight;
    meta = panel.IsMeta();
    cfg = joint.Cod_Cfg;
    b = TDrawnSection::Of(*joint.b);
    c = TDrawnSection::Of(*joint.c);
    a = b.alpha;
    // u is the secant of the beam's inclination and hv the vertical depth of the sloped beam at
    // the connection. For example, h = 300 at a = 0.2 rad gives u ≈ 1.0203 and hv ≈ 306.1.
    u = 1.0 / std::cos(a);
    hv = b.h * u;
    // A simple joint's plate may carry no code: it is drawn as an end plate all the same.
    epCode = !joint.ep->Exists() ? 0 : joint.ep->cod != 0 ? joint.ep->cod : 1;
    t_ep = joint.ep->t;
    b_ep = joint.ep->b;
    h_ep = joint.ep->h;
    e_ep = joint.ep->e;
    // Without cleats or a fin plate, the beam stands off the support by the plate's thickness (0
    // without a plate). With any of them present, the beam's own gap replaces that.
    gap = epCode != 0 ? t_ep : 0.0;
    if (joint.cl1->Present || joint.cl2->Present || joint.fp->Exists())
        gap = joint.b->gap;
    const int absCfg = std::abs(cfg);
    // The sign of cfg is ignored here. Configurations 1, 3 and 6 have one side, 2, 4, 5 and 7 have
    // two, and any other has 0, so every per-side loop below draws nothing.
    sides = InSet(absCfg, {1, 3, 6}) ? 1 : InSet(absCfg, {2, 4, 5, 7}) ? 2 : 0;
    // A beam splice has no supporting member: its place is taken by the plate. The
    // drawing works on its own copy of the dimensions, never on the joint.
    if (cfg == 5) {
        c.h = 0.0;
        c.t1 = t_ep;
    }
    // Welded straight to the supporting member: the drawn plate width is its flange's.
    if (epCode == 0)
        b_ep = c.b1;
    // Configurations 6 and 7 never use the strong-axis geometry, whatever the member's flag. x_f
    // is the x of the face the beam meets: the flange face on the strong axis, else the web face.
    strong = joint.c->strong && cfg != 6 && cfg != 7;
    x_f = strong ? c.h / 2 : c.tw / 2;
}

int TElementBuilder::Colour(int own, int component) const
{
    // The own class is replaced by class 5 only while the slot highlights and the component number
    // matches HighlightedComponent.
    return highlight && HighlightedComponent == component ? 5 : own;
}

double BeamLength(const TJointData& joint)
{
    const bool meta = DrawPanels[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)].IsMeta();
    // For example, a 400 mm deep beam is drawn 800 mm long in a non-meta slot; a 1000 mm haunch
    // raises that to 1200 mm.
    double length = (meta ? 1.5 : 2.0) * joint.b->GetH();
    if (joint.hb->Present)
        length = std::max(length, 1.2 * joint.hb->l);
    return length;
}

double ColumnLength(const TJointData& joint, double& above)
{
    TElementList scratch;  // not written: only the builder's dimensions are used
    const TElementBuilder g(joint, scratch);
    above = 0.0;
    // A non-positive configuration or a missing supporting member gives length 0 and above 0, and
    // SupportingMember then draws a zero-length element.
    if (g.cfg <= 0 || !joint.c->Present)
        return 0.0;
    const double k = g.meta ? 1.0 : 2.0;
    const double h_c = g.c.h;
    const bool endPlate = g.epCode != 0;
    const bool haunch = joint.hb->Present;
    const double h_hb = joint.hb->h;
    if (g.cfg == 1 || g.cfg == 2) {
        // For configurations 1 and 2 the extension starts at k column depths. Each later term can
        // only raise it through max, to clear the end plate, the stiffener level at d_s (counted
        // from below the haunch when the layout uses one) and the web plate.
        above = k * h_c;
        if (endPlate)
            above = std::max(above, h_c / 2 - g.e_ep);
        if (joint.flag_st && joint.d_s > 0.0 && StiffenerLayout(joint.Cod_s).hasDistance()) {
            if (!StiffenerLayout(joint.Cod_s).withHaunch)
                above = std::max(above, joint.d_s - g.hv);
            else if (haunch)
                above = std::max(above, joint.d_s - g.hv - h_hb);
        }
        if (joint.flag_wp)
            above = std::max(above, h_c + joint.e_wp);
    } else {
        // Every other configuration takes the supporting member's own e as the extension.
        above = joint.c->e;
    }
    // For example, above = 600, hv = 306.1, h_c = 300 and k = 2 give 1506.1 mm, before the plate,
    // haunch and web-plate bounds are applied.
    double length = above + g.hv + k * h_c;
    if (endPlate)
        length = std::max(length, h_c / 2 + above + g.h_ep);
    if (haunch)
        length = std::max(length, h_c / 2 + above + g.hv + h_hb);
    if (joint.flag_wp)
        length = std::max(length, h_c / 2 + above - joint.e_wp + joint.h_wp);
    return length;
}

namespace {

/// The four web-to-flange welds of a welded I section along one member element.
/// `shift` is tan(alpha) x (h/2 - t1) for the beam and its stubs (the weld ends where
/// the sloped member ends), 0 for the supporting member.
void SectionWelds(TElementBuilder& g, const StBeschR& member, const TDrawnSection& s,
                  double shift, double sign, double alphaLower, int colour, int elev, int sect)
{
    // hi is the distance of each flange's inner face from mid-depth. roots holds the four
    // web-to-flange corners (u, v) and each fillet's start angle; entry 0 is unused.
    const double hi = s.h / 2 - s.t1;
    struct Root { double u, v, dir; };
    const Root roots[5] = {{0, 0, 0},
                           {s.tw / 2, -hi, 0},
                           {-s.tw / 2, -hi, pi / 2},
                           {-s.tw / 2, hi, pi},
                           {s.tw / 2, hi, 3 * pi / 2}};
    // The upper-flange welds (k = 3, 4) are written first. ck is -1 for the lower flange and +1
    // for the upper, so on a sloped member the two flanges' welds start shifted in opposite
    // directions along the axis.
    for (int k : {3, 4, 1, 2}) {
        const double ck = k <= 2 ? -1.0 : 1.0;
        const double dx = ck * sign * std::cos(s.alpha) * shift;
        const double dy = ck * std::sin(s.alpha) * shift;
        StBeschR* w = g.Add("fKehl1", "Test");
        if (!w)
            return;
        w->Origin = {member.Origin[0] + dx, member.Origin[1] + dy, member.Origin[2]};
        // The offset is added to the origin and subtracted from the axis, so each weld's far end
        // stays at the member's far end while its start moves.
        w->Axis = {member.Axis[0] - dx, member.Axis[1] - dy, member.Axis[2]};
        w->Roll = member.Roll;
        w->d[1] = s.a1;
        w->d[2] = roots[k].u;
        w->d[3] = roots[k].v;
        w->d[4] = roots[k].dir;
        // Only the two lower-flange welds carry alphaLower in d[6]; the upper ones get 0.
        w->d[6] = k <= 2 ? alphaLower : 0.0;
        w->ColourClass = colour;
        w->ElevationCode = elev;
        w->SectionCode = sect;
    }
}

void SupportingMember(TElementBuilder& g)
{
    const TJointData& j = g.j;
    double above = 0.0;
    const double length = ColumnLength(j, above);
    StBeschR* e = g.Add("Column", j.c->Caption);
    if (!e)
        return;
    const TDrawnSection& c = g.c;
    e->SectionKind = c.kind;
    e->d = {0, c.h, c.b1, c.tw, c.t1, c.r, c.alpha, 0, 0, 0};
    e->ColourClass = g.Colour(1, 2);
    int weldElev = 0, weldSect = 0;
    // In configurations 6 and 7 the supporting member runs along z, centred on z = 0 and raised by
    // its e. Otherwise it stands along y with its top at hv/2 + above.
    if (g.cfg == 6 || g.cfg == 7) {
        e->Origin = {0, g.b.h / 2 - c.h / 2 + j.c->e, -length / 2};
        e->Axis = {0, 0, length};
        e->ElevationCode = 1;
        e->SectionCode = 2;
        weldElev = 1, weldSect = 2;
    } else {
        e->Origin = {0, g.hv / 2 + above - length, 0};
        e->Axis = {0, length, 0};
        // On the strong axis the section is turned -90 degrees about the vertical axis, and the
        // elevation and section codes change with it.
        e->Roll = j.c->strong ? -90.0 : 0.0;
        if (j.c->strong) {
            e->ElevationCode = 2, e->SectionCode = 3;
            weldElev = 2, weldSect = 0;
        } else {
            e->ElevationCode = 4, e->SectionCode = 2;
            weldElev = 4, weldSect = 2;
        }
    }
    if (c.kind == TMember::kWelded) {
        const StBeschR member = *e;
        // The supporting member's welds get shift 0, so they run square over its whole length.
        SectionWelds(g, member, c, 0.0, 1.0, c.alpha, g.Colour(4, 2), weldElev, weldSect);
    }
}

void EndPlateAndBolts(TElementBuilder& g)
{
    const TJointData& j = g.j;
    if (g.epCode == 0)
        return;
    const TDrawnSection& c = g.c;
    // The plate bears on the column's flange face on the strong axis, else on the supporting
    // member's web face.
    const double face = g.strong ? c.h / 2 : c.tw / 2;
    for (int side = 0; side < g.sides; ++side) {
        const double sign = TElementBuilder::Sign(side);
        StBeschR* p = g.Add("Platt", j.ep->Caption);
        if (!p)
            return;
        // Each plate is centred t_ep/2 outside that face and spans h_ep upwards, with its top e_ep
        // below hv/2.
        p->Origin = {sign * (face + g.t_ep / 2), g.hv / 2 - g.h_ep - g.e_ep, 0};
        p->Axis = {0, g.h_ep, 0};
        p->d[1] = g.t_ep;
        p->d[2] = g.b_ep;
        p->ElevationCode = 3;
        p->SectionCode = TElementBuilder::OnFirstSide(side, 3);
        p->ColourClass = g.Colour(3, 3);
    }

    const TBoltData& bolts = *j.ep->Bolts;
    // On the weak axis one bolt passes through the web and both plates (see len below), so bolts
    // are placed from the first side only.
    const int boltSides = g.strong ? g.sides : std::min(g.sides, 1);
    const double y0 = g.hv / 2 - g.e_ep;
    // firstRow is the y of the first bolt row; each later row steps down by its p1 entry from the
    // previous one.
    const double firstRow = y0 - bolts.p1[0];
    const bool backing = j.flag_bp;
    for (int side = 0; side < boltSides; ++side) {
        const double sign = TElementBuilder::Sign(side);
        double y = y0;
        // At most 12 rows and 12 bolts per row are drawn, whatever n1 and n2 hold.
        for (int i = 0; i < bolts.n1 && i < 12; ++i) {
            y -= bolts.p1[i];
            double len;
            if (g.strong)
                len = c.t1 + g.t_ep;
            else if (g.sides == 2)
                len = c.tw + 2 * g.t_ep;  // one bolt through both plates
            else
                len = c.tw + g.t_ep;
            const bool throughBoth = !g.strong && g.sides == 2;
            // Rows whose y lies above firstRow + e1_bp - h_bp - d0 pass through the backing plate
            // as well and get t_bp added. Bolts through both plates never do.
            if (backing && !throughBoth && y > firstRow + j.e1_bp - j.h_bp - bolts.Bolt.d0)
                len += j.t_bp;
            // z starts at the plate's edge, so the first bolt lies p2[0] in from it.
            double z = -g.b_ep / 2;
            for (int k = 0; k < bolts.n2 && k < 12; ++k) {
                z += bolts.p2[k];
                StBeschR* e = g.Add("PSchr", bolts.Bolt.name);
                if (!e)
                    return;
                // Each bolt starts at the plate's outer face and points back through the plate and
                // the member by len.
                e->Origin = {sign * (face + g.t_ep), y, z};
                e->Axis = {-sign * len, 0, 0};
                e->d[1] = bolts.Bolt.d;
                e->PartCode = 1;
                e->ColourClass = g.Colour(4, 3);
                // Only the first bolt of each row is drawn in the elevation; the others share its
                // x and y.
                e->ElevationCode = k == 0 ? 2 : 0;
                e->SectionCode = TElementBuilder::OnFirstSide(side, 1);
            }
        }
    }
}

void NotchedBeam(TElementBuilder& g, double length, int typ)
{
    const TJointData& j = g.j;
    const TNotch& notch = *j.b->Notch;
    const TDrawnSection& b = g.b;
    // The beam's end stands the gap from the supporting face, as the whole beam's does:
    // a column's flange on its strong axis, else the supporting member's web.
    const double face = g.strong ? g.c.h / 2 : g.c.tw / 2;
    // x_n is where the beam's end starts: the supporting face plus the gap.
    const double x_n = face + g.gap;
    const double ca = std::cos(g.a), sa = std::sin(g.a);
    const int colour = g.Colour(2, 1);
    for (int side = 0; side < g.sides; ++side) {
        const double sign = TElementBuilder::Sign(side);
        StBeschR stubs[2];
        int made = 0;
        for (bool top : {true, false}) {
            StBeschR* s = g.Add("IStum", j.b->Caption);
            if (!s)
                return;
            const bool cut = top ? TNotch::CutsTop(typ) : TNotch::CutsBottom(typ);
            s->SectionKind = b.kind;
            // The stub is a T of depth t1 + r (flange plus root) tilted by ±a in d[6]. d[8] = b.h
            // makes TSection place the flange's outer face at -h/2, and Roll 180 turns the top
            // stub over.
            s->d = {0, b.t1 + b.r, b.b1, b.tw, b.t1, b.r, top ? -g.a : g.a, 0, b.h, 0};
            s->Roll = top ? 180.0 : 0.0;
            s->ColourClass = colour;
            s->ElevationCode = 2;
            s->SectionCode = TElementBuilder::OnFirstSide(side, 1);
            // On a cut flange the stub starts notch.l along the beam and is shortened by the same
            // amount. Because it no longer reaches the connection, SectionCode 0 keeps it out of
            // the section view and its tilt values are cleared.
            if (cut) {
                s->Origin = {sign * (x_n + ca * notch.l), sa * notch.l, 0};
                s->Axis = {sign * ca * (length - notch.l), sa * (length - notch.l), 0};
                s->SectionCode = 0;
                s->d[6] = s->d[7] = 0.0;
            } else {
                s->Origin = {sign * x_n, 0, 0};
                s->Axis = {sign * ca * length, sa * length, 0};
            }
            // Both stubs are copied before any weld is added, so the welds read the stubs' final
            // values.
            stubs[made++] = *s;
        }
        if (b.kind == TMember::kWelded) {
            // For notch types 3 and 4 the lower-flange welds get no inclination.
            const double alphaLower = (typ == 3 || typ == 4) ? 0.0 : b.alpha;
            const double shift = std::tan(b.alpha) * (b.h / 2 - b.t1);
            for (const StBeschR& stub : stubs)
                SectionWelds(g, stub, b, shift, sign, alphaLower, g.Colour(4, 1), 2,
                             TElementBuilder::OnFirstSide(side, 1));
        }
        StBeschR* n = g.Add("Notche", notch.Caption);
        if (!n)
            return;
        // The outline lies in the x-y plane: the second side's copy is extruded the
        // other way through the web, which mirrors it in x.
        n->Origin = {sign * x_n, 0, -sign * b.tw / 2};
        n->Axis = {0, 0, sign * b.tw};
        n->d[1] = length;
        // d[2] is the web's clear depth between the roots, e.g. h = 300, t1 = 10, r = 15 gives
        // 250. d[3] is the notch depth less that flange zone and the notch radius, and d[9] is the
        // type that the notch mesh reads.
        n->d[2] = b.h - 2 * (b.t1 + b.r);
        n->d[3] = notch.h - (b.t1 + b.r + notch.r);
        n->d[4] = notch.r;
        n->d[5] = notch.l;
        n->d[8] = b.alpha;
        n->d[9] = typ;
        n->ColourClass = colour;
        n->ElevationCode = 1;
        n->SectionCode = TElementBuilder::OnFirstSide(side, 2);
    }
}

void Beam(TElementBuilder& g)
{
    const TJointData& j = g.j;
    const TDrawnSection& b = g.b;
    const double length = BeamLength(j);
    const int typ = DrawnNotch(*j.b);
    // A notched beam is drawn as two flange stubs and a web outline per side; any other beam as
    // one member per side.
    if (typ != 0) {
        NotchedBeam(g, length, typ);
    } else {
        const double x0 = (g.strong ? g.c.h / 2 : g.c.tw / 2) + g.gap;
        for (int side = 0; side < g.sides; ++side) {
            const double sign = TElementBuilder::Sign(side);
            StBeschR* e = g.Add("Beam", j.b->Caption);
            if (!e)
                return;
            e->SectionKind = b.kind;
            e->Origin = {sign * x0, 0, 0};
            e->Axis = {sign * std::cos(g.a) * length, std::sin(g.a) * length, 0};
            e->d = {0, b.h, b.b1, b.tw, b.t1, b.r, b.alpha, 0, 0, 0};
            e->ColourClass = g.Colour(2, 1);
            e->ElevationCode = 2;
            e->SectionCode = TElementBuilder::OnFirstSide(side, 1);
            if (b.kind == TMember::kWelded) {
                const StBeschR member = *e;
                SectionWelds(g, member, b, std::tan(b.alpha) * (b.h / 2 - b.t1), sign, b.alpha,
                             g.Colour(4, 1), 2, TElementBuilder::OnFirstSide(side, 1));
            }
        }
    }
    // Connection welds are left out for hollow sections.
    if (b.kind != TMember::kRHS && b.kind != TMember::kCHS)
        g.ConnectionWelds();
}

/// Slope of the haunch's flange [rad] (see `Haunch`).
double HaunchSlope(const TElementBuilder& g)
{
    // Repeats the slope computation of Haunch so that Stiffeners can place the flange of a
    // haunched beam.
    const THaunch& hb = *g.j.hb;
    const double u = std::cos(g.a) * hb.l;
    const double v = std::sin(g.a) * hb.l + hb.h;
    return std::atan2(v, u);
}

void Haunch(TElementBuilder& g)
{
    const THaunch& hb = *g.j.hb;
    if (!hb.Present)
        return;
    const double l_hb = hb.l, h_hb = hb.h;
    // (u, v) runs from the beam's underside at the connection to the haunch's far end, so slope is
    // the sloped flange's angle.
    const double u = std::cos(g.a) * l_hb;
    const double v = std::sin(g.a) * l_hb + h_hb;
    const double slope = std::atan2(v, u);
    const double hyp = std::sqrt(u * u + v * v);
    // The height of the haunch triangle over its hypotenuse (the sloped flange).
    const double q = hyp > 0.0 ? (h_hb * h_hb - l_hb * l_hb + hyp * hyp) / (2 * hyp) : 0.0;
    for (int side = 0; side < g.sides; ++side) {
        const double sign = TElementBuilder::Sign(side);
        StBeschR* e = g.Add("IVout", g.j.HbCaption);
        if (!e)
            return;
        // The origin uses half the supporting member's depth plus the gap on either axis, at the
        // beam's underside.
        e->Origin = {sign * (g.c.h / 2 + g.gap), -g.hv / 2, 0};
        e->Axis = {sign * 0.001 * std::cos(g.a), 0.001 * std::sin(g.a), 0};
        // d[1] is the haunch triangle's height over its hypotenuse. For example, a = 0, l = 400, h
        // = 300 gives hyp = 500, q = 180 and d[1] = 240, which equals 300·400/500.
        e->d[1] = std::sqrt(std::max(0.0, h_hb * h_hb - q * q));
        e->d[2] = hb.b;
        e->d[3] = hb.tw;
        e->d[4] = hb.tf;
        e->d[5] = 5.0;
        e->d[6] = slope;
        // This equals pi/2 - a + slope; for a = 0 and slope ≈ 0.6435 it is about 2.214 rad.
        e->d[7] = (pi - g.a) - (pi / 2 - slope);
        e->ColourClass = g.Colour(6, 6);
        e->ElevationCode = 2;
        e->SectionCode = TElementBuilder::OnFirstSide(side, 1);
    }
}

void WebPlates(TElementBuilder& g)
{
    const TJointData& j = g.j;
    if (!j.flag_wp)
        return;
    // Codes 1 and 3 give one plate, on the +z face of the web. Any other code adds a second plate
    // on the -z face, which starts t_wp further out so that both plates extrude in +z and end on
    // the web.
    const int plates = (j.Cod_wp == 1 || j.Cod_wp == 3) ? 1 : 2;
    for (int p = 0; p < plates; ++p) {
        StBeschR* e = g.Add("SPlatt", j.WpCaption);
        if (!e)
            return;
        const double z = p == 0 ? g.c.tw / 2 : -g.c.tw / 2 - j.t_wp;
        e->Origin = {0, g.hv / 2 + j.e_wp - j.h_wp / 2, z};
        e->Axis = {0, 0, j.t_wp};
        e->d[1] = j.b_wp;
        e->d[2] = j.h_wp;
        e->ColourClass = g.Colour(3, 10);
        e->ElevationCode = 1;
        e->SectionCode = 0;
    }
}

void BackingPlates(TElementBuilder& g)
{
    const TJointData& j = g.j;
    // Backing plates are drawn only on the strong axis or for a one-sided joint.
    if (!j.flag_bp || !(g.strong || g.sides == 1))
        return;
    double y1, w, q;
    // The level, width and bolt distance come from the flange cleat's column bolts when that cleat
    // is present, else from the end plate's bolts.
    if (j.cl1->Present) {
        const TBoltData& bolts = *j.cl1->ColumnBolts;
        y1 = g.b.h / 2 + j.cl1->leg1 - bolts.p1[0];
        w = j.cl1->Angle->L;
        q = bolts.p2[0];
    } else {
        const TBoltData& bolts = *j.ep->Bolts;
        y1 = g.hv / 2 - g.e_ep - bolts.p1[0];
        w = g.b_ep;
        q = bolts.p2[0];
    }
    for (int side = 0; side < g.sides; ++side) {
        const double sign = TElementBuilder::Sign(side);
        // Two plates per side, placed either side of z = 0 by k.
        for (double k : {1.0, -1.0}) {
            StBeschR* e = g.Add("Futter", j.BpCaption);
            if (!e)
                return;
            // On the strong axis the plate lies against the inner face of the column's flange;
            // otherwise it lies against the web, on the far side of it.
            const double x = g.strong ? sign * (g.c.h / 2 - g.c.t1 - j.t_bp)
                                      : sign * (-g.c.tw / 2 - j.t_bp);
            e->Origin = {x, y1 + j.e1_bp - j.h_bp / 2,
                         sign * k * (j.e2_bp + w / 2 - q - j.b_bp / 2)};
            e->Axis = {sign * j.t_bp, 0, 0};
            e->d[1] = j.b_bp;
            e->d[2] = j.h_bp;
            e->ColourClass = g.Colour(3, 9);
            e->ElevationCode = 3;
            e->SectionCode = 0;
        }
    }
}

void Stiffeners(TElementBuilder& g)
{
    const TJointData& j = g.j;
    if (!j.flag_st)
        return;
    const double dc = g.c.h - 2 * g.c.t1;  // clear depth between the flanges
    const double cut = 1.5 * g.c.r;        // corner cut clearing the root radius
    const double t_s = j.t_s;
    const bool haunch = j.hb->Present;
    double y_f = -g.hv / 2, t_f = g.b.t1, phi = g.a;
    if (haunch) {
        y_f = -g.hv / 2 - j.hb->h;
        t_f = j.hb->tf;
        phi = HaunchSlope(g);
    }
    // Mid-level of the lowest flange where it meets the supporting member.
    const double y_r = y_f + t_f / (2 * std::cos(phi));

    // pair adds two stiffeners, one on each web face (z = ∓tw/2). m is the length, e the level
    // above y_r, cc the corner cut and s the tilt. If cc ≤ m ≤ dc - cc, one-snipe plates (Steif1)
    // are used and shifted by dc/2 - m; otherwise two-snipe plates (Steif2).
    auto pair = [&](double m, double e, double cc, double s) {
        const bool one = cc <= m && m <= dc - cc;
        for (double k : {1.0, -1.0}) {
            StBeschR* el = g.Add(one ? "Steif1" : "Steif2", j.StCaption);
            if (!el)
                return;
            const double x = k * std::sin(s) * t_s / 2 + (one ? dc / 2 - m : 0.0);
            const double y = one ? y_r + e - k * t_s / 2 : y_r + e - k * std::cos(s) * t_s / 2;
            el->Origin = {x, y, -k * g.c.tw / 2};
            el->Axis = {-k * std::sin(s) * t_s, k * std::cos(s) * t_s, 0};
            // Tilts up to 0.01 rad count as level and get no roll.
            el->Roll = std::abs(s) <= 0.01 ? 0.0 : 90.0;
            el->d[2] = m;
            el->d[3] = j.b_s;
            el->d[4] = cc;
            el->ColourClass = g.Colour(3, 7);
            el->ElevationCode = 2;
            el->SectionCode = 0;
        }
    };

    const TStiffenerLayout layout = StiffenerLayout(j.Cod_s);
    // Horizontal stiffeners span the full clear depth unless the layout gives them their own
    // length.
    const double m0 = layout.ownLength ? j.l_s : dc;
    const double d_s = j.d_s;
    if (layout.compression)
        pair(m0, 0.0, cut, 0.0);
    if (layout.tension)
        pair(m0, d_s, cut, 0.0);
    if (layout.haunch)
        pair(m0, (haunch ? j.hb->h : 0.0) - (t_f / std::cos(phi) - g.b.t1) / 2, cut, 0.0);
    // The diagonal between the two horizontal levels, less its thickness allowance.
    const double w = std::atan2(d_s, dc);
    // For example, d_s = 300, dc = 400 and t_s = 10 give w ≈ 0.6435 and m_d = 500 - 7.5 = 492.5.
    // When d_s = 0, sin(w) is 0 and the full depth dc is used.
    const double m_d = std::sin(w) != 0.0 ? d_s / std::sin(w) - std::tan(w) * t_s : dc;
    if (layout.diagonal > 0)
        pair(m_d, d_s / 2, cut / std::cos(w), w);
    if (layout.diagonal < 0)
        pair(m_d, d_s / 2, cut / std::cos(w), -w);
}

}  // namespace

void BuildElementList(const TJointData& joint, TElementList& list)
{
    // ElementListJoint is set before the list is cleared, so it names this joint even when nothing
    // is drawn.
    ElementListJoint = &joint;
    list.ClearElements();
    TElementBuilder g(joint, list);
    // Element indexes follow this order, and when the list fills up the components that come later
    // are the ones dropped.
    if (!joint.c->Caption.empty())
        SupportingMember(g);
    if (!joint.BpCaption.empty())
        BackingPlates(g);
    if (!joint.ep->Caption.empty())
        EndPlateAndBolts(g);
    if (!joint.b->Caption.empty())
        Beam(g);
    if (!joint.HbCaption.empty())
        Haunch(g);
    if (!joint.WpCaption.empty())
        WebPlates(g);
    if (!joint.StCaption.empty())
        Stiffeners(g);
    if (!joint.cl1->Caption.empty())
        g.Cleats(TCleat::kFlangeCleats);
    if (!joint.cl2->Caption.empty())
        g.Cleats(TCleat::kWebCleats);
    if (!joint.fp->Caption.empty())
        g.FinPlate();
}

void BuildElementList(const TJointData& joint)
{
    static bool reported = false;  // one message while the joint stays too large
    BuildElementList(joint, ElementList);
    // A build that fits clears the flag, so the next overflow warns again.
    if (ElementList.Dropped() == 0) {
        reported = false;
    } else if (!reported) {
        reported = true;
        LangMessageDlg(ApplicationTitle, LangCount("Drawing", "TooManyElements", "TooManyElementsOne",
                                                 (long long)ElementList.Dropped()),
                       TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
    }
}
