// The simple interface files of the sample simple joints read by the simple library's
// own reader: the records it builds hold the model's values.
#include "calciotest.h"

#include "protocol.h"
#include "simple/readdat.h"
#include "simple/variables.h"

#include <gmock/gmock.h>

using calciotest::CalcEnv;
using jointsamples::Kind;

namespace {

// Writes the joint to the environment's interface file, parses that file with the library's reader
// and returns the first joint it parsed. The result is a reference into simple::Joints, so it
// holds only until the next read changes that container.
const simple::TJoint& readBack(CalcEnv& env, TJointData& j)
{
    // The joint is stored in the environment first, as in every writer test, because the writer is
    // handed env.table.
    env.store(j);
    WriteInterfaceFile(env.table, j, env.path());
    EXPECT_TRUE(simple::ReadDataFile(env.path()));
    // One joint was written, so exactly one parsed joint is expected. If the reader found none,
    // at(0) throws rather than reading past an empty container.
    EXPECT_EQ(simple::Joints.size(), 1u);
    return simple::Joints.at(0);
}

TEST(SimpleFileRead, HeaderPlateJoint)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    const simple::TJoint& r = readBack(env, j);
    EXPECT_EQ(r.Name, j.Joint_ID);
    EXPECT_EQ(r.Kind, simple::KindHeaderPlate);
    // Config 3 is the interface code for a beam to the strong axis of a column, the second field
    // of "1=Joint1,3,11,0" in the writer's sample.
    EXPECT_EQ(r.Config, 3);
    EXPECT_FALSE(r.DoubleSided);
    EXPECT_DOUBLE_EQ(r.VSd1, j.VB1);
    EXPECT_DOUBLE_EQ(r.Alpha_BS, j.Alpha_BS);
    EXPECT_DOUBLE_EQ(r.F_Tie_Sd, j.F_Tie);
    // Members[1] holds the beam's values (welded, b1 200, span 7200) and Members[0] the column's
    // (h 300).
    const simple::TProfile& beam = r.Members[1].Profile;
    EXPECT_EQ(beam.ProfileType, 2);
    EXPECT_DOUBLE_EQ(beam.b1, 200.0);
    EXPECT_DOUBLE_EQ(beam.t2, 10.0);
    EXPECT_DOUBLE_EQ(beam.a2, 6.0);
    EXPECT_DOUBLE_EQ(beam.L, 7200.0);
    EXPECT_DOUBLE_EQ(beam.Matw.fy, 355.0);
    const simple::TProfile& column = r.Members[0].Profile;
    EXPECT_DOUBLE_EQ(column.h, 300.0);
    // 225 is the column flange's strength for its 19 mm thickness, not S 235's nominal 235.
    EXPECT_DOUBLE_EQ(column.Mat1.fy, 225.0);
    ASSERT_EQ(r.Connections.size(), 1u);
    const simple::TPlateRec& p = r.Connections[0].Plate;
    EXPECT_DOUBLE_EQ(p.h, 200.0);
    EXPECT_DOUBLE_EQ(p.t, 10.0);
    EXPECT_EQ(p.n1, 3);
    // p1 holds n1 + 1 distances (edge, two pitches, edge) that add up to the plate depth: 40 + 60
    // + 60 + 40 = 200.
    EXPECT_THAT(p.p1, ::testing::ElementsAre(40, 60, 60, 40));
    EXPECT_THAT(p.p2, ::testing::ElementsAre(35, 80, 35));
    EXPECT_DOUBLE_EQ(p.Mat.fy, 275.0);
    EXPECT_DOUBLE_EQ(p.Bolts.Asb, 157.0);
    EXPECT_DOUBLE_EQ(p.Bolts.Mat.fu, 800.0);
    EXPECT_TRUE(p.Bolts.ShearInThread);
    EXPECT_DOUBLE_EQ(p.Welds.aw, 4.0);
}

TEST(SimpleFileRead, WebCleatsOfANotchedBeam)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::DoubleCleatsNotched);
    const simple::TJoint& r = readBack(env, j);
    EXPECT_EQ(r.Kind, simple::KindDoubleCleat);
    // The file gives -2 for this joint, and the reader splits that into Config 2 with DoubleSided
    // set.
    EXPECT_EQ(r.Config, 2);
    EXPECT_TRUE(r.DoubleSided);
    const simple::TNotchRec& notch = r.Members[1].Profile.Notch;
    EXPECT_EQ(notch.NotchType, 1);
    EXPECT_DOUBLE_EQ(notch.l, 100.0);
    EXPECT_DOUBLE_EQ(notch.h_Op, 30.0);
    const simple::TCleatRec& cl = r.Connections.at(0).Cleat;
    EXPECT_DOUBLE_EQ(cl.l, 210.0);
    EXPECT_EQ(cl.nl1, 3);
    EXPECT_EQ(cl.nr1, 2);
    // The beam leg has two rows, so it has three distances that add up to the cleat length: 45 +
    // 120 + 45 = 210.
    EXPECT_THAT(cl.pr1, ::testing::ElementsAre(45, 120, 45));
    EXPECT_DOUBLE_EQ(cl.Mat.fy, 275.0);
    EXPECT_DOUBLE_EQ(cl.Boltsl.d, 20.0);
}

TEST(SimpleFileRead, FinPlate)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::FinPlate);
    const simple::TJoint& r = readBack(env, j);
    EXPECT_EQ(r.Kind, simple::KindFinPlate);
    const simple::TPlateRec& p = r.Connections.at(0).Plate;
    EXPECT_EQ(p.n1, 3);
    EXPECT_EQ(p.n2, 1);
    // A single bolt line of three has four distances that add up to the fin plate depth of 230.
    EXPECT_THAT(p.p1, ::testing::ElementsAre(40, 75, 75, 40));
}

}  // namespace
