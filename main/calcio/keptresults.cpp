#include "keptresults.h"

#include "common/callfiles.h"
#include "common/files.h"

#include <cerrno>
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

bool TKeptResults::Restore(std::string* problem)
{
    const auto fail = [problem](std::string why) {
        if (problem)
            *problem = std::move(why);
        return false;
    };
    if (!taken_)
        return fail({});
    int error = 0;
    if (std::string entry = zub::calculationEntryRefused(dir_, error); !entry.empty())
        return fail(zub::writeFailureMessage(entry, error));
    if (std::string entry = zub::entryNotAFile(dir_, "Input.dat", error); !entry.empty())
        return fail(zub::writeFailureMessage(entry, error));
    // Each kept file is written whole beside its place first: a full disk then leaves
    // what the calculations left as it stands, and nothing kept is lost.
    zub::OwnFilesPut ready;
    for (const auto& [name, bytes] : files_) {
        const std::string path = zub::joinPath(dir_, name);
        if (!ready.write(path, bytes))
            return fail(zub::writeFailureMessage(path, errno));
    }
    zub::removeCalculationOutputs(dir_);
    zub::removeFileNoCase(dir_, "Input.dat");
    // Each in its own spelling, unless what stands at its name by now is no file of ours.
    const auto place = [this](const std::string& path) {
        return zub::pathForNewFile(dir_, path.substr(path.find_last_of('/') + 1));
    };
    if (!ready.put(place)) {
        // Only a name taken meanwhile by what is no file of ours stops a rename: no half
        // of the kept files passes for results.
        error = errno;
        zub::removeCalculationOutputs(dir_);
        return fail(zub::writeFailureMessage(ready.failedPath(), error));
    }
    // The files at the call's names are these now, not those the refused call wrote.
    zub::forgetCallFiles();
    return true;
}

void TKeptResults::Clear()
{
    taken_ = false;
    dir_.clear();
    files_.clear();
}
