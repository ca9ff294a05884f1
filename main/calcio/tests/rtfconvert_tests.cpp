// Report markup to RTF: the converters' exact output for each tag, the file
// conversion with its level filter, and the real libraries' notes of the example
// joints as the engineer sees them, loaded into a document.
#include "calcnotes.h"
#include "model/mylib.h"
#include "calcio/rtfconvert.h"
#include "richtext/rtfreader.h"
#include "richtext/tests/guiapp.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

// The font size before this program's first conversion.
const int initialFontSize = CurrentFontSize;

// The converter state as a results window leaves it: numbering from 1, plain 10 pt.
void resetState(bool numbering = true, int first = 1)
{
    HeadingNumbering = numbering;
    FirstHeadingNumber = first;
    ResetHeadingCounters(1, 0);
    HeadingCounters(1) = first - 1;
    LastHeadingLevel = 0;
    TabDefinitions.clear();
    CurrentFontSize = 10;
    SavedFontSize = 10;
}

std::string readFile(const std::string& folder, const std::string& name)
{
    std::string bytes;
    zub::readFileBytes(zub::joinPath(folder, name), bytes);
    return bytes;
}

// Messages shown while a test runs, answered with OK.
struct MessageLog {
    std::vector<std::string> messages;
    TMessageSink previous;
    MessageLog()
    {
        previous = SetMessageSink([this](const TMessageDialog& d) {
            messages.push_back(d.message);
            return mrOk;
        });
    }
    ~MessageLog() { SetMessageSink(previous); }
};

}  // namespace

// The mended start value: before any heading the font size is the base size, so a
// subscript met first is 7 pt on 10 pt, never 0 on 0.
TEST(RtfConvert, FontSizeBeforeAnyHeadingIsTheBaseSize)
{
    EXPECT_EQ(initialFontSize, 10);
}

// Every tag of both dialects, one line each, with the converter state given.
TEST(RtfConvert, LinesOfBothDialects)
{
    struct Case {
        const char* markup;
        bool ampersand;
        std::string rtf;
    };
    const std::string ge = std::string(1, '\xB3');
    const std::string le = std::string(1, '\xA3');
    const std::string times = std::string(1, '\xB4');
    const Case cases[] = {
        // Ampersand dialect: short tags.
        {"1a#tb#Tc", true, "1a\\tab b\\tab c \\par "},
        {"1M#DRd#d = 5", true, "1M\\fs14\\dn8 Rd\\fs20\\dn0  = 5 \\par "},
        {"1W#U2#u", true, "1W\\fs14\\up8 2\\fs20\\up0  \\par "},
        {"1#Sa#sb", true, "1\\f3 a\\f0 \\f3 b\\f0  \\par "},
        {"1#GE #ge #LE #le", true, ("1\\f3 " + ge + "\\f0  \\f3 " + ge + "\\f0  \\f3 " + le + "\\f0  \\f3 " + le + "\\f0  \\par ")},
        {"1#GE&x", true, "1x \\par "},
        {"1#Qx", true, "1x \\par "},
        {"1a*b", true, ("1a\\f3 " + times + "\\f0 b \\par ")},
        {"1#C1&#Sa#C0&#Sb", true, "1\\f2 \\f3 a\\f2 \\f0 \\f3 b\\f0  \\par "},
        // Ampersand dialect: long tags.
        {"1#b1&B#b0&#i1&I#i0&#ul1&U#ul0&", true, "1\\b B\\b0 \\i I\\i0 \\ul U\\ul0  \\par "},
        {"1#c&#l&#r&", true, "1\\qc \\ql \\qr  \\par "},
        {"1#black&#red&#blue&#green&", true, "1\\cf0 \\cf1 \\cf2 \\cf3  \\par "},
        {"1#FS12&x", true, "1\\fs24 x \\par "},
        {"1#FSx&y", true, "1y \\par "},
        {"1#DefaultTabs10&", true, "1\\deftab566  \\par "},
        {"1#DefaultTabs&", true, "1\\deftab283  \\par "},
        {"1#SetTabs,TL=10,TR=35,TC=50,TD=60&", true, "1\\pard\\tx566\\tqr\\tx1984\\tqc\\tx2834\\tqdec\\tx3401  \\par "},
        {"1#SetTabs,FI=-72,LI=72,RI=5,SB=2,SA=1,XX=3,TL=&", true, "1\\pard\\fi-4081\\li4081\\ri283\\sb113\\sa56\\tx0  \\par "},
        {"1#unknown&x", true, "1x \\par "},
        {"1#tA&B", true, "1B \\par "},
        {"1text   ", true, "1text \\par "},
        // Blank dialect.
        {"1#b1 B #b0 #i1 I #i0 #ul1 U #ul0 ", false, "1\\b B \\b0 \\i I \\i0 \\ul U \\ul0 \\par "},
        {"1#c #l #r #t x", false, "1\\qc \\ql \\qr \\tab x \\par "},
        {"1#black #red #blue #green x", false, "1\\cf0 \\cf1 \\cf2 x \\par "},
        {"1#fs12 x", false, "1\\fs24 x \\par "},
        {"1cm#up 2 #endup x#down i #enddown", false, "1cm\\super 2 \\nosupersub x\\sub i \\nosupersub \\par "},
        {"1#SymSmallA #SymCapD ", false, "1\\f3 a\\f2 \\f3 D\\f2 \\par "},
        {"1#SetTabs,FI=-72,LI=72,TL=72    Project: #t X", false, "1\\pard\\fi-4081\\li4081\\tx4081    Project: \\tab X \\par "},
        {"1#0 #black #b0", false, "1\\cf0 \\b0 \\par "},
        {"1a*b", false, "1a*b \\par "},
    };
    for (const Case& c : cases) {
        resetState();
        EXPECT_EQ(c.ampersand ? AmpMarkupToRtf(c.markup) : BlankMarkupToRtf(c.markup), c.rtf) << c.markup;
    }
}

