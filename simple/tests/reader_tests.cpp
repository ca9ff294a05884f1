// The interface-file reader, inside the library: value rules, defaults, derived values
// and the protocol lines of bad input.
#include "simple_fixture.h"

#include "simple/protocol.h"
#include "simple/readdat.h"
#include "simple/variables.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace simple;
using namespace simpletest;

namespace {

// One edit of the fixture's text: the value given for the key in its section, or, where value is
// null, the key taken out.
struct Change {
    const char* section;
    const char* key;
    const char* value;  // null: the key is removed
};

/// Reads the fixture with `changes`; returns the reader's result and the protocol.
bool readWith(const std::vector<Change>& changes, std::string& protocol)
{
    // Each call starts from the unchanged one-joint fixture, so the changes of one case never
    // reach the next.
    std::string text = OneJointFile;
    for (const auto& c : changes)
        text = withValue(text, c.section, c.key, c.value);
    // A new folder for every reading: the protocol read back holds only the lines of this one
    // reading.
    TempDir dir;
    dir.write("Input.dat", text);
    // The protocol is opened in the folder before reading so the reader's lines land in its
    // protocol.out; it is closed again before that file is read back.
    OpenProtocol(dir.folder());
    const bool ok = ReadDataFile(dir.file("Input.dat"));
    CloseProtocol();
    protocol = dir.read("protocol.out");
    return ok;
}

// The first joint the reader filled in; the checks below find the supported beam at Members[1] and
// the supporting member at Members[0].
const TJoint& joint0()
{
    return Joints.at(0);
}
// The plate of the first joint's first connection, the element most checks of the distance lists
// look at.
const TPlateRec& plate0()
{
    return joint0().Connections.at(0).Plate;
}

}  // namespace

