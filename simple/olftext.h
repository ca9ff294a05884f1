// Texts of the output-language file.
//
// Every caption, heading and explanation that the library writes into a note or a
// results file comes from "<language folder><code>.olf". A missing key shows the
// file's [Error] text, or "error in<code>olf" when even that is missing, so a text
// still to be written is easy to find in an output.
#pragma once

#include "common/ini.h"

#include <string>
#include <string_view>
#include <vector>

namespace simple {

/// The output-language file of `language` in `languageFolder` (found without regard to
/// case), parsed once and kept while the file is unchanged. A missing file gives a
/// file without keys.
const zub::IniFile* LoadOutputTexts(const std::string& languageFolder, const std::string& language);

/// Text of the output language by section and key; empty for an empty key. Held until
/// the next `LoadOutputTexts`.
const std::string& OlfText(std::string_view Section, std::string_view Key);

/// The program-language file of `language` ("<code>.plf") in `languageFolder`, parsed
/// once and kept while the file is unchanged; none for an empty code or a missing file.
/// Its texts of the results file stand before those of the output language.
const zub::IniFile* LoadScreenTexts(const std::string& languageFolder, const std::string& language);

/// The same for texts shown on screen by the main program: the program language's text
/// when `ScreenTexts` holds it, else the output language's; falls back to a text of its
/// own.
const std::string& OlfScreenText(std::string_view Section, std::string_view Key);

/// Reason `text` of the section [SimpleProtocol] with `values` in its placeholders: in
/// the screen's language when `ScreenTexts` holds it, else in English.
std::string ScreenReason(int text, const std::vector<std::string>& values);

/// The decimal sign of the screen's language ([CheckData] DecimalSign of `ScreenTexts`),
/// "." without one.
char ScreenDecimalSign();

/// A figure of a refusal as the screen shows figures: `text` with the screen's decimal
/// sign. A list of the data file (its items apart by ",") stays as the file writes it.
std::string ScreenFigure(std::string_view text);
/// A length with one decimal, the screen's decimal sign.
std::string ScreenMm(double mm);
/// A bound with one decimal that clears what it bounds when typed: a least value rounded
/// up, a greatest value rounded down.
std::string ScreenAtLeast(double mm);
std::string ScreenAtMost(double mm);
/// A value a refusal holds against its `bound` [mm], with the digits that show it on its
/// side of the bound (zub::formatRefused).
std::string ScreenRefused(double mm, double bound);

}  // namespace simple
