// Section properties of I and H sections, plate classification and the resistances of
// a notched supported beam.
//
// A section is modelled as eight plates: the two flanges, the web, a spare plate for
// the plastic analysis, the root fillets of a rolled section and the web core within
// each flange (which carries only the difference of the web's and the flange's yield
// strength). Lengths mm, areas mm², second moments mm⁴, moments N mm, forces N;
// epsilon = sqrt(235 / fy).
#pragma once

#include "variables.h"

#include <array>

namespace simple {

/// One plate of the section model.
struct TSectionPlate {
    double z = 0.0;   //!< centroid above the underside of the lower flange [mm]
    double A = 0.0;   //!< area [mm²]
    double I = 0.0;   //!< own second moment about its centroid [mm⁴]
    double fy = 0.0;  //!< yield strength acting on it [N/mm²]
};

struct TSplitProfile {
    std::array<TSectionPlate, 8> plates;
    double hw = 0.0;  //!< clear web depth [mm]
};

/// Accumulated section: centroid, area and second moment about the centroid.
struct TSectionSum {
    double zc = 0.0;  //!< [mm]
    double A = 0.0;   //!< [mm²]
    double I = 0.0;   //!< [mm⁴]
};

struct TGrossSection {
    double I = 0.0;   //!< [mm⁴]
    double A = 0.0;   //!< [mm²]
    double Av = 0.0;  //!< shear area [mm²]
};

struct TEffectiveSection {
    double MRd = 0.0;  //!< design moment resistance [N mm]; -1 under another design code
    double I = 0.0;    //!< second moment of the (effective) section [mm⁴]
    double VRd = 0.0;  //!< design shear resistance [N]; -1 under another design code
    int Class = 1;     //!< cross-section class 1 to 4
};

/// Class 1 to 4 of a plate of slenderness c/t against the limits L1, L2, L3 times epsilon.
int PlateClass(int L1, int L2, int L3, double c, double t, double fy);

/// Effective width factor rho of a plate b x t under buckling factor k_sigma.
double EffectiveWidthFactor(double b, double t, double fy, double ksigma);

/// Buckling factor k_sigma of an internal plate under the stress ratio psi.
double BucklingFactor(double psi);

/// Adds a plate (zp, Ap, Ip) to an accumulated section.
void AddPlateProperties(TSectionSum& s, double zp, double Ap, double Ip);

/// The plate model of `P` (with its dimensions as given).
TSplitProfile SplitProfile(const TProfile& P);

/// Area, second moment and shear area of the whole section.
TGrossSection GrossSectionProperties(const TProfile& P);

/// Moment and shear resistance of the supported beam's notched section, bent with its
/// upper flange in compression.
TEffectiveSection EffectiveSectionProperties(const TProfile& P);

}  // namespace simple
