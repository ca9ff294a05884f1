#include "files.h"
#include "regularfile.h"

#include "numtext.h"
#include "textlines.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {

std::string normalizeDir(std::string_view dir)
{
    std::string s(trim(dir));
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

std::string joinPath(std::string_view dir, std::string_view name)
{
    std::string d = normalizeDir(dir);
    if (d.empty())
        return std::string(name);
    if (d.back() != '/')
        d += '/';
    return d + std::string(name);
}

namespace {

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
thread_local Scope* scope = nullptr;
std::atomic<std::uint64_t> scopeSerials{0};

std::string folderKey(std::string_view dir)
{
    std::string normalized = normalizeDir(dir);
    while (normalized.size() > 1 && normalized.back() == '/')
        normalized.pop_back();
    return normalized.empty() ? std::string(".") : normalized;
}

// `folderKey(dir)` as a view of dir itself where that needs no change (no backslash, no
// surrounding blanks: the folders a call works in), so that the live scope's look-ups
// make no text of their own; otherwise a view of `made`.
std::string_view folderKeyView(std::string_view dir, std::string& made)
{
    if (dir.empty() || dir.find('\\') != std::string_view::npos || trim(dir).size() != dir.size()) {
        made = folderKey(dir);
        return made;
    }
    while (dir.size() > 1 && dir.back() == '/')
        dir.remove_suffix(1);
    return dir;
}

// `parentDir(path)` as a view of path where that needs no change (no backslash);
// otherwise a view of `made`.
std::string_view parentView(std::string_view path, std::string& made)
{
    if (path.find('\\') != std::string_view::npos) {
        made = parentDir(path);
        return made;
    }
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos)
        return {};
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// File systems of this machine's own disks and memory: their folder times change with
// every entry made, removed or renamed, as the kernel's clock tells it, and a write that
// cannot be made fails then, not when the file is closed.
bool localFileSystem(long type)
{
    switch (type) {
    case TMPFS_MAGIC:
    case EXT4_SUPER_MAGIC:  // ext2, ext3 and ext4 alike
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

std::string_view baseName(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// What `listFolder` tells of a folder besides its entries, for `KeptListings`.
struct FolderTimes {
    struct stat st {};      // the folder as it was before its entries were read
    bool keepable = false;  // the listing may be kept (see `KeptListings`)
};

bool still(const struct stat& st, const timespec& asked);

// The entries of dir in one pass of getdents64; only entries whose type the folder
// does not tell, and links, are asked with a stat. The folder stays open as `fd` (-1
// when it cannot be opened). With `times`, the folder is asked for its times first, and
// whether its listing may be kept: the folder had been still for a while, it lies on a
// local file system whose times tell every change, and every entry's kind came from the
// folder itself (a link's kind follows its target, which may change without the folder).
Listing listFolder(const std::string& dir, int& fd, FolderTimes* times = nullptr)
{
    Listing entries;
    fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return entries;
    bool typed = false;
    if (times) {
        timespec asked{};
        ::clock_gettime(CLOCK_REALTIME, &asked);
        typed = ::fstat(fd, &times->st) == 0 && still(times->st, asked) && onLocalFileSystem(fd);
    }
    alignas(8) char buffer[32768];
    for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += d->d_reclen;
            const std::string_view name(d->d_name);
            if (name == "." || name == "..")
                continue;
            Entry::Kind kind = d->d_type == DT_REG ? Entry::File : Entry::Other;
            if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK) {
                typed = false;
                struct stat st{};
                if (::fstatat(fd, d->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
                    kind = d->d_type == DT_LNK ? Entry::LinkFile : Entry::File;
            }
            entries.push_back({std::string(name), kind});
        }
    }
    if (times)
        times->keepable = typed;
    return entries;
}

// Whether the folder's last change lies far enough before `asked` (the clock read before
// its times were asked) for a listing read now to be kept: 50 ms where the times are
// finer than a second (their steps are clock ticks of 10 ms at most), 2 s where they are
// whole seconds (or two).
bool still(const struct stat& st, const timespec& asked)
{
    const auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; };
    const bool fine = st.st_mtim.tv_nsec != 0 || st.st_ctim.tv_nsec != 0;
    const long long quiet = fine ? 50'000'000LL : 2'000'000'000LL;
    return ns(asked) - std::max(ns(st.st_mtim), ns(st.st_ctim)) >= quiet;
}

// Listings kept from one scope to the next while their folder stays the same: a call's
// folder is often unchanged since the call before, and asking the folder's times costs
// a third of listing it again. A kept listing serves only while the folder's identity
// and times are exactly those it had before it was read, and it is kept only when the
// folder had been still for a while by then, so that any change after the listing gets
// a later time than the one kept, even on a file system whose times advance by clock
// ticks or by whole seconds. A folder that keeps changing between scopes (as the main
// program's folder does, whose results it removes before each call) is listed as it
// was before, without asking it more, and is tried again only now and then. Shared by
// the threads of the process; a few folders only.
class KeptListings {
public:
    /// Into `listing`: the listing kept of `key`, where the folder is still as it was.
    bool find(const std::string& key, Listing& listing)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Kept* k = of(key);
        if (!k || !k->kept)
            return false;
        struct stat st{};
        if (::stat(key.c_str(), &st) == 0 && k->same(st)) {
            listing = k->entries;
            return true;
        }
        k->kept = false;
        k->entries.clear();
        return false;
    }

    /// The file `name` of the listing kept of `key` was opened for writing and found, by
    /// its descriptor, to be (`own`) or not to be a regular file of one name.
    void markOwn(std::string_view key, std::string_view name, bool own)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Kept* k = of(key);
        if (!k || !k->kept)
            return;
        for (Entry& e : k->entries)
            if (e.name == name)
                e.own = own && e.kind == Entry::File;
    }

    /// Whether the next listing of `key` should ask for the folder's times (to be kept):
    /// always at first, then once in kRetry listings while the folder keeps changing.
    bool worthAsking(const std::string& key)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const Kept* k = of(key);
        return !k || k->busy % kRetry == 0;
    }

    /// What a listing of `key` found: kept when `times` allow, counted as busy otherwise.
    void listed(const std::string& key, const Listing& listing, const FolderTimes* times)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Kept* k = of(key);
        if (!k) {
            if (kept_.size() >= kFolders)
                kept_.erase(kept_.begin());
            k = &kept_.emplace_back();
            k->key = key;
        }
        k->kept = times && times->keepable;
        k->entries = k->kept ? listing : Listing{};
        k->busy = k->kept ? 0 : k->busy + 1;
        if (k->kept) {
            const struct stat& st = times->st;
            k->dev = st.st_dev;
            k->ino = st.st_ino;
            k->size = st.st_size;
            k->mtime = st.st_mtim;
            k->ctime = st.st_ctim;
        }
    }

