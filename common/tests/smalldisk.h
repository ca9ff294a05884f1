// A disk that is full, for tests of what the program makes of one that the engine of a
// file reports itself (SQLite says "database or disk is full" only where the system
// said ENOSPC, not for a limit on a file's size): a folder becomes a file system of a
// few pages of its own, a tmpfs mounted in a user and mount namespace of a child
// process, which needs no privilege. The work runs in that child, where the folder is
// small; for every other process it stays as it was. The child's answer comes back as
// text.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zubtest {

namespace smalldisk {

inline bool writeProc(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

}  // namespace smalldisk

/// Runs `work` in a child process in which `folder` (which must exist) is a tmpfs of
/// `bytes` (whole pages); the text it returns (or, where it ended without one, why).
/// Nothing where the system allows no user namespace or no such mount: the caller skips.
inline std::optional<std::string> OnSmallDisk(const std::string& folder, std::size_t bytes,
                                              const std::function<std::string()>& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipe[0]);
        // Ends the child without the parent's exit handlers: its objects are the parent's.
        const auto answer = [&](char kind, const std::string& text) {
            const std::string message = kind + text;
            (void)!::write(pipe[1], message.data(), message.size());
            ::_exit(0);
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !smalldisk::writeProc("/proc/self/setgroups", "deny") ||
            !smalldisk::writeProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !smalldisk::writeProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0)
            answer('-', {});
        answer('+', work());
    }
    ::close(pipe[1]);
    std::string received;
    char chunk[4096];
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0)
            break;
        received.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (received.empty())
        return "the child ended without an answer (status " + std::to_string(status) + ")";
    if (received[0] != '+')
        return std::nullopt;
    return received.substr(1);
}

}  // namespace zubtest
