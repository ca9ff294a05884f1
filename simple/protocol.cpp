#include "protocol.h"

#include "outputfiles.h"

#include "common/files.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace simple {

namespace {
int protocolFile = -1;     // descriptor of the open protocol
std::string protocolPath;  // its path
int linesWritten = 0;      // lines of the open protocol
bool cut = false;          // a line of it could not be written
}

bool OpenProtocol(const std::string& workFolder)
{
    CloseProtocol();
    const std::string path = zub::pathForNewFile(workFolder, "protocol.out");
    protocolPath = path;
    // A link of that name (or a pipe, or whatever cannot be opened so) is replaced by
    // the file, never written through.
    protocolFile = zub::openInFolder(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (protocolFile < 0) {
        ::unlink(path.c_str());
        protocolFile = zub::openInFolder(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    linesWritten = 0;
    cut = false;
    return protocolFile >= 0;
}

int ProtocolLines()
{
    return linesWritten;
}

void ProtocolLine(int level, std::string_view message)
{
    if (protocolFile < 0)
        return;
    std::string line = std::to_string(level);
    for (char c : message)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    line += '\n';
    // Each line is in the file as soon as it is written.
    if (!zub::writeWhole(protocolFile, line)) {
        OutputFileFailed(protocolPath, errno);
        cut = true;
    }
    ++linesWritten;
}

bool CloseProtocol()
{
    bool ok = !cut;
    if (protocolFile >= 0 && ::close(protocolFile) != 0) {
        OutputFileFailed(protocolPath, errno);
        ok = false;
    }
    // A protocol that could not be written whole (a full disk) is none: nothing cut
    // passes for the call's account, and its caller sees that there is none.
    if (protocolFile >= 0 && !ok)
        ::unlink(protocolPath.c_str());
    protocolFile = -1;
    cut = false;
    return ok;
}

}  // namespace simple