private:
    static constexpr std::size_t kFolders = 4;
    static constexpr unsigned kRetry = 8;

    struct Kept {
        std::string key;
        bool kept = false;  // entries hold the listing of the folder as the times describe it
        unsigned busy = 0;  // listings since the folder was last found still
        dev_t dev{};
        ino_t ino{};
        off_t size{};
        timespec mtime{}, ctime{};
        Listing entries;
        bool same(const struct stat& st) const
        {
            const auto equal = [](const timespec& a, const timespec& b) {
                return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
            };
            return st.st_dev == dev && st.st_ino == ino && st.st_size == size && equal(st.st_mtim, mtime) &&
                   equal(st.st_ctim, ctime);
        }
    };
    Kept* of(std::string_view key)
    {
        for (Kept& k : kept_)
            if (k.key == key)
                return &k;
        return nullptr;
    }

    std::mutex mutex_;
    std::vector<Kept> kept_;
};

KeptListings keptListings;

// The listing of dir in the live scope, read at its first use (or the one kept of the
// unchanged folder).
Listing* listingOf(std::string_view dir)
{
    if (!scope)
        return nullptr;
    std::string made;
    if (const auto it = scope->listings.find(folderKeyView(dir, made)); it != scope->listings.end())
        return &it->second;
    std::string key = folderKey(dir);
    Listing listing;
    int fd = -1;
    if (!keptListings.find(key, listing)) {
        FolderTimes times;
        const bool ask = keptListings.worthAsking(key);
        listing = listFolder(key, fd, ask ? &times : nullptr);
        keptListings.listed(key, listing, ask ? &times : nullptr);
    }
    scope->folderFds.emplace(key, fd);
    return &scope->listings.emplace(std::move(key), std::move(listing)).first->second;
}

// The open folder of the live scope that holds `path`, and the name in it (copied into
// `name`, NUL-terminated); -1 when the scope has not listed that folder.
int listedFolderOf(std::string_view path, std::array<char, 256>& name)
{
    if (!scope)
        return -1;
    std::string parent, key;
    const auto it = scope->folderFds.find(folderKeyView(parentView(path, parent), key));
    const std::string_view base = baseName(path);
    if (it == scope->folderFds.end() || it->second < 0 || base.empty() || base.size() >= name.size())
        return -1;
    *std::copy(base.begin(), base.end(), name.begin()) = '\0';
    return it->second;
}

// Removes `path`, relative to its folder when the live scope holds that open.
void unlinkInFolder(const std::string& path)
{
    std::array<char, 256> base{};
    const int folder = listedFolderOf(path, base);
    if (folder >= 0)
        ::unlinkat(folder, base.data(), 0);
    else
        ::unlink(path.c_str());
}

// The listing of dir when the live scope has read it already (none is read here).
Listing* knownListing(std::string_view dir)
{
    if (!scope)
        return nullptr;
    std::string made;
    const auto it = scope->listings.find(folderKeyView(dir, made));
    return it == scope->listings.end() ? nullptr : &it->second;
}

// The listing of the folder that holds `path`, when the live scope has read it already.
Listing* knownListingOfFile(std::string_view path)
{
    if (!scope)
        return nullptr;
    std::string made;
    return knownListing(parentView(path, made));
}

// The file `name` may change by other means than a read: what the scope kept of it
// goes, and it is no longer kept from later reads.
void nameChanges(std::string_view name)
{
    if (!scope)
        return;
    std::erase_if(scope->contents, [&](const auto& kept) { return equalsNoCase(baseName(kept.first), name); });
    const auto& changed = scope->changedNames;
    if (std::none_of(changed.begin(), changed.end(), [&](const std::string& lower) { return equalsNoCase(lower, name); }))
        scope->changedNames.push_back(toLowerAscii(name));
}

bool keptFromReads(std::string_view path)
{
    const std::string_view name = baseName(path);
    const auto& changed = scope->changedNames;
    return std::none_of(changed.begin(), changed.end(), [&](const std::string& lower) { return equalsNoCase(lower, name); });
}

// Every regular file of dir whose name matches `name` without regard to case.
std::vector<fs::path> caseVariants(std::string_view dir, std::string_view name)
{
    std::vector<fs::path> found;
    const std::string d = folderKey(dir);
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& e : *listing)
            if (e.found() && equalsNoCase(e.name, name))
                found.push_back(fs::path(d) / e.name);
        return found;
    }
    std::error_code ec;
    fs::directory_iterator it(d, ec);
    if (ec)
        return found;
    for (const auto& entry : it) {
        if (equalsNoCase(entry.path().filename().string(), name))
            found.push_back(entry.path());
    }
    return found;
}

