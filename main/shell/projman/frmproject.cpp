#include "frmproject.h"

#include "frmcopyjoint.h"
#include "frmeditproject.h"
#include "projectnames.h"
#include "projectjoint.h"
#include "projectops.h"
#include "projmantext.h"
#include "workdirchoice.h"

#include "shell/config/frmdbconvert.h"
#include "ui/numberfield.h"
#include "ui/pathlabel.h"
#include "ui/statusline.h"

#include "common/codepage.h"
#include "ui/helppages.h"
#include "ui/globals.h"
#include "ui/qonedits.h"
#include "ui/winplace.h"

#include "model/datmodul.h"
#include "drawing/drawslots.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/redrawswitch.h"
#include "model/table.h"
#include "model/userpaths.h"

#include <QApplication>
#include <QComboBox>
#include "core/datetext.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

int levelOf(const QTreeWidgetItem* node)
{
    int level = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return node ? level : -1;
}

std::string presetProject, presetJoint;
bool presetGiven = false;

/// A joint node holds its record's identity (`TTable::RecordId`): the node is that joint
/// wherever the record stands in the table.
constexpr int kRecordRole = Qt::UserRole;

long long recordOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kRecordRole).toLongLong() : 0;
}

}  // namespace

// ------------------------------------------------------------------ the window

TFrmProject::TFrmProject(QWidget* parent, TJointData* workingJoint)
    : QDialog(parent), working_(workingJoint)
{
    if (!working_) {
        ownJoint_ = MakeJoint();
        working_ = ownJoint_.get();
    }
    setObjectName(QStringLiteral("FrmProject"));
    setModal(true);
    setSizeGripEnabled(true);
    InstallDbConvertWindow();
    InstallHelpKey(this, HelpContext::ProjectManager);

    buildWindow();

    AskExportFile = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(
            this, ProjectText("ExportJoint"), proposed,
            ProjectText("ZubInterfaceFile") + QStringLiteral(" (*.dat);;") +
                ProjectText("AllFiles") + QStringLiteral(" (*)"),
            nullptr, QFileDialog::DontConfirmOverwrite);
    };

    // Wiring.
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node, QTreeWidgetItem* previous) { TreeViewChange(node, previous); });
    connect(TreeView, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { TreeViewExpanding(node); });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { TreeViewCollapsed(node); });
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (levelOf(node) == 2)
            BtnEditJointClick();
    });
    connect(BtnWorkDir, &QPushButton::clicked, this, [this] { BtnWorkDirClick(); });
    connect(BtnNewProject, &QPushButton::clicked, this, [this] { BtnNewProjectClick(); });
    connect(BtnRenameProject, &QPushButton::clicked, this, [this] { BtnRenameProjectClick(); });
    connect(BtnCopyProject, &QPushButton::clicked, this, [this] { BtnCopyProjectClick(); });
    connect(BtnDeleteProject, &QPushButton::clicked, this, [this] { BtnDeleteProjectClick(); });
    connect(BtnNewJoint, &QPushButton::clicked, this, [this] { BtnNewJointClick(); });
    connect(BtnNewJoint1, &QPushButton::clicked, this, [this] { BtnNewJointClick(); });
    connect(BtnEditJoint, &QPushButton::clicked, this, [this] { BtnEditJointClick(); });
    connect(BtnCopyJoint, &QPushButton::clicked, this, [this] { CopyOrMoveJoint(false); });
    connect(BtnMoveJoint, &QPushButton::clicked, this, [this] { CopyOrMoveJoint(true); });
    connect(BtnDeleteJoint, &QPushButton::clicked, this, [this] { BtnDeleteJointClick(); });
    connect(BtnExportJoint, &QPushButton::clicked, this, [this] { BtnExportJointClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    TreeView->installEventFilter(this);
    TreeView->viewport()->installEventFilter(this);
    connect(EditTitle1, &QLineEdit::textEdited, this, [this] { saveTextEdit(EditTitle1, &TProject::SetTitle1); });
    connect(EditTitle2, &QLineEdit::textEdited, this, [this] { saveTextEdit(EditTitle2, &TProject::SetTitle2); });
    connect(EditClient, &QLineEdit::textEdited, this, [this] { saveTextEdit(EditClient, &TProject::SetClient); });
    connect(EditEngineer, &QLineEdit::textEdited, this, [this] { saveTextEdit(EditEngineer, &TProject::SetEngineer); });
    connect(EditDate, &QLineEdit::textEdited, this, [this] { saveTextEdit(EditDate, &TProject::SetDate); });
    connect(EditGm0, &QLineEdit::textEdited, this, [this] { saveFactorEdit(EditGm0, &TProject::SetGammaM0); });
    connect(EditGm1, &QLineEdit::textEdited, this, [this] { saveFactorEdit(EditGm1, &TProject::SetGammaM1); });
    connect(EditGm2, &QLineEdit::textEdited, this, [this] { saveFactorEdit(EditGm2, &TProject::SetGammaM2); });
    connect(EditGmb, &QLineEdit::textEdited, this, [this] { saveFactorEdit(EditGmb, &TProject::SetGammaMb); });
    connect(EditGmw, &QLineEdit::textEdited, this, [this] { saveFactorEdit(EditGmw, &TProject::SetGammaMw); });
    // A factor edit left with a text that is no number says so, and shows the project's
    // factor again.
    const std::pair<QLineEdit*, double (TProject::*)() const> factorEdits[] = {
        {EditGm0, &TProject::GammaM0}, {EditGm1, &TProject::GammaM1}, {EditGm2, &TProject::GammaM2},
        {EditGmb, &TProject::GammaMb}, {EditGmw, &TProject::GammaMw}};
    // So does a number that is no partial factor (0, or nothing at all: the factor
    // would divide by it).
    for (const auto& [edit, getter] : factorEdits)
        connect(edit, &QLineEdit::editingFinished, this, [edit = edit, getter = getter] {
            const std::optional<double> typed = TakeTypedNumber(edit, edit->text());
            if (typed && *typed > 0.0 && !edit->text().trimmed().isEmpty())
                return;
            const QString kept = QLocale().toString((Project().*getter)(), 'g', 15);
            if (typed) {
                // The field named as its label shows it ("γM0").
                TMessageDialog d = CreateLangMessageDialog(
                    ProgramLanguageFilePath(), ApplicationTitle,
                    MessageNaming(LangFormat("Project", "FactorRefused",
                                             {std::string("\x01"), "'" + ToWin1252(edit->text()) + "'", ToWin1252(kept)}),
                                  FieldCaptionShown(edit)),
                    TMsgDlgType::mtError, Buttons({mbOK}));
                d.utf8 = true;
                MessageDialog(d);
            }
            edit->setText(kept);
        });
    connect(CBoxDesignCode, &QComboBox::activated, this, [this](int index) {
        Project().SetDesignCode(index + 1);
        CBoxDesignCode->setCurrentIndex(Project().DesignCode() - 1);
    });
    connect(EdJointID, &QLineEdit::textChanged, this, [this] { EdJointIDChange(); });
    EdJointID->OnValueChanged = [this](QObject*) { UpdateJointID(); };
    EdJointID->OnEmptyRefused = [this](QObject*) {
        showError(LangFormat("Project", "JointIDEmpty", {LangText("Project", "JointID"),
                                                          ToWin1252(EdJointID->text())}));
    };
    connect(DBEditJointName, &QLineEdit::textEdited, this, [this] { DBEditJointNameChange(); });
    connect(DBEditJointName, &QLineEdit::editingFinished, this, [this] { refuseNameNotStored(); });
    for (QLineEdit* edit : {EditTitle1, EditTitle2, EditClient, EditEngineer, EditDate, DBEditJointName})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { sayWhatIsNotKept(edit); });

    setTabOrder(TreeView, EdJointID);
    setTabOrder(EdJointID, DBEditJointName);

    Project().OnChange = [this] { ShowProjectData(); };
    place_ = new TWinPlace(this, "FrmProject", "FrmProject");
    place_->IniFileName = SettingsFilePath();
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
    for (QGroupBox* box : {GBoxProjectManager, GBoxProjectData, GBoxDefaultJointData, GBoxJointData})
        box->hide();
    GBoxProjectManager->show();
    // The project open before this window existed (the start's last project) was
    // loaded without the hook: read it again so that its pages show what its file
    // holds, and nothing is left marked as changed.
    const std::string& name = Project().Name();
    const bool named = !name.empty() && name[0] != '<';
    if (named && !Project().Modified()) {
        Project().Load();
    } else if (named) {
        ShowProjectData();
    } else {
        GBoxSafetyEC->hide();
        GBoxSafetyDIN->hide();
    }
}

