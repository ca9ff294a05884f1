// Text files that stay open across several routines of one call: the results file
// of a pass ("RESULTS1.OUT" / "RESULTS2.OUT", created by the driver and written by
// the curve, rotation-capacity and note routines) and the calculation note
// ("CALCNOTE1.OUT", created by the note head and written by every note writer).
// The driver closes both at the end of the call. A file is created when it is opened,
// so that a folder that cannot take it is known at once, and receives its text in one
// piece when it closes.
//
// Every file the library writes goes through here, and a file that cannot be written
// whole (a full disk, a folder that takes no file) is a fault of the call, as is a
// number too wide for the field a results file or the note prints it in: the first such
// fault is remembered, and the driver ends the call with the result 0 on it, removes
// the files of the call (a cut note or a field of asterisks must not pass for results)
// and names the fault in the protocol.
#pragma once

#include "common/files.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zub::moment {

class OutFile {
public:
    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile() { close(); }

    /// Creates `name` in `dir` anew, replacing any case variant. False on failure, which
    /// is the call's fault.
    bool create(const std::string& dir, std::string_view name);
    bool isOpen() const { return file_.isOpen(); }
    /// Writes `text` and a line end (LF).
    void line(std::string_view text);
    /// Writes `first`, `text` and a line end (LF).
    void line(char first, std::string_view text);
    /// Writes `text` as it stands.
    void write(std::string_view text);
    /// Room for `count` more characters at the end of what the file received, for a
    /// writer that builds its text in place and then keeps what it used with `keep`;
    /// null when the file is not open.
    char* room(std::size_t count)
    {
        return file_.isOpen() && capacity_ - size_ >= count ? text_.get() + size_ : moreRoom(count);
    }
    void keep(std::size_t count) { size_ += count; }
    /// Writes what the file received and closes it. False when the file could not be
    /// written whole, which is the call's fault; true when it was not open.
    bool close();
    /// Closes the file and removes it, while it is still the very file `create` made or
    /// wrote over: never what another has put at its name since. False when it was not.
    bool removeMade();
    const std::string& path() const { return file_.path(); }

private:
    EarlyOwnFile file_;
    void append(std::string_view text);
    char* moreRoom(std::size_t count);

    // What the file receives, written in one piece when it closes. Its room stays from
    // call to call.
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

/// Whether `OutFile::create` made a file of this name (exactly as spelled there) since
/// the last `forgetMadeFiles()`: the driver keeps what its call wrote and removes what an
/// earlier call left.
bool madeThisCall(std::string_view name);
/// The start of a call: no file made, no fault.
void forgetMadeFiles();
/// What the call made and its fault, set aside while it asks a calculation of its own
/// (which begins with `forgetMadeFiles()`); taken up again when this goes.
class MadeFilesAside {
public:
    MadeFilesAside();
    ~MadeFilesAside();
    MadeFilesAside(const MadeFilesAside&) = delete;
    MadeFilesAside& operator=(const MadeFilesAside&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};
/// Removes every file that `OutFile::create` made since `forgetMadeFiles()`, but the
/// protocol: what a failed call wrote must not pass for its results, and the room it
/// took is what the protocol line that names the fault may need.
void removeMadeFiles();

/// A write of `path` that failed with the system's `error`: the call's fault, unless an
/// earlier one was remembered.
void noteWriteFailure(const std::string& path, int error);
/// A number that does not fit the field `where` prints it in (`width` columns): the
/// call's fault, unless an earlier one was remembered.
void noteFieldOverflow(std::string_view where, double value, int width);
/// A number that does not fit its field of a note line (`width` columns): the call's
/// fault as `noteFieldOverflow` says it, until `nameOverflowLine` names the line.
void noteLineOverflow(double value, int width);
/// The note line just built: a fault of `noteLineOverflow` that waits for its line names
/// it, so that the protocol says which value of the note could not be written.
void nameOverflowLine(std::string_view line);
/// True while a fault of `noteLineOverflow` waits for its line (a cheap test for every
/// line of a note).
bool overflowAwaitsLine();

/// `zub::formatField` for the files that carry results (the results file, "MN.OUT", the
/// data copies of the later passes): a value too wide for its field is the call's fault,
/// named with `where`, and never passes as asterisks.
std::string resultField(double value, int width, int decimals, std::string_view where);
/// `zub::formatIntField` under the same rule.
std::string resultIntField(long long value, int width, std::string_view where);

/// True when the call met a fault of its files.
bool fileFault();
/// The protocol text of the first fault ("" when there was none).
const std::string& fileFaultMessage();

/// The results file of the current pass.
extern OutFile resultsFile;
/// The calculation note.
extern OutFile noteFile;
/// Trace of the iterative method ("iter.out"), open only when traces are switched on.
extern OutFile iterTrace;

}  // namespace zub::moment
