// momentcalc <datafile> <workdir>
//
// Calculates one moment joint the way the main program does: the data file is copied
// into the working directory as "Input.dat" with its directory lines naming the program
// directory (where the library and the language files sit) and the working directory
// (zub::momentfile::withFolders); the library "moment" is loaded at run time and called;
// the protocol and the result files it wrote are printed, decoded from the library's
// Windows-1252, and the calculation note as the engineer reads it: as text, without
// its markup (as `jointsummary` gives it), also the part a stopped calculation wrote.
// What an earlier calculation of either library left in the folder goes first, as the
// program's Calculate removes it. What went wrong is said on standard error as well.
// The files the call wrote are read back as soon as it returns, each only while it is
// the very file the call wrote.
// Exit status 0 when the calculation ran to its end, 1 when it stopped (see the
// protocol), its note could not be shown, or a file it wrote was gone or another by the
// time it was read back (the reason on standard error), 2 on usage errors and when the
// data file cannot be read or is larger than a data file can be, is a file that a
// calculation in the folder writes anew (its own "Input.dat"), or the folder holds
// something at a name the library writes that is no file of its own. A key or a record the file gives on
// several lines is said before the calculation, with the value it calculates with.
// A line the protocol names is the line of the user's file, as the program's start names
// it, also where the copy has directory lines the user's file lacks.
#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "tools/protocolcheck.h"

#include <cerrno>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// The code of the language the library writes its protocol in: the file's screen
/// language, "UK" where it names none.
std::string screenLanguage(const zub::momentfile::DataFile& file)
{
    const std::string code(zub::trim(file.TextOf(zub::momentfile::Text::ScreenLanguage).value_or("")));
    return code.empty() ? "UK" : code;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: momentcalc <datafile> <workdir>\n";
        return 2;
    }
    const std::string data = argv[1];
    std::error_code ec;
    fs::create_directories(argv[2], ec);
    const std::string workdir = fs::absolute(argv[2], ec).string();
    const std::string appdir = zub::runningProgramDir();

    // A missing file or a folder is named as what it is.
    std::string bytes;
    if (const zub::FileRead read = zub::readRegularFile(data, zub::kDataFileLimit, bytes); read != zub::FileRead::Read) {
        std::cerr << "momentcalc: " << zub::fileReadProblem(data, read, zub::kDataFileLimit) << "\n";
        return 2;
    }
    if (!zubtools::refuseFolderOwnFile("momentcalc", data, workdir, std::cerr) ||
        !zubtools::clearWorkFolder("momentcalc", workdir, std::cerr))
        return 2;
    // The library's own data file: never written through a link there into a file
    // elsewhere, nor into a FIFO or a device.
    const std::string input = zub::pathForNewFile(workdir, "Input.dat");
    // The directory lines name this machine's folders, as the program's data files do.
    const std::string copy = zub::momentfile::withFolders(bytes, appdir + "/", workdir + "/");
    if (!zub::writeOwnFile(input, copy, zub::OwnFile::Durable)) {
        std::cerr << "momentcalc: " << zub::writeFailureMessage(input, errno) << "\n";
        return 2;
    }
    // The lines the protocol names are the user's, as the program's start names them:
    // the copy's directory lines, where his file has none, stand after its first line.
    const zub::momentfile::DataFile copied(copy);
    const long added = copied.LineCount() - zub::momentfile::DataFile(bytes).LineCount();
    zub::IniFile protocolTexts;
    if (added > 0)
        protocolTexts.load(zub::findFileNoCase(appdir, screenLanguage(copied) + ".PLF"));
    const auto callersLines = [&](std::string said) {
        return zub::momentfile::withCallersLines(std::move(said), added, [&protocolTexts](int n) {
            return protocolTexts.readString("OutputProtocol", std::to_string(n));
        });
    };

    zub::MomentLibrary lib;
    if (!lib.load(appdir)) {
        std::cerr << "momentcalc: " << lib.error() << "\n";
        return 2;
    }
    const auto version = lib.version().value_or(zub::MomentLibrary::Version{});
    std::cout << "moment library " << version.major << "." << version.minor << "." << version.release
              << ": " << data << "\n";
    // A key or a record given on several lines: the library calculates with the last, as
    // the program says at its start.
    for (const zub::momentfile::GivenOnSeveralLines& g : zub::momentfile::givenOnSeveralLines(bytes))
        std::cout << g.where << " is given on " << g.lines << " lines (" << zub::Win1252AsUtf8(g.values)
                  << "): the library calculates with " << zub::Win1252AsUtf8(g.used) << ".\n";

    zubtools::CallOutputs outputs("momentcalc", std::cerr);
    outputs.begin(workdir, zubtools::kMomentCallFiles);
    const std::int32_t result = lib.calcJoint(input).value_or(0);
    zubtools::NotePrinter notes("momentcalc", argc, argv, std::cerr);
    return zubtools::showMomentCall(outputs, workdir, result, notes, std::cout, std::cerr, callersLines);
}