TFrmProject::~TFrmProject()
{
    Project().OnChange = nullptr;
}

void TFrmProject::applyTexts()
{
    setWindowTitle(ProjectText("ProjectControl"));
    GBoxWorkDir->setTitle(ProjectText("WorkDir"));
    GBoxProjects->setTitle(ProjectText("BoxProjects"));
    GBoxProjectManager->setTitle(ProjectText("BoxProjectManager"));
    GBoxProjectData->setTitle(ProjectText("BoxProjectData"));
    GBoxDefaultJointData->setTitle(ProjectText("BoxDefaultJointData"));
    GBoxJointData->setTitle(ProjectText("BoxJointData"));
    LbProjectName->setText(ProjectLabel("ProjectName"));
    LbProjectFile->setText(ProjectLabel("ProjectFile"));
    LbDatabaseFile->setText(ProjectLabel("DatabaseFile"));
    LbTitle->setText(ProjectLabel("ProjectTitle"));
    LbTitle1->setText(ProjectLabel("ProjectTitle"));
    LbSubTitle->setText(ProjectLabel("ProjectSubTitle"));
    LbSubTitle1->setText(ProjectLabel("ProjectSubTitle"));
    LbClient->setText(ProjectLabel("Client"));
    LbEngineer->setText(ProjectLabel("Engineer"));
    LbDate->setText(ProjectLabel("Date"));
    EditTitle1->setToolTip(ProjectText("ProjectTitleHint"));
    EditTitle2->setToolTip(ProjectText("ProjectSubtitleHint"));
    EditClient->setToolTip(ProjectText("ClientHint"));
    EditEngineer->setToolTip(ProjectText("EngineerHint"));
    EditDate->setToolTip(ProjectText("DateHint"));
    GBoxDesignCode->setTitle(ProjectText("DesignCode"));
    CBoxDesignCode->setToolTip(ProjectText("DesignCodeHint"));
    GBoxSafetyEC->setTitle(ScreenText("Config", "Safety") + QStringLiteral(" ") +
                           QString::fromLatin1(DesignCodeShortNames[1]));
    GBoxSafetyDIN->setTitle(ScreenText("Config", "Safety") + QStringLiteral(" ") +
                            QString::fromLatin1(DesignCodeShortNames[2]));
    LbJointID->setText(ProjectLabel("JointID"));
    LbJointID->setToolTip(ProjectText("JointIDHint"));
    LbJointName->setText(ProjectLabel("JointName"));
    LbJointName->setToolTip(ProjectText("JointNameHint"));
    BtnWorkDir->setText(ScreenText("Button", "WorkDir") + QStringLiteral("..."));
    BtnWorkDir->setToolTip(ScreenText("WorkDir", "Title"));
    const QString dots = QStringLiteral("...");
    BtnNewProject->setText(ScreenText("Button", "New") + dots);
    BtnRenameProject->setText(ScreenText("Button", "RenameMove") + dots);
    BtnCopyProject->setText(ScreenText("Button", "Copy") + dots);
    BtnDeleteProject->setText(ScreenText("Button", "Delete") + dots);
    BtnExportProject->setText(ScreenText("Button", "Export") + dots);
    BtnNewProject->setToolTip(ProjectText("NewProjectHint"));
    BtnRenameProject->setToolTip(ProjectText("RenameProject"));
    BtnCopyProject->setToolTip(ProjectText("CopyProject"));
    BtnDeleteProject->setToolTip(ProjectText("DeleteProject"));
    BtnNewJoint1->setText(ProjectText("NewJoint"));
    BtnNewJoint1->setToolTip(ProjectText("NewJointHint"));
    BtnNewJoint->setText(ScreenText("Button", "New"));
    BtnNewJoint->setToolTip(ProjectText("NewJointHint"));
    BtnEditJoint->setText(ScreenText("Button", "Edit") + dots);
    BtnCopyJoint->setText(ScreenText("Button", "Copy") + dots);
    BtnMoveJoint->setText(ScreenText("Button", "RenameMove") + dots);
    BtnDeleteJoint->setText(ScreenText("Button", "Delete") + dots);
    BtnExportJoint->setText(ScreenText("Button", "Export") + dots);
    BtnEditJoint->setToolTip(ProjectText("EditJointHint"));
    BtnCopyJoint->setToolTip(ProjectText("CopyJointHint"));
    BtnMoveJoint->setToolTip(ProjectText("RenameJointHint"));
    BtnDeleteJoint->setToolTip(ProjectText("DeleteJointHint"));
    BtnExportJoint->setToolTip(ProjectText("ExportJointHint"));
    BtnOK->setText(ScreenText("Button", "OK"));
    BtnCancel->setText(ScreenText("Button", "Cancel"));
    if (auto* l = GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbSteelGrade")))
        l->setText(ProjectText("SteelGrade"));
    if (auto* l = GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbBoltGrade")))
        l->setText(ProjectText("BoltGrade"));
    if (auto* l = GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbDefaultNote")))
        l->setText(ProjectText("DefaultNote"));
    if (auto* l = GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbDefaultMissing")))
        l->setText(ProjectText("DefaultMissing"));
    if (auto* l = GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbDefaultsNotOffered")))
        l->setText(ProjectText("DefaultsNotOffered"));
    const QString oldNoname = noname_;
    noname_ = QStringLiteral("<") + FromWin1252(LangText("Project", "noname")) + QStringLiteral(">");
    const QString oldDataCaption = projectDataCaption_;
    projectDataCaption_ = ProjectText("ProjectData");
    // Nodes already in the tree follow the language.
    for (int i = 0; i < TreeView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* project = TreeView->topLevelItem(i);
        if (project->childCount() > 0)
            project->child(0)->setText(0, projectDataCaption_);
        if (QTreeWidgetItem* joints = JointsItem(project)) {
            joints->setText(0, ProjectText("Joints"));
            for (int j = 0; j < joints->childCount(); ++j)
                if (joints->child(j)->text(0) == oldNoname)
                    joints->child(j)->setText(0, noname_);
        }
    }
    BtnExportProject->setToolTip(ProjectCount("ExportProject", "ExportProjectOne", JointCount));
    if (status_)
        StatusBar->showMessage(status_());
}

// ------------------------------------------------------------------ messages

void TFrmProject::showError(const std::string& message)
{
    QApplication::beep();
    LangMessageDlg(ToWin1252(windowTitle()), message, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                   ProgramLanguageFilePath());
}

void TFrmProject::setStatus(std::function<QString()> text)
{
    // Kept as a way to make the text, so that it follows a change of language.
    status_ = std::move(text);
    StatusBar->showMessage(status_());
}

bool TFrmProject::askSaveProject()
{
    TProject& project = Project();
    if (!project.Modified())
        return true;
    const int answer = LangMessageDlg(
        "Zub", LangFormat("Project", "MsgSaveProject", {project.Name(), zub::PathAsText(project.ProjectFile())}),
        TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}), 0, ProgramLanguageFilePath());
    if (answer == mrYes)
        saveProject(/*always=*/true);
    else
        // Declined: the project goes back to what its file holds, or the next save (a
        // move in the tree, OK) would store it unasked, and the window would show it again.
        project.Load(/*sayProblems=*/false);
    return answer == mrYes;
}

bool TFrmProject::saveProject(bool always)
{
    TProject& project = Project();
    if (project.Save()) {
        saveFailure_.clear();
        return true;
    }
    const int error = project.SaveError();
    if (NotOwnFileError(error)) {
        // What stands at the project file's name is none of the project's own files, and
        // no later save gets through while it stands: the fields go back to what the file
        // holds, so that nothing shows as stored that is not, and nothing is left to lose
        // unasked on leaving.
        const std::string message =
            LangFormat("Project", "ValuesNotStored", {FileNotWrittenMessage(project.ProjectFile(), error)});
        project.Load();
        saveFailure_.clear();
        showError(message);
        return false;
    }
    const std::string message =
        error == ENOSPC || error == EDQUOT
            ? LangFormat("Project", "DiskFull", {zub::PathAsText(project.ProjectFile())})
            : FileNotWrittenMessage(project.ProjectFile(), error);
    // Saved on every move of the selection: a failure is said once, not at every click,
    // until a save succeeds again (the project stays marked as changed meanwhile); a
    // save the engineer asked for says it each time.
    if (always || message != saveFailure_)
        showError(message);
    saveFailure_ = message;
    return false;
}

bool TFrmProject::CheckJointID()
{
    if (!changedNode_ || SelectedLevel != 2 || changedNode_->text(0) != noname_)
        return false;
    showError(LangText("Project", "JointIDNotGiven"));
    return true;
}

bool TFrmProject::CheckDesignCode()
{
    if (changedNode_ && Project().DesignCode() == 0) {
        showError(LangFormat("Project", "DesignCodeNotGiven", {Project().Name()}));
        return false;
    }
    return true;
}

void TFrmProject::ConvertOldDatabases()
{
    for (const std::string& failure : ::ConvertOldDatabases(WorkDir))
        showError(failure);
}

// ------------------------------------------------------------------ showing and closing

void TFrmProject::showEvent(QShowEvent* event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        // Without a kept placement the window opens at its own size, brought wholly
        // onto the screen.
        place_->DefaultLeft = x();
        place_->DefaultTop = y();
        place_->DefaultRight = x() + width();
        place_->DefaultBottom = y() + height();
        place_->RestorePlacement();
    }
    CloseReason = 0;
    openedWorkDir_ = WorkDir;
    openedProject_ = Project().Name();
    openedJoint_ = Project().CurrentJoint();
    openedRecNo_ = DM().Joint.Active() ? DM().Joint.RecNo() : 0;
    savedDrawSlot_ = CurrentDrawSlot;
    CurrentDrawSlot = 2;
    ViewSettings[2] = ViewSettings[static_cast<size_t>(std::clamp(savedDrawSlot_, 0, DrawSlotCount - 1))];
    if (ViewSettings[2].Mouse2D == 0)
        ViewSettings[2].Mouse2D = 1;
    // The preview is flat: a 3D view is not built into this window.
    if (ViewSettings[2].ViewKind != 1 && ViewSettings[2].ViewKind != 2)
        ViewSettings[2].ViewKind = 1;
    LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    RefillAllowed = true;
    TreeEventsEnabled = true;
    ConvertOldDatabases();
    if (presetGiven) {
        presetGiven = false;
        SelectedProject = presetProject;
        SelectedJoint = presetJoint;
        LastWorkDir.clear();
    }
    // What the status line said when the window was last open spoke of that visit.
    sayProjectsFound();
    if (WorkDir != LastWorkDir || projectsChanged()) {
        FillProjectTree();
        // Filled on the project and joint that are current already: the tree shows them.
        if (!TreeView->currentItem())
            selectCurrentJoint();
    } else {
        // The list as the table holds it now: another program may have changed it while
        // the window was closed.
        followTable(/*sayGone=*/false);
        if (SelectedJointIndex >= 0) {
            // The working joint may hold what the input form last did to it (an edit
            // that was cancelled): the chosen joint is read again, so that the preview
            // shows it as it is stored.
            DrawingEnabled = false;
            loadChosenJoint();
            DrawingEnabled = true;
            RefreshProjectDrawing();
        }
    }
    // The project's file put back from a copy (or given its code by another program)
    // meanwhile is shown, and counts, as it stands now.
    Project().ReadAgainIfChanged();
    QDialog::showEvent(event);
}

bool TFrmProject::projectsChanged() const
{
    // Projects put into the folder, or taken out of it, while the program ran.
    std::vector<std::string> shown;
    for (int i = 0; i < tree_.Count(); ++i)
        shown.push_back(tree_.Project(i).name);
    return ProjectNames(WorkDir) != shown;
}

void TFrmProject::selectCurrentJoint()
{
    TProject& p = Project();
    QTreeWidgetItem* project = ProjectItem(p.Name());
    if (!project || p.Name().empty() || p.Name().front() == '<')
        return;
    const std::string joint = p.CurrentJoint();
    QTreeWidgetItem* chosen = project;
    if (!joint.empty() && joint.front() != '<') {
        project->setExpanded(true);  // reads its joints
        const int index = tree_.Find(p.Name());
        const int found = index >= 0 ? tree_.FindJoint(index, joint, openedRecNo_) : -1;
        if (QTreeWidgetItem* joints = JointsItem(project); joints && found >= 0 && found < joints->childCount())
            chosen = joints->child(found);
    }
    selectItem(chosen);
}

bool TFrmProject::closeQuery()
{
    if (CheckJointID()) {
        CloseReason = 0;
        return false;
    }
    if (CloseReason != 7)
        return true;
    if (SelectedJointIndex < 0 || !followTable() || SelectedJointIndex < 0 || !CheckDesignCode()) {
        CloseReason = 0;
        return false;
    }
    DrawingEnabled = false;
    loadChosenJoint();
    DrawingEnabled = true;
    if (!JointLoaded(*working_)) {
        CloseReason = 0;  // nothing to open: the message said why
        return false;
    }
    // The joint opened for editing is the current one from now on: a new one too, under
    // the ID it has by now (it was made current by none while it had no name).
    if (TTable& table = DM().Joint; table.Active() && table.MoveToRecord(SelectedRecord))
        Project().SetCurrentJoint(table.FieldByName("Joint_ID").AsString());
    return true;
}

void TFrmProject::finishClose()
{
    askSaveProject();
    LastWorkDir = WorkDir;
    RefillAllowed = true;
    DrawingEnabled = true;
    // Zoom and pan set on the preview go back to the window behind; its view kind and
    // mouse mode do not, since the preview forced them (flat, no drag of panes) and the
    // user had no way to choose them here.
    TViewSettings& behind = ViewSettings[static_cast<size_t>(std::clamp(savedDrawSlot_, 0, DrawSlotCount - 1))];
    const int viewKind = behind.ViewKind, mouse2D = behind.Mouse2D;
    behind = ViewSettings[2];
    behind.ViewKind = viewKind;
    behind.Mouse2D = mouse2D;
    CurrentDrawSlot = savedDrawSlot_;
    place_->SavePlacement();
    if (RefreshMainWindow)
        RefreshMainWindow();
}

void TFrmProject::reject()
{
    CloseReason = 0;
    if (!closeQuery())
        return;
    // Moving through the tree showed joints; leaving it so, the engineer takes none of
    // them: the joint current before stays current, with what the main window shows of
    // it. The main window never stands without a joint, or on a record that is not its
    // joint's.
    const bool restored = restoreOpenedJoint();
    finishClose();
    // The tree is filled afresh at the next show, on the joint current again.
    if (restored)
        LastWorkDir.clear();
    QDialog::reject();
}

void TFrmProject::accept()
{
    CloseReason = 0;
    if (!closeQuery())
        return;
    // A joint another program deleted or moved meanwhile is not taken: said, and the
    // window stays open on the list as it is now.
    if (SelectedJointIndex >= 0 && !followTable())
        return;
    // The joint shown is taken (a new one too, under the ID it has by now); with none
    // shown, the one current before stays.
    if (TTable& table = DM().Joint; SelectedJointIndex >= 0 && table.Active() && table.MoveToRecord(SelectedRecord))
        Project().SetCurrentJoint(table.FieldByName("Joint_ID").AsString());
    const bool restored = SelectedJointIndex < 0 && restoreOpenedJoint();
    finishClose();
    if (restored)
        LastWorkDir.clear();
    QDialog::accept();
}

bool TFrmProject::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the list, read before another program changed the table, is taken
    // only where it falls on the joint it fell on before the list was read again.
    if (watched == TreeView->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QTreeWidgetItem* before = TreeView->itemAt(at);
        const long long record = recordOf(before);
        const QString caption = before ? before->text(0) : QString();
        const int level = levelOf(before);
        followTable(/*sayGone=*/false);
        QTreeWidgetItem* after = TreeView->itemAt(at);
        const bool same = levelOf(after) == level && recordOf(after) == record && after->text(0) == caption;
        return !same;
    }
    if (watched == TreeView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A move through the list goes through the list as the table holds it now.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
            key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Home || key->key() == Qt::Key_End)
            followTable(/*sayGone=*/false);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && SelectedLevel == 2) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmProject::followOpenedJoint(const TJointPlace& from, const TJointPlace& to)
{
    const TJointPlace opened =
        FollowMovedJoint({openedWorkDir_, openedProject_, openedJoint_, openedRecNo_}, from, to);
    openedWorkDir_ = opened.workDir;
    openedProject_ = opened.project;
    openedJoint_ = opened.joint;
    openedRecNo_ = opened.recNo;
}

bool TFrmProject::restoreOpenedJoint()
{
    TProject& p = Project();
    TTable& table = DM().Joint;
    const auto onOpenedRecord = [&] {
        return openedRecNo_ <= 0 || (table.Active() && table.RecNo() == openedRecNo_);
    };
    if (SameWorkDir(WorkDir, openedWorkDir_) && p.Name() == openedProject_ &&
        p.CurrentJoint() == openedJoint_ && onOpenedRecord())
        return false;
    const bool none = openedProject_.empty() || openedProject_.front() == '<';
    // The working directory changed here, or the project deleted meanwhile: there is
    // no joint to go back to, and none is current.
    if (!SameWorkDir(WorkDir, openedWorkDir_) || none ||
        !std::filesystem::exists(ProjectFileOf(WorkDir, openedProject_, ".zpf"))) {
        askSaveProject();
        if (!p.CurrentJoint().empty() || !SameWorkDir(WorkDir, openedWorkDir_) || none) {
            table.Close();
            p.SetCurrentJoint("");
            SelectedJoint.clear();
        }
        if (none && SameWorkDir(WorkDir, openedWorkDir_)) {
            table.Close();
            p.SetName("");
            SelectedProject.clear();
        }
        return true;
    }
    if (p.Name() != openedProject_ || !table.Active()) {
        askSaveProject();
        table.Close();
        p.SetName(openedProject_);
        openJointTable();
    }
    // The joint on its record (a table of an older version may hold several joints of
    // its ID), else the first of its ID; a joint deleted meanwhile is current no more;
    // "no joint" stays as it was.
    const bool noJoint = openedJoint_.empty() || openedJoint_.front() == '<';
    bool found = false;
    if (!noJoint && table.Active()) {
        found = openedRecNo_ > 0 && table.MoveTo(openedRecNo_) &&
                table.FieldByName("Joint_ID").AsString() == openedJoint_;
        if (!found)
            found = table.Locate("Joint_ID", openedJoint_);
    }
    p.SetCurrentJoint(noJoint || found ? openedJoint_ : std::string());
    // No joint current: the table is closed, so that the main window offers nothing of a
    // record shown here (Input and Print greyed).
    if (noJoint || !found)
        table.Close();
    SelectedProject = openedProject_;
    SelectedJoint = p.CurrentJoint();
    return true;
}

void TFrmProject::BtnEditJointClick()
{
    CloseReason = 7;
    if (!closeQuery())
        return;
    finishClose();
    QDialog::accept();
}

// ------------------------------------------------------------------ the project's data

void TFrmProject::ShowProjectData()
{
    TProject& p = Project();
    const auto show = [](QLineEdit* edit, const std::string& value) {
        const QString text = FromWin1252(value);
        // The text being typed stays as typed until the field is left (what the project
        // cannot keep of it is said then).
        if (edit->text() != text && !(edit->hasFocus() && ToWin1252(edit->text()) == value))
            edit->setText(text);
    };
    show(EditProjectName, p.Name());
    show(EditTitle1, p.Title1());
    show(EditTitle2, p.Title2());
    show(EditClient, p.Client());
    show(EditEngineer, p.Engineer());
    if (p.Date().empty())
        p.ShowDate(ToWin1252(zubprint::ShortDateText(QDate::currentDate())));
    show(EditDate, p.Date());
    CBoxDesignCode->setCurrentIndex(p.DesignCode() - 1);
    GBoxSafetyEC->setVisible(p.DesignCode() == 1);
    GBoxSafetyDIN->setVisible(p.DesignCode() == 2);
    const auto factor = [](QLineEdit* edit, double value) {
        // The edit being typed into keeps its text: it already says this value.
        if (edit->hasFocus() && StrToFloatSafe(ToWin1252(edit->text())) == value)
            return;
        edit->setText(QLocale().toString(value, 'g', 15));
    };
    factor(EditGm0, p.GammaM0());
    factor(EditGm1, p.GammaM1());
    factor(EditGm2, p.GammaM2());
    factor(EditGmb, p.GammaMb());
    factor(EditGmw, p.GammaMw());
    factor(EditGmDIN, p.GammaMDIN());
    LbTitle1Value->setText(FromWin1252(p.Title1()));
    LbSubTitle1Value->setText(FromWin1252(p.Title2()));
}

namespace {

/// A joint's name as its table keeps it.
constexpr qsizetype kJointNameCharacters = 80;

}  // namespace

void TFrmProject::sayWhatIsNotKept(QLineEdit* edit)
{
    // Said once the field is left, in the status line with a beep: a box opened as the
    // user tabs on would take the keys typed into the next field (the blank of "Müller
    // GmbH" closing it). The field then shows what is kept.
    QString text = edit->text();
    const QString unkept = UnkeptCharacters(text);
    const qsizetype over = edit == DBEditJointName ? text.size() - kJointNameCharacters : 0;
    if (unkept.isEmpty() && over <= 0) {
        // Mended: what was said of the field is no longer true (what was said since stays).
        if (edit == unkeptField_ && StatusBar->currentMessage() == unkeptSaid_)
            StatusBar->showMessage(status_ ? status_() : QString());
        unkeptField_ = nullptr;
        return;
    }
    text = FromWin1252(ToWin1252(over > 0 ? text.left(kJointNameCharacters) : text));
    {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
    QStringList said;
    if (!unkept.isEmpty())
        said << FromWin1252(LangFormat("Project", "TextCharacters", {std::string("\x01"), std::string("\x02")}))
                    .replace(QChar(1), FieldCaptionShown(edit))
                    .replace(QChar(2), unkept);
    if (over > 0)
        said << FromWin1252(LangFormat("Project", "TextTooLong",
                                       {std::string("\x01"), static_cast<long long>(kJointNameCharacters),
                                        static_cast<long long>(over)}))
                    .replace(QChar(1), FieldCaptionShown(edit));
    QApplication::beep();
    unkeptField_ = edit;
    unkeptSaid_ = said.join(QLatin1Char(' ')).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    StatusBar->showMessage(unkeptSaid_);
}

void TFrmProject::saveTextEdit(QLineEdit* edit, void (TProject::*setter)(const std::string&))
{
    // Taken key by key as the project's files keep it.
    (Project().*setter)(ToWin1252(edit->text()));
}

void TFrmProject::saveFactorEdit(QLineEdit* edit, void (TProject::*setter)(double))
{
    // Taken key by key; a text that is no number (yet: "1e") is not taken, and leaving
    // the edit with it says so.
    // Nothing, or a factor of 0 or less, is never taken; leaving the edit says so.
    const std::optional<double> factor = FieldNumberOf(edit->text());
    if (factor && *factor > 0.0 && !edit->text().trimmed().isEmpty())
        (Project().*setter)(*factor);
}

// ------------------------------------------------------------------ the tree

QTreeWidgetItem* TFrmProject::ProjectItem(const std::string& name) const
{
    const QString caption = FromWin1252(name);
    for (int i = 0; i < TreeView->topLevelItemCount(); ++i)
        if (TreeView->topLevelItem(i)->text(0) == caption)
            return TreeView->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* TFrmProject::JointsItem(QTreeWidgetItem* project) const
{
    return project && project->childCount() > 1 ? project->child(1) : nullptr;
}

QTreeWidgetItem* TFrmProject::projectNodeOf(QTreeWidgetItem* node) const
{
    while (node && node->parent())
        node = node->parent();
    return node;
}

void TFrmProject::selectItem(QTreeWidgetItem* item)
{
    TreeView->setCurrentItem(item);
}

void TFrmProject::FillProjectTree()
{
    if (!RefillAllowed)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QGroupBox* box : {GBoxProjectManager, GBoxProjectData, GBoxDefaultJointData, GBoxJointData})
        box->hide();
    setStatus([] { return ProjectText("ReadingProject"); });

    TreeEventsEnabled = false;
    TreeView->clear();
    changedNode_ = nullptr;
    projectNode_ = nullptr;
    TreeEventsEnabled = true;

    tree_.Fill(WorkDir);
    for (int i = 0; i < tree_.Count(); ++i) {
        auto* project = new QTreeWidgetItem(TreeView, {FromWin1252(tree_.Project(i).name)});
        new QTreeWidgetItem(project, {projectDataCaption_});
    }
    LbZPF->clear();
    LbZDB->clear();

    TProject& p = Project();
    if (p.Name() != SelectedProject) {
        if (SelectedProject.empty())
            SelectedProject = p.Name();
        if (QTreeWidgetItem* item = ProjectItem(SelectedProject)) {
            selectItem(item);
            LbZPF->setText(FromWin1252(zub::PathAsText(p.ProjectFile())));
            LbZDB->setText(FromWin1252(zub::PathAsText(p.JointTableFile())));
        }
    }
    if (projectNode_ && p.CurrentJoint() != SelectedJoint) {
        if (SelectedJoint.empty())
            SelectedJoint = p.CurrentJoint();
        projectNode_->setExpanded(true);  // reads its joints
        const int index = tree_.Find(ToWin1252(projectNode_->text(0)));
        int joint = SelectedJointRecord > 0 ? tree_.FindRecord(index, SelectedJointRecord) : -1;
        if (joint < 0)
            joint = tree_.FindJoint(index, SelectedJoint);
        if (QTreeWidgetItem* joints = JointsItem(projectNode_); joints && joint >= 0)
            selectItem(joints->child(joint));
    }
    SelectedJointRecord = 0;
    // Every project node has its project-data child: one project makes two nodes.
    if (TreeView->topLevelItemCount() == 0)
        TreeViewChange(nullptr, nullptr);
    else
        TreeView->setFocus();

    sayProjectsFound();
    QApplication::restoreOverrideCursor();
}

void TFrmProject::sayProjectsFound()
{
    setStatus([this] {
        return tree_.Count() > 0 ? ProjectCount("MsgProjectsFound", "MsgProjectFound", tree_.Count())
                                 : ProjectText("MsgNoProjectsFound");
    });
}

void TFrmProject::refillJoints(QTreeWidgetItem* project)
{
    QTreeWidgetItem* joints = JointsItem(project);
    const int index = tree_.Find(ToWin1252(project->text(0)));
    if (!joints || index < 0)
        return;
    const bool events = TreeEventsEnabled;
    TreeEventsEnabled = false;
    if (changedNode_ && changedNode_->parent() == joints)
        changedNode_ = nullptr;
    qDeleteAll(joints->takeChildren());
    if (const std::string problem = tree_.Reload(index); !problem.empty())
        showError(problem);
    addJointItems(joints, index);
    TreeEventsEnabled = events;
}

void TFrmProject::addJointItems(QTreeWidgetItem* joints, int index)
{
    const TProjectNode& node = tree_.Project(index);
    const std::string noname = ToWin1252(noname_);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(node.joints.size()));
    for (size_t i = 0; i < node.joints.size(); ++i) {
        auto* item = new QTreeWidgetItem({FromWin1252(TProjectTree::JointCaption(node.joints[i], noname))});
        item->setData(0, kRecordRole, QVariant::fromValue<qlonglong>(node.records[i]));
        items.push_back(item);
    }
    joints->addChildren(items);
}

bool TFrmProject::listIsTables(QTreeWidgetItem* joints, int index) const
{
    const TProjectNode& node = tree_.Project(index);
    if (joints->childCount() != static_cast<int>(node.records.size()))
        return false;
    const std::string noname = ToWin1252(noname_);
    for (int i = 0; i < joints->childCount(); ++i) {
        const QTreeWidgetItem* item = joints->child(i);
        const std::string& id = node.joints[static_cast<size_t>(i)];
        // The chosen joint's caption shows its ID as it is being typed: its ID is the one
        // this window read (or stored).
        const bool same = item == changedNode_
                              ? id == JointIdOf(*working_)
                              : item->text(0) == FromWin1252(TProjectTree::JointCaption(id, noname));
        if (recordOf(item) != node.records[static_cast<size_t>(i)] || !same)
            return false;
    }
    return true;
}

bool TFrmProject::followTable(bool sayGone)
{
    QTreeWidgetItem* joints = projectNode_ ? JointsItem(projectNode_) : nullptr;
    const int index = joints ? tree_.Find(ToWin1252(projectNode_->text(0))) : -1;
    if (index < 0 || !tree_.Changed(index))
        return true;
    // The table of the chosen project is the one open (another window may have left it
    // on another).
    if (Project().Name() != tree_.Project(index).name) {
        DM().Joint.Close();
        Project().SetName(tree_.Project(index).name);
    }
    if (!DM().Joint.Active())
        openJointTable();
    const bool chosenHere = SelectedLevel == 2 && changedNode_ && changedNode_->parent() == joints;
    const long long chosen = chosenHere ? SelectedRecord : 0;
    const std::string chosenCaption = chosenHere ? ToWin1252(changedNode_->text(0)) : std::string();
    const bool events = TreeEventsEnabled;
    TreeEventsEnabled = false;
    if (const std::string problem = tree_.Reload(index); !problem.empty())
        showError(problem);
    if (listIsTables(joints, index)) {
        // Written by this window itself, or only in what the list does not show.
        TreeEventsEnabled = events;
        return true;
    }
    if (chosenHere)
        changedNode_ = nullptr;
    qDeleteAll(joints->takeChildren());
    addJointItems(joints, index);
    const std::string project = tree_.Project(index).name;
    setStatus([project] { return FromWin1252(LangFormat("Project", "ListReadAgain", {project})); });
    const int found = chosenHere ? tree_.FindRecord(index, chosen) : -1;
    if (found >= 0) {
        // The choice stays on its joint, wherever its record stands now.
        changedNode_ = joints->child(found);
        SelectedJointIndex = found;
        selectItem(changedNode_);
        SelectedJoint = tree_.Project(index).joints[static_cast<size_t>(found)];
        Project().SetCurrentJoint(SelectedJoint);
    }
    TreeEventsEnabled = events;
    if (!chosenHere)
        return false;
    if (found < 0) {
        // Deleted meanwhile, or moved elsewhere: nothing of it is left to act on.
        if (sayGone)
            showError(LangFormat("JointStore", "DeletedNotDone", {chosenCaption}));
        changedNode_ = nullptr;
        SelectedLevel = -1;
        TreeEventsEnabled = false;
        selectItem(joints);
        TreeEventsEnabled = events;
        TreeViewChange(TreeView->currentItem(), nullptr);
        return false;
    }
    return true;
}

void TFrmProject::TreeViewExpanding(QTreeWidgetItem* node)
{
    QTreeWidgetItem* project = projectNodeOf(node);
    if (!project || project->childCount() > 1)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* joints = new QTreeWidgetItem(project, {ProjectText("Joints")});
    const int index = tree_.Find(ToWin1252(project->text(0)));
    RefillAllowed = false;
    // The table is converted or made here: the open project's table is opened anew.
    const bool openProject = Project().Name() == ToWin1252(project->text(0));
    if (openProject)
        DM().Joint.Close();
    const std::string problem = index >= 0 ? tree_.Expand(index) : std::string();
    RefillAllowed = true;
    if (index >= 0)
        addJointItems(joints, index);
    if (openProject)
        openJointTable();
    QApplication::restoreOverrideCursor();
    if (!problem.empty())
        showError(problem);
    // A table of an older version may hold joints of one ID: said when it is opened, so
    // that the engineer gives each its own (every command on them works by record).
    if (index >= 0) {
        std::string twice;
        for (const std::string& id : DuplicateJointIds(tree_.Project(index).joints))
            twice += (twice.empty() ? "" : ", ") + id;
        if (!twice.empty())
            LangMessageDlg(ToWin1252(windowTitle()),
                           LangFormat("Project", "DuplicateJointIds", {tree_.Project(index).name, twice}),
                           TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
    }
}

void TFrmProject::TreeViewCollapsed(QTreeWidgetItem* node)
{
    // A closed branch hides what it holds: the choice moves up to the node closed, so
    // that the pane and the commands never stand on a joint the tree does not show.
    QTreeWidgetItem* current = TreeView->currentItem();
    bool inside = false;
    for (QTreeWidgetItem* p = current ? current->parent() : nullptr; p && !inside; p = p->parent())
        inside = p == node;
    if (!inside)
        return;
    selectItem(node);
    // A joint without an ID keeps the choice: its branch stays open.
    if (TreeView->currentItem() != node)
        node->setExpanded(true);
}

bool TFrmProject::openJointTable()
{
    TTable& table = DM().Joint;
    table.Close();
    const std::string path = Project().JointTableFile();
    if (!TTable::IsTableFile(path))
        return false;
    try {
        table.SetFileName(path);
        table.Open();
    } catch (const EDatabaseError& e) {
        table.Close();
        showError(e.what());
        return false;
    }
    return true;
}

void TFrmProject::TreeViewChange(QTreeWidgetItem* node, QTreeWidgetItem* previous)
{
    if (!TreeEventsEnabled)
        return;
    // A chosen joint without ID holds the selection until it has one.
    if (node != changedNode_ && CheckJointID()) {
        TreeEventsEnabled = false;
        TreeView->setCurrentItem(previous ? previous : changedNode_);
        TreeEventsEnabled = true;
        return;
    }
    changedNode_ = node;
    SelectedLevel = levelOf(node);
    // What a field of the page left said stays with that page.
    if (status_)
        StatusBar->showMessage(status_());
    const QString selectedText = node ? node->text(0) : QString();
    if (QTreeWidgetItem* project = projectNodeOf(node)) {
        projectNode_ = project;
        SelectedProject = ToWin1252(project->text(0));
    }

    TProject& p = Project();
    if (SelectedProject != p.Name() || (SelectedLevel == 2 && !DM().Joint.Active())) {
        askSaveProject();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (SelectedProject != p.Name()) {
            DM().Joint.Close();
            p.SetName(SelectedProject);
        }
        openJointTable();
        QApplication::restoreOverrideCursor();
    } else if (std::filesystem::exists(p.ProjectFile())) {
        saveProject(/*always=*/false);
    }
    // The chosen project's files, also where it was open already when the tree was
    // filled (shown again after Escape, the project page had them empty).
    LbZPF->setText(selectedText.isEmpty() ? QString() : FromWin1252(zub::PathAsText(p.ProjectFile())));
    LbZDB->setText(selectedText.isEmpty() ? QString() : FromWin1252(zub::PathAsText(p.JointTableFile())));

    // Counted once per project, not at every joint chosen: the list holds them all once read.
    const int shown = projectNode_ ? tree_.Find(SelectedProject) : -1;
    if (shown >= 0 && tree_.Project(shown).expanded && JointsItem(projectNode_))
        JointCount = JointsItem(projectNode_)->childCount();
    else
        JointCount = DM().Joint.Active() ? DM().Joint.RecordCount() : 0;
    BtnExportProject->setToolTip(ProjectCount("ExportProject", "ExportProjectOne", JointCount));

    GBoxProjectManager->setVisible(SelectedLevel <= 0);
    GBoxProjectData->setVisible(SelectedLevel == 1 && selectedText == projectDataCaption_);
    GBoxDefaultJointData->setVisible(SelectedLevel == 1 && selectedText != projectDataCaption_);
    GBoxJointData->setVisible(SelectedLevel == 2);

    BtnNewProject->setDefault(selectedText.isEmpty());
    for (QPushButton* b : {BtnRenameProject, BtnCopyProject, BtnDeleteProject, BtnExportProject})
        b->setEnabled(SelectedLevel == 0);

    SelectedJointIndex = -1;
    SelectedRecord = 0;
    if (SelectedLevel == 2) {
        SelectedJointIndex = node->parent()->indexOfChild(node);
        SelectedRecord = recordOf(node);
        SelectedJoint = ToWin1252(selectedText);
        p.SetCurrentJoint(SelectedJoint);
        DrawingEnabled = false;
        loadChosenJoint();
        DrawingEnabled = true;
        RefreshProjectDrawing();
        // A row whose joint another program deleted or moved meanwhile (reached by a key):
        // said, and the list read again, once the tree has finished its move.
        if (!chosenRead_.Taken() && DM().Joint.Active())
            QTimer::singleShot(0, this, [this] { followTable(); });
    }
    showJointCommands();
    BtnNewJoint->setEnabled(projectNode_ != nullptr);
    BtnNewJoint1->setEnabled(projectNode_ != nullptr);
}

void TFrmProject::loadChosenJoint()
{
    TTable& table = DM().Joint;
    chosenRead_.Forget();
    if (!table.Active() || !table.MoveToRecord(SelectedRecord))
        return;
    try {
        chosenRead_.Take(table);
        LoadJointFromTable(table, *working_);
    } catch (const std::exception& e) {
        // Said each time it is chosen; the joint can be renamed or deleted, nothing
        // else (showJointCommands).
        showError(LangFormat("Project", "JointUnreadable",
                             {ToWin1252(changedNode_ ? changedNode_->text(0) : QString()), std::string(e.what())}));
    }
    showJointCommands();
    RebuildGeometry = true;
    EdJointID->SetAsString(FromWin1252(JointIdOf(*working_)));
    const QString name = FromWin1252(table.FieldByName("Joint_Nam").AsString());
    if (DBEditJointName->text() != name)
        DBEditJointName->setText(name);
}

bool TFrmProject::chosenAsRead()
{
    TTable& table = DM().Joint;
    try {
        if (!chosenRead_.Taken())
            return table.MoveToRecord(SelectedRecord);
        const std::string why =
            chosenRead_.Refusal(table, ToWin1252(changedNode_ ? changedNode_->text(0) : QString()));
        if (why.empty())
            return true;
        showError(why);
        // A joint changed meanwhile is shown as it is stored now, where it still stands at
        // its place in the tree; one deleted, or moved in the table, is left to be chosen
        // again.
        if (table.MoveToRecord(chosenRead_.RecordId())) {
            loadChosenJoint();
            if (changedNode_ && SelectedLevel == 2)
                changedNode_->setText(0, FromWin1252(TProjectTree::JointCaption(JointIdOf(*working_), ToWin1252(noname_))));
        }
    } catch (const EDatabaseError& e) {
        showError(e.what());
    }
    return false;
}

void TFrmProject::showJointCommands()
{
    const bool chosen = SelectedJointIndex >= 0 && SelectedRecord > 0 && DM().Joint.Active() &&
                        chosenRead_.RecordId() == SelectedRecord;
    // A joint whose record cannot be read is neither opened, copied, moved nor
    // exported: there is no joint to take; it can be renamed or deleted.
    const bool readable = chosen && JointLoaded(*working_);
    for (QPushButton* b : {BtnEditJoint, BtnCopyJoint, BtnMoveJoint, BtnExportJoint})
        b->setEnabled(readable);
    BtnDeleteJoint->setEnabled(chosen);
}

void TFrmProject::RefreshProjectDrawing()
{
    if (DrawingEnabled)
        PBoxDraw->update();
}

// ------------------------------------------------------------------ joint ID and name

void TFrmProject::EdJointIDChange()
{
    if (SelectedLevel != 2 || !changedNode_)
        return;
    const QString id = EdJointID->text().trimmed();
    changedNode_->setText(0, id.isEmpty() ? noname_ : id);
}

void TFrmProject::UpdateJointID()
{
    TTable& table = DM().Joint;
    if (!table.Active() || SelectedLevel != 2 || !changedNode_)
        return;
    if (!followTable())
        return;  // said: the joint is no longer in the table
    if (!chosenAsRead()) {
        const std::string shown = ToWin1252(EdJointID->AsString().trimmed());
        // The ID typed stays unstored: the tree and the field show the one read.
        const std::string read = JointIdOf(*working_);
        if (shown != read) {
            EdJointID->SetAsString(FromWin1252(read));
            changedNode_->setText(0, FromWin1252(TProjectTree::JointCaption(read, ToWin1252(noname_))));
        }
        return;
    }
    const std::string stored = table.FieldByName("Joint_ID").AsString();
    const std::string id = ToWin1252(EdJointID->AsString().trimmed());
    // The ID names the joint's files: a name that cannot be one is refused, also when
    // it was pasted past the key filter.
    std::string problem = FileNameProblem(id);
    if (const QString unkept = UnkeptCharacters(EdJointID->AsString()); !unkept.isEmpty()) {
        QApplication::beep();
        ShowUnkeptCharacters(windowTitle(),
                             LangFormat("Project", "NameCharacters", {FieldCaption(EdJointID), std::string("\x01")}),
                             unkept, TMsgDlgType::mtError);
        EdJointID->SetAsString(FromWin1252(stored));
        changedNode_->setText(0, FromWin1252(TProjectTree::JointCaption(stored, ToWin1252(noname_))));
        return;
    }
    if (!problem.empty())
        problem = LangFormat("Project", "NameRefused", {id, problem});
    // One ID, one joint: the ID of another joint of the project is refused too.
    else if (id != stored)
        problem = JointIdProblem(table.FileName(), Project().Name(), id, SelectedRecord);
    if (!problem.empty() || (id != stored && refuseStoring(Project()))) {
        if (!problem.empty())
            showError(problem);
        EdJointID->SetAsString(FromWin1252(stored));
        changedNode_->setText(0, FromWin1252(TProjectTree::JointCaption(stored, ToWin1252(noname_))));
        return;
    }
    try {
        table.Edit();
        table.FieldByName("Joint_ID").SetAsString(id);
        table.Post();
        chosenRead_.Take(table);
    } catch (const EDatabaseError& e) {
        table.Cancel();
        showError(e.what());
        return;
    }
    // The joint current when the window opened keeps being it under its new ID.
    const int recNo = table.RecNo();
    followOpenedJoint({WorkDir, Project().Name(), stored, recNo}, {WorkDir, Project().Name(), id, recNo});
    SetJointId(*working_, id);
    Project().SetCurrentJoint(id);
    SelectedJoint = id;
    changedNode_->setText(0, FromWin1252(id));
    if (EdJointID->text() != FromWin1252(id))
        EdJointID->SetAsString(FromWin1252(id));
}

void TFrmProject::DBEditJointNameChange()
{
    TTable& table = DM().Joint;
    const QString text = DBEditJointName->text();
    if (SelectedLevel != 2 || text.endsWith(QLatin1Char(' ')) || !table.Active() ||
        !DesignCodeProblem(Project()).empty() || !chosenAsRead())
        return;
    try {
        table.Edit();
        const std::string kept = ToWin1252(text.left(kJointNameCharacters));
        table.FieldByName("Joint_Nam").SetAsString(kept);
        table.Post();
        chosenRead_.Take(table);
        SetJointName(*working_, kept);
    } catch (const EDatabaseError& e) {
        table.Cancel();
        showError(e.what());
    }
}

bool TFrmProject::refuseStoring(const TProject& project)
{
    const std::string problem = DesignCodeProblem(project, "JointNotStored");
    if (!problem.empty())
        showError(problem);
    return !problem.empty();
}

void TFrmProject::refuseNameNotStored()
{
    TTable& table = DM().Joint;
    if (SelectedLevel != 2 || !isVisible() || DesignCodeProblem(Project()).empty() || !table.Active() ||
        !table.MoveToRecord(SelectedRecord))
        return;
    const QString stored = FromWin1252(table.FieldByName("Joint_Nam").AsString());
    if (DBEditJointName->text() == stored)
        return;
    DBEditJointName->setText(stored);
    refuseStoring(Project());
}

// ------------------------------------------------------------------ commands

void TFrmProject::BtnWorkDirClick()
{
    if (CheckJointID())
        return;
    const std::string before = WorkDir;
    ChooseWorkDir(this);
    LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    if (SameWorkDir(before, WorkDir))
        return;
    ConvertOldDatabases();
    const std::string newDir = WorkDir;
    WorkDir = before;  // a changed project is saved where it lives
    askSaveProject();
    WorkDir = newDir;
    Project().SetName("");
    SelectedProject.clear();
    Project().SetCurrentJoint("");
    SelectedJoint.clear();
    DM().Joint.Close();
    FillProjectTree();
}

void TFrmProject::BtnNewProjectClick()
{
    const std::string before = WorkDir;
    TFrmEditProject dialog(this);
    dialog.EditProjectMode = EditModeNewProject;
    if (dialog.exec() == QDialog::Accepted) {
        const std::string dir = WorkDir;
        WorkDir = before;
        askSaveProject();
        WorkDir = dir;
        DM().Joint.Close();
        if (const std::string problem = CreateNewProject(Project(), WorkDir, dialog.ProjectName());
            !problem.empty())
            showError(problem);
        SelectedProject.clear();
        Project().SetCurrentJoint("");
        SelectedJoint.clear();
        FillProjectTree();
    } else {
        WorkDir = before;
    }
    LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
}

void TFrmProject::transferProject(bool copy)
{
    const std::string before = WorkDir;
    const std::string name = Project().Name();
    // The joint open in the main window stays open: under the project's new name once
    // renamed or moved, under its name where that failed. A copy opens without a joint.
    const std::string joint = Project().CurrentJoint();
    const bool jointOpen = !joint.empty() && joint.front() != '<';
    TFrmEditProject dialog(this);
    dialog.EditProjectMode = copy ? EditModeCopy : EditModeRename;
    if (dialog.exec() == QDialog::Accepted && dialog.ProjectFile() != Project().ProjectFile()) {
        const std::string target = WorkDir;
        WorkDir = before;
        askSaveProject();
        DM().Joint.Close();
        const std::string problem = TransferProject(before, name, target, dialog.ProjectName(), copy);
        if (problem.empty()) {
            // The project current when the window opened, renamed or moved, is still it.
            if (!copy && SameWorkDir(before, openedWorkDir_) && name == openedProject_) {
                openedWorkDir_ = target;
                openedProject_ = dialog.ProjectName();
            }
            WorkDir = target;
            Project().SetName("");
            SelectedProject = dialog.ProjectName();
        } else {
            showError(problem);
            Project().SetName("");
            SelectedProject = name;
        }
        Project().SetCurrentJoint("");
        SelectedJoint = jointOpen && (!copy || !problem.empty()) ? joint : std::string();
        LastWorkDir = WorkDir;
        FillProjectTree();
    } else {
        WorkDir = before;
    }
    LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
}

void TFrmProject::BtnDeleteProjectClick()
{
    TProject& p = Project();
    if (!AskBeforeLosing(windowTitle(), LangFormat("Project", "MsgDeleteProject", {p.Name()}),
                         TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})))
        return;
    DM().Joint.Close();
    if (const std::string problem = DeleteProjectFiles(WorkDir, p.Name()); !problem.empty())
        showError(problem);
    p.SetName("");
    p.SetCurrentJoint("");
    SelectedProject.clear();
    SelectedJoint.clear();
    FillProjectTree();
}

