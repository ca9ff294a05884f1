// The help: one short HTML page per help context in the program directory's "help"
// folder, shown in the program's own help window, so help works on every machine,
// with or without a browser.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QAction;
class QTextBrowser;
class QToolBar;

/// The help contexts: one page for each window, for interface mode and for what the
/// program does not do.
namespace HelpContext {
inline constexpr int Contents = 0;
inline constexpr int Welcome = 99;
inline constexpr int GettingStarted = 2010;
inline constexpr int MainWindow = 2100;
inline constexpr int ProjectManager = 2110;  //!< also the working directory
inline constexpr int Language = 2200;
inline constexpr int Configuration = 2300;
inline constexpr int InputForm = 2401;
inline constexpr int InputGeneral = 2402;
inline constexpr int InputMembers = 2403;
inline constexpr int InputConnection = 2404;
inline constexpr int InputComponents = 2405;
inline constexpr int InputLoading = 2406;
inline constexpr int Results = 2500;  //!< results window, note printing, summary sheet
inline constexpr int Protocol = 2510; //!< protocol and check windows
inline constexpr int Curves = 2600;
inline constexpr int Drawing = 2700;
inline constexpr int InterfaceMode = 2800;
inline constexpr int Limits = 2900;
}  // namespace HelpContext

/// The page of help context `context` (0: the contents), or the contents page when the
/// context has no page of its own, in the language of `code` (empty: the program
/// language) where it has one, else in English.
std::string HelpPagePath(int context, const std::string& code = {});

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
    /// The language of the window's own texts and of its contents page: `code`, or the
    /// program language when empty (a dialog that asks for the program language shows
    /// help in the language chosen there before the program speaks it).
    void SetLanguage(const std::string& code);

private:
    void applyTexts();
    QString text(const char* section, const char* key) const;

    std::string language_;
};

/// Shows the page of help context `context` in the help window, which is made on first
/// use and stays usable beside a modal dialog that asked for it; in the language of
/// `code`, the program language when empty. False, with a message, when the page is
/// missing.
bool ShowHelpContext(int context, const std::string& code = {});
/// The help window while it is open (null otherwise).
THelpWindow* HelpWindow();

/// F1 in `window` shows the page of the context that `context` gives at the moment of
/// the key. Returns the action, which a window's Help command can trigger too.
QAction* InstallHelpKey(QWidget* window, std::function<int()> context);
/// The same in the language that `language` gives at the moment of the key.
QAction* InstallHelpKey(QWidget* window, int context, std::function<std::string()> language);
QAction* InstallHelpKey(QWidget* window, int context);
