/*
 * Sets a tab's visibility, through the tab widget or a bare bar, only when it differs, skipping
 * indexes the tabs lack.
 */
#include "tabpages.h"

#include <QTabBar>
#include <QTabWidget>

void ShowTab(QTabWidget* tabs, int index, bool shown)
{
    if (index >= 0 && index < tabs->count() && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

void ShowTab(QTabBar* tabs, int index, bool shown)
{
    if (index >= 0 && index < tabs->count() && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}
