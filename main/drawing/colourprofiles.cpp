/*
 * Holds the four global share arrays and the mixed colour table, fills the shares from the
 * built-in defaults before main runs, and moves them to and from profile sections of an ini file
 * as lines of thousandths. Reading parses into a copy and commits only on success, so a bad stored
 * value falls back to the default key by key. The overloads without an ini argument load the
 * per-user settings, change them and write the whole file back. ColourTable changes only through
 * MixColourTable, so it must be called after the shares change for the mixed colours to follow.
 */
#include "colourprofiles.h"

#include "model/mylib.h"
#include "model/settingsfile.h"

#include "common/ini.h"
#include "common/rounding.h"

#include <cstdio>
#include <stdexcept>

TColourShares ColourR, ColourG, ColourB, ColourI;
std::array<TColor, 11> ColourTable{};
std::string ColourProfile = DefaultColourProfile;

namespace {

// A namespace-scope object whose constructor runs during static initialisation; each array is
// zeroed first so classes 8..10, which the eight default values never reach, stay 0.
struct DefaultShares {
    DefaultShares()
    {
        for (auto [key, shares] : {std::pair{'R', &ColourR}, std::pair{'G', &ColourG},
                                   std::pair{'B', &ColourB}, std::pair{'I', &ColourI}}) {
            shares->fill(0.0f);
            ReadMilliValues(DefaultMilliValues(key), *shares);
        }
    }
};
const DefaultShares defaults;

// Any key other than 'R', 'G' or 'B', lower case included, selects the intensity shares.
TColourShares& SharesOf(char key)
{
    switch (key) {
        case 'R': return ColourR;
        case 'G': return ColourG;
        case 'B': return ColourB;
        default: return ColourI;
    }
}

// Strips only space characters, not tabs; an all-blank name gives an empty string, which the save
// then refuses.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char* DefaultMilliValues(char key)
{
    switch (key) {
        case 'R': return " 900    0    0 1000 1000    0    0  900";
        case 'G': return " 900    0    0  500 1000  500    0  900";
        case 'B': return " 800 1000 1000 1000 1000 1000 1000  800";
        default: return "1000 1000  800  700  900 1000  900 1000";
    }
}

std::string WriteMilliValues(const TColourShares& shares)
{
    std::string text;
    for (int i = 0; i <= 6; ++i) {
        char field[16];
        // Classes 7..10 are never written. Example: a share of 0.9 gives 900, printed as "  900".
        std::snprintf(field, sizeof field, "%5d", int(zub::RoundHalfEven(shares[i] * 1000.0)));
        text += field;
    }
    return text;
}

bool ReadMilliValues(const std::string& text, TColourShares& shares)
{
    // Parsing goes into a copy so that a throw partway through leaves the caller's shares
    // unchanged.
    TColourShares read = shares;
    try {
        ParseMilliValues(text, read.data(), read.size());
    } catch (const std::invalid_argument&) {
        return false;
    }
    shares = read;
    return true;
}

std::vector<std::string> ReadProfileSections(const zub::IniFile& ini)
{
    std::vector<std::string> names;
    for (const std::string& section : ini.sections())
        if (section.size() >= 8 && section.compare(0, 8, ColourProfilePrefix) == 0)
            names.push_back(section.substr(8));
    return names;
}

void LoadColourProfile(const zub::IniFile& ini, const std::string& name)
{
    const std::string section = ColourProfilePrefix + name;
    for (char key : {'R', 'G', 'B', 'I'}) {
        const std::string k(1, key);
        TColourShares& shares = SharesOf(key);
        // A stored value that fails to parse is replaced by the built-in default for that key
        // alone; the other keys keep what they read.
        if (!ReadMilliValues(ini.readString(section, k, DefaultMilliValues(key)), shares))
            ReadMilliValues(DefaultMilliValues(key), shares);
    }
}

bool SaveColourProfile(zub::IniFile& ini, const std::string& name)
{
    const std::string trimmed = Trim(name);
    if (trimmed.empty())
        return false;
    ini.setValue("Desktop", "Profile", trimmed);
    const std::string section = ColourProfilePrefix + trimmed;
    for (char key : {'R', 'G', 'B', 'I'})
        ini.setValue(section, std::string(1, key), WriteMilliValues(SharesOf(key)));
    return true;
}

void DeleteColourProfile(zub::IniFile& ini, const std::string& name)
{
    ini.eraseSection(ColourProfilePrefix + name);
}

bool SaveColourProfile(const std::string& name)
{
    zub::IniFile ini = LoadSettings();
    // Success needs a usable name and an empty result from SaveSettings.
    return SaveColourProfile(ini, name) && SaveSettings(ini).empty();
}

bool DeleteColourProfile(const std::string& name)
{
    zub::IniFile ini = LoadSettings();
    // The name is used as given, without the trimming the save applies, so it must match the
    // stored section exactly.
    DeleteColourProfile(ini, name);
    return SaveSettings(ini).empty();
}

std::vector<std::string> ReadProfileSections()
{
    return ReadProfileSections(LoadSettings());
}

TColor ClassColour(int colourClass)
{
    // colourClass is not range-checked here; it must lie in 0..10.
    return MixColour(ColourR[colourClass], ColourG[colourClass], ColourB[colourClass],
                     ColourI[colourClass]);
}

void MixColourTable()
{
    // Entries 7..10 of ColourTable keep whatever they held before.
    for (int k = 0; k <= 6; ++k)
        ColourTable[k] = ClassColour(k);
}
