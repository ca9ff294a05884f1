#include "webrules.h"

#include "checkhelpers.h"
#include "olftext.h"
#include "readdat.h"
#include "reasons.h"
#include "variables.h"

#include "common/jointbounds.h"
#include "common/numtext.h"
#include "common/simpledetailing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace simple {

namespace sd = zub::simpledetailing;

namespace {

std::string listText(const std::vector<double>& values)
{
    std::string text;
    for (double v : values)
        text += (text.empty() ? "" : ",") + zub::formatListed(v);
    return text;
}

std::string boltsName(int what) { return ScreenReason(what, {}); }

/// A least distance as a bound gives it: rounded up to the tenth.
double tenthUp(double x) { return zub::roundedTo(x, 1, true); }

/// The hole of a bolt as the design code takes it: D = d + 2 (d + 3 above M24) under
/// BS 5950-1, the data file's d0 otherwise.
double holeOf(const TBolts& bolts)
{
    return DesignCode == CodeBS5950 ? sd::BSHoleDiameter(bolts.d) : bolts.d0;
}

/// The key of a bolt set that a least distance is worked out of: d under BS 5950-1 (the
/// hole D = d + 2 or d + 3, 2 d, 2.5 d), the hole d0 otherwise.
void boltKey(TKeys& keys, const TBolts& bolts)
{
    if (DesignCode == CodeBS5950)
        keys.number(bolts.Section, "d", bolts.d);
    else
        keys.number(bolts.Section, "d0", bolts.d0);
}

/// The connecting element on the supported beam's web as the checks of the design code
/// see it: where it stands, and the keys that say so.
struct TElement {
    const TJoint& joint;
    const TConnection& c;
    bool cleat = false, fin = false, header = false;
    double length = 0.0;  //!< the plate's depth or the cleat's length [mm]
    double top = 0.0;     //!< its top below the beam's top [mm]

    TElement(const TJoint& j, const TConnection& conn) : joint(j), c(conn)
    {
        cleat = c.Kind == 2;
        fin = !cleat && j.Kind == KindFinPlate;
        header = !cleat && j.Kind == KindHeaderPlate;
        length = cleat ? c.Cleat.l : c.Plate.h;
        // BS 5950-1 places it by its e below the beam's top, the other codes by its
        // centre z below the beam's middle.
        const TProfile& B = j.Members[1].Profile;
        top = DesignCode == CodeBS5950 ? (cleat ? c.Cleat.e : c.Plate.e) : B.h / 2 + c.z - length / 2;
    }
    const TBolts& webBolts() const { return cleat ? c.Cleat.Boltsr : c.Plate.Bolts; }
    /// The rows through the beam's web: the list down the plate or the leg on the beam.
    const std::vector<double>& down() const { return cleat ? c.Cleat.pr1 : c.Plate.p1; }
    int rows() const { return cleat ? c.Cleat.nr1 : c.Plate.n1; }
    const char* downKey() const { return cleat ? "pr1" : "p1"; }
    int webBoltsName() const
    {
        return header ? reason::EndPlateBolts : fin ? reason::FinPlateBolts : reason::BoltsInBeamWeb;
    }
    /// The key that places it, and what a bound of that place names.
    void place(TKeys& keys) const
    {
        if (DesignCode == CodeBS5950)
            keys.number(c.Name, "e", cleat ? c.Cleat.e : c.Plate.e);
        else
            keys.line(joint.Section, c.Key, c.Line);
    }
    std::string placeName() const { return DesignCode == CodeBS5950 ? "e" : "z"; }
    /// The bound of its place that puts its top at `top` [mm] below the beam's top, the
    /// part `partLength` long (its own length where none is given).
    double placeFor(double wantedTop, std::optional<double> partLength = {}) const
    {
        const TProfile& B = joint.Members[1].Profile;
        return DesignCode == CodeBS5950 ? wantedTop : wantedTop + partLength.value_or(length) / 2 - B.h / 2;
    }
    std::string lengthKey() const { return cleat ? "l" : "h"; }
    double thickness() const { return cleat ? c.Cleat.t : c.Plate.t; }
    /// The largest pitch of its bolts through the beam's web (of the thinner of the web
    /// and the part) and their largest distance from its own edges, as the code asks them.
    double largestPitch() const
    {
        return sd::LargestPitch(DesignCode, std::min(joint.Members[1].Profile.tw, thickness()), CorrEnv == 1);
    }
    double largestEdge() const
    {
        return sd::LargestEdgeDistance(DesignCode, thickness(), cleat ? c.Cleat.Mat.fy : c.Plate.Mat.fy, CorrEnv == 1);
    }
    /// A list down the part that keeps within the largest pitch and edge distance.
    bool withinLargest(const std::vector<double>& list) const
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] > (i == 0 || i + 1 == list.size() ? largestEdge() : largestPitch()))
                return false;
        return true;
    }
    /// The least distance of its web bolts (or of `bolts`, a leg's on the supporting
    /// member) from its own edges, along the web and across.
    double leastOwnEdge(const TBolts* bolts = nullptr) const
    {
        const TBolts& b = bolts ? *bolts : webBolts();
        const sd::BoltPart part = cleat ? sd::BoltPart::CleatLeg : fin ? sd::BoltPart::FinPlate : sd::BoltPart::HeaderPlate;
        return sd::LeastOwnEdgeDistance(DesignCode, part, b.d, holeOf(b));
    }
};

/// The bolt line nearest the support and the beam's end, both set by the element's place
/// x: the line keeps its least distance from the beam's end (x at least `xLeast`), the
/// end its least gap from the supporting member (x at most `xMost`, where the code asks
/// one). A fin plate's first line lies p2[0] from its weld, the weld x - b / 2 from the
/// beam's end, the gap b / 2 - x; a leg's pr2[0] from its heel, which stands x from the
/// beam's end, the gap -x.
struct TEndRoom {
    const std::vector<double>& across;  //!< the list across the web's bolt lines, from the support
    double half = 0.0;                  //!< b / 2 of a fin plate, 0 of the cleats
    double least = 0.0;                 //!< from the first line to the beam's end
    double xLeast = 0.0;
    std::optional<double> xMost;

