// Calculates the simple joints of an interface file with the simple-joint library,
// loaded at run time from the program directory as the main program loads it.
//
// usage: simplecalc <interface file> <working folder>
// The file is copied into the working folder as "Input.dat"; the output-language
// files are taken from the program directory. The protocol and each joint's results
// and calculation note are printed. Exit status 0 when a joint was calculated.
#include "common/files.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

void show(const std::string& dir, const std::string& name)
{
    const std::string path = zub::findFileNoCase(dir, name);
    std::string bytes;
    if (!zub::readFileBytes(path, bytes))
        return;
    std::cout << "==== " << name << " ====\n" << bytes;
    if (!bytes.empty() && bytes.back() != '\n')
        std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: simplecalc <interface file> <working folder>\n";
        return 2;
    }
    const fs::path programDir = fs::canonical("/proc/self/exe").parent_path();
    const fs::path workDir = fs::absolute(argv[2]);
    std::error_code ec;
    fs::create_directories(workDir, ec);
    const fs::path dataFile = workDir / "Input.dat";
    fs::copy_file(argv[1], dataFile, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::cerr << "simplecalc: cannot copy " << argv[1] << " to " << dataFile << ": "
                  << ec.message() << "\n";
        return 2;
    }

    const std::string libPath = (programDir / "libsimple.so").string();
    void* lib = dlopen(libPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::cerr << "simplecalc: " << dlerror() << "\n";
        return 2;
    }
    using VersionFn = const char* (*)();
    using CalcFn = bool (*)(const char*, const char*, const char*);
    auto version = reinterpret_cast<VersionFn>(dlsym(lib, "CalcSimpleVersion"));
    auto calc = reinterpret_cast<CalcFn>(dlsym(lib, "CalcSimpleJoint"));
    if (!version || !calc) {
        std::cerr << "simplecalc: the library lacks its entry points\n";
        return 2;
    }

    std::cout << "Simple-joint library " << version() << ": " << argv[1] << "\n";
    const std::string languageFolder = programDir.string() + "/";
    const std::string workFolder = workDir.string() + "/";
    const bool ok = calc(languageFolder.c_str(), workFolder.c_str(), dataFile.string().c_str());
    std::cout << (ok ? "Calculated." : "Calculation failed.") << "\n";

    show(workFolder, "protocol.out");
    for (int n = 1; zub::fileExistsNoCase(workFolder, "results" + std::to_string(n) + ".out"); ++n) {
        show(workFolder, "results" + std::to_string(n) + ".out");
        show(workFolder, "calcnote" + std::to_string(n) + ".out");
    }
    dlclose(lib);
    return ok ? 0 : 1;
}
