// Writing the system's files: whole or not at all, never through what is not the
// program's to write. Two writers, one for each owner of a file:
// - `writeOwnFile`, the program's own files (a calculation's scratch files, the protocol,
//   the cache's pictures, the data file written for every calculation; with
//   `OwnFile::Durable` the project file and a tool's outputs, which must outlast a
//   crash): a link or a file with another name as well is refused;
// - `writeUserFile`, a file the user named or keeps (settings, an interface file written
//   back, an exported picture, a printed PDF): flushed before it takes the old file's
//   place, written through a link the user made, and its other names kept.
// Each leaves what stood before where it fails, and writes nothing over what is no
// regular file (a folder, a FIFO, a device). A file that another program fills (a
// library's result written piece by piece, a joint table) is the one exception:
// `openForRewrite` and `finishRewrite` here, `putInPlace` (fileplace.h) for a file made
// beside its place.
#pragma once

#include "ownfiles.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <string>
#include <string_view>

namespace zub {

/// Opens `path` to be written anew in one piece by `finishRewrite`: a descriptor, or -1
/// when the file cannot be written. An existing plain file is written over in place
/// (never truncated to nothing first, which on ext4 writes it out to the disk at close);
/// none is made anew. Anything else of that name is never written or removed: -1 with
/// errno `kLinkNotFollowed` for a link, `kNotARegularFile` for a folder, a device, a FIFO
/// or a socket, `kOtherName` for a file with another name as well, the system's error
/// for a file that cannot be opened for writing (one made read-only). The name is asked
/// once: where a live scope's listing shows a regular file (or none), it is opened
/// without following a link or waiting, and what was opened is judged by its
/// descriptor; where nothing is known of it, it is looked at first, so that what is no
/// regular file is never opened. With
/// `readBack`, an existing file is opened for reading as well and none is made (-1 with
/// ENOENT when there is none). With `opened`, the identity of the file opened, for its
/// writer to remove it by (`removeOwnFile`) should it not come whole.
int openForRewrite(const std::string& path, bool readBack = false, FileIdentity* opened = nullptr);

/// The length the file that `openForRewrite` opened on `fd` had then (0 for one it made),
/// -1 when not known; asked once, for a writer that writes the file piece by piece and
/// must cut what an earlier version left only where there is any.
long long lengthAtOpening(int fd);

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
/// `kNotARegularFile`), "'<path>' is a link and nothing is written through it." (for
/// `kLinkNotFollowed`), "'<path>' is a file with another name as well (a hard link) and
/// nothing is written through it." (for `kOtherName`) or "The file <path> could not be
/// written: <the system's text>."
std::string writeFailureMessage(const std::string& path, int error);

/// Writes `bytes` whole on the open descriptor fd: from its current offset, or from
/// `offset` when that is 0 or more. False when a write fails.
bool writeWhole(int fd, std::string_view bytes, long long offset = -1);

/// Whether a file can be made in the folder `dir` and take `bytes` bytes: one is made
/// there under a name of its own, written, and removed again. 0, or the errno of the
/// first failure (ENOSPC for a full disk, EACCES or EROFS for a folder that takes none).
int probeWrite(const std::string& dir, std::size_t bytes = 0);

/// A file that `writeOwnFile` wrote and left open for its next write: a file written again
/// for every calculation (the working folder's data file), where one look at its name
/// then stands for opening, examining and closing it. Kept only on the machine's own file
/// systems, where closing a file has no failed write left to report, and used again only
/// while the name still stands for the very file that is open.
class KeptOpenFile {
public:
    KeptOpenFile() = default;
    ~KeptOpenFile() { drop(); }
    KeptOpenFile(const KeptOpenFile&) = delete;
    KeptOpenFile& operator=(const KeptOpenFile&) = delete;
    /// Closes the file, if one is kept.
    void drop();

private:
    friend struct KeptOpenFileAccess;
    std::string path_;
    int fd_ = -1;
    FileIdentity id_;
};

enum class OwnFile {
    Scratch,  // read back at once: written where it stands, not flushed
    Durable,  // must outlast a crash: written beside, flushed, renamed over the old file
};

/// Writes `bytes` as the whole content of the program's own file `path`, or not at all:
/// a file that stood there stays as it was where this fails. Never through a link
/// (`kLinkNotFollowed`), into a file with another name as well (`kOtherName`) or over
/// anything but a regular file (`kNotARegularFile`), and the name is asked once, what was
/// opened judged by its descriptor. `OwnFile::Scratch` (the files a calculation writes and
/// reads back, the cache's pictures): written where it stands, unflushed, the room a
/// longer text needs reserved before a byte changes (where the file system reserves none,
/// written beside and renamed over); a file made here, or one a write failing after its
/// room was there has cut short, is then gone, by its identity. `OwnFile::Durable`: a
/// temporary file in the same folder, flushed, then renamed over the old file. False
/// with errno telling why (ENOSPC for a full disk).
bool writeOwnFile(const std::string& path, std::string_view bytes, OwnFile kind = OwnFile::Scratch);

/// `writeOwnFile` (`OwnFile::Scratch`) of a file written again for every calculation
/// (the working folder's data file), which must stand there already (ENOENT when none
/// does): the file written stays open in `keep`, and while the name still stands for it
/// alone, the next write is one write, with no look at the name.
bool writeOwnFile(const std::string& path, std::string_view bytes, KeptOpenFile& keep);

/// Writes `bytes` into the file `path` that the user named or keeps, whole or not at
/// all: a temporary file in the same folder, flushed, then renamed over the old file,
/// taking its mode. A `path` that is a link is written through: the file it leads to is
/// replaced the same way, beside itself, and the link stays; a file that has other names
/// as well is written in place instead (the room reserved first, flushed), so that every
/// name shows the new content. A target that exists and is not a regular file (a folder,
/// a FIFO) is never replaced: `kNotARegularFile`. False with errno telling why (ENOSPC for
/// a full disk), in which case the old file is unchanged.
bool writeUserFile(const std::string& path, std::string_view bytes);

/// The writer under the `writeUserFile` of a file that another writer makes: `fill`
/// called with `context`.
bool writeUserFileFilled(const std::string& path, bool (*fill)(const std::string& temporary, void* context),
                         void* context, std::string_view suffix);

/// `writeUserFile` of a file that another writer makes (a PDF engine): `fill` writes the
/// whole file at the path it is given, a new empty file beside the one the user named
/// (its name ending in `suffix`), and says whether it came whole (false with errno
/// telling why). The file is then flushed and takes the named one's place as above;
/// where anything failed, the new file is gone and what stood there is as it was.
template <typename Fill>
    requires std::invocable<Fill&, const std::string&>
bool writeUserFile(const std::string& path, Fill&& fill, std::string_view suffix = {})
{
    using F = std::remove_reference_t<Fill>;
    return writeUserFileFilled(
        path, [](const std::string& temporary, void* f) { return static_cast<bool>((*static_cast<F*>(f))(temporary)); },
        const_cast<void*>(static_cast<const void*>(&fill)), suffix);
}

}  // namespace zub
