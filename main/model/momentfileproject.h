// The project that a start makes from a caller's moment interface file: its star lines,
// design model and partial factors as the moment library reads them, written into the
// project file's sections.
#pragma once

#include <string>

namespace zub { class IniFile; }

/// The project's values from a moment interface file into `project`, the project file,
/// read as the moment library reads it: the texts of its star lines, the design code of
/// the model it calculates with (the last "*MODEL=" that names one; a file that names
/// none makes a project of the program's own code, marked as assumed), and the partial
/// factors of records 171, 269, 172 and 173, each the library's own where the file gives
/// none above 0.
void ProjectFromMomentFile(const std::string& bytes, zub::IniFile& project);
