/*
 * Asks for a project's name, and through its directory button the working directory, in one of
 * three modes: new, copy or rename. The constructor builds the grid of labels and fields, wires
 * the buttons, and registers for language changes. Each show sets the titles from
 * `EditProjectMode`, records the starting directory and re-evaluates the name. After that, each
 * edit or change of directory runs `EvaluateProjectName` again, which updates the file labels, the
 * exists message and the OK button. `accept` runs the final checks and keeps the normalised name
 * and its two file paths for the caller.
 */
#include "frmeditproject.h"

#include "ui/helppages.h"

#include "namekeyfilter.h"
#include "projectnames.h"
#include "projectops.h"
#include "projmantext.h"
#include "ui/numberfield.h"
#include "workdirchoice.h"

#include "ui/globals.h"
#include "ui/pathlabel.h"

#include "common/codepage.h"
#include "model/project.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmEditProject::TFrmEditProject(QWidget* parent) : QDialog(parent)
{
    InstallHelpKey(this, HelpContext::ProjectManager);
    setObjectName(QStringLiteral("FrmEditProject"));
    setModal(true);

    GBox = new QGroupBox(this);
    // Its title tells what the name is for; the field is named by its label alone.
    GroupNamesNoField(GBox);
    LbWorkDir = new QLabel;
    LbActWorkDir = new TPathLabel;
    LbActWorkDir->setObjectName(QStringLiteral("LbActWorkDir"));
    BtnWorkDir = new QPushButton;
    BtnWorkDir->setObjectName(QStringLiteral("BtnWorkDir"));
    LbProjectName = new QLabel;
    EditProjectName1 = new QLineEdit;
    EditProjectName1->setObjectName(QStringLiteral("EditProjectName1"));
    EditProjectName1->setMinimumWidth(260);
    TNameKeyFilter::Install(EditProjectName1);
    LbProjectName->setBuddy(EditProjectName1);
    LbProjectFile = new QLabel;
    LbZPF_File = new TPathLabel;
    LbZPF_File->setObjectName(QStringLiteral("LbZPF_File"));
    LbDatabaseFile = new QLabel;
    LbZDB_File = new TPathLabel;
    LbZDB_File->setObjectName(QStringLiteral("LbZDB_File"));
    for (QLabel* path : {LbActWorkDir, LbZPF_File, LbZDB_File})
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(GBox);
    grid->addWidget(LbWorkDir, 0, 0);
    grid->addWidget(LbActWorkDir, 0, 1);
    grid->addWidget(BtnWorkDir, 0, 2);
    grid->addWidget(LbProjectName, 1, 0);
    grid->addWidget(EditProjectName1, 1, 1, 1, 2);
    grid->addWidget(LbProjectFile, 2, 0);
    grid->addWidget(LbZPF_File, 2, 1, 1, 2);
    grid->addWidget(LbDatabaseFile, 3, 0);
    grid->addWidget(LbZDB_File, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    LbMessage = new QLabel;
    LbMessage->setObjectName(QStringLiteral("LbMessage"));
    LbMessage->setStyleSheet(QStringLiteral("color: red"));
    BtnOK = new QPushButton;
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton;
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LbMessage, 1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBox);
    layout->addLayout(buttons);

    // The name field comes first after the dialog opens, then OK and Cancel; the directory button
    // is reached last.
    setTabOrder(EditProjectName1, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
    setTabOrder(BtnCancel, BtnWorkDir);

    // `textEdited` fires only for the user's own edits, not for `setText`, so `showEvent` calls
    // the evaluation itself after filling the field.
    connect(EditProjectName1, &QLineEdit::textEdited, this, [this] { EditProjectName1Change(); });
    connect(BtnWorkDir, &QPushButton::clicked, this, [this] { BtnWorkDirClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });

    // The texts are set once now and again on each change of screen language.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TFrmEditProject::applyTexts()
{
    LbWorkDir->setText(ProjectText("WorkDir"));
    LbProjectName->setText(ProjectLabel("ProjectName"));
    LbProjectFile->setText(ProjectLabel("ProjectFile"));
    LbDatabaseFile->setText(ProjectLabel("DatabaseFile"));
    BtnWorkDir->setText(ScreenText("Button", "WorkDir") + QStringLiteral("..."));
    BtnWorkDir->setToolTip(ScreenText("WorkDir", "Title"));
    BtnOK->setText(ScreenText("Button", "OK"));
    BtnCancel->setText(ScreenText("Button", "Cancel"));
}

// The name is converted to a QString, elided to 300 pixels in the group box's font, and converted
// back to the code page for `ProjectFormat`.
std::string TFrmEditProject::shortName(const std::string& name) const
{
    // A name of any length in the title: cut, so the dialog stays on the screen.
    return ToWin1252(ElidedToWidth(GBox, FromWin1252(name), 300));
}

void TFrmEditProject::showEvent(QShowEvent* event)
{
    const std::string name = Project().Name();
    switch (EditProjectMode) {
    case EditModeNewProject:
        setWindowTitle(ProjectText("NewProject"));
        GBox->setTitle(ProjectText("NewProjectInfo"));
        break;
    case EditModeCopy:
        setWindowTitle(ProjectText("CopyProject"));
        GBox->setTitle(ProjectFormat("CopyProjectInfo", {shortName(name)}));
        break;
    case EditModeRename:
        setWindowTitle(ProjectText("RenameProject"));
        GBox->setTitle(ProjectFormat("RenameProjectInfo", {shortName(name)}));
        break;
    default:
        setWindowTitle(QStringLiteral("Zub"));
    }
    // The directory at show time, which `accept` passes to `ProjectNameCommitProblem` even if the
    // directory button changed `WorkDir` since.
    startDir_ = WorkDir;
    LbActWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    LbActWorkDir->setToolTip(ProjectText("ActualDirectory") + QStringLiteral(":\n") +
                             FromWin1252(zub::PathAsText(WorkDir)));
    // A new project starts with an empty name; copy and rename start from the current project's
    // name so that it can be edited.
    EditProjectName1->setText(EditProjectMode == EditModeNewProject ? QString()
                                                                    : FromWin1252(name));
    // Evaluated once here, since setting the text above does not emit `textEdited`.
    EditProjectName1Change();
    EditProjectName1->setFocus();
    QDialog::showEvent(event);
}

void TFrmEditProject::EditProjectName1Change()
{
    // One evaluation gives everything the dialog shows: both file paths, whether such a project
    // exists, and whether OK may be pressed.
    const TProjectNameState state =
        EvaluateProjectName(WorkDir, ToWin1252(EditProjectName1->text()), EditProjectMode,
                            Project().Name());
    LbZPF_File->setText(FromWin1252(zub::PathAsText(state.zpfFile)));
    LbZDB_File->setText(FromWin1252(zub::PathAsText(state.zdbFile)));
    // Kept in the public field as well as shown in red below.
    ProjectExists = state.projectExists;
    BtnOK->setEnabled(state.okEnabled);
    LbMessage->setText(ProjectExists ? ProjectText("MsgProjectExists") : QString());
}

void TFrmEditProject::BtnWorkDirClick()
{
    const std::string before = WorkDir;
    // A cancelled choice leaves the labels and the evaluation as they were.
    if (!ChooseWorkDir(this))
        return;
    LbActWorkDir->setText(FromWin1252(zub::PathAsText(WorkDir)));
    LbActWorkDir->setToolTip(ProjectText("ActualDirectory") + QStringLiteral(":\n") +
                             FromWin1252(zub::PathAsText(WorkDir)));
    // The same name can be free in one folder and taken in another, so it is evaluated again only
    // when the folder really differs.
    if (!SameWorkDir(before, WorkDir))
        EditProjectName1Change();
}

void TFrmEditProject::accept()
{
    // A character the code page lacks would become "?", which no name may hold: named
    // as the user typed it.
    if (const QString unkept = UnkeptCharacters(EditProjectName1->text()); !unkept.isEmpty()) {
        ShowUnkeptCharacters(windowTitle(),
                             LangFormat("Project", "NameCharacters", {FieldCaption(EditProjectName1), std::string("\x01")}),
                             unkept, TMsgDlgType::mtError);
        EditProjectName1->setFocus();
        return;
    }
    // The raw typed text goes to the commit check; the normalised form is what the caller
    // receives.
    const std::string typed = ToWin1252(EditProjectName1->text());
    const std::string name = NormaliseProjectName(typed);
    const std::string problem =
        ProjectNameCommitProblem(WorkDir, typed, EditProjectMode, Project().Name(), startDir_);
    // A refused name keeps the dialog open with focus on the field, so the user can correct it at
    // once.
    if (!problem.empty()) {
        ShowProjectError(windowTitle(), problem);
        EditProjectName1->setFocus();
        return;
    }
    // The field and both labels show the normalised name and its paths, so the dialog ends on the
    // values the caller will read.
    EditProjectName1->setText(FromWin1252(name));
    name_ = name;
    // Both paths are taken from the current `WorkDir`, which the directory button may have changed
    // since the dialog opened.
    zpf_ = ProjectFilePath(WorkDir, name);
    zdb_ = JointTablePath(WorkDir, name);
    LbZPF_File->setText(FromWin1252(zub::PathAsText(zpf_)));
    LbZDB_File->setText(FromWin1252(zub::PathAsText(zdb_)));
    QDialog::accept();
}
