// The reader of the moment interface file: header keys, value records and their
// conversions, the rule that picks a record's value, and its refusals.
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zub::moment::test {
namespace {

// Reads `lines` as a data file through the reader, as the driver's first read does.
struct Read {
    std::string appdir, workdir;
    std::int32_t flag = 0;
};

Read readFile(const std::string& path)
{
    Read r;
    crsss(1) = kTolerance;
    iniinc();
    donnees(path, r.appdir, r.workdir, r.flag);
    protocol::close();
    return r;
}

// An extended end-plate beam-to-column joint, Eurocode 3, positive moment, written as
// the main program writes it, with a few lines that exercise the reader's rules.
std::vector<std::string> endPlateJoint(const ScratchDir& work)
{
    return {
        "*Zub Interface1",
        "* Legend: record, value, comment",
        "*Project=Hall",                               // the main program's, not a key
        "*BackingPlate=yes",                           // not "*BACKINGPLATES=": sets nothing
        "*project1=Halle \xE9tage, Achse B",           // lower-case key, value as read
        "*PROJECT2=Eaves",
        "*title=Extended end plate",                   // stored upper-case
        "*JOINT=Joint 1",
        "*BEAM=IPE 360",
        "*COLUMN=HEB 300",
        "*ENDPLATE=P 490x200x20",
        "*SCREENLANGUAGE=  ",                          // blank: "UK"
        "*model=din",                                  // lower case: DIN
        "*MODEL=XYZ",                                  // not a model: leaves DIN
        "*DESIGNPROC=1",
        "*WELDDESIGN=2",
        "*MOMENTSIGN=3",
        "*MNINTER=1",
        "*CORRENV=1",
        "*AL_TSTUB=1",
        "*APPDIR=" ZUB_PROGRAM_DIR "\\",
        "*WORKDIR=" + work.dir(),
        record(2, 1), record(3, 1), record(4, 1), record2(5, 1.9, 3.0),
        record(8, 1), record(12, 1), record(220, 1), record(177, 1),
        record(20, 360), record(270, 360), record(21, 170), record(22, 12.7), record(23, 8),
        record(24, 18), record(30, 235), record(31, 360), record(32, 235), record(33, 360), record(56, 0),
        record(34, 300), record(35, 300), record(36, 19), record(37, 11), record(38, 27),
        record(44, 235), record(45, 360), record(46, 235), record(47, 360), record(48, 0),
        record(49, 490), record(50, 200), record2(51, 12, 15), record(52, 100), record(53, 235), record(54, 360),
        record(55, 50), record(57, 50), record(58, 100), record(59, 90),
        record(120, 8), record(209, 8), record(121, 5),
        record(131, 245), record(132, 22), record(133, 20), record(142, 900), record(143, 1000), record(271, 2),
        record(156, 150), record(157, 100), record(158, 20),
        record(160, 12.5), record(161, -30),
        record(171, 1.0), record(172, 0),
        "  23      9.00           a record given twice: the later line wins",
        " 999      2.00           connection code: not a record of the library",
        "   0      5.00",
        "",
        "  25        25           digits without a decimal point",
    };
}

TEST(Reader, HeaderKeysOfAnEndPlateJoint)
{
    ScratchDir work("reader");
    writeLines(work.file("Input.dat"), endPlateJoint(work));
    const Read r = readFile(work.file("Input.dat"));
    ASSERT_EQ(r.flag, 0);

    EXPECT_EQ(r.appdir, ZUB_PROGRAM_DIR "/");  // "\" taken as "/", nothing upper-cased
    EXPECT_EQ(r.workdir, work.dir());
    EXPECT_EQ(charact.text(1, 25), "IPE 360                  ");
    EXPECT_EQ(charact.text(26, 32), "HEB 300");
    EXPECT_EQ(charact.text(51, 54), "UKUK");
    EXPECT_EQ(charact.text(55, 78), "EXTENDED END PLATE      ");
    EXPECT_EQ(charact.text(115, 140), "Halle \xE9tage, Achse B      ");
    EXPECT_EQ(charact.text(194, 194), " ");  // 60 characters into 80
    EXPECT_EQ(general.text(9, 13), "Eaves");
    EXPECT_EQ(general.text(89, 95), "Joint 1");
    EXPECT_EQ(general.text(409, 420), "P 490X200X20");
    EXPECT_EQ(general.text(484, 484), std::string_view("\0", 1));  // no backing-plate key
    EXPECT_EQ(param(5), 3);
    EXPECT_EQ(general[gen::designProc], 1);
    EXPECT_EQ(general[gen::weldDesign], 2);
    EXPECT_EQ(general[gen::momentSign], 3);
    EXPECT_EQ(general[gen::mnInter], 1);
    EXPECT_EQ(general[gen::corrEnv], 1);
    EXPECT_EQ(logique(22), 1);
}

TEST(Reader, RecordsAfterTheirConversions)
{
    ScratchDir work("reader");
    writeLines(work.file("Input.dat"), endPlateJoint(work));
    const Read r = readFile(work.file("Input.dat"));
    ASSERT_EQ(r.flag, 0);

    // Codes: first value, truncated (record 5: 1.9 -> 1, its second value 3 not used).
    EXPECT_EQ(param(1), 1);
    EXPECT_EQ(codes(3), 1);
    EXPECT_EQ(general[gen::endPlateGiven], 1);
    EXPECT_EQ(general[gen::columnAxis], 1);
    // Beam: IPE 360, flange 1 copied into both of its fields.
    EXPECT_EQ(poutre(1), 360.0);
    EXPECT_EQ(poutre(2), 170.0);
    EXPECT_EQ(poutre(5), 12.7);
    EXPECT_EQ(poutre(8), 9.0);     // record 23 given twice: 9, not 8
    EXPECT_EQ(general(89), 25.0);  // "25" without a decimal point is 25
    // Column: HEB 300, continuous (record 48 = 0 with configuration 1 -> 1e10 mm).
    EXPECT_EQ(colonne(3), 19.0);
    EXPECT_EQ(general(97), 1.0e10);
    // End plate: record 51 has first value 12 and second value 15 > 0 -> 15 mm;
    // width less both edge distances: 200 - 2 x 50 = 100 mm.
    EXPECT_EQ(pdabout(3), 15.0);
    EXPECT_EQ(pdabout(7), 100.0);
    EXPECT_EQ(general(102), 50.0);
    EXPECT_EQ(general(104), 90.0);
    // Bolts M20 10.9.
    EXPECT_EQ(boulons(1), 245.0);
    EXPECT_EQ(general(177), 1000.0);
    EXPECT_EQ(general(178), 900.0);
    EXPECT_EQ(general[gen::shearPlane], 2);
    // Forces: Mb1 = 150 kNm = 150 x 10^6 N mm; Vb1 = 100 kN = 100 000 N;
    // Nb1 = 20 kN turns sign: -20 000 N; the second beam's N before its V:
    // Vb2 = 12.5 kN -> force(12) = 12 500 N, Nb2 = -30 kN -> force(11) = +30 000 N.
    EXPECT_EQ(force(7), 1.5e8);
    EXPECT_EQ(force(8), 1.0e5);
    EXPECT_EQ(force(9), -2.0e4);
    EXPECT_EQ(force(12), 12500.0);
    EXPECT_EQ(force(11), 30000.0);
    EXPECT_EQ(general(179), 150.0);
    EXPECT_EQ(general(184), 12.5);
    EXPECT_EQ(general(183), -30.0);
    // Partial factors: record 171 = 1.0 replaces 1.1; 172 = 0 keeps 1.25; 269 absent.
    EXPECT_EQ(gamma(1), 1.0);
    EXPECT_EQ(gamma(2), 1.1);
    EXPECT_EQ(gamma(3), 1.25);
    // Record 999 and record 0 are ignored.
    EXPECT_EQ(input(5), 1.9);
    EXPECT_EQ(input(305), 3.0);
    // Stiffness coefficients start as "not computed".
    EXPECT_FALSE(computed(ec3(1)));
    EXPECT_FALSE(computed(sprint(21)));
    // The read ended well.
    const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
    ASSERT_EQ(protocol.size(), 1u);
    EXPECT_EQ(protocol[0].substr(0, 20), " 3   Data file read.");
}

TEST(Reader, InclinationInRadians)
{
    ScratchDir work("reader");
    writeLines(work.file("Input.dat"),
               {"*Zub Interface1", "*APPDIR=" ZUB_PROGRAM_DIR "/", "*WORKDIR=" + work.dir(),
                "*DESIGNPROC=1", "*WELDDESIGN=1", "*MOMENTSIGN=1", record(3, 1), record(20, 360), record(21, 170),
                record(22, 12.7), record(23, 8), record(30, 235), record(31, 360), record(32, 235), record(33, 360),
                record(56, 5)});
    ASSERT_EQ(readFile(work.file("Input.dat")).flag, 0);
    EXPECT_NEAR(general(91), 5.0 * 3.14159265358979 / 180.0, 1e-12);  // 0.0872665 rad
}

TEST(Reader, ValueRuleAndNumberFields)
{
    input.clear();
    input(51) = 12.0;
    input(351) = 15.0;
    EXPECT_EQ(rdat(51), 15.0);
    input(351) = 0.0;
    EXPECT_EQ(rdat(51), 12.0);
    input(351) = -3.0;
    EXPECT_EQ(rdat(51), 12.0);

    struct Case {
        const char* field;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"         ", 0.0},  {"   25    ", 25.0},   {" 1 2.5 0 ", 12.5}, {"  -3.50  ", -3.5},
        {"  +.5    ", 0.5},  {"  1.5E+3 ", 1500.0}, {"  2,25   ", 2.25}, {"  abc    ", std::nullopt},
        {"  1.5E+  ", std::nullopt}, {"   inf   ", std::nullopt}, {"  1-2    ", std::nullopt},
        {" 0x10    ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberField(c.field), c.value) << "field '" << c.field << "'";
    EXPECT_EQ(upper("a\xE9z*Dir/x"), "A\xE9Z*DIR/X");

    // Every decimal field gives the double nearest to its text, as strtod reads it: 15
    // digits and more, signs, leading zeros, a point anywhere, a decimal comma.
    std::uint64_t state = 2024;
    const auto next = [&] { return (state = state * 6364136223846793005ull + 1442695040888963407ull) >> 33; };
    for (int i = 0; i < 20000; ++i) {
        std::string text = next() % 3 == 0 ? "-" : (next() % 5 == 0 ? "+" : "");
        const int digits = 1 + static_cast<int>(next() % 18);
        const int point = static_cast<int>(next() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                text += next() % 4 == 0 ? ',' : '.';
            text += static_cast<char>('0' + next() % 10);
        }
        std::string dotted = text;
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        ASSERT_EQ(numberField(text), std::strtod(dotted.c_str(), nullptr)) << text;
    }
}

// A refusal of the reader: what the file holds, and what the protocol must say.
struct Refusal {
    const char* name;
    std::vector<std::string> lines;  // "{W}" stands for the working directory
    const char* protocolLine;        // beginning of the level-1 line
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class ReaderRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReaderRefusal, WritesItsReasonAndSetsTheFlag)
{
    const Refusal& c = GetParam();
    ScratchDir work("refusal");
    std::vector<std::string> lines;
    for (auto l : c.lines) {
        if (const auto at = l.find("{W}"); at != std::string::npos)
            l.replace(at, 3, work.dir());
        lines.push_back(l);
    }
    writeLines(work.file("Input.dat"), lines);
    const Read r = readFile(work.file("Input.dat"));
    EXPECT_EQ(r.flag, 1);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(c.protocolLine), std::string::npos) << protocol;
    EXPECT_EQ(protocol.find("Data file read."), std::string::npos);
    // Nothing was converted after the refusal.
    EXPECT_EQ(codes(1), 0);
}

const std::string app = "*APPDIR=" ZUB_PROGRAM_DIR "/";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderRefusal,
    ::testing::Values(
        Refusal{"TextForANumber", {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), "  20    abc"},
                " 1   Line 5 of the data file cannot be read:   20    abc"},
        Refusal{"BlankBeforeTheStar", {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), " *MODEL=EC3"},
                " 1   Line 5 of the data file cannot be read:  *MODEL=EC3"},
        Refusal{"OneColumnKeyNotADigit", {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), "*MomentSign=x"},
                " 1   Line 5 of the data file cannot be read: *MomentSign=x"},
        Refusal{"NoFirstLine", {app, "*WORKDIR={W}", record(3, 1)},
                " 1   The data file does not begin with \"*Zub Interface1\""},
        Refusal{"NoLanguageFiles", {"*Zub Interface1", "*APPDIR={W}", "*WORKDIR={W}", record(3, 1)},
                " 1   Language file missing: "},
        Refusal{"NoWorkingDirectory", {"*Zub Interface1", app, record(3, 1)},
                " 1   The data file names no working directory (*WORKDIR=)."},
        // A number is read whole or not at all: 9 998 zeros then "20" read as 0, 10 000
        // ones as 111111111, the rest of the number cut off by the field's columns.
        Refusal{"ANumberLongerThanItsColumns",
                {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), "  51 " + std::string(9998, '0') + "20"},
                " 1   Record 51 (line 5 of the data file) gives a number of 10000 characters in columns 6-14, which "
                "hold 9: it is too long to be read whole.\n"},
        Refusal{"ARecordNumberLongerThanItsColumns",
                {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), "00000051 " + std::string(10000, '1')},
                " 1   Line 5 of the data file gives a number of 8 characters in columns 1-4, which hold 4: it is too "
                "long to be read whole.\n"},
        // A file beyond the bound of a data file (a joint's file and megabytes of
        // comment lines) is not read line by line.
        Refusal{"AFileBeyondTheBoundOfADataFile",
                {"*Zub Interface1", app, "*WORKDIR={W}", record(3, 1), "*" + std::string(std::size_t(1) << 20, 'x')},
                "Input.dat' is larger than 1 MiB and is not read.\n"},
        // On a German screen the reasons are the language file's German texts, with
        // what only the file knows filled in; a record is named by its number (the
        // record table's names are English).
        Refusal{"TextForANumberGerman", {"*Zub Interface1", "*SCREENLANGUAGE=DE", app, "*WORKDIR={W}", record(3, 1), "  20    abc"},
                " 1   Zeile 6 der Datendatei kann nicht gelesen werden:   20    abc\n"},
        Refusal{"NoFirstLineGerman", {"*SCREENLANGUAGE=DE", app, "*WORKDIR={W}", record(3, 1)},
                " 1   Die Datendatei beginnt nicht mit \"*Zub Interface1\": "},
        Refusal{"NoWorkingDirectoryGerman", {"*Zub Interface1", "*SCREENLANGUAGE=DE", app, record(3, 1)},
                " 1   Die Datendatei nennt kein Arbeitsverzeichnis (*WORKDIR=).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record the reader does not take is named by its number and, on an English screen,
// by the record table's name; on a German one the reason is the language file's German
// with the number alone (the table's names are English), the value and bound as read.
TEST(Reader, DataErrorsSpeakTheScreensLanguage)
{
    const std::vector<std::string> beam = {record(20, 360), record(21, 170), record(22, 12.7), record(23, 8),
                                           record(30, 235), record(31, 360), record(32, 235), record(33, 360)};
    const struct {
        const char* name;
        std::string language;
        std::string bad;       // the line given after the beam's, replacing its record
        const char* expected;  // the level-1 line
    } cases[] = {
        {"zero width", "DE", record(21, 0), " 1   Datenfehler: Satz 21 = 0 muss gr\xF6\xDF" "er als 0 sein."},
        {"zero width, English", "UK", record(21, 0),
         " 1   Data error: record 21 (beam flange 1 width) = 0 must be greater than 0."},
        {"thickness beyond", "DE", record(22, 501),
         " 1   Datenfehler: Satz 22 = 501 mm \xFC" "berschreitet 500 mm: Kein Stahlanschluss hat einen solchen Wert."},
        {"thickness beyond, English", "UK", record(22, 501),
         " 1   Data error: record 22 (beam flange 1 thickness) = 501 mm lies beyond 500 mm: no steel joint has "
         "such a value."},
        {"strength below", "DE", record(30, 50),
         " 1   Datenfehler: Satz 30 = 50 N/mm2 unterschreitet 100 N/mm2: Kein Stahlanschluss hat einen solchen "
         "Wert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir work("dataerror");
        std::vector<std::string> lines = {"*Zub Interface1", app, "*WORKDIR=" + work.dir(),
                                          "*SCREENLANGUAGE=" + c.language, "*DESIGNPROC=1", "*WELDDESIGN=1",
                                          "*MOMENTSIGN=1", record(2, 1), record(3, 1)};
        lines.insert(lines.end(), beam.begin(), beam.end());
        lines.push_back(c.bad);  // the last line of a record is the one read
        writeLines(work.file("Input.dat"), lines);
        EXPECT_EQ(readFile(work.file("Input.dat")).flag, 1);
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        EXPECT_NE(protocol.find(std::string(c.expected) + "\n"), std::string::npos) << protocol;
    }
}

// The smallest joint the reader takes whole: a beam splice (no column) of a rolled beam,
// neither bolted nor welded.
std::vector<std::string> beamSplice()
{
    return {record(2, 5),    record(3, 1),   record(20, 360), record(21, 170), record(22, 12.7),
            record(23, 8),   record(30, 235), record(31, 360), record(32, 235), record(33, 360)};
}

// A file that ends before the records its codes call for (cut short, or written by a
// program that stopped) is said to be incomplete, with the records it lacks, in the
// screen language; not taken for a joint of parts without size (before, the section of
// the beam "could not be computed, h = 0", in English on any screen). A record given as
// 0 stays a data error of its own, and so does a file given whole.
TEST(Reader, FileThatEndsBeforeItsRecordsIsIncomplete)
{
    const std::vector<std::string> head = {"*Zub Interface1", app, "*DESIGNPROC=1", "*WELDDESIGN=1",
                                           "*MOMENTSIGN=1", record(2, 5), record(3, 1)};
    const std::vector<std::string> beam = {record(20, 360), record(21, 170), record(22, 12.7), record(23, 8),
                                           record(30, 235), record(31, 360), record(32, 235), record(33, 360)};
    const struct {
        const char* name;
        std::string language;
        std::size_t beamLines;  // of `beam`, the file ends after them
        const char* expected;   // the level-1 line, or none for a file the reader takes
    } cases[] = {
        {"cut after the height", "UK", 1,
         " 1   The data file is incomplete: it ends before records the joint needs: 21 (beam flange 1 width), 22 (beam "
         "flange 1 thickness), 23 (beam web thickness), 30 (beam web fy), 31 (beam web fu), 32 (beam flange 1 fy), 33 "
         "(beam flange 1 fu)"},
        {"cut after the height, German screen", "DE", 1,
         " 1   Die Datendatei ist unvollst\xE4ndig: Es fehlen S\xE4tze, die der Anschluss braucht: 21, 22, 23, "
         "30, 31, 32, 33"},
        {"cut before the last strength", "DE", 7,
         " 1   Die Datendatei ist unvollst\xE4ndig: Es fehlen S\xE4tze, die der Anschluss braucht: 33"},
        {"whole", "UK", 8, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir work("incomplete");
        std::vector<std::string> lines = head;
        lines.push_back("*WORKDIR=" + work.dir());
        lines.push_back("*SCREENLANGUAGE=" + c.language);
        lines.insert(lines.end(), beam.begin(), beam.begin() + static_cast<long>(c.beamLines));
        writeLines(work.file("Input.dat"), lines);
        const Read r = readFile(work.file("Input.dat"));
        const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
        if (!c.expected) {
            EXPECT_EQ(r.flag, 0) << protocol;
            continue;
        }
        EXPECT_EQ(r.flag, 1);
        EXPECT_NE(protocol.find(std::string(c.expected) + "\n"), std::string::npos) << protocol;
        EXPECT_EQ(protocol.find("section cannot be computed"), std::string::npos) << protocol;
    }

    // A record given as 0 is not missing: it keeps its own refusal.
    ScratchDir work("zero");
    std::vector<std::string> lines = head;
    lines.push_back("*WORKDIR=" + work.dir());
    lines.insert(lines.end(), beam.begin(), beam.end());
    lines.push_back(record(21, 0));
    writeLines(work.file("Input.dat"), lines);
    EXPECT_EQ(readFile(work.file("Input.dat")).flag, 1);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find("record 21 (beam flange 1 width) = 0 must be greater than 0"), std::string::npos)
        << protocol;
    EXPECT_EQ(protocol.find("incomplete"), std::string::npos) << protocol;
}

// A value line a column out of its place reads as another record, or as none: the
// record meant was missed without a word (a beam length of 0, gamma M0 left at 1.1 where
// the line gave 1.0). Each such line is named as a warning, with what it is read as; it
// is read as before, and lines in their columns are not named.
TEST(Reader, LinesOutOfTheirColumnsAreNamedAndReadAsBefore)
{
    ScratchDir work("columns");
    std::vector<std::string> lines = endPlateJoint(work);
    const int first = static_cast<int>(lines.size()) + 1;  // the number of the first line added
    const std::vector<std::string> added = {
        "   19   6000.00           beam length",  // the number one column too far right: record 1
        "  171      1.00",                        // likewise: record 17 = 1
        "  58    100.001",                        // the first value into column 15: 100 read
        "  52    100.00     80.0005",             // the second value into column 25: 80.000 read
        "       6000.00",                         // a value without a number
        "                          a comment where the program writes its comments",
        " 999      2.00",
        "",
    };
    lines.insert(lines.end(), added.begin(), added.end());
    writeLines(work.file("Input.dat"), lines);
    ASSERT_EQ(readFile(work.file("Input.dat")).flag, 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    const auto named = [first](int k, const char* shown, const std::string& read) {
        return " 2   Line " + std::to_string(first + k) +
               " of the data file is out of the columns of a record: number in columns 1-4, values in 6-14 and "
               "16-24: \"" + shown + "\". " + read + "\n";
    };
    const std::string expected = named(0, "   19   6000.00           beam length",
                                       "It gives no record the library reads.") +
                                 named(1, "  171      1.00", "It is read as record 17 (spring-law variant) = 1.") +
                                 named(2, "  58    100.001", "It is read as record 58 (end plate pitch 1) = 100 mm.") +
                                 named(3, "  52    100.00     80.0005",
                                       "It is read as record 52 (end plate projection ep) = 80 mm.") +
                                 named(4, "       6000.00", "It gives no record the library reads.");
    EXPECT_NE(protocol.find(expected + " 3   Data file read."), std::string::npos) << protocol;
    // Read as before: gamma M0 of record 171 = 1.0, record 17 = 1, pitch 1 of 100 mm.
    EXPECT_EQ(gamma(1), 1.0);
    EXPECT_EQ(general[gen::springVariant], 1);
    EXPECT_EQ(general(103), 100.0);
    EXPECT_EQ(pdabout(8), 80.0);
}

TEST(Reader, DataFileThatCannotBeOpenedLeavesAProtocolBesideIt)
{
    ScratchDir work("refusal");
    writeLines(work.file("PROTOCOL.OUT"), {" 3   an old protocol of another joint"});
    const Read r = readFile(work.file("Missing.dat"));
    EXPECT_EQ(r.flag, 1);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_EQ(protocol.find("an old protocol"), std::string::npos);
    EXPECT_NE(protocol.find(" 1   The data file cannot be opened: " + work.file("Missing.dat")),
              std::string::npos);
}

TEST(Reader, FixedNamesAreFoundWithoutRegardToCase)
{
    ScratchDir work("case");
    // A protocol of any spelling is replaced by the one new "PROTOCOL.OUT".
    writeLines(work.file("protocol.out"), {"old"});
    std::vector<std::string> lines = {"*Zub Interface1", app, "*WORKDIR=" + work.dir(), "*DESIGNPROC=1",
                                      "*WELDDESIGN=1", "*MOMENTSIGN=1"};
    for (const auto& l : beamSplice())
        lines.push_back(l);
    writeLines(work.file("input.dat"), lines);
    const Read r = readFile(work.file("INPUT.DAT"));
    EXPECT_EQ(r.flag, 0);
    EXPECT_FALSE(std::filesystem::exists(work.file("protocol.out")));
    EXPECT_NE(readAll(work.file("PROTOCOL.OUT")).find("Data file read."), std::string::npos);
}

TEST(Reader, LongMixedCaseWorkingDirectoryIsKeptWhole)
{
    ScratchDir base("long");
    // More than 80 characters, mixed case, written with "\" separators and without the
    // closing separator.
    const std::string sub = "Work Folder With A Rather Long Name/That Goes Well Beyond Eighty Characters Of Text";
    std::filesystem::create_directories(base.file(sub));
    std::string written = base.file(sub);
    for (char& ch : written)
        if (ch == '/')
            ch = '\\';
    std::vector<std::string> lines = {"*Zub Interface1", app, "*WORKDIR=" + written, "*DESIGNPROC=1",
                                      "*WELDDESIGN=1", "*MOMENTSIGN=1"};
    for (const auto& l : beamSplice())
        lines.push_back(l);
    writeLines(base.file("Input.dat"), lines);
    const Read r = readFile(base.file("Input.dat"));
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.workdir, base.file(sub));
    EXPECT_TRUE(std::filesystem::exists(base.file(sub) + "/PROTOCOL.OUT"));
}

}  // namespace
}  // namespace zub::moment::test
