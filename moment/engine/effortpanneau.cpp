// Transformation parameter β of the column web panel (ENV 1993-1-1 J.3.2): the shear
// of the panel as a share of the force of the beam flanges, V_wp = β·Mb1/z.
#include "engine/steps.h"

#include <cmath>
#include <cstdlib>

namespace zub::moment {

namespace {

// β of the configuration alone: single-sided 1, double-sided (balanced) 0; a beam
// splice has no column web panel and takes 0.
double betaOfConfiguration(std::int32_t configuration)
{
    switch (std::abs(configuration)) {
    case 2: case 4: case 5: return 0.0;
    default: return 1.0;
    }
}

}  // namespace

void effortpanneau(double& beta, double& z)
{
    const std::int32_t givenForces = general[gen::givenForces];
    const std::int32_t configuration = param(1);
    const bool iterative = general[gen::iterative] == 1;
    const double Mb1 = force(7), Vc2 = force(5), Nb1 = force(9), Mb2 = force(10), Nb2 = force(11);

    bool set = false;
    if (givenForces == 1) {
        beta = std::fabs(1.0 - pan(1));  // β = |1 − Mb2/Mb1|
        set = true;
    } else if (givenForces == 0) {
        if (configuration == 1 || configuration == 3) {
            beta = 1.0;
            set = true;
        } else if (configuration == 2 || configuration == 4 || (configuration == 5 && iterative)) {
            beta = 0.0;
            set = true;
        }
    }
    // Given forces: the second beam's moment with the axial forces at the flange
    // centres, d = (h_b − t2)/2 from the beam axis, and the column shear over z:
    //   β = |1 − (Mb2 − d·Nb1 + d·Nb2 − Vc2·z)/Mb1|
    if ((givenForces == 1 || givenForces == 2) && Mb1 != 0.0) {
        const double d = (poutre(1) - poutre(7)) / 2.0;
        beta = std::fabs(1.0 - (Mb2 - d * Nb1 + d * Nb2 - Vc2 * z) / Mb1);
        set = true;
        // For the note, the axial forces with the sign they were given (the reader
        // keeps them reversed).
        panelsources(1) = Mb1;
        panelsources(2) = Mb2;
        panelsources(3) = -Nb1;
        panelsources(4) = -Nb2;
        panelsources(5) = Vc2;
        panelsources(6) = d;
        panelsources(7) = z;
    }
    // No rule applies (a mirrored configuration, a splice outside the iterative
    // method, given forces without Mb1): the configuration's own value, never one
    // left over from an earlier joint.
    if (!set) beta = betaOfConfiguration(configuration);
    if ((givenForces == 1 || givenForces == 2) && std::fabs(beta) < 0.001) beta = 0.0;

    sorties(2) = beta;
    sorties(2402) = beta;
}

}  // namespace zub::moment
