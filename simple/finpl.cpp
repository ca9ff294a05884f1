#include "finpl.h"

namespace simple {

bool CheckFinPlate(TJoint& /*Joint*/)
{
    return false;  // checks of this kind come with the Eurocode 3 / DIN 18800 work
}

}  // namespace simple
