// The library through its exported entry points, loaded at run time from the program
// directory as the main program loads it.
#include "simple_fixture.h"

#include "common/tests/filesizelimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

using namespace simpletest;


TEST(SimpleEntry, ExportsOnlyItsEntryPointsAndNamesItsVersion)
{
    const auto& lib = library();
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    ASSERT_NE(lib.version, nullptr);
    ASSERT_NE(lib.calc, nullptr);
    EXPECT_STREQ(lib.version(), "3.3.0");
    EXPECT_EQ(dlsym(lib.handle, "_ZN6simple12ReadDataFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"),
              nullptr);
}

TEST(SimpleEntry, TwoJointsGiveTheirFilesAndTheNoteHead)
{
    std::string text = withValue(OneJointFile, "Joints", "Count", "2");
    text = withValue(text, "Joints", "2", "Joint1,3,11");
    TempDir dir;
    dir.write("results2.out", "[Earlier]\nKept=yes\n[Results]\nStale=old\n");
    EXPECT_TRUE(library().run(dir, text));
    EXPECT_EQ(dir.read("protocol.out"), "");
    EXPECT_TRUE(dir.exists("protocol.out"));
    for (const char* n : {"1", "2"}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(dir.exists(std::string("firstresults") + n + ".out"));
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file(std::string("results") + n + ".out")));
        EXPECT_TRUE(results.hasKey("Results", "Vrd"));
        EXPECT_TRUE(results.hasKey("Results", "FailureMode"));
        const auto note = zub::splitLines(dir.read(std::string("calcnote") + n + ".out"));
        ASSERT_GE(note.size(), 2u);
        EXPECT_EQ(note[0], "1#h0&#c&#blue&#b1&CALCULATION NOTE");
        EXPECT_EQ(note[1], "1#h0&#c&#blue&Design code: Eurocode 3 (ENV 1993-1-1)");
    }
    // A results file of an earlier call keeps its other sections; [Results] is new.
    zub::IniFile again;
    ASSERT_TRUE(again.load(dir.file("results2.out")));
    EXPECT_EQ(again.readString("Earlier", "Kept"), "yes");
    EXPECT_FALSE(again.hasKey("Results", "Stale"));
}

TEST(SimpleEntry, DataErrorsStopTheCallBeforeAnyJointFile)
{
    struct Case {
        const char* code;
        const char* key;
        const char* value;
        const char* protocol;
    };
    const Case cases[] = {
        {"1", "GammaM0", "0", "1Data error: GammaM0 <= 0\n"},
        {"1", "GammaMb", "-1.25", "1Data error: GammaMb <= 0\n"},
        {"2", "GammaMDIN", "0", "1Data error: GammaMDIN <= 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TempDir dir;
        std::string text = withValue(OneJointFile, "Project", "DesignCode", c.code);
        text = withValue(text, "Project", c.key, c.value);
        EXPECT_FALSE(library().run(dir, text));
        EXPECT_EQ(dir.read("protocol.out"), c.protocol);
        EXPECT_FALSE(dir.exists("firstresults1.out"));
        EXPECT_FALSE(dir.exists("results1.out"));
        EXPECT_FALSE(dir.exists("calcnote1.out"));
    }
}

TEST(SimpleEntry, BadInputFailsWithAReasonAndNeverCrashes)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        const char* inProtocol;
    };
    const Case cases[] = {
        {"Joints", "Count", "-5", "Count = -5 is negative"},
        {"Joints", "Count", "99999999999", "is larger than the entries listed"},
        {"Joints", "1", "NoSuchJoint,3,11", "joint section [NoSuchJoint]"},
        {"Joints", "1", ",,", "joint section []"},
        {"Joint1", "Count", "3", "[Joint1] Count asks for entry 2, which [Joint1] does not have"},
        {"Plate", "n1", "-2", "n1 = -2 is outside"},
        {"Plate", "n2", "2147483648", "n2 = 2147483648 is outside"},
        {"Plate", "p2", "a,b,c", "Section=Plate, Key=p2"},
        {"Plate", "Bolts", "M99", "section [M99] named by [Plate] Bolts is missing"},
        {"M20", "d0", "22mm", "Section=M20, Key=d0"},
        {"Forces", "VSd1", "1..5", "Section=Forces, Key=VSd1"},
        // The far plate's length over this one's: a plate of negative length is no plate
        // (its web area would be negative); a ratio of shears may be any number.
        {"Joint1", "Beta_BS", "-0.5", "[Joint1] Beta_BS = -0.5: a ratio of two lengths is not negative"},
        {"Joint1", "Beta_BS", "-1e300", "[Joint1] Beta_BS = -1e+300: a ratio of two lengths"},
        {"Joint1", "Alpha_BS", "1e400", "Section=Joint1, Key=Alpha_BS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inProtocol);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, withValue(OneJointFile, c.section, c.key, c.value)));
        const std::string protocol = dir.read("protocol.out");
        EXPECT_EQ(protocol.rfind("1", 0), 0u) << protocol;
        EXPECT_NE(protocol.find(c.inProtocol), std::string::npos) << protocol;
        EXPECT_FALSE(dir.exists("results1.out"));
    }
}

