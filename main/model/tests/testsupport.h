// Shared fixtures of the model tests: a scratch folder, a language file of the test's
// own, and a message sink that records and answers message boxes.
#pragma once

#include "model/mylib.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace modeltest {

/// Writes a file whole.
inline void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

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
        writeText(folder.file(code + ".PLF"), plfText);
        AppDir = folder.path() + "/";
        SetProgramLanguage(code);
    }
    ~TestLanguage()
    {
        AppDir = savedAppDir;
        SetProgramLanguage("none-open");
    }
};

// The delivered English texts, so that a key without its text shows up as a default.
struct DeliveredLanguage {
    std::string savedAppDir = AppDir;
    DeliveredLanguage()
    {
        AppDir = ZUB_PROGRAM_DIR "/";
        SetProgramLanguage("UK");
    }
    ~DeliveredLanguage()
    {
        AppDir = savedAppDir;
        SetProgramLanguage("none-open");
    }
};

}  // namespace modeltest

#include "model/datmodul.h"
#include "model/jointtable.h"

namespace modeltest {

/// The delivered library tables of the program directory, opened in the data module.
inline void OpenDeliveredTables()
{
    ASSERT_TRUE(DM().OpenLibraryTables(ZUB_PROGRAM_DIR));
}

/// Creates an empty joint table `name` in `dir` and opens it in `table`.
inline void OpenNewJointTable(TTable& table, const TempDir& dir, const std::string& name = "P.zdf")
{
    CreateJointTable(dir.path(), name);
    table.SetFileName(dir.file(name));
    table.Open();
}

}  // namespace modeltest
