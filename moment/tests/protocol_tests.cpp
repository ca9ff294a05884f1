// The layouts of "PROTOCOL.OUT" and the loading of the language texts.
#include "engine/langtexts.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace zub::moment::test {
namespace {

// Protocol text 700: 80 characters, so that every cut shows.
const std::string text80 =
    "Text0123456789-Text0123456789-Text0123456789-Text012345678960Text0123456789-7980";

struct Layout {
    char layout;
    int level;
    double value;
    std::string line;
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.layout; }

class ProtocolLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(ProtocolLayout, PutsLevelTextAndValueInTheirColumns)
{
    texte.setProt(700, text80);
    texte.setProt(protocol::kTextDecimalSign, ".");  // an English screen's figures
    const Layout& c = GetParam();
    EXPECT_EQ(protocol::format(c.layout, c.level, 700, c.value), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtocolLayout,
    ::testing::Values(
        // A: blank, level, 3 blanks, first 60 characters (columns 6-65)
        Layout{'A', 1, 0, " 1   " + text80.substr(0, 60)},
        // B: level, 3 blanks, first 60 characters (columns 5-64)
        Layout{'B', 3, 0, "3   " + text80.substr(0, 60)},
        // C: free form, level then the text without its trailing blanks
        Layout{'C', 3, 0, " 3  " + text80},
        // D: level, the whole 80 characters (columns 2-81)
        Layout{'D', 1, 0, "1" + text80},
        // E: level, first 60 characters (columns 2-61)
        Layout{'E', 1, 0, "1" + text80.substr(0, 60)},
        // F: blank, level, 3 blanks, the whole 80 characters (columns 6-85)
        Layout{'F', 2, 0, " 2   " + text80},
        // G: 15 characters (6-20), the value 6.5 in columns 21-26 with 2 decimals, " mm"
        Layout{'G', 2, 6.5, " 2   " + text80.substr(0, 15) + "  6.50 mm"},
        // G with a value too wide for its six columns
        Layout{'G', 2, 12345.0, " 2   " + text80.substr(0, 15) + "****** mm"},
        // H: 25 characters (6-30), integer 18 right-aligned in 31-33
        Layout{'H', 1, 18, " 1   " + text80.substr(0, 25) + " 18"},
        // I: level, 3 blanks, 52 characters (5-56), integer 4 in columns 57-59
        Layout{'I', 1, 4, "1   " + text80.substr(0, 52) + "  4"}),
    [](const auto& info) { return std::string(1, info.param.layout) + std::to_string(info.index); });

// A German screen reads the library's figures with its own decimal sign: the value of
// layout G and each figure that fills a reason, while what is no figure (a record, a
// file's name) stays as it is.
TEST(ProtocolFigures, TakeTheScreensDecimalSign)
{
    texte.setProt(700, text80);
    texte.setProt(999, "Record %s = %s, file %s");  // a number no text has
    texte.setProt(protocol::kTextDecimalSign, ",");
    EXPECT_EQ(protocol::format('G', 2, 700, -9.05), " 2   " + text80.substr(0, 15) + " -9,05 mm");
    EXPECT_EQ(protocol::filled({999}, {"51 (end plate thickness)", "85.02 mm", "negM.dat"}),
              "Record 51 (end plate thickness) = 85,02 mm, file negM.dat");
    texte.setProt(protocol::kTextDecimalSign, ".");
    EXPECT_EQ(protocol::filled({999}, {"51", "85.02 mm", "negM.dat"}), "Record 51 = 85.02 mm, file negM.dat");
}

TEST(ProtocolFile, LinesFollowEachOtherAndOwnWordingIsKeptWhole)
{
    ScratchDir work("protocol");
    texte.setProt(534, "Shear resistance of the joint calculated.");
    ASSERT_TRUE(protocol::create(work.dir()));
    protocol::lineB(kLevelInfo, 534);
    protocol::lineOwn(kLevelError, "The data file cannot be opened: /a/rather/long/path/that/is/not/cut/at/sixty/characters.dat");
    protocol::close();
    const auto lines = readLinesOf(work.file("PROTOCOL.OUT"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 45), "3   Shear resistance of the joint calculated.");
    EXPECT_EQ(lines[1], " 1   The data file cannot be opened: /a/rather/long/path/that/is/not/cut/at/sixty/characters.dat");
    // Writing to a closed protocol does nothing.
    protocol::lineA(kLevelError, 534);
    EXPECT_EQ(readLinesOf(work.file("PROTOCOL.OUT")).size(), 2u);
}

// Language files written for the test.
class LanguageTexts : public ::testing::Test {
protected:
    void load(const std::vector<std::string>& plf, const std::vector<std::string>& olf,
              const char* screen = "UK", const char* output = "UK")
    {
        writeLines(dir.file("uk.plf"), plf);  // found without regard to case
        writeLines(dir.file("UK.OLF"), olf);
        charact.setText(51, 52, screen);
        charact.setText(53, 54, output);
        missing = loadtexts(dir.dir());
    }
    static std::string trimmed(std::string_view s)
    {
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return std::string(s);
    }
    ScratchDir dir{"lang"};
    std::vector<std::string> missing;
};

TEST_F(LanguageTexts, SectionsInAnyOrderEntriesByTheirFirstEqualsSign)
{
    load({"[Other]", "601=not this one", "[OutputCurves]", "5=Curve five", "[OutputProtocol]",
          " 601 = Stopped: a=b", "602=first", "602=second", "0=zero", "1001=beyond", "abc=word",
          "no equals sign", "[Next]", "603=outside"},
         {"; head", "[output]", "1=small letters: not the section", "[Output]", "1=Note one"});
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(trimmed(texte.prottexts(601)), " Stopped: a=b");  // blank after "=" kept
    EXPECT_EQ(trimmed(texte.prottexts(602)), "second");            // the later line wins
    EXPECT_EQ(trimmed(texte.curvtexts(5)), "Curve five");
    EXPECT_EQ(trimmed(texte.outTrimmed(1)), "Note one");
    EXPECT_EQ(trimmed(texte.prottexts(603)), " Error in UK.PLF in section [OutputProtocol] n\xB0" "603");
    EXPECT_EQ(texte.prottexts(601).size(), 80u);
}

TEST_F(LanguageTexts, DefaultsNameTheMissingEntry)
{
    load({"[OutputProtocol]"}, {"no section at all"}, "  ", "  ");
    EXPECT_TRUE(missing.empty());  // a missing section is no failure
    EXPECT_EQ(trimmed(texte.outTrimmed(7)), " Error in UK.OLF n\xB0  7");
    EXPECT_EQ(trimmed(texte.outTrimmed(1000)), " Error in UK.OLF n\xB0***");
    EXPECT_EQ(trimmed(texte.curvtexts(42)), " Error in UK.PLF in section [OutputCurves] n\xB0 42");
}

TEST_F(LanguageTexts, LongTextsAreCutToTheirTable)
{
    load({"[OutputProtocol]", "9=" + std::string(100, 'p')}, {"[Output]", "9=" + std::string(1000, 'o')});
    EXPECT_EQ(std::string(texte.prottexts(9)), std::string(80, 'p'));
    // The line is read to its 800th character: "9=" and 798 characters of text.
    EXPECT_EQ(trimmed(texte.outTrimmed(9)), std::string(798, 'o'));
}

// The note's texts lie side by side in one table: a longer text moves to its end, a
// shorter one takes the room of the one before, a text of the table itself may be set
// again while the table grows, and loads that keep growing it leave every text whole.
TEST(LanguageTextTable, TextsKeepTheirWordingAsTheTableGrowsAndIsMadeAnew)
{
    auto t = std::make_unique<TexteRecord>();
    t->setOut(1, "short");
    t->setOut(2, "second text");
    t->setOut(1, std::string(700, 'x'));
    t->setOut(3, t->outTrimmed(1));
    EXPECT_EQ(t->outTrimmed(3), std::string(700, 'x'));
    EXPECT_EQ(t->outTrimmed(2), "second text");
    t->setOut(1, "ab  ");
    EXPECT_EQ(t->outTrimmed(1), "ab");
    EXPECT_EQ(t->outTrimmed(3), std::string(700, 'x'));
    // Each round gives most texts another, often longer, wording: past twice the longest
    // table the texts are gathered anew.
    const auto wording = [](int i, int round) {
        return std::string(static_cast<std::size_t>(400 + (i * 7 + round * 131) % 400), static_cast<char>('a' + round));
    };
    for (int round = 0; round < 8; ++round)
        for (int i = 1; i <= TexteRecord::kEntries; ++i)
            t->setOut(i, wording(i, round));
    for (int i = 1; i <= TexteRecord::kEntries; ++i)
        ASSERT_EQ(t->outTrimmed(i), wording(i, 7)) << i;
}

// A language file edited on machines of different habits: LF, CR LF and a CR alone end a
// line alike, mixed in any order, and no CR stays in a text.
TEST_F(LanguageTexts, EveryLineEndReadsAlike)
{
    load({"[OutputProtocol]"}, {"[Output]"});
    {
        std::ofstream plf(dir.file("uk.plf"), std::ios::binary | std::ios::trunc);
        plf << "[OutputCurves]\r5=Curve five\n[OutputProtocol]\r\n601=first\r602=second\n";
        std::ofstream olf(dir.file("UK.OLF"), std::ios::binary | std::ios::trunc);
        olf << "[Output]\r1=Note one\r\n2=Note two\r3=Note three";
    }
    missing = loadtexts(dir.dir());
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(trimmed(texte.curvtexts(5)), "Curve five");
    EXPECT_EQ(trimmed(texte.prottexts(601)), "first");
    EXPECT_EQ(trimmed(texte.prottexts(602)), "second");
    EXPECT_EQ(trimmed(texte.outTrimmed(1)), "Note one");
    EXPECT_EQ(trimmed(texte.outTrimmed(2)), "Note two");
    EXPECT_EQ(trimmed(texte.outTrimmed(3)), "Note three");
}

TEST_F(LanguageTexts, AMissingFileIsNamedAndTheOtherStillLoaded)
{
    load({"[OutputProtocol]", "543=Data file read."}, {"[Output]", "1=Note one"}, "UK", "DE");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], dir.dir() + "DE.OLF");
    EXPECT_EQ(trimmed(texte.prottexts(543)), "Data file read.");
    EXPECT_EQ(trimmed(texte.outTrimmed(1)), " Error in DE.OLF n\xB0  1");
}

