// The steps that the driver and the reader call, other than the reader itself.
//
// Each routine is implemented in a file of its own named after it. Routines that are
// not built yet have empty bodies in steps_pending.cpp; whoever builds one removes
// its stub there and adds its own file.
//
// Arguments are passed by reference as the routines exchange them: the lever arm z
// (mm), the web-panel parameter beta, the error flag (set to 1 by a failing step after
// it wrote its level-1 protocol line, never cleared within a call).
#pragma once

#include "engine/records.h"

#include <cstdint>
#include <string>

namespace zub::moment {

// --- Input checks, derived values and component switches (called by the reader, in
// this order, each under the reader's condition). A routine that returns bool answers
// whether the read goes on; false means the reader returns at once.

/// Code checks after the codes are converted; false when any code is out of range, or
/// the stiffener layout is not one of a joint of the file's haunch state.
bool checkcodes(std::int32_t& flag);
/// Weld throats of the beam to the end plate, defaults and minimum (record 8 = 1).
void derivewelds();
/// The frame's bracing (record 177): a code other than 1 or 2, or none, is taken as
/// braced; with `report` the protocol says so.
void derivebracing(bool report);
/// True when the reader took the frame as braced because the data file's record 177
/// is neither 1 nor 2 (missing included).
bool bracingTakenAsBraced();
/// Beam inclination, vertical dimensions, copies and defaults (record 3 != 0).
void derivebeam();
/// Column end distance and web slenderness (record 4 != 0); false when too slender.
bool checkcolumn(std::int32_t& flag);
/// Haunch angle (record 15 != 0).
void derivehaunch();
/// Bolt rows, plate reach, end-plate kind, distance to the column end (record 5 != 0).
void deriveendplate();
/// Bolt rows of the flange cleats.
void derivecleats();
/// Stiffener flags from the arrangement code (record 11 != 0).
void stiffenerflags();
/// Design forces: inclination, sign checks, ratios, completion, equilibrium, moments
/// at the faces; false when the forces are out of equilibrium.
bool deriveforces(std::int32_t& flag);
/// The end plate's first bolt row's distance from the centre of compression, D (the
/// beam's compression flange, or the haunch's); the rows below follow by the pitches.
double firstRowLever();
/// Tension-stiffener row count and the merged stiffener lists.
void stiffenerlists();
/// End-plate and flange-cleat rows whose holes lie in the weld of (or in) a column
/// stiffener: at the centre of compression, at d_s or of the column's list; false when
/// there is one.
bool checkstiffenerrows(std::int32_t& flag);
/// Welded column web panel (record 221 = 1); false when it is not allowed.
bool checkweldedpanel(std::int32_t& flag);
/// Component switches logique(1)..logique(20).
void componentswitches();

// --- Section properties.
void talphab(double& l1, double& l2, double& l3, double& alpha, double& o1, double& o2, double& o3);
void profil(double& h, double& b1, double& b2, double& t1, double& t2, double& tw, double& fy1,
            double& fy2, double& fyw, double& r, double& a1, double& a2, std::int32_t& code,
            double& gammaM0, std::int32_t& flag, double& MRd, double& I, double& A);
void axres(double& h, double& b1, double& b2, double& t1, double& t2, double& tw, double& fy1,
           double& fy2, double& fyw, double& r, double& a1, double& a2, std::int32_t& code,
           double& gammaM0, double& Nt, double& Nc);

// --- Lever arm and web-panel parameter.
void brasdelevier(double& z);
void effortpanneau(double& beta, double& z);

// --- Mirrored data of the negative pass and data of the interaction pass.
void revdata();
void newdata(const std::string& path, const std::string& workdir, std::int32_t& flag);
void mndata(const std::string& path, const std::string& workdir, std::int32_t& flag);

// --- Stages and assembly of a pass (models EC3 and DIN, non-iterative). Each ends
// with its protocol line (544, 545); the caller tests the flag afterwards.
/// Stiffness stage and the assembly of Sj,ini; sets psi (exponent of the curve).
void stiffnessstage(double& beta, double& z, double& psi, std::int32_t& flag);
/// Resistance stage and the assembly of MjRd; sets m (governing component).
void resistancestage(double& beta, double& z, std::int32_t& m, std::int32_t& flag);

// --- Basic components (stiffness or resistance, by logique(23) / logique(24)).
void comp1(double& beta, double& z, std::int32_t& flag);
void comp2(double& beta, double& z, std::int32_t& flag);
void comp3(double& beta);
void comp4(double& z, std::int32_t& flag);
void comp5(std::int32_t& flag);
void comp6();
void comp7(std::int32_t& flag);
void comp8();
void comp9(std::int32_t& flag);
void comp10(std::int32_t& flag);
void comp11();
void comp12(std::int32_t& flag);
void comp13(std::int32_t& flag);
void comp14();
void comp15(std::int32_t& flag);
void comp16();
void comp17();
void comp18(double& beta, double& z, std::int32_t& flag);
void comp19(std::int32_t& flag);
void comp20(std::int32_t& flag);

// --- Iterative spring model and interaction.
void preiteration(std::int32_t& flag);
void iteration(std::int32_t& flag);
void mncalculation(std::int32_t& flag);

// --- Final steps of a pass.
void weldsflange(double& z, std::int32_t& flag);
/// The joint's design values for the design procedure, from the assembled moment
/// resistance MjRd,0 and, where the flange welds were checked, their moment Mw,Rd:
/// MjRd (courbes(10)) and the elastic limit (courbes(5)). Every pass ends its resistance
/// here, whatever the connection and whether the file gives welds.
void designvalues();
void backingplates(double& p, double& d, std::int32_t& n, TrackedReals<3403>& s);
void shear(std::int32_t& flag);
void classification(std::int32_t& classResult, std::int32_t& flag);
void rotationcapacity(std::int32_t& m, std::int32_t& classResult, double& phiCd, std::int32_t& flag);
void curves(double& psi, double& phiCd, std::int32_t& flag);
void rec_mode(std::int32_t& m);

// --- Load-case checks of the interaction ("MN.OUT").
void check(const std::string& workdir, std::int32_t& flag);

/// The last guard of a pass before its results are written: each resistance the joint's
/// result rests on (each component's of the rows in tension, the bolts', the moment
/// resistance, the welds', the shear resistance and its parts) is a number above 0.
/// Where one is not, writes the check as the note labels it, its value and the records
/// it comes from, sets the error flag and gives false.
bool guardresistances(std::int32_t& flag);

}  // namespace zub::moment
