// momentcalc <datafile> <workdir>
//
// Calculates one moment joint the way the main program does: the data file is copied
// into the working directory as "Input.dat" with its directory lines naming the program
// directory (where the library and the language files sit) and the working directory
// (zub::momentfile::withFolders); the library "moment" is loaded at run time and called;
// the protocol and the result files it wrote are printed, decoded from the library's
// Windows-1252, and the calculation note as the engineer reads it: as text, without
// its markup (as `jointsummary` gives it), also the part a stopped calculation wrote.
// Exit status 0 when the calculation ran to its end, 1 when it stopped (see the
// protocol), 2 on usage errors.
#include "common/calclibs.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "tools/protocolcheck.h"

#ifdef ZUB_NOTE_AS_TEXT
#include "calcio/print/plainreport.h"
#include "model/mylib.h"

#include <QGuiApplication>
#endif

#include <cerrno>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void show(const std::string& dir, const char* name)
{
    if (!zub::fileExistsNoCase(dir, name))
        return;
    std::string bytes;
    if (!zub::readFileBytes(zub::findFileNoCase(dir, name), bytes))
        return;
    std::cout << "==== " << name << " ====\n" << zub::Win1252AsUtf8(bytes);
    if (!bytes.empty() && bytes.back() != '\n')
        std::cout << '\n';
}

/// The calculation note of `dir` as text: decoded and without markup where the tool
/// has the program's report conversion, as the library wrote it (decoded) otherwise.
void showNote(int argc, char** argv, const std::string& dir)
{
    if (!zub::fileExistsNoCase(dir, "CALCNOTE1.OUT"))
        return;
#ifdef ZUB_NOTE_AS_TEXT
    // The conversion lays the note out in its fonts: the offscreen platform has them
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AppDir = zub::runningProgramDir() + "/";
    WorkDir = dir + "/";
    SetProgramLanguage("UK");
    if (const auto lines = ReportPlainLines(WorkDir, "CALCNOTE1.OUT", 4, 2)) {
        std::cout << "==== CALCNOTE1.OUT ====\n";
        for (const std::string& line : *lines)
            std::cout << line << "\n";
        return;
    }
#else
    (void)argc;
    (void)argv;
#endif
    show(dir, "CALCNOTE1.OUT");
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

    std::string bytes;
    if (!zub::readFileBytes(data, bytes)) {
        std::cerr << "momentcalc: cannot read " << data << "\n";
        return 2;
    }
    const std::string input = zub::pathForNewFile(workdir, "Input.dat");
    // The directory lines name this machine's folders, as the program's data files do.
    if (!zub::writeFileAtomic(input, zub::momentfile::withFolders(bytes, appdir + "/", workdir + "/"))) {
        std::cerr << "momentcalc: " << zub::writeFailureMessage(input, errno) << "\n";
        return 2;
    }

    zub::MomentLibrary lib;
    if (!lib.load(appdir)) {
        std::cerr << "momentcalc: " << lib.error() << "\n";
        return 2;
    }
    const auto version = lib.version().value_or(zub::MomentLibrary::Version{});
    std::cout << "moment library " << version.major << "." << version.minor << "." << version.release
              << ": " << data << "\n";

    const std::int32_t result = lib.calcJoint(input).value_or(0);
    std::cout << (result == 1 ? "Calculation finished.\n" : "Calculation stopped; see the protocol.\n");
    std::cout.flush();
    if (const std::string missing = zubtools::missingProtocol(workdir, "PROTOCOL.OUT"); !missing.empty())
        std::cerr << "momentcalc: " << missing << "\n";
    for (const char* name : {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"})
        show(workdir, name);
    std::cout.flush();
    showNote(argc, argv, workdir);
    return result == 1 ? 0 : 1;
}
