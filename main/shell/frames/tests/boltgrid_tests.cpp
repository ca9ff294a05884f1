// The bolt-group grid's rules as a table: what typing an entry and changing a count do
// to the spacing lists. Each case gives one direction shown in the horizontal grid
// (direction 1 of the group) and the expected list; the sums are worked in the
// comments: the entries of n bolts add up to the extent E.
#include "shell/frames/boltgrid.h"
#include "shell/frames/frameedit.h"

#include "framestest.h"

#include "model/boltdata.h"
#include "model/mylib.h"
#include "model/plate.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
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
    const framestest::Environment texts;  // the messages as the program words them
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
    // The first edge typed: the gauge typed before is all else there is, it gives way
    // (200 - 2 x 30 = 140) and is named, and so is the other edge, which follows it.
    EXPECT_TRUE(rules.TypeEntry(gridHorizontal, 1, 30));
    EXPECT_EQ(std::vector<double>(g.p2.begin(), g.p2.begin() + 3), (std::vector<double>{30, 140, 30}));
    EXPECT_EQ(rules.GaveWay().value_or(""),
              LangFormat("Endplate", "TypedGaveWay", {GridEntryName(gridHorizontal, 1, 2), "140"}) + " " +
                  LangFormat("Endplate", "ChangedWith", {GridEntryName(gridHorizontal, 2, 2), "30"}));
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
    {"the width followed: a wider one given another way moves the entry typed longest ago ((250 - 170) / 2)",
     0, true, 2,
     [](TBoltGrid& r, TBoltData& g) {
         Typing({{1, 35}, {2, 170}})(r, g);
         g.SetExtent1(250);
         r.Complete();
     },
     {40, 170, 40}, {false, true, false}, 250, false},
    {"width given: the gauge not typed follows the edges (240 - 2 x 35)", 240, true, 2,
     Typing({{1, 35}}), {35, 170, 35}, {true, false, true}, 240, false},
    {"width given: a gauge typed after the edges moves them, typed longest ago ((240 - 180) / 2)", 240,
     true, 2, Typing({{1, 35}, {2, 180}}), {30, 180, 30}, {false, true, false}, 240, false},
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
    {"free: the last edge typed where every other entry was typed: the first, typed longest ago, gives way "
     "(300 - 240)", 300,
     false, 3, Typing({{1, 50}, {2, 100}, {3, 100}, {4, 40}}),
     {60, 100, 100, 40}, {false, true, true, true}, 300, false},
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
    const framestest::Environment texts;  // the messages as the program words them
    // Three bolts on 490, holes not known yet: e1 50, p1 100, p2 90, e1n 250, nothing
    // typed. p2 = 400 could only be taken by an entry that gives way; the last edge
    // gives way most (250), and even at nothing the others take 50 + 100 + 400 = 550 of
    // the 490: refused with 550 (not with the 800 that counts the old e1n), naming e1n;
    // p2 may be at most 400 - (550 - 490) = 340, less a millimetre that leaves e1n
    // something: 339. p2 = 300 leaves e1n 490 - 450 = 40, said.
    TBoltData g;
    LayOut(g, 490, 3, false);
    g.p1 = {50, 100, 90, 250};
    TBoltGrid rules;
    rules.Attach(&g);
    EXPECT_FALSE(rules.TypeEntry(gridHorizontal, 3, 400));
    const std::string p2 = GridEntryName(gridHorizontal, 2, 3), e2n = GridEntryName(gridHorizontal, 3, 3);
    ASSERT_TRUE(rules.Refusal());
    EXPECT_EQ(*rules.Refusal(), LangFormat("Endplate", "NotTakenAtNothingHere", {p2 + " = 400 mm", e2n, "550", "490"}) +
                                    " " + LangFormat("Endplate", "TypeAtMost", {"339", p2}));
    EXPECT_EQ(entries(g, 3), (std::vector<double>{50, 100, 90, 250}));
    EXPECT_TRUE(rules.TypeEntry(gridHorizontal, 3, 300));
    EXPECT_EQ(entries(g, 3), (std::vector<double>{50, 100, 300, 40}));
    EXPECT_EQ(rules.GaveWay().value_or(""), LangFormat("Endplate", "GaveWay", {e2n, "40"}));
}

