// The drawings of the printed joint summary: the elevation, the section and the end
// plate face-on with its dimension chains, drawn through slot 5 as black line drawings
// on white and written as "jd1.svg", "jd2.svg" and "jd3.svg" into the per-user cache
// folder. The drawing window's clipboard copy draws the same way.
#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

class TJointData;

/// The extent of a joint's metafile drawing [mm]: width, height, and top (from the
/// beam's mid-depth to the drawing's upper edge).
struct TDrawingExtents {
    double width = 0, height = 0, top = 0;
};
TDrawingExtents DrawingExtents(const TJointData& joint);

/// The file of drawing n (1..3) in the per-user cache folder.
std::string DrawingMetafilePath(int n);

/// Deletes the three files and writes them anew for `joint` ("jd3.svg" only when the
/// joint has an end plate). False when a file cannot be written, with the first such
/// file and the cause in `problem` (`zub::writeFailureMessage`); something at one of
/// the names that is no regular file of the program's (a link, a FIFO, a folder) is
/// left as it stands and not written.
bool WriteDrawingMetafiles(const TJointData& joint, std::string* problem = nullptr);
/// Deletes the three files, where they are the program's own regular files.
void RemoveDrawingMetafiles();

/// The drawing of `slot` for the clipboard: 500 pixels high, its vertical extent filling
/// 1/1.05 of that, as SVG and as an image.
struct TClipboardDrawing {
    QByteArray svg;
    QImage image;
};
TClipboardDrawing RenderClipboardDrawing(int slot, const TJointData& joint);
