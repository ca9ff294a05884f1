// Column web in transverse compression, component 2 (and component 18, the same web at
// the beam's second flange for the spring model).
#pragma once

#include <cstdint>

namespace zub::moment {

/// The component as the driver and the spring model call it, on the working records.
void comp2(double& beta, double& z, std::int32_t& flag);
void comp18(double& beta, double& z, std::int32_t& flag);

/// Effective widths of the compressed web: b1, b2 (end plate only, else 0) and beff [mm].
struct CompressionWidth {
    double b1 = 0, b2 = 0, beff = 0;
    bool endPlate = false;  //!< case P: b1 and b2 are reported
};
CompressionWidth compressionWidth();

/// twc,eff of the compressed web for the supplementary web-plate code [mm].
double compressionWebThickness(double twc, int webPlateCode);

/// The web slenderness λp = 0.93·√(beff·dwc·fy/(E·t²)) and ρ = (λp − 0.22)/λp².
double webSlenderness(double beff, double dwc, double fy, double t);
double bucklingFactor(double lambdaP);

/// The settled kwc of the resistance: the mean of the previous value and the Annex J
/// value 1.25 − 0.5·σcom,Ed/fy, bounded to 0.75..1.0.
double nextKwc(double kwc, double sigma, double fy);

/// Iterations of the kwc loop before it stops with a warning.
inline constexpr int kMaxKwcIterations = 100;

}  // namespace zub::moment