// Heading numbers: the examples that come with the markup's description.
TEST(RtfConvert, Headings)
{
    resetState(true, 1);
    EXPECT_EQ(AmpMarkupToRtf("1#h1&Bolts"),
              "1\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b 1.\\tab Bolts \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(BlankMarkupToRtf("2#h2 Bolts"), "2\\pard\\plain\\f0\\fs24\\b 1.1   Bolts \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(AmpMarkupToRtf("3#h3&Nuts"), "3\\pard\\plain\\sb113\\f0\\fs22\\b 1.1.1\\tab Nuts \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(AmpMarkupToRtf("4#h4&A"), "4\\pard\\plain\\f0\\fs20\\b 1.1.1.1\\tab A \\par \\pard\\plain\\fs20 ");
    // Back to level 2: the deeper counters start again.
    EXPECT_EQ(AmpMarkupToRtf("2#h2&B"), "2\\pard\\plain\\sb283\\sa113\\f0\\fs24\\b 1.2\\tab B \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(BlankMarkupToRtf("3#h3 C"), "3\\pard\\plain\\f0\\fs22\\b 1.2.1   C \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(BlankMarkupToRtf("1#h1 D"), "1\\pard\\plain\\f0\\fs28\\b 2.   D \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(AmpMarkupToRtf("1#h0&T"), "1\\pard\\plain\\f0\\fs28\\b T \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(BlankMarkupToRtf("1#h0 T"), "1\\pard\\plain\\f0\\fs28\\b T \\par \\pard\\plain\\fs20 ");

    resetState(false);
    EXPECT_EQ(AmpMarkupToRtf("1#h1&Bolts"), "1\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b Bolts \\par \\pard\\plain\\fs20 ");
    EXPECT_EQ(BlankMarkupToRtf("1#h2 Bolts"), "1\\pard\\plain\\f0\\fs24\\b Bolts \\par \\pard\\plain\\fs20 ");

    resetState(true, 5);
    EXPECT_EQ(HeadingNumberWithTab(1), "5.#t");
    EXPECT_EQ(HeadingNumberWithBlanks(2), "5.1   ");

    // A level the writer skipped adds no "0": a level-4 heading under a level-2 one is
    // numbered one place below it, and so are its level-4 and level-3 neighbours.
    resetState(true, 1);
    EXPECT_EQ(HeadingNumberWithBlanks(1), "1.   ");
    EXPECT_EQ(HeadingNumberWithBlanks(2), "1.1   ");
    EXPECT_EQ(HeadingNumberWithBlanks(2), "1.2   ");
    EXPECT_EQ(HeadingNumberWithBlanks(4), "1.2.1   ");
    EXPECT_EQ(HeadingNumberWithBlanks(4), "1.2.2   ");
    EXPECT_EQ(HeadingNumberWithBlanks(3), "1.2.3   ");
    EXPECT_EQ(HeadingNumberWithBlanks(4), "1.2.3.1   ");
    EXPECT_EQ(HeadingNumberWithBlanks(1), "2.   ");

    // The paragraph after a heading takes the document's tab stops.
    resetState();
    TabDefinitions = "\\tx567";
    EXPECT_EQ(AmpMarkupToRtf("1#h0&T"), "1\\pard\\plain\\f0\\fs28\\b T \\par \\pard\\plain\\fs20\\tx567 ");
}

// The font size: FS leaves the size that subscripts scale from; headings set it.
TEST(RtfConvert, SubscriptsScaleFromTheLastSizeWritten)
{
    resetState();
    AmpMarkupToRtf("1#h1&Big");  // 14 pt, then plain 10 pt
    EXPECT_EQ(CurrentFontSize, 10);
    AmpMarkupToRtf("1#h0&Title#FS20&");  // the heading's 14 pt stays: FS does not count
    EXPECT_EQ(CurrentFontSize, 10);       // ... and the line ends in plain 10 pt again
    EXPECT_EQ(AmpMarkupToRtf("1#h2&x#FS20&#Dy#d"),
              "1\\pard\\plain\\sb283\\sa113\\f0\\fs24\\b 1.1\\tab x\\fs40 \\fs16\\dn10 y\\fs24\\dn0  \\par \\pard\\plain\\fs20 ");
}

// Word builders and tab definitions.
TEST(RtfConvert, Words)
{
    EXPECT_EQ(RtfFontSize(10.5), "\\fs20");  // halves to even
    EXPECT_EQ(RtfFontSize(11.5), "\\fs24");
    EXPECT_EQ(CurrentFontSize, 12);
    EXPECT_EQ(RtfSpaceBefore(8), "\\sb453");
    EXPECT_EQ(RtfSpaceAfter(2), "\\sa113");
    EXPECT_EQ(RtfDown(4), "\\dn8");
    EXPECT_EQ(RtfUp(5.6), "\\up12");
    EXPECT_EQ(SetAllTabsToRtf("SETALLTABS10").substr(0, 23), "\\pard\\tx566\\tx1133\\tx17");
    EXPECT_EQ(SetAllTabsToRtf("SetAllTabs").substr(0, 22), "\\pard\\tx283\\tx566\\tx85");
    EXPECT_EQ(CollectTabDefs("1#dt2.54 a #dt5 b"), "\\tx1440\\tx2834");
    EXPECT_EQ(CollectTabDefs("1#dtx b #DT2"), "\\tx0");
    EXPECT_EQ(RtfItalic("x"), "\\i x\\i0 ");
    EXPECT_EQ(MarkupSubscript("Rd"), "#DRd#d");
    EXPECT_EQ(RtfSymbolFont("e"), "\\f3 e\\f0 ");
    EXPECT_EQ(MarkupGreaterEqual(), "#S\xB3");
    // Nonsense numbers stay numbers.
    EXPECT_EQ(SetTabsToRtf("SETTABS,TL=1e300,LI=nan"), "\\pard\\tx5669291\\li0 ");
}

// A user's text in markup shows as typed in both dialects and hides nothing after it.
TEST(RtfConvert, EscapedTextShowsAsTyped)
{
    const std::string name = "Hall {A}* #b1& \\par #h1 x\ny";
    for (bool ampersand : {true, false}) {
        resetState();
        const std::string line = "1Project: " + MarkupEscape(name) + " end";
        const std::string rtf = RtfDocumentHead(!ampersand) + RtfPlainTextStart() + "\n" +
                                (ampersand ? AmpMarkupToRtf(line) : BlankMarkupToRtf(line)).substr(1) + "\n}\n";
        QTextDocument d;
        zub::LoadRtfIntoDocument(d, QByteArray::fromStdString(rtf));
        EXPECT_EQ(d.toPlainText(), "Project: Hall {A}* #b1& \\par #h1 x y end ") << ampersand;
    }
}

// The file conversion: head, tab line, the level filter and the dialect by joint kind.
TEST(RtfConvert, ConvertReportFile)
{
    calcnotes::WorkDir work("convert");
    // The same note in both dialects; "9nine", " blank" and "#b1..." have no level digit.
    zub::writeOwnFile(zub::joinPath(work.path.string(), "amp.out"),
                        "1#h1&Head\r\n2two #dt1 \r\n3three\r\n4four\r\n9nine\r\n blank\r\n#b1&bold\r\n");
    zub::writeOwnFile(zub::joinPath(work.path.string(), "blank.out"),
                        "1#h1 Head\r\n2two #dt1 \r\n3three\r\n4four\r\n9nine\r\n blank\r\n#b1 bold\r\n");

    struct Case {
        int level;
        int framing;
        std::vector<std::string> kept;  // converted lines, in order
    };
    const std::string ampHead = "\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b 1.\\tab Head \\par \\pard\\plain\\fs20\\tx566 ";
    const std::string blankHead = "\\pard\\plain\\f0\\fs28\\b 1.   Head \\par \\pard\\plain\\fs20\\tx566 ";
    const Case cases[] = {
        {0, 1, {}},
        {0, 2, {}},
        // Simple joint: lines without a level are level 1, a tag first is kept whole.
        {1, 1, {ampHead, "nine \\par ", "blank \\par ", "\\b bold \\par "}},
        {4, 1, {ampHead, "two \\fs20\\dn0 t1 \\par ", "three \\par ", "four \\par ", "nine \\par ",
                "blank \\par ", "\\b bold \\par "}},
        // Moment joint: lines without a level are left out.
        {1, 2, {blankHead}},
        {2, 2, {blankHead, "two \\par "}},
        {4, 2, {blankHead, "two \\par ", "three \\par ", "four \\par "}},
    };
    for (const Case& c : cases) {
        resetState();
        const bool ampersand = c.framing == 1;
        ASSERT_TRUE(ConvertReportFile(work.folder(), ampersand ? "amp.out" : "blank.out", c.level, c.framing));
        std::string expected = RtfDocumentHead(!ampersand) + "\\pard\\plain\\fs20\\tx566 \n";
        for (const std::string& line : c.kept)
            expected += line + "\n";
        expected += "}\n";
        EXPECT_EQ(readFile(work.folder(), "calcnote1.rtf"), expected) << c.level << " " << c.framing;
    }

    // Each document is numbered from its own first number: a deep heading left open
    // by the document before changes nothing.
    zub::writeOwnFile(zub::joinPath(work.path.string(), "deep.out"), "1#h1 A\r\n1#h2 B\r\n1#h3 C\r\n");
    zub::writeOwnFile(zub::joinPath(work.path.string(), "next.out"), "1#h2 X\r\n");
    resetState();
    ASSERT_TRUE(ConvertReportFile(work.folder(), "deep.out", 4, 2));
    ASSERT_TRUE(ConvertReportFile(work.folder(), "next.out", 4, 2));
    EXPECT_NE(readFile(work.folder(), "calcnote1.rtf").find("\\b 1.   X"), std::string::npos)
        << readFile(work.folder(), "calcnote1.rtf");

    // Check reports are in the ampersand dialect whatever the joint.
    zub::writeOwnFile(zub::joinPath(work.path.string(), "chkdata.out"), "1a#b1&b\r\n");
    resetState();
    ASSERT_TRUE(ConvertReportFile(work.folder(), "chkdata.out", 4, 2));
    EXPECT_EQ(readFile(work.folder(), "calcnote1.rtf"),
              RtfDocumentHead(false) + "\\pard\\plain\\fs20 \na\\b b \\par \n}\n");
}

// The mended failure: a missing report is reported, the conversion fails and no RTF,
// not even an old one, is left to be shown in its place. The program goes on.
TEST(RtfConvert, MissingReportFileFails)
{
    calcnotes::WorkDir work("missing");
    zub::writeOwnFile(zub::joinPath(work.path.string(), "calcnote1.rtf"), "{\\rtf1 old report}");
    MessageLog log;
    EXPECT_FALSE(ConvertReportFile(work.folder(), "calcnote1.out", 4, 2));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], "ERROR 205: The file '" + zub::joinPath(work.path.string(), "calcnote1.out") +
                                   "' is not there: it was removed after the calculation, or the calculation "
                                   "wrote none. Calculate the joint again.");
    EXPECT_FALSE(zub::fileExistsNoCase(work.path.string(), "calcnote1.rtf"));
}

