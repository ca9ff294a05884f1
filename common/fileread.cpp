/*
 * Opens and reads whole regular files, and explains in words why a read was refused. Every open
 * goes through `openRegularFile`, which opens without blocking and then judges the file by its
 * descriptor; `readOpenedFile` then reads it under a byte bound and always closes it. For the
 * files a calculation wrote, `expectCallFile` records each path's device and inode in a
 * process-wide map, and `readCallFile` refuses a file whose identity differs, so a name taken over
 * by another file since is not read. `forgetCallFiles` empties that map. `readFileBytes` first
 * answers from the live scope's kept contents and adds what it reads to them.
 */
#include "fileread.h"
#include "filesinternal.h"
#include "regularfile.h"

#include "folderlisting.h"
#include "ownfiles.h"
#include "textlines.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

using namespace filesinternal;

// Reads in 32 KiB chunks and retries a read broken by a signal. For a 40000-byte file, the first
// read returns 32768 and the second 7232; that is short, so the loop ends true without a third
// read.
bool readToEnd(int fd, std::string& bytes)
{
    bytes.clear();
    char chunk[32768];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (static_cast<std::size_t>(n) < sizeof chunk)
            return true;  // a plain file gives all it has in one read
    }
}

// Judges the file by its descriptor, not by its name, so nothing can take the name's place between
// the check and the read. For own files, O_NOFOLLOW makes a link fail at the open itself.
int filesinternal::openRegularFile(const std::string& path, struct stat& st, bool ownFile)
{
    // Not blocking: opening a FIFO for reading would wait for a writer without end.
    const int fd = openInFolder(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (ownFile ? O_NOFOLLOW : 0));
    if (fd < 0)
        return -1;
    int refusal = 0;
    if (::fstat(fd, &st) != 0)
        refusal = errno;
    else if (!S_ISREG(st.st_mode))
        refusal = kNotARegularFile;
    else if (ownFile && st.st_nlink != 1)
        refusal = kOtherName;
    // errno is set after close, because close may overwrite it.
    if (refusal != 0) {
        ::close(fd);
        errno = refusal;
        return -1;
    }
    return fd;
}

namespace {

// Anything other than a missing file or a non-regular file is `Failed`: a refused link, a second
// name, a denied permission.
FileRead refusalOfOpen(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileRead::Missing
           : error == kNotARegularFile         ? FileRead::NotAFile
                                               : FileRead::Failed;
}

}  // namespace

