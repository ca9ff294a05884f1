// The lines of the program's data files as every reader of them splits them: CR LF, LF
// and a CR alone each end a line, mixed in any order, so that a file edited on machines
// of different habits reads as the one joint it describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// The UTF-8 byte order mark that some editors put before a file's first line.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// A line of a file as it stands: its text and the end it had ("\r\n", "\n", "\r", or
/// none for a last line without one).
struct TextLine {
    std::string text;
    std::string end;
};

/// The lines of a file. A UTF-8 byte order mark before the first line is kept apart
/// (`mark`), so that the file can be written back as it was.
struct TextLines {
    std::string mark;
    std::vector<TextLine> lines;
};

/// The lines of `bytes`: each ends at the first CR LF, LF or CR alone after its start.
/// The mark, the texts and the ends together are the bytes again.
TextLines textLinesOf(std::string_view bytes);

}  // namespace zub
