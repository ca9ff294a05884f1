#include "engine/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zub::moment::trace {

namespace {
std::string traceDir;
}

bool enabled()
{
    const char* v = std::getenv("ZUB_MOMENT_TRACE");
    return v && *v && std::strcmp(v, "0") != 0;
}

const std::string& folder() { return traceDir; }
void setFolder(const std::string& dir) { traceDir = dir; }

void console(std::string_view message)
{
    if (enabled())
        std::fprintf(stderr, "moment: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace zub::moment::trace
