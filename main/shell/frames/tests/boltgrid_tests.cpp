// The bolt-group grid's rules as a table: what typing an entry and changing a count do
// to the spacing lists. Each case gives one direction shown in the horizontal grid
// (direction 1 of the group) and the expected list; the sums are worked in the
// comments: the entries of n bolts add up to the extent E.
#include "shell/frames/boltgrid.h"

#include "model/boltdata.h"
#include "model/mylib.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct GridCase {
    const char* name;
    double E;
    bool paired;
    int n;
    std::vector<double> before;
    std::function<void(TBoltGrid&)> act;
    std::vector<double> expected;
    int expectedCount;
};

std::vector<double> entries(const TBoltData& g, int n)
{
    return std::vector<double>(g.p1.begin(), g.p1.begin() + n + 1);
}

/// A group laid out in direction 1 (shown across): n bolts on the extent E; one bolt
/// on 100 mm in direction 2.
void LayOut(TBoltData& g, double E, int n, bool paired)
{
    g.Extent1 = E;
    g.Extent2 = 100;
    g.n1 = n;
    g.n2 = 1;
    g.p2 = {50, 50};
    g.ColumnsPaired = paired;
}

const GridCase gridCases[] = {
    {"free: typed pitch, last edge takes the rest (200 - 40 - 60 - 60)", 200, false, 3,
     {40, 60, 0, 0}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 3, 60); }, {40, 60, 60, 40}, 3},
    {"free: typed last edge, first edge follows (200 - 60 - 60 - 50)", 200, false, 3,
     {40, 60, 60, 40}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 4, 50); }, {30, 60, 60, 50}, 3},
    {"paired: typed middle entry, edges share the rest ((150 - 90) / 2)", 150, true, 2,
     {40, 70, 40}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 2, 90); }, {30, 90, 30}, 2},
    {"paired: typed first edge mirrored, pitch 150 - 2 x 35", 150, true, 2,
     {40, 70, 40}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 1, 35); }, {35, 80, 35}, 2},
    {"paired: typed entry of the lower half mirrored up, middle 300 - 2 (45 + 75)", 300, true, 4,
     {40, 70, 0, 75, 45}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 4, 75); },
     {45, 75, 60, 75, 45}, 4},
    {"paired: one bolt stands on the axis (100 / 2)", 100, true, 1,
     {30, 80}, [](TBoltGrid& r) { r.TypeEntry(gridHorizontal, 1, 30); }, {50, 50}, 1},
    {"count 2 -> 3 repeats the pitch (200 - 40 - 60 - 60)", 200, false, 2,
     {40, 60, 100}, [](TBoltGrid& r) { r.ChangeCount(gridHorizontal, 3); }, {40, 60, 60, 40}, 3},
    {"count 4 -> 3 -> 4 gives the fourth position its pitch back (300 - 30 - 70 - 80 - 90)", 300,
     false, 4, {30, 70, 80, 90, 30},
     [](TBoltGrid& r) { r.ChangeCount(gridHorizontal, 3); r.ChangeCount(gridHorizontal, 4); },
     {30, 70, 80, 90, 30}, 4},
    {"count 3 -> 6 at once copies the last pitch into each new position (600 - 50 - 85 - 4 x 90)",
     600, false, 3, {50, 85, 90, 375},
     [](TBoltGrid& r) { r.ChangeCount(gridHorizontal, 6); }, {50, 85, 90, 90, 90, 90, 105}, 6},
    {"count 3 -> 1 keeps the first edge (100 - 40)", 100, false, 3,
     {40, 20, 20, 20}, [](TBoltGrid& r) { r.ChangeCount(gridHorizontal, 1); }, {40, 60}, 1},
    {"count beyond the spacing list is refused", 200, false, 2,
     {40, 60, 100}, [](TBoltGrid& r) { EXPECT_TRUE(r.ChangeCount(gridHorizontal, 12)); },
     {40, 60, 100}, 2},
    {"count 0 is refused", 200, false, 2,
     {40, 60, 100}, [](TBoltGrid& r) { EXPECT_TRUE(r.ChangeCount(gridHorizontal, 0)); },
     {40, 60, 100}, 2},
    {"a row beyond the entries is no entry", 200, false, 2,
     {40, 60, 100}, [](TBoltGrid& r) { EXPECT_FALSE(r.TypeEntry(gridHorizontal, 4, 10)); },
     {40, 60, 100}, 2},
};

TEST(BoltGrid, EntriesAndCounts)
{
    for (const GridCase& c : gridCases) {
        TBoltData g;
        LayOut(g, c.E, c.n, c.paired);
        g.MaxColumns = 12;  // more than a spacing list holds
        g.MinColumns = 0;
        std::copy(c.before.begin(), c.before.end(), g.p1.begin());
        TBoltGrid rules;
        rules.Attach(&g);
        c.act(rules);
        EXPECT_EQ(g.n1, c.expectedCount) << c.name;
        EXPECT_EQ(entries(g, g.n1), c.expected) << c.name;
    }
}

