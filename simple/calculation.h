// Resistances of the simple joints to Eurocode 3 (design code 1) and DIN 18800
// (design code 2): bolts in shear and bearing, gross, net and block shear, plate
// bending, fillet welds and the notched supported beam.
//
// Every routine records its values in section `CurrentSection` of the first-results
// file `Ini` and returns its result in N (-1 under another design code). Records show
// forces in kN, moments in kNm, areas in mm² or cm², moduli in cm³.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <string>
#include <string_view>
#include <vector>

namespace simple {

/// The symbol under which a note names the partial factor that a resistance applies:
/// Eurocode 3's own factor (`eurocodeSymbol`, "#Sg#DM0#d"), or DIN 18800's one factor,
/// which the note's factor block prints as "#Sg#DMDIN#d".
std::string GammaSymbol(std::string_view eurocodeSymbol);

/// What a bearing total multiplies: the one bolt's F_b,Rd of Eurocode 3, or the weakest
/// bolt's F_l,R,d of DIN 18800, which checks every bolt with its own distances.
std::string BoltBearingSymbol();

/// True when the bolt material is of `Grade` (10.9: fu = 1000, fy / fu = 0.9).
bool IsBoltGrade(const TMetalRec& Material, double Grade);

/// F_v,Rd of one bolt in one shear plane [N].
double BoltShearResistance(const TBolts& Bolts, zub::IniFile& Ini);

/// Bearing resistance of one bolt in a part of thickness t [N]. e1 end distance along
/// the force, e2 edge distance across it, p1 and p2 the pitches (10000: none).
double BoltBearingResistance(double e1, double e2, double p1, double p2, double d, double t,
                             double d0, double fub, double fu, double fy, zub::IniFile& Ini);

/// Bearing resistance of all bolts of a plate record [N].
double BearingResistance(const TPlateRec& Plate, zub::IniFile& Ini);

/// Shear resistance of the gross rectangle h x t [N]; `Reduced` for a plate that is
/// also bent (1.27 under Eurocode 3, 1.5 under DIN 18800).
double GrossShearResistance(bool Reduced, zub::IniFile& Ini, double h, double t, double fy);

/// Shear resistance of the rectangle h x t less n1 holes d0 [N].
double NetShearResistance(int n1, zub::IniFile& Ini, double h, double t, double fu, double d0);

/// Block shear with the effective shear length [N].
double BlockShearResistance(int n1, int Columns, zub::IniFile& Ini, double a1, double a2,
                            double a3, double Lv, double t, double d, double d0, double fy,
                            double fu);

/// Lever arm from the centroid of the bolt columns of `List` [mm]: x_g, or b - x_g.
double BoltGroupCentroid(const std::vector<double>& List, zub::IniFile& Ini, double b);

/// Shear force that an elastic plate h x t resists at the lever arm z [N]. The lever
/// arm is recorded with `zFormula`, the relation that gives it from the dimensions the
/// note prints ("z = e#D21#d").
double PlateBendingResistance(zub::IniFile& Ini, double h, double t, double z,
                              std::string_view zFormula, double fy);

/// The same with the buckling stress f_b in place of the yield strength: the stress
/// `fb` is recorded under its own name with its formula `fbFormula`, the grade's `fy`
/// beside it [N].
double PlateBucklingResistance(zub::IniFile& Ini, double h, double t, double z,
                               std::string_view zFormula, double fy, double fb,
                               std::string_view fbFormula);

/// Resistance of a fillet weld of throat a and length l with the strength f [N].
double WeldResistance(zub::IniFile& Ini, double a, double l, double f);

/// Shear resistance of the supported beam at its notch, g the gap from the supporting
/// face to the beam's end [N].
double NotchedSectionResistance(const TProfile& Profile, zub::IniFile& Ini, double g);

/// Distance in the supported beam's web from a bolt row to the edge left by a notch
/// (10000 when the notch leaves no edge there) [mm].
double NotchEdgeDistance(const TProfile& Profile, bool Bottom, double zc, double hp, double e);

/// Distances of the bolt group in the supported beam's web for its block shear [mm].
void BeamWebBoltDistances(const TProfile& Profile, const TPlateRec& Plate, double& e1t, double x,
                          double zc, double& e2, double& e1b, double& Lv);

}  // namespace simple
