/*
 * Runs the moment-rotation curve window: a stacked area holding either the drawn diagram, an axes
 * box with the curve box inside it, or in the interaction view a result chart, with menus to
 * choose curves, zoom, scale, change font and colour, print, save as SVG and open the curve-data
 * and curve-scale dialogs. One instance is kept in a guarded pointer and reached through
 * ShowCurvesWindow and FrmCurves. The axes state from CurveAxes() is shared by drawing, zoom, the
 * scale dialog, printing and saving; changes to it end in AxesChanged, which repaints both boxes
 * and tells OnCurvesChanged. Result repaints, joint changes and showing the window all end in
 * RefreshCurves.
 */
#include "frmcurves.h"

#include "calcwintexts.h"
#include "calcio/curvedraw.h"
#include "calcio/curvestore.h"
#include "frmcurdata.h"
#include "frmcurscale.h"
#include "calcio/resultchart.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/print/reportprint.h"
#include "core/printdialog.h"
#include "core/printjob.h"

#include "ui/helppages.h"
#include "ui/globals.h"
#include "ui/winplace.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/files.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRubberBand>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStatusBar>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Null until the first ShowCurvesWindow and again once the window is destroyed, as QPointer clears
// itself.
QPointer<TfrmCurves> theWindow;

bool DefaultAskPrinter(QPrinter& printer, QWidget* parent)
{
    // Modal: exec returns once the user has chosen, and only Accepted counts as a yes.
    zubprint::TPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString DefaultAskSaveFile(QWidget* parent, const QString& suggested)
{
    // An empty string comes back when the user cancels; Save1Click stops on it.
    return QFileDialog::getSaveFileName(parent, ScreenText("Curves", "SaveTitle"), suggested,
                                        ScreenText("Curves", "SvgFiles"));
}

bool DefaultAskFont(QFont& font, QWidget* parent, std::function<void(const QFont&)> apply)
{
    QFontDialog dialog(font, parent);
    // Each font tried in the dialog shows at once on the diagram.
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog,
                     [apply](const QFont& f) { apply(f); });
    // On Cancel the caller's font is left untouched and false tells the caller to undo the live
    // previews.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    return true;
}

QColor DefaultAskColour(const QColor& current, QWidget* parent)
{
    // An invalid colour on cancel, on which Colors1Click returns.
    return QColorDialog::getColor(current, parent);
}

/// The font as the picture is drawn with it: the screen's pixel size, so that a
/// scaled painter (printer, SVG) keeps the proportions of the screen.
QFont PictureFont(const QFont& font)
{
    QFont f(font);
    // E.g. a font the screen shows at 11 pixels stays 11 logical pixels, which a painter scaled by
    // six draws at 66 device pixels, as large against the picture as on the screen.
    f.setPixelSize(QFontInfo(font).pixelSize());
    return f;
}

}  // namespace

TCurveAxesBox::TCurveAxesBox(QWidget* parent) : QWidget(parent)
{
    // The paint event fills its whole rectangle white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCurveAxesBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The curve box is found by the object name set in the window's constructor; without a child
    // of that name only the white fill is drawn. Its geometry, set by layoutBoxes, is the plot
    // area the axes are drawn around.
    if (const QWidget* inner = findChild<QWidget*>(QStringLiteral("PaintBox2")))
        DrawCurveAxes(p, inner->geometry(), CurveAxes());
}

void TCurveAxesBox::resizeEvent(QResizeEvent*)
{
    // Set by the window so each resize places the curve box anew and updates the least size.
    if (OnResize)
        OnResize();
}

TCurveDiagramBox::TCurveDiagramBox(TfrmCurves* window, QWidget* parent)
    : QWidget(parent), window_(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported with no button held, so the status bar can show the values under the
    // mouse while it hovers.
    setMouseTracking(true);
    // The background colour lives in the palette's Window role; Colors1Click changes it there, and
    // painting, printing and saving read it from there.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void TCurveDiagramBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const TJointData* joint = ResultSource().CurrentJoint;
    // Without a current joint the design procedure passed is 3, as in designProc().
    DrawCurves(p, size(), joint ? joint->DesignProc : 3, CurveAxes());
}

void TCurveDiagramBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts or ends a zoom band; moves are passed on whatever the buttons.
    if (event->button() == Qt::LeftButton)
        window_->DiagramPress(event->position().toPoint());
}

void TCurveDiagramBox::mouseMoveEvent(QMouseEvent* event)
{
    window_->DiagramMove(event->position().toPoint());
}

void TCurveDiagramBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        window_->DiagramRelease(event->position().toPoint());
}

TfrmCurves::TfrmCurves(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmCurves"));
    // Each Ask hook starts as the dialog-backed default; the handlers test a hook before calling
    // it, so a cleared one acts like a cancelled dialog.
    AskPrinter = DefaultAskPrinter;
    AskSaveFile = DefaultAskSaveFile;
    AskFont = DefaultAskFont;
    AskColour = DefaultAskColour;

    File1 = menuBar()->addMenu(QString());
    Print1 = File1->addAction(QString());
    Save1 = File1->addAction(QString());
    File1->addSeparator();
    Close1 = File1->addAction(QString());
    View1 = menuBar()->addMenu(QString());
    bilinearcurve1 = View1->addAction(QString());
    trilinearcurve1 = View1->addAction(QString());
    nonlinearcurve1 = View1->addAction(QString());
    // The three curve items carry check marks that CurveItemClick reads back as the curve choice.
    for (QAction* a : {bilinearcurve1, trilinearcurve1, nonlinearcurve1})
        a->setCheckable(true);
    View1->addSeparator();
    Zoom1 = View1->addAction(QString());
    completecurve1 = View1->addAction(QString());
    View1->addSeparator();
    Mphidata1 = View1->addAction(QString());
    Options1 = menuBar()->addMenu(QString());
    Scale1 = Options1->addAction(QString());
    Font1 = Options1->addAction(QString());
    Colors1 = Options1->addAction(QString());
    View1->setToolTipsVisible(true);
    Help1 = menuBar()->addMenu(QString());
    // InstallHelpKey returns the help action, which is also listed in the Help menu.
    HelpWindow1 = InstallHelpKey(this, HelpContext::Curves);
    Help1->addAction(HelpWindow1);
    // Closed by Escape too, as the results and the protocol are.
    Close1->setShortcuts({QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)});
    Print1->setShortcut(QKeySequence::Print);
    Zoom1->setShortcut(QKeySequence::ZoomIn);

    auto* central = new QWidget(this);
    ScrollBox1 = new QWidget(central);
    // The stack shows either the axes box or, in the interaction view, the result chart;
    // applyCommands picks the page.
    stack_ = new QStackedLayout(ScrollBox1);
    PaintBox1 = new TCurveAxesBox(ScrollBox1);
    // The curve box is a child of the axes box, not a page of the stack; layoutBoxes sets its
    // geometry inside the axes' margins.
    PaintBox2 = new TCurveDiagramBox(this, PaintBox1);
    stack_->addWidget(PaintBox1);
    // The band is a child of the curve box, so its geometry uses the same coordinates as the
    // points DiagramPress and DiagramMove receive.
    band_ = new QRubberBand(QRubberBand::Rectangle, PaintBox2);
    // The band shows the drag; the mouse stays the diagram's.
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    PaintBox1->OnResize = [this] { layoutBoxes(); };
    // The axes box's font is the labels' font: layoutBoxes, RenderPicture and Font1Click all read
    // it from there.
    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPointSize(8);
    PaintBox1->setFont(labels);

    // CentredClosePanel sets BtnClose through its reference parameter before it is connected
    // below.
    Panel1 = CentredClosePanel(central, BtnClose);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Panel1);
    setCentralWidget(central);
    StatusText = new QLabel(statusBar());
    statusBar()->addWidget(StatusText, 1);

    // Names are set once every widget exists; PaintBox2's must stay as it is, because
    // TCurveAxesBox::paintEvent looks the curve box up by it.
    const struct {
        QObject* o;
        const char* name;
    } names[] = {{File1, "File1"}, {Close1, "Close1"}, {Print1, "Print1"}, {Save1, "Save1"},
                 {View1, "View1"}, {bilinearcurve1, "bilinearcurve1"},
                 {trilinearcurve1, "trilinearcurve1"}, {nonlinearcurve1, "nonlinearcurve1"},
                 {Zoom1, "Zoom1"}, {completecurve1, "completecurve1"}, {Mphidata1, "Mphidata1"},
                 {Options1, "Options1"}, {Scale1, "Scale1"}, {Font1, "Font1"},
                 {Colors1, "Colors1"}, {Help1, "Help1"}, {HelpWindow1, "HelpWindow1"},
                 {ScrollBox1, "ScrollBox1"}, {PaintBox1, "PaintBox1"},
                 {PaintBox2, "PaintBox2"}, {Panel1, "Panel1"}, {BtnClose, "BtnClose"},
                 {statusBar(), "StatusBar1"}};
    for (const auto& n : names)
        n.o->setObjectName(QLatin1String(n.name));

    // Both dialogs are made once, as children of this window, and afterwards only shown and
    // hidden.
    CurData = new TfrmcurData(this);
    CurScale = new TfrmCurScale(this);
    // An applied scale repaints both boxes and tells OnCurvesChanged, just as a finished zoom
    // does.
    CurScale->OnScaleChanged = [this] { AxesChanged(); };

    WinPlace = new TWinPlace(this, "Desktop", "FrmCurves");
    WinPlace->DefaultLeft = 10;
    WinPlace->DefaultTop = 10;
    WinPlace->DefaultRight = 600;
    WinPlace->DefaultBottom = 400;
    resize(590, 390);

    for (QAction* a : {bilinearcurve1, trilinearcurve1, nonlinearcurve1})
        connect(a, &QAction::triggered, this, &TfrmCurves::CurveItemClick);
    connect(Zoom1, &QAction::triggered, this, &TfrmCurves::Zoom1Click);
    connect(completecurve1, &QAction::triggered, this, &TfrmCurves::completecurve1Click);
    connect(Mphidata1, &QAction::triggered, this, &TfrmCurves::Mphidata1Click);
    connect(Scale1, &QAction::triggered, this, &TfrmCurves::Scale1Click);
    connect(Font1, &QAction::triggered, this, &TfrmCurves::Font1Click);
    connect(Colors1, &QAction::triggered, this, &TfrmCurves::Colors1Click);
    connect(Print1, &QAction::triggered, this, &TfrmCurves::Print1Click);
    connect(Save1, &QAction::triggered, this, &TfrmCurves::Save1Click);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);

    // Curves read afresh: a zoom of the old curves means nothing for them.
    repaintHandler_ = AddResultRepaintHandler([this] {
        // The zoom is reset and its crosshair removed before the curves are redrawn.
        Zoom = TCurveZoom();
        PaintBox2->unsetCursor();
        RefreshCurves();
    });

    // Joint changes reach followCurrentJoint, which does nothing while the window is hidden.
    FollowCurrentJoint(this, [this] { followCurrentJoint(); });

    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
    // These last calls need every action and the stack built above: the marks from CurveChoice,
    // then the enabled commands and the shown page.
    SyncCurveChoice();
    applyCommands();
}

