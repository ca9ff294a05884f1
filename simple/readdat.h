// Reader of the simple interface file: the joints of the file walked section by section
// into the library's records.
//
// Every value is read through the one reader of the simple file (common/simplefile.h),
// which the main program's start, its import and its write-back read callers' files
// through too: the text rules (a byte order mark, CR LF, LF or a CR alone ending a line),
// the value rules (a value up to its first "!", an integer cut before its first blank,
// "," or "." as the decimal separator) and each key's default, bound and what it must be
// come from there.
//
// Bad input never stops the reading: every value that cannot be read and every data
// error becomes a level-1 protocol line, and the reader reports failure at the end. A
// number beyond what any steel joint has (common/jointbounds.h) is such a data error;
// members' end coordinates are bounded by their differences, which is all the library
// uses of them.
#pragma once

#include "variables.h"

#include "common/jointbounds.h"

#include <string>
#include <string_view>
#include <vector>

namespace simple {

/// Largest number of bolt rows or columns of one part that the reader accepts.
inline constexpr int MaxBoltLines = zub::bounds::kMaxBoltLines;

/// Reads `DataFile` into `Joints` and the library-wide values. False when a data
/// error or an unreadable value was found (each written into the open protocol, in the
/// language of the file's screen: its texts are taken from `languageFolder` and stay
/// loaded in `ScreenTexts`; none when the folder is empty).
bool ReadDataFile(const std::string& DataFile, const std::string& languageFolder = {});

/// Writes a level-1 protocol line and makes the reading fail.
void DataError(std::string_view Message);

/// Entries 0 ... n of `List` in reverse order (n being its last index to turn).
void ReverseList(std::vector<double>& List, int n);

/// Effective length of the plate's weld on the supported beam's web [mm]: the plate's
/// depth, cut by the flanges (root radii or web welds) and the notches. `z` is the
/// plate centre's offset below the beam's mid-depth.
double WeldLength(const TProfile& P, const TConnection& C);

}  // namespace simple
