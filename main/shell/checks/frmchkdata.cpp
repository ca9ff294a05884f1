/*
 * Builds and runs the check window: a tool bar with print, page view, four exclusive output levels
 * and the stop and ignore-errors buttons, the report above a splitter, and the notes with Cancel
 * and Ignore below it. Prepare lays the window out from a TCheckWindowPlan before exec. showEvent
 * then fixes the level, restores the placement and loads the report, and each level change reloads
 * it while the window is visible. loadReport converts the report file into Report and shows a copy
 * the window owns; done saves the placement on every way out. FrmChkData hands out the one shared
 * instance.
 */
#include "frmchkdata.h"

#include "ui/helppages.h"
#include "model/checkreport.h"
#include "calcio/print/frmprintctrl.h"
#include "ui/globals.h"
#include "calcio/print/loadreport.h"
#include "model/mylib.h"
#include "calcio/rtfconvert.h"
#include "ui/screenlanguage.h"
#include "ui/toolicons.h"
#include "model/userpaths.h"
#include "ui/winplace.h"
#include "model/wintext.h"

#include "common/files.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Reads a key of the screen language file and converts it with FromWin1252 into a QString.
QString screenText(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}

/// Twips to the pixels of this screen.
int TwipsToPixels(int twips, const QWidget& w)
{
    // 1440 twips make an inch, so twips times dots per inch over 1440 give pixels: 9000 twips at
    // 96 dpi give 600. The result is truncated, not rounded.
    return static_cast<int>(twips * w.logicalDpiX() / 1440.0);
}

}  // namespace

