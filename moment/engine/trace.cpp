#include "engine/trace.h"

#include "common/files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zub::moment::trace {

namespace {
std::string traceDir;
}

bool enabled()
{
    // Asked of the environment once a call (a folder scope): the routines of one joint
    // ask it many times, and it does not change while the joint is calculated.
    static std::uint64_t askedInScope = 0;
    static bool on = false;
    const std::uint64_t scope = FolderListingScope::current();
    if (scope == 0 || scope != askedInScope) {
        const char* v = std::getenv("ZUB_MOMENT_TRACE");
        on = v && *v && std::strcmp(v, "0") != 0;
        askedInScope = scope;
    }
    return on;
}

const std::string& folder() { return traceDir; }
void setFolder(const std::string& dir) { traceDir = dir; }

void console(std::string_view message)
{
    if (enabled())
        std::fprintf(stderr, "moment: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace zub::moment::trace