// What stands at `path`, its links not followed; relative to the live scope's open
// folder where it has one.
int lstatInFolder(const std::string& path, struct stat& st)
{
    std::array<char, 256> name{};
    const int folder = listedFolderOf(path, name);
    if (folder >= 0)
        return ::fstatat(folder, name.data(), &st, AT_SYMLINK_NOFOLLOW);
    return ::lstat(path.c_str(), &st);
}

// Why a writer that replaces a file by a new one leaves the entry `st` describes alone: 0
// for a regular file, which it may replace.
int refusalOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return 0;
    return S_ISLNK(st.st_mode) ? kLinkNotFollowed : kNotARegularFile;
}

// Why a writer or remover of the program's own files leaves the entry `st` describes
// alone: 0 for a regular file of one name. A file with another name as well (a hard
// link) is someone's file elsewhere too: written in place it would change there, and
// removed it would lose a name the program never gave it.
int ownRefusalOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode) && st.st_nlink > 1)
        return kOtherName;
    return refusalOf(st);
}

// What stands at `path`, its links not followed, as one of the program's own files:
// `ownRefusalOf` the entry, filled into `st`, or ENOENT when nothing stands there (or
// another errno when it cannot be asked). The one question every remover, writer in
// place and finder of the program's own files asks of a name.
int ownEntryAt(const std::string& path, struct stat& st)
{
    if (lstatInFolder(path, st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ENOENT : errno;
    return ownRefusalOf(st);
}

// Whether `path` is a regular file of the program's own as it stands (a link to one is
// not, nor one with another name).
bool regularAsItStands(const std::string& path)
{
    struct stat st{};
    return ownEntryAt(path, st) == 0;
}

}  // namespace

FolderListingScope::FolderListingScope() : outer_(scope == nullptr)
{
    if (outer_) {
        scope = new Scope;
        scope->serial = ++scopeSerials;
    }
}

FolderListingScope::~FolderListingScope()
{
    if (outer_) {
        for (const auto& [folder, fd] : scope->folderFds)
            if (fd >= 0)
                ::close(fd);
        delete scope;
        scope = nullptr;
    }
}

std::uint64_t FolderListingScope::current()
{
    return scope ? scope->serial : 0;
}

std::string findFileNoCase(std::string_view dir, std::string_view name)
{
    const std::string exact = joinPath(dir, name);
    std::error_code ec;
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& e : *listing)
            if (e.found() && e.name == name)
                return exact;
        for (const auto& e : *listing)
            if (e.found() && equalsNoCase(e.name, name))
                return joinPath(dir, e.name);
        return exact;
    }
    if (fs::is_regular_file(exact, ec))
        return exact;
    for (const auto& p : caseVariants(dir, name)) {
        if (fs::is_regular_file(p, ec))
            return joinPath(dir, p.filename().string());
    }
    return exact;
}

bool fileExistsNoCase(std::string_view dir, std::string_view name)
{
    std::error_code ec;
    return fs::is_regular_file(findFileNoCase(dir, name), ec);
}

void removeFileNoCase(std::string_view dir, std::string_view name)
{
    nameChanges(name);
    // A regular file only: a link, a folder, a device or a FIFO of the name is not ours.
    if (Listing* listing = listingOf(dir)) {
        const std::string folder = folderKey(dir);
        std::erase_if(*listing, [&](const Entry& e) {
            if (!equalsNoCase(e.name, name) || (e.kind != Entry::File && e.kind != Entry::Prepared))
                return false;
            const std::string path = folder + "/" + e.name;
            // What stands there now is asked before it goes: a prepared name may have been
            // written by other means, as anything, and a listed file replaced since by
            // something that is not the program's, or given another name.
            if (!regularAsItStands(path))
                return false;
            unlinkInFolder(path);
            return true;
        });
        return;
    }
    for (const auto& p : caseVariants(dir, name))
        if (regularAsItStands(p.string()))
            ::unlink(p.c_str());
}

std::string entryNotAFile(std::string_view dir, std::string_view name, int& error)
{
    error = 0;
    const auto refused = [&](const std::string& entryName) {
        const std::string path = joinPath(dir, entryName);
        struct stat st{};
        if (lstatInFolder(path, st) != 0 || (error = ownRefusalOf(st)) == 0)
            return std::string();
        return path;
    };
    if (Listing* listing = listingOf(dir)) {
        // The listing tells the kind of every entry, but not how many names a file has:
        // every entry of the name is asked, and a file with another name is kept as
        // such, so that no writer opens it.
        for (auto& e : *listing)
            if (equalsNoCase(e.name, name))
                if (std::string path = refused(e.name); !path.empty()) {
                    if (e.kind == Entry::File && error == kOtherName)
                        e.kind = Entry::Shared;
                    return path;
                }
        return {};
    }
    for (const auto& p : caseVariants(dir, name))
        if (std::string path = refused(p.filename().string()); !path.empty())
            return path;
    return {};
}

