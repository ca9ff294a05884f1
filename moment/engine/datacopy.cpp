#include "engine/datacopy.h"

#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "engine/donnees.h"
#include "engine/outfiles.h"
#include "engine/protocol.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

namespace zub::moment {

namespace {

constexpr std::size_t kNumberedWidth = 80;  // a numbered line is read up to column 80
constexpr std::size_t kCommentKept = 50;    // characters of the comment written back

// A numbered line as far as it is read, filled with blanks to its full width.
struct PaddedLine {
    explicit PaddedLine(std::string_view line)
    {
        const std::size_t n = std::min(line.size(), kNumberedWidth);
        std::copy_n(line.data(), n, chars);
        std::fill(chars + n, chars + kNumberedWidth, ' ');
    }
    // Columns a..b (1-based, inclusive).
    std::string_view columns(std::size_t a, std::size_t b) const { return std::string_view(chars + a - 1, b - a + 1); }
    char chars[kNumberedWidth];
};

std::string withoutTrailingBlanks(std::string s)
{
    // npos + 1 is 0: a text of blanks alone becomes empty.
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}

// Printable characters of a line for a protocol line.
std::string shown(std::string_view s)
{
    return withoutTrailingBlanks(visibleText(s.substr(0, 40)));
}

}  // namespace

std::optional<NumberedLine> parseNumberedLine(std::string_view line)
{
    // The numbers as the reader reads them.
    const auto v = momentfile::valueLine(line);
    if (!v || !momentfile::fitsNumberColumns(v->number))
        return std::nullopt;
    const PaddedLine padded(line);
    NumberedLine l;
    l.record = static_cast<int>(v->number);
    l.first = v->first;
    l.second = v->second;
    // The comment's trailing blanks are left out before it is made (npos + 1 is 0).
    const std::string_view comment = padded.columns(26, kNumberedWidth);
    l.comment = comment.substr(0, comment.find_last_not_of(' ') + 1);
    return l;
}

bool givesNoRecord(std::string_view line)
{
    const auto v = momentfile::valueLine(line);
    return v && !momentfile::fitsNumberColumns(v->number);
}

namespace {

// A value of a data copy in its columns, as the form's writer writes it; one too wide is
// the call's fault, as the next pass could not read it.
std::string copyField(double value)
{
    std::string field = momentfile::valueColumns(value);
    if (momentfile::isOverflow(field))
        noteFieldOverflow("the data copy of the next pass", value, static_cast<int>(field.size()));
    return field;
}

}  // namespace

std::string rewrittenLine(int record, double first, double second, std::string_view comment)
{
    std::string s;
    s.reserve(27 + kCommentKept);
    s.append(momentfile::numberColumns(record)).append(1, ' ').append(copyField(first)).append(1, ' ');
    s.append(copyField(second)).append("   ");
    s += comment.substr(0, std::min(comment.size(), kCommentKept));
    return withoutTrailingBlanks(std::move(s));
}

std::string valueLine(int record, double value)
{
    return momentfile::numberColumns(record) + " " + copyField(value);
}

// The switch is matched and set as the reader reads it: one table of its key and column.
bool isMomentSignLine(std::string_view line) { return momentfile::setsSwitch(line, momentfile::Switch::MomentSign); }

std::string withMomentSign(std::string_view line, int sign)
{
    return momentfile::withSwitchDigit(line, momentfile::Switch::MomentSign, sign);
}

bool readSourceLines(const std::string& path, std::vector<std::string>& lines, std::int32_t& flag)
{
    // The data file is found as the reader found it for the first pass, and read with
    // the same bound: one that grew past it since is not read again.
    std::string bytes;
    if (readRegularFile(dataFileAsNamed(path), kDataFileLimit, bytes) != FileRead::Read) {
        protocol::lineFilled(kLevelError, {protocol::text::kNotReadAgain}, {path});
        flag = 1;
        return false;
    }
    // Its lines as the reader took them for the first pass.
    lines = momentfile::lineTexts(bytes);
    return true;
}

bool writeCopy(const std::string& workdir, std::string_view name,
               const std::vector<std::string>& lines, std::int32_t& flag)
{
    std::string bytes;
    std::size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 1;
    bytes.reserve(size);
    for (const auto& l : lines) {
        bytes += l;
        bytes += '\n';
    }
    const std::string path = pathForNewFile(workdir, name);
    // A scratch file of this call, read back at once: no need to wait for the disk.
    if (!writeOwnFile(path, bytes)) {
        // The driver names the file and the cause when it ends the call.
        noteWriteFailure(path, errno);
        flag = 1;
        return false;
    }
    return true;
}

void badSourceLine(const std::string& path, std::size_t lineNumber, std::string_view line,
                   std::int32_t& flag)
{
    protocol::lineFilled(kLevelError, {protocol::text::kSourceLine},
                         {std::to_string(lineNumber), path, shown(line)});
    flag = 1;
}

}  // namespace zub::moment
