/*
 * Keeps one record of the files a call writes and of its first write failure, shared by all the
 * functions here. BeginOutputFiles resets it, WriteOutputFile opens a file, records it and writes
 * it, and any errno along the way becomes the call's failure. RemoveOutputFiles later deletes what
 * was recorded.
 */
#include "outputfiles.h"

#include "common/callfiles.h"
#include "common/files.h"

#include <cerrno>

namespace simple {

namespace {

zub::TCallFiles& callFiles()
{
    // Created on first use and shared by every function below, so the files made and the failure
    // persist across them.
    static zub::TCallFiles files;
    return files;
}

}  // namespace

void BeginOutputFiles()
{
    callFiles().Begin();
}

void OutputFileMade(const std::string& path, const zub::FileIdentity& made)
{
    const auto slash = path.find_last_of('/');
    // Records the name after the last '/', or the whole path when there is none: "out/j1.txt" is
    // named "j1.txt".
    callFiles().Made(slash == std::string::npos ? path : path.substr(slash + 1), path, made);
}

bool WriteOutputFile(const std::string& path, std::string_view bytes)
{
    zub::EarlyOwnFile file;
    if (!file.open(path)) {
        OutputFileFailed(path, errno);
        return false;
    }
    // Recorded before the content is written, so a file that fails while being written is still
    // among those RemoveOutputFiles deletes.
    OutputFileMade(path, file.identity());
    if (!file.finish(bytes)) {
        OutputFileFailed(path, errno);
        return false;
    }
    return true;
}

void OutputFileFailed(const std::string& path, int error)
{
    callFiles().WriteFailed(path, error);
}

bool OutputFailed()
{
    return callFiles().Failed();
}

const std::string& OutputFailureMessage()
{
    return callFiles().FaultMessage();
}

void RemoveOutputFiles()
{
    // The protocol is written apart from these files and never made here.
    callFiles().RemoveMade({});
}

}  // namespace simple
