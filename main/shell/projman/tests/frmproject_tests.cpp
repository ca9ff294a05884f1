// The project manager and its two dialogs driven as the engineer drives them, headless:
// names typed and pasted, the working directory changed, projects and joints made,
// copied, moved, renamed, deleted and exported; dialogs answered by a timer, message
// boxes through the message sink.
#include "shell/projman/frmcopyjoint.h"
#include "shell/projman/frmeditproject.h"
#include "shell/projman/frmproject.h"
#include "shell/projman/projectnames.h"
#include "shell/projman/projectjoint.h"
#include "shell/projman/projectops.h"
#include "shelltest.h"
#include "userinput.h"
#include "shell/projman/workdirchoice.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "olddbf.h"
#include "model/project.h"
#include "ui/qonedits.h"
#include "model/table.h"
#include "model/wintext.h"
#include "testsupport.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/ini.h"
#include "drawing/colourprofiles.h"
#include "keywalk.h"
#include "ui/screenlanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <sqlite3.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <QDate>
#include <QLocale>

namespace fs = std::filesystem;

// A disk that is full, for the files of one folder: while `FullFolder` is set, every
// write into a file under it fails as a full disk fails (the file can still be made,
// nothing can be written into it). The program's own writes go through the C library's
// write, which this definition stands in front of.
namespace {
std::string FullFolder;

bool underFullFolder(int fd)
{
    if (FullFolder.empty())
        return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    return n > 0 && std::string_view(path, static_cast<size_t>(n)).starts_with(FullFolder);
}
}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count)
{
    using WriteFn = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    if (underFullFolder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, bytes, count);
}

namespace {

/// A working directory of its own, the delivered texts and tables, message boxes
/// recorded (answered with `messages.answer`, else the default button) and the
/// directory dialog answered with `nextDir`.
struct Desk {
    shelltest::UserFolders user;
    shelltest::TempFolder work;
    modeltest::DeliveredLanguage language;
    modeltest::MessageRecorder messages;
    std::string nextDir;
    std::function<bool(QWidget*)> savedChooser = ChooseWorkDir;

    Desk()
    {
        WorkDir = work.dir();
        modeltest::OpenDeliveredTables();
        DM().Joint.Close();
        Project().SetName("");
        ChooseWorkDir = [this](QWidget*) {
            if (nextDir.empty())
                return false;
            WorkDir = nextDir;
            return true;
        };
    }
    ~Desk()
    {
        ChooseWorkDir = savedChooser;
        DM().Joint.Close();
        DM().TmpJoints.Close();
        Project().SetName("");
    }
    std::string dir() const { return work.dir(); }
    /// The project `name` with the joints `ids`, its design code Eurocode 3 as the
    /// program makes a new project (without one, no joint of it is stored).
    void project(const std::string& name, const std::vector<std::string>& ids)
    {
        ASSERT_TRUE(CreateProjectFile(dir(), name));
        {
            std::ofstream file(ProjectFileOf(dir(), name, ".zpf"), std::ios::app | std::ios::binary);
            file << "[Project]\nDesignCode=1\n";
        }
        CreateJointTable(dir(), name + ".zdf");
        TTable t;
        t.SetFileName(JointTablePath(dir(), name));
        t.Open();
        for (const std::string& id : ids) {
            AppendNewJoint(t);
            t.Edit();
            t.FieldByName("Joint_ID").SetAsString(id);
            t.Post();
        }
    }
    std::vector<std::string> ids(const std::string& name) const
    {
        return JointIds(JointTablePath(dir(), name));
    }
};

/// Runs `answer` on the modal dialog of type D as soon as it shows.
template <class D>
void whenShown(std::function<void(D&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*static_cast<D*>(dialog));
    });
}

void clickOk(QDialog& d)
{
    d.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
}

// ------------------------------------------------------------------ the project-edit dialog

TEST(FrmEditProject, NewProjectNameTypedPastedAndNormalised)
{
    Desk desk;
    desk.project("Hall", {});
    TFrmEditProject d;
    d.EditProjectMode = EditModeNewProject;
    d.show();
    EXPECT_TRUE(d.EditProjectName1->text().isEmpty());
    EXPECT_FALSE(d.BtnOK->isEnabled());

    QTest::keyClicks(d.EditProjectName1, "Hall");
    EXPECT_TRUE(d.ProjectExists);
    EXPECT_FALSE(d.BtnOK->isEnabled());
    EXPECT_FALSE(d.LbMessage->text().isEmpty());

    // Refused characters typed never reach the edit.
    QTest::keyClicks(d.EditProjectName1, "(2)*?");
    EXPECT_EQ(d.EditProjectName1->text(), "Hall2");
    EXPECT_TRUE(d.BtnOK->isEnabled());
    EXPECT_TRUE(d.LbMessage->text().isEmpty());

    // Pasted past the key filter: refused when OK is pressed; the dialog stays.
    d.EditProjectName1->selectAll();
    d.EditProjectName1->insert(QStringLiteral("a<b>"));
    emit d.EditProjectName1->textEdited(d.EditProjectName1->text());
    ASSERT_TRUE(d.BtnOK->isEnabled());
    d.BtnOK->click();
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_EQ(desk.messages.shown[0].type, TMsgDlgType::mtError);

    d.EditProjectName1->clear();
    QTest::keyClicks(d.EditProjectName1, "proj.");
    EXPECT_EQ(d.LbZPF_File->text().toStdString(), desk.dir() + "proj..zpf");
    d.BtnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ProjectName(), "proj");
    EXPECT_EQ(d.ProjectFile(), desk.dir() + "proj.zpf");
    EXPECT_EQ(d.EditProjectName1->text(), "proj");
}

// A name that cannot be used is quoted as the engineer typed it, not as the program
// shortened it; nothing is made.
TEST(FrmEditProject, RefusedNameIsQuotedAsTyped)
{
    Desk desk;
    TFrmEditProject d;
    d.EditProjectMode = EditModeNewProject;
    d.show();
    QTest::keyClicks(d.EditProjectName1, "../Esc");
    ASSERT_TRUE(userinput::Click(d.BtnOK));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.last().find("\"../Esc\""), std::string::npos) << desk.messages.last();
    EXPECT_TRUE(ProjectNames(desk.dir()).empty());
}

TEST(FrmEditProject, NormalisedNameOfAnExistingProjectIsRefused)
{
    Desk desk;
    desk.project("Hall", {});
    TFrmEditProject d;
    d.EditProjectMode = EditModeNewProject;
    d.show();
    QTest::keyClicks(d.EditProjectName1, "..Hall..");
    ASSERT_TRUE(d.BtnOK->isEnabled());  // the typed name names no file
    d.BtnOK->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(desk.messages.shown.size(), 1u);
}

TEST(FrmEditProject, RenameStartsWithTheOwnNameAndFollowsTheDirectory)
{
    Desk desk;
    desk.project("Hall", {});
    desk.project("Shed", {});
    shelltest::TempFolder other;
    other.write("Hall.zpf", "");
    Project().SetName("Hall");
    TFrmEditProject d;
    d.EditProjectMode = EditModeRename;
    d.show();
    EXPECT_EQ(d.EditProjectName1->text(), "Hall");
    EXPECT_TRUE(d.BtnOK->isEnabled());
    EXPECT_FALSE(d.windowTitle().isEmpty());

    d.EditProjectName1->selectAll();
    QTest::keyClicks(d.EditProjectName1, "Shed");
    EXPECT_FALSE(d.BtnOK->isEnabled());
    d.EditProjectName1->selectAll();
    QTest::keyClicks(d.EditProjectName1, "Hall");
    EXPECT_TRUE(d.BtnOK->isEnabled());

    // In another folder that holds a project of that name: shown as its own name,
    // but refused when confirmed, so nothing there is replaced.
    desk.nextDir = other.dir();
    d.BtnWorkDirClick();
    EXPECT_EQ(d.LbActWorkDir->text().toStdString(), other.dir());
    EXPECT_EQ(d.LbZPF_File->text().toStdString(), other.dir() + "Hall.zpf");
    d.BtnOK->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(desk.messages.shown.size(), 1u);
}

// A name of 260 characters typed into the new-project dialog made it 2167 pixels wide,
// its OK and Cancel off a screen of 1366; a project of a long name renamed put the name
// into the title. The dialog stays as wide as with a short name, its paths shown cut
// in the middle and whole as the labels' text.
TEST(FrmEditProject, LongNameKeepsTheDialogOnTheScreen)
{
    Desk desk;
    const std::string long200(200, 'N');
    desk.project(long200, {});
    Project().SetName(long200);
    for (const int mode : {EditModeNewProject, EditModeRename}) {
        SCOPED_TRACE(mode);
        TFrmEditProject d;
        d.EditProjectMode = mode;
        d.show();
        QApplication::processEvents();
        const int shortWidth = d.sizeHint().width();
        d.EditProjectName1->selectAll();
        QTest::keyClicks(d.EditProjectName1, QString(260, QLatin1Char('L')));
        QApplication::processEvents();
        EXPECT_EQ(d.LbZPF_File->text().toStdString(), desk.dir() + std::string(260, 'L') + ".zpf");
        EXPECT_LE(d.width(), 1000);
        EXPECT_LE(d.sizeHint().width(), std::max(shortWidth, 700));
        EXPECT_LE(d.BtnCancel->mapTo(&d, QPoint(d.BtnCancel->width(), 0)).x(), d.width());
    }
}

// Characters the code page cannot hold became "?" without a word, and a name of them
// was refused for a "?" the user never typed. The refusal names each by its code; a
// subtitle keeps them as "?", and says so.
TEST(FrmEditProject, CharactersTheCodePageLacksAreNamed)
{
    Desk desk;
    TFrmEditProject d;
    d.EditProjectMode = EditModeNewProject;
    d.show();
    QApplication::clipboard()->setText(QString::fromUtf8("\u0141\u00f3d\u017a Hala"));
    d.EditProjectName1->setFocus();
    QTest::keySequence(d.EditProjectName1, QKeySequence::Paste);
    ASSERT_TRUE(userinput::Click(d.BtnOK));
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    const std::string& said = desk.messages.last();
    EXPECT_NE(said.find("characters that the files of a project cannot keep"), std::string::npos) << said;
    EXPECT_NE(said.find("\u0141, \u017a."), std::string::npos) << said;
    EXPECT_EQ(said.find("U+"), std::string::npos) << said;
    EXPECT_EQ(said.find('?'), std::string::npos) << said;
    // The field named once, by its label ("Name of the new project Project name: ..."
    // said it twice).
    EXPECT_EQ(said.rfind("Project name: ", 0), 0u) << said;
    EXPECT_TRUE(ProjectNames(desk.dir()).empty());
}

// ------------------------------------------------------------------ the copy/move dialog

// A working directory of a long path widened the dialog beyond the screen: it is shown
// cut in the middle, whole as the label's text.
TEST(FrmCopyJoint, LongWorkingDirectoryKeepsTheDialogOnTheScreen)
{
    Desk desk;
    const std::string deep = desk.dir() + std::string(200, 'D') + "/" + std::string(200, 'E') + "/";
    fs::create_directories(deep);
    WorkDir = deep;
    ASSERT_TRUE(CreateProjectFile(deep, "A"));
    CreateJointTable(deep, "A.zdf");
    Project().SetName("A");
    TFrmCopyJoint d;
    d.CopyJointMode = EditModeCopy;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.LbActWorkDir->text().toStdString(), deep);
    EXPECT_LE(d.width(), 1000);
    EXPECT_LE(d.sizeHint().width(), 1000);
}

