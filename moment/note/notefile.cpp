// The open calculation note: see notefile.h.
#include "note/notefile.h"

#include "common/files.h"

namespace moment {

bool NoteFile::create(std::string_view workDir)
{
    // Closing first keeps a second create from leaking the earlier handle, and leaves the note
    // closed if this create fails.
    close();
    std::string_view dir = workDir;
    while (!dir.empty() && dir.back() == ' ')
        dir.remove_suffix(1);
    path_ = zub::pathForNewFile(zub::normalizeDir(dir), kNoteFileName);
    // Mode "wb" empties any existing file; binary mode writes each '\n' unchanged.
    file_ = std::fopen(path_.c_str(), "wb");
    return file_ != nullptr;
}

void NoteFile::writeLine(std::string_view line)
{
    if (!file_)
        return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
}

void NoteFile::close()
{
    if (file_)
        std::fclose(file_);
    // Resetting to null lets close run again harmlessly, as the destructor does.
    file_ = nullptr;
}

NoteFile& noteFile()
{
    static NoteFile note;
    return note;
}

}  // namespace moment
