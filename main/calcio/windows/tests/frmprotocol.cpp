// The protocol window: the messages at each level with its caption, the menu and the
// level buttons kept in step, a protocol of warnings only, no protocol at all, and the
// printout through the printing library.
#include "calcio/windows/frmprotocol.h"
#include "calcio/protocolconvert.h"
#include "shelltest.h"
#include "userinput.h"

#include "pdfcheck.h"

#include "common/files.h"
#include "common/tests/filesizelimit.h"
#include "model/mylib.h"
#include "model/project.h"
#include "keywalk.h"
#include "germantexts.h"
#include "ui/screenlanguage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The user's folders and a working directory holding `protocol`.
struct ProtocolEnv {
    shelltest::UserFolders user;
    shelltest::TempFolder work;
    explicit ProtocolEnv(const std::string& protocol)
    {
        std::filesystem::create_directories(user.home.path / "runtime");
        chmod(user.home.file("runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", user.home.file("runtime").c_str(), 1);
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        WorkDir = work.dir();
        if (!protocol.empty())
            work.write("protocol.out", protocol);
    }
};

// The shown lines, blanks at their ends left out.
std::vector<std::string> Lines(const QTextEdit* memo)
{
    std::vector<std::string> lines;
    for (QString line : memo->toPlainText().split('\n', Qt::SkipEmptyParts)) {
        while (line.endsWith(' '))
            line.chop(1);
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    }
    return lines;
}

const char* const WarningsOnly = "2 Weld throat of the web below 3 mm\r\n"
                                 "2   Plate thinner than the column flange\r\n";

}  // namespace

TEST(FrmProtocol, EachLevelShowsItsMessagesAndCaption)
{
    ProtocolEnv env(std::string("1 Bolt row 1 lies outside the plate\n") + WarningsOnly +
                    "3 Column web panel governs\n");
    TFrmProtocol window;
    const struct {
        QToolButton* button;
        QAction* item;
        const char* caption;
        int lines;
    } levels[] = {
        {window.SpBtnLevel1, window.Level1, "Calculation protocol - Errors", 1},
        {window.SpBtnLevel2, window.Level2, "Calculation protocol - Errors and warnings", 3},
        {window.SpBtnLevel3, window.Level3, "Calculation protocol - All messages", 4},
    };
    ProtoLevel = 2;
    window.show();
    EXPECT_TRUE(window.SpBtnLevel2->isChecked());
    EXPECT_TRUE(window.Level2->isChecked());
    for (int i : {0, 2, 1, 0}) {
        const auto& l = levels[i];
        // Buttons and menu items alike choose the level.
        if (i == 2)
            l.item->trigger();
        else
            l.button->click();
        EXPECT_EQ(ProtoLevel, i + 1);
        EXPECT_TRUE(l.button->isChecked());
        EXPECT_TRUE(l.item->isChecked());
        EXPECT_EQ(window.windowTitle().toStdString(), l.caption);
        const std::vector<std::string> shown = Lines(window.MemoProtocol);
        ASSERT_EQ(shown.size(), static_cast<size_t>(l.lines)) << l.caption;
        EXPECT_EQ(shown[0], "   Bolt row 1 lies outside the plate");
        // The converted file is gone once it is shown.
        EXPECT_FALSE(zub::fileExistsNoCase(env.work.dir(), "protocol.rtf"));
    }
    // No menu in the bar that is always greyed with nothing in it to choose.
    for (QAction* menu : window.MainMenu1->actions())
        if (menu->isVisible()) {
            EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
            ASSERT_NE(menu->menu(), nullptr);
            EXPECT_FALSE(menu->menu()->actions().isEmpty()) << menu->text().toStdString();
        }
    EXPECT_FALSE(window.Window1->menuAction()->isVisible());
    window.close();
}

