#include "toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Ink(40, 45, 60);

// A folder, opened towards the viewer.
void DrawOpen(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    QPainterPath back;
    back.moveTo(3, 19);
    back.lineTo(3, 6);
    back.lineTo(9, 6);
    back.lineTo(11, 8);
    back.lineTo(19, 8);
    back.lineTo(19, 11);
    p.setBrush(QColor(225, 185, 80));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(3, 19);
    front.lineTo(7, 11);
    front.lineTo(22, 11);
    front.lineTo(18, 19);
    front.closeSubpath();
    p.setBrush(QColor(245, 210, 110));
    p.drawPath(front);
}

// A floppy disk: the body, its label and its metal shutter.
void DrawSave(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.setBrush(QColor(60, 100, 170));
    p.drawPath(body);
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
