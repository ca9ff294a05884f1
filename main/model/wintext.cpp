#include "wintext.h"

#include "common/codepage.h"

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
