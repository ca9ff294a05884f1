// The file another program handed over, and the keys of it that go back with the joint.
#include "handedfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <map>
#include <set>
#include <vector>

void THandedFile::HandOver(const std::string& path)
{
    path_ = path;
    text_.clear();
    whyKept_.clear();
    takenAs_.clear();
    if (!zub::readFileBytes(path, text_))
        text_.clear();
    taken_ = false;
}

void THandedFile::Clear()
{
    path_.clear();
    text_.clear();
    whyKept_.clear();
    takenAs_.clear();
    taken_ = false;
}

THandedFile& HandedFile()
{
    static THandedFile file;
    return file;
}

namespace {

std::string upper(std::string_view name) { return zub::toUpperAscii(zub::trim(name)); }

/// The comma-separated items of a value, trimmed.
std::vector<std::string> items(std::string_view value)
{
    std::vector<std::string> out;
    for (std::string_view item : zub::splitItems(value, ','))
        out.emplace_back(zub::trim(item));
    return out;
}

/// The section that a value names: its first item, when the file holds a section of
/// that name.
std::string namedSection(const zub::IniFile& ini, std::string_view value)
{
    std::string name = items(value).front();
    return !name.empty() && ini.hasSection(name) ? name : std::string();
}

bool isNumber(std::string_view key)
{
    return !key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The library's own sections: every other section is reached through them.
constexpr const char* kFixedSections[] = {"Settings", "Project", "Joints", "Forces"};

/// Sections of `handed` paired with those of `written` that stand for the same part.
struct TPairing {
    std::map<std::string, std::string> toWritten;  // handed (upper case) -> written
    std::set<std::string> reached;                 // handed sections that keys name (upper case)
};

TPairing pairSections(const zub::IniFile& written, const zub::IniFile& handed)
{
    TPairing p;
    std::vector<std::pair<std::string, std::string>> queue;
    for (const char* s : kFixedSections)
        if (handed.hasSection(s)) {
            p.reached.insert(upper(s));
            if (written.hasSection(s)) {
                p.toWritten[upper(s)] = s;
                queue.emplace_back(s, s);
            }
        }
    // The sections reached through keys, paired where the written section names the
    // same kind of part under the same key.
    std::set<std::string> changedConnection;  // handed joint sections of another connection
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto [h, w] = queue[i];
        for (const std::string& key : handed.keys(h)) {
            const std::string value = handed.readString(h, key);
            const std::string target = namedSection(handed, value);
            if (target.empty() || p.toWritten.count(upper(target)))
                continue;
            p.reached.insert(upper(target));
            const auto mine = written.value(w, key);
            if (!mine)
                continue;
            const std::string own = namedSection(written, *mine);
            if (own.empty())
                continue;
            const std::vector<std::string> theirs = items(value), ours = items(*mine);
            if (upper(h) == "JOINTS") {
                // A joint entry: name, configuration, connection.
                if ((theirs.size() > 2 ? theirs[2] : "") != (ours.size() > 2 ? ours[2] : ""))
                    changedConnection.insert(upper(target));
            } else if (isNumber(key)) {
                // A connecting element: the same type in a joint of the same connection.
                if (changedConnection.count(upper(h)) ||
                    (theirs.size() > 1 ? theirs[1] : "") != (ours.size() > 1 ? ours[1] : ""))
                    continue;
            }
            p.toWritten[upper(target)] = own;
            queue.emplace_back(target, own);
        }
    }
    // Everything that the reached sections name is part of the caller's joint too.
    std::vector<std::string> walk(p.reached.begin(), p.reached.end());
    for (std::size_t i = 0; i < walk.size(); ++i)
        for (const std::string& key : handed.keys(walk[i])) {
            const std::string target = namedSection(handed, handed.readString(walk[i], key));
            if (!target.empty() && p.reached.insert(upper(target)).second)
                walk.push_back(upper(target));
        }
    return p;
}

}  // namespace

std::string KeepHandedKeys(std::string_view written, std::string_view handed)
{
    zub::IniFile mine, theirs;
    mine.parse(written);
    theirs.parse(handed);
    const TPairing p = pairSections(mine, theirs);

    // The lines to add, by written section (upper case).
    std::map<std::string, std::vector<std::string>> added;
    for (const auto& [h, w] : p.toWritten)
        for (const std::string& key : theirs.keys(h)) {
            if (mine.hasKey(w, key))
                continue;
            const std::string value = theirs.readString(h, key);
            if (!namedSection(theirs, value).empty())
                continue;
            added[upper(w)].push_back(key + "=" + value);
        }
    // Sections that no key of the joint reaches, whole.
    std::vector<std::string> whole;
    for (const std::string& s : theirs.sections()) {
        if (p.reached.count(upper(s)) || mine.hasSection(s))
            continue;
        whole.push_back("");
        whole.push_back("[" + s + "]");
        for (const std::string& key : theirs.keys(s))
            whole.push_back(key + "=" + theirs.readString(s, key));
    }

    const std::string eol = written.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::vector<std::string> lines = zub::splitLines(written);
    // Where each section's lines end: after its last line that is not blank, in the
    // first place the section stands.
    std::map<std::string, std::size_t> endOf;
    std::string current;
    std::set<std::string> seen;
    bool first = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = zub::trim(lines[i]);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = upper(line.substr(1, line.size() - 2));
            first = seen.insert(current).second;
            if (first)
                endOf[current] = i + 1;
        } else if (!line.empty() && first) {
            endOf[current] = i + 1;
        }
    }
    std::string out;
    out.reserve(written.size() + handed.size());
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        for (const auto& [section, at] : endOf)
            if (at == i && added.count(section))
                for (const std::string& l : added.at(section))
                    out += l + eol;
        if (i < lines.size())
            out += lines[i] + eol;
    }
    for (const std::string& l : whole)
        out += l + eol;
    return out;
}
