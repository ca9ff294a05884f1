/*
 * Builds the drawing window: a menu bar, a tool bar that reuses the View menu's actions, and a
 * colour panel beside a stacked layout. The stack holds the flat view and the 3D view of
 * DrawWindowSlot, and view kinds 1 and 2 show the flat page while other kinds show the 3D page.
 * The constructor also builds the shared drawing popup and registers the process-wide handler that
 * maps a clicked view to its slot. popupSlot_ records that slot, so the popup's actions act on the
 * view it was opened on. A non-spontaneous show binds the slot's widgets, restores the placement
 * and redraws.
 */
#include "frmjointdrw.h"

#include "colourpanel.h"
#include "drawing/drawslots.h"
#include "drawview.h"
#include "drawing/metafiles.h"
#include "view3d.h"

#include "ui/helppages.h"
#include "ui/screenlanguage.h"
#include "model/userpaths.h"
#include "ui/winplace.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/wintext.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedLayout>
#include <QToolBar>

#include <algorithm>

namespace {

/// The drawing window whose popup the drawing views show.
TFrmJointDrw* PopupOwner = nullptr;

// Looks up a screen text by section and key and converts it with FromWin1252 into a QString.
QString Screen(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}

// Creates a checkable action with no text, because ApplyTexts sets all captions later. The group
// is optional.
QAction* Radio(QMenu* menu, QActionGroup* group)
{
    QAction* action = menu->addAction(QString());
    action->setCheckable(true);
    if (group)
        group->addAction(action);
    return action;
}

}  // namespace

