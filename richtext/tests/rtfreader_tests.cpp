// The RTF reader: what the report converters write, and what careless or broken RTF
// must never do (crash, hang, hide text, show control words).
#include "richtext/rtfreader.h"
#include "richtext/tests/guiapp.h"

#include "common/tests/unreadablefiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFragment>
#include <QFontMetricsF>
#include <QTextLayout>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <random>
#include <string>

namespace {

// The document head that the report converters write.
const std::string kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl\n"
    "{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}\n"
    "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}\n"
    "{\\f2\\fmodern\\fcharset0\\fprq1 Courier New;}\n"
    "{\\f3\\froman\\fcharset2\\fprq2 Symbol;}}\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red150\\green0\\blue0;\\red0\\green0\\blue150;\\red0\\green100\\blue0;}\n"
    "\n";

std::string doc(const std::string& body) { return kHead + "\\pard\\plain\\fs20 \n" + body + "\n}\n"; }

QString plainText(const std::string& rtf)
{
    QTextDocument d;
    zub::LoadRtfIntoDocument(d, QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
    return d.toPlainText();
}

// The format of the first fragment that holds `text`.
struct Found {
    bool found = false;
    QTextCharFormat chr;
    QTextBlockFormat block;
};

Found find(const QTextDocument& d, const QString& text)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text().contains(text))
                return {true, f.charFormat(), b.blockFormat()};
        }
    }
    return {};
}

void load(QTextDocument& d, const std::string& rtf)
{
    zub::LoadRtfIntoDocument(d, QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
}

}  // namespace


