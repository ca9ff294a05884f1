// The component sub-pages of the joint input form that the form itself edits:
// stiffeners, web plates, backing plates and the haunch. Each page edits the working
// joint of the form's context; its size edits are bound to the joint-table columns of
// the record being edited and take their value into the joint when the user leaves
// them.
//
// What the form calls:
// - `Load()` after the working joint was loaded from the record (every show of the
//   form): the controls show the joint and the record.
// - `SheetShow()` when the page's sheet becomes the shown sub-page (the pages also do
//   it themselves when they are shown): highlight, code buttons, redraw.
// - `RetranslateUi()` is registered with the screen language; nothing to call.
// - The switches of the connection page (`ChBoxSt`, `ChBoxWp`, `ChBoxBp`) call
//   `SwitchComponent` (input_components_support.h) with the question `AskQuestion`
//   of the page, show the flag it returns in the box, and show the sheet's tab while
//   the flag is set and the box is enabled; for web plates and backing plates a kept
//   or redefined component makes its sheet the active one, and switching the web
//   plates off while their sheet is active makes `SheetWelds` active.
// - The haunch switch `ChBoxHb` calls `TSheetHaunch::SetPresent`.
// - For the sheets that hold component frames (end plate, fin plate, cleats, notch):
//   when one is shown, `HighlightedComponent` := `ComponentSheetShown`(joint, sheet
//   name) and redraw; when a cleat's sheet is hidden, `ComponentSheetHidden`
//   (componentrules.h). The components page's own show handler sets the highlight of
//   the active sub-page with `HighlightCode` and calls `TSheetWelds::SetWebWelds`
//   when the joint has welds.
#pragma once

#include "componentrules.h"
#include "input_components_support.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TComboBoxQon;
class QVBoxLayout;
class TRealEditQon;
struct TInputContext;

/// What the size pages share: the context, the bindings of their edits and the
/// material choice.
class TComponentPage : public TInputPage {
public:
    TComponentPage(TInputContext& context, QWidget* parent);

    /// Joint and record -> controls.
    virtual void Load();
    /// The sheet is shown: highlight and redraw.
    virtual void SheetShow();

    /// Asks the keep-or-redefine question (a dialog by default; tests answer it).
    TKeepQuestion AskQuestion;

protected:
    void PageShown() override { SheetShow(); }
    /// A plain size edit bound to `column`; leaving it with a changed text takes its
    /// value into the joint through the size rules.
    QLineEdit* addSizeEdit(QWidget* parent, const char* name, const char* column);
    /// The material list and its "..." button of the component `material`: a grade
    /// picked in the list is the component's; the button, enabled for a user-defined
    /// material, edits it in the material dialog captioned [ComponentInput] `captionKey`.
    void addMaterial(QWidget* parent, const char* comboName, const char* buttonName,
                     class TMetal* (*material)(TJointData&), const char* captionKey);
    /// The list filled with every grade of the project's design code, the component's
    /// own selected (at every load of the form).
    void showMaterial();
    virtual int highlight() const = 0;

    TComboBoxQon* materialCombo_ = nullptr;
    QPushButton* materialButton_ = nullptr;
    QLabel* materialLabel_ = nullptr;
    class TMetal* (*material_)(TJointData&) = nullptr;
};

/// Code buttons with a picture each; the pressed one stays pressed.
class TCodeButtons {
public:
    TCodeButtons(QWidget* parent, const char* namePrefix, TCodePictureKind kind, int first, int last);
    QButtonGroup* Group() const { return group_; }
    /// The pressed button's code, 0 none.
    int Pressed() const;
    void Press(int code);
    void ReleaseAll();
    /// Pictures and hints of the buttons in the screen language of the moment.
    void Retranslate();

private:
    QButtonGroup* group_;
    TCodePictureKind kind_;
};

/// The configuration box (picture and change button) of the stiffeners or the web
/// plates, and their code box (hint, button panels, OK and Cancel).
struct TCodeBoxes {
    QGroupBox* cfg = nullptr;
    TCodePictureBox* picture = nullptr;
    QPushButton* change = nullptr;
    QGroupBox* codes = nullptr;
    QLabel* hint = nullptr;
    QVBoxLayout* panels = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

/// `SheetStiffener`.
class TSheetStiffener : public TComponentPage {
public:
    TSheetStiffener(TInputContext& context, QWidget* parent = nullptr);
    void Load() override;
    void SheetShow() override;
    void RetranslateUi();

    void BtnCodStOkClick();
    void BtnCodStCancelClick();
    void BtnChangeCodStClick();

private:
    int highlight() const override { return 7; }
    bool haunch() const;
    void setSpBtnSt();

    QGroupBox* GBoxDataSt;
    QGroupBox* GBoxCfgSt;
    QGroupBox* GBoxCodSt;
    QWidget* PanCodStNoHb;
    QWidget* PanCodStHb;
    QLabel* LbCodSt;
    QPushButton* BtnCodStOk;
    QPushButton* BtnCodStCancel;
    QPushButton* BtnChangeCodSt;
    TCodePictureBox* PBoxStif;
    QLineEdit* EditLs;
    QLineEdit* EditDs;
    std::vector<QLabel*> lsLabels_, dsLabels_;
    std::unique_ptr<TCodeButtons> buttonsNoHb_;
    std::unique_ptr<TCodeButtons> buttonsHb_;
    TCodeBoxes codeBoxes_{};
};

/// `SheetWebPlate`.
class TSheetWebPlate : public TComponentPage {
public:
    TSheetWebPlate(TInputContext& context, QWidget* parent = nullptr);
    void Load() override;
    void RetranslateUi();

    void BtnCodWpOkClick();
    void BtnCodWpCancelClick();
    void BtnChangeCodWpClick();

private:
    int highlight() const override { return 10; }
    void setSpBtnWp();

    QGroupBox* GBoxDataWp;
    QGroupBox* GBoxCfgWp;
    QGroupBox* GBoxCodWp;
    QLabel* LbCodWp;
    QPushButton* BtnCodWpOk;
    QPushButton* BtnCodWpCancel;
    QPushButton* BtnChangeCodWp;
    TCodePictureBox* PBoxWp;
    QLineEdit* EditBwp;
    std::unique_ptr<TCodeButtons> buttons_;
    TCodeBoxes codeBoxes_{};
};

/// `SheetBackingPlate`.
class TSheetBackingPlate : public TComponentPage {
public:
    TSheetBackingPlate(TInputContext& context, QWidget* parent = nullptr);
    void RetranslateUi();

private:
    int highlight() const override { return 9; }
    QGroupBox* GBoxDataBp;
};

/// `SheetHaunch`.
class TSheetHaunch : public TComponentPage {
public:
    TSheetHaunch(TInputContext& context, QWidget* parent = nullptr);
    void Load() override;
    void RetranslateUi();
    /// `ChBoxHbClick`: the haunch follows the stored flag; returns whether its sheet's
    /// tab is shown (present and the switch enabled).
    bool SetPresent(bool present, bool switchEnabled);

private:
    int highlight() const override { return 6; }
    QGroupBox* GBoxDataHb;
    QLabel* LbWebHb;
    QLabel* LbFlangeHb;
    TRealEditQon* edits_[5];
};
