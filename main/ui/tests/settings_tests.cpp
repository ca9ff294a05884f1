// Start-up settings: defaults for every key a file lacks, values that are not numbers,
// a working directory that is gone; window placements kept and brought back on screen.
#include "ui/settings.h"
#include "ui/winplace.h"
#include "shelltest.h"

#include "model/userpaths.h"

#include "common/ini.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/tests/unreadablefiles.h"

#include <gtest/gtest.h>

using shelltest::UserFolders;

TEST(Settings, FileWithOnlyTheProgramLanguageGivesEveryDefault)
{
    UserFolders env;
    env.writeSettings("[Program]\nProgramLanguage=de\n");
    ReadSettingsFile();
    const auto& s = Settings();
    EXPECT_EQ(s.programLanguage, "DE");
    EXPECT_EQ(ProgramLanguageCode(), "DE");
    EXPECT_EQ(s.outputLanguage, "UK");
    EXPECT_EQ(WorkDir, DefaultWorkDir());
    EXPECT_EQ(s.panLeftTop, 1);
    EXPECT_EQ(s.panRight, 2);
    EXPECT_EQ(s.panLeftBottom, 3);
    EXPECT_DOUBLE_EQ(s.relWidthLeft, 0.40);
    EXPECT_DOUBLE_EQ(s.relHeightLeftTop, 0.50);
    EXPECT_DOUBLE_EQ(s.gammaM0, 1.1);
    EXPECT_DOUBLE_EQ(s.gammaMw, 1.25);
    EXPECT_DOUBLE_EQ(s.marginL, 15.0);
    EXPECT_DOUBLE_EQ(s.marginB, 10.0);
    EXPECT_TRUE(s.highlightComponents);
    EXPECT_FALSE(s.ifMode);
    EXPECT_EQ(s.colourProfile, "Zub");
    EXPECT_FLOAT_EQ(s.profileG[3], 0.5f);
    EXPECT_FLOAT_EQ(s.profileI[2], 0.8f);
    EXPECT_TRUE(env.messages.empty());
}

// The project and joint are written in UTF-8, as the project's files are named; an
// earlier version wrote them in the program's code page, which is read as it stands.
TEST(Settings, ProjectAndJointNamesInUtf8OrAsAnEarlierVersionWroteThem)
{
    for (const char* project : {"B\xc3\xbcrohaus", "B\xfcrohaus"}) {
        SCOPED_TRACE(project);
        UserFolders env;
        env.writeSettings(std::string("[Program]\nProgramLanguage=UK\nProject=") + project + "\nJoint=\xc3\x84" "1\n");
        ReadSettingsFile();
        EXPECT_EQ(Settings().selectedProject, "B\xfcrohaus");
        EXPECT_EQ(Settings().selectedJoint, "\xc4" "1");
        EXPECT_TRUE(env.messages.empty());
    }
}

TEST(Settings, ValuesThatAreNoNumbersFallBackToTheirDefaults)
{
    UserFolders env;
    env.writeSettings("[Program]\nProgramLanguage=UK\nIF-Mode=yes\n"
                      "[Desktop]\nRelWidthLeft=wide\nPanRight=x\nProfile=Mine\n"
                      "[CalcMod]\nGammaM1=abc\nGammaM2=1,3\n"
                      "[ColProf_Mine]\nR=900 zero 0\nG= 100  200\n");
    ReadSettingsFile();
    const auto& s = Settings();
    EXPECT_DOUBLE_EQ(s.relWidthLeft, 0.40);
    EXPECT_EQ(s.panRight, 2);
    EXPECT_FALSE(s.ifMode);
    EXPECT_DOUBLE_EQ(s.gammaM1, 1.1);
    EXPECT_DOUBLE_EQ(s.gammaM2, 1.3);
    EXPECT_FLOAT_EQ(s.profileR[0], 0.9f);   // the whole default, not a half-read value
    EXPECT_FLOAT_EQ(s.profileR[3], 1.0f);
    EXPECT_FLOAT_EQ(s.profileG[0], 0.1f);   // a short list is read as far as it goes
    EXPECT_FLOAT_EQ(s.profileG[1], 0.2f);
    EXPECT_FLOAT_EQ(s.profileG[2], 0.0f);
}

