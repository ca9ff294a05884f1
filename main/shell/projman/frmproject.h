// The project manager: the window in which the engineer chooses the working directory,
// makes, renames, moves, copies and deletes projects, edits a project's data, and
// makes, copies, moves, deletes, exports, previews and opens joints.
//
// Use: `ShowProjectManager(parent, workingJoint)` shows the one window modally. It
// returns true when the engineer chose a joint to open (the edit button or a double
// click on a joint): the working joint then holds that joint, `DM().Joint` is open on
// its record and `Project().CurrentJoint()` names it; the caller shows the input form.
// Moving through the tree only shows a joint: Enter on it or OK makes the joint shown
// the current one; Escape, Cancel and the close button leave the joint that was
// current when the window opened.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "openedjoint.h"
#include "previewbox.h"
#include "projectjoint.h"
#include "projecttree.h"

#include "model/storeguard.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TJointData;
class TProject;
class TStrEditQon;
class TWinPlace;

class TFrmProject : public QDialog {
public:
    /// `workingJoint`: the program's working joint (the window keeps one of its own when
    /// none is given).
    explicit TFrmProject(QWidget* parent = nullptr, TJointData* workingJoint = nullptr);
    ~TFrmProject() override;

    QGroupBox* GBoxWorkDir;
    QLabel* LbWorkDir;
    QPushButton* BtnWorkDir;
    QSplitter* Splitter;
    QGroupBox* GBoxProjects;
    QTreeWidget* TreeView;

    QGroupBox* GBoxProjectManager;
    QLabel* LbProjectName;
    QLineEdit* EditProjectName;
    QLabel* LbProjectFile;
    QLabel* LbZPF;
    QLabel* LbDatabaseFile;
    QLabel* LbZDB;
    QPushButton* BtnNewProject;
    QPushButton* BtnRenameProject;
    QPushButton* BtnCopyProject;
    QPushButton* BtnDeleteProject;
    QPushButton* BtnExportProject;

    QGroupBox* GBoxProjectData;
    QLabel* LbTitle;
    QLineEdit* EditTitle1;
    QLabel* LbSubTitle;
    QLineEdit* EditTitle2;
    QLabel* LbClient;
    QLineEdit* EditClient;
    QLabel* LbEngineer;
    QLineEdit* EditEngineer;
    QLabel* LbDate;
    QLineEdit* EditDate;
    QGroupBox* GBoxDesignCode;
    QComboBox* CBoxDesignCode;
    QGroupBox* GBoxSafetyEC;
    QLineEdit* EditGm0;
    QLineEdit* EditGm1;
    QLineEdit* EditGm2;
    QLineEdit* EditGmb;
    QLineEdit* EditGmw;
    QGroupBox* GBoxSafetyDIN;
    QLineEdit* EditGmDIN;

    QGroupBox* GBoxDefaultJointData;
    QPushButton* BtnNewJoint1;

    QGroupBox* GBoxJointData;
    QLabel* LbJointID;
    TStrEditQon* EdJointID;
    QLabel* LbJointName;
    QLineEdit* DBEditJointName;
    QLabel* LbTitle1;
    QLabel* LbTitle1Value;
    QLabel* LbSubTitle1;
    QLabel* LbSubTitle1Value;
    QWidget* PanDraw;
    TPreviewBox* PBoxDraw;
    QPushButton* BtnEditJoint;
    QPushButton* BtnNewJoint;
    QPushButton* BtnCopyJoint;
    QPushButton* BtnMoveJoint;
    QPushButton* BtnDeleteJoint;
    QPushButton* BtnExportJoint;

    QStatusBar* StatusBar;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

    /// Asks for the file into which a joint is exported (the save dialog; tests answer
    /// it themselves). Empty: the user cancelled.
    std::function<QString(const QString& proposed)> AskExportFile;

    // The window's state.
    int CloseReason = 0;  //!< 7 when the window closes to open the chosen joint
    bool TreeEventsEnabled = true;
    bool RefillAllowed = true;
    int SelectedLevel = -1;
    int JointCount = 0;
    int SelectedJointIndex = -1;
    std::string LastWorkDir;
    std::string SelectedProject;
    std::string SelectedJoint;
    /// The chosen joint's record (`TTable::RecordId`): the joint its row names, wherever
    /// it stands in the table now; 0 when no joint is chosen.
    long long SelectedRecord = 0;
    /// The record (`TTable::RecordId`) of the joint to select after a copy or move: in a
    /// table of an older version joints may share an ID, the record tells them apart.
    long long SelectedJointRecord = 0;

    TJointData& WorkingJoint() { return *working_; }
    const TProjectTree& Tree() const { return tree_; }
    /// The text of a joint node whose ID is empty: "<" + [Project] noname + ">".
    const QString& NonameText() const { return noname_; }

    void FillProjectTree();
    void BtnWorkDirClick();
    void BtnNewProjectClick();
    void BtnRenameProjectClick() { transferProject(/*copy=*/false); }
    void BtnCopyProjectClick() { transferProject(/*copy=*/true); }
    void BtnDeleteProjectClick();
    void BtnNewJointClick();
    void BtnDeleteJointClick();
    void BtnExportJointClick();
    void BtnEditJointClick();
    void CopyOrMoveJoint(bool move);
    /// True (and `JointIDNotGiven` shown) when the chosen joint has no ID: nothing
    /// else may be chosen or done until it has one.
    bool CheckJointID();
    /// False (and `DesignCodeNotGiven` shown) when the project has no design code.
    bool CheckDesignCode();
    void ConvertOldDatabases();

    /// The tree item of a project and of its joints node (null when none).
    QTreeWidgetItem* ProjectItem(const std::string& name) const;
    QTreeWidgetItem* JointsItem(QTreeWidgetItem* project) const;

