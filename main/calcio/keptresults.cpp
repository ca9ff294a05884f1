#include "keptresults.h"

#include "common/callfiles.h"
#include "common/files.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include <unistd.h>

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
    struct Ready {
        std::string name, temporary;
        zub::FileIdentity id;
    };
    std::vector<Ready> ready;
    const auto dropReady = [&ready] {
        for (const Ready& r : ready)
            zub::removeOwnFile(r.temporary, r.id);
    };
    for (const auto& [name, bytes] : files_) {
        const std::string path = zub::joinPath(dir_, name);
        Ready r{name, {}, {}};
        const int fd = zub::makeTemporaryBeside(path, r.temporary);
        if (fd < 0)
            error = errno;
        else {
            r.id = zub::FileIdentity::of(fd);
            ready.push_back(r);
            if (!zub::writeWhole(fd, bytes) || ::fsync(fd) != 0)
                error = errno;
            if (::close(fd) != 0 && error == 0)
                error = errno;
        }
        if (error != 0) {
            dropReady();
            return fail(zub::writeFailureMessage(path, error));
        }
    }
    zub::removeCalculationOutputs(dir_);
    zub::removeFileNoCase(dir_, "Input.dat");
    for (std::size_t i = 0; i < ready.size(); ++i) {
        const std::string path = zub::pathForNewFile(dir_, ready[i].name);
        if (!zub::putInPlace(ready[i].temporary, path)) {
            // Only a name taken meanwhile by what is no file of ours stops a rename: no
            // half of the kept files passes for results.
            error = errno;
            ready.erase(ready.begin(), ready.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            dropReady();
            zub::removeCalculationOutputs(dir_);
            return fail(zub::writeFailureMessage(path, error));
        }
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
