// The current joint as the engineer follows it on the example project: the project
// manager's Edit opens the chosen joint in the input form, and whichever way the
// manager is left on a joint, every open view (title, drawing pane, result box, curve
// pane, the results and curves windows) shows the joint chosen there or nothing of
// another; left on no joint, the current joint stays as it was;
// names written by another program in UTF-8 keep their characters.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "calcio/windows/frmcurves.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmcopyjoint.h"
#include "shell/projman/frmeditproject.h"
#include "shell/projman/frmproject.h"
#include "calcio/windows/frmresults.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "userinput.h"

#include "drawing/drawslots.h"
#include "calcio/resultstate.h"
#include "model/datmodul.h"
#include "model/project.h"
#include "model/settingsfile.h"

#include "drawing/windows/frmjointdrw.h"
#include "model/wintext.h"
#include "model/mylib.h"
#include "common/files.h"

#include <filesystem>

#include <QApplication>
#include <QChartView>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

namespace {

/// The program started as the engineer starts it, on the settings' project and joint.
struct Desk {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;
    TFrmMain* main = nullptr;

    bool run(const std::string& project, const std::string& joint)
    {
        env.settings(project, joint);
        start = std::make_unique<TStartUp>(std::vector<std::string>{"/AGREE_DISCLAIMER"});
        if (!start->Run())
            return false;
        main = start->Main();
        main->show();
        return QTest::qWaitForWindowExposed(main);
    }
    ~Desk()
    {
        ViewSettings[0] = DefaultViewSettings();
        CurrentDrawSlot = 0;
    }
    QToolButton* toolButton(QAction* action) const
    {
        return qobject_cast<QToolButton*>(main->ToolBar->widgetForAction(action));
    }
    /// The project manager opened with F2's tool button; `inside` acts in it.
    void projectManager(std::deque<roadtest::ModalAnswers::Action> actions)
    {
        roadtest::ModalAnswers answers(std::move(actions));
        ASSERT_TRUE(userinput::Click(toolButton(main->DoProjectControl)));
        seen = answers.Seen();
    }
    std::vector<std::string> seen;
    /// The joint the input form opens on when Input... is clicked; the form is left with
    /// Cancel. Empty when no form showed.
    std::string jointOfTheForm()
    {
        std::string formJoint;
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            EXPECT_NE(form, nullptr) << typeid(*w).name();
            if (!form)
                return;
            formJoint = start->WorkingJoint().Joint_ID;
            userinput::Click(form->BtnCancel);
        }});
        EXPECT_TRUE(userinput::Click(main->BtnInput));
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        return formJoint;
    }
    bool saw(const std::string& name) const
    {
        for (const std::string& s : seen)
            if (s.find(name) != std::string::npos)
                return true;
        return false;
    }
};

TFrmProject& manager(QWidget* w)
{
    auto* pm = dynamic_cast<TFrmProject*>(w);
    EXPECT_NE(pm, nullptr) << typeid(*w).name();
    return *pm;
}

/// The joint node `id` of the open project's tree.
QTreeWidgetItem* jointNode(TFrmProject& pm, const QString& id)
{
    QTreeWidgetItem* joints = pm.JointsItem(pm.ProjectItem(Project().Name()));
    for (int i = 0; joints && i < joints->childCount(); ++i)
        if (joints->child(i)->text(0) == id)
            return joints->child(i);
    ADD_FAILURE() << "no joint node " << id.toStdString();
    return nullptr;
}

}  // namespace

