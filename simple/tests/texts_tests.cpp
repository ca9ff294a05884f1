// Output-language texts and the note primitives, inside the library.
#include "simple_fixture.h"

#include "simple/notefile.h"
#include "simple/notewriter.h"
#include "simple/olftext.h"
#include "simple/reasons.h"

#include "common/numtext.h"
#include "simple/variables.h"

#include "common/simplefile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace simple;
using namespace simpletest;

namespace {

/// Uses `text` as the output-language file "uk.olf".
struct LanguageFile {
    // A member, so the folder and the uk.olf written into it stay for this object's whole life.
    TempDir dir;
    explicit LanguageFile(const std::string& text)
    {
        dir.write("uk.olf", text);
        // Both library-wide values are set, so each OlfText call in the enclosing scope reads this
        // file.
        OutputLanguage = "uk";
        OutputTexts = LoadOutputTexts(dir.folder(), "uk");
    }
    // Clearing the library-wide pointer leaves the next test, or the next scope, with no language
    // file.
    ~LanguageFile() { OutputTexts = nullptr; }
};

}  // namespace

// Each lookup finds section and key regardless of case. A key missing from its section falls back
// to the file's [Error] texts: OlfErrorText for the note and OlfScreenErrorText for the screen.
TEST(OutputTexts, FallbacksAndExactValues)
{
    {
        LanguageFile lang("[BST]\nOK=  OK   \n[Error]\nOlfErrorText=missing\nOlfScreenErrorText=missing on screen\n[S]\n=empty key\n");
        // Blanks before the text go, its inner and trailing blanks stay.
        EXPECT_EQ(OlfText("bst", "ok"), "OK   ");
        EXPECT_EQ(OlfText("BST", "Nothing"), "missing");
        EXPECT_EQ(OlfScreenText("BST", "Nothing"), "missing on screen");
        EXPECT_EQ(OlfText("S", ""), "");
    }
    {
        // With no [Error] section, both lookups give one fixed error text that carries the
        // language code.
        LanguageFile lang("[BST]\nOK=OK\n");
        EXPECT_EQ(OlfText("BST", "Nothing"), "error inukolf");
        EXPECT_EQ(OlfScreenText("BST", "Nothing"), "error inukolf");
    }
    // A folder without the file still answers lookups, with that same fixed text.
    OutputTexts = LoadOutputTexts("/no/such/folder/", "uk");
    EXPECT_EQ(OlfText("BST", "OK"), "error inukolf");
    OutputTexts = nullptr;
}

TEST(NoteWriter, LinesOfTheNote)
{
    LanguageFile lang("[Profiles]\nDepth=Depth\n[Holes]\nLoadTransferDirection=Along\nBoltRowsNumber=Rows\n"
                      "EdgeToFirstBoltRowDistance=First\nLastBoltRowToEdgeDistance=Last\n"
                      "PitchBetweenBoltRow=Pitch\nAnd=and\n");
    InitNoteWriter();
    TempDir dir;
    OpenNote(dir.file("note.out"));
    CurrentSection = "Profiles";
    WriteValueLine(3, "Depth", "h", "mm", 300);
    // A value of exactly -1 means none, so the line ends after the symbol; -1.0001 is still
    // printed, to two decimals.
    WriteValueLine(3, "Depth", "h", "mm", -1);
    WriteValueLine(3, "Depth", "h", "mm", -1.0001);
    zub::IniFile results;
    results.setValue("Check", "FvRd", "F = 1.00 kN");
    CurrentSection = "Check";
    // Result lines copy the results text after the tabs. Level 5 is written as the digit 4 but
    // keeps one tab per level, and a missing key writes nothing.
    WriteResultLine(2, "FvRd", "", results);
    WriteResultLine(5, "FvRd", "", results);
    WriteResultLine(2, "Missing", "", results);
    // One row 40 mm from each edge gives a heading, the row count and two edge distances, with no
    // pitch line. CurrentSection comes back as it was.
    WriteHolesBlock({40, 40}, 1, "1");
    EXPECT_EQ(CurrentSection, "Check");
    ASSERT_TRUE(CloseNote());
    EXPECT_EQ(dir.read("note.out"),
              "3#tDepth#th#t=#t  300.00#tmm\n"
              "3#tDepth#th\n"
              "3#tDepth#th#t=#t   -1.00#tmm\n"
              "2#t#t#tF = 1.00 kN\n"
              "4#t#t#t#t#t#tF = 1.00 kN\n"
              "3#T#b1&Along (1)#b0&\n"
              "3#tRows#tn#D1#d#t=#t1\n"
              "3#tFirst#te#D11#d#t=#t   40.00#tmm\n"
              "3#tLast#te#D1n#d#t=#t   40.00#tmm\n");
}

// The reasons in English, for a caller without a language file, are worded as the
// English language file words them; every reason has its text there and in German.
TEST(ScreenReasons, TheEnglishWordsAreTheEnglishLanguageFilesAndEveryReasonIsThere)
{
    zub::IniFile uk, de;
    ASSERT_TRUE(uk.load(programDir() + "UK.PLF"));
    ASSERT_TRUE(de.load(programDir() + "DE.PLF"));
    std::size_t reasons = 0;
    for (int n = 1; n <= std::max({reason::LastGeometry, reason::LastGeometryMore, reason::LastWelds,
                                   reason::LastStrengths, zub::simplefile::reason::LastShape});
         ++n) {
        SCOPED_TRACE(n);
        // An empty English text marks a number with no reason, and it is skipped.
        const std::string_view english = EnglishReason(n);
        if (english.empty())
            continue;
        ++reasons;
        EXPECT_EQ(uk.value("SimpleProtocol", std::to_string(n)).value_or("(none)"), english);
        EXPECT_TRUE(de.value("SimpleProtocol", std::to_string(n)).has_value());
    }
    // Equal counts mean UK.PLF holds no reason number that the library lacks.
    EXPECT_EQ(uk.keys("SimpleProtocol").size(), reasons);
}

TEST(ScreenReasons, ValuesGoIntoTheirPlaceholders)
{
    namespace sf = zub::simplefile;
    EXPECT_EQ(zub::withValues("[%s] %s = %s", {"Plate", "t", "0"}), "[Plate] t = 0");
    EXPECT_EQ(zub::withValues("%1:s of %0:s, 100%%", {"a", "b"}), "b of a, 100%");
    // Inserted values are not scanned again for placeholders.
    EXPECT_EQ(zub::withValues("%s and %s", {"%s", "x"}), "%s and x");  // a value is not searched
    EXPECT_EQ(zub::withValues("%s, %s", {"one"}), "one, ");
    EXPECT_EQ(zub::withValues("50% of %9:s", {}), "50% of ");
    EXPECT_EQ(sf::English({99, {"a", "b"}}), "reason 99: a, b");
}
