// A joint imported from the simple interface file.
#include "model/boltdata.h"
#include "model/interfaceread.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/plate.h"

#include "common/simplefile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleInterfaceImport, FixtureJointIsReadAndWrittenIntoTheTable)
{
    modeltest::OpenDeliveredTables();
    TempDir dir;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    table.Append();
    table.Post();

    TJointData joint;
    ASSERT_TRUE(ImportSimpleInterfaceFile(
        joint, ZUB_SOURCE_DIR "/main/model/tests/data/simple-fin-plate.dat", &table));
    EXPECT_EQ(table.State(), TTableState::Edit);
    table.Post();

    // Entry "-2,13,0": beam to the web of a beam, two-sided, fin plate.
    EXPECT_EQ(joint.Cod_Conn, 13);
    EXPECT_EQ(joint.Cod_Cfg, 7);
    EXPECT_TRUE(joint.IfDoubleSided);
    EXPECT_EQ(joint.IfConfig, 2);
    EXPECT_EQ(joint.IfColumnEnd, 0);
    EXPECT_FALSE(joint.c->strong);
    EXPECT_EQ(joint.Joint_ID, "J-17");
    EXPECT_EQ(joint.Joint_Nam, "Secondary beam to main beam");

    const TMember& main = *joint.c;
    EXPECT_TRUE(main.Present);
    EXPECT_FALSE(main.IsBeam);
    EXPECT_EQ(main.proftyp, TMember::kRolled);
    EXPECT_EQ(main.GetH(), 300.0);
    EXPECT_EQ(main.e, 120.0);
    EXPECT_EQ(main.L, 8000.0);
    EXPECT_EQ(main.Material->GetMaterialName(1), "S 235");

    const TMember& beam = *joint.b;
    EXPECT_TRUE(beam.IsBeam);
    EXPECT_EQ(beam.SectionType, "IPE");
    EXPECT_EQ(beam.GetH(), 400.0);
    EXPECT_EQ(beam.L, 5000.5);  // decimal comma
    EXPECT_EQ(beam.Material->GetMaterialName(0), "S 355");
    // The lower flange's S 275 of fu = 430 is not the table's (410): the beam keeps the
    // file's strengths, as a grade of its own for its three parts.
    EXPECT_TRUE(beam.Material->IsUserMaterial);
    EXPECT_EQ(beam.Material->GetFy(0), 355.0);
    EXPECT_EQ(beam.Material->GetFu(0), 510.0);
    EXPECT_EQ(beam.Material->GetFy(2), 275.0);
    EXPECT_EQ(beam.Material->GetFu(2), 430.0);
    // Weak axis of the main beam: gap = x1 - tw / 2 = 105.5 - 11 / 2.
    EXPECT_EQ(beam.gap, 100.0);
    EXPECT_EQ(beam.al_deg, 3.5);

    TJointData loaded;
    LoadJointFromTable(table, loaded);
    EXPECT_EQ(loaded.Joint_ID, "J-17");
    EXPECT_EQ(loaded.Cod_Cfg, 7);
    EXPECT_EQ(loaded.Cod_Conn, 13);
    EXPECT_EQ(loaded.b->SectionSize, "400");
    EXPECT_EQ(loaded.b->gap, 100.0);
    EXPECT_EQ(loaded.c->Material->GetMaterialName(2), "S 235");
}

struct EntryCase {
    const char* entry;  // configuration, connection, column-end flag
    int Cod_Cfg;
    bool strong;
};

TEST(SimpleInterfaceImport, ConfigurationOfEachEntry)
{
    const EntryCase cases[] = {
        {"1,11,0", 5, true},    // beam to beam in line: splice
        {"2,13,0", 6, false},   // beam to the web of a beam
        {"-2,13,0", 7, false},  // the same on both sides
        {"3,11,0", 1, true},    // beam to a column flange
        {"-3,11,0", 2, true},
        {"4,12,1", 3, false},   // beam to a column web, end of column
        {"-4,12,1", 4, false},
        {"3,11,1", 3, true},
        {"9,11,0", 3, true},    // unknown: the configuration stays as it was
    };
    TempDir dir;
    TJointData joint;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        modeltest::writeText(dir.file("if.dat"),
                             std::string("[Joints]\nCount=1\n1=,") + c.entry + "\n");
        ASSERT_TRUE(ImportSimpleInterfaceFile(joint, dir.file("if.dat"), nullptr));
        EXPECT_EQ(joint.Cod_Cfg, c.Cod_Cfg);
        EXPECT_EQ(joint.c->strong, c.strong);
    }
    EXPECT_FALSE(ImportSimpleInterfaceFile(joint, dir.file("missing.dat"), nullptr));
}

TEST(SimpleInterfaceImport, MemberWithoutACommaIsNotRead)
{
    TempDir dir;
    modeltest::writeText(dir.file("if.dat"),
                         "[Joints]\nCount=1\n1=J,3,11,0\n[J]\nName=X\nSupportedMember=Beam\n"
                         "[Beam]\nType=IPE\nSize=300\n");
    TJointData joint;
    ASSERT_TRUE(ImportSimpleInterfaceFile(joint, dir.file("if.dat"), nullptr));
    EXPECT_EQ(joint.Joint_ID, "X");
    EXPECT_FALSE(joint.b->Present);
    EXPECT_EQ(joint.b->SectionType, "");
}

