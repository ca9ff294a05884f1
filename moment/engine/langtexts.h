// The language texts of a call: the note texts of the output language ("<code>.OLF",
// [Output]) and the protocol and curve texts of the screen language ("<code>.PLF",
// [OutputProtocol], [OutputCurves]), loaded into `texte`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zub::moment {

/// The text an entry shows when the language file lacks it, e.g.
/// " Error in UK.PLF in section [OutputProtocol] n\xB0 601".
std::string defaultOutText(std::string_view code, int i);
std::string defaultProtText(std::string_view code, int i);
std::string defaultCurvText(std::string_view code, int i);

/// Loads the three tables from the language files in `appdir` (names matched without
/// regard to case). Every entry first gets its default. Returns the names of the files
/// that could not be opened (empty when both were read).
std::vector<std::string> loadtexts(const std::string& appdir);

/// Reads one section of a language file's lines into a table through `store(i, text)`;
/// false when the section header is not found.
template <typename Store>
bool readLanguageSection(const std::vector<std::string>& lines, std::string_view header,
                         std::size_t width, Store store);

/// The lines of a text file, each cut to `width` characters, CR LF or LF ends. False when
/// the file cannot be opened or a read error occurs.
bool readCutLines(const std::string& path, std::vector<std::string>& lines, std::size_t width = 800);

/// Calls `line(text)` for each line of a file, cut to `width` characters, until it
/// returns false. False when the file cannot be opened or a read error occurs.
bool forEachCutLine(const std::string& path, std::size_t width,
                    const std::function<bool(std::string&)>& line);

/// The language code as used in file names: blank becomes "UK".
std::string languageCode(std::string_view twoChars);

}  // namespace zub::moment

#include "engine/langtexts_impl.h"
