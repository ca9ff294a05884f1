// Steps not built yet: empty bodies, so that the driver runs its whole sequence.
// Building a step means removing its stub here and adding its own file.
#include "engine/steps.h"

namespace zub::moment {






}  // namespace zub::moment
