#include "notefile.h"

#include <fstream>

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
    noteText += static_cast<char>('0' + (level < 0 ? 0 : level > 9 ? 9 : level));
    noteText += text;
    noteText += '\n';
}

bool CloseNote()
{
    std::ofstream out(notePath, std::ios::binary | std::ios::trunc);
    out << noteText;
    out.close();
    const bool ok = static_cast<bool>(out);
    notePath.clear();
    return ok;
}

const std::string& NoteText()
{
    return noteText;
}

}  // namespace simple
