/*
 * Tests for the number and text helpers: reading and writing numbers under either decimal
 * separator, rounding, packed number arrays, blanks, version texts, key filters for numeric edits,
 * language texts with their formatting, and message dialogs. The global DecimalSeparator is shared
 * by many helpers, so the tests that change it restore it through SeparatorGuard. Language texts
 * come from the file that TestLanguage installs for the test. Dialogs are caught by
 * MessageRecorder, which holds what would have been shown and gives its preset answer. The
 * output-language file is closed both before and after its checks, so each test starts with it
 * closed.
 */
#include "model/mylib.h"

#include "common/rounding.h"
#include "tempdir.h"
#include "testsupport.h"

#include "common/tests/unreadablefiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace modeltest;

namespace {

// Restores the locale's decimal separator after a test that changes it.
struct SeparatorGuard {
    // Captured when the guard is built, so the guard must be declared before the test changes the
    // separator.
    char saved = DecimalSeparator;
    ~SeparatorGuard() { DecimalSeparator = saved; }
};

}  // namespace

TEST(NumberText, StrToFloatSafeReadsBothSeparatorsAndNeverFails)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"", 0.0}, {"-", 0.0}, {"abc", 0.0}, {" 2e3 ", 2000.0},
        {"-3,25", -3.25}, {"1.000,5", 0.0}, {"12mm", 0.0}, {"+7", 7.0},
    };
    SeparatorGuard guard;
    // Each case is read under both separators, so the result never depends on the locale.
    // Thousands grouping ("1.000,5") and trailing units ("12mm") make the whole text unreadable,
    // which gives 0.
    for (char sep : {'.', ','}) {
        DecimalSeparator = sep;
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(StrToFloatSafe(c.text), c.expected) << c.text;
    }
    // Surrounding blanks are allowed. A fraction, or a value too large for the result, gives 0,
    // just as an unreadable text does.
    EXPECT_EQ(StrToIntSafe(" 42 "), 42);
    EXPECT_EQ(StrToIntSafe("4.2"), 0);
    EXPECT_EQ(StrToIntSafe("99999999999"), 0);
}

// A number typed into an edit is what it says: one too large for a double is infinite
// (refused by the input check beyond every bound), never the 0 of an unreadable text.
TEST(NumberText, TypedNumberKeepsWhatNoDoubleHoldsBeyondEveryBound)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"1e308", 1e308}, {"1,5e3", 1500.0}, {"99999999999999999999999999999", 1e29},
        {"1e999", HUGE_VAL}, {"-1E999", -HUGE_VAL}, {"+1e+400", HUGE_VAL}, {"0.01e400", HUGE_VAL},
        {"1e-999", 0.0}, {"0.001e-400", 0.0}, {"", 0.0}, {"-", 0.0}, {"1e", 0.0}, {"e5", 0.0},
    };
    // EXPECT_EQ compares exactly, and infinity compares equal to itself. Overflow gives ±HUGE_VAL,
    // underflow gives 0, and a broken exponent ("1e", "e5") gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumber(c.text), c.expected) << c.text;
}

// What a number field holds of its text: a number (too large for a double: infinite, so
// that the check refuses it by its bound), or none at all for a text that is no number,
// which the field then refuses instead of taking 0.
TEST(NumberText, TypedTextThatIsNoNumberIsNone)
{
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // Only malformed texts give no value. An empty text or a lone minus gives 0, and 10240 nines
    // overflow to infinity rather than being refused.
    const Case cases[] = {
        {"12,5", 12.5},
        {"", 0.0},
        {" - ", 0.0},
        {"1e99999999999999999999", HUGE_VAL},
        {std::string(10240, '9'), HUGE_VAL},
        {"0." + std::string(10240, '0') + "1", 0.0},
        {std::string(10240, 'x'), std::nullopt},
        {"1x2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1e5.5", std::nullopt},
        {"--1", std::nullopt},
    };
    // Only the first 40 characters go into the failure message, so the 10240-character texts stay
    // readable.
    for (const Case& c : cases)
        EXPECT_EQ(TypedNumberOf(c.text), c.expected) << c.text.substr(0, 40);
}

