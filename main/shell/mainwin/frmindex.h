// The index window: rebuilds the indexes of the library tables ticked in it.
#pragma once

#include "model/index.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFrmIndex : public QDialog {
public:
    explicit TFrmIndex(QWidget* parent = nullptr);

    QLabel* LbInfo;
    QCheckBox* CBoxProfile;
    QCheckBox* CBoxMaterial;
    QCheckBox* CBoxBolt;
    QCheckBox* CBoxJoints;
    QPushButton* BtnIndex;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

    /// The tables' paths in the boxes; the joints box only where there is such a file.
    void FormShow();
    /// Rebuilds the indexes of the ticked tables and closes.
    void BtnIndexClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyTexts();

    TIndexRebuild rebuild_;
};
