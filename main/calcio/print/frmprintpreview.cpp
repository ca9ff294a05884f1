/*
 * Sets up a maximised modal preview over a high-resolution A4 printer: the paint callback draws
 * every page of the report document, and the print callback sends it through PrintReport with the
 * preview window as parent.
 */
#include "frmprintpreview.h"

#include "reportprint.h"
#include "ui/helppages.h"
#include "model/mylib.h"
#include "model/wintext.h"

namespace {
QString Lang(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}
}  // namespace

// Every hint and caption comes from the [Print] section; only the close button's text comes from
// [Button].
zubprint::TPreviewTexts PreviewTexts()
{
    zubprint::TPreviewTexts t;
    t.caption = Lang("Print", "Preview");
    t.hintFirstPage = Lang("Print", "HintFirstPage");
    t.hintPreviousPage = Lang("Print", "HintPreviousPage");
    t.hintNextPage = Lang("Print", "HintNextPage");
    t.hintLastPage = Lang("Print", "HintLastPage");
    t.hintPrint = Lang("Print", "HintPrint");
    t.hintFullPage = Lang("Print", "HintFullpage");
    t.hintFullWidth = Lang("Print", "HintFullWidth");
    t.hintZoom100 = Lang("Print", "HintZoom100");
    t.hintZoom = Lang("Print", "Zoom");
    t.pageText = Lang("Print", "Page");
    // The button keeps its accelerator mark, which LangText drops.
    t.close = QStringLiteral("&") + Lang("Button", "Close");
    return t;
}

TFrmPrintPreview::TFrmPrintPreview(const TReportDocument& tx, const QString& jobTitle,
                                   QWidget* parent)
    : printer_(QPrinter::HighResolution)
{
    // The page count is taken once here; the paint callback draws pages 1 to that count even if
    // the document changes later.
    const int pages = tx.CurrentPages();
    auto paint = [&tx, pages, jobTitle](QPrinter* printer) {
        PrintReportPages(tx, *printer, 1, pages, jobTitle);
    };
    // window_ is read when the print command runs, by which time it has been created below.
    auto print = [this, &tx, jobTitle] { PrintReport(tx, window_.get(), jobTitle); };
    // Full page with zero margins on A4 portrait, so the page rectangle is the whole sheet.
    printer_.setFullPage(true);
    printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
    window_ = std::make_unique<zubprint::TPrintPreview>(&printer_, PreviewTexts(), paint, print,
                                                        parent);
    InstallHelpKey(window_.get(), HelpContext::Results);
}

TFrmPrintPreview::~TFrmPrintPreview() = default;

int TFrmPrintPreview::ShowModal()
{
    // Adds the maximised flag to the current state, then returns exec's result.
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    return window_->exec();
}
