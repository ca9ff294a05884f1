// The small windows: the welcome dialog writes the language chosen and nothing when
// cancelled, the disclaimer stores the language it was accepted in, the about window
// shows the libraries' own versions, the working-directory dialog refuses a folder
// that cannot be written, the index window, and the delivered pictures.
#include "shell/mainwin/frmabout.h"
#include "shell/mainwin/frmindex.h"
#include "shell/mainwin/frmselectdir.h"
#include "shell/mainwin/jpegpicture.h"
#include "shell/mainwin/startwindows.h"

#include "mainwintest.h"
#include "userinput.h"
#include "ui/globals.h"
#include "ui/helppages.h"

#include "common/calclibs.h"
#include "model/datmodul.h"
#include "common/ini.h"
#include "calcio/runcalculation.h"
#include "common/files.h"
#include "common/tests/unreadablefiles.h"
#include "ui/screenlanguage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QComboBox>
#include <QListView>
#include <QTest>
#include <QTreeView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string setting(const mainwintest::Environment& env, const char* section, const char* key)
{
    zub::IniFile ini;
    ini.load(env.settingsFile());
    return ini.readString(section, key, "<none>");
}

}  // namespace

// The welcome dialog lists the delivered languages by name, preselects UK, speaks the
// language chosen in the list, and Yes writes it; the reports stay English where there
// is no report language of that code.
TEST(StartWindows, WelcomeReturnsAndWritesTheLanguageChosen)
{
    mainwintest::Environment env;
    TFrmDemoStart welcome;
    QStringList items;
    for (int i = 0; i < welcome.CoBoxProgLang->count(); ++i)
        items << welcome.CoBoxProgLang->itemText(i);
    EXPECT_TRUE(items.contains(QStringLiteral("English (UK)"))) << items.join(", ").toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Deutsch (DE)"))) << items.join(", ").toStdString();
    EXPECT_EQ(welcome.CoBoxProgLang->currentText(), QStringLiteral("English (UK)"));
    EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Welcome to Zub"));
    EXPECT_EQ(welcome.BtnYes->text(), QStringLiteral("&Yes"));

    welcome.CoBoxProgLang->setCurrentIndex(items.indexOf(QStringLiteral("Deutsch (DE)")));
    EXPECT_EQ(welcome.Code(), "DE");
    EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Willkommen bei Zub"));
    EXPECT_FALSE(std::filesystem::exists(env.settingsFile()));
    welcome.BtnYes->click();
    EXPECT_EQ(welcome.result(), mrYes);
    EXPECT_EQ(setting(env, "Program", "ProgramLanguage"), "DE");
    EXPECT_EQ(setting(env, "Program", "OutputLanguage"), "UK");
}

TEST(StartWindows, CancelledWelcomeWritesNothing)
{
    mainwintest::Environment env;
    TFrmDemoStart welcome;
    welcome.CoBoxProgLang->setCurrentIndex(welcome.CoBoxProgLang->count() - 1);
    welcome.BtnCancel->click();
    EXPECT_EQ(welcome.result(), mrCancel);
    EXPECT_FALSE(std::filesystem::exists(env.settingsFile()));
}

// The stored language opens its tab (in any case); accepting stores the tab's
// language, refusing stores nothing; the header speaks the tab's language where there
// is a language file, English otherwise.
TEST(StartWindows, DisclaimerAcceptedOrRefused)
{
    mainwintest::Environment env;
    env.writeSettings("[Program]\nDisclaimerLanguage=de\n");
    {
        TFormStartUpTalveno disclaimer;
        EXPECT_EQ(disclaimer.TabControl->currentIndex(), 2);
        EXPECT_TRUE(disclaimer.Memo->toPlainText().startsWith(QStringLiteral("Zub berechnet")));
        EXPECT_EQ(disclaimer.BtnAgree->text(), QStringLiteral("Ich &stimme zu"));
        disclaimer.TabControl->setCurrentIndex(0);  // French: no language file of its own
        EXPECT_EQ(disclaimer.BtnAgree->text(), QStringLiteral("I &agree"));
        disclaimer.BtnNotAgree->click();
        EXPECT_EQ(disclaimer.result(), QDialog::Rejected);
        EXPECT_EQ(setting(env, "Program", "DisclaimerLanguage"), "de");
    }
    TFormStartUpTalveno disclaimer;
    disclaimer.TabControl->setCurrentIndex(0);
    disclaimer.BtnAgree->click();
    EXPECT_EQ(disclaimer.result(), QDialog::Accepted);
    EXPECT_EQ(setting(env, "Program", "DisclaimerLanguage"), "FR");
    disclaimer.TabControl->setCurrentIndex(1);
    EXPECT_EQ(disclaimer.LbVersion->text().toStdString(), "Version " + VersionText);
}

