/*
 * Loads the moment and simple calculation libraries at run time with dlopen, binds their exported
 * entry points and puts every call to them behind a per-library busy flag. LoadedLibrary owns one
 * dlopen handle; loadLibrary opens it and binds the version and joint entry points together,
 * leaving both null if either fails. Each wrapper first takes a CallGuard on its library's flag
 * and returns nullopt when the library is not loaded or another call already holds the flag.
 * runningProgramDir supplies the executable's folder that load expects.
 */
#include "calclibs.h"

#include "files.h"

#include <atomic>
#include <filesystem>

#include <dlfcn.h>

namespace zub {

namespace {

/// Holds a library's one-call-at-a-time flag for the length of a call.
class CallGuard {
public:
    // compare_exchange_strong sets the flag only when it was false; a second guard taken while a
    // call runs owns nothing, so that call is refused rather than made to wait.
    explicit CallGuard(std::atomic<bool>& busy) : busy_(busy)
    {
        bool expected = false;
        owns_ = busy_.compare_exchange_strong(expected, true);
    }
    ~CallGuard()
    {
        // Only the owning guard clears the flag, so a refused guard never releases another call's
        // hold.
        if (owns_)
            busy_.store(false);
    }
    // A copied guard could clear the same flag twice, so copying is deleted.
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;
    bool owns() const { return owns_; }

private:
    std::atomic<bool>& busy_;
    bool owns_ = false;
};

// One flag per library: its working records are process-wide.
std::atomic<bool> momentBusy{false};
std::atomic<bool> simpleBusy{false};

template <typename Fn>
bool bind(const LoadedLibrary& lib, const char* name, Fn& fn, std::string& error)
{
    fn = reinterpret_cast<Fn>(lib.symbol(name));
    if (!fn)
        error = lib.path() + " lacks its entry point " + name;
    return fn != nullptr;
}

/// Opens the library at `path` and binds its version and joint exports; both stay null
/// when either fails, with the reason in `error`.
template <typename VersionFn, typename JointFn>
bool loadLibrary(LoadedLibrary& lib, const std::string& path, const char* versionName,
                 VersionFn& version, const char* jointName, JointFn& joint, std::string& error)
{
    version = nullptr;
    joint = nullptr;
    if (!lib.open(path)) {
        error = lib.error();
        return false;
    }
    if (!bind(lib, versionName, version, error) || !bind(lib, jointName, joint, error)) {
        // The version pointer may already be bound when the joint lookup fails; resetting both
        // keeps a half-bound library from being called.
        version = nullptr;
        joint = nullptr;
        return false;
    }
    error.clear();
    return true;
}

}  // namespace

LoadedLibrary::~LoadedLibrary() { close(); }

bool LoadedLibrary::open(const std::string& path)
{
    // Any earlier handle is closed first, so one object never holds more than one library.
    close();
    path_ = path;
    // RTLD_NOW resolves every symbol at open, so a missing dependency fails here rather than on
    // the first call; RTLD_LOCAL keeps the library's symbols out of the global namespace.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror can return null, in which case the message carries only the path.
        const char* why = dlerror();
        error_ = "Cannot load " + path + (why ? std::string(": ") + why : std::string());
        return false;
    }
    error_.clear();
    return true;
}

void LoadedLibrary::close()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void* LoadedLibrary::symbol(const char* name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

bool MomentLibrary::load(const std::string& programDir)
{
    // Reset first so that a failed reload leaves no pointer into the library that was unloaded.
    throats_ = nullptr;
    if (!loadLibrary(lib_, joinPath(programDir, FileName), "CalcMomentVersion", version_, "CalcMomentJoint", joint_,
                     error_))
        return false;
    // Not one of the two a library must have: without it the form's check words what it
    // can work out by itself.
    throats_ = reinterpret_cast<ThroatsFn>(lib_.symbol("CalcMomentFlangeThroats"));
    return true;
}

std::optional<MomentLibrary::Version> MomentLibrary::version() const
{
    CallGuard guard(momentBusy);
    if (!loaded() || !guard.owns())
        return std::nullopt;
    Version v;
    version_(&v.major, &v.minor, &v.release);
    return v;
}

std::optional<std::int32_t> MomentLibrary::calcJoint(const std::string& path) const
{
    CallGuard guard(momentBusy);
    if (!loaded() || !guard.owns())
        return std::nullopt;
    // The path is passed as a pointer and an explicit length, so the entry point does not rely on
    // a terminating NUL.
    return joint_(path.data(), static_cast<std::int32_t>(path.size()));
}

std::optional<MomentLibrary::FlangeThroats> MomentLibrary::flangeThroats(const std::string& path) const
{
    CallGuard guard(momentBusy);
    if (!loaded() || !throats_ || !guard.owns())
        return std::nullopt;
    FlangeThroats t;
    // Any return other than 1 is treated as having no throats to report.
    if (throats_(path.data(), static_cast<std::int32_t>(path.size()), &t.required, &t.toClear) != 1)
        return std::nullopt;
    return t;
}

bool SimpleLibrary::load(const std::string& programDir)
{
    return loadLibrary(lib_, joinPath(programDir, FileName), "CalcSimpleVersion", version_,
                       "CalcSimpleJoint", joint_, error_);
}

std::optional<std::string> SimpleLibrary::version() const
{
    CallGuard guard(simpleBusy);
    if (!loaded() || !guard.owns())
        return std::nullopt;
    // A null version text becomes an empty string.
    const char* text = version_();
    return std::string(text ? text : "");
}

std::optional<bool> SimpleLibrary::calcJoint(const std::string& languageFolder,
                                             const std::string& workFolder,
                                             const std::string& dataFile) const
{
    CallGuard guard(simpleBusy);
    if (!loaded() || !guard.owns())
        return std::nullopt;
    return joint_(languageFolder.c_str(), workFolder.c_str(), dataFile.c_str());
}

std::string runningProgramDir()
{
    std::error_code ec;
    // /proc/self/exe links to the running executable; if it cannot be read, "." (the current
    // directory) is returned instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace zub
