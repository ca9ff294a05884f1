/*
 * Buffers each output file's text in memory and writes it in one piece on close, while one shared
 * `TCallFiles` keeps the call's bookkeeping. `create` opens the file at once and registers it as
 * made this call, and `line`, `write` and `room` then grow the buffer. A failed open or close, or
 * a numeric field that overflows, is recorded as the call's fault; an overflow adds a fault only
 * while none is recorded. A note-line overflow is recorded first without its line and reworded
 * once `nameOverflowLine` receives the built line. `MadeFilesAside` copies this state out and
 * restores it afterwards.
 */
#include "engine/outfiles.h"

#include "common/callfiles.h"
#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace zub::moment {

OutFile resultsFile;
OutFile noteFile;
OutFile iterTrace;

namespace {

constexpr std::string_view kProtocolName = "PROTOCOL.OUT";

TCallFiles& callFiles()
{
    // Function-local static, built on first use.
    static TCallFiles files;
    return files;
}

constexpr std::string_view kNoteWhere = "the calculation note";
constexpr std::string_view kCannotBeReported = ": the joint's data give a result that cannot be reported.";

// The overflow of a note line that is the call's fault, until its line is built.
struct AwaitedLine {
    bool waiting = false;
    double value = 0.0;
    int width = 0;
};
AwaitedLine awaited;

std::string overflowText(std::string_view where, double value, int width)
{
    return "The value " + formatShortest(value) + " does not fit its field of " + std::to_string(width) +
           " columns in " + std::string(where);
}

/// The note line as a reader finds it in the note: its words without the dot leaders
/// and the runs of blanks that align them.
std::string lineWords(std::string_view line)
{
    std::string words;
    // Example: "Moment ...... : 12.5" gives "Moment : 12.5". The empty words left by runs of
    // blanks are dropped, and the all-dot leader becomes empty.
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        std::string_view word = line.substr(at, end - at);
        // A dot leader goes; the colon it leads to stays.
        if (word.size() >= 3 && word.substr(0, 3) == "...")
            word = word.find_first_not_of('.') == std::string_view::npos ? std::string_view() : word.substr(word.find_first_not_of('.'));
        if (!word.empty())
            words += (words.empty() ? "" : " ") + std::string(word);
        at = end + 1;
    }
    return words;
}

}  // namespace

bool madeThisCall(std::string_view name) { return callFiles().MadeThisCall(name); }

void forgetMadeFiles()
{
    callFiles().Begin();
    awaited = {};
}

struct MadeFilesAside::Kept {
    TCallFiles files;
    AwaitedLine awaited;
};

// The destructor writes this copy back, discarding whatever a nested call recorded in between.
MadeFilesAside::MadeFilesAside() : kept_(new Kept{callFiles(), awaited}) {}

MadeFilesAside::~MadeFilesAside()
{
    callFiles() = kept_->files;
    awaited = kept_->awaited;
}

void removeMadeFiles() { callFiles().RemoveMade(kProtocolName); }

void noteWriteFailure(const std::string& path, int error) { callFiles().WriteFailed(path, error); }

void noteFieldOverflow(std::string_view where, double value, int width)
{
    if (!callFiles().Failed())
        callFiles().Fault(overflowText(where, value, width) + std::string(kCannotBeReported));
}

void noteLineOverflow(double value, int width)
{
    // Returning here keeps a later note overflow from arming `awaited` and rewording an earlier,
    // different fault.
    if (callFiles().Failed())
        return;
    noteFieldOverflow(kNoteWhere, value, width);
    awaited = {true, value, width};
}

bool overflowAwaitsLine() { return awaited.waiting; }

void nameOverflowLine(std::string_view line)
{
    if (!awaited.waiting)
        return;
    awaited.waiting = false;
    callFiles().RewordFault(overflowText(kNoteWhere, awaited.value, awaited.width) + ", in its line \"" +
                            lineWords(line) + "\"" + std::string(kCannotBeReported));
}

std::string resultField(double value, int width, int decimals, std::string_view where)
{
    std::string field = formatField(value, width, decimals);
    // An overflowing field is recognised by its leading '*', the asterisk fill.
    if (!field.empty() && field.front() == '*')  // a number that fits never starts so
        noteFieldOverflow(where, value, width);
    return field;
}

std::string resultIntField(long long value, int width, std::string_view where)
{
    std::string field = formatIntField(value, width);
    if (!field.empty() && field.front() == '*')
        noteFieldOverflow(where, static_cast<double>(value), width);
    return field;
}

bool fileFault() { return callFiles().Failed(); }
const std::string& fileFaultMessage() { return callFiles().FaultMessage(); }

bool OutFile::create(const std::string& dir, std::string_view name)
{
    close();
    if (!file_.open(pathForNewFile(dir, name))) {
        // `errno` is read right after the failed open, before any other call can change it.
        noteWriteFailure(file_.path(), errno);
        return false;
    }
    callFiles().Made(name, file_.path(), file_.identity());
    return true;
}

char* OutFile::moreRoom(std::size_t count)
{
    if (!file_.isOpen())
        return nullptr;
    // Grows to double the capacity or to the size needed plus 4096, whichever is larger. From
    // empty, 10 bytes give 4106, and the next growth gives 8212. Only the first `size_` bytes are
    // copied, and the rest stays uninitialised.
    if (capacity_ - size_ < count) {
        const std::size_t capacity = std::max(2 * capacity_, size_ + count + 4096);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(grown.get(), text_.get(), size_);
        text_ = std::move(grown);
        capacity_ = capacity;
    }
    return text_.get() + size_;
}

void OutFile::append(std::string_view text)
{
    // Text written to a file that is not open is dropped silently.
    if (char* at = room(text.size())) {
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        size_ += text.size();
    }
}

void OutFile::write(std::string_view text)
{
    append(text);
}

void OutFile::line(std::string_view text)
{
    if (char* at = room(text.size() + 1)) {
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\n';
        size_ += text.size() + 1;
    }
}

void OutFile::line(char first, std::string_view text)
{
    if (char* at = room(text.size() + 2)) {
        at[0] = first;
        if (!text.empty())
            std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '\n';
        size_ += text.size() + 2;
    }
}

bool OutFile::removeMade()
{
    // Closing first writes the buffered text before removal is attempted.
    close();
    return file_.removeMade();
}

bool OutFile::close()
{
    bool ok = true;
    if (file_.isOpen()) {
        // The whole buffer goes to the file in one call.
        ok = file_.finish(std::string_view(text_.get(), size_));
        if (!ok)
            noteWriteFailure(file_.path(), errno);
    }
    // The size is reset even after a failed write, while the buffer and its capacity are kept for
    // the next file.
    size_ = 0;
    return ok;
}

}  // namespace zub::moment