// Fuzzed markup never crashes the converters, and what they write never crashes the
// reader. Seeded, so a failure repeats.
TEST(RtfConvert, FuzzedMarkupIsConverted)
{
    const char* seeds[] = {
        "1#h1&Bolts#t*x#Sa#D1#d#U2#u#GE#le#SetTabs,TL=10,TD=60&#DefaultTabs5&#SetAllTabs&#FS12&#C1&",
        "2#h2 Bolts #SetTabs,FI=-72,LI=72,TL=72 #t x #up 2 #endup #SymSmallA #fs10 #0 #dt1.5 ",
    };
    const char alphabet[] = "#&*\\{}DdUuSsTtHh0123456789 ,=.-GELEabc\xb3";
    std::mt19937 rng(271828);
    MessageLog quiet;
    for (int round = 0; round < 2000; ++round) {
        std::string s = seeds[round % 2];
        const int edits = 1 + static_cast<int>(rng() % 10);
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 3) {
            case 0: s.erase(at, 1 + rng() % 6); break;
            case 1: s.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
            case 2: s[at] = static_cast<char>(rng() % 256); break;
            }
        }
        resetState(round % 3 != 0, static_cast<int>(rng() % 7) - 3);
        const std::string rtf = RtfDocumentHead(round % 2) + RtfPlainTextStart() + CollectTabDefs(s) +
                                AmpMarkupToRtf(s) + BlankMarkupToRtf(s) + "}";
        QTextDocument d;
        zub::LoadRtfIntoDocument(d, QByteArray::fromStdString(rtf));
        if (round % 100 == 0)
            d.documentLayout()->documentSize();
    }
}

