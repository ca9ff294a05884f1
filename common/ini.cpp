#include "ini.h"

#include "files.h"
#include "numtext.h"

#include <algorithm>
#include <bit>

namespace zub {

namespace {

// Below this many names a plain search is as quick as the index and needs no memory.
constexpr std::size_t IndexFrom = 8;

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a of the name in ASCII capitals: names equal without regard to case hash alike.
std::uint32_t nameHash(std::string_view name)
{
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(upperAscii(c));
        h *= 16777619u;
    }
    return h;
}

// Names are mostly asked for as they are spelled: that test comes first.
bool sameName(std::string_view a, std::string_view b)
{
    return a == b || equalsNoCase(a, b);
}

// The name an entry is found by, or null for one that is not (a comment line).
template <class Entry>
const std::string* indexedName(const Entry& e)
{
    if constexpr (requires { e.comment; })
        return e.comment ? nullptr : &e.key;
    else
        return &e.name;
}

// Position of the first entry named `name`, or -1.
template <class Index, class Entry>
std::ptrdiff_t findIn(const Index& index, const std::vector<Entry>& entries, std::string_view name,
                      std::uint32_t hash)
{
    if (index.cells.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string* n = indexedName(entries[i]);
            if (n && entries[i].hash == hash && sameName(*n, name))
                return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    const std::size_t mask = index.cells.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = index.cells[at];
        if (slot == 0)
            return -1;
        const Entry& e = entries[slot - 1];
        if (e.hash == hash && sameName(*indexedName(e), name))
            return static_cast<std::ptrdiff_t>(slot - 1);
    }
}

// Enters entry `pos`, whose name the index does not hold yet.
template <class Index>
void enter(Index& index, std::uint32_t hash, std::size_t pos)
{
    const std::size_t mask = index.cells.size() - 1;
    std::size_t at = hash & mask;
    while (index.cells[at] != 0)
        at = (at + 1) & mask;
    index.cells[at] = static_cast<std::uint32_t>(pos + 1);
    ++index.used;
}

// Builds the index of `entries` anew, `named` of them having a name (none when few).
template <class Index, class Entry>
void rebuild(Index& index, const std::vector<Entry>& entries, std::size_t named)
{
    index.cells.clear();
    index.used = 0;
    if (named < IndexFrom)
        return;
    index.cells.assign(std::bit_ceil(named * 2), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string* n = indexedName(entries[i]);
        if (n && findIn(index, entries, *n, entries[i].hash) < 0)
            enter(index, entries[i].hash, i);
    }
}

// Keeps the index current after entry `pos` was appended (`named` entries with a name
// now); a name held already keeps its first entry.
template <class Index, class Entry>
void appended(Index& index, const std::vector<Entry>& entries, std::size_t pos, std::size_t named)
{
    const Entry& e = entries[pos];
    if (!indexedName(e) || (index.cells.empty() && named < IndexFrom))
        return;
    if (index.cells.empty() || (index.used + 1) * 2 > index.cells.size()) {
        rebuild(index, entries, named);
        return;
    }
    if (findIn(index, entries, *indexedName(e), e.hash) < 0)
        enter(index, e.hash, pos);
}

}  // namespace

bool IniFile::load(const std::string& path)
{
    header_.clear();
    sections_.clear();
    sectionIndex_ = {};
    lastSet_ = NoSection;
    std::string bytes;
    if (!readFileBytes(path, bytes))
        return false;
    parse(bytes);
    return true;
}

void IniFile::parse(std::string_view text)
{
    header_.clear();
    sections_.clear();
    sectionIndex_ = {};
    lastSet_ = NoSection;
    Section* current = nullptr;
    // Lines end with LF or CR LF; the last one need not end.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::string_view line = trim(raw);
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            current = findSection(name);
            if (!current)
                current = &addSection(name, nameHash(name));
            continue;
        }
        if (!current) {
            if (!line.empty())
                header_.emplace_back(line);
            continue;
        }
        const auto eq = line.find('=');
        if (line.empty() || line.front() == ';' || eq == std::string_view::npos) {
            if (!line.empty())
                addLine(*current, true, 0, line, {}, {});
            continue;
        }
        // The raw line keeps blanks after the value; only its line end is gone.
        std::string_view rawValue = raw.substr(raw.find('=') + 1);
        rawValue.remove_prefix(std::min(rawValue.find_first_not_of(" \t"), rawValue.size()));
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        const bool ownTail = rawValue != value;
        addLine(*current, false, nameHash(key), key, value, ownTail ? rawValue : std::string_view());
    }
}

IniFile::Section& IniFile::addSection(std::string_view name, std::uint32_t hash)
{
    sections_.push_back(Section{hash, std::string(name), {}, {}, 0});
    appended(sectionIndex_, sections_, sections_.size() - 1, sections_.size());
    return sections_.back();
}

