// The configuration window: program and output language, the default partial safety
// factors of new projects, the address line of printed sheets and, in development
// mode, the default input mode. A program language chosen in the list shows at once;
// Cancel takes it back.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class TFrmConfig : public QDialog {
public:
    explicit TFrmConfig(QWidget* parent = nullptr);

    QTabWidget* PageCtrl;
    QWidget* TabSheetProg;
    QWidget* TabSheetCalc;
    QWidget* TabSheetGraph;
    QGroupBox* GBoxLang;
    QLabel* LbProg;
    QComboBox* CoBoxProgLang;
    QLabel* LbOut;
    QComboBox* CoBoxOutLang;
    QLabel* LbAddress;
    QLineEdit* EditAddress;
    QGroupBox* RGInputMode;
    QRadioButton* RbInputStandard;
    QRadioButton* RbInputIF;
    QGroupBox* GBoxSafetyEC;
    QLineEdit* EditGm0;
    QLineEdit* EditGm1;
    QLineEdit* EditGm2;
    QLineEdit* EditGmb;
    QLineEdit* EditGmw;
    QGroupBox* GBoxSafetyDIN;
    QLineEdit* EditGm;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    const std::string& PendingProgramLanguage() const { return pendingProgram_; }
    const std::string& PendingOutputLanguage() const { return pendingOutput_; }

    void accept() override;  // ButtonOkClick
    void reject() override;  // ButtonCancelClick, Esc and the window's close

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    void applyTexts();
    void CoBoxProgLangChange(int index);
    void CoBoxOutLangChange(int index);

    std::string pendingProgram_;
    std::string pendingOutput_;
    bool filling_ = false;
};
