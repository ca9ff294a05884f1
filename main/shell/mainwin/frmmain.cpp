#include "frmmain.h"

#include "frmabout.h"
#include "calcio/windows/frmcurves.h"
#include "calcio/windows/frmdatfile.h"
#include "shell/projman/frmproject.h"
#include "shell/projman/projectops.h"
#include "shell/projman/workdirchoice.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"
#include "shell/config/frmconfig.h"
#include "frmindex.h"
#include "shell/input/frminput1.h"
#include "drawing/windows/frmjointdrw.h"
#include "frmselectdir.h"
#include "ui/globals.h"
#include "ui/helppages.h"
#include "inputroad.h"
#include "drawing/mouse2d.h"
#include "ui/screenlanguage.h"
#include "ui/settings.h"
#include "ui/winplace.h"
#include "model/wintext.h"

#include "model/datmodul.h"
#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/elementlist.h"
#include "drawing/windows/view3d.h"
#include "calcio/handedfile.h"
#include "calcio/handover.h"
#include "calcio/print/reportprint.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "calcio/resultbox.h"
#include "calcio/resultchart.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "model/table.h"
#include "model/tableconvert.h"
#include "model/userpaths.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/rounding.h"

#include <QActionGroup>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

TFrmMain* mainWindow = nullptr;

QString screenText(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}

QString langText(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

QFont resultBoxFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    return f;
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

bool interfaceMode()
{
    return !CallerFile.empty();
}

}  // namespace

TFrmMain* FrmMain()
{
    return mainWindow;
}

// ---------------------------------------------------------------------------------
// Panes.

const char* TPaneBox::MimeType = "application/x-zub-pane";

TPaneBox::TPaneBox(TPane pane, QWidget* parent) : QWidget(parent), pane_(pane)
{
    Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::StyledPanel);
    // A pane is changed by the mouse and its commands by the menus: Tab would stop in
    // it and show nothing.
    Scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Scroll);
    setAcceptDrops(true);
    Scroll->viewport()->installEventFilter(this);
    installEventFilter(this);
}

bool TPaneBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            pressed_ = false;
            // A press reaches the pane only when the drawing left it (drag-and-drop mode).
            if (e->button() == Qt::LeftButton) {
                pressed_ = true;
                pressAt_ = e->globalPosition().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!pressed_ || !(e->buttons() & Qt::LeftButton))
                break;
            if ((e->globalPosition().toPoint() - pressAt_).manhattanLength() <
                QApplication::startDragDistance())
                break;
            pressed_ = false;
            auto* drag = new QDrag(this);
            auto* mime = new QMimeData;
            mime->setData(MimeType, QByteArray::number(static_cast<int>(pane_)));
            drag->setMimeData(mime);
            drag->exec(Qt::MoveAction);
            Mouse2D().Up();
            return true;
        }
        case QEvent::MouseButtonRelease:
            pressed_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            if (OnDoubleClick)
                OnDoubleClick(pane_);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void TPaneBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
}

void TPaneBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
}

void TPaneBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(MimeType))
        return;
    bool ok = false;
    const int from = event->mimeData()->data(MimeType).toInt(&ok);
    if (!ok || from < 0 || from > 2)
        return;
    event->acceptProposedAction();
    if (OnPaneDropped)
        OnPaneDropped(static_cast<TPane>(from), pane_);
}

TResultPaintBox::TResultPaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PBoxResult"));
    setAutoFillBackground(true);
}

void TResultPaintBox::UpdateBoxSize()
{
    const TJointData* joint = ResultSource().CurrentJoint;
    if (!ResultsAvailable || !joint) {
        resize(10, 10);
        return;
    }
    // The box's size comes from laying it out with the paint box's font.
    QPicture picture;
    QPainter p(&picture);
    const QSize size = DrawResultBox(p, resultBoxFont(), *joint, buttonFace());
    p.end();
    resize(size.expandedTo(QSize(10, 10)));
}

void TResultPaintBox::paintEvent(QPaintEvent*)
{
    const TJointData* joint = ResultSource().CurrentJoint;
    if (!ResultsAvailable || !joint)
        return;
    QPainter p(this);
    DrawResultBox(p, resultBoxFont(), *joint, buttonFace());
}

// ---------------------------------------------------------------------------------
// The window.

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    mainWindow = this;
    // One chooser of the working directory: the project manager's button opens the
    // window that File > Working directory opens, at the folder of the moment.
    ChooseWorkDir = [](QWidget* parent) {
        const std::string before = WorkDir;
        TFrmSelectDir dialog(parent);
        dialog.exec();
        return !SameWorkDir(before, WorkDir);
    };
    buildActions();
    buildMenus();
    buildPanes();

    StatusWorkDir = new QLabel;
    StatusWorkDir->setMinimumWidth(250);
    StatusProject = new QLabel;
    statusBar()->addWidget(StatusWorkDir);
    statusBar()->addWidget(StatusProject, 1);

    WinPlaceMain = new TWinPlace(this, "Desktop", "FrmMain");
    // Title bar and task bar included, the first placement fits a 1366 x 768 screen.
    WinPlaceMain->DefaultLeft = 40;
    WinPlaceMain->DefaultTop = 20;
    WinPlaceMain->DefaultRight = 1040;
    WinPlaceMain->DefaultBottom = 680;
    resize(1000, 660);

    const TSettingsValues& s = Settings();
    panes_ = TPaneLayout(s.panLeftTop, s.panLeftBottom, s.panRight);
    relWidthLeft_ = std::clamp(s.relWidthLeft, 0.05, 0.95);
    relHeightLeftTop_ = std::clamp(s.relHeightLeftTop, 0.05, 0.95);
    // The data-file window stands in for the form only in development mode, whose
    // switch it is: a normal start shows no way back to the form, so it opens the form
    // and leaves the setting to the next start in development mode.
    followInputMode();

    SetPanelBoxes();
    RegisterScreenLanguage(this, [this] {
        applyTexts();
        // The result texts and the chart's legend are the screen language's too: read
        // again from the results in the language now chosen (the result box repaints
        // with them).
        if (ResultsAvailable)
            RefreshChart();
    });
    applyTexts();
    ::RefreshMainWindow = [this] { RefreshMainWindow(); };
    FollowCurrentJoint(this, [this] { followCurrentJoint(); });
}

