#include "model/boltdata.h"

#include "model/table.h"
#include "tempdir.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

class BoltDataTest : public ::testing::Test {
protected:
    TempDir folder;
    TTable table;

    void SetUp() override
    {
        OpenDeliveredTables();
        const std::string path = folder.file("bolts.zdf");
        TTable::CreateTable(path, {
            {"n1_ep", TFieldType::SmallInt, 0}, {"p1_ep", TFieldType::String, 100},
            {"n2_ep", TFieldType::SmallInt, 0}, {"p2_ep", TFieldType::String, 100},
            {"name_bo5", TFieldType::String, 20}, {"n_wash_bo5", TFieldType::Float, 0},
            {"prestr_bo5", TFieldType::Boolean, 0}, {"threat_bo5", TFieldType::Boolean, 0},
            {"Mat_bo5", TFieldType::String, 100},
        });
        table.SetFileName(path);
        table.Open();
    }

    void store(const std::string& bolt, int n1, const std::string& p1, int n2, const std::string& p2)
    {
        table.Append();
        table.FieldByName("name_bo5").SetAsString(bolt);
        table.FieldByName("n1_ep").SetAsInteger(n1);
        table.FieldByName("p1_ep").SetAsString(p1);
        table.FieldByName("n2_ep").SetAsInteger(n2);
        table.FieldByName("p2_ep").SetAsString(p2);
        table.FieldByName("n_wash_bo5").SetAsFloat(2);
        table.FieldByName("prestr_bo5").SetAsBoolean(true);
        table.FieldByName("Mat_bo5").SetAsString("0\t0\t\t8.8\t0\t0\t");
        table.Post();
    }
};

}  // namespace

