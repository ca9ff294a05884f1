// Bolt rows of an end plate, or of flange cleats' legs on the column, beside the column's
// web stiffeners (common/stiffenerholes.h).
// A row whose hole lies in a stiffener's weld, or in the stiffener, gives the T-stub next
// to it a distance m2 of no meaning and a bolt that cannot be put in; the joint is
// refused before its components are worked out. The rule is one of the geometry as the
// file gives it, checked once for both moment signs (the negative moment's pass turns the
// joint, its rows and stiffeners together).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/stifflists.h"

#include "common/momentfile.h"
#include "common/rowlevers.h"
#include "common/stiffenerholes.h"
#include "common/stiffenerlayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zub::moment {

namespace {

constexpr int kTextHoleInWeld = 738;           // record, value, row; 753 or 754, then 752
constexpr int kTextTensionStiffener = 749;     // record, value; 750 or 751, then 752
constexpr int kTextTensionClearBoth = 750;     // row, greatest value, least value
constexpr int kTextTensionClearAbove = 751;    // row, least value
constexpr int kTextLeastDistance = 752;        // least distance, thickness and throat
constexpr int kTextRowBelowCompression = 753;  // least value
constexpr int kTextRowAboveCompression = 754;  // greatest value

constexpr int kTextOnTopCleatRow = 755;        // after 749; then 756 or 757, then 752
constexpr int kTextClearBoth = 756;            // greatest value, least value
constexpr int kTextClearAbove = 757;           // least value
constexpr int kTextTopCleatRow = 758;          // record, value; 762, 753 or 754, then 752
constexpr int kTextBottomCleatRow = 759;       // record, value; as 758
constexpr int kTextCleatRowInWeld = 762;
constexpr int kTextListedStiffener = 763;      // record, value, stiffener; 750, 751 or 764, then 752
constexpr int kTextListedClearBelow = 764;     // row, greatest value
constexpr int kTextOnCompressionStiffener = 884;  // after 749; least value; then 885
constexpr int kTextStiffenersApart = 885;         // least distance, thickness and throat

constexpr int kRecordDs = 127;
constexpr int kRecordFirstRow = 57;        // e1, then the pitches 58 onward
constexpr int kRecordTopCleatRow = 77;     // top cleat: row to the end of its leg on the column
constexpr int kRecordBottomCleatRow = 101; // bottom cleat: the same
constexpr int kRecordFirstListed = 184;    // the first additional stiffener's distance, then 185..192

double down(double v) { return std::floor(v * 100.0) / 100.0; }
double up(double v) { return std::ceil(v * 100.0) / 100.0; }

// The least distance a hole keeps from a stiffener's mid-plane, and the protocol's
// words for it and for the stiffener's thickness and throat.
struct Clearance {
    double least;
    std::string leastShown, throats;
    Clearance(double d0, double ts, double as)
        : least(holes::leastFromStiffener(d0, ts, as)), leastShown(momentfile::millimetres(least)),
          throats(momentfile::millimetres(ts) + ", " + momentfile::millimetres(as))
    {
    }
};

// The tension stiffener at d_s refused, by record 127 with the levels either side that
// keep it clear of every row (a level at or below the compression stiffener's is no
// tension stiffener's: then only the one above); on end-plate row `row`, or with `row`
// empty on the top flange cleat's row.
void refuseTensionStiffener(const std::string& row, const holes::ClearLevels& clear, const Clearance& c)
{
    const std::string record = recordNamed(kRecordDs), ds = momentfile::millimetres(raid1(5));
    const double below = down(clear.below);
    const std::string belowShown = momentfile::millimetres(below), aboveShown = momentfile::millimetres(up(clear.above));
    if (row.empty() && below > 0.0)
        protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextOnTopCleatRow, kTextClearBoth, kTextLeastDistance},
                             {record, ds, belowShown, aboveShown, c.leastShown, c.throats});
    else if (row.empty())
        protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextOnTopCleatRow, kTextClearAbove, kTextLeastDistance},
                             {record, ds, aboveShown, c.leastShown, c.throats});
    else if (below > 0.0)
        protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextTensionClearBoth, kTextLeastDistance},
                             {record, ds, row, belowShown, aboveShown, c.leastShown, c.throats});
    else
        protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextTensionClearAbove, kTextLeastDistance},
                             {record, ds, row, aboveShown, c.leastShown, c.throats});
}

// The value that takes a row clear of the compression stiffener, rounded the safe way.
holes::ClearingValue clearOfCompression(double lever, double value, double sense, double least)
{
    holes::ClearingValue v = holes::clearOfCompression(lever, value, sense, least);
    v.value = v.atLeast ? up(v.value) : down(v.value);
    return v;
}

// Lever arms of the end plate's rows from the centre of compression, as the column
// flange's T-stubs take them: the first at D, each further one its pitch below.
std::vector<double> rowLevers()
{
    double pitches[9];
    for (int k = 1; k <= 9; ++k)
        pitches[k - 1] = general(102 + k);
    return levers::rowsBelow(firstRowLever(), pitches, std::clamp<int>(general[gen::boltRows], 0, 10));
}

