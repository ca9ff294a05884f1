// The variants of a moment data file that the sweeps calculate: a record's value line
// with its value changed; the examples they start from. Shared by the library's sweep and the program's differential
// test, which takes the same variants through the form's check.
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

// The value line of record `n` with its first value `value` in columns 6-14, the
// rest of the line as it stood.
inline std::string withValue(const std::string& line, int n, double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%4d %9.3f", n, value);
    if (std::string(buf).size() > 14)
        std::snprintf(buf, sizeof buf, "%4d %9.3g", n, value);
    return std::string(buf) + (line.size() > 14 ? line.substr(14) : std::string());
}

}  // namespace zub::moment::test
