// Fin-plate joints (kind 3) to Eurocode 3 and DIN 18800.
#pragma once

#include "variables.h"

namespace simple {

/// Checks the joint; leaves its shear resistance in `GoverningResistance` and the
/// check that gave it in `GoverningCheck`. False when the joint was not checked.
bool CheckFinPlate(TJoint& Joint);

/// Appends the fin-plate checks to the open calculation note.
void WriteFinplNote(const TJoint& Joint);

}  // namespace simple
