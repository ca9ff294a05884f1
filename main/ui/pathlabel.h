// A label that shows a path or a name of any length: as much of it as fits, cut in the
// middle ("/home/eng/Zub/Hal…Süd.zpf"), with the whole text as its tooltip, so that a
// long name never widens its window beyond the screen. `text()` is the whole text.
#pragma once

#include <QLabel>

class TPathLabel : public QLabel {
public:
    explicit TPathLabel(QWidget* parent = nullptr);

    /// Never wider than a window of the smallest screen leaves room for.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// What the label shows of its text in `width` pixels.
    QString ShownText(int width) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// `text` cut in the middle to `width` pixels of `widget`'s font: for a caption or a
/// title that holds a name of any length.
QString ElidedToWidth(const QWidget* widget, const QString& text, int width);
