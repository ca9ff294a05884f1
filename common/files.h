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

struct stat;

namespace zub {

struct FileIdentity;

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

/// Removes every regular file in `dir` whose name equals `name` without regard to case.
/// Anything else of that name (a link, a folder, a device, a FIFO, a file with another
/// name as well) is none of the program's own files and stays.
void removeFileNoCase(std::string_view dir, std::string_view name);

/// The entry of `dir` named `name` without regard to case that is not a regular file of
/// one name (a link, a folder, a device, a FIFO, a socket, a file with another name as
/// well): its path, with `error` set to `kLinkNotFollowed` for a link, `kOtherName` for a
/// file with another name and `kNotARegularFile` for the rest; "" when there is none. A
/// writer of one of the program's own names refuses to write while one stands.
std::string entryNotAFile(std::string_view dir, std::string_view name, int& error);

/// Prepares `dir`/`name` for writing anew: removes every other spelling of the name that
/// is a regular file (a file of exactly that name stays, for the writer to write over)
/// and returns the path with the given (canonical) spelling. Where an entry of the name
/// in any spelling is not a regular file (`entryNotAFile`), nothing is removed and its
/// path is returned instead: the writer then refuses it, naming it.
std::string pathForNewFile(std::string_view dir, std::string_view name);

/// The folder part of a path ("" when it has none), without the trailing "/".
std::string parentDir(std::string_view path);

/// The file that `path` names once its links are followed (a link that leads nowhere
/// names the file it would make). A user's file that is a link (settings kept with the
/// other dotfiles, a PDF chosen through a link) is written through the link: the file it
/// points to takes the new text and the link stays. A chain that does not end (a loop)
/// leaves `path` as it is.
std::string followLinks(const std::string& path);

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

/// The texts of the lines of `bytes`: CR LF, LF and a CR alone each end a line, in any
/// mix (zub::forEachLine); the last line need not end. A byte order mark stays in the
/// first line's text.
std::vector<std::string> splitLines(std::string_view bytes);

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

/// Whether the open file fd lies on one of this machine's own disks or in its memory
/// (not a network or user-space file system, which may report a failed write only when
/// the file is closed).
bool onLocalFileSystem(int fd);

/// Writes `bytes` whole on the open descriptor fd: from its current offset, or from
/// `offset` when that is 0 or more. False when a write fails.
bool writeWhole(int fd, std::string_view bytes, long long offset = -1);

/// Writes `bytes` into `path` (replacing it) without flushing it to the disk: for the
/// scratch files that a calculation writes and reads back at once. False when the file
/// cannot be written whole; the file is then gone, and errno tells why.
bool writeFileBytes(const std::string& path, std::string_view bytes);

/// The errno of a write refused because its target exists and is not a regular file
/// (a device, a FIFO, a socket, a folder, or a link to one). No write or rename of a
/// regular file ever fails with it: a block device's own error.
inline constexpr int kNotARegularFile = ENOTBLK;

/// The errno of a write refused because its target is a link where the program writes
/// only files of its own (the working folder's data and result files, its cache): the
/// file the link points to is not the program's to write, and the link is not the
/// program's to replace. The error an open that follows no link gives for one.
inline constexpr int kLinkNotFollowed = ELOOP;

/// The errno of a write refused because its target is a regular file with another name as
/// well (a hard link, perhaps to a user's file elsewhere) where the program writes only
/// files of its own: written in place, the file would change under its other name too.
inline constexpr int kOtherName = EMLINK;

/// How a writer treats a link at the name it writes.
enum class Links {
    WriteThrough,  //!< a file the user named: the file the link points to is written
    Refuse,        //!< one of the program's own files: nothing is written (`kLinkNotFollowed`)
};

/// What tells one file from another while it stands: its device and inode.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool known() const { return inode != 0; }
    /// The identity of the open file fd (unknown when it cannot be asked).
    static FileIdentity of(int fd);
    /// The identity of the regular file at `path`, a link not followed (unknown for
    /// anything else): for a file that another call made under its own name.
    static FileIdentity at(const std::string& path);
};