TEST(BoltGrid, RefusedCountNamesTheLimits)
{
    TBoltData g;
    g.n1 = g.n2 = 2;
    g.MinColumns = 2;
    g.MaxColumns = 4;
    TBoltGrid rules;
    rules.Attach(&g);
    EXPECT_EQ(rules.ChangeCount(gridHorizontal, 5).value_or(""),
              "Data error (OUT OF RANGE): Min=2 , Max=4");
    EXPECT_FALSE(rules.ChangeCount(gridHorizontal, 3));
}

TEST(BoltGrid, TypingInOneGridLeavesTheOtherDirectionsFirstEdge)
{
    // The vertical list does not add up to its extent (the extent changed): it is
    // completed at its last edge, whichever row of the other grid was typed.
    TBoltData g;
    g.Extent1 = 200, g.Extent2 = 100;
    g.n1 = 3, g.n2 = 1;
    g.p1 = {40, 60, 60, 40};
    g.p2 = {30, 80};
    TBoltGrid rules;
    rules.Attach(&g);
    rules.TypeEntry(gridHorizontal, 2, 60);
    EXPECT_EQ(g.p2[0], 30.0);
    EXPECT_EQ(g.p2[1], 70.0);
}

TEST(BoltGrid, SwappedAxesShowDirectionTwoAcross)
{
    TBoltData g;
    g.AxesSwapped = true;
    g.Extent1 = 200, g.Extent2 = 120;
    g.n1 = 3, g.n2 = 2;
    g.p1 = {40, 60, 60, 40};
    g.p2 = {30, 60, 30};
    TBoltGrid rules;
    rules.Attach(&g);
    EXPECT_EQ(rules.Direction(gridHorizontal), 2);
    rules.TypeEntry(gridHorizontal, 1, 20);
    EXPECT_EQ(g.p2[2], 40.0);  // 120 - 20 - 60
    const auto rows = rules.Rows(gridHorizontal, "Pitch");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "Pitch");
    EXPECT_EQ(rows[1].label, "e2");
    EXPECT_EQ(rows[2].label, "p1");
    EXPECT_EQ(rows[3].label, "e2n");
    EXPECT_EQ(rows[3].value, "40");
    const auto vertical = rules.Rows(gridVertical, "Pitch");
    EXPECT_EQ(vertical[1].label, "e1");
    EXPECT_EQ(vertical[3].label, "p2");
    EXPECT_EQ(vertical[4].label, "e1n");
}

TEST(BoltGrid, CountsBelowOneBecomeOne)
{
    TBoltData g;
    g.Extent1 = g.Extent2 = 100;
    int refreshes = 0;
    g.OnRefresh = [&](TJointComponent*) { ++refreshes; };
    TBoltGrid rules;
    rules.Attach(&g);
    rules.Complete();
    EXPECT_EQ(g.n1, 1);
    EXPECT_EQ(g.n2, 1);
    EXPECT_EQ(refreshes, 2);  // through the group's setters
    EXPECT_EQ(g.p1[1], 100.0);
}

}  // namespace

namespace {

// A pair of columns either side of a web: a group that came with one column (or none)
// gets the pair, and the gauge typed between them sets both edges.
TEST(BoltGrid, PairedColumnsBelowTheirLeastBecomeAPair)
{
    TBoltData g;
    g.AxesSwapped = true;  // columns are direction 2, shown across
    g.ColumnsPaired = true;
    g.MinColumns = g.MaxColumns = 2;
    g.Extent1 = 300, g.Extent2 = 200;
    g.n1 = 2, g.n2 = 1;
    g.p1 = {50, 200, 50};
    g.p2 = {100, 100};
    TBoltGrid rules;
    rules.Attach(&g);
    rules.Complete();
    EXPECT_EQ(g.n2, 2);
    EXPECT_FALSE(rules.CountEditable(gridHorizontal));
    // The gauge 120: each edge (200 - 120) / 2 = 40.
    rules.TypeEntry(gridHorizontal, 2, 120);
    EXPECT_EQ(std::vector<double>(g.p2.begin(), g.p2.begin() + 3), (std::vector<double>{40, 120, 40}));
    // The first edge typed would move the gauge typed before: refused, nothing moves.
    EXPECT_FALSE(rules.TypeEntry(gridHorizontal, 1, 30));
    EXPECT_EQ(std::vector<double>(g.p2.begin(), g.p2.begin() + 3), (std::vector<double>{40, 120, 40}));
}

}  // namespace

