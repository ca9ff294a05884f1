// Header-plate joints (kind 1) to Eurocode 3 and DIN 18800.
#pragma once

#include "variables.h"

namespace simple {

/// Checks the joint; leaves its shear resistance in `GoverningResistance` and the
/// check that gave it in `GoverningCheck`. False when the joint was not checked.
bool CheckHeaderPlate(TJoint& Joint);

/// Appends the header-plate checks to the open calculation note.
void WriteHeaderplNote(const TJoint& Joint);

}  // namespace simple
