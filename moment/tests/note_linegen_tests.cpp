// Line builders of the calculation note: the exact strings are the contract, since the
// note's columns and the main program's reading of it rely on them.
#include "note/linegen.h"
#include "engine/outfiles.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

using namespace zub::moment;

namespace {

struct BuilderCase {
    const char* what;
    std::string got;
    std::string expected;
};

}  // namespace

TEST(NoteLineBuilders, ExactStrings)
{
    const std::string fill1998(1998, 'x');
    const BuilderCase cases[] = {
        // lgen: one blank between trimmed pieces, "$" removed, no trailing blanks.
        {"lgen tag and text", lgenText({"#h2", "Title"}), "#h2 Title"},
        {"lgen first piece absent", lgenText({"", "T"}), " T"},
        {"lgen blank piece between", lgenText({"A", "    ", "B"}), "A B"},
        {"lgen all blank", lgenText({"  ", ""}), ""},
        {"lgen no pieces", lgenText({}), ""},
        {"lgen keeps leading blanks", lgenText({"A", "   1.00"}), "A    1.00"},
        {"lgen fill kept by mark", lgenText({"ab   $", "c"}), "ab    c"},
        {"lgen last fill disappears", lgenText({"c", "ab   $"}), "c ab"},
        {"lgen mark inside a text", lgenText({"a$b"}), "ab"},
        {"lgen cut at 2000", lgenText({fill1998, "yyy"}), fill1998 + " y"},
        // Builders built in the line itself, as in the note.
        {"lgen left field kept", lgenText({ltext("ab", 5), "c"}), "ab    c"},
        {"lgen centred field last", lgenText({"c", ctext("ab", 6, 1)}), "c    ab"},
        {"lgen leader after a cut line", lgenText({fill1998, textequ("a", 4)}), fill1998 + " a"},
        {"lgen builder cut at 2000", lgenText({textdot(fill1998, 2100, 5)}), std::string(5, ' ') + std::string(1995, 'x')},
        // textdot: colon at column n.
        {"textdot short", textdot("Abcd", 10), "Abcd ....:"},
        {"textdot n-2", textdot("Abcdefgh", 10), "Abcdefgh :"},
        {"textdot n-1", textdot("Abcdefghi", 10), "Abcdefghi:"},
        {"textdot too long", textdot("Abcdefghij", 10), "Abcdefghi:"},
        {"textdot trailing blanks", textdot("Ab      ", 6), "Ab ..:"},
        {"textdot indent", textdot("Ab", 6, 3), "   Ab ..:"},
        {"textdot leading blank counts", textdot(" Ab", 6), " Ab .:"},
        // textequ: blanks and "=".
        {"textequ one letter", textequ("z", 8, 0), "z      ="},
        {"textequ n-2", textequ("abcdef", 8), "abcdef ="},
        {"textequ too long", textequ("abcdefghij", 8), "abcdefg="},
        // textdottext: label, dots, reference, " :" at column n.
        {"textdottext dots", textdottext("Label", "( Fig. J.35 )", 30),
         "Label ........ ( Fig. J.35 ) :"},
        {"textdottext no dots", textdottext("Ab", "Cd", 8), "Ab  Cd :"},
        {"textdottext label cut", textdottext("Abcdef", "Cd", 8), "Abc Cd :"},
        {"textdottext label gone", textdottext("Abcdef", "Cdefg", 8), " Cdefg :"},
        {"textdottext ref too long", textdottext("Ab", "Cdefghi", 8), "defghi :"},
        {"textdottext indent", textdottext("Ab", "Cd", 9, 2), "  Ab . Cd :"},
        // ltext / rtext / ctext.
        {"ltext fill", ltext("ab", 5), "ab   $"},
        {"ltext exact", ltext("abcde", 5), "abcde$"},
        {"ltext cut", ltext("abcdefg", 5), "abcde"},
        {"ltext indent", ltext("ab", 2, 3), "   ab$"},
        {"rtext fill", rtext("abc", 5), "  abc"},
        {"rtext cut", rtext("abcdef", 4), "abcd"},
        {"ctext odd blank left", ctext("ab", 5), "  ab $"},
        {"ctext even", ctext("ab", 6), "  ab  $"},
        {"ctext cut", ctext("abc", 2), "ab"},
        {"ctext number field", ctext(realtotext(1.5, 11, 2), 15), "         1.50  $"},
        // realtotext: fixed-width numbers.
        {"real below one", realtotext(0.5, 11, 2), "       0.50"},
        {"real rounds to zero", realtotext(-0.001, 11, 2), "       0.00"},
        {"real negative", realtotext(-12.345, 11, 2), "     -12.35"},
        {"real 12 digits", realtotext(123456789012.0, 11, 2), "***********"},
        {"real exactly fits", realtotext(12345678.0, 11, 2), "12345678.00"},
        {"real drops leading zero", realtotext(0.5, 3, 2), ".50"},
        {"real negative drops zero", realtotext(-0.5, 4, 2), "-.50"},
        {"real negative too wide", realtotext(-0.5, 3, 2), "***"},
        {"real one decimal", realtotext(5.4, 11, 1), "        5.4"},
        {"real 8/3", realtotext(0.9876, 8, 3), "   0.988"},
        {"real 12/2", realtotext(-1234.5, 12, 2), "    -1234.50"},
        {"real not a number", realtotext(std::nan(""), 5, 2), "*****"},
        {"real wide field", realtotext(-2.5, 45, 1), std::string(41, ' ') + "-2.5"},
        {"real wide field at a half", realtotext(0.125, 45, 2), std::string(41, ' ') + "0.12"},
        {"real wide overflow", realtotext(std::nan(""), 45, 2), std::string(45, '*')},
        {"real no field", realtotext(1.0, 0, 2), ""},
        {"real at a half drops leading zero", realtotext(0.125, 3, 2), ".12"},
        {"real negative at a half drops zero", realtotext(-0.125, 4, 2), "-.12"},
        // inttotext.
        {"int field", inttotext(3, 4), "   3"},
        {"int negative", inttotext(-12, 4), " -12"},
        {"int overflow", inttotext(12345, 4), "****"},
        {"int narrowest", inttotext(-7, 0), "-7"},
        // elim / uppercase.
        {"elim", elim("a$b$$c", '$'), "abc"},
        {"uppercase ascii only", uppercase("ab z1 .\xe9\xb0"), "AB Z1 .\xe9\xb0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

// Number fields round as printf's "%.*f" does, the exact binary value at a half
// included (0.125 -> "0.12", 2.675 -> "2.67"), for every value and number of decimals.
TEST(NoteLineBuilders, NumberFieldsRoundAsPrintfDoes)
{
    std::vector<double> values = {0.125, 0.375, 2.675, 1.005, 0.5, 1.5, 2.5, -0.5, -2.5, 1e14 + 0.5, 999999.995,
                                  -0.001, -0.0, 0.0, 4.35, 1234.5678, 1e-320, 123456789.125, 0.045, 1e15, -7e16};
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double magnitude = std::pow(10.0, static_cast<double>(state >> 60) - 4.0);  // 1e-4 .. 1e11
        values.push_back((static_cast<double>(state >> 11) / 9007199254740992.0 - 0.3) * magnitude);
    }
    for (double v : values)
        for (int d = 0; d <= 4; ++d) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*.*f", 30, d, v);
            std::string e(expected);
            if (const auto at = e.find('-'); at != std::string::npos && e.find_first_not_of("-0. ") == std::string::npos)
                e[at] = ' ';  // no sign for a value that rounds to zero
            ASSERT_EQ(realtotext(v, 30, d), e) << v << " to " << d;
        }
}

TEST(NoteLineBuilders, LabelledValueLinesAlignTheirDigits)
{
    // A value line of the results chapters: label up to the colon at column 56, then the
    // 11-character number field; the last digit of every value stands at column 68.
    for (double v : {0.0, 1.25, -300.0, 123456.78}) {
        const std::string line = lgenText({textdot("Resistance", 53, 3), realtotext(v, 11, 2), "kN"});
        EXPECT_EQ(line.find(':'), 55u) << v;
        EXPECT_EQ(line.rfind(" kN"), 68u) << v;
    }
}

TEST(NoteLineBuilders, LgenWritesLevelDigitOnlyOnAnOpenNote)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zub-note-lgen-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    OutFile note;
    lgen(note, 1, {"closed"});  // nothing happens, nothing crashes
    ASSERT_TRUE(note.create(dir.string(), "CALCNOTE1.OUT"));
    lgen(note, 1, {"#h2", "T"});
    lgen(note, 3, {"", "T"});
    lgen(note, 2, {"   ", ""});
    lgen(note, 4, {"    "});  // a blank line of one piece
    lgen(note, 5, {""});
    note.close();
    lgen(note, 1, {"after close"});
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes((dir / "CALCNOTE1.OUT").string(), bytes));
    EXPECT_EQ(bytes, "1#h2 T\n3 T\n2\n4\n5\n");
    fs::remove_all(dir);
}

