// Reading a joint holds redraws back until the whole joint is read, and gives the
// switch back as it found it, also when the read fails half-way.
#include "jointsamples.h"
#include "model/jointtable.h"
#include "model/redrawswitch.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RedrawHold : public ::testing::Test {
protected:
    TempDir dir;
    TTable table;
    TJointData joint;
    std::vector<bool> seen;  // the switch at every redraw request while reading

    void SetUp() override
    {
        modeltest::OpenDeliveredTables();
        CreateJointTable(dir.path(), "P.zdf");
        table.SetFileName(dir.file("P.zdf"));
        table.Open();
        TJointData original;
        jointsamples::fill(original, jointsamples::Kind::MomentEndPlate);
        SaveJointToTable(table, original, /*append=*/true);
        const auto record = [this](TJointComponent*) { seen.push_back(DrawingEnabled); };
        for (TJointComponent* c : std::initializer_list<TJointComponent*>{
                 joint.b.get(), joint.c.get(), joint.ep.get(), joint.fp.get(),
                 joint.cl1.get(), joint.cl2.get(), joint.hb.get()})
            c->OnRedraw = record;
    }
};

TEST_F(RedrawHold, NoRedrawWhileAJointIsReadAndTheSwitchGivenBack)
{
    for (bool before : {true, false}) {
        seen.clear();
        DrawingEnabled = before;
        LoadJointFromTable(table, joint);
        EXPECT_TRUE(joint.Loaded);
        EXPECT_EQ(DrawingEnabled, before);
        ASSERT_FALSE(seen.empty());  // the plates ask for redraws as they are read
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_FALSE(seen[i]) << "redraw " << i << " ran with the switch on";
    }
}

TEST_F(RedrawHold, AFailedReadGivesTheSwitchBack)
{
    // A table that lacks the end plate's columns fails in the middle of the read.
    const std::string broken = dir.file("broken.zdf");
    std::vector<TFieldDef> defs;
    for (const TFieldDef& d : JointTableFields())
        if (d.Name.size() < 3 || d.Name.compare(d.Name.size() - 3, 3, "_ep") != 0)
            defs.push_back(d);
    TTable::CreateTable(broken, defs);
    TTable t;
    t.SetFileName(broken);
    t.Open();
    t.Append();
    t.Post();
    DrawingEnabled = true;
    EXPECT_THROW(LoadJointFromTable(t, joint), EDatabaseError);
    EXPECT_TRUE(DrawingEnabled);
}

}  // namespace
