#include "notefile.h"

#include "outputfiles.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace simple {

namespace {
std::string notePath;
std::string noteText;

/// A heading waiting for its figures: where it goes, its own level and depth, and the
/// lowest level of the figures written since.
struct Held {
    std::size_t at = 0;
    int level = 0;
    int depth = 0;
    std::string text;
    int figures = 10;  //!< lowest level of a figure line under it; 10 for none
};
std::optional<Held> held;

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
        return std::isalnum(static_cast<unsigned char>(c)) || c == ',' || c == '=' || c == '.';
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
    if (!held)
        return;
    if (held->figures < 10) {
        std::string line(1, levelDigit(std::max(held->level, held->figures)));
        line += held->text;
        line += '\n';
        noteText.insert(held->at, line);
    }
    held.reset();
}

void append(int level, std::string_view text)
{
    noteText += levelDigit(level);
    noteText += text;
    noteText += '\n';
}
}  // namespace

void OpenNote(const std::string& path)
{
    notePath = path;
    noteText.clear();
    held.reset();
}

void NoteLine(int level, std::string_view text)
{
    NoteLine(level, {text});
}

void NoteLine(int level, std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    if (held) {
        const int depth = headingDepth(text);
        if (depth != 0 && depth <= held->depth)
            resolveHeld();
        else if (showsText(text))
            held->figures = std::min(held->figures, std::clamp(level, 0, 9));
    }
    append(level, text);
}

void HeldHeading(int level, int depth, std::string_view text)
{
    resolveHeld();
    held = Held{noteText.size(), std::clamp(level, 0, 9), depth, std::string(text)};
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