std::string pathForNewFile(std::string_view dir, std::string_view name)
{
    nameChanges(name);
    // Where the name is spelled only so, if at all, nothing is asked here: its writer
    // opens it without following a link or waiting, and judges what it opened (whatever
    // the listing shows, a file of other names as well); asked here too, each name a
    // call writes would be asked twice.
    if (Listing* listing = listingOf(dir)) {
        bool exact = false, other = false;
        for (const Entry& e : *listing) {
            exact = exact || e.name == name;
            other = other || (e.name != name && equalsNoCase(e.name, name));
        }
        if (!other) {
            if (!exact)
                listing->push_back({std::string(name), Entry::Prepared});
            return joinPath(dir, name);
        }
    }
    // Something of the name that is not a regular file is left as it stands, and so is
    // every other spelling: the writer is handed its path, and refuses it.
    int error = 0;
    if (std::string other = entryNotAFile(dir, name, error); !other.empty())
        return other;
    // A file of exactly this name is written over where it stands; only the other
    // spellings go.
    if (Listing* listing = listingOf(dir)) {
        bool kept = false;
        std::string refused;
        std::erase_if(*listing, [&](const Entry& e) {
            if (e.name == name) {
                kept = true;
                return false;
            }
            if ((e.kind != Entry::File && e.kind != Entry::Prepared) || !equalsNoCase(e.name, name))
                return false;
            // What stands there now is asked before it goes: a prepared name may have been
            // written by other means, as anything, and a listed file replaced since by
            // something that is not the program's, which is handed to the writer to refuse.
            const std::string path = folderKey(dir) + "/" + e.name;
            struct stat st{};
            if (lstatInFolder(path, st) != 0)
                return false;
            if (ownRefusalOf(st) != 0) {
                if (refused.empty())
                    refused = path;
                return false;
            }
            unlinkInFolder(path);
            return true;
        });
        if (!refused.empty())
            return refused;
        if (!kept)
            listing->push_back({std::string(name), Entry::Prepared});
        return joinPath(dir, name);
    }
    for (const auto& p : caseVariants(dir, name))
        if (p.filename() != fs::path(name) && regularAsItStands(p.string()))
            ::unlink(p.c_str());
    return joinPath(dir, name);
}

