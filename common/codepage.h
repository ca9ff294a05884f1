// The single-byte code pages of the system's files: the Windows-1252 text of every
// file and the Symbol font's own code page, in which reports write Greek letters and
// mathematical signs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zub {

/// The Unicode code point of a Windows-1252 byte (bytes that code page leaves
/// undefined keep their value as a code point).
char16_t Win1252ToUnicode(unsigned char byte);

/// The Windows-1252 bytes of a text that another program stored as UTF-8: given when
/// `bytes` are valid UTF-8, hold a character beyond ASCII and every character has its
/// byte in that code page; none otherwise (the bytes are then taken as they stand).
std::optional<std::string> Utf8AsWin1252(std::string_view bytes);
/// A text as the program reads it from a table: a name that another program stored in
/// UTF-8 is taken into Windows-1252 where every one of its characters fits, so that it
/// keeps its characters on screen and in every file written of it; any other text is
/// taken as it stands.
std::string StoredText(std::string bytes);
/// The UTF-8 text of Windows-1252 bytes.
std::string Win1252AsUtf8(std::string_view bytes);
/// True when `bytes` are valid UTF-8 (plain ASCII included).
bool IsUtf8(std::string_view bytes);
/// A folder that a data file names, as the file system spells it: the file's
/// Windows-1252 text in UTF-8; a name that is UTF-8 already (as an earlier writer put
/// it) as it stands.
std::string FolderFromFileText(std::string_view bytes);

/// A path of the file system (UTF-8, as the system spells it) as a text of the program
/// (Windows-1252), for the messages and status texts that show it: "Träger" stays
/// "Träger" on screen. A path whose characters the code page lacks stays as it is.
std::string PathAsText(std::string_view path);

/// The Unicode code point of a character of the Symbol font ("a" is alpha, 0xB3 the
/// greater-or-equal sign, 0xB4 the multiplication sign); 0 for the few codes the font
/// leaves empty.
char16_t SymbolToUnicode(unsigned char byte);

}  // namespace zub
