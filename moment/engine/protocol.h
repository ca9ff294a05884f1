// "PROTOCOL.OUT": the messages of one call, one per line with its level digit.
//
// Every routine of the library reports through these writers; the texts are the
// numbered [OutputProtocol] entries of the screen language (`texte.prottexts`). The
// layouts differ in where the level stands and how much of the text is kept:
//
//   A  " L   " + first 60 characters          (reader, checks, most components)
//   B  "L   "  + first 60 characters          (driver)
//   C  " L  "  + the text, trailing blanks dropped (driver, free form)
//   D  "L"     + the whole 80 characters      (note's input echo)
//   E  "L"     + first 60 characters          (note's column-side section)
//   F  " L   " + the whole 80 characters      (weld design)
//   G  " L   " + first 15 characters + value (6 columns, 2 decimals) + " mm"
//   H  " L   " + first 25 characters + integer (3 columns)
//   I  "L   "  + first 52 characters + integer (3 columns)
//
// Writing to a protocol that is not open does nothing (nothing can be reported).
#pragma once

#include <string>
#include <string_view>

namespace zub::moment {

/// Levels of a protocol line.
inline constexpr int kLevelError = 1;
inline constexpr int kLevelWarning = 2;
inline constexpr int kLevelInfo = 3;

namespace protocol {

/// Creates "PROTOCOL.OUT" in `dir` anew (any case variant of the name is replaced).
/// False when it cannot be created.
bool create(const std::string& dir);
/// True while the protocol of this call is open.
bool isOpen();
/// The folder of the open (or last) protocol.
const std::string& folder();
/// Writes what is buffered and closes the file; false when it could not be written whole.
bool close();

void lineA(int level, int text);
void lineB(int level, int text);
void lineC(int level, int text);
void lineD(int level, int text);
void lineE(int level, int text);
void lineF(int level, int text);
void lineG(int level, int text, double value);
void lineH(int level, int text, int value);
void lineI(int level, int text, int value);

/// A line in layout A whose wording is the library's own (a file that cannot be read,
/// a line that is not a number): the level, then the message whole.
void lineOwn(int level, std::string_view message);

/// A line as `lineOwn` writes it whose wording is text `text` (the whole text, trailing
/// blanks dropped), and so in the screen language, followed by `tail`: what only the
/// call knows (the numbers of records).
void lineText(int level, int text, std::string_view tail);

/// The line a layout gives, without writing it (for tests and for callers that
/// need the text).
std::string format(char layout, int level, int text, double value = 0.0);

}  // namespace protocol
}  // namespace zub::moment
