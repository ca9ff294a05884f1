// The simple file's writer of a handed file: the caller's text with what the program
// changed put in, every other byte as it was.
#include "simplefile.h"

#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zub::simplefile {

// ------------------------------------------------------------------ write-back

namespace {

/// The caller's text as lines, edited in place: each line keeps its own end (CR LF, LF
/// or a CR alone), and a byte order mark before the first line stays where it is.
class Lines {
public:
    explicit Lines(std::string_view text)
    {
        TextLines read = textLinesOf(text);
        mark_ = read.mark;
        std::map<std::string, int> ends;
        for (const TextLine& l : read.lines)
            if (!l.end.empty())
                ++ends[l.end];
        lines_ = std::move(read.lines);
        // A line that the file did not have ends as most of its lines do.
        usual_ = "\n";
        int most = 0;
        for (const auto& [end, count] : ends)
            if (count > most)
                usual_ = end, most = count;
    }

    std::string text() const
    {
        std::string out = mark_;
        for (const Line& l : lines_)
            out += l.text + l.end;
        return out;
    }

    bool hasSection(std::string_view name) const { return sectionLine(name) != npos; }

    /// The value of `key` in `section` up to "!" (none when missing).
    std::optional<std::string> raw(std::string_view section, std::string_view key) const
    {
        const std::size_t at = keyLine(section, key);
        if (at == npos)
            return std::nullopt;
        const std::string& l = lines_[at].text;
        std::string v = l.substr(l.find('=') + 1);
        return std::string(trim(std::string_view(v).substr(0, v.find('!'))));
    }

    /// Sets the value of `key`, keeping the key's spelling, the blanks and the "!" comment
    /// of its line; a missing key is added at the end of its section.
    void set(std::string_view section, std::string_view key, std::string_view value)
    {
        const std::size_t at = keyLine(section, key);
        if (at != npos) {
            std::string& l = lines_[at].text;
            const std::size_t eq = l.find('=');
            std::size_t start = eq + 1;
            while (start < l.size() && (l[start] == ' ' || l[start] == '\t'))
                ++start;
            std::size_t bang = l.find('!', start);
            std::size_t end = bang == std::string::npos ? l.size() : bang;
            while (end > start && (l[end - 1] == ' ' || l[end - 1] == '\t'))
                --end;
            // Keep the comment's column where the line had one.
            std::string tail = bang == std::string::npos ? std::string() : l.substr(end);
            l = l.substr(0, start) + std::string(value) + tail;
            return;
        }
        std::size_t s = sectionLine(section);
        if (s == npos) {
            append(SectionLine(section));
            s = lines_.size() - 1;
        }
        insertAfter(lastLineOf(s), ValueLine(key, value));
    }

    /// A new, empty section at the end.
    void addSection(std::string_view name)
    {
        if (!hasSection(name))
            append(SectionLine(name));
    }

    /// A new section holding the keys and comments of `from`.
    void copySection(std::string_view from, std::string_view name)
    {
        const std::size_t s = sectionLine(from);
        append(SectionLine(name));
        if (s == npos)
            return;
        const std::size_t last = lastLineOf(s);
        for (std::size_t i = s + 1; i <= last; ++i)
            append(lines_[i].text);
    }

private:
    static constexpr std::size_t npos = std::string::npos;

    using Line = TextLine;  //!< its end "" for a last line without one

    /// A line after line `at`, ending as that line does (the file's last line, which had
    /// no end, is given the usual one, and the new line takes its place as the last).
    void insertAfter(std::size_t at, std::string text)
    {
        std::string end = lines_[at].end;
        if (end.empty())
            lines_[at].end = usual_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{std::move(text), std::move(end)});
    }

    /// A line at the end of the text.
    void append(std::string text)
    {
        if (lines_.empty())
            lines_.push_back({std::move(text), usual_});
        else
            insertAfter(lines_.size() - 1, std::move(text));
    }

