#include "printjob.h"

#include "common/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <string>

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

}  // namespace

bool PrintIntoChosenFile(QPrinter& printer, const std::function<bool()>& print)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return print();
    const QString chosen = printer.outputFileName();
    const std::string named = QFile::encodeName(chosen).toStdString();
    const std::string path = zub::followLinks(named);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        keepProblem(zub::writeFailureMessage(named, zub::kNotARegularFile));
        errno = zub::kNotARegularFile;
        return false;
    }
    std::string temporary;
    const int fd = zub::makeTemporaryBeside(path, temporary, ".pdf");
    if (fd < 0) {
        const int failure = errno;
        keepProblem(zub::writeFailureMessage(named, failure));
        errno = failure;
        return false;
    }
    ::close(fd);
    printer.setOutputFileName(QFile::decodeName(temporary.c_str()));
    bool ok = print();
    printer.setOutputFileName(chosen);
    // The PDF engine says nothing of a write that failed: a PDF that did not come whole
    // has no end-of-file mark.
    if (ok) {
        QFile written(QFile::decodeName(temporary.c_str()));
        ok = written.open(QIODevice::ReadOnly) && written.seek(std::max<qint64>(0, written.size() - 32)) &&
             written.readAll().contains("%%EOF");
        if (!ok)
            errno = ENOSPC;
    }
    if (ok && zub::putUserFileInPlace(temporary, path))
        return true;
    const int failure = errno;
    ::unlink(temporary.c_str());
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
