// Shipped examples calculated through the library's exported entry point, as the main
// program calls it: an example with keys and records changed, the library loaded once
// per test, and what its results file and note say.
#pragma once

#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zub::moment::test {

/// A delivered example with this machine's folders, its star keys and records replaced
/// (a record the file does not hold is added; a value of `kLeftOut` removes the record),
/// written as "Input.dat" into `work`; its path.
inline constexpr double kLeftOut = -1.0e300;
inline std::string preparedExample(const std::string& example, const ScratchDir& work,
                                   const std::map<std::string, std::string>& keys,
                                   const std::map<int, double>& records = {})
{
    std::vector<std::string> lines;
    std::map<int, double> missing = records;
    for (auto l : exampleLines(example, work.dir())) {
        for (const auto& [k, v] : keys)
            if (l.starts_with(k))
                l = k + v;
        if (!l.empty() && l[0] != '*') {
            const int n = std::atoi(l.substr(0, 4).c_str());
            if (const auto it = missing.find(n); it != missing.end()) {
                const double value = it->second;
                missing.erase(it);
                if (value == kLeftOut)
                    continue;
                l = record(n, value);
            }
        }
        lines.push_back(l);
    }
    for (const auto& [n, v] : missing)
        if (v != kLeftOut)
            lines.push_back(record(n, v));
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

/// The first record of a results file with the tag, "" when there is none.
inline std::string resultsRecord(const std::vector<std::string>& lines, char tag)
{
    for (const auto& l : lines)
        if (!l.empty() && l[0] == tag)
            return l;
    return {};
}

/// The first number after the tag of a results record.
inline double resultsValue(const std::string& record)
{
    return record.size() > 1 ? std::atof(record.substr(1).c_str()) : -1.0;
}

/// The lines of a file in `work` that hold `text`.
inline std::vector<std::string> linesWith(const ScratchDir& work, const std::string& file, const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& l : readLinesOf(work.file(file)))
        if (l.find(text) != std::string::npos)
            found.push_back(l);
    return found;
}

/// The numbers of the note lines that match `pattern` (its first group).
inline std::vector<double> noteNumbers(const ScratchDir& work, const std::string& pattern)
{
    std::vector<double> found;
    const std::regex re(pattern);
    for (const auto& l : readLinesOf(work.file("CALCNOTE1.OUT"))) {
        std::smatch m;
        if (std::regex_search(l, m, re))
            found.push_back(std::atof(m[1].str().c_str()));
    }
    return found;
}

/// The built library, loaded for a test and called through `CalcMomentJoint`.
class MomentLibrary : public ::testing::Test {
protected:
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    void SetUp() override
    {
        handle_ = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        calc_ = reinterpret_cast<JointFn>(dlsym(handle_, "CalcMomentJoint"));
        ASSERT_NE(calc_, nullptr);
    }
    void TearDown() override
    {
        if (handle_)
            dlclose(handle_);
    }
    std::int32_t calculate(const std::string& path)
    {
        return calc_(path.data(), static_cast<std::int32_t>(path.size()));
    }
    void* handle_ = nullptr;
    JointFn calc_ = nullptr;
};

}  // namespace zub::moment::test
