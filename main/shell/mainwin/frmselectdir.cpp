/*
 * A modal dialog for choosing the working directory: a drive list, a folder tree built on a
 * file-system model and a list of the chosen folder's files. Choosing a drive or a folder makes it
 * the tree's current folder, and each new current folder or filter lists that folder's files again
 * through `listFiles`. Each showing opens on `WorkDir`. OK checks the folder with
 * `WorkDirProblem`, stores it in `WorkDir` and refreshes the main window. The dialog always closes
 * by `reject`, so callers learn the choice only from `WorkDir`.
 */
#include "frmselectdir.h"

#include "ui/helppages.h"
#include "ui/globals.h"
#include "mainrules.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include "model/mylib.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The text of a language section and key, converted by `FromWin1252` into a QString for the
// widgets.
QString lang(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

}  // namespace

TFrmSelectDir::TFrmSelectDir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSelectDir"));
    setModal(true);
    DriveComboBox1 = new QComboBox;
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    // Only valid, ready volumes are listed, each root path once, because `findText` skips any path
    // already added.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && DriveComboBox1->findText(volume.rootPath()) < 0)
            DriveComboBox1->addItem(volume.rootPath());
    DirListBox1 = new QTreeView;
    DirListBox1->setObjectName(QStringLiteral("DirListBox1"));
    dirs_ = new QFileSystemModel(this);
    // Only folders go into the tree, without the "." and ".." entries.
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model starts reading at the file-system root, so `index` in `SetCurrentFolder` can find
    // any path below it.
    dirs_->setRootPath(QDir::rootPath());
    DirListBox1->setModel(dirs_);
    // Only the name column stays visible; the model's other columns are hidden.
    for (int column = 1; column < dirs_->columnCount(); ++column)
        DirListBox1->hideColumn(column);
    DirListBox1->header()->hide();
    FileListBox1 = new QListView;
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // A plain listing of the folder's files: a file-system model would also show the
    // folders it has once been asked for, whatever its filter.
    files_ = new QStringListModel(this);
    FileListBox1->setModel(files_);
    FileListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree fills in as the folders are read: the current one is opened once known,
    // and brought into sight once the view has laid out the rows just read.
    connect(dirs_, &QFileSystemModel::directoryLoaded, this, [this] {
        showCurrentFolder();
        // The second call runs on the next event-loop pass, after the view has placed the rows
        // just read.
        QTimer::singleShot(0, this, [this] { showCurrentFolder(); });
    });
    FileListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    FilterComboBox1 = new QComboBox;
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    LbWorkDir = new QLabel;
    LbWorkDir->setObjectName(QStringLiteral("LbWorkDir"));
    LbDir = new QLabel;
    LbDrives = new QLabel;
    LbFiles = new QLabel;
    LbDir->setBuddy(DirListBox1);
    LbDrives->setBuddy(DriveComboBox1);
    LbFiles->setBuddy(FileListBox1);
    BtnOk = new QPushButton;
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton;
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnHelp = new QPushButton;
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    // The working directory is the project manager's business, and its page's.
    connect(BtnHelp, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext::ProjectManager); });
    InstallHelpKey(this, HelpContext::ProjectManager);

    auto* grid = new QGridLayout;
    grid->addWidget(LbDir, 0, 0);
    grid->addWidget(LbFiles, 0, 1);
    grid->addWidget(LbWorkDir, 1, 0, 1, 2);
    grid->addWidget(DirListBox1, 2, 0);
    grid->addWidget(FileListBox1, 2, 1);
    grid->addWidget(LbDrives, 3, 0);
    grid->addWidget(FilterComboBox1, 3, 1);
    grid->addWidget(DriveComboBox1, 4, 0);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmSelectDir::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DirListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmSelectDir::folderChosen);
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, &TFrmSelectDir::filterChosen);
    // `activated` fires only on a choice by the user, so filling the combo does not move the tree;
    // the drive's root path becomes the current folder.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { SetCurrentFolder(DriveComboBox1->itemText(index).toStdString()); });
}

void TFrmSelectDir::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    // The tree scrolls to the folder once it is laid out at its size: scrolled before,
    // it stayed at the top ("/"), the folder out of sight.
    QTimer::singleShot(0, this, [this] { showCurrentFolder(); });
}