TEST(SimpleEntry, AJointNotCalculatedShowsNoResistanceOfAnother)
{
    std::string text = withValue(OneJointFile, "Joints", "Count", "2");
    text = withValue(text, "Joints", "2", "Joint1,3,15");  // type 15: no such connection
    TempDir dir;
    library().run(dir, text);
    zub::IniFile results;
    ASSERT_TRUE(results.load(dir.file("results2.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"), "V#Tj,Rd#t = -");
    EXPECT_EQ(results.readString("Results", "FailureMode"), "Joint not calculated (see the protocol)");
    EXPECT_NE(dir.read("protocol.out")
                  .find("1Joint 2 (J1) was not calculated: [Joints] 2 = Joint1,3,15: connection type 15 is not 11 "
                        "(header plate), 12 (double web cleats) or 13 (fin plate)"),
              std::string::npos);
    const auto note = zub::splitLines(dir.read("calcnote2.out"));
    ASSERT_EQ(note.size(), 3u);
    EXPECT_EQ(note[2], "1#tJoint not calculated (see the protocol)");
}

TEST(SimpleEntry, FilesOfAnEarlierCallNeverOutliveThisOne)
{
    // Written over where they stand: longer files of an earlier call are cut to the
    // new text, byte for byte what a fresh folder gets.
    TempDir fresh, earlier;
    ASSERT_TRUE(library().run(fresh, OneJointFile));
    const std::string junk(40000, 'x');
    for (const char* name : {"calcnote1.out", "firstresults1.out"})
        earlier.write(name, junk);
    earlier.write("results1.out", "[Results]\nStale=" + junk + "\n");
    ASSERT_TRUE(library().run(earlier, OneJointFile));
    for (const char* name : {"results1.out", "calcnote1.out", "firstresults1.out"})
        EXPECT_EQ(earlier.read(name), fresh.read(name)) << name;

    // A joint that stops before its files are written leaves no first results of the
    // call before, in any spelling.
    TempDir stops;
    stops.write("firstresults1.out", junk);
    stops.write("FirstResults1.OUT", junk);
    fs::create_directories(stops.path / "calcnote1.out");  // the note cannot be written
    EXPECT_FALSE(library().run(stops, OneJointFile));
    EXPECT_NE(stops.read("protocol.out").find("1'" + stops.file("calcnote1.out") + "' is not a regular file and is not written over."),
              std::string::npos)
        << stops.read("protocol.out");
    EXPECT_FALSE(stops.exists("firstresults1.out"));
    EXPECT_FALSE(stops.exists("FirstResults1.OUT"));
}

TEST(SimpleEntry, LinksNamedLikeItsFilesAreLeftAndNotWrittenThrough)
{
    // A link in the working folder must not carry the results into a file elsewhere, and
    // is not the library's to replace: the call fails, naming it, and the link stays.
    TempDir elsewhere;
    elsewhere.write("target", "kept");
    for (const char* name : {"results1.out", "calcnote1.out", "firstresults1.out", "protocol.out"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        fs::create_symlink(elsewhere.path / "target", dir.path / name);
        EXPECT_FALSE(library().run(dir, OneJointFile));
        EXPECT_EQ(elsewhere.read("target"), "kept");
        EXPECT_TRUE(fs::is_symlink(dir.path / name));
        if (std::string(name) != "protocol.out") {
            EXPECT_NE(dir.read("protocol.out").find("1'" + dir.file(name) + "' is a link and nothing is written through it."),
                      std::string::npos)
                << dir.read("protocol.out");
        }
    }
    // A pipe of the protocol's name is neither waited on nor replaced.
    TempDir piped;
    ASSERT_EQ(::mkfifo((piped.path / "protocol.out").c_str(), 0600), 0);
    EXPECT_FALSE(library().run(piped, OneJointFile));
    EXPECT_TRUE(fs::is_fifo(piped.path / "protocol.out"));
}

TEST(SimpleEntry, MissingWorkingFolderFails)
{
    TempDir dir;
    const std::string missing = dir.folder() + "no/such/folder/";
    dir.write("Input.dat", OneJointFile);
    EXPECT_FALSE(library().calc(programDir().c_str(), missing.c_str(), dir.file("Input.dat").c_str()));
    EXPECT_FALSE(library().calc(nullptr, dir.folder().c_str(), dir.file("Input.dat").c_str()));
}

TEST(SimpleEntry, NamesPrintAsTypedOnceTheNoteIsRichText)
{
    // The note becomes RTF: a backslash or a brace of a name must come out escaped.
    std::string text = withValue(OneJointFile, "Project", "Caption", "Hall {B}");
    text = withValue(text, "Project", "Engineer", "A\\B");
    text = withValue(text, "Joint1", "Caption", "Beam {1}");
    TempDir dir;
    EXPECT_TRUE(library().run(dir, text));
    const std::string note = dir.read("calcnote1.out");
    for (const char* escaped : {":#tHall \\'7bB\\'7d", ":#tA\\'5cB", ":#tBeam \\'7b1\\'7d"})
        EXPECT_NE(note.find(escaped), std::string::npos) << escaped << "\n" << note;
}

namespace {

std::string exampleFile(const std::string& name)
{
    std::ifstream in(std::string(ZUB_SOURCE_DIR) + "/data/examples/simple/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A part without size or strength (left empty, 0, -0, below 0, not a number, infinite)
// or a part whose material names none: the call fails with a protocol line naming the
// section, the key and the value, for each kind of joint and each design code; never a
// resistance of 0 reported as calculated.
TEST(SimpleEntry, PartsWithoutSizeOrStrengthAreRefusedWithTheirKey)
{
    struct Part {
        const char* example;
        const char* section;
        const char* key;
    };
    const Part parts[] = {
        {"headerplate-ec3.ini", "HeaderPlate", "t"}, {"headerplate-ec3.ini", "HeaderPlate", "h"},
        {"finplate-ec3.ini", "FinPlate", "t"},       {"finplate-ec3.ini", "Beam", "tw"},
        {"finplate-ec3.ini", "Beam", "h"},           {"finplate-ec3.ini", "M20", "d0"},
        {"finplate-ec3.ini", "S235", "fy"},          {"finplate-bs5950.ini", "Fin", "t"},
        {"finplate-bs5950.ini", "S275", "fu"},       {"cleats-din.ini", "Cleats", "t"},
        {"cleats-din.ini", "Cleats", "bl2"},         {"cleats-din.ini", "Column", "tw"},
    };
    const char* values[] = {"", "0", "-0", "-8", "nan", "inf", "1e999"};
    for (const Part& part : parts) {
        for (const char* code : {"1", "2", "3"}) {
            for (const char* value : values) {
                SCOPED_TRACE(std::string(part.example) + " code " + code + " [" + part.section + "] " +
                             part.key + "=" + value);
                TempDir dir;
                std::string text = withValue(exampleFile(part.example), "Project", "DesignCode", code);
                text = withValue(text, part.section, part.key, value);
                EXPECT_FALSE(library().run(dir, text));
                const std::string protocol = dir.read("protocol.out");
                EXPECT_EQ(protocol.rfind("1", 0), 0u) << protocol;
                const std::string named = std::string("[") + part.section + "] " + part.key + " = ";
                const std::string unread = std::string("Section=") + part.section + ", Key=" + part.key;
                EXPECT_TRUE(protocol.find(named) != std::string::npos ||
                            protocol.find(unread) != std::string::npos)
                    << protocol;
                EXPECT_FALSE(dir.exists("results1.out"));
            }
        }
    }
    // A plate or cleat whose material names none.
    for (const auto& [example, section] : {std::pair{"finplate-ec3.ini", "FinPlate"},
                                           std::pair{"headerplate-ec3.ini", "HeaderPlate"},
                                           std::pair{"cleats-din.ini", "Cleats"}}) {
        SCOPED_TRACE(example);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, withValue(exampleFile(example), section, "Mat", "")));
        EXPECT_NE(dir.read("protocol.out").find(std::string("[") + section + "] Mat names no material"),
                  std::string::npos)
            << dir.read("protocol.out");
    }
}

// A file that holds no joint at all (empty, random bytes, every number 0) is refused
// with a line that says so, not with an empty protocol.
TEST(SimpleEntry, FileWithoutAJointIsRefusedWithAReason)
{
    std::string garbage(4096, '\0');
    unsigned seed = 20261213;
    for (char& c : garbage)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    std::string zeros;
    for (const std::string& line : zub::splitLines(OneJointFile)) {
        const auto eq = line.find('=');
        const bool number = eq != std::string::npos && line.find_first_not_of("0123456789.,-", eq + 1) == std::string::npos;
        zeros += (number ? line.substr(0, eq + 1) + "0" : line) + "\n";
    }
    for (const auto& [name, text] : {std::pair<const char*, std::string>{"empty", ""},
                                     {"random bytes", garbage},
                                     {"all numbers 0", zeros}}) {
        SCOPED_TRACE(name);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, text));
        const std::string protocol = dir.read("protocol.out");
        EXPECT_EQ(protocol.rfind("1", 0), 0u) << protocol;
        EXPECT_NE(protocol.find("Input.dat"), std::string::npos) << protocol;
    }
}

// A working folder that fills up while the joints are written: the call fails, its
// protocol says which file could not be written and why, and no file of the call is left
// that could pass for its results. Before, the call failed with an empty protocol and
// left a cut note and a results file reading "OK". Once there is room, the same file
// calculates.
TEST(SimpleEntry, AFullDiskFailsTheCallWithItsReasonAndNoResults)
{
    for (const char* example : {"finplate-ec3.ini", "headerplate-ec3.ini", "cleats-din.ini", "finplate-bs5950.ini"}) {
        SCOPED_TRACE(example);
        TempDir dir;
        // Two joints: the first one's files go as well.
        std::string text = withValue(exampleFile(example), "Joints", "Count", "2");
        zub::IniFile ini;
        ini.parse(text);
        text = withValue(text, "Joints", "2", ini.readString("Joints", "1").c_str());
        dir.write("Input.dat", text);
        bool result = true;
        {
            const zubtest::FileSizeLimit full(2048);
            result = library().calc(programDir().c_str(), dir.folder().c_str(), dir.file("Input.dat").c_str());
        }
        EXPECT_FALSE(result);
        const std::string protocol = dir.read("protocol.out");
        EXPECT_EQ(protocol.rfind("1The disk is full: the file " + dir.folder(), 0), 0u) << protocol;
        EXPECT_NE(protocol.find(" could not be written."), std::string::npos) << protocol;
        for (const char* name : {"results1.out", "calcnote1.out", "firstresults1.out", "results2.out",
                                 "calcnote2.out", "firstresults2.out"})
            EXPECT_FALSE(dir.exists(name)) << name;

        EXPECT_TRUE(library().run(dir, text)) << dir.read("protocol.out");
        EXPECT_TRUE(dir.exists("calcnote2.out"));
    }
}

// A file in site coordinates: the members' ends lie a kilometre and more from the
// origin, 6000 mm apart. The library uses only the differences of the ends (the beam's
// inclination in the note), so the joint is calculated as the same joint near the
// origin; ends 1.5 km apart are still refused. These coordinates were refused as lengths.
TEST(SimpleEntry, SiteCoordinatesAreBoundByTheirDifferences)
{
    const std::string text = exampleFile("finplate-ec3.ini");
    TempDir origin, site, far;
    ASSERT_TRUE(library().run(origin, text)) << origin.read("protocol.out");
    std::string moved = withValue(text, "Joint1", "SupportedMember", "Beam,1500100,2000000,0,1506100,2000000,0");
    moved = withValue(moved, "Joint1", "SupportingMember", "Column,1500000,2000000,-2000,1500000,2000000,2000");
    ASSERT_TRUE(library().run(site, moved)) << site.read("protocol.out");
    EXPECT_EQ(site.read("results1.out"), origin.read("results1.out"));

    EXPECT_FALSE(library().run(far, withValue(text, "Joint1", "SupportedMember", "Beam,100,0,0,1500100,0,0")));
    EXPECT_NE(far.read("protocol.out").find("[Joint1] SupportedMember: its ends lie 1500000 mm apart, beyond 999999 mm"),
              std::string::npos)
        << far.read("protocol.out");
}

// Values no steel joint has (common/jointbounds.h): each is a data error naming its
// section and key, for every kind of joint. A fin plate 1e308 mm thick gave "OK,
// 107.0 kN" and a note printing its 309 digits; one of 0.001 mm, a result too.
TEST(SimpleEntry, AbsurdValuesAreDataErrorsNamingTheirKey)
{
    struct Absurd {
        const char* example;
        const char* section;
        const char* key;
        const char* value;
        const char* expect;
    };
    const Absurd cases[] = {
        {"finplate-ec3.ini", "FinPlate", "t", "1e308", "[FinPlate] t = 1e+308 mm lies beyond 500 mm"},
        {"headerplate-ec3.ini", "HeaderPlate", "t", "1e308", "[HeaderPlate] t = 1e+308 mm lies beyond 500 mm"},
        {"cleats-din.ini", "Cleats", "t", "1e308", "[Cleats] t = 1e+308 mm lies beyond 500 mm"},
        {"finplate-bs5950.ini", "Fin", "t", "600", "[Fin] t = 600 mm lies beyond 500 mm"},
        {"finplate-ec3.ini", "FinPlate", "h", "20000", "[FinPlate] h = 20000 mm lies beyond 10000 mm"},
        {"finplate-ec3.ini", "FinPlate", "p1", "40,1e308,60,40", "[FinPlate] p1 = 1e+308 mm lies beyond 10000 mm"},
        {"headerplate-ec3.ini", "Beam", "Lb", "1e9", "[Beam] Lb = 1e+09 mm lies beyond 999999 mm"},
        {"finplate-ec3.ini", "S235", "fy", "1e6", "[S235] fy = 1e+06 N/mm2 lies beyond 2000 N/mm2"},
        {"finplate-ec3.ini", "M20", "Ab", "1e9", "[M20] Ab = 1e+09 mm2 lies beyond 10000 mm2"},
        {"finplate-ec3.ini", "Forces", "VSd1", "1e308", "[Forces] VSd1 = 1e+308 kN lies beyond 99999 kN"},
        {"headerplate-ec3.ini", "Project", "GammaM0", "1e308", "[Project] GammaM0 = 1e+308 lies beyond 10:"},
        {"finplate-ec3.ini", "Joint1", "SupportedMember", "Beam,1e308,0,0,6100,0,0",
         "[Joint1] SupportedMember: its ends lie 1e+308 mm apart, beyond 999999 mm"},
        {"finplate-ec3.ini", "FinPlate", "t", "1E999", "Section=FinPlate, Key=t"},
        // Below what a part of a real joint has: a resistance of about 0 otherwise.
        {"finplate-ec3.ini", "FinPlate", "t", "0.001", "[FinPlate] t = 0.001 mm lies below 1 mm"},
        {"finplate-ec3.ini", "S235", "fy", "1e-308", "[S235] fy = 1e-308 N/mm2 lies below 100 N/mm2"},
        {"headerplate-ec3.ini", "M20", "Ab", "0.5", "[M20] Ab = 0.5 mm2 lies below 1 mm2"},
        {"headerplate-ec3.ini", "Project", "GammaMb", "0.8", "[Project] GammaMb = 0.8 lies below 1:"},
        // Two bolts in one place: no bolt group a check could calculate.
        {"finplate-ec3.ini", "FinPlate", "p1", "40,0,120,40",
         "[FinPlate] p1 = 40,0,120,40: pitch 1 between two bolts is not greater than 0"},
        {"cleats-din.ini", "Cleats", "pr1", "50,-0,150", "[Cleats] pr1 = 50,-0,150: pitch 1 between two bolts"},
        {"finplate-bs5950.ini", "Fin", "p1", "55,70,0,125", "[Fin] p1 = 55,70,0,125: pitch 2 between two bolts"},
        // More than the last distance left out: no rule says where the bolts stand.
        {"cleats-din.ini", "Cleats", "pl1", "50",
         "[Cleats] pl1 = 50 gives 1 of the 3 distances that [Cleats] nl1 = 2 asks for"},
        {"finplate-ec3.ini", "FinPlate", "p1", "40,60",
         "[FinPlate] p1 = 40,60 gives 2 of the 4 distances that [FinPlate] n1 = 3 asks for"},
        // The last left out, but the part leaves none for it: 200 - 150 - 60 = -10 mm, 100 - 100 = 0.
        {"cleats-din.ini", "Cleats", "pr1", "150,60",
         "[Cleats] pr1 = 150,60: of the 3 distances that [Cleats] nr1 = 2 asks for, the last would be what "
         "[Cleats] l = 200 mm leaves after the others, -10.0 mm"},
        {"finplate-ec3.ini", "FinPlate", "p2", "100,0",
         "[FinPlate] p2 = 100,0: of the 2 distances that [FinPlate] n2 = 1 asks for, the last would be what "
         "[FinPlate] b = 100 mm leaves after the others, 0.0 mm"},
    };
    for (const Absurd& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " [" + c.section + "] " + c.key + "=" + c.value);
        TempDir dir;
        const std::string text = exampleFile(c.example);
        EXPECT_FALSE(library().run(dir, withValue(text, c.section, c.key, c.value)));
        const std::string protocol = dir.read("protocol.out");
        EXPECT_EQ(protocol.rfind("1", 0), 0u) << protocol;
        EXPECT_NE(protocol.find(c.expect), std::string::npos) << protocol;
        EXPECT_FALSE(dir.exists("results1.out"));
        EXPECT_FALSE(dir.exists("calcnote1.out"));
    }
}

