// The single-byte code pages of the system's files: the Windows-1252 text of every
// file and the Symbol font's own code page, in which reports write Greek letters and
// mathematical signs.
#pragma once

namespace zub {

/// The Unicode code point of a Windows-1252 byte (bytes that code page leaves
/// undefined keep their value as a code point).
char16_t Win1252ToUnicode(unsigned char byte);

/// The Unicode code point of a character of the Symbol font ("a" is alpha, 0xB3 the
/// greater-or-equal sign, 0xB4 the multiplication sign); 0 for the few codes the font
/// leaves empty.
char16_t SymbolToUnicode(unsigned char byte);

}  // namespace zub