    static std::optional<std::string_view> headerName(std::string_view line)
    {
        line = trim(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            return trim(line.substr(1, line.size() - 2));
        return std::nullopt;
    }

    std::size_t sectionLine(std::string_view name) const
    {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (const auto h = headerName(lines_[i].text); h && equalsNoCase(*h, trim(name)))
                return i;
        return npos;
    }

    /// The last line of the section that starts at `s` that is not blank.
    std::size_t lastLineOf(std::size_t s) const
    {
        std::size_t last = s;
        for (std::size_t i = s + 1; i < lines_.size() && !headerName(lines_[i].text); ++i)
            if (!trim(lines_[i].text).empty())
                last = i;
        return last;
    }

    std::size_t keyLine(std::string_view section, std::string_view key) const
    {
        const std::size_t s = sectionLine(section);
        if (s == npos)
            return npos;
        for (std::size_t i = s + 1; i < lines_.size() && !headerName(lines_[i].text); ++i) {
            const std::string_view l = lines_[i].text;
            if (trim(l).starts_with(";"))
                continue;
            const auto eq = l.find('=');
            if (eq != std::string_view::npos && equalsNoCase(trim(l.substr(0, eq)), key))
                return i;
        }
        return npos;
    }

    std::string mark_;  //!< a byte order mark before the first line
    std::vector<Line> lines_;
    std::string usual_;  //!< the line end of most lines
};

/// The text of an entry as the program wrote it, or its value where the file it comes
/// from left the key to its default.
std::string writtenText(const Entry& e)
{
    if (e.given)
        return e.text;
    if (e.spec && (e.spec->kind == Kind::Text || e.spec->kind == Kind::List || e.spec->kind == Kind::Reference))
        return e.value;
    return formatShortest(e.number + 0.0);
}

bool isReference(const Entry& e)
{
    return (e.spec && e.spec->kind == Kind::Reference) || (!e.spec && e.item == 0);
}

/// A value the joint changed between two files the program wrote, as the library reads
/// them (a key left to its default reads as the default).
bool changed(const Entry& before, const Entry& after)
{
    if (!after.writable)
        return false;
    if (isReference(after))
        return before.value.empty() != after.value.empty();
    if (after.spec && (after.spec->kind == Kind::Text || after.spec->kind == Kind::List))
        return before.value != after.value;
    return std::abs(before.number - after.number) > 1e-12 * std::max(1.0, std::abs(after.number));
}

class Applier {
public:
    Applier(std::string_view text, const View& handed, const View& after) : lines_(text), handed_(handed), after_(after)
    {
        for (const auto& [node, section] : handed.nodes)
            nodes_[node] = section;
        for (const auto& [node, section] : handed.nodes)
            ++sharers_[upper(section)];
    }

    void apply(const std::vector<const Entry*>& changes)
    {
        // A section several parts share is copied for the parts whose changes are their
        // own (one copy for the parts that change alike).
        using Values = std::map<std::string, std::string>;
        std::map<std::string, Values> byNode;  // node -> key -> value
        for (const Entry* e : changes)
            byNode[e->node][e->key + "#" + std::to_string(e->item)] = writtenText(*e);
        std::map<std::string, std::map<Values, std::vector<std::string>>> groups;  // section -> values -> nodes
        for (const auto& [node, values] : byNode) {
            const auto at = nodes_.find(node);
            if (at != nodes_.end() && sharers_[upper(at->second)] >= 2)
                groups[upper(at->second)][values].push_back(node);
        }
        for (const auto& [section, byValues] : groups) {
            if (byValues.size() == 1 && static_cast<int>(byValues.begin()->second.size()) == sharers_[section])
                continue;  // every part of it changes alike
            for (const auto& [values, group] : byValues)
                copyFor(group);
        }
        for (const Entry* e : changes) {
            // A reference names the section that holds its part in the handed file.
            if (isReference(*e) && !e->value.empty())
                sectionFor(targetNode(*e));
            else
                set(*e, writtenText(*e));
        }
    }

    std::string text() const { return lines_.text(); }

private:
    static std::string upper(std::string_view s) { return toUpperAscii(trim(s)); }

    /// The part that a reference entry names.
    static std::string targetNode(const Entry& e)
    {
        if (e.spec)
            return e.path;  // a reference key: the part's path is its own
        if (e.node == "Joints")
            return "J" + e.key;
        if (e.key == "SupportingMember")
            return e.node + "/M0";
        if (e.key == "SupportedMember")
            return e.node + "/M1";
        return e.node + "/E" + e.key;
    }

    /// The path of the entry that names the part at `node`.
    static std::string referencePath(const std::string& node)
    {
        const auto slash = node.rfind('/');
        const std::string parent = slash == std::string::npos ? std::string() : node.substr(0, slash);
        const std::string last = node.substr(slash == std::string::npos ? 0 : slash + 1);
        if (parent.empty())  // a joint "J1"
            return "Joints/" + last.substr(1) + "#0";
        if (last == "M0")
            return parent + "/SupportingMember#0";
        if (last == "M1")
            return parent + "/SupportedMember#0";
        if (last.size() > 1 && last[0] == 'E' && std::isdigit(static_cast<unsigned char>(last[1])))
            return parent + "/" + last.substr(1) + "#0";
        return node;  // a reference key: its path is the part's
    }

    std::string freshName(std::string name)
    {
        if (name.empty())
            name = "Zub";
        std::string candidate = name;
        for (int i = 2; lines_.hasSection(candidate); ++i)
            candidate = name + "_" + std::to_string(i);
        return candidate;
    }

    /// One copy of the section the parts at `group` share, named by them all.
    void copyFor(const std::vector<std::string>& group)
    {
        const std::string& first = group.front();
        const std::string shared = nodes_[first];
        const std::string name = freshName(after_.sectionOf(first).empty() ? shared : after_.sectionOf(first));
        lines_.copySection(shared, name);
        for (const std::string& node : group) {
            nodes_[node] = name;
            pointAt(node, name);
        }
    }