// A hand-written file whose distance list leaves out its last distance (edge, pitches,
// and no edge): the library takes what the part's extent leaves after the others, the
// rule its edge checks and the form take too. Each kind of part and list, the cleat's
// supporting leg across too, whose list runs from the heel and is turned round for the
// bolt group after it is completed. The joint calculates exactly as the file written in
// full, and the protocol says, in one warning line, what was taken.
TEST(SimpleEntry, AListThatLeavesOutItsLastDistanceTakesWhatItsPartLeaves)
{
    struct Case {
        const char* example;
        const char* section;
        const char* key;
        const char* given;  //!< the list as the hand-written file gives it
        const char* full;   //!< the same list written in full
        const char* extent;
    };
    const Case cases[] = {
        // The cleat 200 long: 200 - 50 - 100 = 50 below the last row, either leg.
        {"cleats-din.ini", "Cleats", "pl1", "50,100", "50,100,50", "l = 200"},
        {"cleats-din.ini", "Cleats", "pr1", "50,100", "50,100,50", "l = 200"},
        // The supporting leg 90 wide from its heel: 40 to the bolts, 90 - 40 = 50 to the toe.
        {"cleats-din.ini", "Cleats", "pl2", "40", "40,50", "bl2 = 90"},
        // The beam's leg 90 wide: 50, and 90 - 50 = 40.
        {"cleats-din.ini", "Cleats", "pr2", "50", "50,40", "br2 = 90"},
        // A last distance given as 0 is none: the same rule.
        {"cleats-din.ini", "Cleats", "pr1", "50,100,0", "50,100,50", "l = 200"},
        // The fin plate 200 deep: 200 - 40 - 60 - 60 = 40; 100 wide: 100 - 50 = 50.
        {"finplate-ec3.ini", "FinPlate", "p1", "40,60,60", "40,60,60,40", "h = 200"},
        {"finplate-ec3.ini", "FinPlate", "p2", "50", "50,50", "b = 100"},
        // BS 5950-1, 250 deep: 250 - 55 - 70 - 70 = 55.
        {"finplate-bs5950.ini", "Fin", "p1", "55,70,70", "55,70,70,55", "h = 250"},
        // The header plate 150 wide: 150 - 35 - 80 = 35.
        {"headerplate-ec3.ini", "HeaderPlate", "p2", "35,80", "35,80,35", "b = 150"},
    };
    const auto outputs = [](const TempDir& dir) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir.path))
            if (const std::string name = entry.path().filename().string(); name != "protocol.out" && name != "Input.dat")
                files[name] = dir.read(name);
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " [" + c.section + "] " + c.key + "=" + c.given);
        const std::string full = withValue(exampleFile(c.example), c.section, c.key, c.full);
        TempDir written, left;
        ASSERT_TRUE(library().run(written, full)) << written.read("protocol.out");
        EXPECT_TRUE(library().run(left, withValue(full, c.section, c.key, c.given)));
        EXPECT_EQ(left.read("protocol.out"),
                  std::string("2[") + c.section + "] " + c.key + ": the file gives " + c.given + ", the library takes " +
                      c.full + ": the last distance, left out, is what " + c.extent + " mm leaves after the others\n");
        const auto expected = outputs(written);
        EXPECT_TRUE(expected.count("results1.out") && expected.count("calcnote1.out"));
        EXPECT_EQ(outputs(left), expected);
    }
}

