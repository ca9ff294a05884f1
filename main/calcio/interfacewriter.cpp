#include "interfacewriter.h"

#include "mylib.h"
#include "table.h"

#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <filesystem>
#include <vector>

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
    // A user's text (a joint name, a title) must not start a record of its own.
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    text_ += line;
    text_ += '\n';
}

void TInterfaceWriter::WriteStarLine(std::string_view text)
{
    WriteLine("*" + std::string(text));
}

void TInterfaceWriter::WriteKeyLine(int record, std::string_view comment, double value)
{
    // + 0.0 writes a negative zero as 0.00.
    const std::string number = zub::formatFixed(value + 0.0, 2);
    if (number.size() > 9) {
        // The library reads the value from columns 6-14 only: a wider value would run
        // into the next field and be read as another number.
        throw EInterfaceFileError(LangFormat("Interface", "ValueTooWide",
                                             {static_cast<long long>(record), number}));
    }
    WriteLine(zub::formatIntField(record, 4) + " " + zub::formatField(value + 0.0, 9, 2) +
              Blanks(11) + std::string(comment));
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

void TInterfaceWriter::Save(const std::string& path) const
{
    // Written beside the old file, which goes only once the new one is whole: a failed
    // write leaves the old file as it was. Not flushed to the disk: the library reads
    // it at once, and a flush would cost more than the calculation itself. The old file
    // is removed before the rename, not replaced by it, since ext4 writes a file renamed
    // over another out to the disk at once, which cost the writer three times its work.
    const std::string temporary = path + ".tmp";
    std::error_code ec;
    if (zub::writeFileBytes(temporary, text_)) {
        std::filesystem::remove(path, ec);
        std::filesystem::rename(temporary, path, ec);
        if (!ec)
            return;
    }
    std::filesystem::remove(temporary, ec);
    throw EInterfaceFileError(LangFormat("Interface", "WriteError", {path}));
}
