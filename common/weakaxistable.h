// The table of stiffness coefficients of columns connected on their weak axis: the
// moment library looks a joint up in it by the joint's number, and calculates no joint
// on a column's weak axis that it does not hold. The program's form asks it the same
// before it hands the joint over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zub::weakaxis {

/// Name of the table in the program directory. One line a joint: columns 1-3 the joint
/// number, 5-14 the coefficient of pass 1 (bolt group), 16-25 that of pass 2 (end
/// plate), in mm; lines beginning with ";" are comments.
inline constexpr const char* kWeakAxisTable = "WeakAxis.txt";

/// The joint number of the first three characters of the joint ID: blanks count as
/// nothing, an all-blank field is 0; nothing when the rest is not a whole number.
std::optional<int> jointNumber(std::string_view id3);

struct WeakAxisLookup {
    bool found = false;
    double k1 = 0.0;  //!< stiffness coefficient of pass 1 [mm]
    double k2 = 0.0;  //!< stiffness coefficient of pass 2 [mm]
    int badLine = 0;  //!< number of a line that cannot be read (0: none)
};

/// The coefficients of `joint` in the text of the table.
WeakAxisLookup lookUpWeakAxisStiffness(const std::string& tableText, int joint);

/// The joint numbers the table holds, in its order, up to its first line that cannot
/// be read (what a refusal offers); "-" for none.
std::string jointNumbersHeld(const std::string& tableText);

}  // namespace zub::weakaxis