TFrmMain::~TFrmMain()
{
    if (mainWindow == this) {
        mainWindow = nullptr;
        ::RefreshMainWindow = nullptr;
    }
}

void TFrmMain::buildActions()
{
    auto action = [this](const char* name) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    DoProjectControl = action("DoProjectControl");
    DoProjectControl->setShortcut(QKeySequence(Qt::Key_F2));
    WorkDir1 = action("WorkDir1");
    DoPrint = action("DoPrint");
    DoPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Configuration1 = action("Configuration1");
    DoExit = action("DoExit");
    New1 = action("New1");
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Load1 = action("Load1");
    Load1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = action("Save1");
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction* a : {New1, Load1, Save1})
        a->setVisible(false);  // kept for their states only; there is no such command
    Inputdata1 = action("Inputdata1");
    InterfaceFile1 = action("InterfaceFile1");
    Results1 = action("Results1");
    Protocol1 = action("Protocol1");
    Joint1 = action("Joint1");
    MphiCurve1 = action("MphiCurve1");
    LineMultipleCurve = action("LineMultipleCurve");
    LineMultipleCurve->setSeparator(true);
    MultipleCurve1 = action("MultipleCurve1");
    MultipleCurve1->setCheckable(true);
    Profiles1 = action("Profiles1");
    Bolts1 = action("Bolts1");
    Material1 = action("Material1");
    Index1 = action("Index1");
    mmDbConvrt = action("mmDbConvrt");
    Content1 = action("Content1");
    mmWelcome = action("mmWelcome");
    mmGettingStarted = action("mmGettingStarted");
    mmAbout = action("mmAbout");

    DoView1 = action("DoView1");
    DoView2 = action("DoView2");
    DoView3 = action("DoView3");
    auto* views = new QActionGroup(this);
    for (QAction* a : {DoView1, DoView2, DoView3}) {
        a->setCheckable(true);
        views->addAction(a);
    }
    TBtnMpos = action("TBtnMpos");
    TBtnMneg = action("TBtnMneg");
    TBtnMN = action("TBtnMN");
    auto* moments = new QActionGroup(this);
    for (QAction* a : {TBtnMpos, TBtnMneg, TBtnMN}) {
        a->setCheckable(true);
        moments->addAction(a);
    }
    TBtnMpos->setChecked(true);
    TBtnMN->setVisible(false);
    TBtnCurveBL = action("TBtnCurveBL");
    TBtnCurveTL = action("TBtnCurveTL");
    TBtnCurveNL = action("TBtnCurveNL");
    auto* curves = new QActionGroup(this);
    for (QAction* a : {TBtnCurveBL, TBtnCurveTL, TBtnCurveNL}) {
        a->setCheckable(true);
        curves->addAction(a);
    }
    TBtnCurveBL->setChecked(true);
    TBtnIF = action("TBtnIF");
    TBtnIF->setCheckable(true);
    TBtnIF->setVisible(DevelopmentMode);

    // Never commands of their own.
    for (QAction* a : {Profiles1, Bolts1, Material1})
        a->setEnabled(false);

    connect(Configuration1, &QAction::triggered, this, [this] {
        TFrmConfig config(this);
        config.exec();
        followInputMode();
        RefreshMainWindow();
    });
    connect(DoProjectControl, &QAction::triggered, this, &TFrmMain::showProjectManager);
    connect(DoPrint, &QAction::triggered, this, &TFrmMain::printSummarySheet);
    connect(Results1, &QAction::triggered, this, [this] { ShowResultsWindow(this); });
    connect(MphiCurve1, &QAction::triggered, this, &TFrmMain::showCurvesWindow);
    // From the menu the protocol opens with every message, warnings included.
    connect(Protocol1, &QAction::triggered, this, [this] { ShowProtocolWindow(3, this); });
    // The data-file window stands in for the input form while the IF button is down.
    connect(Inputdata1, &QAction::triggered, this, [this] {
        if (TBtnIF->isChecked()) {
            ShowDataFileWindow(this);
            CurrentJointChanged();
        } else {
            ShowInputForm();
        }
    });
    connect(InterfaceFile1, &QAction::triggered, this, [this] {
        ShowDataFileWindow(this);
        CurrentJointChanged();
    });
    connect(DoExit, &QAction::triggered, this, &TFrmMain::DoExitExecute);
    connect(Joint1, &QAction::triggered, this, [this] { showJointDrawing(); });
    connect(DoView1, &QAction::triggered, this, &TFrmMain::DoView1Execute);
    connect(DoView2, &QAction::triggered, this, &TFrmMain::DoView2Execute);
    connect(DoView3, &QAction::triggered, this, &TFrmMain::DoView3Execute);
    connect(TBtnMpos, &QAction::triggered, this, &TFrmMain::TBtnMposClick);
    connect(TBtnMneg, &QAction::triggered, this, &TFrmMain::TBtnMnegClick);
    connect(TBtnMN, &QAction::triggered, this, &TFrmMain::TBtnMNClick);
    for (QAction* a : {TBtnCurveBL, TBtnCurveTL, TBtnCurveNL})
        connect(a, &QAction::triggered, this, &TFrmMain::curveButtonClick);
    connect(MultipleCurve1, &QAction::triggered, this, &TFrmMain::multipleCurveClick);
    connect(WorkDir1, &QAction::triggered, this, &TFrmMain::showSelectDir);
    connect(mmAbout, &QAction::triggered, this, &TFrmMain::showAbout);
    connect(Index1, &QAction::triggered, this, &TFrmMain::showIndexWindow);
    connect(mmDbConvrt, &QAction::triggered, this, &TFrmMain::convertJointTable);
    connect(Content1, &QAction::triggered, this, [] { ShowHelpContext(HelpContext::Contents); });
    connect(mmWelcome, &QAction::triggered, this, [] { ShowHelpContext(HelpContext::Welcome); });
    connect(mmGettingStarted, &QAction::triggered, this,
            [] { ShowHelpContext(HelpContext::GettingStarted); });
    // Handed a joint by another program, the help of that hand-over is the page wanted.
    InstallHelpKey(this, [] { return interfaceMode() ? HelpContext::InterfaceMode : HelpContext::MainWindow; });
    connect(TBtnIF, &QAction::toggled, this, [](bool down) {
        Settings().ifMode = down;
        WriteSetting("Program", "IF-Mode", down ? "1" : "0");
    });
}

