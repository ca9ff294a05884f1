// The moment library's readers of plain text tables: the table of weak-axis stiffness
// coefficients and the cut-line reader under every text file it reads.
#include "components/weakaxis.h"
#include "engine/langtexts.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string_view bytes = zub::fuzz::asText(data, size);
    const std::string text(bytes);
    for (int joint : {0, 1, 7, 999})
        (void)zub::moment::lookUpWeakAxisStiffness(text, joint);
    (void)zub::moment::jointNumber(bytes.substr(0, 3));
    std::vector<std::string> lines;
    (void)zub::moment::readCutLines(zub::fuzz::writeScratch("table.txt", bytes), lines, 80);
    return 0;
}
