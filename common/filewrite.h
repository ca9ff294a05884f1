// Writing the system's files: whole or not at all, never through what is not the
// program's to write. Two writers, one for each owner of a file:
// - `writeOwnFile`, the program's own files (a calculation's scratch files, the protocol,
//   the cache's pictures, the data file written for every calculation; with
//   `OwnFile::Durable` the project file and a tool's outputs, which must outlast a
//   crash): a link or a file with another name as well is refused. Its modes for what
//   is not written in one piece at once: `EarlyOwnFile`, a file a calculation opens
//   when it starts and writes while it runs (its results, note and protocol), removed
//   only by its identity; `OwnFilesPut`, files made whole beside their places before
//   any is put there (the kept results put back, the example project that never
//   replaces what stands, a joint table that SQLite fills under a name of its own);
// - `writeUserFile`, a file the user named or keeps (settings, an interface file written
//   back, an exported picture, a printed PDF): flushed before it takes the old file's
//   place, written through a link the user made, and its other names kept.
// Each leaves what stood before where it fails, and writes nothing over what is no
// regular file (a folder, a FIFO, a device).
#pragma once

#include "ownfiles.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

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

/// `writeOwnFile` (`OwnFile::Scratch`) of a file opened before its content is known: a
/// file a calculation opens when it starts, so that a name it cannot write fails the call
/// before any work, and writes while it runs. Opened as `writeOwnFile` writes: never a
/// link (`kLinkNotFollowed`), a file with another name as well (`kOtherName`) or what is
/// no regular file (`kNotARegularFile`, never opened at all), a file that cannot be
/// opened for writing with the system's error; the name is asked once and what was
/// opened judged by its descriptor. An existing file is written over where it stands
/// (never cut to nothing first, which on ext4 writes it out to the disk at close). Its
/// identity is kept, so that it is removed (`removeMade`) only while it is still the file
/// opened here, never one that another program has put at its name since.
class EarlyOwnFile {
public:
    enum class Mode {
        Whole,     //!< written in one piece by `finish`
        Lines,     //!< cut to nothing when opened, and added to by `append`
        ReadBack,  //!< an existing file only (ENOENT when none), read by `readBack`, then
                   //!< written in one piece by `finish`
    };
    EarlyOwnFile() = default;
    /// Closes the file, if open; it stays as it stands.
    ~EarlyOwnFile() { close(); }
    EarlyOwnFile(const EarlyOwnFile&) = delete;
    EarlyOwnFile& operator=(const EarlyOwnFile&) = delete;

    /// Opens `path` (closing what was open), made anew where nothing stands there but with
    /// `Mode::ReadBack`. False with errno telling why.
    bool open(const std::string& path, Mode mode = Mode::Whole);
    bool isOpen() const { return fd_ >= 0; }
    /// The path last opened, and the identity of the file opened there (kept after it
    /// closes, unknown where it could not be opened).
    const std::string& path() const { return path_; }
    const FileIdentity& identity() const { return id_; }
    /// What the file opened with `Mode::ReadBack` holds, read to its end; false when a
    /// read fails (`bytes` holds what came before).
    bool readBack(std::string& bytes);
    /// Adds `bytes` at the end of what was written (`Mode::Lines`), in the file at once.
    /// False with errno when not all of them could be written.
    bool append(std::string_view bytes);
    /// Writes `bytes` as the whole content of the file (cut to their length) and closes
    /// it. False when anything failed (or it is not open); errno then tells the first
    /// failure.
    bool finish(std::string_view bytes);
    /// Closes the file as it stands; false when closing reports a failed write.
    bool close();
    /// Closes the file and removes it while it is still the file opened here. False when
    /// nothing was removed.
    bool removeMade();

private:
    int fd_ = -1;
    std::string path_;
    FileIdentity id_;
};

/// Whether a file put in place replaces what stands at its name.
enum class Put {
    Replace,       //!< a regular file there is replaced; anything else refused
    NeverReplace,  //!< nothing that stands there is replaced (EEXIST)
};

/// `writeOwnFile` (`OwnFile::Durable`) of files that stand or go together: each is made
/// whole beside its place first, under a name of its own, and only then are they put in
/// place (`put`), one after another by a rename, so that a failure while they are made
/// (a full disk) leaves everything at their names as it stands. Only a regular file of
/// one name, or nothing, is replaced (with `Put::NeverReplace`, nothing): a link is
/// refused with `kLinkNotFollowed`, anything else with `kNotARegularFile`, and what has
/// come to stand at a name since it was looked at is never replaced nor lost. What was
/// made and not put in place goes with this object, by its identity.
class OwnFilesPut {
public:
    explicit OwnFilesPut(Put put = Put::Replace) : put_(put) {}
    ~OwnFilesPut() { drop(); }
    OwnFilesPut(const OwnFilesPut&) = delete;
    OwnFilesPut& operator=(const OwnFilesPut&) = delete;

    /// Writes `bytes` into a new file beside `path`, flushed to the disk. False with errno
    /// telling why (ENOSPC for a full disk); nothing of it is left then.
    bool write(const std::string& path, std::string_view bytes);

    /// The same of a file that another writer makes (SQLite, an `IniFile`), which flushes
    /// what it writes itself: `fill` writes the whole file at the path it is given, a new
    /// empty file beside `path` (its name ending in `suffix`), and says whether it came
    /// whole (false with errno telling why; an exception it throws passes on, the file it
    /// filled gone with this object). False with errno where no file could be made beside
    /// `path` or `fill` failed.
    template <typename Fill>
        requires std::invocable<Fill&, const std::string&>
    bool fill(const std::string& path, Fill&& fill, std::string_view suffix = {})
    {
        using F = std::remove_reference_t<Fill>;
        return filled(
            path, [](const std::string& temporary, void* f) { return static_cast<bool>((*static_cast<F*>(f))(temporary)); },
            const_cast<void*>(static_cast<const void*>(&fill)), suffix);
    }

    /// Takes the finished file `finished`, which the caller made under a work name of its
    /// own beside `path` (a table converted there), to be put in place of `path`.
    void take(const std::string& path, const std::string& finished);

    /// Puts every file made or taken here in place, in their order, each at its path (or
    /// at `place(path)`, where the caller spells the name by what stands in the folder
    /// by then). True when all of them stand there. Else none does: the first that
    /// could not be put names its path in `failedPath()`, errno tells why, and those put
    /// before it are removed again, while they are still the files put there.
    bool put() { return placed(nullptr, nullptr); }
    template <typename Place>
        requires std::invocable<Place&, const std::string&>
    bool put(Place&& place)
    {
        using F = std::remove_reference_t<Place>;
        return placed([](const std::string& path, void* f) { return std::string((*static_cast<F*>(f))(path)); },
                      const_cast<void*>(static_cast<const void*>(&place)));
    }
    const std::string& failedPath() const { return failed_; }

    /// The identity of the file made for `path` (after `put`, of the file standing at
    /// its name); unknown for a path not made here.
    FileIdentity identity(const std::string& path) const;

private:
    struct Made {
        std::string path, temporary;
        FileIdentity id;
        bool placed = false;
    };
    bool filled(const std::string& path, bool (*fill)(const std::string& temporary, void* context), void* context,
                std::string_view suffix);
    bool placed(std::string (*place)(const std::string& path, void* context), void* context);
    void drop();

    Put put_;
    std::vector<Made> made_;
    std::string failed_;
};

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