// A caller whose screen speaks German reads the reader's reasons in German, with what
// only the file knows (its name, the section, the key, the value) filled in; a caller
// whose screen speaks English reads them as before.
TEST(SimpleEntry, DataErrorsSpeakTheScreensLanguage)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string german;   //!< the protocol line, as the German language file words it
        std::string english;  //!< the same on an English screen
    };
    TempDir dir;
    const Case cases[] = {
        {"Plate", "t", "0", "1Datenfehler: [Plate] t = 0 mm unterschreitet 1 mm: kein Stahlanschluss hat einen solchen Wert",
         "1Data error: [Plate] t = 0 mm lies below 1 mm: no steel joint has such a value"},
        {"Plate", "t", "1e308",
         "1Datenfehler: [Plate] t = 1e+308 mm \xFC" "berschreitet 500 mm: kein Stahlanschluss hat einen solchen Wert",
         "1Data error: [Plate] t = 1e+308 mm lies beyond 500 mm: no steel joint has such a value"},
        // Every figure with the screen's decimal sign; a list as the file writes lists.
        {"Plate", "t", "0.001",
         "1Datenfehler: [Plate] t = 0,001 mm unterschreitet 1 mm: kein Stahlanschluss hat einen solchen Wert",
         "1Data error: [Plate] t = 0.001 mm lies below 1 mm: no steel joint has such a value"},
        {"Plate", "p1", "50,100,49.5",
         "1Datenfehler: [Plate] p1 = 50,100,49.5: die 3 Abst\xE4nde, die [Plate] n1 = 2 verlangt, ergeben zusammen "
         "199,5 mm, nicht [Plate] h = 200 mm: der letzte 50 mm, oder h = 199,5 mm",
         "1Data error: [Plate] p1 = 50,100,49.5: the 3 distances that [Plate] n1 = 2 asks for add up to 199.5 mm, not "
         "to [Plate] h = 200 mm: the last one 50 mm, or h = 199.5 mm"},
        // M20 in holes of 22: 1.2 x 22 = 26.4 mm from the plate's top edge.
        {"Plate", "p1", "26.35,100,73.65",
         "1Anschluss 1 (J1) wurde nicht berechnet: [Plate] p1 = 26.35,100,73.65; [M20] d0 = 22: Schraubenreihe 1 der "
         "Schrauben der Stirnplatte: e1 = 26,35 mm bis zum Rand ihres Blechs oder Winkels, weniger als 26,4 mm; e1 "
         "mind. 26,4 mm",
         "1Joint 1 (J1) was not calculated: [Plate] p1 = 26.35,100,73.65; [M20] d0 = 22: bolt row 1 of the end plate's "
         "bolts: e1 = 26.35 mm to the edge of its plate or cleat, less than 26.4 mm; e1 at least 26.4 mm"},
        {"Beam", "h", "3OO",
         "1Fehler beim Lesen der Datei " + dir.file("Input.dat") + ": Abschnitt=Beam, Schl\xFC" "ssel=h",
         "1Error reading file " + dir.file("Input.dat") + ": Section=Beam, Key=h"},
        {"Joint1", "SupportedMember", "Girder,100,0,0,6100,0,0",
         "1Datenfehler: der Bauteilabschnitt [Girder], den [Joint1] nennt, fehlt",
         "1Data error: member section [Girder] named by [Joint1] is missing"},
        {"Plate", "n1", "-1", "1Datenfehler: [Plate] n1 = -1 liegt au\xDF" "erhalb von 1 bis 100",
         "1Data error: [Plate] n1 = -1 is outside 1 to 100"},
        {"Project", "GammaM0", "0", "1Datenfehler: GammaM0 <= 0", "1Data error: GammaM0 <= 0"},
    };
    for (const Case& c : cases) {
        for (const char* screen : {"DE", "UK"}) {
            SCOPED_TRACE(std::string(screen) + " [" + c.section + "] " + c.key + "=" + c.value);
            const std::string text =
                withValue(withValue(OneJointFile, "Settings", "ScreenLanguage", screen), c.section, c.key, c.value);
            EXPECT_FALSE(library().run(dir, text));
            EXPECT_EQ(dir.read("protocol.out"), (screen == std::string("DE") ? c.german : c.english) + "\n");
        }
    }
}

