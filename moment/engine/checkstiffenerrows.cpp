// Bolt rows of an end plate beside the column's web stiffeners (common/stiffenerholes.h).
// A row whose hole lies in a stiffener's weld, or in the stiffener, gives the T-stub next
// to it a distance m2 of no meaning and a bolt that cannot be put in; the joint is
// refused before its components are worked out. The rule is one of the geometry as the
// file gives it, checked once for both moment signs (the negative moment's pass turns the
// joint, its rows and stiffeners together).
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"

#include "common/momentfile.h"
#include "common/stiffenerholes.h"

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

constexpr int kRecordDs = 127;
constexpr int kRecordFirstRow = 57;  // e1, then the pitches 58 onward

double down(double v) { return std::floor(v * 100.0) / 100.0; }
double up(double v) { return std::ceil(v * 100.0) / 100.0; }

// Lever arms of the end plate's rows from the centre of compression, as the column
// flange's T-stubs take them: the centre of the beam's compression flange, or of the
// haunch's flange.
std::vector<double> rowLevers()
{
    const double hb = poutre(1), tfb = poutre(6), ep = pdabout(8), e1 = general(102);
    double h = hb - tfb / 2.0 + ep - e1;
    if (general[gen::haunchCode] != 0)
        h = hb + jaret(1) - jaret(4) / (2.0 * std::cos(jaret(9))) + ep - e1;
    const int rows = std::clamp<int>(general[gen::boltRows], 0, 10);
    std::vector<double> levers;
    for (int i = 1; i <= rows; ++i) {
        levers.push_back(h);
        if (i <= 9) h -= general(102 + i);
    }
    return levers;
}

// The record that places row i (e1 or the pitch above it) and its value.
int placingRecord(int i) { return kRecordFirstRow + i - 1; }
double placingValue(int i) { return i == 1 ? general(102) : general(102 + i - 1); }

}  // namespace

bool checkstiffenerrows(std::int32_t& flag)
{
    // (A column on its weak axis takes the bolts in its web, away from the stiffeners.)
    if (codes(3) == 0 || codes(2) == 0 || codes(9) == 0 || general[gen::columnAxis] == 2)
        return true;
    const bool tension = raid2(2) == 1, compression = raid2(1) == 1;
    const double d0 = boulons(2), gauge = pdabout(7), twc = colonne(4);
    const double ds = raid1(5), bs = raid1(4), as = raid1(3), ts = raid1(6);
    if (!(tension || compression) || !holes::stiffenerReaches(gauge, d0, twc, bs))
        return true;
    const std::vector<double> levers = rowLevers();
    const double least = holes::leastFromStiffener(d0, ts, as);
    const std::string leastShown = momentfile::millimetres(least);
    const std::string throats = momentfile::millimetres(ts) + ", " + momentfile::millimetres(as);
    bool refused = false;

    // The tension stiffener: its own distance d_s is what moves it clear, to the nearest
    // level on either side that keeps it off every row.
    if (tension) {
        for (std::size_t k = 0; k < levers.size(); ++k) {
            if (!holes::inStiffenerWeld(levers[k], ds, d0, ts, as))
                continue;
            const holes::ClearLevels clear = holes::clearLevels(levers, ds, least);
            const std::string row = std::to_string(k + 1);
            const std::string dsShown = momentfile::millimetres(ds);
            const double below = down(clear.below), above = up(clear.above);
            // A level at or below the compression stiffener's is no tension stiffener's.
            if (below > 0.0)
                protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextTensionClearBoth, kTextLeastDistance},
                                     {recordNamed(kRecordDs), dsShown, row, momentfile::millimetres(below),
                                      momentfile::millimetres(above), leastShown, throats});
            else
                protocol::lineFilled(kLevelError, {kTextTensionStiffener, kTextTensionClearAbove, kTextLeastDistance},
                                     {recordNamed(kRecordDs), dsShown, row, momentfile::millimetres(above),
                                      leastShown, throats});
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
            const double value = placingValue(i), h = levers[k];
            const bool rowAbove = h >= 0.0;
            const double bound = rowAbove ? down(value - (least - h)) : up(value + (least + h));
            protocol::lineFilled(kLevelError,
                                 {kTextHoleInWeld, rowAbove ? kTextRowAboveCompression : kTextRowBelowCompression,
                                  kTextLeastDistance},
                                 {recordNamed(placingRecord(i)), momentfile::millimetres(value), std::to_string(i),
                                  momentfile::millimetres(bound), leastShown, throats});
            refused = true;
        }
    }
    if (refused)
        flag = 1;
    return !refused;
}

}  // namespace zub::moment
