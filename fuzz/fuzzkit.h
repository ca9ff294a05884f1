// What the fuzz targets share: a scratch folder of their own in the RAM folder, and
// writing an input there as a file for the readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zub::fuzz {

/// The target's scratch folder, made once per process and removed at its end. The
/// name is never destroyed: the handler that removes the folder runs at exit, after
/// the static objects of the process are gone.
inline const std::string& scratch()
{
    static const std::string* const dir = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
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

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zub::fuzz