    /// Esc, Cancel, the close button: the window closes unless the chosen joint has no
    /// ID; the project and joint current when it opened are current again, where they
    /// still are (renamed here, under their new names); where they are not, or the
    /// working directory was changed here, no joint is current.
    void reject() override;
    /// OK, Enter on a joint: the window closes unless the chosen joint has no ID; the
    /// joint shown is the current one (none shown: the one current when it opened).
    void accept() override;

    /// The joint current at the show, where it is now (`ProjectManagerOpenedJoint`).
    TJointPlace OpenedJoint() const { return {openedWorkDir_, openedProject_, openedJoint_, openedRecNo_}; }

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;  // Enter on a joint

private:
    /// Makes the window's groups, fields and buttons and lays them out.
    void buildWindow();
    void applyTexts();
    void ShowProjectData();
    void TreeViewChange(QTreeWidgetItem* node, QTreeWidgetItem* previous);
    void TreeViewExpanding(QTreeWidgetItem* node);
    void TreeViewCollapsed(QTreeWidgetItem* node);
    void EdJointIDChange();
    void UpdateJointID();
    void DBEditJointNameChange();
    void RefreshProjectDrawing();
    void transferProject(bool copy);
    bool closeQuery();
    bool askSaveProject();
    /// Saves the open project; false, said as `saveProject` says it, when it fails.
    bool saveProject(bool always);
    std::string saveFailure_;  //!< the failure last said, until a save succeeds
    void refillJoints(QTreeWidgetItem* project);
    /// The nodes of the joints of project `index` of the tree, each holding its record.
    void addJointItems(QTreeWidgetItem* joints, int index);
    /// True when the nodes under `joints` are the joints project `index` of the tree read.
    bool listIsTables(QTreeWidgetItem* joints, int index) const;
    /// Before a click into the list or anything done to the chosen joint: where another
    /// program (or window) wrote the chosen project's table since its list was read, the
    /// list is read again and says so, the choice kept on its joint, by its record. False
    /// when the list changed and the chosen joint, if any, is no longer in the table (said
    /// when `sayGone`), or when the list changed and no joint is chosen.
    bool followTable(bool sayGone = true);
    void finishClose();
    /// The project and joint current at the show current again, the joint table on its
    /// record, and the tree to show them at the next show; false where nothing was
    /// changed or there is nothing to go back to.
    bool restoreOpenedJoint();
    /// True when the working directory holds other projects than the tree shows.
    bool projectsChanged() const;
    /// Chooses the current project's current joint in the tree (the project where the
    /// joint is none or not there).
    void selectCurrentJoint();
    /// The joint current at the show, moved from `from` to `to` here, followed there.
    void followOpenedJoint(const TJointPlace& from, const TJointPlace& to);
    std::string openedWorkDir_, openedProject_, openedJoint_;
    int openedRecNo_ = 0;  //!< the record of the opened joint (IDs may repeat in old tables)
    bool openJointTable();
    void showError(const std::string& message);
    /// True (and said) when no joint of `project` may be stored: its design code cannot
    /// be read, the rule of every road that stores a joint, the input form's too.
    bool refuseStoring(const TProject& project);
    /// Says, once the joint's name is left, that it cannot be stored, and shows the
    /// stored name again; the name is not stored key by key meanwhile.
    void refuseNameNotStored();
    /// The status line tells how many projects the working directory holds.
    void sayProjectsFound();
    void setStatus(std::function<QString()> text);
    std::function<QString()> status_;  //!< the status text in the language shown
    void selectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* projectNodeOf(QTreeWidgetItem* node) const;
    void loadChosenJoint();
    /// The chosen joint's record as this window read it: renamed, moved or deleted only
    /// as it was read. Another program (or window) may have changed or deleted it since.
    TRecordAsRead chosenRead_;
    /// The joint table on the chosen joint's record, true, when the record is as this
    /// window read it; else it is said why nothing is done to the joint.
    bool chosenAsRead();
    void showJointCommands();
    void saveTextEdit(QLineEdit* edit, void (TProject::*setter)(const std::string&));
    /// Says what the project cannot keep of the text typed into `edit` (characters its
    /// code page lacks, a joint's name past its length), once, and shows what it keeps;
    /// once the field is left mended, what was said of it leaves the status line.
    void sayWhatIsNotKept(QLineEdit* edit);
    QLineEdit* unkeptField_ = nullptr;  //!< the field the status line said cannot be kept
    QString unkeptSaid_;                //!< what it said
    void saveFactorEdit(QLineEdit* edit, void (TProject::*setter)(double));

    TJointPtr ownJoint_;
    TJointData* working_;
    TWinPlace* place_;
    TProjectTree tree_;
    QString noname_;
    QString projectDataCaption_;
    QTreeWidgetItem* changedNode_ = nullptr;
    QTreeWidgetItem* projectNode_ = nullptr;
    int savedDrawSlot_ = 0;
    bool shownOnce_ = false;
};

/// Shows the project manager modally (the one window, made on the first call).
/// True when the engineer chose a joint to open; see the top of this file.
bool ShowProjectManager(QWidget* parent, TJointData* workingJoint = nullptr);
/// The joint that was current when the project manager last opened, where it is after
/// what the manager did to it (renamed, moved; its ID empty when it was deleted): a
/// main window whose joint it still is keeps what it shows of it, its results too.
TJointPlace ProjectManagerOpenedJoint();
/// The project and joint to choose when the window is next filled (start-up: the last
/// project and joint of the settings file, or the command line's).
void PresetProjectSelection(const std::string& project, const std::string& joint);
