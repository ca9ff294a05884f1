// The page margins of printed notes and check reports, kept in the settings file's
// [PrintOptions] section (mm, "." decimals).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zub { class IniFile; }

struct TPrintMargins {
    double MarginL = 15;  //!< left page margin [mm]
    double MarginR = 10;  //!< right page margin [mm]
    double MarginT = 10;  //!< header from the top edge [mm]; the text starts 20 mm lower
    double MarginB = 10;  //!< footer from the bottom edge [mm]; the text ends 20 mm higher
};

/// The margins read from a settings text; a missing or unreadable value keeps its
/// default.
TPrintMargins ReadPrintMargins(const zub::IniFile& settings);
/// The margins of the settings file (`SettingsFilePath()`).
TPrintMargins LoadPrintMargins();
/// Writes the four margins into the settings file, keeping everything else in it.
/// False when the file cannot be written.
bool SavePrintMargins(const TPrintMargins& margins);

/// Why margins typed into the page set-up are refused.
enum class TMarginError { None, NotNumber, Negative, NoRoom };
struct TMarginCheck {
    TMarginError error = TMarginError::None;
    int field = -1;  //!< 0 left, 1 right, 2 top, 3 bottom: the first one at fault
    bool ok() const { return error == TMarginError::None; }
};

/// The margins typed into the page set-up, left, right, top, bottom. Each must be a
/// number ("." or ",") of 0 mm or more, and together they must leave the text at least
/// 170 mm of width (header, footer and the notes' columns stand whole) and 20 mm of
/// height on A4. `margins` is changed only when they are sound.
TMarginCheck ParsePrintMargins(const std::array<std::string, 4>& texts, TPrintMargins& margins);

/// The shortest decimal text of a margin ("15", "12.5").
std::string MarginText(double mm);
