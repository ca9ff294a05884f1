// The print dialog of the calculation note: what to print (the note at an output
// level), the numbering of its headings, the page set-up, the preview and the print.
#pragma once

#include "reportdocument.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

/// The state of the dialog's check boxes, and what it enables.
struct TPrintCtrlChoice {
    bool summaryEnabled = false, summaryChecked = false;
    bool calcnoteEnabled = true, calcnoteChecked = true;
    bool pageChecked = false, paragraphChecked = true;
};
struct TPrintCtrlEnabling {
    bool print = false;        //!< print and preview
    bool outputLevel = false;  //!< the level list
    bool page = false;         //!< the first page number
    bool paragraph = false;    //!< the first heading number
};
TPrintCtrlEnabling PrintCtrlEnabling(const TPrintCtrlChoice& choice);

class TFrmPrintCtrl : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintCtrl(QWidget* parent = nullptr);
    /// Gives the converter back the heading numbering it had before the dialog: the
    /// numbers chosen for a print never number the next document on screen.
    ~TFrmPrintCtrl() override;

    QGroupBox* GBoxContent = nullptr;
    QCheckBox* ChkBoxSummary = nullptr;
    QCheckBox* ChkBoxCalcnote = nullptr;
    QComboBox* CBoxOutputLevel = nullptr;
    QGroupBox* GBoxOptions = nullptr;
    QCheckBox* ChkBoxPage = nullptr;
    QLabel* LbPage = nullptr;
    QSpinBox* EditPage = nullptr;
    QCheckBox* ChkBoxParagraph = nullptr;
    QLabel* LbParagraph = nullptr;
    QSpinBox* EditParagraph = nullptr;
    QPushButton* BtnPageOptions = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnPreview = nullptr;
    QPushButton* BtnClose = nullptr;

    /// The working document the dialog prints.
    TReportDocument TX;
    /// Where the note is and what it is: the working directory, the markup file, the
    /// joint's framing (1 simple, 2 moment).
    std::string Folder, FileName = "calcnote1.out";
    int Framing = 2;
    /// The results window's output level (1..4), shown on every show; a change of the
    /// list is handed to `OnOutputLevelChange` (the results window shows it at once).
    int OutputLevel = 3;
    std::function<void(int)> OnOutputLevelChange;

    /// The heading numbering of the converter: on when its box is ticked (and not
    /// `AllOn`), starting at the paragraph number.
    void SetPrintParameter(bool AllOn);
    void EnablePrintBtns();

    /// Loads the note into `TX`; false when it could not be.
    bool LoadNote();
    void BtnPrintClick();
    void BtnPreviewClick();
    void BtnPageOptionsClick();

    /// What the dialog prints, named in the output language ([section] key); a note
    /// is named with its output level too.
    const char* ReportSection = "Print";
    const char* ReportKey = "Calcnote";
    bool TitleNamesLevel = true;
    /// The section of the report's level texts ("Level1".."Level4") that the level list
    /// shows.
    const char* LevelSection = "Results";

    /// The job title of prints, and the PDF's title and file name: the report's name,
    /// the joint's ID and the output level ("Calculation note E1 - Short note").
    QString JobTitle() const;

    /// Shown: the report's texts are set first, so that the dialog is laid out on them.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool numberingBefore_;
    int firstNumberBefore_;
};
