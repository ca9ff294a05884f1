// The keep-or-redefine dialog of a component switched on again.
#pragma once

#include <QDialog>

#include <string>

class QGroupBox;
class QRadioButton;

class TFrmDlgComp : public QDialog {
public:
    TFrmDlgComp(const std::string& caption, const std::string& title, QWidget* parent = nullptr);

    /// 1 (take back the data) or 2 (define anew).
    int Choice() const;

    QGroupBox* RGrpDlgComp = nullptr;
    QRadioButton *Item1 = nullptr, *Item2 = nullptr;
};
