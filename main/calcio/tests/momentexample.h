// An example moment joint of data/examples/moment calculated by the real library
// (through its command-line tool) into a scratch working directory.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calciotest {

/// Calculates `example` (with its "*KEY=value" lines replaced by `keys`) into the
/// working directory `workDir` (ending in "/"); true when the calculation ran to its
/// end. The data file is copied there as "example.dat", the tool's output goes to
/// "calc.log".
inline bool CalculateMomentExample(const std::string& workDir, const std::string& example,
                                   const std::vector<std::pair<std::string, std::string>>& keys = {})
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
    const std::string copy = workDir + "example.dat";
    std::ofstream(copy, std::ios::binary) << data;
    const std::string line = std::string(ZUB_PROGRAM_DIR "/momentcalc ") + copy + " " + workDir +
                             " > " + workDir + "calc.log 2>&1";
    return std::system(line.c_str()) == 0;
}

}  // namespace calciotest