// Each case applies its changes to the fixture, must be read without error, must leave exactly its
// expected warnings (none when protocol is left empty), and then checks what the reader stored.
TEST(Reader, ValueRulesDefaultsAndDerivedValues)
{
    // check runs after the reading and looks at the globals ReadDataFile has just filled, so it
    // takes no arguments.
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::function<void()> check;
        std::string protocol = {};  //!< the warnings of the reading; no error
    };
    // A case with no changes checks the fixture as it stands: its defaults and the values derived
    // from it.
    const std::vector<Case> cases = {
        {"integer before a comment", {{"Plate", "n1", "2   ! two rows"}},
         [] { EXPECT_EQ(plate0().n1, 2); }},
        {"text keeps the blanks before a comment", {{"Beam", "Caption", "IPE 300   ! rolled"}},
         [] { EXPECT_EQ(joint0().Members[1].Profile.Caption, "IPE 300   "); }},
        {"decimal comma", {{"Beam", "t1", "10,7"}},
         [] { EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.t1, 10.7); }},
        {"decimal point", {{"Beam", "t1", "10.7"}},
         [] { EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.t1, 10.7); }},
        {"exponent", {{"Beam", "h", "3e2"}},
         [] { EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.h, 300.0); }},
        {"lone minus reads 0", {{"Beam", "a1", "-"}},
         [] { EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.a1, 0.0); }},
        {"empty number reads 0, even where the default is not", {{"Beam", "Lb", ""}},
         [] { EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.Lb, 0.0); }},
        {"missing Lb and L take 100000", {},
         [] {
             // Lb and L are not in the fixture, so both take the default; an empty Lb, two cases
             // above, reads 0 instead.
             EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.Lb, 100000.0);
             EXPECT_DOUBLE_EQ(joint0().Members[1].Profile.L, 100000.0);
         }},
        {"missing Alpha_BS and Beta_BS take 1", {},
         [] {
             EXPECT_DOUBLE_EQ(joint0().Alpha_BS, 1.0);
             EXPECT_DOUBLE_EQ(joint0().Beta_BS, 1.0);
         }},
        {"double-sided beam-to-beam fin plate; fourth item ignored",
         {{"Joints", "1", "Joint1,-2,13,0"}},
         [] {
             // The minus sign in -2 makes the joint double-sided and leaves the configuration 2;
             // kind 13 reads as a fin plate.
             EXPECT_TRUE(joint0().DoubleSided);
             EXPECT_EQ(joint0().Config, 2);
             EXPECT_EQ(joint0().Kind, KindFinPlate);
         }},
        {"all items of a distance list", {{"Plate", "p1", "40,70,40"}, {"Plate", "h", "150"}},
         [] { EXPECT_EQ(plate0().p1, (std::vector<double>{40, 70, 40})); }},
        // The last distance left out: what the plate 200 deep leaves, 200 - 40 - 70 = 90,
        // said in a warning line.
        {"a list without its last distance takes what the part leaves", {{"Plate", "p1", "40,70"}},
         [] { EXPECT_EQ(plate0().p1, (std::vector<double>{40, 70, 90})); },
         "2[Plate] p1: the file gives 40,70, the library takes 40,70,90: the last distance, left out, is what "
         "h = 200 mm leaves after the others\n"},
        {"items beyond the count are ignored; number items may have blanks",
         {{"Plate", "p1", "40, 70 ,40,99"}, {"Plate", "h", "150"}},
         [] { EXPECT_EQ(plate0().p1, (std::vector<double>{40, 70, 40})); }},
        {"keys match without regard to case", {{"Beam", "Profiletype", nullptr}, {"Beam", "PROFILETYPE", "2"}},
         [] { EXPECT_EQ(joint0().Members[1].Profile.ProfileType, 2); }},
        {"rolled clear web depth h - t1 - t2 - 2r = 300 - 21.4 - 30", {},
         [] { EXPECT_NEAR(joint0().Members[1].Profile.hw, 248.6, 1e-9); }},
        {"welded clear web depth h - t1 - t2 - (a1 + a2) = 300 - 21.4 - 10",
         {{"Beam", "Profiletype", "2"}, {"Beam", "a1", "5"}, {"Beam", "a2", "5"}},
         [] { EXPECT_NEAR(joint0().Members[1].Profile.hw, 268.6, 1e-9); }},
        {"e comes from the supporting member's section", {},
         [] { EXPECT_DOUBLE_EQ(joint0().e, 12.5); }},
        {"member list: name and end coordinates", {},
         [] {
             // Members[1] is the supported beam, named Beam, ending at x2 = 6100; Members[0] the
             // supporting member, starting at z1 = -2000.
             EXPECT_EQ(joint0().Members[1].Name, "Beam");
             EXPECT_DOUBLE_EQ(joint0().Members[1].x2, 6100.0);
             EXPECT_DOUBLE_EQ(joint0().Members[0].z1, -2000.0);
         }},
        {"bolts, their grade and the weld flag", {},
         [] {
             EXPECT_TRUE(plate0().Bolts.ShearInThread);
             EXPECT_DOUBLE_EQ(plate0().Bolts.Mat.fu, 800.0);
             EXPECT_TRUE(plate0().Welds.WeldType);  // WeldType missing: 0
         }},
        {"notch: opposite end defaults to the first", {{"Beam", "Notch", "N1"}, {"N1", "NotchType", "1"},
                                                       {"N1", "l", "120"}, {"N1", "h", "40"}, {"N1", "r", "10"}},
         [] {
             // Only the first end's l, h and r are given; each _Op value takes the same number.
             const auto& n = joint0().Members[1].Profile.Notch;
             EXPECT_EQ(n.NotchType, 1);
             EXPECT_DOUBLE_EQ(n.l_Op, 120.0);
             EXPECT_DOUBLE_EQ(n.h_Op, 40.0);
             EXPECT_DOUBLE_EQ(n.r_Op, 10.0);
         }},
        {"an empty notch reference is no notch", {{"Beam", "Notch", ""}},
         [] { EXPECT_EQ(joint0().Members[1].Profile.Notch.NotchType, 0); }},
        {"design code 2: all factors GammaMDIN", {{"Project", "DesignCode", "2"}, {"Project", "GammaMDIN", "1,1"}},
         [] {
             // GammaMDIN written with a decimal comma, 1,1, reads 1.1, and all five partial
             // factors take it.
             EXPECT_EQ(DesignCode, CodeDIN18800);
             for (double g : {GammaM0, GammaM1, GammaM2, GammaMb, GammaMw})
                 EXPECT_DOUBLE_EQ(g, 1.1);
         }},
        {"design code 7 reads as 0 with the factors -1", {{"Project", "DesignCode", "7"}},
         [] {
             // An unknown code is read as no code, with every factor set to -1, and the reading
             // still succeeds without a warning line.
             EXPECT_EQ(DesignCode, CodeNone);
             EXPECT_DOUBLE_EQ(GammaM0, -1.0);
             EXPECT_DOUBLE_EQ(GammaMw, -1.0);
         }},
    };
    // ASSERT_TRUE ends the whole test at the first case the reader refuses, and the protocol it
    // wrote is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string protocol;
        ASSERT_TRUE(readWith(c.changes, protocol)) << protocol;
        EXPECT_EQ(protocol, c.protocol);
        c.check();
    }
}