    explicit TEndRoom(const TElement& el)
        : across(el.cleat ? el.c.Cleat.pr2 : el.c.Plate.p2), half(el.fin ? el.c.Plate.b / 2 : 0.0)
    {
        const TBolts& bolts = el.webBolts();
        least = sd::LeastEndDistance(DesignCode, el.fin, bolts.d, holeOf(bolts));
        xLeast = least - Entry(across, 0) + half;
        const TProfile& B = el.joint.Members[1].Profile;
        xMost = half - sd::LeastBeamGap(DesignCode, el.fin, B.h);
    }
    /// True when no place x keeps both.
    bool noPlace() const { return xMost && sd::TooNear(*xMost, xLeast); }
};

/// Where no place keeps both the bolt line's distance and the gap, the list across with
/// room for them at place `x`: its first distance the least from the beam's end and
/// never nearer a leg's heel than its root allows, rounded up to the tenth, the last what
/// the part's width leaves after the others, as the file lists it. Where the width leaves
/// the last less than its least edge distance (or nothing), the part widens as far as
/// that least needs, to the tenth: a fin plate's first line, measured from its weld,
/// moves out with its half width, so that typed together the list, the width and the
/// place x calculate.
std::string acrossRoomBound(const TElement& el, const TEndRoom& room, double x)
{
    const TBolts& bolts = el.webBolts();
    std::vector<double> list = room.across;
    if (list.empty())
        return {};
    const double width = el.cleat ? el.c.Cleat.br2 : el.c.Plate.b;
    const double others = list.size() > 2 ? sd::ListSum(list) - list.front() - list.back() : 0.0;
    const double leastEdge = tenthUp(el.leastOwnEdge());
    const auto firstAt = [&](double b) {
        double first = room.least - x + (el.fin ? b / 2 : 0.0);
        if (el.cleat)
            first = std::max(first, sd::LeastHeelDistance(el.c.Cleat.t, el.c.Cleat.r, holeOf(bolts)));
        return tenthUp(first);
    };
    // Written to a millionth: what the width leaves carries a binary fraction.
    const auto lastAt = [&](double b) { return std::round((b - others - firstAt(b)) * 1e6) / 1e6; };
    double b = width;
    bool widened = false;
    if (list.size() > 1 && sd::TooNear(lastAt(b), leastEdge)) {
        // The least width: a fin plate's first line moves out by half of what it widens.
        b = others + firstAt(0.0) + leastEdge;
        if (el.fin)
            b = 2 * (others + leastEdge + room.least - x);
        b = tenthUp(b);
        for (int tenth = 0; tenth < 10 && sd::TooNear(lastAt(b), leastEdge); ++tenth)
            b += 0.1;
        widened = true;
    }
    const double first = firstAt(b);
    if (list.size() > 1)
        list.back() = lastAt(b);
    list.front() = first;
    std::string bound = std::string(el.cleat ? "pr2" : "p2") + " = " + listText(list);
    if (widened)
        bound += "; " + std::string(el.cleat ? "br2" : "b") + " = " + ScreenFigure(zub::formatListed(b));
    return bound;
}

/// The joint's two sides: a beam on each side of a supporting web is checked from the
/// side with the larger shear. The data file describes one side's connection; the other
/// carries alpha times its shear (the ratio the supporting web's checks share it by), and
/// a connection checked against the smaller of two shears would pass what fails.
std::string twoSidesRefusal(const TJoint& joint)
{
    if (!sd::CheckedFromTheSmallerShear(joint.DoubleSided, joint.IsForces != 0, joint.Alpha_BS))
        return {};
    TKeys keys;
    keys.number(joint.Section, "Alpha_BS", joint.Alpha_BS).number("Forces", "VSd1", joint.VSd1);
    const std::string why = ScreenReason(reason::OtherSideLarger, {ScreenFigure(zub::formatFixed(joint.Alpha_BS * joint.VSd1, 1)),
                                                                  ScreenFigure(zub::formatFixed(joint.VSd1, 1))});
    return KeyedRefusal(keys, why);
}

/// The supported beam's end keeps its gap from the supporting member, and never stands
/// inside it: a fin plate's gap is b / 2 - x, the cleats' -x (x the element's place from
/// the beam's end).
std::string gapRefusal(const TElement& el)
{
    if (el.header)
        return {};
    const TProfile& B = el.joint.Members[1].Profile;
    const double least = sd::LeastBeamGap(DesignCode, el.fin, B.h);
    const double half = el.fin ? el.c.Plate.b / 2 : 0.0;
    const double gap = half - el.c.x;
    if (!sd::TooNear(gap, least))
        return {};
    TKeys keys;
    keys.line(el.joint.Section, el.c.Key, el.c.Line);
    if (el.fin)
        keys.number(el.c.Name, "b", el.c.Plate.b);
    // BS 5950-1 asks more of a deep beam's fin plate.
    if (least > 10.0)
        keys.number(el.joint.Members[1].Name, "h", B.h);
    std::string bound = AtMostBound("x", half - least);
    // At that place the bolt line must still keep its distance from the beam's end.
    if (const TEndRoom room(el); sd::TooNear(*room.xMost, room.xLeast))
        bound = ScreenReason(reason::WithBound, {bound, acrossRoomBound(el, room, *room.xMost)});
    return KeyedRefusal(keys, ScreenReason(reason::GapShort, {ScreenRefused(gap, least), ScreenAtLeast(least)}), bound);
}

/// The part on the supported beam's web as the rules of common/simpledetailing.h take
/// it: the beam's depth, flanges with their roots (welds), notches, the part's place and
/// length and its bolt rows through the web.
sd::TWebConnection webOf(const TElement& el)
{
    const TProfile& B = el.joint.Members[1].Profile;
    const TBolts& bolts = el.webBolts();
    const bool welded = B.ProfileType == 2;
    sd::TWebConnection web;
    web.designCode = DesignCode;
    web.beamDepth = B.h;
    web.notchType = B.Notch.NotchType;
    web.notchDepth = B.Notch.h;
    web.notchRadius = B.Notch.r;
    web.top = el.top;
    web.length = el.length;
    web.d = bolts.d;
    web.d0 = holeOf(bolts);
    web.rows = sd::RowsDown(web.top, el.down(), el.rows());
    const sd::TFlangeRoots roots = sd::FlangeRoots(welded, B.t1, B.t2, B.a1, B.a2, B.r);
    web.flangeTop = roots.top;
    web.flangeBottom = roots.bottom;
    return web;
}

