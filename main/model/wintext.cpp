/*
 * Converts between Windows-1252 bytes and Qt strings, using the shared code-page table in both
 * directions. UnkeptCharacters uses ToWin1252 to find which typed characters would turn into "?".
 * MessageNaming puts that list into a message.
 */
#include "wintext.h"

#include "common/codepage.h"

#include <QList>

#include <algorithm>
#include <vector>

QString FromWin1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        text += QChar(zub::Win1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

std::string ToWin1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // ASCII and 0xA0–0xFF have the same values in Windows-1252 and Unicode, so they pass
        // through unchanged. Only other characters are looked up in the table's 0x80–0x9F range.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        char out = '?';
        for (int b = 0x80; b < 0xA0; ++b)
            if (zub::Win1252ToUnicode(static_cast<unsigned char>(b)) == u)
                out = static_cast<char>(b);
        bytes += out;
    }
    return bytes;
}

QString UnkeptCharacters(const QString& text)
{
    QString named;
    std::vector<char32_t> seen;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // A character is unkept when it alone converts to "?". A literal "?" converts to itself
        // and is excluded. The seen list keeps each character once, so "Ł✓Ł" gives "Ł, ✓".
        if (ToWin1252(one) != "?" || c == U'?' ||
            std::find(seen.begin(), seen.end(), c) != seen.end())
            continue;
        seen.push_back(c);
        named += (named.isEmpty() ? QString() : QStringLiteral(", ")) + one;
    }
    return named;
}

std::string MessageNaming(std::string_view message, const QString& characters)
{
    std::string text = zub::Win1252AsUtf8(message);
    const std::string named = characters.toStdString();
    // Moving past the inserted text keeps a "\x01" inside the characters from being replaced
    // again.
    for (std::size_t at = 0; (at = text.find('\x01', at)) != std::string::npos; at += named.size())
        text.replace(at, 1, named);
    return text;
}
