// Line forms shared by the sections of the input echo.
//
// The echo repeats each input value on a line of its own: the label with its dot
// leader, the colon at column 65, the value in an 11-character field (columns 67 to
// 77) and the unit. A label too long for one line is split: its first part stands
// alone, the second part follows indented by three more blanks with the colon in the
// same column. Every line of the echo is at level 3.
#pragma once

#include <string>
#include <string_view>

namespace zub::moment {

class OutFile;

/// Level of every line of the input echo.
inline constexpr int kEchoLevel = 3;

// Units of the echo, as the note prints them (Windows-1252).
inline constexpr const char* kUnitMm = "mm";
inline constexpr const char* kUnitMm2 = "mm\xB2";
inline constexpr const char* kUnitCm2 = "cm\xB2";
inline constexpr const char* kUnitCm4 = "cm4";
inline constexpr const char* kUnitStress = "N/mm\xB2";
inline constexpr const char* kUnitDegree = "\xB0";
inline constexpr const char* kUnitMoment = "kNm";
inline constexpr const char* kUnitForce = "kN";

/// The spacer line (text 1) at level 3.
void echoSpacer(OutFile& note);

/// A heading of the echo: the style tag, then the pieces.
void echoHeading(OutFile& note, std::string_view tag, std::string_view text,
                 std::string_view more = {});

/// Value line: label text n, dot leader, colon at column 65, the value with two
/// decimals, the unit (none when empty).
void echoValue(OutFile& note, int text, double value, std::string_view unit);

/// The same with a built label.
void echoValueLabel(OutFile& note, std::string_view label, double value, std::string_view unit);

/// Split label: text `head` alone, then the value line of text `sub` indented by three
/// more blanks, its colon still at column 65.
void echoSubValue(OutFile& note, int head, int sub, double value, std::string_view unit);

/// A text alone on a line, indented by three blanks.
void echoText(OutFile& note, int text);

/// Label of the pitch between bolt rows i and i + 1: text `first`, i, text `second`,
/// i + 1, single blanks between, at most 80 characters.
std::string pitchLabel(int first, int second, int i);

/// A text field of the data file as stored, fit for a note line: bytes that the
/// reader never filled (zero) read as blanks, trailing blanks go, and "\", "{", "}"
/// are escaped so that the name prints as typed once the note is rich text.
std::string storedText(std::string_view stored);

/// A value truncated toward zero to a whole number, held within +-1e9 so that a wild
/// value prints as asterisks rather than overflowing.
long long truncated(double value);

/// A whole number in a field of two characters, without its leading blanks.
std::string shortNumber(long long value);

}  // namespace zub::moment
