#include "checkrecord.h"

#include "variables.h"

#include "common/numtext.h"

#include <cmath>
#include <charconv>

namespace simple {

std::string CheckNumber(double Value)
{
    if (!std::isfinite(Value))
        return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    // Locale-free conversions: a host program may have switched the C locale.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, Value,
                                         std::chars_format::scientific, 7);  // 8 digits
    if (ec != std::errc())
        return "*";
    if (std::fabs(Value) >= 1e8) {
        for (char* c = buf; c != end; ++c)
            if (*c == 'e')
                *c = 'E';
        return std::string(buf, end);
    }
    double rounded = Value;
    std::from_chars(buf, end, rounded);
    return zub::formatFixed(rounded, 2);
}

void WriteCheckText(std::string_view Key, std::string_view Text, zub::IniFile& Ini)
{
    Ini.setValue(CurrentSection, Key, Text);
}

void WriteCheckValue(std::string_view Key, std::string_view Formula, std::string_view Unit,
                     zub::IniFile& Ini, double Value)
{
    std::string text;
    text.reserve(Formula.size() + Unit.size() + 24);
    text += Formula;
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
