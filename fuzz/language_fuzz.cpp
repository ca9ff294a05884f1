// The language files of both libraries: the moment library's output and protocol texts
// ("UK.OLF", "UK.PLF", cut lines and numbered entries of their sections) and the simple
// library's output texts, all from the same bytes.
#include "engine/langtexts.h"
#include "engine/records.h"
#include "fuzzkit.h"
#include "simple/olftext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string_view bytes = zub::fuzz::asText(data, size);
    zub::fuzz::writeScratch("UK.OLF", bytes);
    zub::fuzz::writeScratch("UK.PLF", bytes);
    zub::fuzz::writeScratch("fz.olf", bytes);
    zub::moment::charact.setText(51, 54, "UKUK");
    (void)zub::moment::loadtexts(zub::fuzz::scratch());
    for (int i : {1, 100, zub::moment::TexteRecord::kEntries})
        (void)zub::moment::texte.outTrimmed(i);
    simple::LoadOutputTexts(zub::fuzz::scratch(), "fz");
    (void)simple::OlfText("General", "Project");
    (void)simple::OlfText("Error", "Error");
    return 0;
}
