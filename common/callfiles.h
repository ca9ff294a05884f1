// The files that one call of a calculation library writes into its working folder, and
// the first fault of the call's writing. A file that cannot be written whole (a full
// disk, a folder that takes no file) fails the call: the first such fault is kept, and
// the library removes the files the call wrote, so that a cut note or results of a joint
// that could not be written whole never pass for the results of this call.
#pragma once

#include "files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// Reads the file `name` (in any spelling) that a call left in `dir` as `readCallFile`
/// reads it, whatever stands at the name: a FIFO, a folder or a link there is named as
/// what it is, never taken for a file that is not there. "" when read, else the user's
/// message; with `absent`, whether nothing at all stands at the name.
std::string readCallFileIn(const std::string& dir, std::string_view name, std::string& bytes,
                           bool* absent = nullptr);

/// The messages of level `level` (1 error, 2 warning, 3 information) in the protocol
/// text `bytes` that a library call writes, one a line: the level digit first (after
/// blanks, where the moment library puts them), then the message, given as it follows
/// the digit.
std::vector<std::string> protocolMessages(std::string_view bytes, int level);

/// The same of the protocol ("protocol.out" in any spelling) in `dir`; none when the
/// call left no protocol there.
std::optional<std::vector<std::string>> protocolMessagesIn(const std::string& dir, int level);

/// The entry at one of the names that a call of either library writes into `dir` (its
/// results, notes and protocol, the moment library's copies of the data file for its
/// later passes) that is no file of the program's own (`entryNotAFile`): its path, with
/// `error` telling what it is; "" when there is none. A caller refuses to calculate
/// while one stands, for the library would refuse to write there.
std::string calculationEntryRefused(const std::string& dir, int& error);

/// The check report that the program's Calculate writes into the working folder before
/// it calls the library.
inline constexpr const char* kCheckReportName = "chkdata.out";

/// Whose files of a working folder a question takes: a calculation's (what a library and
/// a tool write there) or the program's Calculate's (the same and its check report).
enum class WrittenBy { Calculation, Program };

/// True when a calculation writes a file of the name `name` (in any spelling) into its
/// working folder: its data file "Input.dat", or a name of `calculationEntryRefused`'s
/// (results, notes, protocol and copies of the data file, for any joint); for the
/// program's Calculate, its check report as well.
bool writtenByCalculation(std::string_view name, WrittenBy by = WrittenBy::Calculation);

/// The name under which the folder `dir` holds the file `path` (by any of its names, a
/// link followed) where a calculation `by` there writes anew; "" when it holds none. A
/// file handed to a calculation in `dir` under such a name would be replaced by it.
std::string writtenAnewAs(const std::string& path, const std::string& dir, WrittenBy by);

/// Removes what an earlier call of either library left in `dir` under those names, in
/// any spelling and for every joint of a file of several: so that no call's results are
/// ever read together with another's, nor shown for a call that failed. Only regular
/// files of one name go (`removeFileNoCase`).
void removeCalculationOutputs(const std::string& dir);

/// The files of a moment library call that a caller makes before the call and holds
/// (`THeldCallFiles`), spelled as the library writes them: those it writes whole and
/// never leaves empty (its protocol names at least its version).
inline const std::vector<std::string> kMomentHeldFiles = {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT",
                                                          "CALCNOTE1.OUT"};
/// The same of a simple library call: the first joint's results and note (its protocol
/// may be empty, and is taken as the call leaves it).
inline const std::vector<std::string> kSimpleHeldFiles = {"results1.out", "calcnote1.out"};

/// The files a caller makes, empty, before a library call at the names the library
/// writes over where they stand, and holds open: after the call the very file the call
/// wrote is told from one that another program put at its name meanwhile, however new.
class THeldCallFiles {
public:
    THeldCallFiles() = default;
    ~THeldCallFiles();
    THeldCallFiles(const THeldCallFiles&) = delete;
    THeldCallFiles& operator=(const THeldCallFiles&) = delete;

    /// Before the call: makes each of `names` in `dir` (spelled as the library writes it,
    /// in a folder cleared of earlier calculations), where nothing stands, or a regular
    /// file of one name that another program put there since the folder was cleared,
    /// which goes; forgets the files of every earlier call (`readCallFile` takes them as
    /// it finds them again). A name that cannot be made is another's: `Settle` names it.
    void Make(const std::string& dir, const std::vector<std::string>& names);
    /// After the call: a file made here that the call left empty goes. "" when every
    /// name holds the file made there, or nothing; otherwise the message naming the first
    /// that holds another. From then on `readCallFile` reads at each of those names only
    /// the file the call wrote, until the next `Make` or `forgetCallFiles`.
    std::string Settle();

    /// What `Settle` found at one of the names made: the file made there (`id`), and
    /// whether the call left it empty (then it went) or something else stood at the name.
    struct TSettled {
        std::string path;
        FileIdentity id;
        bool leftEmpty = false;
        bool replaced = false;
    };
    /// The names made by the last `Make`, as the `Settle` after it found them.
    const std::vector<TSettled>& Settled() const { return settled_; }

private:
    struct THeld {
        std::string path;
        int fd = -1;
        FileIdentity id;
    };
    std::vector<THeld> held_;
    std::vector<std::string> unmade_;  //!< names `Make` could not make: another's entry stood there
    std::vector<TSettled> settled_;
};

/// Forgets the files of the last call that `THeldCallFiles::Settle` left for
/// `readCallFile` to hold to: the files at those names are now others (put back from a
/// calculation kept), and are read as they are found.
void forgetCallFiles();

class TCallFiles {
public:
    /// The start of a call: no file written, no fault.
    void Begin();
    /// `path` (named `name` in its folder) holds what this call wrote, or began to: the
    /// file `id`, open for writing.
    void Made(std::string_view name, const std::string& path, const FileIdentity& id);
    /// Whether the call made a file of this name (exactly as spelled at `Made`).
    bool MadeThisCall(std::string_view name) const;
    /// A write of `path` that failed with the system's `error`.
    void WriteFailed(const std::string& path, int error);
    /// A fault of the call in words; an earlier fault stays the call's fault.
    void Fault(std::string message);
    /// The call's fault said again in more words (where it was found, once that is
    /// known); nothing when the call has no fault.
    void RewordFault(std::string message);
    bool Failed() const { return !fault_.empty(); }
    /// The protocol message of the fault ("" when there was none).
    const std::string& FaultMessage() const { return fault_; }
    /// Removes the files the call made but the one named `kept` (the protocol, whose
    /// line names the fault and may need the room); each only while it is the very file
    /// the call wrote.
    void RemoveMade(std::string_view kept);

private:
    struct TMade {
        std::string name;
        std::string path;
        FileIdentity id;
    };
    std::vector<TMade> made_;
    std::string fault_;
};

}  // namespace zub
