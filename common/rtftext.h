// A user's text (a project, joint or material name, a title) made safe to put into the
// report markup that the calculation notes and the main program's reports are written
// in: the characters that RTF or the markup would read as commands ("\", "{", "}",
// "#", "&", "*") become RTF character escapes, and line breaks become blanks, so that
// the text shows as typed once the report is rich text, and hides nothing after it.
#pragma once

#include <string>
#include <string_view>

namespace zub {

/// The text with its command characters escaped (see above).
std::string markupEscaped(std::string_view text);

}  // namespace zub
