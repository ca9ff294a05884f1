// Line builders of the calculation note: see linegen.h.
#include "note/linegen.h"

#include "engine/outfiles.h"

#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zub::moment {

namespace {

int trimmedLength(std::string_view text)
{
    return static_cast<int>(trimRight(text).size());
}

/// The first k characters of the text (fewer when it is shorter; none for k < 1).
std::string_view head(std::string_view text, int k)
{
    if (k < 1)
        return {};
    return text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(k)));
}

/// The blanks a builder's text begins with.
void indent(std::string& out, int count)
{
    out.append(static_cast<size_t>(std::max(count, 0)), ' ');
}

/// A builder's text, written on `out` from `start` on, kept within a note line.
void keepWithinLine(std::string& out, std::size_t start)
{
    if (out.size() - start > static_cast<size_t>(kNoteLineMax))
        out.resize(start + static_cast<size_t>(kNoteLineMax));
}

/// Text, fill of `fill` characters, mark at column n (the rule shared by the colon of a
/// dot leader and the "=" of a symbol).
void leaderTo(std::string& s, std::string_view text, int n, char fill, char mark)
{
    const int L = trimmedLength(text);
    if (L >= n - 1) {
        s += head(text, n - 1);
        s += mark;
    } else if (L == n - 2) {
        s += trimRight(text);
        s += ' ';
        s += mark;
    } else {
        s += trimRight(text);
        s += ' ';
        s.append(static_cast<size_t>(n - L - 2), fill);
        s += mark;
    }
}

void leaderWithText(std::string& s, std::string_view text1, std::string_view text2, int n)
{
    const int L1 = trimmedLength(text1);
    const int L2 = trimmedLength(text2);
    const int S = L1 + L2;
    if (L2 > n - 2) {
        // No room for the label at all: the reference alone, its first character given up.
        s += trimRight(text2).substr(L2 > 0 ? 1 : 0);
        s += " :";
    } else if (S >= n - 3) {
        s += head(text1, n - L2 - 3);
        s += ' ';
        s += trimRight(text2);
        s += " :";
    } else {
        s += trimRight(text1);
        s += ' ';
        s.append(static_cast<size_t>(n - S - 4), '.');
        s += ' ';
        s += trimRight(text2);
        s += " :";
    }
}

void leftInField(std::string& s, std::string_view text, int w)
{
    const int L = trimmedLength(text);
    if (L > w) {
        s += head(text, w);
    } else {
        s += trimRight(text);
        s.append(static_cast<size_t>(w - L), ' ');
        s += kFieldEnd;
    }
}

void rightInField(std::string& s, std::string_view text, int w)
{
    const int L = trimmedLength(text);
    if (L > w) {
        s += head(text, w);
    } else {
        s.append(static_cast<size_t>(w - L), ' ');
        s += trimRight(text);
    }
}

void centredInField(std::string& s, std::string_view text, int w)
{
    const int L = trimmedLength(text);
    if (L > w) {
        s += head(text, w);
    } else {
        const int g = w - L;
        const int left = (g + 1) / 2;
        s.append(static_cast<size_t>(left), ' ');
        s += trimRight(text);
        s.append(static_cast<size_t>(g - left), ' ');
        s += kFieldEnd;
    }
}

}  // namespace