// F2, a joint, then Edit... or a double click on the joint: the manager closes and the
// input form opens on that joint, which is the current joint afterwards.
TEST(CurrentJoint, EditOrDoubleClickInTheProjectManagerOpensTheForm)
{
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "Edit...");
        Desk desk;
        ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
        ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
        const QString id = doubleClick ? "F1" : "W1";
        QString formJoint;
        desk.projectManager({[&](QWidget* w) {
                                 TFrmProject& pm = manager(w);
                                 ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, id), doubleClick));
                                 if (!doubleClick)
                                     userinput::Click(pm.BtnEditJoint);
                             },
                             [&](QWidget* w) {
                                 auto* form = dynamic_cast<TFrmInput1*>(w);
                                 ASSERT_NE(form, nullptr) << typeid(*w).name();
                                 formJoint = FromWin1252(desk.start->WorkingJoint().Joint_ID);
                                 userinput::Click(form->BtnCancel);
                             }});
        EXPECT_TRUE(desk.saw("TFrmInput1"));
        EXPECT_EQ(formJoint, id);
        EXPECT_EQ(FromWin1252(desk.start->CurrentJoint().Joint_ID), id);
        EXPECT_TRUE(desk.main->windowTitle().endsWith("[" + id + "]")) << desk.main->windowTitle().toStdString();
        EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
    }
}

