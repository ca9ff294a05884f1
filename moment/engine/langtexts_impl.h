// Template part of langtexts.h.
#pragma once

#include "common/numtext.h"

namespace zub::moment {

template <typename Store>
bool readLanguageSection(const std::vector<std::string>& lines, std::string_view header,
                         std::size_t width, Store store)
{
    std::size_t k = 0;
    while (k < lines.size() && std::string_view(lines[k]).substr(0, header.size()) != header)
        ++k;
    if (k == lines.size())
        return false;
    for (++k; k < lines.size(); ++k) {
        const std::string_view line = lines[k];
        if (!line.empty() && line.front() == '[')
            break;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        // The entry number: the first five characters before "=", blanks ignored.
        std::string number;
        for (char c : line.substr(0, std::min<std::size_t>(eq, 5)))
            if (c != ' ')
                number += c;
        const auto n = parseInteger(number);
        if (!n || *n < 1 || *n > 1000)
            continue;  // not an entry of the table: changes nothing
        std::string text(line.substr(eq + 1));
        // The text runs to the end of the 800-character line, then is cut to the table's width.
        if (text.size() > width)
            text.resize(width);
        store(static_cast<int>(*n), text);
    }
    return true;
}

}  // namespace zub::moment
