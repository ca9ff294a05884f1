/*
 * Converts text between Windows-1252, the Symbol font's code page, Unicode and UTF-8. Two tables
 * give the code points of the bytes that differ: Windows-1252's 0x80..0x9F, and the Symbol font
 * from 0x20 on. The single-byte mappers read them directly, and the UTF-8 decoder searches the
 * Windows-1252 table in reverse. StoredText and PathAsText try Utf8AsWin1252 and otherwise keep
 * the bytes, while FolderFromFileText goes the other way, encoding a text into UTF-8 unless it is
 * already valid UTF-8.
 */
#include "common/codepage.h"

namespace zub {

namespace {

// Code points of the bytes 0x80..0x9F; the other bytes are the same as in Latin-1.
constexpr char16_t kWin1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Symbol font from 0x20 on. Below 0x80 it keeps ASCII's punctuation and digits
// but puts the Greek alphabet on the letters; 0x80..0x9F hold nothing.
constexpr char16_t kSymbol[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40: capitals
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60: small letters
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x0000,
    // 0x80..0x9F: empty
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0x0000, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0000,
};

}  // namespace

char16_t Win1252ToUnicode(unsigned char byte)
{
    // Bytes 0x80..0x9F index the 32-entry table from 0. Every other byte is its own code point, so
    // 0xE4 gives U+00E4.
    return byte >= 0x80 && byte < 0xA0 ? kWin1252High[byte - 0x80] : char16_t(byte);
}

char16_t SymbolToUnicode(unsigned char byte)
{
    if (byte < 0x20)
        return byte;  // control characters (tabs, line ends) stay what they are
    // The table starts at 0x20, so byte 0x20 is index 0 and 0xFF is index 223, its last entry.
    return kSymbol[byte - 0x20];
}

std::optional<std::string> Utf8AsWin1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    bool beyondAscii = false;
    // The index moves on by the length of each sequence, so a lead byte is always read at a
    // sequence start.
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The sequence's length and the least code point it may stand for (shorter
        // forms of a character are not UTF-8).
        int length = 0;
        char32_t cp = 0, least = 0;
        // The lead byte's high bits give the sequence's length, and its low bits seed the code
        // point.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, least = 0x10000;
        } else {
            // A continuation byte or a byte of 0xF8 or above cannot begin a sequence, so the whole
            // text is refused.
            return std::nullopt;
        }
        // A sequence cut off at the end of the text is refused.
        if (i + length > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits. For C3 A4, cp starts at 0x03 and becomes (0x03
            // << 6) | 0x24 = 0xE4.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Refuses overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and
        // surrogates.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        i += length;
        beyondAscii = true;
        int byte = -1;
        // Code points 0xA0..0xFF have the same byte in Windows-1252. Any other code point is
        // searched for in the high table, and the first match wins.
        if (cp >= 0xA0 && cp <= 0xFF) {
            byte = static_cast<int>(cp);
        } else {
            for (int b = 0x80; b < 0xA0 && byte < 0; ++b)
                if (kWin1252High[b - 0x80] == cp)
                    byte = b;
        }
        // One character without a byte refuses the whole text, and callers then keep the original
        // bytes.
        if (byte < 0)
            return std::nullopt;
        out += static_cast<char>(byte);
    }
    // Pure ASCII gives none, because callers keep such bytes unchanged anyway.
    if (!beyondAscii)
        return std::nullopt;
    return out;
}

std::string StoredText(std::string bytes)
{
    if (auto win = Utf8AsWin1252(bytes))
        return std::move(*win);
    return bytes;
}

std::string Win1252AsUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const char16_t u = Win1252ToUnicode(static_cast<unsigned char>(c));
        // Win1252ToUnicode returns a char16_t, so each byte needs at most three UTF-8 bytes.
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            // For example, 0xE4 becomes C3 A4.
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

bool IsUtf8(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A length of 0 marks a lead byte that cannot begin a sequence.
        int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // The lead bytes C0 and C1 could only begin an overlong two-byte form.
        if (length == 0 || i + length > bytes.size() || (length == 2 && lead < 0xC2))
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string FolderFromFileText(std::string_view bytes)
{
    // Bytes are taken as Windows-1252 only when they are not valid UTF-8, so a name written in
    // UTF-8 earlier is not encoded twice.
    return IsUtf8(bytes) ? std::string(bytes) : Win1252AsUtf8(bytes);
}

std::string PathAsText(std::string_view path)
{
    if (auto text = Utf8AsWin1252(path))
        return *std::move(text);
    return std::string(path);
}

}  // namespace zub
