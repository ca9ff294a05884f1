// The layout of every moment example's note at every output level, read as the engineer
// reads it (the note converted as for printing, as text): rules a reader relies on when
// he runs an eye down a page, checked over all the notes rather than against a copy of
// one of them.
#include "calcio/print/loadreport.h"
#include "calcio/print/plainreport.h"
#include "calcio/print/reportdocument.h"

#include "printusertest.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace printtest;

namespace {

/// "2.2.1.2   Bolt rows in tension": a heading, numbered as the printed note numbers it.
const QRegularExpression& numberedHeading()
{
    static const QRegularExpression heading(QStringLiteral(R"(^\d+\.(\d+\.?)*\s{2,}\S)"));
    return heading;
}

int indentOf(const QString& line)
{
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

/// The note of `folder` at output level `level`, one line a paragraph.
QStringList noteLines(const Folder& folder, int level)
{
    QStringList lines;
    const auto plain = ReportPlainLines(folder.dir(), "calcnote1.out", level, 2);
    if (plain)
        for (const std::string& line : *plain)
            for (const QString& part : QString::fromStdString(line).split(QLatin1Char('\n')))
                lines << part;
    return lines;
}

/// Each line that breaks a rule, with what it breaks.
std::vector<std::string> brokenRules(const QStringList& lines)
{
    std::vector<std::string> broken;
    auto report = [&](int i, const char* rule) {
        broken.push_back(std::string(rule) + ": [" + lines[i].toStdString() + "]");
    };
    // A symbol and its "=" apart, as in every value line ("FtRd(1,2) =", not
    // "FtRd(1,2)="); "<=" and ">=" compare.
    static const QRegularExpression glued(QStringLiteral(R"([^\s<>=!]=(\s|$))"));
    // "1992, Eurocode 3": a blank after the comma of running text.
    static const QRegularExpression comma(QStringLiteral(R"(,[A-Z][a-z]{2,})"));
    // A resistance reads "FRd" in every section.
    static const QRegularExpression lowerRd(QStringLiteral(R"(\bFrd\b)"));
    // "1) Bolt rows taken one by one" under a numbered heading of its own: numbered twice.
    static const QRegularExpression twiceNumbered(QStringLiteral(R"(^\d+\.(\d+\.?)*\s+\d\)\s)"));
    // "Resistance of bolt row  1 ....:": a label reads as one text.
    static const QRegularExpression gapInLabel(QStringLiteral(R"(^\s*\S.*\S {2,}\S.* \.{2,}:)"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(glued))
            report(i, "symbol glued to its \"=\"");
        if (line.contains(comma))
            report(i, "no blank after a comma");
        if (line.contains(lowerRd))
            report(i, "\"Frd\" beside \"FRd\"");
        if (line.contains(twiceNumbered))
            report(i, "heading numbered twice");
        if (line.contains(gapInLabel))
            report(i, "a gap inside a label");
        // A heading opens its part: what stands right above it (a column heading) belongs
        // to the part before.
        if (i > 0 && line.contains(numberedHeading()) && !lines[i - 1].trimmed().isEmpty() &&
            !lines[i - 1].contains(numberedHeading()))
            report(i, "a line right above a heading");
    }
    return broken;
}

/// The lines of the project block (from the heading of the project and design basis to
/// the next heading) that have a dot leader: their colons and their values stand in
/// one column each.
std::vector<std::string> misalignedProjectLines(const QStringList& lines)
{
    std::vector<std::string> broken;
    static const QRegularExpression dotted(QStringLiteral(R"(\.{3,}:\s+(\S))"));
    int from = -1;
    for (int i = 0; i < lines.size() && from < 0; ++i)
        if (lines[i].contains(numberedHeading()) && lines[i].contains(QStringLiteral("PROJECT AND DESIGN BASIS")))
            from = i + 1;
    if (from < 0)
        return {"no project block"};
    std::map<std::pair<qsizetype, qsizetype>, QStringList> columns;
    for (int i = from; i < lines.size() && !lines[i].contains(numberedHeading()); ++i) {
        const QRegularExpressionMatch m = dotted.match(lines[i]);
        if (m.hasMatch())
            columns[{lines[i].indexOf(QLatin1Char(':'), m.capturedStart()), m.capturedStart(1)}] << lines[i];
    }
    if (columns.size() > 1)
        for (const auto& [at, group] : columns)
            broken.push_back("colon/value at " + std::to_string(at.first) + "/" + std::to_string(at.second) +
                             ": " + group.join(QStringLiteral(" | ")).toStdString());
    return broken;
}

/// The shares of the deformation: each set of shares at one indent under the same line
/// (the zones of the joint, the rows of the tension zone, the components of a row) makes
/// 100 %.
std::vector<std::string> sharesNotMakingAHundred(const QStringList& lines)
{
    std::vector<std::string> broken;
    static const QRegularExpression percent(QStringLiteral(R"((\d+) %$)"));
    struct Set {
        int indent;
        int sum;
        QStringList lines;
    };
    std::vector<Set> open;
    auto close = [&](int indent) {
        while (!open.empty() && open.back().indent > indent) {
            if (open.back().sum != 100)
                broken.push_back(std::to_string(open.back().sum) + " %: " +
                                 open.back().lines.join(QStringLiteral(" | ")).toStdString());
            open.pop_back();
        }
    };
    bool in = false;
    for (const QString& line : lines) {
        if (line.contains(numberedHeading())) {
            close(-1);
            in = line.contains(QStringLiteral("Shares of the deformation"));
            continue;
        }
        const QRegularExpressionMatch m = percent.match(line);
        if (!in || !m.hasMatch())
            continue;
        const int indent = indentOf(line);
        close(indent);
        if (open.empty() || open.back().indent < indent)
            open.push_back({indent, 0, {}});
        open.back().sum += m.captured(1).toInt();
        open.back().lines << line.simplified();
    }
    close(-1);
    return broken;
}

class NoteLayout : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(NoteLayout, EveryLevelKeepsTheRulesOfTheLayout)
{
    UserFolders user;
    Folder work;
    ASSERT_TRUE(CalculateExample(work, GetParam()));
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const QStringList lines = noteLines(work, level);
        ASSERT_GT(lines.size(), 20);
        EXPECT_EQ(brokenRules(lines), std::vector<std::string>{});
        EXPECT_EQ(misalignedProjectLines(lines), std::vector<std::string>{});
        EXPECT_EQ(sharesNotMakingAHundred(lines), std::vector<std::string>{});
    }
}

// The simple notes' columns of values as they print: the partial safety factors of the
// Eurocode 3 note, whose "=" stood against the symbol (the decimal tab took the value's
// point and pushed it there), each "=" clear of its symbol and all in one column; the
// material lines of the BS 5950-1 note as text, "p_bs" as wide as its column allows, the
// "=" in the column of its neighbours'.
TEST(SimpleNoteLayout, ValueColumnsOfThePartialFactorsAndTheMaterials)
{
    UserFolders user;
    {
        Folder work;
        ASSERT_TRUE(CalculateExample(work, "finplate-ec3.ini"));
        TReportDocument tx;
        ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 1));
        const QTextDocument& doc = tx.Pages().document();
        std::vector<double> equals;  // x of each factor's "=" [document units]
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QString text = b.text();
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            if (!text.trimmed().startsWith(QChar(0x03B3)) || eq < 0)
                continue;
            const QTextLayout* layout = b.layout();
            ASSERT_NE(layout, nullptr);
            const QTextLine line = layout->lineForTextPosition(static_cast<int>(eq));
            const qsizetype symbolEnd = text.lastIndexOf(QLatin1Char('\t'), eq);
            const double gap = line.cursorToX(static_cast<int>(eq)) - line.cursorToX(static_cast<int>(symbolEnd));
            // At least a blank's width (Arial 10 pt: about 3 units) between symbol and "=".
            EXPECT_GT(gap, 3.0) << text.toStdString();
            equals.push_back(line.cursorToX(static_cast<int>(eq)));
        }
        ASSERT_EQ(equals.size(), 5u);  // gamma M0, M1, M2, Mb, Mw
        for (double x : equals)
            EXPECT_NEAR(x, equals.front(), 0.5);
    }
    {
        Folder work;
        ASSERT_TRUE(CalculateExample(work, "finplate-bs5950.ini"));
        const auto lines = ReportPlainLines(work.dir(), "calcnote1.out", 4, 1);
        ASSERT_TRUE(lines.has_value());
        std::vector<std::pair<std::string, std::size_t>> materials;
        for (const std::string& line : *lines)
            if (line.find(" strength (BS") != std::string::npos && line.find('=') != std::string::npos)
                materials.emplace_back(line, line.find('='));
        ASSERT_GE(materials.size(), 6u);
        for (const auto& [line, at] : materials)
            EXPECT_EQ(at, materials.front().second) << line << "\n" << materials.front().first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MomentExamples, NoteLayout,
    testing::Values("both_signs_ec3.dat", "extended_endplate_ec3.dat", "flange_cleats_ec3.dat",
                    "flush_endplate_ec3.dat", "interaction_ec3.dat", "weak_axis_ec3.dat", "welded_ec3.dat"),
    [](const testing::TestParamInfo<const char*>& info) { return ExampleTestName(info.param); });