// The import reads a value as the simple library reads it: a whole number cut before
// its first blank, a list's missing items 0 and its items beyond the count left out, an
// empty number 0. (What the joint then holds otherwise than the library reads, the start
// names; a list short of items was refused here before, one the library calculates.)
TEST(SimpleInterfaceImport, ValuesAreTakenAsTheLibraryReadsThem)
{
    modeltest::OpenDeliveredTables();
    TempDir dir;
    modeltest::writeText(dir.file("if.dat"),
                         "[Joints]\nCount=1\n1=J,3,11,0\n[J]\nSupportedMember=Beam,160\n1=Plate1,1\n"
                         "[Plate1]\nn1=3 bolts in a row\np1=40,60\nn2=1\np2=35,80,35,99\ne=\n");
    TJointData joint;
    ASSERT_TRUE(ImportSimpleInterfaceFile(joint, dir.file("if.dat"), nullptr));
    const TBoltData& g = *joint.ep->Bolts;
    EXPECT_EQ(g.n1, 3);
    EXPECT_EQ((std::vector<double>(g.p1.begin(), g.p1.begin() + 4)), (std::vector<double>{40, 60, 0, 0}));
    EXPECT_EQ(g.n2, 1);
    EXPECT_EQ((std::vector<double>(g.p2.begin(), g.p2.begin() + 3)), (std::vector<double>{35, 80, 0}));
    EXPECT_DOUBLE_EQ(joint.ep->e, 0.0);
}

// A value the joint cannot take stops the import with a message naming the section and
// key, and the joint table is left as it was: no crash, no value half taken into it.
TEST(SimpleInterfaceImport, ValueThatCannotBeTakenIsAnErrorNamingItsKey)
{
    const std::string joint = "[Joints]\nCount=1\n1=J,3,11,0\n[J]\nSupportedMember=Beam,160\n1=Plate1,1\n";
    const struct {
        std::string file;
        const char* named;  // the start of the message's key
    } cases[] = {
        {joint + "[Plate1]\nh=abc\n", "[Plate1] h=abc"},
        {joint + "[Plate1]\nt=-10\n", "[Plate1] t=-10"},
        {joint + "[Plate1]\nn1=12\np1=1,1,1,1,1,1,1,1,1,1,1,1,1\n", "[Plate1] n1=12"},
        {joint + "[Plate1]\nn1=2\n", "[Plate1] n1=2"},
        {joint + "[Plate1]\nn2=2\np2=35,x,35\n", "[Plate1] p2=35,x,35"},
        {joint + "[Plate1]\nBolts=B\n[B]\nCaption=M99\n", "[B] Caption=M99"},
        {joint + "[Plate1]\nMat=M\n[M]\nCaption=Unobtainium\n", "[M] Caption=Unobtainium"},
        {joint + "[Beam]\nType=IPE\nSize=123\n", "[Beam] Size=123"},
        {joint + "[Beam]\nNotch=N\n[N]\nNotchType=9\n", "[N] NotchType=9"},
        {joint + "[Forces]\nIsForces=maybe\n", "[Forces] IsForces=maybe"},
        {"[Joints]\nCount=1\n1=J,3,99,0\n", "[Joints] 1=J,3,99,0"},
        // A count no program writes would keep the import reading for ever.
        {"[Joints]\nCount=99999999999\n", "[Joints] Count=99999999999"},
    };
    modeltest::OpenDeliveredTables();
    TempDir dir;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    table.Append();
    table.FieldByName("t_ep").SetAsFloat(8.0);
    table.Post();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        modeltest::writeText(dir.file("if.dat"), c.file);
        TJointData joint;
        try {
            ImportSimpleInterfaceFile(joint, dir.file("if.dat"), &table);
            ADD_FAILURE() << "imported";
        } catch (const EInterfaceReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.State(), TTableState::Browse);
        EXPECT_EQ(table.FieldByName("t_ep").AsFloat(), 8.0);
    }
}

// A whole number that names one of a few things (a notch's type, a count of washers, an
// electrode's class) is taken within the values the one key table gives it, and the
// next value beyond them is refused naming its key.
TEST(SimpleInterfaceImport, WholeNumbersKeepTheKeyTablesRange)
{
    namespace sf = zub::simplefile;
    const std::string joint = "[Joints]\nCount=1\n1=J,3,11,0\n[J]\nSupportedMember=Beam,160\n1=Plate1,1\n";
    const struct {
        sf::Part part;
        const char* key;
        std::string file;  // the joint's part that holds the key, its value last
        const char* section;
    } rows[] = {
        {sf::Part::Notch, "NotchType", joint + "[Beam]\nNotch=N\n[N]\nNotchType=", "[N]"},
        {sf::Part::Bolts, "nw", joint + "[Plate1]\nBolts=B\n[B]\nnw=", "[B]"},
        {sf::Part::Welds, "ElClass", joint + "[Plate1]\nWelds=W\n[W]\nElClass=", "[W]"},
    };
    modeltest::OpenDeliveredTables();
    TempDir dir;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        const sf::Key* k = sf::Find(r.part, r.key);
        ASSERT_NE(k, nullptr);
        ASSERT_LE(k->lowest, k->highest);
        for (const int v : {k->lowest, k->highest}) {
            modeltest::writeText(dir.file("if.dat"), r.file + std::to_string(v) + "\n");
            TJointData taken;
            EXPECT_NO_THROW(ImportSimpleInterfaceFile(taken, dir.file("if.dat"), nullptr)) << v;
        }
        for (const int v : {k->lowest - 1, k->highest + 1}) {
            modeltest::writeText(dir.file("if.dat"), r.file + std::to_string(v) + "\n");
            TJointData refused;
            try {
                ImportSimpleInterfaceFile(refused, dir.file("if.dat"), nullptr);
                ADD_FAILURE() << v << " imported";
            } catch (const EInterfaceReadError& e) {
                const std::string named = std::string(r.section) + " " + r.key + "=" + std::to_string(v);
                EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace
