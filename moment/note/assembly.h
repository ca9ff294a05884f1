// Sections of the assembly chapter of the calculation note, written in turn by
// `out_assembl` for each moment-sign pass: how the component resistances and
// stiffnesses combine into the joint's moment resistance, stiffness, shear resistance,
// failure mode and rotation capacity.
//
// By the time the chapter runs, the column-side chapter has converted the report
// values in place (forces kN, moments kNm); the curve values `courbes` stay in N mm.
#pragma once

#include <string>
#include <vector>

namespace zub::moment {

class OutFile;

/// How the joint meets the column on its tension side, as the chapter tells it.
enum class AssemblyKind {
    EndPlate = 0,     //!< end-plate code set
    Welded = 1,       //!< no end plate; cleats other than code 1 on top
    FlangeCleat = 2,  //!< no end plate, top flange cleat of code 1
};

AssemblyKind assemblyKind();

/// The shares of one whole (fractions of the joint's, a zone's or a row's deformation)
/// as the whole percentages the note prints: together they make the percentage of
/// their sum (100 for the parts of one whole), not 99 or 101 as each share rounded on
/// its own can. Each share's 100 x share is cut to a whole percent, and the percents
/// still missing go one each to the largest remainders (on a tie to the larger share,
/// then to the earlier one). A share that was not worked out (not finite) counts 0.
std::vector<long long> sharePercents(const std::vector<double>& shares);

/// A component's resistance (kN) in an 11-character field with two decimals; "-" when
/// the component sets the row no limit (the engine's 1e15 N stand-in).
std::string resistanceText(double kN);

/// A rotational stiffness (kNm/rad) in an 11-character field with two decimals and its
/// unit; for a rigid joint the word of output text 548 in the field, and no unit.
std::string stiffnessText(double kNmPerRad);

/// Components and their shares of a joint without end plate, then its stiffness and
/// moment resistance.
void assemblyComponents(OutFile& note);
/// Bolt rows of an end-plate joint: each row's components and groups, the rows'
/// effective resistances and the moment resistance.
void assemblyRows(OutFile& note);
/// Under the moment resistance of the beam flange welds, at `level`: the formula of
/// MRdw and its inputs (throat, weld length, design strength, lever arm).
void weldMomentSources(OutFile& note, int level);
/// Stiffness of an end-plate joint: rows, equivalent lever arm, shares, stiffnesses.
void assemblyStiffness(OutFile& note);
/// Shear: welds, bolts in shear and bearing, the joint's shear resistance.
void assemblyShear(OutFile& note);
/// Failure mode (with the failure records of the results file), warnings and
/// rotation capacity.
void assemblyFailure(OutFile& note, OutFile& results);
/// Summary of the design values of the chosen design procedure.
void assemblySummary(OutFile& note);

/// The curve-text numbers of the failure records of this pass, in the order they are
/// written: the joint's governing component (400 + its code, 418 / 419 for the cleats
/// of code 3), after 397 when the bolt-row forces were limited.
std::vector<int> failureRecordNumbers();

}  // namespace zub::moment
