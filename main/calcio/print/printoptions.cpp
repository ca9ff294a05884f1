#include "printoptions.h"

#include "common/ini.h"
#include "model/mylib.h"
#include "model/userpaths.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* Section = "PrintOptions";
constexpr const char* Keys[4] = {"MarginL", "MarginR", "MarginT", "MarginB"};
// Room the text must keep on the sheet [mm]; header and footer take 20 mm each. The
// narrowest text the pages hold: a line of the moment note, 80 Courier characters of
// 10 points (169 mm), stands whole; the header's cells and the footer's logo and
// version cells (15 + 80 mm) with the user's name and address beside them fit too.
constexpr double MinTextMm = 20.0;
constexpr double MinTextWidthMm = 170.0;
constexpr double PageWidthMm = 210.0, PageHeightMm = 297.0, HeaderFooterMm = 20.0;

double* Field(TPrintMargins& m, int i)
{
    double* fields[4] = {&m.MarginL, &m.MarginR, &m.MarginT, &m.MarginB};
    return fields[i];
}

// A real written with "." or ",", blanks around it allowed; nothing else.
bool ReadNumber(std::string text, double& value)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char* begin = text.c_str() + first;
    char* end = nullptr;
    value = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0' && std::isfinite(value);
}

}  // namespace

TPrintMargins ReadPrintMargins(const zub::IniFile& settings)
{
    TPrintMargins m;
    for (int i = 0; i < 4; ++i)
        if (auto text = settings.value(Section, Keys[i]))
            *Field(m, i) = StrToFloatSafe(*text);
    return m;
}

TPrintMargins LoadPrintMargins()
{
    zub::IniFile settings;
    settings.load(SettingsFilePath());
    return ReadPrintMargins(settings);
}

bool SavePrintMargins(const TPrintMargins& margins)
{
    const std::string path = SettingsFilePath();
    zub::IniFile settings;
    settings.load(path);  // a missing file starts empty
    TPrintMargins m = margins;
    for (int i = 0; i < 4; ++i)
        settings.setValue(Section, Keys[i], FloatToDotStr(*Field(m, i)));
    return settings.save(path);
}

TMarginCheck ParsePrintMargins(const std::array<std::string, 4>& texts, TPrintMargins& margins)
{
    TPrintMargins read;
    for (int i = 0; i < 4; ++i) {
        double value = 0;
        if (!ReadNumber(texts[i], value))
            return {TMarginError::NotNumber, i};
        if (value < 0)
            return {TMarginError::Negative, i};
        *Field(read, i) = value;
    }
    if (PageWidthMm - read.MarginL - read.MarginR < MinTextWidthMm)
        return {TMarginError::NoRoom, 0};
    if (PageHeightMm - read.MarginT - read.MarginB - 2 * HeaderFooterMm < MinTextMm)
        return {TMarginError::NoRoom, 2};
    margins = read;
    return {};
}

std::string MarginText(double mm)
{
    return FloatToDotStr(mm);
}
