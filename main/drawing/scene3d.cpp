/*
 * Draws the joint in 3D through the `TGLCalls` interface, so the same calls can go to OpenGL or be
 * recorded. `DrawScene3D` sets the camera for a slot and fits it to the scene's box. On a rebuild
 * it measures that box by replaying `BuildDisplayList` into a `TBoxCollector` that only tracks
 * vertices, caches it in `SlotBoxes`, and then compiles and calls display list 1.
 * `BuildDisplayList` walks the element list: bolts go through `RenderBolt`, and other elements
 * through `BuildMesh`, `PlaceAndRender` and `RenderMesh`. `TMouse3D` edits the active slot's view
 * settings as offsets from base values that `Up` commits.
 */
#include "scene3d.h"

#include "colourprofiles.h"
#include "elementlist.h"
#include "elementmesh.h"

#include "model/jointdata.h"
#include "model/boltdata.h"
#include "model/member.h"
#include "model/plate.h"

#include "common/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// OpenGL takes colour channels as floats in 0..1, so each 0..255 channel of the TColor is divided
// by 255.
void SetColour(TGLCalls& gl, TColor c)
{
    gl.Colour(ColorRed(c) / 255.0f, ColorGreen(c) / 255.0f, ColorBlue(c) / 255.0f);
}

/// Yaw and pitch [degrees] that turn the mesh's +z axis along (dx, dy, dz).
void AxisAngles(double dx, double dy, double dz, double& pitch, double& yaw)
{
    // Example: axis (1, 0, 0) gives yaw 90 and pitch 0, a turn about y that takes +z to +x; axis
    // (0, 1, 0) gives yaw 0 and pitch -90, which takes +z to +y.
    yaw = std::atan2(dx, dz) * 180.0 / pi;
    pitch = -std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * 180.0 / pi;
}

// Vertices are transformed in the reverse order of these calls: roll about the mesh's own z, then
// pitch, then yaw, then the move to `at`. Push and Pop leave the caller's matrix as it was.
void PlaceAndRender(TGLCalls& gl, const TMesh& mesh, TColor colour, double depth, double s6,
                    double s7, const std::array<double, 3>& at, double yaw, double pitch,
                    double roll)
{
    gl.PushMatrix();
    gl.Translate(at[0], at[1], at[2]);
    gl.Rotate(yaw, 0, 1, 0);
    gl.Rotate(pitch, 1, 0, 0);
    gl.Rotate(roll, 0, 0, 1);
    RenderMesh(gl, mesh, colour, depth, s6, s7);
    gl.PopMatrix();
}

/// The bolt: head, washer, nut and shank, each its own prism along the bolt's axis.
void RenderBolt(TGLCalls& gl, const StBeschR& e, TColor colour)
{
    const double L = e.Length();
    // A zero or negative length draws nothing and keeps the division below from running with a
    // zero divisor.
    if (L <= 0.0)
        return;
    const std::array<double, 3> u{e.Axis[0] / L, e.Axis[1] / L, e.Axis[2] / L};
    double pitch, yaw;
    AxisAngles(e.Axis[0], e.Axis[1], e.Axis[2], pitch, yaw);
    // The washer thickness comes from the joint's end plate bolts only while `ElementListJoint` is
    // set; otherwise it is 0.
    const double washer = ElementListJoint ? ElementListJoint->ep->Bolts->Bolt.WasherThickness : 0.0;
    TMesh mesh;
    for (const TBoltPart& part : BoltParts(e.d[1], L, washer)) {
        BuildCircleMesh(part.segments, part.radius, part.smooth, mesh);
        // Each part sits `offset` along the unit axis from the origin: with Origin (0, 0, 0), Axis
        // (0, 0, 50), L 50 and offset 20, the part sits at (0, 0, 20).
        const std::array<double, 3> at{e.Origin[0] + u[0] * part.offset,
                                       e.Origin[1] + u[1] * part.offset,
                                       e.Origin[2] + u[2] * part.offset};
        // Slopes of 0 give every bolt part flat, square ends.
        PlaceAndRender(gl, mesh, colour, part.depth, 0, 0, at, yaw, pitch, e.Roll);
    }
}

