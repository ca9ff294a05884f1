#include "printjob.h"

#include <QPainter>
#include <QPrinter>

namespace zubprint {

bool PrintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage)
{
    if (fromPage < 1 || toPage < fromPage)
        return false;
    int copies = 1;
    const bool collate = printer.collateCopies();
    if (!printer.supportsMultipleCopies())
        copies = std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    auto sheet = [&](int page) {
        if (!first && !printer.newPage())
            return false;
        first = false;
        paintPage(painter, page);
        return true;
    };
    bool ok = true;
    if (collate) {
        for (int c = 0; c < copies && ok; ++c)
            for (int page = fromPage; page <= toPage && ok; ++page)
                ok = sheet(page);
    } else {
        for (int page = fromPage; page <= toPage && ok; ++page)
            for (int c = 0; c < copies && ok; ++c)
                ok = sheet(page);
    }
    return painter.end() && ok;
}

}  // namespace zubprint
