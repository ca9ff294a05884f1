// The page set-up of printed notes: the four margins in mm. OK writes them into the
// settings file once all four are sound numbers; Cancel changes nothing.
#pragma once

#include "printoptions.h"

#include <QDialog>

class QLineEdit;

class TFrmPrintPageOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintPageOptions(QWidget* parent = nullptr);

    QLineEdit* EditL = nullptr;
    QLineEdit* EditR = nullptr;
    QLineEdit* EditT = nullptr;
    QLineEdit* EditB = nullptr;

    /// The margins after OK (the ones shown when the dialog opened otherwise).
    const TPrintMargins& Margins() const { return margins_; }

    void BtnOKClick();

private:
    TPrintMargins margins_;
};