/// `x` rounded down to the tenth of a millimetre, as an offered list gives it, a
/// rounding's remainder below it kept [mm].
double tenthDown(double x) { return zub::roundedTo(x, 1, false); }

/// The list down the part `length` long of the fewest rows, `rows` at least, that keeps
/// within the code's largest pitch and edge distance (sd::EvenListWithin), of the web
/// bolts or of `of`. Empty where no count does.
std::vector<double> evenListWithin(const TElement& el, double length, int rows, const TBolts* of = nullptr)
{
    const TBolts& bolts = of ? *of : el.webBolts();
    return sd::EvenListWithin(length, rows, sd::LeastPitch(DesignCode, bolts.d, holeOf(bolts)), el.leastOwnEdge(&bolts),
                              el.largestPitch(), el.largestEdge());
}

/// The list down a part shortened to `length`, which a list given whole must add up to:
/// its first distance and pitches kept, the last what the length leaves after them; where
/// that leaves the last nearer the edge than the code's least, the pitches kept, the
/// edges sharing what is left (the first rounded down to the tenth, the last the rest).
/// Empty where the shared edges would not keep their least either.
std::string listDownOf(const TElement& el, double length, const std::vector<double>& down, int count, const char* key,
                       const char* countKey, const TBolts& bolts)
{
    const std::size_t rows = static_cast<std::size_t>(std::max(count, 0));
    if (rows == 0 || down.size() != rows + 1)
        return {};
    double pitches = 0.0;
    for (std::size_t i = 1; i < rows; ++i)
        pitches += down[i];
    const double least = el.leastOwnEdge(&bolts);
    if (!sd::TooNear(length - pitches - down.front(), least)) {
        std::vector<double> list(down.begin(), down.end());
        list.back() = length - pitches - down.front();
        return std::string(key) + " = " + listText(list);
    }
    const double edge = tenthDown((length - pitches) / 2);
    if (sd::TooNear(edge, least))
        return {};
    std::vector<double> list(down.begin(), down.end());
    list.front() = edge;
    list.back() = length - pitches - edge;
    if (el.withinLargest(list))
        return std::string(key) + " = " + listText(list);
    // The pitches kept lie beyond the code's largest: the rows spread evenly over the
    // length, as many more as keep within it.
    list = evenListWithin(el, length, static_cast<int>(rows), &bolts);
    if (list.empty())
        return {};
    std::string bound = std::string(key) + " = " + listText(list);
    if (list.size() > rows + 1)
        bound = ScreenReason(reason::WithBound,
                             {ScreenReason(reason::AtLeastCount, {countKey, std::to_string(list.size() - 1)}), bound});
    return bound;
}

/// The lists down a part shortened to `length` (listDownOf): the web bolts', and of web
/// cleats the supporting leg's too, which runs the same length. Empty where one of them
/// has none that keeps its least.
std::string listDownFor(const TElement& el, double length)
{
    std::string bound = listDownOf(el, length, el.down(), el.rows(), el.downKey(), el.cleat ? "nr1" : "n1", el.webBolts());
    if (bound.empty() || !el.cleat)
        return bound;
    const TCleatRec& C = el.c.Cleat;
    const std::string other = listDownOf(el, length, C.pl1, C.nl1, "pl1", "nl1", C.Boltsl);
    return other.empty() ? std::string() : ScreenReason(reason::WithBound, {bound, other});
}

