// Flange cleats: the leg on the column in bending (component 9) and the bolts of the
// leg on the beam in bearing and shear (components 10 to 15).
#pragma once

#include <cstdint>

namespace zub::moment {

/// The leg of the top flange cleat on the column flange (mm, N/mm²).
struct CleatLeg {
    double L1 = 0.0;   //!< L1, leg on the column measured from the back of the other leg [mm]
    double t1 = 0.0;   //!< t1, thickness of the leg on the column [mm]
    double t2 = 0.0;   //!< t2, thickness of the leg on the beam flange [mm]
    double r = 0.0;    //!< r, root radius of the cleat [mm]
    double ba = 0.0;   //!< b_a, length of the cleat across the beam flange [mm]
    double e = 0.0;    //!< e, bolt row to the free edge of the leg on the column [mm]
    double g = 0.0;    //!< g, gap between the beam end and the column flange [mm]
    double fy1 = 0.0;  //!< f_y1, yield strength of the leg on the column [N/mm²]
    double fy2 = 0.0;  //!< f_y2, yield strength of the leg on the beam [N/mm²]
    double dw = 0.0;   //!< d_w, washer diameter or across points of head and nut [mm]
};

/// Geometry of the cleat's T-stub.
struct CleatTStub {
    double leff = 0.0;    //!< l_eff = b_a/2 [mm]
    double mPrime = 0.0;  //!< m' = L1 − e − t2/2 [mm]
    double nPrime = 0.0;  //!< n' = min(e, 1.25 m') [mm]
    double ew = 0.0;      //!< e_w = d_w/4 [mm]
    bool smallGap = false;  //!< g ≤ 0.4 t1
    double m = 0.0;       //!< m of the T-stub [mm]
};

/// Resistance of the cleat's T-stub (N, N mm).
struct CleatResistance {
    double MplRd = 0.0;  //!< M_pl,Rd [N mm]
    double n = 0.0;      //!< n = min(1.25 m, e) [mm]
    double F1 = 0.0, F2 = 0.0, F3 = 0.0, FRd = 0.0;  //!< failure modes and the least [N]
};

CleatTStub cleatTStub(const CleatLeg& c);
/// k9 [mm].
double cleatStiffness(const CleatLeg& c, const CleatTStub& s);
/// The three failure modes with one bolt row of two bolts of B_t,Rd each.
CleatResistance cleatResistance(const CleatLeg& c, const CleatTStub& s, double BtRd,
                                double gammaM0, bool alternative);

/// A plate in bearing under the bolts of a cleat's leg on the beam.
struct BearingPlate {
    int n = 0;         //!< bolt rows of two bolts
    double pbar = 0.0; //!< p̄, mean pitch of the rows [mm] (0: not given)
    double end = 0.0;  //!< end distance towards the free end [mm]; used when `withEnd`
    bool withEnd = false;
    double t = 0.0;    //!< thickness of the plate in bearing [mm]
    double fu = 0.0;   //!< ultimate strength of the plate [N/mm²]
    double d = 0.0;    //!< bolt diameter [mm]
    double d0 = 0.0;   //!< hole diameter [mm]
    double fub = 0.0;  //!< ultimate strength of the bolts [N/mm²]
};

/// Stiffness factors and coefficient of bolts in bearing (form. J.47).
struct BearingStiffness {
    double kb1 = 0.0, kb2 = 0.0, kt = 0.0, kb = 0.0, ktlim = 0.0, k = 0.0;
};
/// Bearing resistance factors (ENV 1993-1-1 table 6.5.3).
struct BearingResistance {
    double endTerm = 0.0, pitchTerm = 0.0, boltTerm = 0.0, alpha = 0.0, FbRd = 0.0;
};

BearingStiffness bearingStiffness(const BearingPlate& p);
BearingResistance bearingResistance(const BearingPlate& p, double gammaMb);

/// Mean pitch p̄ of a cleat with n rows from its pitch records p(1..9).
double meanPitch(int n, const double p[9]);

/// Shear factor f of the bolt grade by its yield strength; `known` false for a
/// strength that names no grade (f = 0.5 then).
double shearFactor(double fyb, double tolerance, bool& known);

}  // namespace zub::moment

namespace zub::moment {

/// Bolts in shear of one cleat (components 11 and 14): n rows; the stiffness into
/// `ec3(stiffnessSlot)` and `sorties(stiffnessReport)`, the resistance into
/// `sprint(resistanceSlot)` and `sorties(resistanceReport)`; `sorties(2601)` := 1 for a
/// bolt grade not known, when `reportUnknownGrade`.
void boltsInShear(int n, int stiffnessSlot, int resistanceSlot, int stiffnessReport,
                  int resistanceReport, bool reportUnknownGrade);

}  // namespace zub::moment
