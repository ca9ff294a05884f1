// Note writers not built yet: empty bodies, so that the driver runs its whole sequence.
// Building a writer means removing its stub here and adding its own file.
#include "note/notewriters.h"

namespace zub::moment {

void outdata(const std::string&, const std::string&, std::int32_t&) {}
void refvector() {}
void out_result1(std::int32_t&) {}
void out_result2() {}
void out_assembl() {}
void writemnresistance() {}
void references() {}

}  // namespace zub::moment
