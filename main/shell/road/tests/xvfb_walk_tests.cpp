// A walk through the main window's commands on the delivered example project, on a
// display (the program runs under xvfb-run): each menu command, each tool button, a
// double click on each pane and the project manager's buttons, chosen with the mouse
// as the user chooses them. Each step leaves a picture of the screen in the build
// folder ("walk-*.png") for a look; the test holds each window to having opened and to
// showing the current joint's ID where it is about the joint.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "shell/mainwin/frmabout.h"
#include "shell/config/frmconfig.h"
#include "shell/projman/frmcopyjoint.h"
#include "calcio/windows/frmcurves.h"
#include "shell/projman/frmeditproject.h"
#include "shell/input/frminput1.h"
#include "drawing/windows/frmjointdrw.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"
#include "shell/mainwin/frmselectdir.h"
#include "ui/helppages.h"
#include "ui/qonedits.h"

#include "drawing/windows/drawview.h"

#include "common/ini.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

/// The pictures of the walk, numbered in their order.
class Camera {
public:
    /// Its pictures go into the folder of the test of `env`.
    explicit Camera(const shelltest::UserFolders& env) : env_(env) {}
    void shoot(const QString& name)
    {
        QApplication::processEvents();
        QTest::qWait(50);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        env_.savePicture(shot, QStringLiteral("walk-%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    }

private:
    const shelltest::UserFolders& env_;
    int count_ = 0;
};

/// Every text that a window shows the user: its title, its labels, edits, lists and
/// documents, the current entry of its trees and its charts' titles.
QString shownTexts(QWidget* w)
{
    QStringList texts{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible())
            texts << l->text();
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisible())
            texts << e->text();
    for (QTextEdit* e : w->findChildren<QTextEdit*>())
        if (e->isVisible())
            texts << e->toPlainText();
    for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
        if (e->isVisible())
            texts << e->toPlainText();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isVisible())
            texts << c->currentText();
    for (QTreeWidget* t : w->findChildren<QTreeWidget*>())
        if (t->isVisible() && t->currentItem())
            texts << t->currentItem()->text(0);
    for (QChartView* c : w->findChildren<QChartView*>())
        if (c->isVisible())
            texts << c->chart()->title();
    return texts.join(QLatin1Char('\n'));
}

/// The window shows the joint `id` (as a word of its own, so "E1" is not found in "E10").
void expectShowsJoint(QWidget* w, const QString& id)
{
    ASSERT_NE(w, nullptr);
    const QString texts = shownTexts(w);
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(id)));
    EXPECT_TRUE(texts.contains(word)) << typeid(*w).name() << " does not show " << id.toStdString()
                                      << ":\n" << texts.toStdString();
}

/// The top-level window of class W that is shown.
template <class W>
W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

