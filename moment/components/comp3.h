// Column web in transverse tension, component 3.
#pragma once

namespace zub::moment {

/// The component as the driver and the spring model call it, on the working records.
void comp3(double& beta);

/// twc,eff of the tensioned web for the web-plate code: in the stiffness, and in the
/// resistance, where plates of codes 1 and 2 count less on a web above 355 N/mm² [mm].
double tensionWebThicknessStiffness(double twc, int webPlateCode);
double tensionWebThicknessResistance(double twc, int webPlateCode, double fy);

/// Report position p of the row group i..j (i < j ≤ 10): sorties(840 + p), sorties(900 + p).
int groupReportPosition(int i, int j);

}  // namespace zub::moment
