// The variants of a simple interface file that the sweeps calculate: every number of it
// (an item of a key's value that reads as one) scaled by each factor, one at a time.
// Shared by the library's sweep and the program's differential test, which take the
// same variants through the form's check.
#pragma once

#include "common/numtext.h"
#include "common/textlines.h"

#include <string>
#include <string_view>
#include <vector>

namespace simpletest {

/// The factors each number is scaled by, one at a time.
constexpr double kFactors[] = {0.0, 0.25, 0.5, 2.0, 4.0};

/// One number of a file changed: the line it stands in, the item of its value.
struct Variant {
    std::string section, key;
    std::size_t item = 0;
    std::string was, now;
    std::string text;
};

/// Every number of `text` (an item of a key's value that reads as one) scaled by each
/// factor, one at a time; a variant that leaves the text as it was is none.
inline std::vector<Variant> variantsOf(const std::string& text)
{
    std::vector<Variant> out;
    const std::vector<std::string> lines = zub::splitLines(text);
    std::string section;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = zub::trim(lines[n]);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key(zub::trim(line.substr(0, equals)));
        const std::vector<std::string_view> items = zub::splitItems(line.substr(equals + 1), ',');
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto x = zub::parseReal(items[i]);
            if (!x)
                continue;
            for (const double factor : kFactors) {
                const std::string now = zub::formatShortest(*x * factor + 0.0);
                if (now == zub::trim(items[i]))
                    continue;
                std::string value;
                for (std::size_t k = 0; k < items.size(); ++k)
                    value += (k ? "," : "") + (k == i ? now : std::string(items[k]));
                std::string changed;
                for (std::size_t k = 0; k < lines.size(); ++k)
                    changed += (k == n ? key + "=" + value : lines[k]) + "\n";
                out.push_back({section, key, i, std::string(zub::trim(items[i])), now, changed});
            }
        }
    }
    return out;
}

}  // namespace simpletest
