// The library's entry points, the only symbols it shows.
#include "common/export.h"
#include "engine/driver.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {
// The records are shared by every call: a second call while one runs is refused.
std::atomic<bool> busy{false};

/// Runs `ask` on the file the caller names, alone: nothing (refused) when another call
/// runs or `ask` throws. Only `length` characters of the path count; it need not end
/// in a zero byte.
template <class Ask>
auto askedAlone(const char* path, std::int32_t length, Ask ask) -> std::optional<decltype(ask(std::string()))>
{
    if (!path || length <= 0)
        return std::nullopt;
    const std::string file(path, ::strnlen(path, static_cast<std::size_t>(length)));
    if (busy.exchange(true))
        return std::nullopt;
    std::optional<decltype(ask(file))> asked;
    try {
        asked = ask(file);
    } catch (...) {
        asked.reset();
    }
    busy.store(false);
    return asked;
}
}  // namespace

ZUB_EXPORT std::int32_t CalcMomentVersion(std::int32_t* major, std::int32_t* minor, std::int32_t* release)
{
    if (major)
        *major = zub::moment::kVersionMajor;
    if (minor)
        *minor = zub::moment::kVersionMinor;
    if (release)
        *release = zub::moment::kVersionRelease;
    return 0;
}

ZUB_EXPORT std::int32_t CalcMomentJoint(const char* path, std::int32_t length)
{
    return askedAlone(path, length, [](const std::string& file) { return zub::moment::calculateJoint(file); })
        .value_or(0);
}

// Asked by the program's check of the form, which cannot work out M_j,Rd,0 itself.
ZUB_EXPORT std::int32_t CalcMomentFlangeThroat(const char* path, std::int32_t length, double* required)
{
    if (!required)
        return 0;
    const auto asked =
        askedAlone(path, length, [](const std::string& file) { return zub::moment::requiredFlangeThroat(file); });
    if (!asked || !*asked)
        return 0;
    *required = **asked;
    return 1;
}

// The same, with the required throat whose throats at the tenth, typed, the calculation
// takes: what the program's check offers to type, as the refusal of a short throat does.
ZUB_EXPORT std::int32_t CalcMomentFlangeThroats(const char* path, std::int32_t length, double* required,
                                                double* toClear)
{
    if (!required || !toClear)
        return 0;
    const auto asked =
        askedAlone(path, length, [](const std::string& file) { return zub::moment::flangeThroats(file); });
    if (!asked || !*asked)
        return 0;
    *required = (*asked)->required;
    *toClear = (*asked)->toClear;
    return 1;
}