TFrmJointDrw::TFrmJointDrw(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("FrmJointDrw");
    resize(636, 429);
    // Called before any view below is created.
    InitDrawingDefaults();

    // Menu.
    File1 = menuBar()->addMenu(QString());
    Print1 = File1->addAction(QString());
    Print1->setEnabled(false);   // the drawing is printed with the summary sheet
    File1->setToolTipsVisible(true);
    File1->addSeparator();
    Exit1 = File1->addAction(QString());
    // Escape closes it too, as it closes the results and curves windows.
    Exit1->setShortcuts({QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)});
    connect(Exit1, &QAction::triggered, this, &TFrmJointDrw::Exit1Click);
    MmView = menuBar()->addMenu(QString());
    auto* viewGroup = new QActionGroup(this);
    // ExclusiveOptional allows all three actions to be unchecked, which ShowViewKindChecks relies
    // on for a kind outside 1..3.
    viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    MmView1 = Radio(MmView, viewGroup);
    MmView2 = Radio(MmView, viewGroup);
    MmView3 = Radio(MmView, viewGroup);
    MmView->addSeparator();
    MmResetView = MmView->addAction(QString());
    connect(MmResetView, &QAction::triggered, this, [this] {
        // The camera is reset first and the slot repainted second, so the repaint shows the reset
        // view.
        ResetView3D(DrawWindowSlot);
        RepaintDrawSlot(DrawWindowSlot);
    });
    Option1 = menuBar()->addMenu(QString());
    SelCol1 = Option1->addAction(QString());
    Window1 = menuBar()->addMenu(QString());
    Mphicurve1 = Window1->addAction(QString());
    Drawing1 = Window1->addAction(QString());
    // The windows this menu would name are the main window's to open: no menu that is
    // always greyed, with nothing to say why.
    Window1->setEnabled(false);
    Window1->menuAction()->setVisible(false);
    Help1 = menuBar()->addMenu(QString());
    // The help action comes from InstallHelpKey and is then added to the Help menu.
    HelpWindow1 = InstallHelpKey(this, HelpContext::Drawing);
    Help1->addAction(HelpWindow1);

    // Tool bar: print, then the three view kinds, which share the menu's actions.
    ToolBar = addToolBar(QString());
    ToolBar->setObjectName("ToolBar");
    ToolBar->setMovable(false);
    TBtnPrint = ToolBar->addAction(QString());
    TBtnPrint->setEnabled(false);
    ToolBar->addSeparator();
    // The tool bar buttons are the same QAction objects as the menu items, so checking one also
    // checks the other.
    TBtnView1 = MmView1;
    TBtnView2 = MmView2;
    TBtnView3 = MmView3;
    ToolBar->addAction(TBtnView1);
    ToolBar->addAction(TBtnView2);
    ToolBar->addAction(TBtnView3);
    for (int k = 1; k <= 3; ++k) {
        QAction* action = k == 1 ? MmView1 : k == 2 ? MmView2 : MmView3;
        // k is captured by value, so each of the three actions sets its own kind, 1, 2 or 3, on
        // DrawWindowSlot.
        connect(action, &QAction::triggered, this, [this, k] { SetViewKind(DrawWindowSlot, k); });
    }

    // The drawing beside the (hidden) colour panel.
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PFarbausw = new TColourPanel(central);
    row->addWidget(PFarbausw);
    PanDraw = new QWidget(central);
    PanDraw->setObjectName("PanDraw");
    PanDraw->setMinimumSize(200, 200);
    row->addWidget(PanDraw, 1);
    // The stacked layout shows either PBoxDraw or PV3DBox, one at a time.
    drawStack_ = new QStackedLayout(PanDraw);
    PBoxDraw = new TDrawView(DrawWindowSlot, PanDraw);
    PBoxDraw->setObjectName("PBoxDraw");
    // The result may be a TDrawView showing a notice, which is why it is held as a QWidget.
    PV3DBox = CreateJointView3D(DrawWindowSlot, PanDraw);
    PV3DBox->setObjectName("PV3DBox");
    // The window's only control besides its menus: the keys turn and zoom the 3D view.
    PV3DBox->setFocusPolicy(Qt::StrongFocus);
    drawStack_->addWidget(PBoxDraw);
    drawStack_->addWidget(PV3DBox);
    setCentralWidget(central);
    connect(SelCol1, &QAction::triggered, PFarbausw, &TColourPanel::Open);
    connect(PFarbausw, &TColourPanel::coloursChanged, this, &TFrmJointDrw::ColourChanged);

    // The drawing popup of every window.
    PMDrawJoint = new QMenu(this);
    PMDrawJoint->setObjectName("PMDrawJoint");
    auto* popupViews = new QActionGroup(this);
    popupViews->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    PmView1 = Radio(PMDrawJoint, popupViews);
    PmView2 = Radio(PMDrawJoint, popupViews);
    PmView3 = Radio(PMDrawJoint, popupViews);
    // These view items act on popupSlot_, which ShowPopup sets before the menu opens, not on
    // DrawWindowSlot.
    for (int k = 1; k <= 3; ++k) {
        QAction* action = k == 1 ? PmView1 : k == 2 ? PmView2 : PmView3;
        connect(action, &QAction::triggered, this, [this, k] { SetViewKind(popupSlot_, k); });
    }
    PMDrawJoint->addSeparator();
    // This group keeps the default exclusive policy, so at most one mouse mode is checked.
    auto* modes = new QActionGroup(this);
    PmRota = Radio(PMDrawJoint, modes);
    PmScale = Radio(PMDrawJoint, modes);
    PmTrans = Radio(PMDrawJoint, modes);
    PmDragDrop = Radio(PMDrawJoint, modes);
    connect(PmRota, &QAction::triggered, this, [this] { ChooseMode(TMouseModeItem::Rotate); });
    connect(PmScale, &QAction::triggered, this, [this] { ChooseMode(TMouseModeItem::Scale); });
    connect(PmTrans, &QAction::triggered, this, [this] { ChooseMode(TMouseModeItem::Translate); });
    connect(PmDragDrop, &QAction::triggered, this, [this] { ChooseMode(TMouseModeItem::DragDrop); });
    PmLine2 = PMDrawJoint->addSeparator();
    PmText = PMDrawJoint->addAction(QString());
    PmText->setCheckable(true);
    connect(PmText, &QAction::triggered, this, [this](bool on) {
        // The setting of the slot the popup belongs to is changed first and then that slot is
        // repainted.
        ViewSettings[popupSlot_].Texts = on;
        RepaintDrawSlot(popupSlot_);
    });
    PmClipBrd = PMDrawJoint->addAction(QString());
    connect(PmClipBrd, &QAction::triggered, this, [this] { CopyToClipboard(popupSlot_); });
    PmHighlightComp = PMDrawJoint->addAction(QString());
    PmHighlightComp->setCheckable(true);
    connect(PmHighlightComp, &QAction::triggered, this, [this](bool on) {
        DrawPanels[popupSlot_].Highlight = on;
        RepaintDrawSlot(popupSlot_);
    });
    // PopupOwner records which window registered the handler; the most recently constructed window
    // replaces any earlier one.
    PopupOwner = this;
    SetDrawPopupHandler([this](QWidget* view, const QPoint& at) {
        // CurrentDrawSlot is used when the clicked widget is neither a TDrawView nor a TView3D.
        int slot = CurrentDrawSlot;
        if (auto* flat = qobject_cast<TDrawView*>(view))
            slot = flat->Slot();
        else if (auto* solid = qobject_cast<TView3D*>(view))
            slot = solid->Slot();
        ShowPopup(slot, at);
    });

    place_ = new TWinPlace(this, "Desktop", "FrmJointDrw");
    // The window shows the joint large: on a first opening it is as big as a laptop's
    // screen takes beside the main window, so the elevation shows the beam whole.
    place_->DefaultLeft = 120;
    // The default rectangle runs from (120, 80) to (1020, 720), which is 900 by 640.
    place_->DefaultTop = 80;
    place_->DefaultRight = 1020;
    place_->DefaultBottom = 720;

    // The captions are applied now and again on every screen-language change.
    ApplyTexts();
    RegisterScreenLanguage(this, [this] { ApplyTexts(); });
    ReadProfileSections();
    // Never smaller than a client area of 400 x 340 pixels.
    setMinimumSize(400, 340 + menuBar()->sizeHint().height());
}

