// Effective-width factor of a plate (ENV 1993-1-1 5.3.5).
#include "engine/section.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

// λp = (b/t) / (28.4·ε·√kσ), ε = √(235/fy);
// ρ = 1 for λp ≤ 0.673, else ρ = min(1, (λp − 0.22)/λp²).
double rho(double b, double t, double fy, double ksigma)
{
    const double eps = std::sqrt(235.0 / fy);
    const double lambdaP = (b / t) / (28.4 * eps * std::sqrt(ksigma));
    if (lambdaP <= 0.673) return 1.0;
    return std::min(1.0, (lambdaP - 0.22) / (lambdaP * lambdaP));
}

}  // namespace zub::moment
