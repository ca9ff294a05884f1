/*
 * Holds an INI text in one string and keeps every section's lines as spans (offset and length)
 * into it, so that parsing copies no keys or values; only section names and the lines before the
 * first section are held as strings of their own. Look-ups match names without regard to case,
 * comparing a hash before the text. Setting a value overwrites it in place when it fits, else
 * appends it to the end of the text; the bytes left behind are counted in `unused_` and dropped by
 * `compact` once they are both many and most of the text. `text` rebuilds the file from the
 * sections and lines, and `save` writes that.
 */
#include "ini.h"

#include "files.h"
#include "regularfile.h"
#include "numtext.h"
#include "textlines.h"

#include <algorithm>

namespace zub {

namespace {

// Position of the first entry named `name`, or -1. `nameOf` gives an entry's name, or
// nothing for one that is not found by name (a comment line); the hashes are compared
// first.
template <class Entry, class NameOf>
std::ptrdiff_t findIn(const std::vector<Entry>& entries, std::string_view name, std::uint32_t hash,
                      const NameOf& nameOf)
{
    // Linear scan that returns the first match, so with a key written twice every reader sees the
    // first line's value. A comment line has hash 0, but `nameOf` gives it no name, so it never
    // matches even a key whose hash is 0.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        if (e.hash != hash)
            return false;
        const std::optional<std::string_view> n = nameOf(e);
        return n && equalsNoCase(*n, name);
    });
    return found == entries.end() ? -1 : found - entries.begin();
}

// Whether `part` lies inside `whole` (and so moves or changes with it).
bool inside(std::string_view part, const std::string& whole)
{
    const auto p = reinterpret_cast<std::uintptr_t>(part.data());
    const auto w = reinterpret_cast<std::uintptr_t>(whole.data());
    // An empty view counts as outside, so an empty value never forces a copy.
    return !part.empty() && p >= w && p < w + whole.size();
}

// The name a section is found by.
std::optional<std::string_view> sectionName(const auto& section)
{
    return std::string_view(section.name);
}

// The name a line of `text` is found by: its key, none for a comment.
auto keyNames(const std::string& text)
{
    // Captures `text` by reference: the lambda must not outlive the string, and each call reads
    // the spans against its current contents.
    return [&text](const auto& line) -> std::optional<std::string_view> {
        if (line.comment)
            return std::nullopt;
        return std::string_view(text.data() + line.key.at, line.key.size);
    };
}

}  // namespace

void IniFile::clear()
{
    // Also resets `lastSet_`, because its index would otherwise name a section that no longer
    // exists; `lastFound_` is left as it is, since `sectionAt` checks the name at that index
    // before using it.
    header_.clear();
    sections_.clear();
    lastSet_ = NoSection;
    text_.clear();
    unused_ = 0;
}

bool IniFile::load(const std::string& path)
{
    clear();
    // On a failed read the file stays empty (no sections, no header) rather than half-filled.
    if (!readFileBytes(path, text_)) {
        text_.clear();
        return false;
    }
    parseOwnText();
    return true;
}

FileRead loadIniFile(IniFile& ini, const std::string& path)
{
    std::string text;
    // The text is parsed whatever the read left in it, and the read's result goes back to the
    // caller to judge.
    const FileRead result = readRegularFile(path, kIniFileLimit, text);
    ini.parse(text);
    return result;
}

void IniFile::parse(std::string_view text)
{
    // `clear` empties `text_`, which would destroy a view into it, so such text is copied out
    // first and parsed from the copy.
    if (inside(text, text_)) {
        parse(std::string(text));
        return;
    }
    clear();
    text_.assign(text);
    parseOwnText();
}

