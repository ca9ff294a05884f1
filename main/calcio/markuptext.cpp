/*
 * Draws the result box's markup texts and turns them into plain text. Both public functions run
 * the bytes through walkMarkup, which splits them into characters and switch commands and hands
 * each one to a callback. The callbacks keep the Symbol and subscript state from one step to the
 * next. shownChar maps each byte in the same way for both, so the drawn text and the plain text
 * match character for character. Drawing changes the painter's font as it goes and puts the
 * caller's font back at the end.
 */
#include "markuptext.h"

#include "pixels.h"

#include "common/codepage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Only a Char step carries its byte; command steps leave c at 0.
struct TStep {
    enum Kind { Char, SymbolOn, SymbolOff, SubOn, SubOff, None } kind;
    unsigned char c = 0;
};

/// Walks the markup: calls `step` for every character and command.
template <typename F>
void walkMarkup(std::string_view text, F&& step)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A '#' that is the last byte fails this check and falls through as an ordinary character,
        // so "a#" gives 'a' and then '#'.
        if (c == '#' && i + 1 < text.size()) {
            ++i;
            switch (text[i]) {
                case 'S': step(TStep{TStep::SymbolOn}); break;
                case 's': step(TStep{TStep::SymbolOff}); break;
                case 'T': step(TStep{TStep::SubOn}); break;
                case 't': step(TStep{TStep::SubOff}); break;
                // An unknown command uses up both bytes and gives nothing to draw.
                default: step(TStep{TStep::None}); break;
            }
            continue;
        }
        step(TStep{TStep::Char, c});
    }
}

/// The character as shown: a Symbol-font letter (Greek) or a Windows-1252 character;
/// a code the Symbol font leaves empty shows as its Windows-1252 character.
QChar shownChar(unsigned char c, bool symbol)
{
    const char16_t u = symbol ? zub::SymbolToUnicode(c) : 0;
    return QChar(u != 0 ? u : zub::Win1252ToUnicode(c));
}

}  // namespace

int DrawMarkupText(QPainter& p, int x, int y, const TMyFont& font, std::string_view text,
                   std::optional<QColor> background)
{
    const QFont saved = p.font();
    QFont f = saved;
    if (!font.Name.empty())
        f.setFamily(QString::fromStdString(font.Name));
    f.setPointSize(std::max(1, font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(false);
    // The subscript size is rounded and is at least 1: a size of 10 gives 7.
    const int subSize = std::max(1, NearestPixel(0.7 * font.Size));
    p.setFont(f);

    int endX = x;
    int yy = y;
    bool symbol = false;
    walkMarkup(text, [&](const TStep& s) {
        switch (s.kind) {
            case TStep::SymbolOn: symbol = true; break;
            case TStep::SymbolOff: symbol = false; break;
            case TStep::SubOn: {
                f.setPointSize(subSize);
                p.setFont(f);
                // Each "#T" moves right by a fifth of the subscript's 'x' width and lowers the
                // text by half the size (5 for a size of 10).
                endX += NearestPixel(0.2 * QFontMetrics(f).horizontalAdvance(QChar('x')));
                yy = y + NearestPixel(0.5 * font.Size);
                break;
            }
            case TStep::SubOff:
                f.setPointSize(std::max(1, font.Size));
                p.setFont(f);
                yy = y;
                break;
            case TStep::None: break;
            case TStep::Char: {
                const QString ch(shownChar(s.c, symbol));
                const QFontMetrics fm(f);
                const int w = fm.horizontalAdvance(ch);
                if (background)
                    p.fillRect(endX, yy, w, fm.height(), *background);
                // yy is the top of the character's box, so the baseline is yy plus the ascent.
                p.drawText(endX, yy + fm.ascent(), ch);
                endX += w;
                break;
            }
        }
    });
    p.setFont(saved);
    return endX;
}

std::u32string MarkupPlainText(std::string_view text)
{
    std::u32string out;
    bool symbol = false;
    walkMarkup(text, [&](const TStep& s) {
        if (s.kind == TStep::SymbolOn)
            symbol = true;
        else if (s.kind == TStep::SymbolOff)
            symbol = false;
        else if (s.kind == TStep::Char)
            out += char32_t(shownChar(s.c, symbol).unicode());
    });
    return out;
}
