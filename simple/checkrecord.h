// Records of a check in the joint's first-results file, and the governing result.
//
// Each check owns one section of the file (named after the check, set in
// `CurrentSection`); a key holds the quantity's formula in the report markup, " = ",
// the number and its unit. The note writers read these records back, so a value in a
// note is always the one the check recorded.
#pragma once

#include "common/ini.h"

#include <string>
#include <string_view>

namespace simple {

/// Key = Text.
void WriteCheckText(std::string_view Key, std::string_view Text, zub::IniFile& Ini);
/// Key = Formula " = " number (two decimals) " " Unit.
void WriteCheckValue(std::string_view Key, std::string_view Formula, std::string_view Unit,
                     zub::IniFile& Ini, double Value);
/// Key = Formula " = " integer.
void WriteCheckInt(std::string_view Key, std::string_view Formula, long long Value,
                   zub::IniFile& Ini);
/// Key = Formula " = " Text (the unit is not used: callers put it into the text).
void WriteCheckString(std::string_view Key, std::string_view Formula, std::string_view Unit,
                      zub::IniFile& Ini, std::string_view Text);

/// The number as the records show it: rounded to 8 significant digits, then two
/// decimals; beyond eight integer digits in exponent form.
std::string CheckNumber(double Value);

/// Keeps `Value` as the joint's governing resistance when it is strictly smaller than
/// the one held (of equal resistances the earlier check governs).
void KeepGoverningCheck(double Value);

}  // namespace simple
