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
#include "common/regularfile.h"

#ifdef ZUB_NOTE_AS_TEXT
#include "common/calclibs.h"
#include "calcio/print/jointsummary.h"
#include "calcio/print/plainreport.h"
#include "model/mylib.h"

#include <QGuiApplication>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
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

/// The files of a library call that the tools make before the call and hold
/// (`CallOutputs::begin`), as the program does.
inline const std::vector<std::string>& kMomentCallFiles = zub::kMomentHeldFiles;
inline const std::vector<std::string>& kSimpleCallFiles = zub::kSimpleHeldFiles;

/// The files a library call left in its working folder, read back as they stood when the
/// call returned: each only while it is the very file it was a moment before, and only
/// where it is the call's (a regular file of one name, made since the call began).
/// While the call runs and after it anything may come to stand at a name (nothing, a
/// FIFO, a link, another file, a new one of another program's): what is gone or not the
/// call's is named and never shown as the call's, and the tool does not say that the
/// calculation finished.
class CallOutputs {
public:
    CallOutputs(std::string_view tool, std::ostream& err) : tool_(tool), err_(err) {}

    /// Before the call: a file older than this is none of the call's. Counted in whole
    /// seconds, rounded down to an even one, as the coarsest file times of a file
    /// system are. The files `held` of `dir` (each spelled as the library writes it, in
    /// a folder cleared of earlier calculations) are made and held as the program holds
    /// them (`zub::THeldCallFiles`): the library writes its files over where they stand,
    /// so the call's file is the very file made here, and one of another program's put at
    /// its name meanwhile, however new, is told from it. A name where something stands
    /// already is not held.
    void begin(const std::string& dir = {}, const std::vector<std::string>& held = {})
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        begun_ = now.tv_sec & ~std::time_t{1};
        held_.Make(dir, held);
    }

    /// Right after the call: the files at `names` in `dir` (in any spelling) read back.
    void take(const std::string& dir, const std::vector<std::string>& names)
    {
        if (!settled_) {
            held_.Settle();
            settled_ = true;
        }
        for (const std::string& name : names) {
            Taken t;
            t.name = name;
            t.path = zub::findFileNoCase(dir, name);
            if (const zub::THeldCallFiles::TSettled* h = heldAt(zub::joinPath(dir, name))) {
                takeHeld(t, *h);
                taken_.push_back(std::move(t));
                continue;
            }
            struct stat st{};
            if (::lstat(t.path.c_str(), &st) != 0)
                t.state = Taken::None;
            else if (S_ISLNK(st.st_mode))
                t.foreign = "a link";
            else if (!S_ISREG(st.st_mode))
                t.foreign = "not a regular file";
            else if (st.st_nlink != 1)
                t.foreign = "a file with another name as well";
            else if (st.st_mtim.tv_sec < begun_)
                t.foreign = "a file older than the calculation";
            else
                readSame(t, st);
            if (!t.foreign.empty())
                t.state = Taken::Foreign;
            taken_.push_back(std::move(t));
        }
    }

    /// True when something stood at `name` when the call's files were taken.
    bool left(std::string_view name) const
    {
        const Taken* t = find(name);
        return t && t->state != Taken::None;
    }

    /// Says on `err` what of the files taken is not the call's, and which of `needed`
    /// (what the call writes when it finishes) is missing; true when there is nothing
    /// to say.
    bool whole(const std::vector<std::string>& needed)
    {
        bool ok = true;
        for (const Taken& t : taken_) {
            const bool wanted = std::find(needed.begin(), needed.end(), t.name) != needed.end();
            if (t.state == Taken::Foreign)
                err_ << tool_ << ": " << t.path << " is not the file the calculation wrote (" << t.foreign
                     << "): it is not shown.\n";
            else if (t.state == Taken::None && wanted)
                err_ << tool_ << ": " << t.path
                     << " is missing: the calculation wrote none, or it was removed before it was read back.\n";
            else
                continue;
            ok = false;
        }
        return ok;
    }

    /// The call's file `name`, where it is the call's, as `worded` words it.
    void reword(std::string_view name, const std::function<std::string(std::string)>& worded)
    {
        for (Taken& t : taken_)
            if (t.name == name && t.state == Taken::Ours)
                t.bytes = worded(std::move(t.bytes));
    }

    /// The bytes of the call's file `name`; none where it left none or it is not the
    /// call's (`whole` says so).
    const std::string* bytes(std::string_view name) const
    {
        const Taken* t = find(name);
        return t && t->state == Taken::Ours ? &t->bytes : nullptr;
    }

