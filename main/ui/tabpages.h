// Pages of a tab widget (and tabs of a bare tab bar) shown and hidden by what the
// window decides.
#pragma once

class QTabBar;
class QTabWidget;

/// Shows or hides tab `index` of `tabs`, and only when that changes it. Told the state
/// it has already, Qt's tab bar forgets the layout it still owes after a tab's text
/// changed while the window was hidden (a switch of the screen language), and the tab
/// keeps the width of its old text, its new one cut at both ends.
void ShowTab(QTabWidget* tabs, int index, bool shown);
void ShowTab(QTabBar* tabs, int index, bool shown);
