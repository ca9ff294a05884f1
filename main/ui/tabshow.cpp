/*
 * Sets tab visibility only when it differs, and steers page-changing keys past hidden or disabled
 * tabs. One filter, owned by the tab widget, watches both the widget and its bar and makes
 * NextShownTab's answer the current page; every key it handles is consumed.
 */
#include "tabshow.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

void ShowTab(QTabBar* bar, int index, bool visible)
{
    if (!bar || index < 0 || index >= bar->count())
        return;
    // Told again what it is already, the bar would drop the layout it still owes.
    if (bar->isTabVisible(index) != visible)
        bar->setTabVisible(index, visible);
}

void ShowTab(QTabWidget* tabs, int index, bool visible)
{
    // The tab widget's own call, which also hides the page and lays itself out.
    if (tabs && index >= 0 && index < tabs->count() && tabs->isTabVisible(index) != visible)
        tabs->setTabVisible(index, visible);
}

void ShowTab(QTabWidget* tabs, QWidget* page, bool visible)
{
    // indexOf gives -1 for a page the widget does not hold, which the index check then ignores.
    if (tabs)
        ShowTab(tabs, tabs->indexOf(page), visible);
}

namespace {

/// The next tab from `from` in direction `step` that is shown and enabled, going round
/// at the ends when `wrap`; -1 where there is none.
int NextShownTab(const QTabBar* bar, int from, int step, bool wrap)
{
    const int n = bar->count();
    int i = from;
    // At most n steps, so a bar with no shown, enabled tab ends at -1; with wrap the last step
    // comes back to `from` itself.
    for (int pass = 0; pass < n; ++pass) {
        i += step;
        if (i < 0 || i >= n) {
            if (!wrap)
                return -1;
            // Example: n=4, from=3, step +1 gives 4, wrapped to 0; from=-1 or from=count makes the
            // first step land on the first or last tab.
            i = (i + n) % n;
        }
        if (bar->isTabVisible(i) && bar->isTabEnabled(i))
            return i;
    }
    return -1;
}

class TShownTabKeys : public QObject {
public:
    explicit TShownTabKeys(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QTabBar* bar = tabs_->tabBar();
        // Keypad arrows carry KeypadModifier, dropped here so that they count as plain arrows.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        int target = -2;  // -2: not a key of ours
        if (watched == bar && mods == Qt::NoModifier) {
            // Tabs along the top or bottom step with Left/Right, tabs down a side with Up/Down.
            const bool across = tabs_->tabPosition() == QTabWidget::North ||
                                tabs_->tabPosition() == QTabWidget::South;
            const int back = across ? Qt::Key_Left : Qt::Key_Up;
            const int on = across ? Qt::Key_Right : Qt::Key_Down;
            if (key->key() == back || key->key() == on)
                target = NextShownTab(bar, bar->currentIndex(), key->key() == on ? 1 : -1, false);
            else if (key->key() == Qt::Key_Home)
                target = NextShownTab(bar, -1, 1, false);
            else if (key->key() == Qt::Key_End)
                target = NextShownTab(bar, bar->count(), -1, false);
        } else if (mods & Qt::ControlModifier) {
            // Ctrl+Shift+Tab may come as Key_Backtab, with or without Shift.
            const bool back = (mods & Qt::ShiftModifier) || key->key() == Qt::Key_Backtab;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                target = NextShownTab(bar, bar->currentIndex(), back ? -1 : 1, true);
            else if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)
                target = NextShownTab(bar, bar->currentIndex(), key->key() == Qt::Key_PageDown ? 1 : -1, true);
        }
        if (target == -2)
            return false;
        if (target >= 0)
            tabs_->setCurrentIndex(target);
        // Consumed even at -1 (no shown tab that way), so the bar does not step onto a hidden one.
        return true;
    }

private:
    QTabWidget* tabs_;
};

}  // namespace

void KeysOnShownTabs(QTabWidget* tabs)
{
    if (!tabs)
        return;
    auto* keys = new TShownTabKeys(tabs);
    tabs->installEventFilter(keys);
    tabs->tabBar()->installEventFilter(keys);
}
