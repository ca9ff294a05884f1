// The INI module: any text parses, every section and key it finds reads back, and the
// text it writes parses again.
#include "common/ini.h"
#include "common/numtext.h"
#include "fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    zub::IniFile ini;
    ini.parse(zub::fuzz::asText(data, size));
    for (const auto& section : ini.sections())
        for (const auto& key : ini.keys(section)) {
            // Found under any spelling of its letters, as the first line of the key.
            const std::string value = ini.readString(section, key);
            if (ini.readString(zub::toLowerAscii(section), zub::toUpperAscii(key), "\x01missing") != value)
                __builtin_trap();
            (void)ini.readTextKeepingTrailingBlanks(section, key);
            (void)ini.readInteger(section, key, 0);
            (void)ini.readReal(section, key, 0.0);
        }
    ini.setValue("Fuzz", "Key", "value");
    zub::IniFile again;
    again.parse(ini.text());
    return 0;
}
