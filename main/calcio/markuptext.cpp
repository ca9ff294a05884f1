#include "markuptext.h"

#include "pixels.h"

#include "wintext.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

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
        if (c == '#' && i + 1 < text.size()) {
            ++i;
            switch (text[i]) {
                case 'S': step(TStep{TStep::SymbolOn}); break;
                case 's': step(TStep{TStep::SymbolOff}); break;
                case 'T': step(TStep{TStep::SubOn}); break;
                case 't': step(TStep{TStep::SubOff}); break;
                default: step(TStep{TStep::None}); break;
            }
            continue;
        }
        step(TStep{TStep::Char, c});
    }
}

QString charText(unsigned char c, bool symbol)
{
    if (symbol) {
        const char32_t u = SymbolChar(c);
        return QString::fromUcs4(&u, 1);
    }
    const char b = static_cast<char>(c);
    return FromWin1252(std::string_view(&b, 1));
}

}  // namespace

char32_t SymbolChar(unsigned char c)
{
    // The Symbol font's letters in the order of the Latin alphabet.
    static const char32_t kLower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                        U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                        U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    static const char32_t kUpper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                        U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                        U'Σ', U'Τ', U'ϒ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    if (c >= 'a' && c <= 'z')
        return kLower[c - 'a'];
    if (c >= 'A' && c <= 'Z')
        return kUpper[c - 'A'];
    switch (c) {
        case 0xA3: return U'≤';
        case 0xB3: return U'≥';
        case 0xB0: return U'°';
        case 0xB1: return U'±';
        case 0xB4: return U'×';
        case 0xB8: return U'÷';
        case 0xB9: return U'≠';
        case 0xBB: return U'≈';
        case 0xD6: return U'√';
        case 0xA5: return U'∞';
        case 0xB6: return U'∂';
        case 0xE5: return U'∑';
        default: {
            const char b = static_cast<char>(c);
            const QString s = FromWin1252(std::string_view(&b, 1));
            return s.isEmpty() ? char32_t(c) : char32_t(s.at(0).unicode());
        }
    }
}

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
                const QString ch = charText(s.c, symbol);
                const QFontMetrics fm(f);
                const int w = fm.horizontalAdvance(ch);
                if (background)
                    p.fillRect(endX, yy, w, fm.height(), *background);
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
            out += symbol ? SymbolChar(s.c) : charText(s.c, false).toStdU32String()[0];
    });
    return out;
}
