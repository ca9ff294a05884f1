// Line builders of the moment joint's calculation note.
//
// Every line of the note is one output-level digit followed by text in the report
// markup. The builders below make the pieces of a line (a label with a dot leader up to
// a colon at a fixed column, a value as a fixed-width number, a text in a field of fixed
// width); `lgen` joins the pieces with single blanks. All column alignment of the note
// comes from these rules, so the note writers only choose pieces, widths and columns.
//
// Texts are counted in bytes (the note is Windows-1252). "Trimming" removes trailing
// blanks (code 32) only; leading blanks stay and count. A builder returns its piece,
// which `lgen` builds straight into the note's line (and which converts to the built
// text where a text is wanted): the blanks that would fill it to a whole line are
// implied, since `lgen` trims every piece anyway. Fill blanks that must survive that
// trimming are protected by the field-end mark "$", which `lgen` removes from the
// finished line.
#pragma once

#include "common/numtext.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <initializer_list>

namespace zub::moment {

class OutFile;  // engine/outfiles.h

/// Longest text of a note line and of a builder result [characters].
inline constexpr int kNoteLineMax = 2000;

/// The field-end mark that keeps fill blanks alive until `lgen` removes it.
inline constexpr char kFieldEnd = '$';

/// `trimRight` of a text that ends in a blank.
std::string_view trimTrailingBlanks(std::string_view text);

/// The text without its trailing blanks.
inline std::string_view trimRight(std::string_view text)
{
    // Most texts end in something else, which one character tells where the text is
    // looked at; only the others need the search.
    if (text.empty() || text.back() != ' ')
        return text;
    return trimTrailingBlanks(text);
}

/// One piece of a note line: a text as it stands, or a builder's rule with the texts it
/// was given, carried out where the piece is written (straight into the note's line, with
/// no text of its own in between). Where a text is wanted it converts to the built text.
/// It refers to the texts it was given, so it is used within the expression that makes
/// it, as a temporary text would be.
class NotePiece {
public:
    NotePiece(std::string_view text) : a_(text) {}
    NotePiece(const std::string& text) : a_(text) {}
    NotePiece(const char* text) : a_(text) {}

    /// The built text, written onto the end of `out`.
    void appendTo(std::string& out) const;
    /// The built text.
    std::string str() const;
    operator std::string() const { return str(); }

    friend std::string operator+(std::string text, const NotePiece& piece)
    {
        piece.appendTo(text);
        return text;
    }
    friend std::string operator+(const NotePiece& piece, std::string_view text)
    {
        std::string s = piece.str();
        s.append(text);
        return s;
    }

    /// Whether the piece is a text of blanks or none, which adds nothing to a line.
    bool isBlankText() const { return rule_ == Rule::Text && trimRight(a_).empty(); }

private:
    friend class NoteLine;  // builds a line of the note from its pieces
    template <class Out>
    void render(Out& out) const;

    enum class Rule : unsigned char { Text, Leader, LeaderWithText, Left, Right, Centre };
    NotePiece(Rule rule, std::string_view a, std::string_view b, int n, int indent, char fill = ' ',
              char mark = ' ')
        : a_(a), b_(b), n_(n), indent_(indent), rule_(rule), fill_(fill), mark_(mark)
    {
    }

    std::string_view a_, b_;  // the text, and the second text of a label with a reference
    int n_ = 0;               // column of the mark, or width of the field
    int indent_ = 0;
    Rule rule_ = Rule::Text;
    char fill_ = ' ', mark_ = ' ';

    friend NotePiece textdot(std::string_view, int, int);
    friend NotePiece textequ(std::string_view, int, int);
    friend NotePiece textdottext(std::string_view, std::string_view, int, int);
    friend NotePiece ltext(std::string_view, int, int);
    friend NotePiece rtext(std::string_view, int, int);
    friend NotePiece ctext(std::string_view, int, int);
};

/// One note line without its level digit: the pieces trimmed and joined by one blank,
/// cut at 2000 characters, every "$" removed, trimmed again. An empty piece stands for
/// an absent one (both add nothing between two others; a line whose first piece is
/// empty begins with the blank that joins the second).
std::string lgenText(std::initializer_list<NotePiece> pieces);

/// Writes one note line, the level digit followed by `lgenText(pieces)`, on the open
/// note file; nothing when the file is not open.
void lgen(OutFile& note, int level, std::initializer_list<NotePiece> pieces);

/// Label, blank, dot leader, ":" at column n; then `indent` blanks in front.
NotePiece textdot(std::string_view text, int n, int indent = 0);

/// Symbol, blank fill, "=" at column n; then `indent` blanks in front.
NotePiece textequ(std::string_view text, int n, int indent = 0);

/// Label, dot leader, second text (a formula or figure reference), " :" ending at
/// column n; then `indent` blanks in front.
NotePiece textdottext(std::string_view text1, std::string_view text2, int n, int indent = 0);

/// Text left-aligned in w characters, the fill kept by a "$" (none when cut).
NotePiece ltext(std::string_view text, int w, int indent = 0);

/// Text right-aligned in w characters.
NotePiece rtext(std::string_view text, int w, int indent = 0);

/// Text centred in w characters, the odd blank to the left, the fill kept by a "$".
NotePiece ctext(std::string_view text, int w, int indent = 0);

/// The value as a fixed-point field of exactly w characters with d decimals, "." as
/// the decimal point; w asterisks when it does not fit, which is a fault that ends the
/// call (engine/outfiles.h). Empty for w < 1.
std::string realtotext(double value, int w, int d);

/// The integer right-aligned in w characters, w asterisks when it does not fit (a fault
/// of the call, as above); a width of 0 gives the sign and digits alone.
std::string inttotext(long long value, int w);

/// The text with every character c removed.
std::string elim(std::string_view text, char c);

/// The letters a to z made capital; every other byte unchanged.
std::string uppercase(std::string_view text);

}  // namespace zub::moment
