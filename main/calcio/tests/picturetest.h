// Pictures of the result tests compared with their references under tests/data, and
// the pixels of one colour counted: shared by the result-box, chart and curve-window
// tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>  // mkdtemp

namespace picturetest {

/// Saves a picture that did not match for a look, in a fresh folder of its own under
/// the temporary folder (never the folder the test was started from, which may be the
/// source tree); the path, or a note that it could not be saved.
inline std::string leaveForALook(const QImage& image, const std::string& name)
{
    std::string folder = (std::filesystem::temp_directory_path() / "zub-pictures-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return "(not saved: no temporary folder)";
    const std::string out = folder + "/" + name;
    return image.save(QString::fromStdString(out)) ? out : "(not saved)";
}

/// Compares a picture with its reference in tests/data (same size; at most `share` of
/// the pixels differing by more than `level` in a channel). A missing or different
/// reference leaves the picture in a temporary folder for a look.
inline ::testing::AssertionResult matchesReference(const QImage& image, const std::string& name,
                                                   double share = 0.01, int level = 48)
{
    QImage ref(QString::fromStdString(ZUB_SOURCE_DIR "/main/calcio/tests/data/" + name));
    if (ref.isNull())
        return ::testing::AssertionFailure() << "no reference " << name << "; picture left in "
                                             << leaveForALook(image, name);
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    ref = ref.convertToFormat(QImage::Format_RGB32);
    if (a.size() != ref.size())
        return ::testing::AssertionFailure() << name << ": size differs; picture left in "
                                             << leaveForALook(image, name);
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = ref.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > level || std::abs(qGreen(p) - qGreen(q)) > level ||
                std::abs(qBlue(p) - qBlue(q)) > level)
                ++differing;
        }
    const double found = double(differing) / (double(a.width()) * a.height());
    if (found > share)
        return ::testing::AssertionFailure() << name << ": " << found * 100
                                             << " % of the pixels differ; picture left in "
                                             << leaveForALook(image, name);
    return ::testing::AssertionSuccess();
}

/// Pixels of about this colour (each channel within `level`) in a picture: the inner
/// pixels of a smoothed line or letter.
inline int countColour(const QImage& image, QColor colour, int level = 40)
{
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) <= level && std::abs(qGreen(p) - colour.green()) <= level &&
                std::abs(qBlue(p) - colour.blue()) <= level)
                ++n;
        }
    return n;
}

}  // namespace picturetest
