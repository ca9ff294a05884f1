#include "model/material.h"

#include "model/datmodul.h"
#include "olddbf.h"

#include "common/ini.h"
#include "model/table.h"
#include "tempdir.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    TempDir folder;
    TTable table;

    void SetUp() override
    {
        OpenDeliveredTables();
        const std::string path = folder.file("mat.zdf");
        TTable::CreateTable(path, {{"Mat_b", TFieldType::String, 100}});
        table.SetFileName(path);
        table.Open();
    }

    void store(const std::string& text)
    {
        table.Append();
        table.FieldByName("Mat_b").SetAsString(text);
        table.Post();
    }
};

}  // namespace

TEST_F(MaterialTest, StrengthsByThicknessAcrossTheRanges)
{
    // EN 10025-2: S 355 fy 355 (t <= 16), 345 (<= 40), 335 (<= 63), 325 (<= 80), 315 (<= 100),
    // 295 (<= 150), 285 (<= 200), 275 (<= 250); S 235 fu 360 (<= 100), 350 (<= 150).
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    steel.SetMaterialName(1, "s235");
    struct Case { int part; double t; bool fu; double expected; };
    const Case cases[] = {
        {0, 10, false, 355}, {0, 16, false, 355}, {0, 16.005, false, 355}, {0, 16.02, false, 345},
        {0, 40.005, false, 345}, {0, 63, false, 335}, {0, 100, false, 315}, {0, 150, false, 295},
        {0, 250, false, 275}, {1, 100, true, 360}, {1, 120, true, 350}, {1, 250, true, 340},
        {0, -1, false, 355}, {0, -1, true, 470},  // t < 0: the first range's strengths
    };
    MessageRecorder messages;
    for (const auto& c : cases) {
        const double got = c.fu ? steel.GetFuForThickness(c.part, c.t) : steel.GetFyForThickness(c.part, c.t);
        EXPECT_DOUBLE_EQ(got, c.expected) << c.part << " t=" << c.t;
    }
    EXPECT_TRUE(messages.shown.empty());

    // Beyond the last range: reported, -1.
    EXPECT_DOUBLE_EQ(steel.GetFyForThickness(0, 260), -1.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(), "Internal in MATERIAL.DBF (238) - No strength specified for t=260mm.");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
}

