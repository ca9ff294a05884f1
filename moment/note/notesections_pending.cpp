// Note sections still to be written: each writes nothing yet. A section's own file
// replaces its body here.
#include "note/notesections.h"

namespace zub::moment {

}  // namespace zub::moment
