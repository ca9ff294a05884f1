// The rules of the data-entry controls without a widget: number texts, the key filter
// and reading of typed numbers, the common-value sequence, colours, label places and
// the texts made from a language value.
#include "ui/qonlanguage.h"
#include "ui/qonrules.h"

#include "common/ini.h"
#include "model/mylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each case gives a value, a format, precision and digits, and the text QonFloatToStr must return.
// In fixed and number forms digits counts the decimals; in general and exponent forms it is the
// exponent's least width, so 1e20 with digits 3 reads "1E020".
TEST(QonNumbers, TextOfANumberByFormat)
{
    struct Case {
        double value;
        TFloatFormat format;
        int precision, digits;
        const char* text;
    };
    // Traced: 123456789 has nine whole digits, more than precision 8, so it is rounded to
    // 1.2345679 and takes the exponent 8; -0.001 fixed to two decimals rounds to zero and is
    // written without its sign.
    const Case cases[] = {
        {0.0, TFloatFormat::ffGeneral, 8, 1, "0"},
        {12.5, TFloatFormat::ffGeneral, 8, 1, "12.5"},
        {-12.5, TFloatFormat::ffGeneral, 8, 1, "-12.5"},
        {0.1, TFloatFormat::ffGeneral, 8, 1, "0.1"},
        {1.0 / 3.0, TFloatFormat::ffGeneral, 8, 1, "0.33333333"},
        {12345678.0, TFloatFormat::ffGeneral, 8, 1, "12345678"},
        {123456789.0, TFloatFormat::ffGeneral, 8, 1, "1.2345679E8"},  // more whole digits than precision
        {0.0001, TFloatFormat::ffGeneral, 8, 1, "0.0001"},
        {0.00001, TFloatFormat::ffGeneral, 8, 1, "1E-5"},                // below 0.0001: scientific
        {1e20, TFloatFormat::ffGeneral, 15, 0, "1E20"},
        {1e20, TFloatFormat::ffGeneral, 15, 3, "1E020"},                 // digits: exponent width
        {1234.5, TFloatFormat::ffExponent, 4, 2, "1.234E+03"},
        {-0.0012, TFloatFormat::ffExponent, 3, 1, "-1.20E-3"},
        {3.14159, TFloatFormat::ffFixed, 8, 2, "3.14"},
        {3.0, TFloatFormat::ffFixed, 8, 0, "3"},
        {1.23456789, TFloatFormat::ffFixed, 4, 6, "1.235000"},           // no digits beyond precision
        {-0.001, TFloatFormat::ffFixed, 8, 2, "0.00"},                   // no "-0.00"
        {1e20, TFloatFormat::ffFixed, 8, 2, "1E20"},                     // too wide: general form
        {1234567.891, TFloatFormat::ffNumber, 15, 2, "1,234,567.89"},
        {-999.6, TFloatFormat::ffNumber, 15, 0, "-1,000"},
    };
    // The cases carry no name, so the streamed value, precision and digits tell which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(QonFloatToStr(c.value, c.format, c.precision, c.digits), c.text)
            << c.value << " precision " << c.precision << " digits " << c.digits;
}

// DecimalSeparator is a program-wide value read by QonFloatToStr, so a test that changes it must
// put it back before the next test runs.
TEST(QonNumbers, TextUsesTheProgramsDecimalSeparator)
{
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    EXPECT_EQ(QonFloatToStr(12.5, TFloatFormat::ffGeneral, 8, 1), "12,5");
    // With a comma for decimals the thousands separator becomes a point: 1234.5 in number form
    // reads "1.234,5".
    EXPECT_EQ(QonFloatToStr(1234.5, TFloatFormat::ffNumber, 8, 1), "1.234,5");
    DecimalSeparator = saved;
}

TEST(QonNumbers, TypedTextReadsWithCommaOrPoint)
{
    // Typed text takes a comma or a point as the decimal sign and is read with its outer spaces
    // trimmed.
    EXPECT_EQ(QonTextToNumber("12,5"), 12.5);
    EXPECT_EQ(QonTextToNumber(" 12.5 "), 12.5);
    EXPECT_EQ(QonTextToNumber("-1e3"), -1000.0);
    EXPECT_EQ(QonTextToNumber("+2"), 2.0);
    // Empty text, a lone sign or exponent letter, two separators, trailing letters and an exponent
    // without digits all give no value, not zero.
    for (const char* bad : {"", "-", "e", "1,2.3", "12a", "1e"})
        EXPECT_FALSE(QonTextToNumber(bad).has_value()) << bad;
}

