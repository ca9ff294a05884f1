// The three-dimensional half of the drawing: the camera from a slot's view settings,
// the display list compiled from the element list (each element's mesh rendered as
// OpenGL 1.1 primitives with per-face shading), and the 3D mouse (scale, translate,
// rotate). The calls go through `TGLCalls`, so a test records them without a context
// and the 3D view passes them to OpenGL.
#pragma once

#include "drawslots.h"

struct TMesh;
struct StBeschR;
class TJointData;

/// The OpenGL 1.1 calls of the scene.
class TGLCalls {
public:
    enum Primitive { Polygon, Quads, QuadStrip, Triangles };
    virtual ~TGLCalls() = default;
    virtual void NewList(int list) = 0;
    virtual void EndList() = 0;
    virtual void CallList(int list) = 0;
    /// The compile state: polygon modes, back faces as lines, face culling on.
    virtual void ListState() = 0;
    virtual void FrontFace(bool clockwise) = 0;
    virtual void Begin(Primitive primitive) = 0;
    virtual void End() = 0;
    virtual void EdgeFlag(bool edge) = 0;
    virtual void Vertex(double x, double y, double z) = 0;
    virtual void Colour(float r, float g, float b) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(double x, double y, double z) = 0;
    virtual void Rotate(double degrees, double x, double y, double z) = 0;
    virtual void Scale(double s) = 0;
    virtual void LookAt(double ex, double ey, double ez, double cx, double cy, double cz,
                        double ux, double uy, double uz) = 0;
};

/// `ShadeColour`: each channel Round(percent / 100 x channel).
TColor ShadeColour(TColor colour, int percent);

/// Renders one mesh extruded over `depth` with the slopes of its two end caps.
void RenderMesh(TGLCalls& gl, const TMesh& mesh, TColor colour, double depth,
                double startSlope, double endSlope);

/// Compiles the element list into display list `list`.
void BuildDisplayList(TGLCalls& gl, int list);

/// The camera of the 3D views: the eye stands this far from the point it looks at
/// [mm], and a perspective of this field of view [degrees] and these near and far
/// planes [mm] shows what it sees. A member view (view name "Beam") is seen without
/// perspective at this many pixels per unit.
inline constexpr double CameraDistance = 7000.0;
inline constexpr double FieldOfView = 10.0, NearPlane = 200.0, FarPlane = 60000.0;
inline constexpr double MemberPixelsPerUnit = 110.0;
/// The share of the view's smaller half-extent that the joint or member fills when
/// the view shows it whole: a rim stays free all round.
inline constexpr double ViewFill = 0.9;

/// Where the elements drawn in a slot lie: the smallest box holding every vertex of
/// their meshes [mm], in the joint's frame.
struct TSceneBox {
    std::array<double, 3> low{}, high{};
    bool empty = true;
    std::array<double, 3> Centre() const;
    /// The radius of the sphere about the centre that holds the box [mm].
    double Radius() const;
};
/// The box of the elements `BuildDisplayList` compiles for `ActiveDrawSlot`.
TSceneBox SceneBox();

/// The scale that shows a sphere of `radius` [mm] whole in a perspective view of
/// width x height pixels from `CameraDistance`, filling `ViewFill` of the view's
/// smaller extent: turning the joint never takes a part out of the view. 1 for an
/// empty scene.
double WholeJointScale(double radius, int width, int height);

/// The scene of `slot` for a view of width x height pixels: camera, display list 1
/// (rebuilt while `RebuildGeometry`), then called.
void DrawScene3D(TGLCalls& gl, int slot, int width, int height);

/// The 3D mouse of one view: a drag from the point where the left button went down
/// changes the view settings of `ActiveDrawSlot` by the slot's 3D mouse mode.
class TMouse3D {
public:
    /// Only a press of the left button alone starts a drag.
    void Down(bool leftOnly, int x, int y);
    /// True when the settings changed (the view repaints without rebuilding).
    bool Move(int x, int y);
    /// Each base takes its current value.
    void Up();
    bool Dragging() const { return drag_; }

private:
    bool drag_ = false;
    int x0_ = 0, y0_ = 0;
};
