// The input form and the project manager keep the engineer's work, as an engineer
// working fast through the example project finds it: nothing typed is discarded
// without a question, a joint opened and closed untouched stays as it was stored, each
// page's check speaks of that page, each joint opens clean at the top of its pages, a
// handed-over ratio of shears is shown with the shear it stands for, a deleted joint
// leaves nothing to edit, a plate height the bolts cannot take is refused, not kept, and
// a joint's results outlast a refused calculation that is discarded.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "shell/checks/frmchkdata.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/input/input_forces.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include <QStatusBar>  // before the edits, which keep one

#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "userinput.h"

#include "calcio/resultstate.h"
#include "calcio/windows/frmprotocol.h"
#include "drawing/drawslots.h"
#include "model/pitchlabels.h"
#include "model/plate.h"
#include "model/wintext.h"

#include "common/files.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every column of the joint `id` in the joint table at `path` as SQLite holds it:
/// name, storage class and value (a real to its last digit).
std::vector<std::string> storedRecord(const std::string& path, const std::string& id)
{
    std::vector<std::string> columns;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << path << " cannot be read";
        sqlite3_close(db);
        return columns;
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select * from joints where joint_id = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, id.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            std::string value;
            switch (sqlite3_column_type(s, i)) {
                case SQLITE_NULL: value = "null"; break;
                case SQLITE_INTEGER: value = "integer " + std::to_string(sqlite3_column_int64(s, i)); break;
                case SQLITE_FLOAT: {
                    char real[40];
                    std::snprintf(real, sizeof real, "real %.17g", sqlite3_column_double(s, i));
                    value = real;
                    break;
                }
                default:
                    value = "text " + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                                  static_cast<size_t>(sqlite3_column_bytes(s, i)));
            }
            columns.push_back(std::string(sqlite3_column_name(s, i)) + " = " + value);
        }
    } else {
        ADD_FAILURE() << "no joint " << id << " in " << path;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return columns;
}

