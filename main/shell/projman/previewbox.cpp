/*
 * Paints the chosen joint across the whole widget. The profile background fills it first, then
 * drawing slot 2 draws `Joint` into a surface the size of the widget.
 */
#include "previewbox.h"

#include "drawing/drawjoint.h"
#include "model/redrawswitch.h"

#include <QPainter>

TPreviewBox::TPreviewBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PBoxDraw"));
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDrawSurface surface;
    surface.painter = &painter;
    surface.width = width();
    surface.height = height();
    surface.background = ProfileBackground();
    // This fill is all that shows when drawing is switched off or no joint is set.
    painter.fillRect(rect(), surface.background);
    if (DrawingEnabled && Joint)
        DrawJoint(2, *Joint, surface);
}
