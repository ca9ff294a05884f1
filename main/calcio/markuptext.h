// Texts with the result box's small markup: "#T" subscript on, "#t" off, "#S" Symbol
// letters on (Greek), "#s" off; any other character after "#" is dropped with the
// "#", and a "#" at the very end is an ordinary character. The texts are
// Windows-1252 bytes, as the result files hold them.
#pragma once

#include <QColor>

#include <optional>
#include <string>
#include <string_view>

class QPainter;

/// A font as the result texts give it: family (empty: keep the painter's), the text
/// height of "X" (kept for the caller, not read when drawing), size in points, style.
struct TMyFont {
    std::string Name;
    int Height = 0;
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
};

/// Draws `text` with its top-left corner at (x, y) in the painter's pen colour and
/// returns the x after the last character. Subscripts are 0.7 of the size and lowered
/// by half the size. With `background`, each character stands on a box of that colour.
/// The painter's font is restored afterwards.
int DrawMarkupText(QPainter& p, int x, int y, const TMyFont& font, std::string_view text,
                   std::optional<QColor> background = std::nullopt);

/// The text without its markup, Symbol letters as their Unicode characters: what a
/// reader of the text sees, for tests and accessible names.
std::u32string MarkupPlainText(std::string_view text);