void TFrmSelectDir::FormShow()
{
    // A "Tag" of 0 means the texts have not been filled yet; setting it to 1 below fills them only
    // on the first showing.
    if (property("Tag").toInt() == 0) {
        setWindowTitle(lang("WorkDir", "Title"));
        LbFiles->setText(lang("WorkDir", "Files") + ":");
        LbDir->setText(lang("WorkDir", "Directory") + ":");
        LbDrives->setText(lang("WorkDir", "Drives") + ":");
        // Blocks `currentIndexChanged` while the filter combo is rebuilt, so `filterChosen` does
        // not run halfway through; it runs once, explicitly, after the block.
        QSignalBlocker block(FilterComboBox1);
        FilterComboBox1->clear();
        // Each item's data holds the pattern that `filterChosen` reads; the visible text only
        // shows it.
        FilterComboBox1->addItem(lang("Project", "ProjectFiles") + " (*.zpf)", QStringLiteral("*.zpf"));
        FilterComboBox1->addItem(lang("DatFile", "AllFiles") + " (*.*)", QStringLiteral("*"));
        BtnOk->setText(FromWin1252(ScreenValue("Button", "OK")));
        BtnCancel->setText(FromWin1252(ScreenValue("Button", "Cancel")));
        BtnHelp->setText(FromWin1252(ScreenValue("Button", "Help")));
        setProperty("Tag", 1);
    }
    filterChosen(FilterComboBox1->currentIndex());
    BtnOk->setEnabled(true);
    SetCurrentFolder(WorkDir);
}

std::string TFrmSelectDir::CurrentFolder() const
{
    return dirs_->filePath(DirListBox1->currentIndex()).toStdString();
}

void TFrmSelectDir::SetCurrentFolder(const std::string& folder)
{
    // `cleanPath` drops a trailing slash, so "/home/x/" finds the same row as "/home/x". An
    // unknown path gives an invalid index, and the current folder then stays as it was.
    const QModelIndex index = dirs_->index(QDir::cleanPath(QString::fromStdString(folder)));
    if (!index.isValid())
        return;
    DirListBox1->setCurrentIndex(index);
    showCurrentFolder();
    folderChosen();
}

void TFrmSelectDir::showCurrentFolder()
{
    const QModelIndex index = DirListBox1->currentIndex();
    if (!index.isValid())
        return;
    // Every ancestor is expanded, or the row would stay hidden inside a collapsed branch.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        DirListBox1->expand(parent);
    DirListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TFrmSelectDir::folderChosen()
{
    LbWorkDir->setText(QString::fromStdString(CurrentFolder()));
    listFiles();
}

void TFrmSelectDir::filterChosen(int index)
{
    // An index of -1, from an empty combo, falls back to "*", which matches every file.
    pattern_ = index >= 0 ? FilterComboBox1->itemData(index).toString() : QStringLiteral("*");
    listFiles();
}

void TFrmSelectDir::listFiles()
{
    const QString folder = QString::fromStdString(CurrentFolder());
    // Only files are listed, sorted by name without regard to case; with no current folder the
    // list is emptied.
    files_->setStringList(folder.isEmpty() ? QStringList()
                                           : QDir(folder).entryList({pattern_}, QDir::Files,
                                                                    QDir::Name | QDir::IgnoreCase));
}

void TFrmSelectDir::BtnOkClick()
{
    std::string folder = CurrentFolder();
    if (folder.empty())
        return;
    // The stored folder always ends in a slash: "/home/x" becomes "/home/x/", while "/" stays as
    // it is.
    if (folder.back() != '/')
        folder += '/';
    // A non-empty text names the problem; the error is shown and the dialog stays open for another
    // choice.
    const std::string problem = WorkDirProblem(folder);
    if (!problem.empty()) {
        LangMessageDlg(LangText("WorkDir", "Title"), problem, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                       ProgramLanguageFilePath());
        return;
    }
    WorkDir = folder;
    // `RefreshMainWindow` is a callable that may be empty, so it is tested before the call.
    if (RefreshMainWindow)
        RefreshMainWindow();
    reject();  // callers see the choice in WorkDir, whatever the result
}

void ShowSelectDir()
{
    // Parented to the active window and run with `exec`, which blocks until the dialog closes.
    TFrmSelectDir dialog(QApplication::activeWindow());
    dialog.exec();
}
