#include "ownfiles.h"
#include "filesinternal.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace zub {

namespace filesinternal {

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

}  // namespace filesinternal

using namespace filesinternal;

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

}  // namespace zub
