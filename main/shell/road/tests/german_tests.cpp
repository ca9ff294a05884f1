// A program that speaks German, started on the delivered example project as its user
// starts it: the disclaimer at every start, the help window and its pages, the result
// box of a calculated simple joint, and Qt's own print dialog, all in German.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "ui/helppages.h"
#include "shell/mainwin/jpegpicture.h"
#include "shell/mainwin/startwindows.h"

#include "calcio/curvestore.h"
#include "calcio/resultbox.h"
#include "calcio/resultstate.h"
#include "calcio/print/frmprintctrl.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"
#include "drawing/windows/frmjointdrw.h"
#include "model/wintext.h"
#include "ui/screenlanguage.h"

#include "common/files.h"
#include "common/ini.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

/// Settings of a German program that has run before; the disclaimer was once accepted
/// on its English page (the first start shows it before the language is chosen).
void germanSettings(const roadtest::Environment& env, const std::string& joint)
{
    env.writeSettings("[Program]\nProgramLanguage=DE\nOutputLanguage=UK\nDisclaimerLanguage=UK\n"
                      "WorkDirectory=" + env.work + "\nProject=" + ExampleProjectName +
                      "\nJoint=" + joint + "\n");
}

/// The program started in German on joint `joint` of the example project, past the
/// disclaimer.
struct GermanStart {
    roadtest::Environment env;
    std::unique_ptr<TStartUp> start;

    explicit GermanStart(const std::string& joint)
    {
        EXPECT_EQ(InstallExampleProject(AppDir, env.work), "");
        germanSettings(env, joint);
        start = std::make_unique<TStartUp>(std::vector<std::string>{"/AGREE_DISCLAIMER"});
        EXPECT_TRUE(start->Run());
        Main().resize(1000, 700);
        Main().show();
        QApplication::processEvents();
    }
    ~GermanStart() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    TFrmMain& Main() { return *start->Main(); }
};

}  // namespace

// The tab of the disclaimer follows the program's language; the last accepted one
// stands in where the program's language has no tab.
TEST(German, DisclaimerTabOfTheProgramsLanguage)
{
    const struct Case {
        const char* program;
        const char* accepted;
        int tab;
    } cases[] = {{"DE", "UK", 2}, {"de", "", 2}, {"UK", "DE", 1}, {"FR", "UK", 0},
                 {"", "DE", 2},   {"", "", 1},   {"IT", "FR", 0}, {"IT", "", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(DisclaimerTab(c.program, c.accepted), c.tab) << c.program << "/" << c.accepted;
}

// Every start of the German program shows the German disclaimer, text and buttons.
TEST(German, DisclaimerAtEveryStart)
{
    roadtest::Environment env;
    ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
    germanSettings(env, "E1");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("start " + std::to_string(run));
        std::string shown, agree;
        int tab = -1;
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* disclaimer = dynamic_cast<TFormStartUpTalveno*>(w);
            ASSERT_NE(disclaimer, nullptr);
            tab = disclaimer->TabControl->currentIndex();
            shown = disclaimer->Memo->toPlainText().toStdString();
            agree = disclaimer->BtnAgree->text().toStdString();
            ASSERT_TRUE(userinput::Click(disclaimer->BtnAgree));
        }});
        TStartUp start({});
        ASSERT_TRUE(start.Run());
        EXPECT_EQ(tab, 2);
        EXPECT_EQ(shown.rfind("Zub berechnet Anschlüsse im Stahlbau", 0), 0u) << shown;
        EXPECT_EQ(agree, "Ich &stimme zu");
        ApplyScreenLanguage(AppDir + "UK.PLF");
    }
}

// The welcome dialog's list starts at the settings' program language, else at the
// language of the disclaimer just accepted, where the list has it; else at English.
TEST(German, WelcomeStartsAtTheLanguageOfTheDisclaimer)
{
    const std::vector<std::string> choices = {"Deutsch (DE)", "English (UK)"};
    const struct Case {
        const char* program;
        const char* disclaimer;
        const char* shown;
    } cases[] = {{"", "DE", "DE"}, {"", "de", "DE"}, {"", "UK", "UK"}, {"", "FR", "UK"},
                 {"", "", "UK"},   {"UK", "DE", "UK"}, {"de", "UK", "DE"}, {"IT", "DE", "DE"}};
    for (const Case& c : cases)
        EXPECT_EQ(WelcomeLanguage(c.program, c.disclaimer, choices), c.shown) << c.program << "/" << c.disclaimer;
}

