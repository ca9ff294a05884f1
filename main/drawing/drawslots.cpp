/*
 * Defines the shared drawing globals and the pure helpers that turn colour ratios into a packed
 * screen colour and camera angles into view axes; DefaultViewSettings is the member defaults with
 * the axes recomputed from the default angles.
 */
#include "drawslots.h"

#include "common/rounding.h"

#include <algorithm>
#include <cmath>

std::array<TDrawPanel, DrawSlotCount> DrawPanels;
std::array<TViewSettings, DrawSlotCount> ViewSettings;
int CurrentDrawSlot = 0;
int ActiveDrawSlot = 0;
const TJointData* DrawnJoint = nullptr;
const TJointData* ElementListJoint = nullptr;
bool RebuildGeometry = true;
int HighlightedComponent = 0;
QPainter* MetafileCanvas = nullptr;

TColor MixColour(double r, double g, double b, double intensity)
{
    const double m = std::max(std::max(r, g), b);
    if (m < 0.0001)
        return 0;
    auto channel = [&](double share) {
        // Example: r 0.5, g 1, b 0 at intensity 0.8 gives red Round(0.5 x 0.8 x 255) = 102, green
        // 204, blue 0.
        const double value = zub::RoundHalfEven(share / m * intensity * 255.0);
        return TColor(std::clamp(value, 0.0, 255.0));
    };
    return channel(r) + 256u * channel(g) + 65536u * channel(b);
}

void UpdateViewAxes(TViewSettings& view)
{
    // Turned about the x axis by angle 1, then about the y axis by angle 2.
    const float c1 = std::cos(view.Angle1), s1 = std::sin(view.Angle1);
    const float c2 = std::cos(view.Angle2), s2 = std::sin(view.Angle2);
    auto rotate = [&](float vx, float vy, float vz) {
        const float y1 = vy * c1 + vz * s1;
        const float z1 = vz * c1 - vy * s1;
        return std::array<float, 3>{vx * c2 - z1 * s2, y1, vx * s2 + z1 * c2};
    };
    view.Axis1 = rotate(1, 0, 0);
    view.Axis2 = rotate(0, 1, 0);
    view.Axis3 = rotate(0, 0, 1);
    // UpY is the cosine of angle 1, with 1 put in only when that cosine is exactly zero.
    view.UpY = c1 == 0.0f ? 1.0f : c1;
}

TViewSettings DefaultViewSettings()
{
    TViewSettings view;
    UpdateViewAxes(view);
    return view;
}
