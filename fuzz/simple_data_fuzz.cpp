// The simple interface file, read and every joint in it calculated by the library's
// entry: whatever the file holds, the call returns true or false, never a crash, a hang
// or a sanitizer report.
#include "fuzzkit.h"
#include "simple/smain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string path = zub::fuzz::writeScratch("Input.dat", zub::fuzz::asText(data, size));
    CalcSimpleJoint(ZUB_PROGRAM_DIR "/", zub::fuzz::scratch().c_str(), path.c_str());
    return 0;
}
