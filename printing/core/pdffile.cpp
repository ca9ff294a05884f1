/*
 * Proposes the PDF file a print dialog starts with and remembers the folder the user then chose.
 * Both folders are kept as dynamic properties of the application object, so every caller in the
 * process reads and writes the same values, and nothing is kept or found while no application
 * object exists. ProposePdfFile puts the proposed path on the printer before the dialog opens;
 * RememberPdfFolder, after a confirmed dialog, stores the chosen file's folder for the next
 * ProposedPdfFile.
 */
#include "pdffile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVariant>

namespace zubprint {

namespace {

constexpr const char* StartFolderProperty = "zubPdfStartFolder";
constexpr const char* LastFolderProperty = "zubPdfLastFolder";

QString property(const char* name)
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? app->property(name).toString() : QString();
}

void setProperty(const char* name, const QString& value)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(name, value);
}

bool isFolder(const QString& path)
{
    // An empty path is refused before it reaches QFileInfo, so an unset property never counts as a
    // folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

void SetPdfStartFolder(const QString& folder)
{
    setProperty(StartFolderProperty, folder);
}

QString ProposedPdfFile(const QString& title)
{
    QString folder = property(LastFolderProperty);
    // A remembered folder that has since been removed or was never set falls through to the next
    // choice, and finally to the home folder.
    if (!isFolder(folder))
        folder = property(StartFolderProperty);
    if (!isFolder(folder))
        folder = QDir::homePath();
    QString name = title.trimmed();
    // Characters are replaced one for one, so the length stays: "A/B: x" becomes "A_B_ x".
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // An empty or dot-led name gets a prefix: "" gives "Zub.pdf", ".x" gives "Zub.x.pdf".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Zub"));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void ProposePdfFile(QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    // Naming the file turns the printer into a PDF writer; where a printer is installed
    // the dialog opens on it as before, with the file ready for the PDF choice.
    printer.setOutputFileName(ProposedPdfFile(title));
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull())
        printer.setPrinterName(standard.printerName());
}

void RememberPdfFolder(const QPrinter& printer)
{
    // Only a PDF written to a named file is remembered; a real printer leaves the stored folder as
    // it was.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    const QString folder = QFileInfo(printer.outputFileName()).absolutePath();
    if (isFolder(folder))
        setProperty(LastFolderProperty, folder);
}

}  // namespace zubprint
