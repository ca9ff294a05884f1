// The protocol as rich text: messages filtered by level, the level digit dropped, the
// fixed text when nothing is left, a missing protocol, and long messages cut.
#include "calcnotes.h"
#include "calcio/protocolconvert.h"
#include "richtext/rtfreader.h"
#include "richtext/tests/guiapp.h"

#include "common/files.h"
#include "model/mylib.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The protocol's paragraphs as shown, empty ones left out.
QStringList Shown(const std::string& rtf)
{
    QTextDocument doc;
    zub::LoadRtfIntoDocument(doc, QByteArrayView(rtf.data(), rtf.size()));
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty()) {
            QString text = b.text();
            while (text.endsWith(' '))
                text.chop(1);
            lines << text;
        }
    return lines;
}

bool FirstLineBold(const std::string& rtf)
{
    QTextDocument doc;
    zub::LoadRtfIntoDocument(doc, QByteArrayView(rtf.data(), rtf.size()));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty())
            return b.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
    return false;
}

const std::string Mixed = "1 Bolt row 1 lies outside the plate\r\n"
                          "2 Weld throat below 3 mm\r\n"
                          "3 Column web panel governs\r\n"
                          "   2 Indented warning\r\n"
                          "x no level: never shown\r\n"
                          "\r\n";

}  // namespace

TEST(Protocol, LevelsFilterTheMessages)
{
    AppDir = calcnotes::programDir() + "/";
    SetProgramLanguage("UK");
    struct Case {
        std::string protocol;
        int level;
        QStringList shown;
    };
    const std::string warningsOnly = "2 Weld throat below 3 mm\n2 Plate thinner than the flange\n";
    const std::string infoOnly = "3 Column web panel governs\n";
    const Case cases[] = {
        {Mixed, 1, {"   Bolt row 1 lies outside the plate"}},
        {Mixed, 2, {"   Bolt row 1 lies outside the plate", "   Weld throat below 3 mm", "   Indented warning"}},
        {Mixed, 3,
         {"   Bolt row 1 lies outside the plate", "   Weld throat below 3 mm",
          "   Column web panel governs", "   Indented warning"}},
        // What the level holds, of which there is none.
        {warningsOnly, 1, {"No errors."}},
        {warningsOnly, 2, {"   Weld throat below 3 mm", "   Plate thinner than the flange"}},
        {warningsOnly, 3, {"   Weld throat below 3 mm", "   Plate thinner than the flange"}},
        // The moment library's lines, one to four blanks before their texts: one indent.
        {" 3   Data file read.\n 3  Initial rotational stiffness assembled.\n3   Moment resistance assembled.\n", 3,
         {"   Data file read.", "   Initial rotational stiffness assembled.", "   Moment resistance assembled."}},
        {infoOnly, 2, {"No errors or warnings."}},
        {"", 3, {"No messages."}},
        // The library's own line for a connection it does not calculate: the blanks
        // after the level digit stay.
        {"1   Calculation module for this type of connection not yet released\n", 3,
         {"   Calculation module for this type of connection not yet released"}},
    };
    for (const Case& c : cases) {
        const std::string rtf = ProtocolToRtf(c.protocol, c.level);
        EXPECT_EQ(Shown(rtf), c.shown) << c.protocol << " at level " << c.level;
        EXPECT_EQ(FirstLineBold(rtf), c.shown.front().startsWith("No "))
            << c.protocol << " at level " << c.level;
    }
}

// A German window says it in German.
TEST(Protocol, EmptyLevelsInTheScreenLanguage)
{
    AppDir = calcnotes::programDir() + "/";
    SetProgramLanguage("DE");
    EXPECT_EQ(Shown(ProtocolToRtf("3 Column web panel governs\n", 1)), QStringList{"Keine Fehler."});
    EXPECT_EQ(Shown(ProtocolToRtf("3 Column web panel governs\n", 2)), QStringList{"Keine Fehler oder Warnungen."});
    EXPECT_EQ(Shown(ProtocolToRtf("", 3)), QStringList{"Keine Meldungen."});
    SetProgramLanguage("UK");
}

TEST(Protocol, LongMessagesAreCutAndKeepTheirOwnLine)
{
    const std::string longText(300, 'a');
    const QStringList shown = Shown(ProtocolToRtf("1" + longText + "\n1 next\n", 1));
    ASSERT_EQ(shown.size(), 2);
    // 200 characters of RTF after the level digit, the indent included.
    EXPECT_EQ(shown[0], "   " + QString(197, 'a'));
    EXPECT_EQ(shown[1], "   next");
}

TEST(Protocol, FileConversionAndAMissingProtocol)
{
    AppDir = calcnotes::programDir() + "/";
    SetProgramLanguage("UK");
    calcnotes::WorkDir work("protocol");
    // No protocol: nothing went wrong, and the window says so at every level.
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(ConvertProtocol(work.folder(), level));
        std::string rtf;
        ASSERT_TRUE(zub::readFileBytes(zub::findFileNoCase(work.folder(), "protocol.rtf"), rtf));
        EXPECT_EQ(Shown(rtf), QStringList{"No messages."}) << level;
    }
    ASSERT_TRUE(zub::writeOwnFile(zub::joinPath(work.folder(), "PROTOCOL.OUT"), Mixed));
    ASSERT_TRUE(ConvertProtocol(work.folder(), 2));
    std::string rtf;
    ASSERT_TRUE(zub::readFileBytes(zub::findFileNoCase(work.folder(), "protocol.rtf"), rtf));
    EXPECT_EQ(rtf, ProtocolToRtf(Mixed, 2));
}
