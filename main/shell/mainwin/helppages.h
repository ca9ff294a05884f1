// The help: one short HTML page per help context in the program directory's "help"
// folder, shown in the program's own help window, so help works on every machine,
// with or without a browser.
#pragma once

#include <QWidget>

#include <string>

class QAction;
class QTextBrowser;
class QToolBar;

/// The page of help context `context` (0: the contents), or the contents page when the
/// context has no page of its own.
std::string HelpPagePath(int context);

/// The help window: the pages with their links, back and forward through the pages
/// read, and the contents page one click away.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    QToolBar* ToolBar = nullptr;
    QAction* BtnBack = nullptr;
    QAction* BtnForward = nullptr;
    QAction* BtnContents = nullptr;
    QTextBrowser* Browser = nullptr;

    /// Shows the page file `path`.
    void ShowPage(const std::string& path);

private:
    void applyTexts();
};

/// Shows the page of help context `context` in the help window, which is made on first
/// use and stays usable beside a modal dialog that asked for it. False, with a message,
/// when the page is missing.
bool ShowHelpContext(int context);
/// The help window while it is open (null otherwise).
THelpWindow* HelpWindow();