void IniFile::parseOwnText()
{
    // Keys, values and comments stay where they stand in the text; lines refer to them.
    const std::string_view text(text_);
    const auto span = [&](std::string_view part) {
        // An empty part gets the default span rather than its offset, so it depends on no position
        // in the text.
        return part.empty() ? Span{} : Span{static_cast<std::size_t>(part.data() - text.data()), part.size()};
    };
    // A line holds no line end: its blanks are spaces and tabs.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto trimStart = [&](std::string_view t) {
        while (!t.empty() && blank(t.front()))
            t.remove_prefix(1);
        return t;
    };
    const auto trimEnd = [&](std::string_view t) {
        while (!t.empty() && blank(t.back()))
            t.remove_suffix(1);
        return t;
    };
    Section* current = nullptr;
    // Lines end as in every text file of the program (CR LF, LF or a CR alone); the last
    // one need not end.
    forEachLine(text, [&](std::string_view raw, std::string_view) {
        // Trailing blanks are trimmed here for parsing only; `raw` is kept so that the tail of a
        // value can still reach the end of the line.
        const std::string_view line = trimEnd(trimStart(raw));
        if (line.empty())
            return;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // Without a closing bracket the name runs to the end of the line; for "[Plate]" the
            // substring starts at 1 and has length close − 1 = 5.
            const std::string_view name =
                trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            current = findSection(name);
            // A section heading seen a second time reuses the first section, so its lines are
            // merged into it and every section name stays unique.
            if (!current)
                current = &addSection(name, noCaseHash(name));
            return;
        }
        if (!current) {
            // Lines before the first section are kept whole, as their own strings, comments and
            // key lines alike.
            header_.emplace_back(line);
            return;
        }
        // A line is a comment when it starts with ';' or has no '='; the whole trimmed line
        // becomes its key span, with hash 0.
        const auto eq = line.front() == ';' ? std::string_view::npos : line.find('=');
        if (eq == std::string_view::npos) {
            pushLine(*current, Line{0, true, span(line), {}, {}});
            return;
        }
        const std::string_view key = trimEnd(line.substr(0, eq));
        const std::string_view value = trimStart(line.substr(eq + 1));
        // The value as written keeps the blanks after it that the line has.
        const std::string_view tail = value.empty() ? value : raw.substr(static_cast<std::size_t>(value.data() - raw.data()));
        pushLine(*current, Line{noCaseHash(key), false, span(key), span(value), span(tail)});
    });
}

IniFile::Section& IniFile::addSection(std::string_view name, std::uint32_t hash)
{
    // Growth is made explicit: room for 16 sections first, then double the count. A reallocation
    // moves every section, so a held `Section*` (such as `current` while parsing) is only safe
    // because it is taken again after each add.
    if (sections_.capacity() == sections_.size())
        sections_.reserve(std::max<std::size_t>(16, sections_.size() * 2));
    sections_.push_back(Section{hash, std::string(name), {}});
    return sections_.back();
}

void IniFile::pushLine(Section& s, const Line& line)
{
    s.lines.push_back(line);
}

IniFile::Span IniFile::keep(std::string_view text)
{
    // Appending may reallocate `text_` while it is being read from, so text that lies inside it is
    // copied first.
    if (inside(text, text_)) {
        const std::string copy(text);
        return keep(copy);
    }
    const Span s{text_.size(), text.size()};
    text_.append(text);
    return s;
}

void IniFile::dropped(const Line& l)
{
    // Only key and value spans are counted; a separate tail is not.
    unused_ += l.key.size + l.value.size;
}

std::ptrdiff_t IniFile::sectionAt(std::string_view name) const
{
    // No two sections share a name, whatever its case: one spelled exactly so is the one.
    const std::size_t last = lastFound_.at.load(std::memory_order_relaxed);
    // The remembered index is used only on an exact spelling match; any other case falls through
    // to the full search. The relaxed atomic lets const look-ups update this cache.
    if (last < sections_.size() && sections_[last].name == name)
        return static_cast<std::ptrdiff_t>(last);
    const auto at = findIn(sections_, name, noCaseHash(name), sectionName<Section>);
    if (at >= 0)
        lastFound_.at.store(static_cast<std::size_t>(at), std::memory_order_relaxed);
    return at;
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    const auto at = sectionAt(name);
    return at < 0 ? nullptr : &sections_[static_cast<std::size_t>(at)];
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    const auto at = sectionAt(name);
    return at < 0 ? nullptr : &sections_[static_cast<std::size_t>(at)];
}

