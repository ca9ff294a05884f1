#include "common/momentmirror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mf = zub::momentfile;

namespace {

std::string line(int n, double v)
{
    return mf::recordLine(n, v, "") + "\n";
}

// An extended end plate of 560 mm on a beam 360 deep, 100 mm above its upper flange,
// four rows: e1 45, pitches 90, 260, 100 (A = 45 + 90 + 260 + 100 = 495 mm).
std::string joint(double inclination, double tf2)
{
    std::string s = "*Zub Interface1\n*MOMENTSIGN=3\n";
    for (const auto& [n, v] : std::initializer_list<std::pair<int, double>>{
             {2, 1}, {3, 1}, {4, 1}, {5, 1}, {20, 360}, {22, 12.7}, {49, 560}, {52, 100}, {56, inclination},
             {57, 45}, {58, 90}, {59, 260}, {60, 100}, {205, tf2}})
        s += line(n, v);
    return s;
}

}  // namespace

// The joint turned upside down, by hand: e_p = h_p - X - e_p = 560 - 360 - 100 = 100,
// e_1 = h_p - A = 560 - 495 = 65, the pitches 100, 260, 90; the flanges swapped.
TEST(MirroredJoint, TurnsRowsAndFlangesAsTheNegativeMomentsFileGivesThem)
{
    const mf::DataFile file(joint(0.0, 16.0));
    ASSERT_TRUE(mf::mirroredPassRuns(file));
    const mf::MirroredJoint m(file);
    EXPECT_DOUBLE_EQ(m.value(52), 100.0);
    EXPECT_DOUBLE_EQ(m.value(57), 65.0);
    EXPECT_DOUBLE_EQ(m.value(58), 100.0);
    EXPECT_DOUBLE_EQ(m.value(59), 260.0);
    EXPECT_DOUBLE_EQ(m.value(60), 90.0);
    EXPECT_DOUBLE_EQ(m.value(61), 0.0);
    EXPECT_EQ(m.code(5), 1);  // e_1 65 < e_p 100: extended
    EXPECT_DOUBLE_EQ(m.value(22), 16.0);
    EXPECT_DOUBLE_EQ(m.value(205), 12.7);
    EXPECT_EQ(m.switchValue(mf::Switch::MomentSign), 2);
    // A bound on a mirrored pitch is one on the pitch it came from; e_1 and e_p are
    // worked out of several records.
    EXPECT_EQ(m.givenAs(58), 60);
    EXPECT_EQ(m.givenAs(59), 59);
    EXPECT_EQ(m.givenAs(60), 58);
    EXPECT_EQ(m.givenAs(22), 205);
    EXPECT_EQ(m.givenAs(57), 0);
    EXPECT_EQ(m.givenAs(52), 0);
    EXPECT_EQ(m.givenAs(49), 49);
}

// An inclined beam: h_b := cos 10° · 360 = 354.53 mm, written with two decimals; the
// rows turn about X = h_b / cos α, the depth in the joint's plane; α := -α, written as
// the library writes it (57.296 degrees a radian).
TEST(MirroredJoint, InclinedBeamKeepsTheDepthInTheJointsPlane)
{
    const mf::DataFile file(joint(10.0, 0.0));
    const mf::MirroredJoint m(file);
    EXPECT_DOUBLE_EQ(m.value(20), 354.53);
    EXPECT_DOUBLE_EQ(m.value(52), 100.0);
    EXPECT_DOUBLE_EQ(m.value(56), -10.0);  // -0.17453 rad * 57.296 = -10.0000 at two decimals
    EXPECT_EQ(m.givenAs(20), 0);
    // Flanges the same: nothing swapped.
    EXPECT_DOUBLE_EQ(m.value(205), 0.0);
}

TEST(MirroredJoint, NoMirroredPassForThePositiveMomentOrTheIterativeMethod)
{
    std::string positive = joint(0.0, 0.0);
    positive.replace(positive.find("MOMENTSIGN=3"), 12, "MOMENTSIGN=1");
    EXPECT_FALSE(mf::mirroredPassRuns(mf::DataFile(positive)));
    EXPECT_FALSE(mf::mirroredPassRuns(mf::DataFile(joint(0.0, 0.0) + line(16, 1))));
}