/// Message boxes answered in turn by the answers given (then by their default
/// button), and recorded.
struct Answers {
    std::deque<int> answers;
    std::vector<TMessageDialog> shown;
    TMessageSink previous;
    Answers()
    {
        previous = SetMessageSink([this](const TMessageDialog& d) {
            shown.push_back(d);
            if (answers.empty())
                return d.defaultResult;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~Answers() { SetMessageSink(std::move(previous)); }
    std::string texts() const
    {
        std::string all;
        for (const TMessageDialog& d : shown)
            all += d.message + "\n";
        return all;
    }
};

/// The program started on the example project (E1 the current joint), with the same
/// joints in a project of each other design code beside it.
struct Desk {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;
    TFrmMain* main = nullptr;

    explicit Desk(const std::function<void(const std::string& work)>& more = {})
    {
        EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
        for (const auto& [name, code] : {std::pair{"DIN", 2}, std::pair{"BS", 3}}) {
            std::string project = fileText(env.work + "Examples.zpf");
            const size_t at = project.find("DesignCode=1");
            EXPECT_NE(at, std::string::npos);
            project.replace(at, 12, "DesignCode=" + std::to_string(code));
            std::ofstream(env.work + name + ".zpf", std::ios::binary) << project;
            std::filesystem::copy_file(env.work + "Examples.zdf", env.work + name + ".zdf");
        }
        if (more)
            more(env.work);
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

    QAbstractButton* managerButton() const
    {
        return qobject_cast<QToolButton*>(main->ToolBar->widgetForAction(main->DoProjectControl));
    }
    /// The project manager, the joint `id` of `project` chosen and Edit...; `inForm`
    /// then acts in the form, `more` answers the windows that follow.
    void open(const std::string& project, const QString& id, const std::function<void(TFrmInput1&)>& inForm,
              std::deque<roadtest::ModalAnswers::Action> more = {})
    {
        more.push_front([inForm](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            inForm(*form);
        });
        more.push_front([project, id](QWidget* w) {
            auto* pm = dynamic_cast<TFrmProject*>(w);
            ASSERT_NE(pm, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ClickItem(pm->TreeView, jointNode(*pm, project, id)));
            userinput::Click(pm->BtnEditJoint);
        });
        roadtest::ModalAnswers answers(std::move(more));
        ASSERT_TRUE(userinput::Click(managerButton()));
        ASSERT_TRUE(answers.Saw("TFrmInput1")) << "the form did not open";
    }
    /// The main window's Input... on the current joint.
    void input(const std::function<void(TFrmInput1&)>& inForm, std::deque<roadtest::ModalAnswers::Action> more = {})
    {
        more.push_front([inForm](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            inForm(*form);
        });
        roadtest::ModalAnswers answers(std::move(more));
        ASSERT_TRUE(userinput::Click(main->BtnInput));
        ASSERT_TRUE(answers.Saw("TFrmInput1")) << "the form did not open";
    }
    /// The joint node `id` of `project`, its branches opened by clicks on their arrows.
    static QTreeWidgetItem* jointNode(TFrmProject& pm, const std::string& project, const QString& id)
    {
        const auto open = [&pm](QTreeWidgetItem* node) {
            if (node && !node->isExpanded()) {
                pm.TreeView->scrollToItem(node);
                const QRect row = pm.TreeView->visualItemRect(node);
                QTest::mouseClick(pm.TreeView->viewport(), Qt::LeftButton, {},
                                  QPoint(row.left() - pm.TreeView->indentation() / 2, row.center().y()));
                QApplication::processEvents();
            }
        };
        QTreeWidgetItem* p = pm.ProjectItem(project);
        open(p);
        QTreeWidgetItem* joints = pm.JointsItem(p);
        open(joints);
        for (int i = 0; joints && i < joints->childCount(); ++i)
            if (joints->child(i)->text(0) == id)
                return joints->child(i);
        ADD_FAILURE() << "no joint " << id.toStdString() << " in " << project;
        return nullptr;
    }
    std::string table(const std::string& project) const { return env.work + project + ".zdf"; }
};

/// Every page and component page the user can bring to the front, each clicked in turn.
void visitEveryPage(TFrmInput1& form)
{
    QApplication::processEvents();
    QTabBar* bar = form.PageCtrl->tabBar();
    for (int i = 0; i < form.PageCtrl->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QWidget* page = form.PageCtrl->widget(i);
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, page));
        if (page != form.TabSheetComponents)
            continue;
        for (int j = 0; j < form.PgCtrlComp->count(); ++j)
            if (form.PgCtrlComp->tabBar()->isTabVisible(j)) {
                ASSERT_TRUE(userinput::ChooseTab(form.PgCtrlComp, form.PgCtrlComp->widget(j)));
            }
    }
}

/// A text of an edit typed without leaving the edit.
void typeWithoutLeaving(QLineEdit* edit, const QString& text)
{
    ASSERT_TRUE(userinput::Reachable(edit));
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

}  // namespace

// Escape in a field whose text was changed gives that field its value back; Escape in
// an unchanged field, after edits on another page, asks whether the changes are to be
// discarded: "keep editing" keeps the form and the edits, "discard" closes it with the
// joint as it was stored. Cancel asks the same; without changes Escape and Cancel close
// at once.
TEST(KeepWork, EscapeOrCancelAsksBeforeTheChangesAreDiscarded)
{
    Desk desk;
    const std::vector<std::string> stored = storedRecord(desk.table("Examples"), "E1");
    Answers answers;
    // Kept, then discarded.
    answers.answers = {mrNo, mrYes};
    desk.input([](TFrmInput1& form) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        ASSERT_TRUE(userinput::Type(form.FrameEndPlate->EditT, "25"));
        ASSERT_TRUE(userinput::Type(form.FrameEndPlate->EditB, "250"));
        typeWithoutLeaving(form.FrameEndPlate->EditH, "500");
        QTest::keyClick(form.FrameEndPlate->EditH, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.FrameEndPlate->EditH->text(), "490");

        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetMembers));
        QTest::mouseClick(form.EditLb, Qt::LeftButton);
        QTest::keyClick(form.EditLb, Qt::Key_Escape);  // the question: kept
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        EXPECT_EQ(form.FrameEndPlate->EditT->text(), "25");
        EXPECT_EQ(form.FrameEndPlate->EditB->text(), "250");
        QTest::keyClick(form.FrameEndPlate->EditT, Qt::Key_Escape);  // discarded
        EXPECT_FALSE(form.isVisible());
    });
    ASSERT_EQ(answers.shown.size(), 2u) << answers.texts();
    EXPECT_EQ(answers.shown[0].message, answers.shown[1].message);
    EXPECT_EQ(storedRecord(desk.table("Examples"), "E1"), stored);
    EXPECT_EQ(desk.start->CurrentJoint().ep->t, 20.0);

    // Cancel with a change asks the same; kept, the change is closed into the joint.
    answers.shown.clear();
    answers.answers = {mrNo};
    desk.input([](TFrmInput1& form) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        ASSERT_TRUE(userinput::Type(form.FrameEndPlate->EditT, "25"));
        ASSERT_TRUE(userinput::Click(form.BtnCancel));
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(userinput::Click(form.BtnClose));
    });
    EXPECT_EQ(answers.shown.size(), 1u) << answers.texts();
    EXPECT_EQ(desk.start->CurrentJoint().ep->t, 25.0);

    // Nothing changed: Escape and Cancel close without a question.
    answers.shown.clear();
    desk.input([](TFrmInput1& form) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetMembers));
        QTest::mouseClick(form.EditLb, Qt::LeftButton);
        QTest::keyClick(form.EditLb, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    desk.input([](TFrmInput1& form) { ASSERT_TRUE(userinput::Click(form.BtnCancel)); });
    EXPECT_TRUE(answers.shown.empty()) << answers.texts();
}

