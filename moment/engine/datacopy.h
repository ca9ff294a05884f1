// Copies of a data file that the later passes of a call read: the mirrored data of
// the negative moment ("negM.DAT") and the data of the interaction ("MN.DAT").
//
// Both are built line by line from the data file that the caller passed. Header lines
// are copied whole (a long directory must survive the copy); numbered lines are read
// as the reader reads them and written back at fixed columns:
//
//   rewritten line  1-4 record, 6-14 first value, 16-24 second value, 28-77 comment
//   value line      1-4 record, 6-14 value
//
// with two decimals. A value that does not fit its field is written as asterisks, so
// that the following read of the copy fails in order instead of taking a wrong value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub::moment {

/// A numbered line of a data file: record number (columns 1-4), first value (6-14),
/// second value (16-24) and the comment (26-80).
struct NumberedLine {
    int record = 0;
    double first = 0.0;
    double second = 0.0;
    std::string comment;
};

/// The numbered line `line`, or nothing when its record number or values are not
/// numbers.
std::optional<NumberedLine> parseNumberedLine(std::string_view line);

/// True for a value line whose number is wider than its four columns ("9e99"): the
/// reader keeps no record of it, so a copy keeps the line as it stands.
bool givesNoRecord(std::string_view line);

/// The rewritten layout: record, both values and the first 50 characters of the comment.
std::string rewrittenLine(int record, double first, double second, std::string_view comment);

/// The short layout of pitch lines and appended lines: record and one value.
std::string valueLine(int record, double value);

/// True for the header line "*MOMENTSIGN=" (any case).
bool isMomentSignLine(std::string_view line);

/// The moment-sign line with the digit `sign` in column 13.
std::string withMomentSign(std::string_view line, int sign);

/// The lines of the data file the caller passed (found without regard to the case of
/// its name). False, with a level-1 protocol line and the flag set, when it cannot be
/// read.
bool readSourceLines(const std::string& path, std::vector<std::string>& lines, std::int32_t& flag);

/// Writes `lines` as "<workdir><name>" anew. False, with a level-1 protocol line and
/// the flag set, when it cannot be written.
bool writeCopy(const std::string& workdir, std::string_view name,
               const std::vector<std::string>& lines, std::int32_t& flag);

/// Reports a numbered line of the source that is not a number, and sets the flag.
void badSourceLine(const std::string& path, std::size_t lineNumber, std::string_view line,
                   std::int32_t& flag);

}  // namespace zub::moment