std::string_view trimRight(std::string_view text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

void NotePiece::appendTo(std::string& out) const
{
    if (rule_ == Rule::Text) {
        out.append(a_);
        return;
    }
    const std::size_t start = out.size();
    indent(out, indent_);
    switch (rule_) {
    case Rule::Leader: leaderTo(out, a_, n_, fill_, mark_); break;
    case Rule::LeaderWithText: leaderWithText(out, a_, b_, n_); break;
    case Rule::Left: leftInField(out, a_, n_); break;
    case Rule::Right: rightInField(out, a_, n_); break;
    case Rule::Centre: centredInField(out, a_, n_); break;
    case Rule::Text: break;
    }
    keepWithinLine(out, start);
}

std::string NotePiece::str() const
{
    std::string s;
    appendTo(s);
    return s;
}

namespace {

/// Blanks at the end of `text` after position `from` go.
void trimFrom(std::string& text, std::size_t from)
{
    std::size_t end = text.size();
    while (end > from && text[end - 1] == ' ')
        --end;
    text.resize(end);
}

/// The pieces joined by the rule of lgenText onto the end of `text`, whose first
/// `from` characters stay as they are: a note's line is built where it is written,
/// each piece built in its place, with no copy of its own.
void buildLine(std::string& text, std::size_t from, std::initializer_list<NotePiece> pieces)
{
    constexpr std::size_t kMax = static_cast<std::size_t>(kNoteLineMax);
    bool first = true;
    for (const NotePiece& piece : pieces) {
        if (!first) {
            trimFrom(text, from);
            text += ' ';
        }
        first = false;
        const std::size_t at = text.size();
        piece.appendTo(text);
        trimFrom(text, at);
        if (text.size() - from > kMax)
            text.resize(from + kMax);
    }
    trimFrom(text, from);
    // The field-end marks go, and with them what they kept alive at the end.
    auto* mark = static_cast<char*>(std::memchr(text.data() + from, kFieldEnd, text.size() - from));
    if (mark) {
        text.erase(std::remove(text.begin() + (mark - text.data()), text.end(), kFieldEnd), text.end());
        trimFrom(text, from);
    }
}

}  // namespace

std::string lgenText(std::initializer_list<NotePiece> pieces)
{
    std::string line;
    buildLine(line, 0, pieces);
    return line;
}

void lgen(OutFile& note, int level, std::initializer_list<NotePiece> pieces)
{
    std::string* text = note.openText();
    if (!text)
        return;
    text->push_back(static_cast<char>('0' + std::clamp(level, 0, 9)));
    buildLine(*text, text->size(), pieces);
    text->push_back('\n');
}

NotePiece textdot(std::string_view text, int n, int indent)
{
    return NotePiece(NotePiece::Rule::Leader, text, {}, n, indent, '.', ':');
}

NotePiece textequ(std::string_view text, int n, int indent)
{
    return NotePiece(NotePiece::Rule::Leader, text, {}, n, indent, ' ', '=');
}

NotePiece textdottext(std::string_view text1, std::string_view text2, int n, int indent)
{
    return NotePiece(NotePiece::Rule::LeaderWithText, text1, text2, n, indent);
}

NotePiece ltext(std::string_view text, int w, int indent)
{
    return NotePiece(NotePiece::Rule::Left, text, {}, w, indent);
}

NotePiece rtext(std::string_view text, int w, int indent)
{
    return NotePiece(NotePiece::Rule::Right, text, {}, w, indent);
}

NotePiece ctext(std::string_view text, int w, int indent)
{
    return NotePiece(NotePiece::Rule::Centre, text, {}, w, indent);
}

std::string realtotext(double value, int w, int d)
{
    if (w < 1)
        return {};
    if (!std::isfinite(value))
        return std::string(static_cast<size_t>(w), '*');
    // Rounded to d decimals (as zub::formatFixed: "." and no sign for a value that
    // rounds to zero), right-aligned in place: a note has hundreds of these.
    char buf[512];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::max(d, 0));
    std::string_view s = ec == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "*";
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos)
        s.remove_prefix(1);
    std::string out(static_cast<size_t>(w), ' ');
    if (static_cast<int>(s.size()) > w) {
        // A magnitude below 1 may give up its leading "0" to fit: ".50", "-.50".
        const bool minus = s.front() == '-';
        if (s.substr(minus ? 1 : 0, 2) == "0." && static_cast<int>(s.size()) - 1 <= w) {
            const size_t at = static_cast<size_t>(w) - (s.size() - 1);
            if (minus)
                out[at] = '-';
            s.remove_prefix(minus ? 2 : 1);
            std::copy(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(at + (minus ? 1 : 0)));
            return out;
        }
        return std::string(static_cast<size_t>(w), '*');
    }
    std::copy(s.begin(), s.end(), out.end() - static_cast<std::ptrdiff_t>(s.size()));
    return out;
}

std::string inttotext(long long value, int w)
{
    if (w <= 0)
        return std::to_string(value);
    return zub::formatIntField(value, w);
}

std::string elim(std::string_view text, char c)
{
    std::string s;
    s.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = text.find(c, at);
        if (next == std::string_view::npos)
            next = text.size();
        s.append(text, at, next - at);
        at = next + 1;
    }
    return s;
}

std::string uppercase(std::string_view text)
{
    return zub::toUpperAscii(text);
}

}  // namespace zub::moment
