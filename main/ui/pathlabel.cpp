#include "pathlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

// A screen of 1024 pixels leaves a dialog's label half of its width, and the shortest
// useful part of a path a fifth of that.
constexpr int kWidest = 480;
constexpr int kNarrowest = 100;

}  // namespace

TPathLabel::TPathLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize TPathLabel::sizeHint() const
{
    const QSize whole = QLabel::sizeHint();
    return {std::min(whole.width(), kWidest), whole.height()};
}

QSize TPathLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), kNarrowest), whole.height()};
}

QString TPathLabel::ShownText(int width) const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, width);
}

bool TPathLabel::event(QEvent* event)
{
    // The whole text where the label shows a part of it.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (ShownText(contentsRect().width()) != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void TPathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(area.width()), foregroundRole());
}

QString ElidedToWidth(const QWidget* widget, const QString& text, int width)
{
    return widget->fontMetrics().elidedText(text, Qt::ElideMiddle, width);
}
