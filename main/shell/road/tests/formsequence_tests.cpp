// The input form from joint to joint, as engineers go through a project: one joint
// opened, cancelled, closed or calculated, then another, of another kind or of a project
// of another design code. Whatever was open before, the form in front shows the pages,
// values and lists of its own joint.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/input/input_forces.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include <QStatusBar>  // before the edits, which keep one

#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "userinput.h"

#include "drawing/drawslots.h"
#include "model/wintext.h"

#include "common/files.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

/// The program started on the example project, and the same joints in a project of
/// each other design code beside it (written as an older version left them).
struct Desk {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;
    TFrmMain* main = nullptr;

    Desk()
    {
        EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
        for (const auto& [name, code] : {std::pair{"DIN", 2}, std::pair{"BS", 3}}) {
            std::ifstream in(env.work + "Examples.zpf", std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::string project = text.str();
            const size_t at = project.find("DesignCode=1");
            EXPECT_NE(at, std::string::npos);
            project.replace(at, 12, "DesignCode=" + std::to_string(code));
            std::ofstream(env.work + name + ".zpf", std::ios::binary) << project;
            std::filesystem::copy_file(env.work + "Examples.zdf", env.work + name + ".zdf");
        }
        env.settings(ExampleProjectName, "E1");
        start = std::make_unique<TStartUp>(std::vector<std::string>{"/AGREE_DISCLAIMER"});
        EXPECT_TRUE(start->Run());
        main = start->Main();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    ~Desk()
    {
        ViewSettings[0] = DefaultViewSettings();
        CurrentDrawSlot = 0;
    }

    /// F2's tool button, the joint `id` of project `project` chosen in the tree and
    /// Edit...; `inForm` then acts in the form, and `more` answers what follows.
    void open(const std::string& project, const QString& id,
              const std::function<void(TFrmInput1&)>& inForm,
              std::deque<roadtest::ModalAnswers::Action> more = {})
    {
        more.push_front([inForm](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            inForm(*form);
        });
        more.push_front([project, id](QWidget* w) { roadtest::EditInManager(w, project, id); });
        act(std::move(more), qobject_cast<QToolButton*>(
                                 main->ToolBar->widgetForAction(main->DoProjectControl)));
    }
    /// The main window's Input... on the current joint; `inForm` acts in the form.
    void input(const std::function<void(TFrmInput1&)>& inForm)
    {
        act({[inForm](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr) << typeid(*w).name();
                inForm(*form);
            }},
            main->BtnInput);
    }
    void act(std::deque<roadtest::ModalAnswers::Action> actions, QAbstractButton* button)
    {
        roadtest::ModalAnswers answers(std::move(actions));
        ASSERT_TRUE(userinput::Click(button));
        ASSERT_TRUE(answers.Saw("TFrmInput1")) << "the form did not open";
    }
};

/// The pages the user can bring to the front: their tabs shown, with room to click.
QStringList reachablePages(TFrmInput1& form)
{
    QApplication::processEvents();
    QStringList pages;
    QTabBar* bar = form.PageCtrl->tabBar();
    for (int i = 0; i < form.PageCtrl->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (bar->isTabVisible(i) && !tab.isEmpty() && bar->rect().contains(tab.center()))
            pages << form.PageCtrl->widget(i)->objectName();
    }
    return pages;
}

const QStringList kMomentPages = {"TabSheetGeneral", "TabSheetMembers", "TabSheetConnection",
                                  "TabSheetComponents", "TabSheetForces"};
const QStringList kSimplePages = {"TabSheetGeneral", "TabSheetMembers", "TabSheetConnection",
                                  "TabSheetComponents", "TSForcesS"};

enum class Leave { Cancel, Close, Calculate };

}  // namespace