void IniFile::addLine(Section& s, bool comment, std::uint32_t hash, std::string_view key,
                      std::string_view value, std::string_view tail)
{
    if (!comment)
        ++s.keyLines;
    if (s.lines.capacity() == s.lines.size())
        s.lines.reserve(std::max<std::size_t>(IndexFrom, s.lines.size() * 2));
    Line& l = s.lines.emplace_back();
    l.comment = comment;
    l.hash = hash;
    l.key.assign(key);
    l.value.assign(value);
    // A tail of its own only where the blanks after the value make it differ.
    l.ownTail = !tail.empty();
    l.untrimmedTail.assign(tail);
    appended(s.keys, s.lines, s.lines.size() - 1, s.keyLines);
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    const auto at = findIn(sectionIndex_, sections_, name, nameHash(name));
    return at < 0 ? nullptr : &sections_[static_cast<std::size_t>(at)];
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    const auto at = findIn(sectionIndex_, sections_, name, nameHash(name));
    return at < 0 ? nullptr : &sections_[static_cast<std::size_t>(at)];
}

const IniFile::Line* IniFile::findKey(const Section& s, std::string_view key) const
{
    const auto at = findIn(s.keys, s.lines, key, nameHash(key));
    return at < 0 ? nullptr : &s.lines[static_cast<std::size_t>(at)];
}

bool IniFile::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    return s && findKey(*s, key);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const Line* l = findKey(*s, key);
    if (!l)
        return std::nullopt;
    return l->value;
}

const std::string* IniFile::find(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? &l->value : nullptr;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? l->value : std::string(fallback);
}

std::string IniFile::readTextKeepingTrailingBlanks(std::string_view section, std::string_view key,
                                                   std::string_view fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? l->tail() : std::string(fallback);
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? parseReal(l->value).value_or(fallback) : fallback;
}

long long IniFile::readInteger(std::string_view section, std::string_view key,
                               long long fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? parseInteger(l->value).value_or(fallback) : fallback;
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& s : sections_)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> names;
    const Section* s = findSection(section);
    if (!s)
        return names;
    // A key is listed at its first line, as it is spelled there.
    for (std::size_t i = 0; i < s->lines.size(); ++i) {
        const Line& l = s->lines[i];
        if (!l.comment && findIn(s->keys, s->lines, l.key, l.hash) == static_cast<std::ptrdiff_t>(i))
            names.push_back(l.key);
    }
    return names;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Values are mostly set section by section: the section of the last one comes first.
    if (lastSet_ >= sections_.size() || sections_[lastSet_].name != section) {
        const std::uint32_t sectionHash = nameHash(section);
        const auto at = findIn(sectionIndex_, sections_, section, sectionHash);
        if (at < 0)
            addSection(section, sectionHash);
        lastSet_ = at < 0 ? sections_.size() - 1 : static_cast<std::size_t>(at);
    }
    Section& s = sections_[lastSet_];
    const std::uint32_t keyHash = nameHash(key);
    const auto line = findIn(s.keys, s.lines, key, keyHash);
    if (line >= 0) {
        Line& l = s.lines[static_cast<std::size_t>(line)];
        l.value.assign(value);
        l.ownTail = false;
        l.untrimmedTail.clear();
        return;
    }
    addLine(s, false, keyHash, key, value, {});
}

void IniFile::setReal(std::string_view section, std::string_view key, double value, int decimals)
{
    setValue(section, key, formatFixed(value, decimals));
}

void IniFile::setInteger(std::string_view section, std::string_view key, long long value)
{
    setValue(section, key, std::to_string(value));
}

void IniFile::eraseKey(std::string_view section, std::string_view key)
{
    Section* s = findSection(section);
    if (!s || !findKey(*s, key))
        return;
    const std::uint32_t hash = nameHash(key);
    std::erase_if(s->lines,
                  [&](const Line& l) { return !l.comment && l.hash == hash && equalsNoCase(l.key, key); });
    s->keyLines = static_cast<std::size_t>(
        std::count_if(s->lines.begin(), s->lines.end(), [](const Line& l) { return !l.comment; }));
    rebuild(s->keys, s->lines, s->keyLines);
}

void IniFile::eraseSection(std::string_view section)
{
    // Sections are held once each (a repeated one is merged when read).
    const auto at = findIn(sectionIndex_, sections_, section, nameHash(section));
    if (at < 0)
        return;
    sections_.erase(sections_.begin() + at);
    rebuild(sectionIndex_, sections_, sections_.size());
    lastSet_ = NoSection;
}

std::string IniFile::text() const
{
    std::size_t size = 0;
    for (const auto& h : header_)
        size += h.size() + 1;
    for (const auto& s : sections_) {
        size += s.name.size() + 3;
        for (const auto& l : s.lines)
            size += l.key.size() + l.value.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const auto& h : header_)
        out.append(h).push_back('\n');
    for (const auto& s : sections_) {
        out.append(1, '[').append(s.name).append("]\n");
        for (const auto& l : s.lines) {
            out.append(l.key);
            if (!l.comment)
                out.append(1, '=').append(l.value);
            out.push_back('\n');
        }
    }
    return out;
}

bool IniFile::save(const std::string& path) const
{
    return writeFileAtomic(path, text());
}

}  // namespace zub
