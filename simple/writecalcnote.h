// Calculation note of a joint checked to Eurocode 3 or DIN 18800, after its head.
#pragma once

#include "variables.h"

namespace simple {

/// Appends the joint's note to the open note file.
void WriteCalcNote(TJoint& Joint);

}  // namespace simple