TEST(Settings, WorkingDirectoryThatIsGoneIsReportedAndReplaced)
{
    UserFolders env;
    const std::string gone = env.home.dir() + "removed/";
    env.writeSettings("[Program]\nProgramLanguage=UK\nWorkDirectory=" + gone + "\n");
    ReadSettingsFile();
    EXPECT_EQ(WorkDir, DefaultWorkDir());
    ASSERT_EQ(env.messages.size(), 1u);
    const std::string& text = env.messages[0].message;
    EXPECT_NE(text.find("'" + gone + "'"), std::string::npos) << text;
    EXPECT_NE(text.find("'" + DefaultWorkDir() + "'"), std::string::npos) << text;
    EXPECT_EQ(text.find("$D"), std::string::npos) << text;
}

TEST(Settings, WorkingDirectoryWithBackslashesIsKeptAsWritten)
{
    UserFolders env;
    const std::string dir = env.home.dir() + "Work Dir";
    std::filesystem::create_directories(dir);
    std::string windowsStyle = dir;
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    env.writeSettings("[Program]\nProgramLanguage=UK\nWorkDirectory=" + windowsStyle + "\\\n");
    ReadSettingsFile();
    EXPECT_EQ(WorkDir, dir + "/");
    EXPECT_TRUE(env.messages.empty());
}

// A language that is no language code (100 000 letters, as a damaged or hostile file
// may give) is named, cut to a readable length, and English taken in its place: its
// texts are the program's own, not "ERROR in" and the value. Each row one key.
TEST(Settings, LanguageThatIsNoCodeFallsBackToEnglishNamed)
{
    struct Case {
        const char* key;
        std::string value;
        const char* what;
    };
    const Case cases[] = {
        {"ProgramLanguage", std::string(100000, 'D'), "program language"},
        {"ProgramLanguage", "de-at", "program language"},
        {"OutputLanguage", std::string(100000, 'X'), "output language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.value.size()) + " characters");
        UserFolders env;
        const std::string other = std::string(c.key) == "ProgramLanguage" ? "OutputLanguage=UK" : "ProgramLanguage=DE";
        env.writeSettings("[Program]\n" + other + "\n" + c.key + "=" + c.value + "\n");
        ReadSettingsFile();
        ASSERT_EQ(env.messages.size(), 1u);
        const std::string& text = env.messages[0].message;
        EXPECT_NE(text.find(c.what), std::string::npos) << text;
        EXPECT_NE(text.find("English (UK)"), std::string::npos) << text;
        EXPECT_NE(text.find(c.value.substr(0, 5)), std::string::npos) << text;
        EXPECT_LT(text.size(), 400u);
        if (std::string(c.key) == "ProgramLanguage") {
            EXPECT_EQ(Settings().programLanguage, "UK");
            EXPECT_EQ(LangText("Button", "Cancel"), "Cancel");
        } else {
            EXPECT_EQ(Settings().programLanguage, "DE");
            EXPECT_EQ(OutputLanguageCode(), "UK");
        }
    }
}

// An output language the program has no file of (only English is delivered for
// reports) is named at the start in the screen's language, and English taken in its
// place for every note; before, the start said nothing, the configuration showed no
// output language and every calculation stopped for the missing file. A second reading
// of the same settings says nothing again.
TEST(Settings, OutputLanguageWithoutItsFileIsEnglishNamed)
{
    const struct {
        const char* screen;
        const char* said;
    } cases[] = {
        {"UK", "The settings name De as the output language"},
        {"DE", "Die Einstellungen nennen De als Ausgabesprache"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        UserFolders env;
        env.writeSettings(std::string("[Program]\nProgramLanguage=") + c.screen + "\nOutputLanguage=De\n");
        ReadSettingsFile();
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].message.rfind(c.said, 0), 0u) << env.messages[0].message;
        EXPECT_NE(env.messages[0].message.find(AppDir), std::string::npos) << env.messages[0].message;
        EXPECT_EQ(Settings().outputLanguage, "UK");
        EXPECT_EQ(OutputLanguageCode(), "UK");
        ReadSettingsFile(/*again=*/true);
        EXPECT_EQ(env.messages.size(), 1u);
    }
}

// A settings file that is a FIFO (which would hold the start for ever), a link to a
// device that never ends, or a file far too large for one is refused at once with a
// message naming it; the program goes on with its defaults.
TEST(Settings, FileThatIsNoPlainFileOrTooLargeIsRefusedAtOnce)
{
    for (const unreadable::Case& c : unreadable::Cases()) {
        SCOPED_TRACE(c.name);
        UserFolders env;
        env.writeSettings("");
        const std::string path = SettingsFilePath();
        std::filesystem::remove(path);
        ASSERT_TRUE(c.make(path));
        EXPECT_TRUE(unreadable::ReadsAtOnce([] { ReadSettingsFile(); }, path));
        ASSERT_GE(env.messages.size(), 1u);
        EXPECT_NE(env.messages[0].message.find(c.said), std::string::npos) << env.messages[0].message;
        EXPECT_NE(env.messages[0].message.find("zub.ini"), std::string::npos) << env.messages[0].message;
        EXPECT_EQ(Settings().gammaM0, 1.1);
    }
}