private:
    struct Taken {
        std::string name;
        std::string path;
        enum { Ours, None, Foreign } state = Ours;
        std::string foreign;  //!< what stands there instead of the call's file
        std::string bytes;
    };

    const zub::THeldCallFiles::TSettled* heldAt(const std::string& path) const
    {
        for (const zub::THeldCallFiles::TSettled& h : held_.Settled())
            if (h.path == path)
                return &h;
        return nullptr;
    }

    /// The call's file `t` where the tool made it (`begin`): read only where its name
    /// still stands for the very file made there and the call wrote it; left empty, it
    /// is none the call wrote, and went. Something else at the name, whether the call
    /// wrote into it or not, is not the call's file.
    void takeHeld(Taken& t, const zub::THeldCallFiles::TSettled& h)
    {
        t.path = h.path;
        if (h.leftEmpty) {
            t.state = Taken::None;
            return;
        }
        zub::FileRead read = zub::FileRead::Read;
        zub::FileIdentity opened;
        zub::readCallFile(h.path, t.bytes, &read, &opened);
        const bool same = opened.known() && opened.device == h.id.device && opened.inode == h.id.inode;
        if (read == zub::FileRead::Missing) {
            t.state = Taken::None;
        } else if (!same) {
            struct stat st{};
            t.foreign = ::lstat(h.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtim.tv_sec < begun_
                            ? "a file older than the calculation"
                            : "another entry put in its place";
            t.state = Taken::Foreign;
        } else if (read != zub::FileRead::Read) {
            t.foreign = read == zub::FileRead::TooLarge ? "larger than " + std::to_string(zub::kCallFileLimit >> 20) +
                                                              " MiB, far more than a calculation writes"
                                                        : "a file that cannot be read";
            t.state = Taken::Foreign;
        }
        if (t.state != Taken::Ours)
            t.bytes.clear();
    }

    /// Reads `t` through the one opener of a calculation's files, with its bound, and
    /// only where it opened the very file `seen`; what stands there by then is not the
    /// call's otherwise.
    static void readSame(Taken& t, const struct stat& seen)
    {
        zub::FileRead read = zub::FileRead::Read;
        zub::FileIdentity opened;
        zub::readCallFile(t.path, t.bytes, &read, &opened);
        const bool same = opened.device == static_cast<std::uint64_t>(seen.st_dev) &&
                          opened.inode == static_cast<std::uint64_t>(seen.st_ino);
        if (read == zub::FileRead::Missing)
            t.foreign = "removed as it was read back";
        else if (read == zub::FileRead::TooLarge && same)
            t.foreign = "larger than " + std::to_string(zub::kCallFileLimit >> 20) +
                        " MiB, far more than a calculation writes";
        else if (read == zub::FileRead::Failed && same)
            t.foreign = "a file that cannot be read";
        else if (read != zub::FileRead::Read || !same)
            t.foreign = "another entry put in its place";
        if (!t.foreign.empty())
            t.bytes.clear();
    }

    const Taken* find(std::string_view name) const
    {
        for (const Taken& t : taken_)
            if (t.name == name)
                return &t;
        return nullptr;
    }

    std::string tool_;
    std::ostream& err_;
    std::time_t begun_ = 0;
    zub::THeldCallFiles held_;
    bool settled_ = false;
    std::vector<Taken> taken_;
};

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
/// name: the errors of its protocol, read back (a full disk among them), or where it left
/// none, `missing`, the reason (`missingProtocol`).
inline void reportErrors(std::string_view tool, const std::string* protocol, const std::string& missing,
                         std::ostream& err, const std::pair<std::string, std::string>& copyAndGiven = {})
{
    if (!missing.empty()) {
        err << tool << ": " << missing << "\n";
        return;
    }
    if (!protocol)
        return;
    for (const std::string& message : zub::protocolMessages(*protocol, 1))
        err << tool << ": " << namingGivenFile(zub::Win1252AsUtf8(std::string(zub::trim(message))), copyAndGiven)
            << "\n";
}

/// How `showOutput` prints a file's text.
enum class Text {
    AsWritten,  //!< the library's Windows-1252 bytes as UTF-8
    Results,    //!< the same, each line's result markup read as the result box shows it
                //!< (the simple library's results and protocol)
};

