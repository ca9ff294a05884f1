// What the command-line tools tell of the files a library call left. The protocol is the
// call's account of itself: when even it could not be written (a full disk, something at
// its name that is no file of the library's), the library leaves none, and the tool says
// why in its place. Only what the library wrote is printed: a link, a FIFO or a device
// at one of its names is something it refused, and is never read.
#pragma once

#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/numtext.h"

#ifdef ZUB_NOTE_AS_TEXT
#include "common/calclibs.h"
#include "calcio/print/jointsummary.h"
#include "calcio/print/plainreport.h"
#include "model/mylib.h"

#include <QGuiApplication>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace zubtools {

/// Readies `workdir` for a calculation of either library, as the program's Calculate
/// does: what stands at a name the library writes and is no file of its own is named on
/// `err` after the tool's name before anything changes (false: nothing was done); what an
/// earlier calculation of either library left goes, so that no results of another
/// calculation are read with or for this one.
inline bool clearWorkFolder(std::string_view tool, const std::string& workdir, std::ostream& err)
{
    int refused = 0;
    if (const std::string entry = zub::calculationEntryRefused(workdir, refused); !entry.empty()) {
        err << tool << ": " << zub::writeFailureMessage(entry, refused) << "\n";
        return false;
    }
    zub::removeCalculationOutputs(workdir);
    return true;
}

/// Refuses, on `err` after the tool's name, a data file `data` that is one of the files
/// a calculation in `workdir` writes anew (the folder's own "Input.dat", its results,
/// notes or protocol, by any name of the file): calculated there, the user's file would
/// be replaced by the tool's copy of it. False when refused; nothing is changed then.
inline bool refuseFolderOwnFile(std::string_view tool, const std::string& data, const std::string& workdir,
                                std::ostream& err)
{
    const std::string name = zub::writtenAnewAs(data, workdir, zub::WrittenBy::Calculation);
    if (name.empty())
        return true;
    err << tool << ": '" << data << "' is the file \"" << name << "\" that a calculation in " << workdir
        << " writes anew: nothing is calculated, and the file is left as it is. Calculate a copy of it kept "
           "elsewhere, or give another working folder.\n";
    return false;
}

/// "" when `dir` holds the protocol `name` with something in it, or at all where
/// `mayBeEmpty` (the simple library's protocol of a clean calculation holds nothing);
/// otherwise why it is not there. The library does not say why it wrote none, so the folder is asked: a
/// file of a protocol's size (64 KiB) that cannot be written there tells the reason
/// (a full disk, a folder that takes no file), and is removed again.
inline std::string missingProtocol(const std::string& dir, std::string_view name, bool mayBeEmpty = false)
{
    // What stands at the name that is not a file of the library's own (a link, a FIFO,
    // a device, a folder) is what it refused to write.
    int refused = 0;
    if (const std::string other = zub::entryNotAFile(dir, name, refused); !other.empty())
        return zub::writeFailureMessage(other, refused);
    const std::string path = zub::findFileNoCase(dir, name);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && (st.st_size > 0 || mayBeEmpty))
        return {};
    if (const int error = zub::probeWrite(dir, 64 * 1024); error != 0)
        return zub::writeFailureMessage(path, error);
    return "The protocol " + path + " was not written.";
}

/// `text` with the path of the tool's copy of the user's data file (the first of
/// `copyAndGiven`) named as the file the user gave (the second).
inline std::string namingGivenFile(std::string text, const std::pair<std::string, std::string>& copyAndGiven)
{
    const auto& [copy, given] = copyAndGiven;
    if (!copy.empty())
        for (auto at = text.find(copy); at != std::string::npos; at = text.find(copy, at + given.size()))
            text.replace(at, copy.size(), given);
    return text;
}

/// Says on `err` (standard error) what went wrong in the call, each line after the tool's
/// name: the errors of its protocol `protocolName` in `dir` (a full disk among them), or
/// where it left none, `missing`, the reason (`missingProtocol`).
inline void reportErrors(std::string_view tool, const std::string& dir, std::string_view protocolName,
                         const std::string& missing, std::ostream& err,
                         const std::pair<std::string, std::string>& copyAndGiven = {})
{
    if (!missing.empty()) {
        err << tool << ": " << missing << "\n";
        return;
    }
    std::string bytes;
    if (!zub::readFileBytes(zub::findFileNoCase(dir, protocolName), bytes))
        return;
    for (const std::string& message : zub::protocolMessages(bytes, 1))
        err << tool << ": " << namingGivenFile(zub::Win1252AsUtf8(std::string(zub::trim(message))), copyAndGiven)
            << "\n";
}

