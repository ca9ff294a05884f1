// The flat views of a joint: the elevation (looking along z), the section (looking
// along x), and in the slots that ask for it one part alone (the end plate face-on with
// its dimension chains, one member's cross-section). Every element is projected with
// its own placement and its mesh outline, filled with its class colour on screen and
// as a black line drawing on white in a metafile. One path for every paint device:
// widget, image, SVG, PDF, printer.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <string>

class QPainter;
class TJointData;
class TMember;

/// The drawing transform of the last 2D drawing; the dimension lines drawn during it
/// use it as well.
struct TDrawTransform {
    double scale = 1.0;      //!< pixels per mm
    double originX = 0.0;    //!< screen x of the joint's origin [pixel]
    double originY = 0.0;    //!< screen y of the joint's origin [pixel]
    int metaTextSize = 10;   //!< text size of metafile output, set by the metafile writer
};
extern TDrawTransform DrawTransform;

/// The least height of the names of the parts on screen [pixel]: drawn to scale they
/// would shrink with the joint, but they stay readable.
inline constexpr int kLeastScreenTextPixels = 11;

/// Draws `DrawnJoint`'s element list into `ActiveDrawSlot` on `painter`, whose drawing
/// area is width x height pixels (a metafile slot takes its own size). `background` is
/// the colour behind the drawing and the texts on screen.
void DrawJoint2D(QPainter& painter, int width, int height, const QColor& background);

/// Screen point of a drawing point (u, v) in mm.
QPointF DrawingToScreen(double u, double v);

/// The text of a dimension of `length` mm: the length rounded to whole mm (nothing
/// below 10 mm), or nothing where it is no number that a drawing can write (a value
/// typed beyond any joint, which the input check refuses): the line is then drawn
/// without one.
std::optional<std::string> DimensionLabel(double length);

/// One dimension line between A = (x1, y1) and B = (x2, y2) in drawing mm, moved by
/// `offset` to the left of A -> B, with oblique ticks, extension lines and the rounded
/// length as text (`DimensionLabel`), at `labelOffset` from A -> B where given.
void DrawDimension(QPainter& painter, double x1, double y1, double x2, double y2,
                   double offset, double tick, double size, const QColor& textBackground,
                   std::optional<double> labelOffset = std::nullopt);
/// The dimension chains of the end plate whose left edge is at x0 and lower edge at y0
/// (drawing mm); f is the drawing's unit in mm.
void DrawEndPlateDimensions(QPainter& painter, const TJointData& joint, double x0, double y0,
                            double f, const QColor& textBackground);
/// The room [pixels] down the picture that the end plate's bolt columns' values take
/// beyond their chain's line (those moved out beside their neighbours), at `scale`
/// pixels a mm with values `pixels` high.
double EndPlateChainsRoom(const TJointData& joint, double scale, int pixels);

/// The figures of an I-shaped section that its sketch shows [mm]: depth, the upper and
/// lower flanges, the web and the root radius (none for a welded section).
struct TSectionFigures {
    double h = 0, b1 = 0, tf1 = 0, b2 = 0, tf2 = 0, tw = 0, r = 0;
};
/// The figures of a rolled or welded member; nothing for hollow sections or a member
/// without section.
std::optional<TSectionFigures> SectionFiguresOf(const TMember& member);
/// The outline of the section drawn to scale (one scale across and along), centred in
/// `area` and as large as fits with `margin` pixels each side; empty where a figure
/// cannot make a section (no depth, flange or web, flanges deeper than the section).
QPainterPath SectionSketch(const TSectionFigures& section, const QRectF& area, double margin);
