// Adding one part to a section by the parallel-axis rule.
#include "engine/section.h"

namespace zub::moment {

// I  := I + I_i + (zc − z_i)²·A·A_i/(A + A_i)
// zc := (A·zc + A_i·z_i)/(A + A_i)
// A  := A + A_i
// An empty part added to an empty section changes nothing (no 0/0).
void sectio(double zi, double Ai, double Ii, double& zc, double& A, double& I)
{
    const double Asum = A + Ai;
    if (Asum == 0.0) {
        I += Ii;
        return;
    }
    I = I + Ii + (zc - zi) * (zc - zi) * A * Ai / Asum;
    zc = (A * zc + Ai * zi) / Asum;
    A = Asum;
}

}  // namespace zub::moment
