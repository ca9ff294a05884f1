#include "engine/langtexts.h"

#include "common/files.h"
#include "common/textlines.h"
#include "engine/records.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

namespace zub::moment {

namespace {

// " Error in <code><what> n°" and the number in three columns ("***" for 1000).
std::string defaultText(std::string_view code, std::string_view what, int i)
{
    std::string s;
    s.reserve(16 + code.size() + what.size());
    s.append(" Error in ").append(code).append(what).append(" n\xB0");
    if (i < 1000) {
        char number[12];
        std::snprintf(number, sizeof number, "%3d", i);
        s.append(number, 3);
    } else {
        s.append("***");
    }
    return s;
}

bool sensibleCode(std::string_view code)
{
    for (char c : code)
        if (c == '/' || c == '\\' || c == '\0' || c == '.')
            return false;
    return true;
}

}  // namespace

std::string defaultOutText(std::string_view code, int i) { return defaultText(code, ".OLF", i); }
std::string defaultProtText(std::string_view code, int i)
{
    return defaultText(code, ".PLF in section [OutputProtocol]", i);
}
std::string defaultCurvText(std::string_view code, int i)
{
    return defaultText(code, ".PLF in section [OutputCurves]", i);
}

std::string languageCode(std::string_view twoChars)
{
    std::string code(twoChars);
    for (char& c : code)
        if (c == '\0')
            c = ' ';
    if (trim(code).empty())
        return "UK";
    return code;
}

bool forEachCutLine(const std::string& path, std::size_t width,
                    const std::function<bool(std::string&)>& each)
{
    std::string bytes;
    if (!readFileBytes(path, bytes))
        return false;
    // A line ends as in every other file of the program (CR LF, LF or a CR alone) and is
    // cut to `width` characters.
    std::string line;
    bool more = true;
    forEachLine(bytes, [&](std::string_view text, std::string_view) {
        if (!more)
            return;
        line.assign(text.substr(0, width));
        more = each(line);
    });
    return true;
}

bool readCutLines(const std::string& path, std::vector<std::string>& lines, std::size_t width)
{
    lines.clear();
    return forEachCutLine(path, width, [&](std::string& l) {
        lines.push_back(std::move(l));
        return true;
    });
}

namespace {

// A file as the loader saw it: path, file number, size and time of its last change ("-"
// when it cannot be found), so that a file changed in between is not taken for the same.
std::string fileStamp(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return path + "|-";
    // Written in one piece: it is made for every call.
    std::string stamp;
    stamp.reserve(path.size() + 80);
    stamp.append(path);
    const auto number = [&](char before, auto value) {
        char digits[24];
        stamp.push_back(before);
        stamp.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    number('|', st.st_ino);
    number('|', st.st_size);
    number('|', st.st_mtim.tv_sec);
    number('.', st.st_mtim.tv_nsec);
    return stamp;
}

}  // namespace

std::vector<std::string> loadtexts(const std::string& appdir)
{
    std::vector<std::string> missing;
    std::vector<std::string> lines;

    const std::string outCode = languageCode(charact.text(53, 54));
    charact.setText(53, 54, outCode);
    const std::string scrCode = languageCode(charact.text(51, 52));
    charact.setText(51, 52, scrCode);

    // Both files are read and parsed once and kept while they stay as they are: the
    // tables still hold what the same files gave the last call.
    // Within one call (a folder scope) the files are checked once.
    static std::vector<std::string> missingOfStamp;
    static std::string checkedKey;
    static std::uint64_t checkedInScope = 0;
    const std::string key = appdir + "|" + outCode + "|" + scrCode;
    const std::uint64_t inScope = FolderListingScope::current();
    if (inScope != 0 && inScope == checkedInScope && key == checkedKey && !texte.loadedFrom().empty())
        return missingOfStamp;
    checkedInScope = 0;

    // The files of the last load, where they carried exactly the names asked for and
    // are unchanged, are what a look-up would find (an exact name comes first): the
    // program folder need not be listed for them.
    const std::string olfExact = joinPath(appdir, outCode + ".OLF");
    const std::string plfExact = joinPath(appdir, scrCode + ".PLF");
    const std::string exactStamp = sensibleCode(outCode) && sensibleCode(scrCode)
        ? outCode + "|" + scrCode + "|" + fileStamp(olfExact) + "|" + fileStamp(plfExact) : std::string();
    if (!exactStamp.empty() && texte.loadedFrom() == exactStamp && missingOfStamp.empty()) {
        checkedKey = key;
        checkedInScope = inScope;
        return missingOfStamp;
    }
    const std::string olfPath = sensibleCode(outCode) ? findFileNoCase(appdir, outCode + ".OLF") : "";
    const std::string plfPath = sensibleCode(scrCode) ? findFileNoCase(appdir, scrCode + ".PLF") : "";
    const std::string stamp = olfPath == olfExact && plfPath == plfExact && !exactStamp.empty()
        ? exactStamp : outCode + "|" + scrCode + "|" + fileStamp(olfPath) + "|" + fileStamp(plfPath);
    checkedKey = key;
    checkedInScope = inScope;
    if (!texte.loadedFrom().empty() && texte.loadedFrom() == stamp)
        return missingOfStamp;

    // Output language: the note texts.
    for (int i = 1; i <= TexteRecord::kEntries; ++i)
        texte.setOut(i, defaultOutText(outCode, i));
    const std::string olf = outCode + ".OLF";
    if (!olfPath.empty() && readCutLines(olfPath, lines))
        readLanguageSection(lines, "[Output]", TexteRecord::kOutLen,
                            [](int i, const std::string& t) { texte.setOut(i, t); });
    else
        missing.push_back(joinPath(appdir, olf));

    // Screen language: the protocol and the curve texts.
    for (int i = 1; i <= TexteRecord::kEntries; ++i) {
        texte.setProt(i, defaultProtText(scrCode, i));
        texte.setCurv(i, defaultCurvText(scrCode, i));
    }
    const std::string plf = scrCode + ".PLF";
    if (!plfPath.empty() && readCutLines(plfPath, lines)) {
        readLanguageSection(lines, "[OutputProtocol]", TexteRecord::kShortLen,
                            [](int i, const std::string& t) { texte.setProt(i, t); });
        readLanguageSection(lines, "[OutputCurves]", TexteRecord::kShortLen,
                            [](int i, const std::string& t) { texte.setCurv(i, t); });
    } else {
        missing.push_back(joinPath(appdir, plf));
    }
    texte.setLoadedFrom(stamp);
    missingOfStamp = missing;
    return missing;
}

}  // namespace zub::moment
