/*
 * Holds the configuration window's rules apart from its widgets. Language files in a folder become
 * entries of the form "Name (CODE)". An entry's code is read back from its parentheses to select
 * or store it. Safety factors are turned into text and back.
 */
#include "configrules.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> LanguageChoices(const std::string& dir, const std::string& ext,
                                         const std::string& nameSection, bool skipDev)
{
    const std::string extUpper = zub::toUpperAscii(ext);
    std::vector<std::string> names;
    std::error_code ec;
    // Given ec, a missing or unreadable folder yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // Names no longer than the extension are skipped, so a file named only the extension is
        // never offered. An entry whose type check fails is skipped too.
        if (name.size() <= ext.size() || !entry.is_regular_file(ec))
            continue;
        if (zub::toUpperAscii(name.substr(name.size() - ext.size())) != extUpper)
            continue;
        if (skipDev && zub::toUpperAscii(name) == "DEV" + extUpper)
            continue;
        names.push_back(name);
    }
    // Sorting by file name makes the order of the entries independent of the order in which the
    // folder is listed.
    std::sort(names.begin(), names.end());
    std::vector<std::string> choices;
    for (const std::string& name : names) {
        zub::IniFile ini;
        ini.load((fs::path(dir) / name).string());
        const std::string code = zub::toUpperAscii(name.substr(0, name.size() - ext.size()));
        choices.push_back(ini.readString(nameSection, "Language", "ERROR in " + name) + " (" +
                          code + ")");
    }
    return choices;
}

std::string CodeOfChoice(const std::string& choice)
{
    // rfind takes the last "(", so a language name with its own parentheses still yields its code:
    // "X (y) (DE)" gives "DE".
    const auto open = choice.rfind('(');
    if (open == std::string::npos)
        return {};
    const auto close = choice.find(')', open);
    if (close == std::string::npos)
        return {};
    return zub::toUpperAscii(choice.substr(open + 1, close - open - 1));
}

int ChoiceOfCode(const std::vector<std::string>& choices, const std::string& code)
{
    // Both sides are upper-cased, so code "de" finds "Deutsch (DE)" at its index.
    for (size_t i = 0; i < choices.size(); ++i)
        if (CodeOfChoice(choices[i]) == zub::toUpperAscii(code))
            return static_cast<int>(i);
    return -1;
}

std::string FactorText(double factor)
{
    return zub::formatFixed(factor, 2);
}

std::optional<double> FactorOfText(const std::string& text)
{
    const auto v = zub::parseReal(text);
    // !(*v > 0.0) rejects zero, negative numbers and NaN alike.
    if (!v || !(*v > 0.0))
        return std::nullopt;
    return v;
}
