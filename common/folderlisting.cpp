#include "folderlisting.h"
#include "filesinternal.h"

#include "numtext.h"
#include "paths.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zub {

namespace filesinternal {

// A plain pointer, nothing to destroy at thread exit: the libraries that open scopes
// are loaded and unloaded at run time.
thread_local Scope* scope = nullptr;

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

std::string_view baseName(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

namespace {

std::atomic<std::uint64_t> scopeSerials{0};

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

}  // namespace

void markKeptOwn(std::string_view key, std::string_view name, bool own)
{
    keptListings.markOwn(key, name, own);
}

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

}  // namespace filesinternal

using namespace filesinternal;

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

bool listedAsPlainFile(const std::string& path)
{
    const Listing* listing = knownListingOfFile(path);
    if (!listing)
        return false;
    const std::string_view name = baseName(path);
    return std::any_of(listing->begin(), listing->end(),
                       [&](const Entry& e) { return e.kind == Entry::File && e.name == name; });
}

int openInFolder(const std::string& path, int flags, unsigned mode)
{
    std::array<char, 256> name{};
    const int folder = listedFolderOf(path, name);
    if (folder >= 0)
        return ::openat(folder, name.data(), flags, static_cast<mode_t>(mode));
    return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

bool onLocalFileSystem(int fd)
{
    struct statfs fsInfo{};
    return ::fstatfs(fd, &fsInfo) == 0 && localFileSystem(static_cast<long>(fsInfo.f_type));
}

}  // namespace zub
