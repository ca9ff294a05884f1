#include "momentgeometry.h"

#include "momentmirror.h"
#include "numtext.h"
#include "rowsinflange.h"
#include "sectionrules.h"
#include "simpledetailing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

namespace zub::momentfile {

namespace gt = geometrytext;

Throats weldThroats(const Source& f)
{
    const double tf1 = f.value(22);
    return weldThroats(f.value(120), f.value(209), f.value(121), tf1, f.value(205) != 0.0 ? f.value(205) : tf1,
                       f.value(23));
}

Throats weldThroats(double a1, double a2, double a3, double tf1, double tf2, double tw)
{
    Throats t;
    t.a1 = a1;
    t.a2 = a2 != 0.0 ? a2 : t.a1;
    t.a3 = a3;
    if (t.a1 == 0.0 && t.a2 == 0.0 && t.a3 == 0.0) {
        t.a1 = 0.5 * tf1;
        t.a2 = 0.5 * tf2;
        t.a3 = 0.5 * tw;
        t.defaults = true;
    }
    t.a1 = std::max(t.a1, kLeastThroat);
    t.a2 = std::max(t.a2, kLeastThroat);
    t.a3 = std::max(t.a3, kLeastThroat);
    return t;
}

double roundedBound(double v, bool up)
{
    // A figure worked out from the file's values carries a binary fraction: 26.4 may be
    // 26.400000000000002, which is no reason to ask for 26.41.
    return roundedTo(v, 2, up);
}

namespace {

constexpr int kHole = 132;
constexpr int kWasher = 141;
constexpr int kFirstRow = 57;
constexpr int kLastPitch = 66;

/// A file with one record typed anew: what a bound is tried with.
class Typed final : public Source {
public:
    Typed(const Source& file, int record, double value) : file_(file), record_(record), value_(value) {}
    bool given(int n) const override { return n == record_ || file_.given(n); }
    double value(int n) const override { return n == record_ ? value_ : file_.value(n); }
    double first(int n) const override { return n == record_ ? value_ : file_.first(n); }
    int switchValue(Switch s) const override { return file_.switchValue(s); }

private:
    const Source& file_;
    int record_;
    double value_;
};

/// A fault as a rule finds it, with the bounds that would clear it, not yet tried.
struct Found {
    GeometryFault fault;
    std::vector<Bound> candidates;
    /// A bound that moves one row down, with the bound that keeps the rows below it
    /// where they stand (the next pitch, or the depth that holds the last row): tried
    /// first, as its row's bound alone would move the rows other faults' bounds are of.
    std::vector<std::pair<Bound, Bound>> movingRow;
    /// A row in a flange itself: its move, one of the layout that moves every such row
    /// of the plate clear at once, and that layout's records, which typed together must
    /// clear them all before the move is offered (none where the moves stack two rows).
    std::optional<flangerows::RowMove> flangeMove;
    std::map<int, double> flangeLayout;
    /// What tells it from the file's other faults: its reason and the records it names.
    std::pair<int, std::string> key() const
    {
        std::string named;
        for (const Said& s : fault.values)
            named += s.record ? std::to_string(s.record) + ";" : s.figure ? "" : s.text + std::to_string(s.wording) + ";";
        return {fault.texts.front(), named};
    }
};

std::string recordList(const std::vector<int>& records)
{
    std::string list;
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Consecutive records run together: "57 to 59".
        std::size_t last = k;
        while (last + 1 < records.size() && records[last + 1] == records[last] + 1)
            ++last;
        list += (list.empty() ? "" : ", ") + std::to_string(records[k]);
        if (last >= k + 2)
            list += " to " + std::to_string(records[last]);
        else if (last == k + 1)
            list += ", " + std::to_string(records[last]);
        k = last;
    }
    return list;
}

double cosineOfInclination(const Source& f)
{
    const double alpha = f.value(56) * std::numbers::pi / 180.0;
    return std::abs(alpha) > 1e-5 ? std::cos(alpha) : 1.0;
}

// --- The parts the configuration needs --------------------------------------------------

void partFaults(const Source& f, std::vector<Found>& found)
{
    const auto add = [&](std::vector<int> texts, std::vector<Said> values, std::vector<int> inputs) {
        found.push_back(
            Found{GeometryFault{std::move(texts), std::move(values), {}, std::move(inputs), {}, false}, {}, {}, {}, {}});
    };
    const auto code = [&](int n) { return saidText(std::to_string(f.code(n))); };
    if (f.code(3) == 0)
        add({gt::kNoBeam}, {code(3)}, {});
    const int configuration = std::abs(f.code(2));
    if (f.code(4) == 0 && configuration >= 1 && configuration <= 4)
        add({gt::kNoColumn, gt::kNoColumn + 1}, {code(4), code(2)}, {});
    const bool plate = f.code(5) != 0, top = f.code(6) != 0, bottom = f.code(7) != 0;
    if (f.code(12) != 1 && (plate || top))
        add({gt::kUnbolted, gt::kUnbolted + 1}, {code(12)}, {});
    if (f.code(12) == 1 && !plate && !top && !bottom)
        add({gt::kNothingBolted, gt::kNothingBolted + 1}, {code(12)}, {});
    if (!plate && top != bottom)
        add({gt::kOneCleat, gt::kOneCleat + 1}, {code(6), code(7)}, {});
    if (f.code(12) == 1 && f.code(271) != 1 && f.code(271) != 2)
        add({gt::kShearPlane}, {code(271)}, {});
}

// --- The end plate's bolts ------------------------------------------------------------

/// The end plate and its bolts as the file places them, measured down from the plate's
/// top and across from its centre.
struct EndPlate {
    double d0 = 0.0, wrench = 0.0;
    int wrenchRecord = 0;
    double hp = 0.0, bp = 0.0, e = 0.0, w = 0.0, ep = 0.0;
    std::vector<std::pair<int, double>> rows;  // the record that places each row, its depth
    bool extended = false;
    int code = 0;
    // The beam, along the plate: its depth, flange 1 (compression) and 2 (tension).
    double hb = 0.0, tf1 = 0.0, tf2 = 0.0, tw = 0.0;
    Throats welds;
    int tf2Record = 22, a2Record = 120;
};

EndPlate endPlateOf(const Source& f)
{
    EndPlate p;
    p.d0 = f.value(kHole);
    // The washer the wrench turns, else the nut (the across-points size of head and nut).
    p.wrenchRecord = f.value(kWasher) > 0.0 ? kWasher : 135;
    p.wrench = f.value(p.wrenchRecord);
    p.hp = f.value(49);
    p.bp = f.value(50);
    p.e = f.value(55);
    p.w = p.bp - 2.0 * p.e;
    p.ep = f.value(52);
    double y = f.value(kFirstRow);
    p.rows.emplace_back(kFirstRow, y);
    for (int n = kFirstRow + 1; n <= kLastPitch && f.value(n) > 0.0; ++n)
        p.rows.emplace_back(n, y += f.value(n));
    p.code = f.code(5);
    p.extended = p.code == 1 || p.code == 4;
    const double c = cosineOfInclination(f);
    p.hb = f.value(20) / c;
    p.tf1 = f.value(22) / c;
    p.tf2Record = f.value(205) != 0.0 ? 205 : 22;
    p.tf2 = f.value(p.tf2Record) / c;
    p.tw = f.value(23);
    p.welds = weldThroats(f);
    p.a2Record = f.value(209) != 0.0 ? 209 : 120;
    return p;
}

flangerows::PlateRows rowsOf(const EndPlate& p)
{
    flangerows::PlateRows rows{p.hp, {}};
    for (const auto& r : p.rows)
        rows.depths.push_back(r.second);
    return rows;
}

/// Down the plate: each row against both flanges' faces and welds. The tension flange
/// (flange 2 under the positive moment) lies ep below the plate's top: row 1 of an
/// extended plate lies above it, every other row below it. Without a haunch the
/// compression flange lies at the beam's lower edge, with rows above it or below it.
/// `turned`: the library calculates the joint turned upside down as well, where the lower
/// flange is the tension flange, which has one row at most beyond it: the last.
std::vector<FlangeWeldRow> flangeWeldRowsOf(const Source& f, const EndPlate& p, bool turned)
{
    struct Face {
        double outer, inner;  // its faces' depths below the plate's top
        double a;             // the throat of its welds
        bool upper;
        std::vector<int> inputs;
    };
    std::vector<Face> flanges = {{p.ep, p.ep + p.tf2, p.welds.a2, true, {52, p.tf2Record, p.a2Record}}};
    if (f.code(15) == 0)
        flanges.push_back({p.ep + p.hb, p.ep + p.hb - p.tf1, p.welds.a1, false, {20, 22, 52, 120}});
    const flangerows::PlateRows rows = rowsOf(p);
    std::vector<FlangeWeldRow> found;
    for (int k = 1; k <= rows.count(); ++k)
        for (const Face& fl : flanges) {
            const double top = std::min(fl.outer, fl.inner), bottom = std::max(fl.outer, fl.inner);
            // The side the row belongs on: of the tension flange as the plate's kind
            // says, of the compression flange the side of its middle the row lies on;
            // where the joint is turned upside down too, every row but the last between
            // the flanges, as the turned joint's tension flange asks (moved below, it
            // would be a second row beyond that flange, which the turned joint refuses),
            // where its own distance can move it there.
            const bool byMiddle = fl.upper ? p.extended && k == 1 : rows.depths[k - 1] <= (top + bottom) / 2.0;
            const auto inWeld = [&](bool goesUp) {
                return flangerows::rowInWeld(rows, k, flangerows::Flange{goesUp ? top : bottom, !goesUp, fl.upper, fl.a},
                                             p.d0);
            };
            auto r = inWeld(byMiddle);
            if (turned && !fl.upper && !byMiddle && k < rows.count())
                if (const auto between = inWeld(true); between && between->bound > 0.0)
                    r = between;
            if (r) {
                std::vector<int> inputs = fl.inputs;
                inputs.insert(inputs.end(), {5, r->record, kHole});
                found.push_back({*r, inputs});
            }
        }
    return found;
}

void endPlateFaults(const Source& f, holes::DesignCode designCode, holes::BearingFormula bearing,
                    std::vector<Found>& found)
{
    const EndPlate p = endPlateOf(f);
    const double d0 = p.d0;
    const double edge = holes::leastEdgeDistance(designCode, d0);
    const auto add = [&](std::vector<int> texts, std::vector<Said> values, std::vector<Bound> candidates,
                         std::vector<int> inputs) {
        std::sort(inputs.begin(), inputs.end());
        inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
        found.push_back(Found{GeometryFault{std::move(texts), std::move(values), {}, std::move(inputs), {}, false},
                              std::move(candidates), {}, {}, {}});
    };
    const auto up = [](double v) { return roundedBound(v, true); };
    const auto down = [](double v) { return roundedBound(v, false); };
    // The bound `b` of the record that places row k (e1 or the pitch above it) where it
    // moves the row down, pushing every row below it as far, past the plate's end or
    // into a flange's weld: with the bound that keeps those rows where they stand, the
    // next pitch shorter by as much as row k moves, or, row k the last, the depth that
    // leaves the code's edge distance below it. None where row k moves up, or the plate
    // holds it alone.
    const auto keepingTheRest = [&](std::size_t k, const Bound& b) -> std::optional<std::pair<Bound, Bound>> {
        const double moved = b.value - f.value(p.rows[k].first);
        if (!b.atLeast || moved <= 0.0)
            return std::nullopt;
        if (k + 1 < p.rows.size()) {
            const int next = p.rows[k + 1].first;
            return std::pair{b, Bound{next, !b.atLeast, roundedBound(f.value(next) - moved, !b.atLeast)}};
        }
        const double last = p.rows[k].second + moved;
        if (!holes::shortOf(simpledetailing::LastDistance(0.0, last, p.hp), edge))
            return std::nullopt;
        return std::pair{b, Bound{49, true, up(last + edge)}};
    };
    const auto rowOf = [&](int record) {
        std::size_t k = 0;
        while (k < p.rows.size() && p.rows[k].first != record)
            ++k;
        return k;
    };
    const auto keepRest = [&](Found& x) {
        for (const Bound& b : x.candidates)
            if (const std::size_t k = rowOf(b.record); k < p.rows.size())
                if (const auto pair = keepingTheRest(k, b))
                    x.movingRow.push_back(*pair);
    };

    // Each hole the code's least distance from the plate's edges.
    for (int n : {55, kFirstRow})
        if (holes::shortOf(f.value(n), edge)) {
            add({gt::kEdge, gt::kEdgeEnd},
                {saidRecord(n), saidLength(f.value(n)), saidLength(edge), saidText(std::to_string(kHole))},
                {{n, true, up(edge)}}, {n, kHole});
            keepRest(found.back());
        }
    // The file stores no distance below the last row: what the plate's depth leaves.
    const double lastRow = p.rows.back().second;
    const double below = simpledetailing::LastDistance(0.0, lastRow, p.hp);
    if (holes::shortOf(below, edge)) {
        std::vector<int> records = {49};
        for (const auto& r : p.rows)
            records.push_back(r.first);
        std::vector<int> inputs = records;
        inputs.push_back(kHole);
        add({gt::kLastEdge, gt::kEdgeEnd},
            {saidText(recordList(records)), saidLength(below), saidLength(edge), saidText(std::to_string(kHole))},
            {{49, true, up(lastRow + edge)}}, inputs);
    }
    // Two rows the code's least pitch apart, and their washers (or nuts) clear of each
    // other.
    const double pitch = holes::leastRowPitch(designCode, d0, p.wrench);
    const bool washers = holes::washersSetPitch(d0, p.wrench);
    for (std::size_t k = 1; k < p.rows.size(); ++k) {
        const int n = p.rows[k].first;
        const double value = f.value(n);
        if (!holes::shortOf(value, pitch))
            continue;
        const int rule = !washers ? gt::kCodePitch : p.wrenchRecord == kWasher ? gt::kWasherPitch : gt::kNutPitch;
        add({gt::kPitch, gt::kPitch + 1}, {saidRecord(n), saidLength(value), saidWording(rule),
                                          saidLength(pitch)},
            {{n, true, up(pitch)}}, {n, kHole, p.wrenchRecord});
        keepRest(found.back());
    }

    // The column flange the plate is bolted to: the holes inside it, the code's least
    // distance from its edges, and clear of its web's root (or weld).
    const int configuration = std::abs(f.code(2));
    const bool column = f.code(4) != 0 && f.code(220) == 1 && configuration >= 1 && configuration <= 4;
    if (column) {
        const double bc = f.value(35);
        const double fromEdge = (bc - p.w) / 2.0;
        if (holes::shortOf(fromEdge, edge))
            add({gt::kColumnEdge, gt::kColumnEdge + 1},
                {saidText(recordList({35, 50, 55})), saidLength(fromEdge), saidLength(bc), saidLength(p.w), saidLength(edge)},
                {{35, true, up(p.w + 2.0 * edge)}, {50, false, down(bc - 2.0 * edge + 2.0 * p.e)}}, {35, 50, 55, kHole});
        const double twc = f.value(37), r = f.value(38), a = f.value(39);
        const double fromWeb = (p.w - twc) / 2.0;
        // The root radius of a rolled column, else the throat of a welded one's welds.
        const bool rolled = holes::rolledByRoot(r);
        const double least = holes::leastFromWebFace(d0, r, a);
        if (holes::shortOf(fromWeb, least)) {
            // The holes move out from the web by the edge distance e or the plate's width
            // b_p, which the user gives, (b_p - 2 e - t_wc) / 2 >= least; a rolled
            // column's root radius is the section's own.
            std::vector<Bound> bounds = {{55, false, down((p.bp - twc - 2.0 * least) / 2.0)},
                                         {50, true, up(2.0 * p.e + twc + 2.0 * least)}};
            if (holes::largestRootClear(fromWeb, d0) > 0.0)
                bounds.push_back(rolled ? Bound{38, false, down(holes::largestRootClear(fromWeb, d0))}
                                        : Bound{39, false, down(holes::largestThroatClear(fromWeb, d0))});
            add({gt::kColumnRoot, gt::kColumnRoot + 1},
                {saidText(recordList({37, rolled ? 38 : 39, 50, 55})), saidLength(fromWeb),
                 saidWording(rolled ? gt::kRootRule : gt::kWeldRule), saidLength(least)},
                bounds, {37, rolled ? 38 : 39, 50, 55, kHole});
        }
        // The first row within the column where it ends near the joint.
        const double toEnd = f.value(48);
        if (toEnd > 0.0 || configuration >= 3) {
            const double e1c = toEnd - p.ep + f.value(kFirstRow);
            if (holes::shortOf(e1c, edge))
                add({gt::kColumnEnd, gt::kColumnEnd + 1},
                    {saidText(recordList({48, 52, 57})), saidLength(e1c), saidText(std::to_string(f.code(2))),
                     saidLength(edge)},
                    {{48, true, up(p.ep - f.value(kFirstRow) + edge)}}, {2, 48, 52, kFirstRow, kHole});
        }
    }

    // A column on its weak axis: no edge rule holds the bolts on its flange, yet their
    // bearing on it is calculated with e2 = (b_c − w)/2, and a flange so narrow that no
    // row bears on it leaves the joint no shear resistance. Eurocode 3's k1 is the same
    // for every row; DIN 18800's αl goes by each row's pitch to the next, the last row's
    // by none, and the joint bears while one row does. The flange wider, the plate
    // narrower or its bolts further in clear it.
    if (!column && f.code(4) != 0) {
        const double bc = f.value(35);
        const double fromEdge = (bc - p.w) / 2.0;
        double none = holes::noBearingEdge(bearing, d0, holes::kNoNextRow);
        bool bears = holes::bearsAcross(bearing, fromEdge, d0, holes::kNoNextRow);
        for (std::size_t k = 1; k < p.rows.size(); ++k) {
            const double pitch = p.rows[k].second - p.rows[k - 1].second;
            none = std::min(none, holes::noBearingEdge(bearing, d0, pitch));
            bears = bears || holes::bearsAcross(bearing, fromEdge, d0, pitch);
        }
        const bool din = bearing == holes::BearingFormula::Din18800;
        if (!bears)
            add(din ? std::vector<int>{gt::kColumnBearing, gt::kColumnBearingDin, gt::kColumnBearingDin + 1}
                    : std::vector<int>{gt::kColumnBearing, gt::kColumnBearing + 1, gt::kColumnBearing + 2},
                {saidText(recordList({35, 50, 55})), saidLength(fromEdge), saidLength(bc), saidLength(p.w), saidLength(none)},
                {{35, true, sections::hundredthAbove(p.w + 2.0 * none)},
                 {50, false, sections::hundredthBelow(bc - 2.0 * none + 2.0 * p.e)},
                 {55, true, sections::hundredthAbove((p.bp - bc) / 2.0 + none)}},
                {35, 50, 55, kHole});
    }

    // Across the plate: the holes clear of the beam web's welds.
    const double fromBeamWeb = (p.w - p.tw) / 2.0;
    const double leastWeb = holes::leastFromWeldedFace(d0, p.welds.a3);
    if (holes::shortOf(fromBeamWeb, leastWeb)) {
        std::vector<Bound> bounds;
        const double throat = holes::largestThroatClear(fromBeamWeb, d0);
        if (!p.welds.defaults && throat >= kLeastThroat)
            bounds.push_back({121, false, down(throat)});
        bounds.push_back({50, true, up(p.tw + 2.0 * leastWeb + 2.0 * p.e)});
        add({gt::kBeamWebWeld, gt::kBeamWebWeld + 1}, {saidText(recordList({23, 50, 55, 121})), saidLength(fromBeamWeb), saidLength(leastWeb)},
            bounds, {23, 50, 55, 121, kHole});
    }

    // Down the plate: every row's hole clear of both flanges and of their welds, on
    // either face, or the plate moved along the beam (its top ep above the tension
    // flange).
    // The throat a flange's welds may have for every row beside them to clear them
    // moves no row: where the file gives the throats it is offered first, the same for
    // each row of one weld's record, so that typed with the others it clears them all.
    // A row in the flange itself no throat clears: its own record and the plate's place
    // are offered alone; where two or more rows lie in flanges, each refusal offers its
    // row's distance of the one layout that moves them all clear at once
    // (common/rowsinflange.h).
    const bool turned = mirroredPassRuns(f);
    const std::vector<FlangeWeldRow> inWelds = flangeWeldRowsOf(f, p, turned);
    const auto throatRecord = [&p](const flangerows::RowInWeld& r) { return r.upperFlange ? p.a2Record : 120; };
    std::map<int, double> clearingThroat;
    for (const FlangeWeldRow& row : inWelds) {
        const double a = holes::largestThroatClear(row.fault.clear, d0);
        if (const auto [at, fresh] = clearingThroat.emplace(throatRecord(row.fault), a); !fresh)
            at->second = std::min(at->second, a);
    }
    // The rows in a flange itself, each with the depth that takes it clear: one layout.
    const flangerows::PlateRows plateRows = rowsOf(p);
    std::map<int, double> clearDepths;
    for (const FlangeWeldRow& row : inWelds)
        if (flangerows::inFlange(row.fault, d0))
            clearDepths.try_emplace(row.fault.row, flangerows::clearDepth(row.fault, plateRows));
    const std::vector<double> moved = flangerows::movedDepths(plateRows, clearDepths);
    const std::map<int, double> layout = flangerows::layoutRecords(plateRows, moved, edge);
    for (const FlangeWeldRow& row : inWelds) {
        const flangerows::RowInWeld& r = row.fault;
        GeometryFault said = holeInWeldFault(r);
        std::vector<Bound> candidates;
        if (const double a = clearingThroat.at(throatRecord(r)); !p.welds.defaults && a >= kLeastThroat)
            candidates.push_back({throatRecord(r), false, down(a)});
        candidates.push_back({r.record, r.flangeAbove, r.bound});
        const double depth = p.rows.at(r.row - 1).second;
        // A row above the lower flange that its pitch can move up clear of the weld only
        // nearer the row above than the least pitch: moved down past the flange instead,
        // its hole that far below the flange's lower face; not where the joint is turned
        // upside down too, beyond whose tension flange only the last row goes.
        if (!r.upperFlange && !r.flangeAbove && r.row > 1 && holes::shortOf(r.bound, pitch) &&
            !(turned && r.row < static_cast<int>(p.rows.size())))
            candidates.front() = Bound{r.record, true, up(r.value + (p.ep + p.hb + r.least - depth))};
        if (r.upperFlange)
            candidates.push_back(r.flangeAbove ? Bound{52, false, down(depth - p.tf2 - r.least)}
                                               : Bound{52, true, up(depth + r.least)});
        add(said.texts, said.values, candidates, row.inputs);
        keepRest(found.back());
        if (flangerows::inFlange(r, d0)) {
            found.back().flangeMove = flangerows::moveOf(plateRows, moved, r.row, edge);
            if (flangerows::inOrder(moved))
                found.back().flangeLayout = layout;
        }
    }
    // The plate's lower edge at least 2 mm into the compression flange, which bears on
    // it, without a haunch (whose flange the plate then reaches).
    if (f.code(15) == 0) {
        const double below = p.hp - p.ep - p.hb;  // the plate's lower edge below the beam's
        const double reach = -holes::leastBearingOfFlange(p.tf1);
        if (holes::shortOf(below, reach))
            add({gt::kPlateEnd, gt::kPlateEnd + 1, gt::kPlateEnd + 2}, {saidLength(below), saidLength(-reach)},
                {{49, true, up(p.ep + p.hb + reach)}}, {20, 22, 49, 52});
    }
}

std::vector<Found> found(const Source& f, holes::DesignCode code, holes::BearingFormula bearing)
{
    std::vector<Found> all;
    partFaults(f, all);
    if (!all.empty())
        return all;
    if (f.code(5) != 0 && f.code(12) == 1 && f.value(kHole) > 0.0)
        endPlateFaults(f, code, bearing, all);
    return all;
}

}  // namespace

