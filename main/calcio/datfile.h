// What the data-file window decides, apart from its widgets: the data files of a
// folder, whether OK must calculate, and which result view a calculation shows.
#pragma once

#include <string>
#include <vector>

/// The names of the interface files ("*.dat", any case) in `dir`, sorted without
/// regard to case.
std::vector<std::string> ListDataFiles(const std::string& dir);

/// OK calculates when the text was edited, or the file is another one than the
/// calculation's data file (another folder or another name).
bool DataFileCalculationNeeded(bool modified, const std::string& windowDir,
                               const std::string& workDir, const std::string& loadedName,
                               const std::string& interfaceName);

/// The result view of a moment joint's sign: 1 and 3 the positive moment (0), 2 the
/// negative moment (1), 4 the moment-axial interaction (2).
int ResultViewOfMomentSign(int momentSign);
