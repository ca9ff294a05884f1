/*
 * Provides the flat drawing widget, the 3D view factory that falls back to a flat view, and a
 * registry of each slot's widgets plus one popup handler for the whole process. Painting fills the
 * background from the colour table and hands the joint to DrawJoint. A view with a notice sends 3D
 * drawing requests to the 2D drawing instead. Mouse presses, moves and releases all go to the
 * shared Mouse2D() object, which tracks one drag and the slot it started in, so moves and releases
 * on any other view are ignored.
 */
#include "drawview.h"

#include "drawing/colourprofiles.h"
#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"
#include "drawing/drawing2d.h"
#include "drawing/mouse2d.h"
#include "view3d.h"

#include "model/mylib.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// QPointer fields turn null when their widget is destroyed, so a binding never hands out a
// dangling pointer.
struct TSlotBinding {
    QPointer<QWidget> container;
    QPointer<TDrawView> view2D;
    QPointer<QWidget> view3D;
};

// A function-local static is built on the first call and then shared by every caller.
std::array<TSlotBinding, DrawSlotCount>& SlotBindings()
{
    static std::array<TSlotBinding, DrawSlotCount> bindings;
    return bindings;
}

// An empty std::function means no handler is registered, which is what ShowDrawPopup tests.
std::function<void(QWidget*, const QPoint&)>& PopupHandler()
{
    static std::function<void(QWidget*, const QPoint&)> handler;
    return handler;
}

QColor ToQColor(TColor c)
{
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

/// The left button alone, no modifier key and no other button.
bool LeftOnly(const QMouseEvent& e)
{
    return e.button() == Qt::LeftButton && e.buttons() == Qt::LeftButton
        && (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace

// The slot is clamped into 0..DrawSlotCount-1, so -1 becomes 0.
TDrawView::TDrawView(int slot, QWidget* parent)
    : QWidget(parent), slot_(std::clamp(slot, 0, DrawSlotCount - 1))
{
    // paintEvent fills the whole rect itself, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);
}

void TDrawView::SetJoint(const TJointData* joint)
{
    joint_ = joint;
    update();
}

void TDrawView::SetSlot(int slot)
{
    slot_ = std::clamp(slot, 0, DrawSlotCount - 1);
    update();
}

void TDrawView::Redraw()
{
    // repaint paints before returning, unlike the queued update used by the setters.
    repaint();
}

void TDrawView::SetNotice(const QString& notice)
{
    notice_ = notice;
    update();
}

void TDrawView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MixColourTable();
    // The background is read after MixColourTable, from the table as that call leaves it.
    const QColor background = ToQColor(ColourTable[0]);
    painter.fillRect(rect(), background);
    if (joint_) {
        TDrawSurface surface;
        surface.painter = &painter;
        surface.width = width();
        surface.height = height();
        surface.background = background;
        if (!notice_.isEmpty()) {
            // Standing in for a 3D view: its view kinds are shown as the elevation.
            surface.draw3D = [&](int slot) {
                TViewSettings& view = ViewSettings[slot];
                const int kind = view.ViewKind;
                // The slot's ViewKind is forced to 1 only for this one call and then restored, so
                // the slot keeps its stored 3D kind. For example, kind 3 is drawn as the elevation
                // and still reads 3 afterwards.
                view.ViewKind = 1;
                DrawJoint2D(painter, width(), height(), background);
                view.ViewKind = kind;
            };
        }
        DrawJoint(slot_, *joint_, surface);
    }
    if (!notice_.isEmpty()) {
        // The whole notice, on as many lines as the view's width asks for.
        const QRect lines(4, 2, width() - 8, height() - 4);
        // The text colour is chosen for contrast: a background lightness below 128 gets white
        // text, anything else gets black.
        painter.setPen(background.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawText(lines, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notice_);
    }
}

void TDrawView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // LeftOnly passes false for a right-button or modified press. When Down returns false the
    // event is ignored, so Qt passes it on to the parent widget.
    if (Mouse2D().Down(slot_, LeftOnly(*event), at.x(), at.y()))
        event->accept();
    else
        event->ignore();  // the pane around the drawing takes it (drag and drop)
}

void TDrawView::mouseMoveEvent(QMouseEvent* event)
{
    // Only the view whose slot began the drag follows it, because the Mouse2D() state is shared by
    // all views.
    if (!Mouse2D().Dragging() || Mouse2D().Slot() != slot_) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // Move receives the view size so it can scale the pointer offset. Only when it reports a
    // change is the view repainted at once and viewChanged emitted.
    if (Mouse2D().Move(at.x(), at.y(), width(), height())) {
        repaint();
        emit viewChanged();
    }
}

void TDrawView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Mouse2D().Dragging() || Mouse2D().Slot() != slot_) {
        event->ignore();
        return;
    }
    // Releasing ends the drag without emitting a signal; viewChanged was already emitted during
    // the moves.
    Mouse2D().Up();
}