TEST(FrmCopyJoint, TargetProjectAndNewIdChecked)
{
    Desk desk;
    desk.project("A", {"J1"});
    desk.project("B", {});
    Project().SetName("A");
    Project().SetCurrentJoint("J1");
    TFrmCopyJoint d;
    d.CopyJointMode = EditModeCopy;
    d.show();
    EXPECT_EQ(d.EditJointNewName->text(), "J1");
    EXPECT_EQ(d.CBoxProjects->count(), 2);
    EXPECT_EQ(d.CBoxProjects->currentText(), "A");
    EXPECT_EQ(d.TargetJointTable, desk.dir() + "A.zdf");
    // Its own ID in its own project is taken: OK stays closed, the message says why.
    EXPECT_FALSE(d.BtnOK->isEnabled());
    EXPECT_FALSE(d.LbMessage->text().isEmpty());

    d.CBoxProjects->setCurrentIndex(1);
    EXPECT_EQ(d.TargetJointTable, desk.dir() + "B.zdf");
    EXPECT_TRUE(d.BtnOK->isEnabled());
    EXPECT_TRUE(d.LbMessage->text().isEmpty());
    d.EditJointNewName->clear();
    QTest::keyClicks(d.EditJointNewName, "J/2");
    d.BtnOK->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(desk.messages.shown.size(), 1u);

    shelltest::TempFolder other;
    other.write("C.zpf", "");
    desk.nextDir = other.dir();
    d.BtnWorkDirClick();
    EXPECT_EQ(d.CBoxProjects->count(), 1);
    EXPECT_EQ(d.CBoxProjects->currentIndex(), -1);
    EXPECT_FALSE(d.BtnOK->isEnabled());
    d.CBoxProjects->setCurrentIndex(0);
    d.EditJointNewName->setText(QStringLiteral(" J2 "));
    emit d.EditJointNewName->textEdited(d.EditJointNewName->text());
    d.BtnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.TargetProject(), "C");
    EXPECT_EQ(d.NewJointId(), "J2");
}

// ------------------------------------------------------------------ the project manager

QTreeWidgetItem* jointNode(TFrmProject& w, const std::string& project, int index)
{
    QTreeWidgetItem* p = w.ProjectItem(project);
    if (!p)
        return nullptr;
    p->setExpanded(true);
    QTreeWidgetItem* joints = w.JointsItem(p);
    return joints && index < joints->childCount() ? joints->child(index) : nullptr;
}

TEST(FrmProject, EmptyWorkingDirectoryOffersOnlyANewProject)
{
    Desk desk;
    TFrmProject w;
    w.show();
    EXPECT_EQ(w.TreeView->topLevelItemCount(), 0);
    EXPECT_TRUE(w.GBoxProjectManager->isVisible());
    EXPECT_FALSE(w.GBoxJointData->isVisible());
    EXPECT_EQ(w.StatusBar->currentMessage().toStdString(), LangText("Project", "MsgNoProjectsFound"));
    EXPECT_TRUE(w.BtnNewProject->isEnabled());
    for (QPushButton* b : {w.BtnRenameProject, w.BtnCopyProject, w.BtnDeleteProject, w.BtnExportProject})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST(FrmProject, NewProjectNewJointAndItsId)
{
    Desk desk;
    TFrmProject w;
    w.show();
    whenShown<TFrmEditProject>([](TFrmEditProject& d) {
        QTest::keyClicks(d.EditProjectName1, "Hall");
        clickOk(d);
    });
    w.BtnNewProjectClick();
    ASSERT_TRUE(fs::exists(desk.work.file("Hall.zpf")));
    EXPECT_EQ(Project().Name(), "Hall");
    EXPECT_EQ(Project().DesignCode(), 1);
    ASSERT_NE(w.ProjectItem("Hall"), nullptr);
    EXPECT_EQ(w.TreeView->currentItem(), w.ProjectItem("Hall"));
    EXPECT_TRUE(w.BtnRenameProject->isEnabled());

    // The project's data: typed, saved when the selection moves within the project.
    w.TreeView->setCurrentItem(w.ProjectItem("Hall")->child(0));
    EXPECT_TRUE(w.GBoxProjectData->isVisible());
    QTest::keyClicks(w.EditTitle1, "Sports hall");
    EXPECT_TRUE(Project().Modified());
    w.ProjectItem("Hall")->setExpanded(true);
    w.TreeView->setCurrentItem(w.JointsItem(w.ProjectItem("Hall")));
    EXPECT_TRUE(w.GBoxDefaultJointData->isVisible());
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(desk.work.file("Hall.zpf")));
    EXPECT_EQ(ini.readString("Project", "Title1"), "Sports hall");

    w.BtnNewJoint1->click();
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"New joint"});
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "New joint");
    EXPECT_TRUE(w.GBoxJointData->isVisible());
    EXPECT_EQ(w.SelectedJointIndex, 0);
    EXPECT_EQ(w.EdJointID->text(), "New joint");
    EXPECT_TRUE(JointLoaded(w.WorkingJoint()));

    // Typed: the refused characters never arrive; Enter commits.
    w.EdJointID->setFocus();
    w.EdJointID->selectAll();
    QTest::keyClicks(w.EdJointID, "K(1)");
    EXPECT_EQ(w.EdJointID->text(), "K1");
    QTest::keyClick(w.EdJointID, Qt::Key_Return);
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"K1"});
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "K1");
    EXPECT_EQ(Project().CurrentJoint(), "K1");

    // Pasted: refused on commit, the stored ID comes back.
    w.EdJointID->selectAll();
    w.EdJointID->insert(QStringLiteral("K/2"));
    QTest::keyClick(w.EdJointID, Qt::Key_Return);
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"K1"});
    EXPECT_EQ(w.EdJointID->text(), "K1");
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "K1");
    ASSERT_FALSE(desk.messages.shown.empty());
    EXPECT_EQ(desk.messages.shown.back().type, TMsgDlgType::mtError);

    // The joint's name is stored as typed.
    QTest::keyClicks(w.DBEditJointName, "Ridge");
    TTable t;
    t.SetFileName(JointTablePath(desk.dir(), "Hall"));
    t.Open();
    EXPECT_EQ(t.FieldByName("Joint_Nam").AsString(), "Ridge");

    // More than the name column holds (80 characters) is typed whole, and cut with a
    // word in the status line when the field is left.
    w.DBEditJointName->selectAll();
    QTest::keyClicks(w.DBEditJointName, QString(108, QLatin1Char('x')));
    EXPECT_EQ(w.DBEditJointName->text().size(), 108);
    const std::size_t before = desk.messages.shown.size();
    QTest::keyClick(w.DBEditJointName, Qt::Key_Return);
    EXPECT_EQ(w.DBEditJointName->text().size(), 80);
    EXPECT_EQ(desk.messages.shown.size(), before);
    EXPECT_TRUE(w.StatusBar->currentMessage().contains("the 28 after them are not kept"))
        << w.StatusBar->currentMessage().toStdString();
}

TEST(FrmProject, CopyAndMoveSelectTheCopy)
{
    Desk desk;
    desk.project("A", {"J1", "J2"});
    desk.project("B", {"J2", "K"});
    TFrmProject w;
    w.show();
    ASSERT_EQ(w.TreeView->topLevelItemCount(), 2);
    w.TreeView->setCurrentItem(jointNode(w, "A", 1));
    ASSERT_EQ(Project().CurrentJoint(), "J2");

    whenShown<TFrmCopyJoint>([](TFrmCopyJoint& d) {
        d.CBoxProjects->setCurrentIndex(d.CBoxProjects->findText(QStringLiteral("B")));
        d.EditJointNewName->setText(QStringLiteral("J5"));
        emit d.EditJointNewName->textEdited(d.EditJointNewName->text());
        clickOk(d);
    });
    w.CopyOrMoveJoint(/*move=*/false);
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(desk.ids("B"), (std::vector<std::string>{"J2", "K", "J5"}));
    EXPECT_EQ(Project().Name(), "B");
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J5");
    EXPECT_EQ(w.SelectedJointIndex, 2);

    // Moved back into A under a new ID: it leaves B only once A holds it.
    whenShown<TFrmCopyJoint>([](TFrmCopyJoint& d) {
        d.CBoxProjects->setCurrentIndex(d.CBoxProjects->findText(QStringLiteral("A")));
        d.EditJointNewName->setText(QStringLiteral("J3"));
        emit d.EditJointNewName->textEdited(d.EditJointNewName->text());
        clickOk(d);
    });
    w.CopyOrMoveJoint(/*move=*/true);
    EXPECT_EQ(desk.ids("B"), (std::vector<std::string>{"J2", "K"}));
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "J2", "J3"}));
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J3");

    // Cancelled: nothing changes, the working directory neither.
    whenShown<TFrmCopyJoint>([](TFrmCopyJoint& d) { d.BtnCancel->click(); });
    w.CopyOrMoveJoint(/*move=*/true);
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "J2", "J3"}));
    EXPECT_EQ(WorkDir, desk.dir());
}

/// A branch opened as the user opens it: its node clicked, then the right arrow key.
void openBranch(TFrmProject& w, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    if (!node->isExpanded()) {
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, node));
        QTest::keyClick(w.TreeView, Qt::Key_Right);
    }
    ASSERT_TRUE(node->isExpanded());
}

/// The joint node `id` of project `project`, its branches opened by the user.
QTreeWidgetItem* shownJoint(TFrmProject& w, const std::string& project, const QString& id)
{
    QTreeWidgetItem* p = w.ProjectItem(project);
    openBranch(w, p);
    QTreeWidgetItem* joints = w.JointsItem(p);
    openBranch(w, joints);
    for (int i = 0; joints && i < joints->childCount(); ++i)
        if (joints->child(i)->text(0) == id)
            return joints->child(i);
    ADD_FAILURE() << "no joint " << id.toStdString() << " in " << project;
    return nullptr;
}

/// The copy/move dialog answered as the engineer answers it: the target project chosen,
/// the new ID typed, then OK when it can be pressed (else Cancel); `okOpen` tells which.
void copyOrMove(TFrmProject& w, QPushButton* command, const QString& project, const QString& id,
                bool* okOpen)
{
    *okOpen = false;
    userinput::WhenInFront<TFrmCopyJoint>([project, id, okOpen](TFrmCopyJoint& d) {
        userinput::Choose(d.CBoxProjects, project);
        userinput::Type(d.EditJointNewName, id);
        *okOpen = d.BtnOK->isEnabled();
        userinput::Click(*okOpen ? d.BtnOK : d.BtnCancel);
    });
    ASSERT_TRUE(userinput::Click(command));
    (void)w;
}