/// Takes the display list's calls for their geometry only: every vertex placed by the
/// matrices around it, gathered into a box.
class TBoxCollector : public TGLCalls {
public:
    TSceneBox box;

    // Calls that set no geometry are ignored, so colours, edge flags and list calls leave the box
    // unchanged.
    void NewList(int) override {}
    void EndList() override {}
    void CallList(int) override {}
    void ListState() override {}
    void FrontFace(bool) override {}
    void Begin(Primitive) override {}
    void End() override {}
    void EdgeFlag(bool) override {}
    void Colour(float, float, float) override {}
    void LookAt(double, double, double, double, double, double, double, double, double) override {}
    void PushMatrix() override { stack_.push_back(m_); }
    void PopMatrix() override
    {
        // A pop with nothing pushed keeps the current matrix.
        if (!stack_.empty()) {
            m_ = stack_.back();
            stack_.pop_back();
        }
    }
    void Translate(double x, double y, double z) override
    {
        // Multiplying on the right by a translation adds M times (x, y, z) to the translation
        // column, as glTranslate does.
        for (int r = 0; r < 3; ++r)
            m_[r][3] += m_[r][0] * x + m_[r][1] * y + m_[r][2] * z;
    }
    void Scale(double s) override
    {
        // Only the three linear columns are scaled, which is the same as right-multiplying by
        // diag(s, s, s); the translation is unchanged.
        for (auto& row : m_)
            for (int c = 0; c < 3; ++c)
                row[c] *= s;
    }
    void Rotate(double degrees, double x, double y, double z) override
    {
        // The rotation about the unit axis (x, y, z), multiplied on the right as
        // glRotate does.
        const double n = std::sqrt(x * x + y * y + z * z);
        // A zero axis has no direction, so the call is ignored.
        if (n == 0.0)
            return;
        x /= n, y /= n, z /= n;
        const double a = degrees * pi / 180.0, c = std::cos(a), s = std::sin(a), t = 1 - c;
        const double r[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                                {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                                {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
        // The product is written into a copy so that no entry of m_ is read after it has changed.
        // Column 3, the translation, stays as it is.
        Matrix m = m_;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = m_[i][0] * r[0][j] + m_[i][1] * r[1][j] + m_[i][2] * r[2][j];
        m_ = m;
    }
    void Vertex(double x, double y, double z) override
    {
        std::array<double, 3> p;
        for (int r = 0; r < 3; ++r)
            p[r] = m_[r][0] * x + m_[r][1] * y + m_[r][2] * z + m_[r][3];
        for (int i = 0; i < 3; ++i) {
            // The first vertex sets both bounds; later vertices widen them.
            box.low[i] = box.empty ? p[i] : std::min(box.low[i], p[i]);
            box.high[i] = box.empty ? p[i] : std::max(box.high[i], p[i]);
        }
        box.empty = false;
    }

private:
    using Matrix = std::array<std::array<double, 4>, 3>;
    // A 3x4 affine matrix, row by row; the fourth row is always (0, 0, 0, 1) and is not stored.
    Matrix m_{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    std::vector<Matrix> stack_;
};

/// The box of each slot's scene as last built: a drag repaints with it.
std::array<TSceneBox, DrawSlotCount> SlotBoxes;

/// The camera frame of gluLookAt for an eye looking at the origin: the unit vectors
/// of the view's right and up.
void ViewAxes(const std::array<double, 3>& eye, const std::array<double, 3>& up,
              std::array<double, 3>& right, std::array<double, 3>& upward)
{
    const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                     a[0] * b[1] - a[1] * b[0]};
    };
    const auto unit = [](std::array<double, 3> v) {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (n > 0)
            for (double& c : v)
                c /= n;
        // A zero vector comes back unchanged instead of being divided by zero.
        return v;
    };
    const std::array<double, 3> forward = unit({-eye[0], -eye[1], -eye[2]});
    right = unit(cross(forward, up));
    // Example: eye (7000, 0, 0) and up (0, 1, 0) give forward (-1, 0, 0), right (0, 0, -1) and
    // upward (0, 1, 0). Upward is unit length because right and forward are perpendicular unit
    // vectors.
    upward = cross(right, forward);
}

}  // namespace

std::array<double, 3> TSceneBox::Centre() const
{
    return {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2};
}

double TSceneBox::Radius() const
{
    if (empty)
        return 0.0;
    const double dx = high[0] - low[0], dy = high[1] - low[1], dz = high[2] - low[2];
    // Half the box's diagonal: a 300 x 400 x 0 box has a diagonal of 500, so its radius is 250.
    return std::sqrt(dx * dx + dy * dy + dz * dz) / 2;
}

TSceneBox SceneBox()
{
    TBoxCollector collector;
    // The list number means nothing to the collector; the replay only passes its matrices and
    // vertices through.
    BuildDisplayList(collector, 1);
    return collector.box;
}

double WholeJointScale(double radius, int width, int height)
{
    // The negated test also returns 1 for a NaN radius.
    if (!(radius > 0.0) || width <= 0 || height <= 0)
        return 1.0;
    // The half-angle of the view's narrower direction: a sphere seen from the camera's
    // distance under that angle fills the view's smaller extent.
    const double halfHeight = std::tan(FieldOfView / 2 * pi / 180.0);
    // In a view taller than wide, the horizontal half-angle is the narrower one, so the vertical
    // tangent is scaled by width / height.
    const double half = std::atan(halfHeight * std::min(1.0, double(width) / height));
    // Example: FieldOfView 10 and an 800 x 600 view give a half-angle of 5 degrees; 0.9 x 7000 x
    // sin 5 degrees is about 549.1, so a radius of 500 gives about 1.098.
    return ViewFill * CameraDistance * std::sin(half) / radius;
}

TColor ShadeColour(TColor c, int percent)
{
    auto channel = [&](int v) { return TColor(zub::RoundHalfEven(percent / 100.0 * v)); };
    // Each channel is rounded half to even and capped at 255: a channel of 255 at 150 percent
    // gives 382.5, which rounds to 382 and is capped to 255.
    return std::min<TColor>(255, channel(ColorRed(c))) + 256u * std::min<TColor>(255, channel(ColorGreen(c)))
         + 65536u * std::min<TColor>(255, channel(ColorBlue(c)));
}

void RenderMesh(TGLCalls& gl, const TMesh& m, TColor colour, double depth, double startSlope,
                double endSlope)
{
    // A cap's z is tan(slope) times y. A start slope of 45 degrees gives z equal to y, so the cap
    // is sheared along the depth.
    const double s1 = std::tan(startSlope), s2 = std::tan(endSlope);
    // Pass 0 draws the start cap at z 0 and pass 1 the end cap at z depth. Both use the same
    // vertex order, and the winding flips between the passes.
    for (int pass = 0; pass < 2; ++pass) {
        gl.FrontFace(pass == 0);
        const double z = pass == 0 ? 0.0 : depth;
        const double slope = pass == 0 ? s1 : s2;
        int pos = 1;
        for (int f = 1; f <= m.Caps[0]; ++f) {
            SetColour(gl, ShadeColour(colour, m.CapShades[f]));
            bool edge = true;
            // After the face count in Caps[0], each face holds a code; polygons and quad strips
            // follow it with a vertex count, then come the outline indices.
            const int code = m.Caps[pos++];
            int count = 0;
            switch (code) {
                case CapPolygon: gl.Begin(TGLCalls::Polygon); count = m.Caps[pos++]; break;
                case CapQuad: gl.Begin(TGLCalls::Quads); count = 4; break;
                case CapQuadStrip: gl.Begin(TGLCalls::QuadStrip); count = m.Caps[pos++]; break;
                default: gl.Begin(TGLCalls::Triangles); count = 3; break;
            }
            // The check against TMesh::Size stops a count that is too large from reading past the
            // array.
            for (int k = 0; k < count && pos < TMesh::Size; ++k) {
                const int v = m.Caps[pos++];
                // A negative index draws its vertex with the edge flag off. The flag is sent only
                // when it changes, tracked by `edge` from true at the start of each face.
                if (v > 0 && !edge) {
                    gl.EdgeFlag(true);
                    edge = true;
                } else if (v < 0 && edge) {
                    gl.EdgeFlag(false);
                    edge = false;
                }
                const int i = std::abs(v);
                gl.Vertex(m.OutlineX[i], m.OutlineY[i], slope * m.OutlineY[i] + z);
            }
            gl.End();
        }
    }
    gl.FrontFace(false);
    gl.Begin(TGLCalls::QuadStrip);
    // The side wall is one quad strip: each outline point gives a pair of vertices, one at the end
    // cap's z and one at the start cap's z, shaded by its own percentage.
    for (int q = 1; q <= m.Side[0]; ++q) {
        const int i = m.Side[q];
        SetColour(gl, ShadeColour(colour, m.SideShades[q]));
        gl.Vertex(m.OutlineX[i], m.OutlineY[i], s2 * m.OutlineY[i] + depth);
        gl.Vertex(m.OutlineX[i], m.OutlineY[i], s1 * m.OutlineY[i]);
    }
    gl.End();
}

void BuildDisplayList(TGLCalls& gl, int list)
{
    gl.NewList(list);
    gl.ListState();
    const bool member = DrawPanels[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)].ViewName == "Beam";
    TMesh mesh;
    for (int i = 1; i <= ElementList.Count(); ++i) {
        StBeschR& e = ElementList(i);
        // A member view draws only the beam's elements when component 1 is highlighted and only
        // the column's when component 2 is; any other component draws nothing.
        if (member && !((e.Kind == "Beam" && HighlightedComponent == 1)
                        || (e.Kind == "Column" && HighlightedComponent == 2)))
            continue;
        // Colour classes outside 0..10 take the nearest end of the table.
        const TColor colour = ColourTable[std::clamp(e.ColourClass, 0, 10)];
        if (e.Kind == "PSchr") {
            RenderBolt(gl, e, colour);
            continue;
        }
        // Elements whose mesh cannot be built are skipped.
        if (!BuildMesh(e, mesh))
            continue;
        double pitch, yaw;
        AxisAngles(e.Axis[0], e.Axis[1], e.Axis[2], pitch, yaw);
        // The element is extruded over its length, with d[6] and d[7] as the slopes of its two
        // ends, which RenderMesh passes through tan.
        PlaceAndRender(gl, mesh, colour, e.Length(), e.d[6], e.d[7], e.Origin, yaw, pitch, e.Roll);
    }
    gl.EndList();
}