// One joint after another, each left another way: each time the form shows the pages of
// the joint in front, its loading page among them, and brings that page to the front on
// a click.
TEST(FormSequence, EachJointShowsItsOwnPagesWhateverWasOpenBefore)
{
    Desk desk;
    // Each row: project, joint, kind, how the form is left, and whether the engineer
    // looked at the loading page on the way (which brings the tabs to order by itself).
    const struct {
        const char* project;
        const char* id;
        bool moment;
        Leave leave;
        bool visit;
    } steps[] = {
        {"Examples", "E1", true, Leave::Cancel, false},   {"Examples", "H1", false, Leave::Cancel, false},
        {"Examples", "E1", true, Leave::Cancel, false},   {"Examples", "F1", true, Leave::Cancel, false},
        {"Examples", "H1", false, Leave::Close, false},   {"Examples", "F1", true, Leave::Cancel, true},
        {"Examples", "W1", true, Leave::Calculate, false}, {"Examples", "C1", false, Leave::Cancel, true},
        {"Examples", "P1", false, Leave::Cancel, false},  {"Examples", "E1", true, Leave::Close, false},
        {"BS", "C1", false, Leave::Cancel, false},        {"BS", "H1", false, Leave::Cancel, true},
        {"BS", "E1", true, Leave::Cancel, false},         {"BS", "C1", false, Leave::Cancel, true},
        {"DIN", "P1", false, Leave::Cancel, false},       {"DIN", "E1", true, Leave::Close, false},
        {"DIN", "H1", false, Leave::Cancel, true},        {"Examples", "H1", false, Leave::Cancel, false},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(++n) + ". " + step.project + " " + step.id);
        const auto inForm = [&](TFrmInput1& form) {
            EXPECT_EQ(reachablePages(form).join(", ").toStdString(),
                      (step.moment ? kMomentPages : kSimplePages).join(", ").toStdString());
            QWidget* loading = step.moment ? form.TabSheetForces : form.TSForcesS;
            if (step.visit && userinput::ChooseTab(form.PageCtrl, loading)) {
                // The BS tie force belongs to the simple joints of a BS project only.
                EXPECT_EQ(form.PageForcesSimple->GBoxStructuralIntegrity->isVisible(),
                          !step.moment && std::string(step.project) == "BS");
                EXPECT_EQ(form.PageForcesMoment->ChkBoxForces->isVisible(), step.moment);
            }
            userinput::Click(step.leave == Leave::Cancel  ? form.BtnCancel
                             : step.leave == Leave::Close ? form.BtnClose
                                                          : form.BtnCalc);
        };
        // The joint in front opened again from the main window, or chosen in the manager.
        if (FromWin1252(desk.start->CurrentJoint().Joint_ID) == step.id &&
            Project().Name() == step.project)
            desk.input(inForm);
        else
            desk.open(step.project, step.id, inForm);
        EXPECT_EQ(FromWin1252(desk.start->CurrentJoint().Joint_ID), step.id);
    }
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

// A joint whose loads were typed and kept, then a new joint made in the manager and
// given the same kind: its loading page starts from a new joint's values (no forces,
// "Design forces known" off), not from the joint edited before.
TEST(FormSequence, NewJointStartsFromItsDefaultsNotFromTheJointBefore)
{
    Desk desk;
    for (const bool moment : {false, true}) {
        SCOPED_TRACE(moment ? "moment" : "simple");
        desk.open("Examples", moment ? "E1" : "C1", [&](TFrmInput1& form) {
            QWidget* loading = moment ? form.TabSheetForces : form.TSForcesS;
            ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, loading));
            TCheckBoxQon* known = moment ? form.PageForcesMoment->ChkBoxForces
                                         : form.PageForcesSimple->ChkBoxForcesSimple;
            if (!known->isChecked())
                userinput::Click(known);
            userinput::Type(moment ? form.PageForcesMoment->Pos.Vb1 : form.PageForcesSimple->EdVSdSimple,
                            "800");
            userinput::Click(form.BtnClose);
        });
        const QString id = moment ? "J4" : "J3";
        roadtest::ModalAnswers answers(
            {[&](QWidget* w) {
                 auto* pm = dynamic_cast<TFrmProject*>(w);
                 ASSERT_NE(pm, nullptr) << typeid(*w).name();
                 ASSERT_TRUE(userinput::Click(pm->BtnNewJoint));
                 ASSERT_TRUE(userinput::Type(pm->EdJointID, id, /*leaveWithTab=*/false));
                 userinput::Click(pm->BtnEditJoint);
             },
             [&](QWidget* w) {
                 auto* form = dynamic_cast<TFrmInput1*>(w);
                 ASSERT_NE(form, nullptr) << typeid(*w).name();
                 EXPECT_EQ(FromWin1252(desk.start->WorkingJoint().Joint_ID), id);
                 userinput::Click(moment ? form->RBtnMoment : form->RBtnSimple);
                 userinput::Choose(form->CoBoxConfig, form->CoBoxConfig->itemText(0));
                 ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetConnection));
                 userinput::Choose(form->CoBoxConnec, form->CoBoxConnec->itemText(0));
                 ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, moment ? form->TabSheetForces
                                                                         : form->TSForcesS));
                 TRealEditQon* shear = moment ? form->PageForcesMoment->Pos.Vb1
                                              : form->PageForcesSimple->EdVSdSimple;
                 TCheckBoxQon* known = moment ? form->PageForcesMoment->ChkBoxForces
                                              : form->PageForcesSimple->ChkBoxForcesSimple;
                 EXPECT_EQ(shear->AsReal(), 0.0);
                 EXPECT_FALSE(known->isChecked());
                 EXPECT_FALSE(shear->isEnabled());
                 userinput::Click(known);  // now live, and still the new joint's
                 EXPECT_TRUE(shear->isEnabled());
                 EXPECT_EQ(shear->AsReal(), 0.0);
                 // Cancel asks before the changes go: answered "Discard".
                 const TMessageSink before = SetMessageSink([](const TMessageDialog&) { return mrYes; });
                 userinput::Click(form->BtnCancel);
                 SetMessageSink(before);
             }});
        auto* button = qobject_cast<QToolButton*>(desk.main->ToolBar->widgetForAction(desk.main->DoProjectControl));
        ASSERT_TRUE(userinput::Click(button));
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
    }
}

