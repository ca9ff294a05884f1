/*
 * Holds a report's RTF body, lays it out on pages for the current page set-up, and paints each
 * page with its header and footer. The page size and margins are the twip globals (PageWidth,
 * PageMarginL ...) converted with TwipsToMm. Loading replaces the body and drops the cached
 * layout. `paged()` rebuilds that layout only when the page set-up differs from the one it was
 * made for, and PrintPage, PageText and CurrentPages all go through it.
 */
#include "reportdocument.h"
#include "printoptions.h"

#include "core/mmpage.h"
#include "richtext/rtfreader.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The header and footer are tables without grid lines: the header two cells (the
// second 50 mm wide), the footer three (15 mm, 80 mm and the rest).
constexpr double HeaderCellPadV = 0.2, HeaderCellPadH = 0.5;
// The page number and date cell is 50 mm at the right; the captions take the first 20 mm.
constexpr double HeaderPageCellWidth = 50.0, HeaderTab = 20.0;
constexpr double FooterCellPadV = 0.2, FooterCellPadH = 1.0;
constexpr double FooterLogoCell = 15.0, FooterVersionCell = 80.0;
constexpr double LogoWidth = 12.0, LogoHeight = 8.0;  // the logo bitmap at 45 %
constexpr double HeaderFooterPoints = 8.0;

QFont HeaderFont()
{
    return zubprint::SansFont(HeaderFooterPoints);
}

}  // namespace

// Starts with an empty document, so Body() and paged() always have a source to use.
TReportDocument::TReportDocument() : source_(std::make_unique<QTextDocument>()) {}

bool TReportDocument::LoadRtf(const QString& path)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(zubprint::SansFont(10));
    // On failure the previous body and its layout stay as they were.
    if (!zub::LoadRtfFileIntoDocument(*doc, path))
        return false;
    source_ = std::move(doc);
    // The layout and the widest line belong to the old body, so both are cleared and rebuilt by
    // the next paged().
    paged_.reset();
    widestLineMm_ = -1;
    return true;
}

