/*
 * Draws a joint's views as SVG pictures through the shared slot 5. Each entry point copies a
 * source slot's panel and view settings into slot 5, sets zoom and pan from the joint's extents,
 * then renders through DrawIntoMeta. DrawIntoMeta points the global MetafileCanvas at a painter
 * for one DrawJoint call. WriteDrawingMetafiles makes up to three sheets and writes each to the
 * cache folder, while RenderClipboardDrawing draws the chosen slot twice, as SVG and as a raster
 * image.
 */
#include "metafiles.h"

#include "drawing2d.h"
#include "drawjoint.h"
#include "drawslots.h"
#include "elementlist.h"

#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/plate.h"
#include "model/stiffeners.h"
#include "model/userpaths.h"

#include "common/files.h"
#include "common/rounding.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// Every entry point overwrites this slot's panel and view settings before drawing, so nothing set
// in it survives a call.
constexpr int MetaSlot = 5;

int RoundInt(double v) { return int(zub::RoundHalfEven(v)); }

/// Draws `joint` through slot 5 onto a painter of width x height pixels.
void DrawIntoMeta(QPainter& painter, const TJointData& joint, int width, int height)
{
    DrawPanels[MetaSlot].MetaWidth = width;
    DrawPanels[MetaSlot].MetaHeight = height;
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    // MetafileCanvas is global; the Release guard's destructor sets it back to null however this
    // function is left, so it never outlives the painter it points to.
    MetafileCanvas = &painter;
    struct Release {
        ~Release() { MetafileCanvas = nullptr; }
    } release;  // also when drawing fails
    TDrawSurface surface;
    surface.width = width;
    surface.height = height;
    surface.background = Qt::white;
    DrawJoint(MetaSlot, joint, surface);
}

}  // namespace

TDrawingExtents DrawingExtents(const TJointData& joint)
{
    const double k = 1.0;  // metafile drawings: the shorter members
    const double h_b = joint.b->GetH(), h_c = joint.c->GetH();
    // hv is the beam depth measured vertically: h_b 300 at a = 0.2 rad gives 300 / 0.980, about
    // 306.1.
    const double a = joint.b->GetInclination(), hv = h_b / std::cos(a);
    const bool endPlate = joint.ep->Exists();
    const bool haunch = joint.hb->Present;
    const double l_hb = joint.hb->l, h_hb = joint.hb->h;
    // With a haunch the stub grows to cover it: h_b 300 and l_hb 500 give max(450, 600) = 600.
    const double L_b = haunch ? std::max(1.5 * h_b, 1.2 * l_hb) : 1.5 * h_b;
    const double t = endPlate ? joint.ep->t : 0.0;
    const double e_ep = joint.ep->e, h_ep = joint.ep->h;
    const int cfg = joint.Cod_Cfg;

    TDrawingExtents ext;
    // Two beam stubs, one each side of the column. Each stub adds its horizontal projection, the
    // slope share of its half depth and the plate thickness; the column depth h_c is added once.
    ext.width = 2 * (std::cos(a) * L_b + h_b / 2 * std::sin(std::abs(a)) + t) + h_c;
    if (haunch)
        ext.width = std::max(ext.width, 2 * (t + std::cos(a) * l_hb) + h_c);

    // above is the room over the beam's vertical depth: a full column depth for configurations 1
    // and ±2, else the larger of c->e and a quarter of the beam depth.
    double above = (cfg == 1 || std::abs(cfg) == 2) ? k * h_c : std::max(joint.c->e, h_b / 4);
    if (a > 0)
        above = std::max(above, (L_b - std::tan(a) * h_b / 2) * std::sin(a));
    if (endPlate)
        above = std::max(above, h_c / 2 - e_ep);
    if (joint.flag_st && joint.d_s > 0) {
        const int s = joint.Cod_s;
        // Stiffeners count only in a layout with a distance; a haunch layout counts only when a
        // haunch is present, and its depth h_hb is taken off.
        if (StiffenerLayout(s).hasDistance()) {
            if (!StiffenerLayout(s).withHaunch)
                above = std::max(above, joint.d_s + joint.t_s - hv);
            else if (haunch)
                above = std::max(above, joint.d_s + joint.t_s - hv - h_hb);
        }
    }
    if (joint.flag_wp)
        above = std::max(above, h_c + joint.e_wp);
    double height = above + hv;
    // Positive configurations draw the column below the beam as well, and end plate, haunch and
    // the flag_wp part may reach lower still.
    if (cfg > 0) {
        height += k * h_c;
        if (endPlate)
            height = std::max(height, h_c / 2 + above + h_ep);
        if (haunch)
            height = std::max(height, h_c / 2 + above + hv + h_hb);
        if (joint.flag_wp)
            height = std::max(height, h_c / 2 + above - joint.e_wp + joint.h_wp);
    }
    ext.height = height;
    // top is measured from the beam's mid-depth, hence half of hv.
    ext.top = above + hv / 2;
    return ext;
}

std::string DrawingMetafilePath(int n)
{
    return UserCacheDir() + "jd" + std::to_string(n) + ".svg";
}

