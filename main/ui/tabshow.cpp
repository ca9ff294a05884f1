#include "tabshow.h"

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
    if (tabs)
        ShowTab(tabs, tabs->indexOf(page), visible);
}
