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
#include "ui/screenlanguage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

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
    }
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
