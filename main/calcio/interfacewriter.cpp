#include "interfacewriter.h"

#include "model/mylib.h"
#include "model/table.h"

#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string InterfaceFileName = "Input.dat";
std::string CallerName;

namespace {

/// Room for a whole moment file, collected without growing the text.
constexpr std::size_t kFileCapacity = 8192;

/// The first n distances and the rest of `total`, in file order.
std::vector<double> pitchValues(int n, const std::array<double, 12>& distances, double total)
{
    n = std::clamp(n, 0, static_cast<int>(distances.size()));
    std::vector<double> values;
    double used = 0.0;
    for (int k = 0; k < std::max(n, 1); ++k)
        values.push_back(distances[k]);
    for (int k = 0; k < n; ++k)
        used += distances[k];
    values.push_back(total - used);
    return values;
}

std::string joinValues(const std::vector<double>& values)
{
    std::string text;
    for (double v : values)
        text += (text.empty() ? "" : ",") + FloatToDotStr(v);
    return text;
}

}  // namespace

std::string PitchList(int n, const std::array<double, 12>& distances, double total)
{
    return joinValues(pitchValues(n, distances, total));
}

std::string PitchListReversed(int n, const std::array<double, 12>& distances, double total)
{
    auto values = pitchValues(n, distances, total);
    std::reverse(values.begin(), values.end());
    return joinValues(values);
}

void TInterfaceWriter::WriteLine(std::string_view text)
{
    appendLine({text});
}

