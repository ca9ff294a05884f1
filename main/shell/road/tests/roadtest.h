// What the start-up tests share: the user's folders and a working directory in a
// temporary folder, the program's globals restored afterwards, and modal windows
// answered as they show.
#pragma once

#include "main/shell/mainwin/tests/mainwintest.h"

#include "ui/globals.h"
#include "calcio/calclibraries.h"
#include "calcio/interfacewriter.h"
#include "shell/projman/frmproject.h"
#include "shell/projman/projectops.h"
#include "userinput.h"

#include "jointsamples.h"

#include "common/calclibs.h"
#include "common/files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace roadtest {

/// The bytes of a file (empty when it cannot be read).
inline std::string fileBytes(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return bytes;
}

/// The simple library's own calculation of the data file `dataFile`, in a folder of its
/// own: `read(folder)` of what it left there; the reason where the libraries cannot be
/// loaded.
inline std::string simpleLibraryOn(const std::string& dataFile,
                                   const std::function<std::string(const std::string& folder)>& read)
{
    std::string error;
    if (!LoadCalculationLibraries(AppDir, error))
        return error;
    shelltest::TempFolder work;
    work.write("Input.dat", fileBytes(dataFile));
    SimpleLib().calcJoint(AppDir, work.dir(), work.file("Input.dat"));
    return read(work.dir());
}

/// `text` with the first `from` replaced by `to` (the test fails where `from` is missing).
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct Environment : mainwintest::Environment {
    std::string work;  //!< the working directory, ending with "/"

    Environment()
    {
        work = home.dir() + "work/";
        std::filesystem::create_directories(work);
    }
    ~Environment()
    {
        DM().Joint.Close();
        Project().SetName("");
        ProgramTitle = ApplicationTitle = "Zub";
        CallerName.clear();
        CallerFile.clear();
        InterfaceFileName = "Input.dat";
        DevelopmentMode = ResearchMode = false;
    }
    /// Settings of a program that has run before: English, the working directory and
    /// the project and joint to open.
    void settings(const std::string& project = "", const std::string& joint = "") const
    {
        writeSettings("[Program]\nProgramLanguage=UK\nOutputLanguage=UK\nWorkDirectory=" + work +
                      "\nProject=" + project + "\nJoint=" + joint + "\n");
    }
    /// The texts of the message boxes shown so far.
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const TMessageDialog& m : messages)
            texts.push_back(m.message);
        return texts;
    }
};

/// Makes project "Road" in the working directory and adds joint "K1" to it, as the
/// project manager adds one; the example end-plate joint stands for what the engineer
/// chose on the form's first pages. The joint becomes the current one.
inline bool AddRoadProject(TJointData& current)
{
    if (!CreateNewProject(Project(), WorkDir, "Road").empty() ||
        !PrepareJointTable(WorkDir, "Road").empty())
        return false;
    TTable& table = DM().Joint;
    table.SetFileName(WorkDir + "Road.zdf");
    table.Open();
    AppendNewJoint(table, "K1");
    TJointData chosen;
    calciotest::exampleEndPlateJoint(chosen);
    chosen.Joint_ID = "K1";
    chosen.Braced = 1;
    // Room for the wrench beside the column web.
    chosen.ep->SetB(240.0);
    jointsamples::bolts(*chosen.ep->Bolts, "M20", "10.9", 3, {50, 100, 90}, 2, {50, 140, 50});
    table.Edit();
    chosen.SaveToTable(table);
    chosen.SaveInputColumns(table);
    table.Post();
    Project().SetCurrentJoint("K1");
    LoadJointFromTable(table, current);
    return true;
}

/// The main window placed as the tests on a display photograph it (at the top left,
/// 1000 x 700) and shown; false where the window system never exposed it.
inline bool ShowOnDisplay(QWidget& main)
{
    main.move(0, 0);
    main.resize(1000, 700);
    main.show();
    return QTest::qWaitForWindowExposed(&main);
}

/// In the project manager `w`: the joint `id` of project `project` chosen in the tree,
/// then Edit..., as the engineer opens a joint in the form from there.
inline void EditInManager(QWidget* w, const std::string& project, const QString& id)
{
    auto* pm = dynamic_cast<TFrmProject*>(w);
    ASSERT_NE(pm, nullptr) << typeid(*w).name();
    QTreeWidgetItem* projectNode = pm->ProjectItem(project);
    ASSERT_NE(projectNode, nullptr) << project;
    projectNode->setExpanded(true);
    QTreeWidgetItem* joints = pm->JointsItem(projectNode);
    ASSERT_NE(joints, nullptr);
    joints->setExpanded(true);
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < joints->childCount(); ++i)
        if (joints->child(i)->text(0) == id)
            node = joints->child(i);
    ASSERT_NE(node, nullptr) << id.toStdString();
    ASSERT_TRUE(userinput::ClickItem(pm->TreeView, node));
    userinput::Click(pm->BtnEditJoint);
}

/// Answers the modal windows of a test as they show, one action each in order, and
/// notes the class of every one it saw; a modal window beyond the actions is closed
/// (and noted), and one that stays for ten seconds is hidden (and noted as stuck, a
/// failure), so no test waits on a window it did not expect.
class ModalAnswers {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalAnswers(std::deque<Action> actions = {}) : actions_(std::move(actions))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    const std::vector<std::string>& Seen() const { return seen_; }
    /// True when a window of a class whose name holds `name` was seen.
    bool Saw(const std::string& name) const
    {
        for (const std::string& s : seen_)
            if (s.find(name) != std::string::npos)
                return true;
        return false;
    }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w == last_.data()) {
            // A window that does not go (a refused close, a question answered "keep
            // editing") is hidden, so no test hangs, and fails the test: what the test
            // did left it on the screen, and ten seconds went on waiting for it.
            if (++stuck_ == 2000) {
                seen_.push_back(std::string("stuck ") + typeid(*w).name());
                ADD_FAILURE() << "A " << typeid(*w).name() << " stayed open ten seconds after its answer";
                w->hide();
            }
            return;
        }
        if (!w)
            return;
        last_ = w;
        stuck_ = 0;
        seen_.push_back(typeid(*w).name());  // holds the class name
        if (actions_.empty()) {
            w->close();
            return;
        }
        // Acted on after this call, so a window the action opens in turn (a nested
        // modal loop) still finds this timer free to answer it.
        QTimer::singleShot(0, w, [act = std::move(actions_.front()), w] { act(w); });
        actions_.pop_front();
    }

    QTimer timer_;
    std::deque<Action> actions_;
    std::vector<std::string> seen_;
    QPointer<QWidget> last_;
    int stuck_ = 0;
};

}  // namespace roadtest