// E1 calculated, its results in every view; the manager left with Enter on W1: the
// title, the drawing and the panes show W1 and no results of E1, the open
// results window is emptied and the curves window closed; the drawing keeps the view
// and texts the engineer chose.
TEST(CurrentJoint, EveryViewFollowsTheJointChosenInTheProjectManager)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
    }
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_NE(main.PBoxCurves->findChild<QChartView*>(), nullptr);
    ASSERT_TRUE(userinput::Click(main.BtnResults));
    TFrmResults* results = main.findChild<TFrmResults*>();
    ASSERT_NE(results, nullptr);
    ASSERT_FALSE(results->TXView->toPlainText().isEmpty());
    ASSERT_TRUE(main.MphiCurve1->isEnabled());
    main.MphiCurve1->trigger();
    ASSERT_TRUE(FrmCurves() && FrmCurves()->isVisible());
    // The section view with its texts, from the tool bar and the drawing's popup.
    ASSERT_TRUE(userinput::Click(desk.toolButton(main.DoView2)));
    main.FrmJointDrw->ShowPopup(0, QPoint());
    main.FrmJointDrw->PmText->trigger();
    ASSERT_TRUE(ViewSettings[0].Texts);

    desk.projectManager({[](QWidget* w) {
        TFrmProject& pm = manager(w);
        ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, "W1")));
        QTest::keyClick(pm.TreeView, Qt::Key_Return);
    }});
    EXPECT_EQ(Project().CurrentJoint(), "W1");
    EXPECT_TRUE(main.windowTitle().endsWith("[W1]")) << main.windowTitle().toStdString();
    EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, "W1");
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_EQ(main.PBoxCurves->findChild<QChartView*>(), nullptr);
    EXPECT_LE(main.PBoxResult->width(), 10);
    EXPECT_TRUE(results->TXView->toPlainText().isEmpty());
    EXPECT_FALSE(results->Print1->isEnabled());
    EXPECT_FALSE(FrmCurves()->isVisible());
    EXPECT_FALSE(main.Results1->isEnabled());
    EXPECT_EQ(ViewSettings[0].ViewKind, 2);
    EXPECT_TRUE(ViewSettings[0].Texts);
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// E1 calculated; in the manager W1 chosen, then the project itself, and the manager
// left with Escape: E1 is the current joint as it was, with its results; the table
// stands on its record, so that Input... opens E1 and the sheet printed is E1's.
TEST(CurrentJoint, EscapeInTheProjectManagerLeavesTheCurrentJointAsItWas)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
    }
    ASSERT_TRUE(ResultsAvailable);
    desk.projectManager({[](QWidget* w) {
        TFrmProject& pm = manager(w);
        ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, "W1")));
        ASSERT_TRUE(userinput::ClickItem(pm.TreeView, pm.ProjectItem(Project().Name())));
        QTest::keyClick(pm.TreeView, Qt::Key_Escape);
    }});
    EXPECT_EQ(Project().Name(), ExampleProjectName);
    EXPECT_EQ(Project().CurrentJoint(), "E1");
    EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, "E1");
    EXPECT_TRUE(main.windowTitle().endsWith("[E1]")) << main.windowTitle().toStdString();
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(main.Results1->isEnabled());
    ASSERT_TRUE(DM().Joint.Active());
    EXPECT_EQ(DM().Joint.FieldByName("Joint_ID").AsString(), "E1");
    EXPECT_EQ(desk.jointOfTheForm(), "E1");
    // Shown again and left at once, the manager leaves E1 current too.
    desk.projectManager({[](QWidget* w) { QTest::keyClick(manager(w).TreeView, Qt::Key_Escape); }});
    EXPECT_EQ(Project().CurrentJoint(), "E1");
    EXPECT_TRUE(main.windowTitle().endsWith("[E1]")) << main.windowTitle().toStdString();
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// E1 calculated. In the manager the arrow keys go through the joints, each shown, and
// Escape leaves E1 the current joint with its results, the table on its record; Enter
// on a joint, or OK, makes the joint shown the current one. The manager opens on the
// current joint each time.
TEST(CurrentJoint, EscapeAfterArrowKeysKeepsTheJointAndEnterOrOkTakesTheShownOne)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
    }
    ASSERT_TRUE(ResultsAvailable);
    // The example's joints in table order: W1, E1, F1, H1, C1, P1.
    const struct {
        const char* name;
        Qt::Key arrow;
        int steps;
        const char* shown;
        const char* how;  //!< "Escape", "Enter" or "OK"
        const char* current;
    } rows[] = {
        {"up to W1, Escape", Qt::Key_Up, 1, "W1", "Escape", "E1"},
        {"down twice to H1, Escape", Qt::Key_Down, 2, "H1", "Escape", "E1"},
        {"down to F1, Enter", Qt::Key_Down, 1, "F1", "Enter", "F1"},
        {"down to H1, OK", Qt::Key_Down, 1, "H1", "OK", "H1"},
        {"down to P1, Escape", Qt::Key_Down, 2, "P1", "Escape", "H1"},
    };
    std::string previous = "E1";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString opened, shown;
        desk.projectManager({[&](QWidget* w) {
            TFrmProject& pm = manager(w);
            ASSERT_NE(pm.TreeView->currentItem(), nullptr);
            opened = pm.TreeView->currentItem()->text(0);
            pm.TreeView->setFocus();
            for (int i = 0; i < row.steps; ++i)
                QTest::keyClick(QApplication::focusWidget(), row.arrow);
            shown = pm.EdJointID->text();
            if (std::string(row.how) == "OK")
                userinput::Click(pm.BtnOK);
            else
                QTest::keyClick(QApplication::focusWidget(),
                                std::string(row.how) == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        }});
        EXPECT_EQ(opened.toStdString(), previous);
        EXPECT_EQ(shown.toStdString(), row.shown);
        EXPECT_EQ(Project().Name(), ExampleProjectName);
        EXPECT_EQ(Project().CurrentJoint(), row.current);
        EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, row.current);
        EXPECT_TRUE(main.windowTitle().endsWith(QString("[%1]").arg(row.current))) << main.windowTitle().toStdString();
        ASSERT_TRUE(DM().Joint.Active());
        EXPECT_EQ(DM().Joint.FieldByName("Joint_ID").AsString(), row.current);
        // E1's results stay while E1 stays.
        EXPECT_EQ(ResultsAvailable, std::string(row.current) == "E1");
        EXPECT_EQ(main.Results1->isEnabled(), std::string(row.current) == "E1");
        previous = row.current;
    }
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// The main window in its 3D view, its pane in drag mode: the manager's preview is
// flat, but leaving the manager (Escape, or OK on another joint) brings the main
// window back as it was, in 3D and drag mode, the zoom set in the preview kept.
TEST(CurrentJoint, TheProjectManagerLeavesTheMainWindowsViewAsItFoundIt)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    ASSERT_TRUE(userinput::Click(desk.toolButton(main.DoView3)));
    ViewSettings[0].Mouse2D = 0;
    for (const char* how : {"Escape", "OK"}) {
        SCOPED_TRACE(how);
        int previewKind = 0;
        desk.projectManager({[&](QWidget* w) {
            TFrmProject& pm = manager(w);
            previewKind = ViewSettings[2].ViewKind;
            ViewSettings[2].Zoom2D = 2.5f;
            if (std::string(how) == "OK") {
                ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, "W1")));
                userinput::Click(pm.BtnOK);
            } else {
                QTest::keyClick(pm.TreeView, Qt::Key_Escape);
            }
        }});
        EXPECT_EQ(previewKind, 1);
        EXPECT_EQ(ViewSettings[0].ViewKind, 3);
        EXPECT_EQ(ViewSettings[0].Mouse2D, 0);
        EXPECT_FLOAT_EQ(ViewSettings[0].Zoom2D, 2.5f);
        EXPECT_TRUE(main.DoView3->isChecked());
        EXPECT_TRUE(main.PV3DJoint->isVisible());
    }
    EXPECT_EQ(Project().CurrentJoint(), "W1");
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// E1 opened from the project manager, given a second beam in the form, then Cancel:
// the manager shown again previews E1 as it is stored, as the form and the main window
// show it, not the cancelled edit.
TEST(CurrentJoint, ProjectManagerPreviewsTheStoredJointAfterACancelledEdit)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    QImage stored, afterCancel;
    desk.projectManager({[&](QWidget* w) {
                             TFrmProject& pm = manager(w);
                             ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, "E1")));
                             stored = pm.PBoxDraw->grab().toImage();
                             userinput::Click(pm.BtnEditJoint);
                         },
                         [&](QWidget* w) {
                             auto* form = dynamic_cast<TFrmInput1*>(w);
                             ASSERT_NE(form, nullptr) << typeid(*w).name();
                             ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetGeneral));
                             ASSERT_TRUE(userinput::Choose(form->CoBoxConfig,
                                                           FromWin1252(LangText("MainInput", "Config2"))));
                             ASSERT_EQ(desk.start->WorkingJoint().Cod_Cfg, 2);
                             // Cancel asks before the change goes: answered "Discard".
                             const TMessageSink before = SetMessageSink([](const TMessageDialog&) { return mrYes; });
                             userinput::Click(form->BtnCancel);
                             SetMessageSink(before);
                         }});
    ASSERT_TRUE(desk.saw("TFrmInput1"));
    EXPECT_EQ(desk.start->CurrentJoint().Cod_Cfg, 1);
    desk.projectManager({[&](QWidget* w) {
        TFrmProject& pm = manager(w);
        ASSERT_TRUE(pm.GBoxJointData->isVisible());
        afterCancel = pm.PBoxDraw->grab().toImage();
        QTest::keyClick(pm.TreeView, Qt::Key_Escape);
    }});
    ASSERT_FALSE(stored.isNull());
    EXPECT_TRUE(afterCancel == stored) << "the preview draws what was cancelled";
}

