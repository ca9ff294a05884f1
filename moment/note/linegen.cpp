// Line builders of the calculation note: see linegen.h.
#include "note/linegen.h"

#include "engine/outfiles.h"

#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zub::moment {

std::string_view trimTrailingBlanks(std::string_view text)
{
    // Fill runs to tens of blanks: eight at a time first.
    static constexpr char kEightBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::size_t end = text.size();
    while (end >= 8 && std::memcmp(text.data() + end - 8, kEightBlanks, 8) == 0)
        end -= 8;
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.substr(0, end);
}

namespace {

/// The first k characters of the text (fewer when it is shorter; none for k < 1).
std::string_view head(std::string_view text, int k)
{
    if (k < 1)
        return {};
    return text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(k)));
}

/// Text, fill of `fill` characters, mark at column n (the rule shared by the colon of a
/// dot leader and the "=" of a symbol).
template <class Out>
void leaderTo(Out& s, std::string_view text, int n, char fill, char mark)
{
    const std::string_view trimmed = trimRight(text);
    const int L = static_cast<int>(trimmed.size());
    if (L >= n - 1) {
        s += head(text, n - 1);
        s += mark;
    } else if (L == n - 2) {
        s += trimmed;
        s += ' ';
        s += mark;
    } else {
        s += trimmed;
        s += ' ';
        s.append(static_cast<size_t>(n - L - 2), fill);
        s += mark;
    }
}

template <class Out>
void leaderWithText(Out& s, std::string_view text1, std::string_view text2, int n)
{
    const std::string_view trimmed1 = trimRight(text1);
    const std::string_view trimmed2 = trimRight(text2);
    const int L1 = static_cast<int>(trimmed1.size());
    const int L2 = static_cast<int>(trimmed2.size());
    const int S = L1 + L2;
    if (L2 > n - 2) {
        // No room for the label at all: the reference alone, its first character given up.
        s += trimmed2.substr(L2 > 0 ? 1 : 0);
        s += std::string_view(" :");
    } else if (S >= n - 3) {
        s += head(text1, n - L2 - 3);
        s += ' ';
        s += trimmed2;
        s += std::string_view(" :");
    } else {
        s += trimmed1;
        s += ' ';
        s.append(static_cast<size_t>(n - S - 4), '.');
        s += ' ';
        s += trimmed2;
        s += std::string_view(" :");
    }
}

template <class Out>
void leftInField(Out& s, std::string_view text, int w)
{
    const std::string_view trimmed = trimRight(text);
    const int L = static_cast<int>(trimmed.size());
    if (L > w) {
        s += head(text, w);
    } else {
        s += trimmed;
        s.append(static_cast<size_t>(w - L), ' ');
        s += kFieldEnd;
    }
}

template <class Out>
void rightInField(Out& s, std::string_view text, int w)
{
    const std::string_view trimmed = trimRight(text);
    const int L = static_cast<int>(trimmed.size());
    if (L > w) {
        s += head(text, w);
    } else {
        s.append(static_cast<size_t>(w - L), ' ');
        s += trimmed;
    }
}

template <class Out>
void centredInField(Out& s, std::string_view text, int w)
{
    const std::string_view trimmed = trimRight(text);
    const int L = static_cast<int>(trimmed.size());
    if (L > w) {
        s += head(text, w);
    } else {
        const int g = w - L;
        const int left = (g + 1) / 2;
        s.append(static_cast<size_t>(left), ' ');
        s += trimmed;
        s.append(static_cast<size_t>(g - left), ' ');
        s += kFieldEnd;
    }
}

}  // namespace

template <class Out>
void NotePiece::render(Out& out) const
{
    if (rule_ == Rule::Text) {
        out += a_;
        return;
    }
    out.append(static_cast<size_t>(std::max(indent_, 0)), ' ');
    switch (rule_) {
    case Rule::Leader: leaderTo(out, a_, n_, fill_, mark_); break;
    case Rule::LeaderWithText: leaderWithText(out, a_, b_, n_); break;
    case Rule::Left: leftInField(out, a_, n_); break;
    case Rule::Right: rightInField(out, a_, n_); break;
    case Rule::Centre: centredInField(out, a_, n_); break;
    case Rule::Text: break;
    }
}

void NotePiece::appendTo(std::string& out) const
{
    const std::size_t start = out.size();
    render(out);
    // A builder's text is kept within a note line.
    if (rule_ != Rule::Text && out.size() - start > static_cast<size_t>(kNoteLineMax))
        out.resize(start + static_cast<size_t>(kNoteLineMax));
}

std::string NotePiece::str() const
{
    std::string s;
    appendTo(s);
    return s;
}

