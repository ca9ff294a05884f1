// Bolt groups entered in the input form as the user enters them: the counts and the
// spacing grids of the end plate, fin plate and web cleats, reached through the pages
// and typed with the keyboard. A new end plate has its pair of columns either side of
// the web; whatever is typed in a grid is what the joint holds, on a new record and on
// one handed over by another program.
#include "common/tests/casename.h"
#include "kindentry.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/frameedit.h"
#include "shell/input/jointkindrules.h"
#include "shell/frames/plateframe.h"

#include "model/boltdata.h"
#include "model/checkdata.h"
#include "model/checkreport.h"
#include "model/cleat.h"
#include "model/pitchlabels.h"
#include "model/plate.h"
#include "model/wintext.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {

using inputtest::InputForm;

class BoltEntry : public inputtest::KindEntry {
protected:
    /// The number typed, then Tab to the next field (or Return, staying in this one).
    static void TypeNumber(QLineEdit* edit, double v, bool leaveWithTab = true)
    {
        ASSERT_TRUE(userinput::Type(edit, QString::number(v), leaveWithTab));
    }
    /// The entry typed in row `row` of a grid (1 the first edge distance).
    static void TypeEntry(TFrameBoltData* bolts, int grid, int row, double v)
    {
        ASSERT_TRUE(userinput::TypeInCell(bolts->Grid(grid), row, 1, QString::number(v)));
    }
    /// The spacing list that the grid's direction holds in the joint.
    static std::vector<double> Entries(const TFrameBoltData* bolts, int grid)
    {
        std::vector<double> s;
        for (int k = 0; k <= bolts->Rules().Count(grid); ++k)
            s.push_back(bolts->Rules().Entry(grid, k));
        return s;
    }
    /// A new record's extended end plate, its page shown.
    TFramePlate* NewEndPlatePage()
    {
        NewRecord();
        Open();
        ChooseKind(2, 1, 2);
        ShowSheet(F().SheetEndPlate);
        return F().FrameEndPlate;
    }
    /// A new record's double web cleats, their page shown.
    TFrameCleat* NewWebCleatPage()
    {
        NewRecord();
        Open();
        ChooseKind(1, 1, 12);
        ShowSheet(F().SheetCleat2);
        return F().FrameCleat2;
    }
    static std::vector<double> Shown(const TFrameBoltData* bolts, int grid)
    {
        std::vector<double> s;
        const QTableWidget* table = bolts->Grid(grid);
        for (int r = 1; r < table->rowCount(); ++r)
            s.push_back(table->item(r, 1)->text().toDouble());
        return s;
    }
};

class BoltEntryEndPlate : public BoltEntry, public ::testing::WithParamInterface<int> {};

TEST_P(BoltEntryEndPlate, NewEndPlateHasTwoColumnsAboutTheWebWithTheTypedGauge)
{
    const int conn = GetParam();
    NewRecord();
    Open();
    ChooseKind(2, 1, conn);
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TypeNumber(plate->EditB, 200);
    TFrameBoltData* bolts = plate->FrameBoltData1;
    // The pair of columns is fixed: its count cannot be changed.
    EXPECT_EQ(bolts->EditCols->value(), 2);
    EXPECT_FALSE(bolts->EditCols->isEnabled());
    EXPECT_EQ(joint.ep->Bolts->n2, 2);
    // The gauge typed between the columns; each edge takes half of what is left:
    // (200 - 110) / 2 = 45.
    TypeEntry(bolts, gridHorizontal, 2, 110);
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{45, 110, 45}));
    EXPECT_EQ(Shown(bolts, gridHorizontal), (std::vector<double>{45, 110, 45}));
    ASSERT_TRUE(F().Commit());
    TJointData stored;
    ReadRecord(stored);
    EXPECT_EQ(stored.ep->Bolts->n2, 2);
    EXPECT_EQ(stored.ep->Bolts->p2[0], 45.0);
    EXPECT_EQ(stored.ep->Bolts->p2[1], 110.0);
}

INSTANTIATE_TEST_SUITE_P(Connections, BoltEntryEndPlate, ::testing::Values(2, 3),
                         [](const auto& info) { return std::string(info.param == 2 ? "Extended" : "Flush"); });

// Each grid of each bolt group, typed on a new record and on one whose end plate came
// over from another program with one column on the axis (n2 1, 100 + 100 across a
// plate 200 wide): the typed entry stands in the joint, and the rest of the list adds
// up to the plate or angle.
struct TypedCase {
    const char* name;
    const char* testName;
    bool handedOver;
    int framing, cfg, conn;
    int grid, row;
    double value;
    std::vector<double> expected;
};
// End plate 200 wide, 300 high with three rows (40 + 110 + 110 + 40).
const TypedCase typedCases[] = {
    {"end plate e2, handed over: the pair mirrored, the gauge 200 - 2 x 60", "HandedOverE2", true, 2, 1, 2,
     gridHorizontal, 1, 60, {60, 80, 60}},
    {"end plate e2n, handed over: the first edge mirrored", "HandedOverE2n", true, 2, 1, 2, gridHorizontal, 3,
     55, {55, 90, 55}},
    {"end plate e2, new: the gauge 200 - 2 x 40", "NewE2", false, 2, 1, 2, gridHorizontal, 1, 40,
     {40, 120, 40}},
    {"end plate p1 down the plate, handed over: the last edge 300 - 40 - 100 - 110", "HandedOverP1", true, 2, 1,
     2, gridVertical, 2, 100, {40, 100, 110, 50}},
    {"end plate e1n down the plate, new: the first edge 300 - 110 - 110 - 40", "NewE1n", false, 2, 1, 2,
     gridVertical, 4, 40, {40, 110, 110, 40}},
};

