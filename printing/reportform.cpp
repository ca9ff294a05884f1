#include "reportform.h"

#include "core/printdialog.h"
#include "core/pdffile.h"
#include "core/printjob.h"
#include "core/printpreview.h"

#include <QApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinterInfo>

namespace zubprint {

void SetUpA4(QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
}

namespace {

bool PrintForm(const TReportForm& form, QPrinter& printer, int from, int to)
{
    printer.setDocName(form.title());
    return PrintPages(printer, from, to,
                      [&form](QPainter& p, int page) { form.paintPage(p, page); });
}

// The platform's print dialog, in which the user chooses a printer or a PDF file, the
// copies and the pages; then the print. Cancelled: nothing printed, and true.
bool PrintThroughDialog(const TReportForm& form, QWidget* parent)
{
    const int pages = form.pageCount();
    QPrinter printer(QPrinter::HighResolution);
    SetUpA4(printer);
    // A PDF chosen in the dialog is named after the printout.
    ProposePdfFile(printer, form.title());
    zubprint::TPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages > 1);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    RememberPdfFolder(printer);
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage());
    }
    return PrintForm(form, printer, from, to);
}

}  // namespace

bool PreviewOrPrint(const TReportForm& form, bool preview, bool askPrinter)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;  // no fonts and no printers without a window system
    const int pages = form.pageCount();
    if (!preview) {
        const QByteArray file = qgetenv(PrintFileVariable);
        if (file.isEmpty() && askPrinter) {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
                return false;
            return PrintThroughDialog(form, QApplication::activeWindow());
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!file.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromLocal8Bit(file));
        } else if (QPrinterInfo::defaultPrinter().isNull()) {
            return false;
        }
        SetUpA4(printer);
        return PrintForm(form, printer, 1, pages);
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QPrinter previewPrinter(QPrinter::HighResolution);
    SetUpA4(previewPrinter);
    auto paint = [&form, pages](QPrinter* printer) {
        PrintPages(*printer, 1, pages,
                   [&form](QPainter& p, int page) { form.paintPage(p, page); });
    };
    TPrintPreview* window = nullptr;
    // The preview is the library's own window, and says itself why a print from it
    // failed where it knows (a PDF file that is no regular file, a full disk).
    auto print = [&form, &window] {
        if (PrintThroughDialog(form, window))
            return;
        if (const QString problem = TakePrintProblem(); !problem.isEmpty())
            QMessageBox::warning(window, form.title(), problem);
    };
    TPrintPreview previewWindow(&previewPrinter, TPreviewTexts{}, paint, print,
                                QApplication::activeWindow());
    window = &previewWindow;
    previewWindow.setWindowTitle(form.title());
    previewWindow.setWindowState(previewWindow.windowState() | Qt::WindowMaximized);
    previewWindow.exec();
    return true;
}

}  // namespace zubprint