TfrmCurves::~TfrmCurves()
{
    // The handler captures this, so it is removed before the window goes away.
    RemoveResultRepaintHandler(repaintHandler_);
}

void TfrmCurves::applyTexts()
{
    applyTitle();
    File1->setTitle(ScreenCaption("Menu", "File"));
    Print1->setText(ScreenCaption("Menu", "Print") + QStringLiteral("..."));
    Save1->setText(ScreenCaption("Curves", "Save"));
    Close1->setText(ScreenCaption("Menu", "Close"));
    View1->setTitle(ScreenCaption("Menu", "View"));
    bilinearcurve1->setText(ScreenCaption("Curves", "BiLinear"));
    trilinearcurve1->setText(ScreenCaption("Curves", "TriLinear"));
    nonlinearcurve1->setText(ScreenCaption("Curves", "NonLinear"));
    Zoom1->setText(ScreenCaption("Curves", "Zoom"));
    completecurve1->setText(ScreenCaption("Curves", "Complete"));
    Mphidata1->setText(ScreenCaption("Curves", "Data"));
    Options1->setTitle(ScreenCaption("Menu", "Options"));
    Scale1->setText(ScreenCaption("Curves", "Scale"));
    Font1->setText(ScreenCaption("Curves", "Font"));
    Colors1->setText(ScreenCaption("Curves", "Colors"));
    Help1->setTitle(ScreenCaption("Menu", "Help"));
    HelpWindow1->setText(ScreenCaption("Help", "ThisWindow"));
    BtnClose->setText(ScreenCaption("Button", "Close"));
}

