// The data-file window: in development mode an example data file is opened, edited,
// saved and calculated by the real library, and the results follow the edit; the
// current joint keeps its identifier. Outside development mode OK stays disabled; OK
// without a change only saves; the save question guards an edited text.
#include "calcio/windows/frmdatfile.h"
#include "calcio/windows/frmprotocol.h"
#include "calcnotes.h"
#include "shelltest.h"
#include "userinput.h"

#include "calcio/curvestore.h"
#include "calcio/datfile.h"
#include "calcio/interfacewriter.h"
#include "calcio/resultstate.h"
#include "calcio/runcalculation.h"

#include "ui/globals.h"
#include "ui/toolicons.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"

#include "common/files.h"
#include "common/tests/filesizelimit.h"

#include <QApplication>
#include <QComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QLabel>
#include <QImage>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The moment example as a data file of `work`, its folders those of this machine.
std::string ExampleDataFile(const std::string& work)
{
    std::string bytes;
    zub::readFileBytes(calcnotes::programDir() + "/examples/moment/extended_endplate_ec3.dat", bytes);
    std::string data;
    for (const std::string& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*APPDIR="))
            data += "*APPDIR=" + calcnotes::programDir() + "/\n";
        else if (up.starts_with("*WORKDIR="))
            data += "*WORKDIR=" + work + "\n";
        else
            data += line + "\n";
    }
    return data;
}

// The leading number of a result text ("120.5 kNm < ...").
double LeadingNumber(const std::string& text)
{
    return StrToFloatSafe(text.substr(0, text.find(' ')));
}

// Replaces `from` by `to` in the editor as typing would (the text becomes modified).
void Edit(QPlainTextEdit* memo, const QString& from, const QString& to)
{
    QTextCursor found = memo->document()->find(from);
    ASSERT_FALSE(found.isNull());
    found.insertText(to);
}

struct DatFileEnv {
    shelltest::UserFolders user;
    shelltest::TempFolder work;
    TJointData joint;
    DatFileEnv()
    {
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        WorkDir = work.dir();
        InterfaceFileName = "Input.dat";
        std::string error;
        EXPECT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
        joint.Joint_ID = "J1";
        joint.Framing = 2;
        joint.Cod_Conn = 2;
        joint.MomentSign = 1;
        ResultSource().CurrentJoint = &joint;
        Project().SetCurrentJoint("J1");
        work.write("example.dat", ExampleDataFile(work.dir()));
        work.write("other.DAT", "*Zub Interface1\n");
    }
    ~DatFileEnv()
    {
        ResultSource() = TResultSource();
        ResultsAvailable = false;
        DevelopmentMode = false;
        InterfaceFileName = "Input.dat";
    }
};

}  // namespace

TEST(FrmDatFile, EditedExampleIsSavedAndCalculatedAndTheResultsFollow)
{
    DatFileEnv env;
    DevelopmentMode = true;
    double original = 0;
    {
        // No "Input.dat": nothing is loaded until a file is chosen.
        TFrmDatFile window;
        window.show();
        EXPECT_TRUE(window.MemoDatFile->toPlainText().isEmpty());
        EXPECT_FALSE(window.BtnOk->isEnabled());
        EXPECT_FALSE(window.SpeedBtnSave->isEnabled());
        ASSERT_EQ(window.CBoxDatFiles->count(), 2);
        window.CBoxDatFiles->setCurrentIndex(0);
        emit window.CBoxDatFiles->activated(0);
        EXPECT_EQ(window.LoadedFileName, "example.dat");
        EXPECT_TRUE(window.BtnOk->isEnabled());
        EXPECT_TRUE(window.MemoDatFile->toPlainText().contains("end plate thickness"));
        // Another file than the calculation's: calculated although unedited.
        window.BtnOk->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(ResultsAvailable);
        original = LeadingNumber(ResultTexts().MjRdText);
        EXPECT_GT(original, 0) << ResultTexts().MjRdText;
    }
    EXPECT_EQ(InterfaceFileName, "example.dat");
    // The current joint keeps its identifier.
    EXPECT_EQ(Project().CurrentJoint(), "J1");
    EXPECT_EQ(env.joint.Joint_ID, "J1");
    {
        // A thinner end plate: the window opens on the calculation's file.
        TFrmDatFile window;
        window.show();
        EXPECT_EQ(window.LoadedFileName, "example.dat");
        EXPECT_EQ(window.CBoxDatFiles->currentText(), "example.dat");
        Edit(window.MemoDatFile, "  51     20.00", "  51     12.00");
        EXPECT_EQ(window.StatusModified->text(), "Modified");
        window.BtnOk->click();
        EXPECT_FALSE(window.isVisible());
    }
    std::string saved;
    ASSERT_TRUE(zub::readFileBytes(env.work.file("example.dat"), saved));
    EXPECT_NE(saved.find("  51     12.00"), std::string::npos);
    EXPECT_TRUE(ResultsAvailable);
    const double thinner = LeadingNumber(ResultTexts().MjRdText);
    EXPECT_GT(thinner, 0);
    EXPECT_LT(thinner, original);
    EXPECT_TRUE(env.user.messages.empty());
}