// The forces are given once in [Forces], yet every joint listed gets them: both entries name
// Joint1, the second with configuration 4 and kind 13.
TEST(Reader, ForcesAreTheSameForEveryJoint)
{
    // Count raised to 2 and an entry 2 added, so the reader finds two joints.
    std::string text = withValue(OneJointFile, "Joints", "Count", "2");
    text = withValue(text, "Joints", "2", "Joint1,4,13");
    text = withValue(text, "Forces", "VSd1", "87.5");
    TempDir dir;
    dir.write("in.ini", text);
    ASSERT_TRUE(ReadDataFile(dir.file("in.ini")));
    ASSERT_EQ(JointCount, 2);
    EXPECT_DOUBLE_EQ(Joints[0].VSd1, 87.5);
    EXPECT_DOUBLE_EQ(Joints[1].VSd1, 87.5);
    EXPECT_EQ(Joints[1].Kind, KindFinPlate);
    EXPECT_EQ(Joints[1].Config, 4);
}

TEST(Reader, CleatDistancesAcrossTheSupportingLegAreTurned)
{
    // Configuration 3, kind 12, with one element Cleats; the keys below then give both legs their
    // rows, distances, bolts and sizes.
    std::string text = withValue(withValue(OneJointFile, "Joints", "1", "Joint1,3,12"), "Joint1", "1", "Cleats,2,0,0,0");
    // The first pair is spelled out so the braced pairs after it take the same type of two C
    // strings.
    for (auto [k, v] : {std::pair{"nl1", "2"}, {"pl1", "40,70,40"}, {"nl2", "1"}, {"pl2", "30,60"},
                        {"nr1", "2"}, {"pr1", "40,70,40"}, {"nr2", "1"}, {"pr2", "35,45"},
                        {"Mat", "S235"}, {"Boltsl", "M20"}, {"Boltsr", "M20"}, {"t", "8"},
                        {"l", "150"}, {"bl2", "90"}, {"br2", "80"}})
        text = withValue(text, "Cleats", k, v);
    TempDir dir;
    dir.write("in.ini", text);
    ASSERT_TRUE(ReadDataFile(dir.file("in.ini")));
    const TCleatRec& c = Joints.at(0).Connections.at(0).Cleat;
    // The supporting leg's distances across, given 30,60, are stored turned, 60,30; the other
    // leg's 35,45 stay as given.
    EXPECT_EQ(c.pl2, (std::vector<double>{60, 30}));
    EXPECT_EQ(c.pr2, (std::vector<double>{35, 45}));
    // M20 bolts on the supporting leg read with a hole of 22.
    EXPECT_DOUBLE_EQ(c.Boltsl.d0, 22.0);

    // The toe's distance left out: completed before the turn, 90 - 30 = 60 at the toe,
    // which then comes first.
    dir.write("in.ini", withValue(text, "Cleats", "pl2", "30"));
    // With bl2 = 90 and only 30 given, the list is completed to 30,60 and then turned, so the
    // stored list is the same 60,30 as above.
    ASSERT_TRUE(ReadDataFile(dir.file("in.ini")));
    EXPECT_EQ(Joints.at(0).Connections.at(0).Cleat.pl2, (std::vector<double>{60, 30}));
}

