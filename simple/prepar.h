// Bolt-group geometry: one bolt group seen from each part it passes through, and the
// elastic stress coefficient of an eccentrically loaded group.
//
// A group is given by a vertical list (top edge, pitches between the rows, bottom edge)
// and a horizontal list (first edge, pitches between the columns, last edge) in mm;
// 10000 in a list means no free edge or no neighbouring bolt.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <vector>

namespace simple {

/// The group of `Source` as seen from another part: its material and thickness, its
/// own edge distances, read bottom up when `Reverse`, with `Columns` columns (half the
/// group, or the group doubled across the supported beam's web).
TPlateRec BuildBoltGroup(const TPlateRec& Source, const TMetalRec& Material,
                         const TMemberRec& Member, bool Reverse, double E1, double E2Last,
                         double E2First, double Thickness, int Columns);

/// `Source` turned by 90 degrees (for a horizontal force).
TPlateRec TransposePlate(const TPlateRec& Source);

/// The plate's own number of row or column k of a group, from the group's RowNumbers or
/// ColumnNumbers (k itself when the list does not name it).
int PlateNumber(const std::vector<int>& Numbers, int k);

/// With BRdV or BRdH 0: the stress coefficient f* of the most loaded corner bolt per
/// unit shear. Otherwise: the bearing resistance of the group [N] from the bearing
/// resistances of one bolt for a vertical (BRdV) and a horizontal (BRdH) force. The
/// shear acts at the first edge of the horizontal list when `FromFirstEdge`, else at
/// the last. A group that cannot take the eccentric moment (a single bolt, or no row
/// or column) gives -1.
double BoltGroupStressCoefficient(const std::vector<double>& Vertical,
                                  const std::vector<double>& Horizontal, zub::IniFile& Ini,
                                  double BRdV, double BRdH, bool FromFirstEdge);

}  // namespace simple
