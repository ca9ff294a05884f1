// A report form: pages painted in millimetres on a printer, a PDF or a preview.
#pragma once

#include <QPrinter>
#include <QString>

class QPainter;

namespace zubprint {

class TReportForm {
public:
    virtual ~TReportForm() = default;
    virtual int pageCount() const = 0;
    /// Paints page `page` (1-based) on a painter active on a page of A4 paper (its
    /// origin at the paper's top-left corner).
    virtual void paintPage(QPainter& p, int page) const = 0;
    /// The print job's name.
    virtual QString title() const = 0;
};

/// A4 portrait, the whole sheet addressable, at the printer's full resolution.
void SetUpA4(QPrinter& printer);

/// Shows the preview of the form (modal, until closed; it prints from there) or
/// prints it: with `askPrinter` through the print dialog, where the user chooses a
/// printer or a PDF file (cancelling it prints nothing and is no failure), else at
/// once on the default printer. False when the form could not be printed: no
/// printer, no window system, a print job that failed.
bool PreviewOrPrint(const TReportForm& form, bool preview, bool askPrinter = false);

/// The environment variable that names a PDF file to print into instead of the
/// default printer or the print dialog (machines without a printer, and the tests).
inline constexpr const char* PrintFileVariable = "ZUB_PRINT_FILE";

}  // namespace zubprint