void TFrmMain::followInputMode()
{
    // The data-file window stands in for the form only in development mode, whose
    // switch it is: a normal start shows no way back to the form, so it opens the form
    // and leaves the setting to the next start in development mode.
    QSignalBlocker block(TBtnIF);
    TBtnIF->setChecked(Settings().ifMode && DevelopmentMode);
}

void TFrmMain::buildMenus()
{
    File1 = menuBar()->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    File1->addActions({New1, Load1, Save1, DoProjectControl, WorkDir1});
    File1->addSeparator();
    File1->addActions({DoPrint, Configuration1, TBtnIF});
    File1->addSeparator();
    File1->addAction(DoExit);
    Edit1 = menuBar()->addMenu(QString());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->addActions({Inputdata1, InterfaceFile1});
    Edit1->menuAction()->setVisible(false);
    mmView = menuBar()->addMenu(QString());
    mmView->setObjectName(QStringLiteral("mmView"));
    mmView->addActions({Results1, Protocol1});
    // Every command of the tool bar is in a menu too, so that the keyboard reaches it.
    mmView->addSeparator();
    mmView->addActions({DoView1, DoView2, DoView3});
    Graph1 = menuBar()->addMenu(QString());
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->addActions({Joint1, MphiCurve1});
    Graph1->addSeparator();
    Graph1->addActions({TBtnMpos, TBtnMneg, TBtnMN, LineMultipleCurve, TBtnCurveBL, TBtnCurveTL, TBtnCurveNL,
                        MultipleCurve1});
    Databases1 = menuBar()->addMenu(QString());
    Databases1->setObjectName(QStringLiteral("Databases1"));
    Databases1->addActions({Profiles1, Bolts1, Material1, Index1, mmDbConvrt});
    Databases1->menuAction()->setVisible(DevelopmentMode);
    Help1 = menuBar()->addMenu(QString());
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->addActions({Content1, mmWelcome, mmGettingStarted});
    Help1->addSeparator();
    Help1->addAction(mmAbout);

    ToolBar = addToolBar(QString());
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addActions({New1, Load1, Save1, DoProjectControl, DoPrint});
    ToolBar->addSeparator();
    ToolBar->addActions({DoView1, DoView2, DoView3});
    ToolBar->addSeparator();
    ToolBar->addActions({TBtnMpos, TBtnMneg, TBtnMN});
    ToolBar->addSeparator();
    ToolBar->addActions({TBtnCurveBL, TBtnCurveTL, TBtnCurveNL});
    ToolBar->addSeparator();
    ToolBar->addAction(TBtnIF);
    // Its commands are Tab stops like any other control (the tool bar's own are not).
    for (QAction* a : ToolBar->actions())
        if (QWidget* button = ToolBar->widgetForAction(a); button && !a->isSeparator())
            button->setFocusPolicy(Qt::TabFocus);
}

