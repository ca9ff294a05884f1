// The curves window: the moment-rotation curves of the current joint's results drawn
// on the program's own diagram with axes at even steps (moment views), or the result
// chart of the moment-axial interaction; with zoom, scale, font and background colour
// of the diagram, the list of the curve points, printing and saving as SVG.
#pragma once

#include "calcio/curvewindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QChartView;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QRubberBand;
class QStackedLayout;
class TWinPlace;
class TfrmcurData;
class TfrmCurScale;
class TfrmCurves;

/// The outer box: axis titles and tick labels around the inner box.
class TCurveAxesBox : public QWidget {
public:
    explicit TCurveAxesBox(QWidget* parent = nullptr);
    /// Told after every resize: the inner box is laid out again.
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
};

/// The inner box: grid and curves; takes the zoom band in zoom mode.
class TCurveDiagramBox : public QWidget {
public:
    TCurveDiagramBox(TfrmCurves* window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TfrmCurves* window_;
};

class TfrmCurves : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmCurves(QWidget* parent = nullptr);
    ~TfrmCurves() override;

    QWidget* ScrollBox1 = nullptr;
    TCurveAxesBox* PaintBox1 = nullptr;
    TCurveDiagramBox* PaintBox2 = nullptr;
    QChartView* MPhiChart1 = nullptr;  //!< the result chart; none until first shown
    QWidget* Panel1 = nullptr;
    QPushButton* BtnClose = nullptr;
    QLabel* StatusText = nullptr;  //!< in the status bar: the value under the mouse
    TWinPlace* WinPlace = nullptr;

    QMenu* File1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Save1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* bilinearcurve1 = nullptr;
    QAction* trilinearcurve1 = nullptr;
    QAction* nonlinearcurve1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* completecurve1 = nullptr;
    QAction* Mphidata1 = nullptr;
    QMenu* Options1 = nullptr;
    QAction* Scale1 = nullptr;
    QAction* Font1 = nullptr;
    QAction* Colors1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* HelpWindow1 = nullptr;  //!< this window's help page, also F1

    TfrmcurData* CurData = nullptr;
    TfrmCurScale* CurScale = nullptr;
    TCurveZoom Zoom;

    /// Told when the curve choice or the axes changed, so that the main window's
    /// curve pane and buttons follow.
    std::function<void()> OnCurvesChanged;
    /// Asked before printing; the default shows the print dialog on `printer`.
    std::function<bool(QPrinter& printer, QWidget* parent)> AskPrinter;
    /// Asked for the file to save the picture in, starting from `suggested`; an empty
    /// answer saves nothing. The default shows the save dialog.
    std::function<QString(QWidget* parent, const QString& suggested)> AskSaveFile;
    /// Asked for the diagram's font, starting from the current one, which each font the
    /// dialog tries is applied as; false keeps (restores) the current font.
    std::function<bool(QFont& font, QWidget* parent, std::function<void(const QFont&)> apply)> AskFont;
    /// Asked for the diagram's background colour; an invalid colour changes nothing.
    std::function<QColor(const QColor& current, QWidget* parent)> AskColour;

    /// The menu's check marks from the program's curve choice, then a repaint.
    void SyncCurveChoice();
    /// Everything drawn again from the curve store: the chart for the main window's
    /// result view, the diagram's boxes, the commands and the data window.
    void RefreshCurves();
    /// The diagram repainted after its axes changed, and the main window told.
    void AxesChanged();

    void CurveItemClick();
    void Zoom1Click();
    void completecurve1Click();
    void Mphidata1Click();
    void Scale1Click();
    void Print1Click();
    void Save1Click();
    void Font1Click();
    void Colors1Click();

    /// The diagram (moment views) or the chart (interaction) painted into `painter`'s
    /// device of `size`, as printed and saved.
    void RenderPicture(class QPainter& painter, QSize size);

    // The zoom band on the diagram box (box pixels).
    void DiagramPress(QPoint at);
    void DiagramMove(QPoint at);
    void DiagramRelease(QPoint at);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyTitle();
    void applyTexts();
    void applyCommands();
    void followCurrentJoint();
    void layoutBoxes();
    void rebuildChart();
    int designProc() const;
    QStackedLayout* stack_ = nullptr;
    QRubberBand* band_ = nullptr;
    int repaintHandler_ = 0;
};

/// The program's one curves window, created on first use as a window of `parent`,
/// shown (not modal) and brought to the front.
TfrmCurves* ShowCurvesWindow(QWidget* parent);
/// The curves window if it has been created, else null.
TfrmCurves* FrmCurves();