TEST(NumberText, FloatToDotStrShortestGeneralWithDot)
{
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {0.1, "0.1"}, {235.0, "235"}, {-12.5, "-12.5"}, {0.0, "0"}, {1e20, "1E20"},
        {1.5e-6, "1.5E-6"}, {0.00001, "0.00001"}, {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"}, {1234567890123456.0, "1.23456789012346E15"},
        {40.005, "40.005"}, {NAN, "0"},
    };
    SeparatorGuard guard;
    // 1/3 is written with 15 significant digits. 1234567890123456 has 16 digits, so it switches to
    // exponent form and rounds to 15 digits. NaN is written as "0".
    DecimalSeparator = ',';  // the written text keeps "." whatever the locale
    for (const auto& c : cases)
        EXPECT_EQ(FloatToDotStr(c.value), c.expected) << c.value;
}

TEST(NumberText, RoundingAndTwips)
{
    // step x round(value / step), halves to even: 7.5/5 = 1.5 -> 2; 12.5/5 = 2.5 -> 2.
    EXPECT_DOUBLE_EQ(RoundToMultiple(7.5, 5), 10.0);
    // 12.5 / 5 = 2.5, which rounds to the even 2, so 2 x 5 = 10 rather than 15.
    EXPECT_DOUBLE_EQ(RoundToMultiple(12.5, 5), 10.0);
    EXPECT_DOUBLE_EQ(RoundToMultiple(17.5, 5), 20.0);  // 3.5 -> 4
    // trunc(mm x 1440 / 25.4): 1 mm = 56.69 -> 56; 25.4 mm = 1440; -1 mm -> -56.
    EXPECT_EQ(MmToTwips(1), 56);
    EXPECT_EQ(MmToTwips(25.4), 1440);
    // Truncation goes toward zero: -1 mm is -56.69 twips, which becomes -56, not -57.
    EXPECT_EQ(MmToTwips(-1), -56);
}

