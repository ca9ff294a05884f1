// The calculation libraries `moment` and `simple`, loaded at run time from the program
// directory, as the program and its command-line tools use them.
//
// Each library is called one call at a time: a call made while another call into the
// same library runs (from another thread) is refused, never raced, since the libraries
// keep their working records in globals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zub {

/// A shared library opened with dlopen and closed with the object.
class LoadedLibrary {
public:
    LoadedLibrary() = default;
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    /// Opens `path`; false, with the reason in `error()`, when it cannot be loaded.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    /// The address of an exported symbol, null when the library has none.
    void* symbol(const char* name) const;
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

/// The moment-joint library "libmoment.so".
class MomentLibrary {
public:
    static constexpr const char* FileName = "libmoment.so";

    /// Loads the library of `programDir` and binds its two exports; false, with the
    /// reason in `error()`, when the file is missing or lacks an export.
    bool load(const std::string& programDir);
    bool loaded() const { return version_ && joint_; }
    const std::string& error() const { return error_; }

    struct Version { std::int32_t major = 0, minor = 0, release = 0; };
    /// The library's version; nothing when it is not loaded or a call is running.
    std::optional<Version> version() const;
    /// Calculates the data file `path`: 1 finished, 0 failed (reasons in its protocol);
    /// nothing when the library is not loaded or a call is running.
    std::optional<std::int32_t> calcJoint(const std::string& path) const;
    /// The throats the flange welds of the data file `path` need under plastic global
    /// analysis, after the calculation of the joint's resistance, a given throat short of
    /// it not refused: `required`, and `toClear`, the required throat whose throats at the
    /// tenth, typed, the library takes (common/weldrules.h `throatToClear`) [mm]; nothing
    /// when the library works none out, is not loaded, lacks the entry point (an older
    /// library) or a call is running.
    struct FlangeThroats { double required = 0.0, toClear = 0.0; };
    std::optional<FlangeThroats> flangeThroats(const std::string& path) const;

private:
    using VersionFn = std::int32_t (*)(std::int32_t*, std::int32_t*, std::int32_t*);
    using JointFn = std::int32_t (*)(const char*, std::int32_t);
    using ThroatsFn = std::int32_t (*)(const char*, std::int32_t, double*, double*);
    LoadedLibrary lib_;
    VersionFn version_ = nullptr;
    JointFn joint_ = nullptr;
    ThroatsFn throats_ = nullptr;
    std::string error_;
};

/// The simple-joint library "libsimple.so".
class SimpleLibrary {
public:
    static constexpr const char* FileName = "libsimple.so";

    bool load(const std::string& programDir);
    bool loaded() const { return version_ && joint_; }
    const std::string& error() const { return error_; }

    /// The library's version text ("3.3.0"); nothing when not loaded or busy.
    std::optional<std::string> version() const;
    /// Calculates the joints of `dataFile`, language files from `languageFolder`,
    /// results into `workFolder`: true when at least one joint was calculated; nothing
    /// when the library is not loaded or a call is running.
    std::optional<bool> calcJoint(const std::string& languageFolder,
                                  const std::string& workFolder,
                                  const std::string& dataFile) const;

private:
    using VersionFn = const char* (*)();
    using JointFn = bool (*)(const char*, const char*, const char*);
    LoadedLibrary lib_;
    VersionFn version_ = nullptr;
    JointFn joint_ = nullptr;
    std::string error_;
};

/// The folder of the running program (where the libraries lie), without a trailing "/".
std::string runningProgramDir();

}  // namespace zub
