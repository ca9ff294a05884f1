// The open calculation note "CALCNOTE1.OUT".
//
// The note head creates the file; every later note writer appends lines to it, and the
// library's driver closes it at the end of the call. A file that could not be created
// stays closed, and writing to a closed note does nothing, so no writer can touch a
// file that is not this call's note.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace moment {

/// Name of the note file in the working directory.
inline constexpr const char* kNoteFileName = "CALCNOTE1.OUT";

class NoteFile {
public:
    NoteFile() = default;
    NoteFile(const NoteFile&) = delete;
    NoteFile& operator=(const NoteFile&) = delete;
    ~NoteFile() { close(); }

    /// Creates the note in `workDir` (trailing blanks ignored; "/" or "\" as separator),
    /// replacing a file of that name in any case. False when it cannot be created.
    bool create(std::string_view workDir);
    bool isOpen() const { return file_ != nullptr; }
    /// The path of the note as last created ("" before).
    const std::string& path() const { return path_; }

    /// One text line, as given, followed by a line end; nothing when closed.
    void writeLine(std::string_view line);
    void close();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

/// The one note of the library call, shared by the note writers and the driver.
NoteFile& noteFile();

}  // namespace moment
