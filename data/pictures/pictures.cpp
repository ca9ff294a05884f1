// Draws the program's pictures and writes them as JPEG files: the logo (the program's
// name beside a small joint, with a subtitle in each screen language: "logo.jpg" in
// English, "logo_DE.jpg" in German) and a joint drawing (a beam with an extended end
// plate bolted to a column, in elevation), all in the colours of the joint drawings.
//
//   pictures <output folder>
#include "common/runtimedir.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <jpeglib.h>

#include <cstdio>
#include <string>

namespace {

const QColor steel(70, 110, 170);
const QColor plate(200, 120, 40);
const QColor bolt(40, 40, 40);
const QColor background(255, 255, 225);

/// A beam with an extended end plate bolted to a column, in elevation, into `r`.
void drawJoint(QPainter& p, QRectF r)
{
    const double u = r.width() / 100.0;  // one drawing unit
    auto at = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * u); };
    p.setRenderHint(QPainter::Antialiasing);
    // Column: two flanges and the web between, over the whole height.
    p.setPen(QPen(steel.darker(140), 0.6 * u));
    p.setBrush(steel.lighter(130));
    p.drawRect(QRectF(at(10, 0), at(34, 100)));
    p.setBrush(steel);
    p.drawRect(QRectF(at(10, 0), at(14, 100)));
    p.drawRect(QRectF(at(30, 0), at(34, 100)));
    // End plate, reaching above the beam.
    p.setBrush(plate);
    p.drawRect(QRectF(at(34, 22), at(38, 78)));
    // Beam: flanges and web.
    p.setBrush(steel.lighter(130));
    p.drawRect(QRectF(at(38, 34), at(100, 70)));
    p.setBrush(steel);
    p.drawRect(QRectF(at(38, 34), at(100, 37)));
    p.drawRect(QRectF(at(38, 67), at(100, 70)));
    // Bolts: one row above the beam, two below its top flange, one above the bottom.
    p.setPen(QPen(bolt, 0.6 * u));
    p.setBrush(bolt.lighter(200));
    for (double y : {27.0, 42.0, 51.0, 62.0}) {
        p.drawRect(QRectF(at(30, y - 1.5), at(42, y + 1.5)));
        p.drawLine(at(28, y), at(44, y));
    }
}

QImage logo(const QString& subtitle)
{
    QImage image(360, 120, QImage::Format_RGB888);
    image.fill(background);
    QPainter p(&image);
    drawJoint(p, QRectF(12, 10, 100, 100));
    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(72);
    name.setBold(true);
    p.setFont(name);
    p.setPen(steel.darker(150));
    p.drawText(QRectF(130, 0, 220, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zub"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(16);
    p.setFont(line);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(132, 80, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    return image;
}

QImage joint()
{
    QImage image(200, 200, QImage::Format_RGB888);
    image.fill(background);
    QPainter p(&image);
    drawJoint(p, QRectF(10, 10, 180, 180));
    return image;
}

bool writeJpeg(const QImage& picture, const std::string& path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictures <output folder>\n");
        return 2;
    }
    zub::NameRuntimeFolder();
    QGuiApplication app(argc, argv);
    const std::string dir = std::string(argv[1]) + "/";
    if (!writeJpeg(logo(QStringLiteral("Joints of steel frames")), dir + "logo.jpg") ||
        !writeJpeg(logo(QString::fromUtf8("Anschlüsse von Stahlrahmen")), dir + "logo_DE.jpg") ||
        !writeJpeg(joint(), dir + "joint.jpg")) {
        std::fprintf(stderr, "pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