void RemoveDrawingMetafiles()
{
    // Only the pictures of the program's own: a link, a FIFO or a folder of such a name
    // is not one, and stays.
    for (int n = 1; n <= 3; ++n)
        zub::removeFileNoCase(UserCacheDir(), "jd" + std::to_string(n) + ".svg");
}

bool WriteDrawingMetafiles(const TJointData& joint, std::string* problem)
{
    // Clearing first means a sheet not written this time, such as jd3 without an end plate or a
    // failed one, cannot remain from an earlier joint.
    RemoveDrawingMetafiles();
    DrawPanels[MetaSlot] = DrawPanels[0];
    DrawPanels[MetaSlot].ViewName = "All";
    DrawPanels[MetaSlot].OutputKind = "Meta";
    ViewSettings[MetaSlot] = ViewSettings[0];
    TViewSettings& view = ViewSettings[MetaSlot];
    view.Texts = true;
    const TDrawingExtents ext = DrawingExtents(joint);
    // Fits the first sheet's 381 x 256 pixels: extents 600 wide and 400 high give min(0.64, 0.635)
    // = 0.635.
    const double zoom = std::min(256.0 / ext.height, 381.0 / ext.width);
    view.Zoom2D = float(zoom);
    view.ElevPanX = view.ElevPanXBase = view.SectPanX = view.SectPanXBase = 0;
    // Vertical pan as a share of the height: top 250 and height 400 give (250 - 200) / 400 =
    // 0.125.
    view.PanY = float((ext.top - ext.height / 2) / ext.height);
    view.PanYBase = 0;

    const int sizes[3][2] = {{381, 256}, {296, 256}, {256, 221}};
    bool ok = true;
    for (int n = 1; n <= 3; ++n) {
        // The end plate sheet is the last, so break ends the loop.
        if (n == 3 && !joint.ep->Exists())
            break;
        // Text size scales with 1/zoom: zoom 0.635 gives RoundInt(15.75) = 16. The end plate sheet
        // uses a fixed 7.
        DrawTransform.metaTextSize = n == 3 ? 7 : RoundInt(10 / zoom);
        view.ViewKind = n == 1 ? 1 : 2;
        if (n == 3) {
            view.PanY = 0;
            DrawPanels[MetaSlot].ViewName = "Endplate";
        }
        const int width = sizes[n - 1][0], height = sizes[n - 1][1];
        QByteArray picture;
        {
            QBuffer buffer(&picture);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(QSize(width, height));
            svg.setViewBox(QRect(0, 0, width, height));
            QPainter painter;
            // Only the first failure is reported; the loop goes on to the next sheet.
            if (!painter.begin(&svg)) {
                if (ok && problem)
                    *problem = "The drawing " + DrawingMetafilePath(n) + " could not be made.";
                ok = false;
                continue;
            }
            DrawIntoMeta(painter, joint, width, height);
            painter.end();
        }
        // Whole or not at all: the printed sheet never picks up half a drawing. Written
        // only as a file of the program's own: never through a link, into a FIFO or over
        // whatever else stands at the name.
        if (!zub::writeOwnFile(DrawingMetafilePath(n),
                                 std::string_view(picture.constData(), static_cast<std::size_t>(picture.size())))) {
            if (ok && problem)
                *problem = zub::writeFailureMessage(DrawingMetafilePath(n), errno);
            ok = false;
        }
    }
    return ok;
}

TClipboardDrawing RenderClipboardDrawing(int slot, const TJointData& joint)
{
    // An out-of-range slot is clamped to the nearest valid one instead of indexing past the
    // arrays.
    slot = std::clamp(slot, 0, DrawSlotCount - 1);
    DrawPanels[MetaSlot] = DrawPanels[slot];
    DrawPanels[MetaSlot].OutputKind = "Meta";
    ViewSettings[MetaSlot] = ViewSettings[slot];
    TViewSettings& view = ViewSettings[MetaSlot];
    const TDrawingExtents ext = DrawingExtents(joint);
    // Height 400 gives zoom 500 / 420, about 1.19, leaving a 5% margin.
    const double zoom = 500.0 / (1.05 * ext.height);
    view.Zoom2D = float(zoom);
    view.ElevPanX = view.ElevPanXBase = view.SectPanX = view.SectPanXBase = 0;
    view.PanY = view.PanYBase = 0;
    DrawTransform.metaTextSize = RoundInt(10 / zoom);
    // Width follows the extents at that zoom, kept at least 1 pixel.
    const int height = 500, width = std::max(1, RoundInt(zoom * ext.width));

    TClipboardDrawing out;
    QBuffer buffer(&out.svg);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        // The painter is destroyed at the block's end, so the SVG in out.svg is complete before
        // the image is drawn.
        QPainter painter(&svg);
        DrawIntoMeta(painter, joint, width, height);
    }
    // A second, separate pass draws the same settings into a raster image.
    out.image = QImage(width, height, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    {
        QPainter painter(&out.image);
        DrawIntoMeta(painter, joint, width, height);
    }
    return out;
}
