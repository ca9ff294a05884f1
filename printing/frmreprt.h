// A text report: the header, a title band on the first page, one rich-text body over
// as many pages as it needs, and the footer on every page.
#pragma once

#include "core/pagedbody.h"
#include "reportform.h"
#include "reportframe.h"

#include <QDate>

#include <memory>
#include <string>

namespace zubprint {

class TFrmReprt : public TReportForm {
public:
    static constexpr double TitleHeight = 23.5;
    static constexpr double TitleTop = 2.6;

    explicit TFrmReprt(const TReportTexts& texts);

    /// Loads the body from an RTF file; an empty name leaves the body empty. False,
    /// with the body empty, when the file cannot be read.
    bool load(const std::string& rtfFile);

    int pageCount() const override { return body_->pageCount(); }
    void paintPage(QPainter& p, int page) const override;
    QString title() const override { return texts_.reportTitle; }

    const TReportFrame& frame() const { return frame_; }
    const TPagedBody& body() const { return *body_; }
    /// Top of the body on page `page` (1-based) [mm].
    double bodyTop(int page) const;

private:
    void setBody(std::unique_ptr<QTextDocument> doc);

    TReportTexts texts_;
    TReportFrame frame_;
    QDate date_;
    std::unique_ptr<TPagedBody> body_;
};

}  // namespace zubprint
