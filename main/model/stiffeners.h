// Where a stiffener code puts its stiffeners in the column's web panel: the one table of
// layouts (common/stiffenerlayout.h) that the moment library's reader reads too, here
// for the joint drawing, the pictures of the codes and the checks of the input form.
#pragma once

#include "common/stiffenerlayout.h"

using TStiffenerLayout = zub::stiffeners::Layout;

/// The layout of stiffener code `code` (1-27); nothing for any other code.
inline TStiffenerLayout StiffenerLayout(int code) { return zub::stiffeners::layoutOf(code); }
