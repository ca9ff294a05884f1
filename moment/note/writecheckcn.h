// The check of one load case in the moment-axial force chapter.
#pragma once

namespace zub::moment {

/// Writes the check block of one load case: its moment M [N mm], axial force N [N]
/// (positive in compression) and shear V [N] against the resistances chosen for it,
/// MjRd [N mm], NRd and VjRd [N], with the beam's Npl,Rd [N] deciding whether the
/// axial force is neglected.
void writecheckcn(double& M, double& N, double& V, double& MjRd, double& NRd, double& VjRd, double& NplRd);

}  // namespace zub::moment
