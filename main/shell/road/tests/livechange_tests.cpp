// What follows a change made while the program runs, on the example project: the
// screen language switched in the configuration window reaches the result box's texts,
// the chart's legend and every tab of the input form whole; the drawing window beside
// the main window names the joint it shows after another joint was chosen.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "calcio/curvestore.h"
#include "calcio/resultstate.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/frmjointdrw.h"
#include "model/wintext.h"
#include "shell/config/frmconfig.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include "ui/qonchoices.h"
#include "userinput.h"
#include "keywalk.h"
#include "calcio/windows/frmresults.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The example project installed and the program started on joint `joint` of it.
struct Desk {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;
    TFrmMain* main = nullptr;

    explicit Desk(const std::string& joint)
    {
        EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
        env.settings(ExampleProjectName, joint);
        start = std::make_unique<TStartUp>(std::vector<std::string>{"/AGREE_DISCLAIMER"});
        if (!start->Run())
            return;
        main = start->Main();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    ~Desk()
    {
        ViewSettings[0] = DefaultViewSettings();
        CurrentDrawSlot = 0;
    }
    /// The current joint calculated from its input form.
    void calculate()
    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main->BtnInput));
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
        ASSERT_TRUE(ResultsAvailable);
    }
    /// The names in the legend of the curve pane's chart.
    QStringList legend() const
    {
        QStringList names;
        if (auto* view = main->PBoxCurves->findChild<QChartView*>())
            for (QLegendMarker* marker : view->chart()->legend()->markers())
                if (marker->isVisible())
                    names << marker->label();
        return names;
    }
};

QString screen(const char* section, const std::string& key)
{
    return FromWin1252(LangText(section, key));
}

/// Every tab of `tabs` that is shown is wide enough for its whole text.
void expectWholeTabs(QTabWidget* tabs)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i).remove(QLatin1Char('&')));
        EXPECT_GE(bar->tabRect(i).width(), needed) << bar->tabText(i).toStdString();
        EXPECT_LE(bar->tabRect(i).right(), bar->width()) << bar->tabText(i).toStdString();
    }
}

}  // namespace

// E1 calculated in English, then German chosen in the configuration window: the result
// box's classification and failure mode and the chart's legend are German at once, not
// only after the next calculation, and each tab of the input form, its sub-pages too,
// shows its German text whole.
TEST(LiveChange, ScreenLanguageReachesTheResultsTheLegendAndEveryTab)
{
    Desk desk("E1");
    ASSERT_NE(desk.main, nullptr);
    TFrmMain& main = *desk.main;
    desk.calculate();
    const TResultTexts english = ResultTexts();
    const QStringList englishLegend = desk.legend();
    ASSERT_FALSE(english.StiffnessClassKey.empty());
    ASSERT_TRUE(englishLegend.contains(screen("Results", "ChartJoint")));

    {
        roadtest::ModalAnswers answers({[](QWidget* w) {
            auto* config = dynamic_cast<TFrmConfig*>(w);
            ASSERT_NE(config, nullptr) << typeid(*w).name();
            const int de = shelltest::ItemOfCode(config->CoBoxProgLang, "DE");
            ASSERT_GE(de, 0);
            userinput::Choose(config->CoBoxProgLang, config->CoBoxProgLang->itemText(de));
            userinput::Click(config->ButtonOk);
        }});
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.Configuration1));
        ASSERT_TRUE(answers.Saw("TFrmConfig"));
    }
    ASSERT_EQ(ProgramLanguageCode(), "DE");
    const TResultTexts& german = ResultTexts();
    EXPECT_EQ(german.StiffnessClassText, LangText("OutputCurves", english.StiffnessClassKey));
    EXPECT_NE(german.StiffnessClassText, english.StiffnessClassText);
    EXPECT_EQ(german.FailureModeText, LangText("OutputCurves", english.FailureModeKey));
    EXPECT_NE(german.FailureModeText, english.FailureModeText);
    const QStringList germanLegend = desk.legend();
    EXPECT_TRUE(germanLegend.contains(screen("Results", "ChartJoint"))) << germanLegend.join(", ").toStdString();
    EXPECT_NE(germanLegend, englishLegend);

    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        expectWholeTabs(form->PageCtrl);
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        expectWholeTabs(form->PgCtrlComp);
        EXPECT_EQ(form->PgCtrlComp->tabText(form->PgCtrlComp->indexOf(form->SheetWelds)),
                  screen("ComponentInput", "Welds"));
        userinput::Click(form->BtnCancel);
    }});
    ASSERT_TRUE(userinput::Click(main.BtnInput));
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
}

