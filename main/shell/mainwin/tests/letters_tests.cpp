// The main window's letters: each command that has one has its own, in the menu bar
// and among the buttons, in English and in German (Input and Results both took Alt+E
// in German, the first press only moving the focus).
#include "shell/mainwin/frmmain.h"

#include "germantexts.h"
#include "keywalk.h"
#include "mainwintest.h"

#include "common/ini.h"
#include "model/wintext.h"

#include "model/mylib.h"
#include "ui/globals.h"
#include "ui/screenlanguage.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(MainLetters, UniqueInEachLanguage)
{
    mainwintest::Environment env;
    for (const char* language : {"UK", "DE"}) {
        ApplyScreenLanguage(AppDir + language + ".PLF");
        TFrmMain w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (const std::string& twice : keywalk::LettersTwice(&w))
            ADD_FAILURE() << language << ": " << twice;
        for (QPushButton* b : {w.BtnInput, w.BtnResults})
            EXPECT_FALSE(keywalk::Letter(b->text()).isNull()) << language << ": " << b->text().toStdString();
        // Every letter offered, in the window and its menus, is one a key gives: a to z,
        // 0 to 9.
        QList<QMenu*> menus;
        std::vector<QString> captions = keywalk::ShownCaptions(&w, &menus);
        for (QMenu* menu : menus)
            for (QAction* a : menu->actions())
                captions.push_back(a->text());
        for (const QString& caption : captions)
            if (const QChar l = keywalk::Letter(caption); !l.isNull()) {
                EXPECT_TRUE(keywalk::Typable(l)) << language << ": " << caption.toStdString();
            }
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// Started by another program, the main window leaves by "Back to <caller>", in the
// File menu and on its button: "Zurück zu CAD" had no letter. It has one of its own, in
// each language, and a caller's name with "&" in it gives no second one.
TEST(MainLetters, BackToTheCallerHasALetterOfItsOwn)
{
    mainwintest::Environment env;
    const std::string savedFile = CallerFile, savedName = CallerName;
    CallerFile = env.home.file("joint.dat");
    for (const char* caller : {"CAD", "R&D CAD"}) {
        CallerName = caller;
        for (const char* language : {"UK", "DE"}) {
            ApplyScreenLanguage(AppDir + language + ".PLF");
            TFrmMain w;
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            const std::string name = std::string(language) + ", " + caller;
            ASSERT_TRUE(w.BtnBackTo->isVisible()) << name;
            EXPECT_TRUE(keywalk::Typable(keywalk::Letter(w.BtnBackTo->text()))) << name;
            EXPECT_TRUE(keywalk::Typable(keywalk::Letter(w.DoExit->text()))) << name;
            // The caller's "&" shown as it is, not taken for a letter.
            const QString shownName = QString::fromLatin1(caller).replace(QLatin1Char('&'), QLatin1String("&&"));
            EXPECT_TRUE(w.DoExit->text().endsWith(QLatin1Char(' ') + shownName)) << w.DoExit->text().toStdString();
            for (const std::string& twice : keywalk::LettersTwice(&w))
                ADD_FAILURE() << name << ": " << twice;
        }
    }
    CallerFile = savedFile;
    CallerName = savedName;
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// The main window on a German screen, with no project chosen yet: no English text
// where a German one exists ("Projekt: <Project not specified>" was English).
TEST(MainLetters, GermanScreenShowsNoEnglish)
{
    mainwintest::Environment env;
    const auto english = germantexts::EnglishWithGerman(AppDir);
    ASSERT_FALSE(english.empty());
    for (const char* language : {"DE", "UK"}) {
        ApplyScreenLanguage(AppDir + language + ".PLF");
        TFrmMain w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const std::vector<std::string> found = germantexts::EnglishShown(&w, english);
        if (std::string(language) == "DE") {
            for (const std::string& line : found)
                ADD_FAILURE() << line;
            EXPECT_EQ(w.StatusProject->text(), QString::fromUtf8("Projekt: <Kein Projekt gew\u00e4hlt>"));
        } else {
            EXPECT_FALSE(found.empty()) << "the scan sees the window's texts";
        }
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// German words that named the wrong thing: the tool bar's elevation read "Ansicht" as
// the View menu does, the messages sent the user to a "Projektmanager (F2)" where the
// window is the "Projektverwaltung", the input form was a "Knoteneingabe" where all
// else says "Anschluss", and "Seitenansicht" was both the page view and a drawing.
TEST(MainLetters, GermanWordsNameOneThingEach)
{
    mainwintest::Environment env;
    zub::IniFile de;
    ASSERT_TRUE(de.load(AppDir + "DE.PLF"));
    const auto shown = [&de](const char* section, const char* key) {
        return screenwalk::Plain(FromWin1252(de.readString(section, key)));
    };
    EXPECT_NE(shown("Menu", "Elevation"), shown("Menu", "View"));
    const QString manager = shown("Project", "ProjectControl");
    ASSERT_FALSE(manager.isEmpty());
    EXPECT_EQ(shown("Menu", "ProjectControl"), manager);
    EXPECT_TRUE(shown("MainInput", "Title").contains(QString::fromUtf8("Anschluss")))
        << shown("MainInput", "Title").toStdString();
    const QString pageView = shown("Results", "PreviewHint");
    for (const std::string& section : de.sections())
        for (const std::string& key : de.keys(section)) {
            const QString text = FromWin1252(de.readString(section, key));
            if (text.contains(QLatin1String("(F2)"))) {
                EXPECT_TRUE(text.contains(manager)) << section << "/" << key << " names F2 otherwise";
            }
            if (text.contains(pageView) && !(section == "Results" && key == "PreviewHint"))
                ADD_FAILURE() << section << "/" << key << " says \"" << pageView.toStdString()
                              << "\" of something else than the page view";
        }
}

namespace {

/// The shown menu of `w`'s menu bar that holds `a`, or none.
QMenu* MenuOf(TFrmMain& w, QAction* a)
{
    for (QAction* title : w.menuBar()->actions())
        if (title->isVisible() && title->menu() && title->menu()->actions().contains(a))
            return title->menu();
    return nullptr;
}

}  // namespace

// +M/-M, the three views and the curve kinds were on the tool bar alone, which Tab
// never reached. Each command the tool bar shows is an entry of a menu, chosen by the
// menu's letter and then the entry's (letters a key gives), or has a key of its own,
// in each language; Tab stops at every tool button and only where something is seen.
TEST(MainLetters, EveryToolBarCommandIsReachedByKeys)
{
    mainwintest::Environment env;
    TJointData current, working;
    current.Framing = 2;
    current.MomentSign = 3;
    current.DesignProc = 3;
    for (const char* language : {"UK", "DE"}) {
        ApplyScreenLanguage(AppDir + language + ".PLF");
        TFrmMain w;
        w.SetJoints(&current, &working);
        ResultsAvailable = true;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.RefreshMainWindow();
        int byMenu = 0;
        for (QAction* a : w.ToolBar->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const std::string name = language + std::string(": ") + a->objectName().toStdString();
            QMenu* menu = MenuOf(w, a);
            if (!menu) {
                EXPECT_FALSE(a->shortcut().isEmpty()) << name << " has neither a menu entry nor a key";
                continue;
            }
            const QChar menuLetter = keywalk::Letter(menu->title()), entryLetter = keywalk::Letter(a->text());
            ASSERT_TRUE(keywalk::Typable(menuLetter)) << name << ": " << menu->title().toStdString();
            ASSERT_TRUE(keywalk::Typable(entryLetter)) << name << ": " << a->text().toStdString();
            // The entries that only change what the main window shows are chosen here;
            // those that open a window have their keys as well (F2, Ctrl+P).
            if (!a->isCheckable())
                continue;
            ASSERT_TRUE(a->isEnabled()) << name;
            QSignalSpy chosen(a, &QAction::triggered);
            keywalk::PressLetter(menuLetter);
            ASSERT_EQ(QApplication::activePopupWidget(), menu) << name;
            QTest::keyClick(menu, static_cast<Qt::Key>(entryLetter.isDigit() ? Qt::Key_0 + (entryLetter.unicode() - '0')
                                                                              : Qt::Key_A + (entryLetter.unicode() - 'a')));
            QApplication::processEvents();
            EXPECT_EQ(chosen.count(), 1) << name;
            EXPECT_TRUE(a->isChecked()) << name;
            if (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
            ++byMenu;
        }
        EXPECT_GE(byMenu, 8) << language << ": the three views, +M, -M and the three curve kinds";

        // Tab from the input button around the window: every stop is seen, and every
        // tool button the tool bar shows is one of them.
        w.BtnInput->setFocus(Qt::TabFocusReason);
        std::set<QWidget*> stops;
        for (int i = 0; i < 60; ++i) {
            keywalk::Press(Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr) << language << ", step " << i;
            // A pane (a scroll area, the chart) shows no sign of the focus: a stop there
            // is one the user cannot see.
            EXPECT_TRUE(f->isVisible() && f->width() > 0 && f->height() > 0 &&
                        !f->inherits("QAbstractScrollArea"))
                << language << ", step " << i << ": " << keywalk::Focused() << " is not seen";
            stops.insert(f);
        }
        for (QAction* a : w.ToolBar->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                EXPECT_TRUE(stops.contains(w.ToolBar->widgetForAction(a)))
                    << language << ": Tab never reaches " << a->objectName().toStdString();
            }
        ResultsAvailable = false;
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}
