// Reports as plain text, for a terminal or a text file read on a machine without the
// program's windows: the report markup converted as for printing, the Windows-1252
// bytes decoded, the tags gone; tabs set out with blanks to their tab stops,
// subscripts after "_" and superscripts after "^" (t_w, cm^4), so that a symbol reads
// as its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QTextDocument;

/// The paragraphs of `document` as UTF-8 lines. A character counts 8 document units
/// (Courier at 10 pt, the notes' font), so that a tab reaches the column of its stop;
/// a paragraph's indent starts it with blanks.
std::vector<std::string> DocumentPlainLines(const QTextDocument& document);

/// The report `folder`/`fileName` (report markup, as `ConvertReportFile` takes it) at
/// output level `level` for a joint of `framing` (1 simple, 2 moment), headings
/// numbered from 1; nothing when it cannot be converted (said through the message
/// sink). It is converted in memory: nothing is written on the way.
std::optional<std::vector<std::string>> ReportPlainLines(const std::string& folder,
                                                         const std::string& fileName,
                                                         int level, int framing);
/// The same of the report's markup `bytes`, read already (`fileName` tells its dialect).
std::vector<std::string> ReportBytesPlainLines(const std::string& bytes, const std::string& fileName, int level, int framing);

/// The messages of the protocol `bytes` (a call's "protocol.out", read already) of the
/// levels 1..`level`, one a line, without their level digit.
std::vector<std::string> ProtocolPlainLines(const std::string& bytes, int level);

/// For the command-line tools: what the window kit says of itself (a runtime folder it
/// chose, a font it missed) is nothing the engineer reads of the joints, and is not
/// printed; only an error that ends the run is passed on, to standard error.
void KeepToolkitNotesOff();
