// A moment data file that another program handed over, as the program takes it in: the
// file is read by the one reader of the format, which the moment library reads it with
// too (common/momentfile.h). From here the program refuses what the library refuses, in
// the library's own words; tells what of a file it cannot hold, in words, with what the
// form calculates instead; and writes back into the caller's file only what the joint
// changed.
#pragma once

#include "common/calclibs.h"
#include "common/momentfile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the moment library makes of a data file: why it refuses it (the error lines of
/// its protocol; empty when it calculates the file to its end), the design moment
/// resistance M_j,Rd [kNm] and the shear resistance V_j,Rd [kN] of each moment sign it
/// calculated (positive, negative).
struct TMomentLibraryRun {
    std::vector<std::string> refusal;
    std::optional<double> mjRd[2];
    std::optional<double> vjRd[2];
    std::optional<double> sjIni[2];   //!< [kNm/rad]
};

/// The moment library's calculation of the data file `bytes`, handed over as `path`:
/// the library itself calculates a copy of the file in a folder of its own (the copy's
/// directory lines naming that folder and the program's), and a line that names the
/// copy names `path` instead. Nothing refused when the library is not loaded.
TMomentLibraryRun RunMomentLibrary(const std::string& path, const std::string& bytes);

/// The throat that the flange welds of the data file `bytes` need under plastic global
/// analysis, as the moment library works it out of the joint's resistance M_j,Rd,0 on a
/// copy of the file in a folder of its own (a given throat short of it not refused)
/// [mm], with the required throat whose throats at the tenth, typed, the library takes
/// (`zub::MomentLibrary::FlangeThroats`); nothing where the library works none out or is
/// not loaded.
std::optional<zub::MomentLibrary::FlangeThroats> MomentFlangeThroat(const std::string& bytes);

/// Why the moment library refuses the data file: `RunMomentLibrary(path, bytes).refusal`.
std::vector<std::string> MomentFileRefusal(const std::string& path, const std::string& bytes);

/// A name that a moment file gives, and the line it stands in ("*JOINT_ID="; empty
/// where the name is that of the file).
struct TMomentName {
    std::string name;
    std::string line;
};

/// The names a moment file gives its project and its joint, as the start takes them: the
/// project's from "*Project=", the joint's ID from "*JOINT_ID=", else from the joint's
/// name ("*JOINT="). A line that is missing or names nothing gives way to `stem`, the
/// name of the file without its extension (so that a file in the library's own form,
/// which has neither "*Project=" nor "*JOINT_ID=", makes a project of its own, named as
/// the file).
TMomentName MomentProjectName(const zub::momentfile::DataFile& file, const std::string& stem);
TMomentName MomentJointId(const zub::momentfile::DataFile& file, const std::string& stem);

/// True when the file gives flange cleats (a top or a bottom cleat, records 6 and 7):
/// the program holds none and calculates no joint with them.
bool GivesFlangeCleats(const zub::momentfile::DataFile& file);

/// A value that the library reads from the caller's file and that the joint, as the
/// program holds it, gives otherwise: in words, where it stands, the caller's value as
/// the library takes it and the value the form calculates with.
struct TMomentNotHeld {
    std::string what;    //!< "haunch weld throat", "design model"
    std::string where;   //!< "record 170", "*MODEL="
    std::string handed;  //!< "6 mm"; "none" for a record the file does not give
    std::string held;    //!< "0 mm", as the library takes a record the program leaves out
};

/// What the library reads differently from `written`, the file the program writes of
/// the joint it took in, than from `handed`, the caller's file: the codes, the records
/// of every component whose code is set in either file, the forces the library uses
/// under the file's codes and moment sign, the partial factors, the switches and the
/// model of the star lines. A record one file leaves out counts as the library takes it
/// (0, the partial factor's value, the first flange's for the second); values are equal
/// where they are at the two decimals that the program writes, and a column force that
/// both files give through the node's equilibrium is equal within the library's own
/// residual. A record the library does not read goes back as the caller wrote it and is
/// never lost.
std::vector<TMomentNotHeld> MomentRecordsNotKept(const zub::momentfile::DataFile& handed,
                                                 const zub::momentfile::DataFile& written);

/// What the caller's file gives that the library reads and calculates nothing with, which
/// the form then does not hold either: a key or a record given on several lines (`what`:
/// how many), each line's value and the one calculated with (`handed`: "DIN, EC3",
/// `held`: "EC3"); a force
/// of a moment sign that the file's moment sign leaves out, given above 0 (`handed`: the
/// force, `held`: the moment sign).
struct TMomentUnused {
    std::vector<TMomentNotHeld> repeated;
    std::vector<TMomentNotHeld> forces;
    /// A name or title longer than the library reads it: `where` the key ("*JOINT="),
    /// `handed` its length in characters, `held` the part read ("60" characters of it).
    std::vector<TMomentNotHeld> cut;
    /// A value line out of the columns of a record (zub::momentfile::inItsColumns):
    /// `what` the line as the protocol shows it, `where` its number, `handed` the record
    /// it is read as, in words ("17 (spring-law variant)"), `held` its value; `handed`
    /// empty where it gives no record the library reads.
    std::vector<TMomentNotHeld> misplaced;
};
TMomentUnused MomentValuesUnused(std::string_view handed);

/// What the joint and, meanwhile, the caller changed both, to values of their own: each
/// record and each star line of a key in which `now` (the file written of the joint now)
/// differs from `taken` (written of it when it was taken in), `meanwhile` (the caller's
/// file as it is now) differs from `handed` (as it was handed over), and the two new
/// values differ. In words, where it stands, the file's value now (`handed`) and the
/// joint's (`held`).
std::vector<TMomentNotHeld> MomentChangedByBoth(std::string_view handed, std::string_view meanwhile,
                                                std::string_view taken, std::string_view now);

/// The caller's file `handed` with what the joint changed since it was taken in
/// (zub::momentfile::writtenBack, the moment file's one writer of a handed file).
inline std::string MomentFileWrittenBack(std::string_view handed, std::string_view taken, std::string_view now)
{
    return zub::momentfile::writtenBack(handed, taken, now);
}
