#include "view3d.h"

#include "drawing/drawpopup.h"

#include "drawing/colourprofiles.h"
#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"
#include "drawview.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QShowEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace {

/// The scene's calls passed to OpenGL 1.1 and GLU in the current context; display
/// list numbers of the scene are this context's own list.
class TGLExec : public TGLCalls {
public:
    explicit TGLExec(unsigned list) : list_(list) {}

    void NewList(int) override { glNewList(list_, GL_COMPILE); }
    void EndList() override { glEndList(); }
    void CallList(int) override { glCallList(list_); }
    void ListState() override
    {
        glMatrixMode(GL_MODELVIEW);
        glPolygonMode(GL_BACK, GL_LINE);
        glPolygonMode(GL_FRONT, GL_FILL);
        glEnable(GL_CULL_FACE);
    }
    void FrontFace(bool clockwise) override { glFrontFace(clockwise ? GL_CW : GL_CCW); }
    void Begin(Primitive p) override
    {
        static const GLenum modes[] = {GL_POLYGON, GL_QUADS, GL_QUAD_STRIP, GL_TRIANGLES};
        glBegin(modes[p]);
    }
    void End() override { glEnd(); }
    void EdgeFlag(bool edge) override { glEdgeFlag(edge ? GL_TRUE : GL_FALSE); }
    void Vertex(double x, double y, double z) override { glVertex3d(x, y, z); }
    void Colour(float r, float g, float b) override { glColor3f(r, g, b); }
    void PushMatrix() override { glPushMatrix(); }
    void PopMatrix() override { glPopMatrix(); }
    void Translate(double x, double y, double z) override { glTranslated(x, y, z); }
    void Rotate(double degrees, double x, double y, double z) override
    {
        glRotated(degrees, x, y, z);
    }
    void Scale(double s) override { glScaled(s, s, s); }
    void LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                double uy, double uz) override
    {
        gluLookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz);
    }

private:
    unsigned list_;
};

bool LeftOnly(const QMouseEvent& e)
{
    return e.button() == Qt::LeftButton && e.buttons() == Qt::LeftButton
        && (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace

TView3D::TView3D(int slot, QWidget* parent)
    : QOpenGLWidget(parent), slot_(std::clamp(slot, 0, DrawSlotCount - 1))
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    setFormat(format);
    setMinimumSize(40, 40);
    // A click gives it the keys that turn and zoom it; the window that wants it in its
    // Tab order says so.
    setFocusPolicy(Qt::ClickFocus);
}

TView3D::~TView3D()
{
    releaseList();
}

void TView3D::releaseList()
{
    QObject::disconnect(contextGone_);
    if (!list_ || !context())
        return;
    makeCurrent();
    glDeleteLists(list_, 1);
    doneCurrent();
    list_ = 0;
}

void TView3D::SetJoint(const TJointData* joint)
{
    joint_ = joint;
    compiled_ = false;
    update();
}

void TView3D::SetSlot(int slot)
{
    slot_ = std::clamp(slot, 0, DrawSlotCount - 1);
    compiled_ = false;
    update();
}

void TView3D::Redraw()
{
    compiled_ = false;
    repaint();
}

void TView3D::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    // A view shown again (the input form opened on the next joint) would put up the
    // picture it rendered when it was last on the screen: what changed while it was
    // hidden is drawn now.
    update();
}

void TView3D::initializeGL()
{
    list_ = glGenLists(1);
    compiled_ = false;
    // The list goes with the context: a new context (the view moved to another
    // window) makes a new one.
    QObject::disconnect(contextGone_);
    contextGone_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        if (list_)
            glDeleteLists(list_, 1);
        list_ = 0;
        doneCurrent();
    });
}

void TView3D::paintGL()
{
    MixColourTable();
    const TColor back = ColourTable[0];
    glClearColor(ColorRed(back) / 255.0f, ColorGreen(back) / 255.0f, ColorBlue(back) / 255.0f,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!joint_ || !list_)
        return;
    const int w = std::max(1, width()), h = std::max(1, height());
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    // The member view's scale is measured in pixels of the view: a perspective from
    // the camera's distance of 7000 would show its member a few pixels large.
    const bool member = DrawPanels[slot_].ViewName == "Beam";
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (member) {
        const double halfW = w / (2.0 * MemberPixelsPerUnit), halfH = h / (2.0 * MemberPixelsPerUnit);
        glOrtho(-halfW, halfW, -halfH, halfH, NearPlane, FarPlane);
    } else {
        gluPerspective(FieldOfView, double(w) / h, NearPlane, FarPlane);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    TGLExec gl(list_);
    TDrawSurface surface;
    surface.width = w;
    surface.height = h;
    // A drag repaints with the list it has, but only the list of this view's own
    // scene; a view whose list holds nothing yet builds it whatever the flag says.
    const bool rebuild = RebuildGeometry;
    if (!compiled_)
        RebuildGeometry = true;
    bool drawn = false;
    surface.draw3D = [&](int slot) {
        DrawScene3D(gl, slot, w, h);
        compiled_ = drawn = true;
    };
    DrawJoint(slot_, *joint_, surface);
    RebuildGeometry = rebuild;
    glDisable(GL_CULL_FACE);
    if (drawn && !member) {
        // The coordinate cross at the joint's origin: x red, y green, z blue.
        glBegin(GL_LINES);
        const float axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (const auto& a : axes) {
            glColor3f(a[0], a[1], a[2]);
            glVertex3d(0, 0, 0);
            glVertex3d(AxisLength * a[0], AxisLength * a[1], AxisLength * a[2]);
        }
        glEnd();
    }
}

void TView3D::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    mouse_.Down(LeftOnly(*event), at.x(), at.y());
    // The drag turns the view that was pressed, whichever slot is current.
    ActiveDrawSlot = slot_;
    event->accept();
}

void TView3D::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouse_.Dragging()) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    ActiveDrawSlot = slot_;
    if (mouse_.Move(at.x(), at.y())) {
        // Only the camera changed: replay the list, build no geometry.
        RebuildGeometry = false;
        repaint();
        RebuildGeometry = true;
        emit viewChanged();
    }
}

void TView3D::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mouse_.Dragging()) {
        event->ignore();
        return;
    }
    ActiveDrawSlot = slot_;
    mouse_.Up();
}

void TView3D::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !TurnViewByKey(slot_, event->key())) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    // Only the camera changed: replay the list, build no geometry.
    RebuildGeometry = false;
    repaint();
    RebuildGeometry = true;
    emit viewChanged();
}

void TView3D::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

void TView3D::contextMenuEvent(QContextMenuEvent* event)
{
    if (!ShowDrawPopup(this, event->globalPos()))
        event->ignore();
}