std::string parentDir(std::string_view path)
{
    std::string p(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    const auto slash = p.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return p.substr(0, slash);
}

bool listedAsPlainFile(const std::string& path)
{
    const Listing* listing = knownListingOfFile(path);
    if (!listing)
        return false;
    const std::string_view name = baseName(path);
    return std::any_of(listing->begin(), listing->end(),
                       [&](const Entry& e) { return e.kind == Entry::File && e.name == name; });
}

namespace {

// Reads the plain file open on fd to its end (a short read ends it) and closes it; what
// is read is kept by the live scope as `readFileBytes` keeps it.
bool readPlainFile(int fd, const std::string& path, std::string& bytes)
{
    const bool ok = readToEnd(fd, bytes);
    ::close(fd);
    if (ok && keptFromReads(path))
        scope->contents[path] = bytes;
    return ok;
}

}  // namespace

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

int openInFolder(const std::string& path, int flags, unsigned mode)
{
    std::array<char, 256> name{};
    const int folder = listedFolderOf(path, name);
    if (folder >= 0)
        return ::openat(folder, name.data(), flags, static_cast<mode_t>(mode));
    return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

FileRead readRegularFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    // Not blocking: opening a FIFO for reading would wait for a writer without end.
    const int fd = openInFolder(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    struct stat st{};
    FileRead result = FileRead::Read;
    if (::fstat(fd, &st) != 0)
        result = FileRead::Failed;
    else if (!S_ISREG(st.st_mode))
        result = FileRead::NotAFile;
    else if (static_cast<std::uintmax_t>(st.st_size) > limit)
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

std::string fileReadProblem(const std::string& path, FileRead result, std::size_t limit)
{
    switch (result) {
        case FileRead::Read: return {};
        case FileRead::Missing: return "The file '" + path + "' does not exist.";
        case FileRead::NotAFile: return "'" + path + "' is not a regular file and is not read.";
        case FileRead::TooLarge:
            return "The file '" + path + "' is larger than " + std::to_string(limit >> 20) +
                   " MB and is not read.";
        case FileRead::Failed: return "The file '" + path + "' cannot be read.";
    }
    return {};
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    if (scope) {
        if (const auto kept = scope->contents.find(path); kept != scope->contents.end()) {
            bytes = kept->second;
            return true;
        }
    }
    if (listedAsPlainFile(path)) {
        const int fd = openInFolder(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        return fd >= 0 && readPlainFile(fd, path, bytes);
    }
    if (readRegularFile(path, kReadFileLimit, bytes) != FileRead::Read)
        return false;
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

namespace {

// The error of an open for writing of an entry that is there, said as the writers say
// it: a link (the open follows none), or something that is no regular file (a folder; a
// FIFO without a reader or a socket, which no open without waiting takes; a device
// without its driver).
int openRefusal(int error)
{
    if (error == EISDIR || error == ENXIO || error == ENODEV)
        return kNotARegularFile;
    return error;  // ELOOP is kLinkNotFollowed already
}

// Opens the entry at `path` for writing with `access` (which follows no link and waits for
// nothing), or makes it anew where nothing stands there and `mayCreate` (with
// `createFirst`, a new file is tried first: the caller knows of none). The open is the
// one question asked of the name, and the caller judges what was opened by its
// descriptor (`made` tells a file made here, which needs none); with `askFirst` (where
// nothing is known of the name yet) the entry is looked at before, so that what is no
// regular file is never opened at all. -1 with errno: ENOENT where nothing stands and
// none is to be made, `kLinkNotFollowed` for a link, `kNotARegularFile` for what is no
// regular file, the system's error else.
int openToWrite(const std::string& path, int access, bool mayCreate, bool createFirst, bool askFirst, bool& made,
                bool otherNamesRefused = false)
{
    made = false;
    for (int round = 0; round < 2; ++round) {
        bool create = createFirst && round == 0;
        if (!create && askFirst) {
            struct stat st{};
            if (lstatInFolder(path, st) == 0) {
                // A file of other names that is to be refused is never opened for writing
                // either: even an open that writes nothing shows as a write to its watchers.
                if (const int refusal = otherNamesRefused ? ownRefusalOf(st) : refusalOf(st)) {
                    errno = refusal;
                    return -1;
                }
            } else if (errno != ENOENT || !mayCreate) {
                return -1;
            } else {
                create = true;
            }
        }
        if (!create) {
            const int fd = openInFolder(path, access);
            if (fd >= 0)
                return fd;
            if (errno != ENOENT || !mayCreate) {
                errno = openRefusal(errno);
                return -1;
            }
        }
        // Nothing stands there: made new, and only where nothing has come to stand since.
        const int fd = openInFolder(path, access | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            made = true;
            return fd;
        }
        if (errno != EEXIST) {
            errno = openRefusal(errno);
            return -1;
        }
    }
    return -1;
}

}  // namespace

namespace {

// The length each descriptor `openForRewrite` opened on this thread had when opened, so
// that `finishRewrite` knows whether anything is left to cut without asking the file
// again. A few at a time: a call writes its files one after another.
struct OpenedLength {
    int fd;
    off_t length;
};
thread_local std::vector<OpenedLength> openedLengths;

void rememberLength(int fd, off_t length)
{
    std::erase_if(openedLengths, [fd](const OpenedLength& o) { return o.fd == fd; });
    if (openedLengths.size() >= 16)
        openedLengths.erase(openedLengths.begin());
    openedLengths.push_back({fd, length});
}

// The length fd had when opened, forgotten with the answer; -1 when not known.
off_t takeLength(int fd)
{
    for (auto o = openedLengths.begin(); o != openedLengths.end(); ++o)
        if (o->fd == fd) {
            const off_t length = o->length;
            openedLengths.erase(o);
            return length;
        }
    return -1;
}

}  // namespace

int openForRewrite(const std::string& path, bool readBack, FileIdentity* opened)
{
    const std::string_view name = baseName(path);
    nameChanges(name);
    // Written over where it stands: a file truncated to nothing and written anew is
    // written out to the disk when it is closed (ext4 guards replaced data so), and one
    // removed and made again costs the file system a new file; neither is needed for a
    // file that is simply replaced by its next version. Nothing but a regular file is
    // ever written: the open follows no link and waits for no FIFO's reader, and what it
    // opened is judged by its descriptor before a byte is written.
    const int access = (readBack ? O_RDWR : O_WRONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Listing* listing = knownListingOfFile(path);
    auto e = listing ? std::find_if(listing->begin(), listing->end(), [&](const Entry& e) { return e.name == name; })
                     : Listing::iterator{};
    // What the live listing knows is no regular file of one name is asked for what it is,
    // never opened: a device may do what it does on opening, and a FIFO's reader would
    // see its input end.
    // A listing tells a regular file but not how many names it has: an entry found there
    // is asked too, so that a second name is never opened for writing (even an open that
    // writes nothing shows its watchers a file closed after writing). Not asked again is
    // a file that an earlier call of this process wrote and found to have one name, in a
    // folder whose times tell that no entry of it has been made, removed or renamed since:
    // nothing else can have come to stand at its name, and the descriptor is judged below
    // all the same.
    const bool knownOwn = listing && e != listing->end() && e->kind == Entry::File && e->own;
    if (listing && e != listing->end() && e->kind != Entry::Prepared && !knownOwn) {
        struct stat st{};
        const int refusal = lstatInFolder(path, st) == 0 ? ownRefusalOf(st) : errno;
        if (refusal != 0 && refusal != ENOENT) {
            errno = refusal;
            return -1;
        }
    }
    // A name the live listing does not hold is made without asking the disk first.
    const bool createFirst = listing && (e == listing->end() || e->kind == Entry::Prepared) && !readBack;
    bool made = false;
    const int fd = openToWrite(path, access, !readBack, createFirst, /*askFirst=*/!listing, made,
                               /*otherNamesRefused=*/true);
    // Whether the file written over where it stands has one name, for the next call that
    // finds it in the kept listing of its folder, while that folder stays as it is.
    const auto judged = [&](bool own) {
        std::string parent, key;
        if (listing && !made)
            keptListings.markOwn(folderKeyView(parentView(path, parent), key), name, own);
    };
    if (fd < 0) {
        const int failure = errno;
        judged(false);
        errno = failure;
        return -1;
    }
    struct stat st{};
    if ((!made || opened) && (::fstat(fd, &st) != 0 || (!made && ownRefusalOf(st) != 0))) {
        const int refusal = ownRefusalOf(st);  // an open file is no link
        ::close(fd);
        judged(false);
        errno = refusal;
        return -1;
    }
    if (opened)
        *opened = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    judged(true);
    // A file made here is empty; one opened was asked for its length above. One opened to
    // be read back may be at any place when written: its end is asked at the finish (-1),
    // and no length an earlier descriptor of this number left behind is taken for it.
    rememberLength(fd, readBack ? -1 : made ? 0 : st.st_size);
    if (listing) {
        e = std::find_if(listing->begin(), listing->end(), [&](const Entry& e) { return e.name == name; });
        if (e != listing->end()) {
            e->kind = Entry::File;
            e->own = false;  // asked again should this call open it once more
        } else {
            listing->push_back({std::string(name), Entry::File});
        }
    }
    return fd;
}

long long lengthAtOpening(int fd)
{
    return fd < 0 ? -1 : static_cast<long long>(takeLength(fd));
}

bool finishRewrite(int fd, std::string_view bytes)
{
    if (fd < 0)
        return false;
    const off_t before = takeLength(fd);
    bool ok = writeWhole(fd, bytes);
    // What is left of a longer earlier version goes. Whether there is any is known from
    // the length the file had when opened (asked of the file where that is not known):
    // most files are written again at their length or longer, and cutting a file to the
    // length it has costs the file system more than the question.
    const auto length = static_cast<off_t>(bytes.size());
    const off_t end = before >= 0 ? std::max(before, length) : (ok ? ::lseek(fd, 0, SEEK_END) : length);
    if (ok && end != length && ::ftruncate(fd, length) != 0)
        ok = false;
    // The first failure is the one to report; closing must not hide it.
    const int failure = errno;
    if (::close(fd) != 0)
        return false;
    if (!ok)
        errno = failure;
    return ok;
}

bool diskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::string writeFailureMessage(const std::string& path, int error)
{
    if (diskFullError(error))
        return "The disk is full: the file " + path + " could not be written.";
    if (error == kNotARegularFile)
        return "'" + path + "' is not a regular file and is not written over.";
    if (error == kLinkNotFollowed)
        return "'" + path + "' is a link and nothing is written through it.";
    if (error == kOtherName)
        return "'" + path + "' is a file with another name as well (a hard link) and nothing is written through it.";
    return "The file " + path + " could not be written: " + std::strerror(error) + ".";
}

bool onLocalFileSystem(int fd)
{
    struct statfs fsInfo{};
    return ::fstatfs(fd, &fsInfo) == 0 && localFileSystem(static_cast<long>(fsInfo.f_type));
}

bool writeWhole(int fd, std::string_view bytes, long long offset)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                     : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                                static_cast<off_t>(offset + static_cast<long long>(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeFileBytes(const std::string& path, std::string_view bytes)
{
    FileIdentity written;
    const int fd = openForRewrite(path, /*readBack=*/false, &written);
    const bool ok = finishRewrite(fd, bytes);
    if (ok && scope)
        scope->contents[path] = std::string(bytes);
    // A file cut short (a full disk) is none: an empty or half protocol or note must not
    // pass for a whole one. Only the very file written here goes.
    if (!ok && written.known()) {
        const int failure = errno;
        removeOwnFile(path, written);
        errno = failure;
    }
    return ok;
}

std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::array<char, 4096> target{};
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        const std::string to(target.data(), static_cast<std::size_t>(n));
        current = to.front() == '/' ? to : joinPath(parentDir(current).empty() ? "." : parentDir(current), to);
    }
    return path;
}

FileIdentity FileIdentity::of(int fd)
{
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

FileIdentity FileIdentity::at(const std::string& path)
{
    struct stat st{};
    if (lstatInFolder(path, st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool removeOwnFile(const std::string& path, const FileIdentity& made)
{
    struct stat st{};
    if (!made.known() || lstatInFolder(path, st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_dev) != made.device || static_cast<std::uint64_t>(st.st_ino) != made.inode)
        return false;
    const std::string_view name = baseName(path);
    nameChanges(name);
    unlinkInFolder(path);
    if (Listing* listing = knownListingOfFile(path))
        std::erase_if(*listing, [&](const Entry& e) { return e.name == name; });
    return true;
}

bool removeSoleFile(const std::string& path)
{
    return removeOwnFile(path, soleFileAt(path));
}

int ownFileRefusal(const std::string& path)
{
    struct stat st{};
    return ownEntryAt(path, st);
}

int entryRefusal(const struct stat& st, Links links)
{
    return links == Links::Refuse ? ownRefusalOf(st) : refusalOf(st);
}

FileIdentity soleFileAt(const std::string& path)
{
    struct stat st{};
    if (ownEntryAt(path, st) != 0)
        return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

int makeTemporaryBeside(const std::string& path, std::string& temporary, std::string_view suffix)
{
    const std::string parent = parentDir(path);
    std::string name = joinPath(parent.empty() ? std::string(".") : parent, ".zubtmp-XXXXXX");
    name += suffix;
    const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    temporary = fd >= 0 ? name : std::string();
    return fd;
}

bool renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if ((errno != EINVAL && errno != ENOSYS) || ::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

bool renameToOwnName(const std::string& from, const std::string& to)
{
    // The work name is taken only where nothing stands: made anew until one is free.
    std::string work;
    for (int attempt = 0;; ++attempt) {
        const int fd = makeTemporaryBeside(from, work, ".move");
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(work.c_str());
        if (renameNoReplace(from, work))
            break;
        if (errno != EEXIST || attempt == 8)
            return false;
    }
    if (renameNoReplace(work, to))
        return true;
    const int failure = errno;
    if (!renameNoReplace(work, from))
        ::rename(work.c_str(), from.c_str());  // taken meanwhile: the file is not lost
    errno = failure;
    return false;
}

int copyBeside(const std::string& from, const std::string& to, std::string& temporary, FileIdentity& made,
               bool& sourceFailed)
{
    sourceFailed = true;
    temporary.clear();
    // Never opened to wait (a FIFO), never read without end (a device).
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return errno;
    struct stat st{};
    if (::fstat(in, &st) != 0) {
        const int failure = errno;
        ::close(in);
        return failure;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(in);
        return kNotARegularFile;
    }
    sourceFailed = false;
    std::string work;
    const int out = makeTemporaryBeside(to, work);
    if (out < 0) {
        const int failure = errno;
        ::close(in);
        return failure;
    }
    made = FileIdentity::of(out);
    int failure = 0;
    std::string chunk(std::size_t(1) << 16, '\0');
    for (;;) {
        const ssize_t n = ::read(in, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure = errno;
            sourceFailed = true;
        }
        if (n <= 0)
            break;
        if (!writeWhole(out, std::string_view(chunk.data(), static_cast<std::size_t>(n)))) {
            failure = errno != 0 ? errno : ENOSPC;
            break;
        }
    }
    if (failure == 0)
        ::fchmod(out, st.st_mode & 07777);
    if (failure == 0 && ::fsync(out) != 0)
        failure = errno;
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    ::close(in);
    if (failure != 0) {
        removeOwnFile(work, made);
        made = {};
        return failure;
    }
    temporary = work;
    return 0;
}

int probeWrite(const std::string& dir, std::size_t bytes)
{
    std::string probe;
    const int fd = makeTemporaryBeside(joinPath(dir, "probe"), probe, ".probe");
    if (fd < 0)
        return errno;
    const FileIdentity made = FileIdentity::of(fd);
    int failure = 0;
    if (bytes > 0 && !writeWhole(fd, std::string(bytes, ' ')))
        failure = errno != 0 ? errno : ENOSPC;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (!removeOwnFile(probe, made))
        ::unlink(probe.c_str());
    return failure;
}

namespace {

// Puts `temporary` in the place of the regular file at `path`, the look at what is
// replaced and the replacing in one step: the two are exchanged, and what then stands at
// the temporary name is what was replaced; where that is no regular file (something put
// there since it was looked at), they are exchanged back. 0, or the errno of the
// refusal; the temporary name then holds the new file again.
int exchangeOver(const std::string& temporary, const std::string& path)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)  // gone meanwhile: the name is taken while it stays free
            return renameNoReplace(temporary, path) ? 0 : errno;
        if (errno != EINVAL && errno != ENOSYS && errno != EXDEV)
            return errno;
        // A file system that cannot exchange (or not these two, as an overlay whose
        // lower layer holds the old file): renamed over what was looked at.
        return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
    struct stat replaced{};
    const int refusal = ::lstat(temporary.c_str(), &replaced) == 0 ? refusalOf(replaced) : 0;
    if (refusal != 0) {
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE);
        return refusal;
    }
    ::unlink(temporary.c_str());
    return 0;
}

}  // namespace

bool putInPlace(const std::string& temporary, const std::string& path, bool replace)
{
    // Only a regular file, or nothing, is replaced: a rename over a device, a FIFO or a
    // socket would put a file of ours in place of something that is not ours at all, and
    // one over a link would drop the user's link. A folder refuses the rename by itself,
    // but is refused here as well, so that the caller hears the same reason.
    struct stat old{};
    int failure = 0;
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (exists)
        failure = !replace ? EEXIST : refusalOf(old);
    // A new file gets the usual permissions (the temporary one has its owner's only), a
    // file that is replaced keeps its own.
    if (failure == 0)
        ::chmod(temporary.c_str(), exists ? (old.st_mode & 07777) : 0644);
    if (failure == 0)
        failure = !replace || !exists ? (renameNoReplace(temporary, path) ? 0 : errno) : exchangeOver(temporary, path);
    if (failure != 0) {
        ::unlink(temporary.c_str());
        errno = failure;
    }
    return failure == 0;
}

void KeptOpenFile::drop()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    path_.clear();
    id_ = {};
}

// What `rewriteFile` asks of and does to a kept file.
struct KeptOpenFileAccess {
    // The kept file's descriptor when it is open as `path` and the name still stands for
    // it alone, with `st` what stands there; -1 otherwise, and nothing is kept any more.
    static int again(KeptOpenFile& k, const std::string& path, struct stat& st)
    {
        if (k.fd_ < 0)
            return -1;
        if (path != k.path_ || lstatInFolder(path, st) != 0 || ownRefusalOf(st) != 0 ||
            static_cast<std::uint64_t>(st.st_dev) != k.id_.device || static_cast<std::uint64_t>(st.st_ino) != k.id_.inode) {
            k.drop();
            return -1;
        }
        return k.fd_;
    }

    // Keeps fd, just written as `path`, in place of the file kept before. False when it is
    // not to be kept: the caller closes it.
    static bool take(KeptOpenFile& k, const std::string& path, int fd, const struct stat& st)
    {
        k.drop();
        if (!onLocalFileSystem(fd))
            return false;
        k.path_ = path;
        k.fd_ = fd;
        k.id_ = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
        return true;
    }
};

namespace {

// How a write over a file's content ended.
enum class Over {
    Written,      // the file holds the new content
    Failed,       // nothing or not all could be written (errno tells why)
    NoRoomAhead,  // the file system reserves no room ahead; nothing was written
};

// Writes `bytes` over the whole content of the regular file fd, which `st` describes.
// With `reserve`, only what goes beyond the room the file holds already is reserved, and
// before a byte changes, so that a full disk or quota leaves the old content as it was;
// where the file system cannot reserve room ahead, `NoRoomAhead`, or with `countRoom` the
// file system's own count of its free room stands for the reservation.
Over writeOver(int fd, const struct stat& st, std::string_view bytes, bool flush, bool reserve, bool countRoom)
{
    // A file of the same length, the usual case, costs no more than its write. A file
    // with holes (fewer blocks than its length) gets its room reserved as a new one.
    const auto size = static_cast<off_t>(bytes.size());
    const off_t held = st.st_blocks * 512 >= st.st_size ? st.st_blocks * 512 : 0;
    if (reserve && size > held && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        if (diskFullError(errno))
            return Over::Failed;
        if (!countRoom)
            return Over::NoRoomAhead;
        struct statvfs room{};
        if (::fstatvfs(fd, &room) != 0 ||
            static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < static_cast<unsigned long long>(size - held)) {
            errno = ENOSPC;
            return Over::Failed;
        }
    }
    // What is left of a longer earlier version goes.
    const bool written = writeWhole(fd, bytes, 0) && (st.st_size <= size || ::ftruncate(fd, size) == 0) &&
                         (!flush || ::fsync(fd) == 0);
    return written ? Over::Written : Over::Failed;
}

bool writeBeside(const std::string& path, std::string_view bytes, bool flush, bool own);

}  // namespace

bool rewriteFile(const std::string& linkOrPath, std::string_view bytes, Links links, bool flush, bool mayCreate,
                 KeptOpenFile* keep)
{
    nameChanges(baseName(linkOrPath));
    struct stat st{};
    if (keep) {
        if (const int fd = KeptOpenFileAccess::again(*keep, linkOrPath, st); fd >= 0) {
            const Over result = writeOver(fd, st, bytes, flush, /*reserve=*/true, /*countRoom=*/false);
            if (result == Over::Written)
                return true;
            const int failure = errno;
            keep->drop();
            errno = failure;
            if (result == Over::Failed)
                return false;
        }
    }
    std::string path = linkOrPath;
    const int access = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool made = false;
    int fd = openToWrite(path, access, mayCreate, /*createFirst=*/false, /*askFirst=*/true, made,
                         /*otherNamesRefused=*/links == Links::Refuse);
    // A link the user made leads to the file to write; a loop stays refused.
    if (fd < 0 && errno == kLinkNotFollowed && links == Links::WriteThrough) {
        path = followLinks(linkOrPath);
        if (path != linkOrPath)
            fd = openToWrite(path, access, mayCreate, /*createFirst=*/false, /*askFirst=*/true, made,
                             /*otherNamesRefused=*/links == Links::Refuse);
        else
            errno = kLinkNotFollowed;
    }
    if (fd < 0)
        return false;
    // What was opened is judged by its descriptor: the one question asked of the name was
    // the open.
    if (::fstat(fd, &st) != 0 || (!made && entryRefusal(st, links) != 0)) {
        const int refusal = S_ISREG(st.st_mode) ? kOtherName : kNotARegularFile;
        ::close(fd);
        errno = refusal;
        return false;
    }
    // A file made here has no old content to keep: one cut short goes. A file of one name
    // may be written beside and renamed over where no room can be reserved ahead; one of
    // other names keeps its inode, for every name to show the new content.
    const bool sole = st.st_nlink <= 1;
    const Over result = writeOver(fd, st, bytes, flush, /*reserve=*/!made, /*countRoom=*/!sole);
    int failure = errno;
    if (result == Over::Written && keep && KeptOpenFileAccess::take(*keep, path, fd, st))
        return true;
    bool ok = result == Over::Written;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok && made)
        removeOwnFile(path, {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)});
    if (result == Over::NoRoomAhead)
        return writeBeside(path, bytes, flush, links == Links::Refuse);
    if (!ok)
        errno = failure;
    return ok;
}

bool putUserFileInPlace(const std::string& temporary, const std::string& linkOrPath)
{
    const std::string path = followLinks(linkOrPath);
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink <= 1)
        return putInPlace(temporary, path);
    // A file of other names: its content is replaced, not the file.
    std::string bytes;
    const bool read = readRegularFile(temporary, kReadFileLimit, bytes) == FileRead::Read;
    ::unlink(temporary.c_str());
    if (!read) {
        errno = EIO;
        return false;
    }
    return rewriteFile(path, bytes, Links::WriteThrough, /*flush=*/true, /*mayCreate=*/false);
}

namespace {

// Writes `bytes` beside `path`, under a name of its own, and renames the file over it
// once it is whole (flushed to the disk first with `flush`). `path` is no link. With
// `own`, `path` is one of the program's own files, and a file there with another name as
// well is none of them: it is left as it is, as a link is.
bool writeBeside(const std::string& path, std::string_view bytes, bool flush, bool own)
{
    // Only a regular file is ever replaced (see `putInPlace`); asked before anything is
    // written, so that a refusal costs nothing.
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0) {
        if (const int refusal = own ? ownRefusalOf(st) : refusalOf(st)) {
            errno = refusal;
            return false;
        }
        // A file the user named that has other names as well keeps them: renamed over,
        // they would keep the old content; written in place, every name shows the new.
        if (!own && st.st_nlink > 1)
            return rewriteFile(path, bytes, Links::WriteThrough, flush, /*mayCreate=*/false);
    }
    std::string tmp;
    const int fd = makeTemporaryBeside(path, tmp);
    if (fd < 0)
        return false;
    // The failure that stopped the write is the one the caller may ask errno for (a
    // full disk, say), not that of the clean-up after it.
    int failure = 0;
    errno = 0;
    if (!writeWhole(fd, bytes))
        failure = errno != 0 ? errno : ENOSPC;
    if (failure == 0 && flush && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(tmp.c_str());
        errno = failure;
        return false;
    }
    return putInPlace(tmp, path);
}

}  // namespace

bool writeFileAtomic(const std::string& linkOrPath, std::string_view bytes, Links links)
{
    const bool own = links == Links::Refuse;
    return writeBeside(own ? linkOrPath : followLinks(linkOrPath), bytes, /*flush=*/true, own);
}

bool writeOwnFileWhole(const std::string& path, std::string_view bytes)
{
    return writeBeside(path, bytes, /*flush=*/false, /*own=*/true);
}

}  // namespace zub