// A joint table that another program wrote in UTF-8: its ID and name show with their
// characters in the project manager and the chosen joint's ID in the title.
TEST(CurrentJoint, NamesWrittenInUtf8KeepTheirCharacters)
{
    Desk desk;
    ASSERT_TRUE(CreateProjectFile(desk.env.work, "P"));
    CreateJointTable(desk.env.work, "P.zdf");
    {
        // The bytes as that program stores them.
        TTable t;
        t.SetFileName(desk.env.work + "P.zdf");
        t.Open();
        AppendNewJoint(t, "K1");
        AppendNewJoint(t, "St\xC3\xBCtze \xC3\x84" "1");
        t.Edit();
        t.FieldByName("Joint_Nam").SetAsString("Tr\xC3\xA4ger \xE2\x80\x93 Stra\xC3\x9F" "e");
        t.Post();
    }
    ASSERT_TRUE(desk.run("P", "K1"));
    const QString id = QString::fromUtf8("Stütze Ä1");
    QString shownId, shownName;
    desk.projectManager({[&](QWidget* w) {
        TFrmProject& pm = manager(w);
        ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, id)));
        shownId = pm.EdJointID->text();
        shownName = pm.DBEditJointName->text();
        QTest::keyClick(pm.TreeView, Qt::Key_Return);
    }});
    EXPECT_EQ(shownId, id);
    EXPECT_EQ(shownName, QString::fromUtf8("Träger – Straße"));
    EXPECT_TRUE(desk.main->windowTitle().endsWith("[" + id + "]")) << desk.main->windowTitle().toStdString();
    EXPECT_EQ(desk.start->CurrentJoint().Joint_Nam, "Tr\xE4ger \x96 Stra\xDF" "e");
}