// Settings kept with the user's other dotfiles, linked into the configuration folder:
// what the program writes (a setting, a window's placement) goes through the link into
// that file, and the link stays.
TEST(Settings, FileThatIsALinkIsWrittenThroughIt)
{
    UserFolders env;
    const std::string dotfile = env.home.file("dotfiles/zub.ini");
    env.home.write("dotfiles/zub.ini", "[Program]\nProgramLanguage=UK\n");
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path());
    std::filesystem::create_symlink(dotfile, SettingsFilePath());

    ASSERT_TRUE(WriteSetting("Program", "Joint", "E1"));
    QWidget window;
    window.setObjectName("FrmMain");
    window.setGeometry(50, 60, 400, 300);
    TWinPlace place(&window, "Desktop");
    place.IniFileName = SettingsFilePath();
    place.SavePlacement();

    EXPECT_TRUE(std::filesystem::is_symlink(SettingsFilePath()));
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(dotfile));
    EXPECT_EQ(ini.readString("Program", "ProgramLanguage"), "UK");
    EXPECT_EQ(ini.readString("Program", "Joint"), "E1");
    EXPECT_EQ(ini.readString("Desktop", "FrmMain"), "0 1 -1 -1 -1 -1 50 60 450 360");
}

// --- placements ------------------------------------------------------------------

TEST(Placement, TextsParseAsTenIntegers)
{
    struct Case {
        const char* text;
        bool valid;
        int showCmd, left, right;
    } cases[] = {
        {"2 3 -1 -1 -1 -1 100 100 700 500", true, 3, 100, 700},
        {"0 1 -1 -1 -1 -1 5 10", true, 1, 5, 0},   // missing fields are 0
        {"0", true, 1, 0, 0},                      // the show command 1
        {"0 1 -1 -1 -1 -1 a 10 600 460", false, 0, 0, 0},
        {"0 1 -1 -1 -1 -1 99999999999 10 600 460", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto p = ParsePlacement(c.text);
        ASSERT_EQ(p.has_value(), c.valid) << c.text;
        if (!p)
            continue;
        EXPECT_EQ(p->showCmd, c.showCmd) << c.text;
        EXPECT_EQ(p->left, c.left) << c.text;
        EXPECT_EQ(p->right, c.right) << c.text;
    }
    EXPECT_EQ(FormatPlacement(*ParsePlacement("2 3 -1 -1 -1 -1 100 100 700 500")),
              "2 3 -1 -1 -1 -1 100 100 700 500");
}

TEST(Placement, RectanglesAreBroughtOntoTheScreens)
{
    const QList<QRect> one{QRect(0, 0, 1280, 1024)};
    const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    struct Case {
        const char* what;
        QList<QRect> screens;
        QRect in, out;
    } cases[] = {
        {"on screen stays", one, QRect(100, 100, 600, 400), QRect(100, 100, 600, 400)},
        {"from a larger screen", one, QRect(2500, 1500, 600, 400), QRect(680, 624, 600, 400)},
        {"larger than the screen", one, QRect(0, 0, 2500, 1400), QRect(0, 0, 1280, 1024)},
        {"on the second monitor", two, QRect(2000, 100, 600, 400), QRect(2000, 100, 600, 400)},
        {"second monitor gone", one, QRect(2000, 100, 600, 400), QRect(680, 100, 600, 400)},
        {"above the top", one, QRect(100, -300, 600, 400), QRect(100, 0, 600, 400)},
        // Size first, then position: the whole window within the screen's free area.
        {"larger, its corner on the screen", one, QRect(40, 20, 2500, 1400), QRect(0, 0, 1280, 1024)},
        {"beyond the right edge", one, QRect(1000, 100, 600, 400), QRect(680, 100, 600, 400)},
        {"below the bottom", one, QRect(100, 900, 600, 400), QRect(100, 624, 600, 400)},
        {"across two screens", two, QRect(1000, 100, 600, 400), QRect(680, 100, 600, 400)},
        {"free area below a panel", {QRect(0, 30, 1366, 738)}, QRect(40, 20, 1366, 768),
         QRect(0, 30, 1366, 738)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitOntoScreens(c.in, c.screens), c.out) << c.what;
}

// Stored placements of any integers, the extremes included, put the window onto the
// screen, never off it by an overflow.
TEST(Placement, ExtremeValuesStayOnTheScreen)
{
    const QList<QRect> screen{QRect(0, 0, 1600, 1200)};
    const char* texts[] = {
        "0 1 -1 -1 -1 -1 -2147483648 -2147483648 2147483647 2147483647",
        "0 1 -1 -1 -1 -1 2147483646 2147483646 2147483647 2147483647",
        "0 1 -1 -1 -1 -1 -2147483648 -2147483648 -2147483647 -2147483647",
        "0 1 -1 -1 -1 -1 -2147483648 0 2147483647 400",
        "0 1 -1 -1 -1 -1 0 2147483647 600 -2147483648",
        "0 1 -1 -1 -1 -1 1601 1201 2147483647 2147483647",
        "0 1 -1 -1 -1 -1 40 20 2000000000 2000000000",
    };
    for (const char* text : texts) {
        const auto p = ParsePlacement(text);
        ASSERT_TRUE(p) << text;
        const auto placed = PlacedRectangle(*p, screen);
        ASSERT_TRUE(placed) << text;
        EXPECT_TRUE(screen.front().contains(*placed)) << text << ": " << placed->x() << ","
                                                      << placed->y() << " " << placed->width()
                                                      << "x" << placed->height();
        EXPECT_GE(placed->width(), 1) << text;
        EXPECT_GE(placed->height(), 1) << text;
    }
    // No width: the window stays where it is.
    EXPECT_FALSE(PlacedRectangle(*ParsePlacement("0 1 -1 -1 -1 -1 2147483647 0 -2147483648 10"), screen));

    // The main window as the settings place it.
    UserFolders env;
    env.writeSettings(std::string("[Desktop]\nFrmMain=") + texts[0] + "\n");
    QWidget window;
    window.setObjectName("FrmMain");
    TWinPlace place(&window, "Desktop");
    place.IniFileName = SettingsFilePath();
    place.RestorePlacement();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.geometry()))
        << window.geometry().x() << "," << window.geometry().y() << " on " << available.width();
}

