// The design forces at the node of a moment joint and its equilibrium, as the moment
// library takes them from a data file: the beams' shear and axial forces turned into the
// beam's axes, the forces that record 14 = 1 leaves out set by the configuration and by
// the node, and the three sums that must vanish. The library refuses a file whose sums
// do not, and the program's form refuses such a joint alike, by these functions.
//
//   R_N = N_c2 + V_b1 + V_b2 - N_c1      vertical forces
//   R_V = V_c1 + N_b2 + V_c2 - N_b1      horizontal forces
//   R_M = M_b1 - M_c1 - M_b2 + M_c2      moments
//
// The functions hold no unit: forces and moments come in one pair of units (kN and kNm
// as a data file gives them, or N and N mm), the residuals go out in it.
#pragma once

#include <cmath>

namespace zub::nodeforces {

/// The forces of one moment sign as a data file gives them (records 150..161, or
/// 250..261 of the negative moment), beam 1's and beam 2's in the beam's axes once
/// `intoBeamAxes` turned them.
struct Forces {
    double Mc1 = 0.0, Vc1 = 0.0, Nc1 = 0.0;  //!< column below the node
    double Mc2 = 0.0, Vc2 = 0.0, Nc2 = 0.0;  //!< column above the node
    double Mb1 = 0.0, Vb1 = 0.0, Nb1 = 0.0;  //!< beam 1
    double Mb2 = 0.0, Vb2 = 0.0, Nb2 = 0.0;  //!< beam 2
};

/// An inclination [rad] whose sine and cosine leave the forces as they are.
inline constexpr double kLevel = 1.0e-5;

/// The beams' shear and axial forces turned by the beam's inclination alpha [rad] into
/// its axes: V' = V cos(alpha) + N sin(alpha), N' = N cos(alpha) - V sin(alpha). Nothing
/// for a beam within `kLevel` of level.
inline void intoBeamAxes(Forces& f, double alpha)
{
    if (!(std::fabs(alpha) > kLevel))
        return;
    const double c = std::cos(alpha), s = std::sin(alpha);
    // Worked with the axial force reversed, N = -N_b, as the library holds it.
    const double V1 = f.Vb1, N1 = -f.Nb1, V2 = f.Vb2, N2 = -f.Nb2;
    f.Vb1 = V1 * c - N1 * s;
    f.Nb1 = -(V1 * s + N1 * c);
    f.Vb2 = V2 * c - N2 * s;
    f.Nb2 = -(V2 * s + N2 * c);
}

/// Record 14 = 1, the beams' forces and the upper column's given: M_b2 and V_c2 set by
/// the configuration (record 2; a negative one is the mirrored joint of the negative
/// moment), then M_c1 = M_b1 - M_b2 + M_c2, N_c1 = N_c2 + V_b1 + V_b2 and
/// V_c1 = N_b1 - N_b2 from the node.
inline void completeByConfiguration(Forces& f, int configuration)
{
    switch (configuration) {
    case 1:
        f.Mb2 = -0.5 * f.Mb1;
        f.Vc2 = 0.5 * f.Nb1;
        break;
    case 2: case 3: case 4: case 5:
        f.Mb2 = 0.0;
        f.Vc2 = 0.0;
        break;
    case -2: case -4:
        f.Mb2 = -f.Mb1;
        f.Vc2 = 0.0;
        break;
    default:
        break;
    }
    f.Mc1 = f.Mb1 - f.Mb2 + f.Mc2;
    f.Nc1 = f.Nc2 + f.Vb1 + f.Vb2;
    f.Vc1 = -f.Nb2 - -f.Nb1;
}

/// The sums of the node that must vanish, in the forces' units.
struct Residuals {
    double N = 0.0;  //!< R_N, vertical forces
    double V = 0.0;  //!< R_V, horizontal forces
    double M = 0.0;  //!< R_M, moments
};

inline Residuals residuals(const Forces& f)
{
    Residuals r;
    r.N = f.Nc2 + f.Vb1 + f.Vb2 - f.Nc1;
    r.V = f.Vc1 - -f.Nb2 + f.Vc2 + -f.Nb1;
    r.M = f.Mb1 - f.Mc1 - f.Mb2 + f.Mc2;
    return r;
}

/// True when a sum counts as out of balance: not below `limit` either way (the
/// library's kForceResidual and kMomentResidual of common/momentfile.h, in the forces'
/// units).
inline bool outOfBalance(double residual, double limit) { return std::fabs(residual) >= limit; }

}  // namespace zub::nodeforces