// Each case must make the reader fail and leave exactly its expected lines, in order.
TEST(Reader, BadInputGivesProtocolLinesAndFailure)
{
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::vector<std::string> lines;  // expected protocol lines, in order
    };
    // The start of every line that reports an unreadable value; what follows it up to the expected
    // fragment is not checked.
    const std::string err = "1Error reading file ";
    const std::vector<Case> cases = {
        {"partial factors not above 0, in reading order",
         {{"Project", "GammaM0", "0"}, {"Project", "GammaMw", "-1"}},
         {"1Data error: GammaM0 <= 0", "1Data error: GammaMw <= 0"}},
        // The key a DIN 18800 joint takes its factor from, named as the one to give.
        {"DIN factor missing", {{"Project", "DesignCode", "2"}},
         {"1Data error: [Project] GammaMDIN, the partial factor, is missing"}},
        {"unreadable values are all reported",
         {{"Plate", "n2", "2.5"}, {"Beam", "h", "3OO"}, {"Plate", "p1", "50,1OO,50"}},
         {": Section=Beam, Key=h", ": Section=Plate, Key=p1", ": Section=Plate, Key=n2"}},
        {"configuration item with a blank before it", {{"Joints", "1", "Joint1, 3,11"}},
         {": Section=Joints, Key=1"}},
        {"empty integer", {{"Plate", "n1", ""}}, {": Section=Plate, Key=n1"}},
        {"negative joint count", {{"Joints", "Count", "-1"}},
         {"1Data error: [Joints] Count = -1 is negative"}},
        {"joint count beyond the entries", {{"Joints", "Count", "2000000000"}},
         {"1Data error: [Joints] Count = 2000000000 is larger than the entries listed"}},
        {"joint entry missing", {{"Joints", "Count", "2"}, {"Joints", "Extra", "x"}},
         {"1Data error: [Joints] Count asks for entry 2, which [Joints] does not have"}},
        {"joint section missing", {{"Joints", "1", "Joint9,3,11"}},
         {"1Data error: joint section [Joint9] named by [Joints] is missing"}},
        {"member section missing", {{"Joint1", "SupportedMember", "Girder,0,0,0,0,0,0"}},
         {"1Data error: member section [Girder] named by [Joint1] is missing"}},
        {"element section missing", {{"Joint1", "1", "Cleat9,1,0,0,0"}},
         {"1Data error: element section [Cleat9] named by [Joint1] is missing"}},
        {"referenced material missing", {{"Plate", "Mat", "S999"}},
         {"1Data error: section [S999] named by [Plate] Mat is missing"}},
        {"negative bolt rows", {{"Plate", "n1", "-1"}},
         {"1Data error: [Plate] n1 = -1 is outside 1 to 100"}},
        {"too many bolt columns", {{"Plate", "n2", "1000000"}},
         {"1Data error: [Plate] n2 = 1000000 is outside 1 to 100"}},
        {"negative element count", {{"Joint1", "Count", "-3"}},
         {"1Data error: [Joint1] Count = -3 is negative"}},
        // The fixture's plate is 200 deep, its rows 50 + 100 + 50 = 200: a list given
        // whole adds up to its part, else its bolts stand elsewhere than its last
        // distance says. 0.01 mm past: 50 + 100 + 50.01 = 200.01; 0.01 short: 199.99,
        // whose last distance would be 200 - 150 = 50 (200 - 149.99 = 50.01).
        {"a list 0.01 mm longer than its part", {{"Plate", "p1", "50,100,50.01"}},
         {"1Data error: [Plate] p1 = 50,100,50.01: the 3 distances that [Plate] n1 = 2 asks for add up to 200.01 mm, "
          "not to [Plate] h = 200 mm: the last one 50 mm, or h = 200.01 mm"}},
        {"a list 0.01 mm shorter than its part", {{"Plate", "p1", "49.99,100,50"}},
         {"1Data error: [Plate] p1 = 49.99,100,50: the 3 distances that [Plate] n1 = 2 asks for add up to 199.99 mm, "
          "not to [Plate] h = 200 mm: the last one 50.01 mm, or h = 199.99 mm"}},
        // 50 + 100 = 150 of a plate 120 deep leave no last distance: only the depth helps.
        {"a list that runs past its part", {{"Plate", "h", "120"}},
         {"1Data error: [Plate] p1 = 50,100,50: the 3 distances that [Plate] n1 = 2 asks for add up to 200 mm, more "
          "than [Plate] h = 120 mm: h = 200 mm"}},
        {"a plate without welds", {{"Plate", "Welds", nullptr}}, {"1Data error: [Plate] Welds names no welds"}},
        // A throat of 0 and one of 0.01 mm are refused by the one bound that clears both.
        {"a weld without a throat", {{"Weld", "aw", "0"}},
         {"1Data error: [Weld] aw = 0 mm lies below 1 mm: no steel joint has such a value"}},
        {"a weld of a hundredth", {{"Weld", "aw", "0.01"}},
         {"1Data error: [Weld] aw = 0.01 mm lies below 1 mm: no steel joint has such a value"}},
        {"a configuration the checks do not know", {{"Joints", "1", "Joint1,-5,11"}},
         {"1Data error: [Joints] 1 = Joint1,-5,11: configuration -5 is not 1 to 4 (with a minus sign for a beam on "
          "each side)"}},
    };
    // In the unreadable-values case the lines expected follow the reader's order, Beam h, then
    // Plate p1, then Plate n2, not the order the changes were listed in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string protocol;
        EXPECT_FALSE(readWith(c.changes, protocol));
        const auto lines = zub::splitLines(protocol);
        // The count is asserted so c.lines[i] stays in range; a wrong count ends the whole test,
        // not only this case.
        ASSERT_EQ(lines.size(), c.lines.size()) << protocol;
        for (size_t i = 0; i < lines.size(); ++i) {
            // An expected line starting with ':' is a fragment: the actual line must start with
            // err (rfind at position 0 is a starts-with test) and contain the fragment somewhere.
            // Any other expected line must match in full.
            if (c.lines[i].front() == ':') {
                EXPECT_EQ(lines[i].rfind(err, 0), 0u) << lines[i];
                EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
            } else {
                EXPECT_EQ(lines[i], c.lines[i]);
            }
        }
    }
}