// ---------------------------------------------------------------------------------
// The real notes of the example joints.

struct NoteCase {
    std::string library;  // "moment" or "simple"
    std::string example;
};

class ExampleNotes : public ::testing::TestWithParam<NoteCase> {};

// Each example's note at each output level: one paragraph per kept line, headings
// bold in their size, tab stops where the note sets them, Symbol characters as the
// characters they are, and no control word or tag left in the text.
TEST_P(ExampleNotes, ConvertAndLoad)
{
    const NoteCase& c = GetParam();
    calcnotes::WorkDir work(c.library);
    const bool moment = c.library == "moment";
    ASSERT_TRUE(moment ? calcnotes::momentNote(c.example, work) : calcnotes::simpleNote(c.example, work))
        << c.example;
    const std::string noteName = moment ? "CALCNOTE1.OUT" : "calcnote1.out";
    const std::vector<std::string> lines = zub::splitLines(readFile(work.folder(), noteName));

    const QRegularExpression leftover(R"(\\[a-z]|#[A-Za-z]|\\'[0-9a-f])");
    std::size_t previousKept = 0;
    for (int level = 1; level <= 4; ++level) {
        resetState(true, 1);
        MessageLog log;
        ASSERT_TRUE(ConvertReportFile(work.folder(), "calcnote1.out", level, moment ? 2 : 1));
        EXPECT_TRUE(log.messages.empty());
        QTextDocument d;
        ASSERT_TRUE(zub::LoadRtfFileIntoDocument(d, QString::fromStdString(work.folder() + "calcnote1.rtf")));

        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            const char first = line.empty() ? ' ' : line[0];
            if (first >= '1' && first <= '0' + level && first <= '5')
                kept.push_back(line);
            else if (!moment && !(first >= '1' && first <= '5'))
                kept.push_back(line);
        }
        ASSERT_EQ(static_cast<std::size_t>(d.blockCount()), kept.size()) << c.example << " level " << level;
        EXPECT_GE(kept.size(), previousKept);
        previousKept = kept.size();

        const QString text = d.toPlainText();
        EXPECT_FALSE(text.contains(leftover)) << c.example << " level " << level << ": "
                                              << text.mid(text.indexOf(leftover) - 40, 80).toStdString();

        int headings = 0, tabBlocks = 0, symbols = 0;
        QTextBlock block = d.begin();
        for (const std::string& line : kept) {
            const QString blockText = block.text();
            const std::string up = zub::toUpperAscii(line);
            if (up.find("#H1") != std::string::npos) {
                const QTextCharFormat f = block.begin().fragment().charFormat();
                EXPECT_EQ(f.fontWeight(), QFont::Bold) << line;
                EXPECT_EQ(f.fontPointSize(), 14.0) << line;
                EXPECT_TRUE(blockText.startsWith(QString::number(headings + 1) + ".")) << line;
                ++headings;
            }
            if (up.find("#SETTABS") != std::string::npos && up.find("TL=") != std::string::npos) {
                EXPECT_FALSE(block.blockFormat().tabPositions().isEmpty()) << line;
                ++tabBlocks;
            }
            if (!moment) {
                if (line.find('*') != std::string::npos) {
                    EXPECT_TRUE(blockText.contains(QChar(0x00D7))) << line;  // multiplication sign
                    ++symbols;
                }
                if (line.find("#Sa") != std::string::npos) {
                    EXPECT_TRUE(blockText.contains(QChar(0x03B1))) << line;  // alpha
                    ++symbols;
                }
                if (line.find("#Sg") != std::string::npos) {
                    EXPECT_TRUE(blockText.contains(QChar(0x03B3))) << line;  // gamma
                    ++symbols;
                }
            }
            block = block.next();
        }
        EXPECT_GT(headings, 0) << c.example << " level " << level;
        EXPECT_GT(tabBlocks, 0) << c.example << " level " << level;
        // A tab parts what stands before it from what follows ("Shear capacity of the
        // jointF_v" ran past its stop onto the next): half a blank at least apart.
        if (level == 4) {
            d.documentLayout()->documentSize();
            for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
                const QString t = b.text();
                const QTextLayout* layout = b.layout();
                for (qsizetype i = 1; i + 1 < t.size(); ++i) {
                    if (t[i] != QLatin1Char('\t') || t[i - 1].isSpace() || t[i + 1].isSpace())
                        continue;
                    const QTextLine line = layout->lineForTextPosition(int(i));
                    if (!line.isValid() || layout->lineForTextPosition(int(i + 1)).lineNumber() != line.lineNumber())
                        continue;
                    const double gap = line.cursorToX(int(i + 1)) - line.cursorToX(int(i));
                    QFont font = d.defaultFont();
                    for (auto f = b.begin(); !f.atEnd(); ++f)
                        if (f.fragment().contains(b.position() + int(i)))
                            font = f.fragment().charFormat().font();
                    const double blank = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
                    EXPECT_GE(gap, blank / 2) << c.example << ": \"" << t.toStdString() << "\" at " << i;
                }
            }
        }
        if (!moment && level >= 3) {
            EXPECT_GT(symbols, 0) << c.example << " level " << level;
        }
        d.documentLayout()->documentSize();
    }
}

std::vector<NoteCase> noteCases()
{
    std::vector<NoteCase> cases;
    for (const char* library : {"moment", "simple"})
        for (const std::string& e : calcnotes::examples(library))
            cases.push_back({library, e});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleNotes, ::testing::ValuesIn(noteCases()),
                         [](const ::testing::TestParamInfo<NoteCase>& info) {
                             std::string name = info.param.library + "_" + info.param.example;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });
