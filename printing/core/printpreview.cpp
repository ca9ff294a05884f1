/*
 * Shows a printout in a dialog around QPrintPreviewWidget, with page navigation, three zoom modes
 * plus a zoom slider, and a status bar for page and zoom. The widget asks the paint callback for
 * the pages whenever it renders them. Every change (a button, the slider, a resize, the first
 * show, scrolling to another page) ends in showPage, which applies the zoom mode to the view,
 * brings slider and buttons in line, selects the current page and rewrites the status texts. The
 * showing_ flag keeps signals the view emits during that work from re-entering it.
 */
#include "printpreview.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>
#include <cmath>

namespace zubprint {

// Builds the page panel text from a template, e.g. "Page $PAGE of $PAGES" with 3 and 7 gives "
// Page 3 of 7", with a leading space.
QString PageStatusText(const QString& pageText, int page, int pages)
{
    QString text = pageText;
    // "$PAGES" first: "$PAGE" is its beginning.
    text.replace(QLatin1String("$PAGES"), QString::number(pages));
    text.replace(QLatin1String("$PAGE"), QString::number(page));
    return QLatin1Char(' ') + text;
}

TPrintPreview::TPrintPreview(QPrinter* printer, const TPreviewTexts& texts,
                             std::function<void(QPrinter*)> paint,
                             std::function<void()> print, QWidget* parent)
    : QDialog(parent), texts_(texts), printCommand_(std::move(print))
{
    setObjectName(QStringLiteral("FrmPrintPreview"));
    setWindowTitle(texts_.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    // Creates an action named for lookup, with the hint as tooltip and status tip, and adds it to
    // the toolbar; an empty key sequence leaves it without shortcut.
    auto action = [&](const char* name, const QString& text, const QString& hint,
                      QKeySequence key) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        if (!key.isEmpty())
            a->setShortcut(key);
        tools->addAction(a);
        return a;
    };
    first_ = action("ActionFirstPage", QStringLiteral("|<"), texts_.hintFirstPage,
                    QKeySequence(Qt::CTRL | Qt::Key_Home));
    previous_ = action("ActionPreviousPage", QStringLiteral("<"), texts_.hintPreviousPage,
                       QKeySequence(Qt::Key_PageUp));
    next_ = action("ActionNextPage", QStringLiteral(">"), texts_.hintNextPage,
                   QKeySequence(Qt::Key_PageDown));
    last_ = action("ActionLastPage", QStringLiteral(">|"), texts_.hintLastPage,
                   QKeySequence(Qt::CTRL | Qt::Key_End));
    tools->addSeparator();
    print_ = action("ActionPrintDokument", texts_.hintPrint, texts_.hintPrint,
                    QKeySequence::Print);
    // Without a print callback the print action stays disabled.
    print_->setEnabled(static_cast<bool>(printCommand_));
    tools->addSeparator();
    auto* zoomGroup = new QActionGroup(this);
    fullPage_ = action("TBtnZoomFullPage", texts_.hintFullPage, texts_.hintFullPage, {});
    fullWidth_ = action("TBtnZoomFullWidth", texts_.hintFullWidth, texts_.hintFullWidth, {});
    zoom100_ = action("TBtnZoom100", QStringLiteral("100 %"), texts_.hintZoom100, {});
    for (QAction* a : {fullPage_, fullWidth_, zoom100_}) {
        a->setCheckable(true);
        zoomGroup->addAction(a);
    }
    // ExclusiveOptional lets all three zoom buttons be unchecked at once, which is the state while
    // the slider sets the zoom.
    zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    trackBar_ = new QSlider(Qt::Horizontal, this);
    trackBar_->setObjectName(QStringLiteral("TrackBarZoom"));
    // The slider counts tenths of full size: 1 to 20 is 10 % to 200 %, and 10 is 100 %.
    trackBar_->setRange(1, 20);
    trackBar_->setValue(10);
    trackBar_->setTickPosition(QSlider::TicksBelow);
    trackBar_->setTickInterval(5);
    trackBar_->setPageStep(5);
    trackBar_->setToolTip(texts_.hintZoom);
    trackBar_->setMaximumWidth(160);
    tools->addWidget(trackBar_);
    tools->addSeparator();
    auto* close = new QPushButton(texts_.close, this);
    close->setObjectName(QStringLiteral("BtnClose"));
    tools->addWidget(close);

    view_ = new QPrintPreviewWidget(printer, this);
    view_->setObjectName(QStringLiteral("ScrollBox"));
    // The paint callback is moved into the connection, which keeps it for the dialog's life.
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [paint = std::move(paint)](QPrinter* p) { paint(p); });

