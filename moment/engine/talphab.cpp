// Vertical dimensions of an inclined beam projected back onto its own axis.
#include "engine/steps.h"

#include <cmath>

namespace zub::moment {

// o_k = l_k · cos α
void talphab(double& l1, double& l2, double& l3, double& alpha, double& o1, double& o2,
             double& o3)
{
    const double c = std::cos(alpha);
    o1 = l1 * c;
    o2 = l2 * c;
    o3 = l3 * c;
}

}  // namespace zub::moment