/// The plate or cleat stands on the web that the beam's flanges, their roots and the
/// notches leave; a header plate has its weld on that web.
std::string onWebRefusal(const TElement& el)
{
    const TJoint& joint = el.joint;
    const TProfile& B = joint.Members[1].Profile;
    const TNotchRec& notch = B.Notch;
    const std::string part = ScreenReason(reason::ConnectingElement, {});
    if (el.header) {
        // Across the beam's end the plate stands within the beam's depth; its weld runs
        // along the web between the flanges and the cuts (the reader's l_w), and a plate
        // beside none of it is welded to nothing.
        const double beyond = sd::BeyondBeamDepth(el.top, el.length, B.h);
        if (sd::TooNear(-beyond, 0.0)) {
            TKeys keys;
            el.place(keys);
            keys.number(el.c.Name, "h", el.length).number(joint.Members[1].Name, "h", B.h);
            const std::string why = ScreenReason(reason::BeyondBeamDepth, {part, ScreenRefused(beyond, 0.0)});
            if (el.length > B.h) {
                // At the beam's depth, rounded down to the tenth, the plate fits only with
                // its top within the tenth that leaves: where its place (by its centre, z;
                // by its top, e) puts it elsewhere, the place is given too.
                const sd::TDepthFit fit = sd::FitInBeamDepth(el.top, el.length, B.h, DesignCode != CodeBS5950);
                std::string bound = AtMostBound("h", fit.height);
                if (fit.topAtLeast)
                    bound = ScreenReason(reason::WithBound,
                                         {AtLeastBound(el.placeName(), el.placeFor(*fit.topAtLeast, fit.height)), bound});
                else if (fit.topAtMost)
                    bound = ScreenReason(reason::WithBound,
                                         {AtMostBound(el.placeName(), el.placeFor(*fit.topAtMost, fit.height)), bound});
                return KeyedRefusal(keys, why, bound);
            }
            return KeyedRefusal(keys, why,
                                el.top < 0.0 ? AtLeastBound(el.placeName(), el.placeFor(0.0))
                                             : AtMostBound(el.placeName(), el.placeFor(B.h - el.length)));
        }
        if (el.c.Plate.Welds.lw > 0.0)
            return {};
        TKeys keys;
        el.place(keys);
        keys.number(el.c.Name, "h", el.c.Plate.h).number(joint.Members[1].Name, "h", B.h);
        return KeyedRefusal(keys, ScreenReason(reason::HeaderOffWeb, {ScreenMm(el.c.Plate.Welds.lw)}));
    }
    const bool welded = B.ProfileType == 2;
    const bool holeCorner = notch.NotchType == 2 || notch.NotchType == 4 || notch.NotchType == 6;
    const std::string& beam = joint.Members[1].Name;
    const sd::TPartOnWeb on = sd::PartOnWeb(webOf(el));
    // The keys of what bounds the web at a side: the notch's cut, or the flange and its root.
    const auto boundKeys = [&](TKeys& keys, bool byCut, bool bottomSide) {
        if (byCut) {
            keys.number(notch.Section, "h", notch.h);
            if (holeCorner)
                keys.number(notch.Section, "r", notch.r);
        } else if (bottomSide) {
            keys.number(beam, "t2", B.t2).number(beam, welded ? "a2" : "r", welded ? B.a2 : B.r2);
        } else {
            keys.number(beam, "t1", B.t1).number(beam, welded ? "a1" : "r", welded ? B.a1 : B.r);
        }
    };
    // A part longer than the web left fits nowhere on it as long as it is: it needs its
    // length and its place both, the length what the web leaves less the tenth a place's
    // rounding may move it, and the place at the web's top where the part reaches into the
    // top (a place at least, rounded down the web) or at the lowest that length fits where
    // it reaches into the bottom (a place at most, rounded up the web), so that typed
    // together they fit.
    const auto lengthAndPlace = [&](const TKeys& keys, const std::string& why, bool placeAtLeast) {
        const sd::TPartFit fit = sd::FitOnWeb(DesignCode, on);
        const double place = el.placeFor(placeAtLeast ? fit.top : fit.lowest, fit.length);
        const std::string placeBound =
            placeAtLeast ? AtLeastBound(el.placeName(), place) : AtMostBound(el.placeName(), place);
        std::string bound = ScreenReason(reason::WithBound, {placeBound, AtMostBound(el.lengthKey(), fit.length)});
        if (const std::string list = listDownFor(el, fit.length); !list.empty())
            bound = ScreenReason(reason::WithBound, {bound, list});
        return KeyedRefusal(keys, why, bound);
    };
    if (on.inTop) {
        TKeys keys;
        el.place(keys);
        boundKeys(keys, on.topByCut, false);
        const std::string why = ScreenReason(on.topByCut ? reason::PartInTopCut : reason::PartInTopFlange,
                                             {part, ScreenRefused(on.intoTop, 0.0)});
        if (on.tooLong) {
            keys.number(el.c.Name, el.lengthKey(), el.length).number(beam, "h", B.h);
            return lengthAndPlace(keys, why, true);
        }
        return KeyedRefusal(keys, why, AtLeastBound(el.placeName(), el.placeFor(on.webTop)));
    }
    if (on.inBottom) {
        TKeys keys;
        el.place(keys);
        keys.number(el.c.Name, el.lengthKey(), el.length).number(beam, "h", B.h);
        boundKeys(keys, on.bottomByCut, true);
        const std::string why = ScreenReason(on.bottomByCut ? reason::PartInBottomCut : reason::PartInBottomFlange,
                                             {part, ScreenRefused(on.intoBottom, 0.0)});
        if (on.tooLong)
            return lengthAndPlace(keys, why, false);
        return KeyedRefusal(keys, why, AtMostBound(el.placeName(), el.placeFor(on.webBottom - el.length)));
    }
    return {};
}

/// Each bolt row through the beam's web keeps its least edge distance from a cut of the
/// notches, and the bolt line nearest the support its least distance from the beam's end.
std::string cutAndEndRefusal(const TElement& el)
{
    if (el.header)
        return {};
    const TJoint& joint = el.joint;
    const TProfile& B = joint.Members[1].Profile;
    const TNotchRec& notch = B.Notch;
    const TBolts& bolts = el.webBolts();
    const sd::TWebConnection web = webOf(el);
    for (const sd::TWebFinding& f : sd::WebFindings(web)) {
        if (f.kind != sd::TWebFinding::Kind::RowInCut)
            continue;  // the part in a cut is told by the rule of the web left
        TKeys keys;
        keys.number(notch.Section, "h", notch.h);
        if (notch.NotchType == 2 || notch.NotchType == 4 || notch.NotchType == 6)
            keys.number(notch.Section, "r", notch.r);
        el.place(keys);
        keys.list(el.c.Name, el.downKey(), el.down());
        boltKey(keys, bolts);
        const double row = web.rows[static_cast<std::size_t>(f.row - 1)];
        const double fromFace = f.bottom ? B.h - row : row;
        const std::string why =
            ScreenReason(f.bottom ? reason::RowNearBottomCut : reason::RowNearTopCut,
                         {std::to_string(f.row), boltsName(el.webBoltsName()), ScreenRefused(f.distance, f.least), ScreenAtLeast(f.least)});
        const double deepest = sd::DeepestNotch(notch.NotchType, notch.r, fromFace, f.least);
        std::string bound = deepest > 0 ? AtMostBound("h", deepest) : std::string();
        // The first row nearer its own part's top edge too: its bound with the notch's,
        // the row moved down only leaving the cut the more room.
        const double ownLeast = el.leastOwnEdge();
        if (!f.bottom && f.row == 1 && sd::TooNear(Entry(el.down(), 0), ownLeast)) {
            const std::string edge = AtLeastBound("e1", tenthUp(ownLeast));
            bound = bound.empty() ? edge : ScreenReason(reason::WithBound, {bound, edge});
        }
        return KeyedRefusal(keys, why, bound);
    }
    // The bolt line nearest the support, from the beam's end: a fin plate's first line
    // lies p2[0] from its weld, the plate's weld x - b / 2 from the beam's end; a leg's
    // pr2[0] from the heel, which stands x from it.
    const std::vector<double>& across = el.cleat ? el.c.Cleat.pr2 : el.c.Plate.p2;
    const double offset = el.cleat ? el.c.x : el.c.x - el.c.Plate.b / 2;
    const double distance = Entry(across, 0) + offset;
    const double least = sd::LeastEndDistance(DesignCode, el.fin, bolts.d, holeOf(bolts));
    if (!sd::TooNear(distance, least))
        return {};
    TKeys keys;
    keys.line(joint.Section, el.c.Key, el.c.Line);
    keys.list(el.c.Name, el.cleat ? "pr2" : "p2", across);
    if (el.fin)
        keys.number(el.c.Name, "b", el.c.Plate.b);
    boltKey(keys, bolts);
    const std::string why = ScreenReason(reason::BoltsNearBeamEnd,
                                         {boltsName(el.webBoltsName()), ScreenRefused(distance, least), ScreenAtLeast(least)});
    // Moved away from the support as far as its gap lets it, the line would still stand
    // too near the beam's end: the list across makes the room, the place stays.
    if (const TEndRoom room(el); room.noPlace())
        return KeyedRefusal(keys, why, acrossRoomBound(el, room, el.c.x));
    return KeyedRefusal(keys, why, AtLeastBound("x", least - Entry(across, 0) + (el.cleat ? 0.0 : el.c.Plate.b / 2)));
}

