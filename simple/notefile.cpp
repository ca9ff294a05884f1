#include "notefile.h"

#include "outputfiles.h"

namespace simple {

namespace {
std::string notePath;
std::string noteText;
}

void OpenNote(const std::string& path)
{
    notePath = path;
    noteText.clear();
}

void NoteLine(int level, std::string_view text)
{
    NoteLine(level, {text});
}

void NoteLine(int level, std::initializer_list<std::string_view> pieces)
{
    noteText += static_cast<char>('0' + (level < 0 ? 0 : level > 9 ? 9 : level));
    for (const std::string_view piece : pieces)
        noteText += piece;
    noteText += '\n';
}

bool CloseNote()
{
    const bool ok = WriteOutputFile(notePath, noteText);
    notePath.clear();
    return ok;
}

const std::string& NoteText()
{
    return noteText;
}

}  // namespace simple
