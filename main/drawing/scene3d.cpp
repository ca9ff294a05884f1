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

namespace {

constexpr double pi = std::numbers::pi;

void SetColour(TGLCalls& gl, TColor c)
{
    gl.Colour(ColorRed(c) / 255.0f, ColorGreen(c) / 255.0f, ColorBlue(c) / 255.0f);
}

/// Yaw and pitch [degrees] that turn the mesh's +z axis along (dx, dy, dz).
void AxisAngles(double dx, double dy, double dz, double& pitch, double& yaw)
{
    yaw = std::atan2(dx, dz) * 180.0 / pi;
    pitch = -std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * 180.0 / pi;
}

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
    if (L <= 0.0)
        return;
    const std::array<double, 3> u{e.Axis[0] / L, e.Axis[1] / L, e.Axis[2] / L};
    double pitch, yaw;
    AxisAngles(e.Axis[0], e.Axis[1], e.Axis[2], pitch, yaw);
    const double washer = ElementListJoint ? ElementListJoint->ep->Bolts->Bolt.WasherThickness : 0.0;
    TMesh mesh;
    for (const TBoltPart& part : BoltParts(e.d[1], L, washer)) {
        BuildCircleMesh(part.segments, part.radius, part.smooth, mesh);
        const std::array<double, 3> at{e.Origin[0] + u[0] * part.offset,
                                       e.Origin[1] + u[1] * part.offset,
                                       e.Origin[2] + u[2] * part.offset};
        PlaceAndRender(gl, mesh, colour, part.depth, 0, 0, at, yaw, pitch, e.Roll);
    }
}

}  // namespace

TColor ShadeColour(TColor c, int percent)
{
    auto channel = [&](int v) { return TColor(zub::RoundHalfEven(percent / 100.0 * v)); };
    return std::min<TColor>(255, channel(ColorRed(c))) + 256u * std::min<TColor>(255, channel(ColorGreen(c)))
         + 65536u * std::min<TColor>(255, channel(ColorBlue(c)));
}

void RenderMesh(TGLCalls& gl, const TMesh& m, TColor colour, double depth, double startSlope,
                double endSlope)
{
    const double s1 = std::tan(startSlope), s2 = std::tan(endSlope);
    for (int pass = 0; pass < 2; ++pass) {
        gl.FrontFace(pass == 0);
        const double z = pass == 0 ? 0.0 : depth;
        const double slope = pass == 0 ? s1 : s2;
        int pos = 1;
        for (int f = 1; f <= m.Caps[0]; ++f) {
            SetColour(gl, ShadeColour(colour, m.CapShades[f]));
            bool edge = true;
            const int code = m.Caps[pos++];
            int count = 0;
            switch (code) {
                case CapPolygon: gl.Begin(TGLCalls::Polygon); count = m.Caps[pos++]; break;
                case CapQuad: gl.Begin(TGLCalls::Quads); count = 4; break;
                case CapQuadStrip: gl.Begin(TGLCalls::QuadStrip); count = m.Caps[pos++]; break;
                default: gl.Begin(TGLCalls::Triangles); count = 3; break;
            }
            for (int k = 0; k < count && pos < TMesh::Size; ++k) {
                const int v = m.Caps[pos++];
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
        if (member && !((e.Kind == "Beam" && HighlightedComponent == 1)
                        || (e.Kind == "Column" && HighlightedComponent == 2)))
            continue;
        const TColor colour = ColourTable[std::clamp(e.ColourClass, 0, 10)];
        if (e.Kind == "PSchr") {
            RenderBolt(gl, e, colour);
            continue;
        }
        if (!BuildMesh(e, mesh))
            continue;
        double pitch, yaw;
        AxisAngles(e.Axis[0], e.Axis[1], e.Axis[2], pitch, yaw);
        PlaceAndRender(gl, mesh, colour, e.Length(), e.d[6], e.d[7], e.Origin, yaw, pitch, e.Roll);
    }
    gl.EndList();
}

void DrawScene3D(TGLCalls& gl, int slot, int width, int height)
{
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    const TViewSettings& v = ViewSettings[slot];
    if (DrawPanels[slot].ViewName != "Beam") {
        gl.LookAt(7000 * v.Axis3[0], 7000 * v.Axis3[1], 7000 * v.Axis3[2], 0, 0, 0, 0, v.UpY, 0);
        gl.Scale(v.Scale3D);
        gl.Translate(v.TransX, v.TransY, v.TransZ);
    } else if (DrawnJoint && (HighlightedComponent == 1 || HighlightedComponent == 2)) {
        // One member alone, scaled to fill the view.
        const TMember& m = HighlightedComponent == 1 ? *DrawnJoint->b : *DrawnJoint->c;
        if (HighlightedComponent == 1) {
            gl.LookAt(7000, 0, 0, 0, 0, 0, 0, 1, 0);
            gl.Translate(0, -0.2, 0);
        } else {
            gl.LookAt(0.007, 7000, 0, 0, 0, 0, 0, 1, 0);
            gl.Translate(0.2, 0, 0);
        }
        const double h = m.GetH(), b = m.GetB1();
        if (h > 0 && b > 0)
            gl.Scale(std::min(height / h, width / b) / 110.0);
    }
    if (RebuildGeometry)
        BuildDisplayList(gl, 1);
    gl.CallList(1);
}

void TMouse3D::Down(bool leftOnly, int x, int y)
{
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
    const double dx = x - x0_, dy = y - y0_;
    TViewSettings& v = ViewSettings[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
    switch (v.Mouse3D) {
        case 1: {  // ten times larger per 100 pixels down; never beyond 40
            const double scale = std::pow(10.0, dy / 100.0) * v.Scale3DBase;
            if (scale <= 40.0)
                v.Scale3D = float(scale);
            break;
        }
        case 2: {  // along the view's own axes, by the same distance on screen at any scale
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
            return false;
    }
    return true;
}

void TMouse3D::Up()
{
    drag_ = false;
    TViewSettings& v = ViewSettings[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
    v.Scale3DBase = v.Scale3D;
    v.TransXBase = v.TransX;
    v.TransYBase = v.TransY;
    v.TransZBase = v.TransZ;
    v.Angle1Base = v.Angle1;
    v.Angle2Base = v.Angle2;
}
