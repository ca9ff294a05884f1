// The results window: the calculation note of the current joint at the chosen output
// level, as it will print, with the print dialog of the note.
#pragma once

#include "calcio/print/reportdocument.h"

#include <QWidget>

class QAction;
class QTextEdit;
class QToolBar;
class TWinPlace;

class TFrmResults : public QWidget {
    Q_OBJECT
public:
    explicit TFrmResults(QWidget* parent = nullptr);

    QToolBar* ToolBar = nullptr;
    QAction* Print1 = nullptr;
    QAction* PreView1 = nullptr;  //!< checked: the note laid out as on the page
    QAction* OutputLevel1 = nullptr;
    QAction* OutputLevel2 = nullptr;
    QAction* OutputLevel3 = nullptr;
    QAction* OutputLevel4 = nullptr;
    QAction* Close1 = nullptr;    //!< closes the window (Escape)
    /// The note as shown; `TX` is the working document it shows.
    QTextEdit* TXView = nullptr;
    TReportDocument TX;
    TWinPlace* WinPlace = nullptr;

    /// 1..4; 0 until the window was first shown (the print dialog reads it).
    int OutputLevel = 0;

    /// Shows the note ("calcnote1.out" of the working directory) at `level`.
    void ShowLevel(int level);
    void PreView1Execute();
    /// The print dialog of the note, modal; a level chosen there shows at once.
    void Print1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyTexts();
    void applyViewMode();
    void loadLevel(int level);
    /// Shows the current joint's note, or nothing when it has no results.
    void followCurrentJoint();
    QString baseCaption_;
    QString levelTexts_[4];
};

class TJointData;
class TTable;

/// Prints the summary sheet of `joint` (the current joint; `table` stands on its
/// record): its drawings and text files are written into the per-user cache folder and
/// handed to the printing library, which previews the sheet in development mode and
/// prints it otherwise. The files are deleted afterwards, except in development mode.
/// False when the files could not be written or the sheet not printed. Results that
/// can no longer be read (the reader said why) are the joint's no more: nothing is
/// printed, and true, as no printer failed.
bool PrintSummary(const TJointData& joint, TTable& table);

/// The program's results window, made on first use; shown and raised.
TFrmResults* ShowResultsWindow(QWidget* parent = nullptr);
