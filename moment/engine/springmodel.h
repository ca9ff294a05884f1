// The iterative spring model of a joint: an upper and a lower compression spring at
// the beam flanges, one tension spring per bolt row and a shear spring for the column
// web panel, each with a force-deformation law kept as a polygon in `couress`.
//
//   spring 1      upper compression spring at levier(1), law 1
//   spring 2      lower compression spring at levier(2), law 2
//   spring c      bolt row r = c - 2 at levier(c), c = 3..n, law c   (n = ranboul(1))
//   spring n + 1  shear of the column web panel, law 13 (deformation in rad)
//
// The beam end is rigid: spring s deforms by u + Phi * levier(s). Compression springs
// carry negative forces, bolt rows tension only.
#pragma once

#include "engine/records.h"

#include <cstdint>

namespace zub::moment {

/// Largest number of bolt rows of the spring model and of its springs (with the panel).
inline constexpr int kSpringRows = 10;
inline constexpr int kSpringSlots = kSpringRows + 3;
/// Points of one law.
inline constexpr int kLawPoints = 120;
/// Law of the column web panel.
inline constexpr int kPanelLaw = 13;
/// Deformation of the plateau that ends a spring law [mm]; of the panel law [rad].
inline constexpr double kPlateauEnd = 400.0;
inline constexpr double kPanelPlateauEnd = 200.0;

// --- Inputs of the law builders in `zut`.

/// Fpla(m) = zut(m, 1, 21): resistance of component m for the spring being built [N].
inline double& Fpla(int m) { return zut(m, 1, 21); }
/// Fplagg(r) = zut(8400 + r): the cap of the law of bolt row r [N].
inline double& Fplagg(int r) { return zut(8400 + r); }

// --- Shapes of a law (record 17).

/// mu(F) = (1.5 |F| / Fpl)^2.7, 1 at the elastic limit 2/3 Fpl.
double curvatureFactor(double F, double Fpl);
/// Curved law: F / (E k) up to A = 2/3 Fpl, F mu(F) / (E k) above it [mm].
double curvedDeformation(double F, double Fpl, double k);
/// Tri-linear law: F / (E k) up to A, then A/(E k) + 7 (|F| - A)/(E k), signed like F [mm].
double trilinearDeformation(double F, double Fpl, double k);
/// Deformation of a bolt row at tension F: the sum over its components 3, 4, 5 and 6
/// in series, each with its own elastic limit 2/3 Fpla(m) and coefficient k_m [mm].
double rowDeformation(double F, const double Fpl[4], const double k[4], int shape);

// --- The laws (builders and look-ups).

/// Law 1, the upper compression spring, from Fpla(18), Fpla(19) and ec3(18).
void resscs();
/// Law 2, the lower compression spring, from Fpla(2), Fpla(7) and ec3(2).
void ressci();
/// Law c of bolt row c - 2, from Fpla(3..6), Fpla(8), the row's coefficients and its cap.
void resst(int c);
/// Component 1 for the lever arm dimpan(4), then law 13 of the web panel.
void pann(std::int32_t& flag);
/// Force F of law j at deformation d (laws 1..12); F unchanged for an empty law.
void courbdelta(double d, double& F, int j);
/// Deformation d of law j at force F (law 13); outside the law the step status becomes 2
/// and d is left unchanged.
void courbforce(double F, double& d, int j);

// --- State of a load-step analysis.

struct SpringState {
    int n = 0;                       //!< springs 1..n (compression and bolt rows); n + 1 the panel
    Reals<kSpringSlots> dcum;        //!< cumulated deformation [mm; slot n + 1 rad]
    Reals<kSpringSlots> Fress;       //!< spring force [N]; slot n + 1 the panel's shear force
    Reals<kSpringSlots> Kt;          //!< tangent stiffness [N/mm]
    Reals<kSpringSlots> dD;          //!< increments of the last solution [mm]
    Reals<kSpringSlots> dcumStart;   //!< deformations at the start of the step [mm]
    Reals<kSpringSlots> FressStart;  //!< forces at the start of the step [N]
    double Phicum = 0.0;             //!< rotation of the beam end [rad]
    double PhicumStart = 0.0;
    double gamma = 0.0;              //!< shear deformation of the panel [rad]
    double gammaStart = 0.0;
    double phit = 0.0;               //!< rotation of the joint, Phicum + gamma [rad]
    double Mint = 0.0, Nint = 0.0;   //!< internal moment [N mm] and axial force [N]
    Reals<kSpringRows> Fe8;          //!< 2/3 of the row's beam-web resistance [N]
    Ints<kSpringRows> H;             //!< governing component of the row's cap (3, 4, 5, 8)
    int governFirst[4] = {0, 0, 0, 0};  //!< first row of the governing group of 3, 4, 5, 8
    int governLast[4] = {0, 0, 0, 0};   //!< last row of it
};

/// The force-weighted lever arm of the springs into dimpan(4), then the panel law.
void posame(SpringState& s, std::int32_t& flag);
/// Lever arm, then the panel's shear force Fress(n+1) and deformation dcum(n+1) = gamma.
void rotame(SpringState& s, std::int32_t& flag);
/// Lever arm, then components 2, 18, 4 and 3 for the transformation parameters of the
/// current forces, and the laws they change.
void influ(SpringState& s, std::int32_t& flag);
/// The row-group check of a load step: caps the rows of the group that first reaches
/// its resistance within the step at the forces they have at that moment.
void rowgroupcheck(SpringState& s);

/// What the last analysis did, for the trace and the benchmark.
struct IterationSummary {
    int loadSteps = 0;          //!< load steps started (the first step included)
    int acceptedSteps = 0;      //!< load steps accepted
    int iterations = 0;         //!< equilibrium iterations over all steps
    double lambda = 0.0;        //!< load factor reached
    double M = 0.0;             //!< moment reached [N mm]
    double N = 0.0;             //!< axial force reached [N]
    double phit = 0.0;          //!< rotation reached [rad]
    double phitFirst = 0.0;     //!< rotation after the first step [rad]
    Reals<kSpringSlots> FressFirst;  //!< spring forces after the first step [N]
    Reals<kSpringSlots> FressLast;   //!< spring forces of the last accepted step [N]
};
extern IterationSummary iterationSummary;

/// Equilibrium iterations of one load step before the analysis gives up.
inline constexpr int kMaxEquilibriumIterations = 200;
/// Load steps of one analysis before it gives up (the load grows by the increment of
/// record 180 per accepted step, so a joint that never collapses would not end).
inline constexpr int kMaxLoadSteps = 20000;
/// Deformation of a spring that ends the analysis [mm].
inline constexpr double kMaxSpringDeformation = 150.0;

}  // namespace zub::moment
