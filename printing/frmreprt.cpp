/*
 * Prints a text report whose single rich-text body is cut into slices sized to fit between the
 * body top and the footer of each page. `setBody` rebuilds and repaginates the body whenever
 * `load` runs, so `pageCount` and `paintPage` always have a body to consult.
 */
#include "frmreprt.h"

#include "richtext/rtfreader.h"

#include <QPainter>

namespace zubprint {

TFrmReprt::TFrmReprt(const TReportTexts& texts) : texts_(texts), date_(QDate::currentDate())
{
    frame_.line1Top = 0.3;
    // The child band equals the header's height, so `bodyTop()` = 10 + 10.6 + 10.6 = 31.2 mm, and
    // page 1's body starts at 31.2 + 23.5 = 54.7 mm.
    frame_.childHeight = TReportFrame::HeadHeight;
    frame_.footHeight = 13.2;
    // An empty body keeps `body_` non-null, so `pageCount()` and `body()` are usable before any
    // `load`.
    setBody(nullptr);
}

void TFrmReprt::setBody(std::unique_ptr<QTextDocument> doc)
{
    body_ = std::make_unique<TPagedBody>(std::move(doc), TReportFrame::BandWidth);
    // The callback gets a 0-based page index; page 1's slice is 23.5 mm shorter because of the
    // title band.
    body_->paginate([this](int i) { return frame_.footTop() - bodyTop(i + 1); });
}

double TFrmReprt::bodyTop(int page) const
{
    return frame_.bodyTop() + (page == 1 ? TitleHeight : 0.0);
}

bool TFrmReprt::load(const std::string& rtfFile)
{
    if (rtfFile.empty()) {
        setBody(nullptr);
        return true;
    }
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(MonoFont(9));
    if (!zub::LoadRtfFileIntoDocument(*doc, QString::fromStdString(rtfFile))) {
        setBody(nullptr);
        return false;
    }
    setBody(std::move(doc));
    return true;
}

void TFrmReprt::paintPage(QPainter& p, int page) const
{
    const TMmPage mm(*p.device());
    frame_.drawHeader(p, mm, texts_, page, date_);
    if (page == 1) {
        const double left = TReportFrame::MarginLeft;
        mm.labelCentred(p, SansFont(18, true), left, left + TReportFrame::BandWidth,
                        frame_.bodyTop() + TitleTop, texts_.reportTitle);
    }
    // `drawPage` counts pages from 0, the form from 1.
    body_->drawPage(p, page - 1, mm, TReportFrame::MarginLeft, bodyTop(page));
    frame_.drawFooter(p, mm, texts_);
}

}  // namespace zubprint