TEST_F(MaterialTest, DinGradesHoldTheCharacteristicValuesOfDin18800)
{
    // DIN 18800-1 Table 1: S 235 f_y,k 240 up to 40 mm, 215 up to 80 mm, f_u,k 360;
    // S 355 f_y,k 360 and 325, f_u,k 510. Beyond 80 mm the standard gives none. The grades
    // stand beside the EN grades of the same steels, found by their own names only.
    struct Case { const char* grade; double t; double fy, fu; };
    const Case cases[] = {
        {"S235 DIN", 10, 240, 360}, {"S235 DIN", 40.005, 240, 360}, {"S235 DIN", 40.02, 215, 360},
        {"S235 DIN", 80, 215, 360}, {"s235din", 16, 240, 360},     {"S355 DIN", 16, 360, 510},
        {"S355 DIN", 40, 360, 510}, {"S355 DIN", 63, 325, 510},     {"S355 DIN", 80, 325, 510},
        {"S 235", 20, 225, 360},  // the EN grade keeps EN 10025-2's values
    };
    MessageRecorder messages;
    for (const auto& c : cases) {
        TMetal steel;
        steel.SetMaterialName(0, c.grade);
        EXPECT_DOUBLE_EQ(steel.GetFyForThickness(0, c.t), c.fy) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(steel.GetFuForThickness(0, c.t), c.fu) << c.grade << " t=" << c.t;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(TableMaterialName("s355 din"), "S355 DIN");
    TMetal thick;
    thick.SetMaterialName(0, "S235 DIN");
    EXPECT_FALSE(thick.HasStrengthForThickness(0, 81));
}

TEST_F(MaterialTest, StrengthsFollowTheMaterialTableThatIsOpen)
{
    // A strength by thickness is remembered between calls; another table opened under
    // the same name must give its own strengths, and the delivered one its own again.
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    EXPECT_DOUBLE_EQ(steel.GetFyForThickness(0, 10), 355);
    EXPECT_DOUBLE_EQ(steel.GetFuForThickness(0, 10), 470);  // EN 10025-2, 3 < t <= 100

    const std::string other = folder.file("Material.dbf");
    olddbf::writeDbf(other,
                     {{"Seek1", FTString, 20, 0}, {"T_1", FTDouble, 8, 2},
                      {"fy_1", FTDouble, 8, 2}, {"fu_1", FTDouble, 8, 2}},
                     {{{"Seek1", "S355"}, {"T_1", 300.0}, {"fy_1", 111.0}, {"fu_1", 222.0}}});
    ASSERT_TRUE(DM().Material.Open(other));
    EXPECT_DOUBLE_EQ(steel.GetFyForThickness(0, 10), 111);
    EXPECT_DOUBLE_EQ(steel.GetFuForThickness(0, 10), 222);

    OpenDeliveredTables();
    EXPECT_DOUBLE_EQ(steel.GetFyForThickness(0, 10), 355);
}

TEST_F(MaterialTest, NamesStrengthsAndUserMaterial)
{
    TMetal steel;
    EXPECT_EQ(steel.GetMaterialName(0), MaterialNotDefined);
    steel.SetMaterialName(0, "S 275");
    EXPECT_DOUBLE_EQ(steel.TableFy[0], 275);
    EXPECT_DOUBLE_EQ(steel.UsedFu[0], 410);  // used strengths default to the table's
    // The same name again does not read the table again.
    steel.TableFy[0] = 1;
    steel.SetMaterialName(0, "S 275");
    EXPECT_DOUBLE_EQ(steel.TableFy[0], 1);
    // A name the table does not hold: strengths 0, no message.
    MessageRecorder messages;
    steel.SetMaterialName(0, "Unobtainium");
    EXPECT_EQ(steel.GetFy(0), 0.0);
    EXPECT_TRUE(messages.shown.empty());

    TMetal bolt(1);
    bolt.SetMaterialName(0, "10.9");
    EXPECT_DOUBLE_EQ(bolt.GetFu(0), 1000);

    TMetal user;
    user.IsUserMaterial = true;
    user.UserName = "Special";
    user.UsedFy[0] = 300;
    EXPECT_EQ(user.GetMaterialName(2), "Special");
    EXPECT_DOUBLE_EQ(user.GetFy(0), 300);
    const std::string savedApp = AppDir;
    AppDir = ZUB_PROGRAM_DIR "/";
    EXPECT_EQ(user.GetOutputName("UK"), "Special (User-defined material)");
    EXPECT_EQ(user.GetOutputName("XX"), "Special (User-defined material)");  // no file: default
    AppDir = savedApp;
    user.IsUserMaterial = false;
    user.SetMaterialName(0, "S 235");
    EXPECT_EQ(user.GetOutputName("UK"), "S 235");
}

TEST_F(MaterialTest, MaterialTextRoundTrip)
{
    TMetal steel;
    steel.SetMaterialName(0, "S235");
    EXPECT_EQ(steel.MaterialText(0), "0\t0\t\tS235\t235\t360\t");

    // A user-defined three-part material with long names: longer than the column's
    // 100 characters, and kept whole.
    TMetal member;
    member.IsUserMaterial = true;
    member.IsUserStrength = true;
    member.UserName = "Duplex stainless steel 1.4462 to EN 10088-2, cold rolled strip";
    const char* names[] = {"S 355", "S 275 with a long description of the web plate", "S 355"};
    for (int i = 0; i < 3; ++i) {
        member.SetMaterialName(i, names[i]);
        member.UsedFy[i] = 450 + i;
        member.UsedFu[i] = 650.5;
    }
    MessageRecorder messages;
    table.Append();
    member.SaveToTable(table, "b", 2);
    table.Post();
    EXPECT_TRUE(messages.shown.empty());
    const std::string stored = table.FieldByName("Mat_b").AsString();
    EXPECT_GT(stored.size(), 100u);
    EXPECT_EQ(stored, member.MaterialText(2));

    TMetal loaded;
    table.First();
    loaded.LoadFromTable(table, "b", 2);
    EXPECT_TRUE(loaded.IsUserMaterial);
    EXPECT_TRUE(loaded.IsUserStrength);
    EXPECT_EQ(loaded.UserName, member.UserName);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.PartNames[i], names[i]);
        EXPECT_DOUBLE_EQ(loaded.UsedFy[i], 450 + i);
        EXPECT_DOUBLE_EQ(loaded.UsedFu[i], 650.5);
    }
    EXPECT_DOUBLE_EQ(loaded.TableFy[0], 355);
    EXPECT_THROW(loaded.LoadFromTable(table, "x", 0), EDatabaseError);
}

TEST_F(MaterialTest, EmptyOrShortTextsAndInterfaceSections)
{
    store("");
    store("1\t0\tMine");  // cut short: the missing fields are empty
    TMetal m;
    m.SetMaterialName(0, "S 355");
    table.First();
    m.LoadFromTable(table, "b", 0);
    EXPECT_FALSE(m.IsUserMaterial);
    EXPECT_EQ(m.UserName, "");
    EXPECT_EQ(m.PartNames[0], "");
    EXPECT_EQ(m.TableFy[0], 0.0);
    table.Next();
    m.LoadFromTable(table, "b", 1);
    EXPECT_TRUE(m.IsUserMaterial);
    EXPECT_EQ(m.UserName, "");  // "Mine" has no TAB after it
    EXPECT_EQ(m.PartNames[1], "");

    zub::IniFile ini;
    ini.parse("[MatB1]\nCaption=S 275\n");
    TMetal fromFile;
    fromFile.IsUserMaterial = true;
    EXPECT_TRUE(fromFile.ReadInterface(ini, "MatB1", 1));
    EXPECT_FALSE(fromFile.IsUserMaterial);
    EXPECT_EQ(fromFile.PartNames[1], "S 275");
    EXPECT_DOUBLE_EQ(fromFile.GetFy(1), 275);
    EXPECT_TRUE(fromFile.ReadInterface(ini, "", 0));  // no section: nothing read
    EXPECT_EQ(fromFile.PartNames[0], MaterialNotDefined);
}
