// The window that shows the conversion of an old joint table: which file, which record
// of how many, and a gauge. It is shown, not modal, while the conversion runs; closing
// it (or Esc) stops the conversion, which then leaves the old file as it was.
#pragma once

#include "model/tableconvert.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;

class TFrmDbConvert : public QDialog {
public:
    explicit TFrmDbConvert(QWidget* parent = nullptr);

    QLabel* LbInfo;
    QLabel* LbFile;
    QLabel* LbFileName;
    QLabel* LbRecord;
    QLabel* LbRecordNo;
    QProgressBar* Gauge1;

    /// Texts from the language file, the file's path, record "0"; the window is placed
    /// in the screen centre and shown.
    void FormShow(const std::string& directory, const std::string& fileName);
    /// The gauge runs from 0 to `recordCount`.
    void SetRecordCount(int recordCount);
    /// "recNo/recordCount", the gauge at recNo; the window is repainted and the user's
    /// input (a close) handled.
    void ShowRecord(int recNo, int recordCount);
    bool CancelRequested() const { return cancelRequested_; }

protected:
    void reject() override;

private:
    bool cancelRequested_ = false;
};

/// The conversion's progress shown in a `TFrmDbConvert`, with the hourglass cursor
/// while it runs; both go when the conversion ends.
class TDbConvertProgress : public TConvertProgress {
public:
    TDbConvertProgress();
    ~TDbConvertProgress() override;
    TDbConvertProgress(const TDbConvertProgress&) = delete;
    TDbConvertProgress& operator=(const TDbConvertProgress&) = delete;

    TFrmDbConvert& Window() { return *window_; }

private:
    TFrmDbConvert* window_;
};

/// Makes every conversion of a joint table show its progress in this window.
void InstallDbConvertWindow();
