// Text files that stay open across several routines of one call: the results file
// of a pass ("RESULTS1.OUT" / "RESULTS2.OUT", created by the driver and written by
// the curve, rotation-capacity and note routines) and the calculation note
// ("CALCNOTE1.OUT", created by the note head and written by every note writer).
// The driver closes both at the end of the call. A file is created when it is opened,
// so that a folder that cannot take it is known at once, and receives its text in one
// piece when it closes.
#pragma once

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

    /// Creates `name` in `dir` anew, replacing any case variant. False on failure.
    bool create(const std::string& dir, std::string_view name);
    bool isOpen() const { return fd_ >= 0; }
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
        return fd_ >= 0 && capacity_ - size_ >= count ? text_.get() + size_ : moreRoom(count);
    }
    void keep(std::size_t count) { size_ += count; }
    /// Writes what the file received and closes it.
    void close();
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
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
void forgetMadeFiles();

/// The results file of the current pass.
extern OutFile resultsFile;
/// The calculation note.
extern OutFile noteFile;
/// Trace of the iterative method ("iter.out"), open only when traces are switched on.
extern OutFile iterTrace;

}  // namespace zub::moment
