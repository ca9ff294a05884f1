#include "filewrite.h"
#include "filesinternal.h"
#include "regularfile.h"

#include "fileplace.h"
#include "fileread.h"
#include "folderlisting.h"
#include "paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zub {

using namespace filesinternal;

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
        // After a creation refused because a name stands there, that entry is looked at
        // before it is opened: what was put there meanwhile may be no file of ours.
        if (!create && (askFirst || round > 0)) {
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

namespace {

// `openForRewrite`, telling what was opened: `st` filled (with `ask`, or for a file not
// made here), `made` true for a file made here.
int openOwnToRewrite(const std::string& path, bool readBack, bool ask, struct stat& st, bool& made)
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
    made = false;
    const int fd = openToWrite(path, access, !readBack, createFirst, /*askFirst=*/!listing, made,
                               /*otherNamesRefused=*/true);
    // Whether the file written over where it stands has one name, for the next call that
    // finds it in the kept listing of its folder, while that folder stays as it is.
    const auto judged = [&](bool own) {
        std::string parent, key;
        if (listing && !made)
            markKeptOwn(folderKeyView(parentView(path, parent), key), name, own);
    };
    if (fd < 0) {
        const int failure = errno;
        judged(false);
        errno = failure;
        return -1;
    }
    if ((!made || ask) && (::fstat(fd, &st) != 0 || (!made && ownRefusalOf(st) != 0))) {
        const int refusal = ownRefusalOf(st);  // an open file is no link
        ::close(fd);
        judged(false);
        errno = refusal;
        return -1;
    }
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

}  // namespace

int filesinternal::openForRewrite(const std::string& path, bool readBack, FileIdentity* opened)
{
    struct stat st{};
    bool made = false;
    const int fd = openOwnToRewrite(path, readBack, /*ask=*/opened != nullptr, st, made);
    if (fd >= 0 && opened)
        *opened = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return fd;
}

long long filesinternal::lengthAtOpening(int fd)
{
    return fd < 0 ? -1 : static_cast<long long>(takeLength(fd));
}

bool filesinternal::finishRewrite(int fd, std::string_view bytes, bool fromStart)
{
    if (fd < 0)
        return false;
    const off_t before = takeLength(fd);
    bool ok = writeWhole(fd, bytes, fromStart ? 0 : -1);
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

std::function<int(Step)> filesinternal::stepFault;

int filesinternal::reserveRoom(int fd, long long size)
{
    if (const int fault = faultOf(Step::Reserve)) {
        errno = fault;
        return -1;
    }
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
}

int filesinternal::flushToDisk(int fd)
{
    if (const int fault = faultOf(Step::Sync)) {
        errno = fault;
        return -1;
    }
    return ::fsync(fd);
}

bool writeWhole(int fd, std::string_view bytes, long long offset)
{
    for (std::size_t done = 0; done < bytes.size();) {
        std::size_t count = bytes.size() - done;
        if (const int fault = faultOf(Step::Write); fault == kShortWrite) {
            count = (count + 1) / 2;
        } else if (fault != 0) {
            errno = fault;
            return false;
        }
        const ssize_t n = offset < 0 ? ::write(fd, bytes.data() + done, count)
                                     : ::pwrite(fd, bytes.data() + done, count,
                                                static_cast<off_t>(offset + static_cast<long long>(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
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
    // Only the probe made here goes: what stands at its name since is left as it is.
    removeOwnFile(probe, made);
    return failure;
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
    Refused,      // no room for it (errno tells why); nothing was written
    Failed,       // a write or the flush failed (errno tells why): the content is cut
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
    if (reserve && size > held && reserveRoom(fd, size) != 0) {
        if (diskFullError(errno))
            return Over::Refused;
        if (!countRoom)
            return Over::NoRoomAhead;
        struct statvfs room{};
        if (::fstatvfs(fd, &room) != 0 ||
            static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < static_cast<unsigned long long>(size - held)) {
            errno = ENOSPC;
            return Over::Refused;
        }
    }
    // What is left of a longer earlier version goes.
    const bool written = writeWhole(fd, bytes, 0) && (st.st_size <= size || ::ftruncate(fd, size) == 0) &&
                         (!flush || flushToDisk(fd) == 0);
    return written ? Over::Written : Over::Failed;
}

bool writeBeside(const std::string& path, std::string_view bytes, bool flush, bool own);

}  // namespace

bool filesinternal::rewriteFile(const std::string& linkOrPath, std::string_view bytes, Links links, bool flush,
                                bool mayCreate, KeptOpenFile* keep)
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
            if (result != Over::NoRoomAhead)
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

namespace {

// `writeOwnFile` of a file that is read back at once: written where it stands, unflushed.
bool writeOwnScratch(const std::string& path, std::string_view bytes)
{
    struct stat st{};
    bool made = false;
    const int fd = openOwnToRewrite(path, /*readBack=*/false, /*ask=*/true, st, made);
    if (fd < 0)
        return false;
    takeLength(fd);  // written here, not by `finishRewrite`
    // The room a longer text needs is reserved before a byte of what stood there changes:
    // a full disk leaves the file as it was (a library's protocol that the program adds
    // a line to, say). Where no room can be reserved ahead, it is written beside.
    Over result = writeOver(fd, st, bytes, /*flush=*/false, /*reserve=*/!made, /*countRoom=*/false);
    int failure = errno;
    if (::close(fd) != 0 && result == Over::Written) {
        result = Over::Failed;
        failure = errno;
    }
    bool ok = result == Over::Written;
    if (result == Over::NoRoomAhead) {
        ok = writeBeside(path, bytes, /*flush=*/false, /*own=*/true);
        failure = errno;
    }
    if (scope) {
        if (ok)
            scope->contents[path] = std::string(bytes);
        else
            scope->contents.erase(path);
    }
    // A file cut short (a write that failed after the room was there) is none: an empty
    // or half protocol or note must not pass for a whole one; nor is a file made here that
    // got no room. Only the very file opened here goes.
    if (!ok && (made || result == Over::Failed))
        removeOwnFile(path, {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)});
    if (!ok)
        errno = failure;
    return ok;
}

}  // namespace

bool filesinternal::putUserFileInPlace(const std::string& temporary, const std::string& linkOrPath)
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
    if (failure == 0 && flush && flushToDisk(fd) != 0)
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

bool writeOwnFile(const std::string& path, std::string_view bytes, OwnFile kind)
{
    return kind == OwnFile::Durable ? writeBeside(path, bytes, /*flush=*/true, /*own=*/true)
                                    : writeOwnScratch(path, bytes);
}

bool writeOwnFile(const std::string& path, std::string_view bytes, KeptOpenFile& keep)
{
    return rewriteFile(path, bytes, Links::Refuse, /*flush=*/false, /*mayCreate=*/false, &keep);
}

bool writeUserFile(const std::string& linkOrPath, std::string_view bytes)
{
    return writeBeside(followLinks(linkOrPath), bytes, /*flush=*/true, /*own=*/false);
}

namespace {

// Flushes the file at `path` to the disk, if it is still the one `made` names: what
// another writer filled is the user's only once it outlasts a crash.
bool flushedAsMade(const std::string& path, const FileIdentity& made)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int failure = 0;
    const FileIdentity opened = FileIdentity::of(fd);
    if (opened.device != made.device || opened.inode != made.inode)
        failure = kOtherName;
    else if (flushToDisk(fd) != 0)
        failure = errno;
    ::close(fd);
    errno = failure;
    return failure == 0;
}

}  // namespace

bool writeUserFileFilled(const std::string& linkOrPath, bool (*fill)(const std::string& temporary, void* context),
                         void* context, std::string_view suffix)
{
    // Only a regular file, or nothing, is replaced: what is none is refused before the
    // other writer spends its work.
    const std::string path = followLinks(linkOrPath);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = kNotARegularFile;
        return false;
    }
    std::string temporary;
    const int fd = makeTemporaryBeside(path, temporary, suffix);
    if (fd < 0)
        return false;
    const FileIdentity made = FileIdentity::of(fd);
    ::close(fd);
    if (fill(temporary, context) && flushedAsMade(temporary, made) && putUserFileInPlace(temporary, path))
        return true;
    const int failure = errno;
    // Only the file made here goes: what has come to stand at its name since stays.
    removeOwnFile(temporary, made);
    errno = failure;
    return false;
}

bool EarlyOwnFile::open(const std::string& path, Mode mode)
{
    close();
    path_ = path;
    id_ = {};
    fd_ = openForRewrite(path, mode == Mode::ReadBack, &id_);
    if (fd_ < 0)
        return false;
    // Written piece by piece from its start: an earlier, longer file is cut first (an
    // empty one, the usual, need not be).
    if (mode == Mode::Lines && lengthAtOpening(fd_) != 0 && ::ftruncate(fd_, 0) != 0) {
        const int failure = errno;
        close();
        errno = failure;
        return false;
    }
    return true;
}

bool EarlyOwnFile::readBack(std::string& bytes)
{
    return fd_ >= 0 && readToEnd(fd_, bytes);
}

bool EarlyOwnFile::append(std::string_view bytes)
{
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    return writeWhole(fd_, bytes);
}

bool EarlyOwnFile::finish(std::string_view bytes)
{
    // From its start: a file opened to be read back stands at its end by then.
    const bool ok = finishRewrite(fd_, bytes, /*fromStart=*/true);
    fd_ = -1;
    return ok;
}

bool EarlyOwnFile::close()
{
    if (fd_ < 0)
        return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
}

bool EarlyOwnFile::removeMade()
{
    close();
    return removeOwnFile(path_, id_);
}

bool OwnFilesPut::write(const std::string& path, std::string_view bytes)
{
    Made m{path, {}, {}};
    const int fd = makeTemporaryBeside(path, m.temporary);
    if (fd < 0)
        return false;
    m.id = FileIdentity::of(fd);
    // The failure that stopped the write is the one to report, not the clean-up's.
    int failure = 0;
    errno = 0;
    if (!writeWhole(fd, bytes))
        failure = errno != 0 ? errno : ENOSPC;
    if (failure == 0 && flushToDisk(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        removeOwnFile(m.temporary, m.id);
        errno = failure;
        return false;
    }
    made_.push_back(std::move(m));
    return true;
}

bool OwnFilesPut::filled(const std::string& path, bool (*fill)(const std::string& temporary, void* context),
                         void* context, std::string_view suffix)
{
    Made m{path, {}, {}};
    const int fd = makeTemporaryBeside(path, m.temporary, suffix);
    if (fd < 0)
        return false;
    m.id = FileIdentity::of(fd);
    ::close(fd);
    // Kept before it is filled, so that it goes should the filling throw.
    made_.push_back(m);
    const bool ok = fill(m.temporary, context);
    const int failure = errno;
    // The other writer may have put a file of its own at the name it was given (as
    // `writeOwnFile` does): that file is the one to put in place, or to remove.
    if (const FileIdentity now = FileIdentity::at(m.temporary); now.known())
        made_.back().id = now;
    if (!ok) {
        removeOwnFile(made_.back().temporary, made_.back().id);
        made_.pop_back();
        errno = failure;
    }
    return ok;
}

void OwnFilesPut::take(const std::string& path, const std::string& finished)
{
    made_.push_back({path, finished, FileIdentity::at(finished)});
}

bool OwnFilesPut::placed(std::string (*place)(const std::string& path, void* context), void* context)
{
    failed_.clear();
    for (Made& m : made_) {
        if (m.placed)
            continue;
        const std::string target = place ? place(m.path, context) : m.path;
        if (putInPlace(m.temporary, target, put_ == Put::Replace)) {
            m.path = target;
            m.placed = true;
            continue;
        }
        // None stands where one cannot: those put before go again, only while they are
        // still the files put there; the rest go with the files not put.
        const int failure = errno;
        failed_ = target;
        for (Made& p : made_)
            if (p.placed) {
                removeOwnFile(p.path, p.id);
                p.placed = false;
                p.temporary.clear();
            }
        drop();
        errno = failure;
        return false;
    }
    return true;
}

FileIdentity OwnFilesPut::identity(const std::string& path) const
{
    for (const Made& m : made_)
        if (m.path == path)
            return m.id;
    return {};
}

void OwnFilesPut::drop()
{
    // Only what was made here and not put in place, while it is still that file: what
    // has come to stand at its name since stays.
    for (const Made& m : made_)
        if (!m.placed && !m.temporary.empty())
            removeOwnFile(m.temporary, m.id);
    std::erase_if(made_, [](const Made& m) { return !m.placed; });
}

}  // namespace zub