void TFrmMain::buildPanes()
{
    VSplitter = new QSplitter(Qt::Horizontal, this);
    VSplitter->setObjectName(QStringLiteral("VSplitter"));
    VSplitter->setChildrenCollapsible(false);
    PanLeftBackground = new QWidget;
    PanLeftBackground->setObjectName(QStringLiteral("PanLeftBackground"));
    HSplitter = new QSplitter(Qt::Vertical);
    HSplitter->setObjectName(QStringLiteral("HSplitter"));
    HSplitter->setChildrenCollapsible(false);
    PanLeftTop = new TPaneBox(TPane::LeftTop, HSplitter);
    PanLeftTop->setObjectName(QStringLiteral("PanLeftTop"));
    PanLeftBottom = new TPaneBox(TPane::LeftBottom, HSplitter);
    PanLeftBottom->setObjectName(QStringLiteral("PanLeftBottom"));
    HSplitter->addWidget(PanLeftTop);
    HSplitter->addWidget(PanLeftBottom);
    auto* leftLayout = new QVBoxLayout(PanLeftBackground);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(HSplitter);

    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3 = new QWidget;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    LbResearch = new QLabel;
    LbResearch->setObjectName(QStringLiteral("LbResearch"));
    LbResearch->setStyleSheet(QStringLiteral("color: red"));
    LbResearch->setVisible(ResearchMode);
    BtnInput = new QPushButton;
    BtnInput->setObjectName(QStringLiteral("BtnInput"));
    connect(BtnInput, &QPushButton::clicked, Inputdata1, &QAction::trigger);
    BtnResults = new QPushButton;
    BtnResults->setObjectName(QStringLiteral("BtnResults"));
    connect(BtnResults, &QPushButton::clicked, this, [this] { ShowResultsWindow(this); });
    BtnBackTo = new QPushButton;
    BtnBackTo->setObjectName(QStringLiteral("BtnBackTo"));
    connect(BtnBackTo, &QPushButton::clicked, DoExit, &QAction::trigger);
    auto* strip = new QHBoxLayout(Panel3);
    strip->setContentsMargins(4, 4, 4, 4);
    strip->addWidget(LbResearch);
    strip->addStretch(1);
    strip->addWidget(BtnInput);
    strip->addWidget(BtnResults);
    strip->addWidget(BtnBackTo);
    PanRight = new TPaneBox(TPane::Right, Panel2);
    PanRight->setObjectName(QStringLiteral("PanRight"));
    auto* rightLayout = new QVBoxLayout(Panel2);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(Panel3);
    rightLayout->addWidget(PanRight, 1);

    VSplitter->addWidget(PanLeftBackground);
    VSplitter->addWidget(Panel2);
    setCentralWidget(VSplitter);

    for (TPaneBox* pane : {PanLeftTop, PanLeftBottom, PanRight}) {
        pane->OnPaneDropped = [this](TPane from, TPane to) { PaneDropped(from, to); };
        pane->OnDoubleClick = [this](TPane pane) { paneDoubleClick(pane); };
    }
    connect(VSplitter, &QSplitter::splitterMoved, this, [this] {
        const int w = VSplitter->sizes().value(0) + VSplitter->sizes().value(1);
        if (w > 0)
            relWidthLeft_ = double(VSplitter->sizes().value(0)) / w;
    });
    connect(HSplitter, &QSplitter::splitterMoved, this, [this] {
        const int h = HSplitter->sizes().value(0) + HSplitter->sizes().value(1);
        if (h > 0)
            relHeightLeftTop_ = double(HSplitter->sizes().value(0)) / h;
    });

    // Slot 0's drawing: the flat view and the 3D view in one container that moves from
    // pane to pane; the drawing window made here lends them its popup.
    FrmJointDrw = new TFrmJointDrw(this);
    PBoxDrawing = new QWidget;
    PBoxDrawing->setObjectName(QStringLiteral("PBoxDrawing"));
    PBoxJoint = new TDrawView(0, PBoxDrawing);
    PBoxJoint->setObjectName(QStringLiteral("PBoxJoint"));
    PV3DJoint = CreateJointView3D(0, PBoxDrawing);
    PV3DJoint->setObjectName(QStringLiteral("PV3DJoint"));
    auto* drawingLayout = new QVBoxLayout(PBoxDrawing);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    drawingLayout->setSpacing(0);
    drawingLayout->addWidget(PBoxJoint);
    drawingLayout->addWidget(PV3DJoint);
    // A double click on the drawing shows the drawing window beside the main window.
    const auto openDrawing = [this] {
        if (ResultsAvailable)
            showJointDrawing();
    };
    connect(PBoxJoint, &TDrawView::doubleClicked, this, openDrawing);
    if (auto* flat = qobject_cast<TDrawView*>(PV3DJoint))
        connect(flat, &TDrawView::doubleClicked, this, openDrawing);
    else if (auto* solid = qobject_cast<TView3D*>(PV3DJoint))
        connect(solid, &TView3D::doubleClicked, this, openDrawing);
    connect(FrmJointDrw, &TFrmJointDrw::viewKindChanged, this, [this](int slot) {
        if (slot == 0)
            RefreshMainWindow();
    });
    connect(FrmJointDrw, &TFrmJointDrw::closed, this, [this] { RefreshMainWindow(); });
    PBoxResult = new TResultPaintBox;
    PBoxCurves = new QWidget;
    PBoxCurves->setObjectName(QStringLiteral("PBoxCurves"));
    PBoxCurves->setAutoFillBackground(true);
    QPalette white = PBoxCurves->palette();
    white.setColor(QPalette::Window, Qt::white);
    PBoxCurves->setPalette(white);
    auto* curveLayout = new QVBoxLayout(PBoxCurves);
    curveLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(PBoxDrawing), static_cast<QWidget*>(PBoxResult), PBoxCurves})
        w->setParent(this);
}

TPaneBox* TFrmMain::PaneBox(TPane pane) const
{
    switch (pane) {
        case TPane::LeftTop: return PanLeftTop;
        case TPane::LeftBottom: return PanLeftBottom;
        case TPane::Right: return PanRight;
    }
    return PanLeftTop;
}

QWidget* TFrmMain::ContentWidget(int code) const
{
    switch (code) {
        case kPaneDrawing: return PBoxDrawing;
        case kPaneResultBox: return PBoxResult;
        default: return PBoxCurves;
    }
}

void TFrmMain::SetPanelBoxes()
{
    CurrentDrawSlot = 0;
    // Take the contents out first: a pane gives up its widget before another takes it.
    for (TPane pane : {TPane::LeftTop, TPane::LeftBottom, TPane::Right}) {
        QScrollArea* scroll = PaneBox(pane)->Scroll;
        if (QWidget* w = scroll->takeWidget()) {
            w->removeEventFilter(PaneBox(pane));
            w->setParent(this);
            w->hide();
        }
    }
    for (TPane pane : {TPane::LeftTop, TPane::LeftBottom, TPane::Right}) {
        TPaneBox* box = PaneBox(pane);
        const int code = panes_.Code(pane);
        QWidget* content = ContentWidget(code);
        QPalette palette = box->Scroll->palette();
        if (code == kPaneResultBox) {
            // The result box keeps the size it needs and scrolls.
            box->Scroll->setWidgetResizable(false);
            box->Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            box->Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            palette.setColor(QPalette::Window, buttonFace());
        } else {
            box->Scroll->setWidgetResizable(true);
            box->Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            palette.setColor(QPalette::Window, code == kPaneCurves ? QColor(Qt::white) : TDrawSurface().background);
        }
        box->Scroll->setPalette(palette);
        box->Scroll->setWidget(content);
        content->installEventFilter(box);
        content->show();
    }
    DrawPanels[0].ViewName = "All";
    BindDrawSlot(0, PBoxDrawing, PBoxJoint, PV3DJoint);
    FrmJointDrw->InitDrawPopupMenu();
    ShowSlotViewKind(0);
    PBoxResult->UpdateBoxSize();
    holdCurvePaneSize();
}

void TFrmMain::holdCurvePaneSize()
{
    // The splitters never make the curve pane so small that the chart must cut its
    // axes' labels; the other panes and a pane without a chart take any size.
    for (TPane pane : {TPane::LeftTop, TPane::LeftBottom, TPane::Right}) {
        QScrollArea* scroll = PaneBox(pane)->Scroll;
        QSize least(0, 0);
        if (chart_ && pane == panes_.PaneOf(kPaneCurves)) {
            // Measured on the chart as laid out last; before its first layout the pane
            // keeps what it has.
            const QSize chart = ResultChartLeastSize(chart_->chart());
            const int frame = 2 * scroll->frameWidth();
            least = chart.isValid() ? chart + QSize(frame, frame) : scroll->minimumSize();
        }
        scroll->setMinimumSize(least);
    }
}

