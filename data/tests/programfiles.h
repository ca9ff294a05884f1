// The delivered files as the program directory holds them (ZUB_PROGRAM_DIR of the test's
// environment, else of the build).
#pragma once

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zub::data::test {

inline std::string programDir()
{
    const char* dir = std::getenv("ZUB_PROGRAM_DIR");
    return dir && *dir ? dir : ZUB_PROGRAM_DIR;
}

/// Names of the files of `dir` under the program directory whose name ends in
/// `extension` (upper case, with its dot; compared without regard to case), sorted.
inline std::vector<std::string> programFiles(const std::string& dir, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(joinPath(programDir(), dir), ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && toUpperAscii(name).ends_with(extension))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The screen-language files: "<code>.PLF".
inline std::vector<std::string> screenLanguageFiles() { return programFiles("", ".PLF"); }

/// True when `name` is `wanted` (upper case) without regard to case.
inline bool isFile(const std::string& name, const std::string& wanted)
{
    return toUpperAscii(name) == wanted;
}

/// A language file of the program directory read as the program reads it.
inline IniFile loadProgramFile(const std::string& name)
{
    IniFile f;
    EXPECT_TRUE(f.load(findFileNoCase(programDir(), name))) << name;
    return f;
}

}  // namespace zub::data::test