/// Prints the file `name` that the call left under a heading, read back (`CallOutputs`):
/// never what a link points to, a FIFO or another file put in its place. The library's
/// Windows-1252 text is printed as UTF-8, with `form`'s markup read where the tool has
/// the program's reading of it; `copy`, the path of the tool's copy of the user's data
/// file, is named as `given`, the file the user gave.
inline void showOutput(const CallOutputs& outputs, const std::string& name, std::ostream& out, Text form = Text::AsWritten,
                       const std::pair<std::string, std::string>& copyAndGiven = {})
{
    const std::string* bytes = outputs.bytes(name);
    if (!bytes)
        return;
    out << "==== " << name << " ====\n";
    for (std::string line : zub::splitLines(*bytes)) {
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

    /// The note `name` that the call left (`CallOutputs`), of a joint of `framing` (1
    /// simple, 2 moment). False when the library wrote it but it could not be shown
    /// (said on `err`).
    bool show(const CallOutputs& outputs, const std::string& dir, const std::string& name, int framing,
              std::ostream& out)
    {
        const std::string* bytes = outputs.bytes(name);
        if (!bytes)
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
        const std::vector<std::string> lines = ReportBytesPlainLines(*bytes, name, 4, framing);
        SetMessageSink(before);
        if (said)
            return false;
        out << "==== " << name << " ====\n";
        for (const std::string& line : lines)
            out << line << "\n";
        return true;
#else
        (void)dir;
        (void)framing;
        out << "==== " << name << " ====\n";
        for (const std::string& line : zub::splitLines(*bytes))
            out << zub::Win1252AsUtf8(line) << '\n';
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

/// What `momentcalc` tells of a call that returned `result` (1: it ran to its end) in
/// `workdir`, its files read back at once: whether it finished, with what went wrong on
/// `err`, then its protocol (as `callersLines` words it: the lines it names those of
/// the user's file), results and note as the engineer reads them. Its exit
/// status: 0 when it finished and its note and all else it wrote were read back and
/// shown, else 1.
inline int showMomentCall(CallOutputs& outputs, const std::string& workdir, std::int32_t result, NotePrinter& notes,
                          std::ostream& out, std::ostream& err,
                          const std::function<std::string(std::string)>& callersLines = {})
{
    outputs.take(workdir, {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT", "CALCNOTE1.OUT"});
    if (callersLines)
        outputs.reword("PROTOCOL.OUT", callersLines);
    // A calculation that ran to its end wrote its note.
    const bool whole = outputs.whole(result == 1 ? std::vector<std::string>{"CALCNOTE1.OUT"} : std::vector<std::string>{});
    // A call that stopped says why in its protocol; where not even that could be written,
    // the reason is the missing protocol's own.
    const std::string missing = missingProtocol(workdir, "PROTOCOL.OUT");
    if (result == 1)
        out << (whole ? "Calculation finished.\n" : "The calculation ran to its end, but what it wrote was not all "
                                                     "there to read back.\n");
    else if (missing.empty())
        out << "Calculation stopped; see the protocol.\n";
    else
        out << "Calculation stopped.\n";
    out.flush();
    reportErrors("momentcalc", outputs.bytes("PROTOCOL.OUT"), missing, err);
    for (const char* name : {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"})
        showOutput(outputs, name, out);
    out.flush();
    const bool shown = notes.show(outputs, workdir, "CALCNOTE1.OUT", 2, out);
    return result == 1 && whole && shown ? 0 : 1;
}

/// What `simplecalc` tells of a call that returned `ok` (a joint calculated) in
/// `workFolder`, its files read back at once: whether it calculated, with what went
/// wrong on `err`, then its protocol and each joint's results and note, the tool's copy
/// of the user's file named as the user gave it (`copyAndGiven`). Its exit status: 0
/// when it calculated and each joint's results and note were read back and shown, else 1.
inline int showSimpleCall(CallOutputs& outputs, const std::string& workFolder, bool ok,
                          const std::pair<std::string, std::string>& copyAndGiven, NotePrinter& notes,
                          std::ostream& out, std::ostream& err)
{
    const auto results = [](int n) { return "results" + std::to_string(n) + ".out"; };
    const auto note = [](int n) { return "calcnote" + std::to_string(n) + ".out"; };
    // Each joint's files, up to the first joint of which nothing stands.
    std::vector<std::string> names{"protocol.out"}, needed;
    int joints = 0;
    for (int n = 1;; ++n) {
        struct stat st{};
        if (n > 1 && ::lstat(zub::findFileNoCase(workFolder, results(n)).c_str(), &st) != 0 &&
            ::lstat(zub::findFileNoCase(workFolder, note(n)).c_str(), &st) != 0)
            break;
        names.insert(names.end(), {results(n), note(n)});
        joints = n;
    }
    outputs.take(workFolder, names);
    // Each joint calculated has its results and its note.
    if (ok)
        needed.assign(names.begin() + 1, names.end());
    const bool whole = outputs.whole(needed);
    // Without a protocol the call's reason is the missing protocol's own.
    const std::string missing = missingProtocol(workFolder, "protocol.out", /*mayBeEmpty=*/true);
    out << (!ok     ? "Calculation failed."
            : whole ? "Calculated."
                    : "Calculated, but what the calculation wrote was not all there to read back.")
        << std::endl;
    reportErrors("simplecalc", outputs.bytes("protocol.out"), missing, err, copyAndGiven);
    showOutput(outputs, "protocol.out", out, Text::Results, copyAndGiven);
    bool shown = true;
    for (int n = 1; n <= joints; ++n) {
        if (!outputs.bytes(results(n)))
            continue;
        showOutput(outputs, results(n), out, Text::Results);
        out.flush();
        shown = notes.show(outputs, workFolder, note(n), 1, out) && shown;
    }
    return ok && whole && shown ? 0 : 1;
}

}  // namespace zubtools
