/*
 * Edits the data files of one folder as plain text and, in development or research mode,
 * calculates the edited file and reads its results. The constructor builds the menus, the tool row
 * with the file list, the editor and the status bar, and wires every command. Each showing starts
 * again from the working folder and the interface file: showEvent fills the list, and loadFile
 * reads the chosen file. Reading splits the file's bytes into lines that keep their own ends, and
 * FileSave rebuilds the bytes from those lines. saveQuestion guards every step that would drop
 * edited text: opening, switching files and closing.
 */
#include "frmdatfile.h"

#include "calcwintexts.h"
#include "ui/helppages.h"
#include "calcio/datfile.h"
#include "frmprotocol.h"
#include "calcio/protocolconvert.h"
#include "calcio/interfacewriter.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/print/reportprint.h"
#include "core/printdialog.h"
#include "core/printjob.h"
#include "calcio/runcalculation.h"

#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "ui/toolicons.h"
#include "ui/winplace.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/files.h"
#include "common/numtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// The OK button, which calculates, is offered only when one of these two global modes is on.
bool CalculationMode()
{
    return DevelopmentMode || ResearchMode;
}

QString FileFilter()
{
    return ScreenText("DatFile", "DatFiles") + QStringLiteral(" (*.dat *.DAT);;") +
           ScreenText("DatFile", "AllFiles") + QStringLiteral(" (*)");
}

// Appends '/' unless the folder is empty or already ends in one, so "work" becomes "work/" and
// "work/" stays as it is. loadFile's error message joins WinDir and WinFileName directly and
// depends on this.
std::string WithSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// The dialog opens at the current name inside the current folder, and cancelling returns an empty
// path, which OpenClick treats as no choice.
std::string DefaultOpenFile(QWidget* parent, const std::string& dir, const std::string& name)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QString(), QString::fromStdString(zub::joinPath(dir, name)), FileFilter());
    return path.toStdString();
}

