// The way in and the way back of a joint another program hands over, for both kinds of
// file. A file the library refuses is refused at the start in the library's own words,
// before anything is made: the caller's folder keeps nothing of the start, no form opens
// on an empty joint, and the file stays byte for byte. On the way back the joint's
// changes go into the caller's own file, never through a link, and never over what was
// changed in the file meanwhile without asking the user.
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "calcio/handedfile.h"
#include "calcio/runcalculation.h"
#include "model/userpaths.h"
#include "shell/checks/frmchkdata.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "ui/screenlanguage.h"

#include "common/calclibs.h"
#include "common/tests/filesizelimit.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>


namespace fs = std::filesystem;

using roadtest::fileBytes;
using roadtest::replaced;

namespace {

std::string example(const std::string& name)
{
    return fileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/") + name);
}

/// The names in a folder.
std::set<std::string> namesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

/// What the library itself says of a file it refuses: the text of its protocol's error
/// lines (level 1). The simple library reads the file where it lies; the moment library
/// a copy told to calculate in a folder of its own.
std::vector<std::string> libraryRefusal(const std::string& path, bool moment)
{
    std::string error;
    if (!LoadCalculationLibraries(AppDir, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    shelltest::TempFolder work;
    std::vector<std::string> reasons;
    if (!moment) {
        EXPECT_EQ(SimpleLib().calcJoint(AppDir, work.dir(), path), std::optional<bool>(false));
        for (const std::string& line : zub::splitLines(fileBytes(zub::findFileNoCase(work.dir(), "protocol.out"))))
            if (line.starts_with("1"))
                reasons.push_back(line.substr(1));
        return reasons;
    }
    std::string data;
    for (const std::string& line : zub::splitLines(fileBytes(path)))
        data += (zub::toUpperAscii(line).starts_with("*WORKDIR=") ? "*WORKDIR=" + work.dir() : line) + "\n";
    work.write("Input.dat", data);
    EXPECT_EQ(MomentLib().calcJoint(work.file("Input.dat")), std::optional<std::int32_t>(0));
    for (const std::string& line : zub::splitLines(fileBytes(zub::findFileNoCase(work.dir(), "PROTOCOL.OUT"))))
        if (line.starts_with(" 1   "))
            reasons.emplace_back(zub::trim(line.substr(5)));
    return reasons;
}

/// The start handed the caller's file `path` that it refuses at once: it opens no form,
/// goes on as an ordinary start and says why in one message, returned.
std::string refusedStart(const roadtest::Environment& env, const std::string& path)
{
    roadtest::ModalAnswers answers;
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + path});
    EXPECT_TRUE(start.Run());
    EXPECT_FALSE(answers.Saw("TFrmInput1"));
    EXPECT_FALSE(start.State().InterfaceMode());
    EXPECT_EQ(env.messageTexts().size(), 1u) << ::testing::PrintToString(env.messageTexts());
    return env.messageTexts().empty() ? std::string() : env.messageTexts().front();
}

}  // namespace

// Files other programs write that the library refuses: a tab inside a number, a value no
// joint has, nan, inf, text where a number stands, a file cut short, and files that lack
// a section they name. The start says the library's own reasons, naming the caller's
// file (not the copy the library read before, in a temporary folder) and a tab as
// "<tab>" (it showed as "?"), makes nothing in the caller's folder and opens no form:
// the start goes on as an ordinary one. Before,
// the start made the project "Example hall" (or one named as the file) in the caller's
// folder and opened the form on an empty joint J1 whose work could never go back.
TEST(HandOverRefused, NothingIsMadeAndTheFileStaysByteForByte)
{
    const std::string ec3 = example("simple/finplate-ec3.ini");
    const std::string endPlate = example("moment/extended_endplate_ec3.dat");
    const std::string plate = "  51     20.00           end plate thickness";
    const struct {
        const char* name;
        std::string file;
        bool moment;
        std::string shown = {};  //!< how the message quotes the line or value
    } cases[] = {
        {"a tab inside a number", replaced(ec3, "\nt=10\n", "\nt=10\tmm\n"), false},
        {"a thickness of 0 and a tab", replaced(ec3, "\nt=10\n", "\nt=0\t! plate\n"), false, "t = 0<tab> mm lies below"},
        {"a thickness of 1e308 mm", replaced(ec3, "\nt=10\n", "\nt=1e308\n"), false},
        {"nan", replaced(ec3, "\nt=10\n", "\nt=nan\n"), false},
        {"inf", replaced(ec3, "\nt=10\n", "\nt=inf\n"), false},
        {"text where a number stands", replaced(ec3, "\nt=10\n", "\nt=ten\n"), false},
        {"a file cut short", ec3.substr(0, ec3.find("Asb=") + 4), false},
        {"a negative thickness", replaced(ec3, "\nt=10\n", "\nt=-10\n"), false},
        {"no element section", replaced(ec3, "[FinPlate]\n", "[OtherPlate]\n"), false},
        {"no bolt section", replaced(ec3, "[M20]\n", "[M24]\n"), false},
        {"no beam section", replaced(ec3, "[Beam]\n", "[Girder]\n"), false},
        {"no thickness", replaced(ec3, "t=10\ne=50", "e=50"), false},
        // The cleats' heel 10 mm beyond the beam's end: the beam 10 mm inside the column.
        {"a beam's end inside the column", replaced(example("simple/cleats-din.ini"), "1=Cleats,2,-10,", "1=Cleats,2,10,"),
         false, "[Joint1] 1 = Cleats,2,10,0,0: the supported beam's end stands -10.0 mm from the supporting member, "
                "less than 0.0 mm; x at most 0.0 mm"},
        {"moment: a tab in a record", replaced(endPlate, plate, "  51\t20.00           end plate thickness"), true,
         "  51<tab>20.00"},
        {"moment: a thickness of 1e308 mm", replaced(endPlate, plate, "  51 1e308               end plate thickness"), true},
        {"moment: text where a number stands", replaced(endPlate, plate, "  51    twenty"), true},
        {"moment: a file cut in record 49", endPlate.substr(0, endPlate.find("  49    490.00") + 5), true},
        // Record 51 a column out: read as record 5, an end-plate code of 20. The library's
        // line that says so goes with its refusal (it said only "End-plate code out of
        // range (record 5)").
        {"moment: a record line a column out", replaced(endPlate, plate, " " + plate), true,
         "Line 62 of the data file is out of the columns of a record: number in columns 1-4, values in 6-14 and "
         "16-24: \"   51     20.00           end plate thic\". It is read as record 5 (end plate) = 20."},
        {"moment: a thickness of 9 998 zeros then 20", replaced(endPlate, plate, "  51 " + std::string(9998, '0') + "20"),
         true, "Record 51 (line 62 of the data file) gives a number of 10000 characters in columns 6-14"},
        // A file that names no screen language (the library's copy gets a line for it
        // after its first): the lines named are still the caller's, record 51 in line 61.
        {"moment: no screen language, a record line a column out",
         replaced(replaced(endPlate, "*SCREENLANGUAGE=UK\r\n", ""), plate, " " + plate), true,
         "Line 61 of the data file is out of the columns of a record"},
        {"moment: no screen language, 10 000 digits in record 51",
         replaced(replaced(endPlate, "*SCREENLANGUAGE=UK\r\n", ""), plate, "  51 " + std::string(10000, '7')), true,
         "Record 51 (line 61 of the data file) gives a number of 10000 characters in columns 6-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string name = c.moment ? "joint.dat" : "joint.ini";
        caller.write(name, c.file);
        const std::vector<std::string> reasons = libraryRefusal(caller.file(name), c.moment);
        ASSERT_FALSE(reasons.empty());

        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file(name)});
        ASSERT_TRUE(start.Run());
        EXPECT_FALSE(answers.Saw("TFrmInput1"));
        EXPECT_FALSE(start.State().InterfaceMode());
        ASSERT_EQ(env.messageTexts().size(), 1u);
        const std::string said = env.messageTexts().front();
        EXPECT_NE(said.find("refuses the " + std::string(c.moment ? "data " : "") + "file " + caller.file(name)),
                  std::string::npos)
            << said;
        for (const std::string& reason : reasons)
            EXPECT_NE(said.find(reason), std::string::npos) << reason << "\n" << said;
        EXPECT_EQ(said.find(fs::temp_directory_path().string() + "/Zub-"), std::string::npos) << said;
        // A tab is said as one, not as "?" or as nothing.
        EXPECT_NE(said.find(c.shown), std::string::npos) << said;
        EXPECT_EQ(namesIn(caller.dir()), std::set<std::string>{name});
        EXPECT_EQ(fileBytes(caller.file(name)), c.file);
        HandedFile().Clear();
    }
}