class BoltEntryTyped : public BoltEntry, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(BoltEntryTyped, WhatIsTypedInEachGridIsWhatTheJointHolds)
{
    const TypedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    NewRecord();
    if (c.handedOver) {
        // The codes and the plate as an import left them, its bolts on one column.
        table.Edit();
        table.FieldByName("Framing").SetAsInteger(c.framing);
        table.FieldByName("Cod_Cfg").SetAsFloat(c.cfg);
        table.FieldByName("Cod_Conn").SetAsFloat(c.conn);
        table.Post();
        TJointData imported;
        ReadRecord(imported);
        imported.ep->SetPresent(true);
        imported.ep->cod = 1;
        imported.ep->SetH(300);
        imported.ep->SetB(200);
        imported.ep->SetT(20);
        jointsamples::boltLayout(*imported.ep->Bolts, "M20", "8.8", 3, {40, 110, 110, 40}, 1,
                                 {100, 100});
        table.First();
        SaveJointToTable(table, imported, /*append=*/false);
        Open();
    } else {
        Open();
        ChooseKind(c.framing, c.cfg, c.conn);
    }
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TFrameBoltData* bolts = plate->FrameBoltData1;
    if (!c.handedOver) {
        TypeNumber(plate->EditH, 300);
        TypeNumber(plate->EditB, 200);
        ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 3));
        // The pitches typed; the edge distances and the gauge, not typed, give way to
        // the entry typed next (a typed one would not: the entry would be refused).
        TypeEntry(bolts, gridVertical, 2, 110);
        TypeEntry(bolts, gridVertical, 3, 110);
    }
    TypeEntry(bolts, c.grid, c.row, c.value);
    EXPECT_EQ(Entries(bolts, c.grid), c.expected);
    EXPECT_EQ(Shown(bolts, c.grid), c.expected);
    ASSERT_TRUE(F().Commit());
    TJointData stored;
    ReadRecord(stored);
    const TBoltData& g = *stored.ep->Bolts;
    const auto& list = c.grid == gridHorizontal ? g.p2 : g.p1;
    EXPECT_EQ(std::vector<double>(list.begin(), list.begin() + c.expected.size()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, BoltEntryTyped, ::testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.testName); });

// The fin plate's and the web cleats' grids: each typed entry kept in its direction.
TEST_F(BoltEntry, FinPlateGridsKeepTheirEntries)
{
    // A fin plate 100 wide, 230 high.
    NewRecordOfKind(1, 6, 13);
    Open();
    ShowSheet(F().SheetFinPlate);
    TFramePlate* plate = F().FrameFinPlate;
    TypeNumber(plate->EditH, 230);
    TypeNumber(plate->EditB, 100);
    TFrameBoltData* bolts = plate->FrameBoltData1;
    TypeEntry(bolts, gridHorizontal, 1, 45);  // across: 100 - 45 = 55
    ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 3));
    TypeEntry(bolts, gridVertical, 1, 40);
    TypeEntry(bolts, gridVertical, 2, 75);
    TypeEntry(bolts, gridVertical, 3, 70);  // down: 230 - 40 - 75 - 70 = 45
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{45, 55}));
    EXPECT_EQ(Entries(bolts, gridVertical), (std::vector<double>{40, 75, 70, 45}));
    EXPECT_EQ(joint.fp->Bolts->p1[0], 45.0);
    EXPECT_EQ(joint.fp->Bolts->p2[2], 70.0);
}

TEST_F(BoltEntry, WebCleatGridsKeepTheirEntries)
{
    // Web cleats 90 x 90 x 10, 200 long.
    NewRecord();
    Open();
    ChooseKind(1, 1, 12);
    ShowSheet(F().SheetCleat2);
    TFrameCleat* cleat = F().FrameCleat2;
    ASSERT_TRUE(userinput::Choose(cleat->CoBoxSizeCl, "90x90x10"));
    TypeNumber(cleat->EditLCl, 200);
    for (int leg : {0, 1}) {
        SCOPED_TRACE(leg);
        ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, leg));
        TFrameBoltData* bolts = cleat->FrameBoltData1;
        TypeEntry(bolts, gridHorizontal, 1, 50);  // across the leg: 90 - 50 = 40
        ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 2));
        TypeEntry(bolts, gridVertical, 1, 45);
        TypeEntry(bolts, gridVertical, 2, 100);  // along: 200 - 45 - 100 = 55
        EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{50, 40}));
        EXPECT_EQ(Entries(bolts, gridVertical), (std::vector<double>{45, 100, 55}));
    }
    EXPECT_EQ(joint.cl2->ColumnBolts->p1[0], 50.0);
    EXPECT_EQ(joint.cl2->BeamBolts->p2[1], 100.0);
    // A length that no entry along the legs can give way to (with the pitch of 100
    // at nothing, the edges 45 + 55 still take 100) is refused as an entry is,
    // naming the leg: the cleat keeps its length.
    asked.clear();
    TypeNumber(cleat->EditLCl, 100);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message.rfind(LangText("Cleat", "Leg1") + ": ", 0), 0u) << asked[0].message;
    EXPECT_EQ(joint.cl2->Angle->L, 200.0);
    EXPECT_EQ(cleat->EditLCl->text(), "200");
    EXPECT_EQ(joint.cl2->BeamBolts->p2[1], 100.0);
}

// Counts typed as whole numbers: "10" rows on the extended end plate 1000 mm high are
// ten rows at once, the typed pitches of 85 kept and the last copied down (the last edge
// 1000 - 50 - 9 x 85 = 185); "20" is more than a spacing list holds and is refused with
// a message naming the most (11), the ten rows left as they were. The holes of 26 mm
// hold an edge distance of at least 13 and a pitch of at least 26: the ten rows take at
// least 13 + 9 x 26 + 13 = 260 mm, and a plate typed 250 high is refused naming 260, the
// field back at 1000. Typed 660 high it is taken though no one entry can give way
// (e1n 185 - 340 < 13): in turn e1n gives 172 (to 13), p9 and p8 59 each (to 26) and
// p7 the other 50 (to 35), the typed ones kept; each said.
TEST_F(BoltEntry, TypedCountIsTakenWholeOrRefusedNamingItsMaximum)
{
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TypeNumber(plate->EditH, 1000);
    TypeNumber(plate->EditB, 240);
    TFrameBoltData* bolts = plate->FrameBoltData1;
    ASSERT_TRUE(userinput::Choose(bolts->CBoxBoltSize, "M24"));  // holes of 26 mm
    ASSERT_TRUE(userinput::TypeInto(bolts->EditRows, "3"));
    TypeEntry(bolts, gridVertical, 1, 50);
    TypeEntry(bolts, gridVertical, 2, 85);
    TypeEntry(bolts, gridVertical, 3, 85);
    ASSERT_TRUE(userinput::TypeInto(bolts->EditRows, "10"));
    EXPECT_EQ(joint.ep->Bolts->n1, 10);
    EXPECT_EQ(bolts->EditRows->value(), 10);
    EXPECT_EQ(Entries(bolts, gridVertical),
              (std::vector<double>{50, 85, 85, 85, 85, 85, 85, 85, 85, 85, 185}));
    EXPECT_TRUE(asked.empty());

    ASSERT_TRUE(userinput::TypeInto(bolts->EditRows, "20"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, LangFormat("Endplate", "CountTooLarge", {11LL, 20LL}));
    EXPECT_NE(asked[0].message.find("11"), std::string::npos);
    EXPECT_EQ(joint.ep->Bolts->n1, 10);
    EXPECT_EQ(bolts->EditRows->value(), 10);

    asked.clear();
    TypeNumber(plate->EditH, 250);
    EXPECT_EQ(Entries(bolts, gridVertical),
              (std::vector<double>{50, 85, 85, 85, 85, 85, 85, 85, 85, 85, 185}));
    EXPECT_EQ(plate->EditH->text(), "1000");
    EXPECT_EQ(joint.ep->h, 1000.0);
    const std::string height = LangText("Plate", "Height");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, LangFormat("Endplate", "NotTakenEvery", {height + " = 250 mm", "260", height, "250"}) +
                                    " " + LangFormat("Endplate", "TypeExtentAtLeast", {height, "260"}));

    asked.clear();
    TypeNumber(plate->EditH, 660);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(joint.ep->h, 660.0);
    EXPECT_EQ(Entries(bolts, gridVertical), (std::vector<double>{50, 85, 85, 85, 85, 85, 85, 35, 26, 26, 13}));
    const QString said = F().StatusBar->currentMessage();
    for (const auto& [k, now] : {std::pair{10, "13"}, {9, "26"}, {8, "26"}, {7, "35"}})
        EXPECT_TRUE(said.contains(
            FromWin1252(LangFormat("Endplate", "GaveWay", {GridEntryName(gridVertical, k, 10), now}))))
            << k << " " << said.toStdString();
}