/// What a header plate's bolt lines either side of the webs touch (HeaderBesideWebs).
sd::THeaderBeside besideWebs(const TJoint& joint, const TBolts& bolts, double weldThroat)
{
    const TProfile& B = joint.Members[1].Profile;
    const TProfile& S = joint.Members[0].Profile;
    std::optional<sd::TColumnWeb> column;
    if (joint.Config == 3)
        column = sd::TColumnWeb{S.tw, S.ProfileType == 2, S.r, S.a1};
    return sd::HeaderBesideWebs(DesignCode, holeOf(bolts), B.tw, weldThroat, column);
}

/// The least gauge of a header plate across the load that the code asks, rounded up to
/// the tenth a bound gives.
double codeHeaderGauge(const TPlateRec& P)
{
    return tenthUp(sd::LeastGauge(DesignCode, P.Bolts.d, holeOf(P.Bolts)));
}

/// The least gauge of a header plate that meets every rule across its webs: the code's
/// gauge and clear of the welds and roots beside them, so that typed it calculates.
double leastHeaderGauge(const TJoint& joint, const TPlateRec& P)
{
    return sd::LeastHeaderGaugeOffered(DesignCode, P.Bolts.d, holeOf(P.Bolts), besideWebs(joint, P.Bolts, P.Welds.aw));
}

/// The header plate's list across as the bound of a gauge refusal gives it: the gauge at
/// `gauge`, the other pitches as they are, the two edge distances sharing what the
/// plate's width leaves, so that the list still adds up to b and, typed in, calculates.
/// Where the width leaves them less than the least edge distance, the plate widens too.
std::string headerGaugeBound(const TPlateRec& P, double gauge)
{
    std::vector<double> list = P.p2;
    const std::size_t middle = static_cast<std::size_t>(sd::HeaderGaugeIndex(P.n2));
    if (list.size() < static_cast<std::size_t>(P.n2) + 1)
        return {};
    list[middle] = gauge;
    double inner = 0.0;
    for (std::size_t i = 1; i + 1 < list.size(); ++i)
        inner += list[i];
    const double leastEdge = tenthUp(
        sd::LeastOwnEdgeDistance(DesignCode, sd::BoltPart::HeaderPlate, P.Bolts.d, holeOf(P.Bolts)));
    // Written to a millionth: what the width leaves carries a binary fraction.
    const double shared = std::round((P.b - inner) / 2 * 1e6) / 1e6;
    const bool widen = sd::TooNear(shared, leastEdge);
    list.front() = list.back() = widen ? leastEdge : shared;
    std::string bound = "p2 = " + listText(list);
    // The width the sum of figures of two decimals: to the hundredth, without the binary
    // remainder of the sum.
    if (widen)
        bound += "; b = " + ScreenFigure(zub::formatShortest(std::round((inner + 2 * leastEdge) * 100.0) / 100.0));
    return bound;
}

/// One bolt group on its plate or cleat leg, with its lists as the data file gives them.
struct TGroup {
    const std::string& section;
    sd::BoltPart part;
    const char* downKey;
    const std::vector<double>& down;
    int rows;
    double length;
    const char* acrossKey;
    std::vector<double> across;  //!< in the file's order
    int lines;
    double width;
    const TBolts& bolts;
    int name;  //!< the reason naming the bolts
    int gauge = -1;             //!< the pitch across that a header plate's webs stand in, -1 none
    bool gaugeByCode = false;   //!< its least is the code's, not the webs' beside it
    std::string gaugeBound{};   //!< the list that clears it (headerGaugeBound)
    double gaugeLeast = 0.0;    //!< the least gauge that meets every rule across the webs
};

/// The least each entry of a group's list down (`across` false) or across must keep, as a
/// bound gives it (sd::ListLeasts), in the file's order: a leg's heel clear of the other
/// leg and its root too (`legThickness` and `rootRadius`), a header plate's gauge the
/// least that clears its webs.
std::vector<double> leastsOf(const TGroup& g, bool across, double legThickness, double rootRadius)
{
    sd::TListLeasts of;
    of.designCode = DesignCode;
    of.part = g.part;
    of.across = across;
    of.count = across ? g.lines : g.rows;
    of.d = g.bolts.d;
    of.hole = holeOf(g.bolts);
    of.legThickness = legThickness;
    of.rootRadius = rootRadius;
    of.gauge = g.gauge;
    of.gaugeLeast = g.gaugeLeast;
    return sd::ListLeasts(of, sd::ListedIn::DataFile);
}

/// `bound`, which raises entry `at` of the group's list down or across to `value`, with
/// the whole list beside it where the far edge cannot give the difference alone (typed
/// alone, the bound would leave the list refused at its other end): the others give it
/// (sd::ListRaisedAt), so that the list typed as offered calculates. `bound` alone where
/// the far edge can, the list is not given whole, or the others cannot give it either.
std::string withRaisedList(const std::string& bound, const TGroup& g, bool across, int at, double value,
                           double legThickness = 0.0, double rootRadius = 0.0)
{
    const std::vector<double>& list = across ? g.across : g.down;
    const int n = across ? g.lines : g.rows;
    if (n < 1 || list.size() != static_cast<std::size_t>(n) + 1 || !(list.back() > 0.0) || at < 0 || at > n)
        return bound;
    const std::vector<double> raised =
        sd::ListOfferedWith(list, static_cast<std::size_t>(at), value, leastsOf(g, across, legThickness, rootRadius));
    if (raised.empty())
        return bound;
    return ScreenReason(reason::WithBound, {bound, std::string(across ? g.acrossKey : g.downKey) + " = " + listText(raised)});
}

