// Texts of the files (language files, tables) are Windows-1252 bytes; the windows show
// them as Qt strings, decoded here at the edge.
#pragma once

#include <QString>

#include <string>
#include <string_view>

/// The Windows-1252 bytes as a Qt string (bytes that code page leaves undefined keep
/// their value as a code point).
QString FromWin1252(std::string_view bytes);

/// The text as Windows-1252 bytes; a character that code page cannot hold becomes "?".
std::string ToWin1252(const QString& text);

/// The characters of `text` that Windows-1252 cannot hold (what `ToWin1252` makes "?"
/// of), each once in the order they first stand, as the user typed them: "Ł, ✓".
/// Empty when the code page holds every one.
QString UnkeptCharacters(const QString& text);

/// A message of the code page's text that names characters it lacks: `message` in
/// UTF-8 with each "\x01" in it replaced by `characters`. For a dialog whose `utf8`
/// is set.
std::string MessageNaming(std::string_view message, const QString& characters);