// Text: what reaches the document, paragraph by paragraph.
TEST(RtfReader, TextOfTheDocument)
{
    struct Case {
        const char* name;
        std::string rtf;
        QString text;
    };
    const Case cases[] = {
        {"paragraphs", doc("One\\par Two\\par "), "One\nTwo"},
        {"tab", doc("a\\tab b\\par "), "a\tb"},
        {"escapes", doc("\\\\ \\{ \\} x\\par "), "\\ { } x"},
        {"Windows-1252 bytes", doc("\\'80 5\\'b0 \xe4\\par "), QString::fromUtf8("€ 5° ä")},
        {"Symbol font", doc("\\f3 a\\f0 =\\f3 \\'b3\\f0 \\f3 \\'b4\\f0 \\f3 \\'a3\\f0 \\f3 \xd6\\f0 \\par "),
         QString::fromUtf8("α=≥×≤√")},
        {"Symbol font ends with its group", doc("{\\f3 b}b\\par "), QString::fromUtf8("βb")},
        {"unicode with stand-in", doc("\\u8805?x\\uc0\\u945 y\\par "), QString::fromUtf8("≥xαy")},
        {"unknown control words", doc("\\foo a\\bar12 b\\baz-3 c\\*\\qux d\\par "), "abcd"},
        {"unknown destination", doc("{\\*\\unknowndest hidden}shown\\par "), "shown"},
        {"skipped destinations", doc("{\\info{\\title t}}{\\stylesheet{\\s0 Normal;}}x\\par "), "x"},
        {"line ends of the file", doc("a\nb\r\nc\\par "), "abc"},
        {"no RTF at all", "plain text", "plain text"},
        {"empty", "", ""},
        // Broken braces: nothing after them is lost.
        {"a brace too many", doc("a}b\\par }c"), "ab\nc"},
        {"a brace never closed", doc("a{\\b b\\par c"), "ab\nc"},
        {"an unclosed skipped destination", doc("a{\\*\\unknowndest b\\par c"), "ab\nc"},
        {"an unclosed font table", "{\\rtf1{\\fonttbl{\\f0 Arial;}x\\par y", "Arial;x\ny"},
        {"a stray brace before the end", doc("a{b\\par c}d\\par "), "ab\ncd"},
        {"malformed hex escape", doc("a\\'zq b\\'4\\par "), "azq b"},
        {"backslash at the end", "{\\rtf1 a\\", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainText(c.rtf), c.text) << c.name;
}

// Characters: font, size, weight, slant, underline, colour.
TEST(RtfReader, CharacterFormats)
{
    QTextDocument d;
    load(d, doc("\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b 1.\\tab Bolts \\par \\pard\\plain\\fs20 "
                "plain \\b bold\\b0  \\i italic\\i0  \\ul under\\ul0  \\cf1 red\\cf2 blue\\cf0  "
                "\\f2 courier\\f0  \\f1 times\\f0 \\par "));
    const Found heading = find(d, "Bolts");
    ASSERT_TRUE(heading.found);
    EXPECT_EQ(heading.chr.fontPointSize(), 14.0);
    EXPECT_EQ(heading.chr.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.chr.fontFamilies().toStringList().value(0), "Liberation Sans");

    const Found plain = find(d, "plain");
    EXPECT_EQ(plain.chr.fontPointSize(), 10.0);
    EXPECT_EQ(plain.chr.fontWeight(), QFont::Normal);
    EXPECT_EQ(find(d, "bold").chr.fontWeight(), QFont::Bold);
    EXPECT_TRUE(find(d, "italic").chr.fontItalic());
    EXPECT_FALSE(find(d, "bold").chr.fontItalic());
    EXPECT_TRUE(find(d, "under").chr.fontUnderline());
    EXPECT_EQ(find(d, "red").chr.foreground().color(), QColor(150, 0, 0));
    EXPECT_EQ(find(d, "blue").chr.foreground().color(), QColor(0, 0, 150));
    EXPECT_EQ(find(d, "courier").chr.fontFamilies().toStringList().value(0), "Liberation Mono");
    EXPECT_EQ(find(d, "times").chr.fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_EQ(find(d, "courier").chr.fontStyleHint(), QFont::TypeWriter);
}

// Subscripts and superscripts: the converters' explicit size and offset, and the
// blank dialect's \super and \sub.
TEST(RtfReader, SubscriptsAndSuperscripts)
{
    QTextDocument d;
    load(d, doc("\\fs20 M\\fs14\\dn8 j,Rd\\fs20\\dn0  = W\\fs14\\up8 2\\fs20\\up0  x\\super s\\nosupersub "
                "y\\sub t\\nosupersub z\\par "));
    const Found sub = find(d, "j,Rd");
    EXPECT_EQ(sub.chr.fontPointSize(), 7.0);
    EXPECT_LT(sub.chr.baselineOffset(), 0.0);
    const Found up = find(d, "2");
    EXPECT_EQ(up.chr.fontPointSize(), 7.0);
    EXPECT_GT(up.chr.baselineOffset(), 0.0);
    EXPECT_EQ(find(d, " = W").chr.baselineOffset(), 0.0);
    EXPECT_EQ(find(d, "s").chr.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(find(d, "t").chr.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(find(d, "z").chr.verticalAlignment(), QTextCharFormat::AlignNormal);
}

// A subscript of the notes ("\fs14\dn8" in 10-point text, after a tab) sits 4 pt
// below the line's baseline, and the line is tall enough that it stays clear of the
// next one.
TEST(RtfReader, LoweredTextIsLoweredByItsLengthAndClearsTheNextLine)
{
    QTextDocument d;
    load(d, doc("\\pard\\tx566\\tx2000 \\tab Web thickness\\tab t\\fs14\\dn8 w\\fs20\\dn0 \\tab = 9.00\\par "
                "\\tab Flange width\\tab b\\par "));
    d.setTextWidth(600);
    d.documentLayout();  // laid out
    const Found w = find(d, "w");
    ASSERT_TRUE(w.found);
    const QFont sub = w.chr.font();
    // At 72 points to the inch: Qt shifts by its share of the font's height.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    const QFontMetricsF fm(sub, &device);
    EXPECT_NEAR(w.chr.baselineOffset() / 100.0 * fm.height(), -4.0, 0.3);

    // The lowered glyph's bottom lies above the second line's top (document units).
    const QTextBlock first = d.begin(), second = first.next();
    ASSERT_TRUE(second.isValid());
    const QTextLine line = first.layout()->lineAt(0);
    const double top = d.documentLayout()->blockBoundingRect(first).top();
    const double baseline = top + line.y() + line.ascent();
    const double scale = d.documentLayout()->paintDevice()
                             ? d.documentLayout()->paintDevice()->logicalDpiY() / 72.0
                             : 96.0 / 72.0;
    const QFontMetricsF shown(sub, d.documentLayout()->paintDevice());
    const double loweredBottom = baseline + 4.0 * scale + shown.descent();
    const double next = d.documentLayout()->blockBoundingRect(second).top() +
                        second.layout()->lineAt(0).y();
    EXPECT_LE(loweredBottom, next + 0.5) << "lowered bottom " << loweredBottom << ", next line " << next;
}

// Paragraphs: tab stops of each kind, indents, spacing and alignment, in twips / 15.
TEST(RtfReader, ParagraphFormats)
{
    QTextDocument d;
    load(d, doc("\\pard\\tx1500\\tqr\\tx3000\\tqc\\tx4500\\tqdec\\tx6000 tabs\\par "
                "\\pard\\fi-4081\\li4081\\ri300\\sb453\\sa113\\tx4081 indented\\par "
                "\\pard\\qc centred\\par \\pard\\qr right\\par after"));
    const QTextBlockFormat tabs = find(d, "tabs").block;
    const QList<QTextOption::Tab> t = tabs.tabPositions();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].position, 100.0);
    EXPECT_EQ(t[0].type, QTextOption::LeftTab);
    EXPECT_EQ(t[1].position, 200.0);
    EXPECT_EQ(t[1].type, QTextOption::RightTab);
    EXPECT_EQ(t[2].type, QTextOption::CenterTab);
    EXPECT_EQ(t[3].type, QTextOption::DelimiterTab);
    EXPECT_EQ(t[3].delimiter, QChar('.'));

    const QTextBlockFormat ind = find(d, "indented").block;
    EXPECT_DOUBLE_EQ(ind.textIndent(), -4081 / 15.0);
    EXPECT_DOUBLE_EQ(ind.leftMargin(), 4081 / 15.0);
    EXPECT_DOUBLE_EQ(ind.rightMargin(), 20.0);
    EXPECT_DOUBLE_EQ(ind.topMargin(), 453 / 15.0);
    EXPECT_DOUBLE_EQ(ind.bottomMargin(), 113 / 15.0);
    EXPECT_EQ(ind.tabPositions().size(), 1);

    EXPECT_EQ(find(d, "centred").block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(find(d, "right").block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // "\pard" clears the stops and indents of the paragraph before.
    EXPECT_TRUE(find(d, "after").block.tabPositions().isEmpty());
    EXPECT_EQ(find(d, "after").block.leftMargin(), 0.0);
}

// A paragraph takes the properties in force at its "\par"; the document keeps the
// default tab width that "\deftab" gives.
TEST(RtfReader, ParagraphPropertiesAtItsEnd)
{
    QTextDocument d;
    load(d, "{\\rtf1\\deftab567 first \\pard\\tx2000 changed\\par second\\par }");
    EXPECT_EQ(find(d, "first").block.tabPositions().size(), 1);
    EXPECT_EQ(d.blockCount(), 2);  // no empty paragraph after the last "\par"
    EXPECT_DOUBLE_EQ(d.defaultTextOption().tabStopDistance(), 567 / 15.0);
}

// Nonsense values are clamped, never handed to the layout as they stand.
TEST(RtfReader, ClampsNonsenseValues)
{
    QTextDocument d;
    load(d, doc("\\fs0 a\\fs99999999999 b\\fs-4 c\\li-99999999 d\\cf99 e\\cf-5 f\\par "));
    EXPECT_EQ(find(d, "a").chr.fontPointSize(), 10.0);  // 0 keeps the size there is
    EXPECT_LE(find(d, "b").chr.fontPointSize(), 1638.0);
    EXPECT_EQ(find(d, "e").chr.foreground().style(), Qt::NoBrush);
    EXPECT_GE(find(d, "d").block.leftMargin(), -31680 / 15.0);
    d.documentLayout()->documentSize();  // lays out without trouble
}

// Fuzzing: mutated and random RTF never crashes or hangs the reader, and deep
// nesting is no problem. Seeded, so a failure repeats.
TEST(RtfReader, FuzzedInputIsRead)
{
    const std::string seed = doc(
        "\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b 1.\\tab Bolts \\par \\pard\\plain\\fs20 "
        "\\pard\\fi-4081\\li4081\\tx4081 F\\fs14\\dn8 t,Rd\\fs20\\dn0 \\tab = 12.3 kN \\f3 \\'b3\\f0 "
        "{\\*\\x y}\\u945?\\tqdec\\tx5000\\cf2 z\\par ");
    std::mt19937 rng(20261213);
    const char alphabet[] = "{}\\'*;abfstx0123456789- \n\xb3";
    for (int round = 0; round < 2000; ++round) {
        std::string s = seed;
        const int edits = 1 + static_cast<int>(rng() % 12);
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 4) {
            case 0: s.erase(at, 1 + rng() % 8); break;
            case 1: s.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
            case 2: s[at] = static_cast<char>(rng() % 256); break;
            case 3: s.insert(at, s.substr(rng() % s.size(), rng() % 40)); break;
            }
        }
        QTextDocument d;
        load(d, s);
        if (round % 100 == 0)
            d.documentLayout()->documentSize();
    }
    std::string deep(100000, '{');
    deep += "deep";
    deep += std::string(100000, '}');
    deep += "after";
    EXPECT_EQ(plainText(deep), "deepafter");
    EXPECT_EQ(plainText(std::string(50000, '}') + "x"), "x");
    std::string destinations;
    for (int i = 0; i < 20000; ++i)
        destinations += "{\\*";
    EXPECT_EQ(plainText(destinations + "text"), "text");
}

// What the engineer sees: a heading, tab stops of each kind, a hanging indent,
// subscripts and superscripts in their place, Symbol characters and colours, drawn
// and compared with a reference picture that a person has looked at.
TEST(RtfReader, RendersLikeTheReference)
{
    const std::string rtf = doc(
        "\\pard\\plain\\sb453\\sa113\\f0\\fs28\\b 1.\\tab Bolts \\par \\pard\\plain\\fs20 "
        "M\\fs14\\dn8 j,Rd\\fs20\\dn0  = 250.0 kNm \\f3 \\'b3\\f0  M\\fs14\\dn8 j,Ed\\fs20\\dn0 ;  "
        "W\\fs14\\up8 2\\fs20\\up0 ; \\f3 a g s t \\'b4 \\'a3 \\'d6\\f0 \\par "
        "\\pard\\tx1500\\tqr\\tx3600\\tqc\\tx4800\\tqdec\\tx6600 \\tab left\\tab right\\tab centre\\tab 12.345\\par "
        "\\pard\\tx1500\\tqr\\tx3600\\tqc\\tx4800\\tqdec\\tx6600 \\tab L\\tab r\\tab c\\tab 1234.5 kN\\par "
        "\\pard\\fi-2000\\li2000\\tx2000 Hanging:\\tab a paragraph long enough to wrap onto a second "
        "line that starts under the first line's text, not under its label.\\par "
        "\\pard\\qc\\cf1 centred dark red\\cf0\\par \\pard\\qr\\cf2 right dark blue\\cf0\\par "
        "\\pard\\plain\\f2 Courier \\b bold\\b0  \\i italic\\i0  \\ul underlined\\ul0\\par ");
    QTextDocument d;
    load(d, rtf);
    d.setTextWidth(560);
    QImage image(560, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        d.drawContents(&painter);
    }
    const QString reference = QStringLiteral(ZUB_SOURCE_DIR "/richtext/tests/data/report-sample.png");
    if (std::getenv("ZUB_UPDATE_REFERENCES")) {
        image.save(reference);
        GTEST_SKIP() << "reference written";
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), image.size());
    // Glyph edges may shift by a shade between font builds; the layout may not.
    long differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96)
                ++differing;
        }
    EXPECT_LT(differing, image.width() * image.height() / 200) << differing << " pixels differ";
}

