#include "frmresults.h"

#include "calcwintexts.h"
#include "calcio/print/frmprintctrl.h"
#include "calcio/print/loadreport.h"
#include "drawing/metafiles.h"
#include "ui/helppages.h"
#include "calcio/printlibrary.h"
#include "calcio/print/reportprint.h"
#include "calcio/summarysheet.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/rtfconvert.h"
#include "core/pdffile.h"

#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "ui/winplace.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/table.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/files.h"

#include <QAction>
#include <QShowEvent>
#include <QActionGroup>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr const char* NoteFile = "calcnote1.out";
constexpr const char* NoteRtf = "calcnote1.rtf";

// The note is in the dialect of the library that wrote it: that of the current joint.
int CurrentFraming()
{
    const TJointData* joint = ResultSource().CurrentJoint;
    return joint && joint->Framing == 1 ? 1 : 2;
}

// The converted note is a scratch file: kept only for the developer to look at.
void RemoveConvertedNote()
{
    if (!DevelopmentMode)
        zub::removeFileNoCase(WorkDir, NoteRtf);
}

}  // namespace

TFrmResults::TFrmResults(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmResults"));
    InstallHelpKey(this, HelpContext::Results);
    ToolBar = new QToolBar(this);
    Print1 = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("document-print")), QString());
    PreView1 = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("document-print-preview")),
                                  QString());
    PreView1->setCheckable(true);
    ToolBar->addSeparator();
    auto* levels = new QActionGroup(this);
    int n = 1;
    for (QAction** a : {&OutputLevel1, &OutputLevel2, &OutputLevel3, &OutputLevel4}) {
        *a = ToolBar->addAction(QString::number(n));
        (*a)->setCheckable(true);
        (*a)->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)));
        levels->addAction(*a);
        const int level = n++;
        connect(*a, &QAction::triggered, this, [this, level] { ShowLevel(level); });
    }
    TXView = new QTextEdit(this);
    TXView->setReadOnly(true);
    TXView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(TXView, 1);
    resize(700, 600);

    const struct {
        QObject* o;
        const char* name;
    } names[] = {{ToolBar, "ToolBar"}, {Print1, "Print1"}, {PreView1, "PreView1"},
                 {OutputLevel1, "OutputLevel1"}, {OutputLevel2, "OutputLevel2"},
                 {OutputLevel3, "OutputLevel3"}, {OutputLevel4, "OutputLevel4"},
                 {TXView, "TX"}};
    for (const auto& nm : names)
        nm.o->setObjectName(QLatin1String(nm.name));

    WinPlace = new TWinPlace(this, "Desktop", "FrmResults");
    connect(Print1, &QAction::triggered, this, &TFrmResults::Print1Click);
    connect(PreView1, &QAction::triggered, this, &TFrmResults::PreView1Execute);
    // Closed from the keyboard as from the tool bar: Escape, or the system's close keys.
    ToolBar->addSeparator();
    Close1 = ToolBar->addAction(QIcon::fromTheme(QStringLiteral("window-close")), QString());
    Close1->setObjectName(QStringLiteral("Close1"));
    Close1->setShortcutContext(Qt::WindowShortcut);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
    // Every command of the tool bar is a Tab stop, so that the keyboard reaches it
    // like any other control; each also has a key of its own (see applyTexts).
    for (QAction* a : ToolBar->actions())
        if (QWidget* button = ToolBar->widgetForAction(a); button && !a->isSeparator())
            button->setFocusPolicy(Qt::TabFocus);
    // The note comes after the tool bar, Close (added last) included.
    setTabOrder(ToolBar->widgetForAction(Close1), TXView);

    RegisterScreenLanguage(this, [this] {
        applyTexts();
        if (OutputLevel > 0)
            setWindowTitle(baseCaption_ + QStringLiteral(" - ") + levelTexts_[OutputLevel - 1]);
    });
    applyTexts();
    FollowCurrentJoint(this, [this] { followCurrentJoint(); });
}

