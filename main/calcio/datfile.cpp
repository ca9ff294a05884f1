/*
 * Supports the data-file window: one function lists a folder's data files, one compares the edited
 * flag, the folders and the file names, and one maps a moment sign to a result view.
 */
#include "datfile.h"

#include "resultstate.h"

#include "common/numtext.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string> ListDataFiles(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overload, a folder that cannot be opened gives an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The length check keeps out a name that is only ".dat".
        if (name.size() > 4 && zub::equalsNoCase(name.substr(name.size() - 4), ".dat") &&
            entry.is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return zub::toLowerAscii(a) < zub::toLowerAscii(b);
    });
    return names;
}

namespace {
// Folders compared as folders: "/a/b" and "/a/b/" are one.
std::string FolderKey(std::string dir)
{
    // A lone "/" keeps its separator, since the size must stay above 1.
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    return dir;
}
}  // namespace

bool DataFileCalculationNeeded(bool modified, const std::string& windowDir,
                               const std::string& workDir, const std::string& loadedName,
                               const std::string& interfaceName)
{
    return modified || FolderKey(windowDir) != FolderKey(workDir) || loadedName != interfaceName;
}

int ResultViewOfMomentSign(int momentSign)
{
    switch (momentSign) {
    case 2: return kNegativeMoment;
    case 4: return kInteraction;
    // Any other sign, 0 included, shows the positive moment.
    default: return kPositiveMoment;
    }
}