/// How `showOutput` prints a file's text.
enum class Text {
    AsWritten,  //!< the library's Windows-1252 bytes as UTF-8
    Results,    //!< the same, each line's result markup read as the result box shows it
                //!< (the simple library's results and protocol)
};

/// Prints the file `name` of `dir` under a heading, when the library wrote it: a regular
/// file of that name in any spelling, never what a link points to or a FIFO, which it
/// refused. The library's Windows-1252 text is printed as UTF-8, with `form`'s markup
/// read where the tool has the program's reading of it; `copy`, the path of the tool's
/// copy of the user's data file, is named as `given`, the file the user gave.
inline void showOutput(const std::string& dir, const std::string& name, std::ostream& out, Text form = Text::AsWritten,
                       const std::pair<std::string, std::string>& copyAndGiven = {})
{
    const std::string path = zub::findFileNoCase(dir, name);
    struct stat st{};
    std::string bytes;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !zub::readFileBytes(path, bytes))
        return;
    out << "==== " << name << " ====\n";
    for (std::string line : zub::splitLines(bytes)) {
#ifdef ZUB_NOTE_AS_TEXT
        line = form == Text::Results ? ResultTextPlain(line) : zub::Win1252AsUtf8(line);
#else
        (void)form;
        line = zub::Win1252AsUtf8(line);
#endif
        out << namingGivenFile(std::move(line), copyAndGiven) << '\n';
    }
}

/// Prints calculation notes (the library's, as `showOutput` takes them) as the engineer
/// reads them: as text, without their markup, where the tool has the program's
/// conversion of reports; otherwise as the library wrote them, decoded. What the
/// conversion cannot do is said on `err` after the tool's name, and is the tool's
/// failure. Lives as long as the tool's main, whose arguments it may hand to the
/// application the conversion needs.
class NotePrinter {
public:
    NotePrinter(std::string_view tool, int& argc, char** argv, std::ostream& err)
        : tool_(tool), argc_(argc), argv_(argv), err_(err)
    {
    }

    /// The note `name` of `dir`, of a joint of `framing` (1 simple, 2 moment). False when
    /// the library wrote it but it could not be shown (said on `err`).
    bool show(const std::string& dir, const std::string& name, int framing, std::ostream& out)
    {
        // Only a note the library wrote: a link, a FIFO or a device at its name is
        // something it refused, and is never read.
        int refused = 0;
        if (!zub::fileExistsNoCase(dir, name) || !zub::entryNotAFile(dir, name, refused).empty())
            return true;
#ifdef ZUB_NOTE_AS_TEXT
        // The conversion lays the note out in its fonts: the offscreen platform has them
        // without a display. One application for every note of the run.
        if (!app_) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            KeepToolkitNotesOff();
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
            AppDir = zub::runningProgramDir() + "/";
            SetProgramLanguage("UK");
        }
        WorkDir = zub::joinPath(dir, "");
        // What the conversion would show in a box is the tool's to say.
        bool said = false;
        const TMessageSink before = SetMessageSink([this, &said](const TMessageDialog& d) {
            std::string message = d.message;
            for (std::size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at))
                message.replace(at, 2, " ");
            err_ << tool_ << ": " << zub::Win1252AsUtf8(message) << "\n";
            said = true;
            return d.defaultResult;
        });
        const auto lines = ReportPlainLines(WorkDir, name, 4, framing);
        SetMessageSink(before);
        if (lines) {
            out << "==== " << name << " ====\n";
            for (const std::string& line : *lines)
                out << line << "\n";
            return true;
        }
        if (!said)
            err_ << tool_ << ": the calculation note " << zub::joinPath(dir, name) << " could not be read.\n";
        return false;
#else
        (void)framing;
        showOutput(dir, name, out);
        return true;
#endif
    }

private:
    std::string tool_;
    int& argc_;
    char** argv_;
    std::ostream& err_;
#ifdef ZUB_NOTE_AS_TEXT
    std::unique_ptr<QGuiApplication> app_;
#endif
};

}  // namespace zubtools
