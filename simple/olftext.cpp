#include "olftext.h"

#include "variables.h"

#include "common/files.h"
#include "common/numtext.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ctime>
#include <deque>
#include <map>
#include <unordered_map>

#include <sys/stat.h>

namespace simple {

namespace {

struct CachedFile {
    std::uintmax_t size = 0;
    timespec time{};  // of the last change
    zub::IniFile ini;
};

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Hashes a remembered text's identity as the string it is or as a view of one.
struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

// Bumped whenever a cached file is read anew, so that texts remembered from it go.
unsigned long long loadGeneration = 0;
// The file that `LoadOutputTexts` returned last: texts are remembered only from it.
const zub::IniFile* lastLoaded = nullptr;
// Texts looked up in another file (or none), held until the next file is loaded so
// that callers may keep a reference as they do for remembered ones.
std::deque<std::string> looseTexts;

std::string lookupInFile(std::string_view Section, std::string_view Key, std::string_view fallbackKey);

const std::string& lookup(std::string_view Section, std::string_view Key, std::string_view fallbackKey)
{
    static const std::string none;
    if (Key.empty())
        return none;
    if (OutputTexts != lastLoaded || !OutputTexts)
        return looseTexts.emplace_back(lookupInFile(Section, Key, fallbackKey));
    // A note asks for the same texts many times: each is looked up in the file once
    // while the file, its language and its contents stay the same.
    static const zub::IniFile* memoFile = nullptr;
    static unsigned long long memoGeneration = 0;
    static std::string memoLanguage;
    static std::unordered_map<std::string, std::string, IdHash, std::equal_to<>> memo;
    if (memoFile != OutputTexts || memoGeneration != loadGeneration || memoLanguage != OutputLanguage) {
        memo.clear();
        memoFile = OutputTexts;
        memoGeneration = loadGeneration;
        memoLanguage = OutputLanguage;
    }
    // The text's identity, put together without a string of its own where it is short.
    char shortId[192];
    std::string longId;
    const std::size_t idSize = Section.size() + Key.size() + fallbackKey.size() + 2;
    char* id = shortId;
    if (idSize > sizeof shortId) {
        longId.resize(idSize);
        id = longId.data();
    }
    char* at = std::copy(Section.begin(), Section.end(), id);
    *at++ = '\0';
    at = std::copy(Key.begin(), Key.end(), at);
    *at++ = '\0';
    std::copy(fallbackKey.begin(), fallbackKey.end(), at);
    const std::string_view idText(id, idSize);
    auto it = memo.find(idText);
    if (it == memo.end())
        it = memo.emplace(std::string(idText), lookupInFile(Section, Key, fallbackKey)).first;
    return it->second;
}

std::string lookupInFile(std::string_view Section, std::string_view Key, std::string_view fallbackKey)
{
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
    looseTexts.clear();
    const std::string wanted = zub::joinPath(languageFolder, language + ".olf");
    // One look at the file tells whether it is there, its size and its time.
    struct stat st{};
    auto known = spelling.find(wanted);
    if (known == spelling.end() || ::stat(known->second.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        known = spelling.insert_or_assign(wanted, zub::findFileNoCase(languageFolder, language + ".olf")).first;
        if (::stat(known->second.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            static const zub::IniFile empty;
            lastLoaded = nullptr;
            return &empty;
        }
    }
    const std::string& path = known->second;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    auto it = cache.find(path);
    if (it != cache.end() && it->second.size == size && sameTime(it->second.time, st.st_mtim))
        return lastLoaded = &it->second.ini;
    CachedFile& entry = cache[path];
    ++loadGeneration;
    entry.size = size;
    entry.time = st.st_mtim;
    if (!entry.ini.load(path))
        entry.ini = zub::IniFile();
    return lastLoaded = &entry.ini;
}

const std::string& OlfText(std::string_view Section, std::string_view Key)
{
    return lookup(Section, Key, "OlfErrorText");
}

const std::string& OlfScreenText(std::string_view Section, std::string_view Key)
{
    return lookup(Section, Key, "OlfScreenErrorText");
}

}  // namespace simple
