// The files a calculation leaves in its working folder, compared byte for byte with a
// stored reference set: whatever is done to make a library faster must not change one
// byte of what it writes. The folders a run happens to use are written as "<WORKDIR>"
// and "<APPDIR>" in the references, so they hold on every machine.
//
// After a deliberate change of a note or result file, set ZUB_WRITE_REFERENCE=1 and run
// the test once: it writes the new references into the source tree instead of
// comparing (review them with `git diff` before committing).
#pragma once

#include "common/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace zub::test {

namespace fs = std::filesystem;

/// Every occurrence of `from` in `text` replaced by `to`.
inline std::string replacedAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// The regular files of `work` other than `input`, by name, with the run's folders
/// replaced by their placeholders.
inline std::map<std::string, std::string> outputsOf(const fs::path& work, const std::string& input,
                                                    const std::string& appdir)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(work)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == input)
            continue;
        std::string bytes;
        readFileBytes(e.path().string(), bytes);
        bytes = replacedAll(std::move(bytes), work.string() + "/", "<WORKDIR>/");
        files[name] = replacedAll(std::move(bytes), appdir, "<APPDIR>");
    }
    return files;
}

inline bool writingReferences()
{
    const char* env = std::getenv("ZUB_WRITE_REFERENCE");
    return env && *env && std::string(env) != "0";
}

/// Checks `outputs` against the reference folder `reference`: the same file names,
/// each file the same bytes (the first differing line is reported).
inline void expectReference(const fs::path& reference, const std::map<std::string, std::string>& outputs)
{
    if (writingReferences()) {
        std::error_code ec;
        fs::remove_all(reference, ec);
        fs::create_directories(reference);
        for (const auto& [name, bytes] : outputs)
            ASSERT_TRUE(writeOwnFile((reference / name).string(), bytes)) << reference / name;
        return;
    }
    std::map<std::string, std::string> expected;
    ASSERT_TRUE(fs::is_directory(reference)) << "no reference folder " << reference;
    for (const auto& e : fs::directory_iterator(reference)) {
        std::string bytes;
        readFileBytes(e.path().string(), bytes);
        expected[e.path().filename().string()] = std::move(bytes);
    }
    for (const auto& [name, bytes] : expected) {
        const auto it = outputs.find(name);
        if (it == outputs.end()) {
            ADD_FAILURE() << reference.filename() << ": " << name << " was not written";
            continue;
        }
        if (it->second == bytes)
            continue;
        const auto want = splitLines(bytes), got = splitLines(it->second);
        std::size_t line = 0;
        while (line < want.size() && line < got.size() && want[line] == got[line])
            ++line;
        ADD_FAILURE() << reference.filename() << "/" << name << " differs from line " << line + 1
                      << " on (" << got.size() << " lines, " << want.size() << " expected)\n"
                      << "  written:  " << (line < got.size() ? got[line] : "<end>") << "\n"
                      << "  expected: " << (line < want.size() ? want[line] : "<end>");
    }
    for (const auto& [name, bytes] : outputs)
        if (!expected.contains(name))
            ADD_FAILURE() << reference.filename() << ": " << name << " written, not in the reference";
}

}  // namespace zub::test
