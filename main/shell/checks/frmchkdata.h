// The check window: the check report of the last input check, shown at an output level
// the user picks, printable, with the ways out that the check allows (stop, cancel, go
// on despite warnings, and in development mode go on despite errors). One window
// serves the whole program and keeps its level between checks.
#pragma once

#include "chkdataplan.h"
#include "calcio/print/reportdocument.h"

#include <QDialog>

#include <array>
#include <string>

class QAction;
class QPushButton;
class QSplitter;
class QTextDocument;
class QTextEdit;
class QToolBar;
class QWidget;
class TWinPlace;

class TFrmChkData : public QDialog {
    Q_OBJECT
public:
    explicit TFrmChkData(QWidget* parent = nullptr);
    ~TFrmChkData() override;

    QToolBar* ToolBar1 = nullptr;
    std::array<QAction*, 4> OutputLevel{};  //!< OutputLevel1 .. OutputLevel4
    QAction* Print1 = nullptr;
    QAction* PreView1 = nullptr;
    QPushButton* BtnClose = nullptr;      //!< stop: modal result 3
    QPushButton* BtnIgnoreDev = nullptr;  //!< go on despite errors: 5
    QTextEdit* TX = nullptr;              //!< the converted report
    QSplitter* Splitter = nullptr;
    QWidget* PanBottom = nullptr;
    QTextEdit* RichEditInfo = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BtnCancel = nullptr;  //!< back to the input: 2
    QPushButton* BtnIgnore = nullptr;  //!< go on despite warnings: 5
    TWinPlace* WinPlace = nullptr;

    /// The working document of the report, as it prints.
    TReportDocument Report;
    /// The folder of the report (the working directory) and the checked joint's framing.
    std::string Folder;
    int Framing = 2;

    /// 1..4; -1 before the first choice of a check (3 once the window shows).
    int Level() const { return level_; }
    void SetStoredLevel(int level) { level_ = level; }
    /// The user's choice of a level: stored, and the report shown at it.
    void SetOutputLevel(int level);

    /// Lays the window out for a check's findings.
    void Prepare(const TCheckWindowPlan& plan);

    void Print1Execute();
    void PreView1Execute();

    void done(int result) override;  // saves the placement
    void reject() override;          // the window's close box: cancel (2)

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyTexts();
    void loadReport();
    void applyView();

    int level_ = -1;
    QAction* closeAction_ = nullptr;      //!< shows `BtnClose` in the tool bar
    QAction* ignoreDevAction_ = nullptr;  //!< shows `BtnIgnoreDev`
    QTextDocument* shown_ = nullptr;  //!< the report's copy that `TX` shows
    QString title_;
    std::array<QString, 4> levelTexts_;
};

/// The program's check window, made on first use and kept until the program ends.
TFrmChkData& FrmChkData();