TFrmJointDrw::~TFrmJointDrw()
{
    // The handler is cleared only while this window still owns it, so a handler registered by a
    // newer window is left in place.
    if (PopupOwner == this) {
        // With an empty handler, ShowDrawPopup returns false and right clicks go on to the view's
        // parent.
        SetDrawPopupHandler({});
        PopupOwner = nullptr;
    }
}

void TFrmJointDrw::ApplyTexts()
{
    applyCaption();
    File1->setTitle(Screen("Menu", "File"));
    Print1->setText(Screen("Menu", "Print"));
    // The tool bar text is copied from the menu text, so Print1's text must be set first.
    TBtnPrint->setText(Print1->text());
    // Greyed for good: say where the drawing is printed instead.
    Print1->setToolTip(Screen("Drawing", "PrintedWithSheet"));
    TBtnPrint->setToolTip(Print1->toolTip());
    Exit1->setText(Screen("Menu", "Close"));
    MmView->setTitle(Screen("Menu", "View"));
    MmView1->setText(Screen("Menu", "Elevation"));
    MmView2->setText(Screen("Menu", "Section"));
    MmView3->setText(Screen("Menu", "3D"));
    MmResetView->setText(Screen("Menu", "ResetView"));
    Option1->setTitle(Screen("Menu", "Options"));
    SelCol1->setText(Screen("Menu", "SelectCol"));
    Window1->setTitle(Screen("Menu", "Window"));
    Mphicurve1->setText(Screen("Menu", "M-phi-curve"));
    Drawing1->setText(Screen("Menu", "Drawing"));
    Help1->setTitle(Screen("Menu", "Help"));
    HelpWindow1->setText(Screen("Help", "ThisWindow"));
    // The popup copies the View menu's captions, which are set just above.
    PmView1->setText(MmView1->text());
    PmView2->setText(MmView2->text());
    PmView3->setText(MmView3->text());
    PFarbausw->ApplyTexts();
    // Runs last; it also refreshes the view-kind checks.
    InitDrawPopupMenu();
}

void TFrmJointDrw::InitDrawPopupMenu()
{
    PmRota->setText(Screen("Menu", "Rotate"));
    PmScale->setText(Screen("Menu", "Scale"));
    PmTrans->setText(Screen("Menu", "Translate"));
    PmDragDrop->setText(Screen("Menu", "DragDrop"));
    PmText->setText(Screen("Menu", "Text"));
    PmClipBrd->setText(Screen("Menu", "CopytoClipBoard"));
    PmHighlightComp->setText(Screen("Menu", "HighlightComponent"));
    ShowViewKindChecks();
}

void TFrmJointDrw::ShowViewKindChecks()
{
    // A kind outside 1..3 leaves all three actions unchecked.
    const int k = ViewSettings[DrawWindowSlot].ViewKind;
    MmView1->setChecked(k == 1);
    MmView2->setChecked(k == 2);
    MmView3->setChecked(k == 3);
    // Reset is visible for every kind other than 1 and 2.
    MmResetView->setVisible(k != 1 && k != 2);   // the camera of the 3D view only
}

void TFrmJointDrw::ReadProfileSections()
{
    PFarbausw->ReadProfileSections(ColourProfile);
}

void TFrmJointDrw::Redraw()
{
    // The title names the joint drawn, whichever joint that now is.
    applyCaption();
    // Both views get the same joint; ShowSlotViewKind then chooses which one is visible and
    // repaints it.
    PBoxDraw->SetJoint(ElementListJoint);
    SetViewJoint(PV3DBox, ElementListJoint);
    ShowSlotViewKind(DrawWindowSlot);
}

void TFrmJointDrw::applyCaption()
{
    // Which joint is drawn shows in the title, as in the main window. Only a window on
    // screen asks for the drawn joint: showing the window sets the title again.
    const std::string id = isVisible() && ElementListJoint && ElementListJoint->Loaded
                               ? ElementListJoint->Joint_ID
                               : std::string();
    setWindowTitle(FromWin1252(JointCaption(LangText("Drawing", "Title"), id)));
}