// A narrower plate than the gauge typed with its edges: the edges, not typed, cannot
// give way to it, the gauge can and does, named in the status line. A width no entry
// can give way to, which the gauge kept as typed takes, is refused as an entry is,
// naming the gauge and the width that clears it: the plate keeps its width. A refusal
// stands in the status line while its field has the focus, and no longer once another
// field has it.
TEST_F(BoltEntry, WidthTheTypedGaugeDoesNotFitIsRefused)
{
    Fresh();
    TFramePlate* plate = NewEndPlatePage();
    TFrameBoltData* bolts = plate->FrameBoltData1;
    TypeNumber(plate->EditH, 490);
    TypeNumber(plate->EditB, 240);
    TypeEntry(bolts, gridHorizontal, 2, 170);  // the edges (240 - 170) / 2
    ASSERT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{35, 170, 35}));
    asked.clear();

    // (150 - 170) / 2 < 0: the gauge gives way, 150 - 2 x 35 = 80.
    TypeNumber(plate->EditB, 150);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(joint.ep->b, 150.0);
    const std::string across = LangText("Endplate", "Horiz");
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{35, 80, 35}));
    EXPECT_EQ(F().StatusBar->currentMessage(),
              FromWin1252(LangFormat("Endplate", "TypedGaveWay", {across + " p1", "80"})));
    // The gauge typed again as it stands; 60: the edges cannot give way ((60 - 80) / 2),
    // nor the gauge (60 - 70), which takes 80 of it; the edges something more (the
    // bolts not chosen, their holes not known): a width of at least 81.
    TypeEntry(bolts, gridHorizontal, 2, 80);
    const std::string width = LangText("Plate", "Width");
    TypeNumber(plate->EditB, 60, false);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, LangFormat("Endplate", "ExtentNotTaken", {width, "60", across + " p1 = 80", "80"}) + " " +
                                    LangFormat("Endplate", "TypeExtentAtLeast", {width, "81"}));
    EXPECT_EQ(F().StatusBar->currentMessage(), FromWin1252(asked[0].message));
    EXPECT_EQ(joint.ep->b, 150.0);
    EXPECT_EQ(plate->EditB->text(), "150");
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{35, 80, 35}));
    // A wider plate typed in the same field is taken: the edges come first of the
    // entries no longer typed, said in place of the refusal.
    TypeNumber(plate->EditB, 300, false);
    EXPECT_EQ(joint.ep->b, 300.0);
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{110, 80, 110}));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(F().StatusBar->currentMessage(), FromWin1252(LangFormat("Endplate", "GaveWay", {across + " e2", "110"})));

    // A row's edge distance beyond the plate's height: refused, said in the status line.
    ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 2));
    TypeEntry(bolts, gridVertical, 1, 600);
    QApplication::processEvents();  // the refusal comes once the cell has taken the keys
    ASSERT_EQ(asked.size(), 2u);
    const QString refusal = FromWin1252(asked[1].message);
    EXPECT_EQ(F().StatusBar->currentMessage(), refusal);
    TypeNumber(plate->EditT, 20);
    EXPECT_NE(F().StatusBar->currentMessage(), refusal);
}