// An extended end plate 460 high with three rows of M20 bolts (holes of 22: an edge
// distance at least 11, a pitch at least 22, the holes on the plate and apart). The
// engineer typed e1 40 and then e1n 440; p1 100 and p2 90 were not typed. No one entry
// can give way: p2 would be 460 - 40 - 100 - 440 = -120, p1 -110, e1 -170. In turn they
// can give p2 90 - 22 = 68, p1 100 - 22 = 78 and e1, typed longest ago, 40 - 11 = 29:
// 175 of the 670 they would take, which leaves 495 > 460. The refusal says so and what
// clears it: e1n at most 440 - (495 - 460) = 405, or a Height of at least 495. Either
// typed is taken, and takes all 175 the others can give: p2 22, p1 22 and e1 11, each
// said; e1n 404 leaves e1 a millimetre more, 12.
TEST(BoltGrid, RefusalNamesTheEntryThatWouldGiveWayAndWhatClearsIt)
{
    const framestest::Environment texts;  // the messages as the program words them
    for (const bool higher : {false, true}) {
        SCOPED_TRACE(higher ? "the Height typed" : "e1n typed smaller");
        TPlate plate;
        TBoltData& g = *plate.Bolts;
        g.AxesSwapped = true;  // the rows run down the plate, as a joint's end plate has them
        g.Bolt.name = "M20", g.Bolt.d = 20, g.Bolt.d0 = 22;
        plate.SetH(460);
        g.n1 = 3;
        g.p1 = {40, 100, 90, 230};
        TBoltGrid rules;
        rules.Attach(&g);
        ASSERT_TRUE(rules.TypeEntry(gridVertical, 1, 40));
        EXPECT_FALSE(rules.TypeEntry(gridVertical, 4, 440));
        const auto down = [](int k) { return GridEntryName(gridVertical, k, 3); };
        const std::string height = LangText("Plate", "Height");
        ASSERT_TRUE(rules.Refusal());
        EXPECT_EQ(*rules.Refusal(),
                  LangFormat("Endplate", "NotTakenEvery", {down(3) + " = 440 mm", "495", height, "460"}) + " " +
                      LangFormat("Endplate", "TypeAtMostOrExtent", {"405", down(3), height, "495"}));
        EXPECT_EQ(entries(g, 3), (std::vector<double>{40, 100, 90, 230}));
        const auto gave = [&down](int k, const char* now) {
            return LangFormat("Endplate", "GaveWay", {down(k), now});
        };
        if (higher) {
            plate.SetH(495);
            rules.Complete();  // e1n, not typed, takes the rest: 495 - 230 = 265
            ASSERT_TRUE(rules.TypeEntry(gridVertical, 4, 440));
            EXPECT_EQ(entries(g, 3), (std::vector<double>{11, 22, 22, 440}));
            EXPECT_EQ(rules.GaveWay().value_or(""),
                      gave(2, "22") + " " + gave(1, "22") + " " +
                          LangFormat("Endplate", "TypedGaveWay", {down(0), "11"}));
        } else {
            ASSERT_TRUE(rules.TypeEntry(gridVertical, 4, 404));
            EXPECT_EQ(entries(g, 3), (std::vector<double>{12, 22, 22, 404}));
            EXPECT_EQ(rules.GaveWay().value_or(""),
                      gave(2, "22") + " " + gave(1, "22") + " " +
                          LangFormat("Endplate", "TypedGaveWay", {down(0), "12"}));
            ASSERT_TRUE(rules.TypeEntry(gridVertical, 4, 405));
            EXPECT_EQ(entries(g, 3), (std::vector<double>{11, 22, 22, 405}));
        }
    }
}

