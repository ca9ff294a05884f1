// What the tests of leaving the input form through the main window share: a project
// joint table in a scratch working folder, the program's tables and calculation
// libraries, the main window on the joint, and the modal windows answered as they come.
#pragma once

#include "shell/mainwin/frmmain.h"
#include "shell/mainwin/inputroad.h"

#include "shell/checks/frmchkdata.h"
#include "shell/input/frminput1.h"
#include "calcio/windows/frmprotocol.h"
#include "ui/globals.h"
#include "mainwintest.h"

#include "drawing/drawslots.h"
#include "jointcompare.h"
#include "model/plate.h"
#include "calcio/protocolconvert.h"
#include "ui/qonchoices.h"
#include "model/redrawswitch.h"
#include "calcio/curvestore.h"
#include "calcio/resultreader.h"

#include "common/files.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace inputroadtest {

inline std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A data file without the line that says when it was written.
inline std::string dataFileText(const std::string& path)
{
    std::istringstream in(fileText(path));
    std::string text, line;
    while (std::getline(in, line))
        if (line.find("Version") == std::string::npos)
            text += line + "\n";
    return text;
}

/// Answers the modal windows that come up while the form is shown: the form runs its
/// script step by step (each time it is the window in front again), the check window
/// gets the answer asked for, the protocol window is read and closed.
class ModalDriver : public QObject {
public:
    std::deque<std::function<void(TFrmInput1&)>> formSteps;
    /// Answers the check window: go on despite warnings by default.
    void (*checkAnswer)(TFrmChkData&) = [](TFrmChkData& w) { w.BtnIgnore->click(); };
    std::vector<std::string> seen;  //!< "check", "protocol", in order
    std::vector<std::string> reports;  //!< the check report of each check window
    int protocolLevel = 0;
    QString protocolText;
    bool ranOut = false;  //!< the form came up again with no step left (it was cancelled)
    /// Windows the test answers itself: left alone here.
    std::function<bool(const QWidget&)> answeredByTest;

    ModalDriver()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

private:
    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (busy_ || !w || !w->isVisible())
            return;
        // Handled from a timer of its own: the windows opened on the way run their own
        // loops, in which this driver has to go on answering.
        busy_ = true;
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] {
            busy_ = false;
            if (w && w->isVisible())
                handle(*w);
        });
    }
    void handle(QWidget& w)
    {
        if (answeredByTest && answeredByTest(w))
            return;
        if (auto* form = dynamic_cast<TFrmInput1*>(&w)) {
            // A step runs to its end first: the form is in front again while its close
            // query still runs (between the check and the calculation).
            if (inStep_)
                return;
            inStep_ = true;
            const struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{inStep_};
            if (formSteps.empty()) {
                ranOut = true;
                form->BtnCancel->click();
                return;
            }
            auto step = std::move(formSteps.front());
            formSteps.pop_front();
            step(*form);
        } else if (auto* check = dynamic_cast<TFrmChkData*>(&w)) {
            seen.push_back("check");
            reports.push_back(fileText(zub::findFileNoCase(WorkDir, "chkdata.out")));
            checkAnswer(*check);
        } else if (auto* protocol = dynamic_cast<TFrmProtocol*>(&w)) {
            seen.push_back("protocol");
            protocolLevel = ProtoLevel;
            protocolText = protocol->MemoProtocol->toPlainText();
            protocol->close();
        } else {
            seen.push_back(w.objectName().toStdString());
            w.close();
        }
    }

    QTimer timer_;
    bool busy_ = false;
    bool inStep_ = false;
};

/// Every column of record `recNo` as text.
inline std::vector<std::string> recordOf(const std::string& path, int recNo)
{
    TTable t;
    t.SetFileName(path);
    t.Open();
    EXPECT_TRUE(t.MoveTo(recNo));
    std::vector<std::string> columns;
    for (int i = 0; i < t.FieldCount(); ++i)
        columns.push_back(t.Fields(i).FieldName() + "=" +
                          (t.Fields(i).IsNull() ? std::string("<null>") : t.Fields(i).AsString()));
    return columns;
}