void TDrawView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Never a drag: the second press of a double click only reports the double click.
    event->accept();
    emit doubleClicked();
}

void TDrawView::contextMenuEvent(QContextMenuEvent* event)
{
    // When no handler is registered, ignoring the event lets the context menu reach the parent.
    if (!ShowDrawPopup(this, event->globalPos()))
        event->ignore();
}

bool OpenGLAvailable()
{
    static std::optional<bool> available;
    if (available)
        return *available;
    // The cache is set to false before any probe, so every early return below leaves false cached
    // and the probe runs at most once.
    available = false;
    // The offscreen and minimal platforms have no windows to host an OpenGL view.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    // Only desktop OpenGL is accepted; any other module type counts as unavailable.
    if (QOpenGLContext::openGLModuleType() != QOpenGLContext::LibGL)
        return false;
    // A context that is created and can also be made current on an offscreen surface proves OpenGL
    // works; doneCurrent then releases it.
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    available = true;
    return true;
}

QWidget* CreateJointView3D(int slot, QWidget* parent)
{
    if (OpenGLAvailable())
        return new TView3D(slot, parent);
    auto* view = new TDrawView(slot, parent);
    // The notice is set now and registered again for language changes, so the text follows the
    // screen language.
    auto notice = [view] { view->SetNotice(FromWin1252(LangText("Drawing", "No3D"))); };
    notice();
    RegisterScreenLanguage(view, notice);
    return view;
}

void SetViewJoint(QWidget* view, const TJointData* joint)
{
    // The widget is dispatched by qobject_cast; a widget of neither type is left untouched.
    if (auto* flat = qobject_cast<TDrawView*>(view))
        flat->SetJoint(joint);
    else if (auto* solid = qobject_cast<TView3D*>(view))
        solid->SetJoint(joint);
}

void RedrawView(QWidget* view)
{
    if (auto* flat = qobject_cast<TDrawView*>(view))
        flat->Redraw();
    else if (auto* solid = qobject_cast<TView3D*>(view))
        solid->Redraw();
}

bool ShowDrawPopup(QWidget* view, const QPoint& globalPos)
{
    if (!PopupHandler())
        return false;
    PopupHandler()(view, globalPos);
    return true;
}

void SetDrawPopupHandler(std::function<void(QWidget*, const QPoint&)> handler)
{
    PopupHandler() = std::move(handler);
}

void BindDrawSlot(int slot, QWidget* container, TDrawView* view2D, QWidget* view3D)
{
    TSlotBinding& b = SlotBindings()[std::clamp(slot, 0, DrawSlotCount - 1)];
    b.container = container;
    b.view2D = view2D;
    b.view3D = view3D;
}

TSlotWidgets DrawSlotWidgets(int slot)
{
    const TSlotBinding& b = SlotBindings()[std::clamp(slot, 0, DrawSlotCount - 1)];
    return {b.container.data(), b.view2D.data(), b.view3D.data()};
}

void ShowSlotViewKind(int slot)
{
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    const TSlotWidgets w = DrawSlotWidgets(slot);
    const int kind = ViewSettings[slot].ViewKind;
    // The flat view is chosen for kinds 1 and 2, or whenever no 3D view is bound. For example,
    // kind 3 with a null view3D shows the 2D view.
    const bool flat = kind == 1 || kind == 2 || !w.view3D;
    if (w.view3D)
        w.view3D->setVisible(!flat);
    if (w.view2D)
        w.view2D->setVisible(flat);
    // RepaintDrawSlot reads the same bindings, so the visibility set above decides whether the
    // flat view is updated.
    RepaintDrawSlot(slot);
}

void RepaintDrawSlot(int slot)
{
    const TSlotWidgets w = DrawSlotWidgets(slot);
    // A hidden 3D view too: it builds its scene anew when it shows.
    if (w.view3D)
        RedrawView(w.view3D);
    // The flat view is updated only while it is visible, but the container is always updated.
    if (w.view2D && w.view2D->isVisible())
        w.view2D->update();
    if (w.container)
        w.container->update();
}
