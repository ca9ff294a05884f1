// Picture checks of the view tests: how much of a picture is drawn, how far two
// pictures differ, and the reference pictures kept beside the tests; and the mouse drag
// that the tests make on a view.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace viewtest {

/// Share of the pixels that differ from the colour of the lower right corner.
inline double DrawnShare(const QImage& image)
{
    const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
    long long drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != back;
    return double(drawn) / (double(image.width()) * image.height());
}

/// Pixels of the joint on the picture's outermost rows and columns: its background is
/// the colour of the lower right corner, and the coordinate cross (pure red, green,
/// blue) is no part of the joint. None where the view shows the joint whole.
inline int JointPixelsOnTheRim(const QImage& image)
{
    const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
    const auto joint = [&](int x, int y) {
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        return p != (back & 0xFFFFFF) && p != 0xFF0000 && p != 0x00FF00 && p != 0x0000FF;
    };
    int on = 0;
    for (int x = 0; x < image.width(); ++x)
        on += joint(x, 0) + joint(x, image.height() - 1);
    for (int y = 1; y + 1 < image.height(); ++y)
        on += joint(0, y) + joint(image.width() - 1, y);
    return on;
}

/// Share of the pixels whose colour differs by more than 48 in some channel.
inline double DifferentShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    long long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differ += std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48
                   || std::abs(p.blue() - q.blue()) > 48;
        }
    return double(differ) / (double(a.width()) * a.height());
}

/// Compares `image` with the reference `name`.png of the folder `dir` (under the
/// source tree) within `tolerance`; with ZUB_UPDATE_REFERENCES set, writes the reference
/// instead (to be looked at before it is kept).
inline void ExpectLikeReference(const QImage& image, const char* dir, const QString& name,
                                double tolerance)
{
    const QString folder = QStringLiteral(ZUB_SOURCE_DIR "/") + QLatin1String(dir) + QLatin1Char('/');
    const QString file = folder + name + ".png";
    if (std::getenv("ZUB_UPDATE_REFERENCES")) {
        QDir().mkpath(folder);
        ASSERT_TRUE(image.save(file));
        return;
    }
    const QImage reference(file);
    ASSERT_FALSE(reference.isNull()) << file.toStdString();
    EXPECT_LT(DifferentShare(image.convertToFormat(QImage::Format_RGB32),
                             reference.convertToFormat(QImage::Format_RGB32)),
              tolerance)
        << file.toStdString();
}

/// A drag with the left button on `w` from `from` to `to`, through mouse events.
inline void LeftDrag(QWidget& w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(&w, Qt::LeftButton, mods, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w.mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, mods);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, mods, to);
}

/// The same with the references of the drawing tests.
inline void ExpectLikeReference(const QImage& image, const QString& name, double tolerance)
{
    ExpectLikeReference(image, "main/drawing/tests/data", name, tolerance);
}

}  // namespace viewtest