void TFrmMain::PaneDropped(TPane from, TPane to)
{
    Mouse2D().Up();
    if (from == to)
        return;
    panes_.Swap(from, to);
    SetPanelBoxes();
    PaneBox(from)->update();
    PaneBox(to)->update();
}

void TFrmMain::showProjectManager()
{
    const std::string dir = WorkDir;
    const std::string project = Project().Name();
    const std::string joint = Project().CurrentJoint();
    const bool edit = ShowProjectManager(this, working_);
    // The joint the manager leaves current (the one taken there, or the one current
    // before) is the current joint of every view from now on (the manager's table stands
    // on its record); the results shown stay only while it is the same joint and it is
    // not opened for editing. Renamed, or moved to another project of the folder, it is
    // the same joint: its results lie in the folder as they did.
    const TJointPlace followed = ProjectManagerOpenedJoint();
    const bool renamed = !joint.empty() && SameWorkDir(WorkDir, dir) && SameWorkDir(followed.workDir, dir) &&
                         Project().Name() == followed.project && Project().CurrentJoint() == followed.joint &&
                         (Project().Name() != project || Project().CurrentJoint() != joint);
    const bool another = !renamed && (Project().Name() != project || Project().CurrentJoint() != joint);
    bool readable = true;
    if (current_ && (another || renamed)) {
        try {
            LoadJointFromTable(DM().Joint, *current_);
            unreadableJoint_.clear();
        } catch (const std::exception&) {
            // The manager said why when the joint was chosen. No current joint, as
            // after a start on it: nothing of it drawn, no form opened on it.
            readable = false;
            unreadableJoint_ = Project().CurrentJoint();
            DM().Joint.Close();
            Project().SetCurrentJoint("");
        }
    }
    if (another || edit)
        releaseResults();
    CurrentJointChanged();
    if (edit && readable)
        ShowInputForm();
}

void TFrmMain::releaseResults()
{
    ResultsAvailable = false;
    delete chart_;
    for (QAction* a : {TBtnMpos, TBtnMneg, TBtnMN})
        a->setChecked(false);
}

void TFrmMain::followCurrentJoint()
{
    // The curve pane, then caption, status bar, commands, result box and drawing pane.
    RefreshChart();
    // The drawing window beside this one draws the current joint too (nothing when
    // there is none).
    if (FrmJointDrw->isVisible()) {
        ElementListJoint = current_;
        FrmJointDrw->Redraw();
    }
}

void TFrmMain::showCurvesWindow()
{
    if (!ResultsAvailable)
        return;
    // The curves are read again, as Results... and Print read the note and the results:
    // a file at the results' name that is no longer the calculation's is named, and its
    // results are the joint's no more in any view.
    if (current_ && current_->Framing == 2 && !ReadResultCurves(MomentView, true)) {
        ResultsAvailable = false;
        CurrentJointChanged();
        return;
    }
    ShowCurvesWindow(this)->OnCurvesChanged = [this] { RefreshMainWindow(); };
}

void TFrmMain::ShowInputForm()
{
    TTable& table = DM().Joint;
    if (!table.Active() || !current_ || !working_)
        return;
    try {
        // The form edits the record of the project's current joint: the one the table
        // stands on (chosen by its record: a table of an older version may hold several
        // joints of its ID), else the first of its ID.
        // A joint the table does not hold (deleted meanwhile) is never stood in for by
        // another record; with no joint named (a new one) the record chosen is taken.
        if (table.State() == TTableState::Browse &&
            (table.Eof() || table.FieldByName("Joint_ID").AsString() != Project().CurrentJoint()) &&
            !table.Locate("Joint_ID", Project().CurrentJoint()) &&
            (!Project().CurrentJoint().empty() || table.RecNo() == 0)) {
            RefreshMainWindow();
            return;
        }
    } catch (const EDatabaseError& error) {
        ShowPlainMessage(error.what());
        return;
    }
    if (!inputForm_) {
        inputForm_ = new TFrmInput1(*working_, table, this);
    }
    TInputRoadWindow window;
    window.SetPanelBoxes = [this] { SetPanelBoxes(); };
    window.ReleaseResultView = [this] { releaseResults(); };
    window.SelectResultView = [this](int view) {
        if (view == kNegativeMoment)
            TBtnMnegClick();
        else if (view == kInteraction)
            TBtnMNClick();
        else
            TBtnMposClick();
    };
    window.RefreshMainWindow = [this] { RefreshMainWindow(); };
    TInputRoad road(*inputForm_, table, *working_, *current_, std::move(window));
    inputForm_->CloseQuery = [&road] { return road.CloseQuery(); };
    if (inputForm_->Load()) {
        inputForm_->exec();
        road.FormClose();
    } else {
        // The record could not be read: nothing of it was changed.
        if (table.Active() && table.State() != TTableState::Browse)
            table.Cancel();
        inputForm_->Unhook();
        RefreshMainWindow();
    }
    if (inputForm_)
        inputForm_->CloseQuery = nullptr;
    // Cancelled, committed or calculated: the joint was read again, its results set
    // or cleared.
    CurrentJointChanged();
}

void TFrmMain::SetJoints(TJointData* current, TJointData* working)
{
    current_ = current;
    working_ = working;
    TResultSource& source = ResultSource();
    source.CurrentJoint = current;
    source.WorkingJoint = working;
    source.JointTable = &DM().Joint;
    source.ResearchMode = ResearchMode;
    for (TJointData* j : {current, working})
        if (j)
            j->OnNotify = &TFrmMain::JointDataNotify;
    PBoxJoint->SetJoint(current);
    SetViewJoint(PV3DJoint, current);
}

void TFrmMain::JointDataNotify(const std::string& request, TJointComponent*, TNtcContainer* data)
{
    if (request == NtcGetDesignCode && data)
        data->Value = Project().DesignCode();
}