TEST(FrmDatFile, OkWithoutChangeOnlySavesAndOutsideDevelopmentModeNeverCalculates)
{
    DatFileEnv env;
    InterfaceFileName = "example.dat";
    env.work.write("results1.out", "kept");
    DevelopmentMode = true;
    {
        TFrmDatFile window;
        window.show();
        window.BtnOk->click();
        EXPECT_FALSE(window.isVisible());
    }
    // Not calculated: the result files of the last calculation are still there.
    EXPECT_TRUE(zub::fileExistsNoCase(env.work.dir(), "results1.out"));
    DevelopmentMode = false;
    TFrmDatFile window;
    window.show();
    EXPECT_EQ(window.LoadedFileName, "example.dat");
    EXPECT_TRUE(window.SpeedBtnSave->isEnabled());
    EXPECT_FALSE(window.BtnOk->isEnabled());
    window.close();
}

TEST(FrmDatFile, SaveQuestionGuardsTheEditedText)
{
    DatFileEnv env;
    InterfaceFileName = "example.dat";
    TFrmDatFile window;
    window.show();
    Edit(window.MemoDatFile, "*JOINT=Joint 1", "*JOINT=Joint 7");
    // Cancel: the edited text and its entry stay.
    SetMessageSink([](const TMessageDialog&) { return mrCancel; });
    const int other = window.CBoxDatFiles->findText("other.DAT");
    window.CBoxDatFiles->setCurrentIndex(other);
    emit window.CBoxDatFiles->activated(other);
    EXPECT_TRUE(window.MemoDatFile->toPlainText().contains("*JOINT=Joint 7"));
    EXPECT_EQ(window.CBoxDatFiles->currentText(), "example.dat");
    window.close();
    EXPECT_TRUE(window.isVisible());
    // Yes: saved, and the other file is shown.
    std::vector<std::string> asked;
    SetMessageSink([&asked](const TMessageDialog& d) {
        asked.push_back(d.message);
        return mrYes;
    });
    window.CBoxDatFiles->setCurrentIndex(other);
    emit window.CBoxDatFiles->activated(other);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "'example.dat' has been changed. Save the changes?");
    EXPECT_EQ(window.LoadedFileName, "other.DAT");
    std::string saved;
    zub::readFileBytes(env.work.file("example.dat"), saved);
    EXPECT_NE(saved.find("*JOINT=Joint 7"), std::string::npos);

    // Save as without a name proposes "noname.dat".
    std::string proposed;
    window.AskSaveFile = [&](const std::string& dir, const std::string& name) {
        proposed = name;
        return zub::joinPath(dir, "copy.dat");
    };
    window.WinFileName.clear();
    EXPECT_TRUE(window.FileSaveAs());
    EXPECT_EQ(proposed, "noname.dat");
    EXPECT_TRUE(zub::fileExistsNoCase(env.work.dir(), "copy.dat"));
    EXPECT_EQ(window.CBoxDatFiles->currentText(), "copy.dat");
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(FrmDatFile, FailedCalculationShowsTheProtocolAndKeepsTheWindowOpen)
{
    DatFileEnv env;
    DevelopmentMode = true;
    env.joint.Cod_Conn = 4;  // a connection the library does not calculate
    InterfaceFileName = "Input.dat";
    TFrmDatFile window;
    window.show();
    window.CBoxDatFiles->setCurrentIndex(0);
    emit window.CBoxDatFiles->activated(0);
    QString protocol;
    QTimer::singleShot(0, [&protocol] {
        if (auto* shown = qobject_cast<TFrmProtocol*>(QApplication::activeModalWidget())) {
            protocol = shown->MemoProtocol->toPlainText();
            shown->close();
        }
    });
    window.BtnOk->click();
    EXPECT_TRUE(protocol.contains("not yet released")) << protocol.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(ResultsAvailable);
    window.close();
}