// The drawing window open beside the main window on E1; P1 chosen in the project
// manager: the window draws P1 and its title says so.
TEST(LiveChange, DrawingWindowNamesTheJointItShows)
{
    Desk desk("E1");
    ASSERT_NE(desk.main, nullptr);
    TFrmMain& main = *desk.main;
    desk.calculate();
    ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoView1));
    QTest::mouseDClick(main.PBoxJoint, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(main.FrmJointDrw->isVisible());
    EXPECT_TRUE(main.FrmJointDrw->windowTitle().endsWith("[E1]")) << main.FrmJointDrw->windowTitle().toStdString();

    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* pm = dynamic_cast<TFrmProject*>(w);
        ASSERT_NE(pm, nullptr) << typeid(*w).name();
        QTreeWidgetItem* joints = pm->JointsItem(pm->ProjectItem(ExampleProjectName));
        ASSERT_NE(joints, nullptr);
        for (int i = 0; i < joints->childCount(); ++i) {
            if (joints->child(i)->text(0) == "P1") {
                ASSERT_TRUE(userinput::ClickItem(pm->TreeView, joints->child(i)));
            }
        }
        QTest::keyClick(pm->TreeView, Qt::Key_Return);
    }});
    ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
    ASSERT_TRUE(answers.Saw("TFrmProject"));
    ASSERT_EQ(Project().CurrentJoint(), "P1");
    ASSERT_TRUE(main.FrmJointDrw->isVisible());
    EXPECT_EQ(ElementListJoint, &desk.start->CurrentJoint());
    EXPECT_TRUE(main.FrmJointDrw->windowTitle().endsWith("[P1]")) << main.FrmJointDrw->windowTitle().toStdString();
    main.FrmJointDrw->close();
}

namespace {

/// The captions `window` shows, in order, each with its letter.
std::vector<std::string> Lettered(QWidget* window)
{
    std::vector<std::string> captions;
    for (const QString& c : keywalk::ShownCaptions(window))
        captions.push_back(c.toStdString());
    std::sort(captions.begin(), captions.end());
    return captions;
}

TFrmResults* OpenResults()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<TFrmResults*>(top); r && r->isVisible())
            return r;
    return nullptr;
}

}  // namespace

// German chosen in the configuration with the results window open relabelled the
// dialog and the window without any letters ("Program", "Calculation", "Page view",
// "Close"); a window opened afresh had them. Every open window has the letters a fresh
// one has, after the switch, after English is chosen again and after German once more
// (the results window's tool bar lost its underlines there). (The dialog's letters
// were given again, then taken back by the main window's round, the dialog being a
// child of the main window.)
TEST(LiveChange, LettersFollowTheLanguageInEveryOpenWindow)
{
    Desk desk("E1");
    ASSERT_NE(desk.main, nullptr);
    TFrmMain& main = *desk.main;
    desk.calculate();
    ASSERT_TRUE(userinput::Click(main.BtnResults));
    TFrmResults* results = OpenResults();
    ASSERT_NE(results, nullptr);
    QApplication::processEvents();
    const std::vector<std::string> englishResults = Lettered(results);

    // Each time: the language chosen, what the dialog and the results window show
    // then, and the dialog as it opens afresh in that language.
    std::vector<std::string> liveConfig[3], liveResults[3], freshConfig[3];
    const char* const languages[] = {"DE", "UK", "DE"};
    for (int i = 0; i < 3; ++i) {
        roadtest::ModalAnswers answers({[&, i](QWidget* w) {
            auto* config = dynamic_cast<TFrmConfig*>(w);
            ASSERT_NE(config, nullptr) << typeid(*w).name();
            if (i > 0)
                freshConfig[i - 1] = Lettered(config);
            const int at = shelltest::ItemOfCode(config->CoBoxProgLang, languages[i]);
            ASSERT_GE(at, 0);
            userinput::Choose(config->CoBoxProgLang, config->CoBoxProgLang->itemText(at));
            QApplication::processEvents();
            liveConfig[i] = Lettered(config);
            liveResults[i] = Lettered(results);
            for (const std::string& left : keywalk::LabelsLeftWithoutAFreeLetter(config))
                ADD_FAILURE() << languages[i] << ": " << left;
            userinput::Click(config->ButtonOk);
        }});
        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.Configuration1));
        ASSERT_TRUE(answers.Saw("TFrmConfig"));
        ASSERT_EQ(ProgramLanguageCode(), languages[i]);
        if (i == 0) {
            TFrmResults fresh;
            fresh.show();
            QApplication::processEvents();
            EXPECT_EQ(liveResults[0], Lettered(&fresh)) << "German";
            fresh.close();
        }
    }
    EXPECT_EQ(liveResults[1], englishResults) << "English again";
    // The tool bar lost its underlines with the second German.
    EXPECT_EQ(liveResults[2], liveResults[0]) << "German again";
    roadtest::ModalAnswers answers({[&](QWidget* w) {
        freshConfig[2] = Lettered(w);
        userinput::Click(dynamic_cast<TFrmConfig*>(w)->ButtonCancel);
    }});
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.Configuration1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(liveConfig[i], freshConfig[i]) << languages[i] << ", switch " << i + 1;
    results->close();
}
