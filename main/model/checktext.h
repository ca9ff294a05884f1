// Pieces of the input-check texts: report markup of the "&" dialect and the Symbol-font
// signs, numbers as the check lines print them.
#pragma once

#include "common/numtext.h"

#include <cmath>
#include <string>

namespace checktext {

/// x as a subscript.
inline std::string Sub(const std::string& x) { return "#D" + x + "#d"; }
/// An italic reference.
inline std::string Ital(const std::string& x) { return "\\i " + x + "\\i0" + " "; }
/// Greater-or-equal, less-or-equal and square-root signs of the Symbol font.
inline const std::string GreaterEqual = "\xB3";
inline const std::string LessEqual = "\xA3";
inline const std::string SquareRoot = "\xD6";
/// The Symbol-font sign written between "\f3 " and "\f0 ".
inline std::string Symbol(const std::string& sign) { return "\\f3 " + sign + "\\f0 "; }
/// Smallest integer not below x, as text.
inline std::string Ceil(double x) { return std::to_string(static_cast<long long>(std::ceil(x))); }
/// One decimal ("%0.1f").
inline std::string Dec1(double x) { return zub::formatFixed(x, 1); }
/// No decimal ("%0.0f").
inline std::string Dec0(double x) { return zub::formatFixed(x, 0); }

}  // namespace checktext