void TFrmResults::followCurrentJoint()
{
    if (!isVisible())
        return;
    // The note in the working directory is the current joint's only while it has
    // results; otherwise nothing is shown and nothing can be printed.
    for (QAction* a : {Print1, PreView1, OutputLevel1, OutputLevel2, OutputLevel3, OutputLevel4})
        a->setEnabled(ResultsAvailable);
    if (ResultsAvailable) {
        HeadingNumbering = true;
        FirstHeadingNumber = 1;
        loadLevel(OutputLevel > 0 ? OutputLevel : 1);
    } else {
        TXView->setDocument(new QTextDocument(TXView));
    }
}

void TFrmResults::applyTexts()
{
    baseCaption_ = QStringLiteral("Zub ") + ScreenText("Results", "Results");
    const char* keys[] = {"Level1", "Level2", "Level3", "Level4"};
    QAction* actions[] = {OutputLevel1, OutputLevel2, OutputLevel3, OutputLevel4};
    for (int i = 0; i < 4; ++i) {
        levelTexts_[i] = ScreenText("Results", keys[i]);
        // Its digit is the level's letter (Alt+1), beside Ctrl+1. The hint names the level
        // only: a key's name in the hint would stay in English on a German screen.
        const QString digit = QStringLiteral("&%1").arg(i + 1);
        actions[i]->setText(digit);
        actions[i]->setIconText(digit);
        actions[i]->setToolTip(levelTexts_[i]);
    }
    // Each tool button shows its caption with its letter (the icon text keeps the "&",
    // which a tool bar drops from the action's text); the button's letter clicks it.
    // Printing also takes the system's print key (Ctrl+P), closing Escape.
    const auto caption = [](QAction* a, const QString& text, const QString& hint) {
        a->setText(text);
        a->setIconText(text);
        a->setToolTip(hint);
    };
    caption(Close1, ScreenCaption("Button", "Close"), ScreenText("Button", "Close"));
    caption(Print1, ScreenCaption("Menu", "Print"), ScreenText("Menu", "Print"));
    caption(PreView1, ScreenCaption("Results", "PreviewHint"), ScreenText("Results", "PreviewHint"));
    Print1->setShortcuts({QKeySequence(QKeySequence::Print)});
    Close1->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    setWindowTitle(baseCaption_);
}

void TFrmResults::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    ShowLevel(OutputLevel > 0 ? OutputLevel : 1);
}

void TFrmResults::closeEvent(QCloseEvent* event)
{
    WinPlace->SavePlacement();
    QWidget::closeEvent(event);
}

void TFrmResults::ShowLevel(int level)
{
    loadLevel(level);
    TXView->setFocus();
}

void TFrmResults::loadLevel(int level)
{
    OutputLevel = std::clamp(level, 1, 4);
    QAction* actions[] = {OutputLevel1, OutputLevel2, OutputLevel3, OutputLevel4};
    actions[OutputLevel - 1]->setChecked(true);
    setWindowTitle(baseCaption_ + QStringLiteral(" - ") + levelTexts_[OutputLevel - 1]);
    const bool loaded =
        LoadReportIntoTextControl(TX, WorkDir, NoteFile, OutputLevel, CurrentFraming());
    RemoveConvertedNote();
    // Without a note (the conversion has said why) no earlier note stays on screen,
    // and there is nothing to print.
    TXView->setDocument(loaded ? TX.Body().clone(TXView) : new QTextDocument(TXView));
    Print1->setEnabled(loaded);
    applyViewMode();
}