void TfrmCurves::applyTitle()
{
    // The interaction view shows no moment-rotation curve: the title says what it shows.
    setWindowTitle(ResultCaption(ScreenText("Curves", MomentView == kInteraction ? "TitleMN" : "Title")));
}

int TfrmCurves::designProc() const
{
    const TJointData* joint = ResultSource().CurrentJoint;
    // With no current joint, 3 is returned, the value TCurveDiagramBox::paintEvent uses too.
    return joint ? joint->DesignProc : 3;
}

void TfrmCurves::applyCommands()
{
    // Which commands are on depends on the design procedure, the view and the zoom mode.
    const TCurvesCommands c = CurvesCommands(designProc(), MomentView, Zoom.ZoomMode());
    // Greyed curve items say why, in their hint and in the status bar.
    const QString why = c.CurveItemsGreyed ? ScreenText("Curves", c.CurveItemsGreyed) : QString();
    // With the items not greyed the tips are set empty, which clears a reason left from before.
    for (QAction* a : {bilinearcurve1, trilinearcurve1, nonlinearcurve1}) {
        a->setEnabled(c.CurveItems);
        a->setToolTip(why);
        a->setStatusTip(why);
    }
    Zoom1->setEnabled(c.Zoom);
    completecurve1->setEnabled(c.CompleteCurve);
    Scale1->setEnabled(c.Scale);
    Font1->setEnabled(c.Font);
    Colors1->setEnabled(c.Diagram);
    // The diagram page is shown whenever the commands allow a diagram or no chart exists, so a
    // deleted chart is never the page asked for.
    if (c.Diagram || !MPhiChart1)
        stack_->setCurrentWidget(PaintBox1);
    else
        stack_->setCurrentWidget(MPhiChart1);
}

void TfrmCurves::layoutBoxes()
{
    // Laid out from the axes box's present size and label font; runs on each resize of that box
    // and after a font change.
    const QRect inner = CurveInnerBox(PaintBox1->size(), PaintBox1->font());
    PaintBox2->setGeometry(inner);
    // The diagram keeps room for its labels and a few grid steps.
    const QRect atZero = CurveInnerBox(QSize(0, 0), PaintBox1->font());
    // Measured at size zero, the inner box's top-left gives the margins the labels need; these
    // margins, not the window's present size, set the least size.
    const TClientSize least =
        CurvesMinimumClientSize({atZero.left(), atZero.top(), 0, 0}, 0);
    PaintBox1->setMinimumSize(least.Width, least.Height);
}

void TfrmCurves::rebuildChart()
{
    // Any previous chart is dropped first, so at most one exists; outside the interaction view
    // none remains.
    delete MPhiChart1;
    MPhiChart1 = nullptr;
    if (MomentView != kInteraction)
        return;
    MPhiChart1 = CreateResultChart(ScrollBox1);
    stack_->addWidget(MPhiChart1);
    // The window shows the chart of the result view with no curve chosen.
    DrawMNInteraction(MPhiChart1->chart(), MomentView, kCurveNone);
}

void TfrmCurves::RefreshCurves()
{
    // Only a visible window gets a chart: showEvent calls this after the window is shown, and
    // closeEvent deletes the chart.
    if (isVisible())
        rebuildChart();
    applyTitle();
    applyCommands();
    layoutBoxes();
    PaintBox1->update();
    PaintBox2->update();
    // Open dialogs follow the new curves at once; hidden ones fill themselves when shown.
    if (CurData->isVisible())
        CurData->FillMemos();
    if (CurScale->isVisible())
        CurScale->ShowAxes();
}

