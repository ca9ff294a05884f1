// Files put where the program reads a file (a table, a report, a settings or project
// file) that it must not read: a FIFO (opening it for reading would wait for a writer
// without end), a link to one, a link to a device that never ends, and a regular file
// far too large for a settings or project file. Each case makes its file at a path and
// names what the refusal says.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace unreadable {

struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;  //!< false when the file cannot be made
    const char* said;                              //!< part of the refusal's message
};

/// What may be swapped in at a name the program reads: a FIFO with no writer, a link to
/// one, and a link to a device that never ends.
inline std::vector<Case> NotFiles()
{
    return {
        {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "not a regular file"},
        {"link to a FIFO",
         [](const std::string& p) {
             const std::string fifo = p + ".fifo";
             return ::mkfifo(fifo.c_str(), 0600) == 0 && ::symlink(fifo.c_str(), p.c_str()) == 0;
         },
         "not a regular file"},
        {"link to /dev/zero", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; },
         "not a regular file"},
    };
}

inline std::vector<Case> Cases()
{
    std::vector<Case> cases = NotFiles();
    cases.push_back(
        {"too large",
         [](const std::string& p) {
             std::ofstream{p};
             std::error_code ec;
             std::filesystem::resize_file(p, 5u << 20, ec);
             return !ec;
         },
         "larger than 4 MiB"});
    return cases;
}

/// What may stand at the name of a file a calculation wrote (its results, note or
/// protocol) once it has returned, put there by another program or removed: each is
/// refused, named with its reason, and nothing of it is shown as the calculation's.
/// `make` replaces what stands at the path.
inline std::vector<Case> CallFileCases()
{
    const auto clear = [](const std::string& p) {
        std::error_code ec;
        std::filesystem::remove(p, ec);
    };
    return {
        {"FIFO", [clear](const std::string& p) { clear(p); return ::mkfifo(p.c_str(), 0600) == 0; },
         "is not a regular file"},
        {"folder", [clear](const std::string& p) { clear(p); return ::mkdir(p.c_str(), 0700) == 0; },
         "is not a regular file"},
        {"link to a FIFO",
         [clear](const std::string& p) {
             clear(p);
             const std::string fifo = p + ".fifo";
             return ::mkfifo(fifo.c_str(), 0600) == 0 && ::symlink(fifo.c_str(), p.c_str()) == 0;
         },
         "is a link"},
        {"link to a file",
         [clear](const std::string& p) {
             const std::string moved = p + ".elsewhere";
             return ::rename(p.c_str(), moved.c_str()) == 0 && ::symlink(moved.c_str(), p.c_str()) == 0;
         },
         "is a link"},
        {"200 MB sparse file",
         [](const std::string& p) {
             std::error_code ec;
             std::filesystem::resize_file(p, std::uintmax_t(200) << 20, ec);
             return !ec;
         },
         "is larger than 16 MiB"},
        {"removed", [clear](const std::string& p) { clear(p); return true; }, "is not there"},
    };
}

/// Runs `read` and waits at most five seconds for it. A reader that waits on the FIFO
/// at `fifo` without end is set free by a writer that opens and closes it, so the test
/// fails instead of hanging.
inline bool ReadsAtOnce(const std::function<void()>& read, const std::string& fifo)
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    done.wait();
    return false;
}

}  // namespace unreadable
