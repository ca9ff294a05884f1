// What the fuzz targets share: a scratch folder of their own in the RAM folder, writing
// an input there as a file for the readers that take a path, and the input at work kept
// where the fuzz script finds it should the target stop answering.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace zub::fuzz {

/// The target's scratch folder, made once per process and removed at its end. The
/// name is never destroyed: the handler that removes the folder runs at exit, after
/// the static objects of the process are gone. It lies in ZUB_FUZZ_SCRATCH where the
/// fuzz script names a folder (which it removes even after a target it had to kill),
/// else in the RAM folder.
inline const std::string& scratch()
{
    static const std::string* const dir = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const char* given = std::getenv("ZUB_FUZZ_SCRATCH");
        const fs::path base = given && *given                          ? fs::path(given)
                              : fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                                 : fs::temp_directory_path();
        const fs::path d = base / ("zub-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d, ec);
        auto* name = new std::string(d.string() + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch(), ignored);
        });
        return name;
    }();
    return *dir;
}

/// Writes `bytes` as `name` in the scratch folder; returns its path.
inline std::string writeScratch(const std::string& name, std::string_view bytes)
{
    const std::string path = scratch() + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

/// Keeps the input a target is about to work on as the whole content of the file that
/// ZUB_FUZZ_INPUT names (nothing when unset). A target that stops answering (a deadlock
/// in the handler of libFuzzer's own timeout) writes no input of its own before the
/// script ends it; this file then holds the input that stalled it. Called first by
/// every target.
inline void keepInput(const std::uint8_t* data, std::size_t size)
{
    static const int fd = [] {
        const char* path = std::getenv("ZUB_FUZZ_INPUT");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    if (fd < 0)
        return;
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    (void)::ftruncate(fd, static_cast<off_t>(size));
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zub::fuzz