TFrmChkData::TFrmChkData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmChkData"));
    InstallHelpKey(this, HelpContext::Protocol);
    resize(760, 560);
    setSizeGripEnabled(true);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Print1 = ToolBar1->addAction(DrawnToolIcon(TToolIcon::Print), QString());
    Print1->setObjectName(QStringLiteral("Print1"));
    PreView1 = ToolBar1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    PreView1->setObjectName(QStringLiteral("PreView1"));
    // Checkable, because applyView reads its checked state to choose between page and window
    // width.
    PreView1->setCheckable(true);
    ToolBar1->addSeparator();
    // Exclusive, so checking one level in SetOutputLevel or showEvent unchecks the other three.
    auto* levels = new QActionGroup(this);
    levels->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        QAction* a = ToolBar1->addAction(QString::number(i + 1));
        a->setObjectName(QStringLiteral("OutputLevel%1").arg(i + 1));
        a->setCheckable(true);
        levels->addAction(a);
        // i is captured by value, so the third action sets level 3.
        connect(a, &QAction::triggered, this, [this, i] { SetOutputLevel(i + 1); });
        // Qt::Key_1 to Qt::Key_4 are consecutive codes, so this gives Ctrl+1 to Ctrl+4.
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        // Filled before applyTexts and SetOutputLevel index it with level - 1.
        OutputLevel[static_cast<size_t>(i)] = a;
    }
    Print1->setShortcut(QKeySequence(QKeySequence::Print));
    ToolBar1->addSeparator();
    BtnClose = new QPushButton(ToolBar1);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnIgnoreDev = new QPushButton(ToolBar1);
    BtnIgnoreDev->setObjectName(QStringLiteral("BtnIgnoreDev"));
    // A tool bar shows its widgets through their actions.
    closeAction_ = ToolBar1->addWidget(BtnClose);
    ignoreDevAction_ = ToolBar1->addWidget(BtnIgnoreDev);
    // Hidden until Prepare shows it for a plan that allows going on despite errors.
    ignoreDevAction_->setVisible(false);

    TX = new QTextEdit(this);
    TX->setObjectName(QStringLiteral("TX"));
    TX->setReadOnly(true);
    TX->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    PanBottom = new QWidget(this);
    PanBottom->setObjectName(QStringLiteral("PanBottom"));
    RichEditInfo = new QTextEdit(PanBottom);
    RichEditInfo->setObjectName(QStringLiteral("RichEditInfo"));
    RichEditInfo->setReadOnly(true);
    RichEditInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The notes take no focus, so Tab passes them by; the palette below gives them the button
    // face.
    RichEditInfo->setFocusPolicy(Qt::NoFocus);
    QPalette face = RichEditInfo->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    RichEditInfo->setPalette(face);
    Panel1 = new QWidget(PanBottom);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BtnCancel = new QPushButton(Panel1);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnIgnore = new QPushButton(Panel1);
    BtnIgnore->setObjectName(QStringLiteral("BtnIgnore"));
    auto* panelButtons = new QVBoxLayout(Panel1);
    panelButtons->setContentsMargins(0, 0, 0, 0);
    panelButtons->addWidget(BtnIgnore);
    panelButtons->addWidget(BtnCancel);
    panelButtons->addStretch();
    auto* bottom = new QHBoxLayout(PanBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(RichEditInfo, 1);
    bottom->addWidget(Panel1);

    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->addWidget(TX);
    Splitter->addWidget(PanBottom);
    // The report takes any extra height, the bottom panel keeps its own, and neither side can be
    // dragged shut.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    Splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(Splitter, 1);

    // Every button ends in done, so each also saves the placement; the code given to done is what
    // exec returns to the caller.
    connect(BtnClose, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(BtnIgnoreDev, &QPushButton::clicked, this, [this] { done(mrIgnore); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BtnIgnore, &QPushButton::clicked, this, [this] { done(mrIgnore); });
    connect(Print1, &QAction::triggered, this, &TFrmChkData::Print1Execute);
    connect(PreView1, &QAction::triggered, this, &TFrmChkData::PreView1Execute);

    // Every command of the tool bar is a Tab stop, in screen order: the tool bar, the
    // report, the buttons under it.
    QWidget* previous = nullptr;
    for (QAction* a : ToolBar1->actions()) {
        QWidget* button = ToolBar1->widgetForAction(a);
        if (!button || a->isSeparator())
            continue;
        // TabFocus lets a tool button be reached by Tab while a click does not move the focus to
        // it.
        button->setFocusPolicy(Qt::TabFocus);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    // previous ends on the last tool bar widget, so the chain runs on from there into the report
    // and then to Ignore and Cancel.
    setTabOrder(previous, TX);
    setTabOrder(TX, BtnIgnore);
    setTabOrder(BtnIgnore, BtnCancel);

    // The placement is kept under Desktop and FrmChkData; its settings file is named anew at each
    // show and close.
    WinPlace = new TWinPlace(this, "Desktop", "FrmChkData");
    // A change of screen language calls applyTexts again; the call below fills the texts at once.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

TFrmChkData::~TFrmChkData() = default;

void TFrmChkData::applyTexts()
{
    title_ = QStringLiteral("Zub ") + screenText("CheckData", "Title");
    setWindowTitle(title_);
    for (int i = 0; i < 4; ++i) {
        const std::string key = "Level" + std::to_string(i + 1);
        // These texts end the window title after " - "; level 3 uses key Level3.
        levelTexts_[static_cast<size_t>(i)] = screenText("CheckData", key.c_str());
        QAction* a = OutputLevel[static_cast<size_t>(i)];
        a->setToolTip(FromWin1252(LangTextToPlain(ScreenValue("CheckData", key))));
        a->setStatusTip(a->toolTip());
    }
    // A tool bar drops the letter from an action's text: the icon text keeps it, and
    // the button's letter clicks it.
    Print1->setText(screenText("Menu", "Print"));
    Print1->setIconText(Print1->text());
    Print1->setToolTip(FromWin1252(LangTextToPlain(ScreenValue("Menu", "Print"))));
    // The button lays the text out as on the printed page, as the results window's
    // does, and is named so: it opens no preview.
    PreView1->setText(screenText("Results", "PreviewHint"));
    PreView1->setIconText(PreView1->text());
    PreView1->setToolTip(FromWin1252(LangTextToPlain(ScreenValue("Results", "PreviewHint"))));
    BtnClose->setText(screenText("Button", "Close"));
    BtnIgnore->setText(screenText("Button", "Ignore"));
    BtnCancel->setText(screenText("Button", "Cancel"));
    BtnIgnoreDev->setText(screenText("CheckData", "IgnoreErrors"));
    // Only a shown window with a chosen level names it; level_ is -1 before the first show, and
    // level_ - 1 would then be outside the array.
    if (isVisible() && level_ >= 1)
        setWindowTitle(title_ + QStringLiteral(" - ") + levelTexts_[static_cast<size_t>(level_ - 1)]);
}

void TFrmChkData::Prepare(const TCheckWindowPlan& plan)
{
    // -1 when nothing was found; showEvent turns that into 3.
    level_ = plan.OutputLevel;
    closeAction_->setVisible(plan.CloseButton);
    ignoreDevAction_->setVisible(plan.IgnoreErrorsButton);
    PanBottom->setVisible(plan.BottomPanel);
    // The notes get 100 pixels and the report the rest, but at least 100: a window 560 high gives
    // 460 and 100.
    Splitter->setSizes({std::max(height() - 100, 100), 100});
    // The resize cursor shows only while the panel the handle moves is shown.
    Splitter->handle(1)->setCursor(plan.BottomPanel ? Qt::SizeVerCursor : Qt::ArrowCursor);
    // Cleared on every call, so a plan without the panel keeps no notes from an earlier check.
    RichEditInfo->clear();
    if (plan.BottomPanel) {
        // The notes stand as the language file gives them, one paragraph each.
        for (const char* key : {"Info1", "Info2", "Info3"})
            RichEditInfo->append(FromWin1252(ScreenValue("CheckData", key)));
        // Indents the first line of each paragraph of the notes by 5.
        QTextCursor all(RichEditInfo->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat indent;
        indent.setTextIndent(5);
        all.mergeBlockFormat(indent);
    }
}

void TFrmChkData::showEvent(QShowEvent* event)
{
    // Again here, so that the title can name the level this check shows.
    applyTexts();
    // A check that found nothing shows at level 3.
    if (level_ <= 0)
        level_ = 3;
    // The clamp keeps a stored level outside 1..4 inside the array.
    OutputLevel[static_cast<size_t>(std::clamp(level_, 1, 4) - 1)]->setChecked(true);
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    QDialog::showEvent(event);
    // Comes after the level is made 1..4 above, since loadReport indexes levelTexts_ with level_ -
    // 1.
    loadReport();
    // Ignore takes the focus when the bottom panel shows, the report otherwise.
    if (PanBottom->isVisible())
        BtnIgnore->setFocus();
    else
        TX->setFocus();
}

void TFrmChkData::SetOutputLevel(int level)
{
    level_ = std::clamp(level, 1, 4);
    OutputLevel[static_cast<size_t>(level_ - 1)]->setChecked(true);
    // Before the window shows, only the level is kept; showEvent loads the report at it.
    if (isVisible())
        loadReport();
}

void TFrmChkData::loadReport()
{
    setWindowTitle(title_ + QStringLiteral(" - ") + levelTexts_[static_cast<size_t>(level_ - 1)]);
    // An empty Folder falls back to WorkDir, the same rule Print1Execute uses, so both read the
    // same file.
    const std::string folder = Folder.empty() ? WorkDir : Folder;
    // On screen the report's headings are numbered from 1, as the results window's
    // note is, whatever a print before chose.
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    // On failure the editor is emptied, and the earlier copy stays in shown_ until the next
    // successful load deletes it.
    if (LoadReportIntoTextControl(Report, folder, CheckReportFileName, level_, Framing)) {
        // The window owns the copy it shows; the one shown before goes.
        QTextDocument* shown = Report.Body().clone(this);
        TX->setDocument(shown);
        delete shown_;
        shown_ = shown;
    } else {
        TX->clear();
    }
    // Outside development and research mode, calcnote1.rtf is deleted after every load; both modes
    // keep it.
    if (!DevelopmentMode && !ResearchMode)
        zub::removeFileNoCase(folder, "calcnote1.rtf");
    // Sets the wrap mode for the document TX now holds, following the page-view button.
    applyView();
    TX->setFocus();
}

void TFrmChkData::Print1Execute()
{
    // Prints from the report file, not from TX. A level of -1 is clamped to 1.
    TFrmPrintCtrl print(this);
    print.Folder = Folder.empty() ? WorkDir : Folder;
    print.FileName = CheckReportFileName;
    print.Framing = Framing;
    print.OutputLevel = std::clamp(level_, 1, 4);
    // The sections give the dialog the check report's texts and levels, and its title does not
    // name the level.
    print.ReportSection = "CheckData";
    print.ReportKey = "CheckData";
    print.LevelSection = "CheckData";
    print.TitleNamesLevel = false;
    print.exec();
}

void TFrmChkData::PreView1Execute()
{
    applyView();  // the action has toggled its checked state
    TX->setFocus();
}

void TFrmChkData::applyView()
{
    // Page view: the text laid out as wide as on the printed page; normal view: as wide
    // as the window.
    if (PreView1->isChecked()) {
        TX->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // The width is the page width less both margins, in twips: 11906 - 1134 - 1134 = 9638
        // twips gives 642 pixels at 96 dpi.
        TX->setLineWrapColumnOrWidth(
            TwipsToPixels(Report.PageWidth - Report.PageMarginL - Report.PageMarginR, *TX));
    } else {
        TX->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    // Repaints at once with the new wrap.
    TX->viewport()->update();
}

void TFrmChkData::done(int result)
{
    // Buttons, Esc and the close box all end here, so the placement is saved on each close.
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->SavePlacement();
    QDialog::done(result);
}

// Gives mrCancel even when only Close is offered.
void TFrmChkData::reject() { done(mrCancel); }

void TFrmChkData::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the cancel button that shows: Close (stop) or Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Handled here and not through reject, which always cancels: with Close shown, Esc gives
        // mrAbort.
        done(closeAction_->isVisible() ? mrAbort : mrCancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

TFrmChkData& FrmChkData()
{
    // QPointer turns null once the window is deleted, so a call after deleteLater makes a new
    // window.
    static QPointer<TFrmChkData> window;
    if (!window) {
        // No parent: only the deleteLater below frees it.
        window = new TFrmChkData;
        // Gone with the application, before the statics it uses.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QObject::deleteLater);
    }
    return *window;
}
