#include "outputfiles.h"

#include "common/files.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace simple {

namespace {
std::vector<std::string> madePaths;
std::string failureMessage;
}  // namespace

void BeginOutputFiles()
{
    madePaths.clear();
    failureMessage.clear();
}

void OutputFileMade(const std::string& path)
{
    if (std::find(madePaths.begin(), madePaths.end(), path) == madePaths.end())
        madePaths.push_back(path);
}

bool WriteOutputFile(const std::string& path, std::string_view bytes)
{
    const int fd = zub::openForRewrite(path);
    if (fd < 0) {
        OutputFileFailed(path, errno);
        return false;
    }
    OutputFileMade(path);
    if (!zub::finishRewrite(fd, bytes)) {
        OutputFileFailed(path, errno);
        return false;
    }
    return true;
}

void OutputFileFailed(const std::string& path, int error)
{
    if (failureMessage.empty())
        failureMessage = zub::writeFailureMessage(path, error);
}

bool OutputFailed()
{
    return !failureMessage.empty();
}

const std::string& OutputFailureMessage()
{
    return failureMessage;
}

void RemoveOutputFiles()
{
    for (const std::string& path : madePaths) {
        const std::string folder = zub::parentDir(path);
        const auto slash = path.find_last_of('/');
        zub::removeFileNoCase(folder, slash == std::string::npos ? path : path.substr(slash + 1));
    }
    madePaths.clear();
}

}  // namespace simple
