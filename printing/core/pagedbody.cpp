#include "pagedbody.h"
#include "mmpage.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace zubprint {

TPagedBody::TPagedBody(std::unique_ptr<QTextDocument> doc, double widthMm)
    : layoutDevice_(1, 1, QImage::Format_RGB32), doc_(std::move(doc))
{
    if (!doc_)
        doc_ = std::make_unique<QTextDocument>();
    const int dotsPerMeter = qRound(96 / 0.0254);
    layoutDevice_.setDotsPerMeterX(dotsPerMeter);
    layoutDevice_.setDotsPerMeterY(dotsPerMeter);
    // Design metrics: line breaks and tab positions do not depend on a screen's hinting.
    doc_->setUseDesignMetrics(true);
    doc_->documentLayout()->setPaintDevice(&layoutDevice_);
    doc_->setDocumentMargin(0);
    doc_->setTextWidth(widthMm * DocUnitsPerMm);
    cuts_ = {0.0, documentHeight()};
}

double TPagedBody::documentHeight() const
{
    return doc_->documentLayout()->documentSize().height();
}

std::vector<std::pair<double, double>> TPagedBody::lineSpans() const
{
    std::vector<std::pair<double, double>> spans;
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl || !b.isVisible())
            continue;
        const QRectF blockRect = layout->blockBoundingRect(b);
        // Line positions are relative to the block layout's own origin.
        const double originY = blockRect.top() - tl->boundingRect().top();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            spans.emplace_back(originY + line.y(), originY + line.y() + line.height());
        }
    }
    return spans;
}

void TPagedBody::paginate(const std::function<double(int)>& pageHeightMm)
{
    const std::vector<std::pair<double, double>> spans = lineSpans();
    const double total = documentHeight();
    cuts_ = {0.0};
    double top = 0.0;
    // A page that cannot take even one line still advances by its whole height, so the
    // loop always ends; the page count is bounded for safety against a zero height.
    for (int page = 0; top < total - 0.5 && page < 100000; ++page) {
        const double height = std::max(1.0, pageHeightMm(page) * DocUnitsPerMm);
        double cut = top + height;
        if (cut >= total) {
            cut = total;
        } else {
            // Move the cut up to the top of any line it would split (lines of side-by-
            // side cells may overlap, so repeat until no line crosses it).
            bool moved = true;
            while (moved) {
                moved = false;
                for (const auto& [lineTop, lineBottom] : spans) {
                    if (lineTop < cut - 0.01 && lineBottom > cut + 0.01 && lineTop > top + 0.01) {
                        cut = lineTop;
                        moved = true;
                    }
                }
            }
        }
        cuts_.push_back(cut);
        top = cut;
    }
    if (cuts_.size() == 1)
        cuts_.push_back(total);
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
    draw(p, page, leftMm, topMm, 0.0, heightMm * DocUnitsPerMm);
}

void TPagedBody::draw(QPainter& p, const TMmPage& page, double leftMm, double topMm,
                      double sliceTop, double sliceBottom) const
{
    const QRectF clip(0, sliceTop, doc_->textWidth(), sliceBottom - sliceTop);
    const double scale = page.pixelsPerMm() / DocUnitsPerMm;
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
