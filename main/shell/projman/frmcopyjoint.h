// The dialog that asks for the target project and the new ID of a joint that is to be
// copied or moved (a move within its own project renames it). The project manager sets
// the mode, shows it, and on OK does the copy itself. The dialog may change `WorkDir`;
// the caller restores it on Cancel.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmCopyJoint : public QDialog {
public:
    explicit TFrmCopyJoint(QWidget* parent = nullptr);

    QGroupBox* GBox;
    QLabel* LbWorkDir;
    QLabel* LbActWorkDir;
    QPushButton* BtnWorkDir;
    QLabel* LbProjectName;
    QComboBox* CBoxProjects;
    QLabel* LbJointName;
    QLineEdit* EditJointNewName;
    QLabel* LbMessage;  //!< red: the ID typed is taken in the chosen project
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

    std::string TargetJointTable;  //!< `<WorkDir><chosen project>.zdf`
    int CopyJointMode = 0;         //!< 4 copy, 5 move (projectnames.h)

    /// After OK: the chosen project and the new joint ID (blanks around it removed).
    std::string TargetProject() const;
    const std::string& NewJointId() const { return newId_; }

    /// OK: a new ID that cannot name a file (also when pasted), or that a joint of the
    /// chosen project holds, keeps the dialog open with its message.
    void accept() override;

    void BtnWorkDirClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    void applyTexts();
    void FillProjectList();
    void UpdateCopyJointOk();
    bool idTaken(const std::string& id);

    std::string newId_;
    std::string idsTable_;               //!< the joint table `targetIds_` was read from
    std::vector<std::string> targetIds_;  //!< the IDs of the chosen project's joints
};