/// The key of the part's width that a list across runs over: b of a plate, br2 and bl2
/// of the legs.
std::string widthKeyOf(const TGroup& g)
{
    const std::string key = g.acrossKey;
    return key == "pr2" ? "br2" : key == "pl2" ? "bl2" : "b";
}

/// The list across as the bound of a gauge refusal gives it, as the file lists it: gauge
/// `i` raised to `least` (up to the tenth), the last distance, given or left out, what
/// the part's width then leaves; where that is less than its least edge distance, the
/// part widens too, so that typed together they calculate.
std::string acrossListBound(const TGroup& g, int i, double least)
{
    std::vector<double> list = g.across;
    const std::size_t last = static_cast<std::size_t>(std::max(g.lines, 0));
    if (list.size() < last)
        return AtLeastBound(g.acrossKey, least);
    const bool lastGiven = list.size() > last && list[last] > 0.0;
    list.resize(last + 1, 0.0);
    const double raised = tenthUp(least);
    list[static_cast<std::size_t>(i)] = raised;
    list[last] = 0.0;
    const double others = sd::ListSum(list);
    const double leastEdge =
        tenthUp(sd::LeastOwnEdgeDistance(DesignCode, g.part, g.bolts.d, holeOf(g.bolts)));
    // Written to a millionth: what the width leaves carries a binary fraction.
    const double left = std::round((g.width - others) * 1e6) / 1e6;
    const bool widen = sd::TooNear(left, leastEdge);
    std::string bound = std::string(g.acrossKey) + " = ";
    if (lastGiven || widen)
        list[last] = widen ? leastEdge : left;
    if (!lastGiven)
        list.pop_back();
    bound += listText(list);
    // The width the sum of figures of two decimals: to the hundredth, without the binary
    // remainder of the sum.
    if (widen)
        bound += "; " + widthKeyOf(g) + " = " + ScreenFigure(zub::formatShortest(std::round((others + leastEdge) * 100.0) / 100.0));
    return bound;
}

/// Two bolts of a group keep the code's least pitch along the load (down the part) and
/// its least gauge across it; a header plate's gauge told here where the code's least
/// governs (the rules beside the webs tell it where they ask more).
std::string pitchRefusal(const TGroup& g)
{
    const double least = sd::LeastPitch(DesignCode, g.bolts.d, holeOf(g.bolts));
    const double leastAcross = sd::LeastGauge(DesignCode, g.bolts.d, holeOf(g.bolts));
    const auto check = [&](const char* key, const std::vector<double>& list, int n) -> std::string {
        for (int i = 1; i < n; ++i) {
            const double p = Entry(list, i);
            TKeys keys;
            keys.list(g.section, key, list);
            boltKey(keys, g.bolts);
            // A header plate's lines across answer to its plate's rules beside the webs;
            // its gauge only to the code's least across.
            const bool header = g.part == sd::BoltPart::HeaderPlate;
            if (&list == &g.across && (!header || i == g.gauge)) {
                if (!sd::TooNear(p, leastAcross) || (i == g.gauge && !g.gaugeByCode))
                    continue;
                const std::string why = ScreenReason(
                    reason::GaugeShort, {boltsName(g.name), ScreenRefused(p, leastAcross), std::string(sd::LeastGaugeFormula(DesignCode)),
                                         ScreenAtLeast(leastAcross), std::string(sd::LeastSpacingClause(DesignCode))});
                return KeyedRefusal(keys, why, i == g.gauge ? g.gaugeBound : acrossListBound(g, i, leastAcross));
            }
            if (!sd::TooNear(p, least))
                continue;
            const std::string why = ScreenReason(reason::PitchShort, {std::to_string(i), boltsName(g.name), ScreenRefused(p, least),
                                                                      std::string(sd::LeastPitchFormula(DesignCode)),
                                                                      ScreenAtLeast(least),
                                                                      std::string(sd::LeastSpacingClause(DesignCode))});
            return KeyedRefusal(keys, why,
                                &list == &g.down ? withRaisedList(AtLeastBound("p" + std::to_string(i), least), g, false, i, least)
                                                 : AtLeastBound("p" + std::to_string(i), least));
        }
        return {};
    };
    if (std::string why = check(g.downKey, g.down, g.rows); !why.empty())
        return why;
    return check(g.acrossKey, g.across, g.lines);
}

/// The bolts through the beam's web of a fin plate or of the cleats carry the shear at a
/// lever arm from the support: one bolt alone has no lever arm to carry its moment with.
std::string singleBoltRefusal(const TElement& el)
{
    if (el.header)
        return {};
    const int rows = el.rows();
    const int lines = el.cleat ? el.c.Cleat.nr2 : el.c.Plate.n2;
    if (!sd::SingleWebBolt(rows, lines))
        return {};
    TKeys keys;
    keys.number(el.c.Name, el.cleat ? "nr1" : "n1", rows).number(el.c.Name, el.cleat ? "nr2" : "n2", lines);
    // Two rows need a list of three distances down the part: a quarter of its length to
    // either edge (rounded down to the tenth), the pitch what is left between them. Where
    // that pitch or edge lies beyond the code's largest, as many rows more as keep within
    // them, each edge half a pitch, while the pitch keeps the code's least.
    std::vector<double> list = evenListWithin(el, el.length, 2);
    if (list.empty()) {
        const double edge = tenthDown(el.length / 4);
        list = {edge, el.length - 2 * edge, edge};
    }
    std::string bound =
        ScreenReason(reason::AtLeastCount, {el.cleat ? "nr1" : "n1", std::to_string(static_cast<int>(list.size()) - 1)});
    if (list.front() > 0.0)
        bound = ScreenReason(reason::WithBound, {bound, std::string(el.downKey()) + " = " + listText(list)});
    return KeyedRefusal(keys, ScreenReason(reason::SingleBolt, {boltsName(el.webBoltsName())}), bound);
}

