// Column connected on its weak axis (component 20): the web's plastic mechanisms and
// the table of stiffness coefficients.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zub::moment {

/// Name of the table of stiffness coefficients in the program directory. One line a
/// joint: columns 1-3 the joint number, 5-14 the coefficient of pass 1 (bolt group),
/// 16-25 that of pass 2 (end plate), in mm; lines beginning with ";" are comments.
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

/// The column web and the end plate (mm, N/mm²).
struct WeakAxisWeb {
    double h = 0.0, tf = 0.0, tw = 0.0, r = 0.0;  //!< column depth, flange, web, root radius [mm]
    double fy = 0.0;                              //!< f_y of the web [N/mm²]
    double hp = 0.0, e1 = 0.0;                    //!< end-plate depth, first bolt row [mm]
    double dw = 0.0;                              //!< across points of head and nut [mm]
};

struct WeakAxisMechanisms {
    bool valid = true;  //!< false when the loaded area is as wide as the web or wider
    double N1 = 0.0, N2 = 0.0, N3 = 0.0, F = 0.0;  //!< [N]
};

/// The mechanisms of the web under a loaded area b1 × c1 [mm].
WeakAxisMechanisms weakAxisMechanisms(const WeakAxisWeb& w, double b1, double c1, double pi);

}  // namespace zub::moment
