// The open calculation note of the joint being written, "calcnote<n>.out".
//
// A line is the output level digit followed by text in the report markup. The note is
// kept in memory while the joint is written and goes to disk when it is closed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace simple {

/// Starts an empty note that `CloseNote` writes to `path`.
void OpenNote(const std::string& path);
/// Appends one line: the level digit, then `text`.
void NoteLine(int level, std::string_view text);
/// Appends one line: the level digit, then the pieces one after the other.
void NoteLine(int level, std::initializer_list<std::string_view> pieces);
/// A heading that stands only with figures under it: it is written when a line that
/// is more than markup follows before the next heading of its depth or above (a
/// heading line that begins "#h<depth>&", or another held heading), at the level of
/// the first of those lines that shows (the lowest), never below `level`; with none it
/// is left out. `depth` is the heading's depth (1 for "#h1&").
void HeldHeading(int level, int depth, std::string_view text);
/// The same, the heading's text given in pieces.
void HeldHeading(int level, int depth, std::initializer_list<std::string_view> pieces);
/// Writes the note; false when the file cannot be written.
bool CloseNote();
/// The lines written since `OpenNote` (for the writers' tests).
const std::string& NoteText();

}  // namespace simple
