// A rich-text body printed over as many pages as it needs. The document is laid out
// once at the body's width in its own units of 1/96 inch (in which reports give their
// tab stops and indents), the same on every device; the pages are then cut between
// lines, so a line never straddles two pages and none is lost. Each page may offer the
// body a different height (a report's first page carries its title band).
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

    /// Cuts the body into pages; `pageHeightMm(i)` is the height offered on page i
    /// (0-based). An empty body gives one empty page.
    void paginate(const std::function<double(int)>& pageHeightMm);

    int pageCount() const { return static_cast<int>(cuts_.size()) - 1; }
    /// The part of the document on page i (0-based), in document units.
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

    /// Top and bottom of every laid-out line, in document order, in document units.
    std::vector<std::pair<double, double>> lineSpans() const;

private:
    void draw(QPainter& p, const TMmPage& page, double leftMm, double topMm, double sliceTop,
              double sliceBottom) const;

    QImage layoutDevice_;  // 96 dots per inch: one pixel is one document unit
    std::unique_ptr<QTextDocument> doc_;
    std::vector<double> cuts_;  // page i shows [cuts_[i], cuts_[i+1])
};

}  // namespace zubprint
