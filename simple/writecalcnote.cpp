#include "writecalcnote.h"

namespace simple {

void WriteCalcNote(TJoint& /*Joint*/)
{
}

}  // namespace simple