// The default suffix turns a typed "beam" into "beam.dat". Cancelling, or accepting with no file
// selected, returns an empty path, and FileSaveAs then saves nothing.
std::string DefaultSaveFile(QWidget* parent, const std::string& dir, const std::string& name)
{
    QFileDialog dialog(parent, QString(), QString::fromStdString(dir), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.selectFile(QString::fromStdString(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

TFrmDatFile::TFrmDatFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDatFile"));
    InstallHelpKey(this, HelpContext::InterfaceMode);
    setSizeGripEnabled(true);
    // Each default shows a real dialog with this window as its parent, and the Ask members can be
    // replaced before use.
    AskOpenFile = [this](const std::string& d, const std::string& n) { return DefaultOpenFile(this, d, n); };
    AskSaveFile = [this](const std::string& d, const std::string& n) { return DefaultSaveFile(this, d, n); };
    AskPrinter = [this](QPrinter& printer) {
        zubprint::TPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    MainMenu1 = new QMenuBar(this);
    QMenu* file = MainMenu1->addMenu(QString());
    file->setObjectName(QStringLiteral("File1"));
    Open1 = file->addAction(QString());
    Open1->setShortcut(QKeySequence::Open);
    Save1 = file->addAction(QString());
    Save1->setShortcut(QKeySequence::Save);
    Saveas1 = file->addAction(QString());
    Print1 = file->addAction(QString());
    Print1->setShortcut(QKeySequence::Print);
    file->addSeparator();
    Close1 = file->addAction(QString());
    QMenu* edit = MainMenu1->addMenu(QString());
    edit->setObjectName(QStringLiteral("Edit1"));
    Cut1 = edit->addAction(QString());
    Cut1->setShortcut(QKeySequence::Cut);
    Copy1 = edit->addAction(QString());
    Copy1->setShortcut(QKeySequence::Copy);
    Paste1 = edit->addAction(QString());
    Paste1->setShortcut(QKeySequence::Paste);
    Delete1 = edit->addAction(QString());
    Selectall1 = edit->addAction(QString());
    Selectall1->setShortcut(QKeySequence::SelectAll);
    // The editor has these keys of its own; the menu shows them.
    for (QAction* a : {Cut1, Copy1, Paste1, Selectall1})
        a->setShortcutContext(Qt::WidgetShortcut);

    PanSpBtn = new QWidget(this);
    SpeedBtnSave = new QToolButton(PanSpBtn);
    SpeedBtnSave->setIcon(DrawnToolIcon(TToolIcon::Save));
    SpeedBtnPrint = new QToolButton(PanSpBtn);
    SpeedBtnPrint->setIcon(DrawnToolIcon(TToolIcon::Print));
    SpeedBtnOpen = new QToolButton(PanSpBtn);
    SpeedBtnOpen->setIcon(DrawnToolIcon(TToolIcon::Open));
    CBoxDatFiles = new QComboBox(PanSpBtn);
    CBoxDatFiles->setMinimumContentsLength(16);
    CBoxDatFiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BtnOk = new QPushButton(PanSpBtn);
    BtnCancel = new QPushButton(PanSpBtn);
    auto* top = new QHBoxLayout(PanSpBtn);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(SpeedBtnSave);
    top->addWidget(SpeedBtnPrint);
    top->addWidget(SpeedBtnOpen);
    top->addWidget(CBoxDatFiles, 1);
    top->addWidget(BtnOk);
    top->addWidget(BtnCancel);

    MemoDatFile = new QPlainTextEdit(this);
    MemoDatFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoDatFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoDatFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetCourierNavy(MemoDatFile);
    // A shortcut in widget context fires only while its widget has focus, so the edit actions are
    // attached to the editor to make their keys work there.
    for (QAction* a : {Cut1, Copy1, Paste1, Selectall1})
        MemoDatFile->addAction(a);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusModified = new QLabel(StatusBar);
    StatusModified->setMinimumWidth(100);
    StatusDir = new QLabel(StatusBar);
    StatusDir->setMinimumWidth(100);
    StatusBar->addWidget(StatusModified);
    StatusBar->addWidget(StatusDir, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(PanSpBtn);
    layout->addWidget(MemoDatFile, 1);
    layout->addWidget(StatusBar);
    // Placed by the start-up code before the saved placement applies.
    setGeometry(40, 130, 550, 300);
    setMinimumSize(360, 200);

    // One table pairs each member with its object name, so the names match the members. The File
    // and Edit menus get theirs separately, and applyTexts looks them up by those names.
    const struct {
        QObject* o;
        const char* name;
    } names[] = {{MainMenu1, "MainMenu1"}, {Open1, "Open1"}, {Save1, "Save1"},
                 {Saveas1, "Saveas1"}, {Print1, "Print1"}, {Close1, "Close1"}, {Cut1, "Cut1"},
                 {Copy1, "Copy1"}, {Paste1, "Paste1"}, {Delete1, "Delete1"},
                 {Selectall1, "Selectall1"}, {PanSpBtn, "PanSpBtn"},
                 {SpeedBtnSave, "SpeedBtnSave"}, {SpeedBtnPrint, "SpeedBtnPrint"},
                 {SpeedBtnOpen, "SpeedBtnOpen"}, {CBoxDatFiles, "CBoxDatFiles"},
                 {BtnOk, "BtnOk"}, {BtnCancel, "BtnCancel"}, {MemoDatFile, "MemoDatFile"},
                 {StatusBar, "StatusBar"}};
    for (const auto& n : names)
        n.o->setObjectName(QLatin1String(n.name));
    // Tab moves from the editor to the file list, then to OK and Cancel.
    setTabOrder(MemoDatFile, CBoxDatFiles);
    setTabOrder(CBoxDatFiles, BtnOk);
    setTabOrder(BtnOk, BtnCancel);

    // The placement file is set only in showEvent, just before the placement is restored, so
    // nothing is restored while the window is being built.
    WinPlace = new TWinPlace(this, "Desktop", "FrmDatFile");

    connect(SpeedBtnOpen, &QToolButton::clicked, this, &TFrmDatFile::OpenClick);
    connect(Open1, &QAction::triggered, this, &TFrmDatFile::OpenClick);
    connect(SpeedBtnSave, &QToolButton::clicked, this, &TFrmDatFile::FileSave);
    connect(Save1, &QAction::triggered, this, &TFrmDatFile::FileSave);
    connect(Saveas1, &QAction::triggered, this, &TFrmDatFile::FileSaveAs);
    connect(SpeedBtnPrint, &QToolButton::clicked, this, &TFrmDatFile::FilePrint);
    connect(Print1, &QAction::triggered, this, &TFrmDatFile::FilePrint);
    // activated fires only when the user picks an entry, so refilling the list in fillFileList
    // never loads a file by itself.
    connect(CBoxDatFiles, &QComboBox::activated, this, &TFrmDatFile::CBoxDatFilesChange);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDatFile::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(Close1, &QAction::triggered, this, &QDialog::close);
    connect(Cut1, &QAction::triggered, MemoDatFile, &QPlainTextEdit::cut);
    connect(Copy1, &QAction::triggered, MemoDatFile, &QPlainTextEdit::copy);
    connect(Paste1, &QAction::triggered, MemoDatFile, &QPlainTextEdit::paste);
    connect(Delete1, &QAction::triggered, this, [this] { MemoDatFile->textCursor().removeSelectedText(); });
    connect(Selectall1, &QAction::triggered, MemoDatFile, &QPlainTextEdit::selectAll);
    // The isModified check keeps loading from marking the text as edited; only the user's edits
    // show the modified message.
    connect(MemoDatFile, &QPlainTextEdit::textChanged, this, [this] {
        if (MemoDatFile->document()->isModified())
            StatusModified->setText(ScreenText("DatFile", "Msg3"));
    });
    connect(MemoDatFile, &QPlainTextEdit::selectionChanged, this, &TFrmDatFile::selectionChanged);
    // A clipboard change can enable or disable Paste even while the selection stays the same.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TFrmDatFile::selectionChanged);

    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
    // Nothing is loaded yet, so Save and OK start disabled.
    enableFileCommands(false);
    selectionChanged();
}

void TFrmDatFile::applyTexts()
{
    setWindowTitle(QStringLiteral("Zub - ") + ScreenText("DatFile", "InterfaceFile"));
    // The menus are not kept as members and are found by the object names given to them in the
    // constructor.
    if (auto* file = MainMenu1->findChild<QMenu*>(QStringLiteral("File1")))
        file->setTitle(ScreenCaption("Menu", "File"));
    if (auto* edit = MainMenu1->findChild<QMenu*>(QStringLiteral("Edit1")))
        edit->setTitle(ScreenCaption("Menu", "Edit"));
    Open1->setText(ScreenCaption("Menu", "Open"));
    Save1->setText(ScreenCaption("Menu", "Save"));
    Saveas1->setText(ScreenCaption("Menu", "SaveAs"));
    Print1->setText(ScreenCaption("Menu", "Print"));
    Close1->setText(ScreenCaption("Menu", "Close"));
    Cut1->setText(ScreenCaption("Menu", "Cut"));
    Copy1->setText(ScreenCaption("Menu", "Copy"));
    Paste1->setText(ScreenCaption("Menu", "Paste"));
    Delete1->setText(ScreenCaption("Menu", "Delete"));
    Selectall1->setText(ScreenCaption("Menu", "SelAll"));
    SpeedBtnSave->setToolTip(ScreenText("DatFile", "Save"));
    SpeedBtnPrint->setToolTip(ScreenText("DatFile", "Print"));
    SpeedBtnOpen->setToolTip(ScreenText("DatFile", "Open"));
    CBoxDatFiles->setToolTip(ScreenText("DatFile", "OpenBox"));
    BtnOk->setText(ScreenCaption("Button", "OK"));
    BtnOk->setToolTip(ScreenText("DatFile", "BtnOk"));
    BtnCancel->setText(ScreenCaption("Button", "Cancel"));
    BtnCancel->setToolTip(ScreenText("DatFile", "BtnCancel"));
}

void TFrmDatFile::enableFileCommands(bool loaded)
{
    Save1->setEnabled(loaded);
    SpeedBtnSave->setEnabled(loaded);
    // OK needs both a loaded file and a calculation mode; Save needs only the file.
    BtnOk->setEnabled(loaded && CalculationMode());
}

void TFrmDatFile::selectionChanged()
{
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    Paste1->setEnabled(clip && clip->hasText());
    const bool selected = MemoDatFile->textCursor().hasSelection();
    Cut1->setEnabled(selected);
    Copy1->setEnabled(selected);
    Delete1->setEnabled(selected);
}

// Each entry carries its name as its data, which is read back through currentData. The entry
// selected is the first one that equals WinFileName with case ignored, so "Joint.DAT" selects
// "joint.dat". With no match the index stays -1 and the box shows no entry.
void TFrmDatFile::fillFileList()
{
    CBoxDatFiles->clear();
    int selected = -1;
    for (const std::string& name : ListDataFiles(WinDir)) {
        if (selected < 0 && zub::equalsNoCase(name, WinFileName))
            selected = CBoxDatFiles->count();
        CBoxDatFiles->addItem(QString::fromStdString(name), QString::fromStdString(name));
    }
    CBoxDatFiles->setCurrentIndex(selected);
}

// If the read fails, only a message is shown: the editor, LoadedFileName and fileLines_ keep the
// previous file.
void TFrmDatFile::loadFile()
{
    std::string bytes;
    if (!zub::readFileBytes(zub::joinPath(WinDir, WinFileName), bytes)) {
        ShowFixedMessage("The file '" + WinDir + WinFileName + "' cannot be read.",
                         TMsgDlgType::mtError);
        return;
    }
    LoadedFileName = WinFileName;
    enableFileCommands(true);
    // The editor holds the lines' texts; their ends (CR LF, LF or a CR alone, each line
    // its own) and a byte order mark are kept apart, and written again on saving.
    fileLines_ = zub::textLinesOf(bytes);
    // The mark's bytes are cut from the front, and every line end becomes "\n" for the editor, so
    // "A\r\nB\rC" shows as three lines. The text is then decoded from the single-byte code page.
    MemoDatFile->setPlainText(FromWin1252(zub::withLineEnds(bytes.substr(fileLines_.mark.size()), "\n")));
    // A freshly loaded text counts as unedited, so saveQuestion lets it go until the user types.
    MemoDatFile->document()->setModified(false);
    StatusModified->clear();
}

// Every showing drops the previous file and begins at WorkDir and InterfaceFileName. The settings
// path is set before the placement is restored. If the interface file is not in the list, the
// editor stays empty and Save stays off.
void TFrmDatFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    closing_ = false;
    WinDir = WithSlash(WorkDir);
    StatusDir->setText(QString::fromStdString(WinDir));
    WinFileName = InterfaceFileName;
    LoadedFileName.clear();
    fileLines_ = {};
    MemoDatFile->clear();
    fillFileList();
    enableFileCommands(false);
    if (CBoxDatFiles->currentIndex() >= 0) {
        // The entry's own spelling is loaded, which can differ in case from InterfaceFileName.
        WinFileName = CBoxDatFiles->currentData().toString().toStdString();
        loadFile();
    }
    MemoDatFile->setFocus();
}

// Yes returns whether the save succeeded, so a failed write or a cancelled Save As stops the
// caller from dropping the text. A file with no name goes through Save As. No returns true and the
// edits are lost.
bool TFrmDatFile::saveQuestion()
{
    if (!MemoDatFile->document()->isModified())
        return true;
    const std::string what =
        LoadedFileName.empty() ? LangText("DatFile", "Msg1") : "'" + LoadedFileName + "'";
    const int answer = LangMessageDlg("Zub", what + " " + LangText("DatFile", "Msg2"),
                                      TMsgDlgType::mtWarning, Buttons({mbYes, mbNo, mbCancel}), 0,
                                      ProgramLanguageFilePath());
    if (answer == mrCancel)
        return false;
    if (answer == mrYes)
        return LoadedFileName.empty() ? FileSaveAs() : FileSave();
    return true;
}

// A cancelled dialog leaves everything as it was. Otherwise the window moves to the chosen file's
// folder, and the list is refilled there before the file loads.
void TFrmDatFile::OpenClick()
{
    if (!saveQuestion())
        return;
    const std::string path = AskOpenFile ? AskOpenFile(WinDir, WinFileName) : std::string();
    if (path.empty())
        return;
    WinFileName = std::filesystem::path(path).filename().string();
    WinDir = WithSlash(zub::parentDir(path));
    StatusDir->setText(QString::fromStdString(WinDir));
    fillFileList();
    loadFile();
}

// Picking the entry already loaded, or an empty one, loads nothing.
void TFrmDatFile::CBoxDatFilesChange()
{
    const std::string entry = CBoxDatFiles->currentData().toString().toStdString();
    if (!entry.empty() && entry != WinFileName) {
        if (!saveQuestion()) {
            // The edited file stays, and so does its entry.
            fillFileList();
            MemoDatFile->setFocus();
            return;
        }
        WinFileName = entry;
        loadFile();
    }
    MemoDatFile->setFocus();
}

bool TFrmDatFile::FileSave()
{
    // A text that was never loaded or saved has no file name, so the save dialog asks for one.
    if (LoadedFileName.empty())
        return FileSaveAs();
    const std::string path = zub::joinPath(WinDir, LoadedFileName);
    // Data files are read by other programs too: the single-byte code page, and every
    // line with the end it had; a line the file did not have ends as most of its lines
    // do, or with CR LF, as the format defines them.
    std::string text = ToWin1252(MemoDatFile->toPlainText());
    // A file written first from the editor ends its last line, as the program's own do.
    if (fileLines_.lines.empty() && !text.empty() && text.back() != '\n')
        text += '\n';
    const zub::TextLines lines = zub::withEditedTexts(fileLines_, text, "\r\n");
    if (!zub::writeUserFile(path, zub::bytesOf(lines))) {
        // The cause first (a full disk, a folder at the name), the file kept as it was.
        ShowFixedMessage(zub::writeFailureMessage(path, errno), TMsgDlgType::mtError);
        return false;
    }
    // The next save compares the editor against the lines just written, not against the lines
    // first read.
    fileLines_ = lines;
    StatusModified->clear();
    MemoDatFile->document()->setModified(false);
    return true;
}

bool TFrmDatFile::FileSaveAs()
{
    // "noname.dat" is suggested when no name has been chosen yet.
    const std::string path =
        AskSaveFile ? AskSaveFile(WinDir, WinFileName.empty() ? "noname.dat" : WinFileName)
                    : std::string();
    if (path.empty())
        return false;
    // Both names and the folder change before the write, so FileSave writes at the new path. They
    // stay changed even if the write then fails.
    WinFileName = LoadedFileName = std::filesystem::path(path).filename().string();
    WinDir = WithSlash(zub::parentDir(path));
    StatusDir->setText(QString::fromStdString(WinDir));
    enableFileCommands(true);
    const bool saved = FileSave();
    // The list is refilled so that a newly created file appears in it.
    fillFileList();
    return saved;
}

void TFrmDatFile::FilePrint()
{
    QPrinter printer;
    // A missing or declined printer dialog prints nothing and shows no message.
    if (!AskPrinter || !AskPrinter(printer))
        return;
    // The print job is named after the folder, not the file.
    printer.setDocName(QString::fromStdString(WinDir));
    const bool printed = zubprint::PrintIntoChosenFile(printer, [&] {
        MemoDatFile->print(&printer);
        return true;
    });
    if (!printed)
        ShowFixedMessage(NotPrintedMessage(), TMsgDlgType::mtError);
}

void TFrmDatFile::BtnOkClick()
{
    // The need to calculate is decided before WorkDir and InterfaceFileName are overwritten,
    // because it compares the window's folder and file with the ones in use until now.
    const bool changed = DataFileCalculationNeeded(MemoDatFile->document()->isModified(), WinDir,
                                                   WorkDir, LoadedFileName, InterfaceFileName);
    WorkDir = WinDir;
    InterfaceFileName = LoadedFileName;
    if (!FileSave())
        return;
    if (changed) {
        TJointData* joint = ResultSource().CurrentJoint;
        // With no current joint there is nothing to calculate, and the saved file simply becomes
        // the interface file.
        if (!joint) {
            close();
            return;
        }
        const std::optional<bool> calculated = RunCalculationReported(*joint);
        // An empty optional, meaning a refusal before the calculation, counts as no results, just
        // as a failed run does.
        const bool result = calculated.value_or(false);
        ResultsAvailable = result;
        // For framing 2 the moment view follows the joint's moment sign, and the result curves are
        // read for that view. Other framings read only the failure mode.
        if (joint->Framing == 2)
            MomentView = ResultViewOfMomentSign(joint->MomentSign);
        if (!result) {
            // The window stays open for the next edit; a refusal before the calculation
            // said why in its own message.
            if (calculated)
                ShowProtocolWindow(ProtoLevel, this);
            return;
        }
        if (joint->Framing == 2)
            ReadResultCurves(MomentView, true);
        else
            ReadFailureMode(*joint);
    }
    close();
}

void TFrmDatFile::reject()
{
    // Esc closes as the close command does: with the save question.
    close();
}

void TFrmDatFile::closeEvent(QCloseEvent* event)
{
    // Cancelling the save question keeps the window open with the focus in the editor.
    if (!saveQuestion()) {
        event->ignore();
        MemoDatFile->setFocus();
        return;
    }
    WinPlace->SavePlacement();
    // The list and the editor are emptied and marked unedited, so the next showing starts clean.
    CBoxDatFiles->setCurrentIndex(-1);
    MemoDatFile->clear();
    MemoDatFile->document()->setModified(false);
    // The current joint keeps its identifier: a data file's name is not a joint.
    if (RefreshMainWindow)
        RefreshMainWindow();
    event->accept();
    // done ends the exec loop of ShowDataFileWindow, and the dialog's result is always Rejected.
    QDialog::done(QDialog::Rejected);
}

void ShowDataFileWindow(QWidget* parent)
{
    // Each call builds a new window on the stack and runs it modally. The window is destroyed when
    // exec returns, so no state carries over between calls.
    TFrmDatFile window(parent);
    window.exec();
}