// The least a weld's throat is refused by, typed in, is read.
TEST(Reader, AThroatAtItsLeastIsRead)
{
    // The throat bound refuses values below 1 mm, so aw = 1 itself is read.
    std::string protocol;
    EXPECT_TRUE(readWith({{"Weld", "aw", "1"}}, protocol)) << protocol;
}

TEST(Reader, MissingDataFileIsReported)
{
    // The protocol is opened, but the file asked for is never written.
    TempDir dir;
    OpenProtocol(dir.folder());
    EXPECT_FALSE(ReadDataFile(dir.file("nothing.ini")));
    CloseProtocol();
    EXPECT_NE(dir.read("protocol.out").find("cannot be read"), std::string::npos);
    // After the failed reading no joint is counted.
    EXPECT_EQ(JointCount, 0);
}

TEST(Reader, WeldLengthOfThePlateOnTheBeamWeb)
{
    // notchRadius defaults to 0, so only the case with a hole at the notch's end gives it.
    struct Case {
        const char* what;
        int notchType;
        double notchHeight, hp, z, lw;
        double notchRadius = 0.0;
    };
    // IPE 300: h = 300, t1 = t2 = 10.7, r = 15, so c = 25.7 and the web runs from
    // -124.3 to +124.3 about the mid-depth.
    const Case cases[] = {
        // min(124.3, 100) - max(-124.3, -100) = 200
        {"plate inside the web", 0, 0, 200, 0, 200},
        // min(124.3, 150) - max(-124.3, -150) = 248.6
        {"plate deeper than the web", 0, 0, 300, 0, 248.6},
        // 50 mm lower: min(124.3, -50 + 100) - max(-124.3, -50 - 100) = 50 + 124.3 = 174.3
        {"plate lower than mid-depth", 0, 0, 200, 50, 174.3},
        // upper notch 60: top 150 - 60 = 90; min(90, 100) - max(-124.3, -100) = 190
        {"upper notch", 1, 60, 200, 0, 190},
        // upper notch only: the bottom keeps -150 + 25.7
        {"upper notch does not cut the bottom", 2, 60, 300, 0, 90 + 124.3},
        // lower notch 60: bottom -90; top stays 124.3 -> min(124.3, 150) - max(-90, -150)
        {"lower notch", 5, 60, 300, 0, 124.3 + 90},
        // both flanges notched 60: 90 + 90
        {"both flanges notched", 3, 60, 300, 0, 180},
        // upper notch 60 ending in a hole of radius 10: the weld starts below the hole,
        // 150 - 70 = 80 above mid-depth: 80 + 124.3
        {"upper notch ending in a hole", 2, 60, 300, 0, 80 + 124.3, 10},
    };
    // Each case builds a profile by hand with only the values the weld length depends on;
    // ProfileType 1 is the rolled section, whose web is cut short by t + r = 10.7 + 15 = 25.7 at
    // each flange.
    for (const auto& c : cases) {
        TProfile P;
        P.ProfileType = 1;
        P.h = 300;
        P.t1 = P.t2 = 10.7;
        P.r = P.r2 = 15;
        P.Notch.NotchType = c.notchType;
        P.Notch.h = c.notchHeight;
        P.Notch.r = c.notchRadius;
        // The plate's depth and its offset z, which moves the plate down where positive: z = 50
        // puts its top at -50 + 100 = 50.
        TConnection C;
        C.Plate.h = c.hp;
        C.z = c.z;
        // The tolerance allows for sums such as 90 + 124.3, which are not exact in floating point.
        EXPECT_NEAR(WeldLength(P, C), c.lw, 1e-9) << c.what;
    }
}

// ReverseList turns the entries from index 0 up to and including the index given: 2 turns the
// first three, 1,2,3 to 3,2,1, and leaves the 4.
TEST(Reader, ReverseListTurnsEntriesUpToTheLastIndex)
{
    std::vector<double> list{1, 2, 3, 4};
    ReverseList(list, 2);
    EXPECT_EQ(list, (std::vector<double>{3, 2, 1, 4}));
    // With an index of 9 past the end of four entries, nothing is turned.
    ReverseList(list, 9);  // beyond the list: unchanged
    EXPECT_EQ(list, (std::vector<double>{3, 2, 1, 4}));
}
