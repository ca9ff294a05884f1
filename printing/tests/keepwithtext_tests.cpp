// Which lines of a report share a page: the role of a line read from its text, what a
// heading or title takes with it, and the page breaks of a paged body that follow.
#include "core/keepwithtext.h"
#include "core/pagedbody.h"

#include "printtest.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

using namespace printtest;
using zubprint::TLineRole;

namespace {

constexpr TLineRole B = TLineRole::Blank, H = TLineRole::Heading, T = TLineRole::Title,
                    X = TLineRole::Text;

}  // namespace

// Lines as the notes print them (a moment note's blanks, a simple note's tabs).
TEST(KeepWithText, RoleOfALineFromItsText)
{
    const struct {
        const char* text;
        bool bold;
        TLineRole role;
    } cases[] = {
        // Headings are bold, whatever they say.
        {"2.1.5.1   Effective lengths           ( Tables J.8 ) :", true, H},
        {"2.1.1.2.1   1) Bolt rows taken one by one", true, H},
        // List titles, a table's caption, column headings and units, a label whose value
        // is on the next line, an underline.
        {"   1) Bolt rows taken one by one", false, T},
        {"   2) Bolt rows taken as groups", false, T},
        {"   *  Group of bolt rows 2 to 3", false, T},
        {"      * Circular patterns :", false, T},
        {"              Group of bolt rows", false, T},
        {"                         Circular patterns         Non-circular patterns", false, T},
        {"                               (mm)                      (mm)", false, T},
        {"      Failure modes of the T-stub ( J.3.2.1 )", false, T},
        {"   Design resistance : ( Form. J.17 )", false, T},
        {"   Distance of the upper edge of the end plate", false, T},
        {"      --------------------------", false, T},
        {"\t\t\t\tBolt row: 1  -  Bolt column: 1", false, T},
        // Values: after "=", in a table's row, after a dot leader or a tab, in percent.
        {"        2 Pi m .............................: l      =      143.88 mm", false, X},
        {"           1  -  2                         343.88                    316.60", false, X},
        {"    Frame bracing ...............: \t Braced frame", false, X},
        {"   Beam web in tension ........................:           -", false, X},
        {"   Bolt row 3 : Column web panel in shear", false, X},
        {"                1 - 2                   :                          -", false, X},
        {"\tConfiguration: \tBeam to column flange, single-sided", false, X},
        {"   *  Bolt row 1                  48 %", false, X},
        {"   Date ........................: \t 12.12.2026", false, X},
        // A clause in brackets belongs to the line it annotates.
        {"               ( Form. J.4 - J.5 - J.6 )", false, X},
        {"      ( J.3.5.1)", false, X},
        {"", false, B},
        {" \t ", true, B},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zubprint::LineRole(QString::fromUtf8(c.text), c.bold), c.role) << c.text;
}

// Sequences of lines and, for each line, the line that must share its page.
TEST(KeepWithText, EachHeadingAndTitleGoesWithWhatItIntroduces)
{
    // A line: its role and its indent in characters.
    using L = zubprint::TLineKind;
    const struct {
        const char* what;
        std::vector<L> lines;
        std::vector<int> kept;
    } cases[] = {
        {"heading, list title, two of its lines", {{H}, {B}, {T, 3}, {B}, {X, 6}, {X, 6}, {X, 6}}, {5, 1, 5, 3, 4, 5, 6}},
        {"caption, column headings, units, rows", {{T}, {T}, {T}, {B}, {X}, {X}, {X}}, {5, 5, 5, 3, 4, 5, 6}},
        {"headings in a row", {{H}, {B}, {H}, {B}, {X}, {X}}, {5, 1, 5, 3, 4, 5}},
        {"a title of one line, then the next title", {{T}, {X}, {T}, {X}, {X}}, {1, 1, 4, 3, 4}},
        {"a heading over one line, then the next heading", {{H}, {X}, {H}, {X}, {X}}, {1, 1, 4, 3, 4}},
        // A table's column heading above the sub-heading of its first part.
        {"a heading over a title over a heading", {{H}, {B}, {T}, {B}, {H}, {X}, {X}}, {6, 1, 6, 3, 6, 5, 6}},
        {"titles last in the report introduce nothing", {{X}, {T}, {T}}, {0, 1, 2}},
        {"five lines without a value are running text", {{T}, {T}, {B}, {T}, {T}, {T}, {X}}, {0, 1, 2, 3, 4, 5, 6}},
        {"but for a line that announces what follows", {{T}, {T}, {T}, {T}, {T, 0, true}, {T}, {X}},
         {0, 1, 2, 3, 6, 5, 6}},
        {"a heading last in the report", {{X}, {H}}, {0, 1}},
        // A row with its share over its components, indented further: two of them.
        {"a line of text over the lines it heads", {{X, 6}, {X, 11}, {X, 11}, {X, 11}, {X, 6}, {X, 11}},
         {2, 1, 2, 3, 5, 5}},
        {"a value with its reference below it", {{X, 3}, {X, 6}, {B}, {X, 3}}, {1, 1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zubprint::KeptWith(c.lines), c.kept) << c.what;
}

// A body of one line per paragraph (bold ones marked "**"), cut into pages of a number
// of lines and a half; the first paragraph of each page after the first.
std::vector<int> PageStarts(const QStringList& lines, double linesPerPage)
{
    App();
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        QTextCharFormat format;
        format.setFont(QFont(QStringLiteral("Liberation Mono"), 10));
        const bool bold = lines[i].startsWith(QStringLiteral("**"));
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(bold ? lines[i].mid(2) : lines[i], format);
    }
    zubprint::TPagedBody paged(std::move(doc), 150.0);
    const std::vector<zubprint::TPagedBody::TLineSpan> spans = paged.lineSpans();
    const double line = spans.at(1).top - spans.at(0).top;  // document units
    paged.paginate([&](int) { return linesPerPage * line / zubprint::DocUnitsPerMm; });
    std::vector<int> starts;
    for (int page = 1; page < paged.pageCount(); ++page)
        for (const auto& l : spans)
            if (l.top >= paged.sliceTop(page) - 0.01) {
                starts.push_back(l.block);
                break;
            }
    return starts;
}

TEST(KeepWithText, PageEndsAboveTheTitleThatWouldStandLastOnIt)
{
    const QString value = QStringLiteral("l = 143.88 mm");
    auto values = [&](int n) { return QStringList(n, value); };
    const QString title = QStringLiteral("   1) Bolt rows taken one by one");

    // Nine lines and a half to a page: the title would be the ninth line of page 1.
    EXPECT_EQ(PageStarts(values(8) << title << values(6), 9.5), std::vector<int>{8});
    // A heading over it goes with it.
    EXPECT_EQ(PageStarts(values(7) << QStringLiteral("**2.1.5.1 Effective lengths") << title << values(6), 9.5),
              std::vector<int>{7});
    // A title with one line of text on the page and the next overleaf.
    EXPECT_EQ(PageStarts(values(7) << title << value << values(6), 9.5), std::vector<int>{7});
    // Values alone break where the page is full.
    EXPECT_EQ(PageStarts(values(15), 9.5), std::vector<int>{9});
    // Three lines to a page cannot hold a heading, a title and two lines: the group
    // breaks where it must.
    EXPECT_EQ(PageStarts(QStringList{QStringLiteral("**Heading")} << title << values(2), 3.5),
              std::vector<int>{3});
}