void TfrmCurves::SyncCurveChoice()
{
    const std::pair<QAction*, bool> marks[] = {{bilinearcurve1, CurveChoice.BiLinear},
                                               {trilinearcurve1, CurveChoice.TriLinear},
                                               {nonlinearcurve1, CurveChoice.NonLinear}};
    for (const auto& [action, on] : marks) {
        // The marks are set with the actions' signals blocked, so restoring the choice is not
        // taken for a user's change.
        const QSignalBlocker block(action);
        action->setChecked(on);
    }
    PaintBox2->update();
}

void TfrmCurves::AxesChanged()
{
    PaintBox1->update();
    PaintBox2->update();
    if (OnCurvesChanged)
        OnCurvesChanged();
}

void TfrmCurves::CurveItemClick()
{
    // All three items share this slot, so the choice is read from all three marks: bi- and
    // non-linear checked gives {true, false, true}.
    CurveChoice = {bilinearcurve1->isChecked(), trilinearcurve1->isChecked(),
                   nonlinearcurve1->isChecked()};
    PaintBox2->update();
    if (OnCurvesChanged)
        OnCurvesChanged();
}

void TfrmCurves::Zoom1Click()
{
    // From here a left press in the curve box can start a band; the commands are recomputed
    // because they depend on the zoom mode.
    Zoom.Start(CurveAxes());
    PaintBox2->setCursor(Qt::CrossCursor);
    StatusText->setText(ScreenText("Curves", "ZoomHint"));
    applyCommands();
}

void TfrmCurves::completecurve1Click()
{
    // When Zoom reports no change, the band, cursor and status text stay as they are.
    if (!Zoom.Complete(CurveAxes()))
        return;
    band_->hide();
    PaintBox2->unsetCursor();
    StatusText->clear();
    applyCommands();
    AxesChanged();
}

void TfrmCurves::DiagramPress(QPoint at)
{
    // A press that Zoom does not take leaves the band hidden.
    if (!Zoom.Press(at.x(), at.y()))
        return;
    // The band starts as an empty rectangle at the press point and grows in DiagramMove.
    band_->setGeometry(QRect(at, QSize()));
    band_->show();
}

void TfrmCurves::DiagramMove(QPoint at)
{
    // Values under the mouse are shown only while the bi-linear series holds points.
    if (!CurveStore().Empty(TCurveStore::kBiLinear))
        StatusText->setText(QString::fromStdString(
            CurveValueText(CurveAxes(), at.x(), at.y(), PaintBox2->width(), PaintBox2->height())));
    // normalized() lets a drag go up or left: from a start at (100, 80) to the mouse at (40, 20)
    // the band spans (40, 20) to (100, 80).
    if (Zoom.Move(at.x(), at.y()))
        band_->setGeometry(QRect(QPoint(Zoom.StartX(), Zoom.StartY()), at).normalized());
}

void TfrmCurves::DiagramRelease(QPoint at)
{
    // A release with no band drawn, such as after a press outside zoom mode, does nothing.
    if (!Zoom.Banding())
        return;
    band_->hide();
    // The release point and box size let Zoom turn the band into new axis ranges; only a true
    // result repaints and notifies.
    if (Zoom.Release(CurveAxes(), at.x(), at.y(), PaintBox2->width(), PaintBox2->height()))
        AxesChanged();
}

void TfrmCurves::Mphidata1Click()
{
    // Shown, raised and activated so an open dialog comes to the front; its activation also
    // refills the memos.
    CurData->show();
    CurData->raise();
    CurData->activateWindow();
}

void TfrmCurves::Scale1Click()
{
    CurScale->show();
    CurScale->raise();
    CurScale->activateWindow();
}

