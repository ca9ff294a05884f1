// The window kit's grid walked by the keyboard inside a scrolled page, as the bolt
// grids of the input form stand: every cell the walk goes to is in sight.
#include "ui/tabgrid.h"

#include "keywalk.h"
#include "userinput.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application of the test program (the one another test file made, if it came
// first), closed when the tests end while Qt's own statics still live.
std::unique_ptr<QApplication> application;

struct CloseApplication : ::testing::Environment {
    void TearDown() override { application.reset(); }
};
[[maybe_unused]] auto* const closeApplication = ::testing::AddGlobalTestEnvironment(new CloseApplication);

QApplication& gridApp()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        application = std::make_unique<QApplication>(argc, argv);
    return *static_cast<QApplication*>(qApp);
}

// A page taller than its scroll area: a field, room, then a grid of eight rows (a
// caption column and a value column, as the bolt grids have) shown whole, a field.
struct ScrolledGrid {
    QScrollArea area;
    QLineEdit* before = nullptr;
    TTabGrid* grid = nullptr;
    QLineEdit* after = nullptr;

    ScrolledGrid()
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        before = new QLineEdit(page);
        before->setObjectName(QStringLiteral("Before"));
        layout->addWidget(before);
        layout->addSpacing(120);
        grid = new TTabGrid(8, 2, page);
        grid->setObjectName(QStringLiteral("Grid"));
        for (int r = 0; r < grid->rowCount(); ++r) {
            auto* caption = new QTableWidgetItem(QStringLiteral("p%1").arg(r));
            caption->setFlags(Qt::ItemIsEnabled);
            grid->setItem(r, 0, caption);
            grid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
        }
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFixedHeight(grid->verticalHeader()->length() + grid->horizontalHeader()->height() +
                             2 * grid->frameWidth());
        layout->addWidget(grid);
        after = new QLineEdit(page);
        after->setObjectName(QStringLiteral("After"));
        layout->addWidget(after);
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.resize(260, 140);
    }

    // The current cell lies inside the scroll area's viewport.
    bool CurrentCellInSight() const
    {
        const QRect cell = grid->visualRect(grid->currentIndex());
        const QRect shown(grid->viewport()->mapTo(area.viewport(), cell.topLeft()), cell.size());
        return area.viewport()->rect().contains(shown);
    }
};

}  // namespace

// Tab walks the value cells of a grid taller than the page shows, once only walking,
// once typing into each cell: the page follows each cell, and Tab after the last cell
// leaves for the next field.
TEST(TabGrid, CellsWalkedToInAScrolledPageComeIntoSight)
{
    gridApp();
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "typing" : "walking");
        ScrolledGrid page;
        page.area.show();
        page.area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page.area));
        page.before->setFocus();
        QApplication::processEvents();
        keywalk::Press(Qt::Key_Tab);
        ASSERT_EQ(keywalk::Focused(), "Grid");
        for (int row = 0; row < page.grid->rowCount(); ++row) {
            SCOPED_TRACE(row);
            ASSERT_EQ(page.grid->currentIndex(), page.grid->model()->index(row, 1));
            EXPECT_TRUE(page.CurrentCellInSight());
            if (typing) {
                keywalk::Press(Qt::Key_1);
                keywalk::Press(Qt::Key_0 + row);
            }
            keywalk::Press(Qt::Key_Tab);
        }
        EXPECT_EQ(keywalk::Focused(), "After");
        if (typing) {
            EXPECT_EQ(page.grid->item(7, 1)->text(), QStringLiteral("17"));
        }
    }
}

// Alt and the letter of a grid's label put the focus into the grid but on its caption
// cell, where the digits typed next were lost until Tab: the grid is entered on its
// first value cell, and what is typed goes there; a value cell chosen before stays.
TEST(TabGrid, LetterOfItsLabelEntersTheGridOnAValueCell)
{
    gridApp();
    ScrolledGrid page;
    auto* label = new QLabel(QStringLiteral("&Pitches"), page.area.widget());
    label->setBuddy(page.grid);
    page.area.widget()->layout()->addWidget(label);
    page.area.show();
    QApplication::setActiveWindow(&page.area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page.area));
    page.before->setFocus(Qt::TabFocusReason);
    page.grid->setCurrentCell(0, 0);  // the caption cell, as a click on it leaves it
    keywalk::Press(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), page.grid);
    EXPECT_EQ(page.grid->currentColumn(), 1);
    keywalk::Press(Qt::Key_5);  // opens the cell's editor, which takes the next key
    keywalk::Press(Qt::Key_5);
    keywalk::Press(Qt::Key_Return);
    EXPECT_EQ(page.grid->item(0, 1)->text(), QStringLiteral("55"));

    // Left and entered again by its letter: the value cell the user stood on stays.
    page.grid->setCurrentCell(3, 1);
    page.before->setFocus(Qt::TabFocusReason);
    keywalk::Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(page.grid->currentRow(), 3);
    EXPECT_EQ(page.grid->currentColumn(), 1);
}

// A double click on a value cell that the page shows only in part (its lower half below
// the page's foot), with the pointer as the user moves it: the page does not move the
// cell away under the second click, and where the page moves all the same between the
// clicks (the wheel brushed), the cell the first click pressed is the one opened. What
// is typed next stands in that cell and nowhere else.
TEST(TabGrid, DoubleClickOpensTheCellUnderTheFirstClick)
{
    gridApp();
    const int row = 2;
    for (const bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "the page turned between the clicks" : "half in sight");
        ScrolledGrid page;
        page.grid->setEditTriggers(QAbstractItemView::AllEditTriggers);  // as the bolt grids
        page.area.show();
        QApplication::setActiveWindow(&page.area);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page.area));
        // The page's foot through the middle of the cell: the area made as high as that.
        const QRect cell = page.grid->visualRect(page.grid->model()->index(row, 1));
        const QPoint middle = page.grid->viewport()->mapTo(page.area.widget(), cell.center());
        page.area.resize(page.area.width(), middle.y() + 2 * page.area.frameWidth());
        QApplication::processEvents();
        // The pointer on the lowest part in sight, where a page brought up under it puts
        // the next row.
        const QPoint pointer(cell.center().x(), cell.center().y() - 2);
        ASSERT_LT(page.grid->viewport()->mapTo(page.area.viewport(), pointer).y(), page.area.viewport()->height());
        ASSERT_FALSE(page.CurrentCellInSight() && page.grid->currentRow() == row);
        ASSERT_TRUE(userinput::DoubleClick(page.grid->viewport(), pointer, [&] {
            if (wheel)
                userinput::Wheel(page.area.viewport(), -1);  // the page goes up by rows
        }));
        EXPECT_EQ(page.grid->currentRow(), row);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("42"));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QApplication::processEvents();
        for (int r = 0; r < page.grid->rowCount(); ++r)
            EXPECT_EQ(page.grid->item(r, 1)->text(), r == row ? QStringLiteral("42") : QStringLiteral("0")) << r;
    }
}
