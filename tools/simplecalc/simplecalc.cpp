// Calculates the simple joints of an interface file with the simple-joint library,
// loaded at run time from the program directory as the main program loads it.
//
// usage: simplecalc <interface file> <working folder>
// The file is copied into the working folder as "Input.dat", after what an earlier
// calculation of either library left there is removed; the output-language files are
// taken from the program directory. The protocol and each joint's results and
// calculation note are printed as they read (as `momentcalc` prints its), naming the
// file the user gave; what went wrong is said on standard error as well. The files the
// call wrote are read back as soon as it returns, each only while it is the very file
// the call wrote. Exit status 0 when a joint was calculated and shown, 1 when none was,
// a note could not be shown, or a joint's results or note were gone or another by the
// time they were read back (the reason on standard error), 2 when nothing could be
// calculated (a data file larger than a data file can be among them).
#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/files.h"
#include "common/regularfile.h"
#include "tools/protocolcheck.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: simplecalc <interface file> <working folder>\n";
        return 2;
    }
    // The file to calculate is checked before anything is written: a missing file or a
    // folder is named as what it is, not as a working file that could not be written.
    std::string bytes;
    if (const zub::FileRead read = zub::readRegularFile(argv[1], zub::kDataFileLimit, bytes); read != zub::FileRead::Read) {
        std::cerr << "simplecalc: " << zub::fileReadProblem(argv[1], read, zub::kDataFileLimit) << "\n";
        return 2;
    }
    const fs::path programDir = zub::runningProgramDir();
    const fs::path workDir = fs::absolute(argv[2]);
    std::error_code ec;
    fs::create_directories(workDir, ec);
    if (!zubtools::refuseFolderOwnFile("simplecalc", argv[1], workDir.string(), std::cerr) ||
        !zubtools::clearWorkFolder("simplecalc", workDir.string(), std::cerr))
        return 2;
    // The data file goes into the working folder as the library's own "Input.dat": never
    // through a link there into a file elsewhere, nor into a FIFO or a device.
    const fs::path dataFile = zub::pathForNewFile(workDir.string(), "Input.dat");
    if (!zub::writeOwnFile(dataFile.string(), bytes, zub::OwnFile::Durable)) {
        std::cerr << "simplecalc: cannot copy " << argv[1] << ": "
                  << zub::writeFailureMessage(dataFile.string(), errno) << "\n";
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
    zubtools::CallOutputs outputs("simplecalc", std::cerr);
    outputs.begin(workFolder, zubtools::kSimpleCallFiles);
    const bool ok = lib.calcJoint(languageFolder, workFolder, dataFile.string()).value_or(false);
    zubtools::NotePrinter notes("simplecalc", argc, argv, std::cerr);
    // The library names the data file it was handed, the tool's copy: the user gave another.
    return zubtools::showSimpleCall(outputs, workFolder, ok, {dataFile.string(), argv[1]}, notes, std::cout, std::cerr);
}
