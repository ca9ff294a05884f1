// Calculates the simple joints of an interface file with the simple-joint library,
// loaded at run time from the program directory as the main program loads it.
//
// usage: simplecalc <interface file> <working folder>
// The file is copied into the working folder as "Input.dat"; the output-language
// files are taken from the program directory. The protocol and each joint's results
// and calculation note are printed. Exit status 0 when a joint was calculated.
#include "common/calclibs.h"
#include "common/files.h"
#include "common/regularfile.h"
#include "tools/protocolcheck.h"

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
    // The file to calculate is checked before anything is written: a missing file or a
    // folder is named as what it is, not as a working file that could not be written.
    {
        std::string bytes;
        const zub::FileRead read = zub::readRegularFile(argv[1], zub::kReadFileLimit, bytes);
        if (read != zub::FileRead::Read) {
            std::cerr << "simplecalc: " << zub::fileReadProblem(argv[1], read, zub::kReadFileLimit) << "\n";
            return 2;
        }
    }
    const fs::path programDir = zub::runningProgramDir();
    const fs::path workDir = fs::absolute(argv[2]);
    std::error_code ec;
    fs::create_directories(workDir, ec);
    const fs::path dataFile = workDir / "Input.dat";
    fs::copy_file(argv[1], dataFile, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::cerr << "simplecalc: cannot copy " << argv[1] << ": "
                  << zub::writeFailureMessage(dataFile.string(), ec.value()) << "\n";
        return 2;
    }

    zub::SimpleLibrary lib;
    if (!lib.load(programDir.string())) {
        std::cerr << "simplecalc: " << lib.error() << "\n";
        return 2;
    }

    std::cout << "Simple-joint library " << lib.version().value_or("") << ": " << argv[1] << "\n";
    const std::string languageFolder = programDir.string() + "/";
    const std::string workFolder = workDir.string() + "/";
    const bool ok = lib.calcJoint(languageFolder, workFolder, dataFile.string()).value_or(false);
    std::cout << (ok ? "Calculated." : "Calculation failed.") << std::endl;
    if (const std::string missing = zubtools::missingProtocol(workFolder, "protocol.out", /*mayBeEmpty=*/true); !missing.empty())
        std::cerr << "simplecalc: " << missing << "\n";

    show(workFolder, "protocol.out");
    for (int n = 1; zub::fileExistsNoCase(workFolder, "results" + std::to_string(n) + ".out"); ++n) {
        show(workFolder, "results" + std::to_string(n) + ".out");
        show(workFolder, "calcnote" + std::to_string(n) + ".out");
    }
    return ok ? 0 : 1;
}
