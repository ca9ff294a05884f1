// What the printing tests share: the application object, a scratch folder, files.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace printtest {

/// The application object, made on first use and deleted when the tests end (before
/// the program's own exit, which Qt's input devices do not survive).
QApplication& App();

struct Folder {
    std::filesystem::path path;
    Folder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zub-print-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string dir() const { return path.string() + "/"; }
    std::string file(const std::string& name) const { return (path / name).string(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
};

/// Printing at once goes into this PDF while the object lives.
struct PrintToFile {
    explicit PrintToFile(const std::string& pdf) { setenv("ZUB_PRINT_FILE", pdf.c_str(), 1); }
    ~PrintToFile() { unsetenv("ZUB_PRINT_FILE"); }
};

}  // namespace printtest
