#include "model/datmodul.h"
#include "model/index.h"
#include "model/libtable.h"
#include "model/material.h"
#include "model/boltdata.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

class LibraryTables : public ::testing::Test {
protected:
    void SetUp() override { OpenDeliveredTables(); }
    void TearDown() override { OpenDeliveredTables(); }
};

}  // namespace

TEST_F(LibraryTables, LookUpByEachIndex)
{
    struct Case { TLibraryTable* table; const char* index; const char* key; const char* column; const char* expected; };
    TDM& dm = DM();
    const Case cases[] = {
        {&dm.Profile, "Seek1", "HEA300", "Name", "HEA 300"},
        {&dm.Profile, "Seek2", "HE300A", "Name", "HEA 300"},
        {&dm.Profile, "Seek1", "UB533X210X92", "h", "533.1"},
        {&dm.Profile, "Seek2", "533X210X92UB", "Name", "UB 533x210x92"},
        {&dm.Profile, "Seek1", "L90X90X10", "r1", "11"},
        {&dm.Profile, "Type", "HEB", "Size", "100"},      // the first HEB in the file
        {&dm.Profile, "IndexList", "IPE 0003", "Size", "120"},
        {&dm.Material, "Seek1", "S355", "fy_1", "355"},
        {&dm.Material, "Seek2", "B0088", "Name", "8.8"},
        {&dm.Bolts, "Seek1", "M20", "a_s", "245"},
        {&dm.Bolts, "IndexList", "0001", "Name", "M10"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.table->SetIndexName(c.index)) << c.index;
        ASSERT_TRUE(c.table->FindKey(c.key)) << c.index << " " << c.key;
        EXPECT_EQ(c.table->FieldText(c.column), c.expected) << c.key;
    }
    EXPECT_FALSE(dm.Profile.SetIndexName("NoSuchIndex"));
    EXPECT_FALSE(dm.Bolts.FindKey("m20"));  // keys keep their case

    // The cleat frame's walk: every angle, from the first "L" while the type stays "L".
    dm.Profile.SetIndexName("Type");
    ASSERT_TRUE(dm.Profile.FindKey("L"));
    int angles = 0;
    for (; !dm.Profile.Eof() && dm.Profile.FieldText("Type") == "L"; dm.Profile.Next())
        ++angles;
    EXPECT_EQ(angles, 27);

    // Bolt grades listed in the order of index Seek2: every name holding ".".
    std::vector<std::string> grades;
    dm.Material.SetIndexName("Seek2");
    for (dm.Material.First(); !dm.Material.Eof(); dm.Material.Next())
        if (dm.Material.FieldText("Name").find('.') != std::string::npos)
            grades.push_back(dm.Material.FieldText("Name"));
    EXPECT_EQ(grades, (std::vector<std::string>{"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "12.9"}));
}

TEST_F(LibraryTables, RebuildOnlyTheCheckedTables)
{
    TDM& dm = DM();
    ASSERT_TRUE(dm.Profile.SetIndexName("Seek2"));
    ASSERT_TRUE(dm.Material.SetIndexName("Seek2"));
    TIndexRebuild rebuild(dm);
    rebuild.Profile = false;
    rebuild.Bolts = false;
    rebuild.BtnIndexClick();
    EXPECT_EQ(dm.Profile.IndexName(), "Seek2");  // untouched
    EXPECT_EQ(dm.Material.IndexName(), "");      // the active index was cleared
    EXPECT_EQ(dm.Material.IndexNames(), (std::vector<std::string>{"Seek1", "Seek2"}));

    rebuild.Profile = rebuild.Bolts = true;
    rebuild.BtnIndexClick();
    // The look-ups of members, materials and bolts find the same rows as before.
    EXPECT_EQ(dm.Profile.IndexNames(), (std::vector<std::string>{"IndexList", "Type", "Seek1", "Seek2"}));
    ASSERT_TRUE(dm.Profile.SetIndexName("Seek2"));
    ASSERT_TRUE(dm.Profile.FindKey("HE300A"));
    EXPECT_DOUBLE_EQ(dm.Profile.FieldFloat("h"), 290.0);
    TMetal steel;
    steel.SetMaterialName(0, "S 275");
    EXPECT_DOUBLE_EQ(steel.GetFy(0), 275.0);
    TBolt bolt;
    bolt.name = "M 16";
    ASSERT_TRUE(LookupBolt(bolt));
    EXPECT_DOUBLE_EQ(bolt.d0, 18.0);
}

TEST_F(LibraryTables, IndexWindowCaptions)
{
    TempDir work;
    const std::string savedApp = AppDir, savedWork = WorkDir;
    AppDir = "/Opt/Zub/";
    WorkDir = work.path() + "/";
    TIndexRebuild rebuild(DM());
    rebuild.Joints = true;
    rebuild.FormShow();
    EXPECT_EQ(rebuild.ProfileCaption, "/opt/zub/profile.dbf");
    EXPECT_EQ(rebuild.BoltsCaption, "/opt/zub/bolts.dbf");
    EXPECT_FALSE(rebuild.JointsEnabled);
    EXPECT_FALSE(rebuild.Joints);
    writeText(work.file("JOINTS"), "");
    rebuild.FormShow();
    EXPECT_TRUE(rebuild.JointsEnabled);
    AppDir = savedApp;
    WorkDir = savedWork;
}

TEST_F(LibraryTables, MissingOrUnreadableTablesGiveNeutralValues)
{
    TempDir folder;
    writeText(folder.file("Profile.dbf"), "this is no dBase file");
    MessageRecorder messages;
    EXPECT_FALSE(DM().OpenLibraryTables(folder.path()));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].message,
              "Error in Database Profile.dbf\r\nThe table cannot be opened.\r\n"
              "Please contact your local Zub-distributor");
    EXPECT_FALSE(DM().Profile.Active());

    // Material: strengths 0 without a message.
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    EXPECT_EQ(steel.GetFy(0), 0.0);
    EXPECT_EQ(steel.GetFu(0), 0.0);
    EXPECT_EQ(messages.shown.size(), 3u);

    // Bolt: reported, dimensions unchanged.
    TBolt bolt;
    bolt.name = "M20";
    bolt.d = 99;
    EXPECT_FALSE(LookupBolt(bolt));
    EXPECT_EQ(messages.last(), "Error in Database Bolts.dbf (seek1)\r\nSize M20 (bolts) not found\r\n"
                               "Please contact your local Zub-distributor");
    EXPECT_EQ(bolt.d, 99);

    // Section: nothing found, no row to read.
    DM().Profile.SetIndexName("Seek1");
    EXPECT_FALSE(DM().Profile.FindKey("HEA300"));
    EXPECT_EQ(DM().Profile.FieldFloat("h"), 0.0);
}

// Our section rows against the published tables (EN 10365 / Euronorm 53-62 for IPE and
// HE, BS 4-1 for UB and UC): area and second moment of area about the major axis from
// the dimensions alone.
//   A  = 2 b tf + (h - 2 tf) tw + (4 - pi) r²
//   Iy = [b h³ - (b - tw)(h - 2 tf)³] / 12 + 4 [Is + As (h/2 - tf - es)²]
// with the fillet of radius r: As = (1 - pi/4) r², its centroid es = r (10 - 3 pi) /
// (12 - 3 pi) from the flange face, Is = (1/3 - pi/16) r⁴ - As (r - es)² about its
// own centroid.
TEST_F(LibraryTables, SectionRowsMatchPublishedAreasAndInertias)
{
    struct Published { const char* key; double A_cm2; double Iy_cm4; };
    const Published sample[] = {
        {"IPE80", 7.64, 80.1},        {"IPE200", 28.5, 1943},      {"IPE300", 53.8, 8356},
        {"IPE400", 84.5, 23130},      {"IPE600", 156, 92080},      {"HEA100", 21.2, 349},
        {"HEA200", 53.8, 3692},       {"HEA300", 112.5, 18260},    {"HEA500", 197.5, 86970},
        {"HEA1000", 346.8, 553800},   {"HEB200", 78.1, 5696},      {"HEB300", 149.1, 25170},
        {"HEB600", 270, 171000},      {"HEM300", 303.1, 59200},    {"HEM600", 363.7, 237400},
        {"UB203X133X25", 32.0, 2340}, {"UB305X165X40", 51.3, 8503}, {"UB457X191X67", 85.5, 29380},
        {"UB533X210X92", 117, 55230}, {"UB686X254X125", 159, 118000}, {"UB914X419X388", 494, 719600},
        {"UC152X152X23", 29.2, 1250}, {"UC203X203X46", 58.7, 4568}, {"UC254X254X73", 93.1, 11410},
        {"UC305X305X97", 123, 22250}, {"UC356X368X129", 164, 40250},
    };
    const double pi = std::acos(-1.0);
    TLibraryTable& profile = DM().Profile;
    ASSERT_TRUE(profile.SetIndexName("Seek1"));
    for (const auto& p : sample) {
        ASSERT_TRUE(profile.FindKey(p.key)) << p.key;
        const double h = profile.FieldFloat("h"), b = profile.FieldFloat("b");
        const double tw = profile.FieldFloat("tw"), tf = profile.FieldFloat("tf");
        const double r = profile.FieldFloat("r1");
        const double A = 2 * b * tf + (h - 2 * tf) * tw + (4 - pi) * r * r;  // mm²
        const double As = (1 - pi / 4) * r * r;
        const double es = r * (10 - 3 * pi) / (12 - 3 * pi);
        const double Is = (1.0 / 3 - pi / 16) * std::pow(r, 4) - As * (r - es) * (r - es);
        const double Iy = (b * std::pow(h, 3) - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 +
                          4 * (Is + As * std::pow(h / 2 - tf - es, 2));  // mm⁴
        // The published values carry three or four significant digits.
        EXPECT_NEAR(A / 1e2, p.A_cm2, 0.006 * p.A_cm2) << p.key;
        EXPECT_NEAR(Iy / 1e4, p.Iy_cm4, 0.006 * p.Iy_cm4) << p.key;
    }
}
