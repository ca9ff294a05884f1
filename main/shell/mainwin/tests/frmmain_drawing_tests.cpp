// The main window's drawing pane: slot 0 shown through the drawing views, the view
// commands switching between the flat and the 3D view, the drawing window opened on
// the current joint, and the pane still dragged and zoomed with the new views.
#include "shell/mainwin/frmmain.h"

#include "mainwintest.h"

#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/frmjointdrw.h"
#include "drawing/mouse2d.h"

#include "calcio/windows/frmcurves.h"
#include "calcio/windows/frmresults.h"
#include "userinput.h"

#include "main/drawing/tests/viewpictures.h"

#include <QApplication>
#include <QChartView>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using mainwintest::dropPane;

/// The tool button of a command of the main window's tool bar.
QToolButton* toolButton(TFrmMain& w, QAction* action)
{
    return qobject_cast<QToolButton*>(w.ToolBar->widgetForAction(action));
}

/// The main window shown on the calculated example joint, slot 0 at its defaults.
class FrmMainDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(joint.error, "");
        ViewSettings[0] = DefaultViewSettings();
        w = std::make_unique<TFrmMain>();
        w->SetJoints(&joint.current, &joint.working);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        ResultsAvailable = false;
        CurrentDrawSlot = 0;
        ViewSettings[0] = DefaultViewSettings();
        EXPECT_TRUE(env.messages.empty());
    }

    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    std::unique_ptr<TFrmMain> w;
};

}  // namespace

// Shown, the pane shows the 3D view (here, with no OpenGL, the flat drawing with its
// notice); the view commands switch slot 0 between its flat and its 3D view, and the
// drawing popup's view items press the main window's buttons.
TEST_F(FrmMainDrawing, ViewCommandsSwitchTheDrawingPane)
{
    EXPECT_EQ(ViewSettings[0].ViewKind, 3);
    EXPECT_TRUE(w->DoView3->isEnabled());
    EXPECT_TRUE(w->DoView3->isChecked());
    EXPECT_TRUE(w->PV3DJoint->isVisible());
    EXPECT_FALSE(w->PBoxJoint->isVisible());
    if (!OpenGLAvailable()) {
        EXPECT_FALSE(qobject_cast<TDrawView*>(w->PV3DJoint)->Notice().isEmpty());
    }
    const TSlotWidgets bound = DrawSlotWidgets(0);
    EXPECT_EQ(bound.container, w->PBoxDrawing);
    EXPECT_EQ(bound.view2D, w->PBoxJoint);
    EXPECT_EQ(bound.view3D, w->PV3DJoint);

    struct Step {
        QAction* action;
        int kind;
    };
    for (const Step& step : {Step{w->DoView1, 1}, Step{w->DoView2, 2}, Step{w->DoView3, 3}, Step{w->DoView1, 1}}) {
        SCOPED_TRACE(step.kind);
        step.action->trigger();
        EXPECT_EQ(ViewSettings[0].ViewKind, step.kind);
        EXPECT_TRUE(step.action->isChecked());
        EXPECT_EQ(w->PBoxJoint->isVisible(), step.kind != 3);
        EXPECT_EQ(w->PV3DJoint->isVisible(), step.kind == 3);
    }
    // The popup of the pane's drawing acts on slot 0 and the main window follows.
    w->FrmJointDrw->ShowPopup(0, QPoint());
    EXPECT_TRUE(w->FrmJointDrw->PmDragDrop->isVisible());
    w->FrmJointDrw->PmView2->trigger();
    EXPECT_EQ(ViewSettings[0].ViewKind, 2);
    EXPECT_TRUE(w->DoView2->isChecked());
    EXPECT_TRUE(w->PBoxJoint->isVisible());
}

// The drawing window was modal from the menu: the main window ignored clicks, menus
// and keys while it was open. It is a window of its own: opened from the menu, it
// starts from the main window's view (drag-and-drop mode becomes zoom) and leaves the
// main window usable, its view buttons acting on the main window's pane; what is chosen
// in the drawing window stays there when it closes.
TEST_F(FrmMainDrawing, JointDrawingOpensTheDrawingWindowBesideTheMainWindow)
{
    w->DoView1->trigger();
    ViewSettings[0].Mouse2D = 0;
    w->RefreshMainWindow();
    ASSERT_TRUE(w->Joint1->isEnabled());

    ASSERT_TRUE(userinput::ChooseMenu(w->menuBar(), w->Graph1, w->Joint1));
    TFrmJointDrw* drawing = w->FrmJointDrw;
    ASSERT_TRUE(drawing->isVisible());
    EXPECT_FALSE(drawing->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(ViewSettings[DrawWindowSlot].Mouse2D, 1);
    EXPECT_EQ(drawing->PBoxDraw->Joint(), &joint.current);
    EXPECT_TRUE(drawing->PBoxDraw->isVisible());
    EXPECT_EQ(ElementListJoint, &joint.current);
    drawing->SetViewKind(DrawWindowSlot, 2);

    // The main window takes clicks on its tool bar while the drawing window is open:
    // its view buttons switch its own pane, not the drawing window.
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->DoView3)));
    EXPECT_EQ(ViewSettings[0].ViewKind, 3);
    EXPECT_EQ(ViewSettings[DrawWindowSlot].ViewKind, 2);
    EXPECT_TRUE(drawing->MmView2->isChecked());
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->DoView1)));
    EXPECT_EQ(ViewSettings[0].ViewKind, 1);
    EXPECT_TRUE(w->PBoxJoint->isVisible());

    drawing->Exit1->trigger();
    EXPECT_FALSE(drawing->isVisible());
    EXPECT_EQ(CurrentDrawSlot, 0);
    EXPECT_EQ(ViewSettings[0].ViewKind, 1);
    EXPECT_EQ(ViewSettings[0].Mouse2D, 0);   // the pane's own mode stays
    EXPECT_TRUE(w->DoView1->isChecked());
}