void TFrmProject::BtnNewJointClick()
{
    if (CheckJointID() || !projectNode_ || refuseStoring(Project()))
        return;
    TTable& table = DM().Joint;
    if (!table.Active()) {
        // A folder or another file in place of the table is named, with what to do;
        // nothing is made over it.
        std::string problem = JointTableProblem(Project().JointTableFile());
        if (problem.empty())
            problem = PrepareJointTable(WorkDir, Project().Name());
        if (problem.empty() && !openJointTable())
            problem = JointTableProblem(Project().JointTableFile());
        if (!problem.empty()) {
            showError(problem);
            return;
        }
        if (!table.Active())
            return;  // said by the opening
    }
    // A second new joint before the first was named gets an ID of its own; the first
    // is named in the screen language.
    const std::string id = FreeJointId(JointIds(table.FileName()), LangText("Project", "DefaultJointID"));
    try {
        AppendNewJoint(table, id);
    } catch (const EDatabaseError& e) {
        table.Cancel();
        showError(e.what());
        return;
    }
    const long long record = table.RecordId();
    SelectedJoint = id;
    Project().SetCurrentJoint("");
    QTreeWidgetItem* project = projectNode_;
    if (!JointsItem(project))
        project->setExpanded(true);
    else
        refillJoints(project);
    project->setExpanded(true);
    const int found = tree_.FindRecord(tree_.Find(ToWin1252(project->text(0))), record);
    if (QTreeWidgetItem* joints = JointsItem(project); joints && found >= 0 && found < joints->childCount())
        selectItem(joints->child(found));
    Project().SetCurrentJoint("");
    EdJointID->setFocus();
    EdJointID->selectAll();
}

