// The one entry through which every window draws a joint into the drawing slot it
// owns: decides whether there is anything to draw, mixes the class colours, makes the
// slot the active one, rebuilds the element list when asked, and hands over to the
// flat views or to the slot's 3D view.
#pragma once

#include <QColor>

#include <functional>

class QPainter;
class TJointData;

/// Where one slot draws now: its 2D surface and, for the 3D view kinds, the scene
/// set-up of its 3D view (called with the slot inside the view's render event).
struct TDrawSurface {
    QPainter* painter = nullptr;   //!< the paint box's painter (a metafile slot uses `MetafileCanvas`)
    int width = 0, height = 0;     //!< its size [pixel]
    QColor background = QColor(255, 255, 225);  //!< behind the flat drawing
    std::function<void(int slot)> draw3D;
};

/// The background of the colour profile in force (its class 0), mixed now: what every
/// pane paints behind a flat drawing.
QColor ProfileBackground();

/// Draws `joint` into `slot` as the slot's view kind asks. Nothing is drawn (false) for
/// a joint that was not loaded or while the project has no joint chosen.
bool DrawJoint(int slot, const TJointData& joint, const TDrawSurface& surface);
