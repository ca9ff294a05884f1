// What the command-line tools tell of the files a library call left. The protocol is the
// call's account of itself: when even it could not be written (a full disk, something at
// its name that is no file of the library's), the library leaves none, and the tool says
// why in its place. Only what the library wrote is printed: a link, a FIFO or a device
// at one of its names is something it refused, and is never read.
#pragma once

#include "common/codepage.h"
#include "common/files.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace zubtools {

/// "" when `dir` holds the protocol `name` with something in it, or at all where
/// `mayBeEmpty` (the simple library's protocol of a clean calculation holds nothing);
/// otherwise why it is not there. The library does not say why it wrote none, so the folder is asked: a
/// file of a protocol's size (64 KiB) that cannot be written there tells the reason
/// (a full disk, a folder that takes no file), and is removed again.
inline std::string missingProtocol(const std::string& dir, std::string_view name, bool mayBeEmpty = false)
{
    // What stands at the name that is not a file of the library's own (a link, a FIFO,
    // a device, a folder) is what it refused to write.
    int refused = 0;
    if (const std::string other = zub::entryNotAFile(dir, name, refused); !other.empty())
        return zub::writeFailureMessage(other, refused);
    const std::string path = zub::findFileNoCase(dir, name);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && (st.st_size > 0 || mayBeEmpty))
        return {};
    std::string probe = zub::joinPath(dir, ".zubprobe-XXXXXX");
    int error = 0;
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = errno;
    } else {
        if (!zub::writeWhole(fd, std::string(64 * 1024, ' ')))
            error = errno != 0 ? errno : ENOSPC;
        ::close(fd);
        ::unlink(probe.c_str());
    }
    if (error != 0)
        return zub::writeFailureMessage(path, error);
    return "The protocol " + path + " was not written.";
}

/// Prints the file `name` of `dir` under a heading, when the library wrote it: a regular
/// file of that name in any spelling, never what a link points to or a FIFO, which it
/// refused. With `fromWin1252`, the library's Windows-1252 text is printed as UTF-8.
inline void showOutput(const std::string& dir, const std::string& name, std::ostream& out, bool fromWin1252 = false)
{
    const std::string path = zub::findFileNoCase(dir, name);
    struct stat st{};
    std::string bytes;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !zub::readFileBytes(path, bytes))
        return;
    out << "==== " << name << " ====\n" << (fromWin1252 ? zub::Win1252AsUtf8(bytes) : bytes);
    if (!bytes.empty() && bytes.back() != '\n')
        out << '\n';
}

}  // namespace zubtools
