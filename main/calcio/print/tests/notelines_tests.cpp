// Every example note at every output level, at the default margins and at binding
// ones, printed as the user prints it and read back from the PDF: each line of the note
// stands whole on one printed line, and no heading, list title or table caption is the
// last line of a page: each stands on the page of what it introduces.
#include "calcio/print/loadreport.h"
#include "calcio/print/printoptions.h"
#include "calcio/print/reportprint.h"
#include "calcio/rtfconvert.h"

#include "notepages.h"
#include "printtest.h"
#include "printusertest.h"

#include "core/pagedbody.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>

using namespace printtest;

namespace {

int Framing(const std::string& example)
{
    return example.ends_with(".ini") ? 1 : 2;
}

// Left, right, top, bottom [mm]: the defaults, and binding margins that leave 155 mm
// of width for the note's lines of up to 190 mm.
const std::array<double, 4> MarginSets[] = {{15, 10, 10, 10}, {30, 25, 20, 15}};

std::string MarginsText(const std::array<double, 4>& m)
{
    return MarginText(m[0]) + "/" + MarginText(m[1]) + "/" + MarginText(m[2]) + "/" + MarginText(m[3]);
}

void Settings(const UserFolders& user, const std::array<double, 4>& m)
{
    user.settings("[Settings]\nAddress=Steel Design Ltd, Leeds\n[PrintOptions]\nMarginL=" +
                  MarginText(m[0]) + "\nMarginR=" + MarginText(m[1]) + "\nMarginT=" +
                  MarginText(m[2]) + "\nMarginB=" + MarginText(m[3]) + "\n");
}

// The number of lines of the note "calcnote1.out" that a level shows. A line begins
// with its level, 1 to 5; a line without one is left out of a moment note and shown at
// every level of a simple one.
int NoteLinesShown(const std::string& folder, int level, int framing)
{
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(folder, "calcnote1.out"), bytes);
    int shown = 0;
    for (const std::string& line : zub::splitLines(bytes)) {
        const char c = line.empty() ? ' ' : line[0];
        const int lineLevel = c >= '1' && c <= '5' ? c - '0' : 0;
        if ((lineLevel == 0 && framing == 2) || std::max(lineLevel, 1) > level)
            continue;
        ++shown;
    }
    return shown;
}

// The width that each paragraph of the report needs unbroken, at the sizes written [mm].
std::vector<double> NaturalWidths(const QTextDocument& body)
{
    std::unique_ptr<QTextDocument> doc(body.clone());
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(96 / 0.0254));
    device.setDotsPerMeterY(qRound(96 / 0.0254));
    doc->setUseDesignMetrics(true);
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDocumentMargin(0);
    doc->setTextWidth(-1);
    std::vector<double> widths;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        const double left = doc->documentLayout()->blockBoundingRect(b).left() - tl->boundingRect().left();
        double width = 0;
        for (int i = 0; i < tl->lineCount(); ++i)
            width = std::max(width, left + tl->lineAt(i).x() + tl->lineAt(i).naturalTextWidth());
        widths.push_back(width * 25.4 / 96);
    }
    return widths;
}

// An example and one output level: each level of a note is printed on its own, so that
// the levels of the long notes run side by side.
class NoteLines : public testing::TestWithParam<std::tuple<const char*, int>> {};

}  // namespace

// The example calculated by the real library, then its note at the level and each margin set.
TEST_P(NoteLines, PrintedWholeAndHeadingsWithTheirText)
{
    const std::string example = std::get<0>(GetParam());
    const int level = std::get<1>(GetParam());
    const int framing = Framing(example);
    UserFolders user;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    Folder work;
    ASSERT_TRUE(CalculateExample(work, example.c_str()));
    const int lines = NoteLinesShown(work.dir(), level, framing);
    std::vector<double> natural;  // measured when a paragraph is found broken
    for (const auto& m : MarginSets) {
        const std::string what = example + " level " + std::to_string(level) + " at " + MarginsText(m);
        SCOPED_TRACE(what);
        Settings(user, m);
        TReportDocument tx;
        ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", level, framing));
        EXPECT_GE(tx.FontScale(), MinNoteFontPt / NoteFontPt);
        // One paragraph for each line of the note.
        const QTextDocument& doc = tx.Pages().document();
        ASSERT_EQ(doc.blockCount(), lines);
        int block = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++block) {
            const QTextLayout* tl = b.layout();
            if (tl->lineCount() > 1) {
                // Only running text, wider than any line of a note, breaks.
                if (natural.empty())
                    natural = NaturalWidths(tx.Body());
                EXPECT_GT(natural.at(static_cast<std::size_t>(block)), NoteLineMm)
                    << "broken into " << tl->lineCount() << " lines: " << b.text().toStdString();
            }
        }
        notepages::ExpectPrintedWholeAndKeptWithText(tx, work.file("note.pdf"), what);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NoteLines,
    testing::Combine(testing::Values("both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
                                     "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat",
                                     "welded_ec3.dat", "cleats-din.ini", "finplate-bs5950.ini",
                                     "finplate-ec3.ini", "headerplate-ec3.ini"),
                     testing::Range(1, 5)),
    [](const testing::TestParamInfo<std::tuple<const char*, int>>& info) {
        return ExampleTestName(std::get<0>(info.param)) + "_level" + std::to_string(std::get<1>(info.param));
    });