// A count the plate cannot hold: four rows of M20 at the pitches typed, 40 + 3 x 85 =
// 295 to the last row, and e1n at least 11: 306 of the 300. The refusal names e1n and
// the Height of at least 306.
TEST(BoltGrid, RefusedCountNamesTheLastEdgeAndTheHeightThatHoldsIt)
{
    const framestest::Environment texts;  // the messages as the program words them
    TPlate plate;
    TBoltData& g = *plate.Bolts;
    g.AxesSwapped = true;
    g.Bolt.name = "M20", g.Bolt.d = 20, g.Bolt.d0 = 22;
    plate.SetH(300);
    g.n1 = 3;
    g.p1 = {40, 85, 85, 90};
    TBoltGrid rules;
    rules.Attach(&g);
    const auto refused = rules.ChangeCount(gridVertical, 4);
    ASSERT_TRUE(refused);
    const std::string height = LangText("Plate", "Height");
    EXPECT_EQ(*refused, LangFormat("Endplate", "NotTaken",
                                   {GridCountLabel(gridVertical) + " 4", GridEntryName(gridVertical, 4, 4), "11",
                                    "306", height, "300"}) +
                            " " + LangFormat("Endplate", "TypeExtentAtLeast", {height, "306"}));
    EXPECT_EQ(g.n1, 3);
    EXPECT_EQ(entries(g, 3), (std::vector<double>{40, 85, 85, 90}));
}

TEST(BoltGrid, AnExtentNoEntryCanTakeIsRefused)
{
    const framestest::Environment texts;  // the messages as the program words them
    // A pair of columns 170 apart typed on a plate 240 wide (edges (240 - 170) / 2 = 35,
    // not typed), the holes not known yet. A narrower plate: the edges cannot give way to
    // 150 or 170, the gauge typed can (150 - 70 = 80, 170 - 70 = 100). Below 70 nothing
    // can, and the gauge kept as typed takes 170 of it, the edges something more: a width
    // of at least 171 clears it. Nothing changes while the grid is asked.
    TBoltData g;
    LayOut(g, 240, 2, true);
    g.p1 = {50, 140, 50};
    TBoltGrid rules;
    rules.Attach(&g);
    ASSERT_TRUE(rules.TypeEntry(gridHorizontal, 2, 170));
    ASSERT_EQ(entries(g, 2), (std::vector<double>{35, 170, 35}));
    for (const double narrow : {150.0, 170.0, 71.0, 240.0, 400.0})
        EXPECT_FALSE(rules.ExtentRefusal(gridHorizontal, narrow, "Width")) << narrow;
    const std::string gauge = GridEntryName(gridHorizontal, 1, 2) + " = 170";
    for (const double narrow : {60.0, 70.0}) {
        const auto refused = rules.ExtentRefusal(gridHorizontal, narrow, "Width");
        ASSERT_TRUE(refused) << narrow;
        EXPECT_EQ(*refused, LangFormat("Endplate", "ExtentNotTaken", {"Width", narrow == 60.0 ? "60" : "70", gauge, "170"}) +
                                " " + LangFormat("Endplate", "TypeExtentAtLeast", {"Width", "171"}));
    }
    EXPECT_EQ(entries(g, 2), (std::vector<double>{35, 170, 35}));
    EXPECT_TRUE(rules.Typed(gridHorizontal, 1));
    // Nothing typed, as read: no entry can give way to 60 either, and none is kept as
    // typed: refused all the same, naming the entry that would give way (the gauge,
    // which leaves most room) and what the others take, 70 mm: a width of at least 71.
    // It was taken, the entries standing past the plate's edges.
    TBoltData read;
    LayOut(read, 240, 2, true);
    read.p1 = {35, 170, 35};
    TBoltGrid asRead;
    asRead.Attach(&read);
    EXPECT_EQ(asRead.ExtentRefusal(gridHorizontal, 60, "Width").value_or("taken"),
              LangFormat("Endplate", "NotTakenAtNothing",
                         {"Width = 60 mm", GridEntryName(gridHorizontal, 1, 2), "70", "Width", "60"}) +
                  " " + LangFormat("Endplate", "TypeExtentAtLeast", {"Width", "71"}));
    EXPECT_EQ(entries(read, 2), (std::vector<double>{35, 170, 35}));
}

