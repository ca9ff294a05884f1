#include "ui/helppages.h"

#include "ui/screenlanguage.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

QPointer<THelpWindow> helpWindow;

/// A help page or a picture of one takes some kilobytes: what is larger is none of them.
constexpr std::size_t kHelpFileLimit = std::size_t(4) << 20;

/// The browser of the help pages: a page and its pictures are read through the one
/// opener of a file, with its bound, never by the toolkit directly (a FIFO put in their
/// folder would keep the window waiting).
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (!name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        std::string bytes;
        if (zub::readRegularFile(QFile::encodeName(name.toLocalFile()).toStdString(), kHelpFileLimit, bytes) !=
            zub::FileRead::Read)
            return {};
        const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (type == QTextDocument::HtmlResource)
            return QString::fromUtf8(data);
        return data;
    }
};

}  // namespace

std::string HelpPagePath(int context, const std::string& language)
{
    // The pages of the program language stand in the folder of its code; a page that
    // is not written in it is shown in English.
    const std::string english = AppDir + "help/";
    const std::string code = language.empty() ? ProgramLanguageCode() : language;
    std::vector<std::string> folders;
    if (!code.empty() && zub::toUpperAscii(code) != "UK")
        folders.push_back(english + zub::toUpperAscii(code) + "/");
    folders.push_back(english);
    const std::string name = context > 0 ? std::to_string(context) + ".html" : "index.html";
    std::error_code ec;
    for (const std::string& page : {name, std::string("index.html")})
        for (const std::string& folder : folders)
            if (std::filesystem::exists(folder + page, ec))
                return folder + page;
    return english + "index.html";
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmHelp"));
    // Open help never keeps the program running after its main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BtnBack = ToolBar->addAction(QString());
    BtnBack->setObjectName(QStringLiteral("BtnBack"));
    BtnBack->setShortcut(QKeySequence::Back);
    BtnForward = ToolBar->addAction(QString());
    BtnForward->setObjectName(QStringLiteral("BtnForward"));
    BtnForward->setShortcut(QKeySequence::Forward);
    BtnContents = ToolBar->addAction(QString());
    BtnContents->setObjectName(QStringLiteral("BtnContents"));
    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Links to other sites go to the system, where one can show them.
    Browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(Browser, 1);
    resize(640, 520);

    BtnBack->setEnabled(false);
    BtnForward->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, BtnBack, &QAction::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BtnForward, &QAction::setEnabled);
    connect(BtnBack, &QAction::triggered, Browser, &QTextBrowser::backward);
    connect(BtnForward, &QAction::triggered, Browser, &QTextBrowser::forward);
    connect(BtnContents, &QAction::triggered, this, [this] { ShowPage(HelpPagePath(0, language_)); });
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? text("Help", "Title") : title);
    });
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

QString THelpWindow::text(const char* section, const char* key) const
{
    if (language_.empty())
        return FromWin1252(LangText(section, key));
    // A language the program does not speak yet: its texts straight from its file.
    zub::IniFile file;
    file.load(zub::findFileNoCase(AppDir, language_ + ".plf"));
    return FromWin1252(LangTextToPlain(file.readString(section, key, LangText(section, key))));
}

void THelpWindow::SetLanguage(const std::string& code)
{
    const std::string language = zub::toUpperAscii(code);
    if (language == language_)
        return;
    language_ = language;
    setWindowTitle(QString());
    applyTexts();
}

void THelpWindow::applyTexts()
{
    BtnBack->setText(text("Help", "Back"));
    BtnForward->setText(text("Help", "Forward"));
    BtnContents->setText(text("Menu", "Content"));
    if (windowTitle().isEmpty())
        setWindowTitle(text("Help", "Title"));
}

void THelpWindow::ShowPage(const std::string& path)
{
    Browser->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
}

THelpWindow* HelpWindow()
{
    return helpWindow;
}

bool ShowHelpContext(int context, const std::string& code)
{
    const std::string path = HelpPagePath(context, code);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        ShowFixedMessage(LangFormat("Help", "PageMissing", {path}), TMsgDlgType::mtError);
        return false;
    }
    // A window beside a modal dialog takes input only as the dialog's own.
    QWidget* owner = QApplication::activeModalWidget();
    if (!helpWindow)
        helpWindow = new THelpWindow(owner);
    else if (helpWindow->parentWidget() != owner)
        helpWindow->setParent(owner, Qt::Window);
    helpWindow->SetLanguage(code);
    helpWindow->ShowPage(path);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    return true;
}

namespace {

/// F1 in `window` runs `show`.
QAction* helpKey(QWidget* window, std::function<void()> show)
{
    auto* help = new QAction(window);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(help, &QAction::triggered, window, std::move(show));
    window->addAction(help);
    return help;
}

}  // namespace

QAction* InstallHelpKey(QWidget* window, std::function<int()> context)
{
    return helpKey(window, [context] { ShowHelpContext(context()); });
}

QAction* InstallHelpKey(QWidget* window, int context)
{
    return InstallHelpKey(window, [context] { return context; });
}

QAction* InstallHelpKey(QWidget* window, int context, std::function<std::string()> language)
{
    return helpKey(window, [context, language] { ShowHelpContext(context, language()); });
}
