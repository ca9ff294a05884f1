#include "keptresults.h"

#include "common/callfiles.h"
#include "common/files.h"

#include <filesystem>
#include <system_error>

void TKeptResults::Take(const std::string& dir)
{
    if (taken_)
        return;
    taken_ = true;
    dir_ = dir;
    files_.clear();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (!zub::writtenByCalculation(name))
            continue;
        const std::string path = entry.path().string();
        std::string bytes;
        if (zub::ownFileRefusal(path) == 0 && zub::readFileBytes(path, bytes))
            files_.emplace_back(name, std::move(bytes));
    }
}

bool TKeptResults::Restore()
{
    if (!taken_)
        return false;
    int error = 0;
    if (!zub::calculationEntryRefused(dir_, error).empty() || !zub::entryNotAFile(dir_, "Input.dat", error).empty())
        return false;
    zub::removeCalculationOutputs(dir_);
    zub::removeFileNoCase(dir_, "Input.dat");
    for (const auto& [name, bytes] : files_) {
        if (!zub::writeFileAtomic(zub::pathForNewFile(dir_, name), bytes, zub::Links::Refuse)) {
            zub::removeCalculationOutputs(dir_);
            return false;
        }
    }
    return true;
}

void TKeptResults::Clear()
{
    taken_ = false;
    dir_.clear();
    files_.clear();
}
