// The summary sheet's text files: the dotted labels, the general data and components
// of an example joint as they read, user texts shown as typed, and which result pages
// are written for each moment sign.
#include "calciotest.h"
#include "examplejoints.h"
#include "richtext/rtfreader.h"
#include "calcio/curvestore.h"
#include "calcio/summarysheet.h"
#include "richtext/tests/guiapp.h"

#include "model/material.h"
#include "model/plate.h"

#include <QTextBlock>
#include <QTextDocument>

using calciotest::CalcEnv;

namespace {

// The file's paragraphs as shown, blank ones and trailing blanks left out.
std::vector<std::string> Shown(const std::string& folder, const char* name)
{
    QTextDocument doc;
    zub::LoadRtfFileIntoDocument(doc, QString::fromStdString(zub::findFileNoCase(folder, name)));
    std::vector<std::string> lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text().trimmed();
        if (!text.isEmpty())
            lines.push_back(text.toStdString());
    }
    return lines;
}

}  // namespace

TEST(SummarySheet, DottedLabels)
{
    EXPECT_EQ(DottedLabel("Bracing", 30), "Bracing " + std::string(20, '.') + ": ");
    EXPECT_EQ(DottedLabel("Bracing", 30).size(), 30u);
    EXPECT_EQ(DottedLabel("End plate", 20), "End plate " + std::string(8, '.') + ": ");
    // A label longer than its column is cut, the colon stays.
    EXPECT_EQ(DottedLabel("A very long label of forty-five characters...", 12), "A very lon: ");
}

