#include "ini.h"

#include "files.h"
#include "numtext.h"

#include <algorithm>

namespace zub {

bool IniFile::load(const std::string& path)
{
    header_.clear();
    sections_.clear();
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
    Section* current = nullptr;
    for (const std::string& raw : splitLines(text)) {
        const std::string_view line = trim(raw);
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            const std::string name(trim(line.substr(1, close == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : close - 1)));
            current = findSection(name);
            if (!current) {
                sections_.push_back(Section{name, {}});
                current = &sections_.back();
            }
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
                current->lines.push_back(Line{true, std::string(line), {}, {}});
            continue;
        }
        // The raw line keeps blanks after the value; only its line end is gone.
        std::string_view rawValue = std::string_view(raw).substr(raw.find('=') + 1);
        rawValue.remove_prefix(std::min(rawValue.find_first_not_of(" \t"), rawValue.size()));
        current->lines.push_back(Line{false, std::string(trim(line.substr(0, eq))),
                                      std::string(trim(line.substr(eq + 1))), std::string(rawValue)});
    }
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    for (auto& s : sections_)
        if (equalsNoCase(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    for (const auto& s : sections_)
        if (equalsNoCase(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Line* IniFile::findKey(const Section& s, std::string_view key) const
{
    for (const auto& l : s.lines)
        if (!l.comment && equalsNoCase(l.key, key))
            return &l;
    return nullptr;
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

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

std::string IniFile::readTextKeepingTrailingBlanks(std::string_view section, std::string_view key,
                                                   std::string_view fallback) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, key) : nullptr;
    return l ? l->untrimmedTail : std::string(fallback);
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const
{
    auto v = value(section, key);
    if (!v)
        return fallback;
    return parseReal(*v).value_or(fallback);
}

long long IniFile::readInteger(std::string_view section, std::string_view key,
                               long long fallback) const
{
    auto v = value(section, key);
    if (!v)
        return fallback;
    return parseInteger(*v).value_or(fallback);
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> names;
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
    for (const auto& l : s->lines) {
        if (l.comment)
            continue;
        bool seen = false;
        for (const auto& n : names)
            seen = seen || equalsNoCase(n, l.key);
        if (!seen)
            names.push_back(l.key);
    }
    return names;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{std::string(section), {}});
        s = &sections_.back();
    }
    for (auto& l : s->lines)
        if (!l.comment && equalsNoCase(l.key, key)) {
            l.value = std::string(value);
            l.untrimmedTail = l.value;
            return;
        }
    s->lines.push_back(Line{false, std::string(key), std::string(value), std::string(value)});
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
    if (!s)
        return;
    std::erase_if(s->lines, [&](const Line& l) { return !l.comment && equalsNoCase(l.key, key); });
}

void IniFile::eraseSection(std::string_view section)
{
    std::erase_if(sections_, [&](const Section& s) { return equalsNoCase(s.name, section); });
}

std::string IniFile::text() const
{
    std::string out;
    for (const auto& h : header_)
        out += h + "\n";
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& l : s.lines)
            out += l.comment ? l.key + "\n" : l.key + "=" + l.value + "\n";
    }
    return out;
}

bool IniFile::save(const std::string& path) const
{
    return writeFileAtomic(path, text());
}

}  // namespace zub