/// One note line as `lgenText` builds it, in room for its longest length (where the note
/// receives it): what would go beyond it is cut as it is written. Each piece is built in
/// its place.
class NoteLine {
public:
    NoteLine(char* room, std::initializer_list<NotePiece> pieces) : text_(room)
    {
        bool first = true;
        for (const NotePiece& piece : pieces) {
            // A piece's own trailing blanks go with those of the line before the next one
            // joins it or the line ends; a piece has no end of its own beyond the line's.
            if (!first) {
                trim();
                *this += ' ';
            }
            first = false;
            piece.render(*this);
        }
        trim();
        // The field-end marks go, and with them what they kept alive at the end. Nearly
        // every line has a text too long to be looked at on its way in (a label), so the
        // finished line is searched once.
        if (char* mark = static_cast<char*>(std::memchr(text_, kFieldEnd, size_))) {
            dropMarks(mark);
            trim();
        }
    }

    std::string_view text() const { return {text_, size_}; }
    std::size_t size() const { return size_; }

    void operator+=(char c)
    {
        if (size_ < kMax)
            text_[size_++] = c;
    }
    void operator+=(std::string_view s) { add(s.data(), s.size()); }
    void append(std::size_t count, char c)
    {
        const std::size_t k = std::min(count, kMax - size_);
        std::memset(text_ + size_, c, k);
        size_ += k;
    }

private:
    static constexpr std::size_t kMax = static_cast<std::size_t>(kNoteLineMax);

    void add(const char* s, std::size_t count)
    {
        const std::size_t k = std::min(count, kMax - size_);
        if (k > 0)
            std::memcpy(text_ + size_, s, k);
        size_ += k;
    }
    void trim() { size_ = trimRight(std::string_view(text_, size_)).size(); }
    // Every field-end mark from the first one (at `mark`) on goes; the text closes up.
    void dropMarks(char* mark)
    {
        char* to = mark;
        const char* from = mark + 1;
        const char* const end = text_ + size_;
        for (;;) {
            const auto* next = static_cast<const char*>(std::memchr(from, kFieldEnd, static_cast<std::size_t>(end - from)));
            const char* stop = next ? next : end;
            std::memmove(to, from, static_cast<std::size_t>(stop - from));
            to += stop - from;
            if (!next)
                break;
            from = next + 1;
        }
        size_ = static_cast<std::size_t>(to - text_);
    }

    char* const text_;  // room for kMax characters
    std::size_t size_ = 0;
};

std::string lgenText(std::initializer_list<NotePiece> pieces)
{
    char room[kNoteLineMax];
    return std::string(NoteLine(room, pieces).text());
}

void lgen(OutFile& note, int level, std::initializer_list<NotePiece> pieces)
{
    // Built where the note receives it: the level digit, the line, its end.
    char* at = note.room(static_cast<std::size_t>(kNoteLineMax) + 2);
    if (!at)
        return;
    at[0] = static_cast<char>('0' + std::clamp(level, 0, 9));
    // More than a quarter of the note's lines are blank ones between paragraphs, one
    // text of blanks or none: these are complete with the level digit.
    if (pieces.size() == 1 && pieces.begin()->isBlankText()) {
        at[1] = '\n';
        if (overflowAwaitsLine())
            nameOverflowLine({});
        note.keep(2);
        return;
    }
    const NoteLine line(at + 1, pieces);
    at[line.size() + 1] = '\n';
    // A value too wide for its field is named with the line it was meant for.
    if (overflowAwaitsLine())
        nameOverflowLine(line.text());
    note.keep(line.size() + 2);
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
    // The field, blanks first; the number right-aligned in it.
    std::string field(static_cast<std::size_t>(std::max(w, 0)), ' ');
    if (field.empty())
        return field;
    // Rounded to d decimals (as zub::formatFixed: "." and no sign for a value that
    // rounds to zero).
    char room[zub::kFixedRoom];
    std::string_view digits = std::isfinite(value) ? zub::formatFixedInto(value, d, room) : std::string_view();
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    digits.remove_prefix(sign);
    // A magnitude below 1 may give up its leading "0" to fit: ".50", "-.50".
    if (sign + digits.size() > field.size() && digits.starts_with("0."))
        digits.remove_prefix(1);
    if (digits.empty() || sign + digits.size() > field.size()) {
        noteLineOverflow(value, w);
        field.assign(field.size(), '*');
        return field;
    }
    auto at = field.end() - static_cast<std::ptrdiff_t>(sign + digits.size());
    if (sign)
        *at++ = '-';
    std::copy(digits.begin(), digits.end(), at);
    return field;
}

std::string inttotext(long long value, int w)
{
    if (w <= 0)
        return std::to_string(value);
    std::string field = zub::formatIntField(value, w);
    if (!field.empty() && field.front() == '*')  // a number that fits never starts so
        noteLineOverflow(static_cast<double>(value), w);
    return field;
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