    /// The section of the part at `node`, made (and named by its parent) when the
    /// handed file has none.
    std::string sectionFor(const std::string& node)
    {
        if (const auto at = nodes_.find(node); at != nodes_.end())
            return at->second;
        const std::string name = freshName(after_.sectionOf(node));
        lines_.addSection(name);
        nodes_[node] = name;
        pointAt(node, name);
        return name;
    }

    void pointAt(const std::string& node, const std::string& name)
    {
        const std::string ref = referencePath(node);
        const Entry* e = after_.find(ref);
        if (!e)
            e = handed_.find(ref);
        if (!e)
            return;
        set(*e, name);
    }

    void set(const Entry& e, const std::string& value)
    {
        const std::string section = e.node == "Settings" || e.node == "Project" || e.node == "Joints" || e.node == "Forces"
                                        ? e.node
                                        : sectionFor(e.node);
        // The key as the handed file spells it.
        const Entry* mine = handed_.find(e.path);
        const std::string key = mine && mine->given ? mine->key : e.key;
        if (e.item < 0) {
            lines_.set(section, key, value);
            return;
        }
        std::string current = lines_.raw(section, key).value_or("");
        std::vector<std::string> items;
        for (std::string_view item : splitItems(current, ','))
            items.emplace_back(item);
        if (current.empty())
            items.clear();
        while (items.size() <= static_cast<std::size_t>(e.item))
            items.emplace_back(items.empty() ? "" : "0");
        items[static_cast<std::size_t>(e.item)] = value;
        std::string joined;
        for (std::size_t i = 0; i < items.size(); ++i)
            joined += (i ? "," : "") + items[i];
        lines_.set(section, key, joined);
    }

    Lines lines_;
    const View& handed_;
    const View& after_;
    std::map<std::string, std::string> nodes_;
    std::map<std::string, int> sharers_;
};

}  // namespace

std::string SectionLine(std::string_view name) { return "[" + std::string(name) + "]"; }

std::string ValueLine(std::string_view key, std::string_view value) { return std::string(key) + "=" + std::string(value); }

std::string CommentedLine(std::string_view key, std::string_view value, std::string_view comment)
{
    std::string line = ValueLine(key, value);
    line.append(line.size() < 12 ? 12 - line.size() : 1, ' ');
    return line.append(" ! ").append(comment);
}

bool IsElementPosition(const Entry& e)
{
    // Items 2 to 4 of a numbered line of a joint's section; [Joints] lists joints.
    return !e.spec && e.item >= 2 && e.node != "Joints" && !e.key.empty() &&
           std::all_of(e.key.begin(), e.key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<const Entry*> Changes(const View& handed, const View& before, const View& after,
                                  const std::vector<std::string>& callersOwn)
{
    std::vector<const Entry*> changes;
    for (const Entry& a : after.entries) {
        if (!a.writable || std::find(callersOwn.begin(), callersOwn.end(), a.path) != callersOwn.end())
            continue;
        const Entry* h = handed.find(a.path);
        const bool handedGives = h && h->given;
        // The program's own keys go back only where the caller's file holds them.
        if (a.spec && !a.spec->library && !handedGives)
            continue;
        const Entry* b = before.find(a.path);
        if (!(b ? changed(*b, a) : a.given))
            continue;
        // A text the program makes of a part's values follows them only where the caller
        // wrote it as the program makes it: a caption of the caller's own is no value
        // the user changed.
        if (a.spec && a.spec->derived && !(handedGives && b && h->value == b->value))
            continue;
        changes.push_back(&a);
    }
    return changes;
}

std::string WithValues(std::string_view handedText, const View& handed, const View& from,
                       const std::vector<const Entry*>& values)
{
    Applier applier(handedText, handed, from);
    applier.apply(values);
    return applier.text();
}

std::string ApplyChanges(std::string_view handedText, const View& handed, const View& before, const View& after,
                         const std::vector<std::string>& callersOwn)
{
    const std::vector<const Entry*> changes = Changes(handed, before, after, callersOwn);
    if (changes.empty())
        return std::string(handedText);
    Applier applier(handedText, handed, after);
    applier.apply(changes);
    // A key the caller left to a default that another key gives (the opposite notch's
    // l_Op of its l) would follow that key's change: what the program showed is written.
    // Only such a default that the changes put in moved: a value the caller gave, or
    // changed itself meanwhile, is the caller's.
    const int joints = static_cast<int>(handed.jointNames.size());  // the joints the handed view read
    std::vector<const Entry*> shown;
    const View applied = ViewOf(applier.text(), joints);
    for (const Difference& d : Differences(applied, after)) {
        if (!d.handed || !d.mine || !d.mine->writable)
            continue;
        const Entry* was = handed.find(d.mine->path);
        if (was && (was->given || (was->number == d.handed->number && was->value == d.handed->value)))
            continue;
        shown.push_back(d.mine);
    }
    if (!shown.empty())
        applier.apply(shown);
    return applier.text();
}

std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    Lines lines(text);
    lines.set(section, key, value);
    return lines.text();
}
}  // namespace zub::simplefile
