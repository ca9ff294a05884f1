/*
 * Converts a byte string to a QString, one character per byte, each mapped by
 * zub::Win1252ToUnicode.
 */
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
