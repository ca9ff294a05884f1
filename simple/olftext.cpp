#include "olftext.h"

#include "reasons.h"
#include "variables.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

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

// A text remembered from the file, by what it was asked for with. The fallback key is
// one of this file's own constants.
struct Remembered {
    std::uint64_t hash = 0;
    std::string section;
    std::string key;
    std::string_view fallbackKey;
    std::string text;
};

// Folds `part` into the hash `h`, eight bytes at a time.
std::uint64_t hashOn(std::uint64_t h, std::string_view part)
{
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15ull;
    std::size_t at = 0;
    for (; at + 8 <= part.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, part.data() + at, 8);
        h = (h ^ word) * Odd;
        h ^= h >> 32;
    }
    std::uint64_t rest = 0;
    if (at < part.size())
        std::memcpy(&rest, part.data() + at, part.size() - at);
    h = (h ^ rest ^ (static_cast<std::uint64_t>(part.size()) << 56)) * Odd;
    return h ^ (h >> 29);
}

// The texts remembered while the file stays the same: held where they were made (a
// caller keeps a reference), found through a table of positions by hash.
class RememberedTexts {
public:
    void clear()
    {
        entries_.clear();
        cells_.clear();
    }

    const Remembered* find(std::uint64_t hash, std::string_view section, std::string_view key,
                           std::string_view fallbackKey) const
    {
        if (cells_.empty())
            return nullptr;
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint32_t slot = cells_[at];
            if (slot == 0)
                return nullptr;
            const Remembered& r = entries_[slot - 1];
            if (r.hash == hash && r.key == key && r.section == section && r.fallbackKey == fallbackKey)
                return &r;
        }
    }

    const Remembered& add(Remembered r)
    {
        entries_.push_back(std::move(r));
        if ((entries_.size() + 1) * 2 > cells_.size()) {
            cells_.assign(std::max<std::size_t>(64, cells_.size() * 2), 0);
            for (std::size_t i = 0; i < entries_.size(); ++i)
                enter(i);
        } else {
            enter(entries_.size() - 1);
        }
        return entries_.back();
    }

private:
    void enter(std::size_t i)
    {
        const std::size_t mask = cells_.size() - 1;
        std::size_t at = entries_[i].hash & mask;
        while (cells_[at] != 0)
            at = (at + 1) & mask;
        cells_[at] = static_cast<std::uint32_t>(i + 1);
    }

    std::deque<Remembered> entries_;
    std::vector<std::uint32_t> cells_;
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
    static RememberedTexts memo;
    if (memoFile != OutputTexts || memoGeneration != loadGeneration || memoLanguage != OutputLanguage) {
        memo.clear();
        memoFile = OutputTexts;
        memoGeneration = loadGeneration;
        memoLanguage = OutputLanguage;
    }
    const std::uint64_t hash = hashOn(hashOn(fallbackKey.size(), Section), Key);
    if (const Remembered* r = memo.find(hash, Section, Key, fallbackKey))
        return r->text;
    return memo.add({hash, std::string(Section), std::string(Key), fallbackKey,
                     lookupInFile(Section, Key, fallbackKey)}).text;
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

// The language file `name` of `folder` (found without regard to case), parsed once and
// kept until it changes on disk; null when there is none. `reread` tells whether it
// was read anew.
const zub::IniFile* cachedLanguageFile(const std::string& folder, const std::string& name, bool& reread)
{
    // A language file can be large; a call writes several joints and a caller may
    // calculate many times, so the parsed file is kept until it changes on disk.
    static std::map<std::string, CachedFile> cache;
    // The folder is searched for the name's spelling once; the spelling found is kept
    // while that file exists.
    static std::map<std::string, std::string> spelling;
    reread = false;
    const std::string wanted = zub::joinPath(folder, name);
    // One look at the file tells whether it is there, its size and its time.
    struct stat st{};
    auto known = spelling.find(wanted);
    if (known == spelling.end() || ::stat(known->second.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        known = spelling.insert_or_assign(wanted, zub::findFileNoCase(folder, name)).first;
        if (::stat(known->second.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return nullptr;
    }
    const std::string& path = known->second;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    auto it = cache.find(path);
    if (it != cache.end() && it->second.size == size && sameTime(it->second.time, st.st_mtim))
        return &it->second.ini;
    CachedFile& entry = cache[path];
    reread = true;
    entry.size = size;
    entry.time = st.st_mtim;
    if (!entry.ini.load(path))
        entry.ini = zub::IniFile();
    return &entry.ini;
}

// Screen texts as the caller's language file holds them, by section and key, held
// until the next file is chosen.
std::map<std::pair<std::string, std::string>, std::string> screenTexts;

}  // namespace

const zub::IniFile* LoadOutputTexts(const std::string& languageFolder, const std::string& language)
{
    looseTexts.clear();
    bool reread = false;
    const zub::IniFile* file = cachedLanguageFile(languageFolder, language + ".olf", reread);
    if (reread)
        ++loadGeneration;
    if (!file) {
        static const zub::IniFile empty;
        lastLoaded = nullptr;
        return &empty;
    }
    return lastLoaded = file;
}

const zub::IniFile* LoadScreenTexts(const std::string& languageFolder, const std::string& language)
{
    screenTexts.clear();
    if (language.empty())
        return nullptr;
    bool reread = false;
    return cachedLanguageFile(languageFolder, language + ".plf", reread);
}

const std::string& OlfText(std::string_view Section, std::string_view Key)
{
    return lookup(Section, Key, "OlfErrorText");
}

const std::string& OlfScreenText(std::string_view Section, std::string_view Key)
{
    // The texts shown on screen speak the caller's language when its language file
    // holds them; the output language's stand in for those it does not.
    if (ScreenTexts && !Key.empty()) {
        const std::pair<std::string, std::string> at{std::string(Section), std::string(zub::trim(Key))};
        if (const auto known = screenTexts.find(at); known != screenTexts.end())
            return known->second;
        if (const auto v = ScreenTexts->value(at.first, at.second))
            return screenTexts.emplace(at, *v).first->second;
    }
    return lookup(Section, Key, "OlfScreenErrorText");
}

char ScreenDecimalSign()
{
    if (ScreenTexts)
        if (const auto sign = ScreenTexts->value("CheckData", "DecimalSign"); sign && !zub::trim(*sign).empty())
            return zub::trim(*sign).front();
    return '.';
}

std::string ScreenFigure(std::string_view text)
{
    if (text.find(',') != std::string_view::npos)
        return std::string(text);
    return zub::withDecimalSign(text, ScreenDecimalSign());
}

std::string ScreenMm(double mm)
{
    return ScreenFigure(zub::formatFixed(mm, 1));
}

std::string ScreenAtLeast(double mm)
{
    return ScreenFigure(zub::formatAtLeast(mm, 1));
}

std::string ScreenAtMost(double mm)
{
    return ScreenFigure(zub::formatAtMost(mm, 1));
}

std::string ScreenRefused(double mm, double bound)
{
    return ScreenFigure(zub::formatRefused(mm, bound));
}

std::string ScreenReason(int text, const std::vector<std::string>& values)
{
    // A reason the reader gives before any joint is written: the caller's language file
    // words it; a caller without one (or one that lacks the text) reads it in English.
    if (ScreenTexts)
        if (const auto v = ScreenTexts->value("SimpleProtocol", std::to_string(text)))
            return zub::withValues(*v, values);
    if (const std::string_view english = EnglishReason(text); !english.empty())
        return zub::withValues(english, values);
    return zub::simplefile::English({text, values});
}

}  // namespace simple