// A first start: the disclaimer read and accepted in German, the welcome dialog offers
// German first, and its help (F1 and its "Hilfe" button) speaks German before the
// program does: the page of the language choice and the help window's own buttons.
TEST(German, FirstStartWelcomeAndItsHelpInTheDisclaimersLanguage)
{
    roadtest::Environment env;
    // What the help window showed: its title and its three buttons.
    struct Shown {
        std::string title, back, forward, contents;
    };
    std::string offered;
    std::vector<Shown> helps;  // after F1, after the "Hilfe" button
    roadtest::ModalAnswers answers({[](QWidget* w) {
                                        auto* disclaimer = dynamic_cast<TFormStartUpTalveno*>(w);
                                        ASSERT_NE(disclaimer, nullptr);
                                        ASSERT_TRUE(userinput::ChooseTab(disclaimer->TabControl, 2));
                                        ASSERT_TRUE(userinput::Click(disclaimer->BtnAgree));
                                    },
                                    [&](QWidget* w) {
                                        auto* welcome = dynamic_cast<TFrmDemoStart*>(w);
                                        ASSERT_NE(welcome, nullptr);
                                        offered = welcome->CoBoxProgLang->currentText().toStdString();
                                        const std::function<void()> asks[] = {
                                            [welcome] { QTest::keyClick(welcome, Qt::Key_F1); },
                                            [welcome] { ASSERT_TRUE(userinput::Click(welcome->BtnHelp)); }};
                                        for (const auto& ask : asks) {
                                            ask();
                                            QApplication::processEvents();
                                            THelpWindow* help = HelpWindow();
                                            ASSERT_NE(help, nullptr);
                                            helps.push_back({help->windowTitle().toStdString(),
                                                             help->BtnBack->text().toStdString(),
                                                             help->BtnForward->text().toStdString(),
                                                             help->BtnContents->text().toStdString()});
                                            help->close();
                                            QApplication::processEvents();
                                        }
                                        ASSERT_TRUE(userinput::Click(welcome->BtnYes));
                                    }});
    TStartUp start({});
    ASSERT_TRUE(start.Run());
    EXPECT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(offered, "Deutsch (DE)");
    ASSERT_EQ(helps.size(), 2u);
    for (const Shown& h : helps) {
        EXPECT_EQ(h.title, "Zub-Hilfe: Sprache des Programms");
        EXPECT_EQ(h.back, "Zurück");
        EXPECT_EQ(h.forward, "Vor");
        EXPECT_EQ(h.contents, "Inhalt");
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// A first start that chooses German shows the German logo on the splash from the moment
// the language is chosen, as every later start does.
TEST(German, FirstStartSplashShowsTheChosenLanguagesLogo)
{
    roadtest::Environment env;
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* welcome = dynamic_cast<TFrmDemoStart*>(w);
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(userinput::Choose(welcome->CoBoxProgLang, QStringLiteral("Deutsch (DE)")));
        ASSERT_TRUE(userinput::Click(welcome->BtnYes));
    }});
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    EXPECT_EQ(answers.Seen().size(), 1u);
    // The splash came up before the welcome dialog: its first text is the only one
    // shown before the choice.
    const std::vector<std::string>& texts = start.SplashTexts();
    const std::vector<QImage>& logos = start.SplashLogos();
    ASSERT_EQ(logos.size(), texts.size());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Initializing...");
    EXPECT_EQ(texts[1], "Reading ZUB.INI...");
    EXPECT_EQ(texts.back(), "Öffne die Tabellen...fertig");
    const QImage german = LogoPicture("DE");
    ASSERT_FALSE(german.isNull());
    for (std::size_t i = 1; i < logos.size(); ++i)
        EXPECT_EQ(logos[i].convertToFormat(german.format()), german) << texts[i];
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// The splash tells the German start's progress with its umlauts whole, as its label
// shows them.
TEST(German, SplashProgressWhole)
{
    GermanStart s("E1");
    const std::vector<std::string>& shown = s.start->SplashTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Öffne die Tabellen...fertig");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Öffne die Tabellen...Profile.dbf"), shown.end());
}

// The help window and its pages speak German: its buttons, the contents and a page
// reached by a link.
TEST(German, HelpWindowAndPages)
{
    GermanStart s("E1");
    TFrmMain& main = s.Main();
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Help1, main.Content1));
    THelpWindow* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle().toStdString(), "Zub-Hilfe: Inhalt");
    EXPECT_EQ(help->BtnBack->text().toStdString(), "Zurück");
    QTextBrowser* browser = help->Browser;
    const QTextCursor link = browser->document()->find(QStringLiteral("Erste Schritte"));
    ASSERT_FALSE(link.isNull());
    QTextCursor inside(browser->document());
    inside.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
    QApplication::processEvents();
    EXPECT_EQ(help->windowTitle().toStdString(), "Zub-Hilfe: Erste Schritte");
    help->close();
}

