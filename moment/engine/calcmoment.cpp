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
    if (!path || length <= 0)
        return 0;
    // Only `length` characters count; the path need not end in a zero byte.
    const std::size_t n = ::strnlen(path, static_cast<std::size_t>(length));
    const std::string file(path, n);
    if (busy.exchange(true))
        return 0;
    std::int32_t result = 0;
    try {
        result = zub::moment::calculateJoint(file);
    } catch (...) {
        result = 0;
    }
    busy.store(false);
    return result;
}

// Asked by the program's check of the form, which cannot work out M_j,Rd,0 itself.
ZUB_EXPORT std::int32_t CalcMomentFlangeThroat(const char* path, std::int32_t length, double* required)
{
    if (!path || length <= 0 || !required)
        return 0;
    const std::size_t n = ::strnlen(path, static_cast<std::size_t>(length));
    const std::string file(path, n);
    if (busy.exchange(true))
        return 0;
    std::optional<double> asked;
    try {
        asked = zub::moment::requiredFlangeThroat(file);
    } catch (...) {
        asked.reset();
    }
    busy.store(false);
    if (!asked)
        return 0;
    *required = *asked;
    return 1;
}

// The same, with the required throat whose throats at the tenth, typed, the calculation
// takes: what the program's check offers to type, as the refusal of a short throat does.
ZUB_EXPORT std::int32_t CalcMomentFlangeThroats(const char* path, std::int32_t length, double* required,
                                                double* toClear)
{
    if (!path || length <= 0 || !required || !toClear)
        return 0;
    const std::size_t n = ::strnlen(path, static_cast<std::size_t>(length));
    const std::string file(path, n);
    if (busy.exchange(true))
        return 0;
    std::optional<zub::moment::FlangeThroats> asked;
    try {
        asked = zub::moment::flangeThroats(file);
    } catch (...) {
        asked.reset();
    }
    busy.store(false);
    if (!asked)
        return 0;
    *required = asked->required;
    *toClear = asked->toClear;
    return 1;
}