void TFrmProject::BtnDeleteJointClick()
{
    if (SelectedJointIndex < 0 || !changedNode_ || !followTable())
        return;
    if (!AskBeforeLosing(windowTitle(),
                         LangFormat("Project", "MsgDeleteJoint", {ToWin1252(changedNode_->text(0))}),
                         TMsgDlgType::mtConfirmation, Buttons({mbYes, mbCancel})))
        return;
    TTable& table = DM().Joint;
    try {
        if (!chosenAsRead())
            return;
        table.Delete();
    } catch (const EDatabaseError& e) {
        showError(e.what());
        return;
    }
    QTreeWidgetItem* project = projectNode_;
    QTreeWidgetItem* joints = JointsItem(project);
    refillJoints(project);
    Project().SetCurrentJoint("");
    changedNode_ = nullptr;
    SelectedLevel = -1;
    QTreeWidgetItem* next = joints && joints->childCount() > 0
                                ? joints->child(std::min(SelectedJointIndex, joints->childCount() - 1))
                                : joints;
    // The deleted node's removal may have moved the tree's current item already,
    // without the change being taken: the pane and the commands follow it here.
    TreeEventsEnabled = false;
    selectItem(next);
    TreeEventsEnabled = true;
    TreeViewChange(TreeView->currentItem(), nullptr);
}

