// A rich-text body printed over as many pages as it needs. The document is laid out
// once at the body's width in its own units of 1/96 inch (in which reports give their
// tab stops and indents), the same on every device; the pages are then cut between
// lines, so a line never straddles two pages and none is lost, and a heading, list
// title or table caption never ends a page: it goes to the page of what it introduces
// (keepwithtext.h). Each page may offer the body a different height (a report's first
// page carries its title band).
#pragma once

#include <QImage>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace zubprint {

class TMmPage;

/// Document units (1/96 inch) in one mm.
constexpr double DocUnitsPerMm = 96.0 / 25.4;

class TPagedBody {
public:
    /// Takes the document (null: an empty body) and lays it out at `widthMm`.
    TPagedBody(std::unique_ptr<QTextDocument> doc, double widthMm);
    /// Takes the document and lays it out at `widthMm` printed smaller, as if every
    /// font, indent and tab stop were scaled by one factor, so that a line of
    /// `widestLineMm` (as written) fits the width unbroken; never below `minScale`.
    /// A body whose widest line fits keeps its size.
    TPagedBody(std::unique_ptr<QTextDocument> doc, double widthMm, double widestLineMm,
               double minScale);
    /// The width that the widest line of `doc` needs unbroken, as written [mm]. A
    /// paragraph wider than `longestLineMm` is running text, which breaks under its
    /// indent as it must, and does not count.
    static double WidestLineMm(const QTextDocument& doc, double longestLineMm);

    /// Prints the body smaller in the same way, its lines broken at the width as
    /// before, so that the whole body fits a frame of `heightMm`; never below
    /// `minScale` (a body still higher is cut at the frame's foot).
    void fitHeight(double heightMm, double minScale);
    /// The factor the body prints at: 1 as written, below 1 when fitted.
    double scale() const { return scale_; }

    /// Cuts the body into pages; `pageHeightMm(i)` is the height offered on page i
    /// (0-based). An empty body gives one empty page.
    void paginate(const std::function<double(int)>& pageHeightMm);

    int pageCount() const { return static_cast<int>(cuts_.size()) - 1; }
    /// The part of the document on page i (0-based), in document units (at the
    /// document's own sizes; the page shows them times `scale()`).
    double sliceTop(int i) const { return cuts_.at(i); }
    double sliceBottom(int i) const { return cuts_.at(i + 1); }
    /// Total height of the laid-out document.
    double documentHeight() const;

    /// Paints page i's slice with its top-left corner at (left, top) mm of `page`.
    void drawPage(QPainter& p, int i, const TMmPage& page, double leftMm, double topMm) const;
    /// Paints the document from its top, cut at `heightMm` (a fixed frame).
    void drawClipped(QPainter& p, const TMmPage& page, double leftMm, double topMm,
                     double heightMm) const;

    const QTextDocument& document() const { return *doc_; }

    /// One laid-out line, in document units, and the paragraph it belongs to.
    struct TLineSpan {
        double top = 0, bottom = 0;
        int block = 0;
    };
    /// Every laid-out line, in document order.
    std::vector<TLineSpan> lineSpans() const;

private:
    /// The cut at the foot of a page from `top`, moved up above any line whose page
    /// must also hold a line that would fall below the cut (`keptWith`, by paragraph);
    /// left where it was when that would empty the page.
    static double keepWithText(const std::vector<TLineSpan>& spans,
                               const std::vector<int>& keptWith, double top, double cut);
    void draw(QPainter& p, const TMmPage& page, double leftMm, double topMm, double sliceTop,
              double sliceBottom) const;

    /// Document units in one mm of the page.
    double unitsPerMm() const { return DocUnitsPerMm / scale_; }

    QImage layoutDevice_;  // 96 dots per inch: one pixel is one document unit
    std::unique_ptr<QTextDocument> doc_;
    double widthMm_ = 0;
    double scale_ = 1.0;
    std::vector<double> cuts_;  // page i shows [cuts_[i], cuts_[i+1])
};

}  // namespace zubprint
