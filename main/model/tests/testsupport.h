// Shared fixtures of the model tests: a scratch folder, a language file of the test's
// own, and a message sink that records and answers message boxes.
#pragma once

#include "mylib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace modeltest {

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("zubmodel-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string dir() const { return path.string() + "/"; }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path / name, std::ios::binary) << text;
    }
};

/// Records every message box and answers with `answer` (default: the default button).
struct MessageRecorder {
    std::vector<TMessageDialog> shown;
    int answer = -1;
    TMessageSink previous;
    MessageRecorder()
    {
        previous = SetMessageSink([this](const TMessageDialog& d) {
            shown.push_back(d);
            return answer >= 0 ? answer : d.defaultResult;
        });
    }
    ~MessageRecorder() { SetMessageSink(std::move(previous)); }
    std::string last() const { return shown.empty() ? std::string() : shown.back().message; }
};

/// Points the program language at a language file written for the test; restores the
/// program directory afterwards.
struct TestLanguage {
    TempDir folder;
    std::string savedAppDir = AppDir;
    explicit TestLanguage(const std::string& plfText, const std::string& code = "UK")
    {
        folder.write(code + ".PLF", plfText);
        AppDir = folder.dir();
        SetProgramLanguage(code);
    }
    ~TestLanguage()
    {
        AppDir = savedAppDir;
        SetProgramLanguage("none-open");
    }
};

}  // namespace modeltest