void DrawScene3D(TGLCalls& gl, int slot, int width, int height)
{
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    const TViewSettings& v = ViewSettings[slot];
    // What the view shows is measured with the scene: a drag keeps the measure of the
    // scene it replays.
    if (RebuildGeometry)
        SlotBoxes[slot] = SceneBox();
    const TSceneBox& box = SlotBoxes[slot];
    // An empty scene is centred on the origin.
    const std::array<double, 3> centre = box.empty ? std::array<double, 3>{} : box.Centre();
    if (DrawPanels[slot].ViewName != "Beam") {
        // The whole joint in the middle of the view, as large as it stays whole in any
        // turn; the user's zoom and shift act on top of that.
        const double D = CameraDistance;
        gl.LookAt(D * v.Axis3[0], D * v.Axis3[1], D * v.Axis3[2], 0, 0, 0, 0, v.UpY, 0);
        // The user's scale multiplies the fit scale. Because Scale is called before Translate, the
        // pan below is in unscaled scene units.
        gl.Scale(v.Scale3D * (box.empty ? 1.0 : WholeJointScale(box.Radius(), width, height)));
        gl.Translate(v.TransX - centre[0], v.TransY - centre[1], v.TransZ - centre[2]);
    } else if (DrawnJoint && (HighlightedComponent == 1 || HighlightedComponent == 2)) {
        // One member alone, seen along its axis (the beam from its end, the column from
        // above), its section whole in the middle of the view and as large as fits:
        // measured as it lies, so a column turned to its weak axis fits as well.
        const std::array<double, 3> eye = HighlightedComponent == 1
                                              ? std::array<double, 3>{CameraDistance, 0, 0}
                                              : std::array<double, 3>{0.007, CameraDistance, 0};
        gl.LookAt(eye[0], eye[1], eye[2], 0, 0, 0, 0, 1, 0);
        std::array<double, 3> right, up;
        ViewAxes(eye, {0, 1, 0}, right, up);
        double across = 0, upright = 0;
        // The eight corners of the box are projected onto the view's right and up axes; `across`
        // and `upright` keep the widest extents found.
        for (int corner = 0; corner < 8 && !box.empty; ++corner) {
            const std::array<double, 3> p{corner & 1 ? box.high[0] : box.low[0],
                                          corner & 2 ? box.high[1] : box.low[1],
                                          corner & 4 ? box.high[2] : box.low[2]};
            double u = 0, w = 0;
            for (int i = 0; i < 3; ++i) {
                u += (p[i] - centre[i]) * right[i];
                w += (p[i] - centre[i]) * up[i];
            }
            across = std::max(across, 2 * std::abs(u));
            upright = std::max(upright, 2 * std::abs(w));
        }
        if (across > 0 && upright > 0) {
            // Example: extents of 150 across and 300 up in a 240 x 300 pane give min(1.6, 1.0) =
            // 1.0, so the scale is 0.9 / 110. A flat box with no extent gets neither scale nor
            // translate.
            gl.Scale(ViewFill * std::min(width / across, height / upright) / MemberPixelsPerUnit);
            gl.Translate(-centre[0], -centre[1], -centre[2]);
        }
    }
    // Without a rebuild, list 1 as last compiled is called again.
    if (RebuildGeometry)
        BuildDisplayList(gl, 1);
    gl.CallList(1);
}

