// A calculation library of the program directory, loaded at run time as the main
// program loads it, for the benchmarks of a whole call through its entry point.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <dlfcn.h>

namespace zub::bench {

/// The program directory: ZUB_PROGRAM_DIR of the environment (a build of another
/// version), else the one of this build.
inline std::string programDir()
{
    const char* env = std::getenv("ZUB_PROGRAM_DIR");
    return env && *env ? env : ZUB_PROGRAM_DIR;
}

/// The library `file` of the program directory, open while this lives.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& file)
        : handle_(::dlopen((programDir() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~LoadedLibrary()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    /// The entry point `name` as `Fn`; null, and the benchmark skipped with the loader's
    /// words, when the library or the entry cannot be found.
    template <class Fn>
    Fn entry(benchmark::State& state, const char* name) const
    {
        void* found = handle_ ? ::dlsym(handle_, name) : nullptr;
        if (!found)
            state.SkipWithError(::dlerror());
        return reinterpret_cast<Fn>(found);
    }

private:
    void* handle_;
};

}  // namespace zub::bench