// Every example joint, in the projects of all three design codes, opened, every page
// looked at, and closed without an edit: its record stays as it was stored, column for
// column; the fin plate's grid shows the last edge distance that is stored (50 mm of
// "50 50", the two filling the plate's width of 100 mm).
TEST(KeepWork, JointsOpenedAndClosedUntouchedStayAsStored)
{
    Desk desk;
    int n = 0;
    for (const char* project : {"Examples", "DIN", "BS"}) {
        for (const char* id : {"W1", "E1", "F1", "H1", "C1", "P1"}) {
            SCOPED_TRACE(std::to_string(++n) + ". " + project + " " + id);
            const std::vector<std::string> before = storedRecord(desk.table(project), id);
            desk.open(project, id, [&](TFrmInput1& form) {
                visitEveryPage(form);
                if (std::string(id) == "P1") {
                    ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
                    ASSERT_TRUE(userinput::ChooseTab(form.PgCtrlComp, form.SheetFinPlate));
                    const QTableWidget* columns = form.FrameFinPlate->FrameBoltData1->StringGrid1;
                    ASSERT_EQ(columns->rowCount(), 3);
                    EXPECT_EQ(columns->item(2, 0)->text(), "e2n");
                    EXPECT_EQ(columns->item(2, 1)->text(), "50");
                }
                ASSERT_TRUE(userinput::Click(form.BtnClose));
            });
            EXPECT_EQ(storedRecord(desk.table(project), id), before);
        }
    }
    EXPECT_TRUE(desk.env.messages.empty()) << desk.env.messageTexts().front();
}

/// The findings of a check report that stand under no heading of a page (the report's
/// title and the joint's names come before the first heading).
std::vector<std::string> findingsUnderNoHeading(const std::string& report)
{
    std::vector<std::string> stray;
    std::istringstream in(report);
    std::string line;
    bool heading = false;
    while (std::getline(in, line)) {
        if (line.find("#h2&") != std::string::npos || line.find("\\pard\\plain\\fs20\\b ") != std::string::npos)
            heading = true;
        const bool finding = line.find("#red&") != std::string::npos || line.find("#blue&") != std::string::npos ||
                             line.find("\\cf1") != std::string::npos || line.find("\\cf2") != std::string::npos;
        if (finding && !heading)
            stray.push_back(line);
    }
    return stray;
}

// "Check data" on each page of a new extended end plate, then "Check all data": every
// finding stands under the heading of its page; the loading page of a joint without
// forces finds nothing; the rule of the bolt columns beside the webs, which needs the
// plate's width and gauge, stays silent on every page while they are not given.
TEST(KeepWork, CheckOfEachPageOfANewJointSpeaksUnderItsHeading)
{
    Desk desk;
    // Each page (a component page after its page), then all of them.
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"TabSheetGeneral", ""},        {"TabSheetMembers", ""},
        {"TabSheetConnection", ""},     {"TabSheetComponents", "SheetEndPlate"},
        {"TabSheetComponents", "SheetWelds"}, {"TabSheetForces", ""}, {"all", ""}};
    std::vector<std::string> reports;
    std::deque<roadtest::ModalAnswers::Action> actions;
    actions.push_back([](QWidget* w) {
        auto* pm = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(pm, nullptr) << typeid(*w).name();
        Desk::jointNode(*pm, "Examples", "E1");
        ASSERT_TRUE(userinput::ClickItem(pm->TreeView, pm->JointsItem(pm->ProjectItem("Examples"))));
        ASSERT_TRUE(userinput::Click(pm->BtnNewJoint1));
        userinput::Click(pm->BtnEditJoint);
    });
    for (size_t i = 0; i < pages.size(); ++i) {
        // The form in front: a new extended end plate chosen first, then the page's check.
        actions.push_back([&pages, i](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            if (i == 0) {
                ASSERT_TRUE(userinput::Click(form->RBtnMoment));
                ASSERT_TRUE(userinput::Choose(form->CoBoxConfig, form->CoBoxConfig->itemText(0)));
                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetConnection));
                ASSERT_TRUE(userinput::Choose(form->CoBoxConnec, FromWin1252(LangText("MainInput", "Connec2"))));
            }
            const auto [page, sheet] = pages[i];
            if (std::string(page) == "all") {
                ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
                return;
            }
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->findChild<QWidget*>(page)));
            if (*sheet) {
                ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->findChild<QWidget*>(sheet)));
            }
            ASSERT_TRUE(userinput::Click(form->BtnCheckData));
        });
        actions.push_back([&reports](QWidget* w) {
            auto* check = dynamic_cast<TFrmChkData*>(w);
            ASSERT_NE(check, nullptr) << typeid(*w).name();
            reports.push_back(fileText(zub::findFileNoCase(WorkDir, "chkdata.out")));
            check->close();
        });
    }
    actions.push_back([](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::Click(form->BtnClose));
    });
    {
        roadtest::ModalAnswers answers(std::move(actions));
        ASSERT_TRUE(userinput::Click(desk.managerButton()));
        ASSERT_TRUE(answers.Saw("TFrmInput1")) << ::testing::PrintToString(answers.Seen()) << " "
                                               << ::testing::PrintToString(desk.env.messageTexts());
    }
    ASSERT_EQ(reports.size(), pages.size());
    const std::string noErrors = LangText("CheckData", "All") + ": \\tab 0 " + LangText("CheckData", "Errors");
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string page = *pages[i].second ? pages[i].second : pages[i].first;
        SCOPED_TRACE(page);
        EXPECT_EQ(findingsUnderNoHeading(reports[i]), std::vector<std::string>{}) << reports[i];
        for (const char* key : {"BoltColumnInBeamWeb", "BoltColumnInColumnWeb"})
            EXPECT_EQ(reports[i].find(LangText("Plate", key)), std::string::npos) << reports[i];
        if (page == "TabSheetForces") {
            EXPECT_NE(reports[i].find(noErrors), std::string::npos) << reports[i];
        }
        if (page == "SheetEndPlate" || page == "all") {
            EXPECT_EQ(reports[i].find(noErrors), std::string::npos) << "the plate's data is missing";
        }
    }
}

// A BS fin plate joint on both sides of a column handed over by another program, which
// gives the first shear and the ratio of the shears but no second shear (the library
// calculates with the ratio): the loading page shows the second shear the ratio stands
// for, V1Sd = alpha x VSd, beside that ratio.
TEST(KeepWork, HandedOverRatioShowsTheSecondShearItStandsFor)
{
    const struct {
        const char* alpha;
        const char* shear;
        double V1Sd;  // alpha x VSd [kN]
    } cases[] = {{"1", "100", 1.0 * 100.0}, {"0.75", "120", 0.75 * 120.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("alpha = ") + c.alpha);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        std::string text = fileText(AppDir + "examples/simple/finplate-bs5950.ini");
        const std::pair<std::string, std::string> edits[] = {
            {"Alpha_BS=1\n", std::string("Alpha_BS=") + c.alpha + "\n"},
            {"VSd1=100\n", std::string("VSd1=") + c.shear + "\n"},
            {"1=JointB,4,13\n", "1=JointB,-4,13\n"},  // on both sides of the column's web
            {"[Project]\n", "[Project]\nName=Hall\n"}};
        for (const auto& [from, to] : edits) {
            ASSERT_NE(text.find(from), std::string::npos) << from;
            text.replace(text.find(from), from.size(), to);
        }
        caller.write("joint.dat", text);
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TSForcesS));
            TForcesSimplePage& page = *form->PageForcesSimple;
            EXPECT_TRUE(page.EdV1SdSimple->isVisible());
            EXPECT_DOUBLE_EQ(page.EdVSdSimple->AsReal(), StrToFloatSafe(c.shear));
            EXPECT_DOUBLE_EQ(page.AlphaBS->AsReal(), StrToFloatSafe(c.alpha));
            EXPECT_NEAR(page.EdV1SdSimple->AsReal(), c.V1Sd, 1e-9);
            userinput::Click(form->BtnCancel);
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        DM().Joint.Close();
    }
}

// A joint left with a refused bolt count in the status line, its page scrolled down and
// cells of its pitch grid chosen; the next joint, on another component page or on the
// same one, opens with an empty status line, at the top of its pages, nothing chosen.
TEST(KeepWork, EachJointOpensCleanAtTheTopOfItsPages)
{
    Desk desk;
    const auto leaveUntidy = [](TFrmInput1& form, TFramePlate* plate, QWidget* sheet) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form.PgCtrlComp, sheet));
        TFrameBoltData& bolts = *plate->FrameBoltData1;
        if (bolts.EditCols->isEnabled()) {
            ASSERT_TRUE(userinput::TypeInto(bolts.EditCols, "3"));  // at most 2: refused
            EXPECT_FALSE(form.StatusBar->currentMessage().isEmpty());
        }
        auto* scroll = sheet->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(userinput::Wheel(scroll->viewport(), -10));
        EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
        QTableWidget* grid = bolts.StringGrid2;
        ASSERT_TRUE(userinput::Reachable(grid));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualItemRect(grid->item(2, 1)).center());
        EXPECT_EQ(grid->selectedItems().size(), 2);
        ASSERT_TRUE(userinput::Click(form.BtnCancel));
    };
    const auto expectTidy = [](TFrmInput1& form) {
        QApplication::processEvents();
        EXPECT_TRUE(form.StatusBar->currentMessage().isEmpty()) << form.StatusBar->currentMessage().toStdString();
        for (QScrollArea* scroll : form.findChildren<QScrollArea*>())
            EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << scroll->parentWidget()->objectName().toStdString();
        for (QTableWidget* grid : form.findChildren<QTableWidget*>())
            EXPECT_TRUE(grid->selectedItems().isEmpty()) << grid->objectName().toStdString();
        ASSERT_TRUE(userinput::Click(form.BtnCancel));
    };
    desk.open("Examples", "P1", [&](TFrmInput1& form) { leaveUntidy(form, form.FrameFinPlate, form.SheetFinPlate); });
    desk.open("Examples", "E1", expectTidy);
    desk.input([&](TFrmInput1& form) { leaveUntidy(form, form.FrameEndPlate, form.SheetEndPlate); });
    desk.open("Examples", "F1", expectTidy);
    EXPECT_LE(desk.env.messages.size(), 1u) << desk.env.messageTexts().front();  // the refused count
}

