#include "printjob.h"

#include "common/files.h"
#include "common/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace zubprint {

namespace {

constexpr const char* ProblemProperty = "zubPrintProblem";

void keepProblem(const std::string& problem)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(ProblemProperty, QString::fromLocal8Bit(problem));
}

/// Whether the PDF at `path` ends with its end-of-file mark, read through the one opener
/// of a file (never a FIFO or a link to one swapped in for it).
bool endsWithEofMark(const std::string& path)
{
    zub::FileRead opened = zub::FileRead::Read;
    std::FILE* in = zub::openRegularStream(path, opened);
    if (!in)
        return false;
    char tail[33] = {};
    std::size_t n = 0;
    if (std::fseek(in, 0, SEEK_END) == 0) {
        const long size = std::ftell(in);
        if (size >= 0 && std::fseek(in, std::max(0L, size - 32), SEEK_SET) == 0)
            n = std::fread(tail, 1, 32, in);
    }
    std::fclose(in);
    return std::string_view(tail, n).find("%%EOF") != std::string_view::npos;
}

}  // namespace

bool PrintIntoChosenFile(QPrinter& printer, const std::function<bool()>& print)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return print();
    const QString chosen = printer.outputFileName();
    const std::string named = QFile::encodeName(chosen).toStdString();
    // Printed beside the file the user named, flushed, and put in its place only once
    // whole: what stood there stays where anything fails.
    const bool ok = zub::writeUserFile(
        named,
        [&](const std::string& temporary) {
            printer.setOutputFileName(QFile::decodeName(temporary.c_str()));
            bool printed = print();
            printer.setOutputFileName(chosen);
            // The PDF engine says nothing of a write that failed: a PDF that did not
            // come whole has no end-of-file mark.
            if (printed) {
                printed = endsWithEofMark(temporary);
                if (!printed)
                    errno = ENOSPC;
            }
            return printed;
        },
        ".pdf");
    if (ok)
        return true;
    const int failure = errno;
    keepProblem(zub::writeFailureMessage(named, failure));
    errno = failure;
    return false;
}

QString TakePrintProblem()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return {};
    const QString problem = app->property(ProblemProperty).toString();
    app->setProperty(ProblemProperty, QVariant());
    return problem;
}

bool PrintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage)
{
    return PrintIntoChosenFile(printer, [&] { return PaintPages(printer, fromPage, toPage, paintPage); });
}

bool PaintPages(QPrinter& printer, int fromPage, int toPage, const TPagePainter& paintPage)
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
