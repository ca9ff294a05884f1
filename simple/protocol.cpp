#include "protocol.h"

#include "common/files.h"

#include <fstream>

namespace simple {

namespace {
std::ofstream protocolFile;
}

bool OpenProtocol(const std::string& workFolder)
{
    CloseProtocol();
    protocolFile.open(zub::pathForNewFile(workFolder, "protocol.out"),
                      std::ios::binary | std::ios::trunc);
    return static_cast<bool>(protocolFile);
}

void ProtocolLine(int level, std::string_view message)
{
    if (!protocolFile.is_open())
        return;
    std::string line = std::to_string(level);
    for (char c : message)
        line += (c == '\r' || c == '\n') ? ' ' : c;
    protocolFile << line << '\n';
    protocolFile.flush();
}

void CloseProtocol()
{
    if (protocolFile.is_open())
        protocolFile.close();
    protocolFile.clear();
}

}  // namespace simple