void TfrmCurves::RenderPicture(QPainter& p, QSize size)
{
    // The chart is drawn only while it exists and is the page on screen; otherwise the diagram is
    // drawn.
    if (stack_->currentWidget() == MPhiChart1 && MPhiChart1) {
        MPhiChart1->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), MPhiChart1->viewport()->rect());
        return;
    }
    // The same drawing as the two boxes, but into one painter: axes around the inner box, then the
    // curve box's background and curves shifted to the inner box's corner; save and restore keep
    // that shift from reaching the caller.
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // PictureFont fixes the pixel size, so the inner box and labels keep their screen proportions
    // under a scaled painter.
    p.setFont(PictureFont(PaintBox1->font()));
    const QRect inner = CurveInnerBox(size, p.font());
    DrawCurveAxes(p, inner, CurveAxes());
    p.translate(inner.topLeft());
    p.fillRect(QRect(QPoint(0, 0), inner.size()), PaintBox2->palette().color(QPalette::Window));
    DrawCurves(p, inner.size(), designProc(), CurveAxes());
    p.restore();
}

void TfrmCurves::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(ScreenText("Curves", "PrintTitle"));
    // A missing hook or a cancelled dialog prints nothing and shows no error.
    if (!AskPrinter || !AskPrinter(printer, this))
        return;
    // The lambda's result tells whether the page was painted; a false from it or from
    // PrintIntoChosenFile leads to the not-printed message.
    const bool printed = zubprint::PrintIntoChosenFile(printer, [&] {
        QPainter p;
        if (!p.begin(&printer))
            return false;
        // Whose diagram it is, above it: the project and the joint.
        const TJointData* joint = ResultSource().CurrentJoint;
        const QString heading = FromWin1252(CurvePrintHeading(Project().Title1(), joint ? joint->Joint_ID : std::string(),
                                                              joint ? joint->Joint_Nam : std::string()));
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        QFont font(QStringLiteral("Liberation Sans"));
        // A sixth of an inch is 12 points: at 600 dpi the font is 100 pixels; std::max keeps it at
        // least one pixel.
        font.setPixelSize(std::max(1, printer.resolution() / 6));  // 12 pt
        p.setFont(font);
        // The heading gets two text lines of room, and the picture starts below them.
        const int headingHeight = 2 * p.fontMetrics().height();
        p.drawText(QRect(0, 0, page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop, heading);
        // The picture as on the screen, enlarged to the page below the heading with its
        // proportions kept.
        const QSize shown = ScrollBox1->size().expandedTo(QSize(200, 150));
        // E.g. a 590 by 390 picture on a 4000 by 3000 page with a 200-pixel heading must fit 4000
        // by 2800; the width limits, giving 4000 by 2644.
        QSize target = shown.scaled(page.size() - QSize(0, headingHeight), Qt::KeepAspectRatio);
        // Viewport and window map the screen-sized coordinates onto the target, so RenderPicture
        // draws as on the screen; a box smaller than 200 by 150 is first enlarged to that.
        p.setViewport(QRect(QPoint(0, headingHeight), target));
        p.setWindow(QRect(QPoint(0, 0), shown));
        RenderPicture(p, shown);
        return p.end();
    });
    if (!printed)
        ShowFixedMessage(NotPrintedMessage(), TMsgDlgType::mtError);
}

