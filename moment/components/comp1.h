// Column web panel in shear, component 1: stiffness coefficient, shear resistance,
// the plastic moment of a column flange and the tension-field resistance of a slender
// welded panel.
#pragma once

#include <cstdint>

namespace zub::moment {

/// The component as the driver and the spring model call it, on the working records.
void comp1(double& beta, double& z, std::int32_t& flag);

/// Mpl,fc of one column flange with the web strip of height r and its root fillets
/// (a T section), into M [N mm].
void col_flange(double& M);

/// Vwc,Rd of a welded panel by the tension-field model into sorties(3403) [N].
void wpfc(double& z, double& beta, std::int32_t& flag);

/// Mpl,fc of the T section: flange b x tf, web strip r x tw with two fillets of radius r,
/// yield strength fy [N mm].
double flangePlasticMoment(double b, double tf, double tw, double r, double fy, double gammaM0,
                           double pi);

/// k1 = 0.38·Avc/(β·z) [mm]; -1.0 when β or z is 0.
double panelStiffness(double Avc, double beta, double z);

/// Vwp,Rd = 0.9·fy,w·Avc/(√3·γM0) [N].
double panelShearResistance(double fyw, double Avc, double gammaM0);

/// What the tension-field model finds, for the trace and for tests.
struct TensionField {
    double k = 0, ktau1 = 0, ktau4 = 0, tauCr = 0, lambda = 0, tauB = 0, sigmaBt = 0;
    double g = 0, T = 0, frame = 0, MKb = 0, MKy = 0, Vwc = 0;
};

/// The panel's data for the tension-field model [mm, N/mm², N mm].
struct WeldedPanel {
    double z = 0, d = 0, t = 0, fyw = 0, gammaM0 = 0, pi = 0;
    double b = 0, tf = 0;  //!< first column flange
    double bs = 0, ts = 0; //!< stiffeners
    double Mf1 = 0, Mf2 = 0, Mp = 0;  //!< plastic moments of the flanges and the plate
    bool endPlate = false;
};
TensionField tensionField(const WeldedPanel& p);

}  // namespace zub::moment
