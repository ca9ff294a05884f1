// Class of a plate in compression from its slenderness c/t.
#include "engine/section.h"

#include <cmath>

namespace zub::moment {

// ε = √(235/fy); class 1 when c/t ≤ k1·ε, 2 when ≤ k2·ε, 3 when ≤ k3·ε, else 4.
int32_t clas(double c, double t, double fy, int32_t k1, int32_t k2, int32_t k3)
{
    const double eps = std::sqrt(235.0 / fy);
    const double slenderness = c / t;
    if (slenderness <= k1 * eps) return 1;
    if (slenderness <= k2 * eps) return 2;
    if (slenderness <= k3 * eps) return 3;
    return 4;
}

}  // namespace zub::moment