/// The page around `grid` turned to its top and then down by clicks on its scroll bar's
/// arrows, as the user turns it, until the grid's cell (`row`, 1) comes up to the page's
/// foot, in part in sight and the rest below. The points of the cell in sight highest
/// and lowest up are returned through `top` and `foot`.
bool CellAtThePagesFoot(QTableWidget* grid, int row, QPoint& top, QPoint& foot)
{
    QScrollArea* page = nullptr;
    for (QWidget* w = grid->parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea*>(w);
    if (!page) {
        ADD_FAILURE() << "the grid stands on no scrolled page";
        return false;
    }
    QScrollBar* bar = page->verticalScrollBar();
    if (!userinput::Reachable(bar))
        return false;
    const auto click = [bar](QStyle::SubControl arrowOf) {
        QStyleOptionSlider arrow;
        arrow.initFrom(bar);
        arrow.orientation = Qt::Vertical;
        arrow.minimum = bar->minimum(), arrow.maximum = bar->maximum();
        arrow.sliderPosition = arrow.sliderValue = bar->value();
        arrow.singleStep = bar->singleStep(), arrow.pageStep = bar->pageStep();
        arrow.subControls = QStyle::SC_All;
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &arrow, arrowOf, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    for (int step = 0; step < 200 && bar->value() > bar->minimum(); ++step)
        click(QStyle::SC_ScrollBarSubLine);
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    const auto cellTop = [&] { return grid->viewport()->mapTo(page->viewport(), cell.topLeft()).y(); };
    const int pageFoot = page->viewport()->height();
    for (int step = 0; step < 200 && cellTop() >= pageFoot - 4; ++step) {
        if (bar->value() == bar->maximum()) {
            ADD_FAILURE() << "the page does not turn down to the cell";
            return false;
        }
        click(QStyle::SC_ScrollBarAddLine);
    }
    if (cellTop() + cell.height() <= pageFoot) {
        ADD_FAILURE() << "the cell stands wholly in sight";
        return false;
    }
    top = QPoint(cell.center().x(), cell.top() + 1);
    foot = QPoint(cell.center().x(), cell.top() + (pageFoot - cellTop()) - 2);
    return true;
}

// A double click on the first entry of each grid of the extended end plate that the
// page shows only in part (the rest below the page's foot), with the pointer on the part
// in sight, high or low, as a user's: the cell under the pointer at the first click
// takes what is typed, whatever the page does to bring it into sight. (The page moving
// up under the second click put 45 for e2 into the cell below, and 40 for e1 into e1n,
// e1 giving way to 260.)
TEST_F(BoltEntry, DoubleClickedCellPartlyInSightTakesWhatIsTyped)
{
    TFramePlate* plate = NewEndPlatePage();
    TFrameBoltData* bolts = plate->FrameBoltData1;
    TypeNumber(plate->EditH, 490);
    TypeNumber(plate->EditB, 240);
    ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 3));
    TypeEntry(bolts, gridVertical, 2, 100);
    TypeEntry(bolts, gridVertical, 3, 90);
    TypeEntry(bolts, gridHorizontal, 2, 140);  // the edges (240 - 140) / 2 = 50
    struct Case {
        int grid;
        bool low;  // the pointer on the lowest part of the cell in sight, else the highest
        const char* typed;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {gridHorizontal, false, "45", {45, 150, 45}},  // the gauge 240 - 2 x 45
        {gridHorizontal, true, "40", {40, 160, 40}},   // 240 - 2 x 40
        {gridVertical, false, "40", {40, 100, 90, 260}},  // the last edge 490 - 40 - 100 - 90
        {gridVertical, true, "45", {45, 100, 90, 255}},   // 490 - 45 - 100 - 90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid == gridHorizontal ? "across, e2" : "down, e1") +
                     (c.low ? ", low" : ", high"));
        QTableWidget* grid = bolts->Grid(c.grid);
        QPoint high, low;
        ASSERT_TRUE(CellAtThePagesFoot(grid, 1, high, low));
        ASSERT_TRUE(userinput::DoubleClick(grid->viewport(), c.low ? low : high));
        EXPECT_EQ(grid->currentRow(), 1);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::fromLatin1(c.typed));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Entries(bolts, c.grid), c.expected);
        EXPECT_EQ(Shown(bolts, c.grid), c.expected);
    }
}

// A new extended end plate makes up no layout the check would refuse: its rows start
// empty (nothing laid out before the engineer types it), also once the plate's size
// and M24 bolts are chosen; its check then asks for the distances, and no detailing
// rule judges rows that nobody entered.
TEST_F(BoltEntry, NewEndPlateStartsEmpty)
{
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TypeNumber(plate->EditH, 660);
    TypeNumber(plate->EditB, 240);
    TFrameBoltData* bolts = plate->FrameBoltData1;
    ASSERT_TRUE(userinput::Choose(bolts->CBoxBoltSize, "M24"));
    for (double entry : Entries(bolts, gridVertical))
        EXPECT_TRUE(entry == 0.0 || entry == 660.0) << entry;  // no row placed: 0, or the whole plate
    const TCheckReport check = CheckJoint(joint, 1, "SheetEndPlate", CheckInputsFromRecord(table));
    EXPECT_GT(check.Errors, 0);
    EXPECT_NE(check.Text.find(LangText("CheckData", "NotComplete")), std::string::npos) << check.Text;
    for (const char* rule : {"Eep1", "Eep2", "Eep3", "Eep4", "Eep15"})
        EXPECT_EQ(check.Text.find(LangText("CheckData", rule)), std::string::npos) << rule;
}

// The requirement of a finding across the end plate, typed into the grid with the keys
// as the check gives it (either end of its range), clears the finding: M20 holes (d0
// 22) 10 mm from the plate's side reach 1 mm past it.
TEST_F(BoltEntry, RequiredEdgeDistanceTypedClearsTheFinding)
{
    TFramePlate* plate = NewEndPlatePage();
    TFrameBoltData* bolts = plate->FrameBoltData1;
    TypeNumber(plate->EditH, 400);
    TypeNumber(plate->EditB, 200);
    ASSERT_TRUE(userinput::Choose(bolts->CBoxBoltSize, "M20"));
    ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 2));
    TypeEntry(bolts, gridVertical, 1, 50);
    TypeEntry(bolts, gridVertical, 2, 100);
    TypeEntry(bolts, gridHorizontal, 1, 10);
    ASSERT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{10, 180, 10}));
    const std::string across = LangText("Endplate", "Horiz");
    const std::string outside = LangFormat("BoltGroup", "BoltsOutside", {across, -1.0, 201.0, 200.0});
    const auto check = [&] { return CheckJoint(joint, 1, "SheetEndPlate", CheckInputsFromRecord(table)).Text; };
    const std::string before = check();
    ASSERT_NE(before.find(outside), std::string::npos) << before;
    // "lo <= Horizontal e2 <= hi" on the line after the finding.
    const std::string le = std::string("\\f3 ") + '\xA3' + "\\f0 ";
    const auto line = before.find("#b1&", before.find(outside));
    const std::string required = before.substr(line + 4, before.find("#b0&", line) - line - 4);
    const auto first = required.find(" " + le + " "), second = required.rfind(" " + le + " ");
    ASSERT_TRUE(first != std::string::npos && second != first) << required;
    EXPECT_EQ(required.substr(first + le.size() + 2, second - first - le.size() - 2), across + " e2");
    for (const std::string& value : {required.substr(0, first), required.substr(second + le.size() + 2)}) {
        SCOPED_TRACE(value);
        TypeEntry(bolts, gridHorizontal, 1, std::stod(value));
        QApplication::processEvents();
        EXPECT_TRUE(asked.empty()) << asked.front().message;
        const std::string after = check();
        EXPECT_EQ(after.find(across + ")"), std::string::npos) << after;  // no hole past a side
        EXPECT_EQ(after.find(across + " e2"), std::string::npos) << after;
        EXPECT_EQ(after.find(LangText("Plate", "BoltColumnInBeamWeb")), std::string::npos) << after;
        EXPECT_EQ(after.find(LangText("Plate", "BoltColumnInColumnWeb")), std::string::npos) << after;
    }
}

