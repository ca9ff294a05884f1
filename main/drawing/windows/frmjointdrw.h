// The drawing window: the joint large in drawing slot 3, flat or in three dimensions,
// with its view menu and tool bar, the colour panel, and the drawing popup menu that
// every window showing a joint shares. A window of its own beside the main window: it
// starts from the view of the window that opened it, keeps what is zoomed and turned
// in it to itself, and leaves the other windows usable while it is open.
#pragma once

#include "drawing/drawpopup.h"

#include <QMainWindow>

class QAction;
class QActionGroup;
class QMenu;
class QStackedLayout;
class QToolBar;
class TColourPanel;
class TDrawView;
class TJointData;
class TWinPlace;

class TFrmJointDrw : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmJointDrw(QWidget* parent = nullptr);
    ~TFrmJointDrw() override;

    /// Sets the popup's captions; shows slot 3's view kind in the menu and tool bar.
    /// Windows call it when their slot becomes current.
    void InitDrawPopupMenu();
    /// Lists the colour profiles of the settings file.
    void ReadProfileSections();
    /// Repaints the drawing (the joint of the last element list).
    void Redraw();
    /// The view kind of `slot` (1 elevation, 2 section, 3 three dimensions): the slot's
    /// flat or 3D view is shown and repainted.
    void SetViewKind(int slot, int kind);
    /// Copies the drawing of `slot` to the clipboard as SVG and as a picture; the
    /// clipboard stays as it was when there is nothing to draw.
    bool CopyToClipboard(int slot);
    /// Prepares the popup's items for `slot` and shows it at `globalPos`.
    void ShowPopup(int slot, const QPoint& globalPos);

    // Components, named as the window's parts.
    QWidget* PanDraw = nullptr;
    TDrawView* PBoxDraw = nullptr;
    QWidget* PV3DBox = nullptr;
    TColourPanel* PFarbausw = nullptr;
    QToolBar* ToolBar = nullptr;
    QAction *TBtnPrint = nullptr, *TBtnView1 = nullptr, *TBtnView2 = nullptr,
            *TBtnView3 = nullptr;
    QMenu *File1 = nullptr, *MmView = nullptr, *Option1 = nullptr, *Window1 = nullptr;
    QAction *Print1 = nullptr, *Exit1 = nullptr, *MmView1 = nullptr, *MmView2 = nullptr,
            *MmView3 = nullptr, *SelCol1 = nullptr, *Mphicurve1 = nullptr, *Drawing1 = nullptr;
    /// The 3D view's camera as it starts (also the Home key in the 3D view).
    QAction* MmResetView = nullptr;
    QMenu* Help1 = nullptr;
    QAction* HelpWindow1 = nullptr;  //!< this window's help page, also F1
    QMenu* PMDrawJoint = nullptr;
    QAction *PmView1 = nullptr, *PmView2 = nullptr, *PmView3 = nullptr, *PmRota = nullptr,
            *PmScale = nullptr, *PmTrans = nullptr, *PmDragDrop = nullptr,
            *PmLine2 = nullptr, *PmText = nullptr, *PmClipBrd = nullptr,
            *PmHighlightComp = nullptr;

    /// The slot the popup acts on: the slot of the view it was opened on.
    int PopupSlot() const { return popupSlot_; }

signals:
    /// Closed, by whatever means: the windows behind refresh themselves.
    void closed();
    /// The popup changed the view kind of `slot`.
    void viewKindChanged(int slot);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyTexts();
    void applyCaption();
    void Exit1Click();
    void ColourChanged();
    void ShowViewKindChecks();
    void ChooseMode(TMouseModeItem item);

    QStackedLayout* drawStack_ = nullptr;
    TWinPlace* place_ = nullptr;
    int popupSlot_ = DrawWindowSlot;
};