void TFrmMain::applyTexts()
{
    auto caption = [](QAction* a, const char* section, const char* key, bool dots = false) {
        QString text = screenText(section, key);
        if (dots)
            text += QStringLiteral("...");
        a->setText(text);
    };
    File1->setTitle(screenText("Menu", "File"));
    Edit1->setTitle(screenText("Menu", "Edit"));
    mmView->setTitle(screenText("Menu", "View"));
    Graph1->setTitle(screenText("Menu", "Graph"));
    Databases1->setTitle(screenText("Menu", "Data"));
    Help1->setTitle(screenText("Menu", "Help"));
    caption(DoProjectControl, "Menu", "ProjectControl", true);
    DoProjectControl->setToolTip(langText("Menu", "ProjectControl") + QStringLiteral("..."));
    caption(WorkDir1, "Menu", "WorkDir", true);
    caption(DoPrint, "Menu", "Print", true);
    DoPrint->setToolTip(langText("Menu", "Print") + QStringLiteral("..."));
    caption(Configuration1, "Menu", "Config", true);
    caption(New1, "Menu", "New");
    caption(Load1, "Menu", "Open");
    caption(Save1, "Menu", "Save");
    New1->setToolTip(langText("Main", "HintNew"));
    Load1->setToolTip(langText("Main", "HintLoad"));
    Save1->setToolTip(langText("Main", "HintSave"));
    caption(Inputdata1, "Menu", "Input");
    caption(InterfaceFile1, "Menu", "Interface");
    caption(Results1, "Menu", "Results");
    caption(Protocol1, "Menu", "Protocol");
    caption(Joint1, "Menu", "JointDraw");
    caption(MphiCurve1, "Menu", TBtnMN->isChecked() && MphiCurve1->isEnabled() ? "MNCurve" : "MphiCurve");
    caption(MultipleCurve1, "Menu", "MultipleCurve");
    caption(Profiles1, "Menu", "Profiles");
    caption(Bolts1, "Menu", "Bolts");
    caption(Material1, "Menu", "Material");
    caption(Index1, "Menu", "Index", true);
    caption(Content1, "Menu", "Content");
    caption(mmWelcome, "Menu", "Welcome");
    caption(mmGettingStarted, "Menu", "GettingStarted");
    caption(mmAbout, "Menu", "About", true);
    // In interface mode leaving goes back to the calling program, by its name.
    if (interfaceMode())
        DoExit->setText(screenText("Menu", "BackTo") + QLatin1Char(' ') +
                        FromWin1252(CallerName).replace(QLatin1Char('&'), QLatin1String("&&")));
    else
        caption(DoExit, "Menu", "Exit");
    BtnBackTo->setText(DoExit->text());
    caption(DoView1, "Menu", "Elevation");
    caption(DoView2, "Menu", "Section");
    caption(DoView3, "Menu", "3D");
    DoView1->setToolTip(langText("Drawing", "Elevation"));
    DoView2->setToolTip(langText("Drawing", "Section"));
    DoView3->setToolTip(langText("Drawing", "3D"));
    // The menus name the tool bar's short commands in words.
    const auto shortAndLong = [&](QAction* a, const QString& onToolBar, const char* key) {
        caption(a, "Main", key);
        a->setIconText(onToolBar);
    };
    shortAndLong(TBtnMpos, QStringLiteral("+M"), "MenuMpos");
    shortAndLong(TBtnMneg, QStringLiteral("\u2212M"), "MenuMneg");
    shortAndLong(TBtnMN, QStringLiteral("M-N"), "MenuMN");
    TBtnMpos->setToolTip(langText("Main", "HintMpos"));
    TBtnMneg->setToolTip(langText("Main", "HintMneg"));
    TBtnMN->setToolTip(langText("Main", "HintMN"));
    shortAndLong(TBtnCurveBL, QStringLiteral("BL"), "MenuCrvBL");
    shortAndLong(TBtnCurveTL, QStringLiteral("TL"), "MenuCrvTL");
    shortAndLong(TBtnCurveNL, QStringLiteral("NL"), "MenuCrvNL");
    TBtnCurveBL->setToolTip(langText("Main", "HintCrvBL"));
    TBtnCurveTL->setToolTip(langText("Main", "HintCrvTL"));
    TBtnCurveNL->setToolTip(langText("Main", "HintCrvNL"));
    shortAndLong(TBtnIF, QStringLiteral("IF"), "MenuIF");
    TBtnIF->setToolTip(langText("Config", "InputMode2"));
    LbResearch->setText(langText("Main", "Research"));
    BtnInput->setText(screenText("Button", "Input") + QStringLiteral("..."));
    BtnResults->setText(screenText("Button", "Results") + QStringLiteral("..."));
    RefreshMainWindow();
}