// An end plate 240 wide as read, e2 50 and a gauge of 140, its M20 holes of 22. No one
// entry can give way to 120 (the edges (120 - 140) / 2 < 0, the gauge 120 - 100 = 20 <
// 22), but in turn they can: the pair of edges first, to its least of 11 (2 x 39 = 78
// of the 120 taken), then the gauge the rest, 140 - 42 = 98; both said. Each at its
// least the entries take 11 + 22 + 11 = 44: a width of 40 is refused naming 44, and
// made 40 wide another way the entries stand, said once for that width.
TEST(BoltGrid, NarrowerPlateMovesNoHoleOntoAnotherAndSaysWhatStood)
{
    const framestest::Environment texts;  // the messages as the program words them
    TPlate plate;
    TBoltData& g = *plate.Bolts;
    g.AxesSwapped = true;
    g.ColumnsPaired = true;
    g.Bolt.name = "M20", g.Bolt.d = 20, g.Bolt.d0 = 22;
    plate.SetH(300), plate.SetB(240);
    g.n1 = 2, g.n2 = 2;
    g.p1 = {50, 200, 50};
    g.p2 = {50, 140, 50};
    g.ListAsRead = {true, true};
    TBoltGrid rules;
    rules.Attach(&g);
    const std::string width = LangText("Plate", "Width");
    EXPECT_FALSE(rules.ExtentRefusal(gridHorizontal, 120, width));
    EXPECT_EQ(rules.ExtentRefusal(gridHorizontal, 40, width).value_or("taken"),
              LangFormat("Endplate", "NotTakenEvery", {width + " = 40 mm", "44", width, "40"}) + " " +
                  LangFormat("Endplate", "TypeExtentAtLeast", {width, "44"}));
    plate.SetB(40);
    rules.Complete();
    EXPECT_EQ(std::vector<double>(g.p2.begin(), g.p2.begin() + 3), (std::vector<double>{50, 140, 50}));
    EXPECT_EQ(rules.GaveWay().value_or(""),
              LangFormat("Endplate", "Stood", {GridHeading(gridHorizontal), width, "40", "240"}));
    rules.Complete();
    EXPECT_FALSE(rules.GaveWay());
    plate.SetB(120);
    rules.Complete();
    EXPECT_EQ(std::vector<double>(g.p2.begin(), g.p2.begin() + 3), (std::vector<double>{11, 98, 11}));
    EXPECT_EQ(rules.GaveWay().value_or(""),
              LangFormat("Endplate", "GaveWay", {GridEntryName(gridHorizontal, 0, 2), "11"}) + " " +
                  LangFormat("Endplate", "GaveWay", {GridEntryName(gridHorizontal, 1, 2), "98"}));
}

