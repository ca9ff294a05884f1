// The assembly of a joint from its components' stiffnesses and resistances
// (component method): what the two stages of a pass compute once the components have
// stored their values. Kept apart from the stages, which only run the components, so
// that each formula can be checked on values set by hand.
#pragma once

#include "engine/records.h"

#include <cstdint>

namespace zub::moment {

/// Bolt rows an end-plate joint can have (a first distance and nine pitches).
inline constexpr int kMaxBoltRows = 10;

/// h_r and k_eff,r of the bolt rows, computed in the stiffness stage and used by the
/// resistance stage of the same pass. Cleared at the start of every call.
struct BoltRowValues {
    Reals<kMaxBoltRows> h;     //!< h_r, lever arm of row r from the centre of compression [mm]
    Reals<kMaxBoltRows> keff;  //!< k_eff,r, effective stiffness coefficient of row r [mm]
};
extern BoltRowValues boltrows;

/// h_r: h_1 = h_b - t1/2 + e_p - e_1 (with a haunch h_b + h_h - t_h/(2 cos theta) + e_p - e_1),
/// h_r = h_(r-1) - p_(r-1) [mm].
double leverArmOfRow(int r);

/// The rows an end-plate joint assembles: param(2), kept within 0..kMaxBoltRows.
int tensionRows();

/// Result of the stiffness assembly.
struct Stiffness {
    double SjIni = 0.0;  //!< Sj,ini, initial rotational stiffness [kNm/rad]
    double eta = 0.0;    //!< eta, stiffness modification factor
    double psi = 0.0;    //!< psi, exponent of the non-linear curve
};

/// Joint without end plate: flexibilities, shares and Sj,ini = E z^2 / S1 from ec3(1..21);
/// Sj,ini = kRigidJoint when no switched-on component deforms (S1 = 0).
void stiffnessWithoutEndPlate(double z, Stiffness& s);

/// End-plate joint, rows: k_eff,r, h_r, their shares, z_eq (into z) and k_eq.
/// False (after a level-1 protocol line and the flag) when a row or the joint has no stiffness.
bool rowStiffnesses(double& z, std::int32_t& flag);

/// End-plate joint, joint: S1 = 1/k_1 + 1/k_2 + 1/k_21 + 1/k_eq, shares, Sj,ini = E z_eq^2 / S1.
void jointStiffness(Stiffness& s);

/// courbes(1), (2), (3), (8) and the report values 107..109.
void storeStiffness(const Stiffness& s);

/// Joint without end plate: F_Rd, the least of 1e10 and sprint(22..42) [N].
double leastResistance();

/// The row x limiting the rows below by the 1.9 Bt,Rd rule (0: none) and its lever arm.
struct RowLimit {
    int x = 0;
    double hx = 0.0;  //!< [mm]
};

/// End-plate joint: candidates and force F_r of bolt row r (after the components ran
/// for it). False when F_r is not above the tolerance crsss: the rows end before r.
bool rowResistance(int r, RowLimit& limit);

/// Presets of the row loop: every candidate and row force 1e10.
void presetRowResistances();

/// After the row loop: forces of unused rows 0, report values, MjRd = sum F_r h_r [N mm].
double momentOfRows();

/// courbes(5), (6) and the report values 110, 111.
void storeMoment(double MjRd);

}  // namespace zub::moment
