// Joints of every kind saved into a joint table, the table closed and opened again (in
// this process or another one), and the joints read back equal, field by field.
#include "jointcompare.h"
#include "model/jointtable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <numeric>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using jointsamples::Kind;

std::string kindName(const ::testing::TestParamInfo<Kind>& info)
{
    const char* names[] = {"MomentEndPlate", "HeaderPlate", "FinPlate", "DoubleCleatsNotched"};
    return names[static_cast<int>(info.param)];
}

class JointRoundTrip : public ::testing::TestWithParam<Kind> {
protected:
    TempDir dir;
    std::string path = dir.file("Project.zdf");

    void SetUp() override
    {
        modeltest::OpenDeliveredTables();
        CreateJointTable(dir.path(), "Project.zdf");
    }

    void open(TTable& t)
    {
        t.SetFileName(path);
        t.Open();
    }
};

TEST_P(JointRoundTrip, SavedClosedReopenedAndLoadedEqual)
{
    TJointData original;
    jointsamples::fill(original, GetParam());
    {
        TTable table;
        open(table);
        SaveJointToTable(table, original, /*append=*/true);
        EXPECT_FALSE(original.Modified);
    }
    TTable table;
    open(table);
    ASSERT_EQ(table.RecordCount(), 1);
    TJointData loaded;
    LoadJointFromTable(table, loaded);
    EXPECT_TRUE(loaded.Loaded);
    EXPECT_FALSE(loaded.Modified);
    jointsamples::expectSame(original, loaded);
}

// The samples lay their bolts out as the checks read them: direction 1 across the plate
// or leg (extent 1), direction 2 down the plate or along the angle (extent 2), the edge
// distances and pitches filling both.
TEST_P(JointRoundTrip, SampleBoltsFillTheirPlateOrLeg)
{
    TJointData joint;
    jointsamples::fill(joint, GetParam());
    const auto span = [](const std::array<double, 12>& p, int n) {
        return std::accumulate(p.begin(), p.begin() + n + 1, 0.0);
    };
    for (const TBoltData* g : {joint.ep->Bolts.get(), joint.fp->Bolts.get(),
                               joint.cl2->ColumnBolts.get(), joint.cl2->BeamBolts.get()}) {
        if (g->Bolt.name.empty())
            continue;  // a group the sample does not use
        EXPECT_DOUBLE_EQ(span(g->p1, g->n1), g->Extent1) << g->Kind;
        EXPECT_DOUBLE_EQ(span(g->p2, g->n2), g->Extent2) << g->Kind;
    }
}

