// Longitudinal normal stresses in the column web and flange, and the reduction factor
// for the interaction of the column web with the web panel's shear.
#pragma once

#include <cstdint>

namespace zub::moment {

/// Stresses into `contr` (N/mm², compression positive): (1) bending at the extreme fibre,
/// (2) axial, (3) at the centre of the flange, (5) at the root of the web, (3) and (5)
/// kept within 0 and fy. z lever arm [mm], F force in the flange [N]; component 2 is the
/// compression zone at the first beam flange, 4 the other side. An error of the column's
/// section properties sets the flag.
void contraintesnormales(double& z, double& F, double& fy, std::int32_t& component,
                         std::int32_t& flag);

/// The stresses at the flange centre and at the web root from the extreme-fibre and the
/// axial stress, each kept within 0 and fy: {contr(3), contr(5)}.
struct FlangeWebStress {
  double flange = 0;  //!< σ at the centre of the flange [N/mm²]
  double webRoot = 0;  //!< σcom,Ed at the root of the web [N/mm²]
};
FlangeWebStress flangeWebStress(double bending, double axial, double h, double tfc, double s,
                                double fy);

/// omega for the web-panel parameter beta and the effective width beff [mm].
void calrho(double& beta, double& beff, double& omega);

/// omega from beta, with x = beff·twc/Avc.
double omegaFactor(double beta, double beff, double twc, double Avc);

}  // namespace zub::moment
