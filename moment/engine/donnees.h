// The reader of the moment interface file.
//
// Lines of the file: header lines begin with "*" ("*KEY=value" at fixed columns, keys
// without regard to case); value lines carry a record number in columns 1-4, a first
// value in columns 6-14 and a second value in columns 16-24. The file is read by the
// format's one reader (common/momentfile.h), which the program reads it with too;
// records 1..300 are kept in `input`, and the reader then transfers them into the
// working records, checking and deriving on the way, loads the language texts and
// opens the protocol.
#pragma once

#include "common/momentfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zub::moment {

/// Reads the data file `path`. `appdir` and `workdir` receive the directories of
/// "*APPDIR=" and "*WORKDIR=" (kept as written, "\" taken as "/"). Sets `flag` to 1 on
/// any failure, after writing a level-1 protocol line where one can be written.
void donnees(const std::string& path, std::string& appdir, std::string& workdir, std::int32_t& flag);

/// True while the reader reads the negative moment's mirrored data file ("negM.dat"),
/// whose forces are the caller's of the negative moment, mirrored.
bool readingMirroredData();

/// True while the reader reads the caller's data file, the first read of a call (the
/// later ones read the files of the passes, "negM.dat" and "MN.dat").
bool readingCallersFile();

/// The data file `path` as the reader finds it: the file of exactly that name, else the
/// one of its folder whose name matches without regard to case (the path as given when
/// there is none).
std::string dataFileAsNamed(const std::string& path);

/// The program directory of the current call, as the last read returned it: the
/// "*APPDIR=" of the data file, or the folder of the library when the file names none.
const std::string& applicationDirectory();

/// The folder of the loaded library: the program directory when the data file names
/// none, and where the tables delivered with the library lie.
std::string libraryFolder();

/// The value of record n (1..300): the second value when it is greater than 0, else
/// the first.
double rdat(int n);

/// `source` with the letters a-z replaced by A-Z, every other byte unchanged.
std::string upper(std::string_view source);

/// A number field of a value line: blanks are ignored, an all-blank field is 0, sign,
/// decimal point ("." or ",") and exponent optional. Nothing when it is not a number.
std::optional<double> numberField(std::string_view field);

/// The field that a one-column switch of the star lines sets ("*DESIGNPROC=" and so on).
std::int32_t& switchField(momentfile::Switch which);

/// A code: the first value of record n truncated toward zero; values beyond the
/// 32-bit range become the nearest 32-bit limit (so that every range check fails).
std::int32_t codeOf(int n);

}  // namespace zub::moment
