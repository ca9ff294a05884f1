#include "momentfileproject.h"

#include "mylib.h"
#include "project.h"

#include "common/ini.h"
#include "common/momentfile.h"
#include "common/numtext.h"

void ProjectFromMomentFile(const std::string& bytes, zub::IniFile& project)
{
    namespace mf = zub::momentfile;
    const mf::DataFile file(bytes);
    const auto text = [&](mf::Text t) { return std::string(zub::trim(file.TextOf(t).value_or(""))); };
    project.setValue("Project", "Title1", text(mf::Text::Project1));
    project.setValue("Project", "Title2", text(mf::Text::Project2));
    project.setValue("Project", "Client", file.Star("*Client").value_or(""));
    project.setValue("Project", "Engineer", text(mf::Text::Engineer));
    project.setValue("Project", "Date", text(mf::Text::Date));
    // EC3 and DIN as the library calculates them; "BS", which the library reads as no
    // model (and so as EC3), is the program's BS 5950-1 project.
    int designCode = 0;
    if (const auto model = file.Model())
        designCode = *model == 1 ? 1 : *model == 3 ? 2 : 0;
    else if (file.ModelText() == "BS")
        designCode = 3;
    if (designCode != 0) {
        project.setInteger("Project", "DesignCode", designCode);
    } else {
        // A project needs a code for its grades and checks: the program's own, which the
        // check then names until the user chooses one.
        project.setInteger("Project", "DesignCode", DefaultDesignCode);
        project.setInteger("Project", "DesignCodeAssumed", 1);
    }
    const std::pair<int, const char*> factors[] = {
        {171, "GammaM0"}, {269, "GammaM1"}, {172, "GammaMb"}, {173, "GammaMw"}};
    for (const auto& [record, key] : factors) {
        if (!file.given(record))
            continue;
        const double v = file.Value(record);
        project.setValue("CalcMod", key, FloatToDotStr(v > 0.0 ? v : mf::recordOf(record)->standard));
    }
}
