// Steps not built yet: empty bodies, so that the driver runs its whole sequence.
// Building a step means removing its stub here and adding its own file.
#include "engine/steps.h"

namespace zub::moment {



void preiteration(std::int32_t&) {}
void iteration(std::int32_t&) {}



}  // namespace zub::moment
