// Text of the data files as the calculation notes print it. The notes become rich text
// (RTF) for showing and printing, so a name that holds "\", "{" or "}" would otherwise
// turn into control words and groups and print as something else, or not at all.
#pragma once

#include <string>
#include <string_view>

namespace zub {

/// The text with "\", "{" and "}" preceded by a backslash, so that it prints as typed.
std::string rtfEscaped(std::string_view text);

}  // namespace zub
