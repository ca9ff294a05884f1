// The configuration window: a language switch reaches the open window at once, Cancel
// takes it back, Ok writes the languages and factors as typed.
#include "shell/config/frmconfig.h"

#include "ui/configrules.h"
#include "ui/language.h"
#include "ui/screenlanguage.h"
#include "ui/settings.h"
#include "shelltest.h"

#include "model/userpaths.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/tests/filesizelimit.h"
#include "userinput.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using shelltest::UserFolders;

namespace {

// The delivered language files, the settings naming "UK".
struct DeliveredLanguages : UserFolders {
    DeliveredLanguages()
    {
        writeSettings("[Program]\nProgramLanguage=UK\n");
        ReadSettingsFile();
        ApplyScreenLanguage(ProgramLanguageFilePath());
    }
};

}  // namespace


TEST(ConfigWindow, LanguageShowsAtOnceAndCancelTakesItBack)
{
    DeliveredLanguages env;
    TFrmConfig config;
    config.show();
    const QString ukTitle = config.windowTitle();
    const QString ukOk = config.ButtonOk->text();
    EXPECT_EQ(ukTitle, "Configuration");
    ASSERT_GE(config.CoBoxProgLang->currentIndex(), 0);
    EXPECT_EQ(CodeOfChoice(config.CoBoxProgLang->currentText().toStdString()), "UK");

    const int de = shelltest::ItemOfCode(config.CoBoxProgLang, "DE");
    ASSERT_GE(de, 0) << "DE.PLF is delivered";
    config.CoBoxProgLang->setCurrentIndex(de);
    emit config.CoBoxProgLang->activated(de);
    EXPECT_EQ(config.windowTitle(), "Konfiguration");
    EXPECT_EQ(config.LbProg->text(), "Programmsprache");

    config.ButtonCancel->click();
    EXPECT_EQ(config.windowTitle(), ukTitle);
    EXPECT_EQ(config.ButtonOk->text(), ukOk);
    EXPECT_EQ(ProgramLanguageCode(), "UK");
    zub::IniFile ini;
    ini.load(SettingsFilePath());
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "UK");
}

// OK on a disk that takes no more (here a limit on a file's size, which the system
// reports as it reports a full disk) said only that the settings "cannot be written":
// it says that the disk is full. The file stays as it was.
TEST(ConfigWindow, OkOnAFullDiskSaysThatTheDiskIsFull)
{
    DeliveredLanguages env;
    std::string before;
    ASSERT_TRUE(zub::readFileBytes(SettingsFilePath(), before));
    TFrmConfig config;
    config.show();
    {
        const zubtest::FileSizeLimit full(16);
        ASSERT_TRUE(userinput::Click(config.ButtonOk));
    }
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message.rfind("The disk is full: the file " + SettingsFilePath(), 0), 0u)
        << env.messages[0].message;
    std::string after;
    ASSERT_TRUE(zub::readFileBytes(SettingsFilePath(), after));
    EXPECT_TRUE(after == before);
}

TEST(ConfigWindow, OkWritesLanguagesAndFactorsAsTyped)
{
    DeliveredLanguages env;
    TFrmConfig config;
    config.show();
    EXPECT_EQ(config.EditGm1->text(), "1.10");
    EXPECT_EQ(config.EditGmw->text(), "1.25");
    EXPECT_FALSE(config.RGInputMode->isVisible());  // development mode only
    EXPECT_EQ(config.CoBoxOutLang->currentText(), "English (UK)");  // the delivered files name themselves

    const int de = shelltest::ItemOfCode(config.CoBoxProgLang, "DE");
    config.CoBoxProgLang->setCurrentIndex(de);
    emit config.CoBoxProgLang->activated(de);
    config.EditGm1->setText("1.0");
    config.EditGm2->setText("1,3");
    config.EditAddress->setText("Müller & Partner, Köln");
    config.ButtonOk->click();
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(config.result(), QDialog::Accepted);

    zub::IniFile ini;
    ini.load(SettingsFilePath());
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "DE");
    EXPECT_EQ(ini.readString("Program", "OutputLanguage"), "UK");
    EXPECT_EQ(ini.readString("CalcMod", "GammaM1"), "1.0");
    EXPECT_EQ(ini.readString("CalcMod", "GammaM2"), "1.3");
    EXPECT_EQ(ini.readString("Settings", "Address"), "M\xFCller & Partner, K\xF6ln");
    EXPECT_EQ(ini.readString("Program", "IF-Mode"), "0");

    // Shown on a German screen: the factors in its decimal form.
    config.show();
    EXPECT_EQ(config.EditGm1->text(), "1,00");
    EXPECT_EQ(config.EditGmw->text(), "1,25");
    EXPECT_EQ(config.windowTitle(), "Konfiguration");
}

// "Ein Teilsicherheitsbeiwert muss eine Zahl größer als 0 sein." named none of the five
// fields. Each wrong factor is refused in turn, named as its label shows it, with what
// it holds; the focus stands in it and nothing is written.
TEST(ConfigWindow, FactorThatIsNoNumberIsRefusedNamingItsField)
{
    DeliveredLanguages env;
    TFrmConfig config;
    config.show();
    config.EditGm0->setText("x");
    config.EditGm2->setText("0");
    config.EditGmb->setText("1.2x");
    const struct {
        const char* named;
        QLineEdit* field;
        QLineEdit* mended;
        const char* typed;
    } rows[] = {{"\u03b3M0: 'x' is not taken", config.EditGm0, config.EditGm0, "1.1"},
                {"\u03b3M2: '0' is not taken", config.EditGm2, config.EditGm2, "1.25"},
                {"\u03b3Mb: '1.2x' is not taken", config.EditGmb, nullptr, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.named);
        env.messages.clear();
        config.ButtonOk->click();
        ASSERT_EQ(env.messages.size(), 1u);
        ASSERT_TRUE(env.messages[0].utf8);
        const QString said = QString::fromStdString(env.messages[0].message);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8("Default partial safety factors (EC3) ") + QString::fromUtf8(row.named)))
            << said.toStdString();
        EXPECT_TRUE(config.isVisible());
        EXPECT_EQ(config.PageCtrl->currentWidget(), config.TabSheetCalc);
        EXPECT_EQ(config.focusWidget(), row.field);
        if (row.mended)
            row.mended->setText(row.typed);
    }
    zub::IniFile ini;
    ini.load(SettingsFilePath());
    EXPECT_FALSE(ini.hasKey("CalcMod", "GammaMb"));
}

// The five factors had no letter (their labels were rich text): each now has its index,
// Alt+0 going to γM0 as Alt+W to γMw.
TEST(ConfigWindow, EachFactorIsReachedByItsLetter)
{
    DeliveredLanguages env;
    TFrmConfig config;
    config.show();
    config.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&config));
    ASSERT_TRUE(userinput::ChooseTab(config.PageCtrl, config.TabSheetCalc));
    const struct {
        Qt::Key key;
        QLineEdit* field;
    } rows[] = {{Qt::Key_0, config.EditGm0}, {Qt::Key_1, config.EditGm1}, {Qt::Key_2, config.EditGm2},
                {Qt::Key_B, config.EditGmb}, {Qt::Key_W, config.EditGmw}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &config, row.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), row.field);
    }
}
