// Shared fixtures of the result tests: the application object, a scratch working
// directory, the program's UK screen language, message boxes recorded instead of
// shown, the example joints calculated by the real libraries, and pictures compared
// with their references.
#pragma once

#include "calcio/curvestore.h"
#include "picturetest.h"
#include "momentexample.h"
#include "calcio/resultstate.h"

#include "model/mylib.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace resulttest {

namespace fs = std::filesystem;

/// The application object of the test program: made before the first test (unless
/// another environment of the program made it) and deleted when the tests end, before
/// the program's static objects go (Qt's input devices must not outlive it).
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Settings and cache files of the tests stay in their own folders.
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char name[] = "calcio_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app_ = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};
inline const bool appEnvironmentRegistered =
    (::testing::AddGlobalTestEnvironment(new AppEnvironment), true);

inline QApplication& app()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

/// A fresh folder, removed with everything in it afterwards.
struct Folder {
    fs::path path;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "zub-calcio-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::string dir() const { return path.string() + "/"; }
};

inline void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Every message box, answered with its default button.
struct Messages {
    std::vector<TMessageDialog> shown;
    TMessageSink previous;
    Messages()
    {
        previous = SetMessageSink([this](const TMessageDialog& d) {
            shown.push_back(d);
            return d.defaultResult;
        });
    }
    ~Messages() { SetMessageSink(std::move(previous)); }
    std::string all() const
    {
        std::string text;
        for (const auto& d : shown)
            text += d.message + "\n";
        return text;
    }
};

/// The delivered UK screen language of the program directory and a scratch working
/// directory; the result state back to its start afterwards.
struct ResultFixture : ::testing::Test {
    Folder work;
    Messages messages;
    std::string savedAppDir = AppDir, savedWorkDir = WorkDir;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    void SetUp() override
    {
        app();
        AppDir = ZUB_PROGRAM_DIR "/";
        WorkDir = work.dir();
        // A cache folder of its own: the interaction picture goes there, and tests that
        // run at the same time must not see each other's. (In Qt's test mode the cache
        // lies below the home folder, whatever XDG_CACHE_HOME says.)
        setenv("HOME", work.file("home").c_str(), 1);
        SetProgramLanguage("UK");
        CurveStore().ClearAll();
        ResultTexts() = {};
        ResultSource() = {};
        MomentView = kPositiveMoment;
        CurveKind = kCurveNone;
        CurveChoice = {};
        MultipleCurveView = false;
    }
    void TearDown() override
    {
        AppDir = savedAppDir;
        WorkDir = savedWorkDir;
        if (savedHome.empty())
            unsetenv("HOME");
        else
            setenv("HOME", savedHome.c_str(), 1);
        SetProgramLanguage("none-open");
        ResultSource() = {};
    }

    /// Calculates the example moment joint `example` of data/examples/moment (with
    /// "*KEY=value" lines replaced by `keys`) into the working directory with the real
    /// library; true when the calculation ran to its end.
    bool calculateMoment(const std::string& example,
                         const std::vector<std::pair<std::string, std::string>>& keys = {},
                         const std::vector<std::pair<int, double>>& records = {})
    {
        return calciotest::CalculateMomentExample(work.dir(), example, keys, records);
    }

    /// Calculates the example simple joint `example` of data/examples/simple.
    bool calculateSimple(const std::string& example)
    {
        return run(std::string(ZUB_PROGRAM_DIR "/simplecalc ") + ZUB_SOURCE_DIR "/data/examples/simple/" +
                   example);
    }

    /// Calculates the simple interface file `path`.
    bool calculateSimpleFile(const std::string& path)
    {
        return run(std::string(ZUB_PROGRAM_DIR "/simplecalc ") + path);
    }

    /// Every line of a working-directory file that begins with `tag`.
    std::vector<std::string> linesTagged(const std::string& name, char tag) const
    {
        std::vector<std::string> out;
        std::istringstream in(readText(work.file(name)));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == tag)
                out.push_back(line);
        }
        return out;
    }

private:
    bool run(const std::string& command) const
    {
        const std::string line = command + " " + work.dir() + " > " + work.file("calc.log") + " 2>&1";
        return std::system(line.c_str()) == 0;
    }
};

using picturetest::countColour;
using picturetest::matchesReference;

}  // namespace resulttest