void TMouse3D::Down(bool leftOnly, int x, int y)
{
    // Any press makes the current slot the active one, even one that starts no drag.
    ActiveDrawSlot = CurrentDrawSlot;
    if (!leftOnly)
        return;
    drag_ = true;
    x0_ = x;
    y0_ = y;
}

bool TMouse3D::Move(int x, int y)
{
    if (!drag_)
        return false;
    // Offsets are measured from the press point and applied to the base values, so each move sets
    // absolute values for the drag and nothing builds up from move to move.
    const double dx = x - x0_, dy = y - y0_;
    TViewSettings& v = ViewSettings[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
    switch (v.Mouse3D) {
        case 1: {  // ten times larger per 100 pixels down; never beyond 40
            // Example: dy 100 gives ten times the base and dy -100 a tenth of it. A result above
            // 40 leaves Scale3D at its last value.
            const double scale = std::pow(10.0, dy / 100.0) * v.Scale3DBase;
            if (scale <= 40.0)
                v.Scale3D = float(scale);
            break;
        }
        case 2: {  // along the view's own axes, by the same distance on screen at any scale
            // Dividing by Scale3D keeps the pan the same on screen at any zoom; Axis1 and Axis2
            // give the pan's directions in the scene.
            const double h = dx * 3.5 / v.Scale3D, w = -dy * 3.5 / v.Scale3D;
            v.TransX = float(v.Axis1[0] * h + v.Axis2[0] * w + v.TransXBase);
            v.TransY = float(v.Axis1[1] * h + v.Axis2[1] * w + v.TransYBase);
            v.TransZ = float(v.Axis1[2] * h + v.Axis2[2] * w + v.TransZBase);
            break;
        }
        case 3:  // one degree per pixel
            v.Angle1 = float(dy * pi / 180.0 + v.Angle1Base);
            v.Angle2 = float(dx * pi / 180.0 + v.Angle2Base);
            UpdateViewAxes(v);
            break;
        default:
            // Modes other than 1, 2 and 3 change nothing and report no repaint.
            return false;
    }
    return true;
}

void TMouse3D::Up()
{
    drag_ = false;
    TViewSettings& v = ViewSettings[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
    // The next drag starts from the values this drag left behind.
    v.Scale3DBase = v.Scale3D;
    v.TransXBase = v.TransX;
    v.TransYBase = v.TransY;
    v.TransZBase = v.TransZ;
    v.Angle1Base = v.Angle1;
    v.Angle2Base = v.Angle2;
}