void TFrmProject::BtnExportJointClick()
{
    if (CheckJointID() || SelectedJointIndex < 0 || !followTable())
        return;
    // The data file names the project's design code and holds its factors: without a
    // code that can be read, nothing is written, as on every road that stores a joint.
    Project().ReadAgainIfChanged();
    if (const std::string problem = DesignCodeProblem(Project(), "JointNotExported"); !problem.empty()) {
        showError(problem);
        return;
    }
    // The folder as the file system spells it, the joint's ID the program's text.
    const QString proposed = QFile::decodeName(WorkDir.c_str()) + FromWin1252(JointIdOf(*working_) + ".dat");
    const QString chosen = AskExportFile ? AskExportFile(proposed) : QString();
    if (chosen.isEmpty())
        return;
    const std::string path = QFile::encodeName(chosen).toStdString();
    if (QFileInfo::exists(chosen) &&
        !AskBeforeLosing(windowTitle(), LangFormat("Project", "MsgReplaceFile", {zub::PathAsText(path)}),
                         TMsgDlgType::mtInformation, Buttons({mbYes, mbNo})))
        return;
    // The joint named, as it was read: not one another program put in its place.
    if (!chosenAsRead())
        return;
    const std::string problem = ExportJoint(DM().Joint, chosenRead_.RecordId(), *working_, path);
    EdJointID->SetAsString(FromWin1252(JointIdOf(*working_)));
    if (!problem.empty())
        showError(problem);
}