std::FILE* openRegularStream(const std::string& path, FileRead& result)
{
    struct stat st{};
    const int fd = openRegularFile(path, st);
    if (fd < 0) {
        result = refusalOfOpen(errno);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    // Only on this path is the descriptor closed here; a stream that opens takes the descriptor
    // with it, and fclose closes both.
    if (!stream) {
        ::close(fd);
        result = FileRead::Failed;
        return nullptr;
    }
    result = FileRead::Read;
    return stream;
}

// Always closes fd and leaves `bytes` empty unless the result is `Read`. With limit 100 and
// st_size 40, the buffer holds 41 bytes; 40 are read and the next read returns 0, so the result is
// `Read`. If the file grew to 150 bytes after fstat, the buffer grows to 101, fills, and gives
// `TooLarge`.
FileRead filesinternal::readOpenedFile(int fd, const struct stat& st, std::size_t limit, std::string& bytes)
{
    FileRead result = FileRead::Read;
    // A file already larger than the bound is refused without reading a byte.
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        result = FileRead::TooLarge;
    // At most one byte past the bound is read: it tells a file that grew past it.
    std::size_t done = 0;
    if (result == FileRead::Read)
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    while (result == FileRead::Read) {
        if (done == bytes.size()) {
            if (done > limit) {
                result = FileRead::TooLarge;
                break;
            }
            bytes.resize(std::min(done + 65536, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = FileRead::Failed;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (result == FileRead::Read && done > limit)
        result = FileRead::TooLarge;
    bytes.resize(result == FileRead::Read ? done : 0);
    return result;
}

FileRead readRegularFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    struct stat st{};
    const int fd = openRegularFile(path, st);
    if (fd < 0)
        return refusalOfOpen(errno);
    return readOpenedFile(fd, st, limit, bytes);
}

std::string fileReadProblem(const std::string& path, FileRead result, std::size_t limit)
{
    switch (result) {
        case FileRead::Read: return {};
        case FileRead::Missing: return "The file '" + path + "' does not exist.";
        case FileRead::NotAFile: return "'" + path + "' is not a regular file and is not read.";
        case FileRead::TooLarge:
            // The bound is shown in whole MiB, rounded down: a bound of 3 MiB plus 5 bytes shows
            // as 3.
            return "The file '" + path + "' is larger than " + std::to_string(limit >> 20) +
                   " MiB and is not read.";
        case FileRead::Failed: return "The file '" + path + "' cannot be read.";
    }
    return {};
}

namespace {

// The files the last call wrote, by path, as `THeldCallFiles::Settle` found them.
std::map<std::string, FileIdentity, std::less<>>& expectedCallFiles()
{
    // Keyed by the exact path text, so a differently spelled path to the same file is not found.
    // std::less<> allows lookups without building a string.
    static std::map<std::string, FileIdentity, std::less<>> files;
    return files;
}

}  // namespace

void expectCallFile(const std::string& path, const FileIdentity& id)
{
    // Replaces any identity recorded earlier for the same path.
    expectedCallFiles()[path] = id;
}

void forgetCallFiles()
{
    expectedCallFiles().clear();
}

// Returns an empty string on success. `result` and `opened` may be null, and `opened` is filled
// even when the read then fails.
std::string readCallFile(const std::string& path, std::string& bytes, FileRead* result, FileIdentity* opened)
{
    bytes.clear();
    struct stat st{};
    const int fd = openRegularFile(path, st, /*ownFile=*/true);
    // The open's error is saved here, before reading or closing can change errno.
    const int error = fd < 0 ? errno : 0;
    if (opened)
        *opened = fd < 0 ? FileIdentity{} : FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                                                         static_cast<std::uint64_t>(st.st_ino)};
    const FileRead read = fd < 0 ? refusalOfOpen(error) : readOpenedFile(fd, st, kCallFileLimit, bytes);
    const std::string again = " Calculate the joint again.";
    // The identity check applies only to a file that opened and has a recorded identity, and it
    // overrides the read result.
    if (fd >= 0) {
        if (const auto expected = expectedCallFiles().find(path); expected != expectedCallFiles().end() &&
            (expected->second.device != static_cast<std::uint64_t>(st.st_dev) ||
             expected->second.inode != static_cast<std::uint64_t>(st.st_ino))) {
            bytes.clear();
            if (result)
                *result = FileRead::NotAFile;
            return "'" + path + "' is not the file the calculation wrote: another program put a file at its name "
                                "since, and it is not read." + again;
        }
    }
    if (result)
        *result = read;
    switch (read) {
        case FileRead::Read: return {};
        case FileRead::Missing:
            return "The file '" + path + "' is not there: it was removed after the calculation, or the calculation "
                                         "wrote none." + again;
        case FileRead::NotAFile:
            return "'" + path + "' is not a regular file (a folder, a FIFO, a device) and is not read: it is not " +
                   "the file the calculation wrote." + again;
        case FileRead::TooLarge:
            return "'" + path + "' is larger than " + std::to_string(kCallFileLimit >> 20) +
                   " MiB, far more than a calculation writes, and is not read." + again;
        case FileRead::Failed: break;
    }
    // A `Failed` result is told apart by the saved error from the open.
    if (error == kLinkNotFollowed)
        return "'" + path + "' is a link and is not read: it is not the file the calculation wrote." + again;
    if (error == kOtherName)
        return "'" + path + "' is a file with another name as well (a hard link) and is not read: it is not the " +
               "file the calculation wrote." + again;
    // A read that fails after a successful open leaves `error` at 0, so the message then gives no
    // reason.
    return "The file '" + path + "' cannot be read" + (error != 0 ? ": " + std::string(std::strerror(error)) : "") +
           ".";
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    if (scope) {
        // A kept copy is returned without asking the disk.
        if (const auto kept = scope->contents.find(path); kept != scope->contents.end()) {
            bytes = kept->second;
            return true;
        }
    }
    // A name the folder's listing shows as a plain file may be something else by now:
    // it is read through the same checks as any other.
    if (readRegularFile(path, kReadFileLimit, bytes) != FileRead::Read)
        return false;
    // Kept only where the scope still allows it; names that may change by other means are not
    // kept.
    if (scope && keptFromReads(path))
        scope->contents[path] = bytes;
    return true;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    forEachLine(bytes, [&lines](std::string_view text, std::string_view) { lines.emplace_back(text); });
    return lines;
}

}  // namespace zub
