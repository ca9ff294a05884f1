#include "toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

namespace {

const QColor Ink(40, 45, 60);

// The outline through `corners`, closed back to the first where the shape is.
QPainterPath Outline(std::initializer_list<QPointF> corners, bool closed)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    if (closed)
        path.closeSubpath();
    return path;
}

// A folder, opened towards the viewer.
void DrawOpen(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(225, 185, 80));
    p.drawPath(Outline({{3, 19}, {3, 6}, {9, 6}, {11, 8}, {19, 8}, {19, 11}}, false));  // back
    p.setBrush(QColor(245, 210, 110));
    p.drawPath(Outline({{3, 19}, {7, 11}, {22, 11}, {18, 19}}, true));  // front
}

// A floppy disk: the body, its label and its metal shutter.
void DrawSave(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(60, 100, 170));
    p.drawPath(Outline({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}, true));  // body
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(6.5, 3, 10, 6.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

// A printer with a sheet coming out of it.
void DrawPrint(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(7, 2.5, 10, 7));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 1.5, 1.5);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(7, 14, 10, 7.5));
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
    p.drawLine(QPointF(9, 19.3), QPointF(15, 19.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 80));
    p.drawEllipse(QPointF(19, 11.5), 1, 1);
}

}  // namespace

QIcon DrawnToolIcon(TToolIcon kind)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case TToolIcon::Open: DrawOpen(p); break;
    case TToolIcon::Save: DrawSave(p); break;
    case TToolIcon::Print: DrawPrint(p); break;
    }
    p.end();
    return QIcon(pixmap);
}