    auto* status = new QStatusBar(this);
    pagePanel_ = new QLabel(status);
    pagePanel_->setObjectName(QStringLiteral("PagePanel"));
    pagePanel_->setMinimumWidth(100);
    zoomPanel_ = new QLabel(status);
    zoomPanel_->setObjectName(QStringLiteral("ZoomPanel"));
    zoomPanel_->setMinimumWidth(50);
    status->addWidget(pagePanel_);
    status->addWidget(zoomPanel_);
    status->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(view_, 1);
    layout->addWidget(status);

    connect(first_, &QAction::triggered, this, &TPrintPreview::firstPage);
    connect(previous_, &QAction::triggered, this, &TPrintPreview::previousPage);
    connect(next_, &QAction::triggered, this, &TPrintPreview::nextPage);
    connect(last_, &QAction::triggered, this, &TPrintPreview::lastPage);
    connect(print_, &QAction::triggered, this, [this] {
        if (printCommand_)
            printCommand_();
    });
    connect(fullPage_, &QAction::triggered, this, &TPrintPreview::zoomFullPage);
    connect(fullWidth_, &QAction::triggered, this, &TPrintPreview::zoomFullWidth);
    connect(zoom100_, &QAction::triggered, this, &TPrintPreview::zoom100);
    connect(trackBar_, &QSlider::valueChanged, this, &TPrintPreview::setTrackBarPosition);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Scrolling through the pages with the mouse moves the current page too.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] {
        const int shown = view_->currentPage();
        // While showPage runs, its own zoom and page changes also emit previewChanged; showing_
        // ignores those, and only a different page reached by scrolling is taken over.
        if (!showing_ && shown >= 1 && shown != currentPage_) {
            currentPage_ = shown;
            showPage(false);  // the user scrolls: the view stays where it is
        }
    });

    // Order matters: the window is sized first, updatePreview then renders so that pageCount is
    // known, and zoom100 sets the first mode and runs showPage.
    fitToScreen();
    view_->updatePreview();
    zoom100();
}

int TPrintPreview::pageCount() const
{
    return view_->pageCount();
}

QString TPrintPreview::pageStatus() const
{
    return pagePanel_->text();
}

QString TPrintPreview::zoomStatus() const
{
    return zoomPanel_->text();
}

void TPrintPreview::goTo(int page)
{
    // The page is clamped to the pages there are, e.g. goTo(9) with 7 pages gives 7; with no pages
    // it is 1.
    currentPage_ = std::clamp(page, 1, std::max(1, pageCount()));
    view_->setCurrentPage(currentPage_);
    showPage();
}

void TPrintPreview::firstPage() { goTo(1); }
void TPrintPreview::previousPage() { goTo(currentPage_ - 1); }
void TPrintPreview::nextPage() { goTo(currentPage_ + 1); }
void TPrintPreview::lastPage() { goTo(pageCount()); }

void TPrintPreview::zoomFullPage()
{
    mode_ = FullPage;
    showPage();
}

void TPrintPreview::zoomFullWidth()
{
    mode_ = FullWidth;
    showPage();
}

void TPrintPreview::zoom100()
{
    mode_ = Percent;
    zoomPercent_ = 100;
    // The blocker keeps this slider move from reaching setTrackBarPosition, which would uncheck
    // the zoom buttons again.
    const QSignalBlocker quiet(trackBar_);
    trackBar_->setValue(10);
    showPage();
}

void TPrintPreview::setTrackBarPosition(int position)
{
    // Reached only from the user's move (programmatic moves are silent): the three
    // zoom buttons are released.
    for (QAction* a : {fullPage_, fullWidth_, zoom100_})
        a->setChecked(false);
    mode_ = Percent;
    // Position 7 gives 70 %; the clamped value is written back to the slider silently.
    zoomPercent_ = std::clamp(position, 1, 20) * 10;
    {
        const QSignalBlocker quiet(trackBar_);
        trackBar_->setValue(zoomPercent_ / 10);
    }
    showPage();
}

void TPrintPreview::refresh()
{
    view_->updatePreview();
    // After re-rendering, goTo clamps the current page again, since the page count may have
    // shrunk.
    goTo(currentPage_);
}

