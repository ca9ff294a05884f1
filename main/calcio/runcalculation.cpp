#include "runcalculation.h"

#include "interfacefile.h"
#include "interfacewriter.h"
#include "writercommon.h"

#include "model/jointdata.h"
#include "model/mylib.h"

#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <cerrno>

namespace {

TCalcDisplay* calcDisplay = nullptr;

/// Shows the window for the length of one call and closes it however the call ends.
class DisplayHold {
public:
    explicit DisplayHold(TCalcDisplay* display) : display_(display)
    {
        if (display_)
            display_->BeginCalculation();
    }
    ~DisplayHold()
    {
        if (display_)
            display_->EndCalculation();
    }
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
    TCalcDisplay* operator->() const { return display_; }
    explicit operator bool() const { return display_ != nullptr; }

private:
    TCalcDisplay* display_;
};

/// The protocol `path` could not be written: on a full disk the message says so, for
/// the user can make room and calculate again; something there that is no file of the
/// program's is named as such.
[[noreturn]] void protocolNotWritten(const std::string& path)
{
    throw EInterfaceFileError(InterfaceWriteError(path, errno));
}

void writeProtocol(const std::string& line)
{
    const std::string path = zub::pathForNewFile(WorkDir, "protocol.out");
    if (!zub::writeOwnFile(path, line + "\n"))
        protocolNotWritten(path);
}

/// Adds a line to the protocol that the library has written.
void appendProtocol(const std::string& line)
{
    const std::string path = zub::findFileNoCase(WorkDir, "protocol.out");
    std::string text;
    zub::readFileBytes(path, text);
    if (!text.empty() && text.back() != '\n')
        text += text.find('\r') != std::string::npos ? "\r\n" : "\n";
    if (!zub::writeOwnFile(path, text + line + "\n"))
        protocolNotWritten(path);
}

/// A folder as the moment library takes it from its data file: in the file system's
/// spelling, "\\" read as "/", without its last "/".
std::string folderKey(const std::string& text)
{
    std::string dir = zub::normalizeDir(zub::FolderFromFileText(text));
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

/// The moment data file `path` calculated in the working directory, whatever folder its
/// "*WORKDIR=" line names (the library would write its results there, where the program
/// never looks): its directory lines are made to name the working directory, and a file
/// without one gets it after its title line (zub::momentfile::withFolders). The folder
/// the file named, "-" where it named none; empty when it named the working directory
/// already.
std::string calculatedHere(const std::string& path)
{
    std::string bytes;
    if (!zub::readFileBytes(path, bytes))
        return {};
    const std::optional<std::string> named = zub::momentfile::DataFile(bytes).FolderOf(zub::momentfile::Folder::Work);
    if (named && !named->empty() && folderKey(*named) == folderKey(WorkDir))
        return {};
    if (!zub::writeUserFile(path, zub::momentfile::withFolders(bytes, std::nullopt, WorkDir)))
        throw EInterfaceFileError(InterfaceWriteError(path, errno));
    return named && !named->empty() ? *named : std::string("-");
}

// A call that failed leaves at least one line saying what was refused: a library that
// gave none (or wrote its protocol elsewhere) is named here with the data file.
bool withReason(bool result, const std::string& library, const std::string& path)
{
    if (result)
        return true;
    std::string text;
    if (!zub::readFileBytes(zub::findFileNoCase(WorkDir, "protocol.out"), text) ||
        text.find_first_not_of(" \r\n") == std::string::npos)
        writeProtocol("1The " + library + " calculation module refused the data file " + zub::PathAsText(path) +
                      " without giving a reason.");
    return false;
}

}  // namespace

TCalcDisplay* SetCalcDisplay(TCalcDisplay* display)
{
    TCalcDisplay* previous = calcDisplay;
    calcDisplay = display;
    return previous;
}

bool RunCalculation(const TJointData& joint)
{
    DisplayHold display(calcDisplay);
    std::string path;
    {
        // The working folder listed once for every removal and the data file's look-up,
        // instead of once per name; the scope ends before the library changes the folder.
        zub::FolderListingScope listing;
        // Something at one of the names the library writes that is no file of the
        // program's (a link to a file elsewhere, a second name of one, a FIFO, a device, a
        // folder) would make the library refuse to write its results: refused here,
        // before anything changes. Then what an earlier calculation left goes, so that a
        // call that fails never shows the results of the one before; the command-line
        // tools prepare their folders the same way.
        int error = 0;
        if (const std::string entry = zub::calculationEntryRefused(WorkDir, error); !entry.empty())
            throw EInterfaceFileError(InterfaceWriteError(entry, error));
        zub::removeCalculationOutputs(WorkDir);
        path = InterfaceFilePath();
    }

    const auto momentVersion = MomentLib().version();
    if (display)
        display->ShowDataFile(path);

    if (joint.Framing == 2) {
        if (display && momentVersion)
            display->SetCaption("Zub Calculation module V" + std::to_string(momentVersion->major) +
                                "." + std::to_string(momentVersion->minor) + "." +
                                std::to_string(momentVersion->release));
        if (joint.Cod_Conn > 3) {
            // Flange-cleat connections: the library does not calculate them yet.
            writeProtocol(NotReleasedProtocolLine);
            return false;
        }
        const std::string elsewhere = calculatedHere(path);
        zub::THeldCallFiles held;
        held.Make(WorkDir, zub::kMomentHeldFiles);
        const auto result = MomentLib().calcJoint(path);
        const std::string swapped = held.Settle();
        if (!result) {
            writeProtocol("1The moment calculation module is not loaded or still busy.");
            return false;
        }
        if (!swapped.empty()) {
            writeProtocol("1" + swapped);
            return false;
        }
        const bool done = withReason(*result != 0, "moment", path);
        if (!elsewhere.empty())
            appendProtocol(elsewhere == "-" ? "3The data file named no working directory; it was calculated in " +
                                                  FolderText(WorkDir) + "."
                                            : "3The data file named the working directory " + elsewhere +
                                                  "; it was calculated in " + FolderText(WorkDir) + ".");
        return done;
    }

    const auto simpleVersion = SimpleLib().version();
    if (display && simpleVersion)
        display->SetCaption("Zub Calculation module V" + *simpleVersion);
    zub::THeldCallFiles held;
    held.Make(WorkDir, zub::kSimpleHeldFiles);
    const auto result = SimpleLib().calcJoint(AppDir, WorkDir, path);
    const std::string swapped = held.Settle();
    if (!result) {
        writeProtocol("1The simple-joint calculation module is not loaded or still busy.");
        return false;
    }
    if (!swapped.empty()) {
        writeProtocol("1" + swapped);
        return false;
    }
    return withReason(*result, "simple-joint", path);
}

std::optional<bool> RunCalculationReported(const TJointData& joint)
{
    try {
        return RunCalculation(joint);
    } catch (const EInterfaceFileError& e) {
        // A calculation's box, whichever window started it.
        LangMessageDlg(ApplicationTitle, e.what(), TMsgDlgType::mtError, Buttons({mbOK}), 0,
                       ProgramLanguageFilePath());
    }
    return std::nullopt;
}