// One ID, one joint: copying or moving a joint onto an ID that the target project
// holds is refused in the dialog (OK stays closed), renaming a joint to the ID of
// another is refused with a message, and a second new joint gets an ID of its own;
// a joint moved within its project keeps its own ID, a free ID is taken.
TEST(FrmProject, CopyMoveAndRenameOntoAnExistingIdAreRefused)
{
    Desk desk;
    desk.project("A", {"J1", "K3"});
    desk.project("B", {"K3"});
    TFrmProject w;
    w.show();
    bool okOpen = true;

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "A", "J1")));
    copyOrMove(w, w.BtnCopyJoint, "A", "K3", &okOpen);
    EXPECT_FALSE(okOpen) << "copy onto K3 of its own project";
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "K3"}));
    copyOrMove(w, w.BtnCopyJoint, "A", "J1", &okOpen);
    EXPECT_FALSE(okOpen) << "copy onto its own ID";
    copyOrMove(w, w.BtnCopyJoint, "B", "K3", &okOpen);
    EXPECT_FALSE(okOpen) << "copy onto K3 of another project";
    copyOrMove(w, w.BtnMoveJoint, "B", "K3", &okOpen);
    EXPECT_FALSE(okOpen) << "move onto K3 of another project";
    copyOrMove(w, w.BtnMoveJoint, "A", "K3", &okOpen);
    EXPECT_FALSE(okOpen) << "rename onto K3 through the move dialog";
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "K3"}));
    EXPECT_EQ(desk.ids("B"), std::vector<std::string>{"K3"});

    // Renamed in the ID edit: refused with a message, the stored ID comes back.
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::Type(w.EdJointID, "K3", /*leaveWithTab=*/false));
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "K3"}));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.shown[0].message.find("K3"), std::string::npos) << desk.messages.shown[0].message;
    EXPECT_EQ(w.EdJointID->text(), "J1");
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J1");

    // A joint moved within its own project under its own ID, then copied under a free one.
    copyOrMove(w, w.BtnMoveJoint, "A", "J1", &okOpen);
    EXPECT_TRUE(okOpen);
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"K3", "J1"}));
    copyOrMove(w, w.BtnCopyJoint, "B", "K9", &okOpen);
    EXPECT_TRUE(okOpen);
    EXPECT_EQ(desk.ids("B"), (std::vector<std::string>{"K3", "K9"}));

    // Two new joints, none named yet.
    ASSERT_TRUE(userinput::Click(w.BtnNewJoint));
    ASSERT_TRUE(userinput::Click(w.BtnNewJoint));
    EXPECT_EQ(desk.ids("B"), (std::vector<std::string>{"K3", "K9", "New joint", "New joint 2"}));
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "New joint 2");
}

/// The joint commands of the pane: none of them is there for the user to press.
void expectNoJointCommand(TFrmProject& w)
{
    QApplication::processEvents();
    EXPECT_FALSE(w.GBoxJointData->isVisible());
    EXPECT_EQ(w.SelectedJointIndex, -1);
    for (QPushButton* b : {w.BtnEditJoint, w.BtnCopyJoint, w.BtnMoveJoint, w.BtnDeleteJoint,
                           w.BtnExportJoint})
        EXPECT_FALSE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
}

// The last joint of a project deleted: the pane shows the project's empty joints node
// and no joint or joint command is left on it, also when the window is shown again;
// what the user can still press works without a message.
TEST(FrmProject, DeletingTheLastJointLeavesNoJointOnThePane)
{
    Desk desk;
    desk.project("Solo", {"S1"});
    TFrmProject w;
    w.show();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "Solo", "S1")));
    ASSERT_TRUE(w.GBoxJointData->isVisible());
    desk.messages.answer = mrYes;
    ASSERT_TRUE(userinput::Click(w.BtnDeleteJoint));
    EXPECT_TRUE(desk.ids("Solo").empty());
    desk.messages.shown.clear();
    desk.messages.answer = -1;

    EXPECT_EQ(w.TreeView->currentItem(), w.JointsItem(w.ProjectItem("Solo")));
    EXPECT_TRUE(w.GBoxDefaultJointData->isVisible());
    expectNoJointCommand(w);
    QTest::keyClick(w.TreeView, Qt::Key_Escape);  // the window closes, as the user leaves it
    ASSERT_FALSE(w.isVisible());
    w.show();
    // Shown again, the project's joints node shows no joint either.
    QTreeWidgetItem* solo = w.ProjectItem("Solo");
    ASSERT_NE(solo, nullptr);
    solo->setExpanded(true);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(solo)));
    EXPECT_TRUE(w.GBoxDefaultJointData->isVisible());
    expectNoJointCommand(w);
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();

    // The one joint command left: a new joint, which becomes the chosen one.
    ASSERT_TRUE(userinput::Click(w.BtnNewJoint1));
    EXPECT_EQ(desk.ids("Solo"), std::vector<std::string>{"New joint"});
    EXPECT_TRUE(w.GBoxJointData->isVisible());
    EXPECT_EQ(w.SelectedJointIndex, 0);
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
}

/// A click on the arrow before a node, which opens or closes its branch.
void clickBranchArrow(TFrmProject& w, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    w.TreeView->scrollToItem(node);
    const QRect row = w.TreeView->visualItemRect(node);
    const QPoint at(row.left() - w.TreeView->indentation() / 2, row.center().y());
    QTest::mouseClick(w.TreeView->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// A project's branch closed while one of its joints is chosen: the choice moves to the
// project, so that no hidden joint stays on the pane or behind a command, also when
// another project's branch is opened; a joint of the other project, chosen and opened,
// is that project's own (both hold a joint C1).
TEST(FrmProject, ClosingABranchMovesTheChoiceOutOfIt)
{
    Desk desk;
    desk.project("Din", {"C1"});
    desk.project("Bs", {"P1", "C1"});
    desk.work.write("Din.zpf", ProjectFileHeader() + "\n[Project]\nDesignCode=2\n");
    desk.work.write("Bs.zpf", ProjectFileHeader() + "\n[Project]\nDesignCode=3\n");
    TFrmProject w;
    w.show();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "Din", "C1")));
    ASSERT_TRUE(w.GBoxJointData->isVisible());

    clickBranchArrow(w, w.ProjectItem("Din"));
    ASSERT_FALSE(w.ProjectItem("Din")->isExpanded());
    EXPECT_EQ(w.TreeView->currentItem(), w.ProjectItem("Din"));
    EXPECT_TRUE(w.GBoxProjectManager->isVisible());
    expectNoJointCommand(w);

    clickBranchArrow(w, w.ProjectItem("Bs"));
    ASSERT_TRUE(w.ProjectItem("Bs")->isExpanded());
    clickBranchArrow(w, w.JointsItem(w.ProjectItem("Bs")));
    expectNoJointCommand(w);

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(w.ProjectItem("Bs"))->child(1)));
    ASSERT_TRUE(userinput::Click(w.BtnEditJoint));
    EXPECT_EQ(w.CloseReason, 7);
    EXPECT_EQ(Project().Name(), "Bs");
    EXPECT_EQ(Project().CurrentJoint(), "C1");
    EXPECT_EQ(DM().Joint.FileName(), JointTablePath(desk.dir(), "Bs"));
    EXPECT_EQ(DM().Joint.RecNo(), 2);
}

// A table of an older version that holds two joints of one ID (built here as such a
// program left it) opens with a message that names the ID; the second of them is
// chosen by its own node and given an ID of its own.
TEST(FrmProject, TableWithJointsOfOneIdOpensWithAMessageNamingThem)
{
    Desk desk;
    desk.project("Old", {"K3", "E1"});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(desk.work.file("Old.zdf").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "insert into joints select * from joints where joint_id = 'K3';"
                           "update joints set joint_nam = 'the second' where rowid = 3;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    ASSERT_EQ(desk.ids("Old"), (std::vector<std::string>{"K3", "E1", "K3"}));

    TFrmProject w;
    w.show();
    openBranch(w, w.ProjectItem("Old"));
    openBranch(w, w.JointsItem(w.ProjectItem("Old")));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_EQ(desk.messages.shown[0].type, TMsgDlgType::mtWarning);
    EXPECT_NE(desk.messages.shown[0].message.find("Old"), std::string::npos) << desk.messages.shown[0].message;
    EXPECT_NE(desk.messages.shown[0].message.find("K3"), std::string::npos) << desk.messages.shown[0].message;
    EXPECT_EQ(desk.messages.shown[0].message.find("E1"), std::string::npos) << desk.messages.shown[0].message;

    QTreeWidgetItem* second = w.JointsItem(w.ProjectItem("Old"))->child(2);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, second));
    EXPECT_EQ(w.DBEditJointName->text(), "the second");
    ASSERT_TRUE(userinput::Type(w.EdJointID, "K4", /*leaveWithTab=*/false));
    EXPECT_EQ(desk.ids("Old"), (std::vector<std::string>{"K3", "E1", "K4"}));
}

// The disk of the working directory full: moving the selection within an unchanged
// project writes nothing and says nothing; with a changed title the first move says
// once that the disk is full, the further moves say nothing, and once there is room
// again the next move saves the title.
TEST(FrmProject, FullDiskIsSaidOnce)
{
    Desk desk;
    desk.project("A", {"J1", "J2"});
    TFrmProject w;
    w.show();
    QTreeWidgetItem* j1 = shownJoint(w, "A", "J1");
    QTreeWidgetItem* j2 = shownJoint(w, "A", "J2");
    QTreeWidgetItem* data = w.ProjectItem("A")->child(0);
    desk.messages.shown.clear();
    const auto walk = [&] {
        for (QTreeWidgetItem* node : {j1, j2, data, j1, w.JointsItem(w.ProjectItem("A")), j2})
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, node));
    };

    FullFolder = desk.dir();
    walk();
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, data));
    ASSERT_TRUE(userinput::Type(w.EditTitle1, "Sports hall"));
    walk();
    FullFolder.clear();
    ASSERT_EQ(desk.messages.shown.size(), 1u) << desk.messages.last();
    EXPECT_NE(desk.messages.shown[0].message.find("full"), std::string::npos) << desk.messages.last();
    EXPECT_NE(desk.messages.shown[0].message.find("A.zpf"), std::string::npos) << desk.messages.last();
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(desk.work.file("A.zpf")));
    EXPECT_EQ(ini.readString("Project", "Title1"), "");

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, j1));
    EXPECT_EQ(desk.messages.shown.size(), 1u) << desk.messages.last();
    ASSERT_TRUE(ini.load(desk.work.file("A.zpf")));
    EXPECT_EQ(ini.readString("Project", "Title1"), "Sports hall");
}

