/*
 * Keeps one drag record shared by every caller and applies it to the view of the clamped
 * ActiveDrawSlot, not to the pressed slot. A press starts the drag, each move computes zoom or pan
 * from the base values, and a release makes the values reached the new bases.
 */
#include "mouse2d.h"

#include "drawslots.h"

#include <algorithm>
#include <cmath>

namespace {

struct TDrag2D {
    bool active = false;
    int startX = 0, startY = 0;
};

TDrag2D drag;

TViewSettings& activeView()
{
    return ViewSettings[std::clamp(ActiveDrawSlot, 0, DrawSlotCount - 1)];
}

}  // namespace

bool Mouse2DPress(int slot, bool leftButtonOnly, int x, int y)
{
    // Cleared first, so a refused press, or one with other buttons or keys held, ends any earlier
    // drag.
    drag.active = false;
    if (slot < 0 || slot > 3 || activeView().Mouse2D == 0)
        return false;
    if (leftButtonOnly) {
        drag.active = true;
        drag.startX = x;
        drag.startY = y;
    }
    return true;
}

bool Mouse2DMove(int x, int y, int width, int height)
{
    if (!drag.active)
        return false;
    TViewSettings& v = activeView();
    const int dx = x - drag.startX;
    const int dy = y - drag.startY;
    if (v.Mouse2D == 1) {
        // Zoom: a factor of 10 for every 100 pixels downwards.
        const float zoom = v.Zoom2DBase * std::pow(10.0f, float(dy) / 100.0f);
        // Example: base 2 and a drag 100 pixels down give 20. Past MaxZoom2D the zoom keeps its
        // last value.
        if (zoom <= MaxZoom2D)
            v.Zoom2D = zoom;
    } else if (v.Mouse2D == 2 && width > 0 && height > 0) {
        const float fx = float(dx) / float(width);
        const float fy = float(dy) / float(height);
        const bool section = v.ViewKind == 2 || DrawPanels[ActiveDrawSlot].ViewName == "Endplate";
        if (v.ViewKind == 1 && !section) {
            v.ElevPanX = fx + v.ElevPanXBase;
            v.PanY = fy + v.PanYBase;
        } else if (section) {
            v.SectPanX = fx + v.SectPanXBase;
            v.PanY = fy + v.PanYBase;
        }
    }
    return true;
}

void Mouse2DRelease()
{
    drag.active = false;
    TViewSettings& v = activeView();
    // Without this the next drag would start from the old bases, and the drawing would jump back.
    v.Zoom2DBase = v.Zoom2D;
    v.ElevPanXBase = v.ElevPanX;
    v.SectPanXBase = v.SectPanX;
    v.PanYBase = v.PanY;
}

bool Mouse2DDragging()
{
    return drag.active;
}
