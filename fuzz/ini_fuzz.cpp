// The INI module: any text parses, every section and key it finds reads back, and the
// text it writes parses again.
#include "common/ini.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::IniFile ini;
    ini.parse(zub::fuzz::asText(data, size));
    for (const auto& section : ini.sections())
        for (const auto& key : ini.keys(section)) {
            (void)ini.readString(section, key);
            (void)ini.readTextKeepingTrailingBlanks(section, key);
            (void)ini.readInteger(section, key, 0);
            (void)ini.readReal(section, key, 0.0);
        }
    ini.setValue("Fuzz", "Key", "value");
    zub::IniFile again;
    again.parse(ini.text());
    return 0;
}
