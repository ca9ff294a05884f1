// Colour classes and colour profiles. Every drawing element carries a colour class
// (0 background, 1 column, 2 beam, 3 plates, 4 bolts and welds, 5 highlighted,
// 6 haunch); a class's colour is given by red, green, blue and intensity shares
// between 0 and 1, mixed into a screen colour before every draw. Named sets of shares,
// the colour profiles, live in the per-user settings file as sections
// [ColProf_<name>] with the keys R, G, B and I.
#pragma once

#include "drawslots.h"

#include <array>
#include <string>
#include <vector>

namespace zub { class IniFile; }

/// Shares of classes 0..10 (7 exists only in the defaults; 8..10 are spare).
using TColourShares = std::array<float, 11>;
extern TColourShares ColourR, ColourG, ColourB, ColourI;
/// Mixed colours of the classes; 0..6 are mixed by `MixColourTable`.
extern std::array<TColor, 11> ColourTable;
/// The profile loaded at start-up.
extern std::string ColourProfile;

/// The profile name used when the settings name none.
inline constexpr const char* DefaultColourProfile = "Zub";
/// Section prefix of a profile.
inline constexpr const char* ColourProfilePrefix = "ColProf_";

/// The default value of key "R", "G", "B" or "I" (classes 0..7).
const char* DefaultMilliValues(char key);
/// Seven shares (classes 0..6), each Round(share x 1000) right-aligned in 5 characters.
std::string WriteMilliValues(const TColourShares& shares);
/// Reads the blank-separated thousandths into the shares from class 0 on. A value
/// that is not a list of numbers leaves the shares untouched and returns false.
bool ReadMilliValues(const std::string& text, TColourShares& shares);

/// The profile names of the settings (sections "ColProf_..."), in file order.
std::vector<std::string> ReadProfileSections(const zub::IniFile& ini);
/// Loads the four keys of a profile into the shares: a missing key reads its
/// default, an empty one leaves its shares as they are, one that is not a list of
/// numbers reads its default.
void LoadColourProfile(const zub::IniFile& ini, const std::string& name);
/// Writes the current shares as the profile `name` (blanks around it removed) and
/// makes it the chosen one ([Desktop] Profile); false when the file cannot be written
/// or the name is empty.
bool SaveColourProfile(zub::IniFile& ini, const std::string& name);
/// Erases the profile's section.
void DeleteColourProfile(zub::IniFile& ini, const std::string& name);

/// The same operations on the per-user settings file (the start reads the chosen
/// profile with the other settings).
bool SaveColourProfile(const std::string& name);
bool DeleteColourProfile(const std::string& name);
std::vector<std::string> ReadProfileSections();

/// Mixes classes 0..6 of the shares into `ColourTable`.
void MixColourTable();
/// The screen colour of one class from its shares.
TColor ClassColour(int colourClass);