/// Each bolt keeps its least distance from the edges of its own plate or leg, and a leg's
/// holes keep clear of the other leg and its root.
std::string ownEdgeRefusal(const TGroup& g, double legThickness, double rootRadius)
{
    sd::TBoltEdges e;
    e.designCode = DesignCode;
    e.part = g.part;
    e.d = g.bolts.d;
    e.d0 = holeOf(g.bolts);
    e.legThickness = legThickness;
    e.rootRadius = rootRadius;
    e = sd::BoltEdgesOf(e, {sd::ListedIn::DataFile, g.down, g.rows, g.length, g.across, g.lines, g.width});
    using Edge = sd::TEdgeFinding::Edge;
    // A leg's heel: its edge distance and its root both bound the same distance; the one
    // that asks more is told, so that its bound clears both.
    for (const sd::TEdgeFinding& f : sd::GoverningEdgeFindings(e)) {
        const std::string symbol(sd::EdgeSymbol(g.part, f.edge));
        const bool along = f.edge == Edge::Top || f.edge == Edge::Bottom;
        // The entry of the list that the bound raises.
        const int at = f.edge == Edge::Top      ? 0
                       : f.edge == Edge::Bottom ? g.rows
                                                : sd::AcrossIndex(g.part, sd::ListedIn::DataFile, f.edge, g.lines);
        const std::string bound =
            withRaisedList(AtLeastBound(symbol, f.least), g, !along, at, f.least, legThickness, rootRadius);
        TKeys keys;
        if (along)
            keys.list(g.section, g.downKey, g.down);
        else
            keys.list(g.section, g.acrossKey, g.across);
        boltKey(keys, g.bolts);
        if (f.edge == Edge::Root) {
            keys.number(g.section, "t", legThickness).number(g.section, "r", rootRadius);
            const std::string why = ScreenReason(reason::BoltsInCleatRoot,
                                                 {boltsName(g.name), symbol, ScreenRefused(f.distance, f.least),
                                                  ScreenMm(legThickness + rootRadius), ScreenAtLeast(f.least)});
            return KeyedRefusal(keys, why, bound);
        }
        const std::string why = ScreenReason(reason::RowNearOwnEdge, {std::to_string(f.row), boltsName(g.name), symbol,
                                                                      ScreenRefused(f.distance, f.least), ScreenAtLeast(f.least)});
        return KeyedRefusal(keys, why, bound);
    }
    return {};
}

/// The bolts in a column's flange keep their least edge distance from its edges: a
/// header plate stands centred on the flange, its outer lines (b_c - b) / 2 + e2 from
/// the flange's edges; the cleats' lines the gauge g apart about the column's web.
std::string flangeEdgeRefusal(const TJoint& joint, const TElement& el, double gauge, const TKeys& gaugeKeys)
{
    const TProfile& S = joint.Members[0].Profile;
    const TBolts& bolts = el.cleat ? el.c.Cleat.Boltsl : el.c.Plate.Bolts;
    const double least = sd::LeastEdgeDistance(DesignCode, bolts.d, holeOf(bolts));
    double edge = 0.0;     // from the outer bolt line to the flange's edge [mm]
    double inside = 0.0;   // what the flange's width must hold besides the two edges [mm]
    TKeys keys;
    keys.number(joint.Members[0].Name, "b2", S.b2);
    if (el.header) {
        const TPlateRec& P = el.c.Plate;
        const double e2 = std::min(Entry(P.p2, 0), Entry(P.p2, P.n2));
        edge = (S.b2 - P.b) / 2 + e2;
        inside = P.b - 2 * e2;
        keys.number(el.c.Name, "b", P.b).list(el.c.Name, "p2", P.p2);
    } else {
        edge = (S.b2 - gauge) / 2;
        inside = gauge;
        keys.add(gaugeKeys);
    }
    if (!sd::TooNear(edge, least))
        return {};
    boltKey(keys, bolts);
    const std::string why = ScreenReason(reason::HolesNearFlangeEdge,
                                         {boltsName(el.cleat ? reason::BoltsInSupporting : reason::EndPlateBolts),
                                          ScreenRefused(edge, least), ScreenAtLeast(least)});
    return KeyedRefusal(keys, why, AtLeastBound("b2", inside + 2 * least));
}

/// The holes either side of a web keep clear of what stands beside it: the bolts of a
/// header plate clear of the welds on the beam's web (one column on the web's axis stands
/// in the web itself), and the bolts in a column's flange, of a header plate or of the
/// cleats' legs on it, clear of the root of the column's web.
std::string besideWebRefusal(const TJoint& joint, const TElement& el)
{
    const TProfile& B = joint.Members[1].Profile;
    const TProfile& S = joint.Members[0].Profile;
    const std::string& beam = joint.Members[1].Name;
    const std::string& column = joint.Members[0].Name;
    double gauge = 0.0;  // between the two bolt lines either side of the webs [mm]
    double least = 0.0;  // the least that clears every rule across them [mm]
    TKeys gaugeKeys;
    std::string headerBound;  // a header plate's list across that clears every rule
    const TBolts* bolts = nullptr;
    int name = 0;
    if (el.header) {
        const TPlateRec& P = el.c.Plate;
        bolts = &P.Bolts;
        name = reason::EndPlateBolts;
        if (P.n2 % 2 != 0) {
            TKeys keys;
            keys.number(el.c.Name, "n2", P.n2);
            return KeyedRefusal(keys, ScreenReason(reason::ColumnOnAxis, {boltsName(name)}));
        }
        gauge = sd::HeaderGauge(P.p2, P.n2);
        gaugeKeys.list(el.c.Name, "p2", P.p2);
        least = leastHeaderGauge(joint, P);
        headerBound = headerGaugeBound(P, least);
        const sd::THeaderBeside at = besideWebs(joint, P.Bolts, P.Welds.aw);
        const double touching = at.welds;
        // Where the holes reach into both, the column's root is told when it asks more.
        const bool rootsGovern = joint.Config == 3 && !sd::GaugeClears(gauge, at.roots) && at.roots >= touching;
        if (!rootsGovern && !sd::GaugeClears(gauge, touching)) {
            TKeys keys = gaugeKeys;
            keys.number(beam, "tw", B.tw).number(P.Welds.Section, "aw", P.Welds.aw);
            boltKey(keys, P.Bolts);
            const std::string why =
                ScreenReason(reason::HolesInWebWelds, {boltsName(name), ScreenRefused(gauge, touching), ScreenAtLeast(touching)});
            return KeyedRefusal(keys, why, headerBound);
        }
    } else if (el.cleat) {
        // The legs on the supporting member stand either side of the beam's web, each
        // line a from the heel: the cross-centres g = 2 a + t_w. The reader turned the
        // list round; its last entry is the heel's.
        const TCleatRec& C = el.c.Cleat;
        bolts = &C.Boltsl;
        name = reason::BoltsInSupporting;
        std::vector<double> fromHeel = C.pl2;
        ReverseList(fromHeel, C.nl2);
        gauge = 2 * Entry(fromHeel, 0) + B.tw;
        gaugeKeys.list(el.c.Name, "pl2", fromHeel).number(beam, "tw", B.tw);
    } else {
        return {};
    }
    if (joint.Config != 3)
        return {};
    const bool welded = S.ProfileType == 2;
    const double touching = besideWebs(joint, *bolts, 0.0).roots;
    if (sd::GaugeClears(gauge, touching))
        return flangeEdgeRefusal(joint, el, gauge, gaugeKeys);
    TKeys keys = gaugeKeys;
    keys.number(column, "tw", S.tw).number(column, welded ? "a1" : "r", welded ? S.a1 : S.r);
    boltKey(keys, *bolts);
    const std::string why =
        ScreenReason(reason::HolesInColumnRoot, {boltsName(name), ScreenRefused(gauge, touching), ScreenAtLeast(touching)});
    if (el.cleat) {
        // Of the cleats the heel's distance a sets the gauge: g = 2 a + t_w.
        return KeyedRefusal(keys, why, AtLeastBound("e2", (sd::LeastClearingGauge(touching) - B.tw) / 2));
    }
    return KeyedRefusal(keys, why, headerBound);
}

}  // namespace

