// What the command-line tools tell when the library's protocol is missing after a call.
// The protocol is the call's account of itself: when even it could not be written (a
// full disk), the library leaves none, and the tool says why on its error output.
#pragma once

#include "common/files.h"

#include <cerrno>
#include <cstdlib>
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
    const std::string path = zub::findFileNoCase(dir, name);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return zub::writeFailureMessage(path, zub::kNotARegularFile);
        if (st.st_size > 0 || mayBeEmpty)
            return {};
    }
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

}  // namespace zubtools
