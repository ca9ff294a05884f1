// The working-directory dialog: a folder tree, the files of the folder chosen, and OK,
// which makes the folder the working directory when files can be written in it.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTreeView;

class TFrmSelectDir : public QDialog {
public:
    explicit TFrmSelectDir(QWidget* parent = nullptr);

    QComboBox* DriveComboBox1;
    QTreeView* DirListBox1;
    QListView* FileListBox1;
    QComboBox* FilterComboBox1;
    QLabel* LbWorkDir;
    QLabel* LbDir;
    QLabel* LbDrives;
    QLabel* LbFiles;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

    /// Texts on the first show, the tree opened on the working directory.
    void FormShow();
    /// The folder the tree shows now.
    std::string CurrentFolder() const;
    void SetCurrentFolder(const std::string& folder);
    /// Takes the folder as the working directory, or says why it cannot be one and
    /// stays open.
    void BtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void folderChosen();
    void filterChosen(int index);
    /// Lists the folder's files that match the filter.
    void listFiles();
    /// Opens the tree down to the current folder and brings it into sight.
    void showCurrentFolder();

    QFileSystemModel* dirs_;
    QStringListModel* files_;
    QString pattern_ = QStringLiteral("*");
};

/// Shows the working-directory dialog modally. Callers see a choice in a changed
/// `WorkDir`.
void ShowSelectDir();