/// Removes `path` when it still is the regular file `made` that the caller wrote: a
/// writer removes only what it made itself, never what has come to stand at the name
/// since (a file of another, a device, a link). False when nothing was removed.
bool removeOwnFile(const std::string& path, const FileIdentity& made);

/// Removes the entry at `path` (a link not followed) when it is a regular file of one name,
/// such as a file of the program's own that another call or run left (a journal, a work
/// file of a conversion); anything else at the name (a link, a folder, a device, a FIFO,
/// a file with another name as well) is someone else's and stays. False when nothing was
/// removed.
bool removeSoleFile(const std::string& path);

/// Why the entry at `path` (a link not followed) is none of the program's own files to
/// remove, replace or write in place: `kLinkNotFollowed` for a link, `kNotARegularFile`
/// for a folder, a device, a FIFO or a socket, `kOtherName` for a regular file of more
/// than one name; ENOENT when nothing stands there; 0 for a regular file of one name.
int ownFileRefusal(const std::string& path);

/// The same question of an entry already looked at (`lstat` or `fstat`) by a writer that
/// writes in place: with `Links::Refuse` as `ownFileRefusal` answers it; with
/// `Links::WriteThrough` (a file the user named) a file of other names is written as
/// well, and only a link or what is no regular file is refused. 0 where it may write.
int entryRefusal(const struct stat& st, Links links);

/// The identity of the regular file of one name at `path` (a link not followed), for a
/// caller that found it and may remove it by `removeOwnFile`; unknown for anything else.
FileIdentity soleFileAt(const std::string& path);

/// Makes a new, empty file beside `path`, in its folder, under a name no other file has
/// (made as `mkstemp` makes it, ending in `suffix`), for a writer that fills it and then
/// puts it in place with `putInPlace`. Its descriptor, with its path in `temporary`; -1
/// when none can be made (errno tells why).
int makeTemporaryBeside(const std::string& path, std::string& temporary, std::string_view suffix = {});

/// Puts the finished file `temporary` (made by `makeTemporaryBeside`) in the place of
/// `path` by a rename. Only a regular file, or nothing, is replaced there: a link is
/// refused with `kLinkNotFollowed` (a writer of the user's own file follows it first, as
/// `writeFileAtomic` does), anything else with `kNotARegularFile`. With `replace` false,
/// nothing that stands there is replaced (EEXIST). On failure the temporary file is
/// removed and errno tells why.
bool putInPlace(const std::string& temporary, const std::string& path, bool replace = true);

/// Gives the file `from` the name `to` only while nothing stands at `to` (EEXIST then);
/// a file system that cannot rename so gets a second name and loses the first. False
/// with errno telling why; `from` is then left as it was.
bool renameNoReplace(const std::string& from, const std::string& to);

/// Gives the file `from` the name `to` that the file system takes for the same one (a name
/// that differs in case only, on a file system that sees no case): through a work name
/// beside it, each step taken only while nothing stands at its target (`renameNoReplace`),
/// so that nothing that has come to stand at `to` meanwhile is replaced, and a second
/// name of the same file (a hard link) is not taken for the same name (EEXIST). False
/// with errno telling why; `from` is then as it was.
bool renameToOwnName(const std::string& from, const std::string& to);

/// Copies the regular file `from` whole into a new file beside `to`, under a name of its
/// own (`makeTemporaryBeside`), flushed, with the mode of `from`, for the caller to give
/// it its name with `renameNoReplace`. 0 with its path in `temporary` and its identity in
/// `made`; else nothing is left behind, and the errno of the failure is returned, with
/// `sourceFailed` telling whether `from` could not be read (what is no regular file is
/// not read: `kNotARegularFile`) or the copy could not be written (a full disk).
int copyBeside(const std::string& from, const std::string& to, std::string& temporary, FileIdentity& made,
               bool& sourceFailed);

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

/// Writes `bytes` into the program's own file `path` (a picture of its cache, read back
/// soon) whole or not at all, as `writeFileAtomic` with `Links::Refuse` does, but without
/// waiting for the disk.
bool writeOwnFileWhole(const std::string& path, std::string_view bytes);

}  // namespace zub
