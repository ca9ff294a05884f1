// Line builders of the moment joint's calculation note.
//
// Every line of the note is one output-level digit followed by text in the report
// markup. The builders below make the pieces of a line (a label with a dot leader up to
// a colon at a fixed column, a value as a fixed-width number, a text in a field of fixed
// width); `lgen` joins the pieces with single blanks. All column alignment of the note
// comes from these rules, so the note writers only choose pieces, widths and columns.
//
// Texts are counted in bytes (the note is Windows-1252). "Trimming" removes trailing
// blanks (code 32) only; leading blanks stay and count. A builder returns the built
// text itself: the blanks that would fill it to a whole line are implied, since `lgen`
// trims every piece anyway. Fill blanks that must survive that trimming are protected by
// the field-end mark "$", which `lgen` removes from the finished line.
#pragma once

#include <string>
#include <string_view>
#include <initializer_list>

namespace zub::moment {

class OutFile;  // engine/outfiles.h

/// Longest text of a note line and of a builder result [characters].
inline constexpr int kNoteLineMax = 2000;

/// The field-end mark that keeps fill blanks alive until `lgen` removes it.
inline constexpr char kFieldEnd = '$';

/// The text without its trailing blanks.
std::string_view trimRight(std::string_view text);

/// One note line without its level digit: the pieces trimmed and joined by one blank,
/// cut at 2000 characters, every "$" removed, trimmed again. An empty piece stands for
/// an absent one (both add nothing between two others; a line whose first piece is
/// empty begins with the blank that joins the second).
std::string lgenText(std::initializer_list<std::string_view> pieces);

/// Writes one note line, the level digit followed by `lgenText(pieces)`, on the open
/// note file; nothing when the file is not open.
void lgen(OutFile& note, int level, std::initializer_list<std::string_view> pieces);

/// Label, blank, dot leader, ":" at column n; then `indent` blanks in front.
std::string textdot(std::string_view text, int n, int indent = 0);

/// Symbol, blank fill, "=" at column n; then `indent` blanks in front.
std::string textequ(std::string_view text, int n, int indent = 0);

/// Label, dot leader, second text (a formula or figure reference), " :" ending at
/// column n; then `indent` blanks in front.
std::string textdottext(std::string_view text1, std::string_view text2, int n, int indent = 0);

/// Text left-aligned in w characters, the fill kept by a "$" (none when cut).
std::string ltext(std::string_view text, int w, int indent = 0);

/// Text right-aligned in w characters.
std::string rtext(std::string_view text, int w, int indent = 0);

/// Text centred in w characters, the odd blank to the left, the fill kept by a "$".
std::string ctext(std::string_view text, int w, int indent = 0);

/// The value as a fixed-point field of exactly w characters with d decimals, "." as
/// the decimal point; w asterisks when it does not fit.
std::string realtotext(double value, int w, int d);

/// The integer right-aligned in w characters, w asterisks when it does not fit; a width
/// of 0 gives the sign and digits alone.
std::string inttotext(long long value, int w);

/// The text with every character c removed.
std::string elim(std::string_view text, char c);

/// The letters a to z made capital; every other byte unchanged.
std::string uppercase(std::string_view text);

}  // namespace zub::moment