// A project's own file (its project file, its joint table) that is a second name of a
// file elsewhere (a hard link) or a link: nothing is written through it, and the refusal
// says so in the one wording of the project manager, never in the system's words ("Too
// many links", "Too many levels of symbolic links"). A subtitle typed into the project's
// data goes back to the stored one, the project is not left marked as changed (before,
// it showed the new subtitle as stored and closing dropped it unasked), and the file
// elsewhere keeps its content. A joint table of an earlier version is refused where the
// project opens and its conversion would replace it (before, in the common words of the
// file layer). The settings file, which also keeps the windows' placements, is the
// user's and is written through whatever name it has: closing the window stores its
// placement there, every name showing it, the other settings kept, and nothing is said.
TEST(FrmProject, AProjectFileOfOtherNamesOrALinkIsRefusedInOneWording)
{
    enum class Own { ProjectFile, JointTable, Settings };
    const struct {
        const char* name;
        Own own;
        bool hardLink;
        const char* said;  // after the path; none for the settings
    } cases[] = {
        {"project file, hard link", Own::ProjectFile, true, " is a file of other names as well (a hard link)"},
        {"project file, symbolic link", Own::ProjectFile, false, " is a link, which the project manager neither removes"},
        {"joint table, hard link", Own::JointTable, true, " is a file of other names as well (a hard link)"},
        {"joint table, symbolic link", Own::JointTable, false, " is a link, which the project manager neither removes"},
        {"settings and placements, hard link", Own::Settings, true, nullptr},
        {"settings and placements, symbolic link", Own::Settings, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.project("A", {"J1"});
        {
            zub::IniFile ini;
            ASSERT_TRUE(ini.load(desk.work.file("A.zpf")));
            ini.setValue("Project", "Title2", "Stored subtitle");
            ini.setInteger("Project", "DesignCode", 1);
            ASSERT_TRUE(ini.save(desk.work.file("A.zpf")));
        }
        if (c.own == Own::JointTable) {
            // The table of an earlier version of the program: converted where it opens.
            TTable t;
            t.SetFileName(JointTablePath(desk.dir(), "A"));
            t.Open();
            t.First();
            t.Edit();
            t.FieldByName("version").SetAsString("1.0.0");
            t.Post();
            t.Close();
        }
        if (c.own == Own::Settings)
            desk.user.writeSettings("[Settings]\nKept=yes\n");
        const std::string path = c.own == Own::ProjectFile  ? desk.work.file("A.zpf")
                                 : c.own == Own::JointTable ? desk.work.file("A.zdf")
                                                            : desk.user.settingsFile();
        // The file is moved elsewhere, and its name made a second name of it, or a link
        // to it.
        const shelltest::TempFolder elsewhere;
        const std::string outside = elsewhere.file(fs::path(path).filename().string());
        fs::rename(path, outside);
        if (c.hardLink)
            fs::create_hard_link(outside, path);
        else
            fs::create_symlink(outside, path);
        std::string before;
        ASSERT_TRUE(zub::readFileBytes(outside, before));

        TFrmProject w;
        desk.messages.shown.clear();
        w.show();
        if (c.own == Own::JointTable) {
            // The table is refused where the project opens.
            openBranch(w, w.ProjectItem("A"));
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("A")->child(0)));
        } else if (c.own == Own::ProjectFile) {
            openBranch(w, w.ProjectItem("A"));
            QTreeWidgetItem* data = w.ProjectItem("A")->child(0);
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, data));
            EXPECT_EQ(w.EditTitle2->text(), "Stored subtitle");
            desk.messages.shown.clear();
            ASSERT_TRUE(userinput::Type(w.EditTitle2, "New subtitle"));
            // Moving the selection within the project saves it.
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("A")));
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, data));
            EXPECT_EQ(w.EditTitle2->text(), "Stored subtitle");
            EXPECT_EQ(w.LbSubTitle1Value->text(), "Stored subtitle");
            EXPECT_FALSE(Project().Modified());
            EXPECT_EQ(Project().Title2(), "Stored subtitle");
        }
        if (c.said) {
            ASSERT_FALSE(desk.messages.shown.empty());
            std::string said;
            for (const TMessageDialog& d : desk.messages.shown) {
                EXPECT_EQ(d.message.find("Too many"), std::string::npos) << d.message;
                EXPECT_EQ(d.message.find("another name as well"), std::string::npos) << d.message;
                if (said.empty() && d.message.find(path + c.said) != std::string::npos)
                    said = d.message;
            }
            EXPECT_FALSE(said.empty()) << desk.messages.last();
            if (c.own == Own::ProjectFile) {
                EXPECT_NE(said.find("shown again as its file holds them"), std::string::npos) << said;
            }
        }
        // Closing asks nothing more and drops nothing: nothing was left unstored.
        desk.messages.shown.clear();
        w.reject();
        for (const TMessageDialog& d : desk.messages.shown)
            EXPECT_EQ(d.message.find("has been changed"), std::string::npos) << d.message;
        std::string after;
        ASSERT_TRUE(zub::readFileBytes(outside, after));
        if (c.own == Own::Settings) {
            EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
            zub::IniFile ini;
            ASSERT_TRUE(ini.load(outside));
            EXPECT_FALSE(ini.readString("FrmProject", "FrmProject").empty()) << after;
            EXPECT_EQ(ini.readString("Settings", "Kept"), "yes") << after;
        } else {
            EXPECT_EQ(after, before);
        }
        if (c.hardLink) {
            EXPECT_EQ(fs::hard_link_count(path), 2u);
        }
        EXPECT_EQ(fs::is_symlink(path), !c.hardLink);
    }
}

TEST(FrmProject, MoveIntoATargetThatCannotBeWrittenKeepsTheJoint)
{
    Desk desk;
    desk.project("A", {"J1"});
    ASSERT_TRUE(CreateProjectFile(desk.dir(), "B"));
    std::ofstream(desk.work.file("B.zdf")) << "no table, just words\n";
    TFrmProject w;
    w.show();
    w.TreeView->setCurrentItem(jointNode(w, "A", 0));
    desk.messages.shown.clear();
    whenShown<TFrmCopyJoint>([](TFrmCopyJoint& d) {
        d.CBoxProjects->setCurrentIndex(d.CBoxProjects->findText(QStringLiteral("B")));
        clickOk(d);
    });
    w.CopyOrMoveJoint(/*move=*/true);
    EXPECT_EQ(desk.ids("A"), std::vector<std::string>{"J1"});
    EXPECT_FALSE(desk.messages.shown.empty());
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J1");
}

TEST(FrmProject, ExportAsksBeforeReplacingAndDeleteAsks)
{
    Desk desk;
    desk.project("A", {"J1", "J2"});
    TFrmProject w;
    w.show();
    w.TreeView->setCurrentItem(jointNode(w, "A", 0));
    QString proposed;
    const std::string target = desk.work.file("J1.dat");
    w.AskExportFile = [&](const QString& p) {
        proposed = p;
        return QString::fromStdString(target);
    };
    w.BtnExportJoint->click();
    EXPECT_EQ(proposed.toStdString(), desk.dir() + "J1.dat");
    ASSERT_TRUE(fs::exists(target));

    std::ofstream(target) << "kept";
    desk.messages.answer = mrNo;
    w.BtnExportJoint->click();
    ASSERT_FALSE(desk.messages.shown.empty());
    EXPECT_EQ(desk.messages.shown.back().type, TMsgDlgType::mtInformation);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");

    desk.messages.answer = mrCancel;
    w.BtnDeleteJoint->click();
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"J1", "J2"}));
    desk.messages.answer = mrYes;
    w.BtnDeleteJoint->click();
    EXPECT_EQ(desk.ids("A"), std::vector<std::string>{"J2"});
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J2");
}

// A project file filled with random bytes, or naming design code 0: Export wrote the
// joint's data file with partial safety factors of 0 ("171 0.00 Gamma M0"), without a
// word. It is refused in the words of every other road, naming the file and what it
// lacks, before a file is asked for; put back from a copy while the window stays open,
// the project exports again.
TEST(FrmProject, ExportFromAProjectWithoutADesignCodeIsRefusedUntilItsFileIsBack)
{
    std::string noise(300, '\0');
    unsigned state = 118;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    const struct {
        const char* name;
        std::string file;
        const char* said;
    } damages[] = {
        {"random bytes", noise, "it holds bytes that are no text"},
        {"design code 0", "[Project]\nTitle1=Hall\nDesignCode=0\n", "DesignCode = 0 names no design code"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        Desk desk;
        desk.project("A", {"J1"});
        const std::string projectFile = ProjectFileOf(desk.dir(), "A", ".zpf");
        std::string copy;
        ASSERT_TRUE(zub::readFileBytes(projectFile, copy));
        ASSERT_TRUE(zub::writeOwnFile(projectFile, damage.file));
        TFrmProject w;
        w.show();
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "A", "J1")));
        const std::string target = desk.work.file("J1.dat");
        int asked = 0;
        w.AskExportFile = [&](const QString&) {
            ++asked;
            return QString::fromStdString(target);
        };
        desk.messages.shown.clear();
        ASSERT_TRUE(userinput::Click(w.BtnExportJoint));
        ASSERT_EQ(desk.messages.shown.size(), 1u);
        const std::string said = desk.messages.last();
        EXPECT_EQ(said.rfind("The joint cannot be exported: the design code of the project A cannot be read from " +
                                 projectFile,
                             0),
                  0u)
            << said;
        EXPECT_NE(said.find(damage.said), std::string::npos) << said;
        EXPECT_EQ(asked, 0);
        EXPECT_FALSE(fs::exists(target));

        ASSERT_TRUE(zub::writeOwnFile(projectFile, copy));  // put back from a copy
        desk.messages.shown.clear();
        ASSERT_TRUE(userinput::Click(w.BtnExportJoint));
        EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
        EXPECT_EQ(asked, 1);
        std::string written;
        ASSERT_TRUE(zub::readFileBytes(target, written));
        EXPECT_EQ(written.find("0.00 Gamma M0"), std::string::npos) << written;
        w.close();
    }
}

// A stray Return on a question that deletes (a project, a joint, a file replaced by an
// export) deleted it: Yes was the default button. The default keeps what is there.
TEST(FrmProject, QuestionsThatDeleteDefaultToKeeping)
{
    Desk desk;
    desk.project("A", {"J1"});
    TFrmProject w;
    w.show();
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("A")));
    ASSERT_TRUE(userinput::Click(w.BtnDeleteProject));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_EQ(desk.messages.shown[0].defaultResult, mrNo);
    EXPECT_EQ(ProjectNames(desk.dir()), std::vector<std::string>{"A"});
    EXPECT_EQ(desk.ids("A"), std::vector<std::string>{"J1"});

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "A", "J1")));
    ASSERT_TRUE(userinput::Click(w.BtnDeleteJoint));
    ASSERT_EQ(desk.messages.shown.size(), 2u);
    EXPECT_EQ(desk.messages.shown[1].defaultResult, mrCancel);
    EXPECT_EQ(desk.ids("A"), std::vector<std::string>{"J1"});

    const std::string target = desk.work.file("J1.dat");
    std::ofstream(target) << "kept";
    w.AskExportFile = [&](const QString&) { return QString::fromStdString(target); };
    ASSERT_TRUE(userinput::Click(w.BtnExportJoint));
    ASSERT_EQ(desk.messages.shown.size(), 3u);
    EXPECT_EQ(desk.messages.shown[2].defaultResult, mrNo);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST(FrmProject, RenameCopyAndDeleteProjects)
{
    Desk desk;
    desk.project("A", {"J1"});
    desk.project("B", {});
    TFrmProject w;
    w.show();
    w.TreeView->setCurrentItem(w.ProjectItem("A"));

    whenShown<TFrmEditProject>([](TFrmEditProject& d) {
        d.EditProjectName1->setText(QStringLiteral("B"));
        emit d.EditProjectName1->textEdited(d.EditProjectName1->text());
        EXPECT_FALSE(d.BtnOK->isEnabled());
        d.EditProjectName1->setText(QStringLiteral("C"));
        emit d.EditProjectName1->textEdited(d.EditProjectName1->text());
        clickOk(d);
    });
    w.BtnRenameProjectClick();
    EXPECT_EQ(ProjectNames(desk.dir()), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(desk.ids("C"), std::vector<std::string>{"J1"});
    EXPECT_EQ(w.TreeView->currentItem(), w.ProjectItem("C"));

    whenShown<TFrmEditProject>([](TFrmEditProject& d) {
        d.EditProjectName1->setText(QStringLiteral("D"));
        emit d.EditProjectName1->textEdited(d.EditProjectName1->text());
        clickOk(d);
    });
    w.BtnCopyProjectClick();
    EXPECT_EQ(ProjectNames(desk.dir()), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(desk.ids("D"), std::vector<std::string>{"J1"});

    desk.messages.answer = mrYes;
    w.BtnDeleteProjectClick();
    EXPECT_EQ(ProjectNames(desk.dir()), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(fs::exists(desk.work.file("D.zdf")));
}

// Renaming the project whose joint is open left the main window without a joint: the
// joint stays open, under the project's new name. A project of a 63-character name
// chosen in the manager widened it to 1083 pixels; its paths are shown cut.
TEST(FrmProject, RenamedProjectKeepsItsOpenJointAndALongNameItsWidth)
{
    Desk desk;
    desk.project("A", {"J1", "J2"});
    const std::string long63(63, 'P');
    desk.project(long63, {"K"});
    TFrmProject w;
    w.show();
    w.TreeView->setCurrentItem(jointNode(w, "A", 1));
    ASSERT_EQ(Project().CurrentJoint(), "J2");
    const int width = w.width();

    // The project's node chosen, as the rename is offered there.
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("A")));
    ASSERT_EQ(Project().CurrentJoint(), "J2");
    userinput::WhenInFront<TFrmEditProject>([](TFrmEditProject& d) {
        d.EditProjectName1->selectAll();
        QTest::keyClicks(d.EditProjectName1, QStringLiteral("C"));
        clickOk(d);
    });
    ASSERT_TRUE(userinput::Click(w.BtnRenameProject));
    EXPECT_EQ(Project().Name(), "C");
    EXPECT_EQ(Project().CurrentJoint(), "J2");
    EXPECT_TRUE(DM().Joint.Active());
    EXPECT_EQ(DM().Joint.FileName(), JointTablePath(desk.dir(), "C"));
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), "J2");

    w.TreeView->setCurrentItem(w.ProjectItem(long63));
    QApplication::processEvents();
    EXPECT_EQ(Project().Name(), long63);
    EXPECT_LE(w.width(), std::max(width, 1000));
    EXPECT_LE(w.sizeHint().width(), std::max(width, 1000));
}

