// Which entry of a spacing list gives way when the list no longer adds up to its extent,
// as a table of lists worked by hand: the entries of n bolts (the first edge distance,
// the pitches, the last edge distance) add up to the extent E once one entry (with
// paired bolts, one pair) has taken up the difference, or, where none can alone and the
// holes are known, the entries in turn, each down to its least.
#include "model/spacinggiveway.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct GiveWayCase {
    const char* name;
    int n;
    double E;
    bool paired;
    std::vector<double> s;       // the list before (n + 1 entries)
    std::vector<unsigned> typed; // the number of each entry's typing, 0 not typed
    int typedIndex;              // the entry just typed, -1 none
    bool countChanged;
    double d0;                   // the holes' diameter, 0 not known
    // What it came to:
    std::vector<double> after;   // the list after (as before where refused)
    int entry;                   // taken: the entry that gave way; refused: the one that would have to
    bool typedGaveWay;           // taken: the entry that gave way had been typed
    double least;                // refused: what the entries take with that one at its least; 0 taken
};

const GiveWayCase cases[] = {
    // Free lists: the last edge distance, the first, then the pitches from the last.
    {"the last edge without a value takes the rest: 200 - 40 - 60 - 60", 3, 200, false,
     {40, 60, 60, 0}, {}, -1, false, 0, {40, 60, 60, 40}, 3, false, 0},
    {"an entry without a value goes first, a pitch too: 200 - 40 - 60 - 40", 3, 200, false,
     {40, 0, 60, 40}, {}, -1, false, 0, {40, 60, 60, 40}, 1, false, 0},
    {"a typed pitch: the last edge, not typed, gives way: 200 - 40 - 70 - 60", 3, 200, false,
     {40, 70, 60, 40}, {0, 1, 0, 0}, 1, false, 0, {40, 70, 60, 30}, 3, false, 0},
    {"the last edge typed: the first, not typed, gives way: 300 - 100 - 100 - 40", 3, 300, false,
     {50, 100, 100, 40}, {0, 1, 2, 3}, 3, false, 0, {60, 100, 100, 40}, 0, false, 0},
    {"every other entry typed: the one typed longest ago gives way: 300 - 50 - 100 - 40", 3, 300, false,
     {50, 100, 100, 40}, {2, 1, 3, 4}, 3, false, 0, {50, 110, 100, 40}, 1, true, 0},
    {"an entry that would be nothing passes to the next: the last edge 0, the first -10, p2 200 - 170", 3,
     200, false, {20, 120, 60, 30}, {0, 1, 0, 0}, 1, false, 0, {20, 120, 30, 30}, 2, false, 0},
    // The least of each entry with holes of 22: an edge distance 11 (the hole on the
    // plate), a pitch 22 (the holes apart).
    {"holes of 22: the last edge would be 240 - 230 = 10 < 11, the first takes it: 240 - 220", 3, 240,
     false, {30, 100, 100, 20}, {0, 1, 0, 0}, 1, false, 22, {20, 100, 100, 20}, 0, false, 0},
    {"holes of 22: an edge of 11 is the hole on the plate's edge, taken: 200 - 60 - 60 - 69", 3, 200, false,
     {60, 60, 69, 20}, {0, 0, 1, 0}, 2, false, 22, {60, 60, 69, 11}, 3, false, 0},
    // Paired lists (symmetric about an axis): the pair of edges, then the pitches from
    // the middle out; the caller has mirrored the half typed.
    {"paired: the gauge not typed follows the edges: 240 - 2 x 40", 2, 240, true,
     {40, 170, 40}, {1, 0, 0}, 0, false, 0, {40, 160, 40}, 1, false, 0},
    {"paired: the gauge typed, the edges share the rest: (240 - 180) / 2", 2, 240, true,
     {35, 180, 35}, {0, 1, 0}, 1, false, 0, {30, 180, 30}, 0, false, 0},
    {"paired, four bolts: the edges share what the pitches leave: (320 - 75 - 60 - 75) / 2", 4, 320, true,
     {45, 75, 60, 75, 45}, {0, 1, 0, 0, 0}, 1, false, 0, {55, 75, 60, 75, 55}, 0, false, 0},
    {"paired, the edges typed: the middle pitch gives way: 320 - 2 x 45 - 2 x 75", 4, 320, true,
     {45, 75, 60, 75, 45}, {1, 2, 0, 0, 0}, 1, false, 0, {45, 75, 80, 75, 45}, 2, false, 0},
    {"paired, the edges typed at the far side: the one typed is named: (250 - 170) / 2", 2, 250, true,
     {35, 170, 35}, {0, 2, 1}, -1, false, 0, {40, 170, 40}, 2, true, 0},
    {"paired, holes of 22, a plate 130 wide: the edges -5, the gauge 130 - 100 = 30", 2, 130, true,
     {50, 140, 50}, {}, -1, false, 22, {50, 30, 50}, 1, false, 0},
    // A count changed: only the last edge distance of a free list takes up the rest.
    {"a count raised: the last edge takes the rest: 300 - 40 - 3 x 60", 4, 300, false,
     {40, 60, 60, 60, 40}, {}, -1, true, 0, {40, 60, 60, 60, 80}, 4, false, 0},
    // Refused: nothing changes, and the figure that decides is what the entries take
    // with the one that leaves most room at its least.
    {"a pitch no entry can make room for: p1 at nothing, 50 + 400 + 250 of the 490", 3, 490, false,
     {50, 100, 400, 250}, {0, 0, 1, 0}, 2, false, 0, {50, 100, 400, 250}, 3, false, 550},
    {"the same with holes of 22: no one entry can, in turn they can: e1n 250 -> 11 and e1 50 -> 11 give "
     "239 + 39 of the 310, p1 the other 32: 100 -> 68",
     3, 490, false, {50, 100, 400, 250}, {0, 0, 1, 0}, 2, false, 22, {11, 68, 400, 11}, 3, false, 0},
    {"holes of 22, e1n typed: even p2, p1 and e1 each at its least, 11 + 22 + 22 + 440 = 495 of the 460 "
     "(p1 leaves most room alone)",
     3, 460, false, {40, 100, 90, 440}, {1, 0, 0, 2}, 3, false, 22, {40, 100, 90, 440}, 1, false, 495},
    {"a count the extent cannot hold: 50 + 3 x 100 of the 300", 4, 300, false,
     {50, 100, 100, 100, 50}, {}, -1, true, 0, {50, 100, 100, 100, 50}, 4, false, 350},
    {"a count whose last edge would be 300 - 295 = 5 < 11 with holes of 22: 295 + 11", 4, 300, false,
     {25, 90, 90, 90, 40}, {}, -1, true, 22, {25, 90, 90, 90, 40}, 4, false, 306},
    {"paired: edges of nothing still leave the gauge too wide: 300 of the 200", 2, 200, true,
     {45, 300, 45}, {0, 1, 0}, 1, false, 0, {45, 300, 45}, 0, false, 300},
    {"paired, holes of 22, a plate 120 wide: the edges -10, the gauge 20 < 22; in turn the edges to 11 "
     "(78 of the 120), the gauge the other 42: 98",
     2, 120, true, {50, 140, 50}, {}, -1, false, 22, {11, 98, 11}, 0, false, 0},
    {"paired, holes of 22, a plate 40 wide: each at its least, 11 + 22 + 11 = 44 of the 40", 2, 40, true,
     {50, 140, 50}, {}, -1, false, 22, {50, 140, 50}, 1, false, 44},
};

