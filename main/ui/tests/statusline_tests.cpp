// The status line's message wraps onto its second line instead of running off the
// window's edge, and what does not fit in two lines ends in "…" with the whole text
// as the tooltip.
#include "ui/statusline.h"

#include "shelltest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMainWindow>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

const QString kRefusal = QStringLiteral(
    "Project data Subtitle: the characters \u0141, \u017a cannot be kept in the files of a project, as their "
    "code page (Windows-1252) lacks them; each is kept as \"?\".");

TEST(WrappedLines, BreakAtBlanksAndEndCutWhereTheRoomEnds)
{
    shelltest::App();
    const QFontMetrics metrics(QApplication::font());
    const int half = metrics.horizontalAdvance(kRefusal) / 2 + metrics.horizontalAdvance(QStringLiteral("code page"));
    const struct {
        int width;
        int most;
        bool whole;  // every word shown
    } cases[] = {
        {metrics.horizontalAdvance(kRefusal) + 10, 2, true},  // one line
        {half, 2, true},                                      // two lines
        {half / 2, 2, false},                                 // four lines' worth in two
        {half, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const QStringList lines = WrappedLines(metrics, kRefusal, c.width, c.most);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_LE(lines.size(), c.most);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), c.width) << line.toStdString();
        if (c.whole) {
            EXPECT_EQ(lines.join(QLatin1Char(' ')), kRefusal);
        } else {
            EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();
            // What is shown is the message's beginning, word for word.
            QString shown = lines.join(QLatin1Char(' '));
            shown.chop(1);
            EXPECT_TRUE(kRefusal.startsWith(shown.trimmed())) << shown.toStdString();
        }
    }
    // A word wider than the line is cut, as there is no blank to break it at.
    const QStringList one = WrappedLines(metrics, QString(200, QLatin1Char('x')), 100, 2);
    ASSERT_EQ(one.size(), 1);
    EXPECT_LE(metrics.horizontalAdvance(one.front()), 100);
    EXPECT_TRUE(WrappedLines(metrics, QString(), 100, 2).isEmpty());
}

TEST(WrappingStatusBar, KeepsTwoLinesRoomAndTellsTheWholeOfACutMessage)
{
    shelltest::App();
    QMainWindow window;
    auto* bar = new TWrappingStatusBar;
    window.setStatusBar(bar);
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    const int empty = bar->height();
    EXPECT_GE(empty, 2 * bar->fontMetrics().lineSpacing());
    bar->showMessage(kRefusal);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), empty) << "the window does not jump when a message comes";
    EXPECT_EQ(bar->currentMessage(), kRefusal);
    const QStringList lines = bar->ShownLines();
    ASSERT_EQ(lines.size(), 2);
    ASSERT_TRUE(lines.back().endsWith(QChar(0x2026)));

    QHelpEvent tip(QEvent::ToolTip, QPoint(10, 5), bar->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(bar, &tip);
    EXPECT_EQ(QToolTip::text(), kRefusal);

    window.resize(1600, 300);
    QApplication::processEvents();
    EXPECT_EQ(bar->ShownLines(), QStringList{kRefusal});
}

}  // namespace