void TFrmMain::RefreshMainWindow()
{
    TMainWindowFacts f;
    if (current_) {
        f.framing = current_->Framing;
        f.momentSign = current_->MomentSign;
        f.designProc = current_->DesignProc;
    }
    f.resultsAvailable = ResultsAvailable;
    f.calcNoteExists = zub::fileExistsNoCase(WorkDir, "calcnote1.out");
    f.protocolExists = zub::fileExistsNoCase(WorkDir, "protocol.out");
    f.jointTableFileExists = !JointTableName.empty() && zub::fileExistsNoCase(WorkDir, JointTableName);
    // A table without joints (its last one deleted) has nothing to open in the form.
    f.jointTableOpen = DM().Joint.Active() && DM().Joint.RecNo() > 0;
    f.interfaceMode = interfaceMode();
    f.mnDown = TBtnMN->isChecked();
    f.viewKind = ViewSettings[0].ViewKind;
    f.curveChoice = CurveChoice;
    const TMainCommands c = MainCommandStates(f);

    auto enable = [](QAction* a, bool on) { a->setEnabled(on); };
    // 1. Files of the working directory.
    for (QAction* a : {Load1, mmDbConvrt})
        enable(a, c.load);
    mmDbConvrt->setText(langText("Index", "Convert") + QStringLiteral("..."));
    enable(Protocol1, c.protocol);
    // 2. Caption and title.
    const TMainCaptions t = MainCaptions(ProgramTitle, Project().Name(), Project().CurrentJoint());
    setWindowTitle(FromWin1252(t.caption));
    ApplicationTitle = t.applicationTitle;
    // 3. Status bar.
    // The folder as the file system spells it, in the program's code page.
    StatusWorkDir->setText(FromWin1252(StatusText(LangText("Main", "WorkDir"), zub::PathAsText(WorkDir))));
    StatusProject->setText(FromWin1252(StatusText(
        LangText("Main", "Project"), ProjectStatusName(zub::PathAsText(Project().Name()), LangText("Main", "NoProject")))));
    // 4. View buttons.
    DoView1->setChecked(c.viewDown == 1);
    DoView2->setChecked(c.viewDown == 2);
    DoView3->setChecked(c.viewDown == 3);
    // 5., 6. Input and results.
    BtnInput->setEnabled(c.input);
    enable(Inputdata1, c.input);
    enable(Joint1, c.input);
    enable(DoPrint, c.input);
    BtnResults->setEnabled(c.resultsButton);
    enable(Results1, c.resultsMenu);
    BtnBackTo->setVisible(c.backToVisible);
    // 7. Result views.
    TBtnMpos->setEnabled(c.mpos);
    TBtnMneg->setEnabled(c.mneg);
    TBtnMN->setEnabled(c.mn);
    // 8. Curve buttons.
    const std::array<QAction*, 3> curveButtons{TBtnCurveBL, TBtnCurveTL, TBtnCurveNL};
    for (int i = 0; i < 3; ++i) {
        curveButtons[i]->setVisible(c.curvesVisible);
        curveButtons[i]->setEnabled(c.curvesEnabled);
        // Not blocked: the group must see the press to release the others, and a
        // press set here triggers nothing.
        if (c.curveDown[i])
            curveButtons[i]->setChecked(*c.curveDown[i]);
    }
    // 9. Curve menu items.
    enable(MphiCurve1, c.mphiCurve);
    // The command is named as the window it opens: the curves window shows the view
    // that is shown here.
    MphiCurve1->setText(screenText("Menu", c.curvesShowInteraction ? "MNCurve" : "MphiCurve"));
    LineMultipleCurve->setVisible(c.multipleCurveVisible);
    MultipleCurve1->setVisible(c.multipleCurveVisible);
    MultipleCurve1->setEnabled(c.multipleCurveEnabled);
    // 10. Repaint.
    PBoxResult->UpdateBoxSize();
    ShowSlotViewKind(0);
    PBoxResult->update();
    PBoxCurves->update();
}

void TFrmMain::ClearResultDisplay()
{
    ResultsAvailable = false;
    MomentView = kPositiveMoment;
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Texts = false;
    CurrentJointChanged();
}

void TFrmMain::RefreshChart()
{
    delete chart_;
    PaneBox(panes_.PaneOf(kPaneCurves))->Scroll->setMinimumSize(0, 0);
    if (current_ && current_->Framing == 2 && ResultsAvailable) {
        ReadResultCurves(MomentView, true);
        chart_ = CreateResultChart(PBoxCurves);
        // The pane shows the curves and takes no keys: no Tab stop, as no other pane is.
        chart_->setFocusPolicy(Qt::NoFocus);
        PBoxCurves->layout()->addWidget(chart_);
        DrawMNInteraction(chart_->chart(), MomentView, CurveKind);
        connect(chart_->chart(), &QChart::plotAreaChanged, this, [this] { holdCurvePaneSize(); });
        // The chart's own mouse events arrive at its viewport.
        chart_->installEventFilter(PaneBox(panes_.PaneOf(kPaneCurves)));
        chart_->viewport()->installEventFilter(PaneBox(panes_.PaneOf(kPaneCurves)));
    }
    holdCurvePaneSize();
    RefreshMainWindow();
}

void TFrmMain::DoView1Execute()
{
    FrmJointDrw->SetViewKind(CurrentDrawSlot, 1);
}

void TFrmMain::DoView2Execute()
{
    FrmJointDrw->SetViewKind(CurrentDrawSlot, 2);
}

void TFrmMain::DoView3Execute()
{
    // Where no OpenGL context can be made, slot 0's 3D view is the flat drawing with
    // a notice.
    FrmJointDrw->SetViewKind(CurrentDrawSlot, 3);
}

void TFrmMain::showJointDrawing()
{
    // The drawing window paints the joint of the last element list: the current joint.
    if (current_ && current_->Loaded) {
        ActiveDrawSlot = 0;
        BuildElementList(*current_);
    }
    // A window of its own beside this one: this window takes clicks, menus and keys
    // while it is open.
    FrmJointDrw->show();
    FrmJointDrw->raise();
    FrmJointDrw->activateWindow();
    RefreshMainWindow();
}

void TFrmMain::TBtnMposClick()
{
    MomentView = kPositiveMoment;
    TBtnMpos->setChecked(true);
    CurveKind = current_ ? CurveKindFor(current_->DesignProc, CurveChoice) : kCurveNone;
    RefreshChart();
}

void TFrmMain::TBtnMnegClick()
{
    MomentView = kNegativeMoment;
    TBtnMneg->setChecked(true);
    CurveKind = current_ ? CurveKindFor(current_->DesignProc, CurveChoice) : kCurveNone;
    RefreshChart();
}

void TFrmMain::TBtnMNClick()
{
    MomentView = kInteraction;
    TBtnMN->setChecked(true);
    RefreshChart();
}

void TFrmMain::curveButtonClick()
{
    CurveChoice = {TBtnCurveBL->isChecked(), TBtnCurveTL->isChecked(), TBtnCurveNL->isChecked()};
    if (TfrmCurves* curves = FrmCurves())
        curves->SyncCurveChoice();
    PBoxResult->UpdateBoxSize();
    PBoxResult->update();
    CurveKind = current_ && current_->DesignProc == 1 ? 1 : CurveKindFor(3, CurveChoice);
    RefreshChart();
}

void TFrmMain::multipleCurveClick()
{
    const bool multiple = MultipleCurve1->isChecked();
    MultipleCurveView = multiple;
    TBtnCurveBL->actionGroup()->setExclusive(!multiple);
    if (!multiple) {
        TBtnCurveBL->setChecked(true);
        TBtnCurveTL->setChecked(false);
        TBtnCurveNL->setChecked(false);
    }
    curveButtonClick();
}

