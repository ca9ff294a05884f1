// The table of stiffness coefficients of columns connected on their weak axis.
#include "weakaxistable.h"

#include "momentfile.h"
#include "numtext.h"
#include "fileread.h"

#include <algorithm>
#include <vector>

namespace zub::weakaxis {

namespace {

// A field that fails to parse is empty here, and callers treat that as a bad line.
struct TableLine {
    std::optional<int> number;
    std::optional<double> k1, k2;
};

/// A line's fields; nothing for a blank line or a comment.
std::optional<TableLine> tableLine(const std::string& line)
{
    // The empty line also yields npos, so front() is never reached on it; a comment needs its ';'
    // in the first column.
    if (line.find_first_not_of(' ') == std::string::npos || line.front() == ';')
        return std::nullopt;
    std::string l = line;
    // Padding to 25 lets the fixed columns 0-2, 4-13 and 15-24 be cut from a short line, and the
    // padded spaces read as blank fields.
    l.resize(std::max<std::size_t>(l.size(), 25), ' ');
    return TableLine{jointNumber(std::string_view(l).substr(0, 3)),
                     momentfile::numberField(std::string_view(l).substr(4, 10)),
                     momentfile::numberField(std::string_view(l).substr(15, 10))};
}

}  // namespace

// Spaces and NULs are dropped anywhere in the three columns, so " 1 2" reads as 12; an all-blank
// field is joint 0.
std::optional<int> jointNumber(std::string_view id3)
{
    std::string digits;
    for (char c : id3)
        if (c != ' ' && c != '\0')
            digits += c;
    if (digits.empty())
        return 0;
    const auto v = parseInteger(digits);
    if (!v)
        return std::nullopt;
    return static_cast<int>(*v);
}

WeakAxisLookup lookUpWeakAxisStiffness(const std::string& tableText, int joint)
{
    WeakAxisLookup r;
    const auto lines = splitLines(tableText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto t = tableLine(lines[i]);
        if (!t)
            continue;  // blank lines and comments
        // Reading stops at the first bad line even if the joint stands further down; badLine
        // counts from 1.
        if (!t->number || !t->k1 || !t->k2) {
            r.badLine = static_cast<int>(i + 1);
            return r;
        }
        // The first line with the joint's number wins; later duplicates are never seen.
        if (*t->number == joint) {
            r.found = true;
            r.k1 = *t->k1;
            r.k2 = *t->k2;
            return r;
        }
    }
    return r;
}

std::string jointNumbersHeld(const std::string& tableText)
{
    std::string held;
    for (const std::string& line : splitLines(tableText)) {
        const auto t = tableLine(line);
        if (!t)
            continue;
        // Numbers are listed up to the first bad line, as lookUpWeakAxisStiffness would reach
        // them, duplicates included; "-" stands for none.
        if (!t->number || !t->k1 || !t->k2)
            break;
        held += (held.empty() ? "" : ", ") + std::to_string(*t->number);
    }
    return held.empty() ? "-" : held;
}

}  // namespace zub::weakaxis
