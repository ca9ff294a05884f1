#include "dbcleat.h"

namespace simple {

bool CheckDoubleCleat(TJoint& /*Joint*/)
{
    return false;  // checks of this kind come with the Eurocode 3 / DIN 18800 work
}

}  // namespace simple
