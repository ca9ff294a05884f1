// Note writers not built yet: empty bodies, so that the driver runs its whole sequence.
// Building a writer means removing its stub here and adding its own file.
#include "note/notewriters.h"

namespace zub::moment {

void out_assembl() {}
void writemnresistance() {}

}  // namespace zub::moment