const IniFile::Line* IniFile::findKey(const Section& s, std::string_view key) const
{
    const auto at = findIn(s.lines, key, noCaseHash(key), keyNames(text_));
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
    // The view from `find` points into `text_`; a later set, compact or parse may reallocate or
    // replace that text, so `value` returns a copy.
    const auto v = find(section, key);
    if (!v)
        return std::nullopt;
    return std::string(*v);
}

std::optional<std::string_view> IniFile::find(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    if (!l)
        return std::nullopt;
    return piece(l->value);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    return std::string(find(section, key).value_or(fallback));
}

std::string IniFile::readTextKeepingTrailingBlanks(std::string_view section, std::string_view key,
                                                   std::string_view fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    // The tail keeps trailing blanks as read; after a `setValue` the tail equals the value, so it
    // has none.
    return std::string(l ? piece(l->tail) : fallback);
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const
{
    const auto v = find(section, key);
    // The fallback covers both a missing key and text that does not parse as a number.
    return v ? parseReal(*v).value_or(fallback) : fallback;
}

long long IniFile::readInteger(std::string_view section, std::string_view key,
                               long long fallback) const
{
    const auto v = find(section, key);
    return v ? parseInteger(*v).value_or(fallback) : fallback;
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& s : sections_)
        names.push_back(s.name);
    return names;
}

bool IniFile::firstOfItsKey(const Section& s, std::size_t i) const
{
    const Line& l = s.lines[i];
    // A line counts as first of its key when searching for its own key finds this very index, so
    // each duplicate is counted once, at its earliest line, as spelled there.
    return !l.comment && findIn(s.lines, keyOf(l), l.hash, keyNames(text_)) == static_cast<std::ptrdiff_t>(i);
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> names;
    const Section* s = findSection(section);
    if (!s)
        return names;
    // A key is listed at its first line, as it is spelled there.
    for (std::size_t i = 0; i < s->lines.size(); ++i)
        if (firstOfItsKey(*s, i))
            names.emplace_back(keyOf(s->lines[i]));
    return names;
}

std::size_t IniFile::keyCount(std::string_view section) const
{
    const Section* s = findSection(section);
    if (!s)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < s->lines.size(); ++i)
        count += firstOfItsKey(*s, i) ? 1 : 0;
    return count;
}

IniFile::Line& IniFile::lineToSet(std::string_view section, std::string_view key)
{
    // Values are mostly set section by section: the section of the last one comes first.
    if (lastSet_ >= sections_.size() || sections_[lastSet_].name != section) {
        const std::uint32_t sectionHash = noCaseHash(section);
        const auto at = findIn(sections_, section, sectionHash, sectionName<Section>);
        if (at < 0)
            addSection(section, sectionHash);
        // A new section is pushed last, so its index is size − 1.
        lastSet_ = at < 0 ? sections_.size() - 1 : static_cast<std::size_t>(at);
    }
    Section& s = sections_[lastSet_];
    const std::uint32_t keyHash = noCaseHash(key);
    const auto line = findIn(s.lines, key, keyHash, keyNames(text_));
    if (line >= 0)
        return s.lines[static_cast<std::size_t>(line)];
    const Span k = keep(key);
    // A new key is appended to the text, and its empty value span starts just after it; any
    // non-empty value is then longer and gets appended in turn.
    pushLine(s, Line{keyHash, false, k, {k.at + k.size, 0}, {}});
    return s.lines.back();
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    setValue(section, key, {value});
}

