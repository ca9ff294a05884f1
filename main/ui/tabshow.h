// Tabs shown and hidden in one way for every window.
//
// Qt's tab bar forgets a pending re-layout when it is told to show a tab that is shown
// already (or to hide a hidden one): a tab made visible while its window was hidden
// then stays without room, and the page cannot be reached although the bar holds it
// as visible. So a tab's visibility is only ever set when it changes.
#pragma once

class QTabBar;
class QTabWidget;
class QWidget;

/// Shows or hides tab `index` of `bar` (nothing for an index the bar does not have).
void ShowTab(QTabBar* bar, int index, bool visible);
void ShowTab(QTabWidget* tabs, int index, bool visible);
/// The tab of `page` (nothing when `tabs` does not hold it).
void ShowTab(QTabWidget* tabs, QWidget* page, bool visible);

/// Makes the keys that change the page of `tabs` step over hidden tabs: the arrows,
/// Home and End on its tab bar, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp
/// anywhere in it. Qt of this version steps onto a hidden tab, putting a page in front
/// whose tab is out of sight and that nobody filled.
void KeysOnShownTabs(QTabWidget* tabs);