TEST(Placement, MaximisedWindowKeepsItsNormalRectangle)
{
    UserFolders env;
    env.writeSettings("[Desktop]\nFrmMain=2 3 -1 -1 -1 -1 100 100 700 500\n");
    QWidget window;
    window.setObjectName("FrmMain");
    TWinPlace place(&window, "Desktop");
    place.IniFileName = SettingsFilePath();
    place.RestorePlacement();
    window.show();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.normalGeometry(), QRect(100, 100, 600, 400));

    place.SavePlacement();
    zub::IniFile ini;
    ini.load(SettingsFilePath());
    EXPECT_EQ(ini.readString("Desktop", "FrmMain"), "0 3 -1 -1 -1 -1 100 100 700 500");
}

TEST(Placement, MissingKeyUsesTheDefaultsOrLeavesTheWindow)
{
    UserFolders env;
    QWidget window;
    window.setObjectName("FrmInput1");
    window.setGeometry(30, 40, 200, 100);
    TWinPlace place(&window, "Desktop");
    place.IniFileName = SettingsFilePath();
    place.RestorePlacement();  // defaults 0, 0, 0, 0: the window stays
    EXPECT_EQ(window.geometry(), QRect(30, 40, 200, 100));

    place.DefaultLeft = 5;
    place.DefaultTop = 10;
    place.DefaultRight = 600;
    place.DefaultBottom = 460;
    place.RestorePlacement();
    EXPECT_EQ(window.geometry(), QRect(5, 10, 595, 450));

    // A damaged entry reads as the defaults too, instead of stopping the window.
    env.writeSettings("[Desktop]\nFrmInput1=0 1 x\n");
    window.setGeometry(30, 40, 200, 100);
    place.RestorePlacement();
    EXPECT_EQ(window.geometry(), QRect(5, 10, 595, 450));
}

TEST(Placement, NormalWindowRoundTrip)
{
    UserFolders env;
    QWidget window;
    window.setObjectName("FrmResults");
    window.setGeometry(50, 60, 640, 480);
    TWinPlace place(&window);
    EXPECT_EQ(place.Section, "FrmResults");
    EXPECT_EQ(place.Identifier, "FrmResults");
    place.IniFileName = SettingsFilePath();
    place.SavePlacement();
    window.setGeometry(0, 0, 100, 100);
    place.RestorePlacement();
    EXPECT_EQ(window.geometry(), QRect(50, 60, 640, 480));
}
