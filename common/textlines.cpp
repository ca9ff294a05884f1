#include "textlines.h"

namespace zub {

TextLines textLinesOf(std::string_view bytes)
{
    TextLines out;
    if (bytes.starts_with(kUtf8Mark)) {
        out.mark = std::string(kUtf8Mark);
        bytes.remove_prefix(kUtf8Mark.size());
    }
    forEachLine(bytes, [&out](std::string_view text, std::string_view end) {
        out.lines.push_back(TextLine{std::string(text), std::string(end)});
    });
    return out;
}

}  // namespace zub
