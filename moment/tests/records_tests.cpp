// The working records: numbering from 1, the layout of `general`, and the reset of a call.
#include "engine/records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zub::moment::test {
namespace {

TEST(Records, GeneralCountsEachKindInItsOwnSize)
{
    general.clear();
    // general[135] and general(68) are the two halves of the same eight bytes.
    general(68) = 0.0;
    general[135] = 7;
    general[136] = -3;
    double d = general(68);
    std::int32_t halves[2];
    std::memcpy(halves, &d, sizeof d);
    EXPECT_EQ(halves[0], 7);
    EXPECT_EQ(halves[1], -3);
    // Characters 9..88 begin right after general[1] and general[2].
    general[1] = 4;
    general[2] = 2;
    general.setText(9, 88, "Eaves joint");
    EXPECT_EQ(general.text(9, 19), "Eaves joint");
    EXPECT_EQ(general.text(20, 20), " ");
    EXPECT_EQ(general[1], 4);
    EXPECT_EQ(general[2], 2);
    general.clear();
}

TEST(Records, NotComputedMarker)
{
    EXPECT_FALSE(computed(kNotComputed));
    EXPECT_TRUE(computed(0.0));
    EXPECT_TRUE(computed(12.5));
}

TEST(Records, ZutStoresComponentFastestThenRowThenGroupEnd)
{
    // zut(m, j, k) = element m + 21 (j - 1) + 399 (k - 1)
    EXPECT_EQ(ZutRecord::flat(1, 1, 1), 1);
    EXPECT_EQ(ZutRecord::flat(21, 19, 21), 8379);
    EXPECT_EQ(ZutRecord::flat(5, 2, 3), 5 + 21 + 798);
}

TEST(Records, ResetClearsTheJointButKeepsTextsAndDescriptions)
{
    ec3(4) = 12.0;
    sorties(2401) = 5.0;
    sorties(3403) = 1.0;
    general(210) = 3.0;
    general.tstubleff(19, 18) = 4.0;
    mnresults(1) = 9.0;
    mjresults(1) = 2.0e8;
    givenforces(1) = 1.0e8;
    param(3) = 4;
    charact.setText(1, 25, "IPE 360");
    texte.setProt(543, "Data file read.");
    iniinc();
    EXPECT_EQ(ec3(4), 0.0);
    EXPECT_EQ(sorties(2401), 0.0);
    EXPECT_EQ(sorties(3403), 0.0);
    EXPECT_EQ(general(210), 0.0);
    EXPECT_EQ(general.tstubleff(19, 18), 0.0);
    EXPECT_EQ(mnresults(1), 0.0);   // interaction results of the joint before
    EXPECT_EQ(mjresults(1), 0.0);
    EXPECT_EQ(givenforces(1), 0.0);
    EXPECT_EQ(param(3), 0);
    EXPECT_EQ(param.pi, static_cast<double>(3.14159265f));  // single-precision π, 3.1415927410125732
    EXPECT_EQ(charact.text(1, 7), "IPE 360");  // a file without "*BEAM=" keeps it
    EXPECT_EQ(texte.prottexts(543).substr(0, 15), "Data file read.");
}

// A unit conversion over a range of a record: every element of the range and none
// beside it, across the blocks a tracked record is cleared by, those never written
// included (they hold zeros and must still read zeros and still clear).
TEST(Records, ScaleMultipliesTheRangeOnly)
{
    static TrackedReals<200> tracked;  // blocks of 64: 1..64, 65..128, 129..192, 193..200
    tracked.clear();
    tracked(1) = 1000.0;
    tracked(3) = 2500.0;
    tracked(64) = -4.0;
    tracked(129) = 8.0;
    tracked(200) = 7.0;
    tracked.scale(2, 199, 0.001);  // N to kN
    EXPECT_EQ(tracked(1), 1000.0);  // before the range
    EXPECT_EQ(tracked(3), 2.5);
    EXPECT_EQ(tracked(64), -0.004);
    EXPECT_EQ(tracked(65), 0.0);  // a block never written
    EXPECT_EQ(tracked(128), 0.0);
    EXPECT_EQ(tracked(129), 0.008);
    EXPECT_EQ(tracked(200), 7.0);  // after the range
    tracked.scale(3, 3, -2.0);     // a range of one element, a factor below zero
    EXPECT_EQ(tracked(3), -5.0);
    tracked.scale(150, 149, 10.0);  // an empty range
    EXPECT_EQ(tracked(129), 0.008);
    tracked.clear();
    for (const int k : {1, 3, 64, 65, 129, 200})
        EXPECT_EQ(tracked(k), 0.0) << k;

    Reals<10> plain;
    for (int k = 1; k <= 10; ++k)
        plain(k) = k;
    plain.scale(2, 9, 10.0);
    EXPECT_EQ(plain(1), 1.0);
    EXPECT_EQ(plain(2), 20.0);
    EXPECT_EQ(plain(9), 90.0);
    EXPECT_EQ(plain(10), 10.0);
}

#ifdef ZUB_CHECKED_INDEX
TEST(RecordsDeathTest, IndexOutsideTheRecordStopsTheTestBuild)
{
    EXPECT_DEATH(ec3(0) = 1.0, "outside 1..386");
    EXPECT_DEATH(ec3(387) = 1.0, "outside 1..386");
    EXPECT_DEATH(general.plateres(1, 19) = 1.0, "outside 0..18");
}
#endif

}  // namespace
}  // namespace zub::moment::test