// A copy of a stored joint whose end plate is 240 wide with its columns 50 + 140 + 50
// (nothing typed yet, M24 bolts in holes of 26), typed through the visible grid: no
// sequence locks it, and what gives way is said each time, with the mirror of an edge
// that changed with it. e2 35: the gauge follows (170), e2n with e2; p1 130: e2 is all else there is and was typed, it gives way, (240 - 130) / 2 =
// 55; 0 in e2n, e2 and p1 gives each back to the grid, said with what it then takes; at
// last a gauge of 300 is refused naming e2, which would have to give way and even at its
// least (the hole's radius, 13) leaves 13 + 300 + 13 = 326 of the 240: the gauge at most
// 300 - 86 = 214, or a width of at least 326. The refusal leaves the status line once
// the next entry is taken.
TEST_F(BoltEntry, CopiedPlateGridGivesWayAsTyped)
{
    TJointData sample;
    jointsamples::fill(sample, jointsamples::Kind::MomentEndPlate);
    sample.ep->SetB(240.0);
    sample.ep->Bolts->p2 = {50, 140, 50};
    SaveJointToTable(table, sample, /*append=*/true);
    Project().SetCurrentJoint(sample.Joint_ID);
    Open();
    ShowSheet(F().SheetEndPlate);
    TFrameBoltData* bolts = F().FrameEndPlate->FrameBoltData1;
    ASSERT_EQ(Shown(bolts, gridHorizontal), (std::vector<double>{50, 140, 50}));
    const std::string across = LangText("Endplate", "Horiz") + " ";
    struct Typing {
        int row;
        double value;
        std::vector<double> shows;
        std::string status;  // the status line after it
    };
    // The mirror of the edge typed, or of the edge that gave way, changes with it and is
    // named too.
    const auto with = [&across](const char* entry, const char* now) {
        return " " + LangFormat("Endplate", "ChangedWith", {across + entry, now});
    };
    const Typing typings[] = {
        {1, 35, {35, 170, 35}, LangFormat("Endplate", "GaveWay", {across + "p1", "170"}) + with("e2n", "35")},
        {2, 130, {55, 130, 55}, LangFormat("Endplate", "TypedGaveWay", {across + "e2", "55"}) + with("e2n", "55")},
        {3, 0, {55, 130, 55}, LangFormat("Endplate", "GivenBack", {across + "e2n", "55"})},
        {1, 0, {55, 130, 55}, LangFormat("Endplate", "GivenBack", {across + "e2", "55"})},
        {2, 0, {55, 130, 55}, LangFormat("Endplate", "GivenBack", {across + "p1", "130"})},
        {3, 45, {45, 150, 45}, LangFormat("Endplate", "GaveWay", {across + "p1", "150"}) + with("e2", "45")},
        {2, 160, {40, 160, 40}, LangFormat("Endplate", "TypedGaveWay", {across + "e2n", "40"}) + with("e2", "40")},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(std::to_string(t.row) + ": " + std::to_string(t.value));
        F().StatusBar->clearMessage();
        TypeEntry(bolts, gridHorizontal, t.row, t.value);
        QApplication::processEvents();
        ASSERT_TRUE(asked.empty()) << asked.front().message;
        EXPECT_EQ(Shown(bolts, gridHorizontal), t.shows);
        EXPECT_EQ(Entries(bolts, gridHorizontal), t.shows);
        EXPECT_EQ(F().StatusBar->currentMessage(), FromWin1252(t.status));
    }
    TypeEntry(bolts, gridHorizontal, 2, 300);
    QApplication::processEvents();
    ASSERT_EQ(asked.size(), 1u);
    const std::string width = LangText("Plate", "Width");
    EXPECT_EQ(asked[0].message,
              LangFormat("Endplate", "NotTaken", {across + "p1 = 300 mm", across + "e2", "13", "326", width, "240"}) +
                  " " + LangFormat("Endplate", "TypeAtMostOrExtent", {"214", across + "p1", width, "326"}));
    EXPECT_EQ(Shown(bolts, gridHorizontal), (std::vector<double>{40, 160, 40}));
    EXPECT_EQ(joint.ep->b, 240.0);
    EXPECT_EQ(F().StatusBar->currentMessage(), FromWin1252(asked[0].message));
    // The next entry taken, e2 40 as it stands (nothing gives way, nothing to say): the
    // refusal no longer stands in the status line.
    TypeEntry(bolts, gridHorizontal, 1, 40);
    QApplication::processEvents();
    EXPECT_EQ(Shown(bolts, gridHorizontal), (std::vector<double>{40, 160, 40}));
    EXPECT_EQ(F().StatusBar->currentMessage(), QString());
}

// What a finding across the end plate asks for ("Width = 146, Horizontal e2 = 27", or a
// range), typed into the page in the order it names, is taken whatever the grid held
// (every entry typed: width 100, e2 20, p1 60 on a whole joint) and clears the finding.
TEST_F(BoltEntry, FindingsValuesTypedInTheirOrderClearIt)
{
    TJointData sample;
    jointsamples::fill(sample, jointsamples::Kind::MomentEndPlate);
    SaveJointToTable(table, sample, /*append=*/true);
    Project().SetCurrentJoint(sample.Joint_ID);
    Open();
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TFrameBoltData* bolts = plate->FrameBoltData1;
    // On the plate 200 wide: e2 20 and the gauge 60 (the edges give way, 70), the plate
    // then 100 wide (the edges, (100 - 60) / 2), and e2 typed as it stands.
    TypeEntry(bolts, gridHorizontal, 1, 20);
    TypeEntry(bolts, gridHorizontal, 2, 60);
    TypeNumber(plate->EditB, 100);
    TypeEntry(bolts, gridHorizontal, 1, 20);
    ASSERT_TRUE(asked.empty()) << asked.front().message;
    ASSERT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{20, 60, 20}));
    ASSERT_TRUE(bolts->Rules().Typed(gridHorizontal, 0) && bolts->Rules().Typed(gridHorizontal, 1));
    const auto check = [&] { return CheckJoint(joint, 1, "all", CheckInputsFromRecord(table)).Text; };
    const std::string width = LangText("Plate", "Width"), e2 = LangText("Endplate", "Horiz") + " e2";
    const std::string before = check();
    // The requirement stands in bold: "\\b Width = 163, Horizontal e2 = 32\\b0" under the
    // detailing rules, "#b1&Width = 163, Horizontal e2 = 32#b0&" under the data check
    // (here: the holes reach into the root of the column's web).
    const bool detailing = before.find("\\b " + width + " ") != std::string::npos;
    const std::string opens = detailing ? "\\b " : "#b1&", closes = detailing ? "\\" : "#b0&";
    const auto at = before.find(opens + width + " ");
    ASSERT_NE(at, std::string::npos) << before;
    const std::string required = before.substr(at + opens.size(), before.find(closes, at + opens.size()) - at - opens.size());
    // The width after its relation, then e2 alone or the lower end of its range.
    const auto comma = required.find(", ");
    ASSERT_NE(comma, std::string::npos) << required;
    const std::string widthPart = required.substr(0, comma);
    const double b = std::stod(widthPart.substr(widthPart.rfind(' ') + 1));
    const std::string e2Part = required.substr(comma + 2);
    const double e = e2Part.rfind(e2 + " = ", 0) == 0 ? std::stod(e2Part.substr(e2.size() + 3))
                                                      : std::stod(e2Part.substr(0, e2Part.find(' ')));
    SCOPED_TRACE(required);
    TypeNumber(plate->EditB, b);
    QApplication::processEvents();
    EXPECT_TRUE(asked.empty()) << asked.front().message;
    TypeEntry(bolts, gridHorizontal, 1, e);
    QApplication::processEvents();
    EXPECT_TRUE(asked.empty()) << asked.front().message;
    EXPECT_EQ(joint.ep->b, b);
    EXPECT_EQ(Entries(bolts, gridHorizontal), (std::vector<double>{e, b - 2 * e, e}));
    const std::string after = check();
    EXPECT_EQ(after.find(opens + width + " "), std::string::npos) << after;
    EXPECT_EQ(after.find(e2), std::string::npos) << after;
}

}  // namespace