void TPrintPreview::scrollToPageTop()
{
    // Looks for the QGraphicsView inside the preview widget; without one or its scene there is
    // nothing to scroll.
    auto* graphics = view_->findChild<QGraphicsView*>();
    if (!graphics || !graphics->scene())
        return;
    // The pages are the scene's top-level items, one under the other.
    std::vector<QGraphicsItem*> pages;
    for (QGraphicsItem* item : graphics->scene()->items())
        if (!item->parentItem())
            pages.push_back(item);
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
    });
    // A current page with no matching scene item leaves the scroll position as it is.
    if (currentPage_ < 1 || currentPage_ > static_cast<int>(pages.size()))
        return;
    const QRectF page = pages[static_cast<std::size_t>(currentPage_ - 1)]->sceneBoundingRect();
    // A small strip of the gap above the page stays in sight, as above the first page.
    constexpr int Gap = 10;
    QScrollBar* bar = graphics->verticalScrollBar();
    // mapFromScene gives the page top in viewport pixels; adding it moves that top to Gap pixels
    // below the viewport's top, e.g. value 500 and page top at 230 give 720.
    bar->setValue(bar->value() + graphics->mapFromScene(page.topLeft()).y() - Gap);
}

void TPrintPreview::showPage(bool fromTop)
{
    if (showing_)
        return;
    // The rollback clears showing_ again on every way out of this method.
    const QScopedValueRollback<bool> busy(showing_, true);
    fullPage_->setChecked(mode_ == FullPage);
    fullWidth_->setChecked(mode_ == FullWidth);
    // The 100 % button shows checked only when percent mode stands at exactly 100 % with the
    // slider at 10.
    zoom100_->setChecked(mode_ == Percent && zoomPercent_ == 100 && trackBar_->value() == 10);
    switch (mode_) {
    case FullPage:
        view_->fitInView();
        break;
    case FullWidth:
        view_->fitToWidth();
        break;
    case Percent:
        view_->setZoomFactor(zoomPercent_ / 100.0);
        break;
    }
    if (mode_ != Percent) {
        // In the fit modes the zoom the view chose is read back for slider and status, rounded and
        // held to 10 to 200 %, e.g. 0.634 gives 63 % and slider position 6.
        zoomPercent_ = std::clamp(static_cast<int>(std::lround(view_->zoomFactor() * 100)), 10, 200);
        const QSignalBlocker quiet(trackBar_);
        trackBar_->setValue(std::max(1, zoomPercent_ / 10));
    }
    view_->setCurrentPage(currentPage_);
    if (fromTop)
        scrollToPageTop();
    // At least one page is assumed, so an empty preview reads page 1 of 1 with next and last
    // disabled.
    const int pages = std::max(1, pageCount());
    pagePanel_->setText(PageStatusText(texts_.pageText, currentPage_, pages));
    zoomPanel_->setText(QStringLiteral(" %1%").arg(zoomPercent_));
    first_->setEnabled(currentPage_ > 1);
    previous_->setEnabled(currentPage_ > 1);
    next_->setEnabled(currentPage_ < pages);
    last_->setEnabled(currentPage_ < pages);
}

void TPrintPreview::fitToScreen()
{
    // An upright page at a readable size, but never more than the screen's free area,
    // in which the window stands whole (its frame too, once the window system has
    // given it one): the page foot, the scroll bar and the status bar stay in sight.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) {
        // Without a screen the dialog only takes its opening size, unplaced.
        resize(OpeningSize);
        return;
    }
    const QRect free = screen->availableGeometry();
    // The frame's width on each side is the difference between frame geometry and client geometry;
    // it is zero while the window has no frame yet.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // The opening size, shrunk to the free area less the frame, is centred on the free area.
    QRect placed(QPoint(0, 0), OpeningSize.boundedTo(free.marginsRemoved(frame).size()));
    placed.moveCenter(free.center());
    setGeometry(placed);
}

void TPrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The fit is redone once, on the first non-spontaneous show, when the frame is known; a
    // maximized or full-screen window keeps its size.
    if (!event->spontaneous() && !isMaximized() && !isFullScreen() && !fitted_) {
        fitted_ = true;
        fitToScreen();
    }
    showPage();
}

void TPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize reapplies the fit modes to the new view size.
    showPage();
}

}  // namespace zubprint