// The record that places row i (e1 or the pitch above it) and its value.
int placingRecord(int i) { return kRecordFirstRow + i - 1; }
double placingValue(int i) { return i == 1 ? general(102) : general(102 + i - 1); }

// The flange cleats' rows in the column flange, from the centre of compression as the
// joint's lever arm takes them: the top cleat's leg runs up L1 from the beam's top, its
// row e below the leg's end; with a bottom cleat the compression sits in the middle of
// its leg under the beam, and that cleat's leg runs down L1 from the beam's underside.
struct CleatRow {
    double lever = 0;
    int record = 0;     // the end distance that places it
    double value = 0;
    double sense = 0;   // +1 where a greater end distance raises the row, −1 where it lowers it
    bool top = false;
};
std::vector<CleatRow> cleatRows()
{
    const double hb = poutre(1), t1 = poutre(6);
    const bool bottom = codes(5) == 1 || codes(5) == 2;
    const double c = codes(5) != 0 ? (t1 + corn_i(5)) / 2.0 : 0.0;
    std::vector<CleatRow> rows;
    if (codes(4) == 1)
        rows.push_back({hb - t1 / 2.0 + corn_s(1) - corn_s(8) + c, kRecordTopCleatRow, corn_s(8), -1.0, true});
    if (bottom)
        rows.push_back({c - t1 / 2.0 - (corn_i(1) - corn_i(8)), kRecordBottomCleatRow, corn_i(8), 1.0, false});
    return rows;
}

// The flange cleats' rows: their bolts in tension (record 132) at the gauge of the top
// cleat's leg on the column (record 75), as the column flange's T-stub takes it.
bool checkCleatRows(std::int32_t& flag)
{
    const bool tension = raid2(2) == 1, compression = raid2(1) == 1;
    const double d0 = boulons(2), gauge = general(147), twc = colonne(4);
    const double ds = raid1(5), bs = raid1(4), as = raid1(3), ts = raid1(6);
    if (!(tension || compression) || !holes::stiffenerReaches(gauge, d0, twc, bs))
        return true;
    const std::vector<CleatRow> rows = cleatRows();
    std::vector<double> levers;
    for (const CleatRow& r : rows)
        levers.push_back(r.lever);
    const Clearance c(d0, ts, as);
    bool refused = false;
    if (tension)
        for (const CleatRow& r : rows) {
            if (!r.top || !holes::inStiffenerWeld(r.lever, ds, d0, ts, as))
                continue;
            refuseTensionStiffener("", holes::clearLevels(levers, ds, c.least), c);
            refused = true;
        }
    // The compression stiffener stays where the compression is; the row moves by its end
    // distance, away from the stiffener on the side it lies.
    if (compression)
        for (const CleatRow& r : rows) {
            if (!holes::inStiffenerWeld(r.lever, 0.0, d0, ts, as))
                continue;
            const holes::ClearingValue bound = clearOfCompression(r.lever, r.value, r.sense, c.least);
            protocol::lineFilled(kLevelError,
                                 {r.top ? kTextTopCleatRow : kTextBottomCleatRow, kTextCleatRowInWeld,
                                  bound.atLeast ? kTextRowBelowCompression : kTextRowAboveCompression,
                                  kTextLeastDistance},
                                 {recordNamed(r.record), momentfile::millimetres(r.value),
                                  momentfile::millimetres(bound.value), c.leastShown, c.throats});
            refused = true;
        }
    if (refused)
        flag = 1;
    return !refused;
}

// The additional stiffeners of the column's list, on the end plate's rows. The first lies
// at its own distance from the centre of compression, each further one the next distance
// of the list below the one before: the first moves clear by its distance, a further one by
// its distance from the one above (a greater one lowers it). The list gives no width:
// each is taken to reach the bolts, as one across the flange would.
bool checkListedStiffeners(const std::vector<double>& levers, double d0, std::int32_t& flag)
{
    const int list = general[gen::extraStiffeners];
    if (list != 1 && list != 2)
        return true;
    const double ts = ist_c(1), as = ist_c(2);
    const Clearance c(d0, ts, as);
    bool refused = false;
    // As the column flange's zones take them (the list's count as the reader's stiffener
    // lists hold it), stiffener j + 1 the value of record 184 + j below stiffener j.
    const int n = ist_c[istpos::count];
    double level = ist_c(3), previous = 0;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) {
            previous = level;
            level -= ist_c(j + 2);
        }
        for (std::size_t k = 0; k < levers.size(); ++k) {
            if (!holes::inStiffenerWeld(levers[k], level, d0, ts, as))
                continue;
            const holes::ClearLevels clear = holes::clearLevels(levers, level, c.least);
            const double value = j == 1 ? level : ist_c(j + 2);
            // The bounds on the record's own value: the clear levels themselves for the
            // first, for a further one its distance below the one above at those levels.
            std::string atLeast, atMost;
            if (j == 1) {
                atLeast = momentfile::millimetres(up(clear.above));
                atMost = clear.below > 0.0 ? momentfile::millimetres(down(clear.below)) : "";
            } else {
                atMost = momentfile::millimetres(down(previous - clear.above));
                atLeast = clear.below > 0.0 ? momentfile::millimetres(up(previous - clear.below)) : "";
            }
            const std::string record = recordNamed(kRecordFirstListed + j - 1), shown = momentfile::millimetres(value);
            const std::string stiffener = std::to_string(j), row = std::to_string(k + 1);
            if (!atMost.empty() && !atLeast.empty())
                protocol::lineFilled(kLevelError, {kTextListedStiffener, kTextTensionClearBoth, kTextLeastDistance},
                                     {record, shown, stiffener, row, atMost, atLeast, c.leastShown, c.throats});
            else
                protocol::lineFilled(kLevelError,
                                     {kTextListedStiffener, j == 1 ? kTextTensionClearAbove : kTextListedClearBelow,
                                      kTextLeastDistance},
                                     {record, shown, stiffener, row, j == 1 ? atLeast : atMost, c.leastShown,
                                      c.throats});
            refused = true;
            break;
        }
    }
    if (refused)
        flag = 1;
    return !refused;
}