namespace {

using inputtest::InputForm;

// The end plate's grids typed in the orders an engineer types them, on a new extended end
// plate. What was typed stays in the grid; what follows from it is what was not typed:
// the plate's width (height) while it is not given, else an entry not typed, else the
// entry typed longest ago; a value that leaves no room is refused with a message, and no
// distance comes out negative. Across the plate the two bolt columns stand either side of the web:
// e2 + p1 + e2n = b, the edges equal.
class PitchGrid : public BoltEntry {
protected:
    using Step = std::function<void(TFramePlate*, TFrameBoltData*)>;
    static Step Width(double v) { return [v](TFramePlate* p, TFrameBoltData*) { TypeNumber(p->EditB, v); }; }
    static Step Height(double v) { return [v](TFramePlate* p, TFrameBoltData*) { TypeNumber(p->EditH, v); }; }
    static Step Rows(int n)
    {
        return [n](TFramePlate*, TFrameBoltData* b) {
            ASSERT_TRUE(userinput::TypeInto(b->EditRows, QString::number(n)));
        };
    }
    static Step Across(int row, double v)
    {
        return [row, v](TFramePlate*, TFrameBoltData* b) { TypeEntry(b, gridHorizontal, row, v); };
    }
    static Step Down(int row, double v)
    {
        return [row, v](TFramePlate*, TFrameBoltData* b) { TypeEntry(b, gridVertical, row, v); };
    }
};

struct OrderCase {
    const char* name;
    std::vector<std::function<void(TFramePlate*, TFrameBoltData*)>> steps;
    int grid;
    std::vector<double> expected;  // the grid's entries, top down or left to right
    double b, h;                   // the plate's width and height
    bool refused;                  // the last step was refused with a message
};

class PitchGridOrder : public PitchGrid, public ::testing::WithParamInterface<OrderCase> {
public:
    static std::vector<OrderCase> Cases();
};

std::vector<OrderCase> PitchGridOrder::Cases()
{
    return {
        {"pitches before the width: the width follows, 35 + 170 + 35", {Across(1, 35), Across(2, 170)},
         gridHorizontal, {35, 170, 35}, 240, 0, false},
        {"the width typed as it follows: nothing moves",
         {Across(1, 35), Across(2, 170), Width(240)}, gridHorizontal, {35, 170, 35}, 240, 0, false},
        {"then a wider plate: e2, typed longest ago, gives way, (250 - 170) / 2",
         {Across(1, 35), Across(2, 170), Width(250)}, gridHorizontal, {40, 170, 40}, 250, 0, false},
        {"then the gauge again: the width follows, 35 + 190 + 35",
         {Across(1, 35), Across(2, 170), Across(2, 190)}, gridHorizontal, {35, 190, 35}, 260, 0, false},
        {"width before pitches: the gauge follows, 240 - 2 x 35", {Width(240), Across(1, 35)}, gridHorizontal,
         {35, 170, 35}, 240, 0, false},
        {"then a gauge typed after the edges: they give way, (240 - 180) / 2",
         {Width(240), Across(1, 35), Across(2, 180)}, gridHorizontal, {30, 180, 30}, 240, 0, false},
        {"the gauge typed first: the edges follow, (240 - 180) / 2",
         {Width(240), Across(2, 180)}, gridHorizontal, {30, 180, 30}, 240, 0, false},
        {"a gauge the typed width cannot hold is refused: 35 + 300 + 35 > 240",
         {Width(240), Across(1, 35), Across(2, 300)}, gridHorizontal, {35, 170, 35}, 240, 0, true},
        {"rows before the height: the height follows, 50 + 100 + 100 + 50",
         {Rows(3), Down(1, 50), Down(2, 100), Down(3, 100), Down(4, 50)}, gridVertical, {50, 100, 100, 50}, 0,
         300, false},
        {"then a higher plate: e1, typed longest ago, gives way, 320 - 250",
         {Rows(3), Down(1, 50), Down(2, 100), Down(3, 100), Down(4, 50), Height(320)}, gridVertical,
         {70, 100, 100, 50}, 0, 320, false},
        {"the last edge left to follow: a higher plate gives it the rest, 320 - 250",
         {Height(300), Rows(3), Down(1, 50), Down(2, 100), Down(3, 100), Height(320)}, gridVertical,
         {50, 100, 100, 70}, 0, 320, false},
        {"a row added while the height follows: the pitch repeated, 50 + 3 x 100 + 50",
         {Rows(3), Down(1, 50), Down(2, 100), Down(3, 100), Down(4, 50), Rows(4)}, gridVertical,
         {50, 100, 100, 100, 50}, 0, 400, false},
        {"height before rows: the last edge follows, 300 - 50 - 100 - 100",
         {Height(300), Rows(3), Down(1, 50), Down(2, 100), Down(3, 100)}, gridVertical, {50, 100, 100, 50}, 0,
         300, false},
        {"a row the typed height cannot hold is refused: 50 + 3 x 100 = 350 > 300",
         {Height(300), Rows(3), Down(1, 50), Down(2, 100), Down(3, 100), Rows(4)}, gridVertical,
         {50, 100, 100, 50}, 0, 300, true},
    };
}

TEST_P(PitchGridOrder, TypedValuesStayInEitherOrder)
{
    const OrderCase& c = GetParam();
    SCOPED_TRACE(c.name);
    asked.clear();
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TFrameBoltData* bolts = plate->FrameBoltData1;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        c.steps[i](plate, bolts);
        QApplication::processEvents();  // what the cell's commit left to the event loop
        // Every step but a refused last one is taken without a word.
        if (!(c.refused && i + 1 == c.steps.size())) {
            ASSERT_TRUE(asked.empty()) << "step " << i << ": " << asked.front().message;
        }
    }
    EXPECT_EQ(asked.size(), c.refused ? 1u : 0u);
    EXPECT_EQ(Entries(bolts, c.grid), c.expected);
    EXPECT_EQ(Shown(bolts, c.grid), c.expected);
    for (double entry : Entries(bolts, gridHorizontal))
        EXPECT_GE(entry, 0.0);
    for (double entry : Entries(bolts, gridVertical))
        EXPECT_GE(entry, 0.0);
    EXPECT_EQ(joint.ep->b, c.b);
    EXPECT_EQ(plate->EditB->text().toDouble(), c.b);
    EXPECT_EQ(joint.ep->h, c.h);
    EXPECT_EQ(plate->EditH->text().toDouble(), c.h);
}