// Each button the user sees on a chosen project or joint does something: a command
// that has nothing to do (exporting a whole project) is not offered.
TEST(FrmProject, NoButtonWithoutAnOperation)
{
    Desk desk;
    desk.project("A", {"J1"});
    TFrmProject w;
    w.show();
    w.TreeView->setCurrentItem(w.ProjectItem("A"));
    for (QPushButton* b : {w.BtnNewProject, w.BtnRenameProject, w.BtnCopyProject, w.BtnDeleteProject})
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w.BtnExportProject->isVisible());
}

// The default grades of new joints are not offered: their lists stay greyed, and the
// page of the joints node says why where the user sees it.
TEST(FrmProject, GreyedDefaultGradesSayWhy)
{
    Desk desk;
    desk.project("A", {"J1"});
    TFrmProject w;
    w.show();
    shownJoint(w, "A", "J1");
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(w.ProjectItem("A"))));
    ASSERT_TRUE(w.GBoxDefaultJointData->isVisible());
    for (QComboBox* list : w.GBoxDefaultJointData->findChildren<QComboBox*>())
        EXPECT_FALSE(list->isEnabled());
    auto* why = w.GBoxDefaultJointData->findChild<QLabel*>(QStringLiteral("LbDefaultsNotOffered"));
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->isEnabled());
    EXPECT_EQ(why->text(), FromWin1252(LangText("Project", "DefaultsNotOffered")));
    EXPECT_EQ(why->text().indexOf("ERROR"), -1);
}

// The old table stays beside the converted one, byte for byte, under the name the
// message gives; shown again, the window converts nothing more.
TEST(FrmProject, OldJointTableOfTheWorkingDirectoryIsConvertedWhenShown)
{
    Desk desk;
    ASSERT_TRUE(CreateProjectFile(desk.dir(), "Old"));
    olddbf::writeDbf(desk.work.file("Old.zdb"), olddbf::kOldFields, {olddbf::oldJoint("J1")});
    std::string original, kept;
    ASSERT_TRUE(zub::readFileBytes(desk.work.file("Old.zdb"), original));
    TFrmProject w;
    w.show();
    EXPECT_FALSE(fs::exists(desk.work.file("Old.zdb")));
    ASSERT_TRUE(zub::readFileBytes(desk.work.file("Old.zdb.old"), kept));
    EXPECT_TRUE(kept == original);
    EXPECT_EQ(desk.ids("Old"), std::vector<std::string>{"J1"});
    ASSERT_NE(jointNode(w, "Old", 0), nullptr);
    EXPECT_EQ(jointNode(w, "Old", 0)->text(0), "J1");
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.last().find("kept beside it as " + desk.work.file("Old.zdb.old")), std::string::npos)
        << desk.messages.last();
    w.hide();
    w.show();
    EXPECT_EQ(desk.messages.shown.size(), 1u) << desk.messages.last();
}

// An old table of three joints J1 to J3 whose header says it holds one: converted, it
// gave J1 alone and the original was deleted, so J2 and J3 were lost. It is refused with
// the reason, and stays as it was; no table is made beside it.
TEST(FrmProject, OldJointTableWhoseHeaderHidesJointsIsRefusedAndKept)
{
    Desk desk;
    ASSERT_TRUE(CreateProjectFile(desk.dir(), "Old"));
    const std::string old = desk.work.file("Old.zdb");
    olddbf::writeDbf(old, olddbf::kOldFields,
                     {olddbf::oldJoint("J1"), olddbf::oldJoint("J2"), olddbf::oldJoint("J3")});
    {
        std::fstream f(old, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);  // the record count
        const char one[4] = {1, 0, 0, 0};
        f.write(one, 4);
    }
    std::string before, after;
    ASSERT_TRUE(zub::readFileBytes(old, before));
    TFrmProject w;
    w.show();
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    const std::string said = desk.messages.last();
    EXPECT_NE(said.find("has a damaged header: it claims 1 record of"), std::string::npos) << said;
    // A whole sentence, which ended "but the file holds 3" before.
    EXPECT_TRUE(said.ends_with("but the file holds 3 records.")) << said;
    ASSERT_TRUE(zub::readFileBytes(old, after));
    EXPECT_TRUE(after == before);
    EXPECT_FALSE(fs::exists(desk.work.file("Old.zdf")));
    EXPECT_FALSE(fs::exists(desk.work.file("Old.zdb.old")));
}

// Copy... of the project whose old table was refused made a project without joints and
// said nothing. A project whose joints cannot be read is not copied, nor moved: the
// message says why, nothing is made, the old table stays byte for byte.
TEST(FrmProject, ProjectWhoseTableWasRefusedIsNotCopiedOrMoved)
{
    Desk desk;
    ASSERT_TRUE(CreateProjectFile(desk.dir(), "Old"));
    const std::string old = desk.work.file("Old.zdb");
    olddbf::writeDbf(old, olddbf::kOldFields,
                     {olddbf::oldJoint("J1"), olddbf::oldJoint("J2"), olddbf::oldJoint("J3")});
    {
        std::fstream f(old, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);  // the record count
        const char one[4] = {1, 0, 0, 0};
        f.write(one, 4);
    }
    std::string before, after;
    ASSERT_TRUE(zub::readFileBytes(old, before));
    TFrmProject w;
    w.show();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Old")));
    for (QPushButton* button : {w.BtnCopyProject, w.BtnRenameProject}) {
        SCOPED_TRACE(button->objectName().toStdString());
        desk.messages.shown.clear();
        userinput::WhenInFront<TFrmEditProject>([](TFrmEditProject& d) {
            d.EditProjectName1->selectAll();
            QTest::keyClicks(d.EditProjectName1, "Old2");
            clickOk(d);
        });
        ASSERT_TRUE(userinput::Click(button));
        ASSERT_FALSE(desk.messages.shown.empty());
        const std::string said = desk.messages.shown[0].message;
        EXPECT_NE(said.find("The project Old is not"), std::string::npos) << said;
        EXPECT_NE(said.find("has a damaged header: it claims 1 record of"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(desk.work.file("Old2.zpf")));
        EXPECT_FALSE(fs::exists(desk.work.file("Old2.zdf")));
        EXPECT_TRUE(fs::exists(desk.work.file("Old.zpf")));
        ASSERT_TRUE(zub::readFileBytes(old, after));
        EXPECT_TRUE(after == before);
        ASSERT_NE(w.ProjectItem("Old"), nullptr);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Old")));
    }
    EXPECT_FALSE(fs::exists(desk.work.file("Old.zdf")));
}

// New... on a full disk made the project file without its joint table, and listed it;
// opening it then said that an old table "could not be converted". A project is made
// whole or not at all: nothing of it stays, none is listed, and the message says that
// the disk is full. With room again, New makes it whole, and its table opens.
TEST(FrmProject, NewProjectOnAFullDiskLeavesNothingAndSaysWhy)
{
    Desk desk;
    TFrmProject w;
    w.show();
    desk.messages.shown.clear();
    const auto newProject = [&w] {
        userinput::WhenInFront<TFrmEditProject>([](TFrmEditProject& d) {
            QTest::keyClicks(d.EditProjectName1, "NewP");
            clickOk(d);
        });
        ASSERT_TRUE(userinput::Click(w.BtnNewProject));
    };
    FullFolder = desk.dir();
    newProject();
    FullFolder.clear();
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.last().find("The project NewP could not be made in " + desk.dir() + ": the disk is full"),
              std::string::npos)
        << desk.messages.last();
    EXPECT_TRUE(fs::is_empty(desk.work.path));
    EXPECT_EQ(w.ProjectItem("NewP"), nullptr);

    newProject();
    EXPECT_EQ(desk.messages.shown.size(), 1u) << desk.messages.last();
    ASSERT_NE(w.ProjectItem("NewP"), nullptr);
    EXPECT_TRUE(TTable::IsTableFile(desk.work.file("NewP.zdf")));
    w.ProjectItem("NewP")->setExpanded(true);
    EXPECT_EQ(desk.messages.shown.size(), 1u) << desk.messages.last();
    EXPECT_TRUE(desk.ids("NewP").empty());
}

// A folder in place of a project's joint table: "New joint" named nothing and did
// nothing. It says what stands there and what to do, and makes nothing over it.
TEST(FrmProject, NewJointWithAFolderInPlaceOfTheTableSaysWhatToDo)
{
    Desk desk;
    desk.project("Hall", {"J1"});
    desk.work.write("Shed.zpf", ProjectFileHeader() + "\n[Project]\nDesignCode=1\n");
    ASSERT_TRUE(fs::create_directory(desk.work.file("Shed.zdf")));
    TFrmProject w;
    w.show();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Shed")));
    QTest::keyClick(w.TreeView, Qt::Key_Right);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(w.ProjectItem("Shed"))));
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::Click(w.BtnNewJoint1));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    const std::string said = desk.messages.last();
    EXPECT_NE(said.find(desk.work.file("Shed.zdf")), std::string::npos) << said;
    EXPECT_NE(said.find("folder"), std::string::npos) << said;
    EXPECT_NE(said.find("Rename or move the folder"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(desk.work.file("Shed.zdf")));
    EXPECT_TRUE(fs::is_empty(desk.work.file("Shed.zdf")));
    // The other project is as it was.
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Hall")));
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"J1"});
}