// A moment file cut in half, handed over to a German program: the start refuses it in
// German, as incomplete, with the records the joint lacks; not with the library's
// English "section cannot be computed, h = 0.00" of a part it took for one without size.
// The caller's file keeps its own screen language, byte for byte.
TEST(HandOverRefused, ACutFileIsIncompleteInTheScreensLanguage)
{
    roadtest::Environment env;
    struct EnglishAfter {
        ~EnglishAfter() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } englishAfter;
    env.writeSettings("[Program]\nProgramLanguage=DE\nOutputLanguage=UK\nWorkDirectory=" + env.work + "\n");
    const std::string endPlate = example("moment/extended_endplate_ec3.dat");
    const std::string cut = endPlate.substr(0, endPlate.size() / 2);
    ASSERT_NE(cut.find("*SCREENLANGUAGE=UK"), std::string::npos);
    shelltest::TempFolder caller;
    caller.write("joint.dat", cut);

    roadtest::ModalAnswers answers;
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(answers.Saw("TFrmInput1"));
    ASSERT_EQ(env.messageTexts().size(), 1u);
    const std::string said = env.messageTexts().front();  // Windows-1252, as the language file
    EXPECT_NE(said.find("Die Momentenbibliothek weist die Datendatei " + caller.file("joint.dat") + " zur\xFC" "ck"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Die Datendatei ist unvollst\xE4" "ndig: Es fehlen S\xE4" "tze, die der Anschluss braucht: 37, 44, "
                        "45, 46, 47, 49, 50, 51, 53, 54, 55, 57, 131, 132, 133, 143\r\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("section cannot be computed"), std::string::npos) << said;
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), cut);
    HandedFile().Clear();
}

