// Files in the working and program directories.
//
// The system's files carry fixed names that its parts spell in different cases
// ("PROTOCOL.OUT", "protocol.out"); on a case-sensitive file system they must still
// be one file. Every reader and writer goes through these helpers.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// A directory as read from a file or command line: "\" becomes "/", surrounding
/// blanks are dropped, nothing else changes (no upper-casing, no cutting).
std::string normalizeDir(std::string_view dir);

/// While one lives, the look-ups below list each folder once on this thread and keep
/// that listing as the helpers create (`pathForNewFile`) and remove files, instead of
/// reading the folder at every look-up; and a file read (`readFileBytes`) or written
/// (`writeFileBytes`) through the helpers is read from the disk once. For the span of
/// one calculation, whose folders nothing else changes meanwhile; scopes may nest (the
/// outer one counts).
class FolderListingScope {
public:
    FolderListingScope();
    ~FolderListingScope();
    FolderListingScope(const FolderListingScope&) = delete;
    FolderListingScope& operator=(const FolderListingScope&) = delete;

    /// A number of the live outer scope, never the same for two scopes of a process;
    /// 0 when none is live. What a call has checked once needs no second check while
    /// it stays the same.
    static std::uint64_t current();

private:
    bool outer_;
};

/// `dir` and `name` joined with exactly one "/" between them; an empty dir gives name.
std::string joinPath(std::string_view dir, std::string_view name);

/// The existing file in `dir` whose name equals `name` without regard to case (an exact
/// match first); when none exists, the path with `name` spelled as given.
std::string findFileNoCase(std::string_view dir, std::string_view name);

/// True when `findFileNoCase` finds an existing regular file.
bool fileExistsNoCase(std::string_view dir, std::string_view name);

/// Removes every file in `dir` whose name equals `name` without regard to case.
void removeFileNoCase(std::string_view dir, std::string_view name);

/// Prepares `dir`/`name` for writing anew: removes every other spelling of the name (a
/// file of exactly that name stays, for the writer to write over) and returns the path
/// with the given (canonical) spelling.
std::string pathForNewFile(std::string_view dir, std::string_view name);

/// The folder part of a path ("" when it has none), without the trailing "/".
std::string parentDir(std::string_view path);

/// True when the live scope's listing of its folder shows `path` as a plain file (not a
/// link, a folder or a device): one that needs no stat before it is read or written.
bool listedAsPlainFile(const std::string& path);

/// Reads the plain file open on fd from its offset to its end into `bytes` (a short
/// read ends it). False when a read fails; `bytes` holds what was read before.
bool readToEnd(int fd, std::string& bytes);

/// Opens `path` as open(2) does; within a scope that has listed its folder, relative to
/// that folder (the system then walks one name instead of the whole path).
int openInFolder(const std::string& path, int flags, unsigned mode = 0);

/// Reads a whole file as bytes. False when it cannot be opened.
bool readFileBytes(const std::string& path, std::string& bytes);

/// Splits text into lines; CR LF and LF both end a line, a lone trailing CR is
/// dropped, and the last line need not end in a line break.
std::vector<std::string> splitLines(std::string_view bytes);

/// Opens `path` to be written anew in one piece by `finishRewrite`: a descriptor, or -1
/// when the file cannot be written. An existing plain file is written over in place
/// (never truncated to nothing first, which on ext4 writes it out to the disk at close);
/// a link or anything else of that name is removed and the file made anew.
int openForRewrite(const std::string& path);

/// Writes `bytes` as the whole content of the file that `openForRewrite` opened (cut to
/// their length) and closes it. False when anything failed (or fd is -1); errno then
/// tells the first failure.
bool finishRewrite(int fd, std::string_view bytes);

/// True when `error` tells that the system refused further bytes: no space left, a quota,
/// a limit on the size of files. For the user all of them say that the disk is full.
bool diskFullError(int error);

/// The message of a write of `path` that failed with `error`, the cause first so that it
/// shows however narrow the window: "The disk is full: the file <path> could not be
/// written.", "'<path>' is not a regular file and is not written over." (for
/// `kNotARegularFile`) or "The file <path> could not be written: <the system's text>."
std::string writeFailureMessage(const std::string& path, int error);

/// Whether the open file fd lies on one of this machine's own disks or in its memory
/// (not a network or user-space file system, which may report a failed write only when
/// the file is closed).
bool onLocalFileSystem(int fd);

/// Writes `bytes` whole on the open descriptor fd: from its current offset, or from
/// `offset` when that is 0 or more. False when a write fails.
bool writeWhole(int fd, std::string_view bytes, long long offset = -1);

/// Writes `bytes` into `path` (replacing it) without flushing it to the disk: for the
/// scratch files that a calculation writes and reads back at once. False when the file
/// cannot be written whole.
bool writeFileBytes(const std::string& path, std::string_view bytes);

/// The errno of a write refused because its target exists and is not a regular file
/// (a device, a FIFO, a socket, a folder, or a link to one). No write or rename of a
/// regular file ever fails with it: a block device's own error.
inline constexpr int kNotARegularFile = ENOTBLK;

/// Writes `bytes` into `path` whole or not at all: a temporary file in the same
/// folder, flushed, then renamed over the old file. A `path` that is a link is written
/// through: the file it points to is replaced the same way, beside itself, and the
/// link stays. A target that exists and is not a regular file is never replaced:
/// nothing is written and errno is `kNotARegularFile`. False on any failure, with
/// errno telling why (ENOSPC for a full disk), in which case the old file is unchanged.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace zub
