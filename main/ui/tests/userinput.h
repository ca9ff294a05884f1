// A window driven as its user drives it: only controls that are shown and enabled, by
// key and mouse events. A step at a control the user cannot reach (hidden, disabled,
// read-only, on a page that is not in front) fails the test instead of going through,
// so a test cannot pass by setting a value no user can set.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// The window system's own entry for a turn of the mouse wheel (exported by QtGui; its
// header is not installed): the event then takes the road a real wheel takes, with the
// focus rules and the hand-over to the parents that Qt applies to it.
class QWindowSystemInterface {
public:
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta,
                                 Qt::KeyboardModifiers mods, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace userinput {

inline QString Name(const QWidget* w)
{
    if (!w)
        return "(no control)";
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

/// True where the user can reach `w`: it and all its parents are shown, it is enabled.
/// Fails the test with the control's name where not.
inline bool Reachable(QWidget* w)
{
    QApplication::processEvents();
    if (!w) {
        ADD_FAILURE() << "the control does not exist";
        return false;
    }
    if (!w->isVisible()) {
        ADD_FAILURE() << Name(w).toStdString() << " is not visible to the user";
        return false;
    }
    if (!w->isEnabled()) {
        ADD_FAILURE() << Name(w).toStdString() << " is disabled";
        return false;
    }
    return true;
}

/// Where the point `at` of `w` lies for the window system: its window and the point in
/// that window's and in global coordinates. No window (the test fails) where `w` is not
/// on the screen.
struct ScreenPoint {
    QWindow* window = nullptr;
    QPointF local, global;
};
inline ScreenPoint OnScreen(QWidget* w, QPoint at)
{
    ScreenPoint p;
    p.window = w->window()->windowHandle();
    if (!p.window) {
        ADD_FAILURE() << Name(w).toStdString() << " has no window on the screen";
        return p;
    }
    p.global = w->mapToGlobal(QPointF(at));
    p.local = p.window->mapFromGlobal(p.global);
    return p;
}

/// Turns the mouse wheel by `notches` (positive: away from the user, up a list) with the
/// pointer over `w` at `at` (its middle when not given). The control keeps or lacks the
/// focus as it had it: a wheel reaches what lies under the pointer.
inline bool Wheel(QWidget* w, int notches, QPoint at = QPoint(-1, -1))
{
    if (!Reachable(w))
        return false;
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    const ScreenPoint p = OnScreen(w, at);
    if (!p.window)
        return false;
    QWindowSystemInterface::handleWheelEvent(p.window, p.local, p.global, QPoint(), QPoint(0, 120 * notches),
                                             Qt::NoModifier, Qt::NoScrollPhase,
                                             Qt::MouseEventNotSynthesized);
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
}

/// A double click with the pointer at `at` of `w`, through the window system as the
/// user's: each press falls on what lies under the pointer when it comes, and the window
/// system tells the double click by the time and place of the two presses. `between`
/// runs after the first click (a wheel brushed by the finger, say).
inline bool DoubleClick(QWidget* w, QPoint at, const std::function<void()>& between = {})
{
    if (!Reachable(w))
        return false;
    const ScreenPoint p = OnScreen(w, at);
    if (!p.window)
        return false;
    int& time = QTest::lastMouseTimestamp;
    const int interval = QApplication::doubleClickInterval();
    time += interval + 1;  // no double click with a click before
    const auto click = [&] {
        qt_handleMouseEvent(p.window, p.local, p.global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, ++time);
        qt_handleMouseEvent(p.window, p.local, p.global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, ++time);
        QApplication::processEvents();
    };
    click();
    if (between)
        between();
    click();
    time += interval + 1;  // nor with the next one
    return true;
}

/// Types `text` into `edit`: a click into it, the old text selected and deleted, the
/// keys, then Tab to leave it (as a user moves on to the next control).
inline bool Type(QLineEdit* edit, const QString& text, bool leaveWithTab = true)
{
    if (!Reachable(edit))
        return false;
    if (edit->isReadOnly()) {
        ADD_FAILURE() << Name(edit).toStdString() << " is read-only";
        return false;
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (leaveWithTab)
        QTest::keyClick(edit, Qt::Key_Tab);
    else
        QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

/// A mouse click in the middle of a button, or of the box and text of a check box or
/// radio button (which take no click beside their text, however wide they are laid out).
inline bool Click(QAbstractButton* button)
{
    if (!Reachable(button))
        return false;
    QPoint at = button->rect().center();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        at = button->style()
                 ->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect,
                                  &option, button)
                 .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return true;
}

/// The index of the entry `text` of a list a user can reach, or -1 (the test failed).
inline int ReachableEntry(QComboBox* box, const QString& text)
{
    if (!Reachable(box))
        return -1;
    const int wanted = box->findText(text);
    if (wanted < 0)
        ADD_FAILURE() << Name(box).toStdString() << " has no entry \"" << text.toStdString()
                      << "\"";
    return wanted;
}

/// Picks the entry `text` of a list as a user does with the keyboard: focus, Home, then
/// the Down key until the entry stands in the list (each key is a user's choice and
/// emits what a choice emits).
inline bool Choose(QComboBox* box, const QString& text)
{
    const int wanted = ReachableEntry(box, text);
    if (wanted < 0)
        return false;
    box->setFocus(Qt::TabFocusReason);
    if (box->currentIndex() != wanted) {
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentIndex() < wanted; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    QApplication::processEvents();
    if (box->currentIndex() != wanted) {
        ADD_FAILURE() << Name(box).toStdString() << " did not move to \"" << text.toStdString()
                      << "\"";
        return false;
    }
    return true;
}

/// Picks the entry `text` with the mouse: the list opened, the entry clicked.
inline bool ChooseWithMouse(QComboBox* box, const QString& text)
{
    const int wanted = ReachableEntry(box, text);
    if (wanted < 0)
        return false;
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
    QAbstractItemView* view = box->view();
    if (!view || !view->isVisible()) {
        ADD_FAILURE() << Name(box).toStdString() << " did not open its list";
        return false;
    }
    const QModelIndex index = view->model()->index(wanted, box->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    // The pointer moves onto the entry, and the click comes after the time in which the
    // opened list takes a release for the end of the click that opened it.
    QTest::mouseMove(view->viewport(), cell.center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    if (box->currentIndex() != wanted) {
        ADD_FAILURE() << Name(box).toStdString() << " did not take \"" << text.toStdString()
                      << "\"";
        return false;
    }
    return true;
}

/// Brings page `page` of a tab widget to the front by a click on its tab.
inline bool ChooseTab(QTabWidget* tabs, QWidget* page)
{
    if (!Reachable(tabs))
        return false;
    const int index = tabs->indexOf(page);
    QTabBar* bar = tabs->tabBar();
    if (index < 0 || !bar->isTabVisible(index) || !bar->isTabEnabled(index)) {
        ADD_FAILURE() << "the tab of " << Name(page).toStdString() << " cannot be clicked";
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QApplication::processEvents();
    if (tabs->currentIndex() != index) {
        ADD_FAILURE() << "the tab of " << Name(page).toStdString() << " did not come to the front";
        return false;
    }
    return true;
}

/// Brings tab `index` of a bare tab bar to the front by a click on it.
inline bool ChooseTab(QTabBar* bar, int index)
{
    if (!Reachable(bar))
        return false;
    if (index < 0 || index >= bar->count() || !bar->isTabVisible(index) || !bar->isTabEnabled(index)) {
        ADD_FAILURE() << "tab " << index << " of " << Name(bar).toStdString() << " cannot be clicked";
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QApplication::processEvents();
    if (bar->currentIndex() != index) {
        ADD_FAILURE() << "tab " << index << " of " << Name(bar).toStdString() << " did not come to the front";
        return false;
    }
    return true;
}

/// Brings a spin box to `value` as a user does with its arrow keys, one step a key.
inline bool StepTo(QSpinBox* box, int value)
{
    if (!Reachable(box))
        return false;
    if (box->isReadOnly()) {
        ADD_FAILURE() << Name(box).toStdString() << " is read-only";
        return false;
    }
    box->setFocus(Qt::TabFocusReason);
    for (int i = 0; i <= box->maximum() - box->minimum() && box->value() != value; ++i)
        QTest::keyClick(box, box->value() < value ? Qt::Key_Up : Qt::Key_Down);
    QApplication::processEvents();
    if (box->value() != value) {
        ADD_FAILURE() << Name(box).toStdString() << " did not step to " << value;
        return false;
    }
    return true;
}

/// Types `text` into a spin box as a user does: Tab into it (its text selected), the
/// keys, then Tab out of it.
inline bool TypeInto(QSpinBox* box, const QString& text)
{
    if (!Reachable(box))
        return false;
    if (box->isReadOnly()) {
        ADD_FAILURE() << Name(box).toStdString() << " is read-only";
        return false;
    }
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
}

/// Types `text` into a cell of a grid: the grid scrolled to the cell as the user scrolls
/// it, a click on the cell, F2 to edit it, the old text selected and replaced, Return
/// to keep it.
inline bool TypeInCell(QTableWidget* grid, int row, int column, const QString& text)
{
    if (!Reachable(grid))
        return false;
    QTableWidgetItem* item = grid->item(row, column);
    if (item && !(item->flags() & Qt::ItemIsEditable)) {
        ADD_FAILURE() << Name(grid).toStdString() << " cell (" << row << ", " << column
                      << ") is read-only";
        return false;
    }
    grid->scrollTo(grid->model()->index(row, column));
    QApplication::processEvents();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    if (!grid->viewport()->rect().intersects(cell)) {
        ADD_FAILURE() << Name(grid).toStdString() << " cell (" << row << ", " << column
                      << ") is not in view";
        return false;
    }
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    const auto noEditor = [&] { return !editor || editor == grid || editor == grid->viewport(); };
    if (noEditor()) {
        // The cell was current already: a double click opens it, as it does for the user.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        editor = QApplication::focusWidget();
    }
    if (noEditor()) {
        ADD_FAILURE() << Name(grid).toStdString() << " cell (" << row << ", " << column
                      << ") opened no editor (the focus is on " << Name(editor).toStdString()
                      << ", the cell at " << cell.y() << ".." << cell.bottom() << " of "
                      << grid->viewport()->height() << ")";
        return false;
    }
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

/// A click (or a double click) on an entry of a tree, as the user points at it: the
/// entry must stand in an open branch; it is scrolled into view first.
inline bool ClickItem(QTreeWidget* tree, QTreeWidgetItem* item, bool doubleClick = false)
{
    if (!Reachable(tree))
        return false;
    if (!item || item->treeWidget() != tree) {
        ADD_FAILURE() << Name(tree).toStdString() << " has no such entry";
        return false;
    }
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        if (!p->isExpanded()) {
            ADD_FAILURE() << "\"" << item->text(0).toStdString() << "\" of "
                          << Name(tree).toStdString() << " is in a closed branch";
            return false;
        }
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    if (doubleClick)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return true;
}

/// Chooses `item` of `menu` in a window's menu bar with the mouse: a click on the
/// menu's title, then on the item, each of which must be shown and enabled.
inline bool ChooseMenu(QMenuBar* bar, QMenu* menu, QAction* item)
{
    if (!Reachable(bar))
        return false;
    QAction* title = menu->menuAction();
    if (!title->isVisible() || !title->isEnabled()) {
        ADD_FAILURE() << "the menu " << Name(menu).toStdString() << " cannot be opened";
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QApplication::processEvents();
    if (!menu->isVisible()) {
        ADD_FAILURE() << "the menu " << Name(menu).toStdString() << " did not open";
        return false;
    }
    if (!item->isVisible() || !item->isEnabled() || !menu->actions().contains(item)) {
        ADD_FAILURE() << "the item " << item->objectName().toStdString() << " of "
                      << Name(menu).toStdString() << " cannot be chosen";
        menu->close();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    return true;
}

/// A mouse click on the tool bar's button of `action`.
inline bool ClickTool(QToolBar* bar, QAction* action)
{
    auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(action));
    if (!button) {
        ADD_FAILURE() << "the tool bar has no button for " << action->objectName().toStdString();
        return false;
    }
    return Click(button);
}

/// Runs `answer` on the modal dialog of type D once it is the one in front: waited for,
/// since the click that opens it lets pending events run first. A dialog that does not
/// show within about ten seconds fails the test.
template <class D>
void WhenInFront(std::function<void(D&)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, tries] {
        if (auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        } else if (++*tries > 2000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the dialog did not show";
        }
    });
    timer->start();
}

}  // namespace userinput
