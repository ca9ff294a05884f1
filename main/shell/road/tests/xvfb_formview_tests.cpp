// The input form's 3D view from joint to joint on a display with OpenGL (the program
// runs under xvfb-run): the form is made once and opened on one joint after another,
// and its view must show the joint the form is open on, not the one it showed before.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"

#include "calcio/resultstate.h"
#include "drawing/windows/drawview.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include "userinput.h"

#include "main/drawing/tests/viewpictures.h"

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

/// What the form's joint view shows on the screen now, and what it shows there once
/// told to build its scene afresh from the joint the form holds. The screen's pixels,
/// not the view's own picture: asking the view for one would draw it anew.
struct ViewPictures {
    QImage shown, built;
};

QImage onScreen(QWidget& form, QWidget& view)
{
    QApplication::processEvents();
    QTest::qWait(200);  // the window system's copy of the last flush
    const QPoint at = view.mapTo(&form, QPoint(0, 0));
    return form.screen()->grabWindow(form.winId(), at.x(), at.y(), view.width(), view.height()).toImage();
}

ViewPictures formView(TFrmInput1& form)
{
    auto* view = qobject_cast<QOpenGLWidget*>(form.PV3DBox);
    EXPECT_NE(view, nullptr) << "the form's joint view is no OpenGL view";
    if (!view)
        return {};
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    ViewPictures p;
    p.shown = onScreen(form, *view);
    RedrawView(view);
    p.built = onScreen(form, *view);
    return p;
}

/// Cancel, answered "Discard" where the form asks.
void cancel(TFrmInput1& form)
{
    const TMessageSink sink = SetMessageSink([](const TMessageDialog&) { return mrYes; });
    userinput::Click(form.BtnCancel);
    SetMessageSink(sink);
}

}  // namespace

// E1 (an extended end plate) opened in the form and calculated, then W1 (welded) chosen in
// the project manager and opened with Edit...: the view shows W1 at once, as it shows
// it when built afresh, and not E1's end plate.
TEST(FormViewOnADisplay, ShowsTheJointTheFormIsOpenOn)
{
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    roadtest::Environment env;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !OpenGLAvailable())
        GTEST_SKIP() << "no display with OpenGL: run under xvfb-run";
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    env.settings(ExampleProjectName, "E1");
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    ASSERT_TRUE(roadtest::ShowOnDisplay(main));

    ViewPictures e1, w1;
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            e1 = formView(*form);
            userinput::Click(form->BtnCalc);
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
        ASSERT_TRUE(ResultsAvailable);
    }
    {
        roadtest::ModalAnswers answers({
            [](QWidget* w) { roadtest::EditInManager(w, ExampleProjectName, QStringLiteral("W1")); },
            [&](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr) << typeid(*w).name();
                w1 = formView(*form);
                cancel(*form);
            }});
        ASSERT_TRUE(userinput::Click(
            qobject_cast<QToolButton*>(main.ToolBar->widgetForAction(main.DoProjectControl))));
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
    }
    ASSERT_FALSE(w1.built.isNull());
    // The two joints look different in the view (the end plate and its bolts), so a
    // view left on E1 cannot pass for W1.
    EXPECT_GT(viewtest::DifferentShare(e1.built, w1.built), 0.002);
    EXPECT_LT(viewtest::DifferentShare(e1.shown, e1.built), 0.001);
    EXPECT_LT(viewtest::DifferentShare(w1.shown, w1.built), 0.001)
        << "the form open on W1 shows the joint it showed before";
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
}
