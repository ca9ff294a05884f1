// An example moment joint of data/examples/moment calculated by the real library
// (through its command-line tool) into a scratch working directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calciotest {

/// `text` with its first `from` replaced by `to`: a data file another program wrote,
/// made of a delivered one.
inline std::string replacedOnce(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

/// Calculates `example` (with its "*KEY=value" lines replaced by `keys`, and its
/// numbered records by `records`: a record the file lacks is added) into the working
/// directory `workDir` (ending in "/"); true when the calculation ran to its end. The
/// data file is copied there as "example.dat", the tool's output goes to "calc.log".
inline bool CalculateMomentExample(const std::string& workDir, const std::string& example,
                                   const std::vector<std::pair<std::string, std::string>>& keys = {},
                                   const std::vector<std::pair<int, double>>& records = {})
{
    std::ifstream in(ZUB_SOURCE_DIR "/data/examples/moment/" + example, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string data = text.str();
    for (const auto& [key, value] : keys) {
        const auto at = data.find("*" + key + "=");
        if (at == std::string::npos)
            return false;
        const auto end = data.find('\n', at);
        data.replace(at, end - at, "*" + key + "=" + value);
    }
    const std::string eol = data.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    for (const auto& [n, value] : records) {
        char start[16], line[64];
        std::snprintf(start, sizeof start, "\n%4d ", n);
        std::snprintf(line, sizeof line, "%4d %9.2f", n, value);
        const auto at = data.find(start);
        if (at == std::string::npos) {
            data += std::string(line) + eol;
            continue;
        }
        const auto end = data.find(eol, at + 1);
        data.replace(at + 1, end - at - 1, line);
    }
    const std::string copy = workDir + "example.dat";
    std::ofstream(copy, std::ios::binary) << data;
    const std::string line = std::string(ZUB_PROGRAM_DIR "/momentcalc ") + copy + " " + workDir +
                             " > " + workDir + "calc.log 2>&1";
    return std::system(line.c_str()) == 0;
}

}  // namespace calciotest
