// The conversion window, headless: its texts, its progress, and a close by the user that
// stops the conversion and leaves the old table as it was.
#include "shell/config/frmdbconvert.h"
#include "model/wintext.h"

#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/table.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The argument count and vector are static because QApplication keeps references to them, so they
// must outlive the application object; the object itself is built once, on the first call, and
// shared by every test.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

struct Folder {
    fs::path path;
    Folder()
    {
        // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates that
        // folder; if it fails, `path` stays empty.
        std::string pattern = (fs::temp_directory_path() / "zub-shell-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~Folder()
    {
        // The error_code overload keeps the destructor from throwing when the folder cannot be
        // removed.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// A language file of the test's own as the program language.
struct Language {
    Folder folder;
    // Members are initialised before the constructor body runs, so the old AppDir is kept here
    // before the constructor points it at the test folder.
    std::string savedAppDir = AppDir;
    explicit Language(const std::string& text)
    {
        // Written in binary so the Windows-1252 bytes of the text reach the file unchanged.
        std::ofstream(folder.file("UK.PLF"), std::ios::binary) << text;
        AppDir = folder.path.string() + "/";
        SetProgramLanguage("UK");
    }
    ~Language()
    {
        AppDir = savedAppDir;
        SetProgramLanguage("none-open");
    }
};

std::string readAll(const std::string& path)
{
    // Reads the whole file as raw bytes, so two reads can be compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A joint table of our format written by an older version, with `count` joints.
void writeOlderTable(const std::string& path, int count)
{
    // Each appended record gets version "1.0.0" and an id counted from 1; `count` 3 gives J1, J2
    // and J3.
    TTable::CreateTable(path, JointTableFields(), true);
    TTable t;
    t.SetFileName(path);
    t.Open();
    for (int i = 0; i < count; ++i) {
        t.Append();
        t.FieldByName("version").SetAsString("1.0.0");
        t.FieldByName("joint_id").SetAsString("J" + std::to_string(i + 1));
        t.Post();
    }
}

struct WindowInstalled {
    TConvertProgressFactory previous;
    WindowInstalled()
    {
        // The QApplication must exist before any window is installed or shown.
        app();
        // The factory in place is kept and handed back by the destructor, so later tests see it
        // unchanged.
        previous = SetConvertProgressFactory({});
        InstallDbConvertWindow();
    }
    ~WindowInstalled() { SetConvertProgressFactory(std::move(previous)); }
};

int convertWindowsShown()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += dynamic_cast<TFrmDbConvert*>(w) != nullptr;
    return n;
}

TEST(WinText, Windows1252BytesBecomeTheirCharacters)
{
    // 0x80 and 0x96 are where Windows-1252 differs from Latin-1, which would give control
    // characters instead of the euro sign and the en dash.
    EXPECT_EQ(FromWin1252("S235 \xB0 \x80 \x96 D\xE4mpfer"),
              QString::fromUtf8("S235 \u00B0 \u20AC \u2013 D\u00E4mpfer"));
}

TEST(FrmDbConvert, ShowsTheFileAndCountsTheRecords)
{
    app();
    // The \xE4 byte in the language file must come out as ä in the label's text, checked below.
    Language lang("[Project]\nConvert=Converting the joint table\nFile=File\nRecord=Datens\xE4tze\n");
    TFrmDbConvert form;
    form.FormShow("/work/projects/", "hall.zdb");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.windowTitle().toStdString(), "Zub " + ProgramVersionText());
    EXPECT_EQ(form.LbInfo->text(), "Converting the joint table");
    // The label shows the language text with a colon added: "File" becomes "File:".
    EXPECT_EQ(form.LbFile->text(), "File:");
    EXPECT_EQ(form.LbFileName->text(), "/work/projects/hall.zdb");
    EXPECT_EQ(form.LbRecord->text(), QString::fromUtf8("Datens\u00E4tze:"));
    EXPECT_EQ(form.LbRecordNo->text(), "0");

    // With 40 records and record 3 shown, the number reads "3/40" and the gauge stands at 3 of 40.
    form.SetRecordCount(40);
    form.ShowRecord(3, 40);
    EXPECT_EQ(form.LbRecordNo->text(), "3/40");
    EXPECT_EQ(form.Gauge1->maximum(), 40);
    EXPECT_EQ(form.Gauge1->value(), 3);
    // No close was asked for, so no cancel is pending.
    EXPECT_FALSE(form.CancelRequested());
}

TEST(FrmDbConvert, ConversionShowsTheWindowAndTakesItAway)
{
    WindowInstalled installed;
    Folder dir;
    writeOlderTable(dir.file("p.zdf"), 3);
    QString recordShown;
    bool hourglass = false;
    // Runs while the window handles its input at the first record.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TFrmDbConvert*>(w); form && form->isVisible())
                recordShown = form->LbRecordNo->text();
        // The hourglass is checked while the conversion runs; after it returns, the test below
        // expects no override cursor left.
        hourglass = QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    EXPECT_EQ(ConvertJointDatabase(dir.path.string(), "p.zdf", 1), TConvertResult::Converted);
    EXPECT_EQ(recordShown, "1/3");
    EXPECT_TRUE(hourglass);
    EXPECT_EQ(convertWindowsShown(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FrmDbConvert, ClosingTheWindowStopsTheConversionAndKeepsTheOldTable)
{
    WindowInstalled installed;
    Folder dir;
    writeOlderTable(dir.file("p.zdf"), 3);
    const std::string before = readAll(dir.file("p.zdf"));
    bool closed = false;
    // Runs while the window handles its input at the first record.
    QTimer::singleShot(0, [&closed] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TFrmDbConvert*>(w); form && form->isVisible())
                closed = form->close();
    });
    EXPECT_EQ(ConvertJointDatabase(dir.path.string(), "p.zdf", 0), TConvertResult::Cancelled);
    EXPECT_TRUE(closed);
    EXPECT_EQ(readAll(dir.file("p.zdf")), before);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path))
        files.push_back(e.path().filename().string());
    // The folder holds only the old table afterwards, with no second file left beside it.
    EXPECT_EQ(files, std::vector<std::string>{"p.zdf"});
    EXPECT_EQ(convertWindowsShown(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
