// Every example note at every output level at the default margins and at binding
// ones: each line of the note stands whole on one printed line, and no heading is the
// last line of a page. The whole table is read from the pages as laid out for
// printing; the note is also printed and read back from the PDF.
#include "calcio/print/loadreport.h"
#include "calcio/print/printoptions.h"
#include "calcio/print/reportprint.h"
#include "calcio/rtfconvert.h"

#include "printtest.h"
#include "printusertest.h"

#include "core/pagedbody.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace printtest;

namespace {

const char* const Examples[] = {
    "both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
    "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat", "welded_ec3.dat",
    "cleats-din.ini", "finplate-bs5950.ini", "finplate-ec3.ini", "headerplate-ec3.ini"};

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

// For each line of the note "calcnote1.out" that a level shows, in order: whether the
// note marks it as a heading ("#h1" ...). A line begins with its level, 1 to 5; a line
// without one is left out of a moment note and shown at every level of a simple one.
std::vector<bool> HeadingLines(const std::string& folder, int level, int framing)
{
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(folder, "calcnote1.out"), bytes);
    std::vector<bool> headings;
    const QRegularExpression heading(QStringLiteral("#h[0-9]"), QRegularExpression::CaseInsensitiveOption);
    for (const std::string& line : zub::splitLines(bytes)) {
        const char c = line.empty() ? ' ' : line[0];
        const int lineLevel = c >= '1' && c <= '5' ? c - '0' : 0;
        if ((lineLevel == 0 && framing == 2) || std::max(lineLevel, 1) > level)
            continue;
        headings.push_back(QString::fromLatin1(line).contains(heading));
    }
    return headings;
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

// A paragraph's text without its blanks and tabs.
QString Squeezed(const QString& text)
{
    QString squeezed;
    for (const QChar c : text)
        if (!c.isSpace())
            squeezed += c;
    return squeezed;
}

// The calculated examples, side by side.
struct ExampleNotes {
    std::vector<std::unique_ptr<Folder>> work;
    ExampleNotes()
    {
        std::vector<std::unique_ptr<QProcess>> calcs;
        for (const char* example : Examples) {
            work.push_back(std::make_unique<Folder>());
            calcs.push_back(StartExample(*work.back(), example));
        }
        for (std::size_t i = 0; i < calcs.size(); ++i)
            EXPECT_TRUE(Calculated(*calcs[i], *work[i])) << Examples[i];
    }
};

}  // namespace

TEST(NoteLines, EveryExampleAtEveryLevelWholeLinesAndNoHeadingLastOnAPage)
{
    UserFolders user;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    const ExampleNotes notes;
    for (std::size_t e = 0; e < std::size(Examples); ++e) {
        const int framing = Framing(Examples[e]);
        for (int level = 1; level <= 4; ++level) {
            TReportDocument tx;
            Settings(user, MarginSets[0]);
            ASSERT_TRUE(LoadReportIntoTextControl(tx, notes.work[e]->dir(), "calcnote1.out", level, framing));
            const std::vector<bool> headings = HeadingLines(notes.work[e]->dir(), level, framing);
            std::vector<double> natural;  // measured when a paragraph is found broken
            for (const auto& m : MarginSets) {
                SCOPED_TRACE(std::string(Examples[e]) + " level " + std::to_string(level) + " at " + MarginsText(m));
                SetUpReportPage(tx, TPrintMargins{m[0], m[1], m[2], m[3]});
                const zubprint::TPagedBody& pages = tx.Pages();
                EXPECT_GE(tx.FontScale(), MinNoteFontPt / NoteFontPt);
                const QTextDocument& doc = pages.document();
                // One paragraph for each line of the note.
                ASSERT_EQ(doc.blockCount(), static_cast<int>(headings.size()));

                int page = 0, block = 0, lastOnPage = -1;
                for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++block) {
                    const QTextLayout* tl = b.layout();
                    if (tl->lineCount() > 1) {
                        // Only running text, wider than any line of a note, breaks.
                        if (natural.empty())
                            natural = NaturalWidths(tx.Body());
                        EXPECT_GT(natural.at(static_cast<std::size_t>(block)), NoteLineMm)
                            << "broken into " << tl->lineCount() << " lines: " << b.text().toStdString();
                    }
                    if (Squeezed(b.text()).isEmpty())
                        continue;
                    const double top = doc.documentLayout()->blockBoundingRect(b).top() -
                                       tl->boundingRect().top() + tl->lineAt(0).y();
                    while (page + 1 < pages.pageCount() && top >= pages.sliceTop(page + 1) - 0.01) {
                        // The page ends: its last line is no heading.
                        ASSERT_GE(lastOnPage, 0);
                        EXPECT_FALSE(headings[static_cast<std::size_t>(lastOnPage)])
                            << "page " << page + 1 << " ends with the heading "
                            << doc.findBlockByNumber(lastOnPage).text().toStdString();
                        ++page;
                    }
                    lastOnPage = block;
                }
            }
        }
    }
}

// The note of the example printed as the user prints it, at both margin sets,
// and read back from the PDF line by line.
TEST(NoteLines, PrintedNoteReadBackFromThePdf)
{
    UserFolders user;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    Folder work;
    ASSERT_TRUE(CalculateExample(work, "extended_endplate_ec3.dat"));
    const int level = 4;
    const std::vector<bool> headings = HeadingLines(work.dir(), level, 2);
    for (const auto& m : MarginSets) {
        SCOPED_TRACE(MarginsText(m));
        Settings(user, m);
        TReportDocument tx;
        ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", level, 2));
        const int pages = tx.CurrentPages();
        const std::string pdf = work.file("note.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(PrintReportPages(tx, printer, 1, pages, "Zub"));

        // The printed lines of each page, without header and footer (two lines each),
        // blanks and tabs removed, empty lines dropped.
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished(60000) && reader.exitCode() == 0);
        std::vector<QStringList> printed;
        for (const QString& text : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'))) {
            QStringList lines;
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (const QString s = Squeezed(line); !s.isEmpty())
                    lines << s;
            if (!lines.isEmpty())
                printed.push_back(lines.mid(2, lines.size() - 4));
        }
        ASSERT_EQ(static_cast<int>(printed.size()), pages);

        // Each line of the note is the next printed line, whole and alone on it.
        std::vector<QString> note;
        for (QTextBlock b = tx.Body().begin(); b.isValid(); b = b.next())
            note.push_back(Squeezed(b.text()));
        ASSERT_EQ(note.size(), headings.size());
        std::size_t page = 0;
        qsizetype at = 0;
        int broken = 0;
        for (std::size_t i = 0; i < note.size(); ++i) {
            if (note[i].isEmpty())
                continue;
            if (at == printed[page].size()) {
                ASSERT_LT(page + 1, printed.size()) << "lines left: " << note[i].toStdString();
                ++page;
                at = 0;
            }
            const QString shown = printed[page][at++];
            if (shown != note[i] && ++broken <= 3)
                ADD_FAILURE() << "note line  " << note[i].toStdString() << "\nprinted as "
                              << shown.toStdString();
            // A heading does not end a page.
            if (at == printed[page].size() && page + 1 < printed.size()) {
                EXPECT_FALSE(headings[i]) << "page " << page + 1 << " ends with " << note[i].toStdString();
            }
        }
        EXPECT_EQ(broken, 0);
        EXPECT_EQ(page + 1, printed.size());
        EXPECT_EQ(at, printed[page].size());
    }
}