// Why a joint was not calculated reaches a German screen in German too.
TEST(SimpleEntry, AJointNotCalculatedSaysWhyInTheScreensLanguage)
{
    const std::string german = withValue(OneJointFile, "Settings", "ScreenLanguage", "DE");
    const struct {
        const char* what;
        std::string text;
        std::string protocol;
    } cases[] = {
        {"no such connection type", withValue(german, "Joints", "1", "Joint1,3,15"),
         "1Anschluss 1 (J1) wurde nicht berechnet: [Joints] 1 = Joint1,3,15: der Anschlusstyp 15 ist weder 11 "
         "(Stirnplatte) noch 12 (Doppelwinkel) noch 13 (Fahnenblech)\n"},
        {"no connecting element", withValue(german, "Joint1", "Count", "0"),
         "1Datenfehler: [Joint1] Count = 0: der Anschluss hat kein Verbindungselement\n"},
        {"no such design code", withValue(german, "Project", "DesignCode", "9"),
         "1Anschluss 1 (J1) wurde nicht berechnet: [Project] DesignCode: die Norm ist weder 1 (Eurocode 3) noch 2 "
         "(DIN 18800) noch 3 (BS 5950-1)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, c.text));
        EXPECT_EQ(dir.read("protocol.out"), c.protocol);
    }
}
