// What is one of the program's own files, to be written in place, replaced or removed:
// a regular file of one name, told from others by its identity; what else stands at a
// name (a link, a folder, a device, a FIFO, a file with another name as well) is left
// as it is, with an errno that says why.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>

struct stat;

namespace zub {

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

}  // namespace zub
