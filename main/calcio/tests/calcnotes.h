// The calculation notes of the delivered example joints, written by the real
// calculation libraries, loaded at run time from the program directory as the
// program loads them.
#pragma once

#include "common/files.h"
#include "common/numtext.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace calcnotes {

namespace fs = std::filesystem;

inline std::string programDir()
{
    const char* env = std::getenv("ZUB_PROGRAM_DIR");
    return env && *env ? env : ZUB_PROGRAM_DIR;
}

/// A fresh working folder, removed afterwards.
struct WorkDir {
    fs::path path;
    explicit WorkDir(const std::string& tag)
    {
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("zub-calcio-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~WorkDir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    std::string folder() const { return path.string() + "/"; }
};

/// The delivered example data files of one library ("moment" or "simple").
inline std::vector<std::string> examples(const std::string& library)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(programDir() + "/examples/" + library, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Calculates the moment example `name` in `work`; true when the library wrote its
/// note ("CALCNOTE1.OUT").
inline bool momentNote(const std::string& name, const WorkDir& work)
{
    std::string bytes;
    if (!zub::readFileBytes(programDir() + "/examples/moment/" + name, bytes))
        return false;
    // The file's own directory lines give way to this machine's, right after its
    // first line (the file's kind).
    std::string data;
    bool first = true;
    for (const std::string& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (!up.starts_with("*APPDIR=") && !up.starts_with("*WORKDIR="))
            data += line + "\n";
        if (first)
            data += "*APPDIR=" + programDir() + "/\n*WORKDIR=" + work.folder() + "\n";
        first = false;
    }
    const std::string input = zub::joinPath(work.path.string(), "Input.dat");
    if (!zub::writeOwnFile(input, data))
        return false;
    void* lib = dlopen((programDir() + "/libmoment.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return false;
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    auto joint = reinterpret_cast<JointFn>(dlsym(lib, "CalcMomentJoint"));
    if (joint)
        joint(input.data(), static_cast<std::int32_t>(input.size()));
    dlclose(lib);
    return zub::fileExistsNoCase(work.path.string(), "CALCNOTE1.OUT");
}

/// Calculates the simple example `name` in `work`; true when the library wrote the
/// first joint's note ("calcnote1.out").
inline bool simpleNote(const std::string& name, const WorkDir& work)
{
    std::string bytes;
    if (!zub::readFileBytes(programDir() + "/examples/simple/" + name, bytes))
        return false;
    const std::string input = zub::joinPath(work.path.string(), "Input.dat");
    if (!zub::writeOwnFile(input, bytes))
        return false;
    void* lib = dlopen((programDir() + "/libsimple.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return false;
    using CalcFn = bool (*)(const char*, const char*, const char*);
    auto calc = reinterpret_cast<CalcFn>(dlsym(lib, "CalcSimpleJoint"));
    const std::string languageFolder = programDir() + "/";
    if (calc)
        calc(languageFolder.c_str(), work.folder().c_str(), input.c_str());
    dlclose(lib);
    return zub::fileExistsNoCase(work.path.string(), "calcnote1.out");
}

}  // namespace calcnotes
