// Report markup and its conversion to RTF.
//
// Every report of the program (the calculation notes of both libraries, the moment
// library's protocol, the input-check report, the pieces of the summary sheet) is
// written as report markup: one paragraph a line, the output level in character 1,
// then text with formatting tags that begin with "#". Text outside tags is copied into
// the RTF unchanged, so RTF words written into a text ("\f3 " + c + "\f0 ") take effect.
//
// Two dialects:
// - ampersand: a long tag is "#" + name + "&"; the one-letter tags T, t, D, d, U, u,
//   S<character> and the two-letter GE and LE stand without "&" (the simple library's
//   notes, the input checks);
// - blank: every tag is "#" + name + " ", the blank consumed (the moment library's note
//   and protocol, the summary sheet).
//
// The converter keeps state between lines and between conversions (heading numbers,
// the current font size), as the reports expect; it lives here as program-wide values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------
// Converter state.

/// Heading counters of the levels 1..9, indexed 1-based as the levels are.
struct THeadingCounters {
    std::array<int, 9> value{};
    int& operator()(int level);
};

/// "\tx<twips>" words of the "#dt" tab definitions of the file being converted.
extern std::string TabDefinitions;
extern THeadingCounters HeadingCounters;
/// Level of the last numbered heading (0 before any).
extern int LastHeadingLevel;
/// Print parameters, set by the results window and the print dialog.
extern bool HeadingNumbering;
extern int FirstHeadingNumber;
/// Font size [pt] of the last size word that the ampersand converter wrote; before
/// any, the document's base size of 10 pt.
extern int CurrentFontSize;
/// Font size [pt] before the subscript or superscript that the tags D and U begin.
extern int SavedFontSize;

// ---------------------------------------------------------------------------------
// Document head.

/// The seven lines (the seventh empty, each ended by a line break) that open an RTF
/// document: the font table (0 Arial, 1 Times New Roman, 2 Courier New, 3 Symbol) and
/// the colour table (0 black, 1 dark red, 2 dark blue, 3 dark green). The default
/// font is Arial (ampersand dialect, protocol) or Courier New (blank dialect).
std::string RtfDocumentHead(bool courier);
/// The line that opens the text: "\pard\plain\fs20" + `TabDefinitions` + " ".
std::string RtfPlainTextStart();

// ---------------------------------------------------------------------------------
// Conversion.

/// Converts the markup file `folder`/`fileName` into `folder`/"calcnote1.rtf"
/// (replaced), keeping the lines of levels 1..`level`. `framing` is the current
/// joint's (1 simple, 2 moment): simple joints and check reports ("CHKDATA" in the
/// name) are in the ampersand dialect, the rest in the blank dialect; lines without a
/// level digit are left out of a moment joint's reports and shown at level 1
/// otherwise. A file that is not there or not the one the calculation wrote (a link, a
/// FIFO, a folder, a file far too large: `zub::readCallFile`) is reported ("ERROR 205",
/// the file and why) and gives false, with no RTF left behind.
bool ConvertReportFile(const std::string& folder, const std::string& fileName, int level,
                       int framing);

/// The RTF that `ConvertReportFile` writes, made in memory only, for what shows or
/// prints a report without a file (a full disk takes nothing from it). A markup file
/// that cannot be read as the calculation wrote it is reported ("ERROR 205", the file and
/// why), any old "calcnote1.rtf" removed, and gives nothing.
std::optional<std::string> ReportFileToRtf(const std::string& folder, const std::string& fileName, int level,
                                           int framing);
/// The same of the markup `bytes` of the report `fileName`, read already.
std::string ReportBytesToRtf(const std::string& bytes, const std::string& fileName, int level, int framing);

/// One line of the ampersand dialect as RTF (level digit included, "\par " at its end).
std::string AmpMarkupToRtf(std::string_view line);
/// One line of the blank dialect as RTF (level digit included, "\par " at its end).
std::string BlankMarkupToRtf(std::string_view line);
/// The "\tx" words of the line's "#dt<cm> " tab definitions.
std::string CollectTabDefs(std::string_view line);

/// The next heading number of `level` (1..9) with "#t" (ampersand dialect) or three
/// blanks (blank dialect) after it; empty while `HeadingNumbering` is off.
std::string HeadingNumberWithTab(int level);
std::string HeadingNumberWithBlanks(int level);
/// `HeadingCounters`(fromLevel..9) := value.
void ResetHeadingCounters(int fromLevel, int value);

// ---------------------------------------------------------------------------------
// RTF words. N(x) is x taken to the nearest integer, halves to even.

/// "\fs" + 2 N(pt); `CurrentFontSize` := N(pt).
std::string RtfFontSize(double pt);
/// "\sb" / "\sa" + the millimetres in twips.
std::string RtfSpaceBefore(double mm);
std::string RtfSpaceAfter(double mm);
/// "\dn" / "\up" + 2 N(pt).
std::string RtfDown(double pt);
std::string RtfUp(double pt);

/// Tab tags (the tag's name as written, any case): "DEFAULTTABS<mm>" sets the default
/// tab width, "SETALLTABS<mm>" 20 equal stops, "SETTABS,name=value,..." stops of each
/// kind (TL, TR, TC, TD), indents (FI, LI, RI) and spacing (SB, SA) in millimetres.
std::string DefaultTabsToRtf(std::string_view tag);
std::string SetAllTabsToRtf(std::string_view tag);
std::string SetTabsToRtf(std::string_view tag);

// ---------------------------------------------------------------------------------
// Fragments of message texts (the input checks' messages are ampersand markup).

/// "\i " + text + "\i0 ".
std::string RtfItalic(std::string_view text);
/// "#D" + text + "#d" (subscript).
std::string MarkupSubscript(std::string_view text);
/// "\f3 " + text + "\f0 " (text in the Symbol font).
std::string RtfSymbolFont(std::string_view text);
/// "#S" + the Symbol font's greater-or-equal sign.
std::string MarkupGreaterEqual();

/// A user's text (a project, joint or material name, a title) made safe to put into
/// report markup of either dialect: the characters that RTF or the markup would read
/// as commands ("\", "{", "}", "#", "&", "*") become RTF character escapes, and line
/// breaks become blanks, so the text shows as typed and hides nothing after it.
std::string MarkupEscape(std::string_view text);
