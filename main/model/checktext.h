// Pieces of the input-check texts: report markup of the "&" dialect and the Symbol-font
// signs, numbers as the check lines print them.
#pragma once

#include "mylib.h"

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
/// Above this magnitude a number is written by its digits that matter ("1e+29"), never
/// by thirty digits, and never cast to an integer it does not fit.
inline constexpr double ReadableLimit = 1e15;
/// Smallest integer not below x, as text.
inline std::string Ceil(double x)
{
    const double c = std::ceil(x);
    return std::abs(c) < ReadableLimit ? std::to_string(static_cast<long long>(c)) : zub::formatShortest(c);
}
/// Largest integer not above x, as text.
inline std::string Floor(double x)
{
    const double f = std::floor(x);
    return std::abs(f) < ReadableLimit ? std::to_string(static_cast<long long>(f)) : zub::formatShortest(f);
}
/// One decimal ("%0.1f"), with the screen's decimal sign: the user reads the figure
/// beside the fields he types it into.
inline std::string Dec1(double x)
{
    return WithScreenSeparator(std::abs(x) < ReadableLimit ? zub::formatFixed(x, 1) : zub::formatShortest(x));
}
/// A required least value as its field takes it, rounded up to the tenth (1.25 x 33 =
/// 41.25 gives 41.3): typed in, it clears the finding. The tolerance keeps a value that a
/// product leaves a hair above its tenth (2.2 x 22 = 48.400000000000006) at that tenth.
inline std::string AtLeastTenth(double x)
{
    return std::abs(x) < ReadableLimit ? WithScreenSeparator(zub::formatAtLeast(x, 1)) : Dec1(x);
}
/// A required greatest value, rounded down to the tenth.
inline std::string AtMostTenth(double x)
{
    return std::abs(x) < ReadableLimit ? WithScreenSeparator(zub::formatAtMost(x, 1)) : Dec1(x);
}
/// A value a finding holds against its bound, with the digits that show it on its side
/// of the bound (26.39 against 26.4, never "26.4 mm < 26.4 mm").
inline std::string Refused(double x, double bound)
{
    return WithScreenSeparator(zub::formatRefused(x, bound));
}
/// No decimal ("%0.0f").
inline std::string Dec0(double x) { return std::abs(x) < ReadableLimit ? zub::formatFixed(x, 0) : zub::formatShortest(x); }

}  // namespace checktext
