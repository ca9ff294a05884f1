// What the file helpers share among their own files (paths, folder listings, names,
// own files, reading, writing): the live scope of `FolderListingScope` and the
// questions asked of an entry. Not for their callers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace zub {
enum class FileRead;
enum class Links;
class KeptOpenFile;
struct FileIdentity;
}

namespace zub::filesinternal {

// What the live scope knows of a folder: its entries by name, as listed once and kept
// current by the helpers.
struct Entry {
    enum Kind : unsigned char {
        File,      // a regular file
        LinkFile,  // a link to a regular file: found like one, replaced when written
        Other,     // a folder, a link to nothing or to a non-file, a device
        Prepared,  // a name that `pathForNewFile` prepared and nothing wrote yet
        Shared,    // a regular file found to have another name as well: never written
    };
    std::string name;
    Kind kind = File;
    // A regular file of one name that this process opened for writing and judged by its
    // descriptor, kept so in a listing of a folder unchanged since (`KeptListings`).
    bool own = false;
    bool found() const { return kind == File || kind == LinkFile || kind == Prepared || kind == Shared; }
};
using Listing = std::vector<Entry>;

// The state of the live scope: the folders' listings, and the files read or written
// through these helpers meanwhile (by path), so that a file read twice in one call
// comes from the disk once. A name once prepared for writing or removed is no longer
// kept from a read: it may be written by other means than these helpers.
struct Scope {
    std::map<std::string, Listing, std::less<>> listings;
    // The listed folders kept open: their files are opened relative to them, which
    // spares the system walking the whole path at every open (-1: not open).
    std::map<std::string, int, std::less<>> folderFds;
    std::map<std::string, std::string> contents;
    std::vector<std::string> changedNames;  // lower case
    std::uint64_t serial = 0;
};
// A plain pointer, nothing to destroy at thread exit: the libraries that open scopes
// are loaded and unloaded at run time.
extern thread_local Scope* scope;

// The steps of the writers where the system may refuse: a test makes one fail (a short
// write, a full disk, an exchange refused) to see that what stood before stays.
enum class Step {
    Write,         // a write of bytes
    Reserve,       // room reserved ahead of a write in place
    Sync,          // a file flushed to the disk
    Exchange,      // a finished file exchanged with what stands at its name
    ExchangeBack,  // what an exchange found there that is no file of ours, given back
};
// Asked before each step while set: an errno makes the step fail with it (for a write,
// `kShortWrite` lets only part of the bytes through), 0 lets it run.
extern std::function<int(Step)> stepFault;
inline constexpr int kShortWrite = -1;
// The errno with which the test makes `step` fail, 0 when none.
inline int faultOf(Step step)
{
    return stepFault ? stepFault(step) : 0;
}

// filewrite.cpp: `fallocate` of `size` bytes that keeps the file's length, and `fsync`,
// each as the test's fault says.
int reserveRoom(int fd, long long size);
int flushToDisk(int fd);

// filewrite.cpp: the in-place writer under both public writers. Writes `bytes` as the
// whole content of the file at `path` where it stands (its inode stays), or not at all.
// Before a byte changes, the room that the new content needs beyond what the file holds
// is reserved (`fallocate`), so that a full disk or quota leaves the old content as it
// was; where the file system reserves no room ahead, a file of one name is written beside
// and renamed over instead, and a file of other names is written only when the file
// system has room for it by its own count. The name is asked once: opened without
// following a link and without waiting, and the open file judged. With `Links::Refuse`
// (the program's own files) a link is refused (`kLinkNotFollowed`), and so is a file with
// another name as well (`kOtherName`); with `Links::WriteThrough` (a file the user named)
// a link is followed and the file it leads to written, and a file of other names is
// written in place, so that every name shows the new content. Anything else (a folder, a
// FIFO, a device) is refused with `kNotARegularFile`, never opened for long and never
// written. A file made here (only when `mayCreate`; ENOENT otherwise) that cannot be
// written whole is removed again, by its identity. With `flush`, the file is on the disk
// before this returns. With `keep`, the file written stays open there for the next write
// of the same name. False on any failure, with errno telling why.
bool rewriteFile(const std::string& path, std::string_view bytes, Links links, bool flush = false,
                 bool mayCreate = true, KeptOpenFile* keep = nullptr);
// Puts the finished file `temporary` (made by `makeTemporaryBeside` beside the file that
// `linkOrPath` names, links followed) in the place of the file the user named: renamed
// over a file of one name (or none), written into a file of other names in place (as
// `rewriteFile` does, flushed), so that every name shows it. What is no regular file is
// refused as `putInPlace` refuses it. The temporary file is gone afterwards; false with
// errno telling why.
bool putUserFileInPlace(const std::string& temporary, const std::string& linkOrPath);

// filewrite.cpp: the opening under `EarlyOwnFile`. Opens `path` to be written anew in
// one piece by `finishRewrite`: a descriptor, or -1 when the file cannot be written. An
// existing plain file is written over in place; none is made anew with `readBack`
// (ENOENT), which opens an existing file for reading as well. Refused as `EarlyOwnFile`
// says. With `opened`, the identity of the file opened.
int openForRewrite(const std::string& path, bool readBack = false, FileIdentity* opened = nullptr);
// The length the file that `openForRewrite` opened on `fd` had then (0 for one it made),
// -1 when not known; asked once.
long long lengthAtOpening(int fd);
// Writes `bytes` as the whole content of the file that `openForRewrite` opened (cut to
// their length, from its start with `fromStart`, else from its offset) and closes it.
// False when anything failed (or fd is -1); errno then tells the first failure.
bool finishRewrite(int fd, std::string_view bytes, bool fromStart = false);

// fileplace.cpp
// Makes a new, empty file beside `path`, in its folder, under a name no other file has
// (made as `mkstemp` makes it, ending in `suffix`), for a writer that fills it and then
// puts it in place with `putInPlace`. Its descriptor, with its path in `temporary`; -1
// when none can be made (errno tells why).
int makeTemporaryBeside(const std::string& path, std::string& temporary, std::string_view suffix = {});

// Puts the finished file `temporary` (made by `makeTemporaryBeside`) in the place of
// `path` by a rename. Only a regular file, or nothing, is replaced there: a link is
// refused with `kLinkNotFollowed` (a writer of the user's own file follows it first, as
// `writeUserFile` does), anything else with `kNotARegularFile`. With `replace` false,
// nothing that stands there is replaced (EEXIST). What has come to stand at `path`
// since it was looked at is never replaced nor lost: it keeps its name. On failure the
// temporary file is removed (while it still holds the new file) and errno tells why.
bool putInPlace(const std::string& temporary, const std::string& path, bool replace = true);

// fileread.cpp: the one opener of a file to be read, whoever named it: only a regular
// file (a link to one followed) is opened, never waited on (a FIFO) and judged by its
// descriptor, `st` filled; -1 with errno (`kNotARegularFile` for anything else). With
// `ownFile` (a file the program wrote itself), a link is not followed (`kLinkNotFollowed`)
// and a file with another name as well is refused (`kOtherName`).
int openRegularFile(const std::string& path, struct stat& st, bool ownFile = false);
// Reads the file that `openRegularFile` opened on fd (`st` its state then) whole, at most
// `limit` bytes, and closes it.
FileRead readOpenedFile(int fd, const struct stat& st, std::size_t limit, std::string& bytes);

// folderlisting.cpp
std::string folderKey(std::string_view dir);
std::string_view folderKeyView(std::string_view dir, std::string& made);
std::string_view parentView(std::string_view path, std::string& made);
std::string_view baseName(std::string_view path);
Listing* listingOf(std::string_view dir);
int listedFolderOf(std::string_view path, std::array<char, 256>& name);
void unlinkInFolder(const std::string& path);
Listing* knownListing(std::string_view dir);
Listing* knownListingOfFile(std::string_view path);
void nameChanges(std::string_view name);
bool keptFromReads(std::string_view path);
int lstatInFolder(const std::string& path, struct stat& st);
/// The file `name` of the listing kept of the folder `key` from one scope to the next
/// was opened for writing and found, by its descriptor, to be (`own`) or not to be a
/// regular file of one name.
void markKeptOwn(std::string_view key, std::string_view name, bool own);

// ownfiles.cpp
int refusalOf(const struct stat& st);
int ownRefusalOf(const struct stat& st);
int ownEntryAt(const std::string& path, struct stat& st);
bool regularAsItStands(const std::string& path);

}  // namespace zub::filesinternal
