#include "olftext.h"

#include "variables.h"

#include "common/files.h"
#include "common/numtext.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace simple {

namespace {

struct CachedFile {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    zub::IniFile ini;
};

std::string lookup(std::string_view Section, std::string_view Key, std::string_view fallbackKey)
{
    if (Key.empty())
        return {};
    // Keys in the file carry no blanks around them; a caller's key with a blank still
    // finds its text.
    Key = zub::trim(Key);
    const std::string missing(fallbackKey);
    // Texts keep their trailing blanks: note lines are laid out with them.
    std::string text =
        OutputTexts ? OutputTexts->readTextKeepingTrailingBlanks(Section, Key, missing) : missing;
    if (text == missing) {
        const std::string builtDefault = "error in" + OutputLanguage + "olf";
        text = OutputTexts ? OutputTexts->readString("Error", fallbackKey, builtDefault)
                           : builtDefault;
    }
    return text;
}

}  // namespace

const zub::IniFile* LoadOutputTexts(const std::string& languageFolder, const std::string& language)
{
    // The language file can be large; a call writes several joints and a caller may
    // calculate many times, so the parsed file is kept until it changes on disk.
    static std::map<std::string, CachedFile> cache;
    // The folder is searched for the name's spelling once; the spelling found is kept
    // while that file exists.
    static std::map<std::string, std::string> spelling;
    const std::string wanted = zub::joinPath(languageFolder, language + ".olf");
    std::error_code ec;
    auto known = spelling.find(wanted);
    if (known == spelling.end() || !std::filesystem::is_regular_file(known->second, ec))
        known = spelling.insert_or_assign(wanted, zub::findFileNoCase(languageFolder, language + ".olf")).first;
    const std::string& path = known->second;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        static const zub::IniFile empty;
        return &empty;
    }
    const auto time = std::filesystem::last_write_time(path, ec);
    auto it = cache.find(path);
    if (it != cache.end() && it->second.size == size && it->second.time == time)
        return &it->second.ini;
    CachedFile& entry = cache[path];
    entry.size = size;
    entry.time = time;
    if (!entry.ini.load(path))
        entry.ini = zub::IniFile();
    return &entry.ini;
}

std::string OlfText(std::string_view Section, std::string_view Key)
{
    return lookup(Section, Key, "OlfErrorText");
}

std::string OlfScreenText(std::string_view Section, std::string_view Key)
{
    return lookup(Section, Key, "OlfScreenErrorText");
}

}  // namespace simple
