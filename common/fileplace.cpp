#include "fileplace.h"
#include "filesinternal.h"

#include "filewrite.h"
#include "paths.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

using namespace filesinternal;

int filesinternal::makeTemporaryBeside(const std::string& path, std::string& temporary, std::string_view suffix)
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

namespace {

// Gives `from` a work name beside it where nothing stands (made anew until one is free):
// 0 with the name in `work`, or the errno of the failure, `from` then as it was.
int moveToWorkName(const std::string& from, std::string& work, std::string_view suffix)
{
    for (int attempt = 0;; ++attempt) {
        const int fd = makeTemporaryBeside(from, work, suffix);
        if (fd < 0)
            return errno;
        ::close(fd);
        ::unlink(work.c_str());
        if (renameNoReplace(from, work))
            return 0;
        if (errno != EEXIST || attempt == 8)
            return errno;
    }
}

}  // namespace

bool renameToOwnName(const std::string& from, const std::string& to)
{
    std::string work;
    if (const int failure = moveToWorkName(from, work, ".move"); failure != 0) {
        errno = failure;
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
    struct stat st{};
    const int in = openRegularFile(from, st);
    if (in < 0)
        return errno;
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
    if (failure == 0 && flushToDisk(out) != 0)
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

namespace {

// Puts the entry `from` at `path` in place of what stands there, without ever replacing
// anything in one step: what stands there is first moved aside to a work name, judged
// there, and replaced only where it is a regular file (with `only` known, only that very
// file); anything else goes back to its name. Where it cannot (something has come to
// stand at the name meanwhile), it stays at the work name: moved, never lost. 0, or the
// errno of the refusal; `from` then stands where it stood.
int replaceSettingAside(const std::string& from, const std::string& path, const FileIdentity& only = {})
{
    std::string aside;
    if (const int failure = moveToWorkName(path, aside, ".old"); failure != 0)
        return failure != ENOENT ? failure : renameNoReplace(from, path) ? 0 : errno;
    struct stat st{};
    int failure = ::lstat(aside.c_str(), &st) != 0 ? errno : refusalOf(st);
    if (failure == 0 && only.known() &&
        (static_cast<std::uint64_t>(st.st_dev) != only.device || static_cast<std::uint64_t>(st.st_ino) != only.inode))
        failure = EEXIST;
    if (failure == 0 && renameNoReplace(from, path)) {
        ::unlink(aside.c_str());
        return 0;
    }
    if (failure == 0)
        failure = errno;
    renameNoReplace(aside, path);
    return failure;
}

// Puts `temporary` (the regular file `made`) in the place of the regular file at `path`,
// the look at what is replaced and the replacing in one step: the two are exchanged, and
// what then stands at the temporary name is what was replaced; where that is no regular
// file (something put there since it was looked at), it goes back to its name. 0, or the
// errno of the refusal; the temporary name then holds the new file, or, where what was
// met could not be given back its name, that entry (never to be removed).
int exchangeOver(const std::string& temporary, const std::string& path, const FileIdentity& made)
{
    const int fault = faultOf(Step::Exchange);
    if (fault != 0 || ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        if (fault != 0)
            errno = fault;
        if (errno == ENOENT)  // gone meanwhile: the name is taken while it stays free
            return renameNoReplace(temporary, path) ? 0 : errno;
        if (errno != EINVAL && errno != ENOSYS && errno != EXDEV)
            return errno;
        // A file system that cannot exchange (or not these two, as an overlay whose
        // lower layer holds the old file): what stands there now is set aside and judged
        // first, for a rename would replace whatever has come to stand there since.
        return replaceSettingAside(temporary, path);
    }
    struct stat replaced{};
    const int refusal = ::lstat(temporary.c_str(), &replaced) == 0 ? refusalOf(replaced) : 0;
    if (refusal != 0) {
        // Exchanged back; where that is refused, the new file at the name is set aside for
        // the entry to take its name again.
        const int backFault = faultOf(Step::ExchangeBack);
        if (backFault != 0 ||
            ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0)
            replaceSettingAside(temporary, path, made);
        return refusal;
    }
    ::unlink(temporary.c_str());
    return 0;
}

}  // namespace

bool filesinternal::putInPlace(const std::string& temporary, const std::string& path, bool replace)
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
    const FileIdentity made = FileIdentity::at(temporary);
    if (failure == 0)
        failure = !replace || !exists ? (renameNoReplace(temporary, path) ? 0 : errno)
                                      : exchangeOver(temporary, path, made);
    if (failure != 0) {
        // Only the new file goes: what a failed exchange left at its name stays.
        removeOwnFile(temporary, made);
        errno = failure;
    }
    return failure == 0;
}

}  // namespace zub
