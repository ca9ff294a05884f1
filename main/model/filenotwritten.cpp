#include "filenotwritten.h"

#include "mylib.h"

#include "common/codepage.h"
#include "common/files.h"

#include <cstring>
#include <string_view>

bool NotOwnFileError(int error)
{
    return error == zub::kLinkNotFollowed || error == zub::kOtherName || error == zub::kNotARegularFile;
}

std::string FileNotWrittenMessage(const std::string& path, int error)
{
    // The path as the file system spells it, shown in the program's code page.
    const std::string shown = zub::PathAsText(path);
    const char* key = error == zub::kLinkNotFollowed ? "EntryIsLink"
                      : error == zub::kOtherName     ? "EntryHasOtherNames"
                      : error == zub::kNotARegularFile ? "EntryNotAFile"
                                                       : "FileFailed";
    std::string said = key == std::string_view("FileFailed")
                           ? LangFormat("Project", key, {shown, error == 0 ? "changed meanwhile" : std::strerror(error)})
                           : LangFormat("Project", key, {shown});
    // Where no language is loaded yet (or its file lacks the text), the file is still
    // named, in the file layer's words.
    if (said.find(shown) == std::string::npos)
        said = zub::writeFailureMessage(path, error);
    return said;
}
