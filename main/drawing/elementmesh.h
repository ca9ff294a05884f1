// Element meshes: every element of the element list is a prism, a cross-section
// outline in its own (x, y) plane extruded along +z over the element's length. The
// builders turn an element's kind and dimensions d1..d9 into that outline, the faces
// of the two end caps, the side strip around the outline, a shade for every face and
// the element's silhouettes. The 3D view and the 2D views draw from the same mesh.
#pragma once

#include "elementlist.h"

#include <array>

/// Shade levels in percent, set by the drawing window.
extern int ShadeHigh;  //!< H, 100
extern int ShadeLow;   //!< L, 50

/// Cap-list primitive codes.
enum : int { CapPolygon = 0, CapQuad = 1, CapQuadStrip = 2, CapTriangle = 3 };

/// One element's mesh. Lists are 1-based as they are stored: Caps[0] holds the number
/// of cap faces, then per face its primitive code, for polygons and strips a count, and
/// its outline indexes (a negative index hides the edge that starts at that point);
/// Side[0] holds the number of side-strip entries.
struct TMesh {
    static constexpr int Size = 501;
    int Points = 0;                          //!< outline points n
    std::array<double, Size> OutlineX{};     //!< [1..n] [mm]
    std::array<double, Size> OutlineY{};
    std::array<int, Size> Caps{};
    std::array<int, Size> CapShades{};       //!< [1..F] percent
    std::array<int, Size> Side{};
    std::array<int, Size> SideShades{};      //!< [1..m] percent
    /// Smooth shading between the side-strip points (circles, bolt shanks).
    bool Smooth = false;

    /// Empty: no points, no faces.
    void Reset() { Points = 0; Caps[0] = 0; Side[0] = 0; Smooth = false; }
};

/// Meshes one element by its kind: fills `mesh` and the element's outline counts.
/// False, with an empty mesh, for a kind without a builder, a notch of a type other
/// than 1..6 and the bolt assembly "PSchr" (see `BoltParts`).
bool BuildMesh(StBeschR& element, TMesh& mesh);

/// A circle of n segments and radius R (the bolt parts and "Kreis"); `smooth` shades
/// all sides alike. Writes its silhouettes to `counts` when given.
void BuildCircleMesh(int n, double R, bool smooth, TMesh& mesh,
                     std::array<int, 33>* counts = nullptr);

/// Sizes of one bolt from the bolt table; all 0 for a diameter the table does not hold.
struct TBoltSizes {
    double d = 0, washer = 0, nut = 0, corners = 0, head = 0;  //!< [mm]
};
TBoltSizes BoltTableSizes(double diameter);

/// One prism of the bolt assembly, placed along the bolt's axis.
struct TBoltPart {
    int segments = 0;       //!< circle segments
    double radius = 0;      //!< [mm]
    double depth = 0;       //!< extrusion length [mm]
    double offset = 0;      //!< start along the axis from the bolt's origin [mm]
    bool smooth = false;
};
/// Head, washer, nut and shank of a bolt of length L: head behind the origin, washer
/// and nut beyond the far end, the shank through all of it.
std::array<TBoltPart, 4> BoltParts(double diameter, double L, double washerThickness);

/// Round(a - k (a - b) / n): the shade of step k of n along an arc from a to b.
int ShadeStep(int k, int n, int a, int b);