INSTANTIATE_TEST_SUITE_P(Orders, PitchGridOrder, ::testing::ValuesIn(PitchGridOrder::Cases()),
                         [](const auto& info) { return zubtest::caseTestName(info.param.name); });

// A narrower (lower) plate after the entries were typed, in every order of typing them
// and the plate's size: e2 35 and a gauge of 170 on a plate 240 wide (the edges equal),
// e1 50 and pitches 100, 100 on one 300 high. The plate then made 200 wide (240 high) is
// taken: an entry not typed gives way where it can (the last edge down the plate cannot,
// 240 - 250 < 0), else the entry typed longest ago that can (e1 cannot either, 50 - 60
// < 0), and the status line names it; no message, and the other grid stays.
TEST_F(PitchGrid, NarrowerPlateMovesTheEntryTypedLongestAgoInEveryOrder)
{
    const std::string across = LangText("Endplate", "Horiz") + " ", down = LangText("Endplate", "Verti") + " ";
    struct Direction {
        const char* name;
        std::vector<Step> steps;  // typed in every order; the first is the plate's size
        Step narrow;
        double narrowed;
        int grid;
        std::vector<double> entries;
        // By the entry typed (steps 1, 2, ...): the name it gave way by and the grid then,
        // none where it cannot give way.
        std::vector<std::pair<std::string, std::vector<double>>> gaveWay;
    };
    const Direction directions[] = {
        {"across", {Width(240), Across(1, 35), Across(2, 170)}, Width(200), 200, gridHorizontal, {35, 170, 35},
         {{across + "e2", {15, 170, 15}}, {across + "p1", {35, 130, 35}}}},
        {"down", {Height(300), Down(1, 50), Down(2, 100), Down(3, 100)}, Height(240), 240, gridVertical,
         {50, 100, 100, 50},
         {{"", {}}, {down + "p1", {50, 40, 100, 50}}, {down + "p2", {50, 100, 40, 50}}}},
    };
    for (const Direction& d : directions) {
        std::vector<size_t> order(d.steps.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        do {
            std::string name = d.name;
            for (size_t i : order)
                name += " " + std::to_string(i);
            SCOPED_TRACE(name);
            Fresh();
            asked.clear();
            TFramePlate* plate = NewEndPlatePage();
            TFrameBoltData* bolts = plate->FrameBoltData1;
            if (d.grid == gridVertical)
                Rows(3)(plate, bolts);
            for (size_t i : order) {
                d.steps[i](plate, bolts);
                QApplication::processEvents();
            }
            ASSERT_TRUE(asked.empty()) << asked.front().message;
            ASSERT_EQ(Entries(bolts, d.grid), d.entries);
            const std::vector<double> other = Entries(bolts, d.grid == gridHorizontal ? gridVertical : gridHorizontal);

            d.narrow(plate, bolts);
            QApplication::processEvents();
            EXPECT_TRUE(asked.empty()) << asked.front().message;
            size_t first = 0;  // the entry typed longest ago that can give way
            for (size_t i : order)
                if (i > 0 && !d.gaveWay[i - 1].first.empty()) {
                    first = i;
                    break;
                }
            ASSERT_GT(first, 0u);
            const auto& [gave, entries] = d.gaveWay[first - 1];
            EXPECT_EQ(Entries(bolts, d.grid), entries);
            EXPECT_EQ(Shown(bolts, d.grid), entries);
            size_t k = 0;  // the entry that gave way
            while (k + 1 < entries.size() && entries[k] == d.entries[k])
                ++k;
            EXPECT_EQ(F().StatusBar->currentMessage(),
                      FromWin1252(LangFormat("Endplate", "TypedGaveWay", {gave, FrameNumberText(entries[k])})));
            EXPECT_EQ(d.grid == gridHorizontal ? joint.ep->b : joint.ep->h, d.narrowed);
            EXPECT_EQ(Entries(bolts, d.grid == gridHorizontal ? gridVertical : gridHorizontal), other);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A DIN 18800 joint with double web cleats, its leg on the beam shown when it was last
// closed, opened again in the same form (as the main window does, joint after joint),
// also after a joint without cleats: the tab in front and the leg the cleat marks are
// those of the leg whose entries the grid holds, and each tab brings its own leg.
TEST_F(BoltEntry, ReopenedCleatShowsTheLegItsGridHolds)
{
    Project().SetDesignCode(2);
    NewRecord();
    Open();
    ChooseKind(1, 1, 12);
    ShowSheet(F().SheetCleat2);
    TFrameCleat* cleat = F().FrameCleat2;
    ASSERT_TRUE(userinput::Choose(cleat->CoBoxSizeCl, "90x90x10"));
    TypeNumber(cleat->EditLCl, 200);
    const std::vector<double> legs[2] = {{50, 100, 50}, {40, 120, 40}};
    for (int leg : {0, 1}) {
        ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, leg));
        TFrameBoltData* bolts = cleat->FrameBoltData1;
        ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 2));
        TypeEntry(bolts, gridVertical, 1, legs[leg][0]);
        TypeEntry(bolts, gridVertical, 2, legs[leg][1]);
        ASSERT_EQ(Entries(bolts, gridVertical), legs[leg]);
    }
    ASSERT_TRUE(F().Commit());
    TJointData other;
    jointsamples::fill(other, jointsamples::Kind::MomentEndPlate);
    SaveJointToTable(table, other, /*append=*/true);
    const auto expectLeg = [&](int leg) {
        SCOPED_TRACE(leg == 0 ? "leg on the supporting member" : "leg on the beam");
        TBoltData* shown = leg == 0 ? joint.cl2->ColumnBolts.get() : joint.cl2->BeamBolts.get();
        TBoltData* other = leg == 0 ? joint.cl2->BeamBolts.get() : joint.cl2->ColumnBolts.get();
        EXPECT_EQ(cleat->TabCtrl->currentIndex(), leg);
        // The chosen tab is in view, not scrolled out behind the other one.
        const QRect tab = cleat->TabCtrl->tabRect(leg);
        EXPECT_TRUE(tab.left() >= 0 && tab.right() <= cleat->TabCtrl->width())
            << "tab " << leg << " at " << tab.left() << ".." << tab.right() << " of a bar "
            << cleat->TabCtrl->width() << " wide";
        EXPECT_EQ(cleat->FrameBoltData1->Group(), shown);
        EXPECT_EQ(Shown(cleat->FrameBoltData1, gridVertical), legs[leg]);
        EXPECT_TRUE(shown->ShownInFrame);
        EXPECT_FALSE(other->ShownInFrame);
    };
    for (int reopening = 0; reopening < 3; ++reopening) {
        SCOPED_TRACE(reopening);
        if (reopening == 2) {
            // The joint without cleats in between.
            table.Last();
            ASSERT_TRUE(F().Load());
            QApplication::processEvents();
            ASSERT_TRUE(F().Commit());
        }
        // Closed and shown again, as the main window shows it for the next joint.
        F().hide();
        table.First();
        F().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
        ASSERT_TRUE(F().Load());
        QApplication::processEvents();
        ShowSheet(F().SheetCleat2);
        QApplication::processEvents();
        expectLeg(cleat->TabCtrl->currentIndex());
        for (int leg : {0, 1, 0, 1}) {
            ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, leg));
            expectLeg(leg);
        }
        ASSERT_TRUE(F().Commit());
    }
    Project().SetDesignCode(1);
}

