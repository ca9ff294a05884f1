// The moment interface file, read and calculated as one call of the library: whatever
// the file holds, the call ends with 1 or 0, never with a crash, a hang or a sanitizer
// report. The file's own program and working folders are replaced by the scratch folder,
// so that no input makes the library write anywhere else.
#include "engine/driver.h"
#include "fuzzkit.h"

#include "common/numtext.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string_view in = zub::fuzz::asText(data, size);
    std::string file = "*Zub Interface1\n*APPDIR=" ZUB_PROGRAM_DIR "/\n*WORKDIR=" + zub::fuzz::scratch() + "\n";
    for (std::size_t start = 0; start < in.size();) {
        std::size_t end = in.find('\n', start);
        if (end == std::string_view::npos)
            end = in.size();
        const std::string_view line = in.substr(start, end - start);
        const std::string up = zub::toUpperAscii(line.substr(0, 16));
        if (!up.starts_with("*APPDIR=") && !up.starts_with("*WORKDIR="))
            file.append(line).append("\n");
        start = end + 1;
    }
    const std::string path = zub::fuzz::writeScratch("Input.dat", file);
    zub::moment::calculateJoint(path);
    return 0;
}