// A double click on the drawing opens the window beside the main window only when
// there are results; without a joint table the drawing command is disabled.
TEST_F(FrmMainDrawing, DoubleClickOnlyWithResultsAndTheCommandOnlyWithAJointTable)
{
    w->DoView1->trigger();
    QTest::mouseDClick(w->PBoxJoint, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(w->FrmJointDrw->isVisible());
    ResultsAvailable = true;
    QTest::mouseDClick(w->PBoxJoint, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w->FrmJointDrw->isVisible());
    EXPECT_FALSE(w->FrmJointDrw->isModal());
    EXPECT_EQ(CurrentDrawSlot, 0);
    w->FrmJointDrw->Exit1->trigger();
    EXPECT_EQ(CurrentDrawSlot, 0);

    DM().Joint.Close();
    w->RefreshMainWindow();
    EXPECT_FALSE(w->Joint1->isEnabled());
}

// Dragged onto another pane, the drawing goes with its views and its slot binding, and
// its flat view still zooms with a left drag; in drag-and-drop mode the view leaves the
// press to the pane.
TEST_F(FrmMainDrawing, PaneSwapKeepsTheDrawingViewsAndTheirMouse)
{
    w->DoView1->trigger();
    dropPane(*w, TPane::LeftTop, TPane::Right);
    EXPECT_EQ(w->PaneBox(TPane::Right)->Scroll->widget(), w->PBoxDrawing);
    EXPECT_EQ(w->PaneBox(TPane::LeftTop)->Scroll->widget(), w->PBoxResult);
    EXPECT_EQ(DrawSlotWidgets(0).container, w->PBoxDrawing);
    EXPECT_TRUE(w->PBoxJoint->isVisible());
    EXPECT_TRUE(w->PaneBox(TPane::Right)->isAncestorOf(w->PBoxJoint));

    ViewSettings[0].Mouse2D = 1;
    const float zoom = ViewSettings[0].Zoom2D;
    viewtest::LeftDrag(*w->PBoxJoint, {30, 30}, {30, 130});   // 100 pixels down: ten times larger
    EXPECT_NEAR(ViewSettings[0].Zoom2D, zoom * 10, zoom * 1e-4);
    EXPECT_FALSE(Mouse2D().Dragging());

    ViewSettings[0].Mouse2D = 0;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), w->PBoxJoint->mapToGlobal(QPointF(30, 30)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w->PBoxJoint, &press);
    EXPECT_FALSE(press.isAccepted());
    EXPECT_FALSE(Mouse2D().Dragging());
    QTest::mouseRelease(w->PBoxJoint, Qt::LeftButton, {}, QPoint(30, 30));

    // Back again: the 3D view goes along too.
    dropPane(*w, TPane::Right, TPane::LeftTop);
    w->DoView3->trigger();
    EXPECT_EQ(w->PaneBox(TPane::LeftTop)->Scroll->widget(), w->PBoxDrawing);
    EXPECT_TRUE(w->PV3DJoint->isVisible());
    EXPECT_TRUE(w->PaneBox(TPane::LeftTop)->isAncestorOf(w->PV3DJoint));
}

// The drawing window opened by a double click and closed with its title bar's close
// box gives the slot back as its Close command does: the view buttons then switch the
// main window's drawing pane again.
TEST_F(FrmMainDrawing, ViewButtonsWorkAfterTheDrawingWindowWasClosedWithItsCloseBox)
{
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->DoView1)));
    ResultsAvailable = true;
    w->RefreshMainWindow();
    QTest::mouseDClick(w->PBoxJoint, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(w->FrmJointDrw->isVisible());
    // The close box asks the window to close, as this does.
    w->FrmJointDrw->close();
    EXPECT_EQ(CurrentDrawSlot, 0);
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->DoView3)));
    EXPECT_EQ(ViewSettings[0].ViewKind, 3);
    EXPECT_TRUE(w->PV3DJoint->isVisible());
    EXPECT_FALSE(w->PBoxJoint->isVisible());
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->DoView2)));
    EXPECT_EQ(ViewSettings[0].ViewKind, 2);
    EXPECT_TRUE(w->PBoxJoint->isVisible());
    EXPECT_TRUE(w->DoView2->isChecked());
}

// With results, a double click on the result box opens the results window and one on
// the curve pane's chart the curves window, each beside the main window.
TEST_F(FrmMainDrawing, DoubleClickOnResultBoxOrCurvePaneOpensItsWindow)
{
    ResultsAvailable = true;
    w->RefreshMainWindow();
    ASSERT_TRUE(userinput::Click(toolButton(*w, w->TBtnMpos)));
    auto* chart = w->PBoxCurves->findChild<QChartView*>();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(userinput::Reachable(w->PBoxResult));

    QTest::mouseDClick(w->PBoxResult, Qt::LeftButton, {}, QPoint(5, 5));
    auto* results = w->findChild<TFrmResults*>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->TXView->toPlainText().isEmpty());

    ASSERT_TRUE(userinput::Reachable(chart));
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, chart->viewport()->rect().center());
    ASSERT_NE(FrmCurves(), nullptr);
    EXPECT_TRUE(FrmCurves()->isVisible());
    results->close();
    FrmCurves()->close();
}