// Moment files the library refuses for other reasons, handed over to a German program:
// each reason comes in the screen's language, with what only the file knows (its name,
// the record, the value) filled in; none is the library's English.
TEST(HandOverRefused, TheMomentLibrarysReasonsAreInTheScreensLanguage)
{
    struct EnglishAfter {
        ~EnglishAfter() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } englishAfter;
    const std::string endPlate = example("moment/extended_endplate_ec3.dat");
    const std::string plate = "  51     20.00           end plate thickness";
    const struct {
        const char* name;
        std::string file;
        std::string german;  //!< the reason, as the German language file words it
        std::string english;  //!< the library's English reason, not to be seen
    } cases[] = {
        {"a beam height of 0", replaced(endPlate, "  20    360.00", "  20      0.00"),
         "Datenfehler: Satz 20 = 0 muss gr\xF6\xDF" "er als 0 sein.", "must be greater than 0"},
        {"a thickness of 1e308 mm", replaced(endPlate, plate, "  51 1e308               end plate thickness"),
         "Datenfehler: Satz 51 = 1e+308 mm \xFC" "berschreitet 500 mm: Kein Stahlanschluss hat einen solchen Wert.",
         "no steel joint has such a value"},
        {"a thickness of 0.5 mm", replaced(endPlate, plate, "  51      0.50           end plate thickness"),
         "Datenfehler: Satz 51 = 0,5 mm unterschreitet 1 mm: Kein Stahlanschluss hat einen solchen Wert.",
         "lies below"},
        {"text where a number stands", replaced(endPlate, plate, "  51    twenty"),
         "Zeile 62 der Datendatei kann nicht gelesen werden:   51    twenty", "cannot be read"},
        // Not the library's refusal, the program's: the records named in German too.
        {"flange cleats", example("moment/flange_cleats_ec3.dat"), "enth\xE4lt Flanschwinkel (S\xE4tze 6, 7)",
         "records 6, 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.writeSettings("[Program]\nProgramLanguage=DE\nOutputLanguage=UK\nWorkDirectory=" + env.work + "\n");
        shelltest::TempFolder caller;
        caller.write("joint.dat", c.file);
        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
        ASSERT_TRUE(start.Run());
        EXPECT_FALSE(answers.Saw("TFrmInput1"));
        ASSERT_EQ(env.messageTexts().size(), 1u);
        const std::string said = env.messageTexts().front();  // Windows-1252, as the language file
        EXPECT_NE(said.find(c.german), std::string::npos) << said;
        EXPECT_EQ(said.find(c.english), std::string::npos) << said;
        EXPECT_EQ(fileBytes(caller.file("joint.dat")), c.file);
        HandedFile().Clear();
    }
}

// A record line shifted by one blank ("   50    200.00" for the end plate's width) is
// read as record 5 = 200, which replaces the end plate's code on line 27. The start said
// only "End-plate code out of range (record 5)", which the user cannot find in the file;
// it names both lines of record 5 and the line out of its columns, with the numbers the
// command-line tool gives them.
TEST(HandOverRefused, ARecordGivenTwiceNamesBothLines)
{
    const std::string shifted = replaced(example("moment/extended_endplate_ec3.dat"), "\r\n  50    200.00",
                                         "\r\n   50    200.00");
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("joint.dat", shifted);

    const std::string said = refusedStart(env, caller.file("joint.dat"));
    for (const std::string& part : {
             std::string("End-plate code out of range (record 5)"),
             std::string("end plate (record 5) is given on 2 lines (line 27: 1, line 61: 200): the library "
                         "calculates with 200."),
             std::string("Line 61 of the file is out of the columns of a record"),
             std::string("The library reads it as record 5 (end plate) = 200."),
         })
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
    EXPECT_EQ(namesIn(caller.dir()), std::set<std::string>{"joint.dat"});
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), shifted);
    HandedFile().Clear();
}

// Simple files the library refuses, handed over to a German program: each reason comes
// in the screen's language, naming the caller's file, section, key and value; none is
// the library's English. The caller's file names no screen language and stays byte
// for byte: only the library's private copy names the program's.
TEST(HandOverRefused, TheSimpleLibrarysReasonsAreInTheScreensLanguage)
{
    struct EnglishAfter {
        ~EnglishAfter() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } englishAfter;
    const std::string ec3 = example("simple/finplate-ec3.ini");
    ASSERT_EQ(ec3.find("ScreenLanguage"), std::string::npos);
    shelltest::TempFolder caller;
    const struct {
        const char* name;
        std::string file;
        std::string german;   //!< the reason, as the German language file words it
        std::string english;  //!< the library's English reason, not to be seen
    } cases[] = {
        {"a thickness of 0", replaced(ec3, "\nt=10\n", "\nt=0\n"),
         "Datenfehler: [FinPlate] t = 0 mm unterschreitet 1 mm: kein Stahlanschluss hat einen solchen Wert",
         "lies below 1 mm"},
        {"a thickness of 1e308 mm", replaced(ec3, "\nt=10\n", "\nt=1e308\n"),
         "Datenfehler: [FinPlate] t = 1e+308 mm \xFC" "berschreitet 500 mm: kein Stahlanschluss hat einen solchen Wert",
         "no steel joint has such a value"},
        {"text where a number stands", replaced(ec3, "\nt=10\n", "\nt=ten\n"),
         "Fehler beim Lesen der Datei " + caller.file("joint.ini") + ": Abschnitt=FinPlate, Schl\xFC" "ssel=t",
         "Error reading file"},
        {"no beam section", replaced(ec3, "[Beam]\n", "[Girder]\n"),
         "Datenfehler: der Bauteilabschnitt [Beam], den [Joint1] nennt, fehlt", "is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.writeSettings("[Program]\nProgramLanguage=DE\nOutputLanguage=UK\nWorkDirectory=" + env.work + "\n");
        caller.write("joint.ini", c.file);
        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        EXPECT_FALSE(answers.Saw("TFrmInput1"));
        ASSERT_EQ(env.messageTexts().size(), 1u);
        const std::string said = env.messageTexts().front();  // Windows-1252, as the language file
        EXPECT_NE(said.find(c.german), std::string::npos) << said;
        EXPECT_EQ(said.find(c.english), std::string::npos) << said;
        EXPECT_EQ(fileBytes(caller.file("joint.ini")), c.file);
        HandedFile().Clear();
    }
}

namespace {

/// Every file under `dir` with its bytes (none when there is no such folder).
std::map<std::string, std::string> treeOf(const std::string& dir)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        files[fs::relative(e.path(), dir).string()] = e.is_regular_file() ? fileBytes(e.path().string()) : "<folder>";
    return files;
}

}  // namespace

// The shipped flange-cleat joint (records 6 and 7), which the program neither holds nor
// calculates, is refused as every other refused file is: the start names the cleats,
// opens no form and goes on as an ordinary start; the caller's folder holds its file
// alone, byte for byte, and the documents folder is as it was. Before, the project
// "Example hall" was made in the caller's folder and the form opened on an empty joint.
TEST(HandOverRefused, AFlangeCleatJointMakesNothing)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string file = example("moment/flange_cleats_ec3.dat");
    caller.write("joint.dat", file);
    const auto documents = treeOf(env.work), defaults = treeOf(DefaultWorkDir());

    roadtest::ModalAnswers answers;
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(answers.Saw("TFrmInput1"));
    EXPECT_FALSE(start.State().InterfaceMode());
    ASSERT_EQ(env.messageTexts().size(), 1u) << ::testing::PrintToString(env.messageTexts());
    EXPECT_NE(env.messageTexts().front().find("The data file " + caller.file("joint.dat") +
                                              " gives flange cleats (records 6, 7)"),
              std::string::npos)
        << env.messageTexts().front();
    start.Main()->show();
    EXPECT_FALSE(start.Main()->BtnBackTo->isVisible());
    EXPECT_EQ(namesIn(caller.dir()), std::set<std::string>{"joint.dat"});
    EXPECT_EQ(fileBytes(caller.file("joint.dat")), file);
    EXPECT_EQ(treeOf(env.work), documents);
    EXPECT_EQ(treeOf(DefaultWorkDir()), defaults);
    HandedFile().Clear();
}

