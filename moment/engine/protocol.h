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

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zub::moment {

/// Levels of a protocol line.
inline constexpr int kLevelError = 1;
inline constexpr int kLevelWarning = 2;
inline constexpr int kLevelInfo = 3;

namespace protocol {

/// The library's reasons, each a numbered text of the screen language (the values that
/// only the call knows fill its placeholders, in the order listed). A reason longer than one text goes on in
/// the next. The texts of the data file's records stand in common/momentfile.h.
namespace text {
inline constexpr int kNotInterfaceFile = 687;   // the data file
inline constexpr int kNoWorkdir = 688;
inline constexpr int kWorkdirNotWritable = 689; // the folder
inline constexpr int kWorkdirMissing = 690;     // the folder named
inline constexpr int kCleatColumnEnd = 691;     // 691 .. 693
inline constexpr int kNotReadAgain = 694;       // the data file
inline constexpr int kSourceLine = 695;         // line number, the data file, the line
inline constexpr int kMirroredCleats = 696;     // 696, 697
inline constexpr int kWeldsNotSettled = 698;    // repetitions
inline constexpr int kPassesNotEnded = 699;
inline constexpr int kInternalError = 700;
inline constexpr int kSection = 701;            // what (a symbol and its value)
inline constexpr int kRowWithoutStiffness = 702; // the bolt row
inline constexpr int kNoLeverArm = 703;
inline constexpr int kNoEquilibrium = 704;      // iterations
inline constexpr int kFirstStepNotElastic = 705;
inline constexpr int kSpringDeformed = 706;     // the spring
inline constexpr int kNoCollapse = 707;         // load steps
inline constexpr int kNoLoadIncrement = 708;
inline constexpr int kSpringLaw = 709;
inline constexpr int kRowsNotModelled = 710;    // bolt rows
inline constexpr int kWebPanel = 711;           // what (712 .. 716), its value
inline constexpr int kWebPanelLeverArm = 712;
inline constexpr int kWebPanelDepth = 713;
inline constexpr int kWebPanelThickness = 714;
inline constexpr int kWebPanelYield = 715;
inline constexpr int kWebPanelGamma = 716;
inline constexpr int kUpperRowsOnly = 717;      // bolt rows
inline constexpr int kDefaultThroats = 727;     // 727, 728: the three throats taken
inline constexpr int kBracingTaken = 760;       // 760, 761: the code of record 177 as given
}  // namespace text

/// Creates "PROTOCOL.OUT" in `dir` anew (any case variant of the name is replaced).
/// False when it cannot be created.
bool create(const std::string& dir);
/// True while the protocol of this call is open.
bool isOpen();

/// The call's protocol set aside, open with what it holds, while the call asks a
/// calculation of its own, which writes a protocol of its own elsewhere; taken up again
/// when this goes.
class SetAside {
public:
    SetAside();
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    std::string dir_;
};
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

/// The wording of texts `texts` (each whole, trailing blanks dropped, joined by a blank:
/// a reason longer than one text takes two or three), in the screen language, with its
/// placeholders ("%s" the next value, "%1:s" the second) replaced by `values`: what
/// only the call knows (a path, a record, a number).
std::string filled(std::initializer_list<int> texts, std::initializer_list<std::string_view> values = {});

/// A line as `lineOwn` writes it whose wording is `filled(texts, values)`.
void lineFilled(int level, std::initializer_list<int> texts, std::initializer_list<std::string_view> values = {});
/// The same of texts and values that a call gathers.
std::string filled(std::span<const int> texts, std::span<const std::string> values);
void lineFilled(int level, std::span<const int> texts, std::span<const std::string> values);

/// The protocol text of the screen language's decimal sign ("." or ","): the figures of
/// the library's reasons are written with it, as every other figure on the screen is.
inline constexpr int kTextDecimalSign = 846;
/// `figure` ("85.02 mm") with the screen language's decimal sign; any value that is no
/// figure (a path, a record, a line quoted) as it stands (zub::figureWithDecimalSign).
std::string onScreen(std::string_view figure);

/// The line a layout gives, without writing it (for tests and for callers that
/// need the text).
std::string format(char layout, int level, int text, double value = 0.0);

}  // namespace protocol
}  // namespace zub::moment
