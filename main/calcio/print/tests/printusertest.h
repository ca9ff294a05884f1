// What the tests of printed notes share: the user's own folders and settings, message
// boxes answered and remembered, and example joints calculated by the real libraries.
#pragma once

#include "common/files.h"
#include "model/mylib.h"
#include "model/userpaths.h"

#include "printtest.h"

#include <QProcess>
#include <QString>

#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace printtest {

// Settings, cache and runtime folders of the test's own; the program directory (with
// the language files) as the program's.
struct UserFolders {
    Folder home;
    std::string savedAppDir = AppDir;
    UserFolders()
    {
        App();
        for (const char* sub : {"config", "cache", "runtime"})
            std::filesystem::create_directory(home.path / sub);
        chmod(home.file("runtime").c_str(), 0700);
        setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        setenv("XDG_CACHE_HOME", home.file("cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.file("runtime").c_str(), 1);
        AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
    }
    ~UserFolders() { AppDir = savedAppDir; }
    void settings(const std::string& text) const
    {
        std::ofstream(SettingsFilePath(), std::ios::binary) << text;
    }
};

// Message boxes answered with their default button and remembered.
struct Messages {
    std::vector<TMessageDialog> shown;
    TMessageSink saved;
    Messages()
    {
        saved = SetMessageSink([this](const TMessageDialog& d) {
            shown.push_back(d);
            return d.defaultResult != mrNone ? d.defaultResult : mrOk;
        });
    }
    ~Messages() { SetMessageSink(saved); }
};

// Starts the calculation of an example joint by the real library's tool into `work`:
// a moment joint ("*.dat") by "momentcalc", a simple one ("*.ini") by "simplecalc".
inline std::unique_ptr<QProcess> StartExample(const Folder& work, const std::string& example)
{
    const bool simple = example.ends_with(".ini");
    auto calc = std::make_unique<QProcess>();
    calc->start(QString(ZUB_PROGRAM_DIR) + (simple ? "/simplecalc" : "/momentcalc"),
                {QString(ZUB_SOURCE_DIR) + (simple ? "/data/examples/simple/" : "/data/examples/moment/") +
                     QString::fromStdString(example),
                 QString::fromStdString(work.path.string())});
    return calc;
}

// Waits for a calculation; true when it ended well and wrote the note "calcnote1.out".
inline bool Calculated(QProcess& calc, const Folder& work)
{
    return calc.waitForFinished(120000) && calc.exitCode() == 0 &&
           zub::fileExistsNoCase(work.dir(), "calcnote1.out");
}

// The name of a test of example `file` ("welded_ec3.dat" gives "welded_ec3_dat").
inline std::string ExampleTestName(const std::string& file)
{
    std::string name = file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Calculates an example joint into `work`.
inline bool CalculateExample(const Folder& work, const char* example)
{
    return Calculated(*StartExample(work, example), work);
}

}  // namespace printtest