TEST_F(BoltDataTest, PitchTextsRoundTrip)
{
    store("M 20", 2, "40 70 40", 3, "35,5 60 60 35.5");
    TBoltData group;
    std::vector<std::string> events;
    group.OnRefresh = [&](TJointComponent*) { events.push_back("refresh"); };
    group.OnRedraw = [&](TJointComponent*) { events.push_back("redraw"); };
    table.First();
    group.LoadFromTable(table, "ep", "bo5", "");
    EXPECT_EQ(group.n1, 2);
    EXPECT_EQ(group.n2, 3);
    const std::array<double, 12> p1 = {40, 70, 40};
    const std::array<double, 12> p2 = {35.5, 60, 60, 35.5};
    EXPECT_EQ(group.p1, p1);
    EXPECT_EQ(group.p2, p2);
    // Bolt M20 (ISO 4014 / ISO 898-1): d 20, hole 20 + 2, As 245; grade 8.8.
    EXPECT_DOUBLE_EQ(group.Bolt.d, 20);
    EXPECT_DOUBLE_EQ(group.Bolt.d0, 22);
    EXPECT_DOUBLE_EQ(group.Bolt.As, 245);
    EXPECT_EQ(group.Bolt.Washers, 2);
    EXPECT_TRUE(group.Bolt.Prestressed);
    EXPECT_FALSE(group.Bolt.ShearInThread);
    EXPECT_DOUBLE_EQ(group.Grade().GetFu(0), 800);
    EXPECT_EQ(group.Bolt.grade, &group.Grade());
    EXPECT_EQ(events, (std::vector<std::string>{"redraw", "refresh", "redraw"}));  // look-up, then load

    table.Edit();
    group.SaveToTable(table, "ep", "bo5", "");
    table.Post();
    EXPECT_EQ(table.FieldByName("p1_ep").AsString(), "40 70 40 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(table.FieldByName("p2_ep").AsString(), "35.5 60 60 35.5 0 0 0 0 0 0 0 0");
    // The used strengths come back as they were stored (0: take the table's).
    EXPECT_EQ(table.FieldByName("Mat_bo5").AsString(), "0\t0\t\t8.8\t0\t0\t");
    EXPECT_EQ(table.FieldByName("name_bo5").AsString(), "M 20");
}

TEST_F(BoltDataTest, CountsFromATableStayWithinTheSpacingLists)
{
    store("M20", 30, "40 70 40", -3, "");
    TBoltData group;
    table.First();
    group.LoadFromTable(table, "ep", "bo5", "");
    EXPECT_EQ(group.n1, TBoltData::MaxBolts);
    EXPECT_EQ(group.n2, 0);
    group.SetRows(12);
    EXPECT_EQ(group.n1, 11);
    group.SetColumns(-1);
    EXPECT_EQ(group.n2, 0);
}

TEST_F(BoltDataTest, SettersFireOnlyOnChange)
{
    TBoltData group;
    int refreshes = 0, redraws = 0;
    group.OnRefresh = [&](TJointComponent*) { ++refreshes; };
    group.OnRedraw = [&](TJointComponent*) { ++redraws; };
    group.SetRows(0);
    group.SetExtent1(0);
    EXPECT_EQ(refreshes + redraws, 0);
    group.SetRows(3);
    group.SetColumns(2);
    group.SetExtent1(200);
    group.SetExtent2(150);
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(redraws, 4);
}

TEST_F(BoltDataTest, AssignCopiesAllButOwnershipAndRole)
{
    auto source = std::make_unique<TBoltData>(3, false);
    source->Bolt.name = "M24";
    ASSERT_TRUE(source->LookupBolt());
    source->Grade().SetMaterialName(0, "10.9");
    source->n1 = 4;
    source->p1[0] = 50;
    source->Extent1 = 400;
    source->MaxRows = 6;
    source->MinRows = 3;
    source->RowsEditable = false;
    TBoltData target(2, true);
    int events = 0;
    target.OnRedraw = [&](TJointComponent*) { ++events; };
    target.Assign(*source);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(target.Bolt.name, "M24");
    EXPECT_DOUBLE_EQ(target.Bolt.d0, 26);
    EXPECT_EQ(target.n1, 4);
    EXPECT_EQ(target.p1[0], 50);
    EXPECT_EQ(target.Extent1, 400);
    EXPECT_EQ(target.MaxRows, 6);
    EXPECT_EQ(target.MinRows, 1);        // not copied
    EXPECT_TRUE(target.RowsEditable);    // not copied
    EXPECT_EQ(target.Kind, 2);
    EXPECT_TRUE(target.Side);
    EXPECT_NE(&target.Grade(), &source->Grade());
    EXPECT_EQ(target.Bolt.grade, &target.Grade());
    source.reset();
    EXPECT_EQ(target.Grade().GetMaterialName(0), "10.9");
    EXPECT_DOUBLE_EQ(target.Grade().GetFy(0), 900);

    TMetal other;
    EXPECT_THROW(target.Assign(other), EAssignError);
}

TEST_F(BoltDataTest, BoltLookUpRemovesBlanksAndKeepsCase)
{
    MessageRecorder messages;
    TBolt bolt;
    EXPECT_FALSE(LookupBolt(bolt));  // empty name: nothing happens
    EXPECT_TRUE(messages.shown.empty());
    bolt.name = "M 12";
    ASSERT_TRUE(LookupBolt(bolt));
    // M12: d 12, normal clearance 1 mm, shank area pi 12² / 4 = 113.1 mm²
    EXPECT_DOUBLE_EQ(bolt.d0, 13);
    EXPECT_DOUBLE_EQ(bolt.a, 113.1);
    EXPECT_DOUBLE_EQ(bolt.NutHeight, 10.8);
    bolt.name = "m 16";
    EXPECT_FALSE(LookupBolt(bolt));
    EXPECT_EQ(messages.last(), "Error in Database Bolts.dbf (seek1)\r\nSize m16 (bolts) not found\r\n"
                               "Please contact your local Zub-distributor");
    EXPECT_DOUBLE_EQ(bolt.d, 12);  // kept
}

// A bolt that another program describes with a nut, head and washers of another standard
// than the Bolts table's (M20 there: nut 18 of ISO 4032, head 12.5, washers 3 x 37 of
// ISO 7089; here a nut 16 of DIN 934, a head 13 and washers 4 mm thick of DIN 6916)
// keeps them through the joint table; another size takes the table's again, and a table
// of an older version, without the column, gives the table's.
TEST_F(BoltDataTest, OwnDimensionsOfAnotherStandardAreKept)
{
    const std::string path = folder.file("own.zdf");
    TTable::CreateTable(path, {
        {"n1_ep", TFieldType::SmallInt, 0}, {"p1_ep", TFieldType::String, 100},
        {"n2_ep", TFieldType::SmallInt, 0}, {"p2_ep", TFieldType::String, 100},
        {"name_bo5", TFieldType::String, 20}, {"n_wash_bo5", TFieldType::Float, 0},
        {"prestr_bo5", TFieldType::Boolean, 0}, {"threat_bo5", TFieldType::Boolean, 0},
        {"Mat_bo5", TFieldType::String, 100}, {"dims_bo5", TFieldType::String, 100},
    });
    TTable own;
    own.SetFileName(path);
    own.Open();
    TBoltData din;
    din.Bolt.name = "M20";
    ASSERT_TRUE(din.LookupBolt());
    EXPECT_EQ(OwnBoltDimensions(din.Bolt), "");
    din.Bolt.NutHeight = 16;
    din.Bolt.HeadHeight = 13;
    din.Bolt.WasherThickness = 4;
    din.Bolt.Washers = 2;
    EXPECT_EQ(OwnBoltDimensions(din.Bolt), "245;22;20;16;33.53;13;4;37");
    for (TTable* t : {&own, &table}) {
        t->Append();
        din.SaveToTable(*t, "ep", "bo5", "");
        t->Post();
    }

    TBoltData back, older;
    own.First();
    back.LoadFromTable(own, "ep", "bo5", "");
    EXPECT_DOUBLE_EQ(back.Bolt.NutHeight, 16);
    EXPECT_DOUBLE_EQ(back.Bolt.HeadHeight, 13);
    EXPECT_DOUBLE_EQ(back.Bolt.WasherThickness, 4);
    EXPECT_EQ(back.Bolt.Washers, 2);
    table.First();
    older.LoadFromTable(table, "ep", "bo5", "");
    EXPECT_DOUBLE_EQ(older.Bolt.NutHeight, 18);

    // M24 of the table: nut 21.5, washers 4 x 44.
    back.Bolt.name = "M24";
    ASSERT_TRUE(back.LookupBolt());
    EXPECT_DOUBLE_EQ(back.Bolt.NutHeight, 21.5);
    EXPECT_EQ(OwnBoltDimensions(back.Bolt), "");
    EXPECT_FALSE(SetOwnBoltDimensions(back.Bolt, "245;22;20"));
    EXPECT_DOUBLE_EQ(back.Bolt.As, 353);
}

// The least end distance and pitch at their bounds, as a finding asks them and a user
// types them: M20 in holes of 22, 1.2 x 22 = 26.4 and 2.2 x 22 = 48.4 (the product
// 48.400000000000006 in floating point); M16 in 18, 21.6 and 39.6. The bound typed
// clears the rule, a hundredth below does not.
TEST(BoltSpacing, BoundsTypedAsAskedClearTheCodesLeastDistances)
{
    const struct {
        double d0, e1, p1;
    } cases[] = {{22, 26.4, 48.4}, {18, 21.6, 39.6}, {26, 31.2, 57.2}, {33, 39.6, 72.6}};
    for (const auto& c : cases) {
        EXPECT_FALSE(EndDistanceTooShort(c.e1, c.d0)) << c.d0;
        EXPECT_TRUE(EndDistanceTooShort(c.e1 - 0.01, c.d0)) << c.d0;
        EXPECT_FALSE(PitchTooShort(c.p1, c.d0)) << c.d0;
        EXPECT_TRUE(PitchTooShort(c.p1 - 0.01, c.d0)) << c.d0;
    }
}
