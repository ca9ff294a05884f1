// The calculation note of a BS 5950-1 joint: the order of its check blocks, its line
// rules and its texts.
#include "bs5950_fixture.h"
#include "simple_fixture.h"

#include "bs5950/bstcontainer.h"
#include "simple/notefile.h"
#include "simple/olftext.h"

#include <gtest/gtest.h>

using namespace bstest;

namespace {

/// The note of `rec` written with the delivered output texts.
std::string NoteOf(TJoint rec)
{
    OutputTexts = LoadOutputTexts(simpletest::programDir(), "uk");
    zub::IniFile results;
    rec.FirstResults = &results;
    TBStContainer c(rec);
    RResFail governing;
    c.Run(governing);
    // The note goes into a folder of the test's own: the library makes its output
    // files anew, and a device of that name would be removed for it.
    simpletest::TempDir dir;
    OpenNote(dir.file("calcnote1.out"));
    c.WriteCalcNote();
    std::string note = NoteText();
    CloseNote();
    OutputTexts = nullptr;
    return note;
}

/// The check codes in the order their headings appear.
std::string BlockOrder(const std::string& note)
{
    static const std::pair<const char*, const char*> headings[] = {
        {"FM04", "Supported beam at the notch: shear and bending"},
        {"FM11", "Bolt group of the fin plate"},
        {"FM12", "Fin plate: shear"},
        {"FM13", "Long fin plate"},
        {"FM14", "Supported beam web at the fin plate bolts"},
        {"FM15", "Supported beam web along the bolts"},
        {"FM16", "Supporting member web at the fin plate"},
        {"G002", "Notch stability of an unrestrained beam"},
        {"G003", "Fillet welds of the fin plate"},
        {"SI08", "Tying: fin plate"},
        {"SI09", "Tying: supported beam web at the fin plate"},
        {"SI10", "Tying: column web"},
    };
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& [code, text] : headings) {
        const std::size_t at = note.find(std::string("#h2&") + text);
        if (at != std::string::npos)
            found.emplace_back(at, code);
    }
    std::sort(found.begin(), found.end());
    std::string order;
    for (const auto& f : found)
        order += (order.empty() ? "" : " ") + f.second;
    return order;
}

}  // namespace

TEST(BStNote, BlocksInTheirOrderAndTyingOnlyWhenAsked)
{
    TJoint j = JointB();
    EXPECT_EQ(BlockOrder(NoteOf(j)), "FM11 FM12 FM13 FM14 FM15 FM04 G002 G003 FM16");
    j.IsStructuralIntegrity = 1;
    const std::string note = NoteOf(j);
    EXPECT_EQ(BlockOrder(note), "FM11 FM12 FM13 FM14 FM15 FM04 G002 G003 FM16 SI08 SI09 SI10");
    EXPECT_NE(note.find("Tying capacity of the joint"), std::string::npos);
}

TEST(BStNote, LineRulesAndNoMissingText)
{
    for (TJoint (*make)() : {JointA, JointB, JointC}) {
        TJoint j = make();
        j.IsStructuralIntegrity = 1;
        j.IsForces = 1;
        j.VSd1 = 50;
        const std::string note = NoteOf(j);
        SCOPED_TRACE(j.Name);
        EXPECT_EQ(note.find("text missing"), std::string::npos);
        for (const std::string& line : zub::splitLines(note)) {
            ASSERT_FALSE(line.empty());
            EXPECT_TRUE(line[0] >= '1' && line[0] <= '5') << line;
        }
    }
}

TEST(BStNote, BoltRowsOfAGroup)
{
    // Equal pitches: one pitch line; a single row: no pitch line at all.
    const std::string equal = NoteOf(JointB());
    EXPECT_NE(equal.find("Pitch between the bolt rows p = p#Di#d#tp#t=#t    70.0#tmm"), std::string::npos);
    TJoint one = JointB();
    one.Connections[0].Plate.n1 = 1;
    one.Connections[0].Plate.p1 = {115.0, 115.0};
    const std::string single = NoteOf(one);
    EXPECT_EQ(single.find("Pitch between the bolt rows"), std::string::npos);
    EXPECT_NE(single.find("Number of bolt rows"), std::string::npos);
}

TEST(BStNote, ConfigurationAndEndProjection)
{
    TJoint j = JointB();
    j.DoubleSided = true;
    const std::string both = NoteOf(j);
    EXPECT_NE(both.find("Beam to column web, both sides"), std::string::npos);
    EXPECT_NE(both.find("Gap between the supporting face and the beam end"), std::string::npos);
    const std::string plate = NoteOf(JointC());
    EXPECT_EQ(plate.find("Gap between the supporting face and the beam end"), std::string::npos);
    EXPECT_NE(plate.find("Structural integrity not checked"), std::string::npos);
}
