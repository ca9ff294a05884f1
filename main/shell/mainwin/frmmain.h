// The main window: the current joint in three panes (its drawing, the result box and
// the curve diagram) whose contents swap when one pane is dragged onto another, the
// menus and tool bar that open the program's windows, and the result buttons that
// choose which results the panes show. Closing it ends the program.
#pragma once

#include "mainrules.h"

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>
#include <string>

class QAction;
class QChartView;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class TDrawView;
class TFrmJointDrw;
class TJointComponent;
class TFrmInput1;
class TJointData;
class TWinPlace;
struct TNtcContainer;

/// One of the three panes: takes a dragged pane and starts dragging itself.
class TPaneBox : public QWidget {
    Q_OBJECT
public:
    TPaneBox(TPane pane, QWidget* parent);
    TPane Pane() const { return pane_; }
    QScrollArea* Scroll = nullptr;
    /// Called with the pane dropped onto this one.
    std::function<void(TPane from, TPane to)> OnPaneDropped;
    std::function<void(TPane pane)> OnDoubleClick;

    /// The mime type that carries a dragged pane.
    static const char* MimeType;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TPane pane_;
    QPoint pressAt_;
    bool pressed_ = false;
};

/// The result box of the current joint; it takes the size the box needs.
class TResultPaintBox : public QWidget {
public:
    explicit TResultPaintBox(QWidget* parent = nullptr);
    /// Lays the box out again and takes its size.
    void UpdateBoxSize();

protected:
    void paintEvent(QPaintEvent*) override;
};

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    /// The joints the window shows and works on: the project's current joint and the
    /// working joint of the input form. Both answer the design-code request.
    void SetJoints(TJointData* current, TJointData* working);

    /// Caption, status bar, command states, repaint of the panes.
    void RefreshMainWindow();
    /// Binds the panes by their content codes.
    void SetPanelBoxes();
    /// The curve pane's chart built again for the result view, then `RefreshMainWindow`.
    void RefreshChart();
    /// No results shown: the positive-moment view, elevation without texts.
    void ClearResultDisplay();
    /// The project manager; a joint opened there becomes the current joint. A joint
    /// chosen there whose record cannot be read (the manager said so) leaves the window
    /// without a current joint, as a start on it does.
    void showProjectManager();
    /// The joint that the settings name for the next start while the window has no
    /// current joint because that joint's record cannot be read: it is reported again
    /// at the next start, until another joint is chosen.
    void KeepUnreadableJoint(const std::string& jointId) { unreadableJoint_ = jointId; }
    /// The program's one joint input form, shown modally on the project's current joint
    /// (the working joint loaded from its record); leaving it cancels, commits or
    /// calculates the joint and refreshes this window.
    void ShowInputForm();

    void DoView1Execute();
    void DoView2Execute();
    void DoView3Execute();
    void TBtnMposClick();
    void TBtnMnegClick();
    void TBtnMNClick();
    /// Rebuilds the indexes of the section table.
    void ActionIndexDatabasesExecute();
    /// The exit command: in interface mode the current joint is written back into the
    /// caller's file first.
    void DoExitExecute();

    /// The drop of pane `from` onto pane `to` (the end of a pane drag).
    void PaneDropped(TPane from, TPane to);
    const TPaneLayout& Panes() const { return panes_; }
    /// The pane widget of a pane.
    TPaneBox* PaneBox(TPane pane) const;
    /// The widget that shows content `code` (1 drawing, 2 result box, 3 curves).
    QWidget* ContentWidget(int code) const;

    /// The design-code request of the joint objects.
    static void JointDataNotify(const std::string& request, TJointComponent* sender,
                                TNtcContainer* data);

    // Layout.
    QToolBar* ToolBar;
    QWidget* PanLeftBackground;
    TPaneBox* PanLeftTop;
    TPaneBox* PanLeftBottom;
    TPaneBox* PanRight;
    QSplitter* HSplitter;
    QSplitter* VSplitter;
    QWidget* Panel2;
    QWidget* Panel3;
    QLabel* LbResearch;
    QPushButton* BtnInput;
    QPushButton* BtnResults;
    QPushButton* BtnBackTo;
    QLabel* StatusWorkDir;
    QLabel* StatusProject;
    /// Slot 0's drawing, moved from pane to pane: its flat view and its 3D view, of
    /// which the view kind shows one.
    QWidget* PBoxDrawing;
    TDrawView* PBoxJoint;
    QWidget* PV3DJoint;
    TResultPaintBox* PBoxResult;
    QWidget* PBoxCurves;

    // Menus and actions.
    QMenu* File1;
    QMenu* Edit1;
    QMenu* mmView;
    QMenu* Graph1;
    QMenu* Databases1;
    QMenu* Help1;
    QAction* DoProjectControl;
    QAction* WorkDir1;
    QAction* DoPrint;
    QAction* Configuration1;
    QAction* DoExit;
    QAction* New1;
    QAction* Load1;
    QAction* Save1;
    QAction* Inputdata1;
    QAction* InterfaceFile1;
    QAction* Results1;
    QAction* Protocol1;
    QAction* Joint1;
    QAction* MphiCurve1;
    QAction* LineMultipleCurve;
    QAction* MultipleCurve1;
    QAction* Profiles1;
    QAction* Bolts1;
    QAction* Material1;
    QAction* Index1;
    QAction* mmDbConvrt;
    QAction* Content1;
    QAction* mmWelcome;
    QAction* mmGettingStarted;
    QAction* mmAbout;
    QAction* DoView1;
    QAction* DoView2;
    QAction* DoView3;
    QAction* TBtnMpos;
    QAction* TBtnMneg;
    QAction* TBtnMN;
    QAction* TBtnCurveBL;
    QAction* TBtnCurveTL;
    QAction* TBtnCurveNL;
    QAction* TBtnIF;

    /// The drawing window: made with the main window, lives as long; its popup is
    /// the popup of every drawing.
    TFrmJointDrw* FrmJointDrw;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    /// The IF button down as the settings and the configuration say, in development mode.
    void followInputMode();
    void buildPanes();
    void applyTexts();
    void layoutSplitters();
    void curveButtonClick();
    void multipleCurveClick();
    void paneDoubleClick(TPane pane);
    /// What every view does when the current joint or its results changed: this
    /// window's part.
    void followCurrentJoint();
    /// No results any more: the chart disposed and the result buttons up.
    void releaseResults();
    void showCurvesWindow();
    void showJointDrawing();
    void showSelectDir();
    void showAbout();
    void showIndexWindow();
    void convertJointTable();
    void printSummarySheet();

    TPaneLayout panes_;
    double relWidthLeft_ = 0.40;
    double relHeightLeftTop_ = 0.50;
    bool splittersPlaced_ = false;
    TWinPlace* WinPlaceMain = nullptr;
    QPointer<QChartView> chart_;
    /// The pane that shows the chart kept at least as large as its labels need.
    void holdCurvePaneSize();
    QPointer<TFrmInput1> inputForm_;
    TJointData* current_ = nullptr;
    TJointData* working_ = nullptr;
    std::string unreadableJoint_;
    QAction* curveGroupHolder_ = nullptr;
};

/// The program's main window while it exists (null otherwise).
TFrmMain* FrmMain();
