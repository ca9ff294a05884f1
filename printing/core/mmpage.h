// A printed page laid out in millimetres. Report forms give every band, label and
// picture by its position in mm; this turns those positions into the pixels of
// whatever device the page is painted on (printer, PDF, preview), so one layout
// serves them all. Fonts keep their point sizes: the painter resolves them against
// the device's resolution.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace zubprint {

/// Width and height of an A4 sheet [mm].
constexpr double A4WidthMm = 210.0;
constexpr double A4HeightMm = 297.0;

/// The fonts that stand for Arial and Courier.
QFont SansFont(double pointSize, bool bold = false);
QFont MonoFont(double pointSize);

class TMmPage {
public:
    /// Pixels per mm of the device.
    explicit TMmPage(const QPaintDevice& device);

    double pixelsPerMm() const { return dpmm_; }
    double px(double mm) const { return mm * dpmm_; }
    double mm(double px) const { return px / dpmm_; }
    QRectF rect(double leftMm, double topMm, double widthMm, double heightMm) const;

    /// Width of a text in the font [mm].
    double textWidthMm(const QFont& font, const QString& text) const;

    /// A one-line label with its top-left corner at (left, top) mm.
    void label(QPainter& p, const QFont& font, double leftMm, double topMm,
               const QString& text) const;
    /// A one-line label no wider than `widthMm`: a longer text ends in "..." at the
    /// last character that fits, never cut through a letter nor over its neighbour.
    void labelElided(QPainter& p, const QFont& font, double leftMm, double topMm,
                     double widthMm, const QString& text) const;
    /// A one-line label whose right end sits at `rightMm`.
    void labelRight(QPainter& p, const QFont& font, double rightMm, double topMm,
                    const QString& text) const;
    /// A one-line label centred between left and right.
    void labelCentred(QPainter& p, const QFont& font, double leftMm, double rightMm,
                      double topMm, const QString& text) const;
    /// A thin horizontal rule (0.2 mm) from left to right at `yMm`.
    void rule(QPainter& p, double leftMm, double rightMm, double yMm) const;

private:
    const QPaintDevice* device_;
    double dpmm_;
};

/// The program's mark: drawn, not loaded, so the printed footers never miss it.
void DrawZubLogo(QPainter& p, const QRectF& rect);

}  // namespace zubprint