// A report file's name where something else was swapped in (a FIFO with no writer, a link
// to one, a link to a device) is not read, at once, and the document stays as it was; the
// ordinary file at that name is read.
TEST(RtfReader, FileThatIsNoRegularFileIsNotRead)
{
    for (const unreadable::Case& c : unreadable::NotFiles()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir(QDir::tempPath() + "/rtfXXXXXX");
        ASSERT_TRUE(dir.isValid());
        const std::string path = (dir.path() + "/result1.rtf").toStdString();
        ASSERT_TRUE(c.make(path));
        QTextDocument document;
        document.setPlainText("before");
        bool read = true;
        EXPECT_TRUE(unreadable::ReadsAtOnce(
            [&] { read = zub::LoadRtfFileIntoDocument(document, QString::fromStdString(path)); }, path));
        EXPECT_FALSE(read);
        EXPECT_EQ(document.toPlainText(), "before");
    }
    QTemporaryDir dir(QDir::tempPath() + "/rtfXXXXXX");
    const QString path = dir.path() + "/result1.rtf";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Moment resistance}");
    file.close();
    QTextDocument document;
    ASSERT_TRUE(zub::LoadRtfFileIntoDocument(document, path));
    EXPECT_EQ(document.toPlainText(), "Moment resistance");
}
