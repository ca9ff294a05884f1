// Reader of the simple interface file.
//
// The file is an INI text written by the main program before each calculation. A value
// is read up to its first "!" (the rest is a comment); texts keep their blanks, an
// integer is cut before its first blank, a number takes "," or "." as its decimal
// separator ("" and "-" read 0), a list is split at every "," without trimming its
// items. A missing key takes its default.
//
// Bad input never stops the reading: every value that cannot be read and every data
// error becomes a level-1 protocol line, and the reader reports failure at the end. A
// number beyond what any steel joint has (common/jointbounds.h) is such a data error.
// Each key's default, bound and need to be positive come from the table of the file's
// keys (common/simplefile.h) that the main program reads callers' files through too;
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
/// error or an unreadable value was found (each written into the open protocol).
bool ReadDataFile(const std::string& DataFile);

/// Writes a level-1 protocol line and makes the reading fail.
void DataError(std::string_view Message);

/// Entries 0 ... n of `List` in reverse order (n being its last index to turn).
void ReverseList(std::vector<double>& List, int n);

/// Effective length of the plate's weld on the supported beam's web [mm]: the plate's
/// depth, cut by the flanges (root radii or web welds) and the notches. `z` is the
/// plate centre's offset below the beam's mid-depth.
double WeldLength(const TProfile& P, const TConnection& C);

}  // namespace simple
