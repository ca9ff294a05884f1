// The three-dimensional view of one drawing slot: an OpenGL view with a context of its
// own, which draws the slot's scene inside its render event and turns, scales and
// moves it with the mouse. Its display list is its own too, so turning one view
// replays its own scene and never the one another view compiled last.
#pragma once

#include "drawing/scene3d.h"

#include <QOpenGLWidget>

class TJointData;

class TView3D : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TView3D(int slot = 0, QWidget* parent = nullptr);
    ~TView3D() override;

    /// The joint to draw; none shows the background only.
    void SetJoint(const TJointData* joint);
    const TJointData* Joint() const { return joint_; }
    void SetSlot(int slot);
    int Slot() const { return slot_; }
    /// Renders now, rebuilding the scene; a hidden view rebuilds it when it shows.
    void Redraw();

    /// Length of the coordinate cross [mm].
    static constexpr double AxisLength = 1000.0;

signals:
    void doubleClicked();
    /// The camera changed by a mouse drag or a key.
    void viewChanged();

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Arrow keys, "+", "-" and Home turn, zoom and reset the camera.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void releaseList();

    int slot_ = 0;
    const TJointData* joint_ = nullptr;
    unsigned list_ = 0;       //!< this context's display list
    bool compiled_ = false;   //!< the list holds a scene
    TMouse3D mouse_;
    QMetaObject::Connection contextGone_;
};
