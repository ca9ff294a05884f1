#include "protocol.h"

#include "outputfiles.h"

#include "common/files.h"

#include <cerrno>
#include <string>

#include <unistd.h>

namespace simple {

namespace {
int protocolFile = -1;           // descriptor of the open protocol
std::string protocolPath;        // its path
zub::FileIdentity protocolMade;  // the file it is
int errorsWritten = 0;           // error lines of the open protocol
bool cut = false;                // a line of it could not be written
}

bool OpenProtocol(const std::string& workFolder)
{
    CloseProtocol();
    const std::string path = zub::pathForNewFile(workFolder, "protocol.out");
    protocolPath = path;
    // Only a file of the program's own is written: a link of that name, a FIFO, a device
    // or a folder is left as it stands, and the call has nowhere to report.
    protocolMade = {};
    protocolFile = zub::openForRewrite(path, /*readBack=*/false, &protocolMade);
    // Written line by line from its start: an earlier, longer protocol is cut first (an
    // empty one, the usual, need not be).
    if (protocolFile >= 0 && zub::lengthAtOpening(protocolFile) != 0 && ::ftruncate(protocolFile, 0) != 0) {
        ::close(protocolFile);
        protocolFile = -1;
    }
    errorsWritten = 0;
    cut = false;
    return protocolFile >= 0;
}

int ProtocolErrors()
{
    return errorsWritten;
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
    if (level == 1)
        ++errorsWritten;
}

bool CloseProtocol()
{
    bool ok = !cut;
    if (protocolFile >= 0 && ::close(protocolFile) != 0) {
        OutputFileFailed(protocolPath, errno);
        ok = false;
    }
    // A protocol that could not be written whole (a full disk) is none: nothing cut
    // passes for the call's account, and its caller sees that there is none. Only the
    // file this call wrote goes, never what stands at its name since.
    if (protocolFile >= 0 && !ok)
        zub::removeOwnFile(protocolPath, protocolMade);
    protocolFile = -1;
    cut = false;
    return ok;
}

}  // namespace simple
