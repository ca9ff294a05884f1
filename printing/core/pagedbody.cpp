#include "pagedbody.h"
#include "mmpage.h"
#include "keepwithtext.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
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

std::vector<TPagedBody::TLineSpan> TPagedBody::lineSpans() const
{
    std::vector<TLineSpan> spans;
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
            spans.push_back({originY + line.y(), originY + line.y() + line.height(), b.blockNumber()});
        }
    }
    return spans;
}

void TPagedBody::paginate(const std::function<double(int)>& pageHeightMm)
{
    const std::vector<TLineSpan> spans = lineSpans();
    const std::vector<int> keptWith = KeptWith(LineKinds(*doc_));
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
            cut = keepWithText(spans, keptWith, top, cut);
        }
        cuts_.push_back(cut);
        top = cut;
    }
    if (cuts_.size() == 1)
        cuts_.push_back(total);
}

double TPagedBody::keepWithText(const std::vector<TLineSpan>& spans,
                                const std::vector<int>& keptWith, double top, double cut)
{
    // The top of each paragraph's first line.
    std::vector<double> blockTop(keptWith.size(), -1.0);
    for (const TLineSpan& l : spans)
        if (l.block >= 0 && static_cast<std::size_t>(l.block) < blockTop.size() &&
            blockTop[static_cast<std::size_t>(l.block)] < 0)
            blockTop[static_cast<std::size_t>(l.block)] = l.top;
    auto onLaterPage = [&](int block, double at) {
        const double t = block >= 0 && static_cast<std::size_t>(block) < blockTop.size()
                             ? blockTop[static_cast<std::size_t>(block)]
                             : -1.0;
        return t >= at - 0.01;
    };
    // The first line of the page that must go with a line below the cut takes the cut
    // up to its top; lines above it may then miss theirs, so look again.
    double kept = cut;
    for (bool moved = true; moved;) {
        moved = false;
        for (const TLineSpan& l : spans) {
            if (l.top < top - 0.01)
                continue;  // on an earlier page
            if (l.top >= kept - 0.01)
                break;  // on a later page
            const std::size_t b = static_cast<std::size_t>(l.block);
            if (b < keptWith.size() && keptWith[b] != l.block && onLaterPage(keptWith[b], kept)) {
                kept = l.top;
                moved = true;
                break;
            }
        }
    }
    // A group that starts at the page's top is longer than a page: it breaks where it
    // must.
    return kept > top + 0.01 ? kept : cut;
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
