// The curve-data window: the points of the bi-linear, tri-linear and non-linear
// moment-rotation curves of the curve store, one memo each, filled afresh whenever the
// window becomes active.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TWinPlace;

class TfrmcurData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmcurData(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* bimemo = nullptr;
    QPlainTextEdit* trimemo = nullptr;
    QPlainTextEdit* nonmemo = nullptr;
    QPushButton* Button1 = nullptr;
    TWinPlace* WinPlace = nullptr;

    /// The three memos from series 1, 2 and 3 of the curve store.
    void FillMemos();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyTexts();
};