namespace {

// What the engineer typed stays and what follows is what was not typed: a table of
// typing orders on one direction (shown in the horizontal grid). The owner's dimension
// behind the extent (a plate's width) is a number here that the rules may set while it
// is not given; "typed" lists which entries the rules keep as the engineer's.
struct TypedCase {
    const char* name;
    double E;  // the owner's dimension (the extent) at the start, 0 not given
    bool paired;
    int n;
    std::function<void(TBoltGrid&, TBoltData&)> act;
    std::vector<double> expected;
    std::vector<bool> typed;
    double extent;  // after
    bool refused;   // the last step was refused, with its reason
};

/// The entries typed one after the other: (row, value), row 1 the first edge distance.
std::function<void(TBoltGrid&, TBoltData&)> Typing(std::vector<std::pair<int, double>> typed)
{
    return [typed](TBoltGrid& r, TBoltData&) {
        for (const auto& [row, v] : typed)
            r.TypeEntry(gridHorizontal, row, v);
    };
}

const TypedCase typedCases[] = {
    {"paired, no width: e2 typed leaves the gauge open", 0, true, 2,
     Typing({{1, 35}}), {35, 0, 35}, {true, false, true}, 0, false},
    {"paired, no width: e2 and the gauge typed, the width follows (35 + 170 + 35)", 0, true, 2,
     Typing({{1, 35}, {2, 170}}), {35, 170, 35}, {true, true, true}, 240, false},
    {"the width followed: the gauge typed again moves it, not the edges (35 + 190 + 35)", 0, true, 2,
     Typing({{1, 35}, {2, 170}, {2, 190}}), {35, 190, 35}, {true, true, true}, 260, false},
    {"the width followed: a wider one given another way moves no typed entry", 0, true, 2,
     [](TBoltGrid& r, TBoltData& g) {
         Typing({{1, 35}, {2, 170}})(r, g);
         g.SetExtent1(250);
         r.Complete();
     },
     {35, 170, 35}, {true, true, true}, 250, false},
    {"width given: the gauge not typed follows the edges (240 - 2 x 35)", 240, true, 2,
     Typing({{1, 35}}), {35, 170, 35}, {true, false, true}, 240, false},
    {"width given: a gauge that would move the edges typed before is refused (35 + 180 + 35 > 240)", 240,
     true, 2, Typing({{1, 35}, {2, 180}}), {35, 170, 35}, {true, false, true}, 240, true},
    {"width given: the gauge typed as the edges leave it changes nothing (240 - 2 x 35)", 240, true, 2,
     Typing({{1, 35}, {2, 170}}), {35, 170, 35}, {true, true, true}, 240, false},
    {"width given: a gauge typed after the edges were cleared (typed 0) moves them", 240, true, 2,
     Typing({{1, 35}, {1, 0}, {2, 180}}), {30, 180, 30}, {false, true, false}, 240, false},
    {"width given: a gauge that leaves no edge is refused (35 + 300 + 35 > 240)", 240, true, 2,
     [](TBoltGrid& r, TBoltData&) {
         r.TypeEntry(gridHorizontal, 1, 35);
         EXPECT_FALSE(r.TypeEntry(gridHorizontal, 2, 300));
     },
     {35, 170, 35}, {true, false, true}, 240, true},
    {"free, length given: the last edge, without a value, takes the rest (300 - 50)", 300, false, 3,
     Typing({{1, 50}}), {50, 0, 0, 250}, {true, false, false, false}, 300, false},
    {"free: the last edge typed where every other entry was typed is refused (50 + 200 + 40 < 300)", 300,
     false, 3, Typing({{1, 50}, {2, 100}, {3, 100}, {4, 40}}),
     {50, 100, 100, 50}, {true, true, true, false}, 300, true},
    {"free: the last edge typed, the first not typed gives way (300 - 240)", 300, false, 3,
     Typing({{2, 100}, {3, 100}, {4, 40}}), {60, 100, 100, 40}, {false, true, true, true}, 300, false},
    {"free, no length: the bolts typed whole give the length (50 + 100 + 100 + 50)", 0, false, 3,
     Typing({{1, 50}, {2, 100}, {3, 100}, {4, 50}}),
     {50, 100, 100, 50}, {true, true, true, true}, 300, false},
    {"the length followed: a bolt added repeats the pitch and the length grows (50 + 3 x 100 + 50)", 0, false, 3,
     [](TBoltGrid& r, TBoltData& g) {
         Typing({{1, 50}, {2, 100}, {3, 100}, {4, 50}})(r, g);
         EXPECT_FALSE(r.ChangeCount(gridHorizontal, 4));
     },
     {50, 100, 100, 100, 50}, {true, true, true, false, false}, 400, false},
    {"length given: a bolt the length cannot hold is refused (50 + 3 x 100 = 350 > 300)", 300, false, 3,
     [](TBoltGrid& r, TBoltData& g) {
         Typing({{1, 50}, {2, 100}, {3, 100}})(r, g);
         EXPECT_TRUE(r.ChangeCount(gridHorizontal, 4));
     },
     {50, 100, 100, 50}, {true, true, true, false}, 300, true},
    {"length given and made shorter than the bolts: nothing goes negative, the list stands", 300, false, 3,
     [](TBoltGrid& r, TBoltData& g) {
         Typing({{1, 50}, {2, 100}, {3, 100}})(r, g);
         g.SetExtent1(200);
         r.Complete();
     },
     {50, 100, 100, 50}, {true, true, true, false}, 200, false},
};

TEST(BoltGrid, TypedValuesStayWhatFollowsIsDerived)
{
    for (const TypedCase& c : typedCases) {
        SCOPED_TRACE(c.name);
        TBoltData g;
        g.SetOwnerExtent[0] = [&g](double v) { g.SetExtent1(v); };
        LayOut(g, c.E, c.n, c.paired);
        TBoltGrid rules;
        rules.Attach(&g);
        c.act(rules, g);
        EXPECT_EQ(entries(g, g.n1), c.expected);
        std::vector<bool> typed;
        for (int k = 0; k <= g.n1; ++k)
            typed.push_back(rules.Typed(gridHorizontal, k));
        EXPECT_EQ(typed, c.typed);
        EXPECT_EQ(g.Extent1, c.extent);
        EXPECT_EQ(rules.Refusal().has_value(), c.refused);
    }
}

TEST(BoltGrid, RefusalGivesTheFigureThatDecides)
{
    // Three bolts on 490: e1 50, p1 100, p2 90, e1n 250, nothing typed. p2 = 400 could
    // only be taken by an entry that gives way; the last edge gives way most (250), and
    // even without it the others take 50 + 100 + 400 = 550 of the 490: refused with 550
    // (not with the 800 that counts the old e1n). p2 = 300 leaves 490 - 450 = 40.
    TBoltData g;
    LayOut(g, 490, 3, false);
    g.p1 = {50, 100, 90, 250};
    TBoltGrid rules;
    rules.Attach(&g);
    EXPECT_FALSE(rules.TypeEntry(gridHorizontal, 3, 400));
    ASSERT_TRUE(rules.Refusal());
    EXPECT_EQ(*rules.Refusal(),
              LangFormat("Endplate", "EntryDoesNotFit", {GridEntryName(gridHorizontal, 2, 3), "400", "550", "490"}));
    EXPECT_EQ(entries(g, 3), (std::vector<double>{50, 100, 90, 250}));
    EXPECT_TRUE(rules.TypeEntry(gridHorizontal, 3, 300));
    EXPECT_EQ(entries(g, 3), (std::vector<double>{50, 100, 300, 40}));
}

TEST(BoltGrid, AnExtentTheTypedEntriesDoNotFitIsRefused)
{
    // A pair of columns 170 apart typed on a plate 240 wide (edges (240 - 170) / 2 = 35):
    // a width of 150 or 170 leaves the edges no room, 171 and 240 do; nothing changes
    // while the grid is asked.
    TBoltData g;
    LayOut(g, 240, 2, true);
    g.p1 = {50, 140, 50};
    TBoltGrid rules;
    rules.Attach(&g);
    ASSERT_TRUE(rules.TypeEntry(gridHorizontal, 2, 170));
    ASSERT_EQ(entries(g, 2), (std::vector<double>{35, 170, 35}));
    const std::string p1 = GridEntryName(gridHorizontal, 1, 2) + " = 170";
    for (const double narrow : {150.0, 170.0}) {
        const auto refused = rules.ExtentRefusal(gridHorizontal, narrow, "Width");
        ASSERT_TRUE(refused) << narrow;
        EXPECT_EQ(*refused, LangFormat("Endplate", "ExtentDoesNotFit",
                                       {"Width", narrow == 150.0 ? "150" : "170", p1, "170"}));
    }
    EXPECT_FALSE(rules.ExtentRefusal(gridHorizontal, 171, "Width"));
    EXPECT_FALSE(rules.ExtentRefusal(gridHorizontal, 240, "Width"));
    EXPECT_EQ(entries(g, 2), (std::vector<double>{35, 170, 35}));
    // Entries that nobody typed give way: the extent is taken.
    TBoltData read;
    LayOut(read, 240, 2, true);
    read.p1 = {35, 170, 35};
    TBoltGrid asRead;
    asRead.Attach(&read);
    EXPECT_FALSE(asRead.ExtentRefusal(gridHorizontal, 150, "Width"));
}

}  // namespace
