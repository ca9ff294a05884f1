#include "pagedbody.h"
#include "mmpage.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextLayout>

#include <algorithm>

namespace zubprint {

namespace {

// 96 dots per inch: one pixel is one document unit.
void SetUpLayoutDevice(QImage& device)
{
    const int dotsPerMeter = qRound(96 / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
}

// Design metrics: line breaks and tab positions do not depend on a screen's hinting.
// All is set before the document is laid out: a change to a laid-out document lays it
// out anew, which takes long for a note of many pages.
void SetUpLayout(QTextDocument& doc, QImage& device)
{
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    doc.documentLayout()->setPaintDevice(&device);
}

}  // namespace

TPagedBody::TPagedBody(std::unique_ptr<QTextDocument> doc, double widthMm)
    : TPagedBody(std::move(doc), widthMm, 0.0, 1.0)
{
}

TPagedBody::TPagedBody(std::unique_ptr<QTextDocument> doc, double widthMm, double widestLineMm,
                       double minScale)
    : layoutDevice_(1, 1, QImage::Format_RGB32), doc_(std::move(doc)), widthMm_(widthMm)
{
    if (!doc_)
        doc_ = std::make_unique<QTextDocument>();
    SetUpLayoutDevice(layoutDevice_);
    SetUpLayout(*doc_, layoutDevice_);
    // A hair of room, so that rounding in the layout does not break the widest line.
    constexpr double Slack = 0.1;
    if (widestLineMm > 0)
        scale_ = std::max(std::min(1.0, widthMm / (widestLineMm + Slack)), minScale);
    doc_->setTextWidth(widthMm * DocUnitsPerMm / scale_);
    cuts_ = {0.0, documentHeight()};
}

double TPagedBody::WidestLineMm(const QTextDocument& source, double longestLineMm)
{
    std::unique_ptr<QTextDocument> doc(source.clone());
    QImage device(1, 1, QImage::Format_RGB32);
    SetUpLayoutDevice(device);
    SetUpLayout(*doc, device);
    // Laid out without a width, no paragraph is broken: each is as wide as it needs.
    doc->setTextWidth(-1);
    double widest = 0;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl || !b.isVisible())
            continue;
        const double left = layout->blockBoundingRect(b).left() - tl->boundingRect().left();
        double needed = 0;
        for (int i = 0; i < tl->lineCount(); ++i)
            needed = std::max(needed, left + tl->lineAt(i).x() + tl->lineAt(i).naturalTextWidth());
        if (needed <= longestLineMm * DocUnitsPerMm)
            widest = std::max(widest, needed);
    }
    return widest / DocUnitsPerMm;
}

void TPagedBody::fitHeight(double heightMm, double minScale)
{
    const double width = widthMm_ * DocUnitsPerMm;
    const double room = heightMm * DocUnitsPerMm;
    auto fits = [&](double scale) {
        doc_->setTextWidth(width / scale);
        return documentHeight() * scale <= room + 0.01;
    };
    double scale = 1.0;
    if (!fits(1.0)) {
        // Smaller print breaks fewer lines, so the height shrinks faster than the
        // factor; the largest factor that fits is searched between the two bounds.
        double fitting = minScale, tooLarge = 1.0;
        if (fits(minScale)) {
            for (int i = 0; i < 12; ++i) {
                const double mid = (fitting + tooLarge) / 2;
                (fits(mid) ? fitting : tooLarge) = mid;
            }
        }
        scale = fitting;
    }
    scale_ = scale;
    doc_->setTextWidth(width / scale_);
    cuts_ = {0.0, documentHeight()};
}

double TPagedBody::documentHeight() const
{
    return doc_->documentLayout()->documentSize().height();
}

namespace {

bool IsBlank(const QTextBlock& b)
{
    return b.text().trimmed().isEmpty();
}

// A heading is a paragraph printed bold throughout (its number too).
bool IsHeading(const QTextBlock& b)
{
    if (IsBlank(b))
        return false;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.isValid() && !f.text().trimmed().isEmpty() &&
            f.charFormat().fontWeight() < QFont::Bold)
            return false;
    }
    return true;
}

}  // namespace