void TFrmJointDrw::showEvent(QShowEvent* event)
{
    // Spontaneous show events from the window system skip this setup; only a show requested by the
    // program rebinds and redraws.
    if (!event->spontaneous()) {
        applyCaption();
        TakeOverDrawSlot();
        // The binding must come before Redraw, because ShowSlotViewKind and RepaintDrawSlot find
        // the views through DrawSlotWidgets.
        BindDrawSlot(DrawWindowSlot, PanDraw, PBoxDraw, PV3DBox);
        const int k = ViewSettings[DrawWindowSlot].ViewKind;
        drawStack_->setCurrentWidget(k == 1 || k == 2 ? static_cast<QWidget*>(PBoxDraw) : PV3DBox);
        InitDrawPopupMenu();
        // The settings path is set before RestorePlacement reads from it.
        place_->IniFileName = SettingsFilePath();
        place_->RestorePlacement();
        Redraw();
    }
    QMainWindow::showEvent(event);
}

void TFrmJointDrw::closeEvent(QCloseEvent* event)
{
    // The placement is saved before closed is emitted.
    place_->SavePlacement();
    emit closed();
    QMainWindow::closeEvent(event);
}

void TFrmJointDrw::Exit1Click()
{
    close();
}

void TFrmJointDrw::SetViewKind(int slot, int kind)
{
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    ViewSettings[slot].ViewKind = kind;
    // Only DrawWindowSlot's stack and menu checks belong to this window; other slots switch their
    // views through their bindings in ShowSlotViewKind.
    if (slot == DrawWindowSlot) {
        drawStack_->setCurrentWidget(kind == 1 || kind == 2 ? static_cast<QWidget*>(PBoxDraw)
                                                            : PV3DBox);
        ShowViewKindChecks();
    }
    ShowSlotViewKind(slot);
    // The signal is emitted for every slot, not only this window's.
    emit viewKindChanged(slot);
}

void TFrmJointDrw::ChooseMode(TMouseModeItem item)
{
    ChooseMouseMode(popupSlot_, item);
}

void TFrmJointDrw::ShowPopup(int slot, const QPoint& globalPos)
{
    // The slot is clamped, and every item's visibility and check state is then taken from
    // DrawPopupItems for it.
    popupSlot_ = std::clamp(slot, 0, DrawSlotCount - 1);
    const TDrawPopupItems items = DrawPopupItems(popupSlot_);
    PmView1->setChecked(items.view1);
    PmView2->setChecked(items.view2);
    PmView3->setChecked(items.view3);
    PmRota->setVisible(items.rotateVisible);
    PmRota->setChecked(items.rotateChecked);
    PmScale->setChecked(items.scaleChecked);
    PmTrans->setChecked(items.translateChecked);
    PmDragDrop->setVisible(items.dragDropVisible);
    PmDragDrop->setChecked(items.dragDropChecked);
    // The separator's visibility follows the text item.
    PmLine2->setVisible(items.textVisible);
    PmText->setVisible(items.textVisible);
    PmText->setChecked(items.textChecked);
    PmClipBrd->setVisible(items.copyVisible);
    PmHighlightComp->setVisible(items.highlightVisible);
    PmHighlightComp->setChecked(items.highlightChecked);
    // A null point, (0, 0), prepares the items without opening the menu.
    if (!globalPos.isNull())
        PMDrawJoint->popup(globalPos);
}

bool TFrmJointDrw::CopyToClipboard(int slot)
{
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    const TSlotWidgets widgets = DrawSlotWidgets(slot);
    // The flat view's own joint is preferred; ElementListJoint is used when no flat view or joint
    // is bound.
    const TJointData* joint = widgets.view2D && widgets.view2D->Joint() ? widgets.view2D->Joint()
                                                                         : ElementListJoint;
    if (!joint)
        return false;
    // The 3D view goes as the picture it shows (where no 3D view can be made, as the
    // view standing in for it shows it); the flat drawings are drawn afresh, as a
    // picture and as SVG.
    if (widgets.view3D && widgets.view3D->isVisible()) {
        auto* solid = qobject_cast<TView3D*>(widgets.view3D);
        const QImage shown = solid ? solid->grabFramebuffer() : widgets.view3D->grab().toImage();
        if (shown.isNull())
            return false;
        QApplication::clipboard()->setImage(shown);
        return true;
    }
    const TClipboardDrawing drawing = RenderClipboardDrawing(slot, *joint);
    // If either output is empty, the function returns false and the clipboard is left unchanged.
    if (drawing.image.isNull() || drawing.svg.isEmpty())
        return false;
    // setMimeData hands ownership of the QMimeData to the clipboard.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), drawing.svg);
    data->setImageData(drawing.image);
    QApplication::clipboard()->setMimeData(data);
    return true;
}

void TFrmJointDrw::ColourChanged()
{
    // The current slot and the window's own slot are repainted, and the second repaint is skipped
    // when they are the same slot.
    RepaintDrawSlot(CurrentDrawSlot);
    if (CurrentDrawSlot != DrawWindowSlot)
        RepaintDrawSlot(DrawWindowSlot);
    RebuildGeometry = true;
}