// One row raised to four on an end plate of 490 mm, the row 280 below its top (M20,
// holes of 22, washers of 37): the new pitches are the least two rows keep apart,
// 2.2 x 22 = 48.4, in whole millimetres 49 (not the edge distance 280 above the one row,
// which would take 4 x 280 + 11 = 1131 mm), and the last edge takes the rest,
// 490 - 280 - 3 x 49 = 63. On a plate of 400 the rows take 280 + 147 + 11 = 438 mm: the
// count is refused naming the pitch it would take, and nothing changes.
TEST(BoltGrid, RowsAddedBelowOneRowTakeTheLeastPitchOfTheirHoles)
{
    const framestest::Environment texts;  // the messages as the program words them
    for (const double height : {490.0, 400.0}) {
        SCOPED_TRACE(height);
        TPlate plate;
        TBoltData& g = *plate.Bolts;
        g.AxesSwapped = true;  // rows are direction 1, shown down
        g.Bolt.name = "M20", g.Bolt.d = 20, g.Bolt.d0 = 22, g.Bolt.WasherDiameter = 37;
        g.MaxRows = 6;
        plate.SetH(height), plate.SetB(200);
        g.n1 = 1, g.n2 = 2;
        g.p1 = {280, height - 280};
        g.p2 = {50, 100, 50};
        TBoltGrid rules;
        rules.Attach(&g);
        const std::optional<std::string> refused = rules.ChangeCount(gridVertical, 4);
        if (height == 490.0) {
            EXPECT_FALSE(refused) << *refused;
            EXPECT_EQ(g.n1, 4);
            EXPECT_EQ(std::vector<double>(g.p1.begin(), g.p1.begin() + 5), (std::vector<double>{280, 49, 49, 49, 63}));
            EXPECT_TRUE(rules.GaveWay().value_or("").starts_with(LangFormat("Endplate", "NewPitches", {"49"})))
                << rules.GaveWay().value_or("");
        } else {
            ASSERT_TRUE(refused);
            const std::string count = GridCountLabel(gridVertical) + " 4";
            EXPECT_TRUE(refused->starts_with(LangFormat("Endplate", "CountWithPitch", {count, "49"}))) << *refused;
            EXPECT_NE(refused->find("438"), std::string::npos) << *refused;
            EXPECT_EQ(g.n1, 1);
            EXPECT_EQ(std::vector<double>(g.p1.begin(), g.p1.begin() + 2), (std::vector<double>{280, 120}));
        }
    }
}

// The new rows below one row take the least pitch of the joint's own code: M20 in holes of
// 22, washers of 37, on a plate 490 deep, the row 280 below its top, raised to three.
// Eurocode 3 and DIN 18800 keep 2.2 d0 = 48.4 apart, whole millimetres up 49, the last
// edge 490 - 280 - 2 x 49 = 112; BS 5950-1 keeps 2.5 d = 50 (its hole D = 22 less), the
// last 490 - 280 - 100 = 110.
TEST(BoltGrid, RowsAddedBelowOneRowTakeTheLeastPitchOfTheJointsCode)
{
    const framestest::Environment texts;
    const struct {
        int code;
        double pitch;
    } codes[] = {{1, 49}, {2, 49}, {3, 50}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        TPlate plate;
        TBoltData& g = *plate.Bolts;
        g.AxesSwapped = true;
        g.Bolt.name = "M20", g.Bolt.d = 20, g.Bolt.d0 = 22, g.Bolt.WasherDiameter = 37;
        g.MaxRows = 6;
        plate.SetH(490), plate.SetB(200);
        g.n1 = 1, g.n2 = 2;
        g.p1 = {280, 210};
        g.p2 = {50, 100, 50};
        TBoltGrid rules;
        rules.Attach(&g, c.code);
        EXPECT_EQ(LeastNewPitch(g, c.code), c.pitch);
        const std::optional<std::string> refused = rules.ChangeCount(gridVertical, 3);
        ASSERT_FALSE(refused) << *refused;
        EXPECT_EQ(std::vector<double>(g.p1.begin(), g.p1.begin() + 4),
                  (std::vector<double>{280, c.pitch, c.pitch, 490 - 280 - 2 * c.pitch}));
    }
}

