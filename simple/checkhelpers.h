// Steps shared by the check routines of the header plate, the fin plate and the web
// cleats.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <string>
#include <string_view>
#include <vector>

namespace simple {

/// Why the last check routine ran no check (set when it returns false).
extern std::string NotCheckedReason;

/// The joint's first connecting element when it is of `kind` (1 plate, 2 cleat);
/// otherwise null, with the reason in `NotCheckedReason`.
const TConnection* FirstConnection(const TJoint& Joint, int kind);

/// Starts a check: its section of the first-results file becomes `CurrentSection`
/// and is emptied.
void BeginCheck(std::string_view name, zub::IniFile& Ini);

/// Ends a check: its resistance F [N] recorded in kN as `Key` = `Formula` " = " value,
/// and kept when it governs the joint.
void RecordResistance(std::string_view Key, std::string_view Formula, zub::IniFile& Ini,
                      double F);

/// Bearing resistance of one bolt of an eccentric group to a vertical and to a
/// horizontal force [N].
struct TBoltBearing {
    double V = 0.0;
    double H = 0.0;
};

/// One bolt of `plate` (a fin plate, or a cleat leg on the beam) bearing on the plate
/// itself, in sections `vertical` and `horizontal`: the group's bearing resistance over
/// its number of bolts, recorded as B_Rd V and B_Rd H.
TBoltBearing PlateBoltBearing(const char* vertical, const char* horizontal,
                              const TPlateRec& plate, const TMemberRec& beam, zub::IniFile& Ini);
/// One bolt of `plate` bearing on the supported beam's web, whose end lies `e_b` [mm]
/// before the first bolt column, with the bolt group `z` [mm] below the beam's top.
TBoltBearing BeamWebBoltBearing(const TPlateRec& plate, const TMemberRec& beam, double z,
                                double e_b, zub::IniFile& Ini);

/// The supported beam's web at the bolts of `plate`: block shear (Eurocode 3 only, the
/// bolt group `xBolts` [mm] from the beam's end and `z` below its top), the notched
/// section (lever arm `gNotch` [mm]) of a notched beam, gross and net shear of the web,
/// each keeping its resistance when it governs.
void CheckSupportedBeamWeb(const TProfile& B, const TPlateRec& plate, double xBolts, double z,
                           double gNotch, zub::IniFile& Ini);

/// Bearing of `plate`'s bolts on the web of the supporting member, `columns` bolt columns
/// bearing on it [N]; a web with a beam on each side gives each joint half. Recorded in
/// section "SupportingMemberBearing", which the caller has begun.
double SupportingWebBearing(const TJoint& Joint, const TPlateRec& plate, int columns,
                            zub::IniFile& Ini);

/// Entry i of a distance list, 0 beyond its end.
double Entry(const std::vector<double>& list, int i);

/// Sum of entries first ... last of a distance list.
double SumEntries(const std::vector<double>& list, int first, int last);

/// Ends a joint's checks: the governing check's name and resistance in [MainResults].
void WriteMainResults(zub::IniFile& Ini);

/// A resistance divided by the stress coefficient f*; a group without a coefficient
/// (f* not above 0) gives the failure value -1.
double PerStressCoefficient(double resistance, double fstar);

}  // namespace simple