// The wheel turned over the form's pages as an engineer scrolls them: over the bolt rows
// of the end plate and over the beam's size the values stay and the page scrolls; with
// the keyboard in the size list the wheel chooses the next size, as on any desktop.
TEST(FormSequence, WheelOverThePagesChangesNothingWithoutTheFocus)
{
    Desk desk;
    desk.input([](TFrmInput1& form) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        QSpinBox* rows = form.FrameEndPlate->FrameBoltData1->EditRows;
        QTableWidget* pitches = form.FrameEndPlate->FrameBoltData1->StringGrid2;
        const auto pitchTexts = [pitches] {
            QStringList texts;
            for (int r = 0; r < pitches->rowCount(); ++r)
                texts << (pitches->item(r, 1) ? pitches->item(r, 1)->text() : QString());
            return texts;
        };
        const QStringList before = pitchTexts();
        form.BtnCheckData->setFocus(Qt::TabFocusReason);
        for (int notch = 0; notch < 3; ++notch)
            userinput::Wheel(rows, notch < 2 ? -1 : 1);
        EXPECT_EQ(rows->value(), 3);
        EXPECT_EQ(pitchTexts().join(" ").toStdString(), before.join(" ").toStdString());

        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetMembers));
        form.BtnCheckData->setFocus(Qt::TabFocusReason);
        userinput::Wheel(form.CBoxSize1, -1);
        EXPECT_EQ(form.CBoxSize1->currentText().toStdString(), "360");
        form.CBoxSize1->setFocus(Qt::TabFocusReason);
        userinput::Wheel(form.CBoxSize1, -1);
        EXPECT_EQ(form.CBoxSize1->currentText().toStdString(), "400");
        // Cancel asks before the new size goes: "Discard".
        const TMessageSink sink = SetMessageSink([](const TMessageDialog&) { return mrYes; });
        userinput::Click(form.BtnCancel);
        SetMessageSink(sink);
    });
    EXPECT_EQ(desk.start->CurrentJoint().b->SectionSize, "360");
    EXPECT_EQ(desk.start->CurrentJoint().ep->Bolts->n1, 3);
}