// The least size a grid is refused below is the least it holds: every entry, typed or
// not, at its least (an edge distance the hole's radius, a pitch its diameter). A size
// one millimetre below is refused naming it; the size itself is taken, each entry then
// at its least.
TEST(BoltGrid, TheLeastSizeNamedIsTheLeastTheGridHolds)
{
    const framestest::Environment texts;  // the messages as the program words them
    struct Case {
        const char* name;
        bool paired;
        std::vector<double> list;  // s[0] .. s[n], adding up to the extent
        int typedRow;              // a row typed before (1 = s[0]), 0 none
        double d0;
        double least;  // worked by hand
    };
    const Case cases[] = {
        {"two columns paired, M20: 11 + 22 + 11", true, {50, 140, 50}, 0, 22, 44},
        {"three bolts, M20: 11 + 2 x 22 + 11", false, {40, 85, 85, 90}, 0, 22, 66},
        {"three bolts, a pitch typed, M20: the typed pitch gives way too, 66", false, {40, 85, 85, 90}, 3, 22, 66},
        {"four rows paired, M16: 9 + 3 x 18 + 9", true, {40, 70, 80, 70, 40}, 0, 18, 72},
        {"one bolt, M20: 11 + 11", false, {50, 50}, 0, 22, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.list.size()) - 1;
        double E = 0;
        for (double v : c.list)
            E += v;
        TBoltData g;
        LayOut(g, E, n, c.paired);
        g.Bolt.d0 = c.d0;
        for (int k = 0; k <= n; ++k)
            g.p1[static_cast<size_t>(k)] = c.list[static_cast<size_t>(k)];
        TBoltGrid rules;
        rules.Attach(&g);
        if (c.typedRow > 0) {
            ASSERT_TRUE(rules.TypeEntry(gridHorizontal, c.typedRow, c.list[static_cast<size_t>(c.typedRow - 1)]));
            rules.ClearEdited();
            ASSERT_TRUE(rules.Typed(gridHorizontal, c.typedRow - 1));
        }
        const std::string least = FrameNumberText(c.least);
        const auto refused = rules.ExtentRefusal(gridHorizontal, c.least - 1, "Width");
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find(LangFormat("Endplate", "TypeExtentAtLeast", {"Width", least})), std::string::npos)
            << *refused;
        EXPECT_FALSE(rules.ExtentRefusal(gridHorizontal, c.least, "Width"));
        g.Extent1 = c.least;
        rules.Complete();
        double sum = 0;
        for (int k = 0; k <= n; ++k) {
            const double at = rules.Entry(gridHorizontal, k);
            sum += at;
            EXPECT_NEAR(at, k == 0 || k == n ? c.d0 / 2 : c.d0, 1e-6) << k;
        }
        EXPECT_NEAR(sum, c.least, 1e-6);
    }
}

}  // namespace