// A joint table that the conversion refuses (here the crafted Paradox table that fuzzing
// found, which once ended the program) is reported when its project is opened in the
// tree; the window goes on and the table stays as it was, with nothing beside it.
TEST(FrmProject, TableThatCannotBeConvertedIsReportedWhenItsProjectOpens)
{
    Desk desk;
    desk.project("Hall", {"J1"});
    ASSERT_TRUE(CreateProjectFile(desk.dir(), "Found"));
    fs::copy_file(ZUB_SOURCE_DIR "/fuzz/seeds/oldtable_fuzz/paradox-number-column-40-bytes-wide",
                  desk.work.file("Found.zdf"));
    std::string before, after;
    ASSERT_TRUE(zub::readFileBytes(desk.work.file("Found.zdf"), before));
    TFrmProject w;
    w.show();
    QTreeWidgetItem* found = w.ProjectItem("Found");
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, found));
    QTest::keyClick(w.TreeView, Qt::Key_Right);

    ASSERT_FALSE(desk.messages.shown.empty());
    EXPECT_NE(desk.messages.last().find("Found.zdf"), std::string::npos) << desk.messages.last();
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(zub::readFileBytes(desk.work.file("Found.zdf"), after));
    EXPECT_TRUE(after == before);
    EXPECT_FALSE(fs::exists(desk.work.file("Found.zdf.converting")));
    // The other project opens as before.
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Hall")));
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"J1"});
}

}  // namespace

TEST(FrmProject, PreviewTakesTheColourProfilesBackground)
{
    Desk desk;
    // A blue background in the profile in force.
    const TColourShares r = ColourR, g = ColourG, b = ColourB, i = ColourI;
    ColourR[0] = 0, ColourG[0] = 0, ColourB[0] = 1, ColourI[0] = 1;
    TFrmProject w;
    w.show();
    QApplication::processEvents();
    const QImage shown = w.PBoxDraw->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 0, 255));
    ColourR = r, ColourG = g, ColourB = b, ColourI = i;
}

// The project open before the window was made (the start's last project): its data
// page shows what its file holds, with the factor group of its design code only, and
// a joint's page shows its titles; nothing is left marked as changed.
TEST(FrmProject, ProjectOpenedBeforeTheWindowShowsItsData)
{
    Desk desk;
    desk.project("Hall", {"J1"});
    desk.work.write("Hall.zpf", ProjectFileHeader() +
                                    "\n[Project]\nTitle1=Sports hall\nTitle2=Roof frame\nClient=Town of Ely\n"
                                    "Engineer=A. Smith\nDate=1.2.2026\nDesignCode=1\n[CalcMod]\nGammaM0=1.05\n"
                                    "GammaM1=1.1\nGammaM2=1.25\nGammaMb=1.3\nGammaMw=1.35\n");
    Project().SetName("Hall");
    TFrmProject w;
    w.show();
    // A branch opened as the user opens it: the node clicked, then the right arrow key.
    const auto open = [&w](QTreeWidgetItem* node) {
        if (!node->isExpanded()) {
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, node));
            QTest::keyClick(w.TreeView, Qt::Key_Right);
        }
        ASSERT_TRUE(node->isExpanded());
    };
    QTreeWidgetItem* hall = w.ProjectItem("Hall");
    ASSERT_NE(hall, nullptr);
    open(hall);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));
    ASSERT_TRUE(w.GBoxProjectData->isVisible());
    const std::pair<QLineEdit*, QString> shown[] = {
        {w.EditTitle1, "Sports hall"}, {w.EditTitle2, "Roof frame"}, {w.EditClient, "Town of Ely"},
        {w.EditEngineer, "A. Smith"}, {w.EditDate, "1.2.2026"},
        {w.EditGm0, QLocale().toString(1.05)}, {w.EditGm1, QLocale().toString(1.1)},
        {w.EditGm2, QLocale().toString(1.25)}, {w.EditGmb, QLocale().toString(1.3)},
        {w.EditGmw, QLocale().toString(1.35)}};
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
    EXPECT_EQ(w.CBoxDesignCode->currentText(), "Eurocode 3");
    EXPECT_TRUE(w.GBoxSafetyEC->isVisible());
    EXPECT_FALSE(w.GBoxSafetyDIN->isVisible());

    open(w.JointsItem(hall));
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)->child(0)));
    ASSERT_TRUE(w.GBoxJointData->isVisible());
    EXPECT_EQ(w.LbTitle1Value->text(), "Sports hall");
    EXPECT_EQ(w.LbSubTitle1Value->text(), "Roof frame");
    EXPECT_FALSE(Project().Modified());
    EXPECT_TRUE(desk.messages.shown.empty());
}

// Another joint looked at and the window left with Escape: shown again, the project's
// page had empty project-file and joint-table fields. Its files are named at every show
// and after every way through the tree.
TEST(FrmProject, ProjectPageNamesItsFilesAtEveryShow)
{
    Desk desk;
    desk.project("Hall", {"J1", "J2"});
    desk.project("Annex", {"A1"});
    Project().SetName("Hall");
    DM().Joint.SetFileName(JointTablePath(desk.dir(), "Hall"));
    DM().Joint.Open();
    ASSERT_TRUE(DM().Joint.Locate("Joint_ID", "J1"));
    Project().SetCurrentJoint("J1");
    TFrmProject w;
    const auto filesShown = [&w](const std::string& name) {
        SCOPED_TRACE(name);
        QTreeWidgetItem* project = w.ProjectItem(name);
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, project));
        ASSERT_TRUE(w.GBoxProjectManager->isVisible());
        EXPECT_EQ(w.EditProjectName->text().toStdString(), name);
        EXPECT_EQ(ToWin1252(w.LbZPF->text()), zub::PathAsText(Project().ProjectFile()));
        EXPECT_EQ(ToWin1252(w.LbZDB->text()), zub::PathAsText(Project().JointTableFile()));
        EXPECT_TRUE(w.LbZPF->text().endsWith(QString::fromStdString(name + ".zpf")));
        EXPECT_TRUE(w.LbZDB->text().endsWith(QString::fromStdString(name + ".zdf")));
    };
    for (const char* visit : {"first", "after Escape", "after another project"}) {
        SCOPED_TRACE(visit);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        filesShown("Hall");
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "Hall", "J2")));
        filesShown("Hall");
        if (std::string(visit) == "after Escape")
            filesShown("Annex");
        QTest::keyClick(w.TreeView, Qt::Key_Escape);
        ASSERT_FALSE(w.isVisible());
        EXPECT_EQ(Project().Name(), "Hall");
        EXPECT_EQ(Project().CurrentJoint(), "J1");
    }
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
}

// A project file of random bytes keeps its joints as they are stored, here as in the
// form, until the project names a design code again: chosen on its data page, the ID
// refused before is taken.
TEST(FrmProject, JointOfAProjectWithoutDesignCodeIsStoredOnceOneIsChosen)
{
    Desk desk;
    desk.project("P", {"J1", "J2"});
    std::string noise(200, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 97 + 13) & 0xFF);
    desk.work.write("P.zpf", noise);
    TFrmProject w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    desk.messages.shown.clear();
    const auto renameJ1 = [&w] {
        QTreeWidgetItem* j1 = shownJoint(w, "P", "J1");
        ASSERT_NE(j1, nullptr);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, j1));
        ASSERT_TRUE(userinput::Type(w.EdJointID, QStringLiteral("K9"), /*leaveWithTab=*/false));
        QTest::keyClick(w.EdJointID, Qt::Key_Return);
    };
    renameJ1();
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.last().find("The joint cannot be stored"), std::string::npos) << desk.messages.last();
    EXPECT_EQ(desk.ids("P"), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(w.EdJointID->text(), QStringLiteral("J1"));

    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("P")->child(0)));
    ASSERT_TRUE(userinput::Choose(w.CBoxDesignCode, QStringLiteral("Eurocode 3")));
    desk.messages.shown.clear();
    renameJ1();
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
    EXPECT_EQ(desk.ids("P"), (std::vector<std::string>{"K9", "J2"}));
    zub::IniFile file;
    ASSERT_TRUE(file.load(desk.work.file("P.zpf")));
    EXPECT_EQ(file.readString("Project", "DesignCode"), "1");
}

// "Łódź Żółć ✓" pasted as the subtitle became "?ód? ?ó?? ?" without a word; typed, a
// box naming "EditTitle2" and the codes "U+0141" came at the first key and took the
// keys typed after it; then a box at Tab took "Müller" typed on into the client field
// and closed on its blank. Every key reaches the fields; leaving one says once, in the
// status line with a beep, naming the field as labelled and the characters as typed
// (a capital Ł as "Ł"), what the project file cannot keep, and the field shows what it
// keeps. A joint's name likewise, and one past the 80 characters its table keeps says
// so.
TEST(FrmProject, CharactersAndLengthTheFilesCannotKeepAreSaidOnce)
{
    Desk desk;
    desk.project("Hall", {"J1"});
    Project().SetName("Hall");
    TFrmProject w;
    w.show();
    QTreeWidgetItem* hall = w.ProjectItem("Hall");
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall));
    QTest::keyClick(w.TreeView, Qt::Key_Right);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));
    ASSERT_TRUE(w.EditTitle2->isVisible());
    // Typed key by key where the focus stands, as a keyboard of another layout gives
    // the letters.
    const auto type = [](const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    w.EditTitle2->setFocus(Qt::TabFocusReason);
    type(QString::fromUtf8("\u0141\u00f3d\u017a \u017b\u00f3\u0142\u0107"));
    QApplication::clipboard()->setText(QString::fromUtf8(" \u2713"));
    QTest::keySequence(w.EditTitle2, QKeySequence::Paste);
    QTest::keyClicks(w.EditTitle2, QStringLiteral(" Hala"));
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
    EXPECT_EQ(w.EditTitle2->text(), QString::fromUtf8("\u0141\u00f3d\u017a \u017b\u00f3\u0142\u0107 \u2713 Hala"));
    // Tab and the client typed at once: no key is taken by what is said.
    QTest::keyClick(w.EditTitle2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.EditClient);
    type(QString::fromUtf8("M\u00fcller GmbH"));
    EXPECT_EQ(w.EditClient->text(), QString::fromUtf8("M\u00fcller GmbH"));
    EXPECT_EQ(Project().Client(), "M\xfcller GmbH");
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
    const std::string said = w.StatusBar->currentMessage().toStdString();
    const std::string subtitle =
        w.LbSubTitle->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed().toStdString();
    EXPECT_NE(said.find(subtitle + ":"), std::string::npos) << said;
    EXPECT_NE(said.find("\u0141, \u017a, \u017b, \u0142, \u0107, \u2713 cannot be kept"), std::string::npos) << said;
    EXPECT_EQ(said.find("U+"), std::string::npos) << said;
    EXPECT_EQ(said.find("EditTitle2"), std::string::npos) << said;
    EXPECT_EQ(Project().Title2(), "?\xf3" "d? ?\xf3?? ? Hala");
    EXPECT_EQ(w.EditTitle2->text(), QString::fromUtf8("?\u00f3d? ?\u00f3?? ? Hala"));

    // The joint's name likewise; past 80 characters it is cut with a word.
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)));
    QTest::keyClick(w.TreeView, Qt::Key_Right);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)->child(0)));
    ASSERT_TRUE(w.DBEditJointName->isVisible());
    EXPECT_EQ(w.StatusBar->currentMessage().toStdString().find("cannot be kept"), std::string::npos)
        << "said of the subtitle, not of the joint";
    w.DBEditJointName->setFocus(Qt::TabFocusReason);
    w.DBEditJointName->selectAll();
    type(QString::fromUtf8("Rahmen \u2713"));
    QTest::keyClick(w.DBEditJointName, Qt::Key_Return);
    EXPECT_NE(w.StatusBar->currentMessage().toStdString().find("\u2713 cannot be kept"), std::string::npos)
        << w.StatusBar->currentMessage().toStdString();
    EXPECT_EQ(w.DBEditJointName->text(), "Rahmen ?");
    // Mended, the name no longer stands in the status line as one that cannot be kept.
    w.DBEditJointName->selectAll();
    QTest::keyClicks(w.DBEditJointName, QStringLiteral("Rahmen 1"));
    QTest::keyClick(w.DBEditJointName, Qt::Key_Return);
    EXPECT_EQ(w.StatusBar->currentMessage().toStdString().find("cannot be kept"), std::string::npos)
        << w.StatusBar->currentMessage().toStdString();

    const QString longName = QString(78, QLatin1Char('x')) + QStringLiteral("yz end");
    w.DBEditJointName->selectAll();
    QTest::keyClicks(w.DBEditJointName, longName);
    EXPECT_EQ(w.DBEditJointName->text(), longName) << "every key typed reaches the field";
    QTest::keyClick(w.DBEditJointName, Qt::Key_Tab);
    EXPECT_NE(w.StatusBar->currentMessage().toStdString().find("at most 80 characters; the 4 after them"),
              std::string::npos)
        << w.StatusBar->currentMessage().toStdString();
    EXPECT_EQ(w.DBEditJointName->text(), longName.left(80));
    ASSERT_TRUE(DM().Joint.MoveTo(1));
    EXPECT_EQ(DM().Joint.FieldByName("Joint_Nam").AsString(), longName.left(80).toStdString());
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.last();
}

