// What the window tests share: one QApplication, a temporary folder, the per-user
// folders pointed into it, and message boxes answered by the test.
#pragma once

#include "model/mylib.h"
#include "ui/configrules.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shelltest {

// Never destroyed: Qt's input devices that QTest creates outlive any static object,
// and would be torn down after the application they belong to.
inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zub-shell-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string dir() const { return path.string() + "/"; }
    std::string file(const std::string& name) const { return (path / name).string(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
};

/// The user's configuration, cache and documents folders inside a temporary folder,
/// the program directory at the built one, and every message box recorded and
/// answered with its default button; all restored afterwards.
struct UserFolders {
    TempFolder home;
    std::vector<TMessageDialog> messages;
    std::string savedAppDir = AppDir, savedWorkDir = WorkDir;
    TMessageSink savedSink;

    UserFolders()
    {
        App();
        setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        setenv("XDG_CACHE_HOME", home.file("cache").c_str(), 1);
        setenv("HOME", home.path.c_str(), 1);
        AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
        savedSink = SetMessageSink([this](const TMessageDialog& d) {
            messages.push_back(d);
            return d.defaultResult;
        });
    }
    ~UserFolders()
    {
        SetMessageSink(savedSink);
        AppDir = savedAppDir;
        WorkDir = savedWorkDir;
    }
    std::string settingsFile() const { return home.file("config") + "/zub/zub.ini"; }
    void writeSettings(const std::string& text) const { home.write("config/zub/zub.ini", text); }
    /// Saves a picture of the test as `name` into its own folder, which goes with it,
    /// never into the folder the tests run in; into $ZUB_PICTURE_DIR as well when that
    /// is set, to be looked at.
    void savePicture(const QImage& image, const QString& name) const
    {
        image.save(QString::fromStdString(home.file(name.toStdString())));
        if (const char* dir = std::getenv("ZUB_PICTURE_DIR"))
            image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    }
};

/// The entry of a language list whose code ("DE") is `code`, or -1.
inline int ItemOfCode(QComboBox* box, const std::string& code)
{
    for (int i = 0; i < box->count(); ++i)
        if (CodeOfChoice(box->itemText(i).toStdString()) == code)
            return i;
    return -1;
}

}  // namespace shelltest
