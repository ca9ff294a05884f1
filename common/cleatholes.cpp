#include "cleatholes.h"

#include "boltholes.h"
#include "momentfile.h"
#include "simpledetailing.h"

#include <algorithm>
#include <cmath>

namespace zub::momentfile {

namespace {

using Fault = CleatFault;
using Hole = CleatFault::Hole;
using From = CleatFault::From;
using Least = CleatFault::Least;

// A distance worked out from a file's figures may miss its limit by a rounding of the
// last digit; the bounds are then rounded the safe way at the file's two decimals.
constexpr double kTolerance = 1e-9;  // [mm]
bool below(double distance, double least) { return distance < least - kTolerance; }
double up(double v) { return std::ceil(v * 100.0 - 1e-6) / 100.0; }
double down(double v) { return std::floor(v * 100.0 + 1e-6) / 100.0; }

/// The factor of d0 of a code's least distance; 0 for the others.
double factorOf(Least least, spacing::Code code)
{
    switch (least) {
        case Least::Edge: return spacing::edgeFactor(code);
        case Least::Pitch: return spacing::pitchFactor(code);
        case Least::Gauge: return spacing::gaugeFactor(code);
        default: return 0.0;
    }
}

Fault::Bound atLeast(int record, double v) { return {record, true, up(v)}; }
Fault::Bound atMost(int record, double v) { return {record, false, down(v)}; }

/// Adds the finding; the factor of d0 of a code's least is set once all are found.
void add(std::vector<Fault>& faults, bool top, Hole hole, From from, Least least, std::vector<int> records,
         double distance, double leastValue, std::vector<int> leastRecords, std::vector<Fault::Bound> bounds)
{
    faults.push_back(Fault{.top = top,
                           .hole = hole,
                           .from = from,
                           .least = least,
                           .records = std::move(records),
                           .distance = distance,
                           .leastValue = leastValue,
                           .leastRecords = std::move(leastRecords),
                           .bounds = std::move(bounds),
                           .together = {}});
}

constexpr int kBoltHole = 132;   // the bolts in tension: on the legs on the column
constexpr int kCleatHole = 147;  // the bolts in shear at the cleats: on the legs on the beam

/// The records of one cleat.
struct CleatRecords {
    bool top;
    int legOnColumn, legOnBeam;            // L1, L2
    int thickOnColumn, thickOnBeam, root;  // t1, t2, r
    int widthOnColumn, widthOnBeam;        // b of either leg
    int gaugeOnColumn, gaugeOnBeam;        // 0: the file gives none
    int rowOnColumn, gap;                  // e on the column, g
    int firstPitch, lastPitch, end;        // pitches on the beam, e_b
};

constexpr CleatRecords kTop{true, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 83, 91, 92};
constexpr CleatRecords kBottom{false, 94, 95, 96, 97, 98, 99, 100, 0, 0, 101, 102, 107, 115, 116};

/// The web of the member a cleat is bolted to, and its root: a rolled section's root
/// radius or a welded one's throat.
struct Web {
    int thickness;
    double t;
    int joint;  // the record of the root radius or the throat
    double size;
    bool welded;
};

/// The least distance from the web's mid-plane to a hole's centre: the web, then its
/// root (r + d0/2) or its weld (a·√2 + d0/2, boltholes.h).
double fromWeb(const Web& w, double d0)
{
    return w.t / 2.0 + (w.welded ? holes::leastFromWeldedFace(d0, w.size) : holes::leastFromRootedFace(d0, w.size));
}

/// The gauge of a cleat's two bolts across a leg, between the least (the code's gauge,
/// the member's web) and the greatest (the leg's and the member flange's edges) it may
/// have; a member the joint lacks bounds nothing.
struct GaugeRule {
    int record;
    double g;
    double d0;
    int hole;
    Hole holes;
    int legWidth;     // record
    int memberWidth;  // record; 0 without the member
    double memberB;   // its value
    From memberEdges;
    const Web* web;   // nullptr without the member
    From webFrom;
};

void gaugeFaults(const Source& f, spacing::Code code, bool top, const GaugeRule& r, std::vector<Fault>& faults)
{
    const double edge = spacing::leastEdge(code, r.d0), pitch = spacing::leastGauge(code, r.d0);
    const double legB = f.value(r.legWidth);
    const double webLeast = r.web ? 2.0 * fromWeb(*r.web, r.d0) : 0.0;
    // The gauge that every finding below may ask, so that one value clears them all.
    const double lowest = std::max(pitch, webLeast);
    double highest = legB - 2.0 * edge;
    if (r.memberWidth != 0)
        highest = std::min(highest, r.memberB - 2.0 * edge);
    const bool room = up(lowest) <= down(highest);
    // Or the gauge kept (raised to the least where it is below it) and every width too
    // narrow for it widened, all typed together: a leg widened alone still leaves the
    // holes past the member's flange, and a gauge raised alone past the leg's edges.
    const double kept = std::max(r.g, lowest);
    std::vector<Fault::Bound> widen;
    if (below(r.g, lowest))
        widen.push_back(atLeast(r.record, lowest));
    if (below((legB - kept) / 2.0, edge))
        widen.push_back(atLeast(r.legWidth, kept + 2.0 * edge));
    if (r.memberWidth != 0 && below((r.memberB - kept) / 2.0, edge))
        widen.push_back(atLeast(r.memberWidth, kept + 2.0 * edge));
    const auto addWidened = [&](std::vector<Fault::Bound> bounds) {
        std::vector<Fault::Bound> together;
        if (widen.size() == 1)
            bounds.push_back(widen.front());
        else
            together = widen;
        faults.back().bounds = std::move(bounds);
        faults.back().together = std::move(together);
    };
    const auto narrow = [&](Least least, From from, std::vector<int> records, double distance, double leastValue,
                            std::vector<int> leastRecords) {
        add(faults, top, r.holes, from, least, std::move(records), distance, leastValue, std::move(leastRecords), {});
        if (room)
            faults.back().bounds = {atLeast(r.record, lowest)};
        else
            addWidened({});
    };
    if (below(r.g, pitch)) {
        narrow(Least::Gauge, From::Apart, {r.record}, r.g, pitch, {r.hole});
    } else if (r.web && below((r.g - r.web->t) / 2.0, fromWeb(*r.web, r.d0) - r.web->t / 2.0)) {
        const Web& w = *r.web;
        narrow(w.welded ? Least::Weld : Least::Root, r.webFrom, {r.record, w.thickness}, (r.g - w.t) / 2.0,
               fromWeb(w, r.d0) - w.t / 2.0, {w.joint, r.hole});
    }
    // Too wide for the leg, or for the member's flange: a narrower gauge (where one is left
    // between the least and the greatest) or a wider leg or flange.
    const auto tooWide = [&](int widthRecord, double b, From from) {
        if (!below((b - r.g) / 2.0, edge))
            return;
        add(faults, top, r.holes, from, Least::Edge, {widthRecord, r.record}, (b - r.g) / 2.0, edge, {r.hole}, {});
        addWidened(room ? std::vector<Fault::Bound>{atMost(r.record, highest)} : std::vector<Fault::Bound>{});
    };
    tooWide(r.legWidth, legB, From::LegEdges);
    if (r.memberWidth != 0)
        tooWide(r.memberWidth, r.memberB, r.memberEdges);
}

}  // namespace

std::vector<CleatFault> cleatFaults(const Source& f, spacing::Code code)
{
    std::vector<Fault> faults;
    const bool column = f.code(4) != 0, beam = f.code(3) != 0;
    const Web columnWeb{37, f.value(37), f.code(4) == 2 ? 39 : 38, f.value(f.code(4) == 2 ? 39 : 38), f.code(4) == 2};
    // The top cleat sits on the beam's second flange, the one in tension under the
    // positive moment; a value of 0 of that flange's takes the first's.
    const auto second = [&](int n, int first) { return f.value(n) > 0.0 ? n : first; };
    const int beamThroat = second(206, 25);
    const Web beamWeb{23, f.value(23), f.code(3) == 2 ? beamThroat : 24, f.value(f.code(3) == 2 ? beamThroat : 24),
                      f.code(3) == 2};
    const double d0 = f.value(kBoltHole), d0c = f.value(kCleatHole);
    const bool boltsOnColumn = f.code(12) == 1 && d0 > 0.0;
    const int shear = f.code(13);

    for (const CleatRecords& c : {kTop, kBottom}) {
        const int cleatCode = f.code(c.top ? 6 : 7);
        if (cleatCode == 0)
            continue;
        // The row on the column: e from the leg's end, and L1 - e from the heel clear of
        // the other leg's root. The end distance that clears the first is the least the
        // second may take.
        const bool onColumn = c.top ? cleatCode == 1 : cleatCode == 1 || cleatCode == 2;
        if (onColumn && boltsOnColumn) {
            const double edge = spacing::leastEdge(code, d0);
            const double e = f.value(c.rowOnColumn), L1 = f.value(c.legOnColumn);
            const double heel = simpledetailing::LeastHeelDistance(f.value(c.thickOnBeam), f.value(c.root), d0);
            const double eTaken = std::max(e, edge);
            if (below(e, edge))
                add(faults, c.top, Hole::ColumnRow, From::LegEnd, Least::Edge, {c.rowOnColumn}, e, edge,
                    {kBoltHole}, {atLeast(c.rowOnColumn, edge)});
            if (below(L1 - eTaken, heel)) {
                std::vector<Fault::Bound> bounds;
                if (!below(e, edge) && !below(L1 - heel, edge))
                    bounds.push_back(atMost(c.rowOnColumn, L1 - heel));
                bounds.push_back(atLeast(c.legOnColumn, eTaken + heel));
                add(faults, c.top, Hole::ColumnRow, From::ColumnHeel, Least::Heel, {c.legOnColumn, c.rowOnColumn},
                    L1 - e, heel, {c.thickOnBeam, c.root, kBoltHole}, std::move(bounds));
            }
            if (c.gaugeOnColumn != 0)
                gaugeFaults(f, code, c.top,
                            GaugeRule{c.gaugeOnColumn, f.value(c.gaugeOnColumn), d0, kBoltHole, Hole::ColumnBolts,
                                      c.widthOnColumn, column ? 35 : 0, f.value(35), From::ColumnEdges,
                                      column ? &columnWeb : nullptr, From::ColumnWeb},
                            faults);
        }

        // The rows on the beam, where the bolts in shear reach the cleat.
        const bool onBeam = shear == 1 || shear == (c.top ? 2 : 3);
        if (!onBeam || !(d0c > 0.0))
            continue;
        const double edge = spacing::leastEdge(code, d0c), pitch = spacing::leastPitch(code, d0c);
        double pitches = 0.0, pitchesTaken = 0.0;
        int lastPitch = c.firstPitch - 1;
        for (int n = c.firstPitch; n <= c.lastPitch && f.value(n) > 0.0; ++n) {
            const double p = f.value(n);
            if (below(p, pitch))
                add(faults, c.top, Hole::BeamRows, From::Apart, Least::Pitch, {n}, p, pitch, {kCleatHole},
                    {atLeast(n, pitch)});
            pitches += p;
            pitchesTaken += std::max(p, pitch);
            lastPitch = n;
        }
        // Only the top cleat's end distance places its rows (its bearing towards the
        // leg's free end takes it); the bottom cleat's places them where it is given.
        const bool placed = c.top || f.value(c.end) > 0.0;
        if (placed) {
            const double eb = f.value(c.end), L2 = f.value(c.legOnBeam), g = f.value(c.gap);
            if (below(eb, edge))
                add(faults, c.top, Hole::BeamLastRow, From::LegEnd, Least::Edge, {c.end}, eb, edge, {kCleatHole},
                    {atLeast(c.end, edge)});
            // The first row on the beam's flange (e from its end) and clear of the root of
            // the leg on the column: whichever asks the longer leg.
            const double heel = simpledetailing::LeastHeelDistance(f.value(c.thickOnColumn), f.value(c.root), d0c);
            const bool heelBinds = heel >= g + edge;
            const double x1 = L2 - pitches - eb;
            if (below(x1, std::max(heel, g + edge))) {
                std::vector<int> records{c.legOnBeam};
                if (!heelBinds)
                    records.push_back(c.gap);
                for (int n = c.firstPitch; n <= lastPitch; ++n)
                    records.push_back(n);
                records.push_back(c.end);
                const double needed = std::max(heel, g + edge) + pitchesTaken + std::max(eb, edge);
                if (heelBinds)
                    add(faults, c.top, Hole::BeamFirstRow, From::BeamHeel, Least::Heel, std::move(records), x1, heel,
                        {c.thickOnColumn, c.root, kCleatHole}, {atLeast(c.legOnBeam, needed)});
                else
                    add(faults, c.top, Hole::BeamFirstRow, From::BeamEnd, Least::Edge, std::move(records), x1 - g,
                        edge, {kCleatHole}, {atLeast(c.legOnBeam, needed)});
            }
        }
        // The gauge on the beam is taken by no component: a file that gives none places
        // the bolts across the leg nowhere.
        if (c.gaugeOnBeam != 0 && f.value(c.gaugeOnBeam) > 0.0)
            gaugeFaults(f, code, c.top,
                        GaugeRule{c.gaugeOnBeam, f.value(c.gaugeOnBeam), d0c, kCleatHole, Hole::BeamBolts,
                                  c.widthOnBeam, beam ? second(204, 21) : 0, f.value(second(204, 21)),
                                  From::BeamEdges, beam ? &beamWeb : nullptr, From::BeamWeb},
                        faults);
    }

    // The bottom cleat's bolts in vertical shear on the column (records 118 and 119, taken
    // where both cleats are bolted there): their end distance and, with two rows, pitch.
    if (f.code(6) == 1 && (f.code(7) == 1 || f.code(7) == 2) && boltsOnColumn) {
        const CleatRecords& c = kBottom;
        const double edge = spacing::leastEdge(code, d0), pitch = spacing::leastPitch(code, d0);
        const double end = f.value(118), p = f.value(119);
        // An end distance of 0 is the shear check's own refusal (no end distance given).
        if (end > 0.0 && below(end, edge))
            add(faults, c.top, Hole::ShearRows, From::LegEnd, Least::Edge, {118}, end, edge, {kBoltHole},
                {atLeast(118, edge)});
        if (p > 0.0 && below(p, pitch))
            add(faults, c.top, Hole::ShearRows, From::Apart, Least::Pitch, {119}, p, pitch, {kBoltHole},
                {atLeast(119, pitch)});
    }
    for (Fault& x : faults)
        x.factor = factorOf(x.least, code);
    return faults;
}

std::vector<CleatGaugeBelowNormal> cleatGaugesBelowNormal(const Source& f, spacing::Code code)
{
    namespace sd = simpledetailing;
    std::vector<CleatGaugeBelowNormal> below;
    // Only the top cleat's gauges are given: on the column where its leg there is bolted
    // (code 1) with the bolts in tension, on the beam where the bolts in shear reach it.
    if (f.code(6) == 0)
        return below;
    const int designCode = code == spacing::Code::DIN ? sd::CodeDIN18800 : sd::CodeEurocode3;
    const auto add = [&](int record, int holeRecord) {
        const double g = f.value(record), d0 = f.value(holeRecord);
        if (!(d0 > 0.0) || !(g > 0.0) || sd::TooNear(g, spacing::leastGauge(code, d0)) ||
            !sd::BelowNormalGauge(designCode, g, d0))
            return;
        below.push_back({record, g, sd::NormalGauge(designCode, d0), holeRecord});
    };
    if (f.code(6) == 1 && f.code(12) == 1)
        add(kTop.gaugeOnColumn, kBoltHole);
    if (f.code(13) == 1 || f.code(13) == 2)
        add(kTop.gaugeOnBeam, kCleatHole);
    return below;
}

}  // namespace zub::momentfile