TEST(NumberText, PackedArrays)
{
    struct Case { const char* text; double expected[4]; };
    const Case cases[] = {
        {"10 20", {10, 20, 0, 0}},
        {"10  20", {10, 0, 20, 0}},     // two blanks in a row give a 0 element
        {"1,5 2.5 x 4 5", {1.5, 2.5, 0, 4}},  // stops at the array's end
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Each element is preset to 9, so an element the call does not write stays visible. The
        // expected zeros show that all four elements are written, even for an empty text.
        double v[4] = {9, 9, 9, 9};
        StrToFloatArray(c.text, v, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(v[i], c.expected[i]) << c.text << " [" << i << "]";
    }
    int iv[4];
    // The unreadable "x" becomes 0, and the fourth element, which has no text at all, is also set
    // to 0.
    CommaStrToIntArray("1,2,x", iv, 4);
    EXPECT_EQ(std::vector<int>(iv, iv + 4), (std::vector<int>{1, 2, 0, 0}));
    double fv[3];
    CommaStrToFloatArray("2.5,-1", fv, 3);
    EXPECT_DOUBLE_EQ(fv[1], -1.0);
    EXPECT_DOUBLE_EQ(fv[2], 0.0);

    const double pitches[4] = {40, 70.5, 40, 0};
    // Elements are joined by single blanks, each in shortest form, and zeros are kept.
    EXPECT_EQ(FloatArrayToStr(pitches, 4), "40 70.5 40 0");

    float milli[8] = {};
    // Each value is divided by 1000: 900 gives 0.9. Unlike StrToFloatArray, runs of blanks are
    // skipped here, so 1000 lands in element 2.
    ParseMilliValues("  900 0  1000", milli, 8);
    EXPECT_FLOAT_EQ(milli[0], 0.9f);
    EXPECT_FLOAT_EQ(milli[1], 0.0f);
    EXPECT_FLOAT_EQ(milli[2], 1.0f);
    // A token that is not a number throws, instead of giving 0.
    EXPECT_THROW(ParseMilliValues("12a 5", milli, 8), std::invalid_argument);

    std::string text = "  235\t360\t";
    // Reads the text up to the first TAB, leading blanks allowed, and removes it but leaves the
    // TAB in place. A text with no TAB gives 0 and is left unchanged.
    EXPECT_DOUBLE_EQ(CutTabFloat(text), 235.0);
    EXPECT_EQ(text, "\t360\t");
    EXPECT_DOUBLE_EQ(CutTabFloat(text), 360.0);
    EXPECT_EQ(text, "\t");
    text = "275";
    EXPECT_DOUBLE_EQ(CutTabFloat(text), 0.0);
    EXPECT_EQ(text, "275");
}

TEST(Strings, BlanksAndReplacements)
{
    EXPECT_EQ(RemoveBlanks(" HE 300 A "), "HE300A");
    EXPECT_EQ(RemoveBlanks("M 20\t"), "M20\t");  // only character 32
    EXPECT_EQ(ReplaceFirst("Page $PAGE of $PAGES", "$PAGE", "2"), "Page 2 of $PAGES");
    EXPECT_EQ(ReplaceFirst("no placeholder", "$D1", "x"), "no placeholder");
    EXPECT_EQ(Blanks(3), "   ");
    // A negative count gives an empty text.
    EXPECT_EQ(Blanks(-2), "");
}

TEST(VersionText, CutToParts)
{
    struct Case { const char* version; int parts; const char* expected; };
    const Case cases[] = {
        {"3.1.4.159", 3, "3.1.4.159"}, {"3.1.4.159", 2, "3.1.4"}, {"3.1.4.159", 1, "3.1"},
        {"3.1.4.159", 0, "3"}, {"3", 2, ""}, {"", 1, ""},
    };
    // The count gives how many parts to keep after the first: 1 keeps "3.1", and 0 keeps only "3".
    // A version with fewer parts than asked for gives an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(CutVersionText(c.version, c.parts), c.expected) << c.version << " " << c.parts;
    // The program's own file: the build's version in three parts; no file, no text.
    const std::string self = "/proc/self/exe";
    EXPECT_EQ(GetVersionString(self, 2), ZUB_VERSION_TEXT);
    EXPECT_EQ(GetVersionString("/nonexistent/zub", 2), "");
    for (const unreadable::Case& c : unreadable::NotFiles()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("zub");
        ASSERT_TRUE(c.make(path));
        // Preset to "?", so a call that never assigns the result fails the check for an empty
        // text.
        std::string version = "?";
        EXPECT_TRUE(unreadable::ReadsAtOnce([&] { version = GetVersionString(path, 2); }, path));
        EXPECT_EQ(version, "");
    }
}

TEST(KeyFilter, NumericEdits)
{
    struct Case { char separator; const char* text; char key; char expected; bool unsignedEdit; };
    const Case cases[] = {
        {'.', "12", '5', '5', false},
        {'.', "12", ',', '.', false},   // "," becomes the separator
        {',', "12", '.', ',', false},
        {'.', "1.2", '.', '\0', false},  // a second separator is refused
        {',', "1,2", '.', '\0', false},
        {'.', "", '-', '-', false},
        {'.', "", '+', '+', false},
        {'.', "", '\b', '\b', false},
        // One exponent letter: "1e308" typed is not 1308.
        {'.', "1", 'e', 'e', false},
        {'.', "1", 'E', 'E', true},
        {'.', "1e3", 'e', '\0', false},
        {'.', "1E3", 'e', '\0', false},
        {'.', "", 'x', '\0', false},
        {'.', "", ' ', '\0', false},
        {'.', "", '-', '\0', true},
        {'.', "", '+', '+', true},
        {'.', "3", '7', '7', true},
    };
    SeparatorGuard guard;
    for (const auto& c : cases) {
        // The separator is set for each case, because the filter maps both "." and "," to
        // whichever separator is current.
        DecimalSeparator = c.separator;
        // The filter returns the character to accept, possibly replaced by another, or '\0' to
        // refuse it. The unsigned filter refuses '-' but still accepts '+'.
        const char got = c.unsignedEdit ? UnsignedFloatKeyFilter(c.text, c.key)
                                        : FloatKeyFilter(c.text, c.key);
        EXPECT_EQ(got, c.expected) << "'" << c.text << "' + '" << c.key << "'";
    }
}

TEST(LanguageText, PlainTextsAndFallbacks)
{
    // In these texts '#' becomes CRLF, '&' accelerators are removed, and section and key names are
    // matched ignoring case. A missing key gives an error text that names the file; a missing
    // section gives the default text.
    TestLanguage lang("[General]\nTwoLines=first#second\nAccel=&Open fi&le\nPercent=%d mm\n");
    EXPECT_EQ(LangText("General", "TwoLines"), "first\r\nsecond");
    EXPECT_EQ(LangText("general", "accel"), "Open file");
    EXPECT_EQ(LangText("General", "Missing"), "ERROR in " + AppDir + "UK.plf");
    EXPECT_EQ(LangText("NoSection", "TwoLines"), ProgramLanguageDefaultText());
    EXPECT_EQ(HelpFileName(), "ZubUK.hlp");

    // No output-language file open, then open with a missing key; texts stay markup.
    CloseOutputLanguageFile();
    // Output-language texts are returned as stored: '#' stays, and a missing key names the file
    // without AppDir.
    EXPECT_EQ(OutLangText("General", "TwoLines"), "OLF not defined");
    SetOutputLanguage("UK");
    ASSERT_TRUE(OpenOutputLanguageFile());
    EXPECT_EQ(OutLangText("General", "TwoLines"), "first#second");
    EXPECT_EQ(OutLangText("General", "Missing"), "ERROR in UK.plf");
    CloseOutputLanguageFile();
}

TEST(LanguageText, FormatsOnlyMatchingPlaceholders)
{
    TestLanguage lang(
        "[Fmt]\nInt=Size %d mm\nReal=t = %0.1f mm\nText=%s not found\nWide=[%5.1f|%-4s]\n"
        "Two=%s: %d\nIndexed=%1:s %0:s\nTrailing=100 %\nUnknown=%q\nPercent=%d %%\n");
    const std::string fallback = ProgramLanguageDefaultText();
    struct Case { const char* key; std::vector<TFormatArg> args; std::string expected; };
    // A placeholder whose argument has the wrong type, an argument that is missing, an unknown
    // conversion or a trailing lone '%' all give the fallback text. An integer is accepted for %f,
    // extra arguments are ignored, "%1:s" picks an argument by its index, and "%%" writes a single
    // '%'.
    const std::vector<Case> cases = {
        {"Int", {20LL}, "Size 20 mm"},
        {"Int", {20.0}, fallback},                  // a real for %d
        {"Int", {}, fallback},                      // too few arguments
        {"Real", {12.26}, "t = 12.3 mm"},
        {"Real", {12LL}, "t = 12.0 mm"},
        {"Real", {std::string("x")}, fallback},
        {"Text", {std::string("M20")}, "M20 not found"},
        {"Text", {20LL}, fallback},
        {"Wide", {2.5, std::string("ab")}, "[  2.5|ab  ]"},
        {"Two", {std::string("S"), 3LL, 4LL}, "S: 3"},  // extra arguments are ignored
        {"Indexed", {std::string("a"), std::string("b")}, "b a"},
        {"Trailing", {}, fallback},
        {"Unknown", {1LL}, fallback},
        {"Percent", {5LL}, "5 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LangFormat("Fmt", c.key, c.args), c.expected) << c.key;
}

// A German screen shows the numbers of its messages with the decimal comma its user
// types ("die L\xF6cher reichen von -1,0 bis 201,0 mm"), thousands grouped by a point;
// an English one keeps the point. Integers and texts stay as they are.
TEST(LanguageText, NumbersWithTheScreensDecimalSeparator)
{
    TestLanguage lang("[Fmt]\nReal=von %0.1f bis %0.1f mm (%d, %s)\nRange=%0.0n bis %0.2n\nExp=%e\n");
    SeparatorGuard guard;
    const struct {
        char separator;
        const char* real;
        const char* range;
        const char* exp;
    } cases[] = {
        {'.', "von -1.0 bis 201.0 mm (3, 2.5)", "1,000 bis 12,345.68", "1.50000000000000E+003"},
        {',', "von -1,0 bis 201,0 mm (3, 2.5)", "1.000 bis 12.345,68", "1,50000000000000E+003"},
    };
    for (const auto& c : cases) {
        DecimalSeparator = c.separator;
        // Only real conversions take the current separator. The %s text "2.5" and the %d integer
        // are written unchanged.
        EXPECT_EQ(LangFormat("Fmt", "Real", {-1.0, 201.0, 3LL, std::string("2.5")}), c.real);
        EXPECT_EQ(LangFormat("Fmt", "Range", {1000.0, 12345.678}), c.range);
        // %e writes a 15-digit mantissa and a three-digit signed exponent.
        EXPECT_EQ(LangFormat("Fmt", "Exp", {1500.0}), c.exp);
    }
}

TEST(MessageDialog, ButtonsCaptionsAndSink)
{
    TestLanguage lang("[Button]\nYes=&Ja\nCancel=Abbre&chen\n");
    const std::string file = ProgramLanguageFilePath();
    // A caption comes from the file's [Button] section; a key that is absent, or a file that
    // cannot be found, gives the English default. A value that is no known button gives an empty
    // caption.
    EXPECT_EQ(ButtonCaption(mbYes, file), "&Ja");
    EXPECT_EQ(ButtonCaption(mbNo, file), "&No");
    EXPECT_EQ(ButtonCaption(mbNoToAll, file), "No &to all");
    EXPECT_EQ(ButtonCaption(mbYesToAll, "/nonexistent/xx.plf"), "Ye&s to all");
    EXPECT_EQ(ButtonCaption(11, file), "");

    struct Case { TMsgDlgButtons buttons; int defaultResult, cancelResult; size_t count; };
    // Default and cancel results follow from the buttons given. Without Cancel, {Yes, No} cancels
    // with No, and Abort/Retry/Ignore defaults to Retry and cancels with mrOk.
    const Case cases[] = {
        {Buttons({mbYes, mbNo, mbCancel}), mrYes, mrCancel, 3},
        {Buttons({mbOK}), mrOk, mrOk, 1},
        {Buttons({mbYes, mbNo}), mrYes, mrNo, 2},
        {Buttons({mbAbort, mbRetry, mbIgnore}), mrRetry, mrOk, 3},
    };
    for (const auto& c : cases) {
        const TMessageDialog d = CreateLangMessageDialog(file, "Caption", "Text",
                                                         TMsgDlgType::mtWarning, c.buttons);
        EXPECT_EQ(d.defaultResult, c.defaultResult);
        EXPECT_EQ(d.cancelResult, c.cancelResult);
        EXPECT_EQ(d.buttons.size(), c.count);
    }

    MessageRecorder messages;
    // The recorder returns this answer in place of a user's choice, and the dialog is stored for
    // inspection.
    messages.answer = mrNo;
    const int result = LangMessageDlg("Save?", "Save the joint?", TMsgDlgType::mtConfirmation,
                                      Buttons({mbCancel, mbNo, mbYes}), 12, file);
    EXPECT_EQ(result, mrNo);
    ASSERT_EQ(messages.shown.size(), 1u);
    const TMessageDialog& d = messages.shown[0];
    EXPECT_EQ(d.caption, "Save?");
    EXPECT_EQ(d.helpContext, 12);
    // The buttons were given as Cancel, No, Yes; the captions and modal results show they are
    // reordered regardless.
    ASSERT_EQ(d.buttons.size(), 3u);  // in the fixed order Yes, No, Cancel
    EXPECT_EQ(d.buttons[0].caption, "&Ja");
    EXPECT_EQ(d.buttons[2].caption, "Abbre&chen");
    EXPECT_EQ(d.buttons[2].modalResult, mrCancel);

    // A custom dialog shows the application's title.
    LangMessageDlgPos("ignored", "x", TMsgDlgType::mtCustom, Buttons({mbOK}), 0, 10, 20, "h.hlp", file);
    EXPECT_EQ(messages.shown.back().caption, ApplicationTitle);
    EXPECT_EQ(messages.shown.back().left, 10);
    EXPECT_EQ(messages.shown.back().top, 20);
}