TEST(FrmProtocol, WarningsOnlyAndNoProtocol)
{
    {
        ProtocolEnv env(WarningsOnly);
        TFrmProtocol window;
        ProtoLevel = 1;
        window.show();
        // Level 1 holds errors, of which there are none.
        EXPECT_EQ(window.MemoProtocol->toPlainText().trimmed(), "No errors.");
        window.SpBtnLevel2->click();
        EXPECT_EQ(Lines(window.MemoProtocol),
                  std::vector<std::string>({"   Weld throat of the web below 3 mm",
                                            "   Plate thinner than the column flange"}));
        window.close();
    }
    {
        // No protocol at all: nothing to report, and no error box.
        ProtocolEnv env("");
        TFrmProtocol window;
        ProtoLevel = 3;
        window.show();
        EXPECT_EQ(window.MemoProtocol->toPlainText().trimmed(), "No messages.");
        EXPECT_TRUE(env.user.messages.empty());
        window.close();
    }
}

TEST(FrmProtocol, PrintsThroughThePrintingLibrary)
{
    ProtocolEnv env(WarningsOnly);
    Project().SetTitle1("Hall {North}");
    TFrmProtocol window;
    ProtoLevel = 2;
    window.show();
    const std::string pdf = env.work.file("protocol.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);

    // A print file named for the machine takes the place of the print dialog.
    window.SpBtnPrint->click();
    unsetenv("ZUB_PRINT_FILE");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const QString text = pdfcheck::PlainText(pdf);
    EXPECT_TRUE(text.contains("Weld throat of the web below 3 mm")) << text.toStdString();
    EXPECT_TRUE(text.contains("Hall {North}")) << text.toStdString();
    EXPECT_TRUE(text.contains("Zub - Protocol")) << text.toStdString();
    EXPECT_FALSE(zub::fileExistsNoCase(env.work.dir(), "protocol.rtf"));
    EXPECT_TRUE(env.user.messages.empty());
    window.close();
    Project().SetTitle1("");
}

// The protocol is printed from the keyboard with the system's print key (Ctrl+P), as
// the results window's note is; before, only the menu's letters reached printing.
TEST(FrmProtocol, PrintedWithThePrintKey)
{
    ProtocolEnv env(WarningsOnly);
    TFrmProtocol window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::string pdf = env.work.file("protocol.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    keywalk::Press(Qt::Key_P, Qt::ControlModifier);
    unsetenv("ZUB_PRINT_FILE");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(env.user.messages.empty());
    window.close();
}

// A printout that fails (here: a print file that cannot be made, as a printer that is
// missing or refuses) tells the user so.
TEST(FrmProtocol, PrintThatFailsSaysSo)
{
    ProtocolEnv env(WarningsOnly);
    TFrmProtocol window;
    window.show();
    const std::string pdf = env.work.file("no such folder/protocol.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    userinput::Click(window.SpBtnPrint);
    unsetenv("ZUB_PRINT_FILE");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(env.user.messages.size(), 1u);
    EXPECT_NE(env.user.messages[0].message.find("Nothing was printed"), std::string::npos)
        << env.user.messages[0].message;
    EXPECT_EQ(env.user.messages[0].type, TMsgDlgType::mtError);
    window.close();
}

// A disk that takes no byte more (no file may grow at all): the window still shows the
// protocol, which tells just that, and a printout says why nothing is printed.
TEST(FrmProtocol, FullDiskShowsTheProtocolAndSaysWhyNothingIsPrinted)
{
    ProtocolEnv env("1 The disk is full: the file /work/CALCNOTE1.OUT could not be written.\n" +
                    std::string(WarningsOnly));
    const std::string pdf = env.work.file("protocol.pdf");
    {
        const zubtest::FileSizeLimit full(0);
        TFrmProtocol window;
        ProtoLevel = 2;
        window.show();
        EXPECT_EQ(Lines(window.MemoProtocol),
                  std::vector<std::string>({"   The disk is full: the file /work/CALCNOTE1.OUT could not be written.",
                                            "   Weld throat of the web below 3 mm",
                                            "   Plate thinner than the column flange"}));
        EXPECT_TRUE(env.user.messages.empty());
        setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
        EXPECT_TRUE(userinput::Click(window.SpBtnPrint));
        unsetenv("ZUB_PRINT_FILE");
        window.close();
    }
    ASSERT_EQ(env.user.messages.size(), 1u);
    EXPECT_EQ(env.user.messages[0].message, "The disk is full: the file " + env.work.dir() +
                                                "protocol.rtf could not be written.\r\nNothing was printed.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(zub::fileExistsNoCase(env.work.dir(), "protocol.rtf"));
}

// Without a printer the protocol still reaches paper: the menu's Print and the speed
// button open the print dialog, where "Print to File (PDF)" prints into the file typed.
TEST(FrmProtocol, PrintsIntoAPdfFileChosenInThePrintDialog)
{
    ProtocolEnv env(WarningsOnly);
    unsetenv("ZUB_PRINT_FILE");
    TFrmProtocol window;
    ProtoLevel = 2;
    window.show();
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "menu" : "speed button");
        const std::string pdf = env.work.file(menu ? "menu.pdf" : "button.pdf");
        int dialogs = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            ++dialogs;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !file) {
                dialog->reject();
                return;
            }
            userinput::Choose(printers, QStringLiteral("Print to File (PDF)"));
            userinput::Type(file, QString::fromStdString(pdf));
            for (auto* b : dialog->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Print")) {
                    userinput::Click(b);
                    return;
                }
            dialog->reject();
        });
        poll.start();
        if (menu)
            window.Print1->trigger();
        else
            userinput::Click(window.SpBtnPrint);
        poll.stop();
        EXPECT_EQ(dialogs, 1);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const QString text = pdfcheck::PlainText(pdf);
        EXPECT_TRUE(text.contains("Weld throat of the web below 3 mm")) << text.toStdString();
    }
    EXPECT_TRUE(env.user.messages.empty()) << env.user.messages.front().message;
    window.close();
}