TEST(QonNumbers, KeyFilter)
{
    // The filter returns the character to insert, or '\0' to drop the key; here a comma or a point
    // typed comes back as '.', and a second separator in the text is dropped.
    EXPECT_EQ(QonKeyFilter("12", ','), '.');
    EXPECT_EQ(QonKeyFilter("12", '.'), '.');
    EXPECT_EQ(QonKeyFilter("1.2", ','), '\0');  // one separator only
    // Digits, both signs, both exponent letters and backspace pass unchanged, so editing keys
    // still work.
    for (char pass : {'0', '9', '+', '-', 'E', 'e', '\b'})
        EXPECT_EQ(QonKeyFilter("1", pass), pass) << pass;
    // Letters, a space and operators are refused with '\0'.
    for (char refuse : {'a', 'x', ' ', '/', '*'})
        EXPECT_EQ(QonKeyFilter("1", refuse), '\0') << refuse;
}

TEST(QonCommon, AddSetsOfEditsStopOnceTheValuesDiffer)
{
    // 5, 5, 7, 5: equal, equal, differing, and blank stays blank.
    TQonCommonState s;
    // The second argument is true for the 7 and the last 5, which differ from the value shown; the
    // third is true here and false in the list test below.
    EXPECT_EQ(QonAddSet(s, false, true), TQonAddAction::Show);
    EXPECT_EQ(QonAddSet(s, false, true), TQonAddAction::Show);
    // The first differing value blanks the control and clears common; from then on every add is
    // ignored, so the blank stays.
    EXPECT_EQ(QonAddSet(s, true, true), TQonAddAction::Blank);
    EXPECT_FALSE(s.common);
    EXPECT_EQ(QonAddSet(s, true, true), TQonAddAction::Ignore);
    // The first add of a sequence shows any value.
    s.PlainSet();
    // PlainSet starts a new sequence: its first add shows the value even when it differs, and
    // common and add are both set again.
    EXPECT_EQ(QonAddSet(s, true, true), TQonAddAction::Show);
    EXPECT_TRUE(s.common && s.add);
}

TEST(QonCommon, AddSetsOfListsCompareWithTheirBlankIndex)
{
    TQonCommonState s;
    QonAddSet(s, false, false);
    // Unlike an edit, a list answers Blank for each differing add and never falls to Ignore.
    EXPECT_EQ(QonAddSet(s, true, false), TQonAddAction::Blank);
    EXPECT_EQ(QonAddSet(s, true, false), TQonAddAction::Blank);  // no stop
}

TEST(QonColors, StatesGiveTheirColours)
{
    // Each combination of flags maps to a background and font pair; the cases pin every
    // combination the controls use.
    EXPECT_EQ(QonEditColors(true, true), (TQonColors{QonWindow, QonWindowText}));
    EXPECT_EQ(QonEditColors(true, false), (TQonColors{QonButtonFace, QonWindowText}));
    EXPECT_EQ(QonEditColors(false, true).background, QonSkyBlue);
    EXPECT_EQ(QonEditColors(false, false).background, QonSkyBlueDisabled);
    EXPECT_EQ(QonLabeledEditColors(true, true, true), (TQonColors{QonRed, QonWhite}));
    EXPECT_EQ(QonLabeledEditColors(false, false, true), (TQonColors{QonLightRed, QonMaroon}));
    EXPECT_EQ(QonLabeledEditColors(false, true, false).background, QonSkyBlue);
    EXPECT_EQ(QonChoiceFontColor(false, true), QonOlive);
    EXPECT_EQ(QonChoiceFontColor(false, false), QonInactiveCaption);
    EXPECT_EQ(QonListColors(true, true, true, true), (TQonColors{QonMoneyGreen, QonRed}));
    EXPECT_EQ(QonListColors(true, true, true, false), (TQonColors{QonMoneyGreen, QonBlue}));
    EXPECT_EQ(QonListColors(false, true, true, false), (TQonColors{QonSkyBlue, QonBlue}));
    EXPECT_EQ(QonListColors(true, false, true, true), (TQonColors{QonButtonFace, QonWindowText}));
}

