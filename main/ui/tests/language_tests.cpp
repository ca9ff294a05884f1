// Language files: which ones are offered, captions and hints of one file with its
// numbered messages, and a language switch that reaches an open window at once.
#include "ui/configrules.h"
#include "ui/language.h"
#include "ui/screenlanguage.h"
#include "ui/settings.h"
#include "shelltest.h"
#include "ui/startlanguage.h"

#include "model/mylib.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/ini.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using shelltest::TempFolder;
using shelltest::UserFolders;

namespace {

// A program directory of its own with a few language files.
struct LanguageFolder : UserFolders {
    TempFolder programDir;
    LanguageFolder()
    {
        programDir.write("UK.PLF", "[Settings]\nLanguage=English\nPlfError=Language file %s is damaged.\n"
                                   "[Setup]\nLanguage=English\n"
                                   "[ButtonMenu]\nNew=&New|Creates a new joint|more\n"
                                   "[Texts]\nBoth=Length|Beam length|Length of the beam\nOne=Width\n");
        programDir.write("de.plf", "[Settings]\nLanguage=Deutsch\n[Setup]\nLanguage=Deutsch\n");
        programDir.write("xyz.plf", "[Setup]\nLanguage=Test\n");
        programDir.write("UK.OLF", "[Settings]\nLanguage=English\n");
        programDir.write("dev.olf", "[Settings]\nLanguage=Development\n");
        programDir.write("notes.txt", "");
        AppDir = programDir.dir();
    }
};

}  // namespace

TEST(Language, ListsOfScreenAndOutputLanguages)
{
    LanguageFolder env;
    ScanLanguageFiles();
    ASSERT_EQ(LanguageList().size(), 2u);  // "xyz.plf" has three characters
    EXPECT_EQ(LanguageList()[0].DisplayName, "English (UK)");
    EXPECT_EQ(LanguageList()[1].Code, "DE");
    EXPECT_EQ(LanguageList()[1].DisplayName, "Deutsch (DE)");
    EXPECT_EQ(LanguageList()[1].FileName, env.programDir.dir() + "de.plf");

    // The configuration window lists every "*.plf", and never the development output.
    const auto screen = LanguageChoices(AppDir, ".plf", "Setup", false);
    EXPECT_EQ(screen, (std::vector<std::string>{"English (UK)", "Deutsch (DE)", "Test (XYZ)"}));
    const auto output = LanguageChoices(AppDir, ".olf", "Settings", true);
    EXPECT_EQ(output, (std::vector<std::string>{"English (UK)"}));
    EXPECT_EQ(CodeOfChoice("Deutsch (de)"), "DE");
    EXPECT_EQ(ChoiceOfCode(screen, "xyz"), 2);
    EXPECT_EQ(ChoiceOfCode(screen, "FR"), -1);
}

// Every German text with a letter beyond ASCII (an umlaut, "ß") reaches a window whole:
// the delivered file read by the loader the windows take their texts from, its bytes
// shown as Windows-1252, where each of these letters is the code point of its byte
// ("\xDC" is "Ü", never "U" nor a replacement mark). The texts as a window shows them:
// a label's (no "&", "#" a line break) and a caption's (its "&" kept).
TEST(Language, GermanLettersReachTheScreenWhole)
{
    const UserFolders folders;
    zub::IniFile file;
    ASSERT_TRUE(file.load(std::string(ZUB_PROGRAM_DIR) + "/DE.PLF"));
    ASSERT_TRUE(SetProgramLanguage("DE"));
    int texts = 0;
    for (const std::string& section : file.sections())
        for (const std::string& key : file.keys(section)) {
            const std::string bytes = file.value(section, key).value_or("");
            if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                continue;
            // The letters of the file lie where Windows-1252 and Latin-1 agree.
            ASSERT_TRUE(std::none_of(bytes.begin(), bytes.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0;
            })) << section << "/" << key;
            ++texts;
            const QString caption = QString::fromLatin1(bytes);
            QString label = caption;
            label.remove(QLatin1Char('&')).replace(QLatin1Char('#'), QStringLiteral("\r\n"));
            EXPECT_EQ(FromWin1252(LangText(section, key)), label) << section << "/" << key;
            EXPECT_EQ(FromWin1252(ScreenValue(section, key)), caption) << section << "/" << key;
        }
    // The file's German is there to be checked: hundreds of its texts hold such letters.
    EXPECT_GT(texts, 300);
    SetProgramLanguage("UK");
}

TEST(Language, CaptionsHintsAndTheFilesErrorText)
{
    LanguageFolder env;
    ScanLanguageFiles();
    TLanguage uk("uk");
    EXPECT_EQ(uk.ErrorText(), "Language file " + env.programDir.dir() + "UK.PLF is damaged.");
    EXPECT_EQ(uk.ReadCaption("Texts", "Both"), "Length");
    EXPECT_EQ(uk.ReadHint("Texts", "Both"), "Beam length");
    EXPECT_EQ(uk.ReadCaption("Texts", "One"), "Width");
    EXPECT_EQ(uk.ReadHint("Texts", "One"), "Width");
    EXPECT_TRUE(env.messages.empty());

    EXPECT_EQ(uk.ReadText("Texts", "Missing"), uk.ErrorText());
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message.rfind("Runtime error L003\n", 0), 0u);

    QAction action(nullptr);
    action.setProperty("Tag", 1);
    uk.ApplyToControl(&action, "New");
    EXPECT_EQ(action.text(), "&New...");
    EXPECT_EQ(action.toolTip(), "Creates a new joint");
}

TEST(Language, MissingFilesAndKeysAreReportedOnce)
{
    LanguageFolder env;
    ScanLanguageFiles();
    TLanguage de("DE");  // no [Settings] PlfError
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message.rfind("Error L002: Key not found in language file.\n", 0), 0u);
    EXPECT_EQ(de.ErrorText(), "Error reading " + env.programDir.dir() + "de.plf.");

    env.messages.clear();
    TLanguage fr("FR");  // not in the list: the file of the last match is kept; none here
    ASSERT_GE(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message.rfind("Error L001: Language file not.\n'", 0), 0u);
    EXPECT_TRUE(fr.Quiet());
    const size_t before = env.messages.size();
    fr.ReadText("Texts", "One");
    EXPECT_EQ(env.messages.size(), before);  // quiet from now on
}

// --- the first start's language question ------------------------------------------

TEST(FirstStart, ChosenLanguageIsWrittenWithAnOutputLanguageThatExists)
{
    UserFolders env;
    ASSERT_EQ(WriteChosenLanguage("DE"), "");
    zub::IniFile ini;
    ini.load(SettingsFilePath());
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "DE");
    EXPECT_EQ(ini.readString("Program", "OutputLanguage"), "UK");  // notes are English

    ASSERT_EQ(WriteChosenLanguage("UK"), "");
    ini.load(SettingsFilePath());
    EXPECT_EQ(ini.readString("Program", "OutputLanguage"), "UK");
}

TEST(FirstStart, CancelledQuestionWritesNothing)
{
    UserFolders env;
    SetProgramLanguage("UK");
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(AskProgramLanguage().has_value());
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>("CoBoxLanguage");
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(shelltest::ItemOfCode(list, "DE"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(AskProgramLanguage(), std::optional<std::string>("DE"));
}
