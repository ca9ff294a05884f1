// One print job of a paged report: pages from..to, as many copies as the printer was
// asked for, collated or not. Copies go to the printer when it makes them itself;
// otherwise the pages are painted again, so a PDF or a simple printer gets them too.
#pragma once

#include <functional>

#include <QString>

class QPainter;
class QPrinter;

namespace zubprint {

/// Runs `print`, which paints on `printer` and tells whether it could. Where the printer
/// writes a PDF into a file the user chose, the PDF goes into a new file beside it and
/// is put in its place once whole: a file there (or the file a link there names) is
/// replaced, never written into while the PDF grows; what is no regular file (a FIFO, a
/// device, a folder) is refused before anything is painted, for a FIFO would take the
/// PDF or keep the program waiting. False when anything failed; the reason, naming the
/// file, is then kept for `TakePrintProblem`.
bool PrintIntoChosenFile(QPrinter& printer, const std::function<bool()>& print);

/// Why the last print that failed in `PrintIntoChosenFile` failed, in words naming the
/// file; "" when it gave no reason. Asked once: the reason is forgotten then. Kept with
/// the application object, so that the program hears the printing library's reason.
QString TakePrintProblem();

/// Paints one page (1-based) on a painter that is active on the printer.
using TPagePainter = std::function<void(QPainter&, int page)>;

/// False when the printer cannot be opened (no printer, unwritable file) or the
/// range is empty. A PDF file is written as `PrintIntoChosenFile` writes it.
bool PrintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage);

/// The pages painted on `printer` as they are, wherever it writes (for `PrintPages`
/// and the preview).
bool PaintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage);

}  // namespace zubprint
