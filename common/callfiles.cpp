#include "callfiles.h"

#include "files.h"

#include <algorithm>

namespace zub {

void TCallFiles::Begin()
{
    made_.clear();
    fault_.clear();
}

void TCallFiles::Made(std::string_view name, const std::string& path, const FileIdentity& id)
{
    const auto known = std::find_if(made_.begin(), made_.end(), [&](const TMade& m) { return m.path == path; });
    if (known == made_.end())
        made_.push_back({std::string(name), path, id});
    else
        known->id = id;
}

bool TCallFiles::MadeThisCall(std::string_view name) const
{
    return std::any_of(made_.begin(), made_.end(), [&](const TMade& m) { return m.name == name; });
}

void TCallFiles::WriteFailed(const std::string& path, int error)
{
    Fault(writeFailureMessage(path, error));
}

void TCallFiles::Fault(std::string message)
{
    if (fault_.empty())
        fault_ = std::move(message);
}

void TCallFiles::RewordFault(std::string message)
{
    if (!fault_.empty())
        fault_ = std::move(message);
}

void TCallFiles::RemoveMade(std::string_view kept)
{
    for (const TMade& m : made_)
        if (m.name != kept)
            removeOwnFile(m.path, m.id);
    std::erase_if(made_, [&](const TMade& m) { return m.name != kept; });
}

}  // namespace zub
