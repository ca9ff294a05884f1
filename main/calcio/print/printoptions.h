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

/// The notes print their lines, up to 90 characters of Courier, at 10 pt where the
/// text width holds them (190.5 mm) and smaller where it does not, down to a size
/// still read without effort. Wider paragraphs are running text that breaks.
constexpr double NoteFontPt = 10.0;
constexpr double MinNoteFontPt = 7.0;
constexpr double NoteLineMm = 90 * 0.6 * NoteFontPt * 25.4 / 72;

/// Why margins typed into the page set-up are refused.
enum class TMarginError {
    None,
    NotNumber,
    TooSmall,   //!< below `LeastMarginMm`, where printers do not print (a negative one too)
    TooNarrow,  //!< left and right leave a text width that would need a font below MinNoteFontPt
    NoRoom      //!< top and bottom leave no height for the text
};
struct TMarginCheck {
    TMarginError error = TMarginError::None;
    int field = -1;  //!< 0 left, 1 right, 2 top, 3 bottom: the first one at fault
    /// TooNarrow, NoRoom: the two margins of the pair at fault and the most they may
    /// take together [mm]; TooSmall: the margin at fault in `first`.
    double first = 0, second = 0, limit = 0;
    bool ok() const { return error == TMarginError::None; }
};

/// The least margin [mm]: nearer the paper's edge printers do not print, and the
/// header, the footer or the text's edge would be cut off.
constexpr double LeastMarginMm = 5.0;

/// The margins typed into the page set-up, left, right, top, bottom. Each must be a
/// number ("." or ",") of `LeastMarginMm` or more; left and right must leave the text the width
/// in which the notes' lines print at `MinNoteFontPt` or more, and top and bottom
/// 20 mm of height besides header and footer on A4. `margins` is changed only when
/// they are sound.
TMarginCheck ParsePrintMargins(const std::array<std::string, 4>& texts, TPrintMargins& margins);

/// The message that says why margins were refused, in the program language.
std::string MarginCheckMessage(const TMarginCheck& check);

/// The shortest decimal text of a margin as the screen shows it ("15", "12.5"; "12,5" on
/// a German screen).
std::string MarginText(double mm);
