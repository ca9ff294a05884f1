/*
 * Draws the header and footer bands that both report forms share. Both work in millimetres through
 * `TMmPage` and use one 10-point label font. The header puts each caption on the left and its text
 * 2.6 mm past the wider caption. On the right it puts the page number and the date, and the
 * header's texts are shortened to fit the room left between them.
 */
#include "reportframe.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace zubprint {

namespace {
// The gap between caption and text: ten pixels of the form's layout.
constexpr double CaptionGap = 2.6;
// Built once on first use and shared by every header and footer drawn afterwards.
const QFont& LabelFont()
{
    static const QFont f = SansFont(10);
    return f;
}
}  // namespace

double TReportFrame::captionTextLeft(const TMmPage& page, const TReportTexts& t) const
{
    // The wider of the two captions decides, so the project and joint texts start in one column.
    return std::max(page.textWidthMm(LabelFont(), t.projectLabel),
                    page.textWidthMm(LabelFont(), t.jointLabel)) +
           CaptionGap;
}

void TReportFrame::drawHeader(QPainter& p, const TMmPage& page, const TReportTexts& t,
                              int pageNumber, const QDate& date) const
{
    const double left = MarginLeft, right = MarginLeft + BandWidth, top = MarginTop;
    const double textLeft = left + captionTextLeft(page, t);
    const QString pageText = t.pageLabel + QLatin1Char(' ') + QString::number(pageNumber);
    const QString dateText = ShortDateText(date);
    page.label(p, LabelFont(), left, top + line1Top, t.projectLabel);
    page.label(p, LabelFont(), left, top + Line2Top, t.jointLabel);
    // A long project or joint name ends before the page number and the date.
    const auto room = [&](const QString& rightText) {
        // With the text column at 37.6 mm and a page text 12 mm wide: 200.2 − 12 − 2.6 − 37.6 =
        // 148.0 mm for the project text.
        return right - page.textWidthMm(LabelFont(), rightText) - CaptionGap - textLeft;
    };
    page.labelElided(p, LabelFont(), textLeft, top + line1Top, room(pageText), t.projectText);
    page.labelElided(p, LabelFont(), textLeft, top + Line2Top, room(dateText), t.jointText);
    page.labelRight(p, LabelFont(), right, top + line1Top, pageText);
    page.labelRight(p, LabelFont(), right, top + Line2Top, dateText);
    page.rule(p, left, right, top + HeadHeight);
}

void TReportFrame::drawFooter(QPainter& p, const TMmPage& page, const TReportTexts& t) const
{
    const double left = MarginLeft, right = MarginLeft + BandWidth, top = footTop();
    page.rule(p, left, right, top);
    // The logo is 15.9 mm wide; the version text starts 2.6 mm past it, at 18.5 mm.
    DrawZubLogo(p, page.rect(left, top + line1Top, 15.9, 10.6));
    page.label(p, LabelFont(), left + 18.5, top + line1Top, t.versionText);
    page.labelRight(p, LabelFont(), right, top + line1Top, t.userName1);
    page.labelRight(p, LabelFont(), right, top + Line2Top, t.userName2);
}

}  // namespace zubprint