void TfrmCurves::Save1Click()
{
    const TJointData* joint = ResultSource().CurrentJoint;
    // The suggested name comes from the working directory and the current joint's ID, empty with
    // no joint.
    const std::string suggested = CurveFileName(WorkDir, joint ? joint->Joint_ID : std::string(), ".svg");
    const QString path = AskSaveFile ? AskSaveFile(this, FromWin1252(suggested)) : QString();
    if (path.isEmpty())
        return;
    // The user's own file: a link there is written through to the file it points to,
    // as the user's files always are; anything else that is no regular file is refused.
    bool ok = false;
    // errno is cleared so that after a failure it holds only what this save set.
    errno = 0;
    if (stack_->currentWidget() == MPhiChart1 && MPhiChart1) {
        ok = SaveChartSvg(MPhiChart1->chart(), path, zub::Links::WriteThrough);
    } else {
        // Drawn in memory, then written whole or not at all.
        QByteArray picture;
        const QSize size = ScrollBox1->size().expandedTo(QSize(200, 150));
        {
            QBuffer buffer(&picture);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(ScreenText("Curves", "PrintTitle"));
            QPainter p;
            if (p.begin(&svg)) {
                RenderPicture(p, size);
                ok = p.end();
            }
        }
        // A failed drawing skips the write, so no partial picture reaches the file.
        ok = ok && zub::writeUserFile(QFile::encodeName(path).toStdString(),
                                        std::string_view(picture.constData(), static_cast<std::size_t>(picture.size())));
    }
    if (ok)
        return;
    // Where the file system said why (something there that is no file, a full disk), the
    // message says it too.
    const int error = errno;
    std::string message = LangFormat("Curves", "SaveError", {ToWin1252(path)});
    // Only these two errors add the file system's reason; any other failure shows the general
    // message alone.
    if (error == zub::kNotARegularFile || zub::diskFullError(error))
        message += "\r\n" + zub::writeFailureMessage(ToWin1252(path), error);
    LangMessageDlg(ProgramTitle, message, TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

void TfrmCurves::Font1Click()
{
    // The old font is kept to undo the previews of a cancelled dialog.
    const QFont old = PaintBox1->font();
    // Each font change, previewed or accepted, prepares the axis ranges for the new labels, lays
    // out the boxes again and repaints through AxesChanged.
    auto apply = [this](const QFont& f) {
        PaintBox1->setFont(f);
        PrepareCurveRanges(CurveAxes());
        layoutBoxes();
        AxesChanged();
    };
    QFont font = old;
    // Accepted: the chosen font is applied once more; cancelled: the old font comes back only if a
    // preview changed it.
    if (AskFont && AskFont(font, this, apply))
        apply(font);
    else if (PaintBox1->font() != old)
        apply(old);  // nothing kept from a cancelled dialog
}

void TfrmCurves::Colors1Click()
{
    // The current background is offered as the start; a missing hook or a cancelled dialog gives
    // an invalid colour and nothing changes.
    const QColor colour = AskColour ? AskColour(PaintBox2->palette().color(QPalette::Window), this) : QColor();
    if (!colour.isValid())
        return;
    // Only the curve box's palette changes; RenderPicture reads the same role, so prints and saved
    // pictures take the new colour.
    QPalette palette = PaintBox2->palette();
    palette.setColor(QPalette::Window, colour);
    PaintBox2->setPalette(palette);
    PaintBox2->update();
}

void TfrmCurves::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show sent by the window system, such as after a minimise, keeps the present state; only a
    // show from the program restores placement and reloads the curves.
    if (event->spontaneous())
        return;
    // RefreshCurves below sets the title again through applyTitle, which also looks at the view.
    setWindowTitle(ResultCaption(ScreenText("Curves", "Title")));
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    // Runs on each show from the program, before the curves are drawn.
    SetDefaultCurveColours();
    SyncCurveChoice();
    RefreshCurves();
}

void TfrmCurves::closeEvent(QCloseEvent* event)
{
    // The placement is saved before the chart is deleted and the dialogs hidden.
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->SavePlacement();
    // The chart is built again by the next RefreshCurves while visible; applyCommands then finds
    // no chart and shows the diagram page.
    delete MPhiChart1;
    MPhiChart1 = nullptr;
    applyCommands();
    // The child dialogs close with the window rather than staying open on their own.
    CurData->hide();
    CurScale->hide();
    QMainWindow::closeEvent(event);
}

void TfrmCurves::followCurrentJoint()
{
    if (!isVisible())
        return;
    // Without results there is nothing to show; with them, the curves just read.
    if (!ResultsAvailable) {
        close();
        return;
    }
    SyncCurveChoice();
    RefreshCurves();
}

TfrmCurves* ShowCurvesWindow(QWidget* parent)
{
    // A single window is kept: made on the first call, or again once the old one has been
    // destroyed, and brought to the front each time.
    if (!theWindow)
        theWindow = new TfrmCurves(parent);
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

TfrmCurves* FrmCurves()
{
    // Null while no window exists, so callers test it before use.
    return theWindow;
}
