// A grid of the window kit that the keyboard walks through like any other control.
#pragma once

#include <QTableWidget>

#include <optional>

/// A table whose Tab key goes from one editable cell to the next in reading order
/// (row by row) and, after the last one, on to the next control of the window;
/// Shift+Tab goes back and leaves before the first editable cell. Entered by Tab the
/// first editable cell is current, entered by Shift+Tab the last one, so that a user
/// who only walks through never lands on a caption cell. The arrows move as in any
/// table. A grid that stands in a scrolled page brings the cell it walks to into view.
/// A double click opens the cell that its first click pressed, also where the grid moved
/// on the screen in between (the page scrolled under the pointer).
class TTabGrid : public QTableWidget {
public:
    TTabGrid(int rows, int columns, QWidget* parent = nullptr);

    /// The editable cell `step` cells (+1 or -1) on from `from` in reading order; an
    /// invalid index where there is none. An invalid `from` stands before the first
    /// cell (step +1) or after the last one (step -1).
    QModelIndex EditableNeighbour(const QModelIndex& from, int step) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The press that may begin a double click: its time, and where on the screen and in
    /// the cells it fell (the two tell where the cells stood on the screen then).
    struct TFirstPress {
        bool valid = false;
        quint64 time = 0;
        Qt::MouseButton button = Qt::NoButton;
        QPointF global, local;
    };
    /// `event` is the second press (or the double click) of a double click whose first
    /// press is `firstPress_`.
    bool secondOfDoubleClick(const QMouseEvent* event) const;
    /// `event`, or where the cells moved on the screen since the first press of its
    /// double click, the same event put where that press fell in the cells (made in
    /// `moved`).
    QMouseEvent* atFirstPress(QMouseEvent* event, std::optional<QMouseEvent>& moved) const;

    TFirstPress firstPress_;
};
