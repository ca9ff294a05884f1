// The main window's letters: each command that has one has its own, in the menu bar
// and among the buttons, in English and in German (Input and Results both took Alt+E
// in German, the first press only moving the focus).
#include "shell/mainwin/frmmain.h"

#include "keywalk.h"
#include "mainwintest.h"

#include "model/mylib.h"
#include "ui/screenlanguage.h"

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
