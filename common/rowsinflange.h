// A bolt row of an end plate whose hole reaches into a beam flange itself, its centre
// less than d0/2 from the flange's face on the row's side or beyond it: no throat of
// the flange's weld clears it, only the row moved out of the flange and past its weld,
// a·√2 + d0/2 from that face (common/flangeweldrows.h). Every such row of the plate
// moves at once and every other row stays where it stands, so that the distances each
// refusal offers are one layout: typed together, whichever refusals the user follows,
// each distance between two moved rows is the one value both offer.
//
//   y'_k = y_f + (a·√2 + d0/2)   flange above the row, rounded up (away from it)     [mm]
//   y'_k = y_f − (a·√2 + d0/2)   flange below the row, rounded down                  [mm]
//   y'_k = y_k                   every row not in a flange                           [mm]
//   own:    e_1 = y'_1 (row 1), p_(k−1) = y'_k − y'_(k−1): at least where it grows,
//           at most where it shrinks
//   beside: p_k = y'_(k+1) − y'_k, which keeps the rows below where they stand; row k
//           the last and moved down, the plate's depth h_p at least y'_k + e_min where
//           the plate no longer holds it
#pragma once

#include "flangeweldrows.h"
#include "momentgeometry.h"

#include <map>
#include <optional>
#include <vector>

namespace zub::flangerows {

/// Whether the hole of `row` (diameter d0) reaches into the flange itself, not only
/// into its weld.
bool inFlange(const RowInWeld& row, double d0);

/// The depth that takes `row` (one in a flange) out of the flange and its weld, rounded
/// away from the flange at the file's two decimals [mm].
double clearDepth(const RowInWeld& row, const PlateRows& rows);

/// The rows' depths with each row of `moved` (row k to depth y'_k) placed there, the
/// others where they stand [mm].
std::vector<double> movedDepths(const PlateRows& rows, const std::map<int, double>& moved);

/// Whether the moved rows still run down the plate one below the other, the first below
/// its top: a layout that stacks two rows, or turns them, is no layout (a distance of 0
/// would end the file's rows there).
bool inOrder(const std::vector<double>& moved);

/// What the refusal of row k, one of the moved rows, offers: its own record's bound and
/// the bound typed beside it, if any (the next pitch, or the plate's depth where the
/// code's least edge distance `leastEdge` asks it).
struct RowMove {
    momentfile::Bound own;
    std::optional<momentfile::Bound> beside;
};
RowMove moveOf(const PlateRows& rows, const std::vector<double>& moved, int k, double leastEdge);

/// The records of the whole layout, each with its value: what the moves typed together
/// give the file (e_1 and the pitches that change, the depth where the last row asks it).
std::map<int, double> layoutRecords(const PlateRows& rows, const std::vector<double>& moved, double leastEdge);

}  // namespace zub::flangerows
