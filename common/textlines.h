// The lines of the program's data files as every reader of them splits them: CR LF, LF
// and a CR alone each end a line, mixed in any order, so that a file edited on machines
// of different habits reads as the one joint it describes.
#pragma once

#include <cstddef>
#include <cstring>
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

/// Calls `each(text, end)` for every line of `bytes` in order, both views into `bytes`:
/// a line ends at the first CR LF, LF or CR alone after its start; a last line without
/// one has an empty end. The texts and ends together are the bytes again (a byte order
/// mark stays in the first text). For readers that keep where a line stands in the file.
template <class Each>
void forEachLine(std::string_view bytes, Each&& each)
{
    // Each end is found by the C library's byte search, which looks at many bytes at a
    // time: the line's LF, then a CR before it. The LF found is kept for the lines before
    // it, so that a file of CR ends alone is searched for an LF once, not once a line.
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t lf = 0;  // the first LF at or after the line's start; size for none
    bool lfSought = false;
    for (std::size_t start = 0; start < size;) {
        if (!lfSought || lf < start) {
            const void* found = std::memchr(data + start, '\n', size - start);
            lf = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
            lfSought = true;
        }
        std::size_t stop = lf;
        if (const void* cr = std::memchr(data + start, '\r', stop - start))
            stop = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
        const std::size_t endLength = stop == size ? 0 : bytes.substr(stop, 2) == "\r\n" ? 2 : 1;
        each(bytes.substr(start, stop - start), bytes.substr(stop, endLength));
        start = stop + endLength;
    }
}

/// The lines of `bytes`, split as `forEachLine` splits them, the mark taken apart. The
/// mark, the texts and the ends together are the bytes again.
TextLines textLinesOf(std::string_view bytes);

/// The bytes of `lines`: the mark, then each line's text and end. The one writer of
/// lines read by `textLinesOf`, so that what was not changed is written as it was read.
std::string bytesOf(const TextLines& lines);

/// The end that most lines of `lines` have, for a line the file did not have; `none`
/// where no line has one.
std::string usualEnd(const TextLines& lines, std::string_view none);

/// The file `before` with the texts of `edited` (the file's texts as an editor gives them
/// back, lines ending in LF): each line keeps its own end. The lines before and after
/// what was changed are those of `before`, ends and all; a changed line takes the end of
/// the line that stood in its place, an added one the usual end (`usualEnd`, else
/// `none`); the last line ends only where the edited text ends so. The mark stays.
TextLines withEditedTexts(const TextLines& before, std::string_view edited, std::string_view none);

/// `bytes` with every line end (CR LF, LF, a CR alone) as `end`: a text shown as lines
/// by a reader that knows one end only.
std::string withLineEnds(std::string_view bytes, std::string_view end);

}  // namespace zub
