#include "interfacewriter.h"

#include "model/mylib.h"
#include "model/table.h"

#include "common/codepage.h"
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
#include <vector>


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
    // A part too small for the distances before the last leaves none: written as not
    // given (0), which the library refuses naming the list, never as a distance below
    // nothing that would put the bolts outside the part.
    values.push_back(std::max(total - used, 0.0));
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

/// The working folder's data file, left open once it has been written: it is written
/// again for every calculation.
std::mutex keptGuard;
zub::KeptOpenFile kept;

}  // namespace

std::string InterfaceWriteError(const std::string& file, int error)
{
    const std::string path = zub::PathAsText(file);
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
    // Whole or not at all: a failed write leaves the old file as it was. A file the user
    // named (an export) is the user's to keep: written beside and put in its place,
    // flushed, as every file of the user's is. The program's own data file is not
    // flushed to the disk: the library reads it at once, and a flush would cost more
    // than the calculation itself.
    const bool written =
        links == zub::Links::WriteThrough ? zub::writeUserFile(path, text_) : zub::writeOwnFile(path, text_);
    if (!written)
        throw EInterfaceFileError(InterfaceWriteError(path, errno));
}

std::string TInterfaceWriter::SaveInFolder(std::string_view dir, std::string_view name) const
{
    // The usual case, the file of exactly this name written over, needs no look at the
    // folder first; any other finds the spelling the folder holds, as a look-up would.
    // The file is the program's own: a link there is never written through.
    const std::string exact = zub::joinPath(dir, name);
    int failure = 0;
    {
        const std::lock_guard lock(keptGuard);
        if (zub::writeOwnFile(exact, text_, kept))
            return exact;
        failure = errno;
    }
    if (failure != ENOENT)
        throw EInterfaceFileError(InterfaceWriteError(exact, failure));
    std::string path = zub::findFileNoCase(dir, name);
    Save(path, zub::Links::Refuse);
    return path;
}