/// The text of a PDF file, as pdftotext reads it.
QString pdfText(const std::string& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(WalkOnADisplay, EveryCommandOfTheMainWindow)
{
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    roadtest::Environment env;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no display: run under xvfb-run";
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    env.settings(ExampleProjectName, "E1");
    // Questions are answered "no": nothing is deleted on the walk.
    SetMessageSink([&env](const TMessageDialog& d) {
        env.messages.push_back(d);
        return d.cancelResult;
    });

    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    ASSERT_TRUE(roadtest::ShowOnDisplay(main));
    const QString id = QStringLiteral("E1");
    Camera camera(env);
    camera.shoot("main-window");
    expectShowsJoint(&main, id);
    QMenuBar* bar = main.menuBar();

    // The view buttons.
    for (QAction* view : {main.DoView1, main.DoView2, main.DoView3}) {
        ASSERT_TRUE(userinput::ClickTool(main.ToolBar, view));
        EXPECT_TRUE(view->isChecked());
        camera.shoot(view->objectName());
    }

    // The input form on the current joint, calculated from there.
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
            camera.shoot("input-form");
            expectShowsJoint(form, id);
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
    }
    ASSERT_TRUE(ResultsAvailable) << env.messageTexts().size();
    camera.shoot("main-window-results");
    expectShowsJoint(&main, id);

    // The result and curve buttons that the joint's results offer.
    for (QAction* a : {main.TBtnMneg, main.TBtnMpos, main.TBtnCurveTL, main.TBtnCurveNL, main.TBtnCurveBL})
        if (a->isVisible() && a->isEnabled()) {
            ASSERT_TRUE(userinput::ClickTool(main.ToolBar, a));
            camera.shoot(a->objectName());
        }

    // View: the results window, from the menu and from its button.
    ASSERT_TRUE(userinput::ChooseMenu(bar, main.mmView, main.Results1));
    TFrmResults* results = shownWindow<TFrmResults>();
    ASSERT_NE(results, nullptr);
    camera.shoot("results");
    expectShowsJoint(results, id);
    results->close();
    ASSERT_TRUE(userinput::Click(main.BtnResults));
    EXPECT_EQ(shownWindow<TFrmResults>(), results);
    results->close();

    // View: the protocol (modal); Graph: the joint drawing, a window of its own.
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            camera.shoot("protocol");
            expectShowsJoint(w, id);
            w->close();
        }});
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.mmView, main.Protocol1));
        EXPECT_TRUE(answers.Saw("TFrmProtocol"));
    }
    ASSERT_TRUE(userinput::ChooseMenu(bar, main.Graph1, main.Joint1));
    {
        TFrmJointDrw* drawing = shownWindow<TFrmJointDrw>();
        ASSERT_NE(drawing, nullptr);
        camera.shoot("drawing-window");
        expectShowsJoint(drawing, id);
        drawing->close();
    }

    // Graph: the curves, and the multiple curves on and off where the joint has them.
    ASSERT_TRUE(userinput::ChooseMenu(bar, main.Graph1, main.MphiCurve1));
    TfrmCurves* curves = shownWindow<TfrmCurves>();
    ASSERT_NE(curves, nullptr);
    camera.shoot("curves");
    expectShowsJoint(curves, id);
    curves->close();
    if (main.MultipleCurve1->isVisible()) {
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.Graph1, main.MultipleCurve1));
        camera.shoot("multiple-curves");
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.Graph1, main.MultipleCurve1));
    }

    // File: print, from the menu and the tool button, into a PDF file.
    for (bool fromMenu : {true, false}) {
        const std::string pdf = env.home.file(fromMenu ? "menu.pdf" : "tool.pdf");
        setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
        if (fromMenu)
            ASSERT_TRUE(userinput::ChooseMenu(bar, main.File1, main.DoPrint));
        else
            ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoPrint));
        unsetenv("ZUB_PRINT_FILE");
        const QString sheet = pdfText(pdf);
        EXPECT_TRUE(sheet.contains(QString::fromStdString(start.CurrentJoint().Joint_Nam)))
            << sheet.toStdString();
    }
    camera.shoot("printed");

    // File: the working directory and the configuration; Help: about (all modal).
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
                                            camera.shoot("working-directory");
                                            userinput::Click(dynamic_cast<TFrmSelectDir&>(*w).BtnCancel);
                                        },
                                        [&](QWidget* w) {
                                            camera.shoot("configuration");
                                            userinput::Click(dynamic_cast<TFrmConfig&>(*w).ButtonCancel);
                                        },
                                        [&](QWidget* w) {
                                            camera.shoot("about");
                                            userinput::Click(dynamic_cast<TFrmAbout&>(*w).BtnOk);
                                        }});
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.File1, main.WorkDir1));
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.File1, main.Configuration1));
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.Help1, main.mmAbout));
        EXPECT_EQ(answers.Seen().size(), 3u);
        for (const char* name : {"TFrmSelectDir", "TFrmConfig", "TFrmAbout"})
            EXPECT_TRUE(answers.Saw(name)) << name;
    }

    // Help: the three pages in the help window.
    for (QAction* page : {main.Content1, main.mmWelcome, main.mmGettingStarted}) {
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.Help1, page));
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->isVisible());
        camera.shoot(page->objectName());
    }
    HelpWindow()->close();

    // A double click on each pane opens the window of what it shows.
    for (TPane pane : {TPane::LeftTop, TPane::LeftBottom, TPane::Right}) {
        const int code = main.Panes().Code(pane);
        QWidget* content = main.ContentWidget(code);
        QWidget* target = content;
        if (code == kPaneDrawing)
            target = main.PBoxJoint->isVisible() ? static_cast<QWidget*>(main.PBoxJoint) : main.PV3DJoint;
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
        QWidget* opened = nullptr;
        if (code == kPaneDrawing)
            opened = shownWindow<TFrmJointDrw>();
        else if (code == kPaneResultBox)
            opened = shownWindow<TFrmResults>();
        else
            opened = shownWindow<TfrmCurves>();
        if (!opened) {
            ADD_FAILURE() << "a double click on the pane of content " << code << " opened nothing";
            continue;
        }
        camera.shoot(QStringLiteral("pane-%1").arg(code));
        expectShowsJoint(opened, id);
        opened->close();
    }

    // The project manager from the menu, left at once; then from the tool button, with
    // its buttons on the current joint.
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            camera.shoot("project-manager-menu");
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        ASSERT_TRUE(userinput::ChooseMenu(bar, main.File1, main.DoProjectControl));
        EXPECT_TRUE(answers.Saw("TFrmProject"));
    }
    {
        // The manager's own dialogs open from inside its modal loop: each is answered by
        // a step queued just before the click that opens it.
        int answered = 0;
        bool managerShown = false;
        // Acts once on the first modal window that `is` accepts.
        const auto whenModal = [](std::function<bool(QWidget*)> is, std::function<void(QWidget*)> act) {
            auto* timer = new QTimer;
            timer->setInterval(10);
            QObject::connect(timer, &QTimer::timeout, [timer, is, act] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w || !is(w))
                    return;
                timer->stop();
                timer->deleteLater();
                act(w);
            });
            timer->start();
        };
        TFrmProject* manager = nullptr;
        const auto cancelNext = [&](const char* name) {
            whenModal([&manager](QWidget* w) { return w != manager; },
                      [&, name](QWidget* w) {
                          camera.shoot(name);
                          ++answered;
                          if (auto* copy = dynamic_cast<TFrmCopyJoint*>(w))
                              userinput::Click(copy->BtnCancel);
                          else
                              w->close();
                      });
        };
        whenModal([](QWidget* w) { return dynamic_cast<TFrmProject*>(w) != nullptr; }, [&](QWidget* w) {
            manager = dynamic_cast<TFrmProject*>(w);
            managerShown = true;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(manager));
            camera.shoot("project-manager");
            expectShowsJoint(manager, id);
            cancelNext("copy-joint");
            userinput::Click(manager->BtnCopyJoint);
            cancelNext("move-joint");
            userinput::Click(manager->BtnMoveJoint);
            cancelNext("export-joint");
            userinput::Click(manager->BtnExportJoint);
            EXPECT_EQ(manager->EdJointID->text(), id);
            camera.shoot("project-manager-after");
            QTest::keyClick(manager, Qt::Key_Escape);
        });
        ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
        EXPECT_TRUE(managerShown);
        EXPECT_EQ(answered, 3);
    }
    camera.shoot("main-window-after-manager");
    expectShowsJoint(&main, id);

    // File: exit; the settings keep the joint for the next start.
    ASSERT_TRUE(userinput::ChooseMenu(bar, main.File1, main.DoExit));
    EXPECT_FALSE(main.isVisible());
    zub::IniFile settings;
    settings.load(env.settingsFile());
    EXPECT_EQ(settings.readString("Program", "Joint", ""), "E1");
    for (const TMessageDialog& m : env.messages)
        ADD_FAILURE() << "message: " << m.message;
}