// The double web cleats C1 calculated from the input form: the result box names the
// failure mode in German; then the protocol window's print command opens Qt's print
// dialog, which speaks German too.
TEST(German, SimpleJointResultBoxAndQtsPrintDialog)
{
    GermanStart s("C1");
    TFrmMain& main = s.Main();
    ASSERT_EQ(s.start->CurrentJoint().Framing, 1);
    {
        roadtest::ModalAnswers calculate({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(userinput::Click(form->BtnCalc));
        }});
        ASSERT_TRUE(userinput::Click(main.BtnInput));
    }
    ASSERT_TRUE(ResultsAvailable) << (s.env.messages.empty() ? "" : s.env.messageTexts().front());

    zub::IniFile results1, mn;
    results1.load(zub::findFileNoCase(WorkDir, "results1.out"));
    const TResultBox box = BuildResultBox(s.start->CurrentJoint(), MomentView, 1, results1, mn);
    ASSERT_EQ(box.Groups.size(), 2u);
    EXPECT_EQ(box.Groups[1].Caption, "Versagensart");
    ASSERT_EQ(box.Groups[1].Lines.size(), 1u);
    EXPECT_EQ(FromWin1252(box.Groups[1].Lines[0].Label).toStdString(),
              "Lochleibung im Steg des angeschlossenen Trägers");

    std::string title, printButton;
    roadtest::ModalAnswers print({[](QWidget* w) {
                                      auto* protocol = dynamic_cast<TFrmProtocol*>(w);
                                      ASSERT_NE(protocol, nullptr);
                                      ASSERT_TRUE(userinput::ChooseMenu(protocol->MainMenu1, protocol->File1,
                                                                        protocol->Print1));
                                      protocol->close();
                                  },
                                  [&](QWidget* w) {
                                      auto* dialog = dynamic_cast<QPrintDialog*>(w);
                                      ASSERT_NE(dialog, nullptr);
                                      title = dialog->windowTitle().toStdString();
                                      for (QPushButton* b : dialog->findChildren<QPushButton*>())
                                          if (b->isDefault())
                                              printButton = b->text().toStdString();
                                      dialog->reject();
                                  }});
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.mmView, main.Protocol1));
    std::string seen;
    for (const std::string& w : print.Seen())
        seen += w + " ";
    EXPECT_TRUE(print.Saw("PrintDialog")) << seen;
    EXPECT_EQ(title, "Drucken");
    EXPECT_EQ(printButton, "&Drucken");
}

// The summary sheet of a moment joint is named in the screen's words: the print dialog
// proposes "Übersichtsblatt E1.pdf" in the working directory, as the English screen
// proposes "Summary sheet E1.pdf".
TEST(German, SummarySheetProposedInTheScreensWords)
{
    GermanStart s("E1");
    ASSERT_EQ(s.start->CurrentJoint().Framing, 2);
    QString proposed;
    {
        roadtest::ModalAnswers print({[&proposed](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(file, nullptr);
            proposed = file->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }});
        ASSERT_TRUE(userinput::ClickTool(s.Main().ToolBar, s.Main().DoPrint));
        ASSERT_TRUE(print.Saw("PrintDialog"));
    }
    EXPECT_EQ(proposed.toStdString(),
              (std::filesystem::path(WorkDir) / "\u00dcbersichtsblatt E1.pdf").lexically_normal().string());
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// The note printed from the results window is named in the screen's words too: the
// print dialog proposes "Statische Berechnung E1 - Kurze Berechnung.pdf" for level 2.
TEST(German, NoteProposedInTheScreensWords)
{
    GermanStart s("E1");
    {
        roadtest::ModalAnswers calculate({[](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(userinput::Click(form->BtnCalc));
        }});
        ASSERT_TRUE(userinput::Click(s.Main().BtnInput));
    }
    ASSERT_TRUE(userinput::Click(s.Main().BtnResults));
    auto* results = s.Main().findChild<TFrmResults*>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(userinput::ClickTool(results->ToolBar, results->OutputLevel2));
    QString proposed;
    roadtest::ModalAnswers print({[](QWidget* w) {
                                      auto* dialog = dynamic_cast<TFrmPrintCtrl*>(w);
                                      ASSERT_NE(dialog, nullptr);
                                      ASSERT_TRUE(userinput::Click(dialog->BtnPrint));
                                  },
                                  [&proposed](QWidget* w) {
                                      auto* dialog = qobject_cast<QPrintDialog*>(w);
                                      ASSERT_NE(dialog, nullptr);
                                      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                                      ASSERT_NE(file, nullptr);
                                      proposed = file->text();
                                      QTest::keyClick(dialog, Qt::Key_Escape);
                                  }});
    ASSERT_TRUE(userinput::ClickTool(results->ToolBar, results->Print1));
    EXPECT_TRUE(print.Saw("PrintDialog"));
    EXPECT_EQ(proposed.toStdString(),
              (std::filesystem::path(WorkDir) / "Statische Berechnung E1 - Kurze Berechnung.pdf").lexically_normal().string());
    results->close();
    EXPECT_TRUE(s.env.messages.empty()) << s.env.messageTexts().front();
}

// The drawing window's menus speak German, umlauts and sharp s whole ("Schließen"),
// as do the buttons of its colour panel.
TEST(German, DrawingWindowMenusWhole)
{
    GermanStart s("E1");
    TFrmMain& main = s.Main();
    QStringList texts;
    QString close;
    ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Graph1, main.Joint1));
    {
        TFrmJointDrw* drawing = main.FrmJointDrw;
        ASSERT_TRUE(drawing->isVisible());
        for (QAction* menu : drawing->menuBar()->actions()) {
            texts << menu->text();
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    texts << item->text();
        }
        for (QAbstractButton* b : drawing->findChildren<QAbstractButton*>())
            texts << b->text();
        close = drawing->Exit1->text();
        drawing->close();
    }
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(close.toStdString(), "S&chließen");
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QChar(0xFFFD))) << t.toStdString();
}
