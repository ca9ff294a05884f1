/*
 * Sets the shared drawing globals for one slot, then hands over to the flat drawing or to the
 * slot's 3D callback; ProfileBackground reads class 0 of the freshly mixed colour table.
 */
#include "drawjoint.h"

#include "colourprofiles.h"
#include "drawing2d.h"
#include "drawslots.h"
#include "elementlist.h"

#include "model/jointdata.h"
#include "model/project.h"

#include <algorithm>

QColor ProfileBackground()
{
    MixColourTable();
    const TColor c = ColourTable[0];
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

bool DrawJoint(int slot, const TJointData& joint, const TDrawSurface& surface)
{
    if (!joint.Loaded)
        return false;
    const std::string& current = Project().CurrentJoint();
    if (!current.empty() && current[0] == '<')
        return false;
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    MixColourTable();
    ActiveDrawSlot = slot;
    DrawnJoint = &joint;
    // A metafile slot ignores the surface painter; with no painter a flat view draws nothing, yet
    // the call still returns true.
    QPainter* canvas = DrawPanels[slot].IsMeta() ? MetafileCanvas : surface.painter;
    if (RebuildGeometry)
        BuildElementList(joint);
    const int kind = ViewSettings[slot].ViewKind;
    if (kind == 1 || kind == 2) {
        if (canvas)
            DrawJoint2D(*canvas, surface.width, surface.height, surface.background);
    } else if (surface.draw3D) {
        surface.draw3D(slot);
    }
    return true;
}