void TInterfaceWriter::appendLine(std::initializer_list<std::string_view> pieces)
{
    // A user's text (a joint name, a title) must not start a record of its own.
    if (text_.empty())
        text_.reserve(kFileCapacity);
    const std::size_t start = text_.size();
    for (std::string_view piece : pieces)
        text_ += piece;
    const std::size_t length = text_.size() - start;
    if (std::memchr(text_.data() + start, '\n', length) || std::memchr(text_.data() + start, '\r', length))
        std::replace_if(text_.begin() + static_cast<std::ptrdiff_t>(start), text_.end(),
                        [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // The files are read by other programs too: lines end as the format defines them.
    text_ += "\r\n";
}

void TInterfaceWriter::WriteStarLine(std::string_view text)
{
    appendLine({"*", text});
}

void TInterfaceWriter::WriteStarLine(std::string_view key, std::string_view value)
{
    appendLine({"*", key, value});
}

void TInterfaceWriter::WriteKeyLine(int record, std::string_view comment, double value)
{
    const std::string number = zub::momentfile::valueColumns(value);
    if (std::isfinite(value) && zub::momentfile::isOverflow(number)) {
        // The library reads the value from columns 6-14 only: a wider value would run
        // into the next field and be read as another number. The message gives the value
        // as it would be written, or where that is too long to read in its shortest form
        // ("1e+308", never 309 digits).
        std::string shown = zub::formatFixed(value + 0.0, 2);
        if (shown.size() > 16)
            shown = zub::formatShortest(value + 0.0);
        throw EInterfaceFileError(LangFormat("Interface", "ValueTooWide", {static_cast<long long>(record), shown}));
    }
    // Every piece is the program's own text: nothing to look for line breaks in.
    if (text_.empty())
        text_.reserve(kFileCapacity);
    text_.append(zub::momentfile::recordLine(record, value, comment)) += "\r\n";
}

void TInterfaceWriter::WriteKeyLineIfPositive(int record, std::string_view column,
                                              std::string_view comment)
{
    const double value = Column(column);
    if (value > 0.0)
        WriteKeyLine(record, comment, value);
}

void TInterfaceWriter::WriteKeyLineIfFlag(int record, std::string_view flagColumn,
                                          std::string_view valueColumn, std::string_view comment)
{
    if (Flag(flagColumn))
        WriteKeyLine(record, comment, Column(valueColumn));
}

void TInterfaceWriter::WriteKeyLineField(int record, std::string_view column,
                                         std::string_view comment)
{
    WriteKeyLine(record, comment, Column(column));
}

void TInterfaceWriter::WriteSection(std::string_view name)
{
    WriteLine("");
    WriteLine(zub::simplefile::SectionLine(name));
}

void TInterfaceWriter::WriteValue(std::string_view key, std::string_view value)
{
    WriteLine(zub::simplefile::ValueLine(key, value));
}

void TInterfaceWriter::WriteIniInteger(std::string_view key, long long value,
                                       std::string_view comment)
{
    WriteLine(zub::simplefile::CommentedLine(key, std::to_string(value), comment));
}

void TInterfaceWriter::WriteIniFloat(std::string_view key, std::string_view comment, double value)
{
    WriteLine(zub::simplefile::CommentedLine(key, FloatToDotStr(value + 0.0), comment));
}

double TInterfaceWriter::Column(std::string_view column) const
{
    return table_ ? table_->FieldByName(column).AsFloat() : 0.0;
}

bool TInterfaceWriter::Flag(std::string_view column) const
{
    return table_ && table_->FieldByName(column).AsBoolean();
}

std::string TInterfaceWriter::ColumnText(std::string_view column) const
{
    return table_ ? table_->FieldByName(column).AsString() : std::string();
}

namespace {

enum class InPlace {
    Written,   // the file holds the new text
    Failed,    // the file could not be written; it is as it was
    OtherWay,  // a user's file behind a link, or no way to reserve space: write beside it
    Absent,    // no file of that name, and none was to be made
    Refused,   // not a regular file of ours (errno tells what): left as it stands
};

/// Writes `bytes` over the whole content of the regular file fd, which `st` describes.
/// Only what goes beyond the space the file already holds is reserved, and before a byte
/// changes, so a full disk or quota leaves the old file as it was.
InPlace writeOver(int fd, const struct stat& st, std::string_view bytes)
{
    // A file of the same length, the usual case, costs no more than its write. A file
    // with holes (fewer blocks than its length) gets its space reserved as a new one.
    const auto size = static_cast<off_t>(bytes.size());
    const off_t held = st.st_blocks * 512 >= st.st_size ? st.st_blocks * 512 : 0;
    if (size > held && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0)
        return errno == ENOSPC || errno == EDQUOT ? InPlace::Failed : InPlace::OtherWay;
    // What is left of a longer earlier version goes.
    const bool written = zub::writeWhole(fd, bytes, 0) && (st.st_size <= size || ::ftruncate(fd, size) == 0);
    return written ? InPlace::Written : InPlace::Failed;
}

/// The working folder's interface file, left open once it has been written: it is
/// written again for every calculation, and one look at its name then stands for
/// opening, examining and closing it. Kept only on the machine's own file systems, where
/// closing a file has no failed write left to report, and only while the name still
/// stands for the very file that is open.
class KeptFile {
public:
    ~KeptFile() { drop(); }

    /// Writes `bytes` over the kept file if `path` still names it; nothing when it does
    /// not, or when the file is to be written another way.
    std::optional<InPlace> writeAgain(const std::string& path, std::string_view bytes)
    {
        if (fd_ < 0)
            return std::nullopt;
        struct stat st{};
        if (path != path_ || ::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            zub::entryRefusal(st, zub::Links::Refuse) != 0 || st.st_dev != dev_ || st.st_ino != ino_) {
            drop();
            return std::nullopt;
        }
        const InPlace result = writeOver(fd_, st, bytes);
        if (result == InPlace::Written)
            return result;
        const int failure = errno;
        drop();
        errno = failure;
        return result == InPlace::OtherWay ? std::nullopt : std::optional(result);
    }

    /// Keeps fd, just written as `path`, open in place of the file kept before. False
    /// when it is not to be kept: the caller closes it.
    bool take(const std::string& path, int fd, const struct stat& st)
    {
        drop();
        if (!zub::onLocalFileSystem(fd))
            return false;
        path_ = path;
        fd_ = fd;
        dev_ = st.st_dev;
        ino_ = st.st_ino;
        return true;
    }

    void drop()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        path_.clear();
    }

private:
    std::string path_;
    int fd_ = -1;
    dev_t dev_{};
    ino_t ino_{};
};

std::mutex keptGuard;
KeptFile kept;

/// Replaces the content of `path` by `bytes` in place (see `writeOver`); a new file (made
/// only when `mayCreate`) that cannot be written is removed again. With `keep`, a file
/// written whole stays open there instead of being closed. Nothing but a regular file is
/// opened: a link is refused or left to be written through beside its file as `links`
/// says, anything else (a FIFO, a device, a folder) refused.
InPlace replaceInPlace(const std::string& path, std::string_view bytes, bool mayCreate, zub::Links links,
                       KeptFile* keep = nullptr)
{
    bool created = false;
    int fd = -1;
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode) && links == zub::Links::WriteThrough)
            return InPlace::OtherWay;
        // The program's own file with another name as well is someone's file elsewhere.
        if (const int refusal = zub::entryRefusal(st, links)) {
            errno = refusal;
            return InPlace::Refused;
        }
        fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } else if (errno == ENOENT) {
        if (!mayCreate)
            return InPlace::Absent;
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        return InPlace::OtherWay;
    if (::fstat(fd, &st) != 0 || zub::entryRefusal(st, links) != 0) {
        // Put there between the question and the open.
        const int refusal = S_ISREG(st.st_mode) ? zub::kOtherName : zub::kNotARegularFile;
        ::close(fd);
        errno = refusal;
        return InPlace::Refused;
    }
    const InPlace result = writeOver(fd, st, bytes);
    // The failure that stopped the write (a full disk) is the one errno tells the caller.
    const int failure = errno;
    if (result == InPlace::Written && keep && keep->take(path, fd, st))
        return result;
    if (::close(fd) != 0 && result == InPlace::Written) {
        const int closing = errno;
        if (created)
            ::unlink(path.c_str());
        errno = closing;
        return InPlace::Failed;
    }
    if (result != InPlace::Written && created)
        ::unlink(path.c_str());
    errno = failure;
    return result;
}

}  // namespace

