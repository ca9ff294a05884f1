// The reader of the rich text that the reports are written in.
//
// Every report reaches the screen and the printer as RTF: the subset that the report
// converters write, plus the RTF words that reports carry inside their texts. This
// reader turns that RTF into a QTextDocument: fonts, sizes, bold, italic, underline,
// colours, tab stops (left, right, centred, decimal), indents, paragraph spacing,
// subscripts and superscripts, and the characters of the Symbol font as the Unicode
// characters they look like.
//
// It reads anything: unknown control words are skipped (never shown as text), and a
// brace that is never closed or closed once too often never hides the text after it.
//
// Lengths: RTF measures in twips (1/1440 inch); the document is laid out in its own
// units of 1/96 inch (what QTextDocument assumes when it prints), so one document unit
// is 15 twips. Font sizes stay in points.
#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace zub {

/// Twips in one unit of a QTextDocument's layout (1/96 inch).
inline constexpr double kTwipsPerDocumentUnit = 15.0;

/// Twips as document units.
constexpr double TwipsToDocumentUnits(double twips)
{
    return twips / kTwipsPerDocumentUnit;
}

/// Replaces the content of `document` by the RTF text `rtf` (Windows-1252 bytes with
/// RTF escapes). Never fails: what is not RTF is read as text.
void LoadRtfIntoDocument(QTextDocument& document, QByteArrayView rtf);

/// Reads the RTF file at `path` into `document`. False (and the document left as it
/// was) when the file cannot be read.
bool LoadRtfFileIntoDocument(QTextDocument& document, const QString& path);

}  // namespace zub