namespace {

// An end plate's grids as the engineer types them: the pair of columns across (e2, p1,
// e2n on the width, the edges equal), four rows down (e1, p1 .. p3, e1n on the height),
// the holes not known yet (an entry may give way to anything above nothing). Each step
// types an entry (or the plate's width or height) and gives what the grid then shows,
// what the status line then says beyond the typing (an entry with a value that gave way,
// with its new value; an entry given back by a 0), and for a refusal the figures it
// gives. The entries of a grid add up to the plate.
struct Said {
    const char* key = nullptr;  // nullptr: nothing (or only what changed with the entry)
    int entry = -1;             // the entry named, with its value as the grid shows it
    std::vector<int> with{};    // then the entries that changed with the one typed
};

struct GridStep {
    int grid;
    int row;  // 1 the first edge distance; 0 the plate's dimension behind the grid
    double value;
    std::vector<double> shows;
    Said said{};
    double refused = 0;       // refused: what the entries take; 0 taken
    int giver = -1;           // an entry refused: the entry that would have to give way
    double bound = 0;         // refused: the most to type for the entry (0 none), or the least plate
    std::vector<int> rest{};  // a dimension refused: the entries kept as typed
};

struct SequenceCase {
    const char* name;
    double width, height;
    std::vector<double> across, down;  // as read from the record
    std::vector<GridStep> steps;
};

constexpr int H = gridHorizontal, V = gridVertical;
const Said typedGaveWay0{"TypedGaveWay", 0};

const SequenceCase sequenceCases[] = {
    {"a copy of a plate 240 wide, 50 + 140 + 50: no typing locks the grid", 240, 490, {50, 140, 50},
     {50, 100, 100, 100, 140},
     {
         // The gauge, not typed, follows: 240 - 2 x 35; e2n, the mirror, changed with it.
         {H, 1, 35, {35, 170, 35}, {"GaveWay", 1, {2}}},
         // Every other entry typed: e2 gives way, (240 - 130) / 2, and its mirror with it.
         {H, 2, 130, {55, 130, 55}, {"TypedGaveWay", 0, {2}}},
         {H, 3, 45, {45, 150, 45}, {"TypedGaveWay", 1, {0}}},  // the gauge typed before gives way: 240 - 90
         {H, 2, 0, {45, 150, 45}, {"GivenBack", 1}},  // the gauge given back: it takes the rest, 240 - 90
         {H, 0, 200, {45, 110, 45}, {"GaveWay", 1}},  // a narrower plate: the gauge, no longer typed, 200 - 90
         // Even with the edges at nothing, 300 of the 200; the gauge at most 200 less a
         // millimetre for the edges.
         {H, 2, 300, {45, 110, 45}, {}, 300, 0, 199},
         {H, 3, 0, {45, 110, 45}, {"GivenBack", 2}},  // the edges given back: (200 - 110) / 2
         {H, 0, 100, {45, 10, 45}, {"GaveWay", 1}},   // edges first, (100 - 110) / 2 < 0; the gauge 100 - 90
         {H, 2, 10, {45, 10, 45}},                    // the gauge typed as it stands
         // Nothing can give way; the gauge kept takes 10, the edges more than nothing.
         {H, 0, 8, {45, 10, 45}, {}, 10, -1, 11, {1}},
     }},
    {"a finding's values typed in its order: width 146, then e2 27", 0, 490, {0, 0, 0}, {50, 100, 100, 100, 140},
     {
         {H, 0, 100, {50, 0, 50}},  // entries without a value only take up the rest: nothing said
         {H, 1, 20, {20, 60, 20}, {nullptr, -1, {2}}},  // 100 - 2 x 20; e2n, the mirror, had 50
         {H, 2, 60, {20, 60, 20}},
         {H, 0, 146, {43, 60, 43}, typedGaveWay0},  // e2 typed longest ago: (146 - 60) / 2
         {H, 1, 27, {27, 92, 27}, {"TypedGaveWay", 1, {2}}},  // the gauge: 146 - 2 x 27
     }},
    {"four rows on a plate 400 high", 240, 400, {50, 140, 50}, {0, 0, 0, 0, 0},
     {
         {V, 1, 50, {50, 0, 0, 0, 350}},                    // the last edge takes the rest
         {V, 2, 100, {50, 100, 0, 0, 250}, {"GaveWay", 4}},  // no pitch of nothing can: e1n, 400 - 150
         {V, 3, 100, {50, 100, 100, 0, 150}, {"GaveWay", 4}},
         {V, 4, 100, {50, 100, 100, 100, 50}, {"GaveWay", 4}},
         {V, 5, 60, {40, 100, 100, 100, 60}, typedGaveWay0},         // all typed: e1 gave way, 400 - 360
         {V, 0, 450, {90, 100, 100, 100, 60}, {"GaveWay", 0}},       // e1, no longer typed: 450 - 360
         {V, 3, 0, {90, 100, 100, 100, 60}, {"GivenBack", 2}},       // p2 given back: 450 - 350
         {V, 1, 70, {70, 100, 120, 100, 60}, {"GaveWay", 2}},        // p2, not typed: 450 - 330
         // p2 at nothing: 70 + 100 + 300 + 60 = 530; p3 at most 300 - 80, less a millimetre.
         {V, 4, 300, {70, 100, 120, 100, 60}, {}, 530, 2, 219},
         // Kept as typed: 450 - 120 = 330, p2 more than nothing.
         {V, 0, 200, {70, 100, 120, 100, 60}, {}, 330, -1, 331, {0, 1, 3, 4}},
     }},
};

std::vector<double> Shown(const TBoltGrid& rules, int grid)
{
    std::vector<double> s;
    for (int k = 0; k <= rules.Count(grid); ++k)
        s.push_back(rules.Entry(grid, k));
    return s;
}

TEST(BoltGrid, TypingSequencesNeverLockAGrid)
{
    const framestest::Environment texts;  // the messages as the program words them
    for (const SequenceCase& c : sequenceCases) {
        SCOPED_TRACE(c.name);
        TBoltData g;
        g.AxesSwapped = true;  // the columns are direction 2, shown across
        g.ColumnsPaired = true;
        g.MinColumns = g.MaxColumns = 2;
        g.Extent2 = c.width, g.Extent1 = c.height;
        g.n2 = 2, g.n1 = 4;
        std::copy(c.across.begin(), c.across.end(), g.p2.begin());
        std::copy(c.down.begin(), c.down.end(), g.p1.begin());
        g.ListAsRead = {true, true};
        TBoltGrid rules;
        rules.Attach(&g);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const GridStep& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const std::vector<double> before = Shown(rules, step.grid);
            const int n = rules.Count(step.grid);
            const std::string value = FrameNumberText(step.value);
            const auto name = [&](int k) { return GridEntryName(step.grid, k, n); };
            std::optional<std::string> refusal;
            if (step.row == 0) {
                const std::string field = step.grid == H ? "Width" : "Height";
                refusal = rules.ExtentRefusal(step.grid, step.value, field);
                if (refusal) {
                    std::string rest;
                    for (int k : step.rest)
                        rest += (rest.empty() ? "" : ", ") + name(k) + " = " +
                                FrameNumberText(before[static_cast<size_t>(k)]);
                    EXPECT_EQ(*refusal,
                              LangFormat("Endplate", "ExtentNotTaken", {field, value, rest, FrameNumberText(step.refused)}) +
                                  " " + LangFormat("Endplate", "TypeExtentAtLeast", {field, FrameNumberText(step.bound)}));
                } else {
                    step.grid == H ? g.SetExtent2(step.value) : g.SetExtent1(step.value);
                    rules.Complete();
                }
            } else {
                const double extent = rules.Extent(step.grid);
                if (!rules.TypeEntry(step.grid, step.row, step.value)) {
                    refusal = rules.Refusal();
                    ASSERT_TRUE(refusal);
                    EXPECT_EQ(*refusal, LangFormat("Endplate", "NotTakenAtNothingHere",
                                                   {name(step.row - 1) + " = " + value + " mm", name(step.giver),
                                                    FrameNumberText(step.refused), FrameNumberText(extent)}) +
                                            " " + LangFormat("Endplate", "TypeAtMost",
                                                             {FrameNumberText(step.bound), name(step.row - 1)}));
                }
                rules.ClearEdited();
            }
            EXPECT_EQ(refusal.has_value(), step.refused > 0);
            EXPECT_EQ(Shown(rules, step.grid), step.shows);
            double sum = 0.0;
            for (double e : step.shows)
                sum += e;
            if (!refusal && step.shows.front() > 0 && step.shows.back() > 0 && step.shows[1] > 0) {
                EXPECT_EQ(sum, rules.Extent(step.grid));
            }
            const auto shown = [&](int k) { return FrameNumberText(step.shows[static_cast<size_t>(k)]); };
            std::string said =
                step.said.key ? LangFormat("Endplate", step.said.key, {name(step.said.entry), shown(step.said.entry)})
                              : std::string();
            for (int k : step.said.with)
                said += (said.empty() ? "" : " ") + LangFormat("Endplate", "ChangedWith", {name(k), shown(k)});
            if (!said.empty())
                EXPECT_EQ(rules.GaveWay().value_or(""), said);
            else
                EXPECT_FALSE(rules.GaveWay()) << *rules.GaveWay();
        }
    }
}

}  // namespace
