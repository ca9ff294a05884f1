// Design forces of the pass: turned into the beam's axes, checked for sign, completed
// from equilibrium and moved to the faces of the members.
//
// force: (1) Mc1 (2) Vc1 (3) Nc1 (4) Mc2 (5) Vc2 (6) Nc2 (7) Mb1 (8) Vb1 (9) Nb1 reversed
//        (10) Mb2 (11) Nb2 reversed (12) Vb2, in N mm and N.
#include "engine/protocol.h"
#include "common/momentfile.h"
#include "engine/steps.h"

#include <cmath>
#include <cstdlib>

namespace zub::moment {

namespace {
// Residuals of the equilibrium of the node that count as balanced.
constexpr double kForceResidual = momentfile::kForceResidual * 1000.0;       // N
constexpr double kMomentResidual = momentfile::kMomentResidual * 1000000.0;  // N mm
}  // namespace

bool deriveforces(std::int32_t& flag)
{
    const std::int32_t givenForces = general[gen::givenForces];
    const std::int32_t configuration = param(1);

    // 1. An inclined beam: its shear and axial forces into the beam's axes.
    const double alpha = general(91);
    if (std::fabs(alpha) > crsss(1)) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        const double V1 = force(8), N1 = force(9);
        force(8) = V1 * c - N1 * s;
        force(9) = V1 * s + N1 * c;
        const double V2 = force(12), N2 = force(11);
        force(12) = V2 * c - N2 * s;
        force(11) = V2 * s + N2 * c;
    }

    // 2. The iterative method works with a positive moment only; otherwise the beam
    //    moment must not be negative (the negative case has its own pass).
    if (general[gen::iterative] == 1) {
        general[gen::momentSign] = 1;
    } else if (force(7) < 0.0) {
        protocol::lineA(kLevelError, 670);
        protocol::lineA(kLevelError, 671);
        flag = 1;
    }

    // 3. All forces given at the node: the moment of the sign to be calculated is needed.
    if (givenForces == 2) {
        const std::int32_t sign = general[gen::momentSign];
        if (((sign == 1 || sign == 3) && force(7) == 0.0) || (sign == 2 && general(185) == 0.0)) {
            protocol::lineA(kLevelError, 676);
            protocol::lineA(kLevelError, 677);
            flag = 1;
        }
    }

    // 4. Second beam over the first; 0 when the first carries nothing.
    pan(1) = force(7) != 0.0 ? force(10) / force(7) : 0.0;
    pan(2) = force(8) != 0.0 ? force(12) / force(8) : 0.0;
    pan(3) = force(9) != 0.0 ? force(11) / force(9) : 0.0;

    // 5. Beam forces and the second column end given: the rest by configuration and
    //    from the equilibrium of the node.
    if (givenForces == 1) {
        switch (configuration) {
        case 1:
            force(10) = -0.5 * force(7);
            force(5) = -0.5 * force(9);
            break;
        case 2: case 3: case 4: case 5:
            force(10) = 0.0;
            force(5) = 0.0;
            break;
        case -2: case -4:
            force(10) = -force(7);
            force(5) = 0.0;
            break;
        default:
            break;
        }
        force(1) = force(7) - force(10) + force(4);
        force(3) = force(6) + force(8) + force(12);
        force(2) = force(11) - force(9);
    }

    // 6. Equilibrium of the node:
    //    R_N = Nc2 + Vb1 + Vb2 − Nc1, R_V = Vc1 − Nb2 + Vc2 + Nb1, R_M = Mb1 − Mc1 − Mb2 + Mc2.
    if (givenForces > 0) {
        const double RN = force(6) + force(8) + force(12) - force(3);
        const double RV = force(2) - force(11) + force(5) + force(9);
        const double RM = force(7) - force(1) - force(10) + force(4);
        if (std::fabs(RN) >= kForceResidual || std::fabs(RV) >= kForceResidual ||
            std::fabs(RM) >= kMomentResidual) {
            protocol::lineA(kLevelError, 602);
            protocol::lineA(kLevelError, general[gen::momentSign] == 2 ? 627 : 626);
            flag = 1;
            return false;
        }
    }

    // 7. All forces given at the node: the moments at the faces of the members.
    if (givenForces == 2) {
        charge(14) = force(1);
        charge(15) = force(4);
        const std::int32_t haunchCode = general[gen::haunchCode];
        double e1 = 0.0;  // from the node to the flange where Mc1 is taken [mm]
        if (haunchCode == 0) {
            // Column ends at the beam flanges, z = hb − (tf1 + tf2)/2 apart.
            const double z = poutre(1) - (poutre(6) + poutre(7)) / 2.0;
            e1 = 0.5 * z;
            force(1) -= 0.5 * force(2) * z;
            force(4) -= 0.5 * force(5) * z;
        } else if (haunchCode == 1 || haunchCode == 2) {
            // Lower column end at the haunch flange.
            e1 = 0.5 * poutre(1) + jaret(1) - jaret(4) / (2.0 * std::cos(jaret(9)));
            force(1) -= force(2) * e1;
            force(4) -= 0.5 * force(5) * (poutre(1) - poutre(7));
        }
        // Mc1 = Mc1,given − Vc1·e1: the note prints what the web stress takes.
        panelsources(20) = charge(14);
        panelsources(21) = force(2);
        panelsources(22) = e1;
        // Beam moments at the column flange's mid-plane, (hc − tfc)/2 from the column's
        // axis: Mb = Mb,given − Vb·(hc − tfc)/2. The note prints what they came from.
        const double hcf = colonne(1) - colonne(3);
        panelsources(15) = force(7);
        panelsources(16) = force(10);
        panelsources(17) = force(8);
        panelsources(18) = force(12);
        panelsources(19) = 0.5 * hcf;
        force(7) -= 0.5 * force(8) * hcf;
        if (std::abs(configuration) == 2 || std::abs(configuration) == 4)
            force(10) -= 0.5 * force(12) * hcf;
    }
    return true;
}

}  // namespace zub::moment