TKeys& TKeys::number(std::string_view section, std::string_view key, double value)
{
    items_.push_back("[" + std::string(section) + "] " + std::string(key) + " = " +
                     ScreenFigure(zub::formatShortest(value + 0.0)));
    return *this;
}

TKeys& TKeys::list(std::string_view section, std::string_view key, const std::vector<double>& values)
{
    items_.push_back("[" + std::string(section) + "] " + std::string(key) + " = " + listText(values));
    return *this;
}

TKeys& TKeys::line(std::string_view section, std::string_view key, std::string_view text)
{
    items_.push_back("[" + std::string(section) + "] " + std::string(key) + " = " + std::string(text));
    return *this;
}

TKeys& TKeys::add(const TKeys& other)
{
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return *this;
}

std::string TKeys::text() const
{
    std::string joined;
    for (const std::string& item : items_)
        joined += (joined.empty() ? "" : "; ") + item;
    return joined;
}

std::string KeyedRefusal(const TKeys& keys, const std::string& why, const std::string& bound)
{
    const std::string refusal = ScreenReason(reason::Keyed, {keys.text(), why});
    return bound.empty() ? refusal : ScreenReason(reason::WithBound, {refusal, bound});
}

std::string AtLeastBound(const std::string& what, double mm)
{
    return ScreenReason(reason::AtLeast, {what, ScreenAtLeast(mm)});
}

std::string AtMostBound(const std::string& what, double mm)
{
    return ScreenReason(reason::AtMost, {what, ScreenAtMost(mm)});
}

std::string GeometryRefusal(const TJoint& joint)
{
    if (joint.Connections.empty())
        return {};
    const TConnection& c = joint.Connections.front();
    const bool cleats = joint.Kind == KindDoubleCleat;
    if (c.Kind != (cleats ? 2 : 1) || joint.Kind < KindHeaderPlate || joint.Kind > KindFinPlate)
        return {};  // the checks name what is missing
    if (std::string why = twoSidesRefusal(joint); !why.empty())
        return why;
    const TElement el(joint, c);
    for (auto rule : {singleBoltRefusal, gapRefusal, onWebRefusal, cutAndEndRefusal})
        if (std::string why = rule(el); !why.empty())
            return why;

    // The groups of the connection: the plate's, or each leg's.
    std::vector<TGroup> groups;
    if (!cleats) {
        const TPlateRec& P = c.Plate;
        groups.push_back({c.Name, joint.Kind == KindFinPlate ? sd::BoltPart::FinPlate : sd::BoltPart::HeaderPlate, "p1",
                          P.p1, P.n1, P.h, "p2", P.p2, P.n2, P.b, P.Bolts, el.webBoltsName()});
        if (el.header && P.n2 % 2 == 0) {
            const double least = leastHeaderGauge(joint, P);
            groups.back().gauge = sd::HeaderGaugeIndex(P.n2);
            groups.back().gaugeByCode = least <= codeHeaderGauge(P);
            groups.back().gaugeBound = headerGaugeBound(P, least);
            groups.back().gaugeLeast = least;
        }
    } else {
        const TCleatRec& C = c.Cleat;
        groups.push_back({c.Name, sd::BoltPart::CleatLeg, "pr1", C.pr1, C.nr1, C.l, "pr2", C.pr2, C.nr2, C.br2,
                          C.Boltsr, reason::BoltsInBeamWeb});
        // The reader turned the supporting leg's list across round: back in the file's
        // order, from the heel.
        std::vector<double> fromHeel = C.pl2;
        ReverseList(fromHeel, C.nl2);
        groups.push_back({c.Name, sd::BoltPart::CleatLeg, "pl1", C.pl1, C.nl1, C.l, "pl2", fromHeel, C.nl2, C.bl2,
                          C.Boltsl, reason::BoltsInSupporting});
    }
    for (const TGroup& g : groups) {
        const bool leg = g.part == sd::BoltPart::CleatLeg;
        if (std::string why = ownEdgeRefusal(g, leg ? c.Cleat.t : 0.0, leg ? c.Cleat.r : 0.0); !why.empty())
            return why;
    }
    for (const TGroup& g : groups)
        if (std::string why = pitchRefusal(g); !why.empty())
            return why;
    return besideWebRefusal(joint, el);
}

}  // namespace simple
