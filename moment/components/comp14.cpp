// Bolts of the bottom flange cleat in shear, component 14: as component 11 with the
// rows of the bottom cleat.
#include "components/cleatrecords.h"
#include "engine/steps.h"

namespace zub::moment {

void comp14() { boltsInShear(param(7), 14, 35, 19, 20, false); }

}  // namespace zub::moment
