#include "textlines.h"

namespace zub {

TextLines textLinesOf(std::string_view bytes)
{
    TextLines out;
    if (bytes.starts_with(kUtf8Mark)) {
        out.mark = std::string(kUtf8Mark);
        bytes.remove_prefix(kUtf8Mark.size());
    }
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t stop = bytes.find_first_of("\r\n", start);
        TextLine l;
        if (stop == std::string_view::npos) {
            l.text = std::string(bytes.substr(start));
            start = bytes.size();
        } else {
            const std::size_t endLength = bytes.substr(stop, 2) == "\r\n" ? 2 : 1;
            l.text = std::string(bytes.substr(start, stop - start));
            l.end = std::string(bytes.substr(stop, endLength));
            start = stop + endLength;
        }
        out.lines.push_back(std::move(l));
    }
    return out;
}

}  // namespace zub
