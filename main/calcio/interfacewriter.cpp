#include "interfacewriter.h"

#include "mylib.h"
#include "table.h"

#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

std::string InterfaceFileName = "Input.dat";
std::string CallerName;

namespace {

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
    const std::size_t start = text_.size();
    for (std::string_view piece : pieces)
        text_ += piece;
    std::replace_if(text_.begin() + static_cast<std::ptrdiff_t>(start), text_.end(),
                    [](char c) { return c == '\n' || c == '\r'; }, ' ');
    text_ += '\n';
}

void TInterfaceWriter::WriteStarLine(std::string_view text)
{
    appendLine({"*", text});
}

void TInterfaceWriter::WriteKeyLine(int record, std::string_view comment, double value)
{
    // + 0.0 writes a negative zero as 0.00.
    const std::string number = zub::formatField(value + 0.0, 9, 2);
    if (std::isfinite(value) && number.front() == '*') {
        // The library reads the value from columns 6-14 only: a wider value would run
        // into the next field and be read as another number.
        throw EInterfaceFileError(LangFormat("Interface", "ValueTooWide",
                                             {static_cast<long long>(record),
                                              zub::formatFixed(value + 0.0, 2)}));
    }
    appendLine({zub::formatIntField(record, 4), " ", number, "           ", comment});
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
    WriteLine("[" + std::string(name) + "]");
}

void TInterfaceWriter::WriteValue(std::string_view key, std::string_view value)
{
    WriteLine(std::string(key) + "=" + std::string(value));
}

void TInterfaceWriter::commentedLine(std::string_view keyValue, std::string_view comment)
{
    const int pad = std::max(1, 12 - static_cast<int>(keyValue.size()));
    WriteLine(std::string(keyValue) + Blanks(pad) + " ! " + std::string(comment));
}

void TInterfaceWriter::WriteIniInteger(std::string_view key, long long value,
                                       std::string_view comment)
{
    commentedLine(std::string(key) + "=" + std::to_string(value), comment);
}

void TInterfaceWriter::WriteIniFloat(std::string_view key, std::string_view comment, double value)
{
    commentedLine(std::string(key) + "=" + FloatToDotStr(value + 0.0), comment);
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

/// Replaces the content of `path` by `bytes` in place, the space reserved before a byte
/// changes, so that a full disk or quota leaves the old file as it was; a new file that
/// cannot be written is removed again. Nothing when the file system cannot reserve
/// space or the name is a link or a special file (the caller then takes another way).
std::optional<bool> replaceInPlace(const std::string& path, std::string_view bytes)
{
    bool created = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        return std::nullopt;
    if (bytes.empty() || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) == 0) {
        const bool written = zub::finishRewrite(fd, bytes);
        if (!written && created)
            ::unlink(path.c_str());
        return written;
    }
    const int reason = errno;
    ::close(fd);
    if (created)
        ::unlink(path.c_str());
    if (reason == ENOSPC || reason == EDQUOT)
        return false;
    return std::nullopt;
}

}  // namespace

void TInterfaceWriter::Save(const std::string& path) const
{
    // Whole or not at all: a failed write leaves the old file as it was. Not flushed to
    // the disk: the library reads it at once, and a flush would cost more than the
    // calculation itself. Written in place where the file system can reserve the space
    // first; otherwise beside the old file, which goes only once the new one is whole
    // (removed before the rename, not replaced by it, since ext4 writes a file renamed
    // over another out to the disk at once).
    if (const auto inPlace = replaceInPlace(path, text_)) {
        if (*inPlace)
            return;
        throw EInterfaceFileError(LangFormat("Interface", "WriteError", {path}));
    }
    const std::string temporary = path + ".tmp";
    if (zub::writeFileBytes(temporary, text_)) {
        ::unlink(path.c_str());
        if (std::rename(temporary.c_str(), path.c_str()) == 0)
            return;
    }
    ::unlink(temporary.c_str());
    throw EInterfaceFileError(LangFormat("Interface", "WriteError", {path}));
}