// A data file beyond the bound of one (1 MiB: a valid joint and a megabyte of comment
// lines) is refused at the start, naming it, before it is read line by line, as the
// libraries and the tools refuse it: nothing is made in the caller's folder, no form
// opens and the file stays byte for byte.
TEST(HandOverRefused, AFileBeyondTheBoundOfADataFileIsNotRead)
{
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"joint.dat", example("moment/extended_endplate_ec3.dat") + "*" + std::string(1 << 20, 'c') + "\r\n"},
        {"joint.ini", example("simple/finplate-ec3.ini") + ";" + std::string(1 << 20, 'c') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write(c.name, c.file);

        const std::string said = refusedStart(env, caller.file(c.name));
        EXPECT_NE(said.find("The file '" + caller.file(c.name) + "' is larger than 1 MiB and is not read."),
                  std::string::npos)
            << said;
        // The command line was sound: the file is what cannot be read.
        EXPECT_EQ(said.find("COMMAND LINE ERROR"), std::string::npos) << said;
        EXPECT_EQ(namesIn(caller.dir()), std::set<std::string>{c.name});
        EXPECT_EQ(fileBytes(caller.file(c.name)), c.file);
        HandedFile().Clear();
    }
}

// A caller's file at a name that a calculation writes into the caller's folder (the
// working folder), in any spelling, or a second name of it there: the first Calculate
// would replace it ("Input.dat" went from the caller's 3 533 bytes to the program's
// 4 732, its title, comments and star lines gone, and "Back to CAD" then blamed the
// caller), and an older spelling of "Input.dat" would be removed. The start refuses it
// naming the name and what to do, opens no form, makes nothing in the folder and leaves
// the file byte for byte.
TEST(HandOverRefused, AFileAtANameTheCalculationWritesIsRefused)
{
    const std::string moment = example("moment/extended_endplate_ec3.dat");
    const std::string simple = example("simple/finplate-ec3.ini");
    const struct {
        const char* name;  //!< the caller's file
        const char* link;  //!< a second name of it in the folder, or none
        const std::string& file;
    } cases[] = {
        {"Input.dat", nullptr, moment},      {"input.dat", nullptr, moment},      {"INPUT.DAT", nullptr, simple},
        {"negM.DAT", nullptr, moment},       {"negm.dat", nullptr, moment},       {"MN.DAT", nullptr, moment},
        {"chkdata.out", nullptr, moment},    {"CHKDATA.OUT", nullptr, simple},    {"PROTOCOL.OUT", nullptr, moment},
        {"protocol.out", nullptr, simple},   {"RESULTS1.OUT", nullptr, moment},   {"Results2.out", nullptr, moment},
        {"MN.OUT", nullptr, moment},         {"CALCNOTE1.OUT", nullptr, moment},  {"calcnote2.out", nullptr, simple},
        {"firstresults1.out", nullptr, simple}, {"joint.dat", "Input.dat", moment}, {"joint.ini", "chkdata.out", simple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write(c.name, c.file);
        std::set<std::string> names{c.name};
        if (c.link) {
            fs::create_hard_link(caller.file(c.name), caller.file(c.link));
            names.insert(c.link);
        }

        const std::string said = refusedStart(env, caller.file(c.name));
        EXPECT_NE(said.find("The file " + caller.file(c.name) + " stands in its folder as \"" +
                            (c.link ? c.link : c.name) + "\", a file that a calculation there writes anew"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("Give the file another name"), std::string::npos) << said;
        EXPECT_EQ(namesIn(caller.dir()), names);
        EXPECT_EQ(fileBytes(caller.file(c.name)), c.file);
        HandedFile().Clear();
    }
}

// A caller's file where the project it names keeps its project file or joint table (a
// simple file without a project name takes the file's name: "P.zdf" names the project
// P): the start took it for the project's joint table, wrote "P.zpf" beside it and then
// called it a damaged joint table. It is refused as a file at a name the calculation
// writes is, and nothing is made.
TEST(HandOverRefused, AFileAtTheNameOfItsProjectsFilesIsRefused)
{
    const std::string moment = example("moment/extended_endplate_ec3.dat");
    const std::string simple = example("simple/finplate-ec3.ini");
    const struct {
        const char* name;     //!< the caller's file
        const char* project;  //!< the project the file names
        const std::string& file;
    } cases[] = {
        {"P.zdf", "P", simple},
        {"P.zpf", "P", simple},
        {"Example hall.zdf", "Example hall", moment},
        {"Example hall.zpf", "Example hall", moment},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write(c.name, c.file);

        const std::string said = refusedStart(env, caller.file(c.name));
        EXPECT_NE(said.find("The file " + caller.file(c.name) + " stands in its folder as \"" + c.name +
                            "\", the name of a file of the project " + c.project),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(std::string("(") + c.project + ".zpf, " + c.project + ".zdf)"), std::string::npos) << said;
        EXPECT_EQ(namesIn(caller.dir()), std::set<std::string>{c.name});
        EXPECT_EQ(fileBytes(caller.file(c.name)), c.file);
        HandedFile().Clear();
    }
}

// What the start says of a file handed over, the check says again: "Check all data"
// in the form lists each finding of the start as a warning. Before, the start named a
// key given twice and the partial factors the form calculates with otherwise, a name
// cut to 60 characters, a list's last distance left out; the check listed none of them.
TEST(HandOver, TheCheckSaysWhatTheStartSaid)
{
    const std::string endPlate = example("moment/extended_endplate_ec3.dat");
    std::string name;
    for (int i = 0; i < 9; ++i)
        name += "Knee 4-B ";  // 9 characters
    name += "Knee 4-BC";      // 90 in all
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        std::vector<std::string> findings;  // each in the start's messages and in the check
    } cases[] = {
        {"a key given twice, the later of another code", "joint.dat",
         replaced(endPlate, "*MODEL=EC3\r\n", "*MODEL=EC3\r\n*MODEL=DIN\r\n"),
         {"*MODEL= is given on 2 lines (line 16: EC3, line 17: DIN): the library and the form calculate with DIN.",
          "gamma M0 (record 171): the file gives 1.1, the form calculates with 1.",
          "gamma Mb (record 172): the file gives 1.25, the form calculates with 1.1.",
          "gamma Mw (record 173): the file gives 1.25, the form calculates with 1.1."}},
        {"a joint name of 90 characters", "joint.dat", replaced(endPlate, "*JOINT=Joint 1\r\n", "*JOINT=" + name + "\r\n"),
         {"*JOINT= gives a text of 90 characters: the library and the form take its first 60, \"" + name.substr(0, 60) +
          "\"."}},
        // The record number a column too far right: record 1, which the library does
        // not read; the beam's length missed.
        {"a record out of its columns", "joint.dat", replaced(endPlate, "\n  19   6000.00", "\n   19   6000.00"),
         {"Line 40 of the file is out of the columns of a record (number in columns 1-4, values in 6-14 and 16-24): "
          "\"   19   6000.00           beam length\". The library and the form take no record from it."}},
        {"a list's last distance left out", "joint.ini",
         replaced(example("simple/cleats-din.ini"), "pl2=40,50", "pl2=40"),
         {"[Cleats] pl2: the file gives 40, Zub holds 40,50."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write(c.file, c.bytes);
        std::string report;
        roadtest::ModalAnswers answers({[](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
                                        },
                                        [&report](QWidget* w) {
                                            auto* check = dynamic_cast<TFrmChkData*>(w);
                                            ASSERT_NE(check, nullptr) << typeid(*w).name();
                                            report = check->TX->toPlainText().toStdString();
                                            w->close();
                                        },
                                        [](QWidget* w) {
                                            auto* form = dynamic_cast<TFrmInput1*>(w);
                                            ASSERT_NE(form, nullptr) << typeid(*w).name();
                                            ASSERT_TRUE(userinput::Click(form->BtnCancel));
                                        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file(c.file)});
        ASSERT_TRUE(start.Run());
        std::string said;
        for (const std::string& m : env.messageTexts())
            said += m + "\n";
        for (const std::string& f : c.findings) {
            EXPECT_NE(said.find(f), std::string::npos) << f << "\n" << said;
            EXPECT_NE(report.find("The data file handed over: " + f), std::string::npos) << f << "\n" << report;
        }
        HandedFile().Clear();
    }
}

namespace {

/// A joint handed over, one thing changed in the form, and a change the caller makes to
/// its file while the form is open.
struct HandBack {
    const char* name;
    std::string fileName;
    std::string handed;
    std::function<void(TFrmInput1*)> edit;
    std::function<std::string(const std::string&)> meanwhile;
};

/// The shipped fin plate with an element ID of the caller's own; its plate made 12 thick.
/// The caller changes the engineer and the element ID.
HandBack simpleJoint()
{
    return {"simple fin plate", "joint.ini", example("simple/finplate-ec3.ini") + "[CADInfo]\nElementId=E-17\n",
            [](TFrmInput1* form) {
                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
                ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetFinPlate));
                ASSERT_TRUE(userinput::Type(form->FrameFinPlate->EditT, "12"));
            },
            [](const std::string& text) {
                return replaced(replaced(text, "Engineer=A. Engineer\n", "Engineer=B. Builder\n"), "ElementId=E-17\n",
                                "ElementId=E-18\n");
            }};
}

/// The shipped extended end plate; its plate made 25 thick. The caller changes the title
/// and the beam's moment (record 156).
HandBack momentJoint()
{
    return {"moment extended end plate", "joint.dat", example("moment/extended_endplate_ec3.dat"),
            [](TFrmInput1* form) {
                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
                ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
                ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "25"));
            },
            [](const std::string& text) {
                return replaced(replaced(text, "*TITLE=Extended end plate IPE 360 to HEB 300\r\n", "*TITLE=Eaves, frame C\r\n"),
                                " 156    150.00           Mb1 kNm\r\n", " 156    160.00           Mb1 kNm\r\n");
            }};
}

/// Hands `path` over, makes the edit in the form and leaves it with Close, lets the
/// caller change the file (`meanwhile`, when given) and goes back to the caller,
/// answering a question with `answer`; `whileAsked`, when given, is what the caller does
/// while a question is shown. The message boxes shown.
std::vector<TMessageDialog> editAndGoBack(const HandBack& joint, const std::string& path,
                                          const std::function<std::string(const std::string&)>& meanwhile,
                                          int answer = mrNo, const std::function<void()>& whileAsked = nullptr)
{
    roadtest::Environment env;
    env.settings();
    const TMessageSink sink = SetMessageSink([&env, answer, &whileAsked](const TMessageDialog& d) {
        // A header plate made thicker moves its place in the caller's line, which the
        // write-back says once it is done (tested on its own): no question of these.
        if (d.type == TMsgDlgType::mtInformation && d.message.starts_with("The joint was written back into"))
            return d.defaultResult;
        env.messages.push_back(d);
        if (d.type != TMsgDlgType::mtConfirmation)
            return d.defaultResult;
        if (whileAsked)
            whileAsked();
        return answer;
    });
    {
        roadtest::ModalAnswers answers({[&joint](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            joint.edit(form);
            ASSERT_TRUE(userinput::Click(form->BtnClose));
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + path});
        EXPECT_TRUE(start.Run());
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        if (meanwhile)
            zub::writeOwnFile(path, meanwhile(fileBytes(path)));
        start.Main()->show();
        EXPECT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    }
    SetMessageSink(sink);
    HandedFile().Clear();
    return env.messages;
}

/// The caller's file after the joint's change alone went back into it (the file unchanged
/// meanwhile: no question); the file is then handed over afresh.
std::string editedAlone(const HandBack& joint, shelltest::TempFolder& caller)
{
    const std::string path = caller.file(joint.fileName);
    caller.write(joint.fileName, joint.handed);
    EXPECT_TRUE(editAndGoBack(joint, path, nullptr).empty());
    std::string edited = fileBytes(path);
    EXPECT_NE(edited, joint.handed);
    caller.write(joint.fileName, joint.handed);
    return edited;
}

}  // namespace

// The caller changed its file while the form was open (the engineer and an element ID of
// its own; the title and the beam's moment). "Back to CAD" writes nothing over it
// unasked: it says so and lets the user choose. "Leave the file" (what Enter and Escape
// answer) leaves the caller's file as the caller made it; "Put in" puts the joint's
// change into the file as it is now, and the caller's changes stay. Before, the old
// values were written back over the caller's without a word.
TEST(HandBack, AFileChangedMeanwhileIsNotWrittenOverUnasked)
{
    for (const HandBack& joint : {simpleJoint(), momentJoint()}) {
        SCOPED_TRACE(joint.name);
        shelltest::TempFolder caller;
        const std::string path = caller.file(joint.fileName);
        const std::string edited = editedAlone(joint, caller);

        for (const int answer : {mrNo, mrYes}) {
            SCOPED_TRACE(answer == mrYes ? "put in" : "leave the file");
            caller.write(joint.fileName, joint.handed);
            const std::vector<TMessageDialog> shown = editAndGoBack(joint, path, joint.meanwhile, answer);
            ASSERT_EQ(shown.size(), 1u);
            const TMessageDialog& question = shown.front();
            EXPECT_EQ(question.type, TMsgDlgType::mtConfirmation);
            EXPECT_NE(question.message.find("The file " + path + " was changed since Zub took the joint in."),
                      std::string::npos)
                << question.message;
            ASSERT_EQ(question.buttons.size(), 2u);
            EXPECT_EQ(question.buttons[0].caption, "Put in");
            EXPECT_EQ(question.buttons[1].caption, "Leave the file");
            EXPECT_EQ(question.defaultResult, mrNo);
            EXPECT_EQ(question.cancelResult, mrNo);
            EXPECT_EQ(fileBytes(path), joint.meanwhile(answer == mrYes ? edited : joint.handed));
        }
    }
}

// Where the caller changed what the joint changed too, the question names it in words
// with both values, and "Put in" gives it the joint's value.
TEST(HandBack, WhatBothChangedIsNamedAndTakesTheJointsValue)
{
    const struct {
        HandBack joint;
        std::string from, to;  // the caller's change of the value the form changes too
        std::string named;     // in the question
        std::string back;      // the joint's value in the file
    } cases[] = {
        {simpleJoint(), "\nt=10\n", "\nt=11\n", "thickness of the plate ([FinPlate] t): the file now 11 mm, the joint 12 mm",
         "\nt=12\n"},
        {momentJoint(), "  51     20.00 ", "  51     22.00 ",
         "end plate thickness (record 51): the file now 22 mm, the joint 25 mm", "  51     25.00 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint.name);
        shelltest::TempFolder caller;
        const std::string path = caller.file(c.joint.fileName);
        const std::string edited = editedAlone(c.joint, caller);
        ASSERT_NE(edited.find(c.back), std::string::npos) << edited;

        const auto meanwhile = [&c](const std::string& text) { return replaced(c.joint.meanwhile(text), c.from, c.to); };
        const std::vector<TMessageDialog> shown = editAndGoBack(c.joint, path, meanwhile, mrYes);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown.front().message.find(c.named), std::string::npos) << shown.front().message;
        // The caller's other changes stay; the value both changed is the joint's.
        EXPECT_EQ(fileBytes(path), c.joint.meanwhile(edited));
    }
}

// The caller saves its file once more while the user is asked whether to put the
// joint's change in: the answer was given for the file as the user was told of it, so
// the question comes again for the file as it is now, and "Put in" then keeps both of
// the caller's changes. Before, the joint went into the file as it was before the
// question, and the caller's second change was lost.
TEST(HandBack, AFileChangedAgainWhileTheUserIsAskedIsAskedOfAgain)
{
    const struct {
        HandBack joint;
        std::string from, to;  // the caller's second change, made while the question is up
    } cases[] = {
        {simpleJoint(), "Engineer=B. Builder\n", "Engineer=C. Carter\n"},
        {momentJoint(), "*TITLE=Eaves, frame C\r\n", "*TITLE=Eaves, frame D\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint.name);
        shelltest::TempFolder caller;
        const std::string path = caller.file(c.joint.fileName);
        const std::string edited = editedAlone(c.joint, caller);
        bool savedAgain = false;
        const std::vector<TMessageDialog> shown =
            editAndGoBack(c.joint, path, c.joint.meanwhile, mrYes, [&] {
                if (!std::exchange(savedAgain, true))
                    zub::writeOwnFile(path, replaced(fileBytes(path), c.from, c.to));
            });
        ASSERT_EQ(shown.size(), 2u);
        for (const TMessageDialog& question : shown)
            EXPECT_EQ(question.type, TMsgDlgType::mtConfirmation);
        EXPECT_EQ(fileBytes(path), replaced(c.joint.meanwhile(edited), c.from, c.to));
    }
}

// The caller hands over a link to its file, or a file with another name as well (a hard
// link): the start says at once that the joint will not go back into it, and "Back to
// CAD" leaves the link a link and the file under every name as it was, and says why.
// Before, the link was replaced by a plain file with the edit, and the caller's own file
// never got it; a second name was cut off the same way without a word, the other name
// keeping the old joint.
TEST(HandBack, ALinkOrASecondNameIsNeverWrittenThrough)
{
    for (const bool hard : {false, true}) {
        for (const HandBack& joint : {simpleJoint(), momentJoint()}) {
            SCOPED_TRACE(std::string(joint.name) + (hard ? ", a second name" : ", a link"));
            shelltest::TempFolder caller;
            caller.write("real/" + joint.fileName, joint.handed);
            const std::string path = caller.file(joint.fileName);
            const std::string real = caller.file("real/" + joint.fileName);
            if (hard)
                fs::create_hard_link(real, path);
            else
                fs::create_symlink("real/" + joint.fileName, path);
            const auto inode = [](const std::string& p) {
                struct stat st{};
                ::lstat(p.c_str(), &st);
                return st.st_ino;
            };
            const auto before = inode(path);
            const std::vector<TMessageDialog> shown = editAndGoBack(joint, path, nullptr);
            ASSERT_EQ(shown.size(), 2u);
            if (hard) {
                EXPECT_EQ(shown[0].message, "The file " + path + " has other names as well (a hard link): Zub does not "
                                            "write into a file of several names, so \"Back to CAD\" will leave it as it is.");
                EXPECT_EQ(shown[1].message, "The file " + path + " has other names as well (a hard link): Zub does not "
                                            "write into a file of several names, and the joint was not written back into it.");
                EXPECT_EQ(fs::hard_link_count(real), 2u);
                EXPECT_EQ(fileBytes(path), joint.handed);
            } else {
                EXPECT_EQ(shown[0].message, "The file " + path + " is a link to real/" + joint.fileName +
                                                ": Zub does not write through a link, so \"Back to CAD\" will leave it as it is.");
                EXPECT_EQ(shown[1].message, "The file " + path +
                                                " is a link: Zub does not write through a link, and the joint was not "
                                                "written back into it.");
                EXPECT_TRUE(fs::is_symlink(path));
                EXPECT_EQ(fs::read_symlink(path), fs::path("real/" + joint.fileName));
            }
            EXPECT_EQ(inode(path), before);
            EXPECT_EQ(fileBytes(real), joint.handed);
        }
    }
}

namespace {

/// The shipped header plate, its plate made 12 thick in the form.
HandBack headerPlateJoint()
{
    return {"simple header plate", "joint.ini", example("simple/headerplate-ec3.ini"),
            [](TFrmInput1* form) {
                ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
                ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
                ASSERT_TRUE(userinput::Type(form->FrameEndPlate->EditT, "12"));
            },
            nullptr};
}

/// `text` in lines, each with its own end.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        line += c;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

// What the caller changes in its file while the form is open, against what the user
// changed (the plate's thickness), with "Put in" or "Leave the file" answered. A value the
// user did not touch keeps the caller's new value (a force, a strength, a weld); a value
// both changed is named in words with both values, and the answer decides; a section,
// a record or a star line the caller added, and a comment line, stay. The file handed
// back is compared line by line. Before, "Put in" wrote the joint's old values over the
// caller's force, strength and weld, and the question named "record 51".
TEST(HandBack, PutInKeepsWhatTheCallerChanged)
{
    using Edit = std::function<std::string(const std::string&)>;
    const auto rep = [](std::vector<std::pair<std::string, std::string>> changes) -> Edit {
        return [changes](const std::string& text) {
            std::string out = text;
            for (const auto& [from, to] : changes)
                out = replaced(out, from, to);
            return out;
        };
    };
    const Edit none = [](const std::string& text) { return text; };
    const struct {
        const char* name;
        HandBack joint;
        Edit callers;      //!< what the caller changes meanwhile
        int answer;
        std::string named;  //!< in the question; empty: no value both changed
        Edit back;          //!< the file expected, of the file with the user's change alone
        bool fromEdited;    //!< `back` applies to that file; else to the file handed over
    } cases[] = {
        {"simple: a force, a strength and a weld the user left", headerPlateJoint(),
         rep({{"VSd1=100\n", "VSd1=160\n"}, {"fu=360\n", "fu=430\n"}, {"aw=4\n", "aw=7\n"}}), mrYes, "",
         rep({{"VSd1=100\n", "VSd1=160\n"}, {"fu=360\n", "fu=430\n"}, {"aw=4\n", "aw=7\n"}}), true},
        {"simple: the thickness both changed, put in", headerPlateJoint(), rep({{"\nt=10\n", "\nt=11\n"}}), mrYes,
         "thickness of the plate ([HeaderPlate] t): the file now 11 mm, the joint 12 mm", none, true},
        {"simple: the thickness both changed, left", headerPlateJoint(), rep({{"\nt=10\n", "\nt=11\n"}}), mrNo,
         "thickness of the plate ([HeaderPlate] t): the file now 11 mm, the joint 12 mm",
         rep({{"\nt=10\n", "\nt=11\n"}}), false},
        {"simple: a section of the caller's", headerPlateJoint(),
         [](const std::string& text) { return text + "[CADInfo]\nElementId=E-17\n"; }, mrYes, "",
         [](const std::string& text) { return text + "[CADInfo]\nElementId=E-17\n"; }, true},
        {"simple: a comment line", headerPlateJoint(), rep({{"[HeaderPlate]\n", "; as drawn\n[HeaderPlate]\n"}}),
         mrYes, "", rep({{"[HeaderPlate]\n", "; as drawn\n[HeaderPlate]\n"}}), true},
        {"moment: forces and a strength the user left", momentJoint(),
         rep({{" 156    150.00", " 156    160.00"}, {" 157    100.00", " 157    110.00"},
              {"  33    360.00", "  33    430.00"}}),
         mrYes, "",
         rep({{" 156    150.00", " 156    160.00"}, {" 157    100.00", " 157    110.00"},
              {"  33    360.00", "  33    430.00"}}),
         true},
        {"moment: the thickness both changed, put in", momentJoint(), rep({{"  51     20.00 ", "  51     22.00 "}}),
         mrYes, "end plate thickness (record 51): the file now 22 mm, the joint 25 mm", none, true},
        {"moment: the thickness both changed, left", momentJoint(), rep({{"  51     20.00 ", "  51     22.00 "}}),
         mrNo, "end plate thickness (record 51): the file now 22 mm, the joint 25 mm",
         rep({{"  51     20.00 ", "  51     22.00 "}}), false},
        {"moment: a star line and a record of the caller's", momentJoint(),
         rep({{" 156 ", "*CADLAYER=plates\r\n 175      0.00           caller's stiffener\r\n 156 "}}), mrYes, "",
         rep({{" 156 ", "*CADLAYER=plates\r\n 175      0.00           caller's stiffener\r\n 156 "}}), true},
        {"moment: a comment line", momentJoint(), rep({{"  51 ", "* the plate as drawn\r\n  51 "}}), mrYes, "",
         rep({{"  51 ", "* the plate as drawn\r\n  51 "}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::TempFolder caller;
        const std::string path = caller.file(c.joint.fileName);
        const std::string edited = editedAlone(c.joint, caller);
        const std::vector<TMessageDialog> shown = editAndGoBack(c.joint, path, c.callers, c.answer);
        ASSERT_EQ(shown.size(), 1u);
        const std::string& question = shown.front().message;
        if (c.named.empty())
            EXPECT_EQ(question.find("both changed"), std::string::npos) << question;
        else
            EXPECT_NE(question.find("both changed these values"), std::string::npos) << question;
        EXPECT_NE(question.find(c.named), std::string::npos) << question;
        EXPECT_EQ(question.find("record 51:"), std::string::npos) << question;
        EXPECT_EQ(linesOf(fileBytes(path)), linesOf(c.back(c.fromEdited ? edited : c.joint.handed)));
    }
}

// "Back to CAD" on a full disk (a limit on a file's size, which the system reports as it
// reports a full disk): the message says so and lets the user stay on the joint, which
// Enter and Escape answer; the program stays open with the edit, and "Back to CAD" once
// the disk has room writes it. "End without writing" ends the program and leaves the
// file as it was. Before, OK on the message ended the program and the edit was lost.
TEST(HandBack, AFullDiskKeepsTheProgramOpenOnTheJoint)
{
    for (const HandBack& joint : {headerPlateJoint(), momentJoint()}) {
        SCOPED_TRACE(joint.name);
        shelltest::TempFolder caller;
        const std::string path = caller.file(joint.fileName);
        const std::string edited = editedAlone(joint, caller);
        for (const int answer : {mrRetry, mrAbort}) {
            SCOPED_TRACE(answer == mrRetry ? "stay" : "end");
            caller.write(joint.fileName, joint.handed);
            roadtest::Environment env;
            env.settings();
            const TMessageSink sink = SetMessageSink([&env, answer](const TMessageDialog& d) {
                env.messages.push_back(d);
                return d.buttons.size() == 2 ? answer : d.defaultResult;
            });
            roadtest::ModalAnswers answers({[&joint](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr) << typeid(*w).name();
                joint.edit(form);
                ASSERT_TRUE(userinput::Click(form->BtnClose));
            }});
            TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + path});
            ASSERT_TRUE(start.Run());
            start.Main()->show();
            {
                const zubtest::FileSizeLimit full(16);
                ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
            }
            // (Ending on the full disk, the settings say that they could not be written.)
            ASSERT_GE(env.messages.size(), 1u);
            const TMessageDialog& said = env.messages.front();
            EXPECT_EQ(said.message.rfind("The disk is full: the file " + path + " could not be written.", 0), 0u)
                << said.message;
            ASSERT_EQ(said.buttons.size(), 2u);
            for (const TMessageDialog::Button& b : said.buttons)
                EXPECT_EQ(b.caption, b.button == mbRetry ? "Stay on the joint" : "End without writing");
            EXPECT_EQ(said.defaultResult, mrRetry);
            EXPECT_EQ(said.cancelResult, mrRetry);
            EXPECT_EQ(fileBytes(path), joint.handed);
            EXPECT_EQ(start.Main()->isVisible(), answer == mrRetry);
            if (answer == mrRetry) {
                // Room made: the joint goes back.
                ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
                // Written, a header plate's place in the caller's line that followed its
                // thickness is said; nothing else.
                EXPECT_LE(env.messages.size(), 2u) << ::testing::PrintToString(env.messageTexts());
                for (std::size_t i = 1; i < env.messages.size(); ++i)
                    EXPECT_TRUE(env.messages[i].message.starts_with("The joint was written back into"))
                        << env.messages[i].message;
                EXPECT_FALSE(start.Main()->isVisible());
                EXPECT_EQ(fileBytes(path), edited);
            }
            SetMessageSink(sink);
            HandedFile().Clear();
        }
    }
}

// Under "/C-CAD /F-..." the splash went only when the form was closed: it stood over or
// under the input form until Calculate. It is gone when the form opens.
TEST(HandOver, TheSplashIsGoneWhenTheFormOpens)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("joint.ini", example("simple/headerplate-ec3.ini"));
    std::vector<std::string> alsoShown;
    roadtest::ModalAnswers answers({[&alsoShown](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != form && top->isVisible() && !top->inherits("QMenu") && !top->inherits("TFrmMain"))
                alsoShown.push_back(top->metaObject()->className());
        ASSERT_TRUE(userinput::Click(form->BtnCancel));
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    EXPECT_TRUE(alsoShown.empty()) << ::testing::PrintToString(alsoShown);
    HandedFile().Clear();
}

// As a calling program does it: the plate made 12 thick and calculated while the caller
// rewrites its file with another shear (VSd1=160, was 100); "Put in" at Back to CAD keeps
// the caller's 160 beside the user's 12. Before, the file went back with VSd1=100.0000.
TEST(HandBack, TheCallersChangeWhileTheFormIsOpenStaysBesideTheCalculatedEdit)
{
    const HandBack joint = headerPlateJoint();
    shelltest::TempFolder caller;
    const std::string path = caller.file(joint.fileName);
    const std::string edited = editedAlone(joint, caller);
    roadtest::Environment env;
    env.settings();
    const TMessageSink sink = SetMessageSink([&env](const TMessageDialog& d) {
        env.messages.push_back(d);
        return d.type == TMsgDlgType::mtConfirmation ? mrYes : d.defaultResult;
    });
    {
        roadtest::ModalAnswers answers({[&](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            joint.edit(form);
            zub::writeOwnFile(path, replaced(fileBytes(path), "VSd1=100\n", "VSd1=160\n"));
            ASSERT_TRUE(userinput::Click(form->BtnCalc));
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + path});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(ResultsAvailable);
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    }
    SetMessageSink(sink);
    HandedFile().Clear();
    // The question, then (written) that the plate's place in the caller's line followed.
    ASSERT_EQ(env.messages.size(), 2u) << ::testing::PrintToString(env.messageTexts());
    EXPECT_EQ(env.messages.front().type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(env.messages.back().type, TMsgDlgType::mtInformation);
    EXPECT_EQ(linesOf(fileBytes(path)), linesOf(replaced(edited, "VSd1=100\n", "VSd1=160\n")));
}