/// A project's joint table in a scratch working folder holding one joint, the
/// program's tables and libraries open, and the main window on that joint.
class InputRoad : public ::testing::Test {
protected:
    mainwintest::Environment env;
    shelltest::TempFolder work;
    TJointData current, working;
    std::unique_ptr<TFrmMain> window;
    ModalDriver driver;

    TMessageSink previousSink;

    void SetUp() override
    {
        // Cancel in these tests means to discard the changes: the question asked before
        // they go is answered so; every other box with its default button.
        previousSink = SetMessageSink([this](const TMessageDialog& d) {
            env.messages.push_back(d);
            return d.message == LangText("MainInput", "DiscardChanges") ? mrYes : d.defaultResult;
        });
        driver.seen.clear();
        driver.reports.clear();
        driver.ranOut = false;
        driver.protocolLevel = 0;
        // Each case of a test starts in an empty working folder.
        std::filesystem::remove_all(work.path);
        std::filesystem::create_directories(work.path);
        WorkDir = work.dir();
        SetOutputLanguage("UK");
        std::string error;
        ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
        ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
        Project().SetDesignCode(1);
        // The factors of a project the program opened: nothing is calculated without.
        Project().SetGammaM0(1.1);
        Project().SetGammaM1(1.1);
        Project().SetGammaM2(1.25);
        Project().SetGammaMb(1.25);
        Project().SetGammaMw(1.25);
        CreateJointTable(work.path.string(), "P.zdf");
        JointTableName = "P.zdf";
        DM().Joint.SetFileName(work.file("P.zdf"));
        DM().Joint.Open();
    }
    void TearDown() override
    {
        SetMessageSink(previousSink);
        window.reset();
        // The drawings point at the fixture's joints, which end with this test.
        ElementListJoint = nullptr;
        DM().Joint.Close();
        JointTableName.clear();
        Project().SetCurrentJoint("<Joint not specified>");
        Project().SetDesignCode(0);
        InputCloseMode = 0;
        DrawingEnabled = true;
    }

    /// Stores `joint` as the table's only record and opens the main window on it.
    void Store(TJointData& joint, const std::function<void(TTable&)>& columns = {})
    {
        SaveJointToTable(DM().Joint, joint, /*append=*/true, columns);
        OpenLastRecord();
    }
    /// The table's last record the current joint, the main window opened on it.
    void OpenLastRecord()
    {
        TTable& table = DM().Joint;
        table.Last();
        LoadJointFromTable(table, current);
        Project().SetCurrentJoint(current.Joint_ID);
        window = std::make_unique<TFrmMain>();
        window->SetJoints(&current, &working);
        window->RefreshMainWindow();
    }
    void StoreMomentExample(int sign = 1)
    {
        TJointData joint;
        calciotest::exampleEndPlateJoint(joint);
        joint.MomentSign = sign;
        joint.Mb1neg = -120.0;
        joint.Vb1neg = 80.0;
        Adjust(joint);
        Store(joint);
    }

    /// The example's bolts spread so that a wrench fits beside the column web, and the
    /// frame braced: the input check finds nothing.
    static void Adjust(TJointData& j)
    {
        j.Braced = 1;
        jointsamples::bolts(*j.ep->Bolts, "M20", "10.9", 3, {50, 100, 90}, 2, {40, 120, 40});
    }
    /// Shows the form through the input button and runs `steps` in it.
    void Input(std::deque<std::function<void(TFrmInput1&)>> steps)
    {
        driver.formSteps = std::move(steps);
        ASSERT_TRUE(window->BtnInput->isEnabled());
        window->BtnInput->click();
        EXPECT_TRUE(driver.formSteps.empty()) << "the form closed before every step ran";
    }
    std::string record() const { return work.file("P.zdf"); }
};

/// A change typed into an edit that was not yet left.
inline void typeWithoutLeaving(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setModified(true);
}

}  // namespace inputroadtest
