// The working document of printed notes and check reports: an RTF body on A4 pages
// with margins in twips, a running header (project and joint, "Page n of N", the
// date) and footer (logo, version, user and address). It is what the print dialog
// loads, the preview shows page by page and the printer receives.
#pragma once

#include "model/mylib.h"

#include "core/pagedbody.h"

#include <QString>

#include <memory>
#include <string_view>

class QPainter;

/// What the running header and footer print.
struct THeaderFooter {
    bool On = false;
    QString ProjectCaption, ProjectText;  //!< "Project:" and the project's title
    QString JointCaption, JointText;      //!< "Joint name:" and the joint's name
    /// The page text: "$PAGE" becomes the page number, "$PAGES" the number of pages.
    QString PageText;
    QString Date;
    QString Version;          //!< "Zub Version " + the version text
    QString UserName, Address;
};

class TReportDocument {
public:
    TReportDocument();

    // Page set-up [twips].
    int PageWidth = MmToTwips(210);
    int PageHeight = MmToTwips(297);
    int PageMarginL = 0, PageMarginT = 0, PageMarginR = 0, PageMarginB = 0;
    /// Distance of the header from the top edge and of the footer from the bottom.
    int HeaderDistance = 0, FooterDistance = 0;

    THeaderFooter HeaderFooter;

    /// Loads the body from an RTF file. False (the body unchanged) when it cannot be
    /// read.
    bool LoadRtf(const QString& path);
    /// Loads the body from RTF text made in memory.
    void LoadRtfText(std::string_view rtf);
    /// The body as it stands (tests, the preview's page count).
    const QTextDocument& Body() const;

    /// The factor the body prints at: 1 as written, below 1 where its widest line
    /// is fitted to the text width (never below a readable size).
    double FontScale() const;
    /// The body as it prints after the page set-up: laid out at the text width,
    /// fitted and cut into pages.
    const zubprint::TPagedBody& Pages() const { return paged(); }
    /// Number of pages, after the page set-up given.
    int CurrentPages() const;
    /// Paints page `page` (1-based) on a painter active on an A4 sheet (origin at the
    /// sheet's top-left corner).
    void PrintPage(QPainter& p, int page) const;
    /// The page text of a page: `PageText` with "$PAGES" and "$PAGE" filled in.
    QString PageText(int page) const;

    /// Top and bottom of the text area [mm].
    double BodyTopMm() const;
    double BodyBottomMm() const;

private:
    const zubprint::TPagedBody& paged() const;
    void drawHeader(QPainter& p, const zubprint::TMmPage& mm, int page) const;
    void drawFooter(QPainter& p, const zubprint::TMmPage& mm) const;

    std::unique_ptr<QTextDocument> source_;
    // Laid out for the page set-up last seen; redone when it changes.
    mutable std::unique_ptr<zubprint::TPagedBody> paged_;
    mutable int pagedFor_[4] = {-1, -1, -1, -1};
    mutable double widestLineMm_ = -1;  // measured when first laid out
};

/// Twips to mm.
inline double TwipsToMm(int twips)
{
    return twips * 25.4 / 1440.0;
}
