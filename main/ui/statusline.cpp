#include "ui/statusline.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kLines = 2;
// As the ordinary status bar leaves it before its message.
constexpr int kMarginLeft = 3;
constexpr int kMarginRight = 3;

}  // namespace

QStringList WrappedLines(const QFontMetrics& metrics, const QString& text, int width, int most)
{
    QStringList lines;
    if (most < 1 || width < 1)
        return lines;
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    qsizetype next = 0;
    for (; next < words.size(); ++next) {
        const QString longer = line.isEmpty() ? words[next] : line + QLatin1Char(' ') + words[next];
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (lines.size() + 1 == most)
            break;
        lines << line;
        line = words[next];
    }
    if (next < words.size()) {
        // The last line given takes what is left, cut where the room ends.
        QStringList rest = words.mid(next);
        rest.prepend(line);
        line = rest.join(QLatin1Char(' ')) + QChar(0x2026);
    }
    if (metrics.horizontalAdvance(line) > width)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    if (!line.isEmpty())
        lines << line;
    return lines;
}

TWrappingStatusBar::TWrappingStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    keepRoom();
    // The ordinary bar repaints the strip of its one line only.
    connect(this, &QStatusBar::messageChanged, this, [this] { update(); });
}

void TWrappingStatusBar::keepRoom()
{
    // The bar's own layout would give it one line's height, whatever its hint says.
    setMinimumHeight(kLines * fontMetrics().lineSpacing() + 4);
}

void TWrappingStatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        keepRoom();
    QStatusBar::changeEvent(event);
}

bool TWrappingStatusBar::event(QEvent* event)
{
    // The whole message where its lines end cut, at the width the bar has now.
    if (event->type() == QEvent::ToolTip) {
        const QStringList lines = ShownLines();
        if (!lines.isEmpty() && lines.back().endsWith(QChar(0x2026)))
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentMessage(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QStatusBar::event(event);
}

QStringList TWrappingStatusBar::ShownLines() const
{
    return WrappedLines(fontMetrics(), currentMessage(), width() - kMarginLeft - kMarginRight, kLines);
}

void TWrappingStatusBar::paintEvent(QPaintEvent* event)
{
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    const QStringList lines = ShownLines();
    const int spacing = fontMetrics().lineSpacing();
    // The lines stand in the middle of the bar, as a single line does in the ordinary one.
    int y = (height() - static_cast<int>(lines.size()) * spacing) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRect(kMarginLeft, y, width() - kMarginLeft - kMarginRight, spacing),
                         Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += spacing;
    }
}
