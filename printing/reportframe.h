// What the two report forms share: an A4 portrait page with fixed margins, a page
// header band (project and joint with their captions, page number, print date), a
// child band under it with a rule on its top edge, and a page footer band at the foot
// of the page (logo, version, user names) with a rule on its top edge.
#pragma once

#include "core/datetext.h"
#include "core/mmpage.h"

#include <QDate>
#include <QString>

class QPainter;

namespace zubprint {

/// The texts every report prints in its header and footer.
struct TReportTexts {
    QString projectLabel, projectText, jointLabel, jointText;
    QString pageLabel;  //!< printed before the page number, with one blank between
    QString versionText, userName1, userName2;
    QString reportTitle;
};

/// Page margins and band layout [mm]; the bands are 180.2 mm wide.
struct TReportFrame {
    static constexpr double MarginTop = 10, MarginBottom = 10, MarginLeft = 20,
                            MarginRight = 10;
    static constexpr double BandWidth = 180.2;
    static constexpr double HeadHeight = 10.6;
    static constexpr double Line2Top = 5.3;  //!< second line of header and footer

    double line1Top = 0.8;      //!< first line of header and footer
    double childHeight = 4.8;   //!< child band under the header
    double footHeight = 15.6;

    /// Top of the band that follows the header and its child band.
    double bodyTop() const { return MarginTop + HeadHeight + childHeight; }
    /// Top of the page footer.
    double footTop() const { return A4HeightMm - MarginBottom - footHeight; }
    /// Left of the project and joint texts: 2.6 mm right of the wider caption.
    double captionTextLeft(const TMmPage& page, const TReportTexts& t) const;

    void drawHeader(QPainter& p, const TMmPage& page, const TReportTexts& t, int pageNumber,
                    const QDate& date) const;
    void drawFooter(QPainter& p, const TMmPage& page, const TReportTexts& t) const;
};

}  // namespace zubprint