std::string InterfaceWriteError(const std::string& path, int error)
{
    if (error == zub::kLinkNotFollowed)
        return LangFormat("Interface", "LinkRefused", {path});
    if (error == zub::kOtherName)
        return LangFormat("Interface", "OtherNameRefused", {path});
    if (error == zub::kNotARegularFile)
        return LangFormat("Interface", "NotAFile", {path});
    if (zub::diskFullError(error))
        return LangFormat("Interface", "DiskFull", {path});
    return LangFormat("Interface", "WriteError", {path});
}

void TInterfaceWriter::Save(const std::string& path, zub::Links links) const
{
    // Whole or not at all: a failed write leaves the old file as it was. Not flushed to
    // the disk: the library reads it at once, and a flush would cost more than the
    // calculation itself. Written in place where the file system can reserve the space
    // first; otherwise beside the old file, under a name of its own, and renamed over it
    // once it is whole.
    switch (replaceInPlace(path, text_, /*mayCreate=*/true, links)) {
    case InPlace::Written:
        return;
    case InPlace::Refused:
        throw EInterfaceFileError(InterfaceWriteError(path, errno));
    case InPlace::Failed:
        throw EInterfaceFileError(InterfaceWriteError(path, errno));
    case InPlace::Absent:
        throw EInterfaceFileError(LangFormat("Interface", "WriteError", {path}));
    case InPlace::OtherWay:
        break;
    }
    if (!zub::writeFileAtomic(path, text_, links))
        throw EInterfaceFileError(InterfaceWriteError(path, errno));
}

std::string TInterfaceWriter::SaveInFolder(std::string_view dir, std::string_view name) const
{
    // The usual case, the file of exactly this name written over, needs no look at the
    // folder first; any other finds the spelling the folder holds, as a look-up would.
    // The file is the program's own: a link there is never written through.
    const std::string exact = zub::joinPath(dir, name);
    const std::lock_guard lock(keptGuard);
    std::optional<InPlace> again = kept.writeAgain(exact, text_);
    switch (again ? *again : replaceInPlace(exact, text_, /*mayCreate=*/false, zub::Links::Refuse, &kept)) {
    case InPlace::Written:
        return exact;
    case InPlace::Refused:
        throw EInterfaceFileError(InterfaceWriteError(exact, errno));
    case InPlace::Failed:
        throw EInterfaceFileError(InterfaceWriteError(exact, errno));
    case InPlace::OtherWay:
    case InPlace::Absent:
        break;
    }
    std::string path = zub::findFileNoCase(dir, name);
    Save(path, zub::Links::Refuse);
    return path;
}