void TFrmProject::CopyOrMoveJoint(bool move)
{
    if (CheckJointID() || SelectedJointIndex < 0 || !followTable())
        return;
    // The dialog names the joint of the row, as the list shows it now.
    Project().SetCurrentJoint(SelectedJoint);
    const std::string before = WorkDir;
    TFrmCopyJoint dialog(this);
    dialog.CopyJointMode = move ? EditModeRename : EditModeCopy;
    if (dialog.exec() != QDialog::Accepted) {
        WorkDir = before;
        LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
        return;
    }
    // The joint is stored into the project chosen, the open one or another.
    TProject other;
    const bool open = SameWorkDir(WorkDir, before) && dialog.TargetProject() == Project().Name();
    if (!open)
        other.SetName(dialog.TargetProject(), /*sayProblems=*/false);
    if (refuseStoring(open ? Project() : other)) {
        WorkDir = before;
        LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
        return;
    }
    // Copied or moved only as it was read, the joint the dialog named: by its record,
    // wherever other records came and went meanwhile.
    long long record = 0;
    int recNo = 0;
    try {
        if (!chosenAsRead()) {
            WorkDir = before;
            LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
            return;
        }
        record = DM().Joint.RecordId();
        recNo = DM().Joint.RecNo();
    } catch (const EDatabaseError& e) {
        WorkDir = before;
        LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
        showError(e.what());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string source = Project().JointTableFile();
    const TJointPlace from{before, Project().Name(), ToWin1252(changedNode_ ? changedNode_->text(0) : QString()), recNo};
    DM().Joint.Close();
    TCopiedJoint copied;
    const std::string problem = CopyJointToProject(source, record, WorkDir, dialog.TargetProject(),
                                                   dialog.NewJointId(), move, &copied);
    QApplication::restoreOverrideCursor();
    Project().SetName("");
    Project().SetCurrentJoint("");
    if (problem.empty()) {
        // The joint open in the main window, moved or renamed here, stays open there
        // under its new ID, project and folder.
        if (move)
            followOpenedJoint(from, {WorkDir, dialog.TargetProject(), dialog.NewJointId(), copied.recNo});
        SelectedProject = dialog.TargetProject();
        SelectedJoint = dialog.NewJointId();
        SelectedJointRecord = copied.record;
    } else {
        showError(problem);
        const std::string project = ToWin1252(projectNode_ ? projectNode_->text(0) : QString());
        WorkDir = before;
        SelectedProject = project;
        SelectedJoint = ToWin1252(changedNode_ ? changedNode_->text(0) : QString());
        SelectedJointRecord = record;
    }
    LastWorkDir = WorkDir;
    FillProjectTree();
    LbWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
}

// ------------------------------------------------------------------ entry

namespace {
QPointer<TFrmProject> projectManager;
}

bool ShowProjectManager(QWidget* parent, TJointData* workingJoint)
{
    if (!projectManager)
        projectManager = new TFrmProject(parent, workingJoint);
    return projectManager->exec() == QDialog::Accepted && projectManager->CloseReason == 7;
}

TJointPlace ProjectManagerOpenedJoint()
{
    return projectManager ? projectManager->OpenedJoint() : TJointPlace{};
}

void PresetProjectSelection(const std::string& project, const std::string& joint)
{
    presetProject = project;
    presetJoint = joint;
    presetGiven = true;
}
