/*
 * Paints its background, then either the Sketch callback when one is set, or else the bound joint
 * through DrawJoint; Bind stores the slot and the joint and asks for a repaint.
 */
#include "jointpaintbox.h"

#include "drawing/drawjoint.h"
#include "model/redrawswitch.h"

#include <QPainter>

TJointPaintBox::TJointPaintBox(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(80, 80);
}

void TJointPaintBox::Bind(int slot, const TJointData* joint)
{
    slot_ = slot;
    joint_ = joint;
    update();
}

void TJointPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDrawSurface surface;
    surface.background = ProfileBackground();
    painter.fillRect(rect(), surface.background);
    if (Sketch) {
        Sketch(painter, rect());
        return;
    }
    // A slot of -1 (the default) or a null joint means nothing is bound; paints_ counts only the
    // joint paintings that get past these checks.
    if (!joint_ || slot_ < 0 || !DrawingEnabled)
        return;
    ++paints_;
    surface.painter = &painter;
    surface.width = width();
    surface.height = height();
    DrawJoint(slot_, *joint_, surface);
}
