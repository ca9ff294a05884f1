/*
 * Splits a file's bytes into lines that each keep their own end, writes them back byte for byte,
 * and merges an editor's text into those lines. textLinesOf takes off the UTF-8 mark and collects
 * what forEachLine yields, and bytesOf joins them again. withEditedTexts matches lines from the
 * front and then from the back, copies the matched ones from `before`, and gives each changed line
 * in the middle an end taken from the line in its place or from usualEnd.
 */
#include "textlines.h"

#include <algorithm>
#include <map>

namespace zub {

TextLines textLinesOf(std::string_view bytes)
{
    TextLines out;
    if (bytes.starts_with(kUtf8Mark)) {
        out.mark = std::string(kUtf8Mark);
        bytes.remove_prefix(kUtf8Mark.size());
    }
    forEachLine(bytes, [&out](std::string_view text, std::string_view end) {
        out.lines.push_back(TextLine{std::string(text), std::string(end)});
    });
    return out;
}

std::string bytesOf(const TextLines& lines)
{
    std::string out = lines.mark;
    for (const TextLine& l : lines.lines)
        out.append(l.text).append(l.end);
    return out;
}

std::string usualEnd(const TextLines& lines, std::string_view none)
{
    // The map keeps ends in byte order and only a larger count replaces the choice, so a tie goes
    // to the first in that order: two "\n" and two "\r\n" give "\n".
    std::map<std::string, int> ends;
    for (const TextLine& l : lines.lines)
        if (!l.end.empty())
            ++ends[l.end];
    std::string usual(none);
    int most = 0;
    for (const auto& [end, count] : ends)
        if (count > most)
            usual = end, most = count;
    return usual;
}

TextLines withEditedTexts(const TextLines& before, std::string_view edited, std::string_view none)
{
    std::vector<TextLine> now;
    forEachLine(edited, [&now](std::string_view text, std::string_view end) {
        now.push_back(TextLine{std::string(text), std::string(end)});
    });
    const std::vector<TextLine>& old = before.lines;
    // A line stands as it stood when its text is the same and it ends, or does not,
    // as it did: counted from the front, then from the back of what is left.
    const auto same = [](const TextLine& a, const TextLine& b) {
        return a.text == b.text && a.end.empty() == b.end.empty();
    };
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t front = 0;
    while (front < shorter && same(old[front], now[front]))
        ++front;
    std::size_t back = 0;
    // The back count stops at `shorter - front`, so the front and back runs never claim the same
    // line in either vector: old {a, b, c} and now {a, c} give front 1 and back 1, which keeps
    // old's a and c.
    while (back < shorter - front && same(old[old.size() - 1 - back], now[now.size() - 1 - back]))
        ++back;
    const std::string usual = usualEnd(before, none);
    TextLines out;
    out.mark = before.mark;
    out.lines.reserve(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i < front) {
            out.lines.push_back(old[i]);
        } else if (i >= now.size() - back) {
            // The i-th line of `now` counted from its end is the line the same distance from the
            // end of `old`.
            out.lines.push_back(old[old.size() - (now.size() - i)]);
        } else {
            // A changed line ends as the line in its place did, an added one as most do.
            std::string end;
            // Only the edited text's last line can lack an end, and it stays without one.
            if (!now[i].end.empty()) {
                const std::size_t inPlace = i;
                // The old line at the same index lends its end only if it lies in old's changed
                // middle and has an end; otherwise the usual end is used.
                end = inPlace < old.size() - back && !old[inPlace].end.empty() ? old[inPlace].end : usual;
            }
            out.lines.push_back(TextLine{std::move(now[i].text), std::move(end)});
        }
    }
    return out;
}

std::string withLineEnds(std::string_view bytes, std::string_view end)
{
    std::string out;
    out.reserve(bytes.size());
    forEachLine(bytes, [&](std::string_view text, std::string_view lineEnd) {
        out.append(text);
        // A last line without an end gets none, so the text's end is kept as it was.
        if (!lineEnd.empty())
            out.append(end);
    });
    return out;
}

}  // namespace zub
