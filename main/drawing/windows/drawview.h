// The widgets through which every window shows a joint: the flat drawing view with
// the mouse zoom and pan, and the three-dimensional view, one per drawing slot. Where
// the machine cannot make an OpenGL context the 3D view is a flat view that says so in
// one line, so a window never depends on OpenGL to open.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class TJointData;
class QPoint;

/// The flat drawing of slot `slot` of one joint, drawn through `DrawJoint` in the
/// slot's view kind, zoom and pan. The left button dragged down enlarges, dragged up
/// shrinks (zoom mode), or moves the drawing with the mouse (pan mode); in the mode in
/// which panes are dragged the press goes on to the pane around the view.
class TDrawView : public QWidget {
    Q_OBJECT
public:
    explicit TDrawView(int slot = 0, QWidget* parent = nullptr);

    /// The joint to draw; none draws the background only. The joint must outlive the
    /// view or be replaced first.
    void SetJoint(const TJointData* joint);
    const TJointData* Joint() const { return joint_; }
    void SetSlot(int slot);
    int Slot() const { return slot_; }
    /// Repaints now (the drawing reads the slot's settings as they stand).
    void Redraw();

    /// A one-line notice over the drawing. A view with a notice stands in for a 3D
    /// view: the 3D view kinds are drawn as the elevation.
    void SetNotice(const QString& notice);
    QString Notice() const { return notice_; }

signals:
    /// A double click on the drawing (windows open the large drawing on it).
    void doubleClicked();
    /// Zoom or pan changed by a mouse drag.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int slot_ = 0;
    const TJointData* joint_ = nullptr;
    QString notice_;
};

/// True when this machine can make an OpenGL context for the 3D views (asked once).
bool OpenGLAvailable();

/// The 3D view of slot `slot`: an OpenGL view with its own context, turned, scaled and
/// moved with the mouse; where no OpenGL context can be made, a `TDrawView` of the
/// slot with a one-line notice.
QWidget* CreateJointView3D(int slot, QWidget* parent);

/// The joint of a view made by `CreateJointView3D` (or of a `TDrawView`).
void SetViewJoint(QWidget* view, const TJointData* joint);
/// Repaints such a view.
void RedrawView(QWidget* view);

/// The widgets through which one slot shows its drawing: the container (the pane the
/// popup belongs to), the flat view and the 3D view. The window that owns the slot
/// binds them; the drawing popup reaches any slot through them.
struct TSlotWidgets {
    QWidget* container = nullptr;
    TDrawView* view2D = nullptr;
    QWidget* view3D = nullptr;
};
void BindDrawSlot(int slot, QWidget* container, TDrawView* view2D, QWidget* view3D);
TSlotWidgets DrawSlotWidgets(int slot);
/// Shows the flat or the 3D view of the slot as its view kind asks (elevation and
/// section flat, anything else 3D) and repaints it.
void ShowSlotViewKind(int slot);
/// Repaints the slot's visible view.
void RepaintDrawSlot(int slot);

/// The drawing popup menu: who shows it when a drawing view is clicked with the right
/// button (the drawing window registers it). Without one, the click goes on to the
/// view's parent.
void SetDrawPopupHandler(std::function<void(QWidget* view, const QPoint& globalPos)> handler);
/// Shows the drawing popup for `view`; false when none is registered.
bool ShowDrawPopup(QWidget* view, const QPoint& globalPos);
