// The variants of a moment data file that the sweeps calculate: a record's value line
// with one of its values changed; the examples they start from. Shared by the library's
// sweep and the program's differential test, which takes the same variants through the
// form's check.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zub::moment::test {

/// The shipped moment examples' file names, in order.
inline std::vector<std::string> momentExamples()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ZUB_SOURCE_DIR "/data/examples/moment"))
        if (e.path().extension() == ".dat")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The factors each value is scaled by, one at a time.
constexpr double kFactors[] = {0.0, 0.25, 0.5, 2.0, 4.0};

/// The value line with `value` in its value field `field` (0: columns 6-14, 1: columns
/// 16-24), the rest of the line as it stood.
inline std::string withValue(std::string line, int field, double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%9.3f", value);
    if (std::string(buf).size() > 9)
        std::snprintf(buf, sizeof buf, "%9.3g", value);
    const std::size_t at = field == 0 ? 5 : 15;
    if (line.size() < at + 9)
        line.resize(at + 9, ' ');
    line.replace(at, 9, buf);
    return line;
}

}  // namespace zub::moment::test
