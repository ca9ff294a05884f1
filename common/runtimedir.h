// The session's runtime folder for the window kit.
#pragma once

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace zub {

/// Where the session names no runtime folder (XDG_RUNTIME_DIR: a start from a plain
/// terminal, a build step, a container), one of the user's own is named before the
/// window kit starts: it would take the same folder itself, and say so on the terminal
/// at every start. A folder of that name that is not the user's alone is not taken;
/// the kit then says what it finds.
inline void NameRuntimeFolder()
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given)
        return;
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/runtime-" + std::to_string(getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 0777) != 0700)
        return;
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace zub