// The save question of "Brücke Große Straße Ö" read "…/BrÃ¼cke GroÃŸe StraÃŸe Ã–.zpf
// speichern?": the path as the file system spells it (UTF-8) shown as the program's
// code page. It names the file as the folder names it.
TEST(FrmProject, SaveQuestionNamesTheFileAsTheFolderDoes)
{
    Desk desk;
    const std::string name = "Br\xFC" "cke Gro\xDF" "e Stra\xDF" "e \xD6";
    ASSERT_TRUE(CreateProjectFile(desk.dir(), name));
    ASSERT_TRUE(std::filesystem::exists(desk.dir() + "Br\xC3\xBC" "cke Gro\xC3\x9F" "e Stra\xC3\x9F" "e \xC3\x96.zpf"));
    {
        TFrmProject w;
        w.show();
        QTreeWidgetItem* item = w.ProjectItem(name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, item));
        ASSERT_EQ(Project().Name(), name);
        w.EditTitle2->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.EditTitle2, QStringLiteral("Ramp"));
        ASSERT_TRUE(Project().Modified());
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    ASSERT_FALSE(desk.messages.shown.empty());
    const std::string& said = desk.messages.last();
    EXPECT_NE(said.find(zub::PathAsText(desk.dir()) + name + ".zpf"), std::string::npos) << said;
    EXPECT_EQ(said.find("\xC3"), std::string::npos) << said;
}

// Refusals that said nothing: a cleared joint ID came back without a word, letters
// typed into a partial factor were dropped, an empty factor was taken as 0 and a
// factor of 0 was kept. Each is refused with a message naming the field and what was
// refused; the project and the joint keep their values.
TEST(FrmProject, RefusedIdsAndFactorsSaySo)
{
    Desk desk;
    desk.project("Hall", {"K1"});
    desk.work.write("Hall.zpf", ProjectFileHeader() +
                                    "\n[Project]\nDesignCode=1\n[CalcMod]\nGammaM0=1.05\n"
                                    "GammaM1=1.1\nGammaM2=1.25\nGammaMb=1.3\nGammaMw=1.35\n");
    Project().SetName("Hall");
    TFrmProject w;
    w.show();
    QTreeWidgetItem* hall = w.ProjectItem("Hall");
    ASSERT_NE(hall, nullptr);
    hall->setExpanded(true);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));
    ASSERT_TRUE(w.GBoxProjectData->isVisible());
    const double before[] = {Project().GammaM0(), Project().GammaM2(), Project().GammaMb()};
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* named;
    } factors[] = {{w.EditGmb, "", "γMb: "}, {w.EditGm2, "0", "γM2: "}};
    // Each field named as its label shows it (γM2, not "gamma_M2").
    for (const auto& f : factors) {
        desk.messages.shown.clear();
        ASSERT_TRUE(userinput::Type(f.edit, QString::fromLatin1(f.typed), /*leaveWithTab=*/false));
        ASSERT_EQ(desk.messages.shown.size(), 1u) << f.named << " '" << f.typed << "' refused without a word";
        const QString message = desk.messages.shown[0].utf8 ? QString::fromStdString(desk.messages.shown[0].message)
                                                            : FromWin1252(desk.messages.shown[0].message);
        EXPECT_TRUE(message.contains(QString::fromUtf8(f.named))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1("'") + QString::fromLatin1(f.typed) + "'"))
            << message.toStdString();
    }
    EXPECT_EQ(Project().GammaM2(), before[1]);
    EXPECT_EQ(Project().GammaMb(), before[2]);
    // A key no number holds is not taken, and the status line says so.
    w.EditGm0->setFocus();
    w.EditGm0->selectAll();
    QTest::keyClicks(w.EditGm0, "x");
    EXPECT_EQ(Project().GammaM0(), before[0]);
    EXPECT_TRUE(w.StatusBar->currentMessage().contains(QString::fromUtf8("γM0: ")) &&
                w.StatusBar->currentMessage().contains("'x'"))
        << w.StatusBar->currentMessage().toStdString();
    // Said of this page only: another node chosen, the status line says the tree's.
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall));
    EXPECT_FALSE(w.StatusBar->currentMessage().contains("'x'")) << w.StatusBar->currentMessage().toStdString();
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));

    // The joint's ID cleared: refused, naming the field; the ID stays.
    w.JointsItem(hall)->setExpanded(true);
    ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)->child(0)));
    ASSERT_TRUE(w.GBoxJointData->isVisible());
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::Type(w.EdJointID, QString(), /*leaveWithTab=*/false));
    EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"K1"});
    EXPECT_EQ(w.EdJointID->text(), "K1");
    ASSERT_EQ(desk.messages.shown.size(), 1u) << "the cleared ID came back without a word";
    const QString field = w.LbJointID->text().remove(QLatin1Char(':')).remove(QLatin1Char('&'));
    EXPECT_TRUE(FromWin1252(desk.messages.shown[0].message).contains(field)) << desk.messages.shown[0].message;
}

// On a German screen a new joint was named "New joint" and a project's date read
// "15 Dec 2026": both are German now.
TEST(FrmProject, GermanScreenNamesAndDatesInGerman)
{
    Desk desk;
    ApplyScreenLanguage(AppDir + "DE.PLF");
    desk.project("Hall", {});
    Project().SetName("Hall");
    {
        TFrmProject w;
        w.show();
        QTreeWidgetItem* hall = w.ProjectItem("Hall");
        ASSERT_NE(hall, nullptr);
        hall->setExpanded(true);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));
        // One form a language, the year whole ("15.12.26" beside "13.12.2026" before).
        EXPECT_EQ(w.EditDate->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)));
        ASSERT_TRUE(userinput::Click(w.BtnNewJoint1));
        EXPECT_EQ(desk.ids("Hall"), std::vector<std::string>{"Neuer Anschluss"});
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// "Neuer Anschluss" had no letter. On each page of the project manager every letter
// is its own, in English and in German, and the new joint's button has one.
TEST(FrmProject, LettersOfItsOwnOnEachPage)
{
    Desk desk;
    desk.project("Hall", {"K1"});
    Project().SetName("Hall");
    for (const char* language : {"UK", "DE"}) {
        ApplyScreenLanguage(AppDir + language + ".PLF");
        TFrmProject w;
        w.show();
        QTreeWidgetItem* hall = w.ProjectItem("Hall");
        ASSERT_NE(hall, nullptr);
        hall->setExpanded(true);
        w.JointsItem(hall)->setExpanded(true);
        for (QTreeWidgetItem* node : {hall, hall->child(0), w.JointsItem(hall), w.JointsItem(hall)->child(0)}) {
            ASSERT_TRUE(userinput::ClickItem(w.TreeView, node));
            for (const std::string& twice : keywalk::LettersTwice(&w))
                ADD_FAILURE() << language << ", " << node->text(0).toStdString() << ": " << twice;
        }
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.JointsItem(hall)));
        EXPECT_FALSE(keywalk::Letter(w.BtnNewJoint1->text()).isNull()) << language;
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// A subtitle typed, the window closed and "No" answered to saving it: the project in
// memory kept the typed subtitle, the window opened again showed it (and the status line
// still spoke of it), and the next save (OK, or a move in the tree) stored what the
// engineer had declined. "No" leaves the project as its file holds it.
TEST(FrmProject, NoToSavingLeavesTheProjectAsStored)
{
    Desk desk;
    desk.project("Hall", {"J1"});
    Project().SetName("Hall");
    const std::string file = desk.dir() + "Hall.zpf";
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string stored = bytes();
    const std::string subtitle = Project().Title2();
    TFrmProject w;
    for (const char* leaveBy : {"Escape", "Cancel"}) {
        SCOPED_TRACE(leaveBy);
        w.show();
        QTreeWidgetItem* hall = w.ProjectItem("Hall");
        ASSERT_NE(hall, nullptr);
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, hall->child(0)));
        // Typed at the end of the subtitle, key by key, as a Polish keyboard gives them.
        ASSERT_TRUE(userinput::Reachable(w.EditTitle2));
        QTest::mouseClick(w.EditTitle2, Qt::LeftButton);
        QTest::keyClick(w.EditTitle2, Qt::Key_End);
        for (const QChar c : QString::fromUtf8(" \u0141\u00f3d\u017a"))
            QTest::sendKeyEvent(QTest::Click, w.EditTitle2, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(w.EditTitle2, Qt::Key_Tab);
        ASSERT_FALSE(w.StatusBar->currentMessage().isEmpty());
        ASSERT_TRUE(Project().Modified());
        desk.messages.answer = mrNo;
        const std::size_t before = desk.messages.shown.size();
        if (std::string(leaveBy) == "Escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            ASSERT_TRUE(userinput::Click(w.BtnCancel));
        QApplication::processEvents();
        ASSERT_FALSE(w.isVisible());
        ASSERT_EQ(desk.messages.shown.size(), before + 1) << "the save question";
        desk.messages.answer = -1;
        EXPECT_EQ(bytes(), stored);
        EXPECT_EQ(Project().Title2(), subtitle);
        EXPECT_FALSE(Project().Modified());

        // Open again: the stored subtitle, no word of the declined one; OK stores nothing.
        w.show();
        QApplication::processEvents();
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, w.ProjectItem("Hall")->child(0)));
        EXPECT_EQ(w.EditTitle2->text().toStdString(), subtitle);
        EXPECT_EQ(w.StatusBar->currentMessage().toStdString().find("cannot be kept"), std::string::npos)
            << w.StatusBar->currentMessage().toStdString();
        ASSERT_TRUE(userinput::Click(w.BtnOK));
        QApplication::processEvents();
        EXPECT_EQ(bytes(), stored);
        EXPECT_EQ(desk.messages.shown.size(), before + 1) << desk.messages.last();
    }
}