void TFrmResults::applyViewMode()
{
    if (PreView1->isChecked()) {
        // The lines break where they break on the printed page: nowhere, unless the
        // page is too narrow even for the smallest print.
        const int textTwips = TX.PageWidth - TX.PageMarginL - TX.PageMarginR;
        const double pixelsPerTwip = logicalDpiX() / 1440.0;
        TXView->setLineWrapMode(QTextEdit::FixedPixelWidth);
        TXView->setLineWrapColumnOrWidth(
            static_cast<int>(std::ceil(textTwips * pixelsPerTwip / TX.FontScale())));
    } else {
        TXView->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void TFrmResults::PreView1Execute()
{
    applyViewMode();
    TXView->setFocus();
}

void TFrmResults::Print1Click()
{
    TFrmPrintCtrl dialog(this);
    dialog.OutputLevel = OutputLevel > 0 ? OutputLevel : 1;
    dialog.Framing = CurrentFraming();
    dialog.Folder = WorkDir;
    dialog.OnOutputLevelChange = [this](int level) { ShowLevel(level); };
    dialog.exec();
    RemoveConvertedNote();
}

TFrmResults* ShowResultsWindow(QWidget* parent)
{
    static QPointer<TFrmResults> window;
    if (!window)
        window = new TFrmResults(parent);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool PrintSummary(const TJointData& joint, TTable& table)
{
    // Never into the program directory: the per-user cache folder.
    const std::string folder = UserCacheDir();
    std::string problem;
    bool ok = WriteDrawingMetafiles(joint, &problem);
    bool filesOk = false, resultsRead = true;
    WriteSummaryFiles(folder, joint, table, Project().DesignCode(), ResultsAvailable, filesOk, &resultsRead,
                      problem.empty() ? &problem : nullptr);
    ok = ok && filesOk;
    if (!resultsRead) {
        // The results file went, or something else stands at its name, since the joint
        // was calculated: the reader said what is wrong, and the joint's results are
        // gone from every view, so that no sheet is offered with their words and no
        // values.
        ResultsAvailable = false;
        CurrentJointChanged();
    } else if (ResultsAvailable && joint.Framing == 2) {
        // The sheet read the curves of each moment sign; the views get those of the
        // view chosen back.
        ReadResultCurves(MomentView, true);
        CurrentJointChanged();
    }

    OpenOutputLanguageFile();
    TPrintHeaderTexts t;
    t.ProjectLabel = OutLangText("Title", "Project1") + ":";
    t.ProjectText = Project().Title1();
    t.JointLabel = OutLangText("Title", "JointName") + ":";
    TField* name = table.FindField("Joint_nam");
    t.JointText = name ? name->AsString() : joint.Joint_Nam;
    t.PageLabel = OutLangText("CheckData", "Page");
    t.VersionText = "Zub Version " + VersionText;
    t.UserName1 = UserNameText();
    t.UserName2 = AddressText();
    // The sheet is named as what it is, after its joint: the PDF's title and the file
    // the print dialog proposes in the working directory, in the words of the screen the
    // user chooses the file on.
    t.ReportTitle = LangText("Print", "Summary") + " " + joint.Joint_ID;
    const TSummaryLabels labels{OutLangText("Drawing", "Elevation"),
                                OutLangText("Drawing", "Section"),
                                OutLangText("Drawing", "Detail"),
                                OutLangText("Results", "Results")};
    CloseOutputLanguageFile();

    if (ok && resultsRead) {
        zubprint::SetPdfStartFolder(QString::fromStdString(WorkDir));
        if (TPrintLibrary* lib = PrintLib())
            ok = lib->DoPrint(folder, t, labels, DevelopmentMode).value_or(false);
        else
            ok = false;
    }
    if (!DevelopmentMode) {
        RemoveSummaryFiles(folder);
        RemoveDrawingMetafiles();
    }
    // The program's own files of the sheet that could not be written are no printer's
    // fault: the file and the cause are said, and nothing went to a printer.
    if (!problem.empty() && resultsRead) {
        ShowFixedMessage(problem + "\r\n" + LangText("Print", "SheetNotMade"), TMsgDlgType::mtError);
        return true;
    }
    return ok || !resultsRead;
}
