// One print job of a paged report: pages from..to, as many copies as the printer was
// asked for, collated or not. Copies go to the printer when it makes them itself;
// otherwise the pages are painted again, so a PDF or a simple printer gets them too.
#pragma once

#include <functional>

class QPainter;
class QPrinter;

namespace zubprint {

/// Paints one page (1-based) on a painter that is active on the printer.
using TPagePainter = std::function<void(QPainter&, int page)>;

/// False when the printer cannot be opened (no printer, unwritable file) or the
/// range is empty.
bool PrintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage);

}  // namespace zubprint
