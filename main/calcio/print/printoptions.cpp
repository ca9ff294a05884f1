/*
 * Reads the page margins from the settings file's [PrintOptions] section, writes them back there,
 * and checks the four margins typed into the page set-up before they are taken. The same index, 0
 * left, 1 right, 2 top, 3 bottom, picks the key, the field (through `Field`) and the
 * `TMarginCheck::field` at fault.
 */
#include "printoptions.h"

#include "common/ini.h"
#include "model/mylib.h"
#include "model/settingsfile.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* Section = "PrintOptions";
// The key order must match the field order in `Field`, since both are picked by the same index.
constexpr const char* Keys[4] = {"MarginL", "MarginR", "MarginT", "MarginB"};
// Room the text must keep on the sheet [mm]: header and footer take 20 mm each above
// and below it, and its width holds the notes' lines at a readable size.
constexpr double MinTextMm = 20.0;
// NoteLineMm is 90 × 0.6 × 10 × 25.4 / 72 = 190.5 mm; at 7 of 10 pt this gives 133.35 mm, so left
// and right together may take at most 76.65 mm on a 210 mm sheet.
constexpr double MinTextWidthMm = NoteLineMm * MinNoteFontPt / NoteFontPt;
constexpr double PageWidthMm = 210.0, PageHeightMm = 297.0, HeaderFooterMm = 20.0;

// `i` must lie in 0..3; nothing checks it.
double* Field(TPrintMargins& m, int i)
{
    double* fields[4] = {&m.MarginL, &m.MarginR, &m.MarginT, &m.MarginB};
    return fields[i];
}

// A real written with "." or ",", blanks around it allowed; nothing else.
bool ReadNumber(std::string text, double& value)
{
    // A comma is read as a decimal point, so "12,5" reads as 12.5.
    for (char& c : text)
        if (c == ',')
            c = '.';
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char* begin = text.c_str() + first;
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // strtod read nothing, as for "mm" or "-".
    if (end == begin)
        return false;
    // Only blanks may follow the number; "12mm" is refused, and isfinite refuses "inf", "nan" and
    // values too large for a double.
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
    return ReadPrintMargins(LoadSettings());
}

bool SavePrintMargins(const TPrintMargins& margins)
{
    // The whole file is loaded so that every other key and section is written back unchanged.
    zub::IniFile settings = LoadSettings();  // a missing file starts empty
    TPrintMargins m = margins;
    for (int i = 0; i < 4; ++i)
        settings.setValue(Section, Keys[i], FloatToDotStr(*Field(m, i)));
    return SaveSettings(settings).empty();
}

TMarginCheck ParsePrintMargins(const std::array<std::string, 4>& texts, TPrintMargins& margins)
{
    TPrintMargins read;
    for (int i = 0; i < 4; ++i) {
        double value = 0;
        // The first field at fault is returned, and the fields after it are not checked.
        if (!ReadNumber(texts[i], value))
            return {TMarginError::NotNumber, i};
        if (value < LeastMarginMm)
            return {TMarginError::TooSmall, i, value};
        *Field(read, i) = value;
    }
    if (PageWidthMm - read.MarginL - read.MarginR < MinTextWidthMm)
        return {TMarginError::TooNarrow, 0, read.MarginL, read.MarginR,
                std::floor(PageWidthMm - MinTextWidthMm)};
    // The check is 297 − T − B − 40 ≥ 20, so top and bottom may take 237 mm together.
    if (PageHeightMm - read.MarginT - read.MarginB - 2 * HeaderFooterMm < MinTextMm)
        return {TMarginError::NoRoom, 2, read.MarginT, read.MarginB,
                PageHeightMm - 2 * HeaderFooterMm - MinTextMm};
    // This is reached only when every check passed, so the caller's margins are never left half
    // changed.
    margins = read;
    return {};
}

std::string MarginCheckMessage(const TMarginCheck& check)
{
    switch (check.error) {
    case TMarginError::None:
        return {};
    case TMarginError::NotNumber:
        return LangText("Print", "MarginInvalid");
    case TMarginError::TooSmall:
        return LangFormat("Print", "MarginTooSmall", {MarginText(check.first), MarginText(LeastMarginMm)});
    case TMarginError::TooNarrow:
        return LangFormat("Print", "MarginTooNarrow",
                          {MarginText(check.first), MarginText(check.second),
                           MarginText(PageWidthMm - check.first - check.second),
                           static_cast<long long>(MinNoteFontPt), MarginText(check.limit)});
    case TMarginError::NoRoom:
        return LangFormat("Print", "MarginNoRoom",
                          {MarginText(check.first), MarginText(check.second),
                           MarginText(check.limit)});
    }
    // This covers a value outside the declared enumerators.
    return {};
}

std::string MarginText(double mm)
{
    return WithScreenSeparator(FloatToDotStr(mm));
}
