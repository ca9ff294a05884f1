#include "tabgrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyleHints>

#include <cmath>

TTabGrid::TTabGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    setTabKeyNavigation(true);
}

QModelIndex TTabGrid::EditableNeighbour(const QModelIndex& from, int step) const
{
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    if (columns <= 0 || cells <= 0)
        return {};
    int k = from.isValid() ? from.row() * columns + from.column() : (step > 0 ? -1 : cells);
    for (k += step; k >= 0 && k < cells; k += step) {
        const QModelIndex index = model()->index(k / columns, k % columns);
        if (!isRowHidden(index.row()) && !isColumnHidden(index.column()) &&
            (index.flags() & Qt::ItemIsEditable) && (index.flags() & Qt::ItemIsEnabled))
            return index;
    }
    return {};
}

QModelIndex TTabGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Tab and Shift+Tab: no wrapping round, so that the window's own Tab order takes
    // over at either end instead of the grid keeping the focus for ever.
    if (action == MoveNext)
        return EditableNeighbour(currentIndex(), 1);
    if (action == MovePrevious)
        return EditableNeighbour(currentIndex(), -1);
    return QTableWidget::moveCursor(action, modifiers);
}

void TTabGrid::focusInEvent(QFocusEvent* event)
{
    const bool forward = event->reason() == Qt::TabFocusReason;
    const bool backward = event->reason() == Qt::BacktabFocusReason;
    // Reached by the letter of its label (Alt+letter): on a cell that takes the digits
    // typed next, as Tab puts it, unless the user already stood on one.
    const QModelIndex current = currentIndex();
    const bool byLetter = event->reason() == Qt::ShortcutFocusReason &&
                          !(current.isValid() && (model()->flags(current) & Qt::ItemIsEditable));
    if (forward || backward || byLetter) {
        const QModelIndex first = EditableNeighbour(QModelIndex(), backward ? -1 : 1);
        if (first.isValid())
            setCurrentIndex(first);
    }
    QTableWidget::focusInEvent(event);
}

void TTabGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in a cell being typed in: past the last (or before the first) editable cell
    // the grid is left, as the Tab of a grid not being typed in leaves it.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if ((next || hint == QAbstractItemDelegate::EditPreviousItem) &&
        !EditableNeighbour(currentIndex(), next ? 1 : -1).isValid()) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(next);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void TTabGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // A grid sized to its rows scrolls nothing itself: the page around it must show the
    // cell the keyboard went to, or the user types into a cell out of sight.
    // Only a walk of the user's: the focus in the grid or in the cell being typed in.
    const QWidget* focus = QApplication::focusWidget();
    if (!current.isValid() || !focus || (focus != this && !isAncestorOf(focus)))
        return;
    const QRect cell = visualRect(current);
    if (cell.isEmpty())
        return;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(this))
            continue;
        const QPoint centre = viewport()->mapTo(area->widget(), cell.center());
        area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 4, cell.height() / 2 + 4);
    }
}

bool TTabGrid::secondOfDoubleClick(const QMouseEvent* event) const
{
    // As the window system tells a double click: the same button again, soon, near.
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = event->globalPosition() - firstPress_.global;
    const int near = hints->mouseDoubleClickDistance();
    return firstPress_.valid && event->button() == firstPress_.button &&
           event->timestamp() - firstPress_.time < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= near && std::abs(moved.y()) <= near;
}

QMouseEvent* TTabGrid::atFirstPress(QMouseEvent* event, std::optional<QMouseEvent>& moved) const
{
    // Where the cells stood on the screen when the window system placed each press (a
    // page that scrolls as the first press gives the focus moves them after it was placed).
    const QPointF shift = firstPress_.local - event->position();
    const QPointF moves = (firstPress_.global - event->globalPosition()) - (firstPress_.local - event->position());
    if (std::abs(moves.x()) < 0.5 && std::abs(moves.y()) < 0.5)
        return event;
    moved.emplace(event->type(), firstPress_.local, event->scenePosition() + shift, event->globalPosition(),
                  event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    moved->setTimestamp(event->timestamp());
    return &*moved;
}

void TTabGrid::mousePressEvent(QMouseEvent* event)
{
    if (!secondOfDoubleClick(event)) {
        firstPress_ = {true, event->timestamp(), event->button(), event->globalPosition(), event->position()};
        QTableWidget::mousePressEvent(event);
        return;
    }
    std::optional<QMouseEvent> moved;
    QMouseEvent* press = atFirstPress(event, moved);
    QTableWidget::mousePressEvent(press);
    event->setAccepted(press->isAccepted());
}

void TTabGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    std::optional<QMouseEvent> moved;
    QMouseEvent* click = secondOfDoubleClick(event) ? atFirstPress(event, moved) : event;
    QTableWidget::mouseDoubleClickEvent(click);
    event->setAccepted(click->isAccepted());
    firstPress_.valid = false;  // a third press begins anew
}