// A joint handed over by another program, with its forces given or not: on the loading
// page the force edits are live exactly while "Design forces known" is ticked, and
// follow the box when it is clicked, for a simple and for a moment joint.
TEST(FormSequence, HandedOverJointsLoadingEditsFollowTheForcesBox)
{
    for (const bool moment : {false, true}) {
        for (const bool known : {false, true}) {
            SCOPED_TRACE(std::string(moment ? "moment" : "simple") + (known ? ", forces known" : ""));
            roadtest::Environment env;
            env.settings();
            shelltest::TempFolder caller;
            {
                // The caller's file: the joint as our writer writes it from a project that
                // another program keeps beside its drawing.
                WorkDir = caller.dir();
                ASSERT_TRUE(DM().OpenLibraryTables(AppDir));
                ASSERT_TRUE(CreateProjectFile(caller.dir(), "Hall"));
                Project().SetName("");
                Project().SetName("Hall");
                Project().SetDesignCode(1);
                ASSERT_TRUE(Project().Save());
                TJointData stored, loaded;
                if (moment)
                    calciotest::exampleEndPlateJoint(stored);
                else
                    calciotest::exampleHeaderPlateJoint(stored);
                stored.Cod_forces = known ? 2 : 0;
                CreateJointTable(caller.dir(), "Hall.zdf");
                TTable& table = DM().Joint;
                table.SetFileName(caller.file("Hall.zdf"));
                table.Open();
                table.Append();
                stored.SaveToTable(table);
                stored.SaveInputColumns(table);
                table.FieldByName("flag_force").SetAsBoolean(known);
                table.Post();
                table.Last();
                LoadJointFromTable(table, loaded);
                WriteInterfaceFile(table, loaded, caller.file("joint.dat"));
                table.Close();
                Project().SetName("");
            }
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr) << typeid(*w).name();
                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, moment ? form->TabSheetForces : form->TSForcesS));
                TCheckBoxQon* box = moment ? form->PageForcesMoment->ChkBoxForces
                                           : form->PageForcesSimple->ChkBoxForcesSimple;
                QWidget* shear = moment ? static_cast<QWidget*>(form->PageForcesMoment->Pos.Vb1)
                                        : form->PageForcesSimple->EdVSdSimple;
                EXPECT_EQ(box->isChecked(), known);
                for (int click = 0; click < 3; ++click) {
                    EXPECT_EQ(shear->isEnabled(), box->isChecked()) << "after " << click << " clicks";
                    userinput::Click(box);
                }
                // The box left changed, Cancel asks before the change goes: "Discard".
                const TMessageSink before = SetMessageSink([](const TMessageDialog&) { return mrYes; });
                userinput::Click(form->BtnCancel);
                SetMessageSink(before);
            }});
            TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
            ASSERT_TRUE(start.Run());
            EXPECT_TRUE(answers.Saw("TFrmInput1"));
            DM().Joint.Close();
        }
    }
}

// The same with the files another program writes: the delivered simple files (forces
// given or not) and the moment file of the library's own form (record 14: 2 given; 0 with
// the beam's forces still given, which the library reads whatever the code, so they are
// known and go back).
TEST(FormSequence, ForeignFilesLoadingEditsFollowTheForcesBox)
{
    struct File {
        const char* example;
        bool moment;
        std::string from, to;
        bool known;  // the forces are given
    };
    const File files[] = {
        {"simple/cleats-din.ini", false, "IsForces=1", "IsForces=1", true},
        {"simple/cleats-din.ini", false, "IsForces=1", "IsForces=0", false},
        {"simple/finplate-ec3.ini", false, "IsForces=1", "IsForces=1", true},
        // All forces given at the node, as the library takes them only in equilibrium
        // (configuration 1, the column above without forces): M_c1 = M_b1 = 150 kNm,
        // V_c1 = N_b1 = 0, N_c1 = V_b1 = 100 kN.
        {"moment/extended_endplate_ec3.dat", true, "  14      0.00",
         "  14      2.00\r\n 150    150.00\r\n 151      0.00\r\n 152    100.00\r\n 153      0.00\r\n"
         " 154      0.00\r\n 155      0.00",
         true},
        {"moment/extended_endplate_ec3.dat", true, "  14      0.00", "  14      0.00", true},
    };
    for (const File& f : files) {
        SCOPED_TRACE(std::string(f.example) + " " + f.to);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        std::ifstream in(AppDir + "examples/" + f.example, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string text = bytes.str();
        ASSERT_NE(text.find(f.from), std::string::npos);
        text.replace(text.find(f.from), f.from.size(), f.to);
        if (!f.moment)
            text.replace(text.find("[Project]\n"), 10, "[Project]\nName=Hall\n");
        caller.write("joint.dat", text);
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, f.moment ? form->TabSheetForces : form->TSForcesS));
            TCheckBoxQon* box = f.moment ? form->PageForcesMoment->ChkBoxForces
                                         : form->PageForcesSimple->ChkBoxForcesSimple;
            QWidget* shear = f.moment ? static_cast<QWidget*>(form->PageForcesMoment->Pos.Vb1)
                                      : form->PageForcesSimple->EdVSdSimple;
            EXPECT_EQ(box->isChecked(), f.known);
            for (int click = 0; click < 3; ++click) {
                EXPECT_EQ(shear->isEnabled(), box->isChecked()) << "after " << click << " clicks";
                userinput::Click(box);
            }
            // The box left changed, Cancel asks before the change goes: "Discard".
            const TMessageSink before = SetMessageSink([](const TMessageDialog&) { return mrYes; });
            userinput::Click(form->BtnCancel);
            SetMessageSink(before);
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        DM().Joint.Close();
    }
}
