// Which lines of a printed report must share a page. A reader who finds a heading, a
// numbered sub-heading, a list title or a table caption at the foot of a page, with
// what it introduces overleaf, has to turn back and forth; so each of them goes with
// what it introduces: the titles below it and two of its lines (a table: its column
// headings and its first rows), or all of it when it is shorter.
//
// Notes say what a line is only by its look: a heading is bold, a title names what
// follows and carries no value of its own, a line indented further than the one above
// it belongs to it. The roles are read from the line's text and its indent.
#pragma once

#include <QString>

#include <vector>

class QTextDocument;

namespace zubprint {

/// What a line of a report is to the page breaks.
enum class TLineRole {
    Blank,    //!< nothing to read: passed over
    Heading,  //!< bold throughout, its number too
    Title,    //!< introduces what follows and holds no value itself: a list title, a
              //!< table caption or column heading, a label whose value is below it
    Text      //!< a value, a row of a table, a reference, running text
};

/// The role of a line from its text and whether it prints bold throughout. A line
/// holds a value when it has a "=", a "%", a number with decimals, or a text after a
/// tab, a dot leader or a colon ("Frame bracing .....: Braced frame"); a clause or
/// formula in brackets alone ("( Form. J.4 - J.5 - J.6 )") belongs to the line it
/// annotates.
TLineRole LineRole(const QString& text, bool bold);

/// A line as the page breaks see it: its role, and how far in its first character
/// stands (in any unit, the same for every line of a report).
struct TLineKind {
    TLineRole role = TLineRole::Blank;
    double indent = 0;
    bool colon = false;  //!< the line ends with ":", announcing what follows
};

/// Each paragraph of a laid-out document, in order.
std::vector<TLineKind> LineKinds(const QTextDocument& doc);

/// For each line, the last line that has to stand on the same page, itself when none:
/// - a heading or a title goes with what it introduces: the headings and titles that
///   follow it, then two lines of text, fewer when a heading or another title comes
///   first; more than four titles in a row are running text, not titles, but for
///   those that end with a colon ("Cited for the moment-axial force interaction:");
/// - a line of text goes with the lines of text indented further below it, two at
///   most: a row that heads its parts ("* Bolt row 1   30 %"), a value with the
///   reference or the second value that completes it.
std::vector<int> KeptWith(const std::vector<TLineKind>& lines);

}  // namespace zubprint