// The tension stiffener beside the compression stiffener of the same layout: both are
// welded to the web and the flanges, and nearer than their welds allow the second cannot
// be put in. Its distance d_s moves it clear.
bool checkStiffenersApart(std::int32_t& flag)
{
    const stiffeners::Layout layout = stiffeners::layoutOf(codes(9));
    const double ds = raid1(5), ts = raid1(6), as = raid1(3);
    if (!(layout.compression && layout.tension) || !holes::stiffenersMeet(ds, ts, as))
        return true;
    const double least = holes::leastBetweenStiffeners(ts, as);
    protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextOnCompressionStiffener, kTextStiffenersApart},
                         {recordNamed(kRecordDs), momentfile::millimetres(ds), momentfile::millimetres(up(least)),
                          momentfile::millimetres(least),
                          momentfile::millimetres(ts) + ", " + momentfile::millimetres(as)});
    flag = 1;
    return false;
}

}  // namespace

bool checkstiffenerrows(std::int32_t& flag)
{
    if (codes(9) != 0 && !checkStiffenersApart(flag))
        return false;
    if (codes(3) == 0 && codes(2) != 0 && codes(9) != 0 && general[gen::columnAxis] != 2)
        return checkCleatRows(flag);
    // (A column on its weak axis takes the bolts in its web, away from the stiffeners.)
    if (codes(3) == 0 || codes(2) == 0 || general[gen::columnAxis] == 2)
        return true;
    const double d0 = boulons(2), gauge = pdabout(7), twc = colonne(4);
    const std::vector<double> levers = rowLevers();
    const bool listedClear = checkListedStiffeners(levers, d0, flag);
    if (codes(9) == 0)
        return listedClear;
    const bool tension = raid2(2) == 1, compression = raid2(1) == 1;
    const double ds = raid1(5), bs = raid1(4), as = raid1(3), ts = raid1(6);
    if (!(tension || compression) || !holes::stiffenerReaches(gauge, d0, twc, bs))
        return listedClear;
    const Clearance c(d0, ts, as);
    bool refused = !listedClear;

    // The tension stiffener: its own distance d_s is what moves it clear, to the nearest
    // level on either side that keeps it off every row.
    if (tension) {
        for (std::size_t k = 0; k < levers.size(); ++k) {
            if (!holes::inStiffenerWeld(levers[k], ds, d0, ts, as))
                continue;
            refuseTensionStiffener(std::to_string(k + 1), holes::clearLevels(levers, ds, c.least), c);
            refused = true;
            break;
        }
    }

    // The compression stiffener lies where the beam's compression flange pushes; the row
    // moves instead, by the record that places it: up away from it (a smaller e1 or
    // pitch above) for a row above it, down (a greater one) for a row below it.
    if (compression) {
        for (std::size_t k = 0; k < levers.size(); ++k) {
            if (!holes::inStiffenerWeld(levers[k], 0.0, d0, ts, as))
                continue;
            const int i = static_cast<int>(k) + 1;
            const double value = placingValue(i);
            // A greater e1 or pitch above lowers the row.
            const holes::ClearingValue bound = clearOfCompression(levers[k], value, -1.0, c.least);
            protocol::lineFilled(kLevelError,
                                 {kTextHoleInWeld, bound.atLeast ? kTextRowBelowCompression : kTextRowAboveCompression,
                                  kTextLeastDistance},
                                 {recordNamed(placingRecord(i)), momentfile::millimetres(value), std::to_string(i),
                                  momentfile::millimetres(bound.value), c.leastShown, c.throats});
            refused = true;
        }
    }
    if (refused)
        flag = 1;
    return !refused;
}

}  // namespace zub::moment
