/*
 * A modal dialog that copies or renames the current joint into a project in the working directory,
 * under a name the user types. When it is shown, it sets its titles from CopyJointMode, fills the
 * project list from WorkDir, selects the current project and proposes the joint's own name. Each
 * edit of the name and each change of project runs UpdateCopyJointOk, which recomputes
 * TargetJointTable and enables OK only when a project is chosen, the name is not empty and the
 * name is not taken there. The target's joint IDs are cached by table path in idsTable_ and
 * targetIds_. accept checks the name again before storing newId_ and TargetJointTable.
 */
#include "frmcopyjoint.h"

#include "ui/helppages.h"

#include "projectnames.h"
#include "projectops.h"
#include "projmantext.h"
#include "ui/numberfield.h"
#include "workdirchoice.h"

#include "model/project.h"
#include "ui/pathlabel.h"

#include "common/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

TFrmCopyJoint::TFrmCopyJoint(QWidget* parent) : QDialog(parent)
{
    InstallHelpKey(this, HelpContext::ProjectManager);
    setObjectName(QStringLiteral("FrmCopyJoint"));
    setModal(true);

    GBox = new QGroupBox(this);
    LbWorkDir = new QLabel;
    LbActWorkDir = new TPathLabel;
    LbActWorkDir->setObjectName(QStringLiteral("LbActWorkDir"));
    LbActWorkDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BtnWorkDir = new QPushButton;
    BtnWorkDir->setObjectName(QStringLiteral("BtnWorkDir"));
    LbProjectName = new QLabel;
    CBoxProjects = new QComboBox;
    CBoxProjects->setObjectName(QStringLiteral("CBoxProjects"));
    CBoxProjects->setMinimumWidth(220);
    LbProjectName->setBuddy(CBoxProjects);
    LbJointName = new QLabel;
    EditJointNewName = new QLineEdit;
    EditJointNewName->setObjectName(QStringLiteral("EditJointNewName"));
    LbJointName->setBuddy(EditJointNewName);

    auto* grid = new QGridLayout(GBox);
    grid->addWidget(LbWorkDir, 0, 0);
    grid->addWidget(LbActWorkDir, 0, 1);
    grid->addWidget(BtnWorkDir, 0, 2);
    grid->addWidget(LbProjectName, 1, 0);
    grid->addWidget(CBoxProjects, 1, 1, 1, 2);
    grid->addWidget(LbJointName, 2, 0);
    grid->addWidget(EditJointNewName, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    LbMessage = new QLabel;
    LbMessage->setObjectName(QStringLiteral("LbMessage"));
    LbMessage->setStyleSheet(QStringLiteral("color: red"));
    LbMessage->setWordWrap(true);
    BtnOK = new QPushButton;
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton;
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBox);
    // On a row of its own: wrapped beside the buttons, it would squeeze the box above.
    layout->addWidget(LbMessage);
    layout->addLayout(buttons);

    // Tabbing starts at the name field, where showEvent puts the focus, and reaches the folder
    // button last.
    setTabOrder(EditJointNewName, CBoxProjects);
    setTabOrder(CBoxProjects, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
    setTabOrder(BtnCancel, BtnWorkDir);

    connect(EditJointNewName, &QLineEdit::textEdited, this, [this] { UpdateCopyJointOk(); });
    connect(CBoxProjects, &QComboBox::currentIndexChanged, this, [this] { UpdateCopyJointOk(); });
    connect(BtnWorkDir, &QPushButton::clicked, this, [this] { BtnWorkDirClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });

    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TFrmCopyJoint::applyTexts()
{
    LbWorkDir->setText(ProjectText("WorkDir"));
    LbProjectName->setText(ProjectLabel("ProjectName"));
    LbJointName->setText(ProjectLabel("JointID"));
    BtnWorkDir->setText(ScreenText("Button", "WorkDir") + QStringLiteral("..."));
    BtnWorkDir->setToolTip(ScreenText("WorkDir", "Title"));
    BtnOK->setText(ScreenText("Button", "OK"));
    BtnCancel->setText(ScreenText("Button", "Cancel"));
}

void TFrmCopyJoint::showEvent(QShowEvent* event)
{
    const std::string joint = Project().CurrentJoint();
    // Any other mode leaves the window title and the box caption as they were.
    if (CopyJointMode == EditModeCopy) {
        setWindowTitle(ProjectText("CopyJoint"));
        GBox->setTitle(ProjectFormat("CopyJointInfo", {joint}));
    } else if (CopyJointMode == EditModeRename) {
        setWindowTitle(ProjectText("RenameJoint"));
        GBox->setTitle(ProjectFormat("RenameJointInfo", {joint}));
    }
    LbActWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    LbActWorkDir->setToolTip(ProjectText("ActualDirectory") + QStringLiteral(":\n") +
                             FromWin1252(zub::PathAsText(WorkDir)));
    // The list is filled before the name is set and before UpdateCopyJointOk runs, so the check
    // sees the preselected project.
    FillProjectList();
    EditJointNewName->setText(FromWin1252(joint));
    UpdateCopyJointOk();
    EditJointNewName->setFocus();
    QDialog::showEvent(event);
}

void TFrmCopyJoint::FillProjectList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Blocking signals stops UpdateCopyJointOk from running on every index change while the list
    // is cleared and refilled. findText returns -1 when the current project is not in this folder,
    // which leaves no project chosen.
    const QSignalBlocker quiet(CBoxProjects);
    CBoxProjects->clear();
    for (const std::string& name : ProjectNames(WorkDir))
        CBoxProjects->addItem(FromWin1252(name));
    CBoxProjects->setCurrentIndex(CBoxProjects->findText(FromWin1252(Project().Name()),
                                                          Qt::MatchExactly | Qt::MatchCaseSensitive));
    QApplication::restoreOverrideCursor();
}

std::string TFrmCopyJoint::TargetProject() const
{
    // No selection gives an empty name, which accept treats as having no target.
    return CBoxProjects->currentIndex() < 0 ? std::string() : ToWin1252(CBoxProjects->currentText());
}

void TFrmCopyJoint::UpdateCopyJointOk()
{
    TargetJointTable = JointTablePath(WorkDir, TargetProject());
    const bool chosen = CBoxProjects->currentIndex() >= 0;
    const std::string id = ToWin1252(EditJointNewName->text().trimmed());
    // A name that trims to empty is never reported as taken. A name of spaces only still enables
    // OK, since the button tests the untrimmed text, and accept then judges it.
    const bool taken = chosen && !id.empty() && idTaken(id);
    LbMessage->setText(taken ? ProjectFormat("JointExists", {id, TargetProject()}) : QString());
    BtnOK->setEnabled(chosen && !EditJointNewName->text().isEmpty() && !taken);
}

bool TFrmCopyJoint::idTaken(const std::string& id)
{
    // The ID list is read again only when the target path changes. Typing ten characters while the
    // same project is selected reads it once.
    if (idsTable_ != TargetJointTable) {
        idsTable_ = TargetJointTable;
        targetIds_ = JointIds(TargetJointTable);
    }
    // The joint's own project: the table it stands in, in whichever spelling.
    std::error_code ec;
    // Exact path equality is tested first, then file identity. With ec, a failure such as a
    // missing target table yields false instead of throwing.
    const bool ownProject = TargetJointTable == Project().JointTableFile() ||
                            std::filesystem::equivalent(TargetJointTable, Project().JointTableFile(), ec);
    return CopyJointIdTaken(targetIds_, id, CopyJointMode, ownProject, Project().CurrentJoint());
}

void TFrmCopyJoint::BtnWorkDirClick()
{
    const std::string before = WorkDir;
    // A cancelled choice or the same folder keeps the list and its selection as they are.
    if (!ChooseWorkDir(this) || SameWorkDir(before, WorkDir))
        return;
    LbActWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    LbActWorkDir->setToolTip(ProjectText("ActualDirectory") + QStringLiteral(":\n") +
                             FromWin1252(zub::PathAsText(WorkDir)));
    FillProjectList();
    // In a new folder no project is preselected, so OK stays disabled until the user picks one.
    CBoxProjects->setCurrentIndex(-1);
    CBoxProjects->setFocus();
    UpdateCopyJointOk();
}

void TFrmCopyJoint::accept()
{
    // The checks run in order: characters the name cannot keep, then the file-name rules, then the
    // target, and finally the same test that enables OK. The first failure keeps the dialog open.
    if (const QString unkept = UnkeptCharacters(EditJointNewName->text()); !unkept.isEmpty()) {
        ShowUnkeptCharacters(windowTitle(),
                             LangFormat("Project", "NameCharacters", {FieldCaption(EditJointNewName), std::string("\x01")}),
                             unkept, TMsgDlgType::mtError);
        EditJointNewName->setFocus();
        return;
    }
    const std::string id = ToWin1252(EditJointNewName->text().trimmed());
    if (const std::string problem = FileNameProblem(id); !problem.empty()) {
        ShowProjectError(windowTitle(), LangFormat("Project", "NameRefused", {id, problem}));
        EditJointNewName->setFocus();
        return;
    }
    // With no project chosen, it returns without a message and the dialog stays open.
    if (TargetProject().empty())
        return;
    // The state is recomputed rather than trusted. If OK would be disabled, the dialog does not
    // close.
    UpdateCopyJointOk();
    if (!BtnOK->isEnabled())
        return;  // the message beside OK says why
    newId_ = id;
    // The path is taken again so it matches the project selected at the moment of acceptance.
    TargetJointTable = JointTablePath(WorkDir, TargetProject());
    QDialog::accept();
}
