// The preview of a note or check report: the working document's pages as they will
// print, with the screen language's texts.
#pragma once

#include "core/printpreview.h"

#include <QPrinter>

#include <memory>

class TReportDocument;

class TFrmPrintPreview {
public:
    /// A preview of `tx` (which must outlive it); its print command prints `tx`
    /// through the print dialog under `jobTitle`.
    TFrmPrintPreview(const TReportDocument& tx, const QString& jobTitle,
                     QWidget* parent = nullptr);
    ~TFrmPrintPreview();

    zubprint::TPrintPreview& Window() { return *window_; }
    /// Modal, maximised.
    int ShowModal();

private:
    QPrinter printer_;
    std::unique_ptr<zubprint::TPrintPreview> window_;
};

/// The preview's texts from the screen language.
zubprint::TPreviewTexts PreviewTexts();