// A value too wide for its field of a note line fails the call, and the protocol names
// the line it was meant for: "The value 100 does not fit its field of 2 columns in the
// calculation note" said nothing of where. The first such value stays the call's fault.
TEST(NoteLineBuilders, AValueTooWideForItsFieldNamesItsLine)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zub-note-overflow-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string tail = ": the joint's data give a result that cannot be reported.";
    forgetMadeFiles();
    OutFile note;
    ASSERT_TRUE(note.create(dir.string(), "CALCNOTE1.OUT"));
    const struct {
        const char* what;
        void (*write)(OutFile&);
        const char* expected;
    } cases[] = {
        {"a share of 100 % in two columns",
         [](OutFile& n) { lgen(n, 2, {ltext("End plate in bending", 40, 11), ltext(inttotext(100, 2), 2, 16), "%"}); },
         "The value 100 does not fit its field of 2 columns in the calculation note, in its line "
         "\"End plate in bending ** %\""},
        {"a moment behind a dot leader",
         [](OutFile& n) { lgen(n, 1, {textdot("Design moment resistance", 53, 3), realtotext(1.5e12, 11, 2), "kNm"}); },
         "The value 1.5e+12 does not fit its field of 11 columns in the calculation note, in its line "
         "\"Design moment resistance : *********** kNm\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetMadeFiles();
        lgen(note, 1, {"A line before"});
        EXPECT_FALSE(fileFault());
        c.write(note);
        lgen(note, 1, {ltext("A later line", 20), inttotext(12345, 3)});
        EXPECT_TRUE(fileFault());
        EXPECT_EQ(fileFaultMessage(), c.expected + tail);
    }
    note.close();
    forgetMadeFiles();
    fs::remove_all(dir);
}