namespace {

/// True when the faults of a file typed anew clear `x` and bring none the file had not.
bool clearsAlone(const std::vector<Found>& after, const Found& x, const std::set<std::pair<int, std::string>>& keys)
{
    return std::all_of(after.begin(), after.end(),
                       [&](const Found& a) { return a.key() != x.key() && keys.count(a.key()) > 0; });
}

/// Where bound `b`, typed, clears `x` but brings one fault the file had not: a bound of
/// that fault (as the typed file has it) that, typed with `b`, clears both and brings
/// none.
std::optional<Bound> companionOf(const Source& typed, const std::vector<Found>& after, const Found& x, const Bound& b,
                                 const std::set<std::pair<int, std::string>>& keys, holes::DesignCode code,
                                 holes::BearingFormula bearing)
{
    const Found* brought = nullptr;
    for (const Found& a : after) {
        if (a.key() == x.key())
            return std::nullopt;
        if (keys.count(a.key()) == 0) {
            if (brought)
                return std::nullopt;
            brought = &a;
        }
    }
    if (!brought)
        return std::nullopt;
    for (const Bound& c : brought->candidates) {
        if (c.record == b.record)
            continue;
        const Typed both(typed, c.record, c.value);
        const std::vector<Found> then = found(both, code, bearing);
        if (std::all_of(then.begin(), then.end(), [&](const Found& a) {
                return a.key() != x.key() && a.key() != brought->key() && keys.count(a.key()) > 0;
            }))
            return c;
    }
    return std::nullopt;
}

/// True when `layout` (records and values) typed together into `f` leaves none of its
/// faults of a row in a flange itself and brings none the file had not.
bool layoutClears(const Source& f, const std::map<int, double>& layout, const std::vector<Found>& all,
                  const std::set<std::pair<int, std::string>>& keys, holes::DesignCode code,
                  holes::BearingFormula bearing)
{
    std::set<std::pair<int, std::string>> moved;
    for (const Found& x : all)
        if (x.flangeMove)
            moved.insert(x.key());
    std::vector<std::unique_ptr<Typed>> typed;
    const Source* now = &f;
    for (const auto& [record, value] : layout) {
        typed.push_back(std::make_unique<Typed>(*now, record, value));
        now = typed.back().get();
    }
    const std::vector<Found> after = found(*now, code, bearing);
    return std::all_of(after.begin(), after.end(),
                       [&](const Found& a) { return moved.count(a.key()) == 0 && keys.count(a.key()) > 0; });
}

bool takes(const Found& x, int record)
{
    return std::find(x.fault.inputs.begin(), x.fault.inputs.end(), record) != x.fault.inputs.end();
}

/// The largest value of a part the user chose for the bolts (the hole `record` 132, the
/// washer 141) that clears every fault of the file that takes it and brings none: one a
/// user can give (`typable`: a hole at least the bolt's standard one, a washer wider than
/// its hole, boltholes.h; `lower` the bolt's or the hole's diameter) below what the file gives, at
/// the file's two decimals. A smaller hole or washer only ever leaves more room, so the
/// largest is found by halving. None where the file has no such fault, or where no value
/// clears them all. Offered with each of those faults, the one value typed clears them
/// together, where the bounds of the other records, each worked out against the hole as
/// given, can ask one record two ways (an edge distance at least 1.2 d0, and at most
/// what keeps the holes clear of the column's root).
template <class Typable>
std::optional<Bound> partBound(const Source& f, int record, double lower, Typable typable, const std::vector<Found>& all,
                               const std::set<std::pair<int, std::string>>& keys, holes::DesignCode code,
                               holes::BearingFormula bearing)
{
    const double given = f.value(record);
    if (!(lower > 0.0) || !typable(given) ||
        std::none_of(all.begin(), all.end(), [record](const Found& x) { return takes(x, record); }))
        return std::nullopt;
    const auto clears = [&](long hundredths) {
        const Typed typed(f, record, static_cast<double>(hundredths) / 100.0);
        const std::vector<Found> after = found(typed, code, bearing);
        return std::all_of(after.begin(), after.end(),
                           [&](const Found& a) { return !takes(a, record) && keys.count(a.key()) > 0; });
    };
    long lo = static_cast<long>(std::floor(lower * 100.0));
    while (!typable(static_cast<double>(lo) / 100.0))
        ++lo;
    long hi = static_cast<long>(std::ceil(given * 100.0 - 1e-6)) - 1;
    if (lo > hi || !clears(lo))
        return std::nullopt;
    while (lo < hi) {
        const long mid = lo + (hi - lo + 1) / 2;
        if (clears(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return Bound{record, false, static_cast<double>(lo) / 100.0};
}

/// A row in a flange's weld whose own record no value moves clear (a negative distance,
/// or one that breaks another rule, which is then not offered): its reason says no bound
/// of that record, only the least distance and the throat, and the bounds offered beside
/// it (the throat, the plate's place) are the ones to type.
void withoutBoundNotOffered(GeometryFault& fault)
{
    const int record = fault.values.at(0).record;
    const auto ofRecord = [record](const Bound& b) { return b.record == record; };
    if (std::any_of(fault.bounds.begin(), fault.bounds.end(), ofRecord) ||
        std::any_of(fault.pairs.begin(), fault.pairs.end(), [&](const auto& p) { return ofRecord(p.first); }))
        return;
    const int side = fault.texts.at(1);
    const bool upper = side == gt::kBelowUpperFlange || side == gt::kAboveUpperFlange;
    const bool below = side == gt::kBelowUpperFlange || side == gt::kBelowLowerFlange;
    fault.texts = {gt::kRowInFlangeWeld, upper ? gt::kNoRoomUpperFlange : gt::kNoRoomLowerFlange,
                   below ? gt::kCentreBelow : gt::kCentreAbove};
    fault.values.erase(fault.values.begin() + 3);
}

}  // namespace

flangerows::PlateRows plateRows(const Source& f) { return rowsOf(endPlateOf(f)); }

std::vector<FlangeWeldRow> flangeWeldRows(const Source& f)
{
    if (f.code(5) == 0 || f.code(12) != 1 || !(f.value(kHole) > 0.0))
        return {};
    return flangeWeldRowsOf(f, endPlateOf(f), false);
}

GeometryFault holeInWeldFault(const flangerows::RowInWeld& r)
{
    // The wording of the side: below the upper flange or above the lower one, as the
    // components say it, else above the upper or below the lower.
    const int side = r.upperFlange ? (r.flangeAbove ? gt::kBelowUpperFlange : gt::kAboveUpperFlange)
                                   : (r.flangeAbove ? gt::kBelowLowerFlange : gt::kAboveLowerFlange);
    return GeometryFault{{gt::kRowInFlangeWeld, side},
                         {saidRecord(r.record), saidLength(r.value), saidText(std::to_string(r.row)),
                          saidLength(r.bound), saidLength(r.least), saidLength(r.a)},
                         {},
                         {},
                         {},
                         false};
}

std::vector<GeometryFault> geometryFaults(const Source& f, holes::DesignCode code, holes::BearingFormula bearing)
{
    std::vector<Found> all = found(f, code, bearing);
    std::set<std::pair<int, std::string>> keys;
    for (const Found& x : all)
        keys.insert(x.key());
    // The hole and the washer the user chose, each by the one value that clears every
    // fault of it, the first bound of each such fault.
    std::vector<Bound> parts;
    const double d = f.value(133), d0 = f.value(kHole);
    if (const auto hole = partBound(
            f, kHole, d, [d](double v) { return holes::takesBolt(v, d); }, all, keys, code, bearing))
        parts.push_back(*hole);
    if (const auto washer = partBound(
            f, kWasher, d0, [d0](double v) { return holes::coversHole(v, d0); }, all, keys, code, bearing))
        parts.push_back(*washer);
    // A row in a flange itself is offered its move of the one layout (after the hole or
    // washer that clears every fault of it), where that layout typed whole clears every
    // row in a flange and brings no other fault: the plate's place or a row's bound
    // worked out alone would move the flanges or the rows that the other refusals' moves
    // are of.
    // A single such row has no other's move to agree with: its bounds, each tried alone,
    // are offered as for a row in a weld.
    const auto moving = std::find_if(all.begin(), all.end(), [](const Found& x) { return x.flangeMove.has_value(); });
    const bool layoutClearing =
        std::count_if(all.begin(), all.end(), [](const Found& x) { return x.flangeMove.has_value(); }) > 1 &&
        !moving->flangeLayout.empty() && layoutClears(f, moving->flangeLayout, all, keys, code, bearing);
    std::vector<GeometryFault> faults;
    for (Found& x : all) {
        for (const Bound& part : parts)
            if (takes(x, part.record))
                x.fault.bounds.push_back(part);
        if (x.flangeMove && layoutClearing) {
            const flangerows::RowMove& m = *x.flangeMove;
            // The reason says the distance of the layout, where it moves the row the way
            // the reason words it.
            const int side = x.fault.texts.at(1);
            if (m.own.atLeast == (side == gt::kBelowUpperFlange || side == gt::kBelowLowerFlange))
                x.fault.values.at(3) = saidLength(m.own.value);
            if (m.beside)
                x.fault.pairs.emplace_back(m.own, *m.beside);
            else
                x.fault.bounds.push_back(m.own);
            x.fault.inFlange = true;
            faults.push_back(std::move(x.fault));
            continue;
        }
        // A bound that moves a row is offered with the one that keeps the rows below it
        // where they stand, where typed together they clear the fault and bring no
        // other: the bounds of the other rows' faults are of those rows as they stand.
        std::set<int> kept;
        for (const auto& [b, with] : x.movingRow) {
            const Typed typed(f, b.record, b.value);
            const Typed both(typed, with.record, with.value);
            if (clearsAlone(found(both, code, bearing), x, keys)) {
                x.fault.pairs.emplace_back(b, with);
                kept.insert(b.record);
            }
        }
        // A bound is offered where, typed, it clears the fault and brings no other (the
        // reason's own words give the record's own bound in any case); where it brings
        // one, with the bound of that one that typed together clears both.
        for (const Bound& b : x.candidates) {
            if (kept.count(b.record))
                continue;
            const Typed typed(f, b.record, b.value);
            const std::vector<Found> after = found(typed, code, bearing);
            if (clearsAlone(after, x, keys))
                x.fault.bounds.push_back(b);
            else if (const std::optional<Bound> with = companionOf(typed, after, x, b, keys, code, bearing))
                x.fault.pairs.emplace_back(b, *with);
        }
        if (x.fault.texts.front() == gt::kRowInFlangeWeld)
            withoutBoundNotOffered(x.fault);
        faults.push_back(std::move(x.fault));
    }
    return faults;
}

}  // namespace zub::momentfile
