/*
 * Turns millimetre positions into device pixels for painting report pages, and draws the program's
 * logo. A TMmPage reads the device's logical horizontal resolution once; every label, rule and
 * rectangle goes through px(), and text is measured with that device's font metrics, so one layout
 * lands alike on any device.
 */
#include "mmpage.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace zubprint {

QFont SansFont(double pointSize, bool bold)
{
    // The style hint lets Qt substitute another sans-serif face when this family is missing.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont MonoFont(double pointSize)
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pointSize);
    return f;
}

TMmPage::TMmPage(const QPaintDevice& device)
    : device_(&device), dpmm_(device.logicalDpiX() / 25.4)
{
}

QRectF TMmPage::rect(double leftMm, double topMm, double widthMm, double heightMm) const
{
    return QRectF(px(leftMm), px(topMm), px(widthMm), px(heightMm));
}

double TMmPage::textWidthMm(const QFont& font, const QString& text) const
{
    // Measured against the target device, so the width matches what a painter on it will draw.
    QFontMetricsF fm(font, device_);
    return mm(fm.horizontalAdvance(text));
}

void TMmPage::label(QPainter& p, const QFont& font, double leftMm, double topMm,
                    const QString& text) const
{
    p.setFont(font);
    QFontMetricsF fm(p.font(), p.device());
    // drawText takes the baseline, so adding the font's ascent puts the text's top at topMm.
    p.drawText(QPointF(px(leftMm), px(topMm) + fm.ascent()), text);
}

void TMmPage::labelElided(QPainter& p, const QFont& font, double leftMm, double topMm,
                          double widthMm, const QString& text) const
{
    p.setFont(font);
    QFontMetricsF fm(p.font(), p.device());
    // A negative width is clamped to zero before eliding.
    const QString shown = fm.elidedText(text, Qt::ElideRight, px(std::max(0.0, widthMm)));
    p.drawText(QPointF(px(leftMm), px(topMm) + fm.ascent()), shown);
}

void TMmPage::labelRight(QPainter& p, const QFont& font, double rightMm, double topMm,
                         const QString& text) const
{
    p.setFont(font);
    QFontMetricsF fm(p.font(), p.device());
    p.drawText(QPointF(px(rightMm) - fm.horizontalAdvance(text), px(topMm) + fm.ascent()),
               text);
}

void TMmPage::labelCentred(QPainter& p, const QFont& font, double leftMm, double rightMm,
                           double topMm, const QString& text) const
{
    p.setFont(font);
    QFontMetricsF fm(p.font(), p.device());
    // Half of the free space between the two edges goes on each side of the text.
    const double x = (px(leftMm) + px(rightMm) - fm.horizontalAdvance(text)) / 2;
    p.drawText(QPointF(x, px(topMm) + fm.ascent()), text);
}

void TMmPage::rule(QPainter& p, double leftMm, double rightMm, double yMm) const
{
    // Saved and restored so the 0.2 mm pen does not stay on the caller's painter.
    p.save();
    p.setPen(QPen(Qt::black, px(0.2)));
    p.drawLine(QPointF(px(leftMm), px(yMm)), QPointF(px(rightMm), px(yMm)));
    p.restore();
}

void DrawZubLogo(QPainter& p, const QRectF& rect)
{
    // A steel-blue tile with an I-section and the program's name beside it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = rect.height();
    QPainterPath tile;
    tile.addRoundedRect(rect, h * 0.12, h * 0.12);
    QLinearGradient grad(rect.topLeft(), rect.bottomLeft());
    grad.setColorAt(0, QColor(40, 90, 150));
    grad.setColorAt(1, QColor(20, 50, 95));
    p.fillPath(tile, grad);

    // The I-section: two flanges and a web, on the left third.
    const double cx = rect.left() + rect.width() * 0.22;
    const double fw = rect.width() * 0.26, ft = h * 0.12, web = rect.width() * 0.06;
    const double top = rect.top() + h * 0.2, bottom = rect.bottom() - h * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 245));
    p.drawRect(QRectF(cx - fw / 2, top, fw, ft));
    p.drawRect(QRectF(cx - fw / 2, bottom - ft, fw, ft));
    p.drawRect(QRectF(cx - web / 2, top, web, bottom - top));

    // The name as outlines: the logo is a picture, not text of the page.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPointSizeF(100);
    QPainterPath name;
    // The text path is built at 100 pt at the origin and only then scaled to fit its room.
    name.addText(0, 0, f, QStringLiteral("Zub"));
    const QRectF box = name.boundingRect();
    const QRectF room(rect.left() + rect.width() * 0.40, rect.top() + h * 0.25,
                      rect.width() * 0.55, h * 0.5);
    // One factor for both axes keeps the letters' proportions; the tighter of width and height
    // decides it.
    const double s = std::min(room.width() / box.width(), room.height() / box.height());
    QTransform place;
    // Applied last to first: the box is shifted so its left edge is at zero, scaled, then moved so
    // its left meets the room's left and its vertical centre the room's centre.
    place.translate(room.left(), room.center().y() - box.center().y() * s);
    place.scale(s, s);
    place.translate(-box.left(), 0);
    p.fillPath(place.map(name), QColor(235, 240, 245));
    p.restore();
}

}  // namespace zubprint