// The provider line names the settings' address in the tab's language, and is left
// out while no address is set: it never ends at the colon.
TEST(StartWindows, DisclaimerNamesTheProviderOnlyWhenAnAddressIsSet)
{
    const struct Case {
        const char* settings;
        int tab;
        bool shown;
        const char* text;
    } cases[] = {
        {"", 1, false, ""},
        {"", 2, false, ""},
        {"Address=\n", 0, false, ""},
        {"Address=Steel & Co, 1 Example Street\n", 1, true, "This software is provided by: Steel & Co, 1 Example Street"},
        {"Address=Stahl AG\n", 2, true, "Diese Software wird bereitgestellt von: Stahl AG"},
        {"Address=Acier SA\n", 0, true, "This software is provided by: Acier SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " tab " + std::to_string(c.tab));
        mainwintest::Environment env;
        env.writeSettings(std::string("[Settings]\n") + c.settings);
        TFormStartUpTalveno disclaimer;
        disclaimer.TabControl->setCurrentIndex(c.tab);
        disclaimer.show();
        QApplication::processEvents();
        EXPECT_EQ(disclaimer.LabelQon2->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(disclaimer.LabelQon2->text().toStdString(), c.text);
        }
        disclaimer.reject();
    }
}

// The logo's subtitle speaks the language: the German logo differs from the English one
// in its subtitle only, and the disclaimer shows the logo of its tab's language, the
// about window the program language's.
TEST(StartWindows, LogoInTheScreenLanguage)
{
    mainwintest::Environment env;
    const QImage english = LogoPicture("UK");
    const QImage german = LogoPicture("DE");
    ASSERT_EQ(german.size(), QSize(360, 120));
    EXPECT_EQ(LogoPicture("FR"), english);  // no French logo: the English one
    EXPECT_EQ(LogoPicture("de"), german);
    const auto differing = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < english.width(); ++x)
                n += qGray(english.pixel(x, y)) / 64 != qGray(german.pixel(x, y)) / 64;
        return n;
    };
    EXPECT_GT(differing(84, 108), 200) << "the subtitles";
    EXPECT_EQ(differing(0, 78), 0) << "the name and the joint";

    TFormStartUpTalveno disclaimer;
    disclaimer.TabControl->setCurrentIndex(2);
    EXPECT_EQ(disclaimer.ImageLogo->pixmap().toImage().convertToFormat(german.format()), german);
    disclaimer.TabControl->setCurrentIndex(1);
    EXPECT_EQ(disclaimer.ImageLogo->pixmap().toImage().convertToFormat(english.format()), english);

    SetProgramLanguage("DE");
    TFrmAbout about;
    about.FormShow();
    EXPECT_EQ(about.ImageLogo->pixmap().toImage().convertToFormat(german.format()), german);
    SetProgramLanguage("UK");
}

