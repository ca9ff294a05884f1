// Every bound a refusal offers, typed as it stands together with the others it offers
// beside it, calculates: the shipped examples changed where a user would, each refusal
// with its offered values worked out by hand, then those values typed in.
#include "simple_fixture.h"

#include "common/fileread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace simpletest;

namespace {

std::string example(const char* name)
{
    std::string text;
    zub::readFileBytes(programDir() + "examples/simple/" + name, text);
    return text;
}

struct Value {
    const char* section;
    const char* key;
    const char* value;
};

std::string withAll(std::string text, const std::vector<Value>& values)
{
    for (const Value& v : values)
        text = withValue(std::move(text), v.section, v.key, v.value);
    return text;
}

}  // namespace

TEST(SimpleOfferedBounds, EveryBoundOfferedTypedTogetherCalculates)
{
    // The DIN web cleats notched at the top: the cut 100 long, its corner radius 10.
    const std::vector<Value> topNotch = {
        {"Beam", "Notch", "TopNotch"}, {"TopNotch", "NotchType", "1"}, {"TopNotch", "l", "100"}, {"TopNotch", "r", "10"}};
    const auto notched = [&](const char* h) {
        std::vector<Value> v = topNotch;
        v.push_back({"TopNotch", "h", h});
        return v;
    };
    const struct {
        const char* what;
        std::string file;
        std::vector<Value> changed;  // what the user changed
        std::string offered;         // the refusal's end: the value refused and its bounds
        std::vector<Value> typed;    // the bounds as offered
    } cases[] = {
        // Two lines 120 apart on a fin plate 150 wide at x = 40: the first line 15 from
        // the weld stands 15 + 40 - 75 = -20 from the beam's end, and no place keeps both
        // 1.2 d0 = 26.4 from it and the beam's end out of the column. At x = 40 the first
        // distance is 26.4 - 40 + b / 2, the last b - 120 - that, at least 26.4: b = 2 x
        // (26.4 + 120 + 26.4 - 40) = 265.6, the first 26.4 - 40 + 132.8 = 119.2. (The list
        // kept the plate's 150 and wrote the last -31.4.)
        {"EC3 fin plate's lines behind the beam's end", example("finplate-ec3.ini"),
         {{"FinPlate", "n2", "2"}, {"FinPlate", "b", "150"}, {"FinPlate", "p2", "15,120,15"}},
         "stand -20.0 mm from the supported beam's end, less than 26.4 mm; p2 = 119.2,120,26.4; b = 265.6",
         {{"FinPlate", "p2", "119.2,120,26.4"}, {"FinPlate", "b", "265.6"}}},
        // Notched 80 deep, the web left runs from 80 to 300 - 10.7 - 15 = 274.3: 194.3,
        // too short for the legs 200 long. The length less the tenth a place's rounding
        // may move it, 194.2, its top at the cut: z = 80 + 97.1 - 150 = 27.1; each leg's
        // rows kept from its top, the last 194.2 - 150 = 44.2. (Without the lists the
        // legs' 50,100,50 no longer added up to them.)
        {"DIN web cleats in a top notch 80 deep", example("cleats-din.ini"), notched("80"),
         "reaches 30.0 mm into the cut of the top notch; z at least 27.1 mm; l at most 194.2 mm; pr1 = 50,100,44.2; "
         "pl1 = 50,100,44.2",
         {{"Joint1", "1", "Cleats,2,-10,0,27.1"},
          {"Cleats", "l", "194.2"},
          {"Cleats", "pr1", "50,100,44.2"},
          {"Cleats", "pl1", "50,100,44.2"}}},
        // 120 deep: 274.3 - 120 = 154.3, 154.2; z = 120 + 77.1 - 150 = 47.1; the last
        // 154.2 - 150 = 4.2 is less than 26.4, so the edges share (154.2 - 100) / 2 =
        // 27.1 (the list offered the last as 27.099999999999987).
        {"DIN web cleats in a top notch 120 deep", example("cleats-din.ini"), notched("120"),
         "reaches 70.0 mm into the cut of the top notch; z at least 47.1 mm; l at most 154.2 mm; pr1 = 27.1,100,27.1; "
         "pl1 = 27.1,100,27.1",
         {{"Joint1", "1", "Cleats,2,-10,0,47.1"},
          {"Cleats", "l", "154.2"},
          {"Cleats", "pr1", "27.1,100,27.1"},
          {"Cleats", "pl1", "27.1,100,27.1"}}},
        // The legs' heel 0.01 beyond the beam's end: the end 0.01 inside the column.
        {"DIN web cleats a hundredth inside the column", example("cleats-din.ini"),
         {{"Joint1", "1", "Cleats,2,0.01,0,0"}},
         "stands -0.01 mm from the supporting member, less than 0.0 mm; x at most 0.0 mm",
         {{"Joint1", "1", "Cleats,2,0,0,0"}}},
        // Three rows on the header plate 200 deep, the last distance left out: 200 - 50 -
        // 48.4 - 135 = -33.4. Spread evenly: edges 200 / 6 = 33.3, pitches (200 - 66.6) /
        // 2 = 66.7, the last 200 - 33.3 - 133.4 = 33.3; each above 1.2 d0 = 26.4 and 2.2
        // d0 = 48.4.
        {"EC3 header plate's rows past its bottom", example("headerplate-ec3.ini"),
         {{"HeaderPlate", "n1", "3"}, {"HeaderPlate", "p1", "50,48.4,135"}},
         "leaves after the others, -33.4 mm; p1 = 33.3,66.7,66.7,33.3",
         {{"HeaderPlate", "p1", "33.3,66.7,66.7,33.3"}}},
        {"EC3 header plate's rows to its bottom", example("headerplate-ec3.ini"),
         {{"HeaderPlate", "n1", "3"}, {"HeaderPlate", "p1", "50,15,135"}},
         "leaves after the others, 0.0 mm; p1 = 33.3,66.7,66.7,33.3",
         {{"HeaderPlate", "p1", "33.3,66.7,66.7,33.3"}}},
        // The header plate 150 wide, M20 in holes of 22: its first edge distance 15 below
        // 1.2 d0 = 26.4. Raised alone, the far edge 35 would give 11.4 and keep 23.6, less
        // than 26.4: it gives 35 - 26.4 = 8.6, the gauge the 2.8 left, 100 - 2.8 = 97.2,
        // still beyond t_wc + 2 r_c + D = 9 + 2 x 18 + 22 = 67.0 beside the column's web.
        {"EC3 header plate's first edge too near", example("headerplate-ec3.ini"), {{"HeaderPlate", "p2", "15,100,35"}},
         "e2 at least 26.4 mm; p2 = 26.4,97.2,26.4",
         {{"HeaderPlate", "p2", "26.4,97.2,26.4"}}},
        // The fin plate 200 deep, rows 70,30,60,40: the first pitch 30 below 2.2 d0 = 48.4.
        // The last edge gives 40 - 26.4 = 13.6 of the 18.4, the pitch beside it the 4.8
        // left, 60 - 4.8 = 55.2 (at least 48.4).
        {"EC3 fin plate's pitch too small", example("finplate-ec3.ini"), {{"FinPlate", "p1", "70,30,60,40"}},
         "p1 at least 48.4 mm; p1 = 70,48.4,55.2,26.4",
         {{"FinPlate", "p1", "70,48.4,55.2,26.4"}}},
        // A BS 5950-1 fin plate 250 deep with one bolt: two rows, edges 250 / 4 = 62.5,
        // stand 125 apart, beyond 14 t = 14 x 7.7 = 107.8 (the beam's web); three, edges
        // 250 / 6 = 41.6 (at least 2 d = 40, at most 11 t = 110), stand (250 - 83.2) / 2 =
        // 83.4 apart. The form's check asks the same count.
        {"BS fin plate with one bolt", example("finplate-bs5950.ini"), {{"Fin", "n1", "1"}, {"Fin", "p1", "55,195"}},
         "a single bolt, which has no lever arm for the moment of the shear's eccentricity; n1 at least 3; "
         "p1 = 41.6,83.4,83.4,41.6",
         {{"Fin", "n1", "3"}, {"Fin", "p1", "41.6,83.4,83.4,41.6"}}},
        // The header plate made 75 wide, its last distance left out (as the program's
        // form writes a list its part leaves none for): 75 - 35 - 80 = -40. Spread evenly
        // the edges would be 75 / 4 = 18.7, less than 1.2 d0 = 26.4, and the leasts take
        // 26.4 + 48.4 + 26.4 = 101.2: nothing fits 75. The plate widens about its middle:
        // the far edge as the near one, 35, b = 35 + 80 + 35 = 150.
        {"EC3 header plate narrower than its list", example("headerplate-ec3.ini"),
         {{"HeaderPlate", "b", "75"}, {"HeaderPlate", "p2", "35,80"}},
         "leaves after the others, -40.0 mm; b = 150; p2 = 35,80,35",
         {{"HeaderPlate", "b", "150"}, {"HeaderPlate", "p2", "35,80,35"}}},
        // The header plate 103 deep with rows 50 and 100 apart: the last -47. Spread evenly
        // the edges are 103 / 4 = 25.7, short of 26.4; at their least the distances take
        // 101.2 and fit: 26.4, 48.4 and the rest, 103 - 74.8 = 28.2.
        {"EC3 header plate just deep enough at the leasts", example("headerplate-ec3.ini"),
         {{"HeaderPlate", "h", "103"}, {"HeaderPlate", "p1", "50,100"}},
         "leaves after the others, -47.0 mm; p1 = 26.4,48.4,28.2",
         {{"HeaderPlate", "p1", "26.4,48.4,28.2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.file.empty());
        const std::string refused = withAll(c.file, c.changed);
        {
            TempDir dir;
            EXPECT_FALSE(library().run(dir, refused));
            const std::string protocol = dir.read("protocol.out");
            EXPECT_NE(protocol.find(c.offered + "\n"), std::string::npos) << protocol;
        }
        TempDir dir;
        EXPECT_TRUE(library().run(dir, withAll(refused, c.typed))) << dir.read("protocol.out");
    }
}

// Where no list of as many distances fits on a part that cannot grow in place, the
// refusal says why. The header plate 100 deep (placed by its centre: grown, it would reach
// into a flange) with rows 50 and 100 apart leaves -50 for the last; spread evenly the
// edges are 100 / 4 = 25, and at their least, 26.4 from either edge and 48.4 apart, the
// three take 101.2, more than 100. The fin plate 50 wide with its one line 50 from the
// weld leaves 0 (grown about its centre, its weld would come nearer the beam's end): 25
// and 25 spread evenly, 26.4 + 26.4 = 52.8 at the least.
TEST(SimpleOfferedBounds, WhereNothingFitsTheRefusalSaysWhatTheLeastsTake)
{
    const struct {
        const char* what;
        std::string file;
        std::vector<Value> changed;
        std::string said;
    } cases[] = {
        {"EC3 header plate too shallow", example("headerplate-ec3.ini"), {{"HeaderPlate", "h", "100"}, {"HeaderPlate", "p1", "50,100"}},
         "leaves after the others, -50.0 mm; no 3 distances fit on it: 26.4 mm from either edge and 48.4 mm between the "
         "bolts at the least, they take 101.2 mm\n"},
        {"EC3 fin plate too narrow", example("finplate-ec3.ini"), {{"FinPlate", "b", "50"}, {"FinPlate", "p2", "50"}},
         "leaves after the others, 0.0 mm; no 2 distances fit on it: 26.4 mm from either edge and 48.4 mm between the "
         "bolts at the least, they take 52.8 mm\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(library().run(dir, withAll(c.file, c.changed)));
        EXPECT_NE(dir.read("protocol.out").find(c.said), std::string::npos) << dir.read("protocol.out");
    }
}
