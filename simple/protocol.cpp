#include "protocol.h"

#include "outputfiles.h"

#include "common/files.h"

#include <cerrno>
#include <string>

namespace simple {

namespace {
zub::EarlyOwnFile protocol;  // the open protocol, written line by line
int errorsWritten = 0;       // error lines of the open protocol
bool cut = false;            // a line of it could not be written
}

bool OpenProtocol(const std::string& workFolder)
{
    CloseProtocol();
    // Only a file of the program's own is written: a link of that name, a FIFO, a device
    // or a folder is left as it stands, and the call has nowhere to report. Written line
    // by line from its start: an earlier, longer protocol is cut first.
    const bool opened = protocol.open(zub::pathForNewFile(workFolder, "protocol.out"), zub::EarlyOwnFile::Mode::Lines);
    errorsWritten = 0;
    cut = false;
    return opened;
}

int ProtocolErrors()
{
    return errorsWritten;
}

void ProtocolLine(int level, std::string_view message)
{
    if (!protocol.isOpen())
        return;
    std::string line = std::to_string(level);
    for (char c : message)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    line += '\n';
    // Each line is in the file as soon as it is written.
    if (!protocol.append(line)) {
        OutputFileFailed(protocol.path(), errno);
        cut = true;
    }
    if (level == 1)
        ++errorsWritten;
}

bool CloseProtocol()
{
    bool ok = !cut;
    const bool open = protocol.isOpen();
    if (open && !protocol.close()) {
        OutputFileFailed(protocol.path(), errno);
        ok = false;
    }
    // A protocol that could not be written whole (a full disk) is none: nothing cut
    // passes for the call's account, and its caller sees that there is none. Only the
    // file this call wrote goes, never what stands at its name since.
    if (open && !ok)
        protocol.removeMade();
    cut = false;
    return ok;
}

}  // namespace simple