// A reason's wording is its texts joined by a blank, with the values in its
// placeholders: "%s" in turn, "%1:s" by index (a language puts a value where its
// sentence wants it), "%%" a percent sign; a value is never read for placeholders. With
// no texts at all (none loaded) the number and the values still stand.
TEST(ProtocolFilled, PutsTheValuesInTheirPlaceholders)
{
    const struct {
        const char* name;
        std::string first, second;  // texts 990 and 991
        bool both;                  // the wording is 990 and 991, else 990 alone
        std::vector<std::string> values;
        std::string expected;
    } cases[] = {
        {"in turn", "Line %s of %s cannot be read.", "", false, {"62", "a.dat"}, "Line 62 of a.dat cannot be read."},
        {"by index", "Datei %1:s, Zeile %0:s", "", false, {"62", "a.dat"}, "Datei a.dat, Zeile 62"},
        {"percent and a value that looks like one", "%s: 100 %% sure", "", false, {"%s %1:s"}, "%s %1:s: 100 % sure"},
        {"two texts", "Record %s lies beyond %s:", "no joint has it.", true, {"51", "500 mm"},
         "Record 51 lies beyond 500 mm: no joint has it."},
        {"no texts", "", "", true, {"51", "0"}, "protocol text 990: 51, 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texte.setProt(990, c.first);
        texte.setProt(991, c.second);
        ASSERT_LE(c.values.size(), 2u);
        const std::string_view v0 = c.values[0];
        const std::string filled = c.values.size() == 1
            ? protocol::filled({990}, {v0})
            : c.both ? protocol::filled({990, 991}, {v0, c.values[1]}) : protocol::filled({990}, {v0, c.values[1]});
        EXPECT_EQ(filled, c.expected);
    }
}

}  // namespace
}  // namespace zub::moment::test