// Renaming the project whose joint is open left the main window titled "Zub" without a
// joint, its Input button doing nothing. The joint stays open under the project's new
// name: the title shows it, and Input opens the form on it.
TEST(CurrentJoint, RenamedProjectKeepsTheOpenJoint)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "F1"));
    desk.projectManager({[](QWidget* w) {
                             TFrmProject& pm = manager(w);
                             ASSERT_TRUE(userinput::ClickItem(pm.TreeView, pm.ProjectItem(ExampleProjectName)));
                             EXPECT_TRUE(userinput::Click(pm.BtnRenameProject));
                         },
                         [](QWidget* w) {
                             auto* d = dynamic_cast<TFrmEditProject*>(w);
                             ASSERT_NE(d, nullptr) << typeid(*w).name();
                             d->EditProjectName1->selectAll();
                             QTest::keyClicks(d->EditProjectName1, "Hall");
                             EXPECT_TRUE(userinput::Click(d->BtnOK));
                         },
                         [](QWidget* w) { QTest::keyClick(manager(w).TreeView, Qt::Key_Escape); }});
    EXPECT_EQ(Project().Name(), "Hall");
    EXPECT_EQ(Project().CurrentJoint(), "F1");
    EXPECT_TRUE(desk.main->windowTitle().endsWith("[F1]")) << desk.main->windowTitle().toStdString();
    EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, "F1");

    EXPECT_EQ(desk.jointOfTheForm(), "F1");
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// A brand-new joint made in the manager (New) and opened at once with Edit..., or taken
// with OK and opened with Input...: once the form is left, by Close or by Cancel, the new
// joint is the current one: the title names it, Input and Print are offered, and Input
// opens it again. One new joint after another, each the same way. Before, a new joint
// opened with Edit... left no joint current when the form closed.
TEST(CurrentJoint, ANewJointOpenedFromTheManagerIsCurrentAfterTheForm)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    const struct {
        const char* name;
        bool edit;    //!< opened with Edit...; else OK, then Input...
        bool cancel;  //!< the form left by Cancel; else by Close
    } rows[] = {
        {"Edit..., Close", true, false},
        {"Edit..., Cancel", true, true},
        {"OK, Input..., Close", false, false},
        {"OK, Input..., Cancel", false, true},
    };
    std::set<std::string> made;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string id, formJoint;
        const auto leave = [&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            formJoint = desk.start->WorkingJoint().Joint_ID;
            userinput::Click(row.cancel ? form->BtnCancel : form->BtnClose);
        };
        std::deque<roadtest::ModalAnswers::Action> actions{[&](QWidget* w) {
            TFrmProject& pm = manager(w);
            ASSERT_TRUE(userinput::Click(pm.BtnNewJoint));
            id = ToWin1252(pm.EdJointID->text());
            ASSERT_TRUE(userinput::Click(row.edit ? pm.BtnEditJoint : pm.BtnOK));
        }};
        if (row.edit)
            actions.push_back(leave);
        desk.projectManager(std::move(actions));
        if (!row.edit) {
            roadtest::ModalAnswers answers({leave});
            ASSERT_TRUE(userinput::Click(main.BtnInput));
        }
        ASSERT_FALSE(id.empty());
        EXPECT_TRUE(made.insert(id).second) << id;
        EXPECT_EQ(formJoint, id);
        EXPECT_EQ(Project().CurrentJoint(), id);
        EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, id);
        EXPECT_TRUE(main.windowTitle().endsWith(QString::fromStdString("[" + id + "]")))
            << main.windowTitle().toStdString();
        ASSERT_TRUE(DM().Joint.Active());
        EXPECT_EQ(DM().Joint.FieldByName("Joint_ID").AsString(), id);
        EXPECT_TRUE(main.BtnInput->isEnabled());
        EXPECT_TRUE(main.DoPrint->isEnabled());
        std::string again;
        {
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr) << typeid(*w).name();
                again = desk.start->WorkingJoint().Joint_ID;
                userinput::Click(form->BtnCancel);
            }});
            ASSERT_TRUE(userinput::Click(main.BtnInput));
            EXPECT_TRUE(answers.Saw("TFrmInput1"));
        }
        EXPECT_EQ(again, id);
        EXPECT_EQ(Project().CurrentJoint(), id);
    }
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// E1 calculated, then a link put at its results file: the curves refuse it as Results...
// and Print do, naming the file (they showed the earlier results where Print refused),
// and the joint's results are gone from every view.
TEST(CurrentJoint, CurvesOfResultsMadeALinkAreRefusedAsEveryRoadRefusesThem)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
    }
    ASSERT_TRUE(ResultsAvailable);
    const std::string results = zub::findFileNoCase(WorkDir, "RESULTS1.OUT");
    std::filesystem::rename(results, results + ".elsewhere");
    std::filesystem::create_symlink(results + ".elsewhere", results);
    ASSERT_TRUE(main.MphiCurve1->isEnabled());
    main.MphiCurve1->trigger();
    EXPECT_TRUE(!FrmCurves() || !FrmCurves()->isVisible());
    ASSERT_EQ(desk.env.messages.size(), 1u);
    EXPECT_NE(desk.env.messageTexts().front().find("'" + results + "' is a link"), std::string::npos)
        << desk.env.messageTexts().front();
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(main.Results1->isEnabled());
}

