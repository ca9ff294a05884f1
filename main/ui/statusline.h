// A status line whose message wraps onto a second line instead of running off the
// window's edge: a refusal's last words say what to do, and they are the ones a single
// line cuts. Two lines' room is kept whether a message shows or not, so the window
// never jumps when one comes; a message longer than two lines ends in "…" with the
// whole text as the tooltip. Everything else is the ordinary status bar (the edits
// that name a refused letter find it as one).
#pragma once

#include <QStatusBar>
#include <QStringList>

class TWrappingStatusBar : public QStatusBar {
public:
    explicit TWrappingStatusBar(QWidget* parent = nullptr);

    /// The lines the current message is shown in, at the bar's present width.
    QStringList ShownLines() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepRoom();
};

/// `text` broken at blanks into lines of at most `width` pixels of `metrics`' font, at
/// most `most` of them; the last of those ends in "…" when the text does not fit. A
/// word wider than a line is cut, as no blank is left to break it at.
QStringList WrappedLines(const QFontMetrics& metrics, const QString& text, int width, int most);
