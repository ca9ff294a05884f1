// The dialog that asks for the name (and, through its directory button, the working
// directory) of a project to be created, copied, or renamed and possibly moved. The
// project manager sets the mode, shows it, and on OK reads the name and does the file
// work itself. The dialog may change `WorkDir`; the caller restores it on Cancel.
#pragma once

#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmEditProject : public QDialog {
public:
    explicit TFrmEditProject(QWidget* parent = nullptr);

    QGroupBox* GBox;
    QLabel* LbWorkDir;
    QLabel* LbActWorkDir;
    QPushButton* BtnWorkDir;
    QLabel* LbProjectName;
    QLineEdit* EditProjectName1;
    QLabel* LbProjectFile;
    QLabel* LbZPF_File;
    QLabel* LbDatabaseFile;
    QLabel* LbZDB_File;
    QLabel* LbMessage;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

    bool ProjectExists = false;
    int EditProjectMode = 0;  //!< 1 new, 4 copy, 5 rename or move (projectnames.h)

    /// After OK: the normalised name and the two files it gives.
    const std::string& ProjectName() const { return name_; }
    const std::string& ProjectFile() const { return zpf_; }
    const std::string& JointTableFile() const { return zdb_; }

    /// OK: the typed name normalised and checked; a refused name (a character that no
    /// file name may hold, also when pasted, or a project of that name) keeps the
    /// dialog open with its message.
    void accept() override;

    void BtnWorkDirClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    void applyTexts();
    std::string shortName(const std::string& name) const;
    void EditProjectName1Change();

    std::string name_, zpf_, zdb_;
    std::string startDir_;
};
