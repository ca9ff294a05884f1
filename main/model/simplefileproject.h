// The project that a start makes from a caller's simple interface file: its [Project]
// values as the simple library reads them, written into the project file's sections.
#pragma once

#include <string>

namespace zub { class IniFile; }

/// The project's values from a simple interface file's [Project] section (titles, client,
/// engineer, date, design code, the Eurocode 3 factors and, for a DIN 18800 file, its
/// factor GammaMDIN) into `project`, the project file, each read as the simple library
/// reads it (a value up to its first "!"; a missing or unreadable number is 0).
void ProjectFromSimpleFile(const std::string& bytes, zub::IniFile& project);