// Double web cleats at the form's least size, in English and German: each leg's tab
// shows its whole name inside the bar (it showed "Le…" twice).
class BoltEntryLanguage : public BoltEntry, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoltEntryLanguage, CleatLegTabsShowWholeNamesAtTheFormsLeastSize)
{
    const char* language = GetParam();
    struct English {  // again after the test, however it ends
        ~English() { SetProgramLanguage("UK"); }
    } english;
    SetProgramLanguage(language);
    const QTabBar* bar = NewWebCleatPage()->TabCtrl;
    F().resize(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    for (int i = 0; i < bar->count(); ++i) {
        const QString name = bar->tabText(i);
        EXPECT_EQ(name, FromWin1252(LangText("Cleat", i == 0 ? "Leg1" : "Leg2")));
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(name)) << name.toStdString();
        EXPECT_LE(bar->tabRect(i).right(), bar->width()) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BoltEntryLanguage, ::testing::Values("UK", "DE"),
                         [](const auto& info) { return std::string(info.param); });

// An entry of the leg on the supporting member gave way, and the status line says so;
// the leg on the beam chosen by its tab, the line no longer speaks of the other leg.
TEST_F(BoltEntry, CleatLegTabLeavesTheOtherLegsStatusBehind)
{
    TFrameCleat* cleat = NewWebCleatPage();
    ASSERT_TRUE(userinput::Choose(cleat->CoBoxSizeCl, "90x90x10"));
    TypeNumber(cleat->EditLCl, 200);
    ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, 0));
    TFrameBoltData* bolts = cleat->FrameBoltData1;
    ASSERT_TRUE(userinput::StepTo(bolts->EditRows, 2));
    TypeEntry(bolts, gridVertical, 1, 50);
    TypeEntry(bolts, gridVertical, 2, 100);
    TypeEntry(bolts, gridVertical, 1, 60);
    ASSERT_EQ(Entries(bolts, gridVertical), (std::vector<double>{60, 100, 40}));
    const QString gaveWay = FromWin1252(LangFormat("Endplate", "GaveWay", {GridEntryName(gridVertical, 2, 2), "40"}));
    ASSERT_EQ(F().StatusBar->currentMessage(), gaveWay);
    ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, 1));
    EXPECT_NE(F().StatusBar->currentMessage(), gaveWay);
    EXPECT_TRUE(F().StatusBar->currentMessage().isEmpty()) << F().StatusBar->currentMessage().toStdString();
}

// A new joint with double web cleats: the legs' counts show one column and one row, and
// that is what the joint holds, so the check asks for no count, the leg on the beam
// before its tab was ever shown as well; under BS 5950-1 with two rows typed on the leg
// on the supporting member likewise.
class BoltEntryCode : public BoltEntry, public ::testing::WithParamInterface<int> {};

TEST_P(BoltEntryCode, NewCleatLegsHoldTheCountsTheirBoxesShow)
{
    const int code = GetParam();
    const std::string countAskedFor = std::string(" #S") + '\xA3' + " 0)";
    Project().SetDesignCode(code);
    NewRecord();
    Open();
    ChooseKind(1, 1, 12);
    ShowSheet(F().SheetCleat2);
    TFrameCleat* cleat = F().FrameCleat2;
    if (code == 3) {
        ASSERT_TRUE(userinput::StepTo(cleat->FrameBoltData1->EditRows, 2));
    }
    const TCheckReport check = CheckJoint(joint, code, "all", CheckInputsFromRecord(table));
    for (const char* count : {"Rows", "Columns"})
        EXPECT_EQ(check.Text.find("(" + LangText("Endplate", count) + countAskedFor), std::string::npos)
            << count << " in\n" << check.Text;
    // Each leg's boxes show what the joint held when it was checked.
    const int held[2][2] = {{joint.cl2->ColumnBolts->n1, joint.cl2->ColumnBolts->n2},
                            {joint.cl2->BeamBolts->n1, joint.cl2->BeamBolts->n2}};
    for (int leg : {0, 1}) {
        SCOPED_TRACE(leg == 0 ? "leg on the supporting member" : "leg on the beam");
        ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, leg));
        TFrameBoltData* bolts = cleat->FrameBoltData1;
        EXPECT_EQ(bolts->EditCols->value(), held[leg][0]);
        EXPECT_EQ(bolts->EditRows->value(), held[leg][1]);
    }
    Project().SetDesignCode(1);
}

INSTANTIATE_TEST_SUITE_P(Codes, BoltEntryCode, ::testing::Values(1, 3),
                         [](const auto& info) { return std::string(info.param == 1 ? "Eurocode3" : "BS5950"); });

}  // namespace