// Escape did not close the protocol window, and in German its level menu and its
// Close button both took Alt+S. Each letter is the window's own in either language;
// Alt+ the Close button's letter and Escape close it.
TEST(FrmProtocol, LettersOfItsOwnAndClosedByKeyboard)
{
    ProtocolEnv env(WarningsOnly);
    for (const char* language : {"UK", "DE"}) {
        SetProgramLanguage(language);
        for (bool escape : {true, false}) {
            TFrmProtocol window;
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            const std::vector<std::string> twice = keywalk::LettersTwice(&window);
            EXPECT_TRUE(twice.empty()) << language << ": " << twice.front();
            if (escape)
                keywalk::Press(Qt::Key_Escape);
            else
                keywalk::Press(QKeySequence::mnemonic(window.BtnClose->text())[0].key(),
                               Qt::AltModifier);
            // A button's letter clicks it as the mouse does, a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, 1000))
                << language << (escape ? ": Escape" : ": Alt+letter");
        }
    }
    // Opened as the main window opens it, modal: Escape closes it too (a guard closes
    // it after two seconds where Escape did not).
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    bool guardClosed = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guardClosed] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            guardClosed = true;
            modal->close();
        }
    });
    guard.start(2000);
    ShowProtocolWindow(2);
    EXPECT_FALSE(guardClosed);
    SetProgramLanguage("UK");
}

// A German screen: the protocol reads its numbers with the decimal comma, and its
// longest message whole, not cut at the window's edge; no English where German exists.
TEST(FrmProtocol, GermanScreenShowsNumbersWithCommasAndLinesWhole)
{
    // As the moment library writes the two lines: the text padded to its field.
    std::string wording = "Schwei\xDFn\xE4hte der Tr\xE4gerflansche: gegebene Nahtdicke kleiner als erforderlich.";
    wording.resize(80, ' ');
    ProtocolEnv env(" 1   " + wording + "\n 1   erf. a        =   8.87 mm\n");
    ApplyScreenLanguage(AppDir + "DE.PLF");
    struct Back {
        ~Back() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } back;
    TFrmProtocol window;
    ProtoLevel = 1;
    window.show();
    QApplication::processEvents();
    const std::vector<std::string> shown = Lines(window.MemoProtocol);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "   erf. a        =   8,87 mm");
    EXPECT_EQ(window.MemoProtocol->horizontalScrollBar()->maximum(), 0)
        << "window " << window.width() << " px, longest line "
        << window.MemoProtocol->document()->idealWidth() << " px";
    for (const std::string& found : germantexts::EnglishShown(&window, germantexts::EnglishWithGerman(AppDir)))
        ADD_FAILURE() << found;
    window.close();
}
