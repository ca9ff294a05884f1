#include "checkrecord.h"

#include "variables.h"

#include "common/numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace simple {

std::string CheckNumber(double Value)
{
    if (!std::isfinite(Value))
        return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7E", Value);  // 8 significant digits
    if (std::fabs(Value) >= 1e8)
        return buf;
    return zub::formatFixed(std::strtod(buf, nullptr), 2);
}

void WriteCheckText(std::string_view Key, std::string_view Text, zub::IniFile& Ini)
{
    Ini.setValue(CurrentSection, Key, Text);
}

void WriteCheckValue(std::string_view Key, std::string_view Formula, std::string_view Unit,
                     zub::IniFile& Ini, double Value)
{
    std::string text(Formula);
    text += " = ";
    text += CheckNumber(Value);
    text += ' ';
    text += Unit;
    Ini.setValue(CurrentSection, Key, text);
}

void WriteCheckInt(std::string_view Key, std::string_view Formula, long long Value,
                   zub::IniFile& Ini)
{
    Ini.setValue(CurrentSection, Key, std::string(Formula) + " = " + std::to_string(Value));
}

void WriteCheckString(std::string_view Key, std::string_view Formula, std::string_view /*Unit*/,
                      zub::IniFile& Ini, std::string_view Text)
{
    Ini.setValue(CurrentSection, Key, std::string(Formula) + " = " + std::string(Text));
}

void KeepGoverningCheck(double Value)
{
    if (Value < GoverningResistance) {
        GoverningCheck = CurrentSection;
        GoverningResistance = Value;
    }
}

}  // namespace simple