namespace {

// Another program on the same project (the test's own connection to its joint table)
// changes or deletes records while the project manager shows joint J2: deleting,
// renaming or moving J2 then acts on J2 only as it was read; a change made meanwhile is
// said, naming the joint and the value, and nothing is done; a joint gone is said; a
// joint deleted before J2 moves J2's place in the table, and J2, not its neighbour, goes.
TEST(FrmProject, DeleteRenameAndMoveActOnlyOnTheJointAsRead)
{
    enum class Command { Delete, Rename, Move };
    const struct {
        const char* name;
        const char* elsewhere;  // what the other program does
        Command command;
        std::vector<std::string> ids;  // of project A afterwards
        std::vector<std::string> moved;  // of project B afterwards
        const char* said;  // in the message, none when empty
    } cases[] = {
        {"changed, delete", "change J2", Command::Delete, {"J1", "J2", "J3"}, {}, "Bracing: none when read, 2 in the table now"},
        {"changed, rename", "change J2", Command::Rename, {"J1", "J2", "J3"}, {}, "Bracing: none when read, 2 in the table now"},
        {"changed, move", "change J2", Command::Move, {"J1", "J2", "J3"}, {}, "Bracing: none when read, 2 in the table now"},
        {"deleted, delete", "delete J2", Command::Delete, {"J1", "J3"}, {}, "was deleted"},
        {"one before deleted, delete", "delete J1", Command::Delete, {"J3"}, {}, ""},
        {"one before deleted, move", "delete J1", Command::Move, {"J3"}, {"J2"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.project("A", {"J1", "J2", "J3"});
        desk.project("B", {});
        TFrmProject w;
        w.show();
        ASSERT_TRUE(userinput::ClickItem(w.TreeView, shownJoint(w, "A", "J2")));
        {
            TTable other;
            other.SetFileName(JointTablePath(desk.dir(), "A"));
            other.Open();
            const std::string elsewhere = c.elsewhere;
            ASSERT_TRUE(other.Locate("Joint_ID", elsewhere.substr(elsewhere.size() - 2)));
            if (elsewhere.starts_with("delete")) {
                other.Delete();
            } else {
                other.Edit();
                other.FieldByName("Braced").SetAsInteger(2);
                other.Post();
            }
        }
        desk.messages.shown.clear();
        desk.messages.answer = mrYes;
        bool okOpen = false;
        switch (c.command) {
            case Command::Delete: ASSERT_TRUE(userinput::Click(w.BtnDeleteJoint)); break;
            case Command::Rename: QTest::keyClick(w.DBEditJointName, Qt::Key_R); break;
            case Command::Move:
                copyOrMove(w, w.BtnMoveJoint, "B", "J2", &okOpen);
                EXPECT_TRUE(okOpen);
                break;
        }
        EXPECT_EQ(desk.ids("A"), c.ids);
        EXPECT_EQ(desk.ids("B"), c.moved);
        if (*c.said) {
            ASSERT_FALSE(desk.messages.shown.empty());
            const std::string& message = desk.messages.shown.back().message;
            EXPECT_NE(message.find("J2"), std::string::npos) << message;
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
        TTable look;
        look.SetFileName(JointTablePath(desk.dir(), "A"));
        look.Open();
        if (look.Locate("Joint_ID", "J2")) {
            EXPECT_EQ(look.FieldByName("Joint_Nam").AsString(), "");
        }
    }
}

/// The joints the list of `w` shows under project `project`, as captioned.
std::vector<std::string> listed(TFrmProject& w, const std::string& project)
{
    std::vector<std::string> ids;
    QTreeWidgetItem* joints = w.JointsItem(w.ProjectItem(project));
    for (int i = 0; joints && i < joints->childCount(); ++i)
        ids.push_back(joints->child(i)->text(0).toStdString());
    return ids;
}

/// Gives each joint of project `name` the name "name of <ID>", as another engineer named
/// them: what a joint's record holds tells the joint copied from the next one.
void nameJoints(Desk& desk, const std::string& name)
{
    TTable t;
    t.SetFileName(JointTablePath(desk.dir(), name));
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName("Joint_Nam").SetAsString("name of " + t.FieldByName("Joint_ID").AsString());
        t.Post();
    }
}

// Two engineers, each with the project manager open on one project: what one renames,
// moves or deletes changes the order of the other's list. The other's list follows the
// table, says so and takes no click onto a joint other than the one clicked; every
// action acts on the joint its row and dialog name, by its record, or refuses naming why.
TEST(FrmProject, TwoProjectManagersActOnlyOnTheJointsTheyName)
{
    Desk desk;
    desk.project("A", {"W1", "F1", "H1", "C1", "P1", "E1"});
    nameJoints(desk, "A");
    TFrmProject a, b;
    a.show();
    b.show();
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "C1")));
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "W1")));
    bool okOpen = false;

    // B renames W1 to W9 through its move dialog: W9 goes to the end of the table.
    copyOrMove(b, b.BtnMoveJoint, "A", "W9", &okOpen);
    ASSERT_TRUE(okOpen);
    const std::vector<std::string> afterMove{"F1", "H1", "C1", "P1", "E1", "W9"};
    ASSERT_EQ(desk.ids("A"), afterMove);

    // A clicks F1 of its list as read: H1 stands there now. The list is read again and
    // says so; the click is not taken, the choice stays on C1.
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "F1")));
    EXPECT_EQ(listed(a, "A"), afterMove);
    EXPECT_NE(a.StatusBar->currentMessage().indexOf("changed by another program"), -1)
        << a.StatusBar->currentMessage().toStdString();
    EXPECT_EQ(a.TreeView->currentItem()->text(0), "C1");
    EXPECT_EQ(a.EdJointID->text(), "C1");
    // Clicked again, F1 is F1; its move dialog names it, and F1 is renamed.
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "F1")));
    EXPECT_EQ(a.EdJointID->text(), "F1");
    EXPECT_EQ(a.DBEditJointName->text(), "name of F1");
    QString title;
    userinput::WhenInFront<TFrmCopyJoint>([&title](TFrmCopyJoint& d) {
        title = d.GBox->title();
        userinput::Type(d.EditJointNewName, "F8");
        userinput::Click(d.BtnOK);
    });
    ASSERT_TRUE(userinput::Click(a.BtnMoveJoint));
    EXPECT_NE(title.indexOf("F1"), -1) << title.toStdString();
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"H1", "C1", "P1", "E1", "W9", "F8"}));

    // A chose C1, the joint after H1; B deletes H1. A's move dialog names C1 and moves C1.
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "C1")));
    desk.messages.answer = mrYes;
    // B's list, read before A's move, is read again at its first click, which is not
    // taken (C1 stands where H1 stood); the second chooses H1.
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "H1")));
    EXPECT_EQ(listed(b, "A"), desk.ids("A"));
    EXPECT_EQ(b.EdJointID->text(), "W9");
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "H1")));
    EXPECT_EQ(b.EdJointID->text(), "H1");
    ASSERT_TRUE(userinput::Click(b.BtnDeleteJoint));
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"C1", "P1", "E1", "W9", "F8"}));
    userinput::WhenInFront<TFrmCopyJoint>([&title](TFrmCopyJoint& d) {
        title = d.GBox->title();
        userinput::Type(d.EditJointNewName, "C8");
        userinput::Click(d.BtnOK);
    });
    ASSERT_TRUE(userinput::Click(a.BtnMoveJoint));
    EXPECT_NE(title.indexOf("C1"), -1) << title.toStdString();
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"P1", "E1", "W9", "F8", "C8"}));

    // B chose P1; A renames P1 to P7 in its ID field. B's Delete names the joint as the
    // list shows it now and refuses, naming what changed: nothing is deleted.
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "P1")));  // read again
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "P1")));
    EXPECT_EQ(b.EdJointID->text(), "P1");
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "P1")));
    ASSERT_TRUE(userinput::Type(a.EdJointID, "P7", /*leaveWithTab=*/false));
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"P7", "E1", "W9", "F8", "C8"}));
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::Click(b.BtnDeleteJoint));
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"P7", "E1", "W9", "F8", "C8"}));
    ASSERT_EQ(desk.messages.shown.size(), 2u);
    EXPECT_NE(desk.messages.shown[0].message.find("P7"), std::string::npos) << desk.messages.shown[0].message;
    EXPECT_NE(desk.messages.shown[1].message.find("P1 when read, P7 in the table now"), std::string::npos)
        << desk.messages.shown[1].message;

    // B chose E1 and copies it, after A deleted the joint before it (P7): the copy is of E1.
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "E1")));
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "P7")));
    ASSERT_TRUE(userinput::Click(a.BtnDeleteJoint));
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"E1", "W9", "F8", "C8"}));
    copyOrMove(b, b.BtnCopyJoint, "A", "E2", &okOpen);
    ASSERT_TRUE(okOpen);
    ASSERT_EQ(desk.ids("A"), (std::vector<std::string>{"E1", "W9", "F8", "C8", "E2"}));
    {
        TTable t;
        t.SetFileName(JointTablePath(desk.dir(), "A"));
        t.Open();
        ASSERT_TRUE(t.Locate("Joint_ID", "E2"));
        EXPECT_EQ(t.FieldByName("Joint_Nam").AsString(), "name of E1");
    }

    // A chose W9; B deletes it. A's Export and Delete say it is gone, write nothing and
    // delete nothing.
    ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", "W9")));
    ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", "W9")));
    ASSERT_TRUE(userinput::Click(b.BtnDeleteJoint));
    bool fileAsked = false;
    a.AskExportFile = [&](const QString&) {
        fileAsked = true;
        return QString::fromStdString(desk.dir() + "W9.dat");
    };
    desk.messages.shown.clear();
    ASSERT_TRUE(userinput::Click(a.BtnExportJoint));
    EXPECT_FALSE(fileAsked);
    EXPECT_FALSE(fs::exists(desk.dir() + "W9.dat"));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.shown[0].message.find("W9 was deleted"), std::string::npos)
        << desk.messages.shown[0].message;
    EXPECT_EQ(listed(a, "A"), (std::vector<std::string>{"E1", "F8", "C8", "E2"}));
    EXPECT_NE(a.TreeView->currentItem()->text(0), "W9");
    EXPECT_EQ(desk.ids("A"), (std::vector<std::string>{"E1", "F8", "C8", "E2"}));
}

// A joint another program deleted since the list was read is neither opened (Edit) nor
// taken (OK): said, naming it, and the window stays open on the list as it is now.
TEST(FrmProject, AJointDeletedElsewhereIsNeitherOpenedNorTaken)
{
    Desk desk;
    desk.project("A", {"J1", "J2", "J3"});
    TFrmProject a, b;
    a.show();
    b.show();
    desk.messages.answer = mrYes;
    const struct {
        QPushButton* command;
        const char* joint;
    } cases[] = {{a.BtnEditJoint, "J2"}, {a.BtnOK, "J3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint);
        ASSERT_TRUE(userinput::ClickItem(a.TreeView, shownJoint(a, "A", c.joint)));
        ASSERT_TRUE(userinput::ClickItem(b.TreeView, shownJoint(b, "A", c.joint)));
        ASSERT_TRUE(userinput::Click(b.BtnDeleteJoint));
        desk.messages.shown.clear();
        ASSERT_TRUE(userinput::Click(c.command));
        EXPECT_TRUE(a.isVisible());
        ASSERT_EQ(desk.messages.shown.size(), 1u);
        EXPECT_NE(desk.messages.shown[0].message.find(std::string(c.joint) + " was deleted"), std::string::npos)
            << desk.messages.shown[0].message;
        EXPECT_EQ(listed(a, "A"), desk.ids("A"));
        EXPECT_NE(Project().CurrentJoint(), c.joint);
    }
}

}  // namespace
