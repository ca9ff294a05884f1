// The data-file window: a plain-text editor for the interface files ("*.dat") of a
// folder. Anyone can view, edit, save and print a data file with it; in development
// or research mode its OK button also calculates the edited file as it stands and
// reads the results.
#pragma once

#include "common/textlines.h"

#include <QDialog>

#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;
class TWinPlace;

class TFrmDatFile : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDatFile(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Selectall1 = nullptr;
    QWidget* PanSpBtn = nullptr;
    QToolButton* SpeedBtnSave = nullptr;
    QToolButton* SpeedBtnPrint = nullptr;
    QToolButton* SpeedBtnOpen = nullptr;
    QComboBox* CBoxDatFiles = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPlainTextEdit* MemoDatFile = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusModified = nullptr;  //!< panel 1
    QLabel* StatusDir = nullptr;       //!< panel 2
    TWinPlace* WinPlace = nullptr;

    /// The folder listed (ending in "/"), the name chosen, the name in the editor.
    std::string WinDir, WinFileName, LoadedFileName;

    /// The file dialogs and the print dialog; tests answer them. Each returns the
    /// chosen path (empty: cancelled) or whether to print.
    std::function<std::string(const std::string& dir, const std::string& name)> AskOpenFile;
    std::function<std::string(const std::string& dir, const std::string& name)> AskSaveFile;
    std::function<bool(QPrinter&)> AskPrinter;

    void OpenClick();
    /// Saves the text into the loaded file; false when it could not be written.
    bool FileSave();
    bool FileSaveAs();
    void FilePrint();
    void CBoxDatFilesChange();
    void BtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void applyTexts();
    void fillFileList();
    void loadFile();
    /// Asks to save an edited text: false when the user cancelled.
    bool saveQuestion();
    void selectionChanged();
    void enableFileCommands(bool loaded);
    bool closing_ = false;
    /// The lines of the file in the editor as it was read or last saved, each with its
    /// own end: saving writes every line that was not changed as it stood.
    zub::TextLines fileLines_;
};

/// Shows the data-file window modally on the working directory's interface file.
void ShowDataFileWindow(QWidget* parent = nullptr);