TEST(SpacingGiveWay, OneEntryTakesUpTheDifference)
{
    for (const GiveWayCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<double, 12> s{};
        std::array<unsigned, 12> t{};
        std::copy(c.s.begin(), c.s.end(), s.begin());
        std::copy(c.typed.begin(), c.typed.end(), t.begin());
        const TGiveWay g = GiveWay(s, t, c.n, c.E, c.paired, c.typedIndex, c.countChanged, SpacingLeast(c.d0));
        EXPECT_EQ(std::vector<double>(s.begin(), s.begin() + c.n + 1), c.after);
        EXPECT_EQ(g.room, c.least == 0);
        if (g.room) {
            EXPECT_EQ(g.entry, c.entry);
            EXPECT_EQ(g.typedEntry, c.typedGaveWay ? c.entry : -1);
            EXPECT_EQ(g.before, c.s[static_cast<size_t>(c.entry)]);
            // The entry that gave way (and its mirror) is no longer typed; the others keep
            // their typing.
            for (int k = 0; k <= c.n; ++k) {
                const bool moved = s[static_cast<size_t>(k)] != c.s[static_cast<size_t>(k)];
                const unsigned before = k < static_cast<int>(c.typed.size()) ? c.typed[static_cast<size_t>(k)] : 0;
                EXPECT_EQ(t[static_cast<size_t>(k)], moved ? 0u : before) << "entry " << k;
            }
        } else {
            EXPECT_EQ(g.wouldGiveWay, c.entry);
            EXPECT_DOUBLE_EQ(g.least, c.least);
            EXPECT_EQ(std::vector<unsigned>(t.begin(), t.begin() + static_cast<long>(c.typed.size())), c.typed);
        }
    }
}

}  // namespace
