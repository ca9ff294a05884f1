/*
 * Copies the text character by character: each command character becomes an RTF escape giving its
 * hex code, and each CR or LF becomes a blank.
 */
#include "common/rtftext.h"

namespace zub {

std::string markupEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\'5c"; break;
        case '{': out += "\\'7b"; break;
        case '}': out += "\\'7d"; break;
        case '#': out += "\\'23"; break;
        case '&': out += "\\'26"; break;
        case '*': out += "\\'2a"; break;
        // Each break character becomes its own blank, so "a\r\nb" becomes "a  b" with two blanks.
        case '\r':
        case '\n': out += ' '; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace zub
