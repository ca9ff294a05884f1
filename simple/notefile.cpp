#include "notefile.h"

#include "outputfiles.h"

#include <algorithm>
#include <cctype>

namespace simple {

namespace {
std::string notePath;
std::string noteText;

/// A heading waiting for its figures: where it goes, its own level and depth, and the
/// lowest level of the figures written since.
struct Held {
    bool active = false;
    std::size_t at = 0;
    int level = 0;
    int depth = 0;
    /// The heading's line: a place for the level digit, the text, the line's end. Kept
    /// from heading to heading, so that its room serves the next one.
    std::string line;
    int figures = 10;  //!< lowest level of a figure line under it; 10 for none
};
Held held;

char levelDigit(int level) { return static_cast<char>('0' + (level < 0 ? 0 : level > 9 ? 9 : level)); }

/// The depth of a heading line ("#h3&..." gives 3), 0 for any other line.
int headingDepth(std::string_view line)
{
    if (line.size() >= 4 && line.substr(0, 2) == "#h" && line[2] >= '1' && line[2] <= '9' && line[3] == '&')
        return line[2] - '0';
    return 0;
}

/// Whether a line shows something: text beyond markup words ("#SetTabs,TL=10&",
/// "#b1&") and markup codes of two characters ("#t", "#D").
bool showsText(std::string_view line)
{
    const auto wordChar = [](char c) {
        // ASCII letters and digits without a call; other bytes as the locale classes them.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80)
            return (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || c == ',' ||
                   c == '=' || c == '.';
        return std::isalnum(u) != 0;
    };
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] != '#') {
            if (line[i] != ' ')
                return true;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size() && wordChar(line[end]))
            ++end;
        i = end < line.size() && line[end] == '&' ? end + 1 : i + 2;
    }
    return false;
}

/// Puts the held heading into the note where it was asked for, when figures followed.
void resolveHeld()
{
    if (!held.active)
        return;
    if (held.figures < 10) {
        held.line.front() = levelDigit(std::max(held.level, held.figures));
        noteText.insert(held.at, held.line);
    }
    held.active = false;
}

}  // namespace

void OpenNote(const std::string& path)
{
    notePath = path;
    noteText.clear();
    held.active = false;
}

void NoteLine(int level, std::string_view text)
{
    NoteLine(level, {text});
}

void NoteLine(int level, std::initializer_list<std::string_view> pieces)
{
    // The line is put together in the note itself; a held heading goes in before it.
    const std::size_t start = noteText.size();
    noteText += levelDigit(level);
    for (const std::string_view piece : pieces)
        noteText += piece;
    if (held.active) {
        const std::string_view text = std::string_view(noteText).substr(start + 1);
        const int depth = headingDepth(text);
        const int shown = std::clamp(level, 0, 9);
        if (depth != 0 && depth <= held.depth)
            resolveHeld();
        else if (shown < held.figures && showsText(text))  // a lower level could move it
            held.figures = shown;
    }
    noteText += '\n';
}

void HeldHeading(int level, int depth, std::string_view text)
{
    HeldHeading(level, depth, {text});
}

void HeldHeading(int level, int depth, std::initializer_list<std::string_view> pieces)
{
    resolveHeld();
    held.active = true;
    held.at = noteText.size();
    held.level = std::clamp(level, 0, 9);
    held.depth = depth;
    held.figures = 10;
    held.line.assign(1, '0');
    for (const std::string_view piece : pieces)
        held.line += piece;
    held.line += '\n';
}

bool CloseNote()
{
    resolveHeld();
    const bool ok = WriteOutputFile(notePath, noteText);
    notePath.clear();
    return ok;
}

const std::string& NoteText()
{
    resolveHeld();
    return noteText;
}

}  // namespace simple