// The joint open in the main window, calculated, renamed in the manager (Rename/move...
// to a new ID), then the manager left with Cancel: the main window was left titled "Zub"
// with empty panes, Input and Print greyed, and once that was mended, the result box
// emptied and Results... greyed. It follows the joint under its new ID: the title, the
// commands, the settings' joint and the form opened by Input all name it, and its
// results, which are the joint's, stay in the result box and the curves.
TEST(CurrentJoint, RenamedOpenJointStaysOpenUnderItsNewId)
{
    Desk desk;
    ASSERT_EQ(InstallExampleProject(AppDir, desk.env.work), "");
    ASSERT_TRUE(desk.run(ExampleProjectName, "E1"));
    TFrmMain& main = *desk.main;
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
    }
    ASSERT_TRUE(ResultsAvailable);
    const int boxWidth = main.PBoxResult->width();
    ASSERT_GT(boxWidth, 10);
    desk.projectManager({[](QWidget* w) {
                             TFrmProject& pm = manager(w);
                             ASSERT_TRUE(userinput::ClickItem(pm.TreeView, jointNode(pm, "E1")));
                             EXPECT_TRUE(userinput::Click(pm.BtnMoveJoint));
                         },
                         [](QWidget* w) {
                             auto* d = dynamic_cast<TFrmCopyJoint*>(w);
                             ASSERT_NE(d, nullptr) << typeid(*w).name();
                             d->EditJointNewName->selectAll();
                             QTest::keyClicks(d->EditJointNewName, "E9");
                             EXPECT_TRUE(userinput::Click(d->BtnOK));
                         },
                         [](QWidget* w) { EXPECT_TRUE(userinput::Click(manager(w).BtnCancel)); }});
    EXPECT_TRUE(desk.saw("TFrmCopyJoint"));
    EXPECT_EQ(Project().CurrentJoint(), "E9");
    EXPECT_EQ(desk.start->CurrentJoint().Joint_ID, "E9");
    EXPECT_TRUE(main.windowTitle().endsWith("[E9]")) << main.windowTitle().toStdString();
    EXPECT_TRUE(main.BtnInput->isEnabled());
    EXPECT_TRUE(main.DoPrint->isEnabled());
    ASSERT_TRUE(DM().Joint.Active());
    EXPECT_EQ(DM().Joint.FieldByName("Joint_ID").AsString(), "E9");
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(main.Results1->isEnabled());
    EXPECT_EQ(main.PBoxResult->width(), boxWidth);
    EXPECT_NE(main.PBoxCurves->findChild<QChartView*>(), nullptr);

    EXPECT_EQ(desk.jointOfTheForm(), "E9");
    // The settings name it when the program ends.
    main.close();
    EXPECT_EQ(LoadSettings().readString("Program", "Joint", ""), "E9");
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}