// The about window shows the versions that the two libraries report.
TEST(StartWindows, AboutShowsTheLibrariesVersions)
{
    mainwintest::Environment env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    const auto moment = MomentLib().version();
    ASSERT_TRUE(moment);
    const std::string simple = SimpleLib().version().value_or("");
    ASSERT_FALSE(simple.empty());
    TFrmAbout about;
    about.FormShow();
    const std::string momentLine = about.LbDLLVersion->text().toStdString();
    EXPECT_EQ(momentLine.rfind("Version:  " + std::to_string(moment->major) + "." +
                                   std::to_string(moment->minor) + "." + std::to_string(moment->release) + "   (",
                               0),
              0u)
        << momentLine;
    // The file's date between the brackets.
    const std::string when = momentLine.substr(momentLine.find('(') + 1);
    EXPECT_TRUE(when.size() > 1 && when.back() == ')' &&
                when.find_first_of("0123456789") != std::string::npos)
        << momentLine;
    EXPECT_EQ(about.LbSimpleVersion->text().toStdString().rfind("Version:  " + simple + "   (", 0), 0u);
    EXPECT_EQ(about.LbMomentJoints->text(), QStringLiteral("Moment joints:"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Zub"));
    EXPECT_FALSE(about.ImageLogo->pixmap().isNull());
}

// The about box dated its files "16.12.26 13:06" on a German screen where every other
// date reads "16.12.2026": its dates take the year whole too, in either language, each
// the last change of its file.
TEST(StartWindows, AboutDatesItsFilesAsEveryOtherDate)
{
    mainwintest::Environment env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    const struct {
        const char* language;
        const char* dateFormat;  // the short date of the screen's locale, the year whole
    } cases[] = {{"DE", "dd.MM.yyyy"}, {"UK", "dd/MM/yyyy"}};
    for (const auto& c : cases) {
        ApplyScreenLanguage(AppDir + c.language + ".PLF");
        TFrmAbout about;
        about.FormShow();
        const struct {
            QLabel* line;
            std::string file;
        } lines[] = {{about.LbProgVersion, QCoreApplication::applicationFilePath().toStdString()},
                     {about.LbDLLVersion, zub::findFileNoCase(AppDir, zub::MomentLibrary::FileName)},
                     {about.LbSimpleVersion, zub::findFileNoCase(AppDir, zub::SimpleLibrary::FileName)}};
        for (const auto& l : lines) {
            const QString text = l.line->text();
            const QDateTime changed = QFileInfo(QString::fromStdString(l.file)).lastModified();
            const QString expected = changed.date().toString(QString::fromLatin1(c.dateFormat)) + QLatin1Char(' ') +
                                     changed.time().toString(QStringLiteral("HH:mm")) + QLatin1Char(')');
            EXPECT_TRUE(text.endsWith(QLatin1Char('(') + expected)) << c.language << ": " << text.toStdString();
        }
    }
    ApplyScreenLanguage(AppDir + "UK.PLF");
}

// F1 opens the help in the about box, at its contents, and in the disclaimer, at what
// the program does not do, in the language of the tab being read.
TEST(StartWindows, HelpKeyInTheAboutBoxAndTheDisclaimer)
{
    mainwintest::Environment env;
    const auto pressF1 = [](QWidget& window) {
        window.show();
        QApplication::processEvents();
        QTest::keyClick(&window, Qt::Key_F1);
        QApplication::processEvents();
        THelpWindow* help = HelpWindow();
        const std::string title = help && help->isVisible() ? help->windowTitle().toStdString() : "(no help)";
        if (help)
            help->close();
        window.close();
        return title;
    };
    TFrmAbout about;
    EXPECT_EQ(pressF1(about), "Zub help: contents");
    TFormStartUpTalveno disclaimer;
    disclaimer.TabControl->setCurrentIndex(1);
    EXPECT_EQ(pressF1(disclaimer), "Zub help: what Zub does not do");
    disclaimer.TabControl->setCurrentIndex(2);
    EXPECT_EQ(pressF1(disclaimer), "Zub-Hilfe: Was Zub nicht tut");
}

// A folder in which nothing can be written is refused with its reason and the working
// directory stays; a writable one becomes the working directory, with its "/".
TEST(StartWindows, WorkingDirectoryDialogRefusesAnUnwritableFolder)
{
    mainwintest::Environment env;
    shelltest::TempFolder chosen;
    const std::string before = WorkDir;
    TFrmSelectDir dialog;
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose the working directory"));
    dialog.SetCurrentFolder("/proc");
    ASSERT_EQ(dialog.CurrentFolder(), "/proc");
    dialog.BtnOk->click();
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message.rfind("No file can be written in the folder /proc/", 0), 0u)
        << env.messages[0].message;
    EXPECT_EQ(WorkDir, before);

    dialog.SetCurrentFolder(chosen.path.string());
    dialog.BtnOk->click();
    EXPECT_EQ(WorkDir, chosen.path.string() + "/");
    EXPECT_EQ(env.messages.size(), 1u);
}

// The dialog opens on the working directory, its tree unfolded down to it, and lists
// its project files only: no folder, whatever folders were visited before.
TEST(StartWindows, WorkingDirectoryDialogOpensOnTheFolderAndListsItsProjectFiles)
{
    mainwintest::Environment env;
    shelltest::TempFolder work;
    work.write("Hall.zpf", "");
    work.write("notes.txt", "");
    work.write("Sub/Other.zpf", "");
    WorkDir = work.dir();
    TFrmSelectDir dialog;
    dialog.show();
    const auto listed = [&dialog] {
        QStringList names;
        QAbstractItemModel* m = dialog.FileListBox1->model();
        for (int row = 0; row < m->rowCount(dialog.FileListBox1->rootIndex()); ++row)
            names << m->index(row, 0, dialog.FileListBox1->rootIndex()).data().toString();
        return names;
    };
    for (int i = 0; i < 100 && !dialog.DirListBox1->currentIndex().parent().isValid(); ++i)
        QTest::qWait(20);
    QTest::qWait(100);
    EXPECT_EQ(dialog.CurrentFolder(), work.path.string());
    for (QModelIndex p = dialog.DirListBox1->currentIndex().parent(); p.isValid(); p = p.parent())
        EXPECT_TRUE(dialog.DirListBox1->isExpanded(p)) << p.data().toString().toStdString();
    EXPECT_EQ(listed(), QStringList{"Hall.zpf"});
    // A visit to the subfolder and back: still no folder in the list.
    dialog.SetCurrentFolder(work.file("Sub"));
    EXPECT_EQ(listed(), QStringList{"Other.zpf"});
    dialog.SetCurrentFolder(work.path.string());
    EXPECT_EQ(listed(), QStringList{"Hall.zpf"});
    // All files: the text file too, still no folder.
    EXPECT_TRUE(userinput::Choose(dialog.FilterComboBox1, dialog.FilterComboBox1->itemText(1)));
    EXPECT_EQ(listed(), (QStringList{"Hall.zpf", "notes.txt"}));
}

// The dialog opened scrolled to "/", the working directory out of sight below. The
// folder stands in the tree's sight each time the dialog opens, also when the tree
// knows its folders already from an earlier opening.
TEST(StartWindows, WorkingDirectoryDialogOpensWithTheFolderInSight)
{
    mainwintest::Environment env;
    shelltest::TempFolder work;
    work.write("a/b/c/d/Hall.zpf", "");
    work.write("e/f/g/h/Shed.zpf", "");
    TFrmSelectDir dialog;
    dialog.resize(560, 300);
    for (const char* folder : {"a/b/c/d", "e/f/g/h", "a/b/c/d"}) {
        SCOPED_TRACE(folder);
        WorkDir = work.file(folder);
        dialog.show();
        const std::string wanted = work.file(folder);
        const auto shown = [&dialog] { return dialog.DirListBox1->visualRect(dialog.DirListBox1->currentIndex()); };
        const auto inSight = [&] { return dialog.DirListBox1->viewport()->rect().contains(shown()); };
        // What the user sees once the tree has read its folders.
        for (int i = 0; i < 100 && (dialog.CurrentFolder() != wanted || !inSight()); ++i)
            QTest::qWait(20);
        ASSERT_EQ(dialog.CurrentFolder(), wanted);
        EXPECT_TRUE(inSight()) << "the folder at " << shown().y() << " of a tree "
                               << dialog.DirListBox1->viewport()->height() << " high";
        dialog.hide();
    }
}

// The index window names the tables' files and offers the joints box only where there
// is such a file; rebuilding keeps every look-up working.
TEST(StartWindows, IndexWindow)
{
    mainwintest::Environment env;
    shelltest::TempFolder work;
    WorkDir = work.dir();
    ASSERT_TRUE(DM().OpenLibraryTables(ZUB_PROGRAM_DIR));
    TFrmIndex window;
    window.FormShow();
    EXPECT_EQ(window.CBoxProfile->text().toStdString(), QString::fromStdString(AppDir + "profile.dbf").toLower().toStdString());
    EXPECT_FALSE(window.CBoxJoints->isEnabled());
    EXPECT_FALSE(window.CBoxJoints->isChecked());
    work.write("Joints", "");
    window.FormShow();
    EXPECT_TRUE(window.CBoxJoints->isEnabled());

    DM().Profile.SetIndexName("Seek1");
    ASSERT_TRUE(DM().Profile.FindKey("IPE360"));
    window.CBoxProfile->setChecked(true);
    window.CBoxMaterial->setChecked(false);
    window.BtnIndex->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    DM().Profile.SetIndexName("Seek1");
    EXPECT_TRUE(DM().Profile.FindKey("IPE360"));
}

// The delivered pictures decode; a damaged file gives no picture instead of ending the
// program.
TEST(StartWindows, PicturesDecodeAndDamagedOnesAreRefused)
{
    mainwintest::Environment env;
    const QImage logo = ProgramPicture("logo.jpg");
    EXPECT_EQ(logo.size(), QSize(360, 120));
    EXPECT_EQ(ProgramPicture("joint.jpg").size(), QSize(200, 200));
    shelltest::TempFolder folder;
    folder.write("bad.jpg", "\xFF\xD8\xFF\xE0 not a picture at all");
    EXPECT_TRUE(LoadJpegPicture(folder.file("bad.jpg")).isNull());
    EXPECT_TRUE(LoadJpegPicture(folder.file("missing.jpg")).isNull());
    int made = 0;
    for (const unreadable::Case& c : unreadable::NotFiles()) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file("swapped" + std::to_string(++made) + ".jpg");
        ASSERT_TRUE(c.make(path));
        QImage image;
        EXPECT_TRUE(unreadable::ReadsAtOnce([&] { image = LoadJpegPicture(path); }, path));
        EXPECT_TRUE(image.isNull());
    }
}