std::vector<TPagedBody::TLineSpan> TPagedBody::lineSpans() const
{
    std::vector<TLineSpan> spans;
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl || !b.isVisible())
            continue;
        const QRectF blockRect = layout->blockBoundingRect(b);
        const bool heading = IsHeading(b), blank = IsBlank(b);
        // Line positions are relative to the block layout's own origin.
        const double originY = blockRect.top() - tl->boundingRect().top();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            spans.push_back({originY + line.y(), originY + line.y() + line.height(), heading, blank});
        }
    }
    return spans;
}

void TPagedBody::paginate(const std::function<double(int)>& pageHeightMm)
{
    const std::vector<TLineSpan> spans = lineSpans();
    const double total = documentHeight();
    cuts_ = {0.0};
    double top = 0.0;
    // A page that cannot take even one line still advances by its whole height, so the
    // loop always ends; the page count is bounded for safety against a zero height.
    for (int page = 0; top < total - 0.5 && page < 100000; ++page) {
        const double height = std::max(1.0, pageHeightMm(page) * unitsPerMm());
        double cut = top + height;
        if (cut >= total) {
            cut = total;
        } else {
            // Move the cut up to the top of any line it would split (lines of side-by-
            // side cells may overlap, so repeat until no line crosses it).
            bool moved = true;
            while (moved) {
                moved = false;
                for (const TLineSpan& l : spans) {
                    if (l.top < cut - 0.01 && l.bottom > cut + 0.01 && l.top > top + 0.01) {
                        cut = l.top;
                        moved = true;
                    }
                }
            }
            cut = keepHeadingsWithText(spans, top, cut);
        }
        cuts_.push_back(cut);
        top = cut;
    }
    if (cuts_.size() == 1)
        cuts_.push_back(total);
}

double TPagedBody::keepHeadingsWithText(const std::vector<TLineSpan>& spans, double top,
                                        double cut)
{
    // The lines of the page from its foot upwards: blank lines are passed over, and
    // headings standing last (a heading over its sub-heading too) go to the next page.
    double keptFrom = cut;
    bool headingSeen = false;
    for (auto l = spans.rbegin(); l != spans.rend(); ++l) {
        if (l->top >= cut - 0.01)
            continue;  // on a later page
        const bool first = l->top < top + 0.01;
        if (l->blank || l->heading) {
            if (first)
                return cut;  // headings alone from the page's top: they stay there
        } else {
            break;
        }
        if (l->blank)
            continue;
        headingSeen = true;
        keptFrom = l->top;
    }
    return headingSeen ? keptFrom : cut;
}

void TPagedBody::drawPage(QPainter& p, int i, const TMmPage& page, double leftMm,
                          double topMm) const
{
    if (i < 0 || i >= pageCount())
        return;
    draw(p, page, leftMm, topMm, sliceTop(i), sliceBottom(i));
}

void TPagedBody::drawClipped(QPainter& p, const TMmPage& page, double leftMm, double topMm,
                             double heightMm) const
{
    draw(p, page, leftMm, topMm, 0.0, heightMm * unitsPerMm());
}

void TPagedBody::draw(QPainter& p, const TMmPage& page, double leftMm, double topMm,
                      double sliceTop, double sliceBottom) const
{
    const QRectF clip(0, sliceTop, doc_->textWidth(), sliceBottom - sliceTop);
    const double scale = page.pixelsPerMm() / unitsPerMm();
    p.save();
    p.translate(page.px(leftMm), page.px(topMm));
    p.scale(scale, scale);
    p.translate(0, -sliceTop);
    p.setClipRect(clip, Qt::IntersectClip);
    p.setPen(Qt::black);
    // Line by line: each line is drawn on the one page whose slice holds its top. The
    // document layout would also draw the line just above its clip, and a line clipped
    // off is still text of the page in a PDF (found again by a search).
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl || !b.isVisible())
            continue;
        const QRectF blockRect = layout->blockBoundingRect(b);
        if (blockRect.bottom() < sliceTop || blockRect.top() >= sliceBottom)
            continue;
        const QPointF origin(blockRect.left() - tl->boundingRect().left(),
                             blockRect.top() - tl->boundingRect().top());
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = origin.y() + line.y();
            if (top >= sliceTop - 0.01 && top < sliceBottom - 0.01)
                line.draw(&p, origin);
        }
    }
    p.restore();
}

}  // namespace zubprint
