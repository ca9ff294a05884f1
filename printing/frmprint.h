// The summary sheet of a joint: one A4 page with the header, the general data, the
// components, three drawings, the results and the footer. The main program writes
// the rich texts ("result1.rtf" ... "result4.rtf") and drawings ("jd1.svg" ...
// "jd3.svg") into one folder just before it prints.
#pragma once

#include "core/pagedbody.h"
#include "reportform.h"
#include "reportframe.h"

#include <QDate>

#include <memory>
#include <string>

class QSvgRenderer;

namespace zubprint {

/// The labels of the sheet besides those of the header and footer.
struct TSummaryLabels {
    QString elevation, section, detail, results;
};

class TFrmPrint : public TReportForm {
public:
    TFrmPrint(const TReportTexts& texts, const TSummaryLabels& labels);
    ~TFrmPrint() override;

    /// Loads the rich texts and drawings of `folder`. False, with `error` naming the
    /// file, when "result1.rtf" or "result2.rtf" is missing or unreadable; missing
    /// drawings and results are left out.
    bool load(const std::string& folder, std::string& error);

    int pageCount() const override { return 1; }
    void paintPage(QPainter& p, int page) const override;
    QString title() const override { return texts_.reportTitle; }

    /// What `load` decided, for the tests of the sheet's rules.
    const QString& detailLabel() const { return labels_.detail; }
    const QString& resultsLabel() const { return resultsLabel_; }
    bool hasResults1() const { return results1_ != nullptr; }
    bool hasResults2() const { return results2_ != nullptr; }
    bool hasDrawing(int i) const;

private:
    TReportTexts texts_;
    TSummaryLabels labels_;
    TReportFrame frame_;
    QDate date_;
    QString resultsLabel_;
    std::unique_ptr<TPagedBody> generalData_, components_, results1_, results2_;
    std::unique_ptr<QSvgRenderer> drawings_[3];
};

}  // namespace zubprint
