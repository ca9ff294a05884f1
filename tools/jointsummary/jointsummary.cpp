// jointsummary <data file> <working folder> [<data file> <working folder> ...]
//
// What an engineer reads of joints calculated by `momentcalc` or `simplecalc`: for each
// data file and the folder it was calculated in, the joint and its key results (moment
// joints: M_j,Rd, V_j,Rd, S_j,ini, the classes and the failure mode of each moment sign;
// simple joints: V_j,Rd and the governing check), or the errors of a calculation that
// stopped; and the calculation note, decoded and without its markup, written beside the
// module's files as "calcnote<n>.txt" in full, its path printed. A data file whose first
// line names the simple file's form holds simple joints, any other a moment joint,
// whatever its name. Needs no display.
// A data file that cannot be read, or a folder that holds no calculation of it (missing,
// never calculated in, or calculated for another data file), is named with the reason.
// Exit status 0 when every joint was calculated, 1 when one was not, or a file of its
// calculation (protocol, results, note) could not be read as the calculation wrote it, or
// a note could not be written (the reason on standard error), 2 on usage errors (a data file or folder
// that is not there to summarise).
#include "calcio/print/jointsummary.h"
#include "calcio/print/plainreport.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"
#include "model/mylib.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 != 1) {
        std::cerr << "usage: jointsummary <data file> <working folder> [...]\n";
        return 2;
    }
    // The note's layout asks for fonts: the offscreen platform has them without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepToolkitNotesOff();
    QGuiApplication app(argc, argv);
    AppDir = zub::runningProgramDir() + "/";
    SetProgramLanguage("UK");

    bool all = true, usage = false, unwritten = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string data = argv[i];
        std::error_code ec;
        const std::string work = fs::absolute(argv[i + 1], ec).lexically_normal().string();
        const bool moment = !HoldsSimpleJoints(data);
        if (const std::string problem = CalculationFolderProblem(data, work, moment); !problem.empty()) {
            std::cout << "(" << fs::path(data).filename().string() << ")\n  " << problem << "\n\n";
            usage = true;
            continue;
        }
        for (const TJointSummary& s : SummariseCalculation(data, work, moment)) {
            std::cout << s.Heading << "\n";
            for (const std::string& line : s.Lines)
                std::cout << "  " << line << "\n";
            std::cout.flush();
            for (const std::string& problem : s.Unread)
                std::cerr << "jointsummary: " << problem << "\n";
            all = all && s.Calculated;
            if (!s.Calculated)
                continue;
            // A joint calculated has its note: one that cannot be read as the calculation
            // wrote it (gone, a FIFO, a folder, a file far too large) is named, and the
            // summary is not whole.
            const std::string note = "calcnote" + std::to_string(s.FileNumber);
            bool said = false;
            const TMessageSink before = SetMessageSink([&said](const TMessageDialog& d) {
                std::cerr << "jointsummary: " << d.message << "\n";
                said = true;
                return d.defaultResult;
            });
            const auto lines = ReportPlainLines(WorkDir, note + ".out", 4, moment ? 2 : 1);
            SetMessageSink(before);
            if (!lines || said) {
                unwritten = true;
                continue;
            }
            std::string text;
            for (const std::string& line : *lines)
                text += line + "\n";
            const std::string path = (fs::path(WorkDir) / (note + ".txt")).lexically_normal().string();
            if (zub::writeOwnFile(path, text, zub::OwnFile::Durable)) {
                std::cout << "  Note: " << path << "\n";
            } else {
                std::cerr << "jointsummary: " << zub::writeFailureMessage(path, errno) << "\n";
                unwritten = true;
            }
        }
        std::cout << "\n";
    }
    return usage ? 2 : all && !unwritten ? 0 : 1;
}