TEST(FrmDatFile, ToolButtonsShowTheirOwnPictures)
{
    DatFileEnv env;
    TFrmDatFile window;
    window.show();
    // Open, save and print: each a picture of its own, whatever the desktop's theme.
    std::vector<QImage> pictures;
    for (QToolButton* b : {window.SpeedBtnOpen, window.SpeedBtnSave, window.SpeedBtnPrint}) {
        ASSERT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        pictures.push_back(b->icon().pixmap(24, 24).toImage());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_EQ(pictures[2], DrawnToolIcon(TToolIcon::Print).pixmap(24, 24).toImage());
}

// A data file is read by other programs too: saved from the window it keeps the
// single-byte code page ("°" and "ü" one byte each), and every line the end it had when
// it was opened (CR LF, LF, a CR alone, a last line without one, a byte order mark
// before the first); only the edited line differs. Before, every line was written with
// CR LF. A line typed in ends as most of the file's lines do.
TEST(FrmDatFile, SavedFileChangesOnlyTheEditedLine)
{
    const struct {
        const char* name;
        std::string file;
        std::string saved;
    } cases[] = {
        {"LF ends", "*Zub Interface1\n*PROJECT1=Pr\xfc" "fhalle\n  56      5.00           inclination 5\xb0\n",
         "*Zub Interface1\n*PROJECT1=Neue Pr\xfc" "fhalle\n  56      5.00           inclination 5\xb0\n"},
        {"mixed ends", "\xEF\xBB\xBF*Zub Interface1\r\n*PROJECT1=Pr\xfc" "fhalle\r*TITLE1=Halle\n  56      5.00  5\xb0\r\n  57      1.00",
         "\xEF\xBB\xBF*Zub Interface1\r\n*PROJECT1=Neue Pr\xfc" "fhalle\r*TITLE1=Halle\n  56      5.00  5\xb0\r\n  57      1.00"},
        {"a line typed in", "*Zub Interface1\r\n*PROJECT1=Pr\xfc" "fhalle\r\n*TITLE1=Halle\n",
         "*Zub Interface1\r\n*PROJECT1=Neue\r\n*PROJECT1=Pr\xfc" "fhalle\r\n*TITLE1=Halle\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatFileEnv env;
        env.work.write("mixed.dat", c.file);
        InterfaceFileName = "mixed.dat";
        TFrmDatFile window;
        window.show();
        ASSERT_EQ(window.LoadedFileName, "mixed.dat");
        // Every line shows on a line of its own, a CR alone ends one too; the mark is
        // no text of the file.
        EXPECT_EQ(window.MemoDatFile->document()->findBlockByNumber(1).text().left(10), "*PROJECT1=");
        EXPECT_TRUE(window.MemoDatFile->toPlainText().startsWith("*Zub Interface1\n"));
        Edit(window.MemoDatFile, "*PROJECT1=", std::string_view(c.name) == "a line typed in"
                                                   ? QStringLiteral("*PROJECT1=Neue\n*PROJECT1=")
                                                   : QStringLiteral("*PROJECT1=Neue "));
        ASSERT_TRUE(userinput::Click(window.SpeedBtnSave));
        std::string saved;
        ASSERT_TRUE(zub::readFileBytes(env.work.file("mixed.dat"), saved));
        EXPECT_EQ(saved, c.saved);
        // Saved again without a change: byte for byte the same.
        Edit(window.MemoDatFile, "*Zub", "*Zub");
        ASSERT_TRUE(userinput::Click(window.SpeedBtnSave));
        std::string again;
        ASSERT_TRUE(zub::readFileBytes(env.work.file("mixed.dat"), again));
        EXPECT_EQ(again, c.saved);
        window.close();
    }
}

// A data file whose "*WORKDIR=" names another folder is calculated in the working
// directory all the same, where the program reads the results; the protocol says so
// at level 3, and nothing is written into the other folder.
TEST(FrmDatFile, DataFileNamingAnotherFolderIsCalculatedInTheWorkingDirectory)
{
    DatFileEnv env;
    DevelopmentMode = true;
    shelltest::TempFolder elsewhere;
    std::string data;
    for (const std::string& line : zub::splitLines(ExampleDataFile(env.work.dir())))
        data += (line.starts_with("*WORKDIR=") ? "*WORKDIR=" + elsewhere.dir() : line) + "\r\n";
    env.work.write("elsewhere.dat", data);
    InterfaceFileName = "Input.dat";
    TFrmDatFile window;
    window.show();
    ASSERT_TRUE(userinput::Choose(window.CBoxDatFiles, "elsewhere.dat"));
    ASSERT_EQ(window.LoadedFileName, "elsewhere.dat");
    ASSERT_TRUE(userinput::Click(window.BtnOk));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(env.user.messages.empty()) << env.user.messages.front().message;
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_GT(LeadingNumber(ResultTexts().MjRdText), 0) << ResultTexts().MjRdText;
    EXPECT_TRUE(zub::fileExistsNoCase(env.work.dir(), "RESULTS1.OUT"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path));
    std::string protocol;
    zub::readFileBytes(zub::findFileNoCase(env.work.dir(), "PROTOCOL.OUT"), protocol);
    EXPECT_NE(protocol.find("3The data file named the working directory " + elsewhere.dir() +
                            "; it was calculated in " + env.work.dir() + "."),
              std::string::npos)
        << protocol;
    std::string calculated;
    zub::readFileBytes(env.work.file("elsewhere.dat"), calculated);
    EXPECT_NE(calculated.find("*WORKDIR=" + env.work.dir() + "\r\n"), std::string::npos);
}

// A save that the disk refuses says the cause and the file, and leaves the file as it was;
// the edited text stays, to be saved once there is room.
TEST(FrmDatFile, AFailedSaveSaysItsCauseAndKeepsTheFile)
{
    DatFileEnv env;
    InterfaceFileName = "example.dat";
    TFrmDatFile window;
    window.show();
    const auto onDisk = [&env] {
        std::string bytes;
        zub::readFileBytes(env.work.file("example.dat"), bytes);
        return bytes;
    };
    const std::string before = onDisk();
    Edit(window.MemoDatFile, "*JOINT=Joint 1", "*JOINT=Joint 7 " + QString(8000, 'x'));
    std::vector<std::string> said;
    SetMessageSink([&said](const TMessageDialog& d) {
        said.push_back(d.message);
        return d.defaultResult;
    });
    {
        const zubtest::FileSizeLimit full(before.size());
        EXPECT_TRUE(userinput::Click(window.SpeedBtnSave));
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "The disk is full: the file " + env.work.file("example.dat") + " could not be written.");
    EXPECT_EQ(onDisk(), before);
    EXPECT_TRUE(window.MemoDatFile->document()->isModified());
    EXPECT_TRUE(userinput::Click(window.SpeedBtnSave));
    EXPECT_NE(onDisk().find("*JOINT=Joint 7 x"), std::string::npos);
    SetMessageSink({});
    window.close();
}
