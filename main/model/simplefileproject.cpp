#include "simplefileproject.h"

#include "mylib.h"

#include "common/ini.h"
#include "common/numtext.h"
#include "common/simplefile.h"

void ProjectFromSimpleFile(const std::string& bytes, zub::IniFile& project)
{
    namespace sf = zub::simplefile;
    zub::IniFile file;
    sf::Parse(bytes, file);
    const auto raw = [&file](const char* key) { return sf::RawValue(file, "Project", key).value_or(""); };
    const std::pair<const char*, const char*> texts[] = {
        {"Caption", "Title1"}, {"Subtitle1", "Title2"}, {"Client", "Client"},
        {"Engineer", "Engineer"}, {"Date", "Date"}};
    for (const auto& [from, to] : texts)
        project.setValue("Project", to, std::string(zub::trim(raw(from))));
    const long long code = sf::IntegerRule(raw("DesignCode")).value_or(0);
    project.setInteger("Project", "DesignCode", code);
    for (const char* key : {"GammaM0", "GammaM1", "GammaM2", "GammaMb", "GammaMw"})
        project.setValue("CalcMod", key, FloatToDotStr(sf::NumberRule(raw(key)).value_or(0.0)));
    // DIN 18800's one factor, where the file's code takes it, by the library's reader: a
    // value it refuses (none, 0, below 1, beyond its bound) is held as read, and the
    // project's check refuses it by the same bounds, naming the key.
    if (code == 2)
        project.setValue("CalcMod", "GammaMDIN",
                         FloatToDotStr(sf::Values(file, {}).Number("Project", sf::Part::Project, "GammaMDIN")));
}