// The last joint of a project deleted in the project manager: nothing is left to edit
// there, the main window's input command stays on the joint current before, and no
// message comes up but the question before the deletion.
TEST(KeepWork, DeletedLastJointLeavesNothingToEdit)
{
    Desk desk([](const std::string& work) {
        std::ofstream(work + "Solo.zpf", std::ios::binary) << fileText(work + "Examples.zpf");
        std::filesystem::copy_file(work + "Examples.zdf", work + "Solo.zdf");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((work + "Solo.zdf").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "delete from joints where joint_id <> 'E1';"
                                   "update joints set joint_id = 'S1';", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    });
    roadtest::ModalAnswers answers({[&desk](QWidget* w) {
        auto* pm = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(pm, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ClickItem(pm->TreeView, Desk::jointNode(*pm, "Solo", "S1")));
        // The question answered Yes (its default keeps the joint).
        const TMessageSink recorder = SetMessageSink([&desk](const TMessageDialog& d) {
            desk.env.messages.push_back(d);
            return mrYes;
        });
        const bool clicked = userinput::Click(pm->BtnDeleteJoint);
        SetMessageSink(recorder);
        ASSERT_TRUE(clicked);
        QApplication::processEvents();
        EXPECT_FALSE(pm->GBoxJointData->isVisible());
        for (QPushButton* b : {pm->BtnEditJoint, pm->BtnCopyJoint, pm->BtnMoveJoint, pm->BtnDeleteJoint,
                               pm->BtnExportJoint})
            EXPECT_FALSE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::keyClick(pm->TreeView, Qt::Key_Escape);
    }});
    ASSERT_TRUE(userinput::Click(desk.managerButton()));
    EXPECT_FALSE(answers.Saw("TFrmInput1"));
    // Left on no joint, the manager leaves the joint current before it opened: the main
    // window's input command edits that one, never an empty project.
    EXPECT_EQ(Project().Name(), "Examples");
    EXPECT_EQ(Project().CurrentJoint(), "E1");
    EXPECT_TRUE(desk.main->BtnInput->isEnabled());
    EXPECT_EQ(DM().Joint.FieldByName("Joint_ID").AsString(), "E1");
    ASSERT_EQ(desk.env.messages.size(), 1u) << desk.env.messageTexts().back();
    EXPECT_EQ(desk.env.messages[0].type, TMsgDlgType::mtConfirmation);
}

// E1's end plate typed 20 high: its three rows of M20 (d0 = 22) hold no less than two
// edge distances of d0 / 2 and two pitches of d0, 2 x 11 + 2 x 22 = 66 mm, even with
// every entry given way. The height is refused, in a box and in the status line, as a
// pitch or count the plate cannot hold is: the field back at 490, the least height
// named. The plate is stored as it was.
TEST(KeepWork, APlateHeightTheRowsCannotTakeIsRefused)
{
    Desk desk;
    const std::vector<std::string> stored = storedRecord(desk.table("Examples"), "E1");
    Answers answers;
    std::string height = LangText("Plate", "Height");
    std::erase(height, '&');
    const std::string refusal =
        LangFormat("Endplate", "NotTakenEvery", {height + " = 20 mm", "66", height, "20"}) + " " +
        LangFormat("Endplate", "TypeExtentAtLeast", {height, "66"});
    desk.input([&](TFrmInput1& form) {
        ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetComponents));
        ASSERT_TRUE(userinput::Type(form.FrameEndPlate->EditH, "20"));
        QApplication::processEvents();
        EXPECT_EQ(form.FrameEndPlate->EditH->text(), "490");
        EXPECT_EQ(form.StatusBar->currentMessage(), FromWin1252(refusal));
        EXPECT_EQ(form.FrameEndPlate->Plate()->h, 490.0);
        ASSERT_TRUE(userinput::Click(form.BtnClose));
    });
    ASSERT_EQ(answers.shown.size(), 1u) << answers.texts();
    EXPECT_EQ(answers.shown[0].message, refusal);
    EXPECT_EQ(answers.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(storedRecord(desk.table("Examples"), "E1"), stored);
}