TEST(SummarySheet, GeneralDataAndComponentsOfAnExampleJoint)
{
    CalcEnv env;
    TJointData j;
    calciotest::exampleEndPlateJoint(j);
    j.Braced = 1;
    j.DesignProc = 2;
    env.store(j, true, true);
    bool ok = false;
    const auto written = WriteSummaryFiles(env.work.path(), j, env.table, 1, false, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(written, (std::vector<std::string>{"result1.rtf", "result2.rtf", "result3.rtf"}));

    const auto general = Shown(env.work.path(), "result1.rtf");
    ASSERT_GE(general.size(), 8u);
    EXPECT_EQ(general[0], "General data");  // not numbered
    EXPECT_EQ(general[1], DottedLabel("Bracing", 30) + "braced");
    EXPECT_EQ(general[2], DottedLabel("Corrosive environment", 30) + "yes");
    EXPECT_EQ(general[3], DottedLabel("Configuration", 30) + "Beam to column, one side");
    EXPECT_TRUE(general[4].starts_with(DottedLabel("Beam", 30) + "IPE 360, S 235, ")) << general[4];
    EXPECT_TRUE(general[4].ends_with("6000 mm")) << general[4];
    EXPECT_EQ(general[5], DottedLabel("Column", 30) + "HEB 300, S 235");
    EXPECT_EQ(general[6], DottedLabel("Connection type", 30) + "Extended end plate");
    EXPECT_EQ(general[7], DottedLabel("Design code", 30) + "Eurocode 3");
    EXPECT_EQ(general[8], DottedLabel("Design procedure", 30) + "Procedure 2: rigid-plastic global analysis");

    // In a BS 5950-1 project the moment joint is calculated to Eurocode 3, and the sheet says so.
    WriteSummaryFiles(env.work.path(), j, env.table, 3, false, ok);
    EXPECT_EQ(Shown(env.work.path(), "result1.rtf")[7], DottedLabel("Design code", 30) + "Eurocode 3");

    const auto components = Shown(env.work.path(), "result2.rtf");
    ASSERT_GE(components.size(), 5u);
    EXPECT_EQ(components[0], "Components");
    // The plate is 200 wide, 490 high and 20 thick: b/h/t in that order.
    EXPECT_EQ(components[1], DottedLabel("End plate", 20) + "b/h/t=200/490/20 mm, S 235");
    // Three rows of two bolts.
    EXPECT_EQ(components[2], DottedLabel("Bolts", 20) + "6 M20 10.9");
    EXPECT_EQ(components[3], "Welds");
    EXPECT_EQ(components[4], DottedLabel("Beam", 18) + "af = 8 mm, aw = 5 mm");
    for (const auto& l : general)
        EXPECT_EQ(l.find("ERROR in"), std::string::npos) << l;
    for (const auto& l : components)
        EXPECT_EQ(l.find("ERROR in"), std::string::npos) << l;
}

TEST(SummarySheet, UserTextsPrintAsTyped)
{
    CalcEnv env;
    TJointData j;
    calciotest::exampleEndPlateJoint(j);
    j.ep->Material->IsUserMaterial = true;
    j.ep->Material->UserName = "S 355 {own} \\par #b1 grade";
    env.store(j);
    bool ok = false;
    WriteSummaryFiles(env.work.path(), j, env.table, 1, false, ok);
    const auto components = Shown(env.work.path(), "result2.rtf");
    ASSERT_GE(components.size(), 3u);
    EXPECT_TRUE(components[1].ends_with(" mm, S 355 {own} \\par #b1 grade")) << components[1];
    // Nothing after the name was swallowed.
    EXPECT_EQ(components[2], DottedLabel("Bolts", 20) + "6 M20 10.9");
}

TEST(SummarySheet, ResultPagesFollowTheMomentSign)
{
    struct Case {
        int sign;
        bool results;
        std::vector<std::string> written;
    };
    const std::vector<std::string> both = {"result1.rtf", "result2.rtf"};
    // Without results the first result place says that the joint is not calculated.
    const std::vector<std::string> notCalculated = {"result1.rtf", "result2.rtf", "result3.rtf"};
    const Case cases[] = {
        {1, true, {"result1.rtf", "result2.rtf", "result3.rtf"}},
        {2, true, {"result1.rtf", "result2.rtf", "result4.rtf"}},
        {3, true, {"result1.rtf", "result2.rtf", "result3.rtf", "result4.rtf"}},
        {4, true, both},
        {3, false, notCalculated},
        {2, false, notCalculated},
        {4, false, notCalculated},
    };
    CalcEnv env;
    // Each sign's results as the library leaves them: a page is written only of results
    // that can be read.
    for (const char* name : {"RESULTS1.OUT", "RESULTS2.OUT"})
        zub::writeOwnFile(env.work.file(name), "5  123.3 kNm\n6  308.0 kN\n");
    for (const Case& c : cases) {
        TJointData j;
        calciotest::exampleEndPlateJoint(j);
        j.MomentSign = c.sign;
        env.store(j);
        // Pages of an earlier sheet never stay behind.
        for (const char* name : SummaryFileNames)
            zub::writeOwnFile(env.work.file(name), "{\\rtf1 old}");
        bool ok = false;
        EXPECT_EQ(WriteSummaryFiles(env.work.path(), j, env.table, 1, c.results, ok), c.written)
            << c.sign << " " << c.results;
        EXPECT_TRUE(ok);
        for (const char* name : SummaryFileNames) {
            const bool expected =
                std::find(c.written.begin(), c.written.end(), name) != c.written.end();
            EXPECT_EQ(zub::fileExistsNoCase(env.work.path(), name), expected) << name;
        }
        if (!c.results) {
            EXPECT_EQ(Shown(env.work.path(), "result3.rtf"),
                      std::vector<std::string>{"Not calculated: the joint has no results yet."});
        }
    }
    RemoveSummaryFiles(env.work.path());
    for (const char* name : SummaryFileNames)
        EXPECT_FALSE(zub::fileExistsNoCase(env.work.path(), name)) << name;
}

// Every word of the result page is in the output language whatever the screen's: a
// rigid joint's stiffness, which the results file gives as the word "rigid", the
// verdicts of the resistances, the classes and the failure mode.
TEST(SummarySheet, ResultWordsInTheOutputLanguage)
{
    CalcEnv env;
    SetProgramLanguage("DE");
    TJointData j;
    calciotest::exampleEndPlateJoint(j);
    j.MomentSign = 1;
    j.DesignProc = 1;
    env.store(j);
    zub::writeOwnFile(env.work.file("results1.out"),
                        "B  490\nA    0\n5    118.4 kNm <  120.0 kNm $501\n6    620.6 kN >   80.0 kN $500\n"
                        "7     rigid\nF      rigid\nD  407\n");
    bool ok = false;
    WriteSummaryFiles(env.work.path(), j, env.table, 1, true, ok);
    SetProgramLanguage("UK");
    EXPECT_TRUE(ok);
    const std::vector<std::string> results = Shown(env.work.path(), "result3.rtf");
    const auto line = [&results](const char* start) {
        const auto found = std::find_if(results.begin(), results.end(),
                                        [start](const std::string& l) { return l.starts_with(start); });
        return found == results.end() ? std::string("(no line ") + start + ")" : *found;
    };
    EXPECT_TRUE(line("Sj,ini").ends_with("=  rigid")) << line("Sj,ini");
    EXPECT_TRUE(line("Mj,Rd").ends_with("=  118.4 kNm <  120.0 kNm Resistance NOT sufficient")) << line("Mj,Rd");
    EXPECT_TRUE(line("Vj,Rd").ends_with("=  620.6 kN >   80.0 kN Resistance sufficient")) << line("Vj,Rd");
    // The screen's language shows the verdict in its own words meanwhile.
    EXPECT_NE(ResultTexts().MjRdText.find("NICHT"), std::string::npos) << ResultTexts().MjRdText;
}
