// The preview window of printed reports: the pages as they will print, turned with
// first / previous / next / last, zoomed to the full page, the full width, 100 % or a
// percentage on the track bar (10 % a step), with the page and the zoom in the status
// bar, and a print command. The caller paints the pages and decides what printing
// means; the window only shows and turns.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSlider;
class QToolButton;

namespace zubprint {

/// Every text the window shows; callers with language files fill it from there.
struct TPreviewTexts {
    QString caption = QStringLiteral("Preview");
    QString hintFirstPage = QStringLiteral("First page");
    QString hintPreviousPage = QStringLiteral("Previous page");
    QString hintNextPage = QStringLiteral("Next page");
    QString hintLastPage = QStringLiteral("Last page");
    QString hintPrint = QStringLiteral("Print");
    QString hintFullPage = QStringLiteral("Full page");
    QString hintFullWidth = QStringLiteral("Full width");
    QString hintZoom100 = QStringLiteral("100 %");
    QString hintZoom = QStringLiteral("Zoom");
    /// "$PAGE" becomes the page shown, "$PAGES" the number of pages.
    QString pageText = QStringLiteral("Page $PAGE of $PAGES");
    QString close = QStringLiteral("&Close");
};

/// The status-bar text of a page: " " + `pageText` with "$PAGES" and "$PAGE" replaced.
QString PageStatusText(const QString& pageText, int page, int pages);

class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    enum ZoomMode { FullPage = 0, FullWidth = 1, Percent = 2 };

    /// `paint` paints every page on the printer it is given (the preview's own
    /// device); `print` prints for real (null: the print command is disabled).
    TPrintPreview(QPrinter* printer, const TPreviewTexts& texts,
                  std::function<void(QPrinter*)> paint, std::function<void()> print,
                  QWidget* parent = nullptr);

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    int zoomPercent() const { return zoomPercent_; }
    ZoomMode zoomMode() const { return mode_; }
    QString pageStatus() const;
    QString zoomStatus() const;

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomFullPage();
    void zoomFullWidth();
    void zoom100();
    /// As a move of the track bar by the user: percent mode at position x 10 %.
    void setTrackBarPosition(int position);
    /// Paints the pages anew (after the document changed).
    void refresh();

    QAction* actionFirstPage() const { return first_; }
    QAction* actionPreviousPage() const { return previous_; }
    QAction* actionNextPage() const { return next_; }
    QAction* actionLastPage() const { return last_; }
    QAction* actionPrint() const { return print_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The size the window asks for: an A4 page upright, readable.
    static constexpr QSize OpeningSize{900, 1000};
    /// Puts the window in the middle of its screen's free area at `OpeningSize`, or
    /// smaller where the free area is.
    void fitToScreen();
    /// Shows the current page at the zoom chosen; with `fromTop` scrolled so that the
    /// page's top edge is in sight (a page is read from its origin).
    void showPage(bool fromTop = true);
    void scrollToPageTop();
    void goTo(int page);

    QPrintPreviewWidget* view_ = nullptr;
    QAction *first_ = nullptr, *previous_ = nullptr, *next_ = nullptr, *last_ = nullptr,
            *print_ = nullptr, *fullPage_ = nullptr, *fullWidth_ = nullptr, *zoom100_ = nullptr;
    QSlider* trackBar_ = nullptr;
    QLabel* pagePanel_ = nullptr;
    QLabel* zoomPanel_ = nullptr;
    TPreviewTexts texts_;
    std::function<void()> printCommand_;
    int currentPage_ = 1;
    int zoomPercent_ = 100;
    ZoomMode mode_ = Percent;
    bool showing_ = false;  // the view's own page changes while it is being set up
    bool fitted_ = false;   // placed once more when first shown, with its frame known
};

}  // namespace zubprint