void TFrmMain::paneDoubleClick(TPane pane)
{
    // Each pane opens the larger window of what it shows, beside this one.
    if (!ResultsAvailable)
        return;
    switch (panes_.Code(pane)) {
        case kPaneDrawing: showJointDrawing(); break;
        case kPaneResultBox: ShowResultsWindow(this); break;
        default:
            // As the curves command: a moment joint's curves.
            if (MphiCurve1->isEnabled())
                showCurvesWindow();
            break;
    }
}

void TFrmMain::ActionIndexDatabasesExecute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DM().Profile.RebuildIndexes();
    QApplication::restoreOverrideCursor();
}

void TFrmMain::showIndexWindow()
{
    TFrmIndex window(this);
    window.exec();
}

void TFrmMain::convertJointTable()
{
    try {
        ConvertJointDatabase(WorkDir, JointTableName, 0);
    } catch (const std::exception& e) {
        ShowFixedMessage(ConvertFailureReason(e), TMsgDlgType::mtError);
    }
    RefreshMainWindow();
}

void TFrmMain::showSelectDir()
{
    const std::string before = WorkDir;
    ShowSelectDir();
    // The main window shows only a joint of the working directory's projects: the
    // project of the folder left is saved there and closed, so that nothing is
    // calculated into one folder and stored into the other.
    if (!SameWorkDir(before, WorkDir) && !Project().Name().empty() && Project().Name().front() != '<') {
        if (Project().Modified() && !Project().Save())
            ShowFixedMessage(FileNotWrittenMessage(Project().ProjectFile(), Project().SaveError()),
                             TMsgDlgType::mtError);
        DM().Joint.Close();
        Project().SetName("");
        Project().SetCurrentJoint("");
        // No joint any more: read from the closed table, the current joint holds none,
        // so that no view (the 3D view with its kept scene too) draws the old one.
        if (current_)
            LoadJointFromTable(DM().Joint, *current_);
        unreadableJoint_.clear();
        releaseResults();
        CurrentJointChanged();
    }
    RefreshMainWindow();
}

void TFrmMain::showAbout()
{
    TFrmAbout about(this);
    about.exec();
}

void TFrmMain::printSummarySheet()
{
    if (!current_ || !DM().Joint.Active())
        return;
    // The sheet lays out the results of moment joints only: a simple joint's would
    // come out half empty.
    if (current_->Framing == 1) {
        ShowFixedMessage(SimpleJointPrintMessage(BtnResults->isEnabled()), TMsgDlgType::mtInformation);
        return;
    }
    if (const std::string empty = EmptyJointPrintMessage(*current_); !empty.empty()) {
        ShowFixedMessage(empty, TMsgDlgType::mtInformation);
        return;
    }
    const bool hadResults = ResultsAvailable;
    if (!PrintSummary(*current_, DM().Joint))
        ShowFixedMessage(NotPrintedMessage(), TMsgDlgType::mtError);
    // Results the sheet could no longer read are gone: so are the view buttons' states
    // kept for them.
    if (hadResults && !ResultsAvailable) {
        releaseResults();
        RefreshMainWindow();
    }
}

void TFrmMain::DoExitExecute()
{
    // Back to the caller: its joint goes back into its file, unless the file was not
    // taken in or holds what the joint cannot (then it is left as it was, and a message
    // says so). A file that could not be written keeps the program open on the joint
    // where the user chooses so, to make room and go back once more.
    if (interfaceMode() && current_ && WriteBackToCallerReported(DM().Joint, *current_) == TBackToCaller::Stay)
        return;
    close();
}

void TFrmMain::layoutSplitters()
{
    const int w = VSplitter->width() - VSplitter->handleWidth();
    if (w > 0) {
        const int minRight = Panel3->sizeHint().width();
        const int left = std::max(1, std::min(w - minRight, static_cast<int>(zub::RoundHalfEven(w * relWidthLeft_))));
        VSplitter->setSizes({left, w - left});
        relWidthLeft_ = double(left) / w;
    }
    const int h = HSplitter->height() - HSplitter->handleWidth();
    if (h > 0) {
        const int top = static_cast<int>(zub::RoundHalfEven(h * relHeightLeftTop_));
        HSplitter->setSizes({top, h - top});
    }
}

void TFrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!splittersPlaced_) {
        splittersPlaced_ = true;
        WinPlaceMain->IniFileName = SettingsFilePath();
        WinPlaceMain->RestorePlacement();
        DoView3Execute();
        layoutSplitters();
        RefreshMainWindow();
    }
}

void TFrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutSplitters();
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    WinPlaceMain->IniFileName = SettingsFilePath();
    WinPlaceMain->SavePlacement();
    TMainWindowSettings s;
    s.workDir = WorkDir;
    s.handedOver = interfaceMode();
    s.project = Project().Name();
    s.joint = Project().CurrentJoint();
    s.programLanguage = Settings().programLanguage;
    s.outputLanguage = Settings().outputLanguage;
    if ((s.joint.empty() || s.joint[0] == '<') && !unreadableJoint_.empty())
        s.joint = unreadableJoint_;
    s.relWidthLeft = relWidthLeft_;
    s.relHeightLeftTop = relHeightLeftTop_;
    s.panes = panes_;
    s.highlightComponents = Settings().highlightComponents;
    zub::IniFile settings = LoadSettings();
    PutMainWindowSettings(settings, s);
    ReportSettingsNotWritten(SaveSettings(settings));
    // What was written for printing goes with the window.
    const std::string cache = UserCacheDir();
    for (const char* name : {"jd1.svg", "jd2.svg", "jd3.svg"})
        zub::removeFileNoCase(cache, name);
    if (!DevelopmentMode) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(cache, ec)) {
            const std::string name = entry.path().filename().string();
            QString lower = QString::fromStdString(name).toLower();
            // Only a file of the program's own: a regular file of one name.
            if (lower.startsWith(QLatin1String("result")) && lower.endsWith(QLatin1String(".rtf")))
                zub::removeOwnFile(entry.path().string(), zub::soleFileAt(entry.path().string()));
        }
    }
    event->accept();
}