// W1 calculated; opened again, its design procedure 3 calculated: the check refuses the
// flange welds' throat that plastic global analysis asks (the library's own), and the
// user stops there. Back in the form, Cancel and Discard: the stored joint is W1 as it
// was calculated, and so are the results the main window shows, Results... with them,
// and RESULTS1.OUT byte for byte. The files were gone (RESULTS1.OUT of no bytes) and the
// result box empty while the joint stood unchanged.
TEST(KeepWork, DiscardAfterARefusedCalculationKeepsTheStoredJointsResults)
{
    Desk desk;
    desk.open(ExampleProjectName, "W1", [](TFrmInput1& form) { ASSERT_TRUE(userinput::Click(form.BtnCalc)); });
    ASSERT_TRUE(ResultsAvailable) << desk.env.messageTexts().size();
    const std::string results = fileText(zub::findFileNoCase(WorkDir, "RESULTS1.OUT"));
    ASSERT_FALSE(results.empty());
    const std::vector<std::string> stored = storedRecord(desk.table("Examples"), "W1");
    Answers answers;
    answers.answers = {mrYes};  // Discard
    bool refused = false, checkSeen = false;
    const roadtest::ModalAnswers::Action answer = [&](QWidget* w) {
        if (auto* check = dynamic_cast<TFrmChkData*>(w)) {
            checkSeen = true;
            // An error: the check offers no going on despite it.
            refused = !check->BtnIgnore->isVisible();
            ASSERT_TRUE(userinput::Click(check->BtnClose));
        } else if (auto* form = dynamic_cast<TFrmInput1*>(w)) {
            if (checkSeen) {
                ASSERT_TRUE(userinput::Click(form->BtnCancel));
            }
        } else {
            ADD_FAILURE() << typeid(*w).name();
        }
    };
    desk.input(
        [](TFrmInput1& form) {
            ASSERT_TRUE(userinput::ChooseTab(form.PageCtrl, form.TabSheetGeneral));
            ASSERT_TRUE(userinput::Choose(form.CBoxDesignProc, FromWin1252(LangText("MainInput", "DesignProc3"))));
            ASSERT_TRUE(userinput::Click(form.BtnCalc));
        },
        // The check's refusal, closed; the form in front again, and Cancel.
        std::deque<roadtest::ModalAnswers::Action>(2, answer));
    EXPECT_TRUE(checkSeen);
    EXPECT_TRUE(refused);
    ASSERT_EQ(answers.shown.size(), 1u) << answers.texts();
    EXPECT_EQ(answers.shown[0].message, LangText("MainInput", "DiscardChanges"));
    EXPECT_EQ(storedRecord(desk.table("Examples"), "W1"), stored);
    EXPECT_EQ(Project().CurrentJoint(), "W1");
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(desk.main->BtnResults->isEnabled());
    EXPECT_TRUE(desk.main->Results1->isEnabled());
    EXPECT_EQ(fileText(zub::findFileNoCase(WorkDir, "RESULTS1.OUT")), results);
}
