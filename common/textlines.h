// The lines of the program's data files as every reader of them splits them: CR LF, LF
// and a CR alone each end a line, mixed in any order, so that a file edited on machines
// of different habits reads as the one joint it describes.
#pragma once

#include <cstddef>
#include <cstdint>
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
/// Whether one of the bytes of `word` (four or eight bytes of a text, read as one
/// number) is `byte`: a search of a text a word at a time.
template <class Word>
constexpr bool holdsByte(Word word, char byte)
{
    constexpr Word ones = static_cast<Word>(0x0101010101010101ULL);
    constexpr Word highs = static_cast<Word>(0x8080808080808080ULL);
    const Word x = word ^ static_cast<Word>(ones * static_cast<unsigned char>(byte));
    return ((x - ones) & ~x & highs) != 0;
}

/// Whether one of the eight bytes at `p` is a CR or an LF.
inline bool holdsLineEnd(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return holdsByte(word, '\n') || holdsByte(word, '\r');
}

template <class Each>
void forEachLine(std::string_view bytes, Each&& each)
{
    for (std::size_t start = 0; start < bytes.size();) {
        // Eight bytes at a time while no line end is among them (find_first_of would test
        // each byte against the set by a call of its own), then byte by byte.
        std::size_t stop = start;
        while (stop + 8 <= bytes.size() && !holdsLineEnd(bytes.data() + stop))
            stop += 8;
        while (stop < bytes.size() && bytes[stop] != '\n' && bytes[stop] != '\r')
            ++stop;
        const std::size_t endLength = stop == bytes.size() ? 0 : bytes.substr(stop, 2) == "\r\n" ? 2 : 1;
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