void TReportDocument::LoadRtfText(std::string_view rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(zubprint::SansFont(10));
    // Unlike LoadRtf, this always replaces the body.
    zub::LoadRtfIntoDocument(*doc, QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
    source_ = std::move(doc);
    paged_.reset();
    widestLineMm_ = -1;
}

const QTextDocument& TReportDocument::Body() const
{
    return *source_;
}

double TReportDocument::BodyTopMm() const
{
    return TwipsToMm(PageMarginT);
}

double TReportDocument::BodyBottomMm() const
{
    return TwipsToMm(PageHeight - PageMarginB);
}

const zubprint::TPagedBody& TReportDocument::paged() const
{
    // The key holds only the sheet and the sums of the margins: moving width from left to right
    // keeps the layout, because the body's offsets are applied at drawing time.
    const int setup[4] = {PageWidth, PageHeight, PageMarginL + PageMarginR,
                          PageMarginT + PageMarginB};
    if (!paged_ || !std::equal(setup, setup + 4, pagedFor_)) {
        const double width = TwipsToMm(PageWidth - PageMarginL - PageMarginR);
        // A line of a note is never broken: the widest fits the text width. Longer
        // paragraphs are running text (an explanation, a long description typed by
        // the user) and break under their indent. The widest line is measured once
        // for the body, whatever margins it is then laid out at.
        if (widestLineMm_ < 0)
            widestLineMm_ = zubprint::TPagedBody::WidestLineMm(*source_, NoteLineMm);
        // A clone is laid out, so the source stays unscaled for the next layout. The width is kept
        // at 1 mm or more, and the font may shrink to 7/10 of its size.
        paged_ = std::make_unique<zubprint::TPagedBody>(
            std::unique_ptr<QTextDocument>(source_->clone()), std::max(1.0, width), widestLineMm_,
            MinNoteFontPt / NoteFontPt);
        const double height = BodyBottomMm() - BodyTopMm();
        // Every page gets the same body height, between top and bottom margin.
        paged_->paginate([height](int) { return height; });
        std::copy(setup, setup + 4, pagedFor_);
    }
    return *paged_;
}

double TReportDocument::FontScale() const
{
    return paged().scale();
}

int TReportDocument::CurrentPages() const
{
    return paged().pageCount();
}

QString TReportDocument::PageText(int page) const
{
    QString text = HeaderFooter.PageText;
    // "$PAGES" must be replaced first: "$PAGE" is its prefix, so the other order would turn
    // "$PAGES" into, for example, "3S".
    text.replace(QLatin1String("$PAGES"), QString::number(CurrentPages()));
    text.replace(QLatin1String("$PAGE"), QString::number(page));
    return text;
}

void TReportDocument::PrintPage(QPainter& p, int page) const
{
    const zubprint::TMmPage mm(*p.device());
    // The pages are counted from 1 here and from 0 in the layout.
    paged().drawPage(p, page - 1, mm, TwipsToMm(PageMarginL), BodyTopMm());
    if (HeaderFooter.On) {
        drawHeader(p, mm, page);
        drawFooter(p, mm);
    }
}

void TReportDocument::drawHeader(QPainter& p, const zubprint::TMmPage& mm, int page) const
{
    const QFont font = HeaderFont();
    const double lineHeight = mm.mm(QFontMetricsF(font, p.device()).lineSpacing());
    const double left = TwipsToMm(PageMarginL) + HeaderCellPadH;
    const double right = TwipsToMm(PageWidth - PageMarginR) - HeaderCellPadH;
    const double top = TwipsToMm(HeaderDistance) + HeaderCellPadV;
    const double textLeft = left + HeaderTab;
    // With margins of 15 and 10 mm on A4: textLeft is 35.5 mm, right is 199.5 mm, pageCellLeft is
    // 150 mm, and room is 114 mm.
    const double pageCellLeft = right + HeaderCellPadH - HeaderPageCellWidth;
    // Texts longer than their cell end in "..." before the page number and the date.
    const double room = pageCellLeft - HeaderCellPadH - textLeft;
    // Captions are cut at 19.5 mm, the caption column less its padding.
    mm.labelElided(p, font, left, top, HeaderTab - HeaderCellPadH, HeaderFooter.ProjectCaption);
    mm.labelElided(p, font, textLeft, top, room, HeaderFooter.ProjectText);
    mm.labelElided(p, font, left, top + lineHeight, HeaderTab - HeaderCellPadH,
                   HeaderFooter.JointCaption);
    mm.labelElided(p, font, textLeft, top + lineHeight, room, HeaderFooter.JointText);
    // The page text and date are right-aligned in two lines at the right edge.
    mm.labelRight(p, font, right, top, PageText(page));
    mm.labelRight(p, font, right, top + lineHeight, HeaderFooter.Date);
}

void TReportDocument::drawFooter(QPainter& p, const zubprint::TMmPage& mm) const
{
    const QFont font = HeaderFont();
    const double lineHeight = mm.mm(QFontMetricsF(font, p.device()).lineSpacing());
    // The footer is as tall as the logo (8 mm) or two text lines, whichever is larger, plus its
    // padding; it ends FooterDistance above the sheet's bottom.
    const double height = std::max(LogoHeight, 2 * lineHeight) + 2 * FooterCellPadV;
    const double top = TwipsToMm(PageHeight - FooterDistance) - height + FooterCellPadV;
    const double left = TwipsToMm(PageMarginL);
    const double right = TwipsToMm(PageWidth - PageMarginR) - FooterCellPadH;
    // The logo is centred in its 15 mm cell, 1.5 mm from the margin.
    zubprint::DrawZubLogo(p, mm.rect(left + (FooterLogoCell - LogoWidth) / 2, top, LogoWidth,
                                     LogoHeight));
    // The clip keeps a long version text out of the user name column; save and restore keep it
    // from clipping what is drawn later.
    p.save();
    p.setClipRect(mm.rect(left + FooterLogoCell, top, FooterVersionCell, height));
    mm.label(p, font, left + FooterLogoCell + FooterCellPadH, top, HeaderFooter.Version);
    p.restore();
    mm.labelRight(p, font, right, top, HeaderFooter.UserName);
    mm.labelRight(p, font, right, top + lineHeight, HeaderFooter.Address);
}
