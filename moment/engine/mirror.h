// Helpers of the mirrored data of the negative moment (revdata, newdata): the rows'
// and the flanges' mirroring is the one the program's form checks the joint by.
#pragma once

#include "common/momentmirror.h"

namespace zub::moment {

using momentfile::FlangePair;
using momentfile::kFlangeRecords;
using momentfile::mirrorBoltRows;

}  // namespace zub::moment
