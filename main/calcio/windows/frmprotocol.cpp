/*
 * Shows the messages of the calculation protocol in a modal dialog, filtered to one of three
 * levels, and prints them through the printing library. The level lives in the global
 * `ProtoLevel`, which `ShowProtocolWindow` sets before the dialog is built and `showEvent` reads
 * to press the matching button. The three tool buttons and the three checkable menu items mirror
 * each other. Every level change goes through `SpBtnLevelClick`, which copies the buttons' state
 * to the menu, sets `ProtoLevel` and the caption, and reloads the text. Printing writes
 * "protocol.rtf" into `WorkDir` for the library and removes it afterwards.
 */
#include "frmprotocol.h"

#include "calcwintexts.h"
#include "ui/helppages.h"
#include "calcio/printlibrary.h"
#include "calcio/protocolconvert.h"
#include "calcio/print/reportprint.h"
#include "calcio/resultstate.h"

#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "ui/winplace.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/files.h"
#include "richtext/rtfreader.h"
#include "core/pdffile.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

std::string CurrentJointName()
{
    // With no current joint the header's joint text is left empty rather than dereferencing null.
    const TJointData* joint = ResultSource().CurrentJoint;
    return joint ? joint->Joint_Nam : std::string();
}

}  // namespace

TFrmProtocol::TFrmProtocol(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmProtocol"));
    InstallHelpKey(this, HelpContext::Protocol);
    setSizeGripEnabled(true);

    MainMenu1 = new QMenuBar(this);
    File1 = MainMenu1->addMenu(QString());
    Print1 = File1->addAction(QString());
    // Printed from the keyboard with the system's print key, as the results window is.
    Print1->setShortcut(QKeySequence(QKeySequence::Print));
    File1->addSeparator();
    Exit1 = File1->addAction(QString());
    Level = MainMenu1->addMenu(QString());
    auto* levels = new QActionGroup(this);
    // Pointers to the member pointers, so that the loop fills `Level1`..`Level3` themselves; the
    // action group makes the three items exclusive.
    for (QAction** a : {&Level1, &Level2, &Level3}) {
        *a = Level->addAction(QString());
        (*a)->setCheckable(true);
        levels->addAction(*a);
    }
    Window1 = MainMenu1->addMenu(QString());
    Mphicurve1 = Window1->addAction(QString());
    Drawing1 = Window1->addAction(QString());
    // The windows this menu would name are the main window's to open: no menu that is
    // always greyed, with nothing to say why.
    Window1->setEnabled(false);
    Window1->menuAction()->setVisible(false);

    PanSpBtn = new QWidget(this);
    SpBtnPrint = new QToolButton(PanSpBtn);
    SpBtnPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    auto* top = new QHBoxLayout(PanSpBtn);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(SpBtnPrint);
    top->addSpacing(12);
    int n = 1;
    // The buttons are captioned 1, 2 and 3 in order; auto-exclusive keeps exactly one pressed once
    // any is pressed.
    for (QToolButton** b : {&SpBtnLevel1, &SpBtnLevel2, &SpBtnLevel3}) {
        *b = new QToolButton(PanSpBtn);
        (*b)->setText(QString::number(n++));
        (*b)->setCheckable(true);
        (*b)->setAutoExclusive(true);
        top->addWidget(*b);
    }
    top->addStretch();

    MemoProtocol = new QTextEdit(this);
    MemoProtocol->setReadOnly(true);
    // No wrapping, so that each protocol message stays on one line and `fitLongestLine` can
    // measure it.
    MemoProtocol->setLineWrapMode(QTextEdit::NoWrap);
    MemoProtocol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoProtocol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetCourierNavy(MemoProtocol);

    Panel1 = CentredClosePanel(this, BtnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(PanSpBtn);
    layout->addWidget(MemoProtocol, 1);
    layout->addWidget(Panel1);
    // The smallest size that still shows every button and some lines of the protocol.
    setMinimumSize(240, 200);
    resize(600, 400);

    const struct {
        QObject* o;
        const char* name;
    } names[] = {{MainMenu1, "MainMenu1"}, {File1, "File1"}, {Print1, "Print1"},
                 {Exit1, "Exit1"}, {Level, "Level"}, {Level1, "Level1"}, {Level2, "Level2"},
                 {Level3, "Level3"}, {Window1, "Window1"}, {Mphicurve1, "Mphicurve1"},
                 {Drawing1, "Drawing1"}, {PanSpBtn, "PanSpBtn"}, {SpBtnPrint, "SpBtnPrint"},
                 {SpBtnLevel1, "SpBtnLevel1"}, {SpBtnLevel2, "SpBtnLevel2"},
                 {SpBtnLevel3, "SpBtnLevel3"}, {MemoProtocol, "MemoProtocol"},
                 {Panel1, "Panel1"}, {BtnClose, "BtnClose"}};
    // Each widget and action gets its member's name as its object name.
    for (const auto& n : names)
        n.o->setObjectName(QLatin1String(n.name));

    WinPlace = new TWinPlace(this, "Desktop", "FrmProtocol");

    for (QToolButton* b : {SpBtnLevel1, SpBtnLevel2, SpBtnLevel3})
        connect(b, &QToolButton::clicked, this, &TFrmProtocol::SpBtnLevelClick);
    connect(Level1, &QAction::triggered, this, [this] { pressLevel(1); });
    connect(Level2, &QAction::triggered, this, [this] { pressLevel(2); });
    connect(Level3, &QAction::triggered, this, [this] { pressLevel(3); });
    connect(Print1, &QAction::triggered, this, &TFrmProtocol::Print1Click);
    connect(SpBtnPrint, &QToolButton::clicked, this, &TFrmProtocol::Print1Click);
    connect(Exit1, &QAction::triggered, this, &QDialog::close);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);

    // Texts are set again whenever the screen language changes, the caption included.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TFrmProtocol::applyTexts()
{
    // `title_` is set before `updateCaption` runs at the end, which builds the window title from
    // it.
    title_ = ScreenText("Protocol", "Title");
    File1->setTitle(ScreenCaption("Menu", "File"));
    Print1->setText(ScreenCaption("Menu", "Print"));
    Exit1->setText(ScreenCaption("Menu", "Close"));
    Level->setTitle(ScreenCaption("Menu", "ProtLevel"));
    Level1->setText(ScreenCaption("Menu", "ProtLevel1"));
    Level2->setText(ScreenCaption("Menu", "ProtLevel2"));
    Level3->setText(ScreenCaption("Menu", "ProtLevel3"));
    Window1->setTitle(ScreenCaption("Menu", "Window"));
    Mphicurve1->setText(ScreenCaption("Menu", "M-phi-curve"));
    Drawing1->setText(ScreenCaption("Menu", "Drawing"));
    SpBtnPrint->setText(ScreenText("Protocol", "Print"));
    SpBtnPrint->setToolTip(ScreenText("Protocol", "Print"));
    SpBtnLevel1->setToolTip(ScreenText("Protocol", "Level1"));
    SpBtnLevel2->setToolTip(ScreenText("Protocol", "Level2"));
    SpBtnLevel3->setToolTip(ScreenText("Protocol", "Level3"));
    BtnClose->setText(ScreenCaption("Button", "Close"));
    updateCaption();
}

// The single way in for the menu items and `showEvent`: it presses the button, and
// `SpBtnLevelClick` then brings the menu and the text into line.
void TFrmProtocol::pressLevel(int level)
{
    QToolButton* buttons[] = {SpBtnLevel1, SpBtnLevel2, SpBtnLevel3};
    // An out-of-range level picks the nearest button: 0 presses level 1, 5 presses level 3.
    buttons[std::clamp(level, 1, 3) - 1]->setChecked(true);
    SpBtnLevelClick();
}

void TFrmProtocol::SetProtoLevel()
{
    // When neither of the first two items is checked, the level is 3, which is also what happens
    // before any is checked.
    ProtoLevel = Level1->isChecked() ? 1 : Level2->isChecked() ? 2 : 3;
    updateCaption();
}

void TFrmProtocol::updateCaption()
{
    const char* keys[] = {"Level1", "Level2", "Level3"};
    // The clamp keeps the key index in 0..2 even if `ProtoLevel` holds a value outside 1..3.
    setWindowTitle(ResultCaption(title_ + QStringLiteral(" - ") +
                                 ScreenText("Protocol", keys[std::clamp(ProtoLevel, 1, 3) - 1])));
}

void TFrmProtocol::SpBtnLevelClick()
{
    // The buttons are the source of truth here; the menu items only follow them.
    Level1->setChecked(SpBtnLevel1->isChecked());
    Level2->setChecked(SpBtnLevel2->isChecked());
    Level3->setChecked(SpBtnLevel3->isChecked());
    SetProtoLevel();
    // Made in memory: the protocol shows on a full disk too, when it tells just that.
    const std::string rtf = ProtocolAsRtf(WorkDir, ProtoLevel);
    // The view borrows the bytes of `rtf`, which lives until the end of this method.
    zub::LoadRtfIntoDocument(*MemoProtocol->document(), QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
    // Any "protocol.rtf" left in the working directory, whatever the case of its name, goes as
    // well.
    zub::removeFileNoCase(WorkDir, "protocol.rtf");
    fitLongestLine();
    MemoProtocol->setFocus();
}

void TFrmProtocol::fitLongestLine()
{
    // A message is read whole, not cut at the window's edge: the window widens to its
    // longest line as far as the screen allows (the scroll bar is there beyond that).
    const int longest = static_cast<int>(std::ceil(MemoProtocol->document()->idealWidth()));
    // Example: a longest line of 700 px in a 560 px viewport gives 140 missing, so a 600 px window
    // asks for 740 px. The screen's available width caps that, and the window is never made
    // narrower here.
    const int missing = longest - MemoProtocol->viewport()->width();
    if (missing <= 0)
        return;
    int widest = width() + missing;
    if (const QScreen* shown = screen())
        widest = std::min(widest, shown->availableGeometry().width());
    // Skips the resize when the cap leaves the window no wider than it is.
    if (widest > width())
        resize(widest, height());
}

void TFrmProtocol::Print1Click()
{
    // The printing library reads the protocol from a file, and asks where it goes.
    if (!ConvertProtocol(WorkDir, ProtoLevel)) {
        ShowFixedMessage(zub::writeFailureMessage(zub::joinPath(WorkDir, "protocol.rtf"), errno) +
                             "\r\nNothing was printed.",
                         TMsgDlgType::mtError);
        return;
    }
    // Without a printing library, nothing is printed and no message is shown; the file is still
    // removed below.
    if (TPrintLibrary* lib = PrintLib()) {
        TPrintHeaderTexts t;
        t.ProjectLabel = LangText("Title", "Project1") + ":";
        t.ProjectText = Project().Title1();
        t.JointLabel = LangText("Title", "JointName") + ":";
        t.JointText = CurrentJointName();
        t.PageLabel = LangText("CheckData", "Page");
        t.VersionText = "Zub Version " + VersionText;
        t.UserName1 = UserNameText();
        t.UserName2 = AddressText();
        t.ReportTitle = "Zub - " + LangText("Protocol", "Protocol");
        // A PDF chosen in the dialog is proposed in the working directory, as the note's.
        zubprint::SetPdfStartFolder(QString::fromStdString(WorkDir));
        const bool printed =
            lib->PrintReportOld(zub::findFileNoCase(WorkDir, "protocol.rtf"), t, DevelopmentMode)
                .value_or(false);
        if (!printed)
            ShowFixedMessage(NotPrintedMessage(), TMsgDlgType::mtError);
    }
    // Reached after a successful conversion, whether or not printing succeeded.
    zub::removeFileNoCase(WorkDir, "protocol.rtf");
}

void TFrmProtocol::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The settings path is assigned before the placement is restored from it.
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    // The protocol is reloaded each time the dialog is shown, at the level last set.
    pressLevel(ProtoLevel);
}

void TFrmProtocol::done(int result)
{
    // The placement is saved before `QDialog::done` ends the dialog.
    WinPlace->SavePlacement();
    QDialog::done(result);
}

void ShowProtocolWindow(int level, QWidget* parent)
{
    // The level must be set before the dialog exists, because `showEvent` reads it. The dialog
    // lives on the stack and is destroyed when `exec` returns.
    ProtoLevel = std::clamp(level, 1, 3);
    TFrmProtocol window(parent);
    window.exec();
}