// The input form reads joint after joint into one working joint: a joint read over
// another one is its record's joint alone, whatever kind came before, and a new record
// (only its ID) has no forces, neither those of a simple nor those of a moment joint.
TEST_P(JointRoundTrip, ReadOverAnotherJointIsTheRecordsJointAlone)
{
    TTable table;
    open(table);
    {
        TJointData j;
        jointsamples::fill(j, GetParam());
        SaveJointToTable(table, j, /*append=*/true);
    }
    table.Append();
    table.FieldByName("Joint_ID").SetAsString("J3");
    table.Post();
    TJointData alone;
    table.First();
    LoadJointFromTable(table, alone);
    for (Kind before : {Kind::MomentEndPlate, Kind::HeaderPlate, Kind::FinPlate,
                        Kind::DoubleCleatsNotched}) {
        SCOPED_TRACE(static_cast<int>(before));
        TJointData joint;
        jointsamples::fill(joint, before, 7);
        table.First();
        LoadJointFromTable(table, joint);
        jointsamples::expectSame(alone, joint);
        table.Last();
        LoadJointFromTable(table, joint);
        for (double TJointData::*force : {&TJointData::VB1, &TJointData::VB2, &TJointData::Mb1,
                                          &TJointData::Vb1, &TJointData::Nb1, &TJointData::Mc2,
                                          &TJointData::Mb1neg, &TJointData::Vb1neg})
            EXPECT_EQ(joint.*force, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, JointRoundTrip,
                         ::testing::Values(Kind::MomentEndPlate, Kind::HeaderPlate,
                                           Kind::FinPlate, Kind::DoubleCleatsNotched),
                         kindName);

TEST_F(JointRoundTrip, ReaderBuildsCaptionsAndDrawingThroatsOfAMomentJoint)
{
    TJointData original;
    jointsamples::fill(original, Kind::MomentEndPlate);
    TTable table;
    open(table);
    SaveJointToTable(table, original, true);
    TJointData loaded;
    LoadJointFromTable(table, loaded);
    EXPECT_EQ(loaded.AfCaption, "af = 7 mm");   // optimised throat given
    EXPECT_EQ(loaded.AwCaption, "aw = 4.5 mm");
    EXPECT_EQ(loaded.StCaption, "262/140/15");  // own length l_s (code 13)
    EXPECT_EQ(loaded.WpCaption, "200/262/10");
    EXPECT_EQ(loaded.BpCaption, "100/200/15");
    EXPECT_EQ(loaded.HbCaption, "l=600, h=250");
    EXPECT_EQ(loaded.WeldThroats, (std::array<double, 4>{5.0, 5.0, 8.0, 5.0}));
    // Derived forces are stored beside the given ones (cfg 2, alpha 5 degrees).
    EXPECT_DOUBLE_EQ(table.FieldByName("mc1").AsFloat(), original.GetMc1());
    EXPECT_DOUBLE_EQ(table.FieldByName("nc1neg").AsFloat(), original.GetNc1neg());
}

TEST_F(JointRoundTrip, AFailedSaveWritesNothing)
{
    TJointData first;
    jointsamples::fill(first, Kind::FinPlate, 1);
    TTable table;
    open(table);
    SaveJointToTable(table, first, true);

    TJointData second;
    jointsamples::fill(second, Kind::MomentEndPlate, 2);
    second.ep->Elect = 70000;  // beyond the column's range: the save fails part-way
    EXPECT_THROW(SaveJointToTable(table, second, false), EDatabaseError);
    EXPECT_THROW(SaveJointToTable(table, second, true), EDatabaseError);
    EXPECT_TRUE(second.Modified);

    TTable again;
    open(again);
    EXPECT_EQ(again.RecordCount(), 1);
    TJointData loaded;
    LoadJointFromTable(again, loaded);
    jointsamples::expectSame(first, loaded);
}

TEST_F(JointRoundTrip, JointWrittenByOneProcessIsReadByAnother)
{
    TTable reader;
    open(reader);  // open before the other process writes: nothing may be cached
    EXPECT_EQ(reader.RecordCount(), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        try {
            TJointData joint;
            jointsamples::fill(joint, Kind::DoubleCleatsNotched, 7);
            TTable writer;
            open(writer);
            SaveJointToTable(writer, joint, true);
            TJointData other;
            jointsamples::fill(other, Kind::HeaderPlate, 8);
            SaveJointToTable(writer, other, true);
            status = 0;
        } catch (...) {
        }
        _exit(status);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_EQ(reader.RecordCount(), 2);
    ASSERT_TRUE(reader.MoveTo(2));
    TJointData loaded, expected;
    jointsamples::fill(expected, Kind::HeaderPlate, 8);
    LoadJointFromTable(reader, loaded);
    jointsamples::expectSame(expected, loaded);
}

}  // namespace

TEST_F(JointRoundTrip, ShearRatioOfGivenShearsSurvivesAsZero)
{
    // V_Sd = 100 kN and V1_Sd = 0: on a two-sided joint alpha = V1_Sd / V_Sd = 0, read back
    // as 0; a one-sided joint has no second shear, and its ratio reads as 1.0.
    struct Case { int configuration; double alpha; };
    for (const Case c : {Case{2, 0.0}, Case{7, 0.0}, Case{1, 1.0}, Case{6, 1.0}}) {
        TJointData original;
        jointsamples::fill(original, Kind::HeaderPlate);
        original.SetCodCfg(c.configuration);
        original.Cod_forces = 2;
        original.VB1 = 100;
        original.VB2 = 0;
        original.Alpha_BS = 0;
        const std::string name = "Ratio" + std::to_string(c.configuration) + ".zdf";
        CreateJointTable(dir.path(), name);
        {
            TTable table;
            table.SetFileName(dir.file(name));
            table.Open();
            SaveJointToTable(table, original, /*append=*/true);
        }
        TTable table;
        table.SetFileName(dir.file(name));
        table.Open();
        TJointData loaded;
        LoadJointFromTable(table, loaded);
        EXPECT_DOUBLE_EQ(loaded.VB2, 0.0) << "configuration " << c.configuration;
        EXPECT_DOUBLE_EQ(loaded.Alpha_BS, c.alpha) << "configuration " << c.configuration;
    }
}
