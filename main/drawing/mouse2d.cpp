/*
 * Implements the one 2D drag. Down records the slot and press point, and each Move recomputes zoom
 * or pan from the base values held at the press, so moves never add up. Up copies the current
 * values into the base; calls must run Down, then any Moves, then Up.
 */
#include "mouse2d.h"

#include "drawslots.h"

#include <algorithm>
#include <cmath>

bool TMouse2D::Down(int slot, bool leftOnly, int x, int y)
{
    // Any press ends an earlier drag, so Moves after a press with another button do nothing.
    drag_ = false;
    slot_ = std::clamp(slot, 0, DrawSlotCount - 1);
    // The drag acts on the drawing that was pressed, whichever slot painted last.
    ActiveDrawSlot = slot_;
    // Mode 0 is drag-and-drop: no drag starts and the press is declined.
    if (ViewSettings[slot_].Mouse2D == 0)
        return false;
    if (leftOnly) {
        drag_ = true;
        x0_ = x;
        y0_ = y;
    }
    return true;
}

bool TMouse2D::Move(int x, int y, int width, int height)
{
    if (!drag_)
        return false;
    const double dx = x - x0_, dy = y - y0_;
    TViewSettings& v = ViewSettings[slot_];
    switch (v.Mouse2D) {
        case 1: {  // dragging down enlarges: 100 pixels are a factor of 10
            // dy 50 from base zoom 2 gives 2 × 10^0.5, about 6.32. Dragging up (negative dy)
            // shrinks the view.
            const double zoom = v.Zoom2DBase * std::pow(10.0, dy / 100.0);
            // A move past the limit is ignored, leaving the last accepted zoom.
            if (zoom > MaxZoom2D)
                return false;
            v.Zoom2D = float(zoom);
            return true;
        }
        case 2: {  // by the share of the drawing crossed
            // A zero-size drawing pans by nothing instead of dividing by zero.
            const double fx = width > 0 ? dx / width : 0.0;
            const double fy = height > 0 ? dy / height : 0.0;
            const bool elevation = v.ViewKind == 1;
            // The end plate view pans horizontally like a section.
            const bool section = v.ViewKind == 2 || DrawPanels[slot_].ViewName == "Endplate";
            if (elevation)
                v.ElevPanX = float(fx + v.ElevPanXBase);
            if (section)
                v.SectPanX = float(fx + v.SectPanXBase);
            if (!elevation && !section)
                return false;
            v.PanY = float(fy + v.PanYBase);
            return true;
        }
        default:
            return false;
    }
}

void TMouse2D::Up()
{
    drag_ = false;
    // Copied even when no Move happened, which leaves the values unchanged.
    TViewSettings& v = ViewSettings[slot_];
    v.Zoom2DBase = v.Zoom2D;
    v.ElevPanXBase = v.ElevPanX;
    v.SectPanXBase = v.SectPanX;
    v.PanYBase = v.PanY;
}

TMouse2D& Mouse2D()
{
    static TMouse2D mouse;
    return mouse;
}
