// Double web cleat joints (kind 2) to Eurocode 3 and DIN 18800.
#pragma once

#include "variables.h"

namespace simple {

/// Checks the joint; leaves its shear resistance in `GoverningResistance` and the
/// check that gave it in `GoverningCheck`. False when the joint was not checked.
bool CheckDoubleCleat(TJoint& Joint);

/// Appends the double-cleat checks to the open calculation note.
void WriteDbcleatNote(const TJoint& Joint);

}  // namespace simple