TEST(QonColors, DollarBgrValuesBecomeRedGreenBlue)
{
    // The constants hold blue-green-red values, so QonOlive comes out as red and green 0x80 and
    // blue 0x40.
    const QPalette palette;
    EXPECT_EQ(QonQColor(QonSkyBlue, palette, QPalette::Active), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(QonQColor(QonRed, palette, QPalette::Active), QColor(255, 0, 0));
    EXPECT_EQ(QonQColor(QonBlue, palette, QPalette::Active), QColor(0, 0, 255));
    EXPECT_EQ(QonQColor(QonMaroon, palette, QPalette::Active), QColor(128, 0, 0));
    EXPECT_EQ(QonQColor(QonOlive, palette, QPalette::Active), QColor(0x80, 0x80, 0x40));
    // System colours are looked up in the palette for the group asked: QonWindow gives Base,
    // QonButtonFace gives Button.
    EXPECT_EQ(QonQColor(QonWindow, palette, QPalette::Active), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(QonQColor(QonButtonFace, palette, QPalette::Disabled),
              palette.color(QPalette::Disabled, QPalette::Button));
}

// Traced with spacing 5: above gives y 50-13-5 = 32; below gives 50+21+5 = 76; left gives x
// 100-100-5 = -5; right gives x 225. Both sides centre the label on the edit, y 50+(21-13)/2 = 54.
TEST(QonLabels, PlaceByPosition)
{
    const QRect edit(100, 50, 120, 21);  // L, T, W, H
    const QSize label(100, 13);          // w, h
    const int s = 5;
    EXPECT_EQ(QonLabelPlace(TLabelPosition::lpAbove, edit, label, s), QPoint(100, 50 - 13 - 5));
    EXPECT_EQ(QonLabelPlace(TLabelPosition::lpBelow, edit, label, s), QPoint(100, 50 + 21 + 5));
    EXPECT_EQ(QonLabelPlace(TLabelPosition::lpLeft, edit, label, s), QPoint(100 - 100 - 5, 50 + (21 - 13) / 2));
    EXPECT_EQ(QonLabelPlace(TLabelPosition::lpRight, edit, label, s), QPoint(100 + 120 + 5, 50 + 4));
}

TEST(QonLanguageValue, PartsAndDisplayTexts)
{
    // Parts are counted from 1 and split at '|'; the last part asked takes the rest, bars
    // included, and a part past the end gives the last one there is.
    EXPECT_EQ(QonValuePart("A|B|C", 1), "A");
    EXPECT_EQ(QonValuePart("A|B|C", 2), "B");
    EXPECT_EQ(QonValuePart("A|B|C", 3), "C");
    EXPECT_EQ(QonValuePart("A|B|C|D", 3), "C|D");
    EXPECT_EQ(QonValuePart("A|B", 3), "B");  // missing: the rest of the value
    EXPECT_EQ(QonValuePart("A", 2), "A");
    EXPECT_EQ(QonAfterFirstBar("A|B|C"), "B|C");
    EXPECT_EQ(QonAfterFirstBar("A"), "A");
    // A caption drops '&' and '#', while a hint turns '#' into a line break.
    EXPECT_EQ(QonCaptionText("&Length#of"), "Lengthof");
    EXPECT_EQ(QonHintText("&Length#of"), "Length\nof");
    EXPECT_EQ(QonUnitCaption("Length", "mm", false), "Length [mm]:");
    // With the third argument true and no unit, the name comes back with neither brackets nor
    // colon.
    EXPECT_EQ(QonUnitCaption("Length", "", true), "Length");
}

// A language file of the test's own.
struct LanguageFile {
    fs::path dir;
    std::string path;
    // mkdtemp fills in the XXXXXX of the pattern in place, which is why the string's own buffer is
    // passed, giving each test a fresh folder.
    explicit LanguageFile(const std::string& text)
    {
        std::string pattern = (fs::temp_directory_path() / "zub-qon-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            dir = pattern;
        path = (dir / "UK.PLF").string();
        // Binary mode writes the "\n" line ends as they are.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The error_code overload makes a failed removal throw nothing from the destructor.
    ~LanguageFile()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The Length value holds three parts split by '|': caption, short hint and long hint, whose '#'
// marks a line break. The range texts fill each %0.0n with a bound.
const char* const LengthFile =
    "[Beam]\nLength=&Length|Beam length|Length of#the beam\n"
    "[Qon_Components]\nMinMaxErrorMessage=Invalid data input.|hint\n"
    "ValidRangeFloat=Valid range between %0.0n and %0.0n|hint\n";

TEST(QonLanguageBinding, ThreePartCaptionWithUnitAndColon)
{
    LanguageFile file(LengthFile);
    TLanguageQon language;
    int changes = 0;
    language.OnChange = [&] { ++changes; };
    language.SetLanguageFileName(file.path);
    language.SetSection("Beam");
    language.SetKey("Length");
    EXPECT_FALSE(language.Caption(TQonCaptionKind::LabeledEdit).has_value());  // not in use yet
    language.SetUseLanguage(true);
    // Four setters were called after OnChange was set, and four changes were counted.
    EXPECT_EQ(changes, 4);

    // The default type takes part 1 with its '&' dropped, the unit in brackets and a colon, and
    // part 2 as hint.
    auto caption = language.Caption(TQonCaptionKind::LabeledEdit, "mm");
    EXPECT_EQ(caption->caption, "Length [mm]:");
    EXPECT_EQ(caption->hint, "Beam length");
    language.SetCaptionType(TCaptionType::UseShortHint);
    EXPECT_EQ(language.Caption(TQonCaptionKind::LabeledEdit, "mm")->caption, "Beam length [mm]:");
    language.SetCaptionType(TCaptionType::UseLongHint);
    language.SetWithoutColon(true);
    // Without colon, the labeled edit drops the '#' of the long hint while the plain label keeps
    // it as written.
    EXPECT_EQ(language.Caption(TQonCaptionKind::LabeledEdit)->caption, "Length ofthe beam");
    EXPECT_EQ(language.Caption(TQonCaptionKind::Label)->caption, "Length of#the beam");

    // The check box takes part 1 whatever the type, and the rest as hint.
    caption = language.Caption(TQonCaptionKind::CheckBox);
    EXPECT_EQ(caption->caption, "&Length");
    // The hint is everything after the first bar, with '#' turned into a line break.
    EXPECT_EQ(caption->hint, "Beam length|Length of\nthe beam");
    EXPECT_EQ(language.Caption(TQonCaptionKind::RadioGroup)->caption, "&Length");
}

TEST(QonLanguageBinding, ProblemsWithTheFileShowAsTheCaption)
{
    LanguageFile file(LengthFile);
    TLanguageQon language;
    language.SetUseLanguage(true);
    language.SetSection("Beam");
    language.SetKey("Length");
    language.SetLanguageFileName((file.dir / "missing.plf").string());
    // Each problem's text takes the caption's place; here the section and key are set and only the
    // file is missing.
    EXPECT_EQ(language.Caption(TQonCaptionKind::Label)->caption, "LanguageFileName not found");
    language.SetLanguageFileName(file.path);
    language.SetKey("");
    EXPECT_EQ(language.Caption(TQonCaptionKind::Label)->caption,
              "Section or Key or LanguageFileName not specified");
    language.SetKey("Width");
    EXPECT_EQ(language.Caption(TQonCaptionKind::Label)->caption, "Section or key not found:");
    // The name's case and a Windows folder separator do not matter.
    language.SetKey("Length");
    language.SetLanguageFileName(file.dir.string() + "\\uk.plf");
    EXPECT_EQ(language.Caption(TQonCaptionKind::RadioGroup)->caption, "&Length");
}

TEST(QonLanguageBinding, RangeMessageAndHint)
{
    LanguageFile file(LengthFile);
    TLanguageQon language;
    EXPECT_FALSE(language.RangeMessage(0, 10, "mm").has_value());
    language.SetUseLanguage(true);
    EXPECT_EQ(language.RangeMessage(0, 10, "mm"), "Section or Key or LanguageFileName not specified");
    language.SetLanguageFileName(file.path);
    language.SetSection("Beam");
    language.SetKey("Length");
    // %0.0n writes no decimals and groups thousands, so 12000 reads "12,000"; part 1 of the
    // caption is quoted in front and the unit follows the upper bound.
    EXPECT_EQ(language.RangeMessage(0, 12000, "mm"),
              "'Length': Invalid data input.\nValid range between 0 and 12,000 mm.");
    language.SetKey("Width");  // no caption: no quotes
    EXPECT_EQ(language.RangeMessage(-5, 5, ""), "Invalid data input.\nValid range between -5 and 5.");

    const auto hint = language.MinMaxHint(1.5, 2500);
    // 1.5 shows as 2 because %0.0n rounds to no decimals.
    EXPECT_EQ(hint->statusText, "Valid range between 2 and 2,500");
    EXPECT_EQ(language.MinMaxHintKey(), "ValidRangeFloat");
    language.SetMinMaxHintSection("");
    // With no hint section the problem text goes to the label, prefixed "MinMax: ".
    EXPECT_EQ(language.MinMaxHint(0, 1)->labelText, "MinMax: Section or Key or LanguageFileName not specified");
}

TEST(QonLanguageBinding, ARangeTextThatIsNoFormatFallsBack)
{
    LanguageFile file("[Qon_Components]\nValidRangeFloat=Between %s and %d\nMinMaxError=From %0.0n to %0.0n!\n");
    TLanguageQon language;
    language.SetUseLanguage(true);
    language.SetLanguageFileName(file.path);
    language.SetSection("Beam");
    language.SetKey("Length");
    // %s and %d are no %0.0n format, so the built-in English range text is used. The file has no
    // MinMaxErrorMessage key, so "Invalid data input." comes from there as well.
    EXPECT_EQ(language.RangeMessage(0, 10, ""), "Invalid data input.\nValid range between 0 and 10.");
    zub::IniFile source;
    source.load(file.path);
    // QonMinMaxErrorText reads the MinMaxError key straight from the loaded file and fills its two
    // %0.0n with 0 and 10.
    EXPECT_EQ(QonMinMaxErrorText(source, 0, 10), "From 0 to 10!");
}

}  // namespace
