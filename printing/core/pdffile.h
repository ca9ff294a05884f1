// The PDF file a print dialog proposes: named after the printout (its title, which is
// the PDF's title too), in the folder the user chose for the last PDF of this session,
// else in the program's working directory.
//
// The program and the printing library each link this code; the folders are kept as
// properties of the one application object, so the two share them.
#pragma once

#include <QString>

class QPrinter;

namespace zubprint {

/// The folder a PDF is proposed in until the user chooses one: the working directory.
void SetPdfStartFolder(const QString& folder);

/// The file proposed for a printout titled `title`: the folder last chosen, else the
/// start folder, else the home folder; the title with the characters a file name
/// cannot hold ("/", "\", ":", "*", "?", """, "<", ">", "|", controls) as "_", + ".pdf".
QString ProposedPdfFile(const QString& title);

/// Sets `printer` up for the print dialog: the title as its document name, the file
/// proposed for the PDF; a default printer stays the printer chosen.
void ProposePdfFile(QPrinter& printer, const QString& title);

/// After a confirmed print dialog: the folder of the PDF file chosen, if any, is the one
/// proposed next.
void RememberPdfFolder(const QPrinter& printer);

}  // namespace zubprint