void IniFile::setValue(std::string_view section, std::string_view key,
                       std::initializer_list<std::string_view> pieces)
{
    // A piece of this file's own text moves or changes as the value is put in: it is
    // copied first.
    std::size_t size = 0;
    bool own = false;
    for (const std::string_view p : pieces) {
        size += p.size();
        own = own || inside(p, text_);
    }
    // A piece that lies inside `text_` could be moved by the resize below or overwritten by the
    // copy, so all pieces are joined into one outside string first.
    if (own) {
        std::string copy;
        copy.reserve(size);
        for (const std::string_view p : pieces)
            copy.append(p);
        setValue(section, key, {std::string_view(copy)});
        return;
    }
    Line& l = lineToSet(section, key);
    // A value no longer than the one it replaces is written where that one stands; a
    // longer one goes after the text.
    if (size > l.value.size) {
        // Example: replacing "12.5" with "100.25" adds the old 4 bytes to `unused_` and appends 6
        // new bytes; replacing it with "8" writes in place and adds 3.
        unused_ += l.value.size;
        l.value = {text_.size(), size};
        text_.resize(text_.size() + size);  // the room once, not a call per piece
    } else {
        unused_ += l.value.size - size;
        l.value.size = size;
    }
    char* at = text_.data() + l.value.at;
    for (const std::string_view p : pieces)
        at = std::copy(p.begin(), p.end(), at);
    // The tail now equals the value, so any trailing blanks from the file are gone from this line.
    l.tail = l.value;
    // Compacting only when unused bytes pass 4096 and over half the text keeps repeated sets from
    // copying the whole text each time.
    if (unused_ > 4096 && unused_ * 2 > text_.size())
        compact();
}

void IniFile::compact()
{
    std::string kept;
    kept.reserve(text_.size() - unused_);
    const auto move = [&](Span& s) {
        const Span moved{kept.size(), s.size};
        kept.append(text_, s.at, s.size);
        s = moved;
    };
    for (auto& s : sections_)
        for (auto& l : s.lines) {
            // A tail that differs from the value is copied on its own, even where the two overlap;
            // one that equals the value is simply pointed at the moved value again.
            const bool ownTail = l.tail.at != l.value.at || l.tail.size != l.value.size;
            move(l.key);
            move(l.value);
            if (ownTail)
                move(l.tail);
            else
                l.tail = l.value;
        }
    text_ = std::move(kept);
    unused_ = 0;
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
    const std::uint32_t hash = noCaseHash(key);
    // Removes every line of that key, duplicates included, counting each line's bytes as unused.
    std::erase_if(s->lines, [&](const Line& l) {
        if (l.comment || l.hash != hash || !equalsNoCase(keyOf(l), key))
            return false;
        dropped(l);
        return true;
    });
}

void IniFile::eraseSection(std::string_view section)
{
    // Sections are held once each (a repeated one is merged when read).
    const auto at = findIn(sections_, section, noCaseHash(section), sectionName<Section>);
    if (at < 0)
        return;
    for (const Line& l : sections_[static_cast<std::size_t>(at)].lines)
        dropped(l);
    sections_.erase(sections_.begin() + at);
    // Erasing shifts later indices, so the remembered section for setting is forgotten.
    lastSet_ = NoSection;
}

std::string IniFile::text() const
{
    std::size_t size = 0;
    for (const auto& h : header_)
        size += h.size() + 1;
    for (const auto& s : sections_) {
        // Counts "[" + name + "]\n" as 3 bytes, and each line as key + '=' + value + '\n' as 2
        // more than its spans.
        size += s.name.size() + 3;
        for (const auto& l : s.lines)
            size += l.key.size + l.value.size + 2;
    }
    // Written into its room in one pass (a comment line needs one byte less than counted).
    std::string out(size, '\0');
    char* o = out.data();
    const auto put = [&o](std::string_view piece) { o = std::copy(piece.begin(), piece.end(), o); };
    for (const auto& h : header_) {
        put(h);
        *o++ = '\n';
    }
    for (const auto& s : sections_) {
        *o++ = '[';
        put(s.name);
        put("]\n");
        for (const auto& l : s.lines) {
            put(keyOf(l));
            if (!l.comment) {
                *o++ = '=';
                // The value is written without its tail, so trailing blanks read from the file are
                // not saved, and every line ends with LF.
                put(piece(l.value));
            }
            *o++ = '\n';
        }
    }
    // Cuts off the byte counted for each comment line but never written.
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

bool IniFile::save(const std::string& path, Links links) const
{
    // `Links::Refuse` writes through `writeOwnFile` with `OwnFile::Durable`; any other choice goes
    // through `writeUserFile`.
    return links == Links::Refuse ? writeOwnFile(path, text(), OwnFile::Durable) : writeUserFile(path, text());
}

}  // namespace zub
