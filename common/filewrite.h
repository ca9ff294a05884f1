// Writing the system's files: in place, where the file stands, or whole beside it and
// renamed over it; never through what is not the program's to write.
//
// Which writer for which file, each leaving what stood before where it fails:
// - a file of the program's own, written whole (a calculation's scratch files, the
//   protocol, the cache's pictures): `writeFileBytes`;
// - a file the user named or keeps (settings, an interface file written back, an
//   exported picture), or one of the program's own that must outlast a crash:
//   `writeFileAtomic`;
// - a file that another writer made beside its place (a printed PDF, a joint table):
//   put there by `putInPlace` (fileplace.h), or `putUserFileInPlace` for the user's;
// - a library's result, written piece by piece: `openForRewrite` and `finishRewrite`;
// - the data file written again for every calculation, kept open between them:
//   `rewriteFile`, the in-place writer under the others.
#pragma once

#include "ownfiles.h"

#include <cstddef>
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

/// Writes `bytes` into the program's own file `path` (replacing it) without flushing it
/// to the disk: for the scratch files that a calculation writes and reads back at once,
/// and the pictures of the cache. Never through a link, into a file of other names
/// (`kOtherName`) or over anything but a regular file.
/// The room a longer text needs is reserved before a byte changes (where the file system
/// reserves none, the file is written beside and renamed over), so that a full disk
/// leaves a file that stood there as it was. False when the file cannot be written
/// whole, with errno telling why; a file made here, or one that a write failing after
/// its room was there has cut short, is then gone, by its identity.
bool writeFileBytes(const std::string& path, std::string_view bytes);

/// Whether a file can be made in the folder `dir` and take `bytes` bytes: one is made
/// there under a name of its own, written, and removed again. 0, or the errno of the
/// first failure (ENOSPC for a full disk, EACCES or EROFS for a folder that takes none).
int probeWrite(const std::string& dir, std::size_t bytes = 0);

/// A file that `rewriteFile` wrote and left open for its next write: a file written again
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

/// Writes `bytes` as the whole content of the file at `path` where it stands (its inode
/// stays), or not at all. Before a byte changes, the room that the new content needs
/// beyond what the file holds is reserved (`fallocate`), so that a full disk or quota
/// leaves the old content as it was; where the file system reserves no room ahead, a
/// file of one name is written beside and renamed over instead, as `writeFileAtomic`
/// does, and a file of other names is written only when the file system has room for it
/// by its own count. The name is asked once: opened without following a link and without
/// waiting, and the open file judged. With `Links::Refuse` (the program's own files) a
/// link is refused (`kLinkNotFollowed`), and so is a file with another name as well
/// (`kOtherName`); with `Links::WriteThrough` (a file the user named) a link is followed
/// and the file it leads to written, and a file of other names is written in place, so
/// that every name shows the new content. Anything else (a folder, a FIFO, a device) is
/// refused with `kNotARegularFile`, never opened for long and never written. A file made
/// here (only when `mayCreate`; ENOENT otherwise) that cannot be written whole is removed
/// again, by its identity. With `flush`, the file is on the disk before this returns.
/// With `keep`, the file written stays open there for the next write of the same name.
/// False on any failure, with errno telling why.
bool rewriteFile(const std::string& path, std::string_view bytes, Links links, bool flush = false,
                 bool mayCreate = true, KeptOpenFile* keep = nullptr);

/// Puts the finished file `temporary` (made by `makeTemporaryBeside` beside the file that
/// `linkOrPath` names, links followed) in the place of the file the user named: renamed
/// over a file of one name (or none), written into a file of other names in place (as
/// `rewriteFile` does, flushed), so that every name shows it. What is no regular file is
/// refused as `putInPlace` refuses it. The temporary file is gone afterwards; false with
/// errno telling why.
bool putUserFileInPlace(const std::string& temporary, const std::string& linkOrPath);

/// Writes `bytes` into `path` whole or not at all: a temporary file in the same
/// folder, flushed, then renamed over the old file. A `path` that is a link is written
/// through (`Links::WriteThrough`, for the user's own files): the file it points to is
/// replaced the same way, beside itself, and the link stays; a file the user named that
/// has other names as well is written in place instead (`rewriteFile`), so that every
/// name shows the new content. Or refused (`Links::Refuse`, for the program's own files)
/// with `kLinkNotFollowed`, as is a file with another name as well there (`kOtherName`).
/// A target
/// that exists and is not a regular file is never replaced: nothing is written and
/// errno is `kNotARegularFile`. False on any failure, with errno telling why (ENOSPC
/// for a full disk), in which case the old file is unchanged.
bool writeFileAtomic(const std::string& path, std::string_view bytes, Links links = Links::WriteThrough);

}  // namespace zub
